// The interest note and the payment demand on the page grid: place and date, the creditor's and the
// debtor's blocks, the title with the number, the table of invoices with its header on every page, the
// totals, the total in words, the payment with the account, the legal basis, the signature line and
// each page's number. The pages are laid out first (window-free, tested as such), then drawn.
#pragma once

#include "documents/faktury.h"
#include "documents/tabele_dokumentu.h"
#include "print/rama.h"

#include <QStringList>
#include <QVector>
#include <array>

struct DokumentDoDruku
{
    RodzajDokumentu rodzaj = RodzajDokumentu::Nota;
    QString numer, data, miejsce; // the date "RRRR-MM-DD"
    bool zWierzycielem = true;    // the creditor block (left out for paper that carries it)
    std::array<QString, 6> wierzyciel;
    QStringList dluznik;   // name, address, NIP: the lines that are not empty
    QString rachunek;      // 26 digits
    int terminDni = 7;        // days to pay, from the document's date
    QString doDnia;           // interest on unpaid invoices runs to this day
    OdsetkiDokumentu odsetki; // what the interest is called and rests on
    bool zRekompensata = false;
    QVector<PozycjaFaktury> pozycje; // every invoice; those of the document's kind are printed
};

enum class KrojElementu { Tresc, Pogrubiony, Tytul, Maly, Tabela };

// A text at (x, y), or a frame (x, y, szerokosc, wysokosc), in grid units.
struct ElementStrony
{
    KrojElementu kroj = KrojElementu::Tresc;
    int x = 0, y = 0;
    QString tekst;
    bool ramka = false;
    int szerokosc = 0, wysokosc = 0;
};
using StronaDokumentu = QVector<ElementStrony>;

// `znakiWiersza`: how many characters of the body face fill a line of the page.
QVector<StronaDokumentu> UlozDokument(const DokumentDoDruku &d, int znakiWiersza);

// The last day to pay the document: `terminDni` days after its date, moved past a Saturday or a statutory
// day off to the next day that is neither (art. 115 KC).
QDate TerminZaplatyDokumentu(const DokumentDoDruku &d);

// What a day that moves a deadline is, as a letter names it: "sobota" or "dzień ustawowo wolny od pracy"
// (Sundays and statutory holidays, a holiday on a Saturday included).
QString RodzajDniaWolnego(const QDate &dzien);

// The title line: "Nota odsetkowa nr 5/2024".
QString TytulDokumentu(const DokumentDoDruku &d);

// The start of the file names offered for it: "nota_odsetkowa", "wezwanie_do_zaplaty".
QString RodzajPlikuDokumentu(RodzajDokumentu rodzaj);

// After the frame has started: draws the laid-out pages and ends the job.
void DrukujDokument(RamaWydruku &r, const DokumentDoDruku &d);
