// "Dodatki" → "Stawki urzędowe": fills the grid `od` of the selected table with an official table.
#include "app/razarad.h"
#include "app/razarad_ui.h"
#include "platform/bledy.h"
#include "platform/platforma.h"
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
    // The date the shipped rates are current to; later changes are the user's to add.
    menu->addSeparator();
    QString stan;
    ObsluzZdarzenie([&stan] { stan = StanStawekUrzedowych(); });
    menu->addAction(QStringLiteral("stan na ") + stan)->setEnabled(false);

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

void Todsetki_f::WypelnijStawkamiUrzedowymi(StawkiUrzedowe rodzaj)
{
    if (!MoznaWypelnicStawkami())
        return;
    const int numer = WybranaTabela();
    const TabelaOdsetek tabela = TabelaZeStawek(StawkiZDanych(rodzaj));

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
