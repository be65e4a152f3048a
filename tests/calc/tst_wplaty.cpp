// Interest on a debt paid off in instalments: the schedule of periods between payments and the
// allocation of each payment, with figures worked out by hand. The table charges 36.5 % on base 365
// until 2024-03-31 (1.00 a day on 1000.00) and 73 % from 2024-04-01 (2.00 a day on 1000.00).
#include "calc/liczby.h"
#include "calc/rekompensata.h"
#include "calc/wplaty.h"

#include <QtTest>

namespace {

// Fixed current date, given both to the rate source and to the main calculation, so that the two
// results compared in bezWplatJakWyliczenieGlowne start from the same day.
const QString Dzis = QStringLiteral("2024-12-31");

// The vector has the full number of table rows, but just the first two are filled; the others stay
// default-constructed. The fields of a row go in the order first day, last day, day base, yearly
// percent.
QVector<WierszTabeli> Tabela()
{
    QVector<WierszTabeli> t(LiczbaWierszyTabeli);
    t[0] = {QStringLiteral("2024-01-01"), QStringLiteral("2024-03-31"), QStringLiteral("365"),
            QStringLiteral("36.5")};
    // The empty last day leaves this row open-ended, which lets one table serve dates up to the
    // end of 2024.
    t[1] = {QStringLiteral("2024-04-01"), QString(), QStringLiteral("365"), QStringLiteral("73")};
    return t;
}

// Builds a source that takes its rates from a table. The agreed-rate fields are left at their
// defaults, and harmonogram() sets them afterwards for rows that give a daily percent.
ZrodloStawek ZTabeli(const QVector<WierszTabeli> &tabela = Tabela())
{
    ZrodloStawek z;
    z.tabela = tabela;
    z.dataDzisiejsza = Dzis;
    return z;
}

// "2024-01-10=5.00;2024-01-31=100"
QVector<Wplata> Wplaty(const QString &opis)
{
    QVector<Wplata> w;
    // Payments stay in the order written, including several on one day. Skipping empty parts makes
    // an empty text give an empty vector.
    for (const QString &para : opis.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QStringList p = para.split(QLatin1Char('='));
        // The reading result is dereferenced directly, so test data must hold an equals sign and
        // an amount that CzytajGrosze accepts. Here "5.00" becomes 500 grosze.
        w.append({p[0], *CzytajGrosze(p[1])});
    }
    return w;
}

// A row as "first..last days interest | payment: to interest, to principal, overpaid | interest owed,
// principal owed"; a row without a payment has "-" for its payment part.
QString Opis(const OkresWplat &o)
{
    // The flag, not a zero amount, decides between the payment part and the dash, so a wrongly set
    // flag shows up in the compared text.
    const QString wplata = o.zWplata ? QStringLiteral("%1: %2 %3 %4")
                                           .arg(TekstGroszy(o.wplata), TekstGroszy(o.naOdsetki),
                                                TekstGroszy(o.naNaleznosc), TekstGroszy(o.nadplata))
                                     : QStringLiteral("-");
    // Each arg call fills the lowest markers still left: the dates take %1 and %2, the day count
    // %3, and the last call the remaining four. Reordering the calls would put values in the wrong
    // places.
    return QStringLiteral("%1..%2 %3 %4 | %5 | %6 %7")
        .arg(o.odDnia, o.doDnia)
        .arg(o.dni)
        .arg(TekstGroszy(o.odsetkiOkresu), wplata, TekstGroszy(o.odsetkiZalegle),
             TekstGroszy(o.naleznoscPozostala));
}

} // namespace

// Makes the type known to Qt's meta-type system, so that addColumn and QFETCH can carry it in a
// test table. The macro has to stand outside any namespace and before the first such use.
Q_DECLARE_METATYPE(Zaliczanie)

class TestWplat : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls the slot with the _data suffix first, then runs the slot of the same base name
    // once for each row it added. The pairing rests on the names alone, so both must be renamed
    // together.
    void harmonogram_data();
    void harmonogram();
    void bezWplatJakWyliczenieGlowne_data();
    void bezWplatJakWyliczenieGlowne();
    void sprawdzenie_data();
    void sprawdzenie();
    void okresPozaTabela();
};

// Each row starts from the principal of 1000.00 set in harmonogram(). The day of a payment still
// belongs to the period it closes, and the next period begins on the following day. Values must be
// streamed in the order of the columns.
void TestWplat::harmonogram_data()
{
    QTest::addColumn<QString>("od");
    QTest::addColumn<QString>("doDnia");
    QTest::addColumn<QString>("wplaty");
    QTest::addColumn<Zaliczanie>("zaliczanie");
    QTest::addColumn<QString>("umowna"); // daily percent; empty: the table
    QTest::addColumn<QStringList>("okresy");
    QTest::addColumn<QString>("naKoniec"); // principal, interest, total, overpaid on the end day

    const QString s = QStringLiteral("2024-01-01"), k = QStringLiteral("2024-01-31");
    // The whole 5.00 goes to interest and leaves 5.00 unpaid, so the end shows 5.00 + 21.00 =
    // 26.00. The second period still charges 1000.00: unpaid interest bears no interest.
    QTest::newRow("mniej niz odsetki") // 10 days = 10.00; 21 days = 21.00
        << s << k << "2024-01-10=5.00" << Zaliczanie::NajpierwOdsetki << QString()
        << QStringList{"2024-01-01..2024-01-10 10 10.00 | 5.00: 5.00 0.00 0.00 | 5.00 1000.00",
                       "2024-01-11..2024-01-31 21 21.00 | - | 26.00 1000.00"}
        << "1000.00 26.00 1026.00 0.00";
    // Interest takes 10.00 of the 510.00 first, and the remaining 500.00 halves the principal and
    // with it the daily charge.
    QTest::newRow("odsetki i czesc naleznosci") // 21 days on 500.00 = 10.50
        << s << k << "2024-01-10=510" << Zaliczanie::NajpierwOdsetki << QString()
        << QStringList{"2024-01-01..2024-01-10 10 10.00 | 510.00: 10.00 500.00 0.00 | 0.00 500.00",
                       "2024-01-11..2024-01-31 21 10.50 | - | 10.50 500.00"}
        << "500.00 10.50 510.50 0.00";
    // A payment on the first day still closes a period of one day, because both end dates count.
    QTest::newRow("pierwszy dzien") // 1 day = 1.00; 30 days on 901.00 = 27.03
        << s << k << "2024-01-01=100" << Zaliczanie::NajpierwOdsetki << QString()
        << QStringList{"2024-01-01..2024-01-01 1 1.00 | 100.00: 1.00 99.00 0.00 | 0.00 901.00",
                       "2024-01-02..2024-01-31 30 27.03 | - | 27.03 901.00"}
        << "901.00 27.03 928.03 0.00";
    QTest::newRow("ostatni dzien") // one period of 31 days, nothing after it
        << s << k << "2024-01-31=100" << Zaliczanie::NajpierwOdsetki << QString()
        << QStringList{"2024-01-01..2024-01-31 31 31.00 | 100.00: 31.00 69.00 0.00 | 0.00 931.00"}
        << "931.00 0.00 931.00 0.00";
    // Equal dates do not settle the day count: here the second row has the same first and last day
    // and 0 days, while in "pierwszy dzien" such a row has 1. The zero keeps 2024-01-10 from being
    // charged twice.
    QTest::newRow("dwie wplaty jednego dnia") // the second has no days; 21 days on 960.00 = 20.16
        << s << k << "2024-01-10=20;2024-01-10=30" << Zaliczanie::NajpierwOdsetki << QString()
        << QStringList{"2024-01-01..2024-01-10 10 10.00 | 20.00: 10.00 10.00 0.00 | 0.00 990.00",
                       "2024-01-10..2024-01-10 0 0.00 | 30.00: 0.00 30.00 0.00 | 0.00 960.00",
                       "2024-01-11..2024-01-31 21 20.16 | - | 20.16 960.00"}
        << "960.00 20.16 980.16 0.00";
    // 2000.00 - 10.00 - 1000.00 leaves 990.00 overpaid, and the later 15.00 brings the total to
    // 1005.00. Periods go on to the end day even with nothing owed, at zero interest.
    QTest::newRow("nadplata") // a later payment on nothing owed is all overpaid
        << s << k << "2024-01-10=2000;2024-01-20=15" << Zaliczanie::NajpierwOdsetki << QString()
        << QStringList{"2024-01-01..2024-01-10 10 10.00 | 2000.00: 10.00 1000.00 990.00 | 0.00 0.00",
                       "2024-01-11..2024-01-20 10 0.00 | 15.00: 0.00 0.00 15.00 | 0.00 0.00",
                       "2024-01-21..2024-01-31 11 0.00 | - | 0.00 0.00"}
        << "0.00 0.00 0.00 1005.00";
    // 2024-03-21..2024-04-05: 11 days at 1.00 and 5 at 2.00; then 5 days at 2.00 on 921.00 = 9.21.
    QTest::newRow("zmiana stawki w okresie")
        << "2024-03-21"
        << "2024-04-10"
        << "2024-04-05=100" << Zaliczanie::NajpierwOdsetki << QString()
        << QStringList{"2024-03-21..2024-04-05 16 21.00 | 100.00: 21.00 79.00 0.00 | 0.00 921.00",
                       "2024-04-06..2024-04-10 5 9.21 | - | 9.21 921.00"}
        << "921.00 9.21 930.21 0.00";
    // The full 510.00 lowers the principal, so the 10.00 of interest stays owed although the
    // payment was large enough to cover it.
    QTest::newRow("najpierw naleznosc") // 21 days on 490.00 = 10.29, on top of 10.00 left unpaid
        << s << k << "2024-01-10=510" << Zaliczanie::NajpierwNaleznosc << QString()
        << QStringList{"2024-01-01..2024-01-10 10 10.00 | 510.00: 0.00 510.00 0.00 | 10.00 490.00",
                       "2024-01-11..2024-01-31 21 10.29 | - | 20.29 490.00"}
        << "490.00 20.29 510.29 0.00";
    // Once the principal is cleared, the remaining 5.00 goes to interest. The other 5.00 stays
    // owed and does not grow, since there is no principal left to charge.
    QTest::newRow("najpierw naleznosc, reszta na odsetki")
        << s << k << "2024-01-10=1005" << Zaliczanie::NajpierwNaleznosc << QString()
        << QStringList{"2024-01-01..2024-01-10 10 10.00 | 1005.00: 5.00 1000.00 0.00 | 5.00 0.00",
                       "2024-01-11..2024-01-31 21 0.00 | - | 5.00 0.00"}
        << "0.00 5.00 5.00 0.00";
    // Art. 55 § 2 OP: 510.00 x 10.00 / 1010.00 = 5.0495 -> 5.05 to interest, 504.95 to the principal; then
    // 21 days on 495.05 = 10.39605 -> 10.40 on top of the 4.95 left unpaid.
    QTest::newRow("proporcjonalnie")
        << s << k << "2024-01-10=510" << Zaliczanie::Proporcjonalnie << QString()
        << QStringList{"2024-01-01..2024-01-10 10 10.00 | 510.00: 5.05 504.95 0.00 | 4.95 495.05",
                       "2024-01-11..2024-01-31 21 10.40 | - | 15.35 495.05"}
        << "495.05 15.35 510.40 0.00";
    // 100.48 x 24.00 / 1024.00 = 2.355: the half grosz goes to the interest, 2.36 + 98.12; then 7 days
    // on 901.88 = 6.31316 -> 6.31 on top of the 21.64 left unpaid.
    QTest::newRow("proporcjonalnie, pol grosza")
        << s << k << "2024-01-24=100.48" << Zaliczanie::Proporcjonalnie << QString()
        << QStringList{"2024-01-01..2024-01-24 24 24.00 | 100.48: 2.36 98.12 0.00 | 21.64 901.88",
                       "2024-01-25..2024-01-31 7 6.31 | - | 27.95 901.88"}
        << "901.88 27.95 929.83 0.00";
    // 1015.00 is more than the 1010.00 owed, so both debts are cleared in full and the excess of
    // 5.00 is overpaid; no share is worked out that could reach beyond either debt.
    QTest::newRow("proporcjonalnie, nadplata")
        << s << k << "2024-01-10=1015" << Zaliczanie::Proporcjonalnie << QString()
        << QStringList{"2024-01-01..2024-01-10 10 10.00 | 1015.00: 10.00 1000.00 5.00 | 0.00 0.00",
                       "2024-01-11..2024-01-31 21 0.00 | - | 0.00 0.00"}
        << "0.00 0.00 0.00 5.00";
    // 0.1 % a day on 1000.00 is 1.00 a day, typed with a comma; the table plays no part.
    QTest::newRow("umowna") << s << "2024-12-31"
                            << "2024-01-10=510" << Zaliczanie::NajpierwOdsetki << "0,1"
                            << QStringList{"2024-01-01..2024-01-10 10 10.00 | 510.00: 10.00 500.00 0.00 | "
                                           "0.00 500.00",
                                           "2024-01-11..2024-12-31 356 178.00 | - | 178.00 500.00"}
                            << "500.00 178.00 678.00 0.00";
    // 21 days on 343.33 = 7.20993 -> 7.21: each period is rounded to the grosz before it is allocated.
    QTest::newRow("zaokraglenie")
        << s << k << "2024-01-10=666.67" << Zaliczanie::NajpierwOdsetki << QString()
        << QStringList{"2024-01-01..2024-01-10 10 10.00 | 666.67: 10.00 656.67 0.00 | 0.00 343.33",
                       "2024-01-11..2024-01-31 21 7.21 | - | 7.21 343.33"}
        << "343.33 7.21 350.54 0.00";
}

// Checks each schedule twice: as text against the figures worked out by hand, then by adding up
// the raw grosze from row to row.
void TestWplat::harmonogram()
{
    QFETCH(QString, od);
    QFETCH(QString, doDnia);
    QFETCH(QString, wplaty);
    QFETCH(Zaliczanie, zaliczanie);
    QFETCH(QString, umowna);
    QFETCH(QStringList, okresy);
    QFETCH(QString, naKoniec);

    DaneWplat dane;
    // In grosze, so 1000.00. The expected figures of every data row depend on it.
    dane.naleznosc = 100000;
    dane.odDnia = od;
    dane.doDnia = doDnia;
    dane.wplaty = Wplaty(wplaty);
    dane.zaliczanie = zaliczanie;
    ZrodloStawek zrodlo = ZTabeli();
    // An empty text keeps the rates of the table. Otherwise the table is swapped for blank rows,
    // so a right result can come just from the daily percent.
    if (!umowna.isEmpty()) {
        zrodlo.umowne = true;
        zrodlo.stawkaDzienna = umowna;
        zrodlo.tabela = QVector<WierszTabeli>(LiczbaWierszyTabeli); // no row holds these dates
    }

    const WynikWplat wynik = WyliczHarmonogram(dane, zrodlo);
    // QVERIFY2 leaves the test on failure, so the dereference below is reached only with a
    // schedule present. The message is printed to tell why it was refused.
    QVERIFY2(wynik.harmonogram, qPrintable(wynik.komunikat));
    const Harmonogram &h = *wynik.harmonogram;
    QStringList opisy;
    for (const OkresWplat &o : h.okresy)
        opisy << Opis(o);
    QCOMPARE(opisy, okresy);
    // The closing totals are held apart from the rows, so they are compared on their own; the
    // interest here is what is still owed, not all that was charged.
    QCOMPARE(QStringLiteral("%1 %2 %3 %4")
                 .arg(TekstGroszy(h.naleznosc), TekstGroszy(h.odsetki), TekstGroszy(h.razem()),
                      TekstGroszy(h.nadplata)),
             naKoniec);

    // The columns add up: each payment is split without remainder, and the owed amounts carry over.
    qint64 P = dane.naleznosc, Z = 0;
    // P is the principal and Z the unpaid interest, both in grosze. For "mniej niz odsetki", Z
    // goes 0 + 1000 - 500 = 500, then 500 + 2100 = 2600, while P stays at 100000.
    for (const OkresWplat &o : h.okresy) {
        // The row's principal is the one before its payment, so it is compared before P is lowered
        // below.
        QCOMPARE(o.naleznosc, P);
        QCOMPARE(o.wplata, o.naOdsetki + o.naNaleznosc + o.nadplata);
        Z += o.odsetkiOkresu - o.naOdsetki;
        P -= o.naNaleznosc;
        QCOMPARE(o.odsetkiZalegle, Z);
        QCOMPARE(o.naleznoscPozostala, P);
    }
}

// With no payments the schedule has to agree with the main calculation to the grosz; these rows
// cover a range within one table row, one across the change of rate, and a single day.
void TestWplat::bezWplatJakWyliczenieGlowne_data()
{
    QTest::addColumn<QString>("kwota");
    QTest::addColumn<QString>("od");
    QTest::addColumn<QString>("doDnia");
    QTest::newRow("jeden wiersz") << "1234.56"
                                  << "2024-01-15"
                                  << "2024-03-02";
    QTest::newRow("przez zmiane stawki") << "987654.32"
                                         << "2024-02-10"
                                         << "2024-11-30";
    // The same first and last day count as one day. The interest, 0.07 x 0.115 / 366, is about
    // 0.00002, far below half a grosz.
    QTest::newRow("jeden dzien") << "0.07"
                                 << "2024-06-01"
                                 << "2024-06-01";
}

void TestWplat::bezWplatJakWyliczenieGlowne()
{
    QFETCH(QString, kwota);
    QFETCH(QString, od);
    QFETCH(QString, doDnia);
    // Realistic rates, so the interest has fractions of a grosz.
    QVector<WierszTabeli> tabela = Tabela();
    tabela[0].stawka = QStringLiteral("11.25");
    tabela[1].stawka = QStringLiteral("11.5");
    // The day base differs too, so crossing from March into April changes both the percent and the
    // divisor.
    tabela[1].liczbaDni = QStringLiteral("366");

    // Stands in for the user: questions get no answer, the confirmation is refused and messages
    // are dropped, so the calculation runs without waiting on anyone.
    struct Cisza : DialogiWyliczen
    {
        std::optional<QString> PytajStawke() override { return std::nullopt; }
        bool PotwierdzStawke(const QString &) override { return false; }
        std::optional<QString> PytajKwoteSymulacji() override { return std::nullopt; }
        void Uwaga(const QString &) override {}
        void Raport(const QString &) override {}
    } cisza;
    // The state carries the typed texts in and the formatted interest and total out, so it must be
    // filled before the call and read after it.
    StanOkna stan;
    stan.kwota = kwota;
    stan.oddnia = od;
    stan.dodnia = doDnia;
    WynikWyliczenia glowne;
    WyliczRazaradOdKwoty(stan, glowne, tabela, Dzis, cisza);
    QVERIFY(glowne.WynikDostepny);

    // Goes through the same check as typed input, which turns the texts into the data the schedule
    // needs. With no payments, the chosen order of allocation has nothing to act on.
    const SprawdzenieWplat s = SprawdzWplaty(kwota, od, doDnia, {}, Zaliczanie::NajpierwOdsetki);
    QVERIFY(s.dane);
    const WynikWplat wynik = WyliczHarmonogram(*s.dane, ZTabeli(tabela));
    QVERIFY(wynik.harmonogram);
    QCOMPARE(wynik.harmonogram->okresy.size(), 1);
    // The main calculation leaves its amounts as text, so the grosze are turned into whole units
    // and passed through FormatKwoty before comparing.
    QCOMPARE(FormatKwoty(double(wynik.harmonogram->odsetki) / 100, 15), stan.kwotaodsetek);
    QCOMPARE(FormatKwoty(double(wynik.harmonogram->razem()) / 100, 15), stan.razem);
    QCOMPARE(wynik.harmonogram->okresy[0].dni, glowne.LacznieDniZwloki);
}

// An accepted row has an empty message and a count of payments; a refused one has the exact
// message and 0. Row numbers in messages count from 1.
void TestWplat::sprawdzenie_data()
{
    using namespace TekstyWplat;
    QTest::addColumn<QString>("naleznosc");
    QTest::addColumn<QString>("od");
    QTest::addColumn<QString>("doDnia");
    QTest::addColumn<QStringList>("wiersze"); // "date|amount"
    QTest::addColumn<QString>("komunikat");   // empty: accepted
    QTest::addColumn<int>("liczbaWplat");

    const QString s = QStringLiteral("2024-01-01"), k = QStringLiteral("2024-01-31");
    // Blank rows are dropped, leaving two payments of four rows. Dates equal to the first and last
    // day of the range are accepted, and "5,5" with a comma reads as 5.50.
    QTest::newRow("dobre, puste wiersze pominiete")
        << "1000" << s << k << QStringList{"|", "2024-01-01|10", "|", "2024-01-31|5,5"} << QString() << 2;
    QTest::newRow("brak naleznosci") << "" << s << k << QStringList{} << ZlaNaleznosc << 0;
    QTest::newRow("naleznosc zero") << "0.00" << s << k << QStringList{} << ZlaNaleznosc << 0;
    QTest::newRow("naleznosc 3 miejsca") << "10.005" << s << k << QStringList{} << ZlaNaleznosc << 0;
    // The date has the right form but is missing from the calendar, so the message names it; the
    // next row, with a wrong form, gets the general format message instead.
    QTest::newRow("data nie z kalendarza")
        << "1000"
        << "2024-02-30" << k << QStringList{} << "2024-02-30 nie istnieje" << 0;
    QTest::newRow("data zlej postaci")
        << "1000"
        << "2024-2-3" << k << QStringList{} << TekstyWyliczen::ZlyFormatDaty << 0;
    QTest::newRow("zakres odwrocony")
        << "1000" << k << s << QStringList{} << TekstyWyliczen::ZlyZakresDat << 0;
    QTest::newRow("data wplaty nie istnieje")
        << "1000" << s << k << QStringList{"2024-01-05|1", "2024-13-01|1"}
        << "Data wpłaty w wierszu 2: 2024-13-01 nie istnieje" << 0;
    QTest::newRow("zla data wplaty") << "1000" << s << k << QStringList{"2024-01-05|1", "1.13.2024|1"}
                                     << ZlaDataWplaty(2) << 0;
    // A row with just an amount is not blank, so it is refused for its date rather than skipped.
    QTest::newRow("kwota bez daty") << "1000" << s << k << QStringList{"|12"} << ZlaDataWplaty(1) << 0;
    // One day before the range, and in the next case one day after it: together with the accepted
    // row they fix both limits as inclusive.
    QTest::newRow("przed zakresem") << "1000" << s << k << QStringList{"2023-12-31|1"}
                                    << WplataPozaZakresem(1, s, k) << 0;
    QTest::newRow("po zakresie") << "1000" << s << k << QStringList{"2024-02-01|1"}
                                 << WplataPozaZakresem(1, s, k) << 0;
    // The blank row between the two payments still counts, so the message points to row 3, as the
    // user sees it, and not to the second payment.
    QTest::newRow("nie po kolei") << "1000" << s << k << QStringList{"2024-01-10|1", "|", "2024-01-09|1"}
                                  << WplatyNieWKolejnosci(3) << 0;
    QTest::newRow("kwota zero") << "1000" << s << k << QStringList{"2024-01-10|0"} << ZlaKwotaWplaty(1) << 0;
    QTest::newRow("data bez kwoty") << "1000" << s << k << QStringList{"2024-01-10|"} << ZlaKwotaWplaty(1)
                                    << 0;
}

void TestWplat::sprawdzenie()
{
    QFETCH(QString, naleznosc);
    QFETCH(QString, od);
    QFETCH(QString, doDnia);
    QFETCH(QStringList, wiersze);
    QFETCH(QString, komunikat);
    QFETCH(int, liczbaWplat);

    QVector<WierszWplaty> w;
    // The text is cut at the bar into date and amount; a lone "|" gives two empty texts, which is
    // how a blank row is written.
    for (const QString &t : wiersze)
        w.append({t.section(QLatin1Char('|'), 0, 0), t.section(QLatin1Char('|'), 1)});
    const SprawdzenieWplat s = SprawdzWplaty(naleznosc, od, doDnia, w, Zaliczanie::NajpierwOdsetki);
    QCOMPARE(s.komunikat, komunikat);
    // Data and message exclude each other: data are present exactly when the message is empty.
    QCOMPARE(s.dane.has_value(), komunikat.isEmpty());
    if (s.dane) {
        QCOMPARE(s.dane->wplaty.size(), liczbaWplat);
        // Tied to the one accepted data row, whose last payment is 5.50. Another accepted row
        // would have to end with the same amount, and a row without payments would have no last
        // element.
        QCOMPARE(s.dane->wplaty.last().grosze, 550);
    }
}

void TestWplat::okresPozaTabela()
{
    // A gap in the table between 2024-01-15 and 2024-01-20: a period starting in it is refused with the
    // engine's message, and no schedule is given.
    QVector<WierszTabeli> tabela(LiczbaWierszyTabeli);
    tabela[0] = {QStringLiteral("2024-01-01"), QStringLiteral("2024-01-15"), QStringLiteral("365"),
                 QStringLiteral("10")};
    tabela[1] = {QStringLiteral("2024-01-20"), QString(), QStringLiteral("365"), QStringLiteral("10")};
    DaneWplat dane;
    dane.naleznosc = 100000;
    dane.odDnia = QStringLiteral("2024-01-01");
    dane.doDnia = QStringLiteral("2024-01-31");
    // The payment closes the first period on 2024-01-16, inside the gap, and makes the next one
    // start there on 2024-01-17.
    dane.wplaty = Wplaty(QStringLiteral("2024-01-16=10"));
    const WynikWplat wynik = WyliczHarmonogram(dane, ZTabeli(tabela));
    // The schedule is withheld as a whole, although most of the range has a rate.
    QVERIFY(!wynik.harmonogram);
    QCOMPARE(wynik.komunikat, TekstyWyliczen::BrakDatyKoncowej);
}

// Runs the tests with a core application and no GUI. The moc file is included below because the
// Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestWplat)
#include "tst_wplaty.moc"
