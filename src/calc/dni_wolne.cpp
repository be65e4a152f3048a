#include "calc/dni_wolne.h"

#include <QRegularExpression>

namespace {

// From these days a Saturday at the end of a term moves it as a day off does: art. 115 KC as amended
// from 2017-01-01; art. 12 § 5 OP as amended from 2007-01-01 (Dz.U. 2006 Nr 217 poz. 1590).
QDate SobotaOd(RegulaTerminu regula)
{
    return regula == RegulaTerminu::Art12OP ? QDate(2007, 1, 1) : QDate(2017, 1, 1);
}
const int PierwszyRok = 1990;

bool Sobota(const QDate &d)
{
    return d.dayOfWeek() == Qt::Saturday;
}

bool Niedziela(const QDate &d)
{
    return d.dayOfWeek() == Qt::Sunday;
}

} // namespace

QDate Wielkanoc(int rok)
{
    // The anonymous Gregorian computus.
    const int a = rok % 19, b = rok / 100, c = rok % 100;
    const int d = b / 4, e = b % 4;
    const int f = (b + 8) / 25, g = (b - f + 1) / 3;
    const int h = (19 * a + b - d - g + 15) % 30;
    const int i = c / 4, k = c % 4;
    const int l = (32 + 2 * e + 2 * i - h - k) % 7;
    const int m = (a + 11 * h + 22 * l) / 451;
    const int miesiac = (h + l - 7 * m + 114) / 31;
    const int dzien = (h + l - 7 * m + 114) % 31 + 1;
    return QDate(rok, miesiac, dzien);
}

bool DzienWolny(const QDate &data)
{
    if (!data.isValid() || data.year() < PierwszyRok)
        return false;
    const int rok = data.year(), m = data.month(), d = data.day();
    switch (m * 100 + d) {
    case 101:  // Nowy Rok
    case 501:  // Święto Państwowe
    case 503:  // Święto Narodowe Trzeciego Maja, from 1990
    case 815:  // Wniebowzięcie NMP
    case 1101: // Wszystkich Świętych
    case 1111: // Narodowe Święto Niepodległości
    case 1225:
    case 1226:
        return true;
    case 106: // Trzech Króli, again from 2011
        return rok >= 2011;
    case 1224: // Wigilia, from 2025
        return rok >= 2025;
    case 1112: // the one-off day of 2018
        return rok == 2018;
    default:
        break;
    }
    const qint64 odWielkanocy = Wielkanoc(rok).daysTo(data);
    // Easter Sunday and Monday, Pentecost Sunday, Corpus Christi.
    return odWielkanocy == 0 || odWielkanocy == 1 || odWielkanocy == 49 || odWielkanocy == 60;
}

QDate KoniecTerminu(const QDate &termin, RegulaTerminu regula)
{
    // The rule in force when the term ends decides; a term that ended before it keeps its Saturday.
    const bool zSobota = termin >= SobotaOd(regula);
    QDate koniec = termin;
    while (Niedziela(koniec) || DzienWolny(koniec) || (zSobota && Sobota(koniec)))
        koniec = koniec.addDays(1);
    return koniec;
}

QDate PierwszyDzienZwloki(const QDate &terminPlatnosci, RegulaTerminu regula)
{
    return KoniecTerminu(terminPlatnosci, regula).addDays(1);
}

std::optional<UwagaOTerminie> UwagaDlaDaty(const QString &odDnia)
{
    static const QRegularExpression wzor(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}$"));
    if (!wzor.match(odDnia).hasMatch())
        return std::nullopt;
    const QDate pierwszy = QDate::fromString(odDnia, Qt::ISODate);
    if (!pierwszy.isValid())
        return std::nullopt;
    const QDate termin = pierwszy.addDays(-1);
    if (termin.year() < PierwszyRok)
        return std::nullopt;
    const QDate poprawiony = PierwszyDzienZwloki(termin);
    if (poprawiony == pierwszy)
        return std::nullopt;
    const QString data = poprawiony.toString(Qt::ISODate);
    return UwagaOTerminie{QStringLiteral("Termin (%1) przypadał w dzień wolny - odsetki od %2 (art. 115 KC)")
                              .arg(termin.toString(Qt::ISODate), data),
                          data};
}
