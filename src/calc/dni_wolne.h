// Statutory days off and the first day of delay after a payment deadline (art. 115 KC): a deadline
// that falls on a Sunday, a statutory holiday or, from 2017-01-01, a Saturday ends on the next day
// that is none of these, and interest for delay runs from the day after.
#pragma once

#include <QDate>
#include <QString>
#include <optional>

// Easter Sunday of a Gregorian year.
QDate Wielkanoc(int rok);

// A statutory holiday from the list of days off in force on that day (years from 1990; earlier
// dates give false). Sundays count only when they are such a holiday themselves (Easter, Pentecost).
bool DzienWolny(const QDate &data);

// The first day of delay for a payment deadline: the deadline moved past Sundays, holidays and, for
// deadlines from 2017-01-01, Saturdays, plus one day.
QDate PierwszyDzienZwloki(const QDate &terminPlatnosci);

// A notice for a first day of interest typed as `odDnia`: when the day before it (the deadline) was a
// day off, the text to show and the corrected first day; nothing for an ordinary day, a text that
// is no calendar date "RRRR-MM-DD", or a deadline before 1990.
struct UwagaOTerminie
{
    QString tekst;
    QString poprawionaData;
};
std::optional<UwagaOTerminie> UwagaDlaDaty(const QString &odDnia);
