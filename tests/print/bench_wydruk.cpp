// Timing of a full 500-row summary printed into a PDF file, from the click on "Rozpocznij wydruk"
// to the closed file; prints the median of several runs. With a folder argument it also leaves one
// PDF of each printout there (a real calculation over the statutory rates since 2016) for viewing.
#include "wydruki_testowe.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QStringEncoder>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// The statutory late-payment rates from 2016, the last row open-ended.
const char *const Stawki[][2] = {{"2016-01-01", "7"},    {"2020-03-18", "6.5"},  {"2020-04-09", "6"},
                                 {"2020-05-29", "5.6"},  {"2021-10-07", "6"},    {"2021-11-04", "6.75"},
                                 {"2021-12-09", "7.25"}, {"2022-01-05", "7.75"}, {"2022-02-09", "8.25"},
                                 {"2022-03-09", "9"},    {"2022-04-07", "10"},   {"2022-05-06", "10.75"},
                                 {"2022-06-09", "11.5"}, {"2022-07-08", "12"},   {"2022-09-08", "12.25"},
                                 {"2023-09-07", "11.5"}, {"2023-10-05", "11.25"}};

// Runs the four printouts through one set of windows, in an order that matters: the calculation
// needs the rate table, and the issuer's lines typed for the first PDF come back by themselves for
// the second.
void Przyklady(const QString &folder)
{
    OknaWydrukow t;
    // A fixed clock keeps the date and time in the printed stamps the same on every run.
    t.skrypt.teraz = QDateTime(QDate(2024, 3, 5), QTime(10, 15, 30));
    Todsetki_f &okno = *t.okno;
    const int n = int(std::size(Stawki));
    for (int w = 0; w < n; ++w) {
        okno.od.ustawKomorke(0, w, QString::fromLatin1(Stawki[w][0]));
        // Each period ends the day before the next one starts, so the first runs from 2016-01-01
        // to 2020-03-17. The last row has no successor and gets an empty end date.
        okno.od.ustawKomorke(1, w,
                             w + 1 < n ? QDate::fromString(QString::fromLatin1(Stawki[w + 1][0]), Qt::ISODate)
                                             .addDays(-1)
                                             .toString(Qt::ISODate)
                                       : QString());
        okno.od.ustawKomorke(2, w, QStringLiteral("365"));
        okno.od.ustawKomorke(3, w, QString::fromLatin1(Stawki[w][1]));
        // The ordinal is required: a table row without one is left out of the printout.
        okno.od.ustawKomorke(4, w, QString::number(w + 1));
    }
    t.ui().r1->setText(QStringLiteral("Odsetki ustawowe za opóźnienie"));
    t.ui().kwota->setText(QStringLiteral("12500.00"));
    t.ui().oddnia->setText(QStringLiteral("2021-06-15"));
    // With this start and end the debt spans 14 of the 17 rates, from 5.6 to 11.25.
    t.ui().dodnia->setText(QStringLiteral("2024-03-05"));
    t.ui().sb16->click();
    // Called by hand, as no event loop is running here to fire a timer.
    okno.Timer1Timer();

    t.skrypt.plikPdf = folder + QStringLiteral("/wyliczenie.pdf");
    t.ui().sb18->click();
    Ui::Tfirma_f &f = *t.firma->ui();
    f.firma1->setText(QStringLiteral("Przedsiębiorstwo Handlowe „Łąka” sp. z o.o."));
    f.firma2->setText(QStringLiteral("ul. Źródlana 12"));
    f.firma3->setText(QStringLiteral("00-950 Warszawa"));
    f.firma4->setText(QStringLiteral("NIP 525-000-00-00"));
    f.firma5->setText(QStringLiteral("Bank Przykładowy S.A."));
    f.firma6->setText(QStringLiteral("12 3456 7890 0000 0000 1234 5678"));
    f.odbiorca1->setText(QStringLiteral("Jan Kowalski"));
    f.odbiorca2->setText(QStringLiteral("Zakład Usług Różnych"));
    f.odbiorca3->setText(QStringLiteral("ul. Długa 5, 31-147 Kraków"));
    f.nipodbiorcy->setText(QStringLiteral("NIP 676-000-00-00"));
    f.SpeedButton2->click();

    t.ui().sb10->click();
    // More rows than the 25 that fit on the first page below the blocks, so the sample also shows
    // the page break.
    t.Pamiec(40);
    t.skrypt.plikPdf = folder + QStringLiteral("/zestawienie.pdf");
    t.ui().SpeedButton2->click();
    t.firma->ui()->SpeedButton2->click();

    t.skrypt.plikPdf = folder + QStringLiteral("/tabela.pdf");
    okno.Timer1Timer();
    t.ui().sb1->click();

    // Written before the notepad opens, because the file is read at opening, and in windows-1250,
    // the encoding it is read with.
    ZapiszPlik(
        t.folder.plik(QStringLiteral("RAZARAD/siec.dat")),
        QStringEncoder("windows-1250")
            .encode(QStringLiteral("Wersja sieciowa programu.\r\nBazy tabel leżą w folderze wspólnym.\r\n")));
    t.ui().Osieci1->trigger();
    t.skrypt.plikPdf = folder + QStringLiteral("/notatnik.pdf");
    t.notatnik->ui()->SpeedButton3->click();
    for (const QString &blad : std::as_const(t.skrypt.bledy))
        std::printf("error: %s\n", qPrintable(blad));
}

} // namespace

// Times only the last click of each round and returns 1 as soon as one round reports an error or
// leaves no PDF.
int main(int argc, char *argv[])
{
    // Must come before QApplication is constructed, which is when Qt picks its platform plugin.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplikacja(argc, argv);
    if (argc > 1)
        Przyklady(QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath());

    // An odd number, so that after sorting element 9 / 2 = 4 is the true median, with four runs on
    // either side.
    constexpr int Razy = 9;
    std::vector<double> czasy;
    for (int i = 0; i < Razy; ++i) {
        // New windows and a new folder in each round keep the setup outside the measured time.
        OknaWydrukow t;
        t.Pamiec(500);
        t.skrypt.plikPdf = t.folder.plik(QStringLiteral("zestawienie.pdf"));
        t.ui().SpeedButton2->click();
        QElapsedTimer zegar;
        zegar.start();
        t.firma->ui()->SpeedButton2->click();
        // Nanoseconds to milliseconds: 2500000 becomes 2.5.
        czasy.push_back(zegar.nsecsElapsed() / 1e6);
        // QFileInfo gives size 0 for a missing file as well as an empty one, so both count as
        // failure.
        if (!t.skrypt.bledy.isEmpty() || QFileInfo(t.skrypt.plikPdf).size() == 0) {
            std::printf("printing failed\n");
            return 1;
        }
    }
    std::sort(czasy.begin(), czasy.end());
    std::printf("500-row summary into a PDF: median %.1f ms of %d runs (min %.1f, max %.1f)\n",
                czasy[Razy / 2], Razy, czasy.front(), czasy.back());
    return 0;
}
