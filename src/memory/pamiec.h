// The results memory: the stored results of successive calculations, shown through the summary grid.
// The memory and the grid are two stores: the grid is filled from the memory when the panel opens and
// after a row is deleted; edits in the grid and summaries read from files change only the grid.
#pragma once

#include "memory/zestawienie.h"

#include <QString>
#include <array>

// Five texts of at most 10 characters. An entry is empty when its Naleznosc is empty.
struct WpisPamieci
{
    static constexpr int DlugoscPola = 10;

    QString Naleznosc;
    QString OdDnia;
    QString DoDnia;
    QString Razarad;
    QString IleDni;

    bool pusty() const { return Naleznosc.isEmpty(); }
    bool operator==(const WpisPamieci &) const = default;
};

// An entry from the result of the last calculation and the date edits' texts: amounts with two
// decimals and the day count, each right-aligned in 10 characters. Texts are not cut here.
WpisPamieci ZbudujWpis(double NaleznoscGlowna, double LacznieRazarad, int LacznieDniZwloki,
                       const QString &oddnia, const QString &dodnia);

enum class StanDopisania { Dopisano, PamiecPelna };

// Shown in an "Uwaga !" box when a store is refused because all entries are in use.
QString KomunikatPamiecPelna();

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
    // entry's texts, empty for an empty entry. The Lp cell of an empty entry and the remarks stay.
    void Pokaz(Zestawienie &siatka) const;

    // "Kasuj wiersz" on grid row `wiersz`: removes that entry, compacts the memory, empties every data
    // row of the grid (remarks are lost) and shows the memory again.
    void KasujWiersz(int wiersz, Zestawienie &siatka);

private:
    std::array<WpisPamieci, Rozmiar> m_wpisy;
    int m_liczbaWpisow = 0;
};
