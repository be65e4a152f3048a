// The program as a module: the starter (start.cpp) loads it and calls this.
#include "app/uruchomienie.h"

extern "C" __attribute__((visibility("default"))) int razarad_program(int argc, char *argv[],
                                                                      void (*zaczekajNaCzcionki)())
{
    return UruchomProgram(argc, argv, zaczekajNaCzcionki);
}
