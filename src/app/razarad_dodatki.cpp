// The menu items and buttons around the calculator: the secondary windows, the help overlay, the
// manual and the companion programs.
#include "app/okna.h"
#include "app/razarad.h"
#include "app/razarad_ui.h"
#include "platform/platforma.h"
#include "platform/pliki.h"
#include "ustawienia.h"

#include <QAction>

// Links the menu items and the three companion-program buttons to their handlers. Both routes go
// through the window's common event handling, Obsluz for actions and Klik for buttons, so a new
// item belongs here and not in a direct connect.
void Todsetki_f::PolaczDodatki()
{
    // The handler pointer is captured by value, because the parameter is gone by the time the
    // action fires.
    const auto menu = [this](QAction *pozycja, void (Todsetki_f::*obsluga)()) {
        connect(pozycja, &QAction::triggered, this, [this, obsluga] { Obsluz(obsluga); });
    };
    menu(m_ui->Historia1, &Todsetki_f::Historia1Click);
    menu(m_ui->Narzedziaadministratora1, &Todsetki_f::Narzedziaadministratora1Click);
    menu(m_ui->Ochronadanych1, &Todsetki_f::Ochronadanych1Click);
    menu(m_ui->Ustawienia1, &Todsetki_f::Ustawienia1Click);
    menu(m_ui->Osieci1, &Todsetki_f::Osieci1Click);
    menu(m_ui->Opis1, &Todsetki_f::Opis1Click);
    menu(m_ui->Pomocpodrczna1, &Todsetki_f::Pomocpodrczna1Click);

    Klik(m_ui->sb14, &Todsetki_f::sb14Click);
    Klik(m_ui->SpeedButton11, &Todsetki_f::SpeedButton11Click);
    Klik(m_ui->SpeedButton12, &Todsetki_f::SpeedButton12Click);
}

void Todsetki_f::Historia1Click()
{
    OtworzOkno(okna().histo);
}

void Todsetki_f::Narzedziaadministratora1Click()
{
    OtworzOkno(okna().narzedzia);
}

void Todsetki_f::Ochronadanych1Click()
{
    UruchomTowarzysza(this, QString::fromUtf8(Ustawienia::LiniaBrevin));
}

void Todsetki_f::Ustawienia1Click()
{
    OtworzOkno(okna().siec);
}

void Todsetki_f::Osieci1Click()
{
    OtworzNotatnik(QStringLiteral("\\Razarad\\siec.dat"), QStringLiteral("Informacje o wersji sieciowej."));
}

void Todsetki_f::Opis1Click()
{
    OtworzDokument(this, Sciezka(FolderRoboczy(), QStringLiteral("\\razarad.pdf")),
                   QStringLiteral("opisu programu"));
}

// Building the panels must come first, since Panel10 is null until then. The raise matters beyond
// looks: ZamkniecieOtwartegoPanelu picks the topmost visible panel, so Esc closes the help even
// when another panel lies beneath it.
void Todsetki_f::Pomocpodrczna1Click()
{
    ZbudujPanele();
    UstawPrzyciskiPolecen(false, true);
    m_ui->Panel10->setGeometry(8, 76, 789, 562);
    m_ui->Panel10->show();
    m_ui->Panel10->raise();
}

// Runs on the panel's own button and also on Esc, which clicks that button through keyPressEvent.
void Todsetki_f::SpeedButton1Click()
{
    if (m_ui->Panel10)
        m_ui->Panel10->hide();
    // Takes the same second argument as the call in Pomocpodrczna1Click, so the set of buttons
    // switched off there is the one switched on again.
    UstawPrzyciskiPolecen(true, true);
}

void Todsetki_f::Label21Click()
{
    PokazWizytowke(okna().form3);
}

void Todsetki_f::sb14Click()
{
    UruchomTowarzysza(this, QString::fromUtf8(Ustawienia::LiniaKalkulator));
}

void Todsetki_f::SpeedButton11Click()
{
    UruchomTowarzysza(this, QString::fromUtf8(Ustawienia::LiniaNotatki));
}

void Todsetki_f::SpeedButton12Click()
{
    UruchomTowarzysza(this, QString::fromUtf8(Ustawienia::LiniaZadania));
}
