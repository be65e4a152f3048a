// The results memory: the stored results of successive calculations, shown through the summary grid.
// The memory and the grid are two stores: the grid is filled from the memory when the panel opens and
// after a row is deleted; edits in the grid and summaries read from files change only the grid.
#pragma once

#include "calc/rekompensata.h"
#include "calc/wplaty.h"
#include "memory/zestawienie.h"

#include <QString>
#include <QVector>
#include <array>

// Five texts of at most 10 characters and a note. An entry is empty when its Naleznosc is empty.
struct WpisPamieci
{
    static constexpr int DlugoscPola = 10;

    QString Naleznosc;
    QString OdDnia;
    QString DoDnia;
    QString Razarad;
    QString IleDni;
    // What the row is, for the "Uwagi" column: a period of a schedule, a compensation. Up to the
    // summary file's 50 characters; empty for a plain calculation.
    QString Uwagi;

    bool pusty() const { return Naleznosc.isEmpty(); }
    bool operator==(const WpisPamieci &) const = default;
};

// An entry from the result of the last calculation and the date edits' texts: amounts with two
// decimals and the day count, each right-aligned in 10 characters. Texts are not cut here.
WpisPamieci ZbudujWpis(double NaleznoscGlowna, double LacznieRazarad, int LacznieDniZwloki,
                       const QString &oddnia, const QString &dodnia);

// The rows a partial-payments schedule stores: one per period that has days, with the principal only
// in the first and the principal owed in its note, and one per payment with the parts it paid off as
// negative amounts, so that the memory's totals are what the schedule leaves owed.
QVector<WpisPamieci> WpisyHarmonogramu(const Harmonogram &h);

// The compensation's row: no principal, the złoty amount as interest, the due date as both dates.
WpisPamieci WpisRekompensaty(const WynikRekompensaty &r, const QString &terminZaplaty);

enum class StanDopisania { Dopisano, PamiecPelna };

// Shown in an "Uwaga !" box when a store is refused because all entries are in use.
QString KomunikatPamiecPelna();
// Asked on closing while the memory holds results not kept in a summary file.
QString KomunikatNiezapisanychWynikow(int liczba);

class PamiecWynikow
{
public:
    static constexpr int Rozmiar = 500;

    int LiczbaWpisow() const { return m_liczbaWpisow; }
    // numer 1..500; throws std::out_of_range otherwise.
    const WpisPamieci &Wpis(int numer) const;

    // Stores the entry as number LiczbaWpisow + 1, each text cut to 10 characters. With all entries in
    // use nothing changes and PamiecPelna is returned.
    StanDopisania Dopisz(const WpisPamieci &wpis);

    // Empties every entry; LiczbaWpisow becomes 0.
    void Kasuj();
    // Also empties every data cell of the grid ("Kasuj pamięć").
    void Kasuj(Zestawienie &siatka);

    // Empties entry `numer` (1..500; another number empties none) and closes the gaps: the entries in
    // use keep their order as 1..k and LiczbaWpisow becomes k.
    void UsunWpis(int numer);

    // "Z pamięci": for every entry in use its number goes to the Lp cell; columns 1..5 receive the
    // entry's texts, empty for an empty entry. The Lp cell of an empty entry stays, and so does a
    // remark where the entry has no note of its own.
    void Pokaz(Zestawienie &siatka);

    // Entries stored and not yet kept in a summary file: those stored after the grid was last filled
    // from the memory, or before it when the grid was not saved since. Saving the grid keeps what it
    // showed; reading a summary file into it shows the memory no more.
    int Niezapisane() const;
    void ZestawienieZapisane() { m_zapisane = m_pokazane; }
    void ZestawienieWczytane() { m_pokazane = 0; }

    // "Kasuj wiersz" on grid row `wiersz`: removes that entry, compacts the memory, empties every data
    // row of the grid (remarks are lost) and shows the memory again.
    void KasujWiersz(int wiersz, Zestawienie &siatka);

private:
    std::array<WpisPamieci, Rozmiar> m_wpisy;
    int m_liczbaWpisow = 0;
    // Entries 1..m_pokazane are in the grid, 1..m_zapisane in a summary file.
    int m_pokazane = 0;
    int m_zapisane = 0;
};
