/*
 * Keeps up to 500 results as short texts, filled from the first slot on, and copies them into the
 * summary grid. Calculations, schedules and compensations are first turned into entries, which
 * Dopisz stores one at a time. m_pokazane and m_zapisane are counts of leading entries, so they
 * hold only while the order is kept and a removal adjusts them. Pokaz sets the first,
 * ZestawienieZapisane copies it to the second, and Niezapisane counts the entries beyond that.
 */
#include "memory/pamiec.h"

#include "calc/liczby.h"
#include "memory/zestawienie.h"

#include <algorithm>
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

QVector<WpisPamieci> WpisyHarmonogramu(const Harmonogram &h)
{
    // Counted ahead, because each note names the total, as in "okres 1 z 3".
    int okresy = 0;
    for (const OkresWplat &o : h.okresy)
        okresy += o.dni > 0 ? 1 : 0;
    QVector<WpisPamieci> wpisy;
    int okres = 0, wplata = 0;
    for (const OkresWplat &o : h.okresy) {
        // A second payment on one day closes a period without days: only its payment is a row.
        if (o.dni > 0) {
            ++okres;
            WpisPamieci w = ZbudujWpis(okres == 1 ? double(o.naleznosc) / 100 : 0.0,
                                       double(o.odsetkiOkresu) / 100, o.dni, o.odDnia, o.doDnia);
            w.Uwagi = QStringLiteral("okres %1 z %2: odsetki od %3 zł")
                          .arg(okres)
                          .arg(okresy)
                          .arg(TekstGroszy(o.naleznosc));
            wpisy.append(w);
        }
        if (o.zWplata) {
            ++wplata;
            // A 300.00 payment with 20.00 of it for interest gives a row of -280.00 and -20.00;
            // after a first row of 1000.00 and 20.00 the totals are 720.00 and 0.00.
            WpisPamieci w =
                ZbudujWpis(-double(o.naNaleznosc) / 100, -double(o.naOdsetki) / 100, 0, o.doDnia, o.doDnia);
            w.Uwagi =
                QStringLiteral("wpłata %1 z %2: %3 zł").arg(wplata).arg(o.doDnia, TekstGroszy(o.wplata));
            if (o.nadplata > 0)
                w.Uwagi += QStringLiteral(", nadpłata %1").arg(TekstGroszy(o.nadplata));
            wpisy.append(w);
        }
    }
    return wpisy;
}

WpisPamieci WpisRekompensaty(const WynikRekompensaty &r, const QString &terminZaplaty)
{
    // No principal, so the principal total does not count the invoice a second time.
    WpisPamieci w = ZbudujWpis(0, double(r.grosze) / 100, 0, terminZaplaty, terminZaplaty);
    // Without a rate the note stays empty; a rate with no table date is named by its month.
    if (r.kurs) {
        const QString dzien = r.kurs->dataTabeli.isEmpty() ? r.kurs->miesiac : r.kurs->dataTabeli;
        w.Uwagi = QStringLiteral("rekompensata %1 EUR (kurs %2 z %3)")
                      .arg(r.euro)
                      .arg(KursTekst(r.kurs->kurs), dzien);
    }
    return w;
}

QString KomunikatPamiecPelna()
{
    return QStringLiteral("Pamięć wyników jest pełna.");
}

QString KomunikatNiezapisanychWynikow(int liczba)
{
    return QStringLiteral("W pamięci są wyniki niezapisane w pliku zestawienia (%1). Zakończyć mimo to?")
        .arg(liczba);
}

const WpisPamieci &PamiecWynikow::Wpis(int numer) const
{
    if (numer < 1 || numer > Rozmiar)
        throw std::out_of_range("PamiecWynikow: entry outside 1..500");
    return m_wpisy[numer - 1];
}

StanDopisania PamiecWynikow::Dopisz(const WpisPamieci &wpis)
{
    // Checked before the slot is taken: with 500 entries the index would lie past the array.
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
    cel.Uwagi = wpis.Uwagi.left(PlikZestawienia::DlugoscTekstu);
    ++m_liczbaWpisow;
    return StanDopisania::Dopisano;
}

void PamiecWynikow::Kasuj()
{
    m_wpisy.fill(WpisPamieci());
    m_liczbaWpisow = 0;
    m_pokazane = 0;
    // Left at 3, say, it would make the next three results count as saved.
    m_zapisane = 0;
}

int PamiecWynikow::Niezapisane() const
{
    return std::max(0, m_liczbaWpisow - m_zapisane);
}

void PamiecWynikow::Kasuj(Zestawienie &siatka)
{
    siatka.wyczysc();
    Kasuj();
}

void PamiecWynikow::UsunWpis(int numer)
{
    // Tested before the slot is cleared, since removing an empty one must not lower the counts.
    // With 5 entries shown and 3 saved, removing number 2 leaves 4 and 2, while removing number 4
    // leaves 4 and 3.
    if (numer >= 1 && numer <= Rozmiar && !m_wpisy[numer - 1].pusty()) {
        // The entries after it move up one place, kept or not as they were.
        if (numer <= m_pokazane)
            --m_pokazane;
        if (numer <= m_zapisane)
            --m_zapisane;
    }
    if (numer >= 1 && numer <= Rozmiar)
        m_wpisy[numer - 1] = WpisPamieci();
    int k = 0;
    for (int i = 0; i < Rozmiar; ++i) {
        if (m_wpisy[i].pusty())
            continue;
        // k never passes i, so a move overwrites only a slot that was already read.
        if (i != k)
            m_wpisy[k] = m_wpisy[i];
        ++k;
    }
    // Clears the old copies past the last kept entry; otherwise an entry 5 moved to place 4 would
    // appear twice.
    for (int i = k; i < Rozmiar; ++i)
        m_wpisy[i] = WpisPamieci();
    m_liczbaWpisow = k;
}

void PamiecWynikow::Pokaz(Zestawienie &siatka)
{
    m_pokazane = m_liczbaWpisow;
    for (int r = 1; r <= Rozmiar; ++r) {
        const WpisPamieci &w = m_wpisy[r - 1];
        if (!w.pusty())
            siatka.ustawKomorke(0, r, QString::number(r));
        siatka.ustawKomorke(1, r, w.Naleznosc);
        siatka.ustawKomorke(2, r, w.OdDnia);
        siatka.ustawKomorke(3, r, w.DoDnia);
        siatka.ustawKomorke(4, r, w.Razarad);
        siatka.ustawKomorke(5, r, w.IleDni);
        if (!w.Uwagi.isEmpty())
            siatka.ustawKomorke(6, r, w.Uwagi);
    }
}

void PamiecWynikow::KasujWiersz(int wiersz, Zestawienie &siatka)
{
    UsunWpis(wiersz);
    // Cleared first because Pokaz skips the Lp cell of an empty entry: the number of the old last
    // row would stay beside blank cells.
    siatka.wyczysc();
    Pokaz(siatka);
}
