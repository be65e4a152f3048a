// On a virtual machine the first touch of a page costs a slow fault, and a page the system has mapped
// ahead still costs its first reader one there. A second thread that goes over pages before the main
// thread needs them takes both: it has the system map them in a few calls and reads a byte of each.
// Neither changes the contents, so the main thread may write the same pages meanwhile.
#pragma once

#include <cstdint>

// The pages of the bytes [od, doAdresu), from the end down when `odKonca`; only bytes inside the range
// are read. The range must stay mapped until it returns. On a kernel without MADV_POPULATE_WRITE
// (before Linux 5.14) nothing is done.
void PrzygotujStrony(std::uintptr_t od, std::uintptr_t doAdresu, bool odKonca);
