// The keyboard path through the main window: Enter runs the calculation of the edit it is typed in,
// the read-only results take no focus, Tab leaves the grids and follows the reading order.
#include "app/razarad.h"
#include "app/razarad_ui.h"

#include <QAbstractButton>

void Todsetki_f::UstawKlawiature()
{
    Ui::Todsetki_f &u = *m_ui;
    // click() does nothing while the button is disabled, as a mouse click would.
    for (QLineEdit *edycja : {u.kwota, u.oddnia, u.dodnia})
        connect(edycja, &QLineEdit::returnPressed, u.sb16, &QAbstractButton::click);
    connect(u.razem, &QLineEdit::returnPressed, u.sb17, &QAbstractButton::click);

    for (QLineEdit *wynik : {u.naleznoscgl, u.kwotaodsetek})
        wynik->setFocusPolicy(Qt::NoFocus);
    u.od->setTabKeyNavigation(false);

    // Left region, then the calculator top to bottom; the overlay panels' grids follow when built.
    const QList<QWidget *> kolejnosc = {u.od, u.kwota, u.oddnia, u.dodnia, u.kp1, u.kp2, u.razem, u.r1, u.r2,
                                        u.r3, u.r4,    u.r5,     u.r6,     u.r7,  u.r8,  u.r9,    u.r10};
    for (qsizetype i = 1; i < kolejnosc.size(); ++i)
        setTabOrder(kolejnosc.at(i - 1), kolejnosc.at(i));
}

void Todsetki_f::UstawKlawiaturePaneli()
{
    Ui::Todsetki_f &u = *m_ui;
    u.pam->setTabKeyNavigation(false);
    setTabOrder(u.r10, u.pam);
    setTabOrder(u.pam, u.nazwy);
}
