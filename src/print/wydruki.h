// The calculation, summary and table printouts on the page grid, after the frame has started.
#pragma once

#include "calc/podatkowe.h"
#include "calc/wplaty.h"
#include "calc/wyliczenia.h"
#include "print/rama.h"

#include <QVector>
#include <array>

// What the issuer and recipient window hands to a printout.
struct NaglowekDokumentu
{
    bool dr1 = false; // print the issuer block
    bool dr2 = false; // print the recipient block
    std::array<QString, 6> wystawca;
    std::array<QString, 6> odbiorca;
};

// The body of `Drukuj`: title, blocks, the breakdown entries in use, the totals and the stamp.
void DrukujWyliczenie(RamaWydruku &r, const NaglowekDokumentu &n, const QVector<PozycjaWyliczenia> &rozbicie,
                      const QString &kwotaOdsetek, qint32 dniZwloki, const QString &stopka);

// The body of `DrukujZestawienie`: the rows of `pam` whose "Lp" is not empty, then the totals.
using WierszZestawienia = std::array<QString, 7>;
void DrukujZestawienieWynikow(RamaWydruku &r, const NaglowekDokumentu &n,
                              const QVector<WierszZestawienia> &wiersze, const QString &nal,
                              const QString &ods);

// The rate table of `od`: rows whose ordinal (column 4) is not empty.
using WierszTabeliWydruku = std::array<QString, 5>;
void DrukujTabeleOdsetek(RamaWydruku &r, const QString &tytul, const QVector<WierszTabeliWydruku> &wiersze);

// The schedule of a debt paid off in instalments: the head with its blocks, the lines of `warunki`
// (principal, range, rates, order of allocation), the periods in a fixed face, then what is owed on
// `doDnia` and the stamp with the footer.
void DrukujHarmonogramWplat(RamaWydruku &r, const NaglowekDokumentu &n, const QStringList &warunki,
                            const Harmonogram &h, const QString &doDnia, const QString &stopka);

// Tax-arrears or contribution interest: the head with its blocks, the lines of `warunki`, the periods
// with their days, rates and exact interest, the part payments and their split when there are any, then
// the days, the exact sum, the interest due or why there is none, what is owed and the stamp.
void DrukujOdsetkiPodatkowe(RamaWydruku &r, const NaglowekDokumentu &n, const QStringList &warunki,
                            const WynikPodatkowy &w, const QString &stopka);
