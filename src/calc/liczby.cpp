/*
 * Converts amounts between text and numbers. CzytajLiczbe reads a numeric prefix into a double,
 * CzytajKwote adds the decimal comma and a separator check in front of it, and FormatKwoty prints
 * a double with two decimals. A stricter path keeps to integers: OdczytajWklejonaKwote removes
 * currency and thousands separators, the fixed-point readers turn digits into scaled whole
 * numbers, and TekstGroszy prints hundredths. Unreadable text gives 0 from CzytajLiczbe but
 * nullopt on the strict path.
 */
#include "calc/liczby.h"

#include <QRegularExpression>
#include <QStringList>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

bool Cyfra(char16_t znak)
{
    return znak >= u'0' && znak <= u'9';
}

} // namespace

// Reads as far as the text makes sense and ignores the rest: "12.5abc" gives 12.5 and "abc" gives
// 0, so a caller cannot tell unreadable text from a real zero.
double CzytajLiczbe(const QString &tekst)
{
    const qsizetype dlugosc = tekst.size();
    qsizetype i = 0;
    while (i < dlugosc && (tekst.at(i) == QLatin1Char(' ') || tekst.at(i) == QLatin1Char('\t')))
        ++i;

    // The readable prefix is copied as ASCII (std::from_chars takes no "+", and no locale applies).
    std::string liczba;
    liczba.reserve(32);
    // Past the end it yields a null character, which matches none of the tests below, so the loops
    // need no bounds check of their own.
    auto znakNa = [&](qsizetype j) -> char16_t { return j < dlugosc ? tekst.at(j).unicode() : u'\0'; };

    if (znakNa(i) == u'-') {
        liczba.push_back('-');
        ++i;
    } else if (znakNa(i) == u'+') {
        ++i;
    }
    // One digit on either side of the point is enough: ".5" and "5." are numbers, while "-" and
    // "." read as 0.
    bool saCyfry = false;
    while (Cyfra(znakNa(i))) {
        liczba.push_back(static_cast<char>(znakNa(i)));
        saCyfry = true;
        ++i;
    }
    if (znakNa(i) == u'.') {
        liczba.push_back('.');
        ++i;
        while (Cyfra(znakNa(i))) {
            liczba.push_back(static_cast<char>(znakNa(i)));
            saCyfry = true;
            ++i;
        }
    }
    if (!saCyfry)
        return 0.0;
    // An exponent counts only with at least one digit ("1e" reads as 1).
    if (znakNa(i) == u'e' || znakNa(i) == u'E') {
        // Looks ahead with its own index and joins the exponent to the number only after a digit
        // is found, so "1e+" stays 1.
        qsizetype j = i + 1;
        std::string wykladnik = "e";
        if (znakNa(j) == u'-' || znakNa(j) == u'+') {
            wykladnik.push_back(static_cast<char>(znakNa(j)));
            ++j;
        }
        if (Cyfra(znakNa(j))) {
            while (Cyfra(znakNa(j))) {
                wykladnik.push_back(static_cast<char>(znakNa(j)));
                ++j;
            }
            liczba += wykladnik;
        }
    }

    double wartosc = 0.0;
    const auto [koniec, blad] = std::from_chars(liczba.data(), liczba.data() + liczba.size(), wartosc);
    (void)koniec;
    // Out of range (e.g. "1e400") is an unreadable number: 0, so no infinity enters a calculation.
    if (blad != std::errc() || !std::isfinite(wartosc))
        return 0.0;
    return wartosc;
}

// Rounds on the decimal digits of the value, halves away from zero, rather than multiplying the
// double by 100, which could itself round. 0.125 gives digits 125..., of which two are whole
// hundredths; the next digit, 5, raises 12 to 13, hence "0.13". 1.005 is stored as
// 1.00499999999999989 and prints "1.00".
QString FormatKwoty(double x, int szerokosc)
{
    QString wynik;
    if (std::isnan(x)) {
        wynik = QStringLiteral("NAN");
    } else if (std::isinf(x)) {
        wynik = x < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
    } else {
        // 18 significant digits: "d.ddddddddddddddddde+XXX".
        char bufor[64];
        std::snprintf(bufor, sizeof bufor, "%.17e", x);
        const char *p = bufor;
        const bool ujemna = (*p == '-');
        if (ujemna)
            ++p;
        std::string cyfry;
        cyfry.reserve(18);
        // Keeping digits alone also drops the decimal mark, whichever character the C locale
        // prints.
        for (; *p && *p != 'e'; ++p)
            if (*p >= '0' && *p <= '9')
                cyfry.push_back(*p);
        const int wykladnik = (*p == 'e') ? std::atoi(p + 1) : 0;

        // The value times 100 has `calkowite` integer digits; the digit after them decides the rounding.
        const int calkowite = wykladnik + 3;
        const int liczbaCyfr = static_cast<int>(cyfry.size());
        std::string setne; // the value in hundredths, as decimal digits
        // From 1e15 up, all 18 digits are whole hundredths: nothing is left to round, and zeros
        // fill the missing places.
        if (calkowite >= liczbaCyfr) {
            setne = cyfry + std::string(static_cast<size_t>(calkowite - liczbaCyfr), '0');
        } else if (calkowite > 0) {
            setne = cyfry.substr(0, static_cast<size_t>(calkowite));
            if (cyfry[static_cast<size_t>(calkowite)] >= '5') {
                // Carries through trailing nines. 9.999 has hundredths 999 and next digit 9, so
                // all three turn to 0 and a leading 1 is added: 1000, printed "10.00".
                int j = calkowite - 1;
                while (j >= 0 && setne[static_cast<size_t>(j)] == '9') {
                    setne[static_cast<size_t>(j)] = '0';
                    --j;
                }
                if (j >= 0)
                    ++setne[static_cast<size_t>(j)];
                else
                    setne.insert(setne.begin(), '1');
            }
        } else if (calkowite == 0) {
            // Values from 0.001 to below 0.01 have no whole hundredth, so the first digit alone
            // decides: 0.005 becomes 0.01 and 0.004 becomes 0.00.
            setne = (cyfry[0] >= '5') ? "1" : "0";
        } else {
            setne = "0";
        }
        // Leading zeros away, but keep "0.0d".
        size_t pierwsza = setne.find_first_not_of('0');
        if (pierwsza == std::string::npos)
            setne = "000";
        else
            setne.erase(0, pierwsza);
        const bool zero = (pierwsza == std::string::npos);
        // At least three digits are needed for one to stand before the point: "5" becomes "005",
        // then "0.05".
        if (setne.size() < 3)
            setne.insert(0, 3 - setne.size(), '0');
        setne.insert(setne.size() - 2, 1, '.');
        // A negative value that rounds to zero prints "0.00", not "-0.00".
        if (ujemna && !zero)
            setne.insert(setne.begin(), '-');
        wynik = QString::fromLatin1(setne.data(), static_cast<qsizetype>(setne.size()));
    }
    // Pads on the left and never cuts a longer text; NAN and INF are padded as well.
    if (szerokosc > 0 && wynik.size() < szerokosc)
        wynik = wynik.rightJustified(szerokosc, QLatin1Char(' '));
    return wynik;
}

// Splits the text into digit groups, then decides what each separator means. "1 234,56 zł" has
// groups 1, 234 and 56, and its last separator is the decimal one, giving "1234.56"; "1.234" ends
// in three digits, so its point marks thousands and the result is "1234".
std::optional<QString> OdczytajWklejonaKwote(const QString &tekst)
{
    QString t = tekst.trimmed();
    for (const QString &waluta : {QStringLiteral("zł"), QStringLiteral("PLN")}) {
        if (t.endsWith(waluta, Qt::CaseInsensitive)) {
            t.chop(waluta.size());
            t = t.trimmed();
            // At most one currency mark is taken off; a second one fails as a foreign character
            // below.
            break;
        }
    }
    // Groups of digits and the separators between them; a blank (any space, also the no-break
    // spaces of formatted numbers) stands for a thousands separator only.
    QStringList grupy;
    QString separatory;
    QString grupa;
    for (const QChar znak : t) {
        if (znak >= QLatin1Char('0') && znak <= QLatin1Char('9')) {
            grupa.append(znak);
            continue;
        }
        const bool odstep = znak.isSpace();
        if (!odstep && znak != QLatin1Char('.') && znak != QLatin1Char(','))
            return std::nullopt;
        if (grupa.isEmpty())
            return std::nullopt; // a separator first, or two in a row
        grupy.append(grupa);
        grupa.clear();
        separatory.append(odstep ? QLatin1Char(' ') : znak);
    }
    if (grupa.isEmpty())
        return std::nullopt; // empty, or a separator last
    grupy.append(grupa);

    QString ulamek;
    std::optional<QChar> dziesietny;
    // A last group of one or two digits after a point or comma is the fraction. After a blank it
    // is not, so "1 23" goes on to the thousands check and is refused.
    if (!separatory.isEmpty() && separatory.back() != QLatin1Char(' ') && grupy.last().size() <= 2) {
        dziesietny = separatory.back();
        ulamek = grupy.takeLast();
        separatory.chop(1);
    }
    if (!separatory.isEmpty()) {
        const QChar tysiace = separatory.front();
        // The thousands separators must all be alike and differ from the decimal one: "1,234,56"
        // is refused.
        if (separatory.count(tysiace) != separatory.size() || (dziesietny && *dziesietny == tysiace))
            return std::nullopt;
        // A leading group has one to three digits and no leading zero, so "0.123" is refused
        // instead of being read as 123. Digits without any thousands separator skip these checks.
        if (grupy.first().size() > 3 || grupy.first().startsWith(QLatin1Char('0')))
            return std::nullopt;
        for (qsizetype i = 1; i < grupy.size(); ++i)
            if (grupy.at(i).size() != 3)
                return std::nullopt;
    }
    QString kwota = grupy.join(QString());
    if (dziesietny)
        kwota += QLatin1Char('.') + ulamek;
    return kwota;
}

int LiczbaSeparatorow(const QString &tekst)
{
    return int(tekst.count(QLatin1Char('.')) + tekst.count(QLatin1Char(',')));
}

// The separator count comes first because CzytajLiczbe would stop at the second point and return a
// wrong amount: "1.234,56" would read as 1.234. Text without a number still gives 0, not nullopt.
std::optional<double> CzytajKwote(const QString &tekst)
{
    if (LiczbaSeparatorow(tekst) > 1)
        return std::nullopt;
    QString t = tekst;
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    return CzytajLiczbe(t);
}

QString KomunikatZlejKwoty(const QString &tekst)
{
    return QStringLiteral("Kwota \"%1\" zawiera więcej niż jeden separator dziesiętny.\r"
                          "Wpisz ją bez separatorów tysięcy, z kropką przed groszami, np. 12345.67.")
        .arg(tekst.trimmed());
}

namespace {

// As CzytajStaloprzecinkowa, zero included.
std::optional<qint64> StaloprzecinkowaBezZnaku(const QString &tekst, int miejsca)
{
    // Twelve whole digits leave room in qint64 for up to six decimals. A separator with nothing
    // after it, as in "12.", is accepted.
    static const QRegularExpression wzor(QStringLiteral("^([0-9]{1,12})(?:[.,]([0-9]*))?$"));
    const QRegularExpressionMatch m = wzor.match(tekst.trimmed());
    // Surplus decimals are refused, never rounded: "1.234" with two places gives nullopt.
    if (!m.hasMatch() || m.capturedLength(2) > miejsca)
        return std::nullopt;
    qint64 wartosc = m.captured(1).toLongLong();
    // The fraction is filled with zeros to full length, so "12,5" with two places reads as 12 and
    // "50", making 1250.
    const QString ulamek = m.captured(2).leftJustified(miejsca, QLatin1Char('0'));
    for (int i = 0; i < miejsca; ++i)
        wartosc = wartosc * 10 + (ulamek.at(i).unicode() - u'0');
    return wartosc;
}

} // namespace

std::optional<qint64> CzytajStaloprzecinkowa(const QString &tekst, int miejsca)
{
    // Zero is a valid parse for the helper but counts as no value here, and so in CzytajGrosze
    // too.
    const std::optional<qint64> wartosc = StaloprzecinkowaBezZnaku(tekst, miejsca);
    if (!wartosc || *wartosc <= 0)
        return std::nullopt;
    return wartosc;
}

std::optional<qint64> CzytajGrosze(const QString &tekst)
{
    return CzytajStaloprzecinkowa(tekst, 2);
}

std::optional<qint64> CzytajGroszeZeZnakiem(const QString &tekst)
{
    // The minus is taken off first because OdczytajWklejonaKwote refuses anything but a digit at
    // the start. "-1 234,56 zł" gives -123456; zero is allowed here, unlike in CzytajGrosze.
    QString t = tekst.trimmed();
    const bool ujemna = t.startsWith(QLatin1Char('-'));
    if (ujemna)
        t.remove(0, 1);
    const std::optional<QString> kwota = OdczytajWklejonaKwote(t);
    if (!kwota)
        return std::nullopt;
    const std::optional<qint64> grosze = StaloprzecinkowaBezZnaku(*kwota, 2);
    if (!grosze)
        return std::nullopt;
    return ujemna ? -*grosze : *grosze;
}

QString TekstGroszy(qint64 grosze)
{
    // Division and remainder work on the value without its sign; otherwise -5 would split into 0
    // and -5 instead of printing "-0.05".
    const qint64 bez = grosze < 0 ? -grosze : grosze;
    return (grosze < 0 ? QStringLiteral("-") : QString()) + QString::number(bez / 100) + QLatin1Char('.') +
           QString::number(bez % 100).rightJustified(2, QLatin1Char('0'));
}
