/*
 * Checks the ZnacznikWersji reader and writer against each other on any bytes.
 */
#include "admin/wersja.h"
#include "fuzz_wspolne.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dane, size_t rozmiar)
{
    return SprawdzRekord<ZnacznikWersji>(dane, rozmiar);
}
