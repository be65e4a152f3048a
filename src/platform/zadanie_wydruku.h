// The printer canvas of one print job, in device coordinates.
#pragma once

#include <QColor>
#include <QList>
#include <QString>

// Style bits of a font: bold, italic, underline, strike-out.
enum StylCzcionki : quint8 { StylPogrubiony = 1, StylKursywa = 2, StylPodkreslony = 4, StylPrzekreslony = 8 };

struct CzcionkaPlotna
{
    QString nazwa;
    int wysokosc = 0; // device pixels; negative: character height without internal leading
    quint8 styl = 0;
    QColor kolor = Qt::black;
    bool operator==(const CzcionkaPlotna &) const = default;
};

class ZadanieWydruku
{
public:
    virtual ~ZadanieWydruku() = default;

    virtual int DpiX() const = 0;
    virtual int DpiY() const = 0;
    CzcionkaPlotna &czcionka() { return m_czcionka; }
    const CzcionkaPlotna &czcionka() const { return m_czcionka; }

    // Starts the job (the canvas font may be set before); throws BladProgramu when the printer or
    // the output file refuses it.
    virtual void Rozpocznij() = 0;
    // Text in the current font with its top-left corner at (x, y).
    virtual void Tekst(int x, int y, const QString &tekst) = 0;
    // Thin black outline, white fill.
    virtual void Prostokat(int x1, int y1, int x2, int y2) = 0;
    virtual void NowaStrona() = 0;
    // Ends the job: the printer receives the pages. Throws BladProgramu when it refuses them.
    virtual void Zakoncz() = 0;
    // The PDF file the job writes when the user chose printing to a file; empty for a printer.
    virtual QString PlikPdf() const { return QString(); }

private:
    CzcionkaPlotna m_czcionka;
};

// Records every call; used by tests.
class ZadanieWydrukuNagrywane : public ZadanieWydruku
{
public:
    enum class Rodzaj { Poczatek, Tekst, Prostokat, NowaStrona, Koniec };
    struct Operacja
    {
        Rodzaj rodzaj;
        int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        QString tekst;
        CzcionkaPlotna czcionka;
    };

    explicit ZadanieWydrukuNagrywane(int dpiX = 600, int dpiY = 600) : m_dpiX(dpiX), m_dpiY(dpiY) {}
    int DpiX() const override { return m_dpiX; }
    int DpiY() const override { return m_dpiY; }
    void Rozpocznij() override;
    void Tekst(int x, int y, const QString &tekst) override;
    void Prostokat(int x1, int y1, int x2, int y2) override;
    void NowaStrona() override;
    void Zakoncz() override;
    QString PlikPdf() const override { return plikPdf; }

    QList<Operacja> operacje;
    QString plikPdf; // as if the user had chosen printing to this file

private:
    int m_dpiX;
    int m_dpiY;
};
