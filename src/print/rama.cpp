/*
 * Takes a printout from the dialog to the end of its job. Rozpocznij must return true before
 * anything is drawn, because m_strona is null until then. The frame owns the job, and the page
 * draws through a reference to it, so font settings left by one method carry over to the next.
 */
#include "print/rama.h"

#include "platform/czas.h"
#include "platform/platforma.h"
#include "print/czcionki.h"

RamaWydruku::RamaWydruku() = default;
RamaWydruku::~RamaWydruku() = default;

bool RamaWydruku::Rozpocznij(QWidget *rodzic)
{
    return Rozpocznij(platforma().DialogWydruku(rodzic));
}

bool RamaWydruku::Rozpocznij(std::unique_ptr<ZadanieWydruku> zadanie)
{
    m_zadanie = std::move(zadanie);
    if (!m_zadanie)
        return false;
    CzytajFonty(PlikCzcionkiWydruku);
    m_czcionka = BiezacaCzcionkaWydruku();
    // Only style and colour are set here; the height needs the resolution that UstawStrone reads.
    m_zadanie->czcionka().styl = m_czcionka.Styl;
    m_zadanie->czcionka().kolor = KolorZWindows(m_czcionka.Kolor);
    m_zadanie->Rozpocznij();
    m_strona = std::make_unique<Strona>(*m_zadanie);
    m_strona->UstawStrone();
    return true;
}

void RamaWydruku::Tytul(int x, int y, const QString &tytul)
{
    // Bold replaces the whole style, which CzcionkaTresci restores below. A 10-point font gives a
    // 15-point title.
    m_strona->UstawPogrubienie(1);
    m_strona->UstawCzcionke(m_czcionka.Nazwa, m_czcionka.Rozmiar + 5);
    m_strona->PiszTekst(x, y, tytul);
    CzcionkaTresci();
}

void RamaWydruku::CzcionkaTresci()
{
    m_strona->UstawCzcionke(m_czcionka.Nazwa, m_czcionka.Rozmiar);
    m_strona->UstawPogrubienie(0);
    m_strona->UstawStyl(m_czcionka.Styl);
}

void RamaWydruku::Naglowek(int x, int y, const QString &tekst)
{
    m_strona->UstawPogrubienie(1);
    m_strona->PiszTekst(x, y, tekst);
    m_strona->UstawPogrubienie(0);
    m_strona->UstawStyl(m_czcionka.Styl);
}

void RamaWydruku::Stempel(int x, int y, const QString &wstep, const QString &stopka)
{
    // One clock reading serves both parts, so date and time agree at midnight. The smaller size
    // stays set afterwards.
    const QDateTime teraz = platforma().Teraz();
    m_strona->UstawCzcionke(m_czcionka.Nazwa, m_czcionka.Rozmiar - 1);
    m_strona->PiszTekst(x, y,
                        wstep + FormatujDate(teraz.date()) + QStringLiteral(" o godz ") +
                            FormatujCzas(teraz.time()) + stopka);
}

void RamaWydruku::Zakoncz()
{
    m_zadanie->Zakoncz();
}
