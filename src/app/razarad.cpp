#include "app/razarad.h"
#include "app/okna.h"
#include "app/uwaga_terminu.h"
#include "app/wyglad_formy.h"
#include "grafika/obrazy.h"

#include "app/razarad_ui.h"
#include "platform/bledy.h"
#include "platform/czcionki_zastepcze.h"
#include "platform/pliki.h"
#include "ustawienia.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QTimer>
#include <QToolButton>

Todsetki_f::Todsetki_f(QWidget *rodzic) : QMainWindow(rodzic), m_ui(std::make_unique<Ui::Todsetki_f>())
{
    Q_INIT_RESOURCE(grafika);
    // On the window before the controls exist, each control is born with the form's font instead of
    // taking it later in a change event.
    setFont(CzcionkaFormyOkna());
    // Each edit lays out its empty text in the application's font before it takes its own: with the
    // form's font standing in meanwhile, no face is loaded for a text the window never draws.
    const QFont czcionkaAplikacji = QGuiApplication::font();
    QGuiApplication::setFont(font());
    m_ui->setupUi(this);
    QGuiApplication::setFont(czcionkaAplikacji);
    // Pictures as ready pixels, not PNG files decoded at every start.
    setWindowIcon(IkonaProgramu());
    m_ui->Image2->setPixmap(ObrazLogo());
    const QIcon strzalka = IkonaStrzalki();
    for (QToolButton *przycisk : m_ui->centralwidget->findChildren<QToolButton *>())
        przycisk->setIcon(strzalka);
    UstawWygladFormy(m_ui->centralwidget, m_ui->MainMenu1);
    // The face by its installed name: named "Arial", Qt would load the face the edits already use a
    // second time under its substitute's name.
    m_ui->GroupBox1->setStyleSheet(
        QStringLiteral("QGroupBox#GroupBox1 { font: 12px \"%1\"; color: rgb(0, 0, 128); }")
            .arg(RodzinaCzcionki(QStringLiteral("Arial"))));
    setFixedSize(sizeHint().width(), m_ui->centralwidget->height() + m_ui->MainMenu1->sizeHint().height());
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);

    od = SiatkaTekstowa(m_ui->od);
    // The memory and names grids keep their cells until their panels are built.
    pam = SiatkaTekstowa(Zestawienie::LiczbaKolumn, Zestawienie::LiczbaWierszy + 1);
    nazwy = SiatkaTekstowa(2, LiczbaTabel + 1);
    // Rows and columns only now that setupUi has hidden the headers: shown, they had Qt measure each
    // of the 200 row labels in a bold face at every insertion, for headers nobody sees.
    const int szerokosciOd[] = {64, 64, 64, 74, 45};
    m_ui->od->setColumnCount(int(std::size(szerokosciOd)));
    m_ui->od->setRowCount(WierszeTabeli);
    for (int k = 0; k < m_ui->od->columnCount(); ++k)
        m_ui->od->setColumnWidth(k, szerokosciOd[k]);
    pam.ustawStale(true, false);
    nazwy.ustawStale(true, true);

    m_ui->Label21->setText(QString::fromUtf8(Ustawienia::Autor));
    m_ui->Label22->setText(QString::fromUtf8(Ustawienia::AutorWww));
    m_ui->Label23->setText(QString::fromUtf8(Ustawienia::AutorEmail));
    for (QLabel *etykieta : {m_ui->Label21, m_ui->Label22, m_ui->Label23})
        etykieta->installEventFilter(this);
    // A friendly name is the user's text, never markup.
    m_ui->Panel1->setTextFormat(Qt::PlainText);

    UstawPoleKwoty(m_ui->kwota);
    UstawPoleKwoty(m_ui->razem);
    UstawFiltrKlawiszy(m_ui->od, RegulaZnakow(QStringLiteral("-0123456789.")));
    UstawPoleDaty(m_ui->oddnia);
    UstawPoleDaty(m_ui->dodnia);
    UstawPoleDaty(m_ui->od, {0, 1});

    // The timer runs from the creation of the window, before the start-up sequence.
    Timer1 = new QTimer(this);
    Timer1->setInterval(100);
    connect(Timer1, &QTimer::timeout, this, [this] { Obsluz(&Todsetki_f::Timer1Timer); });
    Timer1->start();

    Polacz();
    PolaczZmianyDanych();
    UtworzMenuStawek();
    // Beside the dates, in the free space right of the two calculation buttons.
    (new UwagaTerminu(m_ui->oddnia, m_ui->Panel5))->setGeometry(196, 90, 203, 90);
    UstawKlawiature();
    // Set before the start-up sequence, which may stop early: no file is ever named from an empty folder.
    KatalogBazy = FolderRoboczy();
    Obsluz(&Todsetki_f::FormCreate);
}

Todsetki_f::~Todsetki_f() = default;

void Todsetki_f::Obsluz(void (Todsetki_f::*obsluga)())
{
    ObsluzZdarzenie([this, obsluga] { (this->*obsluga)(); });
}

void Todsetki_f::Klik(QAbstractButton *przycisk, void (Todsetki_f::*obsluga)())
{
    connect(przycisk, &QAbstractButton::clicked, this, [this, obsluga] { Obsluz(obsluga); });
}

void Todsetki_f::Polacz()
{
    Klik(m_ui->sb16, &Todsetki_f::sb16Click);
    Klik(m_ui->sb17, &Todsetki_f::sb17Click);
    Klik(m_ui->sb13, &Todsetki_f::sb13Click);
    Klik(m_ui->sb, &Todsetki_f::sbClick);
    Klik(m_ui->sb7, &Todsetki_f::sb7Click);
    Klik(m_ui->sb12, &Todsetki_f::sb12Click);
    Klik(m_ui->sb20, &Todsetki_f::sb20Click);
    Klik(m_ui->podgladTabeli, &Todsetki_f::podgladTabeliClick);
    Klik(m_ui->sb10, &Todsetki_f::sb10Click);
    Klik(m_ui->sb9, &Todsetki_f::sb9Click);
    Klik(m_ui->sb11, &Todsetki_f::sb11Click);
    Klik(m_ui->sb8, &Todsetki_f::sb8Click);
    connect(m_ui->Rekompensata1, &QAction::triggered, this,
            [this] { Obsluz(&Todsetki_f::Rekompensata1Click); });
    connect(m_ui->Wplaty1, &QAction::triggered, this, [this] { Obsluz(&Todsetki_f::Wplaty1Click); });
    connect(m_ui->Podatkowe1, &QAction::triggered, this, [this] { Obsluz(&Todsetki_f::Podatkowe1Click); });
    connect(m_ui->Dokumenty1, &QAction::triggered, this, [this] { Obsluz(&Todsetki_f::Dokumenty1Click); });
    PolaczDodatki();
    Klik(m_ui->sb18, &Todsetki_f::sb18Click);
    Klik(m_ui->sb1, &Todsetki_f::sb1Click);
    Klik(m_ui->SpeedButton14, &Todsetki_f::SpeedButton14Click);

    // Auto-exclusion would also count kp1 and kp2, which sit in a group box on the same panel.
    auto *tabele = new QButtonGroup(this);
    for (int numer = 1; numer <= 10; ++numer)
        tabele->addButton(Radio(numer), numer);

    // A table radio runs its selection when it becomes checked, by a click, the keyboard or the program.
    for (int numer = 1; numer <= 10; ++numer) {
        if (numer == 2) {
            // The grid keeps the table it holds, edits included.
            connect(Radio(2), &QRadioButton::toggled, this, [this](bool zaznaczony) {
                if (zaznaczony)
                    m_wybor = 2;
            });
            continue;
        }
        connect(Radio(numer), &QRadioButton::toggled, this, [this, numer](bool zaznaczony) {
            if (zaznaczony)
                ObsluzZdarzenie([this, numer] { WybierzTabele(numer); });
        });
    }
}

bool Todsetki_f::eventFilter(QObject *obiekt, QEvent *zdarzenie)
{
    if (zdarzenie->type() == QEvent::Show && panelePowstaly() &&
        (obiekt == m_ui->Panel13 || obiekt == m_ui->Panel10 || obiekt == m_ui->Panel18 ||
         obiekt == m_ui->Panel14))
        FokusDoPanelu(static_cast<QWidget *>(obiekt));
    if (obiekt == m_ui->Label45 && zdarzenie->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent *>(zdarzenie)->button() == Qt::LeftButton) {
        Obsluz(&Todsetki_f::Label45Click);
        return true;
    }
    if ((obiekt == m_ui->Label21 || obiekt == m_ui->Label22 || obiekt == m_ui->Label23) &&
        zdarzenie->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent *>(zdarzenie)->button() == Qt::LeftButton) {
        Obsluz(&Todsetki_f::Label21Click);
        return true;
    }
    return QMainWindow::eventFilter(obiekt, zdarzenie);
}

QRadioButton *Todsetki_f::Radio(int numer) const
{
    QRadioButton *const radia[] = {m_ui->r1, m_ui->r2, m_ui->r3, m_ui->r4, m_ui->r5,
                                   m_ui->r6, m_ui->r7, m_ui->r8, m_ui->r9, m_ui->r10};
    return radia[numer - 1];
}

QString Todsetki_f::Plik(const QString &wzgledna) const
{
    return Sciezka(KatalogBazy, wzgledna);
}

QList<QAbstractButton *> Todsetki_f::PrzyciskiPolecen() const
{
    return {m_ui->sb13,          m_ui->sb12,          m_ui->sb,   m_ui->sb1,
            m_ui->podgladTabeli, m_ui->sb7,           m_ui->sb20, m_ui->sb10,
            m_ui->sb9,           m_ui->sb11,          m_ui->sb14, m_ui->SpeedButton11,
            m_ui->SpeedButton12, m_ui->SpeedButton14, m_ui->sb8};
}

void Todsetki_f::UstawPrzyciskiPolecen(bool wlaczone, bool zPanelem5)
{
    // A panel opens: the focus goes into it (as it shows) and comes back here when it closes.
    if (!wlaczone && m_ui->sb8->isEnabled())
        m_fokusPrzedPanelem = focusWidget();
    for (QAbstractButton *przycisk : PrzyciskiPolecen())
        przycisk->setEnabled(wlaczone);
    if (zPanelem5)
        m_ui->Panel5->setEnabled(wlaczone);
    if (wlaczone && m_fokusPrzedPanelem && m_fokusPrzedPanelem->isEnabled())
        m_fokusPrzedPanelem->setFocus(Qt::OtherFocusReason);
    if (wlaczone)
        m_fokusPrzedPanelem = nullptr;
}

void UstawTekst(QLabel *etykieta, const QString &tekst)
{
    if (etykieta->text() != tekst)
        etykieta->setText(tekst);
}

void UstawTekst(QLineEdit *edycja, const QString &tekst)
{
    if (edycja->text() != tekst)
        edycja->setText(tekst);
}

void UstawWlaczenie(QWidget *kontrolka, bool wlaczona)
{
    if (kontrolka->isEnabled() != wlaczona)
        kontrolka->setEnabled(wlaczona);
}

void UstawWidocznosc(QWidget *kontrolka, bool widoczna)
{
    if (kontrolka->isVisibleTo(kontrolka->parentWidget()) != widoczna)
        kontrolka->setVisible(widoczna);
}
