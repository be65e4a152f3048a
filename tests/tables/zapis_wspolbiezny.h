// The versions that two processes write in the concurrency tests. Each is recognisable whole: a version
// is named in every field of its record, so a record mixed of two shows.
#pragma once

#include "calc/rekompensata.h"
#include "location/lokalizacja.h"
#include "tables/pliki_tabel.h"

#include <QDateTime>
#include <QString>

inline QString NazwaWersji(int proces, int i)
{
    return QStringLiteral("%1-%2").arg(proces).arg(i, 4, 10, QLatin1Char('0'));
}

inline TabelaOdsetek TabelaWersji(const QString &wersja)
{
    TabelaOdsetek t;
    for (int k = 0; k < 4; ++k)
        for (int w = 1; w <= WierszeTabeli; ++w)
            t.pole(k, w) = wersja;
    return t;
}

// The version a table holds, or "mieszana" when its fields name different ones.
inline QString WersjaTabeli(const TabelaOdsetek &t)
{
    const QString wersja = t.pole(0, 1);
    for (int k = 0; k < 4; ++k)
        for (int w = 1; w <= WierszeTabeli; ++w)
            if (t.pole(k, w) != wersja)
                return QStringLiteral("mieszana");
    return wersja;
}

// A history entry's date and time both name the version.
inline QDateTime ChwilaWersji(int proces, int i)
{
    const int n = proces * 1000 + i;
    return QDateTime(QDate(2000, 1, 1).addDays(n), QTime(0, 0).addSecs(n));
}

// Both folders name the version; the mode follows it too.
inline LokalizacjaBaz LokalizacjaWersji(int proces, int i)
{
    LokalizacjaBaz l;
    l.Tryb = quint8(1 + i % 2);
    l.SciezkaLokalna = QStringLiteral("/stanowisko/") + NazwaWersji(proces, i);
    l.SciezkaSieciowa = l.SciezkaLokalna;
    return l;
}

// One month per version: process 1 from 2030-01, process 2 from 2040-01.
inline KursEuro KursWersji(int proces, int i)
{
    KursEuro k;
    k.miesiac = QDate(2020 + 10 * proces, 1, 1).addMonths(i).toString(QStringLiteral("yyyy-MM"));
    k.kurs = 40000 + proces * 1000 + i;
    k.zrodlo = NazwaWersji(proces, i);
    return k;
}
