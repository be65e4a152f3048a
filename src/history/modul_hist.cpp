#include "history/modul_hist.h"

#include "history/historia.h"
#include "location/lokalizacja.h"
#include "platform/bledy.h"
#include "platform/czas.h"
#include "platform/platforma.h"
#include "platform/pliki.h"
#include "platform/pole_tekstowe.h"
#include "ui_modul_hist.h"

#include <QTimer>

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

Thisto_f::Thisto_f()
    : OknoPomocnicze(QStringLiteral("Historia"), QSize(347, 231)), m_ui(std::make_unique<Ui::Thisto_f>())
{
    m_ui->setupUi(this);
    UstawRame(QStringLiteral("Historia"), QSize(347, 231));

    // The clock runs for the whole program, whether the window is shown or not.
    Timer1 = new QTimer(this);
    Timer1->setInterval(100);
    connect(Timer1, &QTimer::timeout, this, [this] { ObsluzZdarzenie([this] { Timer1Timer(); }); });
    Timer1->start();
    connect(m_ui->SpeedButton1, &QAbstractButton::clicked, this,
            [this] { ObsluzZdarzenie([this] { SpeedButton1Click(); }); });
}

Thisto_f::~Thisto_f() = default;

void Thisto_f::FormCreate()
{
    m_ui->Label4->setText(QStringLiteral("nieznana"));
    m_ui->Label5->setText(QStringLiteral("nieznany"));
    m_ui->Label6->setText(QStringLiteral("0"));
    m_ui->Label8->clear();
    m_ui->Label9->hide();
    m_ui->Label10->clear();
    m_ui->Label12->clear();

    const QString folder = UstalKatalogBazy(FolderRoboczy(), this);
    const WpisHistorii wpis = historia().Czytaj(folder);
    m_ui->Label4->setText(wpis.DataUruchomienia);
    m_ui->Label5->setText(wpis.CzasUruchomienia);
    m_ui->Label6->setText(wpis.LicznikUruchomien);
    m_ui->Label8->setToolTip(folder);
    m_ui->Label8->setText(SkroconyFolder(folder));

    const QString plikAr = Sciezka(folder, QStringLiteral("\\ADMINI\\data_ar.dat"));
    const QString plikAdr = Sciezka(folder, QStringLiteral("\\ADMINI\\data_adr.dat"));
    if (IstniejePlik(plikAr)) {
        m_ui->Label9->show();
        m_ui->Label10->setText(CzytajRejestr(plikAr));
    }
    if (IstniejePlik(plikAdr)) {
        m_ui->Label9->show();
        m_ui->Label12->setText(CzytajRejestr(plikAdr));
    }
}

void Thisto_f::Timer1Timer()
{
    const QString czas = FormatujCzas(platforma().Teraz().time());
    if (m_ui->Label13->text() != czas)
        m_ui->Label13->setText(czas);
}

void Thisto_f::SpeedButton1Click()
{
    setEnabled(false);
    hide();
}
