// Tax-arrears and contribution interest as the tax code computes it, with the shipped tax table: the
// published examples and the reference vectors of the research note, the thresholds on both sides of
// their boundaries and change days, the rounding ties, the derived reduced and increased rates, the
// deadline moved past days off, the proportional split of part payments and the checks of the inputs.
// Expected figures were worked out independently with exact fractions.
#include "calc/dni_wolne.h"
#include "calc/podatkowe.h"
#include "calc/rekompensata.h"
#include "tables/stawki_urzedowe.h"

#include <QtTest>

namespace {

// The shipped rows go through two conversions once, on the first call, and later calls share that
// constant copy by reference. The static sits inside the function, so an exception from a bad row
// appears in the test that first asks for the table and not before main starts.
const QVector<StawkaOd> &Tabela()
{
    static const QVector<StawkaOd> t = StawkiPodstawowe(StawkiZDanych(StawkiUrzedowe::Podatkowe));
    return t;
}

// Text that is not an ISO date gives an invalid QDate and no error, so a mistyped literal shows
// only through the comparison that uses it.
QDate D(const char *tekst)
{
    return QDate::fromString(QString::fromLatin1(tekst), Qt::ISODate);
}

// "8.7001" as an exact amount: ten-thousandths of a złoty are hundredths of a grosz.
OdsetkiDokladne Dokladne(const QString &tekst)
{
    // The result is dereferenced unchecked, so callers must pass only text that CzytajKurs can
    // read.
    const qint64 x = *CzytajKurs(tekst);
    // The sum is held in units of 1/MianownikOdsetek of a grosz, so one hundredth of a grosz is
    // MianownikOdsetek / 100 units: "8.7001" gives x = 87001, that is 870.01 groszy. The division
    // must leave no remainder for the amount to stay exact, and x is widened first so that the
    // product is formed in 128 bits.
    return {__int128(x) * (MianownikOdsetek / 100)};
}

// "7@11.00+47@10.50": the days and rate of each period.
QString Okresy(const QVector<OkresOdsetek> &okresy)
{
    // An empty list joins to an empty string, which is what the row "paid in time" expects.
    QStringList t;
    for (const OkresOdsetek &o : okresy)
        t << QStringLiteral("%1@%2").arg(o.dni).arg(TekstStawki(o.stawka));
    return t.join(QLatin1Char('+'));
}

// Takes the same route as typed input: the texts are checked by SprawdzPodatkowe, and only the
// data it returns are passed to WyliczPodatkowe with the basic rates. The reduced or increased
// rate is derived further on, from the kind carried in the data.
WynikPodatkowy Wylicz(const QString &kwota, const QString &termin, const QString &zaplata,
                      RodzajZaleglosci rodzaj, RodzajStawki stawka, const QVector<WierszWplaty> &wplaty = {})
{
    const SprawdzeniePodatkowe s = SprawdzPodatkowe(kwota, termin, zaplata, rodzaj, stawka, wplaty);
    // qFatal ends the whole test program and not just one row, so this helper is only for inputs
    // that must be accepted. Refusals are tested in sprawdzenie, which calls the check itself.
    if (!s.dane)
        qFatal("%s", qPrintable(s.komunikat));
    return WyliczPodatkowe(*s.dane, Tabela());
}

} // namespace

// QTest keeps the values of a data table as QVariant, so both enums must be declared as metatypes
// before the first addColumn or QFETCH that names them. The macro specialises a Qt template and
// has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(RodzajZaleglosci)
Q_DECLARE_METATYPE(RodzajStawki)

class TestPodatkowe : public QObject
{
    Q_OBJECT

private slots:
    // QTest runs each private slot as a test and pairs it by name with the slot ending in _data,
    // which fills its rows. Renaming one of a pair without the other leaves the test without its
    // data.
    void wyliczenie_data();
    void wyliczenie();
    void progIZaokraglenie_data();
    void progIZaokraglenie();
    void wektorV7JakWNotatce();
    void stawkiRodzajow_data();
    void stawkiRodzajow();
    void podzialProporcjonalny_data();
    void podzialProporcjonalny();
    void wplatyCzesciowe();
    void sprawdzenie_data();
    void sprawdzenie();
    void tabelaUrzedowa();
    void podstawaPrawna_data();
    void podstawaPrawna();
};

// Full calculations from typed texts to rounded interest. The days run from the day after the end
// of the term up to and including the payment day, and each period adds amount x rate x days /
// 365. Most amounts over 73 days are chosen because 73/365 is exactly one fifth, which lets a sum
// land precisely on a threshold or a tie.
void TestPodatkowe::wyliczenie_data()
{
    // The values streamed into each row must follow this order and these types. QFETCH finds them
    // by column name, so the names must match those in wyliczenie.
    QTest::addColumn<QString>("kwota");
    QTest::addColumn<QString>("termin");
    QTest::addColumn<QString>("zaplata");
    QTest::addColumn<RodzajZaleglosci>("rodzaj");
    QTest::addColumn<RodzajStawki>("stawka");
    QTest::addColumn<QString>("koniecTerminu");
    QTest::addColumn<int>("dni");
    QTest::addColumn<QString>("okresy"); // empty: not compared
    QTest::addColumn<QString>("dokladnie");
    QTest::addColumn<QString>("odsetki");

    const auto P = RodzajZaleglosci::Podatkowa;
    const auto Z = RodzajZaleglosci::SkladkiZus;
    const auto b = RodzajStawki::Podstawowa, o = RodzajStawki::Obnizona, w = RodzajStawki::Podwyzszona;

    // Published: 25.04.2010 was a Sunday, so the term ends on Monday 26.04.
    QTest::newRow("W1 gazetaprawna VAT-7") << "6500"
                                           << "2010-04-25"
                                           << "2010-06-16" << P << b << "2010-04-26" << 51 << "51@10.00"
                                           << "90.8219"
                                           << "91.00";
    // Ten years hold the leap days of 2012 and 2016, so 3652 days, and one more to 18 June makes
    // 3653. The periods are left out here, yet wyliczenie still checks that their days add up to
    // this count.
    QTest::newRow("W2 calculla ten years") << "3000"
                                           << "2008-06-17"
                                           << "2018-06-18" << P << b << "2008-06-17" << 3653 << ""
                                           << "3140.5068"
                                           << "3141.00";
    // 3 May 2025 was a Saturday and a holiday: the term ends on Monday 5 May.
    QTest::newRow("W4 corrected") << "1000"
                                  << "2025-05-03"
                                  << "2025-05-31" << P << b << "2025-05-05" << 26 << "2@14.50+24@13.50"
                                  << "9.6712"
                                  << "10.00";

    // Interest starts on 26 February and the rate changes on 5 March: 3 + 4 days at 11 % give
    // 21.0959, then 27 + 20 days at 10.5 % give 135.2055, together 156.3014.
    QTest::newRow("V1 basic") << "10000"
                              << "2026-02-25"
                              << "2026-04-20" << P << b << "2026-02-25" << 54 << "7@11.00+47@10.50"
                              << "156.3014"
                              << "156.00";
    // The rate of each period is halved, not the finished interest: 11.00 becomes 5.50 and 10.50
    // becomes 5.25. The rounding to whole złoty comes last, from 78.1507.
    QTest::newRow("V2 reduced 50 %") << "10000"
                                     << "2026-02-25"
                                     << "2026-04-20" << P << o << "2026-02-25" << 54 << "7@5.50+47@5.25"
                                     << "78.1507"
                                     << "78.00";
    QTest::newRow("V3 increased 150 %") << "10000"
                                        << "2026-02-25"
                                        << "2026-04-20" << P << w << "2026-02-25" << 54 << "7@16.50+47@15.75"
                                        << "234.4521"
                                        << "234.00";
    // The first period is a single day, 6 September 2023, so a start or a rate change shifted by
    // one day alters the text of the periods. The sum is 2000 x (16.5 + 28 x 15 + 6 x 14.5) /
    // 36500 = 28.6849.
    QTest::newRow("V4 three rates") << "2000"
                                    << "2023-09-05"
                                    << "2023-10-10" << P << b << "2023-09-05" << 35
                                    << "1@16.50+28@15.00+6@14.50"
                                    << "28.6849"
                                    << "29.00";
    // The 29 days include 29 February, but the divisor stays 365 in a leap year: 725 x 29 / 365 =
    // 57.6027. Dividing by 366 would give 57.4454 and round to 57, so the row tells the two apart.
    QTest::newRow("V5 leap February") << "5000"
                                      << "2024-02-20"
                                      << "2024-03-20" << P << b << "2024-02-20" << 29 << "29@14.50"
                                      << "57.6027"
                                      << "58.00";
    QTest::newRow("V6 under 8.70") << "1000"
                                   << "2026-06-22"
                                   << "2026-06-30" << P << b << "2026-06-22" << 8 << "8@10.50"
                                   << "2.3014"
                                   << "0.00";
    // The note counts 30 days (8.6301); 31 May 2026 is a Sunday, so the term ends on 1 June: 29 days.
    QTest::newRow("V7 Sunday deadline") << "1000"
                                        << "2026-05-31"
                                        << "2026-06-30" << P << b << "2026-06-01" << 29 << "29@10.50"
                                        << "8.3425"
                                        << "0.00";

    // Both sides of 8.70 (8 % for 73 days is 1.6 %) and of 6.60 (10 % for 73 days is 2 %).
    QTest::newRow("8.70 exactly") << "543.75"
                                  << "2018-12-31"
                                  << "2019-03-14" << P << b << "2018-12-31" << 73 << "73@8.00"
                                  << "8.7000"
                                  << "0.00";
    // One grosz more of arrears gives 8.70016, shown as 8.7002. That exceeds the threshold by less
    // than a fiftieth of a grosz, so the comparison has to be made on the exact sum.
    QTest::newRow("8.70 and a bit") << "543.76"
                                    << "2018-12-31"
                                    << "2019-03-14" << P << b << "2018-12-31" << 73 << "73@8.00"
                                    << "8.7002"
                                    << "9.00";
    // 330 x 10 % x 73 / 365 is 6.60 to the last digit. Interest equal to the threshold is not
    // charged; it has to exceed it.
    QTest::newRow("6.60 exactly") << "330"
                                  << "2009-12-31"
                                  << "2010-03-14" << P << b << "2009-12-31" << 73 << "73@10.00"
                                  << "6.6000"
                                  << "0.00";
    QTest::newRow("6.60 and a bit") << "330.01"
                                    << "2009-12-31"
                                    << "2010-03-14" << P << b << "2009-12-31" << 73 << "73@10.00"
                                    << "6.6002"
                                    << "7.00";
    // 8.00 is over the 6.60 of 2014-01-31; a day later 8.11 is under the 8.70 of 2014-02-01.
    QTest::newRow("2014-01-31") << "400"
                                << "2013-11-19"
                                << "2014-01-31" << P << b << "2013-11-19" << 73 << "73@10.00"
                                << "8.0000"
                                << "8.00";
    // One more day of delay turns 8 zł of interest into none, because the threshold is the one in
    // force on the day the stretch ends and not on the day the arrears arose.
    QTest::newRow("2014-02-01") << "400"
                                << "2013-11-19"
                                << "2014-02-01" << P << b << "2013-11-19" << 74 << "74@10.00"
                                << "8.1096"
                                << "0.00";
    // 7825 x 2 % is exactly 156.50, so this row fails if ties go down or to the even number. The
    // next one is two hundredths of a grosz lower and must round down.
    QTest::newRow("tie at .50 goes up") << "7825"
                                        << "2009-12-31"
                                        << "2010-03-14" << P << b << "2009-12-31" << 73 << "73@10.00"
                                        << "156.5000"
                                        << "157.00";
    QTest::newRow("just under .50") << "7824.99"
                                    << "2009-12-31"
                                    << "2010-03-14" << P << b << "2009-12-31" << 73 << "73@10.00"
                                    << "156.4998"
                                    << "156.00";
    // Before 2006 to 10 groszy: 12.45 goes up, 12.4498 down.
    QTest::newRow("2005 tie at 5 groszy") << "518.75"
                                          << "2005-08-31"
                                          << "2005-11-12" << P << b << "2005-08-31" << 73 << "73@12.00"
                                          << "12.4500"
                                          << "12.50";
    // 518.74 x 12 % x 73 / 365 = 12.44976. The text with four decimals is itself rounded to
    // 12.4498, while the rounding to 10 groszy works on the exact value and gives 12.40.
    QTest::newRow("2005 under 5 groszy") << "518.74"
                                         << "2005-08-31"
                                         << "2005-11-12" << P << b << "2005-08-31" << 73 << "73@12.00"
                                         << "12.4498"
                                         << "12.40";

    // Contributions: 6.60 to 2021-09-17, 1 % of the minimum wage (28.00) from 2021-09-18; taxes 8.70.
    QTest::newRow("ZUS 2021-09-17") << "1250"
                                    << "2021-07-06"
                                    << "2021-09-17" << Z << b << "2021-07-06" << 73 << "73@8.00"
                                    << "20.0000"
                                    << "20.00";
    // The debt of the row before, paid a day later: 20.2740 is above 6.60 but below 28.00, so
    // nothing is charged. The next row has the same figures as a tax and keeps its 20 zł, which
    // shows that the threshold depends on the kind of arrears as well as on the day.
    QTest::newRow("ZUS 2021-09-18") << "1250"
                                    << "2021-07-06"
                                    << "2021-09-18" << Z << b << "2021-07-06" << 74 << "74@8.00"
                                    << "20.2740"
                                    << "0.00";
    QTest::newRow("tax 2021-09-18") << "1250"
                                    << "2021-07-06"
                                    << "2021-09-18" << P << b << "2021-07-06" << 74 << "74@8.00"
                                    << "20.2740"
                                    << "20.00";

    // Over the change of 2016: the reduced rate is 75 % of 8 % to 2015-12-31, 50 % from 2016-01-01.
    QTest::newRow("reduced over 2016") << "10000"
                                       << "2015-11-30"
                                       << "2016-01-31" << P << o << "2015-11-30" << 62 << "31@6.00+31@4.00"
                                       << "84.9315"
                                       << "85.00";
    // A deadline of 31 December makes 1 January 2016 the first day with interest, the earliest at
    // which the increased rate can apply: 150 % of 8 % is 12 %.
    QTest::newRow("increased from 2016") << "10000"
                                         << "2015-12-31"
                                         << "2016-01-31" << P << w << "2015-12-31" << 31 << "31@12.00"
                                         << "101.9178"
                                         << "102.00";

    // A Saturday deadline moves past the Monday holiday of 11 November; one on Christmas Day past the
    // second day; Saturdays count from 2007 (a civil-law term kept its Saturday until 2017).
    QTest::newRow("Saturday deadline") << "10000"
                                       << "2024-11-09"
                                       << "2024-12-13" << P << b << "2024-11-12" << 31 << "31@14.50"
                                       << "123.1507"
                                       << "123.00";
    // 25 and 26 December are both holidays, so the move has to go on until it meets a working day.
    // It stops on Friday the 27th, and the 35 days are 4 in December and 31 in January.
    QTest::newRow("holiday deadline") << "10000"
                                      << "2024-12-25"
                                      << "2025-01-31" << P << b << "2024-12-27" << 35 << "35@14.50"
                                      << "139.0411"
                                      << "139.00";
    QTest::newRow("Saturday 2016, unlike art. 115 KC")
        << "10000"
        << "2016-10-08"
        << "2016-11-10" << P << b << "2016-10-10" << 31 << "31@8.00"
        << "67.9452"
        << "68.00";
    // 30 September 2006 was a Saturday as well, yet the term ends on it: the rule for Saturdays is
    // chosen by the date of the deadline.
    QTest::newRow("Saturday 2006 stays") << "10000"
                                         << "2006-09-30"
                                         << "2006-10-31" << P << b << "2006-09-30" << 31 << "31@11.00"
                                         << "93.4247"
                                         << "93.00";
    // Payment on the last day of the moved term means zero days. The empty text of periods is
    // compared in this row, since wyliczenie skips it only when days were counted.
    QTest::newRow("paid in time") << "10000"
                                  << "2024-11-09"
                                  << "2024-11-12" << P << b << "2024-11-12" << 0 << ""
                                  << "0.0000"
                                  << "0.00";
}

// Checks one row from the moved deadline to the rounded amount. The order matters: QCOMPARE leaves
// the function on a mismatch, so the check for a single stretch also protects the access to
// odcinki[0] below.
void TestPodatkowe::wyliczenie()
{
    QFETCH(QString, kwota);
    QFETCH(QString, termin);
    QFETCH(QString, zaplata);
    QFETCH(RodzajZaleglosci, rodzaj);
    QFETCH(RodzajStawki, stawka);
    QFETCH(QString, koniecTerminu);
    QFETCH(int, dni);
    QFETCH(QString, okresy);
    QFETCH(QString, dokladnie);
    QFETCH(QString, odsetki);

    const WynikPodatkowy w = Wylicz(kwota, termin, zaplata, rodzaj, stawka);
    QCOMPARE(w.koniecTerminu.toString(Qt::ISODate), koniecTerminu);
    // The end of the term is itself free of interest, so accrual begins one day later. The number
    // of days is therefore simply the distance from the end of the term to the payment day.
    QCOMPARE(w.pierwszyDzien, w.koniecTerminu.addDays(1));
    QCOMPARE(w.dni, dni);
    // Only payments on the way divide the delay. Without them there is one stretch, even when it
    // has no days.
    QCOMPARE(w.odcinki.size(), 1);
    const OdcinekOdsetek &o = w.odcinki[0];
    // An empty expected text means "not compared" for a row with days, but "no periods at all" for
    // a row with none.
    if (!okresy.isEmpty() || dni == 0)
        QCOMPARE(Okresy(o.okresy), okresy);
    // The periods must cover the delay with no day lost or counted twice at a rate change. This
    // holds for rows without an expected list too, such as the ten-year one.
    int suma = 0;
    for (const OkresOdsetek &k : o.okresy)
        suma += k.dni;
    QCOMPARE(suma, dni);
    QCOMPARE(TekstDokladny(o.suma), dokladnie);
    QCOMPARE(TekstGroszy(w.odsetki), odsetki);
    QCOMPARE(w.zaleglosc, *CzytajGrosze(kwota));
    // With no payments nothing has been deducted, so the amount still due is the arrears plus the
    // interest, and the interest accrued equals the interest left. In wplatyCzesciowe the two
    // differ.
    QCOMPARE(w.razem(), w.zaleglosc + w.odsetki);
    QCOMPARE(w.odsetkiNaliczone(), w.odsetki);
    // The window's note on art. 12 § 5 OP speaks exactly where the deadline moved.
    const QString uwaga = UwagaOTerminiePodatkowym(QDate::fromString(termin, Qt::ISODate));
    // The rows give the expected end of the term separately from the typed deadline, so their
    // equality decides whether a note is due. For a term that did not move the note has to be
    // empty.
    if (koniecTerminu == termin)
        QCOMPARE(uwaga, QString());
    else
        QCOMPARE(uwaga, QStringLiteral("Termin przypada w sobotę lub dzień wolny od pracy: upływa %1 (art. 12 § 5 "
                                       "OP), odsetki od %2.")
                            .arg(koniecTerminu, w.pierwszyDzien.toString(Qt::ISODate)));
}

// The sums are given directly, without rates or days, so a change in the rate table cannot disturb
// these rows. Each sets an exact sum against the threshold and the rounding unit of one day; where
// the interest is refused, the text must name the threshold applied.
void TestPodatkowe::progIZaokraglenie_data()
{
    QTest::addColumn<RodzajZaleglosci>("rodzaj");
    QTest::addColumn<QDate>("dzien");
    QTest::addColumn<QString>("suma");
    QTest::addColumn<QString>("odsetki");
    QTest::addColumn<QString>("opis"); // empty: charged

    const auto P = RodzajZaleglosci::Podatkowa;
    const auto Z = RodzajZaleglosci::SkladkiZus;
    const QString nie870 = QStringLiteral("Odsetek nie nalicza się (nie przekraczają 8,70 zł)");
    const QString nie660 = QStringLiteral("Odsetek nie nalicza się (nie przekraczają 6,60 zł)");
    const QString nie28 = QStringLiteral("Odsetek nie nalicza się (nie przekraczają 28,00 zł)");

    // Compared before rounding: 8.50 would round to 9, yet does not exceed 8.70.
    QTest::newRow("8.50") << P << D("2025-06-30") << "8.50"
                          << "0.00" << nie870;
    QTest::newRow("8.70") << P << D("2025-06-30") << "8.70"
                          << "0.00" << nie870;
    // A hundredth of a grosz over the threshold is enough. Once it is exceeded the whole sum is
    // charged and rounded, not just the excess: 8.7001 becomes 9.00.
    QTest::newRow("8.7001") << P << D("2025-06-30") << "8.7001"
                            << "9.00"
                            << "";
    // The sum refused in 2025 is charged here, since 6.60 still applies on the last day of January
    // 2014. The row for the following day refuses it again.
    QTest::newRow("8.70 on 2014-01-31") << P << D("2014-01-31") << "8.70"
                                        << "9.00"
                                        << "";
    QTest::newRow("6.60 on 2014-01-31") << P << D("2014-01-31") << "6.60"
                                        << "0.00" << nie660;
    QTest::newRow("6.6001 on 2014-01-31") << P << D("2014-01-31") << "6.6001"
                                          << "7.00"
                                          << "";
    QTest::newRow("8.70 on 2014-02-01") << P << D("2014-02-01") << "8.70"
                                        << "0.00" << nie870;
    QTest::newRow("156.5000") << P << D("2025-06-30") << "156.5"
                              << "157.00"
                              << "";
    // The true value lies below the half, so it goes down to 156. Rounding to groszy first would
    // make it 156.50 and then 157.
    QTest::newRow("156.4999") << P << D("2025-06-30") << "156.4999"
                              << "156.00"
                              << "";
    // The unit of rounding changes with the year. On the last day of 2005 the sum 6.65 goes to the
    // nearest 10 groszy, 6.70; a day later the same sum goes to whole złoty, 7.00.
    QTest::newRow("2005 6.65") << P << D("2005-12-31") << "6.65"
                               << "6.70"
                               << "";
    QTest::newRow("2006 6.65") << P << D("2006-01-01") << "6.65"
                               << "7.00"
                               << "";
    QTest::newRow("2006 6.60") << P << D("2006-01-01") << "6.60"
                               << "0.00" << nie660;
    QTest::newRow("2006 9.4999") << P << D("2006-01-01") << "9.4999"
                                 << "9.00"
                                 << "";
    // For a day with no known threshold any sum is charged and only the rounding is left: 1.04 to
    // the nearest 10 groszy is 1.00.
    QTest::newRow("2002 no threshold known") << P << D("2002-12-31") << "1.04"
                                             << "1.00"
                                             << "";

    QTest::newRow("ZUS 6.6001 on 2021-09-17") << Z << D("2021-09-17") << "6.6001"
                                              << "7.00"
                                              << "";
    QTest::newRow("ZUS 27.99 on 2021-09-17") << Z << D("2021-09-17") << "27.99"
                                             << "28.00"
                                             << "";
    // The rise to 8.70 in February 2014 concerns taxes only. For contributions 8.70 is still over
    // 6.60, so it is charged and rounded to 9.00.
    QTest::newRow("ZUS 8.70 on 2014-02-01 keeps 6.60") << Z << D("2014-02-01") << "8.70"
                                                       << "9.00"
                                                       << "";
    QTest::newRow("ZUS 27.99 on 2021-09-18") << Z << D("2021-09-18") << "27.99"
                                             << "0.00" << nie28;
    QTest::newRow("ZUS 28.00 on 2021-09-18") << Z << D("2021-09-18") << "28.00"
                                             << "0.00" << nie28;
    // The charged amount can equal the threshold: 28.02 exceeds 28.00 and then rounds down to it.
    // Testing the rounded figure would refuse this interest.
    QTest::newRow("ZUS 28.02 on 2021-09-18") << Z << D("2021-09-18") << "28.02"
                                             << "28.00"
                                             << "";
    // From here the expected texts are written out, because the threshold for contributions
    // follows the minimum wage and differs from row to row.
    QTest::newRow("ZUS 30.10 in 2022") << Z << D("2022-12-31") << "30.10"
                                       << "0.00"
                                       << "Odsetek nie nalicza się (nie przekraczają 30,10 zł)";
    // The first day of the second half of 2023 has a threshold of its own, so one value for the
    // calendar year is not enough.
    QTest::newRow("ZUS 36.0001 after 2023-07-01") << Z << D("2023-07-01") << "36.0001"
                                                  << "36.00"
                                                  << "";
    QTest::newRow("ZUS 46.66 in 2025") << Z << D("2025-06-30") << "46.66"
                                       << "0.00"
                                       << "Odsetek nie nalicza się (nie przekraczają 46,66 zł)";
    QTest::newRow("ZUS 48.06 in 2026") << Z << D("2026-06-30") << "48.06"
                                       << "0.00"
                                       << "Odsetek nie nalicza się (nie przekraczają 48,06 zł)";
}

void TestPodatkowe::progIZaokraglenie()
{
    QFETCH(RodzajZaleglosci, rodzaj);
    QFETCH(QDate, dzien);
    QFETCH(QString, suma);
    QFETCH(QString, odsetki);
    QFETCH(QString, opis);

    // One stretch of one period whose exact sum is `suma`: the settlement of WyliczPodatkowe on `dzien`.
    OdcinekOdsetek o;
    // RozliczOdcinek takes the exact sum and the last day of the stretch as its input and writes
    // the rounded interest back into the same object. The day must be set before the call, as it
    // selects both the threshold and the rounding.
    o.doDnia = dzien;
    o.dni = 1;
    o.suma = Dokladne(suma);
    RozliczOdcinek(o, rodzaj);
    QCOMPARE(TekstGroszy(o.odsetki), odsetki);
    // A result put together by hand with just what the description needs here, the day count and
    // the settled stretch. Its totals are left unset, so nothing but the text may be read from it.
    WynikPodatkowy w;
    w.dni = 1;
    w.odcinki = {o};
    // Charged interest has no expected wording in this table. The test asks only that the text
    // does not open as a refusal.
    if (opis.isEmpty())
        QVERIFY(!OpisOdsetek(w).startsWith(QLatin1String("Odsetek nie nalicza")));
    else
        QCOMPARE(OpisOdsetek(w), opis);
}

void TestPodatkowe::wektorV7JakWNotatce()
{
    // The note counts V7 from 2026-06-01, 30 days: 8.6301 would round to 9 but does not exceed 8.70.
    OdcinekOdsetek o;
    o.doDnia = D("2026-06-30");
    // The amount is in groszy, 100000 for 1000.00 zł, and both dates count, so 1 to 30 June is 30
    // days. Calling OkresyOdsetek directly goes round the moving of the deadline, which in the row
    // "V7 Sunday deadline" leaves 29.
    o.okresy = OkresyOdsetek(100000, D("2026-06-01"), o.doDnia, Tabela());
    QCOMPARE(Okresy(o.okresy), QStringLiteral("30@10.50"));
    // The comparison above has shown a single period, so its interest is the sum of the whole
    // stretch: 1000 x 10.5 % x 30 / 365 = 8.6301.
    o.suma = o.okresy[0].odsetki;
    RozliczOdcinek(o, RodzajZaleglosci::Podatkowa);
    QCOMPARE(TekstDokladny(o.suma), QStringLiteral("8.6301"));
    // The flag is checked as well as the amount, because a zero alone does not say whether the
    // interest was refused or there was none.
    QVERIFY(o.ponizejProgu);
    QCOMPARE(o.odsetki, 0);
}

// Each date lies in a period with the basic rate named in the row, and the expected figure is the
// derived rate for that single day.
void TestPodatkowe::stawkiRodzajow_data()
{
    QTest::addColumn<RodzajStawki>("rodzaj");
    QTest::addColumn<QDate>("dzien");
    QTest::addColumn<QString>("stawka");

    const auto o = RodzajStawki::Obnizona, w = RodzajStawki::Podwyzszona;
    // 75 % to two decimals as announced: every trailing 5 goes up.
    QTest::newRow("13 -> 9.75") << o << D("2009-01-01") << "9.75";
    // 75 % of 11.5 is 8.625, a tie at the third decimal that must become 8.63. Rounding to even
    // would give 8.62 here, although it would agree on 7.875 in the next row.
    QTest::newRow("11.5 -> 8.63") << o << D("2009-01-28") << "8.63";
    QTest::newRow("10.5 -> 7.88") << o << D("2009-03-26") << "7.88";
    QTest::newRow("12.5 -> 9.38") << o << D("2011-01-20") << "9.38";
    QTest::newRow("13.5 -> 10.13") << o << D("2011-05-12") << "10.13";
    QTest::newRow("14.5 -> 10.88") << o << D("2012-05-10") << "10.88";
    // The basic rate is 8 % on both sides of the new year and only the share changes, from 75 % to
    // 50 %. The derived table therefore needs a change of rate on a day when the basic one has
    // none.
    QTest::newRow("8 -> 6.00 on 2015-12-31") << o << D("2015-12-31") << "6.00";
    QTest::newRow("8 -> 4.00 on 2016-01-01") << o << D("2016-01-01") << "4.00";
    QTest::newRow("16.5 -> 8.25") << o << D("2022-09-08") << "8.25";
    QTest::newRow("8 -> 12.00 on 2016-01-01") << w << D("2016-01-01") << "12.00";
    QTest::newRow("16.5 -> 24.75") << w << D("2023-01-01") << "24.75";
    QTest::newRow("10.5 -> 15.75") << w << D("2026-03-05") << "15.75";
}

void TestPodatkowe::stawkiRodzajow()
{
    QFETCH(RodzajStawki, rodzaj);
    QFETCH(QDate, dzien);
    QFETCH(QString, stawka);
    // StawkiRodzaju turns the whole basic table into one for the given kind, and the ordinary
    // search for periods then runs on it. The same first and last day gives exactly one period;
    // the amount of 1.00 zł has no bearing on its rate.
    const QVector<OkresOdsetek> jeden = OkresyOdsetek(100, dzien, dzien, StawkiRodzaju(Tabela(), rodzaj));
    QCOMPARE(jeden.size(), 1);
    QCOMPARE(TekstStawki(jeden[0].stawka), stawka);
}

// A payment is divided in the ratio of arrears to interest. The interest share is rounded to a
// grosz with halves going up, and the arrears take what is left. For 436 on 883 and 70 it is 436 x
// 70 / 953 = 32.0252, so 32.03 to interest and 403.97 to the arrears.
void TestPodatkowe::podzialProporcjonalny_data()
{
    QTest::addColumn<QString>("wplata");
    QTest::addColumn<QString>("zaleglosc");
    QTest::addColumn<QString>("odsetki");
    QTest::addColumn<QString>("podzial"); // to the arrears, to the interest, overpaid

    // NSA II FSK 1458/11: 436 zł on 883 zł of arrears booked as 403.97 + 32.03, which fits 70 zł of
    // interest and no other whole sum.
    QTest::newRow("NSA 436 on 883") << "436"
                                    << "883"
                                    << "70"
                                    << "403.97 32.03 0.00";
    // With equal debts one grosz splits into two halves. The interest takes the whole grosz and
    // the arrears none; rounding both shares up would give out two groszy from a payment of one.
    QTest::newRow("half a grosz goes to interest") << "0.01"
                                                   << "1"
                                                   << "1"
                                                   << "0.00 0.01 0.00";
    QTest::newRow("half a grosz over whole groszy") << "1.01"
                                                    << "1"
                                                    << "1"
                                                    << "0.50 0.51 0.00";
    QTest::newRow("no interest") << "100"
                                 << "1000"
                                 << "0"
                                 << "100.00 0.00 0.00";
    QTest::newRow("pays it all") << "1091"
                                 << "1000"
                                 << "91"
                                 << "1000.00 91.00 0.00";
    // The payment exceeds the 1091.00 owed, so both debts are covered in full and 9.00 remains as
    // overpayment. Without that limit the proportional shares would be larger than the debts.
    QTest::newRow("more than all") << "1100"
                                   << "1000"
                                   << "91"
                                   << "1000.00 91.00 9.00";
    // Products far past 64 bits.
    QTest::newRow("large") << "90000000000"
                           << "100000000000"
                           << "90000000000.01"
                           << "47368421052.63 42631578947.37 0.00";
}

void TestPodatkowe::podzialProporcjonalny()
{
    QFETCH(QString, wplata);
    QFETCH(QString, zaleglosc);
    QFETCH(QString, odsetki);
    QFETCH(QString, podzial);
    // Zero is answered here without the parser, for the row with no interest. Other texts must be
    // readable amounts, as the result is dereferenced unchecked.
    const auto grosze = [](const QString &t) { return t == QLatin1String("0") ? 0 : *CzytajGrosze(t); };
    const PodzialWplaty p = PodzielProporcjonalnie(grosze(wplata), grosze(zaleglosc), grosze(odsetki));
    QCOMPARE(QStringLiteral("%1 %2 %3")
                 .arg(TekstGroszy(p.naNaleznosc), TekstGroszy(p.naOdsetki), TekstGroszy(p.nadplata)),
             podzial);
    // Whatever the rounding, the three parts must add up to the payment, to the grosz: 50 + 51 + 0
    // for a payment of 101.
    QCOMPARE(p.naNaleznosc + p.naOdsetki + p.nadplata, grosze(wplata));
}

// Payments before the final day cut the delay into stretches. Each stretch is settled on its last
// day, with its own threshold and rounding, and the payment is then shared between the arrears and
// the interest due so far; the next stretch accrues on the reduced arrears.
void TestPodatkowe::wplatyCzesciowe()
{
    const auto P = RodzajZaleglosci::Podatkowa;
    const auto b = RodzajStawki::Podstawowa;

    // 10000.00 due 2026-02-25; 5000.00 paid on 2026-03-20 after 7 days at 11 % and 16 at 10.5 %: 67.1233,
    // so 67 zł due. 5000 x 67 / 10067 = 33.277 -> 33.28 to interest, 4966.72 to the arrears. Then 31 days
    // at 10.5 % on 5033.28: 44.8858 -> 45, on top of the 33.72 left unpaid.
    WynikPodatkowy w =
        Wylicz(QStringLiteral("10000"), QStringLiteral("2026-02-25"), QStringLiteral("2026-04-20"), P, b,
               {{QStringLiteral("2026-03-20"), QStringLiteral("5000")}});
    QCOMPARE(w.odcinki.size(), 2);
    QCOMPARE(Okresy(w.odcinki[0].okresy), QStringLiteral("7@11.00+16@10.50"));
    QCOMPARE(TekstDokladny(w.odcinki[0].suma), QStringLiteral("67.1233"));
    QCOMPARE(w.wplaty.size(), 1);
    const ZaliczenieWplaty &z = w.wplaty[0];
    // The division uses the rounded 67.00 zł and not the exact 67.1233, since the rounded amount
    // is what is owed on the payment day.
    QCOMPARE(z.odsetkiNalezne, 6700);
    QCOMPARE(z.podzial.naOdsetki, 3328);
    QCOMPARE(z.podzial.naNaleznosc, 496672);
    QCOMPARE(z.pozostalaZaleglosc, 503328);
    QCOMPARE(z.pozostaleOdsetki, 3372);
    // The payment day still bears interest on the old amount and belongs to the first stretch. The
    // next one starts on the following day, so no day is charged twice.
    QCOMPARE(w.odcinki[1].od, D("2026-03-21"));
    QCOMPARE(w.odcinki[1].zaleglosc, 503328);
    QCOMPARE(TekstDokladny(w.odcinki[1].suma), QStringLiteral("44.8858"));
    QCOMPARE(w.odcinki[1].odsetki, 4500);
    QCOMPARE(w.zaleglosc, 503328);
    // Interest still owed is what the payment left, 3372 groszy, plus the 4500 of the second
    // stretch. The remainder of 33.72 earns no interest of its own: the second stretch accrues on
    // 5033.28 alone.
    QCOMPARE(w.odsetki, 7872);
    QCOMPARE(w.razem(), 511200);
    // Interest accrued counts what has already been paid: 6700 + 4500. It agrees with the total
    // still due: 1000000 + 11200 - 500000 = 511200 groszy.
    QCOMPARE(w.odsetkiNaliczone(), 11200);
    QCOMPARE(w.dni, 54);

    // Each payment day settles its own stretch: 1.5068 after 5 days is under 8.70, so the whole 500.00
    // reduces the arrears; then 7.0616 on 500.00 is under it too.
    w = Wylicz(QStringLiteral("1000"), QStringLiteral("2026-02-25"), QStringLiteral("2026-04-20"), P, b,
               {{QStringLiteral("2026-03-02"), QStringLiteral("500")}});
    // The stretch below the threshold adds nothing that could be carried forward, so the payment
    // meets no interest and is not shared.
    QVERIFY(w.odcinki[0].ponizejProgu);
    QCOMPARE(w.wplaty[0].podzial.naNaleznosc, 50000);
    // Two days at 11 % and 47 at 10.5 % on 500.00: 500 x (22 + 493.5) / 36500 = 7.0616.
    QCOMPARE(TekstDokladny(w.odcinki[1].suma), QStringLiteral("7.0616"));
    QCOMPARE(w.odsetki, 0);
    QCOMPARE(w.zaleglosc, 50000);

    // A payment on the moved deadline is in time; one that pays everything leaves nothing to accrue and
    // the rest overpaid; a second payment on that day is all overpaid.
    w = Wylicz(QStringLiteral("1000"), QStringLiteral("2024-11-09"), QStringLiteral("2024-12-31"), P, b,
               {{QStringLiteral("2024-11-12"), QStringLiteral("100")},
                {QStringLiteral("2024-12-13"), QStringLiteral("1000")},
                {QStringLiteral("2024-12-13"), QStringLiteral("5")}});
    // The term typed as Saturday 9 November ends on Tuesday the 12th, so a payment that day closes
    // a stretch of zero days. The stretch stays in the list, and the first 100.00 goes to the
    // arrears in full.
    QCOMPARE(w.odcinki[0].dni, 0);
    QCOMPARE(w.wplaty[0].podzial.naNaleznosc, 10000);
    // 900.00 for 31 days at 14.5 %: 11.0836 -> 11; 1000.00 pays 900.00 and 11.00, 89.00 overpaid.
    QCOMPARE(w.wplaty[1].odsetkiNalezne, 1100);
    QCOMPARE(w.wplaty[1].podzial.nadplata, 8900);
    QCOMPARE(w.wplaty[2].podzial.nadplata, 500);
    // The days from 14 to 31 December are still counted after the debt is gone, but the stretch
    // has no periods. Code reading its okresy must be ready for an empty list.
    QCOMPARE(w.odcinki.last().dni, 18);
    QVERIFY(w.odcinki.last().okresy.isEmpty());
    QCOMPARE(w.razem(), 0);
    // The overpayments of the separate payments add up, 8900 + 500, and are kept apart from the
    // amount due, which stays at zero.
    QCOMPARE(w.nadplata, 9400);
}

// Each row gives the typed texts and the exact message expected. Several stand a day apart, on the
// last refused and the first accepted deadline, so a shifted limit fails at once.
void TestPodatkowe::sprawdzenie_data()
{
    using namespace TekstyPodatkowe;
    QTest::addColumn<QString>("kwota");
    QTest::addColumn<QString>("termin");
    QTest::addColumn<QString>("zaplata");
    QTest::addColumn<RodzajZaleglosci>("rodzaj");
    QTest::addColumn<RodzajStawki>("stawka");
    QTest::addColumn<QStringList>("wplaty"); // "date|amount"
    QTest::addColumn<QString>("komunikat");  // empty: accepted

    const auto P = RodzajZaleglosci::Podatkowa;
    const auto Z = RodzajZaleglosci::SkladkiZus;
    const auto b = RodzajStawki::Podstawowa, o = RodzajStawki::Obnizona, w = RodzajStawki::Podwyzszona;
    const QString t = QStringLiteral("2024-03-15"), z = QStringLiteral("2024-06-30");
    // The row "|" is a payment line left blank: it is passed over and is no error. The amount
    // "10,5" has a decimal comma and one decimal, and reads as 1050 groszy.
    QTest::newRow("grosze and a comma")
        << "1234,56" << t << z << P << b << QStringList{"|", "2024-04-02|10,5"} << "";
    QTest::newRow("no arrears") << "" << t << z << P << b << QStringList{} << ZlaZaleglosc;
    QTest::newRow("three decimals") << "10.005" << t << z << P << b << QStringList{} << ZlaZaleglosc;
    // The date has the right shape but names a day that does not exist, and gets a message of its
    // own. In the next row the shape is wrong, without leading zeros, and the general message is
    // expected.
    QTest::newRow("bad deadline") << "100"
                                  << "2024-02-30" << z << P << b << QStringList{}
                                  << "2024-02-30 nie istnieje";
    QTest::newRow("deadline as typed") << "100"
                                       << "2024-2-3" << z << P << b << QStringList{} << ZlyTermin;
    QTest::newRow("bad payment date")
        << "100" << t << "30.06.2024" << P << b << QStringList{} << ZlaDataZaplaty;
    QTest::newRow("deadline 1997-12-30")
        << "100"
        << "1997-12-30" << z << P << b << QStringList{} << TerminPrzedOrdynacja;
    // Interest on this deadline begins on 1998-01-01, the first day in the rate table. A deadline
    // one day earlier would need a rate for 31 December 1997, which the table does not have.
    QTest::newRow("deadline 1997-12-31") << "100"
                                         << "1997-12-31" << z << P << b << QStringList{} << "";
    QTest::newRow("reduced for ZUS") << "100" << t << z << Z << o << QStringList{} << StawkaNiedostepna(o);
    // What counts is the first day of interest, not the deadline: after 2008-12-30 that is 31
    // December 2008, one day too early for the reduced rate. The increased rate is limited in the
    // same way at the start of 2016.
    QTest::newRow("reduced from 2009")
        << "100"
        << "2008-12-30" << z << P << o << QStringList{} << StawkaNiedostepna(o);
    QTest::newRow("increased from 2016")
        << "100"
        << "2015-12-30" << z << P << w << QStringList{} << StawkaNiedostepna(w);
    QTest::newRow("increased on 2015-12-31") << "100"
                                             << "2015-12-31" << z << P << w << QStringList{} << "";
    // Payment on the deadline itself leaves no delay for a part payment to fall in, so listing any
    // is refused.
    QTest::newRow("payments, paid in time")
        << "100" << t << t << P << b << QStringList{"2024-03-15|1"} << WplatyBezZwloki;
    // The allowed days start one day after the deadline as typed. A payment on a deadline moved
    // past days off is later than the typed one and is accepted, as the last case of
    // wplatyCzesciowe shows. The number in the message counts payment lines from one.
    QTest::newRow("payment on the deadline") << "100" << t << z << P << b << QStringList{"2024-03-15|1"}
                                             << TekstyWplat::WplataPozaZakresem(1, "2024-03-16", z);
    QTest::newRow("payment amount zero")
        << "100" << t << z << P << b << QStringList{"2024-04-01|0"} << TekstyWplat::ZlaKwotaWplaty(1);
}

void TestPodatkowe::sprawdzenie()
{
    QFETCH(QString, kwota);
    QFETCH(QString, termin);
    QFETCH(QString, zaplata);
    QFETCH(RodzajZaleglosci, rodzaj);
    QFETCH(RodzajStawki, stawka);
    QFETCH(QStringList, wplaty);
    QFETCH(QString, komunikat);
    QVector<WierszWplaty> wiersze;
    // The text is cut at the first bar: the date before it, everything after it as the amount. A
    // lone "|" gives two empty strings, a blank line of the form.
    for (const QString &w : wplaty)
        wiersze.append({w.section(QLatin1Char('|'), 0, 0), w.section(QLatin1Char('|'), 1)});
    const SprawdzeniePodatkowe s = SprawdzPodatkowe(kwota, termin, zaplata, rodzaj, stawka, wiersze);
    QCOMPARE(s.komunikat, komunikat);
    // A result has either data or a message, never both and never neither. Callers such as Wylicz
    // rely on this when they print the message if the data are absent.
    QCOMPARE(s.dane.has_value(), komunikat.isEmpty());
    // These figures belong to the first row, the only accepted one with payments. Another such row
    // would need its own expected values, or it would be compared with 1234.56 and 10.50.
    if (s.dane && !wplaty.isEmpty()) {
        QCOMPARE(s.dane->zaleglosc, 123456);
        QCOMPARE(s.dane->wplaty.size(), 1);
        QCOMPARE(s.dane->wplaty[0].grosze, 1050);
    }
}

void TestPodatkowe::tabelaUrzedowa()
{
    // The derivations rest on rows in date order with at most two decimals; a row that breaks this is
    // refused rather than computed with.
    QCOMPARE(Tabela().first().od, D("1998-01-01"));
    using Wiersze = QVector<StawkaUrzedowa>;
    // The third decimal of 10.125 has to stop the conversion; a silent cut or rounding would
    // falsify every amount counted from that row on.
    QVERIFY_THROWS_EXCEPTION(BladProgramu, StawkiPodstawowe(Wiersze{{"2024-01-01", "10.125", "x"}}));
    QVERIFY_THROWS_EXCEPTION(BladProgramu,
                             StawkiPodstawowe(Wiersze{{"2024-01-01", "10", "x"}, {"2023-01-01", "11", "x"}}));
    QVERIFY_THROWS_EXCEPTION(BladProgramu, StawkiPodstawowe(Wiersze{{"2024-13-01", "10", "x"}}));
    // The range starts a day before the first rate. It must throw and not quietly count interest
    // from 1998 only.
    QVERIFY_THROWS_EXCEPTION(BladProgramu, OkresyOdsetek(100, D("1997-12-31"), D("1998-01-02"), Tabela()));
}

// The rows differ in the kind of arrears, the kind of rate and the dates, since all three decide
// which provisions are quoted. The expected basis is just its first line, so it can end in the
// middle of a sentence.
void TestPodatkowe::podstawaPrawna_data()
{
    QTest::addColumn<RodzajZaleglosci>("rodzaj");
    QTest::addColumn<RodzajStawki>("stawka");
    QTest::addColumn<QString>("termin");
    QTest::addColumn<QString>("zaplata");
    QTest::addColumn<QString>("podstawa"); // the first line of the basis
    QTest::addColumn<QString>("prog");     // the threshold's line; empty: none known that day

    const auto P = RodzajZaleglosci::Podatkowa;
    const auto Z = RodzajZaleglosci::SkladkiZus;
    // %1 is filled in by each row with the provision for its rate, and the rest of the line is
    // common to all tax rows.
    const QString op = QStringLiteral("Podstawa: art. 53 § 1 i %1 Ordynacji podatkowej (OP) oraz");
    const QString prog870 =
        QStringLiteral("Odsetek nie nalicza się, gdy nie przekraczają 8,70 zł (art. 54 § 1 pkt 5 OP).");
    QTest::newRow("tax, basic") << P << RodzajStawki::Podstawowa << "2024-01-10"
                                << "2024-03-05" << op.arg("art. 56 § 1") << prog870;
    // The same reduced rate as in the next row, but for a delay in 2010, where a different
    // provision is quoted and the threshold is still 6.60.
    QTest::newRow("tax, reduced 2010")
        << P << RodzajStawki::Obnizona << "2010-04-26"
        << "2010-06-16" << op.arg("art. 56 § 1 i § 1a")
        << "Odsetek nie nalicza się, gdy nie przekraczają 6,60 zł (art. 54 § 1 pkt 5 "
           "OP).";
    QTest::newRow("tax, reduced 2024") << P << RodzajStawki::Obnizona << "2024-01-10"
                                       << "2024-03-05" << op.arg("art. 56 § 1 i art. 56a") << prog870;
    QTest::newRow("VAT, increased") << P << RodzajStawki::Podwyzszona << "2024-01-10"
                                    << "2024-03-05" << op.arg("art. 56 § 1 i art. 56b") << prog870;
    // For contributions both lines cite the act on social insurance, and the threshold is the one
    // for the payment day in 2024, 42.42.
    QTest::newRow("contributions")
        << Z << RodzajStawki::Podstawowa << "2024-01-10"
        << "2024-03-05"
        << "Podstawa: art. 23 ust. 1 ustawy o systemie ubezpieczeń społecznych w "
           "związku z"
        << "Odsetek nie nalicza się, gdy nie przekraczają 42,42 zł (art. 23 ust. 1a "
           "ustawy systemowej).";
    QTest::newRow("tax, 2002: no threshold known") << P << RodzajStawki::Podstawowa << "2002-01-10"
                                                   << "2002-03-05" << op.arg("art. 56 § 1") << "";
}

void TestPodatkowe::podstawaPrawna()
{
    QFETCH(RodzajZaleglosci, rodzaj);
    QFETCH(RodzajStawki, stawka);
    QFETCH(QString, termin);
    QFETCH(QString, zaplata);
    QFETCH(QString, prog);
    // The check is called directly and not through Wylicz, so that refused input fails this row
    // with its message and lets the remaining rows run.
    const SprawdzeniePodatkowe s =
        SprawdzPodatkowe(QStringLiteral("1000"), termin, zaplata, rodzaj, stawka, {});
    QVERIFY2(s.dane, qPrintable(s.komunikat));
    const QStringList linie = WarunkiPodatkowe(*s.dane, WyliczPodatkowe(*s.dane, Tabela()));
    QFETCH(QString, podstawa);
    // The expected text must equal a whole line of the list; a part of one does not count. On
    // failure all the lines are printed, because a bare false would not show what was quoted
    // instead.
    QVERIFY2(linie.contains(podstawa), qPrintable(linie.join(QLatin1Char('\n'))));
    QVERIFY(
        linie.contains(QStringLiteral("rozporządzenie Ministra Finansów z dnia 22 sierpnia 2005 r. w sprawie "
                                      "naliczania odsetek za zwłokę")));
    // The filter gathers every line that speaks of the threshold. Comparing lists then proves both
    // that the expected line is there once and that none appears when no threshold is known for
    // the day.
    const QStringList progi = linie.filter(QStringLiteral("Odsetek nie nalicza się"));
    QCOMPARE(progi, prog.isEmpty() ? QStringList() : QStringList{prog});
}

// The guiless main creates a QCoreApplication, so the tests run without a display. The class with
// Q_OBJECT is defined in a .cpp file, hence the generated .moc has to be included after it.
QTEST_GUILESS_MAIN(TestPodatkowe)
#include "tst_podatkowe.moc"
