// The overlay panels of the main window (results memory, help, friendly names, about, contract
// picture) stay hidden until the user opens one, so they are built then, not at every start: each
// path that shows or touches one calls ZbudujPanele() first.
#include "app/razarad.h"
#include "app/razarad_ui.h"
#include "app/wyglad_formy.h"
#include "grafika/obrazy.h"
#include "ustawienia.h"

#include <QToolButton>

bool Todsetki_f::panelePowstaly() const
{
    return m_ui->Panel13 != nullptr;
}

void Todsetki_f::ZbudujPanele()
{
    if (panelePowstaly())
        return;
    Ui::Todsetki_f &u = *m_ui;
    // Appended to the central widget after its own controls, as the form had them: same place in
    // the stacking order, each hidden.
    u.Ui_PaneleUkryte::setupUi(u.centralwidget);
    const QIcon strzalka = IkonaStrzalki();
    for (QWidget *panel : {u.Panel13, u.Panel10, u.Panel18, u.Panel14, u.Panel12}) {
        for (QToolButton *przycisk : panel->findChildren<QToolButton *>())
            przycisk->setIcon(strzalka);
        UstawWygladKontrolek(panel);
    }

    const int szerokosciPam[] = {35, 75, 75, 75, 75, 87, 243};
    for (int k = 0; k < 7; ++k)
        u.pam->setColumnWidth(k, szerokosciPam[k]);
    u.nazwy->setColumnWidth(0, 93);
    u.nazwy->setColumnWidth(1, 222);
    pam.dolacz(u.pam);
    nazwy.dolacz(u.nazwy);
    ZapisujKomorkiPrzyPisaniu(u.pam);
    ZapisujKomorkiPrzyPisaniu(u.nazwy);

    u.Label45->setText(QString::fromUtf8(Ustawienia::AdresPortalu));
    u.Label45->installEventFilter(this);

    UstawKlawiaturePaneli();

    if (m_sumyPoliczone) {
        UstawTekst(u.nal, m_sumy[0]);
        UstawTekst(u.ods, m_sumy[1]);
        UstawTekst(u.sumangods, m_sumy[2]);
    }
    PolaczPanele();
}

void Todsetki_f::PolaczPanele()
{
    Klik(m_ui->BitBtn16, &Todsetki_f::BitBtn16Click);
    Klik(m_ui->SpeedButton8, &Todsetki_f::SpeedButton8Click);
    Klik(m_ui->SpeedButton5, &Todsetki_f::SpeedButton5Click);
    Klik(m_ui->SpeedButton6, &Todsetki_f::SpeedButton6Click);
    Klik(m_ui->SpeedButton4, &Todsetki_f::SpeedButton4Click);
    Klik(m_ui->SpeedButton2, &Todsetki_f::SpeedButton2Click);
    Klik(m_ui->SpeedButton3, &Todsetki_f::SpeedButton3Click);
    Klik(m_ui->SpeedButton16, &Todsetki_f::SpeedButton16Click);
    Klik(m_ui->SpeedButton15, &Todsetki_f::SpeedButton15Click);
    Klik(m_ui->SpeedButton9, &Todsetki_f::SpeedButton9Click);
    Klik(m_ui->SpeedButton17, &Todsetki_f::SpeedButton17Click);
    Klik(m_ui->SpeedButton1, &Todsetki_f::SpeedButton1Click);
}
