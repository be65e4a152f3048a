/*
 * Fills the card from the constants in Ustawienia and hands its web and mail addresses to
 * platforma() for opening. The clock does not depend on the form: Timer1 runs from the constructor
 * on and keeps its latest text in m_czas, which UtworzForme picks up when the form is built. The
 * third button only hides the window, so PokazWizytowke can show the same object again.
 */
#include "companions/wizyt.h"
#include "grafika/obrazy.h"

#include "platform/bledy.h"
#include "platform/czas.h"
#include "platform/dostepnosc.h"
#include "platform/platforma.h"
#include "ui_wizyt.h"
#include "ustawienia.h"

Tform3::Tform3() : OknoPomocnicze(QString(), QSize(349, 175))
{
    // The clock runs from start; it writes into the form only once the form exists.
    Timer1 = UruchomZegar([this] { Timer1Timer(); });
}

Tform3::~Tform3() = default;

void Tform3::UtworzForme()
{
    m_ui = std::make_unique<Ui::Tform3>();
    m_ui->setupUi(this);
    m_ui->Label1->setText(QString::fromUtf8(Ustawienia::AutorNazwa));
    m_ui->Label2->setText(QString::fromUtf8(Ustawienia::AutorUlica));
    m_ui->Label3->setText(QString::fromUtf8(Ustawienia::AutorMiasto));
    m_ui->Label6->setText(QString::fromUtf8(Ustawienia::AutorTelefon));
    m_ui->Label4->setText(QString::fromUtf8(Ustawienia::AutorWww));
    m_ui->Label5->setText(QString::fromUtf8(Ustawienia::AutorEmail));
    m_ui->Image1->setPixmap(ObrazLogo());
    // Earlier ticks reached only m_czas, so without this copy a new form would lack the current
    // time until the next tick.
    if (!m_czas.isEmpty())
        m_ui->Label7->setText(m_czas);

    // The inner lambda captures obsluga by value because the connection outlives this function;
    // each handler runs inside ObsluzZdarzenie.
    const auto klik = [this](QAbstractButton *przycisk, void (Tform3::*obsluga)()) {
        connect(przycisk, &QAbstractButton::clicked, this,
                [this, obsluga] { ObsluzZdarzenie([this, obsluga] { (this->*obsluga)(); }); });
    };
    klik(m_ui->SpeedButton1, &Tform3::SpeedButton1Click);
    klik(m_ui->SpeedButton2, &Tform3::SpeedButton2Click);
    klik(m_ui->SpeedButton3, &Tform3::SpeedButton3Click);
    UstawDostepnoscOkna(this);
}

void Tform3::Timer1Timer()
{
    m_czas = FormatujCzas(platforma().Teraz().time());
    // formaZbudowana() must be tested first, since m_ui is null until UtworzForme has run. An
    // unchanged text is not set again.
    if (formaZbudowana() && m_ui->Label7->text() != m_czas)
        m_ui->Label7->setText(m_czas);
}

void Tform3::SpeedButton1Click()
{
    QString adres = QString::fromUtf8(Ustawienia::AutorWww);
    // A bare "www." address is a web address, not a file of the working folder.
    if (!adres.contains(QLatin1String("://")))
        adres.prepend(QLatin1String("http://"));
    platforma().OtworzAdres(adres);
}

void Tform3::SpeedButton2Click()
{
    platforma().OtworzAdres(QStringLiteral("mailto:") + QString::fromUtf8(Ustawienia::AutorEmail));
}

void Tform3::SpeedButton3Click()
{
    hide();
}

void PokazWizytowke(Tform3 *karta)
{
    if (!karta)
        return;
    karta->setEnabled(true);
    karta->show();
    karta->raise();
}
