// "Dodatki" → "Stawki urzędowe": fills the grid `od` of the selected table with an official table.
#include "app/razarad.h"
#include "app/razarad_ui.h"
#include "app/stawki_nbp_okno.h"
#include "platform/bledy.h"
#include "platform/platforma.h"
#include "platform/pliki.h"
#include "tables/aktualizacja_stawek.h"
#include "tables/stawki_urzedowe.h"

#include <QAbstractButton>
#include <QMenu>
#include <QRadioButton>

void Todsetki_f::UtworzMenuStawek()
{
    m_ui->Dodatki1->addSeparator();
    QMenu *menu = m_ui->Dodatki1->addMenu(TekstyStawek::TytulMenu);
    menu->setObjectName(QStringLiteral("StawkiUrzedowe1"));
    menu->setFont(m_ui->Dodatki1->font()); // a popup does not inherit its parent's font
    for (const StawkiUrzedowe rodzaj : WszystkieStawkiUrzedowe) {
        QAction *akcja = menu->addAction(TytulStawek(rodzaj));
        m_akcjeStawek.append(akcja);
        connect(akcja, &QAction::triggered, this,
                [this, rodzaj] { ObsluzZdarzenie([this, rodzaj] { WypelnijStawkamiUrzedowymi(rodzaj); }); });
    }
    // The day the rates are current to, and the update from the bank's publications.
    menu->addSeparator();
    m_stanStawek = menu->addAction(QString());
    m_stanStawek->setEnabled(false);
    OdswiezStanStawek();
    QAction *aktualizuj = menu->addAction(TekstyStawekNbp::PozycjaMenu);
    aktualizuj->setObjectName(QStringLiteral("AktualizujZNbp1"));
    connect(aktualizuj, &QAction::triggered, this, [this] { Obsluz(&Todsetki_f::AktualizujStawkiZNbp); });

    connect(m_ui->Dodatki1, &QMenu::aboutToShow, this, &Todsetki_f::OdswiezMenuStawek);
    for (int numer = 1; numer <= LiczbaTabel; ++numer)
        connect(Radio(numer), &QRadioButton::toggled, this, &Todsetki_f::OdswiezMenuStawek);
}

bool Todsetki_f::MoznaWypelnicStawkami() const
{
    // Table 2 has no rows; with an overlay panel open the command buttons are off, and so is this.
    const int numer = WybranaTabela();
    return numer != 0 && numer != 2 && m_ui->sb->isEnabled();
}

void Todsetki_f::OdswiezMenuStawek()
{
    const bool wlaczone = MoznaWypelnicStawkami();
    for (QAction *akcja : m_akcjeStawek)
        akcja->setEnabled(wlaczone);
}

void Todsetki_f::OdswiezStanStawek()
{
    // A damaged file of downloaded rows shows the shipped day; the fill then names the fault.
    std::optional<StawkiPobrane> pobrane;
    try {
        pobrane = WczytajStawkiPobrane(FolderRoboczy());
    } catch (const BladProgramu &) {
    }
    QString stan;
    ObsluzZdarzenie([&] { stan = StanStawek(pobrane); });
    m_stanStawek->setText(QStringLiteral("stan na ") + stan);
}

void Todsetki_f::WypelnijStawkamiUrzedowymi(StawkiUrzedowe rodzaj)
{
    if (!MoznaWypelnicStawkami())
        return;
    const int numer = WybranaTabela();
    std::optional<StawkiPobrane> pobrane;
    try {
        pobrane = WczytajStawkiPobrane(FolderRoboczy());
    } catch (const BladDanychStawek &blad) {
        throw BladDanychStawek(blad.tekst() + QStringLiteral("\nPobierz stawki ponownie: ") +
                               TekstyStawek::TytulMenu + QStringLiteral(" → ") +
                               TekstyStawekNbp::PozycjaMenu);
    }
    const TabelaOdsetek tabela = TabelaZeStawek(StawkiAktualne(rodzaj, pobrane));

    // Unsaved edits are asked about first; whatever the answer, the saved table stays in its file, so
    // the replacement needs no second question.
    if (TabelaZmieniona()) {
        if (!ZapytajOZmianyTabeli())
            return;
    } else {
        bool pusta = true;
        for (int w = 0; w < WierszeTabeli && pusta; ++w)
            for (int k = 0; k < 5 && pusta; ++k)
                pusta = od.komorka(k, w).isEmpty();
        if (!pusta &&
            platforma().Komunikat(this, TekstyStawek::TytulPytania, TekstyStawek::PytanieOZastapienie(numer),
                                  Przyciski::TakNie) != Odpowiedz::Tak)
            return;
    }

    // Not saved: the user checks the rows and saves them with "Zapisz tabelę".
    WypelnijTabele(tabela, true);
    if (nazwy.komorka(1, numer).isEmpty()) {
        nazwy.ustawKomorke(1, numer, NazwaPrzyjaznaStawek(rodzaj));
        ZapiszNazwy();
    }
}
