#include "memory/pamiec.h"

#include "calc/liczby.h"

#include <stdexcept>

WpisPamieci ZbudujWpis(double NaleznoscGlowna, double LacznieRazarad, int LacznieDniZwloki,
                       const QString &oddnia, const QString &dodnia)
{
    WpisPamieci w;
    w.Naleznosc = FormatKwoty(NaleznoscGlowna, WpisPamieci::DlugoscPola);
    w.OdDnia = oddnia;
    w.DoDnia = dodnia;
    w.Razarad = FormatKwoty(LacznieRazarad, WpisPamieci::DlugoscPola);
    w.IleDni = QString::number(LacznieDniZwloki).rightJustified(WpisPamieci::DlugoscPola, QLatin1Char(' '));
    return w;
}

QString KomunikatPamiecPelna()
{
    return QStringLiteral("Pamięć wyników jest pełna.");
}

const WpisPamieci &PamiecWynikow::Wpis(int numer) const
{
    if (numer < 1 || numer > Rozmiar)
        throw std::out_of_range("PamiecWynikow: entry outside 1..500");
    return m_wpisy[numer - 1];
}

StanDopisania PamiecWynikow::Dopisz(const WpisPamieci &wpis)
{
    if (m_liczbaWpisow >= Rozmiar)
        return StanDopisania::PamiecPelna;
    // Fixed fields of 10: a principal of ten million or more loses its last digits.
    const int n = WpisPamieci::DlugoscPola;
    WpisPamieci &cel = m_wpisy[m_liczbaWpisow];
    cel.Naleznosc = wpis.Naleznosc.left(n);
    cel.OdDnia = wpis.OdDnia.left(n);
    cel.DoDnia = wpis.DoDnia.left(n);
    cel.Razarad = wpis.Razarad.left(n);
    cel.IleDni = wpis.IleDni.left(n);
    ++m_liczbaWpisow;
    return StanDopisania::Dopisano;
}

void PamiecWynikow::Kasuj()
{
    m_wpisy.fill(WpisPamieci());
    m_liczbaWpisow = 0;
}

void PamiecWynikow::Kasuj(Zestawienie &siatka)
{
    siatka.wyczysc();
    Kasuj();
}

void PamiecWynikow::UsunWpis(int numer)
{
    if (numer >= 1 && numer <= Rozmiar)
        m_wpisy[numer - 1] = WpisPamieci();
    int k = 0;
    for (int i = 0; i < Rozmiar; ++i) {
        if (m_wpisy[i].pusty())
            continue;
        if (i != k)
            m_wpisy[k] = m_wpisy[i];
        ++k;
    }
    for (int i = k; i < Rozmiar; ++i)
        m_wpisy[i] = WpisPamieci();
    m_liczbaWpisow = k;
}

void PamiecWynikow::Pokaz(Zestawienie &siatka) const
{
    for (int r = 1; r <= Rozmiar; ++r) {
        const WpisPamieci &w = m_wpisy[r - 1];
        if (!w.pusty())
            siatka.ustawKomorke(0, r, QString::number(r));
        siatka.ustawKomorke(1, r, w.Naleznosc);
        siatka.ustawKomorke(2, r, w.OdDnia);
        siatka.ustawKomorke(3, r, w.DoDnia);
        siatka.ustawKomorke(4, r, w.Razarad);
        siatka.ustawKomorke(5, r, w.IleDni);
    }
}

void PamiecWynikow::KasujWiersz(int wiersz, Zestawienie &siatka)
{
    UsunWpis(wiersz);
    siatka.wyczysc();
    Pokaz(siatka);
}
