/*
 * Carries out the platform services with Qt's dialogs, detached processes and the network plugin,
 * and turns a Drukarka into a print job. A cancelled choice comes back as nullopt or nullptr. A
 * job either owns its printer, from the print dialog or for a PDF, or borrows the preview's pages
 * while they are painted. Its order is Rozpocznij, then drawing and NowaStrona, then Zakoncz; a
 * job destroyed earlier aborts the printout and removes its temporary file.
 */
#include "platform/platforma_qt.h"

#include "platform/bledy.h"
#include "platform/kursor.h"
#include "platform/pliki.h"
#include "platform/pobieranie.h"

#include <QApplication>
#include <QColorDialog>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QIcon>
#include <QInputDialog>
#include <QMessageBox>
#include <QPixmap>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QUrl>
#include <QVBoxLayout>

#include <cerrno>
#include <cstdio>
#include <unistd.h>

namespace {

// Message texts separate their lines with '\r', which Qt's boxes do not take as a line break.
QString TekstKomunikatu(QString tekst)
{
    tekst.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return tekst;
}

QMessageBox::Icon IkonaQt(Ikona ikona)
{
    switch (ikona) {
    case Ikona::Informacja:
        return QMessageBox::Information;
    case Ikona::Pytanie:
        return QMessageBox::Question;
    case Ikona::Ostrzezenie:
        return QMessageBox::Warning;
    case Ikona::Blad:
        return QMessageBox::Critical;
    case Ikona::Brak:
        // Brak leaves the switch and shares the final return with any value outside the enum.
        break;
    }
    return QMessageBox::NoIcon;
}

// "Pliki zestawienia|*.zes" -> "Pliki zestawienia (*.zes)"
QString FiltrQt(const QString &filtr)
{
    // Descriptions and patterns alternate, so the loop takes them in pairs: "A|*.a;*.b|B|*.c"
    // becomes "A (*.a *.b);;B (*.c)". A last description without a pattern is dropped, and an
    // empty filter gives an empty string.
    const QStringList czesci = filtr.split(QLatin1Char('|'));
    QStringList wynik;
    for (int i = 0; i + 1 < czesci.size(); i += 2)
        wynik.append(czesci.at(i) + QStringLiteral(" (") +
                     QString(czesci.at(i + 1)).replace(QLatin1Char(';'), QLatin1Char(' ')) +
                     QLatin1Char(')'));
    return wynik.join(QStringLiteral(";;"));
}

} // namespace

Odpowiedz PlatformaQt::Komunikat(QWidget *rodzic, const QString &tytul, const QString &tekst,
                                 Przyciski przyciski, Ikona ikona, Odpowiedz domyslna)
{
    QMessageBox::StandardButtons przyciskiQt = QMessageBox::Ok;
    if (przyciski == Przyciski::TakNie)
        przyciskiQt = QMessageBox::Yes | QMessageBox::No;
    else if (przyciski == Przyciski::TakNieAnuluj)
        przyciskiQt = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    QMessageBox okno(IkonaQt(ikona), tytul, TekstKomunikatu(tekst), przyciskiQt, rodzic);
    // Only No and Cancel need setting; for other values Qt picks the default button itself. Cancel
    // is set only in the box that has it.
    if (domyslna == Odpowiedz::Nie)
        okno.setDefaultButton(QMessageBox::No);
    else if (domyslna == Odpowiedz::Anuluj && przyciski == Przyciski::TakNieAnuluj)
        okno.setDefaultButton(QMessageBox::Cancel);
    const KursorZwykly kursor;
    const int wynik = okno.exec();
    // A box with OK alone has one answer, however it was closed.
    if (przyciski == Przyciski::OK)
        return Odpowiedz::OK;
    if (wynik == QMessageBox::Yes)
        return Odpowiedz::Tak;
    if (wynik == QMessageBox::No)
        return Odpowiedz::Nie;
    // Escape or the window's close button: Cancel where there is one.
    return przyciski == Przyciski::TakNieAnuluj ? Odpowiedz::Anuluj : Odpowiedz::Nie;
}

void PlatformaQt::PokazBlad(const QString &tekst)
{
    // The caller gives no parent here, so the box attaches to whichever window is active, or to
    // none.
    QMessageBox okno(QMessageBox::Critical, QStringLiteral("Duvorazeri zuzaruzid"), tekst, QMessageBox::Ok,
                     QApplication::activeWindow());
    okno.exec();
}

std::optional<QString> PlatformaQt::PoleWprowadzania(QWidget *rodzic, const QString &tytul,
                                                     const QString &zacheta, const QString &poczatkowy)
{
    bool ok = false;
    const KursorZwykly kursor;
    const QString tekst =
        QInputDialog::getText(rodzic, tytul, TekstKomunikatu(zacheta), QLineEdit::Normal, poczatkowy, &ok);
    // The flag, not the text, tells Cancel apart: OK on an empty field returns an empty string,
    // not nullopt.
    if (!ok)
        return std::nullopt;
    return tekst;
}

std::optional<QColor> PlatformaQt::WybierzKolor(QWidget *rodzic, const QColor &poczatkowy)
{
    const QColor kolor = QColorDialog::getColor(poczatkowy, rodzic);
    // Qt reports a cancelled colour dialog as an invalid colour.
    if (!kolor.isValid())
        return std::nullopt;
    return kolor;
}

std::optional<WybranaCzcionka> PlatformaQt::WybierzCzcionke(QWidget *rodzic,
                                                            const WybranaCzcionka &poczatkowa)
{
    // One dialog: Qt's font dialog has no colour, so its widget sits beside a colour button whose own
    // dialog, cancelled, keeps the colour as it was and the font as chosen.
    QDialog okno(rodzic);
    okno.setObjectName(QStringLiteral("CzcionkaWydruku"));
    okno.setWindowTitle(QStringLiteral("Czcionka wydruku"));
    auto *czcionki = new QFontDialog(poczatkowa.czcionka, &okno);
    // Its own buttons are hidden so that one OK and one Cancel below answer for both font and
    // colour. A native dialog could not be embedded in this layout, hence Qt's own.
    czcionki->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);
    // A QDialog is a window of its own even with a parent; this flag makes it an ordinary child
    // that the layout can place.
    czcionki->setWindowFlags(Qt::Widget);
    // The click handler changes this local through a reference, and the result is read from it
    // after exec(). An invalid starting colour would give the sample nothing to show, so black
    // stands in.
    QColor kolor = poczatkowa.kolor.isValid() ? poczatkowa.kolor : QColor(Qt::black);
    auto *przyciskKoloru = new QPushButton(QStringLiteral("Kolor..."), &okno);
    przyciskKoloru->setObjectName(QStringLiteral("kolor"));
    const auto pokazKolor = [przyciskKoloru, &kolor] {
        QPixmap probka(16, 16);
        probka.fill(kolor);
        przyciskKoloru->setIcon(QIcon(probka));
    };
    pokazKolor();
    // pokazKolor is copied into the handler, but the copy still refers to the same kolor, so the
    // sample shows the colour just chosen. The references hold because clicks arrive only while
    // exec() below is running.
    QObject::connect(przyciskKoloru, &QPushButton::clicked, &okno, [&okno, &kolor, pokazKolor] {
        const QColor wybrany = QColorDialog::getColor(kolor, &okno);
        if (wybrany.isValid()) {
            kolor = wybrany;
            pokazKolor();
        }
    });
    auto *przyciski = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &okno);
    QObject::connect(przyciski, &QDialogButtonBox::accepted, &okno, &QDialog::accept);
    QObject::connect(przyciski, &QDialogButtonBox::rejected, &okno, &QDialog::reject);
    auto *dol = new QHBoxLayout;
    dol->addWidget(przyciskKoloru);
    dol->addStretch();
    dol->addWidget(przyciski);
    auto *uklad = new QVBoxLayout(&okno);
    uklad->addWidget(czcionki);
    uklad->addLayout(dol);
    const KursorZwykly kursor;
    if (okno.exec() != QDialog::Accepted)
        return std::nullopt;
    return WybranaCzcionka{czcionki->currentFont(), kolor};
}

std::optional<QString> PlatformaQt::DialogPliku(QWidget *rodzic, const OpcjeDialoguPliku &opcje)
{
    QFileDialog dialog(rodzic, QString(), opcje.folderPoczatkowy, FiltrQt(opcje.filtr));
    dialog.setAcceptMode(opcje.zapis ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // The open dialog also accepts a name that does not exist; the caller ignores it.
    dialog.setFileMode(QFileDialog::AnyFile);
    // Completes a name typed without an extension: "luty" with "zes" gives "luty.zes".
    dialog.setDefaultSuffix(opcje.domyslneRozszerzenie);
    if (!opcje.nazwaPoczatkowa.isEmpty())
        dialog.selectFile(opcje.nazwaPoczatkowa);
    // Qt asks before overwriting unless told otherwise, so the option is needed to keep quiet for
    // callers that did not ask for the question.
    if (!opcje.pytajONadpisanie)
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

std::unique_ptr<ZadanieWydruku> PlatformaQt::DialogWydruku(QWidget *rodzic, const OpcjeWydruku &opcje)
{
    return OtworzDialogWydruku(rodzic, opcje);
}

std::unique_ptr<ZadanieWydruku>
PlatformaQt::PodgladWydruku(QWidget *rodzic, const OpcjeWydruku &opcje,
                            const std::function<void(ZadanieWydruku &)> &rysuj)
{
    return OtworzPodgladWydruku(rodzic, opcje, rysuj);
}

// The job comes back not yet begun: the caller still has to call Rozpocznij. Cancelling yields
// nullptr, so no job is ever built around a missing printer.
std::unique_ptr<ZadanieWydruku> OtworzDialogWydruku(QWidget *rodzic, const OpcjeWydruku &opcje)
{
    std::unique_ptr<Drukarka> drukarka = Druk::DialogWydruku(rodzic, opcje.nazwaDokumentu, opcje.plikPdf);
    if (!drukarka)
        return nullptr;
    return std::make_unique<ZadanieWydrukuQt>(std::move(drukarka));
}

// Asks the user nothing: the file is fixed here, and the job then follows the same path as one
// whose user chose printing to a file.
std::unique_ptr<ZadanieWydruku> OtworzZadaniePdf(const QString &plik)
{
    return std::make_unique<ZadanieWydrukuQt>(Druk::DrukarkaPdf(plik));
}

std::unique_ptr<ZadanieWydruku> OtworzPodgladWydruku(QWidget *rodzic, const OpcjeWydruku &opcje,
                                                     const std::function<void(ZadanieWydruku &)> &rysuj)
{
    // An error may not pass through Qt's signal that asks for the pages: it is kept, the preview
    // closes, and the error ends the handler as any other.
    std::exception_ptr blad;
    // Called for each painting the preview asks for. The job borrows the pages and is destroyed
    // before the lambda returns, which ends its painter even when rysuj threw or did not finish
    // the job. Returning false makes the preview close.
    const auto rysujStrony = [&](Drukarka &strony) {
        try {
            ZadanieWydrukuQt zadanie(strony);
            rysuj(zadanie);
            return true;
        } catch (...) {
            blad = std::current_exception();
            return false;
        }
    };
    std::unique_ptr<Drukarka> drukarka =
        Druk::PodgladWydruku(rodzic, opcje.nazwaDokumentu, opcje.plikPdf, rysujStrony);
    // Checked before the printer, so a painting error reaches the caller rather than passing for a
    // cancelled preview.
    if (blad)
        std::rethrow_exception(blad);
    if (!drukarka)
        return nullptr;
    return std::make_unique<ZadanieWydrukuQt>(std::move(drukarka));
}

bool PlatformaQt::UruchomProgram(const QString &liniaPolecen)
{
    QStringList slowa = PodzielLiniePolecen(liniaPolecen);
    if (slowa.isEmpty())
        return false;
    QString program = slowa.takeFirst();
    // The calculator's name is replaced by the first desktop calculator found; the remaining words
    // are still passed to it. Only that one is tried: if it does not start, the answer is false
    // and the list goes no further.
    if (program.compare(QLatin1String(LiniaKalkulatoraWindows), Qt::CaseInsensitive) == 0) {
        for (const QString &kalkulator : ProgramyKalkulatora) {
            const QString znaleziony = QStandardPaths::findExecutable(kalkulator);
            if (!znaleziony.isEmpty())
                return QProcess::startDetached(znaleziony, slowa);
        }
        return false;
    }
    // A bare name is looked for beside the program, then in the current folder, and only then in
    // PATH, so a companion shipped with the program wins over an installed namesake. A name with a
    // slash is taken as a path and must be executable as it stands. The message in
    // UruchomTowarzysza lists these places, so the two change together.
    if (!program.contains(QLatin1Char('/'))) {
        const QStringList miejsca{QCoreApplication::applicationDirPath(), QDir::currentPath()};
        QString znaleziony = QStandardPaths::findExecutable(program, miejsca);
        if (znaleziony.isEmpty())
            znaleziony = QStandardPaths::findExecutable(program);
        if (znaleziony.isEmpty())
            return false;
        program = znaleziony;
    } else if (!QFileInfo(program).isExecutable()) {
        return false;
    }
    return QProcess::startDetached(program, slowa);
}

void PlatformaQt::OtworzAdres(const QString &adres, const std::function<void()> &nieOtwarto)
{
    QUrl url(adres);
    // An existing file wins over the look of its name: "raport:1.pdf" would otherwise parse as an
    // address with the scheme "raport". A relative path is made absolute, since a file URL needs
    // one.
    if (url.scheme().isEmpty() || QFileInfo::exists(adres))
        url = QUrl::fromLocalFile(QFileInfo(adres).absoluteFilePath());
    const QString xdgOpen = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    // Without a callback nobody needs the outcome, and without xdg-open it cannot be watched, so
    // Qt's own opening is enough. Only its immediate refusal is then reported.
    if (!nieOtwarto || xdgOpen.isEmpty()) {
        if (!QDesktopServices::openUrl(url) && nieOtwarto)
            nieOtwarto();
        return;
    }
    // QDesktopServices only starts xdg-open and cannot tell when it finds no program for the file;
    // run it here and watch its end. It may wait for the viewer, so the process is left to finish.
    auto *proces = new QProcess;
    proces->setProgram(xdgOpen);
    proces->setArguments({url.toString(QUrl::FullyEncoded)});
    // Nobody reads the output, which would otherwise collect in the process object for as long as
    // the viewer runs.
    proces->setStandardOutputFile(QProcess::nullDevice());
    proces->setStandardErrorFile(QProcess::nullDevice());
    QObject::connect(proces, &QProcess::finished, proces,
                     [proces, nieOtwarto](int kod, QProcess::ExitStatus stan) {
                         if (kod != 0 || stan != QProcess::NormalExit)
                             nieOtwarto();
                         proces->deleteLater();
                     });
    QObject::connect(proces, &QProcess::errorOccurred, proces,
                     [proces, nieOtwarto](QProcess::ProcessError b) {
                         // A crash raises both errorOccurred and finished, while a failed start
                         // raises only errorOccurred. Handling just the failed start here keeps
                         // nieOtwarto to one call and one message.
                         if (b != QProcess::FailedToStart)
                             return;
                         nieOtwarto();
                         proces->deleteLater();
                     });
    proces->start();
}

int PlatformaQt::StanPolaczenia()
{
    QString blad;
    const Pobieranie *siec = WtyczkaPobierania(&blad);
    // Of the connection flags only PolaczenieSiec is ever reported. A plugin that does not load
    // counts as no connection, and its reason is dropped.
    return siec && siec->SiecDostepna() ? PolaczenieSiec : 0;
}

bool PlatformaQt::Pobierz(const QString &adres, const QString &plik)
{
    QString blad;
    const Pobieranie *siec = WtyczkaPobierania(&blad);
    QByteArray dane;
    // The whole download is held in memory, up to limitPobierania, and the file is written only
    // after it succeeds, so a broken transfer leaves an older file alone.
    if (!siec || !siec->Pobierz(adres, czasPobieraniaMs, limitPobierania, false, &dane, nullptr))
        return false;
    try {
        ZapiszRekord(plik, dane);
    } catch (const std::exception &) {
        // A failed write is an exception in ZapiszRekord but plain false to this method's callers,
        // the same as a failed download.
        return false;
    }
    return true;
}

std::optional<QByteArray> PlatformaQt::PobierzDane(const QString &adres, QString *blad)
{
    // blad must point to a string: when the plugin is missing, its reason is read back from there
    // and given a prefix.
    const Pobieranie *siec = WtyczkaPobierania(blad);
    if (!siec) {
        *blad = QStringLiteral("brak wtyczki sieci programu: ") + *blad;
        return std::nullopt;
    }
    QByteArray dane;
    if (!siec->Pobierz(adres, czasPobieraniaMs, limitDanych, true, &dane, blad))
        return std::nullopt;
    return dane;
}

QDateTime PlatformaQt::Teraz()
{
    return QDateTime::currentDateTime();
}

void PlatformaQt::ZakonczProces()
{
    // Every file is saved atomically, so nothing is left half-written.
    ::_exit(0);
}

// m_drukarka is taken from m_wlasna, not from the argument, which is empty after the move. This
// relies on m_wlasna being declared before m_drukarka in the class. The printer must not be null:
// the methods use it unchecked.
ZadanieWydrukuQt::ZadanieWydrukuQt(std::unique_ptr<Drukarka> drukarka)
    : m_wlasna(std::move(drukarka)), m_drukarka(m_wlasna.get())
{}

// Borrows the preview's pages: m_wlasna stays empty and the caller keeps the pages alive longer
// than the job. m_podglad switches off aborting and the temporary PDF file.
ZadanieWydrukuQt::ZadanieWydrukuQt(Drukarka &podglad) : m_drukarka(&podglad), m_podglad(true) {}

// Clears up after a job left at any stage. Aborting comes before end(), because ending the painter
// is what completes the printout. The temporary name is still set only if Zakoncz did not get as
// far as the rename, so a finished PDF is not touched.
ZadanieWydrukuQt::~ZadanieWydrukuQt()
{
    if (m_malarz.isActive()) {
        // A job that did not reach its end (an error on the way) sends nothing to the printer.
        if (!m_podglad)
            m_drukarka->przerwij();
        m_malarz.end();
    }
    if (!m_plikTymczasowy.isEmpty())
        QFile::remove(m_plikTymczasowy);
}

QString ZadanieWydrukuQt::Miejsce() const
{
    // While a PDF is being written the printer knows only the temporary name; messages must show
    // the file the user chose.
    if (!m_plikDocelowy.isEmpty())
        return m_plikDocelowy;
    if (m_drukarka->pdf())
        return m_drukarka->plikWyjsciowy();
    return m_drukarka->nazwa();
}

// Asks the device rather than the painter, so the resolution is available before Rozpocznij, for
// laying out the page.
int ZadanieWydrukuQt::DpiX() const
{
    return m_drukarka->urzadzenie()->logicalDpiX();
}

int ZadanieWydrukuQt::DpiY() const
{
    return m_drukarka->urzadzenie()->logicalDpiY();
}

// Empty for a real printer and for the preview. As in Miejsce, the chosen name comes before the
// printer's, which is temporary once the job has begun.
QString ZadanieWydrukuQt::PlikPdf() const
{
    if (!m_plikDocelowy.isEmpty())
        return m_plikDocelowy;
    return !m_podglad && m_drukarka->pdf() ? m_drukarka->plikWyjsciowy() : QString();
}

void ZadanieWydrukuQt::Rozpocznij()
{
    // The preview's pages keep whatever file name the dialog will offer.
    const bool pdf = !m_podglad && m_drukarka->pdf();
    // Checked before the temporary name is built, which would turn an empty name into a file
    // called just ".4321.tmp".
    if (pdf && m_drukarka->plikWyjsciowy().isEmpty())
        throw BladProgramu(QStringLiteral("Nie wybrano drukarki ani pliku PDF."));
    if (pdf) {
        // The PDF is written beside its place and renamed over it only when whole: Qt's PDF writer
        // does not report a full disk, and an older file of that name stays intact.
        m_plikDocelowy = m_drukarka->plikWyjsciowy();
        // In the same folder, so that the final rename stays on one disk and replaces the file in
        // one step. The process number keeps two running programs apart: "/akta/a.pdf" in process
        // 4321 is written as "/akta/a.pdf.4321.tmp".
        m_plikTymczasowy = m_plikDocelowy + QStringLiteral(".%1.tmp").arg(QCoreApplication::applicationPid());
        m_drukarka->ustawPlikWyjsciowy(m_plikTymczasowy);
    }
    if (!m_malarz.begin(m_drukarka->urzadzenie())) {
        if (pdf)
            throw BladProgramu(QStringLiteral("Nie można zapisać pliku PDF.\n") + Miejsce());
        throw BladProgramu(QStringLiteral("Drukarka nie przyjęła wydruku.\n") + Miejsce());
    }
    // begin() gives the painter a default font and pen, so the remembered one no longer applies
    // and the next text must set it again.
    m_pioro.reset();
}

// Brings the painter's font and pen in line with czcionka() just before text is drawn. The last
// setting is remembered in m_pioro and compared whole, so a run of texts in one font skips the
// measuring below.
void ZadanieWydrukuQt::UstawPioro()
{
    const CzcionkaPlotna &c = czcionka();
    if (m_pioro && *m_pioro == c)
        return;
    m_pioro = c;
    QFont font(c.nazwa);
    int wysokosc = c.wysokosc;
    if (wysokosc > 0) {
        // A positive height is the cell height; the em size is a little smaller.
        QFont proba(c.nazwa);
        // The font is measured at 1000 pixels on the target device, and the ratio scales the
        // wanted height. If ascent and descent together make 1250, a cell of 50 gives 50 * 1000 /
        // 1250 = 40 pixels.
        proba.setPixelSize(1000);
        const QFontMetricsF m(proba, m_drukarka->urzadzenie());
        wysokosc = qMax(1, qRound(wysokosc * 1000.0 / (m.ascent() + m.descent())));
    } else {
        // A negative height is already the em size with its sign turned: -40 means 40 pixels. Zero
        // also comes here and is raised to 1 below, because Qt refuses a pixel size of 0.
        wysokosc = -wysokosc;
    }
    font.setPixelSize(qMax(1, wysokosc));
    font.setBold(c.styl & StylPogrubiony);
    font.setItalic(c.styl & StylKursywa);
    font.setUnderline(c.styl & StylPodkreslony);
    font.setStrikeOut(c.styl & StylPrzekreslony);
    m_malarz.setFont(font);
    m_malarz.setPen(c.kolor);
}

void ZadanieWydrukuQt::Tekst(int x, int y, const QString &tekst)
{
    UstawPioro();
    // The point is the top left corner of the text, not its baseline. The rectangle is merely big
    // enough not to limit the text, and drawing in a rectangle lets line breaks in it work.
    m_malarz.drawText(QRect(x, y, 1 << 20, 1 << 20), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, tekst);
}

void ZadanieWydrukuQt::Prostokat(int x1, int y1, int x2, int y2)
{
    // save() and restore() put back the text's pen and brush. Without them m_pioro would claim a
    // pen that is no longer set, and the next text would come out in black.
    m_malarz.save();
    // Width 0 is Qt's cosmetic pen: one device pixel at any scale.
    m_malarz.setPen(QPen(Qt::black, 0));
    m_malarz.setBrush(Qt::white);
    // QRect counts both of its corners as inside, hence the 1 taken off: from 10 to 20 it spans 10
    // to 19, a width of exactly 10.
    m_malarz.drawRect(QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1)));
    m_malarz.restore();
}

void ZadanieWydrukuQt::NowaStrona()
{
    if (!m_drukarka->nowaStrona())
        throw BladProgramu(QStringLiteral("Drukarka nie przyjęła kolejnej strony.\n") + Miejsce());
}

namespace {

// A PDF written to its end closes with its end-of-file marker.
bool PdfCaly(const QString &sciezka)
{
    QFile plik(sciezka);
    if (!plik.open(QIODevice::ReadOnly) || plik.size() < 16)
        return false;
    // Only the tail is read, so the check costs the same for any length. Sixteen bytes hold the
    // five of the marker and the line break after it; a shorter file was refused above.
    plik.seek(plik.size() - 16);
    return plik.read(16).contains("%%EOF");
}

} // namespace

void ZadanieWydrukuQt::Zakoncz()
{
    // Makes a second call, or one on a job never begun, do nothing.
    if (!m_malarz.isActive())
        return;
    // Ending the painter writes out the rest of the document, so the printer's state and the file
    // can be judged only afterwards.
    const bool udane = m_malarz.end();
    if (!udane || m_drukarka->blad())
        throw BladProgramu(QStringLiteral("Drukarka nie przyjęła wydruku.\n") + Miejsce());
    if (m_plikTymczasowy.isEmpty())
        return;
    if (!PdfCaly(m_plikTymczasowy))
        throw BladWeWy::zErrno(ENOSPC, m_plikDocelowy);
    if (::rename(QFile::encodeName(m_plikTymczasowy).constData(),
                 QFile::encodeName(m_plikDocelowy).constData()) != 0)
        throw BladWeWy::zErrno(errno, m_plikDocelowy);
    // The file now bears its final name, so the destructor has nothing to remove. m_plikDocelowy
    // stays set, and Miejsce() and PlikPdf() go on naming the finished file.
    m_plikTymczasowy.clear();
}
