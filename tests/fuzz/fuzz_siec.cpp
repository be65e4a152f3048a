/*
 * Checks that any bytes read as LokalizacjaBaz write back stably.
 */
#include "fuzz_wspolne.h"
#include "location/lokalizacja.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dane, size_t rozmiar)
{
    return SprawdzRekord<LokalizacjaBaz>(dane, rozmiar);
}
