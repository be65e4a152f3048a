// Statutory holidays, the first day of delay after a deadline, and the notice for a typed date.
#include "calc/dni_wolne.h"

#include <QFile>
#include <QSet>
#include <QtTest>

// QTest keeps data-table values in QVariant, so the rule enum is declared as a metatype to serve
// as a column type and to be read back by QFETCH.
Q_DECLARE_METATYPE(RegulaTerminu)

class TestDniWolnych : public QObject
{
    Q_OBJECT

private slots:
    void zgodnoscZLista();
    void dniPozaLista_data();
    void dniPozaLista();
    void pierwszyDzienZwloki_data();
    void pierwszyDzienZwloki();
    void uwaga_data();
    void uwaga();
};

void TestDniWolnych::zgodnoscZLista()
{
    // Every holiday from 2000 to 2030 according to a list checked against two independent ones.
    QFile plik(QStringLiteral(KATALOG_DANYCH "/swieta_2000_2030.tsv"));
    QVERIFY(plik.open(QIODevice::ReadOnly));
    // The file is opened without the Text flag, so a carriage return would stay in the line and
    // fail the header check below. A final newline yields an empty last element, which the loop
    // skips.
    const QList<QByteArray> linie = plik.readAll().split('\n');
    QCOMPARE(linie.value(0), QByteArray("data\tnazwa"));
    QSet<QDate> swieta;
    for (int i = 1; i < linie.size(); ++i)
        if (!linie.at(i).isEmpty()) {
            // The date is the first tab-separated field; the name after it is not compared.
            const QDate d =
                QDate::fromString(QString::fromUtf8(linie.at(i).split('\t').value(0)), Qt::ISODate);
            QVERIFY2(d.isValid(), linie.at(i).constData());
            swieta.insert(d);
        }
    // The set folds repeated dates, so a duplicated or lost row changes the count. The total is 11
    // years of 12 days, 14 years of 13 (6 January from 2011), 6 years of 14 (24 December from
    // 2025), and 12 November 2018: 132 + 182 + 84 + 1 = 399.
    QCOMPARE(swieta.size(), 399);
    // Walking the calendar day by day, rather than the list, also catches a working day reported
    // as a holiday.
    for (QDate d(2000, 1, 1); d <= QDate(2030, 12, 31); d = d.addDays(1))
        QVERIFY2(DzienWolny(d) == swieta.contains(d), qPrintable(d.toString(Qt::ISODate)));
}

void TestDniWolnych::dniPozaLista_data()
{
    // These dates lie outside the years of the list, so here the rules stand on their own on both
    // sides of it.
    QTest::addColumn<QDate>("data");
    QTest::addColumn<bool>("wolny");
    QTest::newRow("3 May 1990, restored") << QDate(1990, 5, 3) << true;
    QTest::newRow("22 July 1991, abolished") << QDate(1991, 7, 22) << false;
    QTest::newRow("Easter Monday 1994") << QDate(1994, 4, 4) << true;
    QTest::newRow("Corpus Christi 1999") << QDate(1999, 6, 3) << true;
    QTest::newRow("6 January 1999") << QDate(1999, 1, 6) << false;
    // DzienWolny answers for statutory holidays and not for weekends; an ordinary Sunday is
    // therefore false, and the deadline rules have to deal with weekends separately.
    QTest::newRow("an ordinary Sunday") << QDate(1999, 1, 10) << false;
    QTest::newRow("Wigilia 2031") << QDate(2031, 12, 24) << true;
    // 12 November was a day off in 2018 alone, so it must not recur in later years.
    QTest::newRow("12 November 2031") << QDate(2031, 11, 12) << false;
    // Easter 2038 falls on 25 April, its latest possible date; 60 days later is 24 June.
    QTest::newRow("Corpus Christi 2038") << QDate(2038, 6, 24) << true;
    QTest::newRow("Pentecost 2051") << QDate(2051, 5, 21) << true;
    QTest::newRow("Corpus Christi 2051") << QDate(2051, 6, 1) << true;
    QTest::newRow("day after Corpus Christi 2051") << QDate(2051, 6, 2) << false;
}

void TestDniWolnych::dniPozaLista()
{
    QFETCH(QDate, data);
    QFETCH(bool, wolny);
    QCOMPARE(DzienWolny(data), wolny);
}

void TestDniWolnych::pierwszyDzienZwloki_data()
{
    QTest::addColumn<QDate>("termin");
    // The first day of interest is the day after the deadline, once the deadline has been moved
    // off the days that do not count.
    QTest::addColumn<QDate>("odsetkiOd");
    QTest::addColumn<RegulaTerminu>("regula");
    const RegulaTerminu kc = RegulaTerminu::Art115KC, op = RegulaTerminu::Art12OP;
    QTest::newRow("Saturday 2016, not moved") << QDate(2016, 10, 8) << QDate(2016, 10, 9) << kc;
    // Interest may start on a holiday: the deadline is what moves, never the day after it. Here it
    // ends on Saturday 31 December and delay begins on 1 January.
    QTest::newRow("Saturday 2016-12-31, old rule") << QDate(2016, 12, 31) << QDate(2017, 1, 1) << kc;
    // Saturday 7 January moves past Sunday to Monday the 9th, so interest runs from the 10th.
    QTest::newRow("Saturday 2017, moved") << QDate(2017, 1, 7) << QDate(2017, 1, 10) << kc;
    // Friday is a holiday and Saturday still counted as a working day in 2013, so the deadline
    // ends on the 2nd. The same date under the other rule, further down, ends on Monday the 4th.
    QTest::newRow("Friday 2013-11-01, move ends on Saturday")
        << QDate(2013, 11, 1) << QDate(2013, 11, 3) << kc;
    QTest::newRow("Sunday 2014") << QDate(2014, 9, 14) << QDate(2014, 9, 16) << kc;
    QTest::newRow("Easter Saturday 2024") << QDate(2024, 3, 30) << QDate(2024, 4, 3) << kc;
    QTest::newRow("Saturday 2024-11-09") << QDate(2024, 11, 9) << QDate(2024, 11, 13) << kc;
    QTest::newRow("24 December 2024, a working day") << QDate(2024, 12, 24) << QDate(2024, 12, 25) << kc;
    // The move passes 24, 25 and 26 December, then Saturday and Sunday, and ends on Monday the
    // 29th.
    QTest::newRow("24 December 2025, a holiday") << QDate(2025, 12, 24) << QDate(2025, 12, 30) << kc;
    QTest::newRow("Saturday 2018-11-10, one-off Monday") << QDate(2018, 11, 10) << QDate(2018, 11, 14) << kc;
    QTest::newRow("Monday 2018-11-12 itself") << QDate(2018, 11, 12) << QDate(2018, 11, 14) << kc;
    QTest::newRow("an ordinary Wednesday") << QDate(2024, 11, 13) << QDate(2024, 11, 14) << kc;
    // Art. 12 § 5 OP counts Saturdays from 2007-01-01.
    QTest::newRow("OP: Saturday 2006, not moved") << QDate(2006, 9, 30) << QDate(2006, 10, 1) << op;
    QTest::newRow("OP: Saturday 2006-12-30, the last one not moved")
        << QDate(2006, 12, 30) << QDate(2006, 12, 31) << op;
    QTest::newRow("OP: Saturday 2007-01-06, moved") << QDate(2007, 1, 6) << QDate(2007, 1, 9) << op;
    QTest::newRow("OP: Saturday 2016, moved") << QDate(2016, 10, 8) << QDate(2016, 10, 11) << op;
    QTest::newRow("OP: Friday 2013-11-01, past Saturday and Sunday")
        << QDate(2013, 11, 1) << QDate(2013, 11, 5) << op;
    QTest::newRow("OP: Sunday 2006") << QDate(2006, 10, 1) << QDate(2006, 10, 3) << op;
    QTest::newRow("OP: Saturday and a Monday holiday") << QDate(2024, 11, 9) << QDate(2024, 11, 13) << op;
}

void TestDniWolnych::pierwszyDzienZwloki()
{
    QFETCH(QDate, termin);
    QFETCH(QDate, odsetkiOd);
    QFETCH(RegulaTerminu, regula);
    QCOMPARE(PierwszyDzienZwloki(termin, regula), odsetkiOd);
    // The two functions must agree: the deadline ends on the day before interest starts.
    QCOMPARE(KoniecTerminu(termin, regula), odsetkiOd.addDays(-1));
}

void TestDniWolnych::uwaga_data()
{
    // The typed date is the first day of interest, so the deadline examined is the day before it.
    QTest::addColumn<QString>("odDnia");
    QTest::addColumn<QString>("tekst"); // empty: no notice
    QTest::addColumn<QString>("data");
    QTest::newRow("Saturday deadline")
        << "2024-11-10"
        << "Termin (2024-11-09) przypadał w dzień wolny - odsetki od 2024-11-13 (art. 115 KC)"
        << "2024-11-13";
    QTest::newRow("holiday deadline")
        << "2024-11-12"
        << "Termin (2024-11-11) przypadał w dzień wolny - odsetki od 2024-11-13 (art. 115 KC)"
        << "2024-11-13";
    // The date proposed by a notice must not raise another one: its deadline, 12 November, is a
    // working day.
    QTest::newRow("corrected date") << "2024-11-13"
                                    << ""
                                    << "";
    QTest::newRow("ordinary day") << "2024-11-08"
                                  << ""
                                  << "";
    QTest::newRow("Saturday 2016") << "2016-10-09"
                                   << ""
                                   << "";
    QTest::newRow("no calendar date") << "2024-02-31"
                                      << ""
                                      << "";
    QTest::newRow("not the format") << "2024-11-1"
                                    << ""
                                    << "";
    QTest::newRow("blanks") << " 2024-11-10"
                            << ""
                            << "";
    // The deadline would be 25 December 1989, a holiday, yet no notice is given for years before
    // 1990.
    QTest::newRow("deadline before 1990") << "1989-12-26"
                                          << ""
                                          << "";
}

void TestDniWolnych::uwaga()
{
    QFETCH(QString, odDnia);
    QFETCH(QString, tekst);
    QFETCH(QString, data);
    const std::optional<UwagaOTerminie> u = UwagaDlaDaty(odDnia);
    // Presence is compared first, so a missing notice cannot slip past the conditional checks
    // below.
    QCOMPARE(u.has_value(), !tekst.isEmpty());
    if (u) {
        QCOMPARE(u->tekst, tekst);
        QCOMPARE(u->poprawionaData, data);
    }
}

QTEST_GUILESS_MAIN(TestDniWolnych)
#include "tst_dni_wolne.moc"
