// Dates held as ten-character texts "RRRR-MM-DD"; never converted into a calendar type.
#pragma once

#include <QString>

// Running day number; only differences have a meaning (2007-01-01 gives 732679).
qint32 NumerDnia(const QString &data);
// Days from `pierwszy` to `ostatni`, both counted; checks nothing.
qint32 DniMiedzyDatami(const QString &pierwszy, const QString &ostatni);
// The following day: year unpadded, month and day two digits.
QString NastepnyDzien(const QString &data);
// Exactly ten characters.
bool DataMaPoprawnaDlugosc(const QString &data);
// The check of a date edit: "RRRR-MM-DD" in digits naming a day of the calendar (year 1 to 9999).
bool DataKalendarzowa(const QString &data);
// Text ordering by character code, a prefix first (<0, 0, >0).
int PorownajDaty(const QString &a, const QString &b);
