/*
 * Checks that a WpisHistorii record read from any bytes survives rewriting.
 */
#include "fuzz_wspolne.h"
#include "history/historia.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dane, size_t rozmiar)
{
    return SprawdzRekord<WpisHistorii>(dane, rozmiar);
}
