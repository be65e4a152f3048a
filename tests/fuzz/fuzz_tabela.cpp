/*
 * Puts any bytes through the TabelaOdsetek reader, writer and reader again.
 */
#include "fuzz_wspolne.h"
#include "tables/pliki_tabel.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dane, size_t rozmiar)
{
    return SprawdzRekord<TabelaOdsetek>(dane, rozmiar);
}
