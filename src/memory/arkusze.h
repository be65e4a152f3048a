// The tables the program exports as spreadsheets: the summary of the memory panel and the schedule of
// partial payments, each with its cells typed for arkusz_xlsx.h.
#pragma once

#include "calc/wplaty.h"
#include "memory/arkusz_xlsx.h"
#include "memory/zestawienie.h"

// A grid text read back as what it shows: an amount with at most two decimals ("   113.27", "-0.50")
// as grosze, a calendar date RRRR-MM-DD, a whole number; anything else (or an empty cell) as it stands.
KomorkaArkusza KomorkaKwoty(const QString &tekst);
KomorkaArkusza KomorkaDaty(const QString &tekst);
KomorkaArkusza KomorkaLiczby(const QString &tekst);

// The rows in use, under the export's header; the totals of "Kwota" and "Razarad".
TabelaArkusza ArkuszZestawienia(const Zestawienie &z);
// One row per period; the totals of the days, the period interest, the payments and their parts and
// the overpayment.
TabelaArkusza ArkuszHarmonogramu(const Harmonogram &h);
