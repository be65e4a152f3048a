// The user's EUR rates file: any bytes read without a crash; every rate read has a positive value and
// its own line reads back to it; a file not whole gives no rates; saving a rate into the file keeps
// every rate of another month on its whole lines, and the file saved reads whole.
#include "calc/rekompensata.h"
#include "fuzz_wspolne.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dane, size_t rozmiar)
{
    const QByteArray wejscie(reinterpret_cast<const char *>(dane), qsizetype(rozmiar));
    const OdczytKursow odczyt = CzytajKursyTsv(wejscie);
    for (const KursEuro &kurs : odczyt.kursy) {
        Wymagaj(kurs.kurs > 0, "a rate not above zero");
        const OdczytKursow jeden = CzytajKursyTsv(WierszTsv(kurs));
        Wymagaj(jeden.kursy.size() == 1 && jeden.pominiete.isEmpty(), "a written line is not one rate");
        const KursEuro &z = jeden.kursy.first();
        Wymagaj(z.miesiac == kurs.miesiac && z.dataTabeli == kurs.dataTabeli && z.nrTabeli == kurs.nrTabeli &&
                    z.kurs == kurs.kurs,
                "a rate reads back differently");
    }

    const QString plik = FolderFuzz() + QStringLiteral("/kursy_eur.tsv");
    ZapiszRekord(plik, wejscie);
    const PlikKursow przed = CzytajPlikKursow(plik);
    Wymagaj(przed.blad.isEmpty() || przed.odczyt.kursy.isEmpty(), "rates used from a damaged file");
    if (przed.blad.isEmpty() && !wejscie.isEmpty())
        Wymagaj(wejscie.endsWith('\n'), "a file cut inside a line read as whole");
    // A line cut short is not kept by a save: only the whole lines count.
    const OdczytKursow cale = CzytajKursyTsv(wejscie.left(wejscie.lastIndexOf('\n') + 1));
    const KursEuro nowy{QStringLiteral("2099-01"), QStringLiteral("2099-01-30"), QString(), 43210,
                        QStringLiteral("fuzz")};
    ZapiszKursUzytkownika(plik, nowy);
    const PlikKursow po = CzytajPlikKursow(plik);
    Wymagaj(po.blad.isEmpty(), "the saved file cannot be read");
    Wymagaj(po.odczyt.kursy.contains(nowy), "the saved rate is missing");
    for (const KursEuro &kurs : cale.kursy)
        if (kurs.miesiac != nowy.miesiac)
            Wymagaj(po.odczyt.kursy.contains(kurs), "a save lost a rate of another month");
    return 0;
}
