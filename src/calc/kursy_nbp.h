// The month-end EUR rates of the compensation taken from the bank's web API (table A averages), window-
// free: the address of a range of days, the reader of the answer, the months still without a rate and
// their download.
#pragma once

#include "calc/rekompensata.h"

#include <QStringList>

// The build's address with the first and the last day (RRRR-MM-DD) filled in.
QString AdresKursowEur(const QString &od, const QString &doDnia);

// The answer for the days `od` to `doDnia`: {"table":"A","code":"EUR","rates":[{"no":"NNN/A/NBP/RRRR",
// "effectiveDate":"RRRR-MM-DD","mid":4.319}, …]}; unknown keys are skipped. Each rate must name its
// table, a calendar day within the range, not after `dzis`, later than the rate before it, and a rate
// above 0 and below 100 with at most four decimals. The rates of the last day of each month among them,
// each with `zrodlo`. Throws BladProgramu naming the fault.
QVector<KursEuro> CzytajKursyNbp(const QByteArray &json, const QString &od, const QString &doDnia,
                                 const QString &dzis, const QString &zrodlo);

// The months from the first one `kursy` holds to the last complete one before `dzis` ("RRRR-MM-DD")
// that have no rate, in rising order.
QStringList BrakujaceMiesiace(const KursyEuro &kursy, const QString &dzis);

// "RRRR-MM" of a month that has ended before `dzis`.
bool MiesiacZakonczony(const QString &miesiac, const QString &dzis);

// The month-end rates of the given complete months, asked for in ranges of at most three months
// (the API answers at most 93 days). Throws BladProgramu with NieUdaloSiePobracKursow and the reason
// when any is missing or cannot be downloaded.
QVector<KursEuro> PobierzKursyEur(const QStringList &miesiace, const QString &dzis);
inline const QString NieUdaloSiePobracKursow = QStringLiteral("Nie udało się pobrać kursu EUR z NBP: ");
