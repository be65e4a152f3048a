// The page grid of a print job: positions and sizes in grid units of about a millimetre, counted
// from the top-left corner of the printable area. Page breaks come from fixed row counts, never
// from the paper size.
#pragma once

#include "platform/zadanie_wydruku.h"

struct SiatkaStrony
{
    qint32 DpiX = 0;
    qint32 DpiY = 0;
    qint32 NaMmX = 0; // printer dots per grid unit
    qint32 NaMmY = 0;
};

// Round(dpi / 25), ties to even: the divisor is 25, not 25.4.
int KropkiNaJednostke(int dpi);
// -Round(points * dpiY / 72), ties to even: a pixel height without internal leading.
int WysokoscCzcionki(int punkty, int dpiY);

class Strona
{
public:
    explicit Strona(ZadanieWydruku &zadanie) : m_zadanie(zadanie) {}

    void UstawStrone();
    void UstawCzcionke(const QString &nazwa, int punkty);
    void PiszTekst(int x, int y, const QString &tekst);
    void RysujRamke(int x, int y, int szerokosc, int wysokosc);
    // 1: bold only; 0: no style; any other value: no change.
    void UstawPogrubienie(quint8 przelacznik);
    void UstawStyl(quint8 styl) { m_zadanie.czcionka().styl = styl; }

    const SiatkaStrony &siatka() const { return m_siatka; }
    ZadanieWydruku &zadanie() { return m_zadanie; }

private:
    ZadanieWydruku &m_zadanie;
    SiatkaStrony m_siatka;
};
