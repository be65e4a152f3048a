// The file of downloaded official rates (Admini/stawki_nbp.tsv): any bytes read without a crash; what
// is read writes back to text that reads to the same days and rates, and the fills built from it are in
// order of days.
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
    // Written, it reads back to the same days and rates; a source's line breaks and tabs become blanks.
    const QByteArray tekst = StawkiPobraneTsv(pobrane);
    const StawkiPobrane ponownie = CzytajStawkiPobrane(tekst, QStringLiteral("x"));
    Wymagaj(StawkiPobraneTsv(ponownie) == tekst, "the written file reads back differently");
    Wymagaj(ponownie.stan == pobrane.stan && ponownie.opublikowano == pobrane.opublikowano, "another state");
    for (size_t t = 0; t < pobrane.wiersze.size(); ++t) {
        Wymagaj(ponownie.wiersze[t].size() == pobrane.wiersze[t].size(), "rows lost in writing");
        for (qsizetype i = 0; i < pobrane.wiersze[t].size(); ++i)
            Wymagaj(ponownie.wiersze[t].at(i).od == pobrane.wiersze[t].at(i).od &&
                        ponownie.wiersze[t].at(i).stawka == pobrane.wiersze[t].at(i).stawka,
                    "a row reads back with another day or rate");
    }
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
