/*
 * Turns grid units into printer dots and points into pixel heights, then passes them to the job.
 * UstawStrone must come first: until then the factors are 0, and every position falls on the
 * corner.
 */
#include "print/strona.h"

#include <cmath>

// At 600 dpi a unit is 24 dots; at 203 dpi, 8.12 becomes 8.
int KropkiNaJednostke(int dpi)
{
    // nearbyint follows the default rounding mode, to nearest with ties to even.
    return int(std::nearbyint(double(dpi) / 25.0));
}

int WysokoscCzcionki(int punkty, int dpiY)
{
    // The 64-bit product cannot overflow. For 10 points at 600 dpi, 6000 / 72 gives -83.
    const qint64 iloczyn = qint64(punkty) * dpiY;
    return -int(std::nearbyint(double(iloczyn) / 72.0));
}

void Strona::UstawStrone()
{
    m_siatka.DpiX = m_zadanie.DpiX();
    m_siatka.DpiY = m_zadanie.DpiY();
    m_siatka.NaMmX = KropkiNaJednostke(m_siatka.DpiX);
    m_siatka.NaMmY = KropkiNaJednostke(m_siatka.DpiY);
}

void Strona::UstawCzcionke(const QString &nazwa, int punkty)
{
    CzcionkaPlotna &c = m_zadanie.czcionka();
    c.nazwa = nazwa;
    c.wysokosc = WysokoscCzcionki(punkty, m_siatka.DpiY);
}

void Strona::PiszTekst(int x, int y, const QString &tekst)
{
    m_zadanie.Tekst(x * m_siatka.NaMmX, y * m_siatka.NaMmY, tekst);
}

void Strona::RysujRamke(int x, int y, int szerokosc, int wysokosc)
{
    // The canvas takes opposite corners: x 10 and width 20 at 24 dots run from 240 to 720.
    m_zadanie.Prostokat(x * m_siatka.NaMmX, y * m_siatka.NaMmY, (x + szerokosc) * m_siatka.NaMmX,
                        (y + wysokosc) * m_siatka.NaMmY);
}

void Strona::UstawPogrubienie(quint8 przelacznik)
{
    if (przelacznik == 1)
        m_zadanie.czcionka().styl = StylPogrubiony;
    else if (przelacznik == 0)
        m_zadanie.czcionka().styl = 0;
}
