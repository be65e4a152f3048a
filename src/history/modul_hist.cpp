/*
 * Fills the history window with the last recorded run, the working folder and the two archiving
 * dates. FormCreate() gathers the values into m_pokazane, and Pokaz() copies them to the labels,
 * which it may do only once the form is built. Values and form can therefore come in either order:
 * UtworzForme() shows whatever has been gathered so far. The clock works the same way through
 * m_czas.
 */
#include "history/modul_hist.h"

#include "history/historia.h"
#include "location/lokalizacja.h"
#include "platform/bledy.h"
#include "platform/czas.h"
#include "platform/dostepnosc.h"
#include "platform/platforma.h"
#include "platform/pliki.h"
#include "platform/pole_tekstowe.h"
#include "ui_modul_hist.h"

#include <QScopeGuard>

namespace {

// One record of the archiving register: a text field of 10.
QString CzytajRejestr(const QString &plik)
{
    return CzytajPole(CzytajRekord(plik, 11), 0, 10);
}

} // namespace

QString SkroconyFolder(const QString &folder)
{
    return folder.size() <= 30 ? folder : folder.right(31);
}

Thisto_f::Thisto_f() : OknoPomocnicze(QStringLiteral("Historia"), QSize(347, 231))
{
    // The clock runs for the whole program, whether the window is shown or not; it writes into
    // the form only once the form exists.
    Timer1 = UruchomZegar([this] { Timer1Timer(); });
}

Thisto_f::~Thisto_f() = default;

void Thisto_f::UtworzForme()
{
    m_ui = std::make_unique<Ui::Thisto_f>();
    m_ui->setupUi(this);
    connect(m_ui->SpeedButton1, &QAbstractButton::clicked, this,
            [this] { ObsluzZdarzenie([this] { SpeedButton1Click(); }); });
    Pokaz();
    // The clock may have ticked before there was a label to write to.
    if (!m_czas.isEmpty())
        m_ui->Label13->setText(m_czas);
    UstawDostepnoscOkna(this);
}

void Thisto_f::Pokaz()
{
    m_ui->Label4->setText(m_pokazane.data);
    m_ui->Label5->setText(m_pokazane.czas);
    m_ui->Label6->setText(m_pokazane.licznik);
    m_ui->Label8->setToolTip(m_pokazane.folder);
    m_ui->Label8->setText(m_pokazane.skrocony);
    m_ui->Label9->setVisible(m_pokazane.rejestr);
    m_ui->Label10->setText(m_pokazane.archiwizacja);
    m_ui->Label12->setText(m_pokazane.odtworzenie);
}

void Thisto_f::FormCreate()
{
    // The placeholders first: a failed read or a question on the way leaves them shown.
    const QString folderDotad = m_pokazane.folder;
    m_pokazane = Pokazane();
    m_pokazane.folder = folderDotad;
    m_pokazane.rejestr = false;
    // Runs on every way out, an exception included, so the values read up to then are shown.
    const auto pokaz = qScopeGuard([this] {
        if (formaZbudowana())
            Pokaz();
    });
    if (formaZbudowana())
        Pokaz();

    const QString folder = UstalKatalogBazy(FolderRoboczy(), this);
    const WpisHistorii wpis = historia().Czytaj(folder);
    m_pokazane.data = wpis.DataUruchomienia;
    m_pokazane.czas = wpis.CzasUruchomienia;
    m_pokazane.licznik = wpis.LicznikUruchomien;
    m_pokazane.folder = folder;
    m_pokazane.skrocony = SkroconyFolder(folder);

    const QString plikAr = Sciezka(folder, QStringLiteral("\\ADMINI\\data_ar.dat"));
    const QString plikAdr = Sciezka(folder, QStringLiteral("\\ADMINI\\data_adr.dat"));
    if (IstniejePlik(plikAr)) {
        // Set before the read, so the label appears even if reading the register throws.
        m_pokazane.rejestr = true;
        m_pokazane.archiwizacja = CzytajRejestr(plikAr);
    }
    if (IstniejePlik(plikAdr)) {
        m_pokazane.rejestr = true;
        m_pokazane.odtworzenie = CzytajRejestr(plikAdr);
    }
}

void Thisto_f::Timer1Timer()
{
    m_czas = FormatujCzas(platforma().Teraz().time());
    // The label is written only when its text changes.
    if (formaZbudowana() && m_ui->Label13->text() != m_czas)
        m_ui->Label13->setText(m_czas);
}

void Thisto_f::SpeedButton1Click()
{
    // The window is hidden, not destroyed: its form and clock remain for the next showing.
    setEnabled(false);
    hide();
}
