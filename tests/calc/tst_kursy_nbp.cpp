// The month-end EUR rates from the bank's web API, without windows: the reader of its answer, the months
// still missing, and the ranges asked for.
#include "calc/kursy_nbp.h"
#include "platform/bledy.h"
#include "platform/platforma_skryptowa.h"
#include "ustawienia.h"

#include <QDate>
#include <QFile>
#include <QRegularExpression>
#include <QtTest>

namespace {

QByteArray Przyklad()
{
    QFile plik(KATALOG_NBP "/przyklad_kurs_eur_2024-01-01_2024-03-31.json");
    // QVERIFY returns without a value and cannot be used in a function that returns one, so a
    // missing file aborts the run instead.
    if (!plik.open(QIODevice::ReadOnly))
        qFatal("missing the example answer");
    return plik.readAll();
}

// An answer holding the given rates, each a JSON object's members.
QByteArray OdpowiedzApi(const QStringList &kursy, const QString &tabela = "\"table\":\"A\",\"code\":\"EUR\"")
{
    // The separator closes one object and opens the next, so the template's outer braces complete
    // the first and last. An empty list would give one empty object rather than an empty array,
    // which is why the row without rates writes its JSON by hand.
    return QStringLiteral("{%1,\"currency\":\"euro\",\"rates\":[{%2}]}")
        .arg(tabela, kursy.join("},{"))
        .toUtf8();
}

// The rate goes in without quotes and becomes a JSON number; a caller that wants it as text passes
// the quotes itself.
QString Kurs(const QString &no, const QString &dzien, const QString &mid)
{
    return QStringLiteral("\"no\":\"%1\",\"effectiveDate\":\"%2\",\"mid\":%3").arg(no, dzien, mid);
}

} // namespace

class TestKursowNbp : public QObject
{
    Q_OBJECT

private slots:
    void odpowiedz_data();
    void odpowiedz();
    void brakujaceMiesiace();
    void zakresyZapytan();
};

void TestKursowNbp::odpowiedz_data()
{
    QTest::addColumn<QByteArray>("json");
    // The error is a fragment looked for inside the message, not the whole text.
    QTest::addColumn<QString>("blad");      // empty: read
    QTest::addColumn<QStringList>("kursy"); // "miesiac dataTabeli nrTabeli kurs"

    QTest::newRow("the example") << Przyklad() << ""
                                 << QStringList{"2024-01 2024-01-31 022/A/NBP/2024 4.3434",
                                                "2024-02 2024-02-29 043/A/NBP/2024 4.3190",
                                                "2024-03 2024-03-29 064/A/NBP/2024 4.3009"};
    // Rates of 29, 30 and 31 January collapse to the last one. February has a single rate, of its
    // first day, and it is kept: the reader takes the latest rate present and does not ask whether
    // the month is over.
    QTest::newRow("every business day: the last of each month; unknown members skipped")
        << OdpowiedzApi({Kurs("020/A/NBP/2024", "2024-01-29", "4.35") + ",\"x\":1",
                         Kurs("021/A/NBP/2024", "2024-01-30", "4.3501"),
                         Kurs("022/A/NBP/2024", "2024-01-31", "4.3434"),
                         Kurs("023/A/NBP/2024", "2024-02-01", "4.3389")})
        << ""
        << QStringList{"2024-01 2024-01-31 022/A/NBP/2024 4.3434",
                       "2024-02 2024-02-01 023/A/NBP/2024 4.3389"};
    // Positions in messages count from 1, so the second object is position 2.
    QTest::newRow("no mid") << OdpowiedzApi({Kurs("020/A/NBP/2024", "2024-01-29", "4.35"),
                                             "\"no\":\"021/A/NBP/2024\",\"effectiveDate\":\"2024-01-30\""})
                            << "pozycja 2: brak kursu (\"mid\")" << QStringList();
    QTest::newRow("mid as text") << OdpowiedzApi({Kurs("020/A/NBP/2024", "2024-01-29", "\"4.35\"")})
                                 << "pozycja 1: brak kursu (\"mid\")" << QStringList();
    // Rates are held as whole ten-thousandths, so a fifth decimal has no place and is refused
    // rather than rounded.
    QTest::newRow("five decimals")
        << OdpowiedzApi({Kurs("020/A/NBP/2024", "2024-01-29", "4.31905")})
        << "pozycja 1: kurs 4.31905 nie jest liczbą od 0 do 100 z najwyżej czterema "
           "miejscami po przecinku"
        << QStringList();
    // Both bounds are exclusive: 0 here and 100 in the next row are refused.
    QTest::newRow("zero") << OdpowiedzApi({Kurs("020/A/NBP/2024", "2024-01-29", "0")})
                          << "kurs 0 nie jest liczbą" << QStringList();
    QTest::newRow("100") << OdpowiedzApi({Kurs("020/A/NBP/2024", "2024-01-29", "100")})
                         << "kurs 100 nie jest liczbą" << QStringList();
    QTest::newRow("negative") << OdpowiedzApi({Kurs("020/A/NBP/2024", "2024-01-29", "-4.3")})
                              << "kurs -4.3 nie jest" << QStringList();
    QTest::newRow("a day outside the range")
        << OdpowiedzApi({Kurs("250/A/NBP/2023", "2023-12-29", "4.35")})
        << "pozycja 1: kurs z dnia 2023-12-29 spoza zakresu 2024-01-01 - 2024-03-31" << QStringList();
    // 30 March lies inside the requested range, so this row reaches the separate check against
    // today, which the test sets to 29 March.
    QTest::newRow("a day after today")
        << OdpowiedzApi({Kurs("065/A/NBP/2024", "2024-03-30", "4.35")})
        << "pozycja 1: kurs z dnia 2024-03-30, późniejszego niż dzisiejszy (2024-03-29)" << QStringList();
    // The year in the table number must match the year of the effective date.
    QTest::newRow("a table of another year")
        << OdpowiedzApi({Kurs("020/A/NBP/2023", "2024-01-29", "4.35")})
        << "pozycja 1: tabela 020/A/NBP/2023 nie pochodzi z roku 2024" << QStringList();
    // Dates must rise strictly from one position to the next, so the order of the answer can be
    // relied on when the last rate of a month is picked.
    QTest::newRow("a falling day") << OdpowiedzApi({Kurs("021/A/NBP/2024", "2024-01-30", "4.35"),
                                                    Kurs("020/A/NBP/2024", "2024-01-29", "4.35")})
                                   << "pozycja 2: data 2024-01-29 nie jest późniejsza od poprzedniej"
                                   << QStringList();
    QTest::newRow("no calendar day") << OdpowiedzApi({Kurs("020/A/NBP/2024", "2024-02-30", "4.35")})
                                     << "pozycja 1: brak daty RRRR-MM-DD (\"effectiveDate\")"
                                     << QStringList();
    QTest::newRow("no table number") << OdpowiedzApi({Kurs("20/A/NBP/2024", "2024-01-29", "4.35")})
                                     << "pozycja 1: brak numeru tabeli NNN/A/NBP/RRRR (\"no\")"
                                     << QStringList();
    QTest::newRow("table B") << OdpowiedzApi({Kurs("020/A/NBP/2024", "2024-01-29", "4.35")},
                                             "\"table\":\"B\",\"code\":\"EUR\"")
                             << "odpowiedź nie jest tabelą A kursów EUR" << QStringList();
    QTest::newRow("another currency")
        << OdpowiedzApi({Kurs("020/A/NBP/2024", "2024-01-29", "4.35")}, "\"table\":\"A\",\"code\":\"USD\"")
        << "odpowiedź nie jest tabelą A kursów EUR" << QStringList();
    QTest::newRow("an array") << QByteArray("[1,2]") << "odpowiedź nie jest tabelą A kursów EUR"
                              << QStringList();
    QTest::newRow("no rates") << QByteArray(R"({"table":"A","code":"EUR","rates":[]})")
                              << "odpowiedź nie zawiera kursów" << QStringList();
    // The fragment stops at the opening bracket, so the test does not depend on the detail printed
    // after it.
    QTest::newRow("the API's text for no data")
        << QByteArray("404 NotFound - Brak danych") << "odpowiedź nie jest poprawnym JSON (" << QStringList();
    QTest::newRow("cut short") << Przyklad().chopped(20) << "odpowiedź nie jest poprawnym JSON ("
                               << QStringList();
}

void TestKursowNbp::odpowiedz()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, blad);
    QFETCH(QStringList, kursy);
    try {
        // The arguments after the answer are the first and last day asked for, today's date, and
        // the source label copied into each rate.
        const QVector<KursEuro> odczytane =
            CzytajKursyNbp(json, "2024-01-01", "2024-03-31", "2024-03-29", "źródło");
        // Reaching this point means the answer was read, which is a failure for a row that expects
        // an error.
        QVERIFY2(blad.isEmpty(), "accepted");
        QStringList opis;
        for (const KursEuro &k : odczytane) {
            // Flattened to the notation of the data rows, so one list comparison covers the month,
            // date, table number and rate together, as well as the number of rates.
            opis << QStringList{k.miesiac, k.dataTabeli, k.nrTabeli, KursTekst(k.kurs)}.join(' ');
            QCOMPARE(k.zrodlo, QStringLiteral("źródło"));
        }
        QCOMPARE(opis, kursy);
    } catch (const BladProgramu &b) {
        // An error in a row that expects none fails with the message it carried.
        QVERIFY2(!blad.isEmpty(), qPrintable(b.tekst()));
        QVERIFY2(b.tekst().contains(blad), qPrintable(b.tekst()));
    }
}

void TestKursowNbp::brakujaceMiesiace()
{
    KursyEuro kursy;
    kursy.Dodaj(KursyWbudowane().kursy);
    // The dates below are built around the last built-in month. When the built-in table grows,
    // this check fails first and shows that they have to move with it.
    QCOMPARE(KursyWbudowane().kursy.last().miesiac, QStringLiteral("2026-04"));
    // A month is complete from the first day of the next.
    QCOMPARE(BrakujaceMiesiace(kursy, "2026-05-31"), QStringList());
    // May 2026 is over on 1 June and becomes missing; on 31 May, one line above, it was not.
    QCOMPARE(BrakujaceMiesiace(kursy, "2026-06-01"), QStringList{"2026-05"});
    kursy.Dodaj({KursEuro{"2026-06", "2026-06-30", "", 42000, "wpisany"}});
    // The rate for June leaves May as a gap before it, and the gap is still reported. September is
    // not, because on the 15th it has not ended.
    QCOMPARE(BrakujaceMiesiace(kursy, "2026-09-15"), (QStringList{"2026-05", "2026-07", "2026-08"}));
    QVERIFY(MiesiacZakonczony("2026-12", "2027-01-01"));
    QVERIFY(!MiesiacZakonczony("2026-12", "2026-12-31"));
}

void TestKursowNbp::zakresyZapytan()
{
    PlatformaSkryptowa skrypt;
    // Downloads go through the installed platform, so the scripted one answers them and records
    // the addresses without any network.
    UstawPlatforme(&skrypt);
    // Every answer holds the 28th of each month of its range.
    skrypt.pobieranieDanych = [](const QString &adres, QString *) -> std::optional<QByteArray> {
        // The range is read back from the address itself, where the two dates stand side by side
        // with a slash between them.
        const QRegularExpressionMatch dni =
            QRegularExpression("(\\d{4}-\\d\\d-\\d\\d)/(\\d{4}-\\d\\d-\\d\\d)").match(adres);
        // The month number shapes the table number and the rate: June gives 120/A/NBP/2026 and
        // 4.26, so each result can be traced to its month.
        QStringList kursy;
        for (QDate m = QDate::fromString(dni.captured(1), Qt::ISODate);
             m <= QDate::fromString(dni.captured(2), Qt::ISODate); m = m.addMonths(1))
            if (m.month() != 9) // September never comes
                kursy << Kurs(QStringLiteral("%1/A/NBP/2026").arg(m.month() * 20, 3, 10, QChar('0')),
                              QDate(m.year(), m.month(), 28).toString(Qt::ISODate),
                              "4.2" + QString::number(m.month()));
        return OdpowiedzApi(kursy);
    };
    const QVector<KursEuro> kursy =
        PobierzKursyEur({"2026-01", "2026-02", "2026-03", "2026-04", "2026-06", "2026-07"}, "2026-08-10");
    // The template's own placeholders are turned into numbered ones, so the expected addresses
    // come from the same setting the program uses.
    const QString wzor =
        QString::fromUtf8(Ustawienia::AdresKursowEur).replace("{od}", "%1").replace("{do}", "%2");
    // Neighbouring months share a request, but the run from January to April is split after March.
    // May was not asked for, so June starts a new request.
    QCOMPARE(skrypt.pobrane,
             (QStringList{wzor.arg("2026-01-01", "2026-03-31"), wzor.arg("2026-04-01", "2026-04-30"),
                          wzor.arg("2026-06-01", "2026-07-31")}));
    QCOMPARE(kursy.size(), 6);
    QCOMPARE(kursy.at(4).miesiac, QStringLiteral("2026-06"));
    // 4.26 as whole ten-thousandths.
    QCOMPARE(kursy.at(4).kurs, 42600);
    QCOMPARE(kursy.at(4).zrodlo, QStringLiteral("API NBP, tabela A, pobrany 2026-08-10"));

    // A month the answer lacks, and a failed download: one message naming it.
    skrypt.pobrane.clear();
    // On 10 October both months are over. The answer holds August alone, so the whole call throws
    // instead of returning a partial result.
    QVERIFY_THROWS_EXCEPTION(BladProgramu, PobierzKursyEur({"2026-08", "2026-09"}, "2026-10-10"));
    // The macro above checks the type of the exception; the call is repeated to read its text.
    try {
        PobierzKursyEur({"2026-08", "2026-09"}, "2026-10-10");
    } catch (const BladProgramu &b) {
        QCOMPARE(b.tekst(), "Nie udało się pobrać kursu EUR z NBP: brak kursu za 09/2026 (" +
                                wzor.arg("2026-08-01", "2026-09-30") + ").");
    }
    // A failed download returns nothing and puts its reason in the out-parameter, which ends up in
    // the message.
    skrypt.pobieranieDanych = [](const QString &, QString *blad) -> std::optional<QByteArray> {
        *blad = "serwer odpowiedział: 500";
        return std::nullopt;
    };
    try {
        PobierzKursyEur({"2026-08"}, "2026-10-10");
        // Without this line a call that returned normally would pass unnoticed.
        QFAIL("accepted");
    } catch (const BladProgramu &b) {
        QCOMPARE(b.tekst(), "Nie udało się pobrać kursu EUR z NBP: serwer odpowiedział: 500 (" +
                                wzor.arg("2026-08-01", "2026-08-31") + ").");
    }
    // Uninstalls the scripted platform before the local object goes out of scope.
    UstawPlatforme(nullptr);
}

QTEST_GUILESS_MAIN(TestKursowNbp)
#include "tst_kursy_nbp.moc"
