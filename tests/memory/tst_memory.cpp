// Results memory, summary files and the spreadsheet export.
#include "calc/liczby.h"
#include "memory/arkusze.h"
#include "memory/dialogi_zestawienia.h"
#include "memory/pamiec.h"
#include "memory/zestawienie.h"
#include "platform/bledy.h"
#include "platform/foldery_dialogow.h"
#include "platform/platforma_skryptowa.h"

#include "czytnik_xlsx.h"
#include "folder_testowy.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

#include <memory>

#include <clocale>
#include <csignal>
#include <cstdio>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// First cell where two summaries differ, as "(column, row): 'a' != 'b'"; empty when equal.
QString Roznica(const Zestawienie &a, const Zestawienie &b)
{
    // Columns count from 0 and rows from 1. The two cell texts go into one arg call on purpose: it
    // replaces both placeholders in a single pass, so a cell that itself contains "%4" is printed
    // as it is.
    for (int k = 0; k < Zestawienie::LiczbaKolumn; ++k)
        for (int w = 1; w <= Zestawienie::LiczbaWierszy; ++w)
            if (a.komorka(k, w) != b.komorka(k, w))
                return QStringLiteral("(%1, %2): '%3' != '%4'")
                    .arg(k)
                    .arg(w)
                    .arg(a.komorka(k, w), b.komorka(k, w));
    return QString();
}

// A macro and not a function, because QVERIFY2 fails by returning from the function it stands in;
// in a helper the test would carry on. The do/while makes it one statement, so it can follow an if
// without braces. An argument must not be called roznica, since the inner variable would hide it.
#define POROWNAJ_ZESTAWIENIA(a, b)                                                                           \
    do {                                                                                                     \
        const QString roznica = Roznica(a, b);                                                               \
        QVERIFY2(roznica.isEmpty(), qPrintable(roznica));                                                    \
    } while (false)

// Fills from column 0 on; with a shorter list the remaining cells of the row keep what they held.
void UstawWiersz(Zestawienie &z, int w, const QStringList &komorki)
{
    for (int k = 0; k < komorki.size(); ++k)
        z.ustawKomorke(k, w, komorki.at(k));
}

// Entry i of the fixture: principal i × 100, interest i, i days.
WpisPamieci WpisNr(int i)
{
    // The day is padded to two digits so that the date keeps its 10 characters: entry 4 starts on
    // 2024-01-04. The number of days is just i and does not agree with the two dates, which none
    // of the tests needs. Different i give different amounts, so entries can be told apart after
    // they have moved.
    return ZbudujWpis(i * 100.0, i, i, QStringLiteral("2024-01-%1").arg(i, 2, 10, QLatin1Char('0')),
                      QStringLiteral("2024-02-01"));
}

} // namespace

// Covers the path of a result: it is built as an entry, stored in the memory, shown in the grid,
// and saved or exported from there. The dialogs are answered by the scripted platform, whose queue
// pliki supplies one answer per dialog and whose list dialogiPlikow records the options each was
// opened with.
class TestPamieci : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    // Results memory
    void dopisz_data();
    void dopisz();
    void kasujWiersz_data();
    void kasujWiersz();
    void pelnaPamiecOdmawia();
    void pokazZachowujeUwagiILpPliku();
    void kasujPamiec();
    void niezapisane_data();
    void niezapisane();
    void wierszeHarmonogramuSumujaSie_data();
    void wierszeHarmonogramuSumujaSie();
    void wierszRekompensaty();

    // Summary file
    void zapisIOdczyt();
    void ukladPliku();
    void dlugoscPliku_data();
    void dlugoscPliku();
    void nieudanyZapisZostawiaStaryPlik_data();
    void nieudanyZapisZostawiaStaryPlik();
    void czytanieZDialogu_data();
    void czytanieZDialogu();
    void zapisZDialogu();

    // Export
    void eksportCsv_data();
    void eksportCsv();
    void formulyWCsv_data();
    void formulyWCsv();
    void arkuszZestawienia();
    void arkuszHarmonogramu();
    void arkuszBezWierszy();
    void arkuszWPolskiejLokalizacji();
    void eksportXlsxZDialogu();

private:
    // Held by pointer so that init can make a new folder for each data row and cleanup can drop
    // it.
    std::unique_ptr<FolderTestowy> m_folder;
    PlatformaSkryptowa m_platforma;
    QString m_folderRoboczy;

    // Valid only between init and cleanup, as m_folder is null outside them.
    QString plik(const QString &nazwa) const { return m_folder->plik(nazwa); }
};

// The order matters: the working folder is noted after m_folder is made, so what the fixture's
// constructor does to it is not mistaken for a change made by the test.
void TestPamieci::init()
{
    m_folder = std::make_unique<FolderTestowy>();
    m_platforma = PlatformaSkryptowa();
    UstawPlatforme(&m_platforma);
    m_folderRoboczy = QDir::currentPath();
    // A home of the test's own, so that the first dialog starts in a known Documents folder.
    QVERIFY(QDir().mkpath(plik(QStringLiteral("dom/Documents"))));
    // On Linux, Qt finds Documents through HOME and the user-dirs file under XDG_CONFIG_HOME. Both
    // must point into the test folder, or the settings of whoever runs the tests would decide
    // where the first dialog starts.
    qputenv("HOME", QFile::encodeName(plik(QStringLiteral("dom"))));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(plik(QStringLiteral("dom/.config"))));
}

void TestPamieci::cleanup()
{
    // Nothing here may change the current directory.
    QCOMPARE(QDir::currentPath(), m_folderRoboczy);
    // The platform is detached before the folder goes, so that nothing can reach either through a
    // global pointer between two tests.
    UstawPlatforme(nullptr);
    m_folder.reset();
}

// Amounts are written with two decimals, right-aligned in 10 characters: 1000.00 has 7 characters
// and gets 3 spaces in front.
void TestPamieci::dopisz_data()
{
    QTest::addColumn<double>("naleznosc");
    QTest::addColumn<double>("razarad");
    QTest::addColumn<int>("dni");
    QTest::addColumn<QString>("oddnia");
    QTest::addColumn<QStringList>("oczekiwane");

    QTest::newRow("zwykly") << 1000.0 << 12.34 << 31 << "2024-01-01"
                            << QStringList{"   1000.00", "2024-01-01", "2024-01-31", "     12.34",
                                           "        31"};
    // Fixed fields of 10: the last digits of large amounts are lost.
    QTest::newRow("naleznosc dziesiec milionow")
        << 12345678.91 << 0.5 << 1 << "2024-01-01"
        << QStringList{"12345678.9", "2024-01-01", "2024-01-31", "      0.50", "         1"};
    // 10000000.00 would take 11 characters, so the last zero is cut off and the field still has
    // exactly 10.
    QTest::newRow("odsetki dziesiec milionow")
        << 1.0 << 10000000.0 << 36500 << "2024-01-01"
        << QStringList{"      1.00", "2024-01-01", "2024-01-31", "10000000.0", "     36500"};
    // A date field is cut at 10 characters as well, which leaves the plain date here.
    QTest::newRow("data dluzsza niz pole")
        << 5.0 << 0.0 << 0 << "2024-01-01xyz"
        << QStringList{"      5.00", "2024-01-01", "2024-01-31", "      0.00", "         0"};
}

void TestPamieci::dopisz()
{
    QFETCH(double, naleznosc);
    QFETCH(double, razarad);
    QFETCH(int, dni);
    QFETCH(QString, oddnia);
    QFETCH(QStringList, oczekiwane);

    PamiecWynikow pamiec;
    const WpisPamieci wpis = ZbudujWpis(naleznosc, razarad, dni, oddnia, QStringLiteral("2024-01-31"));
    // The same result stored twice gives two identical entries: contents are never compared.
    QCOMPARE(pamiec.Dopisz(wpis), StanDopisania::Dopisano);
    QCOMPARE(pamiec.Dopisz(wpis), StanDopisania::Dopisano);
    QCOMPARE(pamiec.LiczbaWpisow(), 2);
    for (int nr = 1; nr <= 2; ++nr) {
        const WpisPamieci &w = pamiec.Wpis(nr);
        QCOMPARE((QStringList{w.Naleznosc, w.OdDnia, w.DoDnia, w.Razarad, w.IleDni}), oczekiwane);
    }
    // Asking for an entry past the last one gives an empty entry, not an error; the deletion tests
    // rely on this to check that the tail was cleared.
    QVERIFY(pamiec.Wpis(3).pusty());
}

void TestPamieci::kasujWiersz_data()
{
    QTest::addColumn<int>("wiersz");
    QTest::addColumn<QList<int>>("pozostale"); // former entry numbers, in their new order

    QTest::newRow("srodkowy") << 3 << QList<int>{1, 2, 4, 5};
    QTest::newRow("pierwszy") << 1 << QList<int>{2, 3, 4, 5};
    QTest::newRow("ostatni") << 5 << QList<int>{1, 2, 3, 4};
    // Row 8 lies past the five entries, so nothing is removed from the memory, yet the grid is
    // still emptied and refilled.
    QTest::newRow("pusty wiersz") << 8 << QList<int>{1, 2, 3, 4, 5};
}

// Deleting closes the gap: after row 3 goes, entries 4 and 5 become 3 and 4, and the Lp column is
// numbered afresh from 1. The grid is rebuilt from the memory, so what existed in the grid alone
// is lost.
void TestPamieci::kasujWiersz()
{
    QFETCH(int, wiersz);
    QFETCH(QList<int>, pozostale);

    PamiecWynikow pamiec;
    for (int i = 1; i <= 5; ++i)
        QCOMPARE(pamiec.Dopisz(WpisNr(i)), StanDopisania::Dopisano);
    Zestawienie siatka;
    pamiec.Pokaz(siatka);
    for (int w = 1; w <= 5; ++w)
        siatka.ustawKomorke(6, w, QStringLiteral("uwaga %1").arg(w));
    // Beyond the first 200 rows too: the whole grid is emptied before it is refilled.
    siatka.ustawKomorke(6, 300, QStringLiteral("uwaga 300"));
    UstawWiersz(siatka, 450, {"450", "     99.00"});

    pamiec.KasujWiersz(wiersz, siatka);

    const int k = pozostale.size();
    QCOMPARE(pamiec.LiczbaWpisow(), k);
    // Only six columns are filled, so the comparison also demands that all remarks are gone, the
    // one in row 300 included, and that row 450 is empty.
    Zestawienie oczekiwana;
    for (int nr = 1; nr <= k; ++nr) {
        // The expected entry is rebuilt from its former number, so a mix-up of two entries would
        // show in the amounts and dates as well as in the count.
        const WpisPamieci dawny = WpisNr(pozostale.at(nr - 1));
        QCOMPARE(pamiec.Wpis(nr), dawny);
        UstawWiersz(
            oczekiwana, nr,
            {QString::number(nr), dawny.Naleznosc, dawny.OdDnia, dawny.DoDnia, dawny.Razarad, dawny.IleDni});
    }
    QVERIFY(pamiec.Wpis(k + 1).pusty());
    POROWNAJ_ZESTAWIENIA(siatka, oczekiwana);
}

void TestPamieci::pelnaPamiecOdmawia()
{
    PamiecWynikow pamiec;
    // Entries are built directly and not through WpisNr: beyond 99 its day number would have three
    // digits and break the 10-character date.
    for (int i = 1; i <= PamiecWynikow::Rozmiar; ++i)
        QCOMPARE(
            pamiec.Dopisz(ZbudujWpis(i, 0.0, i, QStringLiteral("2024-01-01"), QStringLiteral("2024-01-02"))),
            StanDopisania::Dopisano);

    // A full memory refuses the new entry and keeps the old ones: the checks below find 500
    // entries, with the first and the last unchanged.
    QCOMPARE(pamiec.Dopisz(WpisNr(7)), StanDopisania::PamiecPelna);
    QCOMPARE(KomunikatPamiecPelna(), QStringLiteral("Pamięć wyników jest pełna."));
    QCOMPARE(pamiec.LiczbaWpisow(), 500);
    QCOMPARE(pamiec.Wpis(1).Naleznosc, QStringLiteral("      1.00"));
    QCOMPARE(pamiec.Wpis(500).Naleznosc, QStringLiteral("    500.00"));

    // All 500 rows are shown and compacted, not only the first 200.
    Zestawienie siatka;
    pamiec.Pokaz(siatka);
    QCOMPARE(siatka.komorka(0, 500), QStringLiteral("500"));
    QCOMPARE(siatka.komorka(1, 500), QStringLiteral("    500.00"));
    QCOMPARE(siatka.komorka(5, 201), QStringLiteral("       201"));

    // Removing the first entry shifts the other 499 up by one, so 500.00 moves from row 500 to row
    // 499. Row 500 must then be blank, or the last entry would appear twice.
    pamiec.KasujWiersz(1, siatka);
    QCOMPARE(pamiec.LiczbaWpisow(), 499);
    QCOMPARE(siatka.komorka(0, 499), QStringLiteral("499"));
    QCOMPARE(siatka.komorka(1, 499), QStringLiteral("    500.00"));
    QCOMPARE(siatka.komorka(0, 500), QString());
    QCOMPARE(siatka.komorka(1, 500), QString());
    // One deletion frees exactly one place, and the new entry takes number 500.
    QCOMPARE(pamiec.Dopisz(WpisNr(7)), StanDopisania::Dopisano);
    QCOMPARE(pamiec.Wpis(500), WpisNr(7));
}

void TestPamieci::pokazZachowujeUwagiILpPliku()
{
    // A summary read from a file: Lp 1..3 with amounts and remarks; the memory holds one entry.
    Zestawienie siatka;
    for (int w = 1; w <= 3; ++w)
        UstawWiersz(siatka, w,
                    {QString::number(w), "   7777.00", "2020-01-01", "2020-12-31", "    555.00", "       366",
                     QStringLiteral("z pliku %1").arg(w)});
    PamiecWynikow pamiec;
    pamiec.Dopisz(WpisNr(4));

    // Unlike a deletion, showing the memory keeps the Lp and the remarks already in the grid. It
    // rewrites columns 1 to 5 alone and blanks them in the rows for which the memory has no entry.
    pamiec.Pokaz(siatka);

    const WpisPamieci w4 = WpisNr(4);
    Zestawienie oczekiwana;
    UstawWiersz(oczekiwana, 1, {"1", w4.Naleznosc, w4.OdDnia, w4.DoDnia, w4.Razarad, w4.IleDni, "z pliku 1"});
    // Rows 2 and 3 lose the amounts read from the file, because amounts in the grid must come from
    // the memory; their numbers and remarks stay.
    UstawWiersz(oczekiwana, 2, {"2", "", "", "", "", "", "z pliku 2"});
    UstawWiersz(oczekiwana, 3, {"3", "", "", "", "", "", "z pliku 3"});
    POROWNAJ_ZESTAWIENIA(siatka, oczekiwana);
}

void TestPamieci::kasujPamiec()
{
    PamiecWynikow pamiec;
    for (int i = 1; i <= 3; ++i)
        pamiec.Dopisz(WpisNr(i));
    Zestawienie siatka;
    pamiec.Pokaz(siatka);
    siatka.ustawKomorke(6, 2, QStringLiteral("uwaga"));
    // The last row is filled in all seven columns, so a clearing that stopped at the number of
    // stored entries, here 3, would be noticed.
    UstawWiersz(siatka, 500, {"500", "1", "2", "3", "4", "5", "6"});

    pamiec.Kasuj(siatka);

    QCOMPARE(pamiec.LiczbaWpisow(), 0);
    for (int nr = 1; nr <= 3; ++nr)
        QVERIFY(pamiec.Wpis(nr).pusty());
    POROWNAJ_ZESTAWIENIA(siatka, Zestawienie());
    // After clearing, numbering starts again at 1; an entry written behind the old ones would not
    // be found there.
    pamiec.Dopisz(WpisNr(9));
    QCOMPARE(pamiec.Wpis(1), WpisNr(9));
}

void TestPamieci::niezapisane_data()
{
    // Steps: "d" store, "p" fill the grid from the memory, "z" save the grid, "w" read a file into
    // it, "k1" delete row 1, "x" clear the memory.
    QTest::addColumn<QStringList>("kroki");
    QTest::addColumn<int>("niezapisane");
    QTest::newRow("stored, never saved") << QStringList{"d", "d"} << 2;
    // Saving writes the grid, not the memory. The entry was never shown, so it is not in the file
    // and still counts as unsaved.
    QTest::newRow("saved without showing") << QStringList{"d", "z"} << 1;
    QTest::newRow("shown and saved") << QStringList{"d", "d", "p", "z"} << 0;
    // The second entry came after the grid was filled, so saving covers the first one only: 2 − 1
    // = 1.
    QTest::newRow("stored after showing") << QStringList{"d", "p", "d", "z"} << 1;
    // Reading a file replaces the grid's contents, so the save that follows stores the file's rows
    // and not the entry from the memory.
    QTest::newRow("a file read over the grid") << QStringList{"d", "p", "w", "z"} << 1;
    // Two entries are saved and a third is stored. Deleting row 1 removes a saved one, so one
    // saved and one unsaved entry remain; the saved count has to drop along with the total.
    QTest::newRow("saved row deleted") << QStringList{"d", "d", "p", "z", "d", "k1"} << 1;
    // Here the unsaved entry is the one deleted and the saved one stays, so nothing is left to
    // lose.
    QTest::newRow("unsaved row deleted") << QStringList{"d", "p", "z", "d", "k2"} << 0;
    QTest::newRow("memory cleared") << QStringList{"d", "d", "x"} << 0;
}

void TestPamieci::niezapisane()
{
    QFETCH(QStringList, kroki);
    QFETCH(int, niezapisane);
    PamiecWynikow pamiec;
    Zestawienie siatka;
    int i = 0;
    // Steps "z" and "w" only report to the memory that the grid was saved or replaced; no file is
    // touched and siatka keeps its contents. The count therefore depends on the order of these
    // reports, not on comparing cells.
    for (const QString &krok : kroki) {
        if (krok == QLatin1String("d"))
            pamiec.Dopisz(WpisNr(++i));
        else if (krok == QLatin1String("p"))
            pamiec.Pokaz(siatka);
        else if (krok == QLatin1String("z"))
            pamiec.ZestawienieZapisane();
        else if (krok == QLatin1String("w"))
            pamiec.ZestawienieWczytane();
        else if (krok.startsWith(QLatin1Char('k')))
            pamiec.KasujWiersz(krok.mid(1).toInt(), siatka);
        else if (krok == QLatin1String("x"))
            pamiec.Kasuj(siatka);
    }
    QCOMPARE(pamiec.Niezapisane(), niezapisane);
}

// Payments are written as date=amount, separated by semicolons; the empty string gives none,
// because empty parts are skipped below.
void TestPamieci::wierszeHarmonogramuSumujaSie_data()
{
    QTest::addColumn<QString>("wplaty");
    QTest::addColumn<bool>("najpierwNaleznosc");
    QTest::newRow("no payment") << "" << false;
    // At 1.00 a day only about ten zloty of interest are due by 10 January, so a payment of 510
    // covers it and takes about 500 off the principal.
    QTest::newRow("interest and part of the principal") << "2024-01-10=510" << false;
    QTest::newRow("principal first") << "2024-01-10=510" << true;
    QTest::newRow("two payments on one day") << "2024-01-10=20;2024-01-10=30" << false;
    // 2000 is more than principal and interest together, so the second payment arrives when
    // nothing is owed; its row must still be there.
    QTest::newRow("overpaid") << "2024-01-10=2000;2024-01-20=15" << false;
    QTest::newRow("payment on the last day") << "2024-01-31=100" << false;
}

// Adding up the rows of a stored schedule must give the same totals as the schedule itself. For
// this the principal may be counted once only, though each period has one, and payments must enter
// as deductions.
void TestPamieci::wierszeHarmonogramuSumujaSie()
{
    // 1000.00 at 36.5 % on base 365: 1.00 a day.
    QFETCH(QString, wplaty);
    QFETCH(bool, najpierwNaleznosc);
    DaneWplat dane;
    // Amounts in the schedule are whole grosze: 100000 is 1000.00.
    dane.naleznosc = 100000;
    dane.odDnia = QStringLiteral("2024-01-01");
    dane.doDnia = QStringLiteral("2024-01-31");
    dane.zaliczanie = najpierwNaleznosc ? Zaliczanie::NajpierwNaleznosc : Zaliczanie::NajpierwOdsetki;
    for (const QString &para : wplaty.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        dane.wplaty.append(
            {para.section(QLatin1Char('='), 0, 0), *CzytajGrosze(para.section(QLatin1Char('='), 1))});
    ZrodloStawek zrodlo;
    // The rate table has a fixed number of rows; only the first is filled here and the others stay
    // empty.
    zrodlo.tabela = QVector<WierszTabeli>(LiczbaWierszyTabeli);
    zrodlo.tabela[0] = {"2024-01-01", "", "365", "36.5"};
    // A fixed date for today keeps the result independent of the day on which the test runs.
    zrodlo.dataDzisiejsza = QStringLiteral("2024-12-31");
    const WynikWplat wynik = WyliczHarmonogram(dane, zrodlo);
    // Without a schedule the next line would dereference an empty value, so the test has to stop
    // here.
    QVERIFY(wynik.harmonogram);
    const Harmonogram &h = *wynik.harmonogram;

    const QVector<WpisPamieci> wpisy = WpisyHarmonogramu(h);
    // Through the memory and the grid, as the memory panel adds them up.
    PamiecWynikow pamiec;
    for (const WpisPamieci &w : wpisy)
        QCOMPARE(pamiec.Dopisz(w), StanDopisania::Dopisano);
    Zestawienie siatka;
    pamiec.Pokaz(siatka);
    double naleznosc = 0, odsetki = 0;
    int okresy = 0, wplatyWPamieci = 0;
    for (int r = 1; r <= pamiec.LiczbaWpisow(); ++r) {
        naleznosc += CzytajLiczbe(siatka.komorka(1, r));
        odsetki += CzytajLiczbe(siatka.komorka(4, r));
        const QString uwagi = siatka.komorka(6, r);
        // A row is recognised by how its remark begins, as a period or as a payment. The two
        // counts are compared with the number of entries below, so a row of another kind, or a
        // missing payment, would show.
        okresy += uwagi.startsWith(QStringLiteral("okres ")) ? 1 : 0;
        wplatyWPamieci += uwagi.startsWith(QStringLiteral("wpłata ")) ? 1 : 0;
        // A remark field of the summary file holds 50 characters; a longer remark would come back
        // shortened after saving.
        QVERIFY2(!uwagi.isEmpty() && uwagi.size() <= 50, qPrintable(uwagi));
    }
    // The principal once, the interest of every period, each payment taken off: what is still owed.
    QCOMPARE(FormatKwoty(naleznosc, 0), TekstGroszy(h.naleznosc));
    // The sums are compared as formatted amounts, which takes out the tiny errors of adding
    // doubles.
    QCOMPARE(FormatKwoty(odsetki, 0), TekstGroszy(h.odsetki));
    QCOMPARE(wplatyWPamieci, dane.wplaty.size());
    QCOMPARE(okresy + wplatyWPamieci, pamiec.LiczbaWpisow());
    QCOMPARE(siatka.komorka(1, 1).trimmed(), QStringLiteral("1000.00"));
}

// Compensation goes into the interest column with a principal of 0.00 and 0 days, so it raises the
// total owed without adding to the principal. Both dates are the day passed in.
void TestPamieci::wierszRekompensaty()
{
    WynikRekompensaty r;
    r.euro = 70;
    // The rate is kept in ten-thousandths: 43434 is 4.3434. For 70 euro that makes 304.038,
    // rounded to 304.04, which is the 30404 grosze below.
    r.kurs = KursEuro{"2024-01", "2024-01-31", "021/A/NBP/2024", 43434, QString()};
    r.grosze = 30404;
    const WpisPamieci w = WpisRekompensaty(r, QStringLiteral("2024-02-15"));
    QCOMPARE(w.Uwagi, QStringLiteral("rekompensata 70 EUR (kurs 4.3434 z 2024-01-31)"));
    QCOMPARE((QStringList{w.Naleznosc, w.OdDnia, w.DoDnia, w.Razarad, w.IleDni}),
             (QStringList{"      0.00", "2024-02-15", "2024-02-15", "    304.04", "         0"}));
}

void TestPamieci::zapisIOdczyt()
{
    // The sentence has 18 characters including its final space; four copies give 72, of which 60
    // are kept, ten more than a field can hold.
    const QString uwaga60 = QStringLiteral("Zażółć gęślą jaźń ").repeated(4).left(60);
    Zestawienie z;
    UstawWiersz(z, 1, {"1", "   1000.00", "2024-01-01", "2024-01-31", "     12.34", "        31", uwaga60});
    // A row without Lp is saved and read back like the others, although the exports leave such
    // rows out.
    UstawWiersz(z, 2, {"", "  55.00", "", "", "", "", "bez Lp"});
    // The last row, with characters beyond Latin-1 and cells made of spaces only: these must come
    // back as spaces and not be trimmed to empty cells.
    UstawWiersz(z, 500, {"500", "ĄĆĘŁŃÓŚŹŻ", "ąćęłńóśźż", "€„”–", " ", "  ", "ostatni"});

    const QString sciezka = plik(QStringLiteral("a.zes"));
    ZapiszZestawienie(sciezka, z);
    const Zestawienie odczyt = CzytajZestawienie(sciezka);

    Zestawienie oczekiwana = z;
    oczekiwana.ustawKomorke(6, 1, uwaga60.left(50));
    POROWNAJ_ZESTAWIENIA(odczyt, oczekiwana);
    QCOMPARE(odczyt.komorka(6, 1).size(), 50);
}

void TestPamieci::ukladPliku()
{
    Zestawienie z;
    z.ustawKomorke(0, 1, QStringLiteral("1"));
    z.ustawKomorke(1, 1, QStringLiteral("   1000.00"));
    z.ustawKomorke(6, 1, QStringLiteral("Łódź ąę"));
    z.ustawKomorke(3, 250, QStringLiteral("2024-12-31"));
    z.ustawKomorke(6, 500, QString(60, QLatin1Char('x')));
    const QString sciezka = plik(QStringLiteral("b.zes"));
    ZapiszZestawienie(sciezka, z);

    // Column c, row r at c × 25551 + (r − 1) × 51: a length byte, then the Windows-1250 text.
    QByteArray oczekiwane(178857, '\0');
    // For column 3, row 250 the place is 3 × 25551 + 249 × 51 = 89352. The rest of a field after
    // its text is zero, which the array already holds.
    const auto pole = [&](int c, int r, const QByteArray &tekst) {
        const int poz = c * 25551 + (r - 1) * 51;
        oczekiwane[poz] = char(tekst.size());
        oczekiwane.replace(poz + 1, tekst.size(), tekst);
    };
    pole(0, 1, "1");
    pole(1, 1, "   1000.00");
    // The literal is split because a hex escape takes in all hex digits that follow: without the
    // break the letter d would become part of the escape before it.
    pole(6, 1,
         "\xA3\xF3"
         "d\x9F \xB9\xEA");
    pole(3, 250, "2024-12-31");
    // The 60 letters are cut to 50, which fills the field completely, and the length byte says 50.
    pole(6, 500, QByteArray(50, 'x'));

    QByteArray zapisane;
    zapisane = CzytajPlik(sciezka);
    QCOMPARE(zapisane.size(), 178857);
    // Compared as hex so that a failure prints readable digits rather than raw bytes.
    QCOMPARE(zapisane.toHex(), oczekiwane.toHex());
}

void TestPamieci::dlugoscPliku_data()
{
    QTest::addColumn<int>("roznica"); // bytes over (or under) one record
    QTest::addColumn<bool>("blad");

    QTest::newRow("o jeden bajt za krotki") << -1 << true;
    // Taking off all 178857 bytes leaves an existing but empty file, which is reported in the same
    // way as one that is a single byte short.
    QTest::newRow("pusty") << -178857 << true;
    QTest::newRow("dokladnie rekord") << 0 << false;
    QTest::newRow("dluzszy") << 1000 << false;
}

void TestPamieci::dlugoscPliku()
{
    QFETCH(int, roznica);
    QFETCH(bool, blad);

    Zestawienie zapisane;
    UstawWiersz(zapisane, 1,
                {"1", "   1000.00", "2024-01-01", "2024-01-31", "     12.34", "        31", "Łódź"});
    UstawWiersz(zapisane, 500, {"", "", "", "", "", "", "koniec"});
    // The record is built in memory, so its length can be changed before it reaches the disk. The
    // chopped byte belongs to the unused last place of column 6, so no cell is damaged, and the
    // file must be refused all the same. Extra bytes at the end, on the other hand, are ignored.
    QByteArray bajty = ZbudujRekordZestawienia(zapisane);
    if (roznica < 0)
        bajty.chop(-roznica);
    else
        bajty.append(QByteArray(roznica, '\x33'));
    const QString sciezka = plik(QStringLiteral("c.zes"));
    ZapiszPlik(sciezka, bajty);

    // The caller assigns only on success, so a failed read leaves its grid as it was.
    Zestawienie siatka;
    UstawWiersz(siatka, 3, {"3", "stare"});
    const Zestawienie przed = siatka;
    // Stays empty when nothing is thrown, so the successful rows can check that no error was
    // reported.
    QString opis;
    try {
        siatka = CzytajZestawienie(sciezka);
    } catch (const BladWeWy &b) {
        opis = b.opis();
    }
    if (blad) {
        QCOMPARE(opis, QStringLiteral("Read beyond end of file"));
        POROWNAJ_ZESTAWIENIA(siatka, przed);
    } else {
        QCOMPARE(opis, QString());
        POROWNAJ_ZESTAWIENIA(siatka, zapisane);
    }
}

void TestPamieci::nieudanyZapisZostawiaStaryPlik_data()
{
    QTest::addColumn<QString>("rodzaj");
    QTest::addColumn<int>("limit");    // file-size limit of the writing process
    QTest::addColumn<QString>("blad"); // the error's first line

    // 100000 is less than the 178857 bytes of a summary, so the write stops part of the way
    // through.
    QTest::newRow("zestawienie") << "zes" << 100000 << "Disk full";
    // The CSV header line takes 51 bytes, so a limit of 60 is reached within the first data row.
    QTest::newRow("eksport") << "csv" << 60 << "Disk full";
    // The library writes its file where the limit holds too: the message says the disk is full, not
    // the library's "ZIP_ERRNO". Limits that stop the zip at its first part, midway and at its end.
    for (const int limit : {100, 3000, 6000})
        QTest::addRow("arkusz %d", limit)
            << "xlsx" << limit << "Nie można utworzyć arkusza XLSX: brak miejsca na dysku.";
}

// A failed save must leave the former file untouched and no half-written one beside it. The write
// runs in a child process because a lowered file-size limit would otherwise also hit the test
// program and its log.
void TestPamieci::nieudanyZapisZostawiaStaryPlik()
{
    QFETCH(QString, rodzaj);
    QFETCH(int, limit);
    QFETCH(QString, blad);

    const QString sciezka = plik(QStringLiteral("d.") + rodzaj);
    const QByteArray stary = "stara zawartosc, ktora ma przetrwac";
    ZapiszPlik(sciezka, stary);
    Zestawienie z;
    for (int w = 1; w <= 20; ++w)
        UstawWiersz(
            z, w, {QString::number(w), "   1000.00", "2024-01-01", "2024-01-31", "     12.34", "        31"});

    // Root ignores permissions, so the write is made to fail by a file-size limit in a child process.
    const pid_t pid = fork();
    QVERIFY(pid >= 0);
    if (pid == 0) {
        // By default, passing the limit kills the process with SIGXFSZ. Ignored, the signal gives
        // way to an ordinary write error, which the code under test can report.
        signal(SIGXFSZ, SIG_IGN);
        const rlimit r{rlim_t(limit), rlim_t(limit)};
        setrlimit(RLIMIT_FSIZE, &r);
        try {
            if (rodzaj == QLatin1String("csv"))
                EksportujCsv(sciezka, z);
            else if (rodzaj == QLatin1String("xlsx"))
                EksportujXlsx(sciezka, ArkuszZestawienia(z));
            else
                ZapiszZestawienie(sciezka, z);
        } catch (const BladProgramu &b) {
            // The child ends through _exit in all cases, so it neither runs the destructors, which
            // include that of the temporary folder the parent still needs, nor continues with the
            // remaining tests.
            if (b.tekst().startsWith(blad))
                _exit(0);
            std::fprintf(stderr, "%s\n", qPrintable(b.tekst()));
            _exit(2);
        }
        // Reached only when the export returned without an exception, that is, when a failed write
        // went unreported.
        _exit(1);
    }
    int stan = 0;
    QCOMPARE(waitpid(pid, &stan, 0), pid);
    QVERIFY(WIFEXITED(stan));
    QCOMPARE(WEXITSTATUS(stan), 0); // 1: no error reported, 2: another error

    QByteArray teraz;
    teraz = CzytajPlik(sciezka);
    QCOMPARE(teraz, stary);
    // The old file must be the only one listed, so a temporary file left under another name would
    // be noticed.
    QCOMPARE(QDir(m_folder->sciezka()).entryList(QDir::Files), QStringList{QFileInfo(sciezka).fileName()});
}

void TestPamieci::czytanieZDialogu_data()
{
    // An empty optional means the dialog was cancelled, which is not the same as an accepted
    // dialog with an empty name; both must read nothing.
    QTest::addColumn<std::optional<QString>>("odpowiedz"); // the dialog's answer; "*" names the saved file
    QTest::addColumn<bool>("wczytano");

    QTest::newRow("anulowano") << std::optional<QString>() << false;
    QTest::newRow("pusta nazwa") << std::optional<QString>(QString()) << false;
    // A chosen file that does not exist gives no summary, and no exception leaves the function.
    QTest::newRow("plik nie istnieje") << std::optional<QString>(QStringLiteral("brak.zes")) << false;
    QTest::newRow("plik istnieje") << std::optional<QString>(QStringLiteral("*")) << true;
}

void TestPamieci::czytanieZDialogu()
{
    QFETCH(std::optional<QString>, odpowiedz);
    QFETCH(bool, wczytano);

    // A base folder other than the working folder (network mode), its sub-folder spelled as copied
    // from Windows.
    const QString baza = plik(QStringLiteral("siec/baza"));
    const QString folderZestawien = baza + QStringLiteral("/Razarad");
    QVERIFY(QDir().mkpath(folderZestawien));
    Zestawienie z;
    UstawWiersz(z, 4, {"4", "   1000.00"});
    ZapiszZestawienie(folderZestawien + QStringLiteral("/zapisane.zes"), z);

    // File names are completed to full paths here, because the base folder is not known in the
    // data function. A cancelled or empty answer is passed on as it is.
    if (odpowiedz && !odpowiedz->isEmpty())
        odpowiedz = folderZestawien + QLatin1Char('/') +
                    (*odpowiedz == "*" ? QStringLiteral("zapisane.zes") : *odpowiedz);
    m_platforma.pliki.append(odpowiedz);

    const std::optional<Zestawienie> wynik = CzytajZestawienieZDialogu(nullptr, baza);

    QCOMPARE(wynik.has_value(), wczytano);
    // The contents are compared as well, so an empty summary returned in place of the saved one
    // would not pass.
    if (wynik)
        POROWNAJ_ZESTAWIENIA(*wynik, z);
    QCOMPARE(m_platforma.dialogiPlikow.size(), 1);
    const OpcjeDialoguPliku &o = m_platforma.dialogiPlikow.first();
    QVERIFY(!o.zapis);
    QCOMPARE(o.filtr, QStringLiteral("Pliki zestawienia|*.zes"));
    QCOMPARE(o.domyslneRozszerzenie, QStringLiteral("zes"));
    // The start folder must carry the spelling found on disk, since a differently written name
    // would be another folder on a case-sensitive file system.
    QCOMPARE(o.folderPoczatkowy, folderZestawien);
    QVERIFY(!o.pytajONadpisanie);
}

void TestPamieci::zapisZDialogu()
{
    const QString zes = plik(QStringLiteral("RAZARAD/x.zes"));
    const QString csv = plik(QStringLiteral("x.csv"));
    Zestawienie z;
    UstawWiersz(z, 1, {"1", "   1000.00"});

    // Cancelled and empty answers write nothing.
    m_platforma.pliki = {std::nullopt, QString(), zes};
    for (int i = 0; i < 3; ++i)
        ZapiszZestawienieZDialogu(nullptr, z);
    m_platforma.pliki = {std::nullopt, QString(), csv};
    for (int i = 0; i < 3; ++i)
        EksportujCsvZDialogu(nullptr, z);

    // A summary has a fixed size whatever its contents, so one filled row still gives the full
    // 178857 bytes; the CSV's size depends on its text.
    QCOMPARE(QFileInfo(zes).size(), 178857);
    QCOMPARE(QFileInfo(csv).size(), qint64(QByteArray("Lp;Kwota;Od dnia;Do dnia;Razarad;Liczba dni;Uwagi\r\n"
                                                      "1;   1000.00;;;;;\r\n")
                                               .size()));
    QCOMPARE(QDir(m_folder->sciezka()).entryList(QDir::Files), QStringList{QStringLiteral("x.csv")});
    QCOMPARE(QDir(plik(QStringLiteral("RAZARAD"))).entryList(QDir::Files),
             QStringList{QStringLiteral("x.zes")});

    // The first dialog starts in the Documents folder; the ones after a chosen file where it was
    // chosen, until another file is; each offers a name that says what it is.
    QCOMPARE(m_platforma.dialogiPlikow.size(), 6);
    QStringList foldery, nazwy;
    for (const OpcjeDialoguPliku &o : std::as_const(m_platforma.dialogiPlikow)) {
        QVERIFY(o.zapis);
        QVERIFY(o.pytajONadpisanie);
        foldery << o.folderPoczatkowy;
        nazwy << o.nazwaPoczatkowa;
    }
    const QString dokumenty = plik(QStringLiteral("dom/Documents"));
    const QString razarad = plik(QStringLiteral("RAZARAD"));
    // The folder changes only once a file has been chosen. The third summary dialog still opens in
    // Documents, because its answer comes after it starts; the three CSV dialogs then open in
    // RAZARAD, the third one included, although it goes on to choose another folder.
    QCOMPARE(foldery, (QStringList{dokumenty, dokumenty, dokumenty, razarad, razarad, razarad}));
    // The date in the names comes from the scripted platform and not from the system clock, so the
    // expected text can be fixed.
    QCOMPARE(nazwy, (QStringList{"zestawienie_2024-03-05.zes", "zestawienie_2024-03-05.zes",
                                 "zestawienie_2024-03-05.zes", "zestawienie_2024-03-05.csv",
                                 "zestawienie_2024-03-05.csv", "zestawienie_2024-03-05.csv"}));
    const OpcjeDialoguPliku &oz = m_platforma.dialogiPlikow.at(0);
    QCOMPARE(oz.filtr, QStringLiteral("Pliki zestawienia|*.zes"));
    QCOMPARE(oz.domyslneRozszerzenie, QStringLiteral("zes"));
    const OpcjeDialoguPliku &oc = m_platforma.dialogiPlikow.at(3);
    QCOMPARE(oc.filtr, QStringLiteral("Pliki Excel|*.csv"));
    QCOMPARE(oc.domyslneRozszerzenie, QStringLiteral("csv"));

    // Remembered between runs: in the data folder, where the read dialog starts too.
    QCOMPARE(CzytajPlik(plik(QStringLiteral("Admini/dialogi.txt"))),
             QByteArray("folder=") + QFile::encodeName(m_folder->sciezka()) + "\n");
    // The base folder given here was not created, so the remembered folder is used as the start.
    // In czytanieZDialogu the base folder has a Razarad sub-folder and nothing was remembered.
    m_platforma.pliki = {std::nullopt};
    QVERIFY(!CzytajZestawienieZDialogu(nullptr, plik(QStringLiteral("siec"))));
    QCOMPARE(m_platforma.dialogiPlikow.last().folderPoczatkowy, m_folder->sciezka());
}

void TestPamieci::eksportCsv_data()
{
    QTest::addColumn<Zestawienie>("siatka");
    QTest::addColumn<QByteArray>("oczekiwane");

    const QByteArray naglowek = "Lp;Kwota;Od dnia;Do dnia;Razarad;Liczba dni;Uwagi\r\n";
    // An empty grid still exports its header line, so the file has columns even without data.
    QTest::newRow("pusta siatka") << Zestawienie() << naglowek;

    Zestawienie z;
    UstawWiersz(z, 1,
                {"1", "   1000.00", "2024-01-01", "2024-01-31", "     12.34", "        31", "Opłata łączna"});
    // Amounts typed into a row without Lp are not exported.
    UstawWiersz(z, 2, {"", "    500.00", "2024-02-01", "2024-02-02", "      1.00", "         2", "ręcznie"});
    // A remark with ";", a quote sign or a line break is quoted, its quotes doubled, so that it stays
    // one field; empty cells stay empty fields, and every other line keeps its bytes.
    UstawWiersz(z, 4, {"4", "", "", "", "", "", "część; reszta"});
    UstawWiersz(z, 5, {"5", "", "", "", "", "", "cena \"netto\""});
    UstawWiersz(z, 6, {"6", "", "", "", "", "", "dwa\r\nwiersze"});
    UstawWiersz(z, 500, {"500", "ŚĆ", "", "", "", "", ""});
    // Row 2 has amounts but no Lp and is left out, as are the untouched rows between 6 and 500.
    // Texts are in Windows-1250; the literal is broken after an escape where the next letter, such
    // as the a in "ata", would be read as a further hex digit.
    QTest::newRow("wiersze w uzyciu")
        << z
        << naglowek + "1;   1000.00;2024-01-01;2024-01-31;     12.34;        31;"
                      "Op\xB3"
                      "ata \xB3\xB9"
                      "czna\r\n"
                      "4;;;;;;\"cz\xEA\x9C\xE6; reszta\"\r\n"
                      "5;;;;;;\"cena \"\"netto\"\"\"\r\n"
                      "6;;;;;;\"dwa\r\nwiersze\"\r\n"
                      "500;\x8C\xC6;;;;;\r\n";
}

void TestPamieci::eksportCsv()
{
    QFETCH(Zestawienie, siatka);
    QFETCH(QByteArray, oczekiwane);

    const QString sciezka = plik(QStringLiteral("e.csv"));
    EksportujCsv(sciezka, siatka);
    QByteArray zapisane;
    zapisane = CzytajPlik(sciezka);
    QCOMPARE(zapisane, oczekiwane);
}

// A spreadsheet would calculate a text that looks like a formula. Such cells get an apostrophe in
// front, which makes them plain text, while cells that read as numbers must stay as they are so
// that columns can be added up.
void TestPamieci::formulyWCsv_data()
{
    QTest::addColumn<QString>("komorka");
    QTest::addColumn<QByteArray>("pole"); // as written into the file

    // The two treatments combine in a fixed order: the apostrophe goes in front of the text first,
    // and then the whole is quoted because it contains quote signs, so the apostrophe ends up
    // inside the quotes.
    QTest::newRow("=HYPERLINK") << "=HYPERLINK(\"http://x\")"
                                << QByteArray("\"'=HYPERLINK(\"\"http://x\"\")\"");
    QTest::newRow("+cmd") << "+cmd|' /C calc'!A0" << QByteArray("'+cmd|' /C calc'!A0");
    QTest::newRow("-2+3") << "-2+3" << QByteArray("'-2+3");
    QTest::newRow("@SUM") << "@SUM(1+1)" << QByteArray("'@SUM(1+1)");
    QTest::newRow("tab") << "\t=1+1" << QByteArray("'\t=1+1");
    // A carriage return counts as a line break, so this cell is quoted as well, while the one with
    // the tab above is not.
    QTest::newRow("CR") << "\r=1+1" << QByteArray("\"'\r=1+1\"");
    // Leading spaces do not hide the equals sign: the check looks past them, but the apostrophe
    // goes before the spaces, which are kept.
    QTest::newRow("after spaces") << "   =1+1" << QByteArray("'   =1+1");
    // A minus sign without digits is not a number, so it is treated like the start of a formula.
    QTest::newRow("a lone minus") << "-" << QByteArray("'-");
    // Amounts and numbers stay numbers.
    QTest::newRow("-5.00") << "-5.00" << QByteArray("-5.00");
    // Amounts are padded with spaces to 10 characters, so the test for a number has to accept the
    // padding; otherwise each negative amount would turn into text.
    QTest::newRow("aligned amount") << "     -0.50" << QByteArray("     -0.50");
    QTest::newRow("+12") << "+12" << QByteArray("+12");
    QTest::newRow("decimal comma") << "-3,5" << QByteArray("-3,5");
    // Only the first character counts.
    QTest::newRow("text") << "wpłata 1 - 2024-03-01"
                          << QByteArray("wp\xB3"
                                        "ata 1 - 2024-03-01");
    QTest::newRow("empty") << "" << QByteArray("");
}

void TestPamieci::formulyWCsv()
{
    QFETCH(QString, komorka);
    QFETCH(QByteArray, pole);

    // In a remark, in an amount's column of a damaged summary, and in any table's export.
    Zestawienie z;
    UstawWiersz(z, 1, {"1", komorka, "", "", "", "", komorka});
    const QByteArray naglowek = "Lp;Kwota;Od dnia;Do dnia;Razarad;Liczba dni;Uwagi\r\n";
    // The same cell stands in columns 1 and 6, so five separators lie between its two copies. An
    // amount column gets the same treatment as the remarks, because a file can hold any text
    // there.
    QCOMPARE(TekstCsv(z), naglowek + "1;" + pole + ";;;;;" + pole + "\r\n");
    // A plain table goes through the same cell rules but gets no header line.
    QCOMPARE(TekstCsv(QList<QStringList>{{komorka, "x"}}), pole + ";x\r\n");
}

// Each cell must arrive with a type of its own: amounts and counts as numbers, dates as day
// numbers with a date format, the rest as text. Format and value are both checked, since a number
// stored as text would look right and yet not add up.
void TestPamieci::arkuszZestawienia()
{
    Zestawienie z;
    UstawWiersz(z, 1,
                {"1", "   1000.00", "2024-01-01", "2024-01-31", "     12.34", "        31", "część; reszta"});
    UstawWiersz(z, 2,
                {"2", "  -3000.00", "2024-03-01", "2024-03-01", "    -45.60", "         0",
                 "wpłata 1 z 2024-03-01: 3000.00 zł"});
    // A row without Lp is not exported; cells that are no amount, date or number stay texts.
    UstawWiersz(z, 3, {"", "    500.00", "2024-02-01", "2024-02-02", "      1.00", "         2", ""});
    // 2024-02-30 has the shape of a date but is none, so it stays text, as does the word in the
    // days column; 0.5 is accepted as an amount without its second decimal.
    UstawWiersz(z, 4, {"4", "1234567.89", "2024-02-30", "", "0.5", "dużo", ""});

    const QByteArray xlsx = ZbudujXlsx(ArkuszZestawienia(z));
    // An XLSX file is a zip archive, which begins with these four bytes.
    QVERIFY(xlsx.startsWith("PK\x03\x04"));
    const QMap<QString, KomorkaXlsx> k = KomorkiArkusza(xlsx);

    const QStringList naglowki{"Lp", "Kwota", "Od dnia", "Do dnia", "Razarad", "Liczba dni", "Uwagi"};
    for (int i = 0; i < naglowki.size(); ++i) {
        const KomorkaXlsx n = k.value(QString(QLatin1Char(char('A' + i))) + QLatin1Char('1'));
        QCOMPARE(n.wartosc, naglowki.at(i));
        QVERIFY(n.gruba);
    }
    // A failed check inside the lambda leaves only the lambda, but the test is still marked as
    // failed and the later cells are checked too.
    const auto sprawdz = [&k](const char *adres, const QString &wartosc, const QString &format) {
        const KomorkaXlsx c = k.value(QLatin1String(adres));
        QVERIFY2(c.wartosc == wartosc, qPrintable(QStringLiteral("%1: %2").arg(adres, c.wartosc)));
        QVERIFY2(c.format == format, qPrintable(QStringLiteral("%1: %2").arg(adres, c.format)));
        QVERIFY2(c.wzor.isEmpty() && !c.gruba, adres);
    };
    const QString kwota = QStringLiteral("#,##0.00"), data = QStringLiteral("yyyy-mm-dd"),
                  liczba = QStringLiteral("0"), tekst = QStringLiteral("General");
    sprawdz("A2", "1", liczba);
    sprawdz("B2", "1000", kwota);
    sprawdz("C2", QString::number(NumerDnia(2024, 1, 1)), data);
    sprawdz("D2", QString::number(NumerDnia(2024, 1, 31)), data);
    sprawdz("E2", "12.34", kwota);
    sprawdz("F2", "31", liczba);
    sprawdz("G2", "część; reszta", tekst);
    sprawdz("B3", "-3000", kwota);
    sprawdz("E3", "-45.6", kwota);
    sprawdz("F3", "0", liczba);
    sprawdz("G3", "wpłata 1 z 2024-03-01: 3000.00 zł", tekst);
    sprawdz("A4", "4", liczba);
    sprawdz("B4", "1234567.89", kwota);
    sprawdz("C4", "2024-02-30", tekst);
    sprawdz("E4", "0.5", kwota);
    sprawdz("F4", "dużo", tekst);
    // Empty cells are not written at all, so they are absent from the map and not present with an
    // empty value.
    QVERIFY(!k.contains("D4") && !k.contains("G4"));

    // The totals: formulas over the rows, with their values for a reader that does not recalculate.
    const KomorkaXlsx razem = k.value("A5");
    QCOMPARE(razem.wartosc, QStringLiteral("Razem"));
    QVERIFY(razem.gruba);
    QCOMPARE(k.value("B5").wzor, QStringLiteral("SUM(B2:B4)"));
    // 1000 − 3000 + 1234567.89 = 1232567.89; the 500.00 of the row without Lp is not part of it.
    QCOMPARE(k.value("B5").wartosc.toDouble(), 1232567.89);
    QCOMPARE(k.value("B5").format, kwota);
    QVERIFY(k.value("B5").gruba);
    QCOMPARE(k.value("E5").wzor, QStringLiteral("SUM(E2:E4)"));
    // 12.34 − 45.60 + 0.50 = −32.76.
    QCOMPARE(k.value("E5").wartosc.toDouble(), -32.76);
    // In a summary the days get no total, unlike in the schedule sheet, and nothing follows the
    // totals row.
    for (const char *bez : {"C5", "D5", "F5", "G5", "A6"})
        QVERIFY2(!k.contains(QLatin1String(bez)), bez);
}

// The figures fit together, in grosze: of the payment of 300000, 19500 goes to interest and 280500
// to the principal, which falls from 1000000 to 719500 and opens the second period. The sheet
// shows them in zloty, divided by 100.
void TestPamieci::arkuszHarmonogramu()
{
    Harmonogram h;
    OkresWplat o1;
    o1.odDnia = QStringLiteral("2024-01-01");
    o1.doDnia = QStringLiteral("2024-03-01");
    o1.dni = 61;
    o1.naleznosc = 1000000;
    o1.odsetkiOkresu = 19500;
    o1.zWplata = true;
    o1.wplata = 300000;
    o1.naOdsetki = 19500;
    o1.naNaleznosc = 280500;
    o1.naleznoscPozostala = 719500;
    OkresWplat o2;
    o2.odDnia = QStringLiteral("2024-03-02");
    o2.doDnia = QStringLiteral("2024-03-31");
    o2.dni = 30;
    o2.naleznosc = 719500;
    o2.odsetkiOkresu = 6801;
    o2.odsetkiZalegle = 6801;
    o2.naleznoscPozostala = 719500;
    h.okresy = {o1, o2};

    const QMap<QString, KomorkaXlsx> k = KomorkiArkusza(ZbudujXlsx(ArkuszHarmonogramu(h)));
    QCOMPARE(k.value("A1").wartosc, QStringLiteral("Od dnia"));
    QCOMPARE(k.value("K1").wartosc, QStringLiteral("Nadpłata"));
    // The expected day number is worked out by NumerDnia, so the test holds no spreadsheet day
    // numbers of its own.
    QCOMPARE(k.value("A2").wartosc, QString::number(NumerDnia(2024, 1, 1)));
    QCOMPARE(k.value("C2").wartosc, QStringLiteral("61"));
    QCOMPARE(k.value("C2").format, QStringLiteral("0"));
    QCOMPARE(k.value("D2").wartosc, QStringLiteral("10000"));
    QCOMPARE(k.value("F2").wartosc, QStringLiteral("3000"));
    QCOMPARE(k.value("H2").wartosc, QStringLiteral("2805"));
    // The library writes 16 digits ("68.01000000000001"), which read back as the very double of 68.01.
    QCOMPARE(k.value("I3").wartosc.toDouble(), 68.01);
    // No payment closes the last period and nothing was overpaid: those cells stay empty.
    for (const char *pusta : {"F3", "G3", "H3", "K2", "K3"})
        QVERIFY2(!k.contains(QLatin1String(pusta)), pusta);

    // Days add up as a whole number, the money columns as amounts; the balances are not added.
    const QList<std::tuple<const char *, const char *, double, const char *>> sumy{
        {"C4", "SUM(C2:C3)", 91, "0"},          {"E4", "SUM(E2:E3)", 263.01, "#,##0.00"},
        {"F4", "SUM(F2:F3)", 3000, "#,##0.00"}, {"G4", "SUM(G2:G3)", 195, "#,##0.00"},
        {"H4", "SUM(H2:H3)", 2805, "#,##0.00"}, {"K4", "SUM(K2:K3)", 0, "#,##0.00"}};
    for (const auto &[adres, wzor, wartosc, format] : sumy) {
        const KomorkaXlsx c = k.value(QLatin1String(adres));
        QVERIFY2(c.wzor == QLatin1String(wzor), adres);
        // One is added on both sides because qFuzzyCompare compares relative to the size of the
        // values and cannot be used against 0, which is the expected total of column K.
        QVERIFY2(qFuzzyCompare(c.wartosc.toDouble() + 1, wartosc + 1), adres);
        QVERIFY2(c.format == QLatin1String(format), adres);
    }
    QCOMPARE(k.value("A4").wartosc, QStringLiteral("Razem"));
    for (const char *bez : {"B4", "D4", "I4", "J4"})
        QVERIFY2(!k.contains(QLatin1String(bez)), bez);
}

void TestPamieci::arkuszBezWierszy()
{
    // Nothing to add up: the header alone.
    const QMap<QString, KomorkaXlsx> k = KomorkiArkusza(ZbudujXlsx(ArkuszZestawienia(Zestawienie())));
    // Without data rows there is no "Razem" line either; a sum over no rows would have no valid
    // range.
    QCOMPARE(k.keys(), (QStringList{"A1", "B1", "C1", "D1", "E1", "F1", "G1"}));

    // What the library refuses is an error, not a file.
    TabelaArkusza zla;
    // Square brackets are not allowed in the name of a sheet, so this table cannot be written.
    zla.nazwaArkusza = QStringLiteral("a[b]");
    zla.naglowki = QStringList{QStringLiteral("x")};
    QVERIFY_THROWS_EXCEPTION(BladProgramu, ZbudujXlsx(zla));
}

// The numbers in an XLSX file need a decimal point in any language setting. A value printed with
// the locale's comma would not be read as the number meant, so the sheets are built here while the
// comma is in force.
void TestPamieci::arkuszWPolskiejLokalizacji()
{
    // What QApplication does on a Polish desktop (LANG=pl_PL.UTF-8): the C library's locale from the
    // environment, where printf writes a decimal comma.
    const std::string poprzednia = std::setlocale(LC_ALL, nullptr);
    if (!std::setlocale(LC_ALL, "pl_PL.UTF-8"))
        QFAIL("the locale pl_PL.UTF-8 is missing: scripts/pakiety.sh generates it");
    // The destructor puts the former locale back on each way out, including the early return of a
    // failed check; otherwise the tests that follow would run with decimal commas.
    struct Przywroc
    {
        std::string nazwa;
        ~Przywroc() { std::setlocale(LC_ALL, nazwa.c_str()); }
    } przywroc{poprzednia};
    char przecinek[16];
    std::snprintf(przecinek, sizeof przecinek, "%.2f", 1.5);
    // Confirms that the locale really is in force; without the comma here the checks below would
    // prove nothing.
    QCOMPARE(QByteArray(przecinek), QByteArray("1,50"));

    Zestawienie z;
    UstawWiersz(z, 1, {"1", "  12345.67", "2024-01-01", "2024-01-31", "    113.27", "        31", ""});
    UstawWiersz(z, 2, {"2", "-243245.76", "2024-02-01", "2024-02-29", "     -0.50", "        29", ""});
    Harmonogram h;
    OkresWplat o;
    o.odDnia = QStringLiteral("2024-01-01");
    o.doDnia = QStringLiteral("2024-01-31");
    o.dni = 31;
    o.naleznosc = 1234567;
    o.odsetkiOkresu = 11327;
    o.naleznoscPozostala = 1234567;
    h.okresy = {o};

    // Single values and totals are both covered: 12345.67 − 243245.76 = −230900.09 and 113.27 −
    // 0.50 = 112.77. The schedule has one period, so its total in E3 repeats E2.
    const QList<std::pair<QByteArray, QList<std::pair<const char *, double>>>> arkusze{
        {ZbudujXlsx(ArkuszZestawienia(z)),
         {{"B2", 12345.67},
          {"E2", 113.27},
          {"B3", -243245.76},
          {"E3", -0.5},
          {"B4", -230900.09},
          {"E4", 112.77}}},
        {ZbudujXlsx(ArkuszHarmonogramu(h)), {{"D2", 12345.67}, {"E2", 113.27}, {"E3", 113.27}}}};
    for (const auto &[xlsx, komorki] : arkusze) {
        const QMap<QString, KomorkaXlsx> k = KomorkiArkusza(xlsx);
        for (const auto &[adres, wartosc] : komorki) {
            const QString zapisana = k.value(QLatin1String(adres)).wartosc;
            bool liczba = false;
            // Read back as the file format reads it: a decimal point, whatever the reader's locale.
            const double odczytana = QLocale::c().toDouble(zapisana, &liczba);
            // Exact equality is intended: the digits written must lead back to the very same
            // double, not to one close to it.
            QVERIFY2(liczba && odczytana == wartosc,
                     qPrintable(QStringLiteral("%1: %2").arg(adres, zapisana)));
        }
        // Column widths are numbers of the file format too.
        const QString arkusz = QString::fromUtf8(CzescZip(xlsx, QStringLiteral("xl/worksheets/sheet1.xml")));
        const QRegularExpression szerokosc(QStringLiteral("width=\"([^\"]*)\""));
        // Counted so that the test fails if the expression finds no width at all; the loop alone
        // would then pass without checking anything.
        int szerokosci = 0;
        for (const QRegularExpressionMatch &m : szerokosc.globalMatch(arkusz)) {
            bool liczba = false;
            QVERIFY2(QLocale::c().toDouble(m.captured(1), &liczba) > 0 && liczba, qPrintable(m.captured(0)));
            ++szerokosci;
        }
        QVERIFY(szerokosci > 0);
    }
}


void TestPamieci::eksportXlsxZDialogu()
{
    Zestawienie z;
    UstawWiersz(z, 1, {"1", "   1000.00", "2024-01-01", "2024-01-31", "     12.34", "        31", ""});
    const QString arkusz = plik(QStringLiteral("sprawy/akta/odsetki.xlsx"));
    // The target folder is made beforehand, so the export has only the file itself to create.
    QVERIFY(QDir().mkpath(QFileInfo(arkusz).path()));
    // The first call is cancelled and must leave no file; the second one accepts the path, and the
    // sheet is written then.
    m_platforma.pliki = {std::nullopt, arkusz};
    EksportujXlsxZDialogu(nullptr, ArkuszZestawienia(z), QStringLiteral("zestawienie"));
    QVERIFY(!QFileInfo::exists(arkusz));
    EksportujXlsxZDialogu(nullptr, ArkuszZestawienia(z), QStringLiteral("zestawienie"));

    // With a single data row the total is still a formula, over the range E2:E2, and it stands in
    // row 3.
    QCOMPARE(KomorkiArkusza(CzytajPlik(arkusz)).value("E3").wzor, QStringLiteral("SUM(E2:E2)"));
    QCOMPARE(m_platforma.dialogiPlikow.size(), 2);
    const OpcjeDialoguPliku o = m_platforma.dialogiPlikow.at(0);
    QVERIFY(o.zapis);
    QVERIFY(o.pytajONadpisanie);
    QCOMPARE(o.filtr, QStringLiteral("Arkusze XLSX|*.xlsx"));
    QCOMPARE(o.domyslneRozszerzenie, QStringLiteral("xlsx"));
    QCOMPARE(o.folderPoczatkowy, plik(QStringLiteral("dom/Documents")));
    QCOMPARE(o.nazwaPoczatkowa, QStringLiteral("zestawienie_2024-03-05.xlsx"));
    // The cancelled dialog remembered nothing, the accepted one its folder.
    QCOMPARE(m_platforma.dialogiPlikow.at(1).folderPoczatkowy, plik(QStringLiteral("dom/Documents")));
    // What is remembered is the folder of the accepted file, without the file name, so that the
    // next dialog of any kind can start there.
    QCOMPARE(ZapamietanyFolder(), std::optional<QString>(QFileInfo(arkusz).path()));
}

// No window is built in these tests, as the dialogs are answered by m_platforma, so an application
// object without a GUI is enough.
QTEST_GUILESS_MAIN(TestPamieci)
#include "tst_memory.moc"
