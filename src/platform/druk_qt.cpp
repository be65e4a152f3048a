// Qt's print support behind druk.h.
#include "platform/druk.h"

#include <QAction>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScreen>

#include <memory>

namespace {

// A printer handed over: one it owns, or the preview's, which paints into its pages.
class DrukarkaNa : public Drukarka
{
public:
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

namespace Druk {

std::unique_ptr<Drukarka> DialogWydruku(QWidget *rodzic, const QString &nazwa, const QString &plikPdf)
{
    return PokazDialog(NowaDrukarka(nazwa, plikPdf), rodzic);
}

std::unique_ptr<Drukarka> PodgladWydruku(QWidget *rodzic, const QString &nazwa, const QString &plikPdf,
                                         const std::function<bool(Drukarka &)> &rysuj)
{
    auto drukarka = NowaDrukarka(nazwa, plikPdf);
    QPrintPreviewDialog podglad(&drukarka->drukarka(), rodzic);
    podglad.setObjectName(QStringLiteral("PodgladWydruku"));
    // Qt's default size shows an A4 page at about a third of its size: a page should be readable.
    if (const QScreen *ekran = rodzic ? rodzic->screen() : QGuiApplication::primaryScreen()) {
        const QRect obszar = ekran->availableGeometry();
        const int wysokosc = obszar.height() * 9 / 10;
        podglad.resize(qMin(obszar.width() * 9 / 10, wysokosc * 4 / 5), wysokosc);
    }
    QObject::connect(&podglad, &QPrintPreviewDialog::paintRequested, &podglad, [&](QPrinter *strony) {
        DrukarkaNa naStronach(strony);
        if (!rysuj(naStronach))
            QMetaObject::invokeMethod(&podglad, &QDialog::reject, Qt::QueuedConnection);
    });
    // The preview's print button leads to the print dialog every printout uses, with its options and
    // its safe PDF file, instead of Qt's own dialog printing straight from the preview.
    constexpr int Drukuj = 2;
    const QString tekstDrukuj = QCoreApplication::translate("QPrintPreviewDialog", "Print");
    const auto akcje = podglad.findChildren<QAction *>();
    for (QAction *akcja : akcje) {
        if (akcja->text() != tekstDrukuj)
            continue;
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
    drukarka->drukarka().setOutputFormat(QPrinter::PdfFormat);
    drukarka->drukarka().setOutputFileName(plik);
    return drukarka;
}

} // namespace Druk
