#include "print/rama.h"

#include "platform/czas.h"
#include "platform/foldery_dialogow.h"
#include "platform/platforma.h"
#include "print/czcionki.h"

RamaWydruku::RamaWydruku() = default;
RamaWydruku::~RamaWydruku() = default;

bool RamaWydruku::Rozpocznij(QWidget *rodzic, const QString &rodzaj)
{
    return Rozpocznij(platforma().DialogWydruku(rodzic, OpcjeWydrukuDla(rodzaj)));
}

bool RamaWydruku::Rozpocznij(std::unique_ptr<ZadanieWydruku> zadanie)
{
    if (!zadanie)
        return false;
    RozpocznijNa(std::move(zadanie));
    return true;
}

void RamaWydruku::RozpocznijNa(std::unique_ptr<ZadanieWydruku> zadanie)
{
    // Printing to a file is a folder chosen like any other.
    ZapamietajFolderPliku(zadanie->PlikPdf());
    m_wlasne = std::move(zadanie);
    RozpocznijNa(*m_wlasne);
}

void RamaWydruku::RozpocznijNa(ZadanieWydruku &zadanie)
{
    m_zadanie = &zadanie;
    CzytajFonty(PlikCzcionkiWydruku);
    m_czcionka = BiezacaCzcionkaWydruku();
    m_zadanie->czcionka().styl = m_czcionka.Styl;
    m_zadanie->czcionka().kolor = KolorZWindows(m_czcionka.Kolor);
    m_zadanie->Rozpocznij();
    m_strona = std::make_unique<Strona>(*m_zadanie);
    m_strona->UstawStrone();
}

void RamaWydruku::Tytul(int x, int y, const QString &tytul)
{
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

void Wydrukuj(QWidget *rodzic, const QString &rodzaj, bool podglad,
              const std::function<void(RamaWydruku &)> &tresc)
{
    if (!podglad) {
        RamaWydruku r;
        if (r.Rozpocznij(rodzic, rodzaj))
            tresc(r);
        return;
    }
    std::unique_ptr<ZadanieWydruku> zadanie =
        platforma().PodgladWydruku(rodzic, OpcjeWydrukuDla(rodzaj), [&tresc](ZadanieWydruku &strony) {
            RamaWydruku r;
            r.RozpocznijNa(strony);
            tresc(r);
        });
    if (!zadanie)
        return;
    RamaWydruku r;
    r.RozpocznijNa(std::move(zadanie));
    tresc(r);
}
