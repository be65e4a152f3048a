// Statutory days off and the first day of delay after a payment deadline: a deadline that falls on a
// Sunday, a statutory holiday or a Saturday ends on the next day that is none of these, and interest for
// delay runs from the day after. Saturdays count from 2017-01-01 under art. 115 KC (civil law) and from
// 2007-01-01 under art. 12 § 5 OP (taxes and contributions).
#pragma once

#include <QDate>
#include <QString>
#include <optional>

// Easter Sunday of a Gregorian year.
QDate Wielkanoc(int rok);

// A statutory holiday from the list of days off in force on that day (years from 1990; earlier
// dates give false). Sundays count only when they are such a holiday themselves (Easter, Pentecost).
bool DzienWolny(const QDate &data);

enum class RegulaTerminu { Art115KC, Art12OP };

// The last day of a term that ends on `termin`: moved past Sundays, holidays and, for a term ending on
// or after the day the rule counts them from, Saturdays.
QDate KoniecTerminu(const QDate &termin, RegulaTerminu regula);

// The first day of delay for a payment deadline: the day after KoniecTerminu.
QDate PierwszyDzienZwloki(const QDate &terminPlatnosci, RegulaTerminu regula = RegulaTerminu::Art115KC);

// A notice for a first day of interest typed as `odDnia`: when the day before it (the deadline) was a
// day off, the text to show and the corrected first day; nothing for an ordinary day, a text that
// is no calendar date "RRRR-MM-DD", or a deadline before 1990.
struct UwagaOTerminie
{
    QString tekst;
    QString poprawionaData;
};
std::optional<UwagaOTerminie> UwagaDlaDaty(const QString &odDnia);
