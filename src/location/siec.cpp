/*
 * Lets the user choose local or network data and stores the choice in the settings file.
 * FormCreate keeps the record it read in m_wczytana, so it can run before the form exists;
 * UtworzForme then shows that record through Pokaz. The clock keeps the two path fields enabled to
 * match the checked choice. Saving collects the form into a new record, writes it and ends the
 * process.
 */
#include "location/siec.h"

#include "location/lokalizacja.h"
#include "platform/bledy.h"
#include "platform/dostepnosc.h"
#include "platform/platforma.h"
#include "platform/pliki.h"
#include "ui_siec.h"

Tsiec_f::Tsiec_f() : OknoPomocnicze(QStringLiteral("Definiowanie baz danych"), QSize(428, 243))
{
    // The clock runs from start; it touches the form only once the form exists.
    Timer1 = UruchomZegar([this] { Timer1Timer(); });
}

Tsiec_f::~Tsiec_f() = default;

void Tsiec_f::UtworzForme()
{
    m_ui = std::make_unique<Ui::Tsiec_f>();
    m_ui->setupUi(this);
    connect(m_ui->SpeedButton2, &QAbstractButton::clicked, this,
            [this] { ObsluzZdarzenie([this] { SpeedButton2Click(); }); });
    connect(m_ui->SpeedButton1, &QAbstractButton::clicked, this,
            [this] { ObsluzZdarzenie([this] { SpeedButton1Click(); }); });
    // The record goes in first, because the tick below reads which choice is checked.
    Pokaz();
    // The fields as the clock would have left them since start.
    Timer1Timer();
    UstawDostepnoscOkna(this);
}

void Tsiec_f::FormCreate()
{
    FolderUstawien = FolderRoboczy();
    const LokalizacjaBaz l = CzytajLokalizacje(FolderUstawien);
    m_wczytana = l;
    if (formaZbudowana())
        Pokaz();
}

void Tsiec_f::Pokaz()
{
    if (!m_wczytana)
        return;
    // Another mode leaves the choice as it stands.
    if (m_wczytana->Tryb == 1)
        m_ui->we1->setChecked(true);
    else if (m_wczytana->Tryb == 2)
        m_ui->we2->setChecked(true);
    m_ui->sciezka->setText(m_wczytana->SciezkaSieciowa);
    m_ui->sciezka_l->setText(m_wczytana->SciezkaLokalna);
}

void Tsiec_f::Timer1Timer()
{
    if (!formaZbudowana())
        return;
    const auto wlacz = [](QWidget *w, bool wlaczona) {
        if (w->isEnabled() != wlaczona)
            w->setEnabled(wlaczona);
    };
    if (m_ui->we1->isChecked()) {
        wlacz(m_ui->sciezka, false);
        wlacz(m_ui->sciezka_l, true);
    }
    if (m_ui->we2->isChecked()) {
        wlacz(m_ui->sciezka, true);
        wlacz(m_ui->sciezka_l, false);
    }
}

void Tsiec_f::SpeedButton2Click()
{
    LokalizacjaBaz l;
    const quint8 wczytany = m_wczytana ? m_wczytana->Tryb : quint8(1);
    // With neither choice checked the mode that was read is written back, so a stored 0 stays 0;
    // without a read record it is 1.
    l.Tryb = m_ui->we1->isChecked() ? 1 : m_ui->we2->isChecked() ? 2 : wczytany;
    l.SciezkaLokalna = m_ui->sciezka_l->text();
    l.SciezkaSieciowa = m_ui->sciezka->text();
    // FolderUstawien is filled by FormCreate, which therefore has to run before a save.
    ZapiszPlikRekordu(Sciezka(FolderUstawien, PlikLokalizacji()), l);
    platforma().Komunikat(this, QStringLiteral("Informacja"), ProsbaORestart, Przyciski::OK);
    platforma().ZakonczProces();
}

void Tsiec_f::SpeedButton1Click()
{
    setEnabled(false);
    hide();
}
