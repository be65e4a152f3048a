/*
 * Keeps the date, time and counter of a run in a fixed-size record. PobierzDane() reads the saved
 * record through Czytaj() and prepares this run's entry with the counter raised by one;
 * ZapiszUruchomienia() writes that entry, so it must come later. historia() hands out one shared
 * object, which holds the entry and the reserved bytes in between.
 */
#include "history/historia.h"

#include "platform/pole_tekstowe.h"

WpisHistorii WpisHistorii::zBajtow(const QByteArray &rekord)
{
    WpisHistorii w;
    w.DataUruchomienia = CzytajPole(rekord, 0, DlugoscPola);
    w.CzasUruchomienia = CzytajPole(rekord, 16, DlugoscPola);
    w.LicznikUruchomien = CzytajPole(rekord, 32, DlugoscPola);
    w.zarezerwowane = rekord.mid(PozycjaZarezerwowanych, RozmiarRekordu - PozycjaZarezerwowanych);
    return w;
}

QByteArray WpisHistorii::doBajtow() const
{
    QByteArray rekord(RozmiarRekordu, '\0');
    ZapiszPole(rekord, 0, DlugoscPola, DataUruchomienia);
    ZapiszPole(rekord, 16, DlugoscPola, CzasUruchomienia);
    ZapiszPole(rekord, 32, DlugoscPola, LicznikUruchomien);
    // Padded with zero bytes or cut to 79 - 48 = 31 bytes, so the record keeps its size whatever
    // was held.
    rekord.replace(PozycjaZarezerwowanych, RozmiarRekordu - PozycjaZarezerwowanych,
                   zarezerwowane.leftJustified(RozmiarRekordu - PozycjaZarezerwowanych, '\0', true));
    return rekord;
}

#include "platform/czas.h"
#include "platform/pliki.h"

namespace {

// The digits in front of the first character that is not one; an empty text counts as 0.
qint64 WartoscLicznika(const QString &tekst)
{
    qint64 wartosc = 0;
    int i = 0;
    while (i < tekst.size() && tekst.at(i) == QLatin1Char(' '))
        ++i;
    bool ujemna = false;
    if (i < tekst.size() && (tekst.at(i) == QLatin1Char('-') || tekst.at(i) == QLatin1Char('+')))
        ujemna = tekst.at(i++) == QLatin1Char('-');
    // Stopping once the value reaches 10^12 keeps a long row of digits from overflowing.
    for (; i < tekst.size() && tekst.at(i).isDigit() && wartosc < 1'000'000'000'000LL; ++i)
        wartosc = wartosc * 10 + tekst.at(i).digitValue();
    return ujemna ? -wartosc : wartosc;
}

} // namespace

WpisHistorii HistoriaUruchomien::Czytaj(const QString &folder)
{
    const QString plik = Sciezka(folder, PlikHistorii());
    // An empty counter reads as 0, so the first run gets number 1.
    if (!IstniejePlik(plik))
        ZapiszPlikRekordu(plik, WpisHistorii());
    // Cleared first, so a read that throws does not leave another folder's record here.
    m_bufor = WpisHistorii();
    m_bufor = CzytajPlikRekordu<WpisHistorii>(plik);
    return m_bufor;
}

void HistoriaUruchomien::PobierzDane(const QString &folder, const QDateTime &teraz)
{
    const WpisHistorii zapisany = Czytaj(folder);
    m_biezacy.DataUruchomienia = FormatujDate(teraz.date());
    m_biezacy.CzasUruchomienia = FormatujCzas(teraz.time());
    m_biezacy.LicznikUruchomien = QString::number(WartoscLicznika(zapisany.LicznikUruchomien) + 1);
}

void HistoriaUruchomien::ZapiszUruchomienia(const QString &folder)
{
    WpisHistorii wpis = m_biezacy;
    wpis.zarezerwowane = m_bufor.zarezerwowane;
    ZapiszPlikRekordu(Sciezka(folder, PlikHistorii()), wpis);
}

HistoriaUruchomien &historia()
{
    static HistoriaUruchomien h;
    return h;
}
