// The state refresh: every 100 ms the buttons, totals, banner and table controls follow the window's
// contents. Each setter touches a control only when its value differs.
#include "app/razarad.h"
#include "app/razarad_ui.h"
#include "calc/liczby.h"
#include "platform/czas.h"
#include "platform/platforma.h"

#include <cmath>

QString TekstSumy(double suma)
{
    // A sum past the largest double is no amount: it says so instead of showing INF.
    return std::isfinite(suma) ? FormatKwoty(suma, 10) : TekstSumyPrzepelnionej.rightJustified(10);
}

void Todsetki_f::Timer1Timer()
{
    Ui::Todsetki_f &u = *m_ui;

    // A result is offered for storing and printing only while it describes the inputs on screen.
    UstawWlaczenie(u.sb10, !u.razem->text().isEmpty() && Wynik.WynikDostepny);
    UstawWlaczenie(u.sb13, !u.kwota->text().isEmpty() && !u.oddnia->text().isEmpty());
    if (Wynik.RodzajWyliczenia == 1)
        UstawWlaczenie(u.sb18, !u.naleznoscgl->text().isEmpty() && Wynik.WynikDostepny);
    else if (Wynik.RodzajWyliczenia == 2)
        UstawWlaczenie(u.sb18, false);

    double sumaNaleznosci = 0;
    double sumaOdsetek = 0;
    for (int w = 1; w <= 500; ++w) {
        sumaNaleznosci += CzytajLiczbe(pam.komorka(1, w));
        sumaOdsetek += CzytajLiczbe(pam.komorka(4, w));
    }
    // Kept for the memory panel, which shows them when it is built.
    m_sumy[0] = TekstSumy(sumaNaleznosci);
    m_sumy[1] = TekstSumy(sumaOdsetek);
    m_sumy[2] = TekstSumy(sumaNaleznosci + sumaOdsetek);
    m_sumyPoliczone = true;
    if (panelePowstaly()) {
        UstawTekst(u.nal, m_sumy[0]);
        UstawTekst(u.ods, m_sumy[1]);
        UstawTekst(u.sumangods, m_sumy[2]);
    }

    static const int kolejnosc[] = {1, 3, 4, 5, 6, 7, 8, 9, 10};
    bool tabelaWybrana = false;
    for (int numer : kolejnosc) {
        if (!Radio(numer)->isChecked())
            continue;
        tabelaWybrana = true;
        UstawWidocznosc(u.sb, true);
        UstawTekst(u.Panel1, Radio(numer)->text());
        UstawWidocznosc(u.Label12, true);
        UstawWidocznosc(u.Label13, true);
        UstawWidocznosc(u.Label14, true);
        UstawWidocznosc(u.sb1, true);
        UstawWidocznosc(u.podgladTabeli, true);
        UstawWidocznosc(u.sb7, true);
    }
    const bool umowne = u.r2->isChecked();
    if (umowne) {
        UstawWidocznosc(u.sb, false);
        UstawTekst(u.Panel1, u.r2->text());
        UstawWidocznosc(u.Label12, false);
        UstawWidocznosc(u.Label13, false);
        UstawWidocznosc(u.Label14, false);
        UstawWidocznosc(u.sb1, false);
        UstawWidocznosc(u.podgladTabeli, false);
        UstawWidocznosc(u.sb7, false);
    }

    if (tabelaWybrana) {
        if (u.Panel12) // never built means never shown
            UstawWidocznosc(u.Panel12, false);
    } else if (umowne) {
        ZbudujPanele();
        const QRect miejsce(17, 127, 337, 497);
        if (u.Panel12->geometry() != miejsce)
            u.Panel12->setGeometry(miejsce);
        if (!u.Panel12->isVisibleTo(u.centralwidget)) {
            // Decoded when first needed, not at every start.
            if (u.Image12->pixmap().isNull())
                u.Image12->setPixmap(QPixmap(QStringLiteral(":/grafika/umowa.png")));
            u.Panel12->show();
            u.Panel12->raise();
        }
    }

    UstawTekst(u.Label33, FormatujCzas(platforma().Teraz().time()));

    if (u.kp1->isChecked())
        UstawTekst(u.Label16, QStringLiteral("Razarad bez kapitalizacji"));
    else if (u.kp2->isChecked())
        UstawTekst(u.Label16, QStringLiteral("Razarad z kapitalizacją"));
}
