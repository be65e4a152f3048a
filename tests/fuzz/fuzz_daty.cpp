// The date texts against QDate: which texts are calendar days, the next day, day numbers, day
// counts and the text order. Any text goes through every function without a fault.
#include "calc/daty.h"
#include "fuzz_wspolne.h"

#include <QDate>

namespace {

// The calendar day of "RRRR-MM-DD" in digits, by QDate; invalid when the text is none.
QDate DzienKalendarza(const QString &t)
{
    if (t.size() != 10 || t.at(4) != QLatin1Char('-') || t.at(7) != QLatin1Char('-'))
        return QDate();
    for (int i : {0, 1, 2, 3, 5, 6, 8, 9})
        if (t.at(i) < QLatin1Char('0') || t.at(i) > QLatin1Char('9'))
            return QDate();
    const int rok = t.left(4).toInt();
    return rok >= 1 ? QDate(rok, t.mid(5, 2).toInt(), t.mid(8, 2).toInt()) : QDate();
}

QString Tekst(const QDate &d)
{
    return QString::number(d.year()) + d.toString(QStringLiteral("-MM-dd"));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dane, size_t rozmiar)
{
    const QString wszystko = QString::fromLatin1(reinterpret_cast<const char *>(dane), qsizetype(rozmiar));
    const QString a = wszystko.left(10);
    const QString b = wszystko.mid(10, 10);
    // Any text: no fault (the sanitizers watch), and a text that is no date is refused.
    (void)DniMiedzyDatami(a, b);
    (void)NastepnyDzien(a);
    (void)PorownajDaty(a, b);
    const QDate da = DzienKalendarza(a);
    Wymagaj(DataKalendarzowa(a) == da.isValid(), "DataKalendarzowa disagrees with QDate");
    if (!da.isValid())
        return 0;
    const QDate nastepny = da.addDays(1);
    Wymagaj(NastepnyDzien(a) == Tekst(nastepny), "NastepnyDzien is not the next day");
    // The year is written unpadded: before 1000 and after 9999 the next day is no ten-character date.
    if (NastepnyDzien(a).size() == 10)
        Wymagaj(NumerDnia(NastepnyDzien(a)) == NumerDnia(a) + 1, "the next day is not one day on");
    const QDate db = DzienKalendarza(b);
    if (!db.isValid())
        return 0;
    Wymagaj(DniMiedzyDatami(a, b) == da.daysTo(db) + 1, "DniMiedzyDatami counts wrong");
    const qint64 roznica = da.daysTo(db);
    Wymagaj(PorownajDaty(a, b) == (roznica < 0) - (roznica > 0), "the text order is not the date order");
    return 0;
}
