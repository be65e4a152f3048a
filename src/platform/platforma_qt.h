// The Platforma of the running program, on Qt's widgets; print support through druk.h, the network
// through the plugin of pobieranie.h.
#pragma once

#include "platform/druk.h"
#include "platform/platforma.h"
#include "platform/zadanie_wydruku.h"

#include <QPainter>
#include <memory>
#include <optional>

class PlatformaQt : public Platforma
{
public:
    Odpowiedz Komunikat(QWidget *rodzic, const QString &tytul, const QString &tekst, Przyciski przyciski,
                        Ikona ikona = Ikona::Brak, Odpowiedz domyslna = Odpowiedz::OK) override;
    void PokazBlad(const QString &tekst) override;
    std::optional<QString> PoleWprowadzania(QWidget *rodzic, const QString &tytul, const QString &zacheta,
                                            const QString &poczatkowy = QString()) override;
    std::optional<QColor> WybierzKolor(QWidget *rodzic, const QColor &poczatkowy) override;
    std::optional<WybranaCzcionka> WybierzCzcionke(QWidget *rodzic,
                                                   const WybranaCzcionka &poczatkowa) override;
    std::optional<QString> DialogPliku(QWidget *rodzic, const OpcjeDialoguPliku &opcje) override;
    std::unique_ptr<ZadanieWydruku> DialogWydruku(QWidget *rodzic,
                                                  const OpcjeWydruku &opcje = OpcjeWydruku()) override;
    std::unique_ptr<ZadanieWydruku>
    PodgladWydruku(QWidget *rodzic, const OpcjeWydruku &opcje,
                   const std::function<void(ZadanieWydruku &)> &rysuj) override;
    bool UruchomProgram(const QString &liniaPolecen) override;
    void OtworzAdres(const QString &adres, const std::function<void()> &nieOtwarto = {}) override;
    int StanPolaczenia() override;
    bool Pobierz(const QString &adres, const QString &plik) override;
    std::optional<QByteArray> PobierzDane(const QString &adres, QString *blad) override;
    QDateTime Teraz() override;
    [[noreturn]] void ZakonczProces() override;

    // Limits of a download: the whole transfer, the size of the file, the size of data.
    int czasPobieraniaMs = 15000;
    qint64 limitPobierania = 64 * 1024;
    qint64 limitDanych = 1024 * 1024;
};

// The print dialog on a high-resolution printer: the system's printers and printing to a PDF file.
// A job ready to start on OK, nullptr when cancelled.
std::unique_ptr<ZadanieWydruku> OtworzDialogWydruku(QWidget *rodzic,
                                                    const OpcjeWydruku &opcje = OpcjeWydruku());
// Qt's print preview, then that dialog; as Platforma::PodgladWydruku.
std::unique_ptr<ZadanieWydruku> OtworzPodgladWydruku(QWidget *rodzic, const OpcjeWydruku &opcje,
                                                     const std::function<void(ZadanieWydruku &)> &rysuj);
// A job that writes the PDF file straight away, as the dialog's PDF choice does (beside it, then renamed
// over it when whole).
std::unique_ptr<ZadanieWydruku> OtworzZadaniePdf(const QString &plik);

// A print job painted on a printer (a real printer, or a PDF file at a fixed resolution).
class ZadanieWydrukuQt : public ZadanieWydruku
{
public:
    explicit ZadanieWydrukuQt(std::unique_ptr<Drukarka> drukarka);
    // The pages of a print preview: nothing is written anywhere.
    explicit ZadanieWydrukuQt(Drukarka &podglad);
    ~ZadanieWydrukuQt() override;

    int DpiX() const override;
    int DpiY() const override;
    void Rozpocznij() override;
    void Tekst(int x, int y, const QString &tekst) override;
    void Prostokat(int x1, int y1, int x2, int y2) override;
    void NowaStrona() override;
    void Zakoncz() override;
    QString PlikPdf() const override;

private:
    void UstawPioro();
    QString Miejsce() const;
    std::optional<CzcionkaPlotna> m_pioro; // the font last given to the painter
    QString m_plikDocelowy;                // the PDF file chosen in the dialog
    QString m_plikTymczasowy;              // where it is written until it is whole
    std::unique_ptr<Drukarka> m_wlasna;
    Drukarka *m_drukarka;
    bool m_podglad = false;
    QPainter m_malarz;
};
