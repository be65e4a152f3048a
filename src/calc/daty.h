// Dates held as ten-character texts "RRRR-MM-DD"; never converted into a calendar type.
#pragma once

#include <QString>

#include <optional>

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
// Ten characters "RRRR-MM-DD" in digits, whether or not they name a day of the calendar.
bool DataWFormacie(const QString &data);
// A date as people type it, the way a date field holds it: "DD.MM.RRRR" or "D.M.RRRR" becomes
// "RRRR-MM-DD" (the day and month are not checked here), a text in the field's own form stays as it
// is; blanks around are dropped. nullopt for any other text.
std::optional<QString> DataZWpisu(const QString &tekst);
// "2024-02-30 nie istnieje": a date in the right form naming no day.
QString DataNieIstnieje(const QString &data);
// What is wrong with a date field's text: nothing (empty) for a calendar date, DataNieIstnieje for a
// text in the right form that names no day, `zlyFormat` for any other text.
QString BladDaty(const QString &data, const QString &zlyFormat);
// Text ordering by character code, a prefix first (<0, 0, >0).
int PorownajDaty(const QString &a, const QString &b);
