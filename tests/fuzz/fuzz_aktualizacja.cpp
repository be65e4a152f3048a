// The downloaded update-information file: any bytes give exactly three lines, none holding a line
// break, and a text without breaks is its own first line.
#include "admin/narzedzia_admini.h"
#include "fuzz_wspolne.h"

#include <QStringDecoder>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dane, size_t rozmiar)
{
    const QByteArray wejscie(reinterpret_cast<const char *>(dane), qsizetype(rozmiar));
    const QStringList linie = LinieAktualizacji(wejscie);
    Wymagaj(linie.size() == 3, "not three lines");
    QStringDecoder dekoder("windows-1250");
    const QString tekst = dekoder.decode(wejscie);
    qsizetype razem = 0;
    for (const QString &linia : linie) {
        Wymagaj(!linia.contains(QLatin1Char('\r')) && !linia.contains(QLatin1Char('\n')),
                "a line holds a line break");
        razem += linia.size();
    }
    Wymagaj(razem <= tekst.size(), "the lines are longer than the text");
    if (!tekst.contains(QLatin1Char('\r')) && !tekst.contains(QLatin1Char('\n')))
        Wymagaj(linie.at(0) == tekst && linie.at(1).isEmpty() && linie.at(2).isEmpty(),
                "a text without breaks is not its first line");
    return 0;
}
