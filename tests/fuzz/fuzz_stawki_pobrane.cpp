// The file of downloaded official rates (Admini/stawki_nbp.tsv): any bytes read without a crash; what
// is read writes back to text that reads to the same, and the fills built from it fit a rate table.
#include "fuzz_wspolne.h"
#include "tables/aktualizacja_stawek.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dane, size_t rozmiar)
{
    const QByteArray wejscie(reinterpret_cast<const char *>(dane), qsizetype(rozmiar));
    StawkiPobrane pobrane;
    try {
        pobrane = CzytajStawkiPobrane(wejscie, QStringLiteral("stawki_nbp.tsv"));
    } catch (const BladDanychStawek &blad) {
        Wymagaj(blad.tekst().startsWith(QStringLiteral("Plik stawki_nbp.tsv, wiersz ")),
                "an error naming no line");
        return 0;
    }
    Wymagaj(CzytajStawkiPobrane(StawkiPobraneTsv(pobrane), QStringLiteral("x")) == pobrane,
            "the file reads back differently");
    for (const StawkiUrzedowe rodzaj : WszystkieStawkiUrzedowe) {
        const QVector<StawkaUrzedowa> stawki = StawkiAktualne(rodzaj, pobrane);
        for (qsizetype i = 1; i < stawki.size(); ++i)
            Wymagaj(stawki.at(i - 1).od < stawki.at(i).od, "the filled rows are out of order");
        try {
            TabelaZeStawek(stawki);
        } catch (const BladDanychStawek &) {
            // More rows or wider fields than a table holds: refused with a message.
        }
    }
    return 0;
}
