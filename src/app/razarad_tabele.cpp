// The rate tables: their files, selection, editing, colour, friendly names and update instructions.
#include "app/razarad.h"
#include "app/razarad_ui.h"
#include "platform/bledy.h"
#include "platform/platforma.h"
#include "ustawienia.h"

#include <QRadioButton>
#include <QScopedValueRollback>

MagazynTabel Todsetki_f::Magazyn() const
{
    return MagazynTabel(KatalogBazy);
}

void Todsetki_f::UtworzBrakujaceKolory()
{
    Magazyn().UtworzBrakujaceKolory();
}

void Todsetki_f::UtworzBrakujaceNazwy()
{
    Magazyn().UtworzBrakujaceNazwy();
}

void Todsetki_f::UtworzBrakujaceTabele()
{
    Magazyn().UtworzBrakujaceTabele();
}

QColor Todsetki_f::CzytajKolor(int numer)
{
    return Magazyn().CzytajKolor(numer);
}

void Todsetki_f::ZapiszKolor(int numer, const QColor &kolor)
{
    Magazyn().ZapiszKolor(numer, kolor);
}

void Todsetki_f::CzytajNazwy()
{
    const NazwyTabel n = Magazyn().CzytajNazwy();
    for (int k = 1; k <= LiczbaTabel; ++k)
        nazwy.ustawKomorke(1, k, n.nazwy[k - 1]);
    for (int k = 1; k <= LiczbaTabel; ++k)
        NazwijTabele(k, n.nazwy[k - 1]);
}

void Todsetki_f::NazwijTabele(int numer, const QString &nazwa)
{
    Radio(numer)->setText(nazwa);
    // A table without a friendly name is announced as the names panel lists it.
    Radio(numer)->setAccessibleName(nazwa.trimmed().isEmpty() ? QStringLiteral("Opcja nr %1").arg(numer)
                                                              : QString());
}

void Todsetki_f::ZapiszNazwy()
{
    NazwyTabel n;
    for (int k = 1; k <= LiczbaTabel; ++k)
        n.nazwy[k - 1] = nazwy.komorka(1, k);
    const NazwyTabel zapisane = Magazyn().ZapiszNazwy(n);
    for (int k = 1; k <= LiczbaTabel; ++k)
        NazwijTabele(k, zapisane.nazwy[k - 1]);
}

void Todsetki_f::WypelnijTabele(const TabelaOdsetek &tabela, bool lpTylkoDlaPelnejDaty)
{
    for (int w = 1; w <= WierszeTabeli; ++w) {
        for (int k = 0; k < 4; ++k)
            od.ustawKomorke(k, w - 1, tabela.pole(k, w));
        od.ustawKomorke(4, w - 1, NumerWiersza(tabela, w, !lpTylkoDlaPelnejDaty));
    }
}

void Todsetki_f::CzytajTabele(int numer)
{
    // The grid changes only after the whole record was read.
    WypelnijTabele(Magazyn().CzytajTabele(numer), true);
    // Another table is shown from its first row, not where the previous one was scrolled to.
    m_ui->od->scrollToTop();
    m_tabelaWSiatce = numer;
    m_tabelaZachowana = TabelaZSiatki();
}

void Todsetki_f::ZapiszTabele(int numer, bool potwierdz)
{
    TabelaOdsetek tabela;
    for (int w = 1; w <= WierszeTabeli; ++w)
        for (int k = 0; k < 4; ++k)
            tabela.pole(k, w) = od.komorka(k, w - 1);
    Magazyn().ZapiszTabele(numer, tabela);
    if (numer == m_tabelaWSiatce)
        m_tabelaZachowana = TabelaZSiatki();
    if (potwierdz)
        platforma().Komunikat(this, QStringLiteral("Informacja"),
                              QStringLiteral("Aktualna tabela odsetkowa została zapisana."), Przyciski::OK);
}

bool Todsetki_f::TabelaZmieniona() const
{
    return m_tabelaWSiatce != 0 && TabelaZSiatki() != m_tabelaZachowana;
}

bool Todsetki_f::ZapytajOZmianyTabeli()
{
    if (!TabelaZmieniona())
        return true;
    switch (platforma().Komunikat(this, QStringLiteral("Pytanie"),
                                  QStringLiteral("Zapisać zmiany w tabeli %1?").arg(m_tabelaWSiatce),
                                  Przyciski::TakNieAnuluj)) {
    case Odpowiedz::Tak:
        ZapiszTabele(m_tabelaWSiatce, false);
        return true;
    case Odpowiedz::Nie:
        return true;
    default:
        return false;
    }
}

void Todsetki_f::PrzywrocWybor()
{
    if (m_wybor == 0 || Radio(m_wybor)->isChecked())
        return;
    const QScopedValueRollback przywracam(m_przywracamWybor, true);
    Radio(m_wybor)->setChecked(true);
}

// KatalogBazy stays the folder chosen at start, so network mode stays network mode.
void Todsetki_f::WybierzTabele(int numer)
{
    if (m_przywracamWybor)
        return;
    // Back from the contractual option to the table the grid holds: its edits stay.
    if (numer == m_tabelaWSiatce && TabelaZmieniona()) {
        m_wybor = numer;
        return;
    }
    try {
        if (!ZapytajOZmianyTabeli()) {
            PrzywrocWybor();
            return;
        }
    } catch (...) {
        // The edits could not be saved: they stay in the grid, under their own table's button.
        PrzywrocWybor();
        throw;
    }
    m_wybor = numer;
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
    const MagazynTabel magazyn = Magazyn();
    if (magazyn.IstniejeKolor(numer))
        m_kolorDialogu = magazyn.CzytajKolor(numer);
    // With nothing chosen yet the dialog starts at the grid's own colour, so OK keeps it.
    const std::optional<QColor> kolor =
        platforma().WybierzKolor(this, m_kolorDialogu.value_or(od.kolorTekstu()));
    if (!kolor)
        return;
    m_kolorDialogu = *kolor;
    od.ustawKolorTekstu(*kolor);
    magazyn.ZapiszKolor(numer, *kolor);
}

void Todsetki_f::sb12Click()
{
    ZbudujPanele();
    UstawPrzyciskiPolecen(false, true);
    m_ui->Panel18->setGeometry(16, 127, 337, 507);
    m_ui->Panel18->show();
    m_ui->Panel18->raise();
}

void Todsetki_f::BitBtn16Click()
{
    ZapiszNazwy();
    UstawPrzyciskiPolecen(true, true);
    if (m_ui->Panel18)
        m_ui->Panel18->hide();
}

void Todsetki_f::sb20Click()
{
    ZbudujPanele();
    UstawPrzyciskiPolecen(false, true);
    m_ui->Panel14->setGeometry(16, 127, 337, 502);
    m_ui->Panel14->show();
    m_ui->Panel14->raise();
}

void Todsetki_f::SpeedButton8Click()
{
    UstawPrzyciskiPolecen(true, true);
    if (m_ui->Panel14)
        m_ui->Panel14->hide();
}

void Todsetki_f::Label45Click()
{
    platforma().OtworzAdres(QString::fromUtf8(Ustawienia::AdresPortalu));
}
