// Timing, not a test: 1 000 invoices imported from a CSV file, computed over the official commercial
// rates with the compensation, and saved as a PDF document; then a 5 MB file of 10 000 invoices imported
// alone. Prints the median of each over several runs:  bench_dokumenty [RUNS] [FOLDER to keep the PDF]
#include "documents/import_faktur.h"
#include "documents/tabele_dokumentu.h"
#include "documents/wydruk_dokumentu.h"
#include "folder_testowy.h"
#include "platform/platforma_qt.h"
#include "platform/pliki.h"

#include <QApplication>
#include <QDate>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Invoices of 2023 and 2024: paid late, paid in time and unpaid, amounts across the compensation's tiers.
QByteArray Faktury(int n, int dlugoscUwag)
{
    QByteArray csv = "Nr faktury;Kwota brutto;Termin płatności;Data zapłaty;Data transakcji;Uwagi\r\n";
    // Filler that brings a row to its size: with 430 characters and about 60 of data, 10 000 rows
    // come to roughly 5 MB.
    const QByteArray uwagi(dlugoscUwag, 'x');
    for (int i = 0; i < n; ++i) {
        // Due dates go forward by a week and start again after 100 invoices. The offset is at most
        // 693 days, so the last one is 2024-11-25.
        const QDate termin = QDate(2023, 1, 2).addDays(i * 7 % 700);
        // Every fifth invoice is unpaid. Of the others, those with i divisible by 3 are paid on
        // the due day and the rest 1 to 90 days late: i = 4 is unpaid, i = 3 is in time, i = 1 is
        // two days late.
        const QString zaplata =
            i % 5 == 4 ? QString() : termin.addDays(i % 3 == 0 ? 0 : 1 + i % 90).toString(Qt::ISODate);
        // The padding keeps three digits after the space and two after the comma. For i = 1 the
        // row begins "FV/2/2023;2 037,01 zł;09.01.2023;2023-01-11;", so the reader has to cope
        // with grouped amounts, a currency and two date formats.
        csv += QStringLiteral("FV/%1/%2;%3 %4,%5 zł;%6;%7;%8;")
                   .arg(i + 1)
                   .arg(termin.year())
                   .arg(1 + i % 97)
                   .arg(i * 37 % 1000, 3, 10, QLatin1Char('0'))
                   .arg(i % 100, 2, 10, QLatin1Char('0'))
                   .arg(termin.toString(QStringLiteral("dd.MM.yyyy")), zaplata,
                        termin.addDays(-30).toString(Qt::ISODate))
                   .toUtf8() +
               uwagi + "\r\n";
    }
    return csv;
}

// Takes the vector by value, so sorting leaves the caller's order alone. It needs at least one
// element, which the minimum of one run ensures; for an even number it returns the upper of the
// two middle values.
double Mediana(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    // Has to be set before QApplication is created, which reads it. A value given from outside is
    // kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplikacja(argc, argv);
    // atoi gives 0 for text that is not a number, and max turns that into one run. The default is
    // odd, so the median is a measured value.
    const int przebiegi = argc > 1 ? std::max(1, atoi(argv[1])) : 11;
    const QString zachowaj = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    FolderTestowy folder;

    const QString plik1000 = folder.plik(QStringLiteral("faktury_1000.csv"));
    // Both files are written before any clock starts, so making them is not part of the figures.
    ZapiszRekord(plik1000, Faktury(1000, 0));
    const QString plik10000 = folder.plik(QStringLiteral("faktury_10000.csv"));
    ZapiszRekord(plik10000, Faktury(10000, 430));
    const qint64 rozmiar = CzytajPlikTekstowy(plik10000).size();

    const QVector<TabelaDokumentu> tabele = TabeleDokumentu(NazwyTabel());
    // Takes the commercial rates by their place at the end of the list. A change of that order
    // would make the benchmark time another table. The reference points into tabele, which must
    // therefore stay alive and unchanged.
    const TabelaDokumentu &handlowa = tabele.last();
    const MagazynTabel magazyn(folder.sciezka());
    const KursyEuro kursy = WczytajKursyEuro(folder.sciezka());
    const QString pdf = folder.plik(QStringLiteral("wezwanie.pdf"));

    // The reader's own speed over whole files, past the window's limit of 500 rows.
    OpcjeImportu bezLimitu;
    bezLimitu.limit = 20000;
    std::vector<double> calosc, import, wyliczenie, druk, import10000;
    int wiersze = 0, strony = 0;
    for (int p = 0; p < przebiegi; ++p) {
        QElapsedTimer zegar;
        // The clock runs on through the three stages. t1, t2 and t3 are times since this start, so
        // a stage is the difference of two marks and t3 is the whole.
        zegar.start();
        const WynikImportu wynik = ImportujFakturyCsv(plik1000, bezLimitu);
        const double t1 = zegar.nsecsElapsed() / 1e6;
        DaneNoty dane;
        for (const WierszImportu &w : wynik.wiersze)
            dane.faktury.append(w.faktura);
        dane.rekompensata = true;
        dane.doDnia = QStringLiteral("2024-12-31");
        dane.zrodlo.tabela = StawkiTabeliDokumentu(handlowa, magazyn);
        dane.zrodlo.dataDzisiejsza = QStringLiteral("2024-12-31");
        const WynikNoty nota = WyliczNote(dane, kursy);
        // Without this check a refused computation would be timed as a very fast one.
        if (!nota.pozycje) {
            std::fprintf(stderr, "%s\n", qPrintable(nota.komunikat));
            return 1;
        }
        const double t2 = zegar.nsecsElapsed() / 1e6;
        DokumentDoDruku d;
        d.rodzaj = RodzajDokumentu::Wezwanie;
        d.numer = QStringLiteral("W/1/2024");
        d.data = QStringLiteral("2024-12-31");
        d.miejsce = QStringLiteral("Warszawa");
        d.wierzyciel = {QStringLiteral("Hurtownia Łąka Sp. z o.o."), QStringLiteral("ul. Polna 1"),
                        QStringLiteral("00-950 Warszawa")};
        d.dluznik = {QStringLiteral("Sklep Żabka"), QStringLiteral("ul. Długa 5")};
        d.rachunek = QStringLiteral("61109010140000071219812874");
        d.doDnia = dane.doDnia;
        d.odsetki = OdsetkiTabeli(handlowa);
        d.zRekompensata = true;
        d.pozycje = *nota.pozycje;
        RamaWydruku r;
        r.Rozpocznij(OtworzZadaniePdf(pdf));
        DrukujDokument(r, d);
        const double t3 = zegar.nsecsElapsed() / 1e6;
        import.push_back(t1);
        wyliczenie.push_back(t2 - t1);
        druk.push_back(t3 - t2);
        calosc.push_back(t3);
        // Counted after t3, so it costs no measured time. Each run has the same input, so keeping
        // the last run's counts is enough.
        wiersze = int(Sumy(d.pozycje, d.rodzaj).pozycje);
        strony = int(UlozDokument(d, 106).size());

        // The large import is timed apart and does not enter the total.
        zegar.restart();
        const WynikImportu duzy = ImportujFakturyCsv(plik10000, bezLimitu);
        import10000.push_back(zegar.nsecsElapsed() / 1e6);
        // A shortened import would look fast, so the number of rows is checked before the median
        // can be trusted to mean anything.
        if (duzy.wiersze.size() != 10000) {
            std::fprintf(stderr, "10 000 rows read as %d\n", int(duzy.wiersze.size()));
            return 1;
        }
    }
    if (!zachowaj.isEmpty())
        QFile::copy(pdf, zachowaj + QStringLiteral("/wezwanie_1000.pdf"));
    std::printf("1000 invoices, %d in the demand, %d pages, %d runs\n", wiersze, strony, przebiegi);
    std::printf("  import %.1f ms, computation %.1f ms, PDF %.1f ms\n", Mediana(import), Mediana(wyliczenie),
                Mediana(druk));
    std::printf("  median total %.1f ms\n", Mediana(calosc));
    std::printf("import of %lld bytes, 10000 invoices: median %.1f ms\n", rozmiar, Mediana(import10000));
    return 0;
}
