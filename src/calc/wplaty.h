// Interest on a debt paid off in instalments. Interest runs on the principal still owed, simple, with
// the interest engine of "Wylicz odsetki od kwoty" for each period between payments; a payment made on
// day T closes the period that ends on T, and the next one starts on T + 1. A payment covers the
// interest owed so far first and only the rest reduces the principal (art. 451 § 1 KC), unless the
// principal-first order or the proportional split of the tax code (art. 55 § 2 OP) is chosen. All
// amounts are whole grosze, so the columns add up exactly.
#pragma once

#include "calc/liczby.h"
#include "calc/wyliczenia.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>

inline constexpr int LiczbaWierszyWplat = 200;

namespace TekstyWplat {
inline const QString TytulOkna = QStringLiteral("Wpłaty częściowe");
inline const QString ZlaNaleznosc =
    QStringLiteral("Należność główna musi być liczbą dodatnią z najwyżej dwoma miejscami po przecinku.");
QString ZlaDataWplaty(int wiersz);
QString DataWplatyNieIstnieje(int wiersz, const QString &data);
QString WplataPozaZakresem(int wiersz, const QString &od, const QString &doDnia);
QString WplatyNieWKolejnosci(int wiersz);
QString ZlaKwotaWplaty(int wiersz);
} // namespace TekstyWplat

// One row of the payments grid as typed; a row with both texts empty is no payment.
struct WierszWplaty
{
    QString data, kwota;
};

struct Wplata
{
    QString data;
    qint64 grosze = 0;
};

enum class Zaliczanie { NajpierwOdsetki, NajpierwNaleznosc, Proporcjonalnie };

// A payment split between the principal and the interest owed on its day.
struct PodzialWplaty
{
    qint64 naNaleznosc = 0, naOdsetki = 0, nadplata = 0;
};

// Art. 55 § 2 OP: a payment short of principal and interest together goes to both in the proportion
// they stand in on the payment day. The part for interest is rounded half up to the grosz (art. 63 § 3
// OP excludes rounding to złoty here) and the rest goes to the principal, so the parts add up to the
// payment. A payment that covers both pays them off and leaves the rest overpaid.
PodzialWplaty PodzielProporcjonalnie(qint64 wplata, qint64 naleznosc, qint64 odsetki);

struct DaneWplat
{
    qint64 naleznosc = 0; // grosze
    QString odDnia, doDnia;
    QVector<Wplata> wplaty; // in date order, inside odDnia..doDnia
    Zaliczanie zaliczanie = Zaliczanie::NajpierwOdsetki;
};

// Checks the window's texts: the principal, both dates (calendar dates, in order) and every payment row
// (calendar date inside the range, not before the row above, amount above zero). The first fault gives
// its message; otherwise the data, empty rows left out.
struct SprawdzenieWplat
{
    std::optional<DaneWplat> dane;
    QString komunikat;
};
SprawdzenieWplat SprawdzWplaty(const QString &naleznosc, const QString &odDnia, const QString &doDnia,
                               const QVector<WierszWplaty> &wiersze, Zaliczanie zaliczanie);

// The payment rows alone, checked as SprawdzWplaty checks them against the range odDnia..doDnia: the
// payments in `wplaty`, or the message of the first fault.
QString CzytajWplaty(const QVector<WierszWplaty> &wiersze, const QString &odDnia, const QString &doDnia,
                     QVector<Wplata> &wplaty);

// Where the rates come from: a table as shown in the grid `od`, or a contractual daily rate in percent
// (the text as the user typed it at the prompt).
struct ZrodloStawek
{
    bool umowne = false;
    QString stawkaDzienna;
    QVector<WierszTabeli> tabela;
    QString dataDzisiejsza;
};

// One row of the schedule: a period and the payment that closes it (none for the last period when no
// payment falls on the end day). Two payments on one day: the second row has no days and no interest.
struct OkresWplat
{
    QString odDnia, doDnia;
    qint32 dni = 0;
    qint64 naleznosc = 0;     // principal owed during the period
    qint64 odsetkiOkresu = 0; // the engine's interest on it, rounded to the grosz
    bool zWplata = false;
    qint64 wplata = 0;
    qint64 naOdsetki = 0, naNaleznosc = 0, nadplata = 0;
    qint64 odsetkiZalegle = 0;     // interest still owed after the payment
    qint64 naleznoscPozostala = 0; // principal still owed after the payment
};

struct Harmonogram
{
    QVector<OkresWplat> okresy;
    // On the end day.
    qint64 naleznosc = 0, odsetki = 0, nadplata = 0;
    qint64 razem() const { return naleznosc + odsetki; }
};

// The schedule, or the engine's message when a period's dates are not in the table (the caller shows
// it). A zero day-count base throws BladArytmetyczny as the main calculation does.
struct WynikWplat
{
    std::optional<Harmonogram> harmonogram;
    QString komunikat;
};
WynikWplat WyliczHarmonogram(const DaneWplat &dane, const ZrodloStawek &zrodlo);

// The interest of the engine rounded as the program rounds amounts, in grosze.
qint64 GroszeZKwoty(double kwota);

// The schedule's columns as the window, the export and the printout show them.
inline constexpr int LiczbaKolumnHarmonogramu = 11;
QStringList NaglowkiHarmonogramu();
// Amounts with two decimals; the payment columns stay empty for a period no payment closes, and the
// overpaid column unless something was overpaid.
QStringList KolumnyOkresu(const OkresWplat &o);
