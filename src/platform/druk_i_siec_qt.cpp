// The module: Qt's print support and network behind the table of druk_i_siec.h.
#include "platform/druk_i_siec.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkInterface>
#include <QNetworkReply>
#include <QPrintDialog>
#include <QPrinter>
#include <QTimer>
#include <QUrl>

#include <memory>

namespace {

class DrukarkaQt : public Drukarka
{
public:
    DrukarkaQt() : m_drukarka(QPrinter::HighResolution) {}
    QPrinter &drukarka() { return m_drukarka; }

    QPaintDevice *urzadzenie() override { return &m_drukarka; }
    bool pdf() const override { return m_drukarka.outputFormat() == QPrinter::PdfFormat; }
    QString plikWyjsciowy() const override { return m_drukarka.outputFileName(); }
    void ustawPlikWyjsciowy(const QString &plik) override { m_drukarka.setOutputFileName(plik); }
    QString nazwa() const override { return m_drukarka.printerName(); }
    bool nowaStrona() override { return m_drukarka.newPage(); }
    void przerwij() override { m_drukarka.abort(); }
    bool blad() const override { return m_drukarka.printerState() == QPrinter::Error; }

private:
    QPrinter m_drukarka;
};

Drukarka *DialogWydruku(QWidget *rodzic)
{
    // Without a printer queue Qt offers only "print to PDF", which is what such a user wants.
    auto drukarka = std::make_unique<DrukarkaQt>();
    QPrintDialog dialog(&drukarka->drukarka(), rodzic);
    // The printouts always print all their pages; a page range would be silently ignored.
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    if (dialog.exec() != QDialog::Accepted)
        return nullptr;
    return drukarka.release();
}

Drukarka *DrukarkaPdf(const QString &plik)
{
    auto drukarka = std::make_unique<DrukarkaQt>();
    drukarka->drukarka().setOutputFormat(QPrinter::PdfFormat);
    drukarka->drukarka().setOutputFileName(plik);
    return drukarka.release();
}

bool SiecDostepna()
{
    const auto interfejsy = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &interfejs : interfejsy) {
        const auto flagi = interfejs.flags();
        if ((flagi & QNetworkInterface::IsUp) && (flagi & QNetworkInterface::IsRunning) &&
            !(flagi & QNetworkInterface::IsLoopBack) && !interfejs.addressEntries().isEmpty())
            return true;
    }
    return false;
}

bool Pobierz(const QString &adres, int czasMs, qint64 limit, QByteArray *dane)
{
    const QUrl url(adres);
    if (!url.isValid() || (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https")))
        return false;
    QNetworkAccessManager siec;
    QNetworkRequest zadanie(url);
    zadanie.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    QNetworkReply *odpowiedz = siec.get(zadanie);
    bool zaDuzo = false;
    QEventLoop petla;
    QTimer zegar;
    zegar.setSingleShot(true);
    QObject::connect(&zegar, &QTimer::timeout, odpowiedz, &QNetworkReply::abort);
    QObject::connect(odpowiedz, &QNetworkReply::readyRead, odpowiedz, [&] {
        *dane += odpowiedz->readAll();
        if (dane->size() > limit) {
            zaDuzo = true;
            odpowiedz->abort();
        }
    });
    QObject::connect(odpowiedz, &QNetworkReply::finished, &petla, &QEventLoop::quit);
    zegar.start(czasMs);
    if (!odpowiedz->isFinished())
        petla.exec(QEventLoop::ExcludeUserInputEvents);
    if (odpowiedz->isOpen())
        *dane += odpowiedz->readAll();
    const bool udane = !zaDuzo && odpowiedz->error() == QNetworkReply::NoError && dane->size() <= limit;
    odpowiedz->deleteLater();
    return udane;
}

} // namespace

extern "C" Q_DECL_EXPORT const DrukISiec *razarad_druk_i_siec()
{
    static const DrukISiec modul{DrukISiec::Wersja, DialogWydruku, DrukarkaPdf, SiecDostepna, Pobierz};
    return &modul;
}
