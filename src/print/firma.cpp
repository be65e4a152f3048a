/*
 * Collects the issuer's and recipient's lines and leads on to the printout. FormCreate resets the
 * state and reads the issuer's file into m_wystawca, creating an empty file when there is none.
 * The widgets may be built before or after that, so two flags tell UtworzForme which steps it
 * still has to show. All three buttons store the issuer's lines first; then one prints, one
 * previews and one just closes. Naglowek gathers the data for the document.
 */
#include "print/firma.h"

#include "platform/bledy.h"
#include "platform/dostepnosc.h"
#include "platform/pliki.h"
#include "ui_firma.h"

#include <QKeyEvent>

Tfirma_f::Tfirma_f() : OknoPomocnicze(QString(), QSize(688, 320)) {}

Tfirma_f::~Tfirma_f() = default;

void Tfirma_f::UtworzForme()
{
    m_ui = std::make_unique<Ui::Tfirma_f>();
    m_ui->setupUi(this);
    setAutoFillBackground(true);
    QPalette paleta = palette();
    paleta.setColor(QPalette::Window, Qt::white);
    setPalette(paleta);
    connect(m_ui->SpeedButton2, &QPushButton::clicked, this,
            [this] { ObsluzZdarzenie([this] { SpeedButton2Click(); }); });
    connect(m_ui->SpeedButton1, &QPushButton::clicked, this,
            [this] { ObsluzZdarzenie([this] { SpeedButton1Click(); }); });
    connect(m_ui->podglad, &QPushButton::clicked, this,
            [this] { ObsluzZdarzenie([this] { podgladClick(); }); });
    // Catches up on what FormCreate did before the widgets existed. Clearing comes first because
    // WyczyscPola empties the issuer's fields too.
    if (m_wyczyszczone)
        WyczyscPola();
    if (m_wystawcaPokazany)
        PokazWystawce();
    UstawDostepnoscOkna(this);
    // Both columns have the same labels: a name says whose data the line holds.
    for (QLineEdit *pole : findChildren<QLineEdit *>()) {
        // The column is told by position: a field that starts left of Panel2 belongs to Panel1.
        // This relies on the geometry set by setupUi.
        const QLabel *kolumna = pole->x() < m_ui->Panel2->x() ? m_ui->Panel1 : m_ui->Panel2;
        pole->setAccessibleName(kolumna->text() + QStringLiteral(": ") + pole->accessibleName());
    }
    PokazOdbiorce();
    UstawFokus();
}

void Tfirma_f::UstawFokus()
{
    // A name of spaces alone counts as missing. The cast gives both branches one pointer type,
    // which the conditional needs.
    QWidget *pierwszy = m_ui->firma1->text().trimmed().isEmpty() ? static_cast<QWidget *>(m_ui->firma1)
                                                                  : m_ui->SpeedButton2;
    pierwszy->setFocus(Qt::OtherFocusReason);
}

void Tfirma_f::keyPressEvent(QKeyEvent *zdarzenie)
{
    // Enter on the numeric keypad carries KeypadModifier, so that bit is masked out; Ctrl+Enter
    // and the like go to the base class.
    const bool bezModyfikatorow = (zdarzenie->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (formaZbudowana() && bezModyfikatorow) {
        if (zdarzenie->key() == Qt::Key_Return || zdarzenie->key() == Qt::Key_Enter) {
            // With no focused widget, or one that is not a button, the cast gives null and
            // SpeedButton2 is pressed. Going through click() runs the connected handler, with its
            // ObsluzZdarzenie wrapper.
            auto *przycisk = qobject_cast<QPushButton *>(focusWidget());
            (przycisk ? przycisk : m_ui->SpeedButton2)->click();
            return;
        }
        if (zdarzenie->key() == Qt::Key_Escape) {
            m_ui->SpeedButton1->click();
            return;
        }
    }
    OknoPomocnicze::keyPressEvent(zdarzenie);
}

void Tfirma_f::PokazOdbiorce()
{
    // The note and the demand print the debtor typed in their own window: no recipient here.
    const bool widoczny = !TrybWydruku || TrybWydruku() != 5;
    for (QWidget *w : std::initializer_list<QWidget *>{
             m_ui->Panel2, m_ui->Label4, m_ui->Label5, m_ui->Label6, m_ui->odbiorca1, m_ui->odbiorca2,
             m_ui->odbiorca3, m_ui->nipodbiorcy, m_ui->bankodbiorcy1, m_ui->bankodbiorcy2, m_ui->dr2})
        w->setVisible(widoczny);
}

QString Tfirma_f::PlikFirmy() const
{
    return Sciezka(FolderRoboczy(), PlikWystawcy());
}

void Tfirma_f::FormCreate()
{
    // An unset callback counts as mode 0, which leaves the window title as it was.
    const quint8 tryb = TrybWydruku ? TrybWydruku() : 0;
    if (tryb == 1)
        setWindowTitle(QStringLiteral("Wydruk wyliczonych odsetek"));
    else if (tryb == 2)
        setWindowTitle(QStringLiteral("Wydruk zestawienia"));
    else if (tryb == 3)
        setWindowTitle(QStringLiteral("Wydruk wpłat częściowych"));
    else if (tryb == 4)
        setWindowTitle(QStringLiteral("Wydruk odsetek podatkowych"));
    else if (tryb == 5)
        setWindowTitle(QStringLiteral("Wydruk noty odsetkowej / wezwania do zapłaty"));
    // Set before the file is touched: if reading it throws, a form built later comes up cleared
    // and without issuer's lines.
    m_wyczyszczone = true;
    m_wystawcaPokazany = false;
    if (formaZbudowana()) {
        WyczyscPola();
        PokazOdbiorce();
    }

    const QString plik = PlikFirmy();
    // The first use writes six empty lines, so that the read below finds a file.
    if (!IstniejePlik(plik))
        ZapiszPlikRekordu(plik, DaneWystawcy());
    m_wystawca = CzytajPlikRekordu<DaneWystawcy>(plik);
    m_wystawcaPokazany = true;
    if (formaZbudowana()) {
        PokazWystawce();
        UstawFokus();
    }
}

void Tfirma_f::WyczyscPola()
{
    m_ui->dr1->setChecked(true);
    m_ui->dr2->setChecked(true);
    // This empties every line edit of the window, the issuer's included, so PokazWystawce has to
    // follow when those lines should be seen.
    for (QLineEdit *e : findChildren<QLineEdit *>())
        e->clear();
}

void Tfirma_f::PokazWystawce()
{
    QLineEdit *const linie[] = {m_ui->firma1, m_ui->firma2, m_ui->firma3,
                                m_ui->firma4, m_ui->firma5, m_ui->firma6};
    for (int i = 0; i < 6; ++i)
        linie[i]->setText(m_wystawca.linie[i]);
}

// Reads the fields through m_ui, so the form must have been built.
void Tfirma_f::ZapiszWystawce()
{
    DaneWystawcy d;
    const QLineEdit *const linie[] = {m_ui->firma1, m_ui->firma2, m_ui->firma3,
                                      m_ui->firma4, m_ui->firma5, m_ui->firma6};
    for (int i = 0; i < 6; ++i)
        d.linie[i] = linie[i]->text().left(DaneWystawcy::DlugoscLinii);
    // A failed write throws here: the window stays open and nothing is printed.
    ZapiszPlikRekordu(PlikFirmy(), d);
    // Updated only after the write succeeded, so m_wystawca holds what was stored, cut to 50
    // characters a line.
    m_wystawca = d;
}

void Tfirma_f::SpeedButton2Click()
{
    ZapiszWystawce();
    ZamknijOkno(this);
    const quint8 tryb = TrybWydruku ? TrybWydruku() : 0;
    // A mode outside 1 to 5, or an unset Wydruk, stores the lines and closes the window without
    // printing.
    if (tryb >= 1 && tryb <= 5 && Wydruk)
        Wydruk(tryb, false);
}

void Tfirma_f::podgladClick()
{
    // The issuer's lines are kept as "Rozpocznij wydruk" keeps them; the window stays open so that the
    // recipient's lines can still be mended after a look.
    ZapiszWystawce();
    const quint8 tryb = TrybWydruku ? TrybWydruku() : 0;
    if (tryb >= 1 && tryb <= 5 && Wydruk)
        Wydruk(tryb, true);
}

void Tfirma_f::SpeedButton1Click()
{
    // Giving up the printout still keeps the issuer's lines; only the printing is dropped.
    ZapiszWystawce();
    ZamknijOkno(this);
}

NaglowekDokumentu Tfirma_f::Naglowek() const
{
    NaglowekDokumentu n;
    // Taken from the stored lines and not from the fields, so typing not yet saved is left out.
    // Both printing buttons save before they call Wydruk.
    n.wystawca = m_wystawca.linie;
    if (!formaZbudowana()) {
        // What the form would show: the reset state, the recipient's lines empty.
        n.dr1 = n.dr2 = m_wyczyszczone;
        return n;
    }
    n.dr1 = m_ui->dr1->isChecked();
    n.dr2 = m_ui->dr2->isChecked();
    n.odbiorca = {m_ui->odbiorca1->text(),   m_ui->odbiorca2->text(),     m_ui->odbiorca3->text(),
                  m_ui->nipodbiorcy->text(), m_ui->bankodbiorcy1->text(), m_ui->bankodbiorcy2->text()};
    return n;
}
