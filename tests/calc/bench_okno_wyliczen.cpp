// Timing through the main window of the capitalised simulation over ten years (3 650 steps to the end
// date) and of one capitalised calculation over the same range, with a table of 200 one-month rows.
// Prints the median of several runs, each started from the same state.
#include "okno_testowe.h"
#include "app/razarad_ui.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

const QString Start = QStringLiteral("2010-01-01");

// 200 one-month rows from January 2005, rates between 8.25 and 18.25 %, the last row open.
void UstawTabele(Todsetki_f &okno)
{
    const QDate pierwszy(2005, 1, 1);
    for (int w = 0; w < LiczbaWierszyTabeli; ++w) {
        const QDate od = pierwszy.addMonths(w);
        const bool ostatni = w == LiczbaWierszyTabeli - 1;
        okno.od.ustawKomorke(0, w, od.toString(Qt::ISODate));
        okno.od.ustawKomorke(1, w, ostatni ? QString() : od.addMonths(1).addDays(-1).toString(Qt::ISODate));
        okno.od.ustawKomorke(2, w, QStringLiteral("365"));
        okno.od.ustawKomorke(3, w, QString::number(8 + (w * 37) % 11) + QStringLiteral(".25"));
    }
}

double MedianaMs(int razy, const std::function<void()> &przygotuj, const std::function<void()> &zadanie)
{
    std::vector<double> czasy;
    for (int i = 0; i < razy; ++i) {
        przygotuj();
        QElapsedTimer zegar;
        zegar.start();
        zadanie();
        czasy.push_back(zegar.nsecsElapsed() / 1e6);
    }
    std::sort(czasy.begin(), czasy.end());
    return czasy[czasy.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplikacja(argc, argv);
    OknoTestowe t;
    Todsetki_f &okno = t.uruchom();
    okno.Timer1->stop();
    Ui::Todsetki_f &u = t.ui();
    UstawTabele(okno);
    u.kp2->click();
    const QString koniec = QDate::fromString(Start, Qt::ISODate).addDays(3650).toString(Qt::ISODate);

    const auto stanPoczatkowy = [&] {
        okno.Wynik = WynikWyliczenia{};
        u.kwota->setText(QStringLiteral("1000"));
        u.oddnia->setText(Start);
        u.dodnia->setText(koniec);
        for (QLineEdit *e : {u.naleznoscgl, u.kwotaodsetek, u.razem})
            e->clear();
        t.skrypt.komunikaty.clear();
        t.skrypt.wpisy = {QStringLiteral("1000000")}; // more than ten years of interest
        okno.Timer1Timer();                           // enables sb13
    };

    bool dobrze = true;
    const double symulacja = MedianaMs(5, stanPoczatkowy, [&] { u.sb13->click(); });
    // The last run must have reached the end date with a report, not stopped early.
    const QString oczekiwanyKoniec = QStringLiteral(" do ") + koniec;
    if (t.skrypt.komunikaty.size() != 1 || !t.skrypt.komunikaty.value(0).tekst.endsWith(oczekiwanyKoniec) ||
        u.dodnia->text() != koniec) {
        std::fprintf(stderr, "simulation did not run to %s: %s\n", qPrintable(koniec),
                     qPrintable(t.skrypt.komunikaty.value(0).tekst));
        dobrze = false;
    }
    const QString poSymulacji = u.kwotaodsetek->text();

    const double wyliczenie = MedianaMs(9, stanPoczatkowy, [&] { u.sb16->click(); });
    if (!t.skrypt.komunikaty.isEmpty() || u.kwotaodsetek->text() != poSymulacji) {
        std::fprintf(stderr, "sb16 gave %s, the simulation %s\n", qPrintable(u.kwotaodsetek->text()),
                     qPrintable(poSymulacji));
        dobrze = false;
    }

    std::printf("capitalised, %s..%s, 200 monthly rows, interest %s\n", qPrintable(Start), qPrintable(koniec),
                qPrintable(poSymulacji.trimmed()));
    std::printf("sb13 simulation, 3650 steps: median %.1f ms (5 runs)\n", symulacja);
    std::printf("sb16 calculation, 3651 days: median %.3f ms (9 runs)\n", wyliczenie);
    return dobrze ? 0 : 1;
}
