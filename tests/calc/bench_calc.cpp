// Timing of the capitalised calculation and of the capitalised simulation over
// ten years with a table of 200 one-month rows. Prints the median of several runs.
//   bench_calc szeroka | szeroka-symulacja   the widest table instead, once
#include "calc/daty.h"
#include "calc/wyliczenia.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string_view>
#include <vector>

namespace {

// Answers the calculation without a user, so that no timed run waits for input. The rate and the
// consent to it are fixed, the simulation sum is chosen by each run, and boxes are merely counted.
class Dialogi : public DialogiWyliczen
{
public:
    QString kwota;
    int raporty = 0, uwagi = 0;
    std::optional<QString> PytajStawke() override { return QStringLiteral("0.05"); }
    bool PotwierdzStawke(const QString &) override { return true; }
    std::optional<QString> PytajKwoteSymulacji() override { return kwota; }
    void Uwaga(const QString &) override { ++uwagi; }
    void Raport(const QString &) override { ++raporty; }
};

// 200 one-month rows from 2000-01, rates between 8 and 18 %, the last row open.
QVector<WierszTabeli> TabelaMiesieczna()
{
    QVector<WierszTabeli> t(LiczbaWierszyTabeli);
    QString od = QStringLiteral("2000-01-01");
    for (int i = 0; i < LiczbaWierszyTabeli; ++i) {
        QString ostatni = od;
        // Characters 5 and 6 of the date text are the month, so the loop stops on the last day of
        // the month of `od`; the day after it opens the next row, which leaves neither gap nor
        // overlap.
        while (NastepnyDzien(ostatni).mid(5, 2) == od.mid(5, 2))
            ostatni = NastepnyDzien(ostatni);
        // The rate jumps from row to row: 8.25 for i = 0, 12.25 for i = 1 (37 % 11 = 4), 16.25 for
        // i = 2. The empty to-date leaves row 200, which starts on 2016-08-01, open.
        t[i] = {od, i == LiczbaWierszyTabeli - 1 ? QString() : ostatni, QStringLiteral("365"),
                QString::number(8 + (i * 37) % 11) + QStringLiteral(".25")};
        od = NastepnyDzien(ostatni);
    }
    return t;
}

// Times each run on its own and returns the middle one, so a few slow runs do not shift the
// result. `razy` must be at least 1; for 101 runs the value returned is element 50 after sorting.
double MedianaMs(int razy, const std::function<void()> &zadanie)
{
    std::vector<double> czasy;
    for (int i = 0; i < razy; ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        zadanie();
        const auto t1 = std::chrono::steady_clock::now();
        czasy.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
    }
    std::sort(czasy.begin(), czasy.end());
    return czasy[czasy.size() / 2];
}

} // namespace

// The widest table: 200 overlapping rows over the whole calendar, so that 9999-12-29..9999-12-31
// takes all 200 rows, about 730 million days. Run under /usr/bin/time -v for time and peak memory.
int Szeroka(bool symulacja)
{
    QVector<WierszTabeli> tabela(LiczbaWierszyTabeli,
                                 {QStringLiteral("0001-01-01"), QStringLiteral("9999-12-30"),
                                  QStringLiteral("365"), QStringLiteral("0.001")});
    // One more day in the last row alone: 9999-12-31 lies in no other row, so the range has to end
    // in row 200.
    tabela.last().doDaty = QStringLiteral("9999-12-31");
    StanOkna s;
    s.kwota = QStringLiteral("1000");
    s.oddnia = QStringLiteral("9999-12-29");
    s.dodnia = QStringLiteral("9999-12-31");
    s.kapitalizacja = true;
    WynikWyliczenia w;
    Dialogi d;
    // A sum that the interest does not reach, so the simulation goes on to the end date.
    d.kwota = QStringLiteral("1e300");
    const auto t0 = std::chrono::steady_clock::now();
    if (symulacja)
        SymulujSplate(s, w, tabela, s.dodnia, d);
    else
        WyliczRazaradOdKwoty(s, w, tabela, s.dodnia, d);
    const auto t1 = std::chrono::steady_clock::now();
    std::printf("%s over 200 rows of 0001-01-01..9999-12-3x: %s, %s, %s, %d reports: %.1f s\n",
                symulacja ? "simulation" : "capitalised calculation", qPrintable(s.dodnia),
                qPrintable(s.kwotaodsetek.trimmed()), qPrintable(s.Label12), d.raporty,
                std::chrono::duration<double>(t1 - t0).count());
    return 0;
}

int main(int argc, char *argv[])
{
    if (argc > 1 && std::string_view(argv[1]) == "szeroka")
        return Szeroka(false);
    if (argc > 1 && std::string_view(argv[1]) == "szeroka-symulacja")
        return Szeroka(true);
    const QVector<WierszTabeli> tabela = TabelaMiesieczna();
    const QString dzis = QStringLiteral("2030-01-01");
    // 2000-01-01 + 3650 days: the simulation runs exactly 3650 steps to `koniec`.
    QString koniec = QStringLiteral("2000-01-01");
    for (int i = 0; i < 3650; ++i)
        koniec = NastepnyDzien(koniec);

    // A template that the timed blocks copy: the simulation may move `dodnia`, and a later run
    // must not start from what an earlier one left.
    StanOkna wzor;
    wzor.kwota = QStringLiteral("1000");
    wzor.oddnia = QStringLiteral("2000-01-01");
    wzor.dodnia = koniec;
    wzor.kapitalizacja = true;

    QString wynikWyliczenia;
    const double wyliczenie = MedianaMs(101, [&] {
        StanOkna s = wzor;
        WynikWyliczenia w;
        Dialogi d;
        WyliczRazaradOdKwoty(s, w, tabela, dzis, d);
        wynikWyliczenia =
            s.kwotaodsetek.trimmed() + QStringLiteral(", ") + s.Label11 + QStringLiteral(", ") + s.Label12;
    });

    QString wynikSymulacji;
    int raporty = 0;
    const double symulacja = MedianaMs(9, [&] {
        StanOkna s = wzor;
        WynikWyliczenia w;
        Dialogi d;
        // At 18.25 % or less, 1000 earns under 5300 in ten years even when capitalised, so this
        // sum lets the simulation take its 3650 steps.
        d.kwota = QStringLiteral("1000000");
        SymulujSplate(s, w, tabela, dzis, d);
        // Added up over the nine runs, so one report a run is printed as 9.
        raporty += d.raporty;
        wynikSymulacji = s.dodnia + QStringLiteral(", ") + s.kwotaodsetek.trimmed();
    });

    // The plain algorithm for comparison: a full calculation on every step.
    QString wynikPelny;
    const double pelna = MedianaMs(3, [&] {
        StanOkna s = wzor;
        WynikWyliczenia w;
        Dialogi d;
        s.dodnia = s.oddnia;
        // The end date is moved before the calculation, so the first range is two days long and
        // the last one ends on `koniec`, 2009-12-29. The loop compares texts and relies on
        // `koniec` having been built by the same NastepnyDzien steps.
        do {
            s.dodnia = NastepnyDzien(s.dodnia);
            WyliczRazaradOdKwoty(s, w, tabela, dzis, d);
        } while (s.dodnia != koniec);
        wynikPelny = s.dodnia + QStringLiteral(", ") + s.kwotaodsetek.trimmed();
    });

    std::printf("capitalised calculation, 10 years (%s): median %.3f ms\n", qPrintable(wynikWyliczenia),
                wyliczenie);
    std::printf("capitalised simulation, 3650 steps, 200 one-month rows (%s, %d reports): median %.3f ms\n",
                qPrintable(wynikSymulacji), raporty, symulacja);
    std::printf("same simulation as 3650 full calculations (%s): median %.3f ms\n", qPrintable(wynikPelny),
                pelna);
    // The benchmark is also a check: the exit code is 1 when the simulation and the repeated full
    // calculations end with a different date or different interest.
    return wynikSymulacji == wynikPelny ? 0 : 1;
}
