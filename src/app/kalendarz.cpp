/*
 * Builds the weekday caption and the padded date text; WierszDaty parses a date, turns it into a
 * Sunday-first number and looks up its name with NazwaDniaTygodnia.
 */
#include "app/kalendarz.h"

#include <QDate>

QString NazwaDniaTygodnia(int numer)
{
    static const char16_t *const nazwy[] = {u"niedziela", u"poniedziałek", u"wtorek", u"środa",
                                            u"czwartek",  u"piątek",       u"sobota"};
    if (numer < 1 || numer > 7)
        return QString();
    return QString::fromUtf16(nazwy[numer - 1]);
}

QString DataTekstu(int rok, int miesiac, int dzien)
{
    return QStringLiteral("%1-%2-%3")
        .arg(rok)
        .arg(miesiac, 2, 10, QLatin1Char('0'))
        .arg(dzien, 2, 10, QLatin1Char('0'));
}

QString WierszDaty(const QString &dataDzisiejsza)
{
    // A text that does not parse gives number 0, so the name is empty and the row ends with the
    // blank.
    const QDate data = QDate::fromString(dataDzisiejsza, QStringLiteral("yyyy-MM-dd"));
    // Qt counts Monday as 1 and Sunday as 7; the names are indexed from Sunday.
    const int numer = data.isValid() ? data.dayOfWeek() % 7 + 1 : 0;
    return dataDzisiejsza + QLatin1Char(' ') + NazwaDniaTygodnia(numer);
}
