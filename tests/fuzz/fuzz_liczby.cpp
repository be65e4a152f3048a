// CzytajLiczbe on any text, then FormatKwoty of what it read: always a finite number, always two
// decimals, and the text reads back to the amount within half a hundredth.
#include "calc/liczby.h"
#include "fuzz_wspolne.h"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dane, size_t rozmiar)
{
    if (rozmiar < 1)
        return 0;
    const int szerokosc = dane[0] % 40;
    const QString tekst = QString::fromUtf8(reinterpret_cast<const char *>(dane + 1), qsizetype(rozmiar - 1));
    const double x = CzytajLiczbe(tekst);
    Wymagaj(std::isfinite(x), "CzytajLiczbe gave an infinity or NaN");
    const QString kwota = FormatKwoty(x, szerokosc);
    Wymagaj(kwota.size() >= szerokosc, "FormatKwoty is narrower than asked");
    const QString bez = kwota.trimmed();
    Wymagaj(bez.size() >= 4 && bez.at(bez.size() - 3) == QLatin1Char('.'), "not two decimals");
    Wymagaj(!bez.contains(QLatin1Char(' ')) && !bez.startsWith(QLatin1String("-0.00")), "a malformed amount");
    for (const QChar z : bez)
        Wymagaj(z.isDigit() || z == QLatin1Char('.') || z == QLatin1Char('-'),
                "a character that is no digit");
    const double y = CzytajLiczbe(kwota);
    Wymagaj(std::abs(y - x) <= 0.005 + std::abs(x) * 1e-15, "the amount does not read back");
    Wymagaj(FormatKwoty(y, szerokosc) == kwota || std::abs(x) >= 1e12, "FormatKwoty of its own text differs");
    return 0;
}
