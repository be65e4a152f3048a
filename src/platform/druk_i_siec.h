// What the program takes from Qt's print support and network libraries. Both live in a module loaded
// on first use (razarad-druk-siec.so): linked into the program they cost every start 2.5 ms and
// 1.7 MiB for what most starts never do. The program reaches the module only through this header:
// plain virtual calls and one table of functions, so it links neither library.
#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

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

struct DrukISiec
{
    static constexpr int Wersja = 3;
    int wersja = Wersja;
    // Qt's print dialog on a high-resolution printer whose job bears `nazwa` and whose printing to a
    // file offers `plikPdf`; nullptr when cancelled.
    Drukarka *(*DialogWydruku)(QWidget *rodzic, const QString &nazwa, const QString &plikPdf) = nullptr;
    // Qt's print preview of the same printer: `rysuj` paints on the preview's pages (false: it failed,
    // the preview closes). Its print button leads to the dialog above on that printer: the printer
    // chosen there, nullptr when the preview was closed or the dialog cancelled.
    Drukarka *(*PodgladWydruku)(QWidget *rodzic, const QString &nazwa, const QString &plikPdf,
                                const std::function<bool(Drukarka &)> &rysuj) = nullptr;
    // A high-resolution printer writing the PDF file, as the dialog hands it over when a user picks one.
    Drukarka *(*DrukarkaPdf)(const QString &plik) = nullptr;
    // A network interface that is up, running, not the loopback and has an address.
    bool (*SiecDostepna)() = nullptr;
    // GET over http or https within czasMs, at most limit bytes, TLS checked against the system's
    // certificates. A redirect is followed only to a safer or equally safe address, or with
    // tenSamSerwer only to the same scheme, host and port. False on any failure, with the reason in
    // Polish in *blad.
    bool (*Pobierz)(const QString &adres, int czasMs, qint64 limit, bool tenSamSerwer, QByteArray *dane,
                    QString *blad) = nullptr;
};

// The module's one exported function.
extern "C" const DrukISiec *razarad_druk_i_siec();
inline constexpr const char *NazwaFunkcjiModulu = "razarad_druk_i_siec";

// The module of this program: loaded once, on first call; nullptr when it cannot be loaded, with the
// reason in BladModuluDrukuISieci().
const DrukISiec *ModulDrukuISieci();
QString BladModuluDrukuISieci();
// Loads the module file given; nullptr with the reason in *blad when it is missing, damaged or of
// another version.
const DrukISiec *WczytajModulDrukuISieci(const QString &plik, QString *blad);
// A program with the module's code linked in hands it over here instead (the tests).
void UstawModulDrukuISieci(const DrukISiec *modul);
