/*
 * Deletes the run history or the archiving register after a confirmation, and downloads a small
 * text file to tell whether a newer version is out. Once the form is built, its buttons reach
 * their handlers through ObsluzZdarzenie. The download lands under FolderBazowy, which FormCreate
 * fills in; it is read back with a size cap, split and checked by LinieAktualizacji, and then
 * compared with the stamp stored in this installation. The deletions ask for the working folder
 * afresh instead of using FolderBazowy.
 */
#include "admin/narzedzia_admini.h"
#include "grafika/obrazy.h"

#include "admin/wersja.h"
#include "history/historia.h"
#include "platform/bledy.h"
#include "platform/dostepnosc.h"
#include "platform/platforma.h"
#include "platform/pliki.h"
#include "ui_narzedzia_admini.h"
#include "ustawienia.h"

#include <QRegularExpression>
#include <QStringDecoder>

namespace {

const QString Informacja = QStringLiteral("Informacja");

// The downloaded file is capped in size; a larger one on disk is not ours to read whole.
constexpr qint64 NajwiekszyPlikAktualizacji = 64 * 1024;

QByteArray CzytajPlikAktualizacji(const QString &plik)
{
    return CzytajPlikTekstowy(plik, NajwiekszyPlikAktualizacji);
}

} // namespace

QString OperacjaNieudana(const QString &plik)
{
    return QStringLiteral("Operacja nie została wykonana: nie można usunąć pliku\r") + plik;
}

std::optional<QStringList> LinieAktualizacji(const QByteArray &dane)
{
    QStringDecoder dekoder("windows-1250");
    const QString tekst = dekoder.decode(dane);
    QStringList linie;
    int poczatek = 0;
    // Stops once three lines are there, so later text counts only for the NUL test below. With
    // "1.2", CR LF, "k", the first line ends at index 3, the LF at 4 is stepped over and the
    // second line starts at 5. A break at the very end opens no further line, so two lines and a
    // final newline still make two.
    while (linie.size() < 3 && poczatek < tekst.size()) {
        int koniec = poczatek;
        while (koniec < tekst.size() && tekst.at(koniec) != QLatin1Char('\r') &&
               tekst.at(koniec) != QLatin1Char('\n'))
            ++koniec;
        linie.append(tekst.mid(poczatek, koniec - poczatek));
        // CR LF is one break; without this step the LF would add an empty line of its own.
        if (koniec < tekst.size() && tekst.at(koniec) == QLatin1Char('\r') && koniec + 1 < tekst.size() &&
            tekst.at(koniec + 1) == QLatin1Char('\n'))
            ++koniec;
        poczatek = koniec + 1;
    }
    // Three lines, the first a version stamp as wer.dat holds one, the second a kind of update.
    static const QRegularExpression stempel(QStringLiteral("^[0-9A-Za-z._-]{1,10}$"));
    // The size test comes first, because at(0) and at(1) need the lines to exist. The NUL test
    // covers the whole decoded text, so one beyond the third line also turns the file down.
    if (linie.size() < 3 || !stempel.match(linie.at(0)).hasMatch() || linie.at(1).isEmpty() ||
        linie.at(1).contains(QLatin1Char('<')) || tekst.contains(QChar(0)))
        return std::nullopt;
    return linie;
}

Tnarzedzia_f::Tnarzedzia_f() : OknoPomocnicze(QStringLiteral("Narzędzia administratora"), QSize(385, 383)) {}

Tnarzedzia_f::~Tnarzedzia_f() = default;

// Until this has run m_ui is null, and the handlers below use it without a test.
void Tnarzedzia_f::UtworzForme()
{
    m_ui = std::make_unique<Ui::Tnarzedzia_f>();
    m_ui->setupUi(this);
    m_ui->Image1->setPixmap(ObrazLogo());

    // The inner lambda takes the member pointer by value, as the connection outlives this call.
    const auto klik = [this](QAbstractButton *przycisk, void (Tnarzedzia_f::*obsluga)()) {
        connect(przycisk, &QAbstractButton::clicked, this,
                [this, obsluga] { ObsluzZdarzenie([this, obsluga] { (this->*obsluga)(); }); });
    };
    klik(m_ui->op3, &Tnarzedzia_f::op3Click);
    klik(m_ui->op4, &Tnarzedzia_f::op4Click);
    klik(m_ui->SpeedButton2, &Tnarzedzia_f::WykonajOperacje);
    klik(m_ui->SpeedButton3, &Tnarzedzia_f::SprawdzAktualizacje);
    klik(m_ui->SpeedButton1, &Tnarzedzia_f::SpeedButton1Click);
    m_ui->Memo1->setAccessibleName(QStringLiteral("Informacja dla administratora"));
    UstawDostepnoscOkna(this);
}

void Tnarzedzia_f::FormCreate()
{
    FolderBazowy = FolderRoboczy();
}

// Choosing an operation only changes the tooltip that describes the loss; nothing is deleted
// before WykonajOperacje.
void Tnarzedzia_f::op3Click()
{
    m_ui->SpeedButton2->setToolTip(QStringLiteral("Operacja wyzeruje dane dotyczące historii uruchomień "
                                                  "programu\nPoprzednie informacje ulegną skasowaniu"));
}

void Tnarzedzia_f::op4Click()
{
    m_ui->SpeedButton2->setToolTip(QStringLiteral(
        "Operacja wyzeruje dane dotyczące archiwizacji programu\nPoprzednie informacje ulegną skasowaniu"));
}

void Tnarzedzia_f::WykonajOperacje()
{
    const auto uwaga = [this](const QString &tekst) {
        platforma().Komunikat(this, QStringLiteral("Uwaga !"), tekst, Przyciski::OK);
    };
    if (!m_ui->op3->isChecked() && !m_ui->op4->isChecked()) {
        uwaga(BrakOperacji);
        return;
    }
    if (platforma().Komunikat(this, QStringLiteral("Pytanie"), QStringLiteral("Wykonać wskazaną operację ?"),
                              Przyciski::TakNie) != Odpowiedz::Tak)
        return;
    const QString folder = FolderRoboczy();
    // A missing file is as good as a deleted one; one still there after the deletion is a failure.
    const auto usun = [&folder](const char *nazwa) {
        const QString plik = Sciezka(folder, QString::fromLatin1(nazwa));
        UsunPlik(plik);
        // An empty string means success; otherwise the path comes back for the error message.
        return IstniejePlik(plik) ? plik : QString();
    };
    if (m_ui->op3->isChecked()) {
        if (const QString plik = usun("\\Admini\\historia.dat"); !plik.isEmpty()) {
            uwaga(OperacjaNieudana(plik));
            return;
        }
        // Comes after the deletion has been checked, so the shared history object takes its data
        // from a folder without the old file.
        historia().PobierzDane(folder, platforma().Teraz());
    }
    if (m_ui->op4->isChecked()) {
        // The first file that stays behind ends the operation without undoing anything: if
        // data_or.dat cannot be removed, the two before it are already gone and data_odr.dat has
        // not been tried.
        for (const char *nazwa : {"\\ADMINI\\data_ar.dat", "\\ADMINI\\data_adr.dat", "\\ADMINI\\data_or.dat",
                                  "\\ADMINI\\data_odr.dat"}) {
            if (const QString plik = usun(nazwa); !plik.isEmpty()) {
                uwaga(OperacjaNieudana(plik));
                return;
            }
        }
    }
    platforma().Komunikat(this, Informacja, QStringLiteral("Wybrana operacja została zakończona"),
                          Przyciski::OK);
}

// Without a connection this ends silently; a failed download and an answer that is not well formed
// give the same message.
void Tnarzedzia_f::SprawdzAktualizacje()
{
    // Modem or local network; a proxy alone is no connection.
    if (!(platforma().StanPolaczenia() & (PolaczenieModem | PolaczenieSiec)))
        return;
    const QString plik = Sciezka(FolderBazowy, QStringLiteral("\\Admini\\16.txt"));
    if (!platforma().Pobierz(QString::fromUtf8(Ustawienia::AdresAktualizacji), plik)) {
        platforma().Komunikat(this, Informacja, BrakInformacjiOAktualizacji, Przyciski::OK);
        return;
    }
    const QString stempel = CzytajPlikRekordu<ZnacznikWersji>(Sciezka(FolderBazowy, PlikWersji())).stempel;
    // An empty answer or a server's error page is no news of a version.
    const std::optional<QStringList> odczyt = LinieAktualizacji(CzytajPlikAktualizacji(plik));
    if (!odczyt) {
        platforma().Komunikat(this, Informacja, BrakInformacjiOAktualizacji, Przyciski::OK);
        return;
    }
    const QStringList &linie = *odczyt;

    const QString producent = QString::fromUtf8(Ustawienia::AdresProducenta);
    const QString pobierz = QStringLiteral("\rPobierz aktualną wersje programu ") + linie.at(2);
    // The stamps are compared for equality only, with no notion of older or newer. The second line
    // matters just when they agree: "k" reports a current program, "d" a free update, and another
    // kind shows nothing. With 7.10 installed and 7.11 published, the last branch announces a paid
    // update even for "d".
    if (linie.at(1) == QLatin1String("k") && stempel == linie.at(0))
        platforma().Komunikat(this, Informacja, QStringLiteral("Posiadasz aktualną wersje programu."),
                              Przyciski::OK);
    else if (linie.at(1) == QLatin1String("d") && stempel == linie.at(0))
        platforma().Komunikat(this, Informacja,
                              QStringLiteral("Na stronie ") + producent +
                                  QStringLiteral(" znajduję się nowa, darmowa aktualizacja programu.") +
                                  pobierz,
                              Przyciski::OK);
    else if (stempel != linie.at(0))
        platforma().Komunikat(this, Informacja,
                              QStringLiteral("Na stronie ") + producent +
                                  QStringLiteral(" znajduję się nowa, płatna aktualizacja programu.") +
                                  pobierz,
                              Przyciski::OK);
}

void Tnarzedzia_f::SpeedButton1Click()
{
    // Disabled and hidden first, so no further click reaches the window while close() runs.
    setEnabled(false);
    hide();
    close();
}
