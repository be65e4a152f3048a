// The main window with its issuer window and notepad, tied together as at program start, in a
// temporary working folder with a scripted platform.
#pragma once

#include "folder_testowy.h"

#include "app/okna.h"
#include "app/razarad.h"
#include "app/razarad_ui.h"
#include "platform/bledy.h"
#include "platform/platforma_qt.h"
#include "platform/platforma_skryptowa.h"
#include "print/czcionki.h"
#include "ui_firma.h"
#include "ui_logowania.h"

#include <functional>
#include <memory>

// A recorded job that hands its operations to the platform when the printout lets it go.
class ZadanieZachowane : public ZadanieWydrukuNagrywane
{
public:
    explicit ZadanieZachowane(QList<QList<Operacja>> &cel) : m_cel(cel) {}
    ~ZadanieZachowane() override { m_cel.append(operacje); }

private:
    QList<QList<Operacja>> &m_cel;
};

// The scripted platform whose print dialog either records at 600 dpi or is Qt's real dialog.
class PlatformaDrukarni : public PlatformaSkryptowa
{
public:
    std::unique_ptr<ZadanieWydruku> DialogWydruku(QWidget *rodzic, const OpcjeWydruku &opcje) override
    {
        dialogiWydruku.append(opcje);
        if (prawdziwyDialog)
            return OtworzDialogWydruku(rodzic, opcje);
        if (!plikPdf.isEmpty()) {
            // What the dialog hands over when the user chooses a PDF file.
            return std::make_unique<ZadanieWydrukuQt>(Druk::DrukarkaPdf(plikPdf));
        }
        if (wydrukiDoAnulowania > 0) {
            --wydrukiDoAnulowania;
            return nullptr;
        }
        return std::make_unique<ZadanieZachowane>(zadania);
    }

    std::unique_ptr<ZadanieWydruku>
    PodgladWydruku(QWidget *rodzic, const OpcjeWydruku &opcje,
                   const std::function<void(ZadanieWydruku &)> &rysuj) override
    {
        if (prawdziwyDialog)
            return OtworzPodgladWydruku(rodzic, opcje, rysuj);
        return PlatformaSkryptowa::PodgladWydruku(rodzic, opcje, rysuj);
    }

    bool prawdziwyDialog = false; // Qt's own print dialog and preview
    QString plikPdf;              // else, when set: a PDF job on this file without a dialog
    QList<QList<ZadanieWydrukuNagrywane::Operacja>> zadania; // every job that was started by a dialog
};

// The same operations in the same order: what the preview showed is what was printed.
inline bool TeSameOperacje(const QList<ZadanieWydrukuNagrywane::Operacja> &a,
                           const QList<ZadanieWydrukuNagrywane::Operacja> &b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (a[i].rodzaj != b[i].rodzaj || a[i].x1 != b[i].x1 || a[i].y1 != b[i].y1 || a[i].x2 != b[i].x2 ||
            a[i].y2 != b[i].y2 || a[i].tekst != b[i].tekst || !(a[i].czcionka == b[i].czcionka))
            return false;
    return true;
}

struct OknaWydrukow
{
    explicit OknaWydrukow(bool zPodfolderami = true) : folder(zPodfolderami)
    {
        skrypt.teraz = QDateTime(QDate(2024, 3, 5), QTime(10, 15, 30));
        UstawPlatforme(&skrypt);
        BiezacaCzcionkaWydruku() = DomyslnaCzcionkaWydruku();
        okno = std::make_unique<Todsetki_f>();
        firma = new Tfirma_f;
        notatnik = new Tlogowania_f;
        okna() = Okna{okno.get(), firma, nullptr, nullptr, nullptr, nullptr, nullptr, notatnik};
        PodlaczOkna(okna());
        ObsluzZdarzenie([this] { firma->FormCreate(); });
        ObsluzZdarzenie([this] { notatnik->FormCreate(); });
    }
    ~OknaWydrukow()
    {
        okna() = Okna();
        delete firma;
        delete notatnik;
        okno.reset();
        UstawPlatforme(nullptr);
    }
    Ui::Todsetki_f &ui() { return *okno->ui(); }

    // A calculation result of `n` breakdown entries, with "Drukuj wyliczone odsetki" enabled.
    void Wynik(int n)
    {
        WynikWyliczenia &w = okno->Wynik;
        for (int i = 0; i < n; ++i)
            w.RozbicieWyliczenia[i] = {QString::number(1000 + i) + QStringLiteral(".00"),
                                       QStringLiteral("2024-01-01"),
                                       QStringLiteral("2024-01-31"),
                                       QStringLiteral("11.25"),
                                       QStringLiteral("31"),
                                       QStringLiteral("9.55")};
        w.LacznieDniZwloki = 31 * n;
        w.RodzajWyliczenia = 1;
        ui().naleznoscgl->setText(QStringLiteral("1000.00"));
        ui().kwotaodsetek->setText(QStringLiteral("123.45"));
        w.WynikDostepny = true;
        okno->Timer1Timer();
    }

    // `n` rows in the results memory grid.
    void Pamiec(int n)
    {
        for (int w = 1; w <= n; ++w) {
            okno->pam.ustawKomorke(0, w, QString::number(w));
            okno->pam.ustawKomorke(1, w, QStringLiteral("100.00"));
            okno->pam.ustawKomorke(2, w, QStringLiteral("2024-01-01"));
            okno->pam.ustawKomorke(3, w, QStringLiteral("2024-01-31"));
            okno->pam.ustawKomorke(4, w, QStringLiteral("1.00"));
            okno->pam.ustawKomorke(5, w, QStringLiteral("31"));
            okno->pam.ustawKomorke(6, w, QStringLiteral("uwaga %1").arg(w));
        }
        okno->Timer1Timer();
    }

    // `n` periods in the rate-table grid, numbered in the ordinal column.
    void Tabela(int n)
    {
        for (int w = 0; w < 200; ++w)
            for (int k = 0; k < 5; ++k)
                okno->od.ustawKomorke(k, w, QString());
        for (int w = 0; w < n; ++w) {
            okno->od.ustawKomorke(0, w, QDate(2000, 1, 1).addMonths(w).toString(Qt::ISODate));
            okno->od.ustawKomorke(
                1, w,
                w + 1 < n ? QDate(2000, 1, 1).addMonths(w + 1).addDays(-1).toString(Qt::ISODate) : QString());
            okno->od.ustawKomorke(2, w, QStringLiteral("365"));
            okno->od.ustawKomorke(3, w, QString::number(10 + w));
            okno->od.ustawKomorke(4, w, QString::number(w + 1));
        }
    }

    // Opens the issuer window for a printout and starts it.
    void DrukujPrzezFirme(QAbstractButton *przycisk)
    {
        przycisk->click();
        firma->ui()->SpeedButton2->click();
    }

    FolderTestowy folder;
    PlatformaDrukarni skrypt;
    std::unique_ptr<Todsetki_f> okno;
    Tfirma_f *firma = nullptr;
    Tlogowania_f *notatnik = nullptr;
};
