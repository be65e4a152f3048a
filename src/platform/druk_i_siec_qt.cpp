// Qt's print support and network behind druk_i_siec.h.
#include "platform/druk_i_siec.h"

#include <QAction>
#include <QCoreApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QNetworkAccessManager>
#include <QNetworkInterface>
#include <QNetworkReply>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScreen>
#include <QTimer>
#include <QUrl>

#include <memory>

namespace {

// A printer handed over: one it owns, or the preview's, which paints into its pages.
class DrukarkaNa : public Drukarka
{
public:
    // The printer is borrowed: it must outlive this object, which never deletes it.
    explicit DrukarkaNa(QPrinter *drukarka) : m_drukarka(drukarka) {}
    QPrinter &drukarka() { return *m_drukarka; }

    QPaintDevice *urzadzenie() override { return m_drukarka; }
    bool pdf() const override { return m_drukarka->outputFormat() == QPrinter::PdfFormat; }
    QString plikWyjsciowy() const override { return m_drukarka->outputFileName(); }
    void ustawPlikWyjsciowy(const QString &plik) override { m_drukarka->setOutputFileName(plik); }
    QString nazwa() const override { return m_drukarka->printerName(); }
    bool nowaStrona() override { return m_drukarka->newPage(); }
    void przerwij() override { m_drukarka->abort(); }
    bool blad() const override { return m_drukarka->printerState() == QPrinter::Error; }

protected:
    QPrinter *m_drukarka;
};

class DrukarkaQt : public DrukarkaNa
{
public:
    // The base is built before m_wlasna exists, so it starts with null and gets the address in the
    // body. Nothing may use the printer through the base before that.
    DrukarkaQt() : DrukarkaNa(nullptr), m_wlasna(QPrinter::HighResolution) { m_drukarka = &m_wlasna; }

private:
    QPrinter m_wlasna;
};

std::unique_ptr<DrukarkaQt> NowaDrukarka(const QString &nazwa, const QString &plikPdf)
{
    auto drukarka = std::make_unique<DrukarkaQt>();
    QPrinter &p = drukarka->drukarka();
    p.setDocName(nazwa);
    if (!plikPdf.isEmpty()) {
        // The print dialog offers this file for printing to a file. A ".pdf" name switches the printer
        // to PDF; back to the system's printer, which keeps the name, when there is one.
        p.setOutputFileName(plikPdf);
        p.setOutputFormat(QPrinter::NativeFormat);
    }
    return drukarka;
}

// Takes the printer over. A cancelled dialog destroys it with the parameter; an accepted one
// passes the same object on, now carrying the settings chosen by the user.
std::unique_ptr<Drukarka> PokazDialog(std::unique_ptr<DrukarkaQt> drukarka, QWidget *rodzic)
{
    // Without a printer queue Qt offers only "print to PDF", which is what such a user wants.
    QPrintDialog dialog(&drukarka->drukarka(), rodzic);
    // The printouts always print all their pages; a page range would be silently ignored.
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    if (dialog.exec() != QDialog::Accepted)
        return nullptr;
    return drukarka;
}

} // namespace

namespace DrukISiec {

std::unique_ptr<Drukarka> DialogWydruku(QWidget *rodzic, const QString &nazwa, const QString &plikPdf)
{
    return PokazDialog(NowaDrukarka(nazwa, plikPdf), rodzic);
}

std::unique_ptr<Drukarka> PodgladWydruku(QWidget *rodzic, const QString &nazwa, const QString &plikPdf,
                                         const std::function<bool(Drukarka &)> &rysuj)
{
    // One printer serves both the preview and the later dialog, so page settings changed in the
    // preview are still there when the user goes on to print.
    auto drukarka = NowaDrukarka(nazwa, plikPdf);
    QPrintPreviewDialog podglad(&drukarka->drukarka(), rodzic);
    podglad.setObjectName(QStringLiteral("PodgladWydruku"));
    // Qt's default size shows an A4 page at about a third of its size: a page should be readable.
    if (const QScreen *ekran = rodzic ? rodzic->screen() : QGuiApplication::primaryScreen()) {
        const QRect obszar = ekran->availableGeometry();
        // Nine tenths of the free height, with a width of four fifths of that, capped at nine
        // tenths of the screen. A free area of 1920 x 1040 gives 748 x 936; one 800 wide gives 720
        // x 936.
        const int wysokosc = obszar.height() * 9 / 10;
        podglad.resize(qMin(obszar.width() * 9 / 10, wysokosc * 4 / 5), wysokosc);
    }
    QObject::connect(&podglad, &QPrintPreviewDialog::paintRequested, &podglad, [&](QPrinter *strony) {
        // A wrapper for this one call: the pages belong to the preview, so `rysuj` must not keep
        // the reference.
        DrukarkaNa naStronach(strony);
        if (!rysuj(naStronach))
            QMetaObject::invokeMethod(&podglad, &QDialog::reject, Qt::QueuedConnection);
    });
    // The preview's print button leads to the print dialog every printout uses, with its options and
    // its safe PDF file, instead of Qt's own dialog printing straight from the preview.
    constexpr int Drukuj = 2;
    // The action is recognised by its caption, translated in the same context as Qt's own, so the
    // match holds in the current interface language. When no caption matches, Qt's button keeps
    // its own behaviour.
    const QString tekstDrukuj = QCoreApplication::translate("QPrintPreviewDialog", "Print");
    const auto akcje = podglad.findChildren<QAction *>();
    for (QAction *akcja : akcje) {
        if (akcja->text() != tekstDrukuj)
            continue;
        // Without this Qt's own handler would run beside the new one. Drukuj is 2 so that it
        // differs from QDialog's Rejected (0) and Accepted (1).
        QObject::disconnect(akcja, nullptr, &podglad, nullptr);
        QObject::connect(akcja, &QAction::triggered, &podglad, [&podglad] { podglad.done(Drukuj); });
    }
    if (podglad.exec() != Drukuj)
        return nullptr;
    return PokazDialog(std::move(drukarka), rodzic);
}

std::unique_ptr<Drukarka> DrukarkaPdf(const QString &plik)
{
    auto drukarka = std::make_unique<DrukarkaQt>();
    // Set explicitly, so that a file name without the ".pdf" ending also gives a PDF.
    drukarka->drukarka().setOutputFormat(QPrinter::PdfFormat);
    drukarka->drukarka().setOutputFileName(plik);
    return drukarka;
}

bool SiecDostepna()
{
    // One interface must meet all the conditions itself. Only local state is read and nothing is
    // sent, so true does not mean that a given server can be reached.
    const auto interfejsy = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &interfejs : interfejsy) {
        const auto flagi = interfejs.flags();
        if ((flagi & QNetworkInterface::IsUp) && (flagi & QNetworkInterface::IsRunning) &&
            !(flagi & QNetworkInterface::IsLoopBack) && !interfejs.addressEntries().isEmpty())
            return true;
    }
    return false;
}

} // namespace DrukISiec

namespace {

// The reason a transfer failed, as the messages show it.
QString Powod(QNetworkReply *odpowiedz)
{
    // The status is missing when no HTTP answer came, as with an unknown host; Qt's error text is
    // used then. A 404 gives "serwer odpowiedział: 404 Not Found", and trimming drops the blank
    // left by an empty reason.
    const QVariant status = odpowiedz->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (status.isValid() && status.toInt() >= 300)
        return QStringLiteral("serwer odpowiedział: %1 %2")
            .arg(status.toInt())
            .arg(odpowiedz->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString())
            .trimmed();
    return odpowiedz->errorString();
}

bool TenSamSerwer(const QUrl &a, const QUrl &b)
{
    // The default port stands in for one not written, so an https address with ":443" equals one
    // without. Taking it from `a` alone is enough, because differing schemes already fail the
    // comparison.
    const int port = a.scheme() == QLatin1String("https") ? 443 : 80;
    return a.scheme() == b.scheme() && a.host().compare(b.host(), Qt::CaseInsensitive) == 0 &&
           a.port(port) == b.port(port);
}

} // namespace

namespace DrukISiec {

// Blocks the caller in a local event loop until the transfer ends. `dane` must not be null and
// should come in empty, since bytes are appended and its whole size is held against `limit`;
// `blad` may be null.
bool Pobierz(const QString &adres, int czasMs, qint64 limit, bool tenSamSerwer, QByteArray *dane,
             QString *blad)
{
    QString powod;
    // Every return goes through here, so success also overwrites an old text in *blad, with an
    // empty one.
    const auto wynik = [&](bool udane) {
        if (blad)
            *blad = powod;
        return udane;
    };
    const QUrl url(adres);
    if (!url.isValid() || (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https"))) {
        powod = QStringLiteral("to nie jest adres http ani https");
        return wynik(false);
    }
    QNetworkAccessManager siec;
    QNetworkRequest zadanie(url);
    // Under the user-verified policy Qt waits at each redirect until redirectAllowed is emitted,
    // which the handler below does. The other policy lets Qt itself refuse a step from https to
    // http.
    zadanie.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         tenSamSerwer ? QNetworkRequest::UserVerifiedRedirectPolicy
                                      : QNetworkRequest::NoLessSafeRedirectPolicy);
    zadanie.setMaximumRedirectsAllowed(5);
    QNetworkReply *odpowiedz = siec.get(zadanie);
    // Remembers why abort() was called: Qt reports each such abort as the same cancelled
    // operation, which would hide the reason from the user.
    enum class Przerwane { Nie, Czas, Rozmiar, Przekierowanie } przerwane = Przerwane::Nie;
    QEventLoop petla;
    QTimer zegar;
    zegar.setSingleShot(true);
    QObject::connect(&zegar, &QTimer::timeout, odpowiedz, [&] {
        przerwane = Przerwane::Czas;
        odpowiedz->abort();
    });
    QObject::connect(odpowiedz, &QNetworkReply::readyRead, odpowiedz, [&] {
        *dane += odpowiedz->readAll();
        // Checked as the data arrives, so an oversized answer is cut off early without relying on
        // its declared length. Exactly `limit` bytes still pass.
        if (dane->size() > limit) {
            przerwane = Przerwane::Rozmiar;
            odpowiedz->abort();
        }
    });
    QObject::connect(odpowiedz, &QNetworkReply::redirected, odpowiedz, [&](const QUrl &cel) {
        if (!tenSamSerwer)
            return;
        // Each target is compared with the address first asked for, so a chain of redirects cannot
        // drift to another server step by step.
        if (TenSamSerwer(url, cel)) {
            emit odpowiedz->redirectAllowed();
            return;
        }
        przerwane = Przerwane::Przekierowanie;
        powod = QStringLiteral("przekierowanie na inny serwer odrzucone (%1)").arg(cel.toString());
        odpowiedz->abort();
    });
    QObject::connect(odpowiedz, &QNetworkReply::finished, &petla, &QEventLoop::quit);
    // Started once and never restarted, so the time covers the whole transfer with its redirects,
    // not the pauses between chunks.
    zegar.start(czasMs);
    // A reply already finished may have no signal left to end the loop. Leaving out user input
    // keeps clicks and keys from starting other work in the program while this call waits.
    if (!odpowiedz->isFinished())
        petla.exec(QEventLoop::ExcludeUserInputEvents);
    // Takes what is left after the last readyRead. An aborted reply is closed and has nothing to
    // read.
    if (odpowiedz->isOpen() && przerwane == Przerwane::Nie)
        *dane += odpowiedz->readAll();
    // Those last bytes did not pass the check in the readyRead handler.
    if (przerwane == Przerwane::Nie && dane->size() > limit)
        przerwane = Przerwane::Rozmiar;
    // The abort reasons come before Qt's error; a refused redirect has already set its text. 2500
    // ms reads as 2.5 s, while a limit of 1536 bytes reads as 1 KiB, the division being whole.
    if (przerwane == Przerwane::Czas)
        powod = QStringLiteral("serwer nie odpowiedział w ciągu %1 s").arg(czasMs / 1000.0);
    else if (przerwane == Przerwane::Rozmiar)
        powod = QStringLiteral("odpowiedź jest większa niż %1 KiB").arg(limit / 1024);
    else if (przerwane == Przerwane::Nie && odpowiedz->error() != QNetworkReply::NoError)
        powod = Powod(odpowiedz);
    const bool udane = przerwane == Przerwane::Nie && odpowiedz->error() == QNetworkReply::NoError;
    odpowiedz->deleteLater();
    // A part of an answer must not be taken for a complete one.
    if (!udane)
        dane->clear();
    return wynik(udane);
}

} // namespace DrukISiec
