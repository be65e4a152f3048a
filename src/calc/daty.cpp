#include "calc/daty.h"

#include <QStringList>

namespace {

// The lenient integer conversion of one date part: leading blanks skipped, then ASCII digits up to
// the first other character; no digit at all reads as 0. A part is at most 4 characters, so no overflow.
int CzescDaty(const QString &data, qsizetype od, qsizetype dlugosc)
{
    const qsizetype koniec = qMin(data.size(), od + dlugosc);
    qsizetype i = od;
    while (i < koniec && data.at(i) == QLatin1Char(' '))
        ++i;
    int wartosc = 0;
    for (; i < koniec; ++i) {
        const char16_t znak = data.at(i).unicode();
        if (znak < u'0' || znak > u'9')
            break;
        wartosc = wartosc * 10 + (znak - u'0');
    }
    return wartosc;
}

struct CzesciDaty
{
    int rok, miesiac, dzien;
};

CzesciDaty CzytajDate(const QString &data)
{
    // Characters 1-4 year, 6-7 month, 9-10 day; the separators are never examined.
    return {CzescDaty(data, 0, 4), CzescDaty(data, 5, 2), CzescDaty(data, 8, 2)};
}

bool RokPrzestepny(int rok)
{
    return (rok % 4 == 0 && rok % 100 != 0) || rok % 400 == 0;
}

QString DwieCyfry(int liczba)
{
    return QString::number(liczba).rightJustified(2, QLatin1Char('0'));
}

} // namespace

qint32 NumerDnia(const QString &data)
{
    const CzesciDaty d = CzytajDate(data);
    const int y = d.rok, m = d.miesiac;
    int e, k;
    if (m >= 1 && m <= 2) {
        e = 1;
        k = 0;
    } else {
        e = 0;
        k = 1;
    }
    qint32 n = 365 * (y - 1) + 31 * (m - 1) + d.dzien + 2;
    // Truncation toward zero of the quotients, as integer division in C++ does.
    n = n + (y - e) / 4 - (y - e) / 100 + (y - e) / 400;
    // The month correction in extended precision, then truncated (3, 3, 4, 4, 5, 5, 5, 6, 6, 7 for 3..12).
    const long double korekta = 0.4L * static_cast<long double>(m) + 2.3L;
    n = n - k * static_cast<qint32>(korekta);
    return n;
}

qint32 DniMiedzyDatami(const QString &pierwszy, const QString &ostatni)
{
    return NumerDnia(ostatni) - NumerDnia(pierwszy) + 1;
}

QString NastepnyDzien(const QString &data)
{
    CzesciDaty d = CzytajDate(data);
    d.dzien += 1;
    if (d.miesiac >= 1 && d.miesiac <= 12) {
        int dlugosc = 31;
        switch (d.miesiac) {
        case 4:
        case 6:
        case 9:
        case 11:
            dlugosc = 30;
            break;
        case 2:
            dlugosc = RokPrzestepny(d.rok) ? 29 : 28;
            break;
        default:
            break;
        }
        if (d.dzien > dlugosc) {
            d.dzien = 1;
            d.miesiac += 1;
            if (d.miesiac > 12) {
                d.miesiac = 1;
                d.rok += 1;
            }
        }
    }
    return QString::number(d.rok) + QLatin1Char('-') + DwieCyfry(d.miesiac) + QLatin1Char('-') +
           DwieCyfry(d.dzien);
}

bool DataMaPoprawnaDlugosc(const QString &data)
{
    return data.size() == 10;
}

bool DataWFormacie(const QString &data)
{
    if (!DataMaPoprawnaDlugosc(data))
        return false;
    for (qsizetype i = 0; i < data.size(); ++i) {
        const char16_t znak = data.at(i).unicode();
        const bool separator = (i == 4 || i == 7);
        if (separator ? znak != u'-' : (znak < u'0' || znak > u'9'))
            return false;
    }
    return true;
}

bool DataKalendarzowa(const QString &data)
{
    if (!DataWFormacie(data))
        return false;
    const CzesciDaty d = CzytajDate(data);
    if (d.rok < 1 || d.miesiac < 1 || d.miesiac > 12 || d.dzien < 1)
        return false;
    static const int dlugosci[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const int dlugosc = (d.miesiac == 2 && RokPrzestepny(d.rok)) ? 29 : dlugosci[d.miesiac - 1];
    return d.dzien <= dlugosc;
}

std::optional<QString> DataZWpisu(const QString &tekst)
{
    const QString wpis = tekst.trimmed();
    if (DataWFormacie(wpis))
        return wpis;
    // Day and month of one or two digits, a four-digit year, points between.
    const QStringList czesci = wpis.split(QLatin1Char('.'));
    if (czesci.size() != 3)
        return std::nullopt;
    const auto cyfry = [](const QString &czesc, qsizetype od, qsizetype doIlu) {
        if (czesc.size() < od || czesc.size() > doIlu)
            return false;
        for (const QChar znak : czesc)
            if (znak < QLatin1Char('0') || znak > QLatin1Char('9'))
                return false;
        return true;
    };
    if (!cyfry(czesci[0], 1, 2) || !cyfry(czesci[1], 1, 2) || !cyfry(czesci[2], 4, 4))
        return std::nullopt;
    return czesci[2] + QLatin1Char('-') + czesci[1].rightJustified(2, QLatin1Char('0')) + QLatin1Char('-') +
           czesci[0].rightJustified(2, QLatin1Char('0'));
}

QString DataNieIstnieje(const QString &data)
{
    return data + QStringLiteral(" nie istnieje");
}

QString BladDaty(const QString &data, const QString &zlyFormat)
{
    if (DataKalendarzowa(data))
        return QString();
    return DataWFormacie(data) ? DataNieIstnieje(data) : zlyFormat;
}

int PorownajDaty(const QString &a, const QString &b)
{
    // Code-unit order, a prefix first; for the program's texts this is the character-code order.
    const int wynik = QString::compare(a, b, Qt::CaseSensitive);
    return (wynik > 0) - (wynik < 0);
}
