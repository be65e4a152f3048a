// The rate tables: their files, selection, editing, colour, friendly names and update instructions.
#include "app/razarad.h"
#include "platform/bledy.h"
#include "platform/platforma.h"
#include "platform/pliki.h"
#include "tables/pliki_tabel.h"
#include "ui_razarad.h"
#include "ustawienia.h"

void Todsetki_f::UtworzBrakujaceKolory()
{
    for (int numer = 1; numer <= LiczbaTabel; ++numer)
        if (!IstniejePlik(Plik(PlikKoloru(numer))))
            ZapiszPlikRekordu(Plik(PlikKoloru(numer)), KolorTabeli());
}

void Todsetki_f::UtworzBrakujaceNazwy()
{
    if (!IstniejePlik(Plik(PlikNazw())))
        ZapiszPlikRekordu(Plik(PlikNazw()), NazwyTabel());
}

void Todsetki_f::UtworzBrakujaceTabele()
{
    for (int numer = 1; numer <= LiczbaTabel; ++numer)
        if (!IstniejePlik(Plik(PlikTabeli(numer))))
            ZapiszPlikRekordu(Plik(PlikTabeli(numer)), TabelaOdsetek());
}

QColor Todsetki_f::CzytajKolor(int numer)
{
    return CzytajPlikRekordu<KolorTabeli>(Plik(PlikKoloru(numer))).kolor();
}

void Todsetki_f::ZapiszKolor(int numer, const QColor &kolor)
{
    ZapiszPlikRekordu(Plik(PlikKoloru(numer)), KolorTabeli::zKoloru(kolor));
}

void Todsetki_f::CzytajNazwy()
{
    const NazwyTabel n = CzytajPlikRekordu<NazwyTabel>(Plik(PlikNazw()));
    for (int k = 1; k <= LiczbaTabel; ++k)
        nazwy.ustawKomorke(1, k, n.nazwy[k - 1]);
    for (int k = 1; k <= LiczbaTabel; ++k)
        Radio(k)->setText(n.nazwy[k - 1]);
}

void Todsetki_f::ZapiszNazwy()
{
    NazwyTabel n;
    for (int k = 1; k <= LiczbaTabel; ++k)
        n.nazwy[k - 1] = nazwy.komorka(1, k);
    const QByteArray rekord = n.doBajtow();
    ZapiszRekord(Plik(PlikNazw()), rekord);
    // The captions show the names as stored: cut to 30 characters, slot 2 fixed.
    const NazwyTabel zapisane = NazwyTabel::zBajtow(rekord);
    for (int k = 1; k <= LiczbaTabel; ++k)
        Radio(k)->setText(zapisane.nazwy[k - 1]);
}

void Todsetki_f::WypelnijTabele(const TabelaOdsetek &tabela, bool lpTylkoDlaPelnejDaty)
{
    for (int w = 1; w <= WierszeTabeli; ++w) {
        for (int k = 0; k < 4; ++k)
            od.ustawKomorke(k, w - 1, tabela.pole(k, w));
        const QString &odDaty = tabela.pole(0, w);
        const bool numer = lpTylkoDlaPelnejDaty ? odDaty.size() == 10 : !odDaty.isEmpty();
        od.ustawKomorke(4, w - 1, numer ? QString::number(w) : QString());
    }
}

void Todsetki_f::CzytajTabele(int numer)
{
    // The grid changes only after the whole record was read.
    WypelnijTabele(CzytajPlikRekordu<TabelaOdsetek>(Plik(PlikTabeli(numer))), true);
}

void Todsetki_f::ZapiszTabele(int numer)
{
    TabelaOdsetek tabela;
    for (int w = 1; w <= WierszeTabeli; ++w)
        for (int k = 0; k < 4; ++k)
            tabela.pole(k, w) = od.komorka(k, w - 1);
    ZapiszPlikRekordu(Plik(PlikTabeli(numer)), tabela);
    platforma().Komunikat(this, QStringLiteral("Informacja"),
                          QStringLiteral("Aktualna tabela odsetkowa została zapisana."), Przyciski::OK);
}

// KatalogBazy stays the folder chosen at start, so network mode stays network mode.
void Todsetki_f::WybierzTabele(int numer)
{
    od.ustawKolorTekstu(CzytajKolor(numer));
    CzytajTabele(numer);
}

int Todsetki_f::WybranaTabela() const
{
    for (int numer = 1; numer <= LiczbaTabel; ++numer)
        if (Radio(numer)->isChecked())
            return numer;
    return 0;
}

void Todsetki_f::sbClick()
{
    const int numer = WybranaTabela();
    if (numer == 0 || numer == 2)
        return;
    ZapiszTabele(numer);
}

void Todsetki_f::sb7Click()
{
    const int numer = WybranaTabela();
    if (numer == 0)
        return;
    const QString plik = Plik(PlikKoloru(numer));
    if (IstniejePlik(plik))
        m_kolorDialogu = CzytajPlikRekordu<KolorTabeli>(plik).kolor();
    const std::optional<QColor> kolor = platforma().WybierzKolor(this, m_kolorDialogu);
    if (!kolor)
        return;
    m_kolorDialogu = *kolor;
    od.ustawKolorTekstu(*kolor);
    ZapiszKolor(numer, *kolor);
}

void Todsetki_f::sb12Click()
{
    UstawPrzyciskiPolecen(false, true);
    m_ui->Panel18->setGeometry(16, 127, 337, 507);
    m_ui->Panel18->show();
    m_ui->Panel18->raise();
}

void Todsetki_f::BitBtn16Click()
{
    ZapiszNazwy();
    UstawPrzyciskiPolecen(true, true);
    m_ui->Panel18->hide();
}

void Todsetki_f::sb20Click()
{
    UstawPrzyciskiPolecen(false, true);
    m_ui->Panel14->setGeometry(16, 127, 337, 502);
    m_ui->Panel14->show();
    m_ui->Panel14->raise();
}

void Todsetki_f::SpeedButton8Click()
{
    UstawPrzyciskiPolecen(true, true);
    m_ui->Panel14->hide();
}

void Todsetki_f::Label45Click()
{
    platforma().OtworzAdres(QString::fromUtf8(Ustawienia::AdresPortalu));
}
