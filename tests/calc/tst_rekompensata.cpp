// The compensation for recovery costs: the rule's versions and tiers, the rate month, the bundled
// rates against their source file, the user's rates file and its damage.
#include "calc/liczby.h"
#include "calc/rekompensata.h"
#include "folder_testowy.h"
#include "platform/bledy.h"

#include <QDir>
#include <QElapsedTimer>
#include <QtTest>

#include <sys/stat.h>

namespace {

// The source file's rows, split here without the code under test.
QList<QStringList> WierszeZrodla()
{
    // An unreadable source file gives an empty list rather than an error here. The tests then stop
    // at their own checks, on 158 rows or on a found row of 5 fields, before any field is indexed.
    QFile plik(QStringLiteral(PLIK_KURSOW_ZRODLOWY));
    if (!plik.open(QIODevice::ReadOnly))
        return {};
    QList<QStringList> wiersze;
    const QStringList linie = QString::fromUtf8(plik.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (qsizetype i = 1; i < linie.size(); ++i)
        wiersze.append(linie[i].split(QLatin1Char('\t')));
    return wiersze;
}

// "4.3190" as ten-thousandths, by digits.
qint64 Dziesieciotysieczne(const QString &kurs)
{
    // The fraction is padded on the right, so "4.3" gives 4 * 10000 + 3000 = 43000 and "4.3190"
    // gives 43190. The text must contain a point, since czesci[1] is read without a check.
    const QStringList czesci = kurs.split(QLatin1Char('.'));
    return czesci[0].toLongLong() * 10000 + czesci[1].leftJustified(4, QLatin1Char('0')).toLongLong();
}

KursyEuro Wbudowane()
{
    // Each call fills a new set, so a test may add its own rates to the result without changing
    // what the next test gets.
    KursyEuro k;
    k.Dodaj(KursyWbudowane().kursy);
    return k;
}

} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data is not a test itself: it fills
// the table for the slot of the same name, which then runs once per row and reads the columns with
// QFETCH. The strings given to QFETCH and addColumn must therefore match in name and type.
class TestRekompensaty : public QObject
{
    Q_OBJECT

private slots:
    void kwotaEuro_data();
    void kwotaEuro();
    void miesiacKursu_data();
    void miesiacKursu();
    void liczbyWpisywane_data();
    void liczbyWpisywane();
    void zaokraglenie_data();
    void zaokraglenie();
    void daneWbudowaneJakZrodlo();
    void przykladWyliczony();
    void przykladyZNotatek_data();
    void przykladyZNotatek();
    void brakujacyMiesiacZKursuUzytkownika();
    void zapisZachowujeInneWiersze();
    void uszkodzonyPlik_data();
    void uszkodzonyPlik();
    void ucietyPlik_data();
    void ucietyPlik();
    void zapisWspolbiezny();
    void plikNieBedacyPlikiem();
};

void TestRekompensaty::kwotaEuro_data()
{
    QTest::addColumn<QString>("kwota");
    QTest::addColumn<QString>("dataTransakcji");
    QTest::addColumn<int>("euro");

    // The first four rows share 60000, an amount that earns 100 under the tiers, so only the
    // transaction date can explain 0, 40 and 100. Each change is tested on the last day before it
    // and on its first day.
    QTest::newRow("before the 2013 act") << "60000"
                                         << "2013-04-27" << 0;
    QTest::newRow("first day of the 2013 act") << "60000"
                                               << "2013-04-28" << 40;
    QTest::newRow("last day of the flat 40") << "60000"
                                             << "2019-12-31" << 40;
    QTest::newRow("first day of the tiers") << "60000"
                                            << "2020-01-01" << 100;
    // The rows from here on share one date and move the amount by a single grosz around each
    // limit. Exactly 5 000.00 still belongs to the lowest tier, while exactly 50 000.00 already
    // belongs to the highest.
    QTest::newRow("5 000.00 -> 40") << "5000.00"
                                    << "2022-01-10" << 40;
    QTest::newRow("5 000.01 -> 70") << "5000,01"
                                    << "2022-01-10" << 70;
    QTest::newRow("49 999.99 -> 70") << "49999.99"
                                     << "2022-01-10" << 70;
    QTest::newRow("50 000.00 -> 100") << "50000"
                                      << "2022-01-10" << 100;
    QTest::newRow("one grosz -> 40") << "0.01"
                                     << "2022-01-10" << 40;
}

void TestRekompensaty::kwotaEuro()
{
    QFETCH(QString, kwota);
    QFETCH(QString, dataTransakcji);
    QFETCH(int, euro);
    const std::optional<qint64> grosze = CzytajGrosze(kwota);
    // QVERIFY leaves the slot when it fails, so the optional is not dereferenced below if a row's
    // amount was refused.
    QVERIFY(grosze);
    QCOMPARE(RekompensataEuro(*grosze, dataTransakcji), euro);
}

void TestRekompensaty::miesiacKursu_data()
{
    QTest::addColumn<QString>("termin");
    QTest::addColumn<QString>("miesiac");
    QTest::addColumn<QString>("ostatniPowszedni");

    // The rate month is the calendar month before the one the due date falls in, whatever the day:
    // 1 March and 31 March both lead to February. The last column is the last weekday of that rate
    // month, not of the due date's month.
    QTest::newRow("1st of a month") << "2024-03-01"
                                    << "2024-02"
                                    << "2024-02-29";
    QTest::newRow("last day of a month") << "2024-03-31"
                                         << "2024-02"
                                         << "2024-02-29";
    // Going back from January has to change the year too. 31 December 2023 was a Sunday, so the
    // last weekday expected is Friday the 29th.
    QTest::newRow("1st of January") << "2024-01-01"
                                    << "2023-12"
                                    << "2023-12-29";
    QTest::newRow("31st of December") << "2023-12-31"
                                      << "2023-11"
                                      << "2023-11-30";
    QTest::newRow("month ending on a Sunday") << "2026-06-10"
                                              << "2026-05"
                                              << "2026-05-29";
    // 30 February has the shape of a date but does not exist. It yields an empty month, and an
    // empty month in turn yields an empty day, so neither function needs a separate error value.
    QTest::newRow("not a date") << "2024-02-30"
                                << ""
                                << "";
}

void TestRekompensaty::miesiacKursu()
{
    QFETCH(QString, termin);
    QFETCH(QString, miesiac);
    QFETCH(QString, ostatniPowszedni);
    QCOMPARE(MiesiacKursu(termin), miesiac);
    QCOMPARE(OstatniDzienPowszedni(miesiac), ostatniPowszedni);
}

void TestRekompensaty::liczbyWpisywane_data()
{
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<qint64>("grosze"); // -1: refused
    QTest::addColumn<qint64>("kurs");   // -1: refused

    // The two parsers differ in the decimals they accept: four are fine for a rate, which is kept
    // in ten-thousandths, but too many for an amount kept in grosze. Hence the refusal in one
    // column and 43190 in the other.
    QTest::newRow("point") << "4.3190" << qint64(-1) << qint64(43190);
    QTest::newRow("comma, blanks") << " 4,319 " << qint64(-1) << qint64(43190);
    // The same text scales by 100 as an amount and by 10000 as a rate: 1200000 grosze against
    // 120000000 ten-thousandths.
    QTest::newRow("whole") << "12000" << qint64(1200000) << qint64(120000000);
    // A single decimal means tenths, so .5 adds 50 grosze, not 5.
    QTest::newRow("two decimals") << "12000.5" << qint64(1200050) << qint64(120005000);
    QTest::newRow("five decimals") << "4.31905" << qint64(-1) << qint64(-1);
    QTest::newRow("zero") << "0.0000" << qint64(-1) << qint64(-1);
    QTest::newRow("negative") << "-4.3" << qint64(-1) << qint64(-1);
    QTest::newRow("exponent") << "4e1" << qint64(-1) << qint64(-1);
    QTest::newRow("empty") << "" << qint64(-1) << qint64(-1);
    QTest::newRow("two points") << "4.3.1" << qint64(-1) << qint64(-1);
    // This number would fit in qint64 even after multiplying by 10000, so the refusal has to come
    // from a limit on the input and not from an arithmetic overflow.
    QTest::newRow("huge") << "12345678901234" << qint64(-1) << qint64(-1);
    // Unicode counts these characters as digits and the separator is an ordinary point, so a
    // parser relying on a general digit test would let them through. Only 0 to 9 are accepted.
    QTest::newRow("other script's digits") << QString::fromUtf8("٤.٥") << qint64(-1) << qint64(-1);
}

void TestRekompensaty::liczbyWpisywane()
{
    QFETCH(QString, tekst);
    QFETCH(qint64, grosze);
    QFETCH(qint64, kurs);
    // The value -1 stands for an empty optional here, which lets one integer column describe both
    // accepted and refused texts.
    QCOMPARE(CzytajGrosze(tekst).value_or(-1), grosze);
    QCOMPARE(CzytajKurs(tekst).value_or(-1), kurs);
}

void TestRekompensaty::zaokraglenie_data()
{
    QTest::addColumn<int>("euro");
    QTest::addColumn<QString>("kurs");
    QTest::addColumn<QString>("zlote");

    // Euro times a rate in ten-thousandths, divided by 100, gives grosze. Here 100 * 42692 =
    // 4269200 divides evenly into 42692 grosze, so no rounding takes part.
    QTest::newRow("exact") << 100 << "4.2692"
                           << "426.92";
    // 40 * 42521 = 1700840, or 17008.40 grosze, which drops to 17008.
    QTest::newRow("down") << 40 << "4.2521"
                          << "170.08";
    QTest::newRow("up") << 40 << "4.2589"
                        << "170.36";
    // 70 * 42335 = 2963450, or 29634.5 grosze. Rounding halves to the even neighbour would give
    // 29634, so this row is the one that tells the two rules apart.
    QTest::newRow("half goes up, odd") << 70 << "4.2335"
                                       << "296.35";
    // 70 * 42345 = 2964150, or 29641.5 grosze, which becomes 29642 under either rule for halves.
    QTest::newRow("half goes up, even") << 70 << "4.2345"
                                        << "296.42";
}

void TestRekompensaty::zaokraglenie()
{
    QFETCH(int, euro);
    QFETCH(QString, kurs);
    QFETCH(QString, zlote);
    QCOMPARE(TekstGroszy(RekompensataGrosze(euro, *CzytajKurs(kurs))), zlote);
}

void TestRekompensaty::daneWbudowaneJakZrodlo()
{
    const QList<QStringList> zrodlo = WierszeZrodla();
    const OdczytKursow &wbudowane = KursyWbudowane();
    // The count is fixed on purpose: with only the two lists compared, a source that failed to
    // open could match an equally empty bundled table. Adding a month to the data means changing
    // this number, the one at the end and the last month below.
    QCOMPARE(zrodlo.size(), 158);
    QVERIFY(wbudowane.pominiete.isEmpty());
    QCOMPARE(wbudowane.kursy.size(), zrodlo.size());
    for (qsizetype i = 0; i < zrodlo.size(); ++i) {
        const QStringList &w = zrodlo[i];
        const KursEuro &k = wbudowane.kursy[i];
        // The field count is checked before w[0] to w[4] are read. Rows are compared by position,
        // so the bundled rates must also keep the order of the source.
        QCOMPARE(w.size(), 5);
        QCOMPARE(k.miesiac, w[0]);
        QCOMPARE(k.dataTabeli, w[1]);
        QCOMPARE(k.nrTabeli, w[2]);
        // The number is checked against the separate digit reader above, then turned back into
        // text and compared with the source, so an error shared by the reading and writing code
        // under test would still show.
        QCOMPARE(k.kurs, Dziesieciotysieczne(w[3]));
        QCOMPARE(KursTekst(k.kurs), w[3]);
        QCOMPARE(k.zrodlo, w[4]);
    }
    // March 2013 to April 2026 inclusive is exactly 158 months. Together with the count of
    // distinct months below, these two ends show that no month in between is absent.
    QCOMPARE(wbudowane.kursy.first().miesiac, QStringLiteral("2013-03"));
    QCOMPARE(wbudowane.kursy.last().miesiac, QStringLiteral("2026-04"));
    QCOMPARE(Wbudowane().Liczba(), 158); // no month twice
}

void TestRekompensaty::przykladWyliczony()
{
    // 12 000.00 zł, concluded 2024-01-10, due 2024-03-15: 70 EUR at the rate of 2024-02-29.
    QStringList wiersz;
    // value(1) returns an empty string for a row that is too short, where an index would fail. If
    // no row has this day, wiersz stays empty and the size check stops the test.
    for (const QStringList &w : WierszeZrodla())
        if (w.value(1) == QLatin1String("2024-02-29"))
            wiersz = w;
    QCOMPARE(wiersz.size(), 5);
    // The expected sum is worked out with integers from the source row, apart from the code under
    // test. A rate of 4.3190 would give 70 * 43190 = 3023300, so 30233 grosze and no remainder; a
    // remainder of 50 or more adds one grosz.
    const qint64 dziesieciotysieczne = 70 * Dziesieciotysieczne(wiersz[3]);
    const qint64 oczekiwane = dziesieciotysieczne / 100 + (dziesieciotysieczne % 100 >= 50 ? 1 : 0);

    const WynikRekompensaty r =
        WyliczRekompensate(*CzytajGrosze(QStringLiteral("12000.00")), QStringLiteral("2024-01-10"),
                           QStringLiteral("2024-03-15"), Wbudowane());
    QCOMPARE(r.euro, 70);
    QCOMPARE(r.miesiacKursu, QStringLiteral("2024-02"));
    QVERIFY(r.kurs);
    QCOMPARE(r.kurs->dataTabeli, QStringLiteral("2024-02-29"));
    QCOMPARE(r.kurs->nrTabeli, wiersz[2]);
    QCOMPARE(r.grosze, oczekiwane);
    QCOMPARE(r.podstawa, TekstyRekompensaty::PodstawaPrawna2020);
}

void TestRekompensaty::przykladyZNotatek_data()
{
    // Worked examples of the research notes kept beside the data, computed there by hand.
    QTest::addColumn<QString>("dataTransakcji");
    QTest::addColumn<QString>("kwota");
    QTest::addColumn<QString>("termin");
    QTest::addColumn<QString>("nrTabeli");
    QTest::addColumn<QString>("zlote");

    QTest::newRow("1 flat 40") << "2019-06-10"
                               << "3000"
                               << "2019-07-15"
                               << "124/A/NBP/2019"
                               << "170.08";
    // The two dates have separate jobs: the day the transaction was concluded picks the rule and
    // its tiers, and the due date picks the rate. Here they lie three years apart.
    QTest::newRow("2 tier 70") << "2021-02-01"
                               << "12300"
                               << "2024-03-15"
                               << "043/A/NBP/2024"
                               << "302.33";
    QTest::newRow("3 tier 100 at 50 000") << "2025-08-01"
                                          << "50000"
                                          << "2025-10-10"
                                          << "189/A/NBP/2025"
                                          << "426.92";
    // The due date is in 2020 but the transaction is from 2019, so the flat 40 applies although 60
    // 000 would earn 100 under the tiers: 172.04 is 40 times 4.3010.
    QTest::newRow("4 concluded in 2019") << "2019-12-20"
                                         << "60000"
                                         << "2020-02-14"
                                         << "021/A/NBP/2020"
                                         << "172.04";
    // This row and the next use the same table and differ by one grosz in the amount. Both sums
    // fit one rate, 4.6909: 40 times it is 187.636 and 70 times it is 328.363.
    QTest::newRow("5a 5 000.00") << "2022-01-10"
                                 << "5000.00"
                                 << "2022-03-31"
                                 << "040/A/NBP/2022"
                                 << "187.64";
    QTest::newRow("5b 5 000.01") << "2022-01-10"
                                 << "5000.01"
                                 << "2022-03-31"
                                 << "040/A/NBP/2022"
                                 << "328.36";
    QTest::newRow("6 49 999.99") << "2023-05-05"
                                 << "49999.99"
                                 << "2023-06-30"
                                 << "104/A/NBP/2023"
                                 << "317.63";
    QTest::newRow("7 first year") << "2013-05-06"
                                  << "999"
                                  << "2013-06-05"
                                  << "104/A/NBP/2013"
                                  << "171.61";
    // Due in May 2026, so the rate comes from April, the newest month in the bundled table. One
    // month later there would be no bundled rate, which is the case the next test starts from.
    QTest::newRow("8 last bundled month") << "2024-01-01"
                                          << "2000"
                                          << "2026-05-05"
                                          << "083/A/NBP/2026"
                                          << "170.36";
}

void TestRekompensaty::przykladyZNotatek()
{
    QFETCH(QString, dataTransakcji);
    QFETCH(QString, kwota);
    QFETCH(QString, termin);
    QFETCH(QString, nrTabeli);
    QFETCH(QString, zlote);
    const WynikRekompensaty r = WyliczRekompensate(*CzytajGrosze(kwota), dataTransakcji, termin, Wbudowane());
    QVERIFY(r.kurs);
    QCOMPARE(r.kurs->nrTabeli, nrTabeli);
    QCOMPARE(TekstGroszy(r.grosze), zlote);
}

void TestRekompensaty::brakujacyMiesiacZKursuUzytkownika()
{
    FolderTestowy folder;
    const QString plik = PlikKursowUzytkownika(folder.sciezka());
    QCOMPARE(plik, folder.plik(QStringLiteral("RAZARAD/kursy_eur.tsv")));

    // Each call builds the set again and reads the file again, so the second result can only come
    // from what was written to disk. Bundled rates go in first because a month already present is
    // not replaced by a later one.
    const auto wylicz = [&] {
        KursyEuro kursy = Wbudowane();
        const PlikKursow uzytkownika = CzytajPlikKursow(plik);
        kursy.Dodaj(uzytkownika.odczyt.kursy);
        return WyliczRekompensate(*CzytajGrosze(QStringLiteral("2000")), QStringLiteral("2024-01-01"),
                                  QStringLiteral("2026-06-10"), kursy);
    };
    // Without a rate the result still names the month it needs, so the caller can tell the user
    // which one to enter.
    WynikRekompensaty r = wylicz();
    QCOMPARE(r.miesiacKursu, QStringLiteral("2026-05"));
    QVERIFY(!r.kurs);

    // The initializers follow the order of the columns: month, table day, table number, rate,
    // source. The comma in the typed rate is only an input form, and the file below holds 4.2335
    // with a point.
    const KursEuro wpisany{QStringLiteral("2026-05"), QStringLiteral("2026-05-29"),
                           QStringLiteral("104/A/NBP/2026"), *CzytajKurs(QStringLiteral("4,2335")),
                           QStringLiteral("wpisany")};
    ZapiszKursUzytkownika(plik, wpisany);
    r = wylicz(); // read back from the file, as at a later start
    QVERIFY(r.kurs);
    QCOMPARE(*r.kurs, wpisany);
    // 2 000 zł falls in the 40 euro tier, and 40 * 42335 = 1693400, or 16934 grosze.
    QCOMPARE(TekstGroszy(r.grosze), QStringLiteral("169.34"));
    QCOMPARE(CzytajPlik(plik), QByteArray("miesiac\tdata_tabeli\tnr_tabeli\tkurs\tzrodlo\twierszy\t1\n"
                                          "2026-05\t2026-05-29\t104/A/NBP/2026\t4.2335\twpisany\n"));

    // A user line never replaces a bundled month.
    KursyEuro kursy = Wbudowane();
    // The added entry has no table day and a rate of 5.0000, so finding the bundled day afterwards
    // proves that the entry was ignored.
    kursy.Dodaj({KursEuro{QStringLiteral("2024-02"), {}, {}, 50000, {}}});
    QCOMPARE(kursy.Kurs(QStringLiteral("2024-02"))->dataTabeli, QStringLiteral("2024-02-29"));
}

void TestRekompensaty::zapisZachowujeInneWiersze()
{
    FolderTestowy folder;
    const QString plik = PlikKursowUzytkownika(folder.sciezka());
    // An earlier file with no header, mixed line ends, one line that is not a rate and one without
    // the source field. Saving May must touch only the May line.
    const QByteArray poprzedni = "2026-05\t\t\t4.1000\tstary\r\n"
                                 "zepsuty wiersz\n"
                                 "2026-07\t\t\t4.3000\n";
    ZapiszPlik(plik, poprzedni);
    ZapiszKursUzytkownika(plik,
                          KursEuro{QStringLiteral("2026-05"), {}, {}, 42000, QStringLiteral("nowy\tkurs")});
    // The old May line is gone and the new one stands last, while the other lines keep their bytes
    // and order, including the unreadable one. The header's 3 counts that line too. The tab inside
    // the source text became a blank, since a tab would add a column.
    QCOMPARE(CzytajPlik(plik), QByteArray("miesiac\tdata_tabeli\tnr_tabeli\tkurs\tzrodlo\twierszy\t3\n"
                                          "zepsuty wiersz\n"
                                          "2026-07\t\t\t4.3000\n"
                                          "2026-05\t\t\t4.2000\tnowy kurs\n"));
    const PlikKursow odczyt = CzytajPlikKursow(plik);
    QCOMPARE(odczyt.odczyt.kursy.size(), 2);
    QCOMPARE(odczyt.odczyt.pominiete.size(), 1);
    // Line numbers start at 1 and include the header, so the unreadable line right after it is
    // number 2.
    QCOMPARE(odczyt.odczyt.pominiete.first().numer, 2);

    // A folder in the file's place cannot be written over.
    const QString folderZamiastPliku = plik + QStringLiteral(".d");
    QVERIFY(QDir().mkdir(folderZamiastPliku));
    QVERIFY_THROWS_EXCEPTION(
        BladWeWy,
        ZapiszKursUzytkownika(folderZamiastPliku, KursEuro{QStringLiteral("2026-08"), {}, {}, 1, {}}));
    QVERIFY(QFileInfo(folderZamiastPliku).isDir());
}

void TestRekompensaty::uszkodzonyPlik_data()
{
    QTest::addColumn<QByteArray>("tresc");
    QTest::addColumn<QStringList>("miesiace");
    QTest::addColumn<QList<int>>("pominieteWiersze");

    // Blank lines are passed over without being reported as skipped, and the carriage return does
    // not end up in the last field.
    QTest::newRow("CRLF, header, blank lines")
        << QByteArray(
               "miesiac\tdata_tabeli\tnr_tabeli\tkurs\tzrodlo\r\n\r\n2026-05\t2026-05-29\t\t4.25\t\r\n")
        << QStringList{"2026-05"} << QList<int>{};
    // Damage to one line costs only that line. The sixth has the same comma rate as the fifth and
    // is accepted, so the fifth is refused for its extra field and not for the comma.
    QTest::newRow("each field wrong once")
        << QByteArray("2026-13\t\t\t4.1\n"               // month
                      "2026-05\t2026-06-01\t\t4.1\n"     // table day outside its month
                      "2026-05\t\t104/B/NBP/2026\t4.1\n" // table number
                      "2026-05\t\t\t0\n"                 // zero rate
                      "2026-05\t\t\t4,1\tok\textra\n"    // six fields
                      "2026-06\t\t\t4,1\n")
        << QStringList{"2026-06"} << QList<int>{1, 2, 3, 4, 5};
    // The length is given because the text starts with a zero byte, at which a plain C string
    // would end. It must be counted again whenever the literal changes.
    QTest::newRow("binary junk") << QByteArray("\x00\xff\xfe\t\t\t\x01\n2026-05\t\t\t4.2\n", 22)
                                 << QStringList{"2026-05"} << QList<int>{1};
    // The column names are recognised only in the first line; further down they are reported like
    // any other line that holds no rate.
    QTest::newRow("header not first")
        << QByteArray("2026-05\t\t\t4.2\nmiesiac\tdata_tabeli\tnr_tabeli\tkurs\n") << QStringList{"2026-05"}
        << QList<int>{2};
}

void TestRekompensaty::ucietyPlik_data()
{
    QTest::addColumn<QByteArray>("tresc");
    QTest::addColumn<QString>("blad"); // empty: read whole

    // The header written here announces 2 rate lines. The text ends in "4.3456", a tab, "pobrany"
    // and a line break, so dropping the last 12 bytes leaves the line at "4.3".
    const QByteArray caly = PlikKursowTsv({"2026-07\t2026-07-31\t147/A/NBP/2026\t4.2610\tpobrany",
                                           "2026-05\t2026-05-29\t104/A/NBP/2026\t4.3456\tpobrany"});
    QTest::newRow("whole") << caly << "";
    // "4.3" of "4.3456" is a rate too: only the missing line break tells.
    QTest::newRow("cut inside the rate")
        << caly.chopped(12) << "wiersz 3: plik urwany, wiersz bez końca linii";
    QTest::newRow("cut at a line end") << caly.left(caly.lastIndexOf("\n2026-05\t") + 1)
                                       << "wiersz 1: plik urwany albo zmieniony, 1 wierszy kursów zamiast 2";
    QTest::newRow("a line added by hand")
        << caly + "2026-06\t\t\t4.3000\n"
        << "wiersz 1: plik urwany albo zmieniony, 3 wierszy kursów zamiast 2";
    // Without the number of lines (an older program's file, or one typed by hand) the line breaks decide.
    QTest::newRow("old file, whole") << QByteArray("miesiac\tdata_tabeli\tnr_tabeli\tkurs\tzrodlo\n"
                                                   "2026-05\t2026-05-29\t\t4.3456\t\n")
                                     << "";
    // There is no header here, so the cut May line is number 2.
    QTest::newRow("old file cut inside the rate") << QByteArray("2026-07\t\t\t4.2610\n2026-05\t\t\t4.3")
                                                  << "wiersz 2: plik urwany, wiersz bez końca linii";
}

void TestRekompensaty::ucietyPlik()
{
    QFETCH(QByteArray, tresc);
    QFETCH(QString, blad);
    FolderTestowy folder;
    const QString plik = PlikKursowUzytkownika(folder.sciezka());
    ZapiszPlik(plik, tresc);
    PlikKursow odczyt;
    // One call returns the set to calculate with and fills odczyt with what happened to the user's
    // file, so the rates and the message can be checked against the same read.
    const KursyEuro kursy = WczytajKursyEuro(folder.sciezka(), &odczyt);
    const WynikRekompensaty r =
        WyliczRekompensate(*CzytajGrosze(QStringLiteral("2000")), QStringLiteral("2024-01-01"),
                           QStringLiteral("2026-06-10"), kursy);
    if (blad.isEmpty()) {
        QCOMPARE(odczyt.blad, QString());
        QVERIFY(r.kurs);
        // The due date in June needs the May rate, which only the user's file supplies: 40 * 43456
        // = 1738240, or 17382.40 grosze, rounded to 173.82.
        QCOMPARE(TekstGroszy(r.grosze), QStringLiteral("173.82"));
        return;
    }
    // One message naming the file; none of its rates used, so no compensation from a cut rate.
    QCOMPARE(odczyt.blad,
             QStringLiteral("Plik jest uszkodzony (%1) i nie został użyty:\n%2").arg(blad, plik));
    QVERIFY(odczyt.odczyt.kursy.isEmpty() && odczyt.odczyt.pominiete.isEmpty());
    QVERIFY(!r.kurs);
    // The July line is intact in the damaged cases that contain it, yet it is refused as well:
    // damage to the file as a whole rejects everything in it, unlike a single bad line.
    QVERIFY(!kursy.Kurs(QStringLiteral("2026-07")));

    // A save writes the whole lines back, without the cut one, and the file reads whole again.
    ZapiszKursUzytkownika(plik, KursEuro{QStringLiteral("2026-06"), {}, {}, 42000, {}});
    odczyt = CzytajPlikKursow(plik);
    QCOMPARE(odczyt.blad, QString());
    QVERIFY(std::none_of(odczyt.odczyt.kursy.begin(), odczyt.odczyt.kursy.end(),
                         [](const KursEuro &k) { return k.kurs == 43000; }));
}

// Two workstations save a rate of the same month: the second, which read the file before the first
// saved, writes nothing and gets the first one's rate to ask about.
void TestRekompensaty::zapisWspolbiezny()
{
    FolderTestowy folder;
    const QString plik = PlikKursowUzytkownika(folder.sciezka());
    const KursEuro kwiecien{QStringLiteral("2026-07"), {}, {}, 42610, QStringLiteral("A")};
    ZapiszKursUzytkownika(plik, kwiecien);
    // The second workstation's view is taken now and kept unchanged to the end, so it holds July
    // only and grows more out of date with each save below.
    const QVector<KursEuro> widzianeB = CzytajPlikKursow(plik).odczyt.kursy;

    const KursEuro majA{
        QStringLiteral("2026-05"), QStringLiteral("2026-05-29"), {}, 43456, QStringLiteral("A")};
    // The last argument is what the caller has seen of the file. This list is fresh and May is not
    // in the file yet, so nothing stands in the way of the save.
    QVERIFY(ZapiszKursyUzytkownika(plik, {majA}, CzytajPlikKursow(plik).odczyt.kursy).zapisano);
    const QByteArray poA = CzytajPlik(plik);

    const KursEuro majB{
        QStringLiteral("2026-05"), QStringLiteral("2026-05-29"), {}, 43400, QStringLiteral("B")};
    // The file now has May at 4.3456, which widzianeB does not contain and which differs from the
    // 4.3400 being saved. The call refuses, returns that entry in inne and leaves the file as it
    // was byte for byte.
    const WynikZapisuKursow b = ZapiszKursyUzytkownika(plik, {majB}, widzianeB);
    QVERIFY(!b.zapisano);
    QCOMPARE(b.inne, QVector<KursEuro>{majA});
    QCOMPARE(CzytajPlik(plik), poA);
    // Once asked, only the version shown is overwritten.
    QVERIFY(ZapiszKursyUzytkownika(plik, {majB}, widzianeB + b.inne).zapisano);
    // A replaced month moves to the end, so July comes before the new May.
    QCOMPARE(CzytajPlikKursow(plik).odczyt.kursy, (QVector<KursEuro>{kwiecien, majB}));

    // The same rate saved by both (only its source differs) loses nothing: no question. Another month
    // saved meanwhile neither.
    const KursEuro majC{
        QStringLiteral("2026-05"), QStringLiteral("2026-05-29"), {}, 43400, QStringLiteral("C")};
    // The list passed is outdated again, as it lacks the May entry now in the file, but both rates
    // are 43400, so the differing source alone raises no conflict.
    QVERIFY(ZapiszKursyUzytkownika(plik, {majC}, widzianeB).zapisano);
    const KursEuro czerwiec{QStringLiteral("2026-06"), {}, {}, 43000, {}};
    QVERIFY(ZapiszKursyUzytkownika(plik, {czerwiec}, widzianeB).zapisano);
    QCOMPARE(CzytajPlikKursow(plik).odczyt.kursy.size(), 3);
}

void TestRekompensaty::uszkodzonyPlik()
{
    QFETCH(QByteArray, tresc);
    QFETCH(QStringList, miesiace);
    QFETCH(QList<int>, pominieteWiersze);
    FolderTestowy folder;
    const QString plik = PlikKursowUzytkownika(folder.sciezka());
    ZapiszPlik(plik, tresc);
    const PlikKursow odczyt = CzytajPlikKursow(plik);
    // Bad lines are listed in pominiete and do not set blad, which is kept for a file that is not
    // used at all.
    QVERIFY(odczyt.blad.isEmpty());
    QStringList wczytane;
    for (const KursEuro &k : odczyt.odczyt.kursy)
        wczytane << k.miesiac;
    QCOMPARE(wczytane, miesiace);
    QList<int> pominiete;
    for (const PominietyWiersz &p : odczyt.odczyt.pominiete) {
        pominiete << p.numer;
        // The reason's wording is left open; it only has to be there, so that the user can be told
        // why a line was skipped.
        QVERIFY(!p.powod.isEmpty());
    }
    QCOMPARE(pominiete, pominieteWiersze);
}

void TestRekompensaty::plikNieBedacyPlikiem()
{
    FolderTestowy folder;
    const QString plik = PlikKursowUzytkownika(folder.sciezka());

    // Missing, a FIFO (read without a writer, which would block an ordinary open) and a folder all read as
    // no rates, promptly.
    QVERIFY(CzytajPlikKursow(plik).odczyt.kursy.isEmpty());
    // mkfifo creates no parent folders, so the folder for the file must exist before anything has
    // been saved. The name is converted to the encoding of the file system because this is a
    // direct system call.
    QCOMPARE(::mkfifo(QFile::encodeName(plik).constData(), 0600), 0);
    QElapsedTimer czas;
    // The clock is started once and not reset, so the two seconds checked after the save cover the
    // read and the save together.
    czas.start();
    PlikKursow odczyt = CzytajPlikKursow(plik);
    QVERIFY(czas.elapsed() < 2000);
    QVERIFY(odczyt.odczyt.kursy.isEmpty() && odczyt.blad.isEmpty());
    // A save puts a regular file in its place, without waiting for a reader.
    ZapiszKursUzytkownika(plik, KursEuro{QStringLiteral("2026-05"), {}, {}, 42000, {}});
    QVERIFY(czas.elapsed() < 2000);
    QCOMPARE(CzytajPlikKursow(plik).odczyt.kursy.size(), 1);
    // The regular file has to go first, as mkdir fails on a name already in use. The empty folder
    // is removed again below to free the name for the last case.
    QFile::remove(plik);
    QVERIFY(QDir().mkdir(plik));
    odczyt = CzytajPlikKursow(plik);
    QVERIFY(odczyt.odczyt.kursy.isEmpty() && odczyt.blad.isEmpty());
    QVERIFY(QDir().rmdir(plik));

    // An oversized file is reported, and a save refuses to replace it.
    QByteArray duzy;
    // The loop stops one line past the limit, and each line is a valid rate, so size is the only
    // thing that can make the read fail.
    while (duzy.size() <= NajwiekszyPlikKursow)
        duzy += "2026-05\t\t\t4.2000\t\n";
    ZapiszPlik(plik, duzy);
    odczyt = CzytajPlikKursow(plik);
    QVERIFY(odczyt.odczyt.kursy.isEmpty());
    QVERIFY(odczyt.blad.contains(plik));
    // The refusal has to come before anything is written: the file is compared in full afterwards,
    // and none of its lines may be lost.
    QVERIFY_THROWS_EXCEPTION(BladProgramu,
                             ZapiszKursUzytkownika(plik, KursEuro{QStringLiteral("2026-06"), {}, {}, 1, {}}));
    QCOMPARE(CzytajPlik(plik), duzy);
}

// The guiless main creates a QCoreApplication, so no display is needed to run the tests. The moc
// include after it is required because the Q_OBJECT class is defined in this source file and not
// in a header.
QTEST_GUILESS_MAIN(TestRekompensaty)
#include "tst_rekompensata.moc"
