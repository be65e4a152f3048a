// The services the program asks of its environment: message and input boxes, the colour, font,
// file and print dialogs, companion programs, addresses, the connection state, downloads, the
// clock and ending the process. One Qt implementation for the program, one scripted for tests.
#pragma once

#include <QColor>
#include <QDateTime>
#include <QFont>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

class QWidget;
class ZadanieWydruku;

enum class Przyciski { OK, TakNie, TakNieAnuluj };
enum class Odpowiedz { OK, Tak, Nie, Anuluj };
enum class Ikona { Brak, Informacja, Pytanie, Ostrzezenie, Blad };

struct OpcjeDialoguPliku
{
    bool zapis = false;           // save dialog (else open)
    QString filtr;                // "Pliki zestawienia|*.zes"
    QString domyslneRozszerzenie; // "zes", added to a name typed without one
    QString folderPoczatkowy;     // absolute; empty: the dialog's own choice
    QString nazwaPoczatkowa;      // the name offered in that folder ("zestawienie_2024-11-13.zes")
    bool pytajONadpisanie = false;
};

struct OpcjeWydruku
{
    QString nazwaDokumentu; // the job's name ("wyliczenie_2024-11-13")
    QString plikPdf;        // what printing to a file offers (absolute, ".pdf")
};

struct WybranaCzcionka
{
    QFont czcionka;
    QColor kolor;
};

// Connection flags as the system reports them.
enum StanPolaczenia { PolaczenieModem = 1, PolaczenieSiec = 2, PolaczenieProxy = 4 };

class Platforma
{
public:
    virtual ~Platforma() = default;

    // `domyslna`: the button Enter presses, for a question whose Yes would lose something; otherwise
    // the first.
    virtual Odpowiedz Komunikat(QWidget *rodzic, const QString &tytul, const QString &tekst,
                                Przyciski przyciski, Ikona ikona = Ikona::Brak,
                                Odpowiedz domyslna = Odpowiedz::OK) = 0;
    // The standard error box of an event handler that ended with an error.
    virtual void PokazBlad(const QString &tekst) = 0;
    // Input box with OK and Cancel; nullopt on Cancel.
    virtual std::optional<QString> PoleWprowadzania(QWidget *rodzic, const QString &tytul,
                                                    const QString &zacheta,
                                                    const QString &poczatkowy = QString()) = 0;
    virtual std::optional<QColor> WybierzKolor(QWidget *rodzic, const QColor &poczatkowy) = 0;
    virtual std::optional<WybranaCzcionka> WybierzCzcionke(QWidget *rodzic,
                                                           const WybranaCzcionka &poczatkowa) = 0;
    // File name chosen, or nullopt when cancelled.
    virtual std::optional<QString> DialogPliku(QWidget *rodzic, const OpcjeDialoguPliku &opcje) = 0;
    // The print dialog; a job ready to start on OK, nullptr when cancelled. ZadanieWydruku::PlikPdf()
    // then tells whether the user chose printing to a file.
    virtual std::unique_ptr<ZadanieWydruku> DialogWydruku(QWidget *rodzic,
                                                          const OpcjeWydruku &opcje = OpcjeWydruku()) = 0;
    // The print preview: `rysuj` paints the printout on a job it is handed, as often as the preview
    // needs. Its print button leads to the print dialog: the job chosen there, or nullptr when the
    // preview was closed or the dialog cancelled.
    virtual std::unique_ptr<ZadanieWydruku>
    PodgladWydruku(QWidget *rodzic, const OpcjeWydruku &opcje,
                   const std::function<void(ZadanieWydruku &)> &rysuj) = 0;

    // Starts a companion program detached; false when its program is not found or does not start.
    virtual bool UruchomProgram(const QString &liniaPolecen) = 0;
    // Opens a document, web or mail address with the desktop's handler. `nieOtwarto` runs, at once or
    // when the handler gives up later, when nothing could open it.
    virtual void OtworzAdres(const QString &adres, const std::function<void()> &nieOtwarto = {}) = 0;
    virtual int StanPolaczenia() = 0;
    // Downloads adres into plik (atomically); false on any failure.
    virtual bool Pobierz(const QString &adres, const QString &plik) = 0;
    // Downloads adres into memory, bounded in time and size, following redirects only within the same
    // scheme, host and port; nothing on any failure, with the reason in *blad.
    virtual std::optional<QByteArray> PobierzDane(const QString &adres, QString *blad) = 0;

    virtual QDateTime Teraz() = 0;
    // Ends the process at once; never returns.
    [[noreturn]] virtual void ZakonczProces() = 0;
};

// The platform in use; the program sets the Qt one at start, tests set a scripted one.
Platforma &platforma();
void UstawPlatforme(Platforma *p);

// Splits a command line as Windows does: blanks separate words, double quotes group them.
QStringList PodzielLiniePolecen(const QString &linia);
// The calculator command line names the Windows calculator; the desktop's own is started instead,
// the first of these found.
inline constexpr const char *LiniaKalkulatoraWindows = "calc.exe";
inline const QStringList ProgramyKalkulatora{QStringLiteral("gnome-calculator"), QStringLiteral("kcalc"),
                                             QStringLiteral("mate-calc"),        QStringLiteral("galculator"),
                                             QStringLiteral("qalculate-gtk"),    QStringLiteral("xcalc")};

// The one place that tells the user when a companion program or a document does not open: a
// companion whose program is missing, and a document that is missing or that nothing opens, each get
// a message naming what was looked for.
void UruchomTowarzysza(QWidget *rodzic, const QString &liniaPolecen);
void OtworzDokument(QWidget *rodzic, const QString &sciezka, const QString &opis);
