// What the program takes from Qt's print support, behind one header so that the rest of the platform
// layer and the tests' scripted platform need none of its headers.
#pragma once

#include <QString>
#include <functional>
#include <memory>

class QPaintDevice;
class QWidget;

// A printer chosen in the print dialog: a real one or a PDF file.
class Drukarka
{
public:
    virtual ~Drukarka() = default;
    // What a QPainter paints on.
    virtual QPaintDevice *urzadzenie() = 0;
    virtual bool pdf() const = 0;
    virtual QString plikWyjsciowy() const = 0;
    virtual void ustawPlikWyjsciowy(const QString &plik) = 0;
    virtual QString nazwa() const = 0;
    virtual bool nowaStrona() = 0;
    virtual void przerwij() = 0;
    virtual bool blad() const = 0;
};

namespace Druk {

// Qt's print dialog on a high-resolution printer whose job bears `nazwa` and whose printing to a
// file offers `plikPdf`; nullptr when cancelled.
std::unique_ptr<Drukarka> DialogWydruku(QWidget *rodzic, const QString &nazwa, const QString &plikPdf);
// Qt's print preview of the same printer: `rysuj` paints on the preview's pages (false: it failed,
// the preview closes). Its print button leads to the dialog above on that printer: the printer
// chosen there, nullptr when the preview was closed or the dialog cancelled.
std::unique_ptr<Drukarka> PodgladWydruku(QWidget *rodzic, const QString &nazwa, const QString &plikPdf,
                                         const std::function<bool(Drukarka &)> &rysuj);
// A high-resolution printer writing the PDF file, as the dialog hands it over when a user picks one.
std::unique_ptr<Drukarka> DrukarkaPdf(const QString &plik);

} // namespace Druk
