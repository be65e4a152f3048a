/*
 * Checks a Polish account number and prepares it for show. CzytajRachunek strips blanks and the
 * prefix, then tests characters, length and checksum in that order; KomunikatRachunku words the
 * resulting state. RachunekWGrupach expects bare digits, as left in cyfry.
 */
#include "documents/rachunek.h"

Rachunek CzytajRachunek(const QString &tekst)
{
    // Any space between the groups: a bank's page or a PDF copies no-break and narrow no-break spaces.
    QString t = tekst;
    t.removeIf([](QChar z) { return z.isSpace(); });
    if (t.isEmpty())
        return {};
    if (t.startsWith(QLatin1String("PL"), Qt::CaseInsensitive))
        t.remove(0, 2);
    Rachunek r;
    // Only ASCII digits pass, since the checksum subtracts u'0' from each. "PL" alone has nothing
    // left here and ends as a wrong length, not as Pusty.
    for (const QChar z : t)
        if (z < QLatin1Char('0') || z > QLatin1Char('9')) {
            r.stan = StanRachunku::ZlaDlugosc;
            return r;
        }
    if (t.size() != 26) {
        r.stan = StanRachunku::ZlaDlugosc;
        return r;
    }
    // Set before the checksum, so a number that fails it still carries its digits.
    r.cyfry = t;
    // IBAN: the 24 digits, "PL" as 25 21, then the check digits, taken modulo 97, leave 1.
    const QString liczba = t.mid(2) + QStringLiteral("2521") + t.left(2);
    int reszta = 0;
    // The 30 digits exceed a 64-bit integer, so the remainder is carried digit by digit; it never
    // passes 96 * 10 + 9.
    for (const QChar z : liczba)
        reszta = (reszta * 10 + (z.unicode() - u'0')) % 97;
    r.stan = reszta == 1 ? StanRachunku::Poprawny : StanRachunku::ZlaSumaKontrolna;
    return r;
}

QString KomunikatRachunku(StanRachunku stan)
{
    switch (stan) {
    case StanRachunku::Poprawny:
        return {};
    case StanRachunku::Pusty:
        return QStringLiteral("Podaj numer rachunku bankowego wierzyciela (26 cyfr).");
    case StanRachunku::ZlaDlugosc:
        return QStringLiteral("Numer rachunku bankowego musi mieć 26 cyfr (spacje i przedrostek PL są "
                              "dozwolone).");
    case StanRachunku::ZlaSumaKontrolna:
        return QStringLiteral("Numer rachunku bankowego jest błędny: cyfry kontrolne się nie zgadzają. "
                              "Sprawdź, czy nie ma pomyłki w którejś cyfrze.");
    }
    return {};
}

QString RachunekWGrupach(const QString &cyfry)
{
    QString wynik = cyfry.left(2);
    for (int i = 2; i < cyfry.size(); i += 4)
        wynik += QLatin1Char(' ') + cyfry.mid(i, 4);
    return wynik;
}
