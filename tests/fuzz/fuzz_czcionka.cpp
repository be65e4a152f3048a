/*
 * Feeds the input bytes to SprawdzRekord, instantiated for the CzcionkaWydruku record.
 */
#include "fuzz_wspolne.h"
#include "print/czcionka.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dane, size_t rozmiar)
{
    return SprawdzRekord<CzcionkaWydruku>(dane, rozmiar);
}
