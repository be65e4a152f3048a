#pragma once

// The program entry: the toolkit, every window once in its order, the message loop.
// `zaczekajNaCzcionki` waits for the starter's loading of fontconfig's configuration; without one the
// program loads it on a thread of its own.
int UruchomProgram(int argc, char *argv[], void (*zaczekajNaCzcionki)() = nullptr);

// Process settings made before anything else: a file-size limit must end a write with
// "Disk full" rather than end the process (SIGXFSZ ignored).
void PrzygotujProces();
