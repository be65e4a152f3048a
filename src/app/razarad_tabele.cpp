// The rate tables: their files, selection, editing, colour, friendly names and update instructions.
#include "app/razarad.h"
#include "app/razarad_ui.h"
#include "platform/bledy.h"
#include "platform/kursor.h"
#include "platform/platforma.h"
#include "platform/zapis_wspolny.h"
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

void Todsetki_f::CzytajNazwy()
{
    StanPliku stan;
    const NazwyTabel n = Magazyn().CzytajNazwy(&stan);
    for (int k = 1; k <= LiczbaTabel; ++k)
        nazwy.ustawKomorke(1, k, n.nazwy[k - 1]);
    for (int k = 1; k <= LiczbaTabel; ++k)
        NazwijTabele(k, n.nazwy[k - 1]);
    m_nazwyZachowane = n;
    m_stanNazw = stan;
}

void Todsetki_f::NazwijTabele(int numer, const QString &nazwa)
{
    Radio(numer)->setText(nazwa);
    // A table without a friendly name is announced as the names panel lists it.
    Radio(numer)->setAccessibleName(nazwa.trimmed().isEmpty() ? QStringLiteral("Opcja nr %1").arg(numer)
                                                              : QString());
}

bool Todsetki_f::ZapiszNazwy()
{
    NazwyTabel n;
    for (int k = 1; k <= LiczbaTabel; ++k)
        n.nazwy[k - 1] = nazwy.komorka(1, k);
    const MagazynTabel magazyn = Magazyn();
    const std::optional<StanPliku> zapisany = ZapiszWspolny(
        this,
        QStringLiteral("Nazwy przyjazne tabel zostały w międzyczasie zmienione na innym stanowisku. "
                       "Zapisać Twoją wersję w ich miejsce?"),
        m_stanNazw,
        [&](const std::optional<StanPliku> &oczekiwany) { return magazyn.ZapiszNazwy(n, oczekiwany); });
    if (!zapisany) {
        QStringList moje, zmienione;
        for (int k = 1; k <= LiczbaTabel; ++k) {
            moje.append(n.nazwy[k - 1]);
            if (k != 2 && n.nazwy[k - 1] != m_nazwyZachowane.nazwy[k - 1])
                zmienione.append(QStringLiteral("Opcja nr %1: %2").arg(k).arg(n.nazwy[k - 1]));
        }
        CzytajNazwy();
        PokazInnaWersje(
            this, QStringLiteral("Pokazano nazwy przyjazne tabel w wersji zapisanej na innym stanowisku."),
            QStringLiteral("Twoje nazwy skopiowano do schowka."), QStringLiteral("Twoje niezapisane nazwy:"),
            zmienione, moje.join(QLatin1Char('\n')));
        return false;
    }
    m_nazwyZachowane = n;
    m_stanNazw = *zapisany;
    const NazwyTabel zapisane = n.jakZapisane();
    for (int k = 1; k <= LiczbaTabel; ++k)
        NazwijTabele(k, zapisane.nazwy[k - 1]);
    return true;
}

void Todsetki_f::WypelnijTabele(const TabelaOdsetek &tabela, bool lpTylkoDlaPelnejDaty)
{
    for (int w = 1; w <= WierszeTabeli; ++w) {
        for (int k = 0; k < 4; ++k)
            od.ustawKomorke(k, w - 1, tabela.pole(k, w));
        od.ustawKomorke(4, w - 1, NumerWiersza(tabela, w, !lpTylkoDlaPelnejDaty));
    }
}

TabelaOdsetek Todsetki_f::TabelaOdsetekZSiatki() const
{
    TabelaOdsetek tabela;
    for (int w = 1; w <= WierszeTabeli; ++w)
        for (int k = 0; k < 4; ++k)
            tabela.pole(k, w) = od.komorka(k, w - 1);
    return tabela;
}

void Todsetki_f::CzytajTabele(int numer)
{
    // The grid changes only after the whole record was read.
    StanPliku stan;
    WypelnijTabele(Magazyn().CzytajTabele(numer, &stan), true);
    // Another table is shown from its first row, not where the previous one was scrolled to.
    m_ui->od->scrollToTop();
    m_tabelaWSiatce = numer;
    m_tabelaZachowana = TabelaOdsetekZSiatki();
    m_stanTabeli = stan;
}

bool Todsetki_f::ZapiszTabele(int numer, bool potwierdz)
{
    const TabelaOdsetek tabela = TabelaOdsetekZSiatki();
    const MagazynTabel magazyn = Magazyn();
    // A grid that kept another table after a failed read was never compared with this file: saved as
    // before.
    const std::optional<StanPliku> oczekiwany =
        numer == m_tabelaWSiatce ? std::optional<StanPliku>(m_stanTabeli) : std::nullopt;
    const std::optional<StanPliku> zapisany = ZapiszWspolny(
        this,
        QStringLiteral("Tabela %1 została w międzyczasie zmieniona na innym stanowisku. Zapisać Twoją "
                       "wersję w jej miejsce?")
            .arg(numer),
        oczekiwany,
        [&](const std::optional<StanPliku> &o) { return magazyn.ZapiszTabele(numer, tabela, o); });
    if (!zapisany) {
        const QStringList zmienione = ZmienioneWiersze(m_tabelaZachowana, tabela);
        // The whole grid as the grid's own Ctrl+C gives it, so that Ctrl+V in its first cell restores it.
        QStringList schowek;
        for (int w = 0; w < WierszeTabeli; ++w) {
            QStringList komorki;
            for (int k = 0; k < 5; ++k)
                komorki.append(od.komorka(k, w));
            schowek.append(komorki.join(QLatin1Char('\t')));
        }
        CzytajTabele(numer);
        PokazInnaWersje(
            this, QStringLiteral("Pokazano tabelę %1 w wersji zapisanej na innym stanowisku.").arg(numer),
            QStringLiteral("Twoją wersję tabeli skopiowano do schowka: Ctrl+V w pierwszej "
                           "komórce tabeli wstawi ją z powrotem."),
            QStringLiteral("Twoje niezapisane wiersze:"), zmienione, schowek.join(QLatin1Char('\n')));
        return false;
    }
    if (numer == m_tabelaWSiatce) {
        m_tabelaZachowana = tabela;
        m_stanTabeli = *zapisany;
    }
    if (potwierdz)
        platforma().Komunikat(this, QStringLiteral("Informacja"),
                              QStringLiteral("Aktualna tabela odsetkowa została zapisana."), Przyciski::OK);
    return true;
}

bool Todsetki_f::TabelaZmieniona() const
{
    return m_tabelaWSiatce != 0 && TabelaOdsetekZSiatki() != m_tabelaZachowana;
}

bool Todsetki_f::ZapytajOZmianyTabeli()
{
    if (!TabelaZmieniona())
        return true;
    switch (platforma().Komunikat(this, QStringLiteral("Pytanie"),
                                  QStringLiteral("Zapisać zmiany w tabeli %1?").arg(m_tabelaWSiatce),
                                  Przyciski::TakNieAnuluj)) {
    case Odpowiedz::Tak:
        return ZapiszTabele(m_tabelaWSiatce, false);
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
    StanPliku stan; // missing, unless read below
    if (magazyn.IstniejeKolor(numer))
        m_kolorDialogu = magazyn.CzytajKolor(numer, &stan);
    // With nothing chosen yet the dialog starts at the grid's own colour, so OK keeps it.
    const std::optional<QColor> kolor =
        platforma().WybierzKolor(this, m_kolorDialogu.value_or(od.kolorTekstu()));
    if (!kolor)
        return;
    m_kolorDialogu = *kolor;
    const bool zapisany =
        ZapiszWspolny(
            this,
            QStringLiteral("Kolor tabeli %1 został w międzyczasie zmieniony na innym stanowisku. "
                           "Zapisać Twój kolor w jego miejsce?")
                .arg(numer),
            stan, [&](const std::optional<StanPliku> &o) { return magazyn.ZapiszKolor(numer, *kolor, o); })
            .has_value();
    od.ustawKolorTekstu(zapisany ? *kolor : magazyn.CzytajKolor(numer));
}

void Todsetki_f::sb12Click()
{
    // Names another workstation saved since they were read are shown, so that the user edits those.
    ObsluzZdarzenie([this] {
        if (Magazyn().StanNazw() != m_stanNazw)
            CzytajNazwy();
    });
    ZbudujPanele();
    UstawPrzyciskiPolecen(false, true);
    m_ui->Panel18->setGeometry(16, 127, 337, 507);
    m_ui->Panel18->show();
    m_ui->Panel18->raise();
}

void Todsetki_f::BitBtn16Click()
{
    // Another workstation's names kept instead: the panel stays open and shows them.
    if (!ZapiszNazwy())
        return;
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
