// Interest notes and payment demands without windows: a debtor's invoices read from their texts, each
// one's first day of delay (a deadline on a day off moved by art. 115 KC), its interest by the engine of
// "Wylicz odsetki od kwoty" (simple, both end days counted, split where the rate changes) rounded to the
// grosz as partial payments round it, the compensation for recovery costs, and the totals of a document.
// All amounts are whole grosze, so the columns of a document add up exactly.
#pragma once

#include "calc/rekompensata.h"
#include "calc/wplaty.h"
#include "memory/arkusz_xlsx.h"
#include "memory/pamiec.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>

inline constexpr int LiczbaFaktur = 500;

namespace TekstyDokumentu {
inline const QString TytulOkna = QStringLiteral("Nota odsetkowa / wezwanie do zapłaty");
inline const QString NotaOdsetkowa = QStringLiteral("Nota odsetkowa");
inline const QString WezwanieDoZaplaty = QStringLiteral("Wezwanie do zapłaty");
inline const QString PustaLista = QStringLiteral("Lista faktur jest pusta.");
inline const QString ZlaDataDoDnia =
    QStringLiteral("Data „odsetki do dnia” musi być datą w formacie RRRR-MM-DD lub DD.MM.RRRR.");
// The days that move a deadline (art. 115 KC), as a letter names them.
inline const QString Sobota = QStringLiteral("sobota");
inline const QString DzienWolny = QStringLiteral("dzień ustawowo wolny od pracy");
// "Wiersz 3 (faktura FV/1/2024): <powód>."
QString BladWiersza(int wiersz, const QString &numer, const QString &powod);
} // namespace TekstyDokumentu

// One row of a debtor's list as typed or imported; every text as it stands.
struct Faktura
{
    QString numer, kwota, termin, zaplata, transakcja;

    bool pusta() const;
    bool operator==(const Faktura &) const = default;
};

// The invoice list's columns as the window, the import preview and the files name them.
QStringList NaglowkiFaktur();

// Lower case, the Polish letters without their marks ("Łódź" gives "lodz").
QString MaleBezZnakow(const QString &tekst);

// "RRRR-MM-DD" or "DD.MM.RRRR" naming a day of the calendar, as "RRRR-MM-DD"; nullopt otherwise.
std::optional<QString> CzytajDateFaktury(const QString &tekst);

// The reasons a field of an invoice is refused; empty when it is read. The amount goes through the
// program's one amount reader.
QString PowodKwoty(const QString &tekst, qint64 *grosze = nullptr);
QString PowodDaty(const QString &pole, const QString &tekst, bool wymagana, QString *data = nullptr);

enum class StanFaktury {
    ZaplaconaPoTerminie,
    ZaplaconaWTerminie,
    Niezaplacona,  // and past its deadline on the day interest runs to
    PrzedTerminem, // not paid, and its deadline has not passed yet
};

struct PozycjaFaktury
{
    int wiersz = 0; // 1-based row of the list
    QString numer;
    qint64 kwota = 0;
    QString termin;        // as invoiced
    QString koniecTerminu; // the last day to pay: `termin`, or the working day art. 115 KC moves it to
    QString zaplata;       // empty: not paid
    QString transakcja;
    StanFaktury stan = StanFaktury::Niezaplacona;
    QString odDnia, doDnia; // the days of delay interest is charged for, both counted
    qint32 dni = 0;
    qint64 odsetki = 0;
    // Charged only when the option is on, the invoice was late and the rule gives an amount.
    std::optional<WynikRekompensaty> rekompensata;
    QString bezRekompensaty; // why a late invoice has none although the option is on
    QString przedawnienie;   // what of it is time-barred on the document's date (art. 118 KC); empty: nothing

    bool przesunieta() const { return koniecTerminu != termin; }
    bool zwloka() const { return dni > 0; }
    qint64 groszeRekompensaty() const { return rekompensata ? rekompensata->grosze : 0; }
    // The principal still owed.
    qint64 naleznosc() const { return stan == StanFaktury::Niezaplacona ? kwota : 0; }
};

struct DaneNoty
{
    QVector<Faktura> faktury; // the rows of the list, empty ones included (they keep the row numbers)
    bool art115 = true;
    bool rekompensata = false;
    QString doDnia;      // interest on unpaid invoices runs to this day ("RRRR-MM-DD")
    QString dataDokumentu; // the day limitation is judged on; `doDnia` when empty
    ZrodloStawek zrodlo; // the table's rows and today's date
};

// Every invoice in list order, or the message of the first fault (a row, a missing EUR rate, a date
// outside the table). Empty rows are skipped. A zero day-count base throws BladArytmetyczny.
struct WynikNoty
{
    std::optional<QVector<PozycjaFaktury>> pozycje;
    QString komunikat;
};
WynikNoty WyliczNote(const DaneNoty &dane, const KursyEuro &kursy);

// Limitation under art. 118 KC on the day `naDzien`: claims of a business and periodic ones (interest)
// are barred after three years, at the end of a calendar year. The principal falls due the day after the
// last day to pay, so an invoice unpaid is barred when the year three years after that day has ended; the
// interest of a day when the year three years after it has ended, and all of it with its principal.
// Empty for an invoice without delay or nothing barred.
QString Przedawnienie(const PozycjaFaktury &p, const QString &naDzien);

enum class RodzajDokumentu { Nota, Wezwanie };
QString NazwaDokumentu(RodzajDokumentu rodzaj);

// A note lists the invoices paid late; a demand also those still unpaid after their deadline.
bool WDokumencie(const PozycjaFaktury &p, RodzajDokumentu rodzaj);

struct SumyDokumentu
{
    int pozycje = 0;
    qint64 naleznosc = 0, odsetki = 0, rekompensaty = 0;
    qint64 razem() const { return naleznosc + odsetki + rekompensaty; }
};
SumyDokumentu Sumy(const QVector<PozycjaFaktury> &pozycje, RodzajDokumentu rodzaj);

// The warning the window gives before a document is made of invoices with a time-barred part: each such
// invoice of the document with what is barred; empty when there is none.
QString OstrzezeniePrzedawnienia(const QVector<PozycjaFaktury> &pozycje, RodzajDokumentu rodzaj,
                                 const QString &naDzien);

// The window's result columns of a row: "Odsetki od", "Odsetki do", "Dni", "Odsetki", "Rekompensata",
// "Uwagi" (paid in time, not due yet, a deadline moved by art. 115 KC, why no compensation).
QStringList NaglowkiWyniku();
QStringList KolumnyWyniku(const PozycjaFaktury &p);

// The computed list as a spreadsheet, in the window's columns: amounts, dates and days typed, the totals
// of the invoice amounts, the interest and the compensation.
TabelaArkusza ArkuszFaktur(const QVector<PozycjaFaktury> &pozycje);

// The results memory rows of a document: each invoice with the principal still owed (none when it was
// paid late), its interest and "faktura <numer>" as its note ("…, zapłacona <data>" when paid), followed
// by its compensation; so the memory's totals are the document's.
QVector<WpisPamieci> WpisyDokumentu(const QVector<PozycjaFaktury> &pozycje, RodzajDokumentu rodzaj);
