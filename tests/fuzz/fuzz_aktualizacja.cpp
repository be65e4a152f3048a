// The downloaded update-information file: any bytes give nothing or exactly three lines, none holding
// a line break, the first a version stamp; a text without breaks is never well-formed.
#include "admin/narzedzia_admini.h"
#include "fuzz_wspolne.h"

#include <QStringDecoder>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dane, size_t rozmiar)
{
    const QByteArray wejscie(reinterpret_cast<const char *>(dane), qsizetype(rozmiar));
    const std::optional<QStringList> odczyt = LinieAktualizacji(wejscie);
    QStringDecoder dekoder("windows-1250");
    const QString tekst = dekoder.decode(wejscie);
    if (!odczyt)
        return 0;
    const QStringList &linie = *odczyt;
    Wymagaj(linie.size() == 3, "not three lines");
    Wymagaj(!linie.at(0).isEmpty() && linie.at(0).size() <= 10 && !linie.at(1).isEmpty(),
            "a first line that is no version stamp or an empty second line");
    qsizetype razem = 0;
    for (const QString &linia : linie) {
        Wymagaj(!linia.contains(QLatin1Char('\r')) && !linia.contains(QLatin1Char('\n')),
                "a line holds a line break");
        razem += linia.size();
    }
    Wymagaj(razem <= tekst.size(), "the lines are longer than the text");
    Wymagaj(tekst.contains(QLatin1Char('\r')) || tekst.contains(QLatin1Char('\n')),
            "a text without line breaks was read as three lines");
    return 0;
}
