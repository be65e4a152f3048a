// The keyboard path through the main window: Enter runs the calculation of the edit it is typed in,
// Tab leaves the grids and follows the reading order through the edits and the command buttons (the
// read-only results take the focus by the mouse only), the menus open with Alt and their letter or
// F10, F1 shows the quick help, and Esc closes an open overlay panel by its own button.
#include "app/razarad.h"
#include "app/razarad_ui.h"
#include "platform/dostepnosc.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>

void Todsetki_f::UstawKlawiature()
{
    Ui::Todsetki_f &u = *m_ui;
    // click() does nothing while the button is disabled, as a mouse click would.
    for (QLineEdit *edycja : {u.kwota, u.oddnia, u.dodnia})
        connect(edycja, &QLineEdit::returnPressed, u.sb16, &QAbstractButton::click);
    connect(u.razem, &QLineEdit::returnPressed, u.sb17, &QAbstractButton::click);
    u.od->setTabKeyNavigation(false);

    // The one control without a label of its own; the rest are named after theirs.
    u.od->setAccessibleName(QStringLiteral("Tabela odsetek"));
    UstawDostepnoscOkna(u.centralwidget);

    // Left region, then the calculator top to bottom, then the column of commands; the overlay
    // panels follow when built.
    const QList<QWidget *> kolejnosc = {u.od,
                                        u.kwota,
                                        u.oddnia,
                                        u.dodnia,
                                        u.kp1,
                                        u.kp2,
                                        u.sb16,
                                        u.sb17,
                                        u.razem,
                                        u.sb18,
                                        u.r1,
                                        u.r2,
                                        u.r3,
                                        u.r4,
                                        u.r5,
                                        u.r6,
                                        u.r7,
                                        u.r8,
                                        u.r9,
                                        u.r10,
                                        u.sb13,
                                        u.sb12,
                                        u.sb,
                                        u.sb1,
                                        u.sb7,
                                        u.sb20,
                                        u.podgladTabeli,
                                        u.sb10,
                                        u.sb9,
                                        u.sb11,
                                        u.sb14,
                                        u.SpeedButton11,
                                        u.SpeedButton12,
                                        u.SpeedButton14,
                                        u.sb8};
    for (qsizetype i = 1; i < kolejnosc.size(); ++i)
        setTabOrder(kolejnosc.at(i - 1), kolejnosc.at(i));

    u.Pomocpodrczna1->setShortcut(QKeySequence(Qt::Key_F1));
    auto *pasekMenu = new QAction(this);
    pasekMenu->setShortcut(QKeySequence(Qt::Key_F10));
    connect(pasekMenu, &QAction::triggered, this,
            [this] { m_ui->MainMenu1->setActiveAction(m_ui->Dodatki1->menuAction()); });
    addAction(pasekMenu);
}

void Todsetki_f::UstawKlawiaturePaneli()
{
    Ui::Todsetki_f &u = *m_ui;
    u.pam->setTabKeyNavigation(false);
    u.nazwy->setTabKeyNavigation(false);
    u.Memo1->setAccessibleName(QStringLiteral("Pomoc podręczna"));
    for (QWidget *panel : {u.Panel13, u.Panel10, u.Panel18, u.Panel14}) {
        UstawDostepnoscOkna(panel);
        panel->installEventFilter(this);
    }
    const QList<QWidget *> kolejnosc = {u.sb8,          u.SpeedButton16, u.SpeedButton15, u.pam,
                                        u.SpeedButton4, u.SpeedButton5,  u.SpeedButton6,  u.SpeedButton9,
                                        u.SpeedButton2, u.SpeedButton3,  u.Memo1,         u.SpeedButton1,
                                        u.nazwy,        u.BitBtn16,      u.SpeedButton8};
    for (qsizetype i = 1; i < kolejnosc.size(); ++i)
        setTabOrder(kolejnosc.at(i - 1), kolejnosc.at(i));
}

QAbstractButton *Todsetki_f::ZamkniecieOtwartegoPanelu() const
{
    if (!panelePowstaly())
        return nullptr;
    const Ui::Todsetki_f &u = *m_ui;
    const std::pair<QWidget *, QAbstractButton *> panele[] = {{u.Panel13, u.SpeedButton3},
                                                              {u.Panel10, u.SpeedButton1},
                                                              {u.Panel18, u.BitBtn16},
                                                              {u.Panel14, u.SpeedButton8}};
    // The panel raised last is on top.
    const QObjectList kolejnosc = u.centralwidget->children();
    QAbstractButton *zamkniecie = nullptr;
    qsizetype najwyzej = -1;
    for (const auto &[panel, przycisk] : panele) {
        const qsizetype miejsce = kolejnosc.indexOf(panel);
        if (panel->isVisibleTo(u.centralwidget) && miejsce > najwyzej) {
            najwyzej = miejsce;
            zamkniecie = przycisk;
        }
    }
    return zamkniecie;
}

void Todsetki_f::keyPressEvent(QKeyEvent *zdarzenie)
{
    // Esc reaches the window when the control with the focus has no use for it (an open cell
    // editor takes it back, a grid or an edit passes it on).
    if (zdarzenie->key() == Qt::Key_Escape && zdarzenie->modifiers() == Qt::NoModifier) {
        if (QAbstractButton *zamkniecie = ZamkniecieOtwartegoPanelu()) {
            zamkniecie->click();
            return;
        }
    }
    QMainWindow::keyPressEvent(zdarzenie);
}

void Todsetki_f::FokusDoPanelu(QWidget *panel)
{
    const Ui::Todsetki_f &u = *m_ui;
    QWidget *cel = panel == u.Panel13   ? static_cast<QWidget *>(u.pam)
                   : panel == u.Panel10 ? static_cast<QWidget *>(u.SpeedButton1) // the text is disabled
                   : panel == u.Panel18 ? static_cast<QWidget *>(u.nazwy)
                   : panel == u.Panel14 ? static_cast<QWidget *>(u.SpeedButton8)
                                        : nullptr;
    if (cel)
        cel->setFocus(Qt::OtherFocusReason);
}
