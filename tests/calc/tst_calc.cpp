// Date texts, numbers, interest from a principal, principal from a total, simulation.
#include "calc/daty.h"
#include "calc/liczby.h"
#include "calc/wyliczenia.h"
#include "platform/bledy.h"
#include "symulacja_wzorcowa.h"

#include <QtTest>
#include <bit>
#include <cmath>

namespace {

using namespace TekstyWyliczen;

// Queues the answers of the prompts and records every box.
class FalszyweDialogi : public DialogiWyliczen
{
public:
    // Answers are taken from the front, in the order the code asks. An entry of `std::nullopt`
    // stands for Cancel, which is not the same as an empty text.
    QList<std::optional<QString>> stawki, kwoty;
    std::optional<QString> stalaStawka; // answer given to every rate prompt when the queue is empty
    QStringList uwagi, raporty;
    // Counted apart from the queues, so a test can prove that a prompt was not shown at all, or
    // that it was shown once although more answers were waiting.
    int pytaniaOStawke = 0, pytaniaOKwote = 0;

    // The count goes up before the answer is chosen, so a cancelled prompt counts too. With an
    // empty queue and no `stalaStawka` the result is `std::nullopt`, that is Cancel: a test that
    // forgets to queue a rate gets a cancelled run and not an invented rate.
    std::optional<QString> PytajStawke() override
    {
        ++pytaniaOStawke;
        if (!stawki.isEmpty())
            return stawki.takeFirst();
        return stalaStawka;
    }
    // Progress reports, as (done, of); the run is stopped at report number `przerwijPo` (0: never).
    QList<QPair<qint64, qint64>> postepy;
    int przerwijPo = 0;
    // The report is stored before the decision, so the size already includes the current one. With
    // `przerwijPo` = 2 the first report gives 1 < 2 and the run goes on; the second gives 2 < 2,
    // false, and asks the run to stop.
    bool Postep(qint64 zrobione, qint64 razem) override
    {
        postepy.append({zrobione, razem});
        return przerwijPo == 0 || postepy.size() < przerwijPo;
    }
    // Questions about a high rate; answered from `potwierdzenia`, No when it is empty.
    QStringList pytaniaOWysokaStawke;
    QList<bool> potwierdzenia;
    // The question is recorded even when the answer is No. The emptiness check has to stand first,
    // because `takeFirst` must not be called on an empty list.
    bool PotwierdzStawke(const QString &pytanie) override
    {
        pytaniaOWysokaStawke << pytanie;
        return !potwierdzenia.isEmpty() && potwierdzenia.takeFirst();
    }
    // Unlike the rate prompt this one has no standing answer: an empty queue means Cancel, so each
    // simulation test has to queue its sum.
    std::optional<QString> PytajKwoteSymulacji() override
    {
        ++pytaniaOKwote;
        return kwoty.isEmpty() ? std::nullopt : kwoty.takeFirst();
    }
    void Uwaga(const QString &tekst) override { uwagi << tekst; }
    void Raport(const QString &tekst) override { raporty << tekst; }
};

// Names the order of a row: from-date, to-date, day base, yearly rate in percent. An empty to-date
// makes an open row, whose end is a date given by the caller.
WierszTabeli W(const QString &od, const QString &do_, const QString &baza, const QString &stawka)
{
    return {od, do_, baza, stawka};
}

// Pads the given rows with default ones to the full table length, so tests run on a table of the
// size the program uses. The padding has an empty from-date, and a row like that is skipped by the
// search (see `znajdzWiersz`).
QVector<WierszTabeli> Tabela(std::initializer_list<WierszTabeli> wiersze)
{
    QVector<WierszTabeli> t(wiersze);
    t.resize(LiczbaWierszyTabeli);
    return t;
}

// The two-row table of the worked examples.
QVector<WierszTabeli> TabelaDwuwierszowa()
{
    return Tabela({W("2007-01-01", "2007-06-30", "365", "10"), W("2007-07-01", "", "365", "12")});
}
// The "today" passed to most table tests. It stands in for the missing to-date of an open row, and
// it lies inside the second row of `TabelaDwuwierszowa`, so dates on both sides of it can be
// tried.
const QString Dzis = QStringLiteral("2007-08-15");

// `liczba` one-month rows from `rok`-01, rates varying, the last row open when `otwarta`.
QVector<WierszTabeli> TabelaMiesieczna(int rok, int liczba, bool otwarta = true)
{
    QVector<WierszTabeli> t(LiczbaWierszyTabeli);
    QString od = QString::number(rok) + QStringLiteral("-01-01");
    for (int i = 0; i < liczba; ++i) {
        QString nastepny = od;
        // Steps day by day until the month changes, which leaves the first day of the next month
        // in `nastepny`: 31 steps from 2000-01-01 give 2000-02-01. The limit of 40 keeps the loop
        // finite if the month were not to change.
        for (int j = 0; j < 40 && nastepny.mid(5, 2) == od.mid(5, 2); ++j)
            nastepny = NastepnyDzien(nastepny);
        QString ostatni = od;
        // Walks forward a second time to the day before `nastepny`. The helper uses nothing but
        // NastepnyDzien, so the month ends come from the same calendar rules as the code under
        // test.
        while (NastepnyDzien(ostatni) != nastepny)
            ostatni = NastepnyDzien(ostatni);
        const bool ostatniWiersz = (i == liczba - 1);
        // Rows differ in base as well as in rate, so a calculation that used a neighbouring row
        // would show. Rows 4, 11, 18 and so on (i % 7 == 3) have base 366; the rates begin 8.25,
        // 12.25, 16.25, 9.25. Rows from `liczba` on stay empty.
        t[i] = W(od, (ostatniWiersz && otwarta) ? QString() : ostatni, (i % 7 == 3) ? "366" : "365",
                 QString::number(8 + (i * 37) % 11) + QStringLiteral(".25"));
        od = nastepny;
    }
    return t;
}

// Fills the outputs with markers, so a test can tell three outcomes apart: "stare" or "L11" still
// there means untouched, an empty text means cleared, anything else was written by the run. Tests
// of the principal from a total set `razem` afterwards, since there it is an input.
StanOkna Stan(const QString &kwota, const QString &oddnia, const QString &dodnia, bool kapitalizacja = false,
              bool umowne = false)
{
    StanOkna s;
    s.kwota = kwota;
    s.oddnia = oddnia;
    s.dodnia = dodnia;
    s.kapitalizacja = kapitalizacja;
    s.umowne = umowne;
    s.Label11 = "L11";
    s.Label12 = "L12";
    s.Label13 = "L13";
    s.Label14 = "L14";
    s.naleznoscgl = s.kwotaodsetek = s.razem = "stare";
    return s;
}

// The result fields are right-aligned to 15 characters, and the tests compare them with the blanks
// included: "18.41" is expected with ten blanks in front.
QString P15(const QString &t)
{
    return t.rightJustified(15, ' ');
}

// Compares the bit patterns and not the values: 0.0 and -0.0 differ, and two NaNs with equal bits
// are the same. A difference in the last bit fails, which the simulation tests depend on.
bool Identyczne(double a, double b)
{
    return std::bit_cast<quint64>(a) == std::bit_cast<quint64>(b);
}

// A breakdown with one marked entry, to see whether a run touched it.
WynikWyliczenia WynikZeZnacznikiem()
{
    // The numbers 7 and 8 are markers like the "z" texts. A run that stops early must leave them,
    // so finding 8.0 in `LacznieRazarad` shows that no new total was stored.
    WynikWyliczenia w;
    w.RozbicieWyliczenia[0] = {"z", "z", "z", "z", "z", "z"};
    w.NaleznoscGlowna = 7;
    w.LacznieRazarad = 8;
    return w;
}

// Compares inputs, outputs, labels and both switches, so "nothing happened" and "same as the
// reference" cover the whole window state these tests fill. A field added to `StanOkna` has to be
// added here too, or a difference in it goes unnoticed.
bool RowneStany(const StanOkna &a, const StanOkna &b)
{
    return a.kwota == b.kwota && a.oddnia == b.oddnia && a.dodnia == b.dodnia &&
           a.naleznoscgl == b.naleznoscgl && a.kwotaodsetek == b.kwotaodsetek && a.razem == b.razem &&
           a.Label11 == b.Label11 && a.Label12 == b.Label12 && a.Label13 == b.Label13 &&
           a.Label14 == b.Label14 && a.umowne == b.umowne && a.kapitalizacja == b.kapitalizacja;
}

// The sizes come first, because the loop indexes both breakdowns with the length of `a`. The two
// money totals are compared by bits and not with `==`, so a change in the order of floating point
// operations shows as a difference.
bool RowneWyniki(const WynikWyliczenia &a, const WynikWyliczenia &b)
{
    if (a.RozbicieWyliczenia.size() != b.RozbicieWyliczenia.size())
        return false;
    for (int i = 0; i < a.RozbicieWyliczenia.size(); ++i) {
        const PozycjaWyliczenia &x = a.RozbicieWyliczenia[i], &y = b.RozbicieWyliczenia[i];
        if (x.Kwota != y.Kwota || x.DataOd != y.DataOd || x.DataDo != y.DataDo || x.Stawka != y.Stawka ||
            x.Dni != y.Dni || x.RazaradOkresu != y.RazaradOkresu)
            return false;
    }
    return a.RodzajWyliczenia == b.RodzajWyliczenia && a.BladWyliczenia == b.BladWyliczenia &&
           a.WynikDoPamieci == b.WynikDoPamieci && a.WynikDostepny == b.WynikDostepny &&
           Identyczne(a.NaleznoscGlowna, b.NaleznoscGlowna) &&
           Identyczne(a.LacznieRazarad, b.LacznieRazarad) && a.LacznieDniZwloki == b.LacznieDniZwloki;
}

} // namespace

// Lets Qt Test carry a whole rate table in a data column, as `komunikaty`, `przepelnienie` and
// `symulacjaJakWzorzec` do.
Q_DECLARE_METATYPE(QVector<WierszTabeli>)

class TestCalc : public QObject
{
    Q_OBJECT

private slots:
    // ---- date texts
    void dniMiedzyDatami_data();
    // Qt Test finds the private slots by name: it calls the slot ending in `_data` first to build
    // the rows, then runs the test once for each row. A renamed test needs its data slot renamed
    // with it.
    void dniMiedzyDatami();
    void numerDnia();
    void numerDniaRosnieODzien();
    void nastepnyDzien_data();
    void nastepnyDzien();
    void nastepnyDzienWielokrotnie_data();
    void nastepnyDzienWielokrotnie();
    void porownajDaty_data();
    void porownajDaty();
    void dlugoscDaty();
    void dataZWpisu_data();
    void dataZWpisu();
    void bladDaty_data();
    void bladDaty();

    // ---- numbers
    void czytajLiczbe_data();
    void czytajLiczbe();
    void formatKwoty_data();
    void formatKwoty();
    void odczytWklejonejKwoty_data();
    void odczytWklejonejKwoty();
    void kwotaZWielomaSeparatorami_data();
    void kwotaZWielomaSeparatorami();

    // ---- interest from a principal
    void znajdzWiersz_data();
    void znajdzWiersz();
    void odsetkiZTabeli_data();
    void odsetkiZTabeli();
    void odsetkiJednegoOkresu_data();
    void odsetkiJednegoOkresu();
    void kapitalizacjaPrzezWieleWierszy();
    void odsetkiUmowne_data();
    void odsetkiUmowne();
    void odsetkiUmowneAnulowane();
    void wysokaStawkaUmowna_data();
    void wysokaStawkaUmowna();
    void komunikaty_data();
    void komunikaty();
    void pustaKwotaNicNieRobi();
    void zerowaBaza_data();
    void zerowaBaza();
    void rozbicieCieteDo20();
    void przepelnienie_data();
    void przepelnienie();

    // ---- principal from a total
    void kwotaZOdsetek_data();
    void kwotaZOdsetek();
    void kwotaZOdsetekWracaDoSumy_data();
    void kwotaZOdsetekWracaDoSumy();
    void kwotaZOdsetekKomunikatyIBledy();

    // ---- payment simulation
    void symulacjaPrzykladu();
    void symulacjaOstatniPokrytyDzien_data();
    void symulacjaOstatniPokrytyDzien();
    void symulacjaJakWzorzec_data();
    void symulacjaJakWzorzec();
    void symulacjaNaGranicy_data();
    void symulacjaNaGranicy();
    void symulacjaOgraniczona();
    void symulacjaStawkaRazIAnulowanie();
    void symulacjaAnulowanaKwota();
    void symulacjaBezPamieciNaDzien();
    void postepIPrzerwanie_data();
    void postepIPrzerwanie();
};

// ---------------------------------------------------------------- date texts

void TestCalc::dniMiedzyDatami_data()
{
    // The count includes both ends, so one day to itself gives 1 and 28 February to 1 March gives
    // 2 in a common year and 3 in a leap year. The years 1900 and 2000 test the century rule: the
    // first has no 29 February, the second has.
    QTest::addColumn<QString>("od");
    QTest::addColumn<QString>("do_");
    QTest::addColumn<int>("dni");
    QTest::newRow("ten sam dzień") << "2007-01-01"
                                   << "2007-01-01" << 1;
    QTest::newRow("rok 2007") << "2007-01-01"
                              << "2007-12-31" << 365;
    QTest::newRow("rok przestępny 2004") << "2004-01-01"
                                         << "2004-12-31" << 366;
    QTest::newRow("luty 2007") << "2007-02-28"
                               << "2007-03-01" << 2;
    QTest::newRow("luty 2008") << "2008-02-28"
                               << "2008-03-01" << 3;
    QTest::newRow("luty 1900") << "1900-02-28"
                               << "1900-03-01" << 2;
    QTest::newRow("luty 2000") << "2000-02-01"
                               << "2000-03-01" << 30;
    QTest::newRow("przez nowy rok") << "1999-12-31"
                                    << "2000-01-01" << 2;
    // The count is the difference of the day numbers plus one, so a range reversed by a single day
    // gives -1 + 1 = 0 and not an error. Rejecting reversed ranges is left to the calculation,
    // which has its own message for them.
    QTest::newRow("odwrócony") << "2007-01-02"
                               << "2007-01-01" << 0;
    QTest::newRow("ukośniki jak myślniki") << "2007/01/01"
                                           << "2007.01.31" << 31;
    QTest::newRow("rok poniżej 1000") << "0999-12-31"
                                      << "1000-01-01" << 2;
    // Counting does not check the calendar. A day past the end of its month runs over into the
    // next one, so 30 February 2007 has the number of 2 March, and the range of the two holds one
    // day.
    QTest::newRow("30 lutego to 2 marca") << "2007-02-30"
                                          << "2007-03-02" << 1;
    // Month 13 carries into the next year in the same way: 2007-13-01 counts as 2008-01-01.
    QTest::newRow("miesiąc 13 to styczeń") << "2007-13-01"
                                           << "2008-01-01" << 1;
    // The parts are cut out by position and read as leniently as a number: " 1" and "1x" both give
    // 1, so the odd text equals 2007-01-01.
    QTest::newRow("spacje i litery w częściach") << "2007- 1-1x"
                                                 << "2007-01-01" << 1;
}

void TestCalc::dniMiedzyDatami()
{
    QFETCH(QString, od);
    QFETCH(QString, do_);
    QFETCH(int, dni);
    QCOMPARE(DniMiedzyDatami(od, do_), dni);
}

void TestCalc::numerDnia()
{
    // A fixed value, because differences alone would not notice if the numbering as a whole were
    // shifted.
    QCOMPARE(NumerDnia("2007-01-01"), 732679);
    QCOMPARE(NumerDnia("2007-01-01"), NumerDnia("2007/01/01"));
    // Parts without digits read as zero, so ten letters have the number of 0000-00-00. The
    // function does not refuse a text; the callers check the date before they trust its number.
    QCOMPARE(NumerDnia("abcdefghij"), NumerDnia("0000-00-00"));
}

void TestCalc::numerDniaRosnieODzien()
{
    // NastepnyDzien and NumerDnia agree on every day of three centuries (1899..2101).
    QString d = "1899-01-01";
    // The next day must have exactly the next number. A date that was skipped, repeated or sent
    // back would break `m == n + 1`, so the test fails there before the loop could miss its end
    // date and run on. The message names the pair of dates.
    qint32 n = NumerDnia(d);
    while (d != "2102-01-01") {
        const QString nastepny = NastepnyDzien(d);
        const qint32 m = NumerDnia(nastepny);
        if (m != n + 1)
            QFAIL(qPrintable(d + " -> " + nastepny));
        d = nastepny;
        n = m;
    }
}

void TestCalc::nastepnyDzien_data()
{
    // Besides month ends and leap years the rows fix what happens to texts that are no calendar
    // dates, since the simulation builds its end dates one step at a time from such texts.
    QTest::addColumn<QString>("data");
    QTest::addColumn<QString>("nastepna");
    QTest::newRow("koniec lutego 2007") << "2007-02-28"
                                        << "2007-03-01";
    QTest::newRow("28 lutego 2008") << "2008-02-28"
                                    << "2008-02-29";
    QTest::newRow("29 lutego 2008") << "2008-02-29"
                                    << "2008-03-01";
    QTest::newRow("luty 1900") << "1900-02-28"
                               << "1900-03-01";
    QTest::newRow("luty 2000") << "2000-02-28"
                               << "2000-02-29";
    QTest::newRow("koniec roku") << "2007-12-31"
                                 << "2008-01-01";
    QTest::newRow("koniec kwietnia") << "2007-04-30"
                                     << "2007-05-01";
    // A day past the end of a known month is carried, not counted on: 31 April is followed by 1
    // May, just as 30 April is.
    QTest::newRow("31 kwietnia przechodzi") << "2007-04-31"
                                            << "2007-05-01";
    QTest::newRow("zwykły dzień") << "2007-06-09"
                                  << "2007-06-10";
    QTest::newRow("rok 999 do 1000") << "0999-12-31"
                                     << "1000-01-01";
    // The year is written without leading zeros, so the step from 0998-05-01 gives a text of nine
    // characters. DataMaPoprawnaDlugosc refuses that text, as `dlugoscDaty` shows.
    QTest::newRow("rok bez zer") << "0998-05-01"
                                 << "998-05-02";
    // A month outside 1 to 12 has no last day to compare with, so the day just grows: 31 becomes
    // 32 here, and 99 becomes 100 in month 0.
    QTest::newRow("miesiąc 13 tylko dzień") << "2007-13-31"
                                            << "2007-13-32";
    QTest::newRow("miesiąc 0 tylko dzień") << "2007-00-99"
                                           << "2007-00-100";
    // The year grows to five digits, which makes the text eleven characters long. A simulation
    // that steps past 9999-12-31 therefore ends with the format message; `symulacjaJakWzorzec` has
    // such a row.
    QTest::newRow("rok 9999") << "9999-12-31"
                              << "10000-01-01";
}

void TestCalc::nastepnyDzien()
{
    QFETCH(QString, data);
    QFETCH(QString, nastepna);
    QCOMPARE(NastepnyDzien(data), nastepna);
}

void TestCalc::nastepnyDzienWielokrotnie_data()
{
    QTest::addColumn<QString>("od");
    QTest::addColumn<int>("razy");
    QTest::addColumn<QString>("wynik");
    QTest::newRow("366 od 2008") << "2008-01-01" << 366 << "2009-01-01";
    QTest::newRow("365 od 2007") << "2007-01-01" << 365 << "2008-01-01";
}

// Repeated steps feed each result back in, so the output must itself be a valid input. From
// 2008-01-01 it takes 366 steps to the next New Year, from 2007-01-01 it takes 365.
void TestCalc::nastepnyDzienWielokrotnie()
{
    QFETCH(QString, od);
    QFETCH(int, razy);
    QFETCH(QString, wynik);
    QString d = od;
    for (int i = 0; i < razy; ++i)
        d = NastepnyDzien(d);
    QCOMPARE(d, wynik);
}

void TestCalc::porownajDaty_data()
{
    // Dates are compared as texts, character by character, with a result of -1, 0 or 1. For
    // ten-character dates with one separator this is also the order in time; the later rows show
    // where it is not.
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<int>("wynik");
    QTest::newRow("równe") << "2007-01-01"
                           << "2007-01-01" << 0;
    QTest::newRow("wcześniej") << "2007-01-01"
                               << "2007-01-02" << -1;
    QTest::newRow("później") << "2008-01-01"
                             << "2007-12-31" << 1;
    // A text that is the beginning of the other one comes first, and so an empty text comes before
    // a date.
    QTest::newRow("prefiks pierwszy") << "2007-01"
                                      << "2007-01-01" << -1;
    QTest::newRow("pusty pierwszy") << ""
                                    << "2007-01-01" << -1;
    // The separators differ in code: "-" comes before "." and "." before "/". The fifth character
    // decides, so 2007.01.01 is placed after 2007-12-31 although it is earlier in the year.
    QTest::newRow("kropka po myślniku") << "2007.01.01"
                                        << "2007-12-31" << 1;
    QTest::newRow("ukośnik po kropce") << "2007/01/01"
                                       << "2007.12.31" << 1;
    // The first characters decide here: "9" is after "1", so 998 is placed after 1000. This is why
    // a year without its leading zero cannot be compared with a four-digit one.
    QTest::newRow("rok 998 po 1000") << "998-05-02"
                                     << "1000-01-01" << 1;
}

void TestCalc::porownajDaty()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(int, wynik);
    QCOMPARE(PorownajDaty(a, b), wynik);
    // Swapping the arguments must turn the sign, so one row tests both directions and an equal
    // pair must give 0 twice.
    QCOMPARE(PorownajDaty(b, a), -wynik);
}

void TestCalc::dlugoscDaty()
{
    // Length is the whole check here: ten letters pass, while real dates of nine or eleven
    // characters do not. The content is checked by BladDaty and DataKalendarzowa.
    QVERIFY(DataMaPoprawnaDlugosc("2007-01-01"));
    QVERIFY(DataMaPoprawnaDlugosc("2007/01/01"));
    QVERIFY(DataMaPoprawnaDlugosc("abcdefghij"));
    QVERIFY(!DataMaPoprawnaDlugosc("998-05-02"));
    QVERIFY(!DataMaPoprawnaDlugosc("10000-01-01"));
    QVERIFY(!DataMaPoprawnaDlugosc(""));
}

void TestCalc::dataZWpisu_data()
{
    // The accepted typed form has a day and a month of one or two digits and a year of four,
    // separated by two points; the result is padded, so 5.3.2023 gives 2023-03-05. A date already
    // in the stored form comes back trimmed. The refused rows each break one of these conditions.
    QTest::addColumn<QString>("wpis");
    QTest::addColumn<QString>("data"); // "-" for none
    QTest::newRow("DD.MM.RRRR") << "15.03.2023"
                                << "2023-03-15";
    QTest::newRow("D.M.RRRR") << "5.3.2023"
                              << "2023-03-05";
    QTest::newRow("D.MM.RRRR") << "5.11.2023"
                               << "2023-11-05";
    QTest::newRow("blanks and a line end, as pasted") << "  01.01.2024\n"
                                                      << "2024-01-01";
    QTest::newRow("RRRR-MM-DD stays") << "2024-02-29"
                                      << "2024-02-29";
    QTest::newRow("RRRR-MM-DD trimmed") << " 2024-02-29\t"
                                        << "2024-02-29";
    // The form is read; whether the day exists is the field's check, which then names it.
    QTest::newRow("no such day, still turned") << "30.02.2024"
                                               << "2024-02-30";
    QTest::newRow("day 00") << "00.01.2024"
                            << "2024-01-00";
    QTest::newRow("two-digit year") << "15.03.23"
                                    << "-";
    QTest::newRow("three-digit day") << "015.03.2023"
                                     << "-";
    // Refusing a three-digit year matters while somebody types: "15.03.202" must not turn into a
    // date before the last digit is there.
    QTest::newRow("incomplete year, as while typing") << "15.03.202"
                                                      << "-";
    QTest::newRow("one point") << "15.032023"
                               << "-";
    QTest::newRow("four parts") << "1.2.3.2024"
                                << "-";
    QTest::newRow("slashes") << "15/03/2023"
                             << "-";
    QTest::newRow("letters") << "1a.03.2023"
                             << "-";
    // Other scripts have characters that Unicode also counts as digits. They are refused, so the
    // result consists of plain 0 to 9.
    QTest::newRow("Arabic-Indic digits") << QString::fromUtf8("١٥.٠٣.٢٠٢٣") << "-";
    QTest::newRow("empty") << ""
                           << "-";
}

void TestCalc::dataZWpisu()
{
    QFETCH(QString, wpis);
    QFETCH(QString, data);
    const std::optional<QString> wynik = DataZWpisu(wpis);
    // `-` stands for "no date", because an empty cell in a failing row would be harder to tell
    // from an empty result.
    QCOMPARE(wynik.value_or(QStringLiteral("-")), data);
}

void TestCalc::bladDaty_data()
{
    // The wording of the format error is the caller's, so the test passes in its own and expects
    // the same text back. A date of the right form that is not in the calendar gets a message with
    // the date in it.
    const QString format = QStringLiteral("zły format");
    QTest::addColumn<QString>("data");
    QTest::addColumn<QString>("blad");
    QTest::newRow("calendar date") << "2024-02-29"
                                   << "";
    QTest::newRow("29 February of a common year") << "2023-02-29"
                                                  << "2023-02-29 nie istnieje";
    QTest::newRow("30 February") << "2024-02-30"
                                 << "2024-02-30 nie istnieje";
    QTest::newRow("31 April") << "2024-04-31"
                              << "2024-04-31 nie istnieje";
    QTest::newRow("month 13") << "2024-13-01"
                              << "2024-13-01 nie istnieje";
    QTest::newRow("day 00") << "2024-01-00"
                            << "2024-01-00 nie istnieje";
    // Year 0 has the right form but is refused like a day that does not exist, so the calendar
    // begins with year 1.
    QTest::newRow("year 0") << "0000-12-31"
                            << "0000-12-31 nie istnieje";
    // The typed form D.M.Y is turned by DataZWpisu, not here: at this point it is a format error.
    QTest::newRow("as typed, not turned") << "15.03.2023" << format;
    QTest::newRow("short") << "2024-2-29" << format;
    QTest::newRow("other separator") << "2024/02/29" << format;
    QTest::newRow("letter O") << "2024-02-2O" << format;
    QTest::newRow("empty") << "" << format;
}

void TestCalc::bladDaty()
{
    QFETCH(QString, data);
    QFETCH(QString, blad);
    QCOMPARE(BladDaty(data, QStringLiteral("zły format")), blad);
    // The two functions must agree: a date is a calendar date exactly when BladDaty has nothing to
    // say about it.
    QCOMPARE(DataKalendarzowa(data), blad.isEmpty());
}

// ---------------------------------------------------------------- numbers

void TestCalc::czytajLiczbe_data()
{
    // The reader takes the longest number at the start of the text and ignores the rest: "12abc"
    // gives 12 and "10 000" gives 10. A text that does not begin with a number gives 0, so a
    // result of 0 does not prove that a zero was typed.
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<double>("liczba");
    QTest::newRow("pusty") << "" << 0.0;
    QTest::newRow("całkowita") << "1000" << 1000.0;
    QTest::newRow("spacje na początku") << "   12.5" << 12.5;
    QTest::newRow("minus") << "-3.25" << -3.25;
    QTest::newRow("plus") << "+4" << 4.0;
    QTest::newRow("wykładnik") << "1e3" << 1000.0;
    QTest::newRow("wykładnik ze znakiem") << "25E-2" << 0.25;
    // An exponent counts only with digits after it; otherwise reading stops before the "e", and
    // "7e+x" is 7.
    QTest::newRow("wykładnik bez cyfr") << "7e" << 7.0;
    QTest::newRow("wykładnik ze znakiem bez cyfr") << "7e+x" << 7.0;
    QTest::newRow("śmieci po liczbie") << "12abc" << 12.0;
    // The comma ends the number, so "1,5" is 1. Callers that accept a decimal comma have to change
    // it to a point first, as `kwotaZOdsetek` does below.
    QTest::newRow("przecinek kończy") << "1,5" << 1.0;
    QTest::newRow("kilka kropek") << "1.2.3" << 1.2;
    QTest::newRow("ułamek bez części całkowitej") << ".5" << 0.5;
    QTest::newRow("kropka na końcu") << "5." << 5.0;
    QTest::newRow("sama kropka") << "." << 0.0;
    QTest::newRow("litery") << "abc" << 0.0;
    QTest::newRow("spacja po znaku") << "- 5" << 0.0;
    // A number too large for a double gives 0 and not infinity, so an input text cannot bring an
    // infinity into the calculation.
    QTest::newRow("poza zakresem") << "1e400" << 0.0;
    QTest::newRow("spacja w środku") << "10 000" << 10.0;
}

void TestCalc::czytajLiczbe()
{
    QFETCH(QString, tekst);
    QFETCH(double, liczba);
    // The comparison is by bits, so a text with a correct but differently rounded last bit fails.
    // The message prints 17 significant digits, enough to tell any two doubles apart.
    QVERIFY2(Identyczne(CzytajLiczbe(tekst), liczba),
             qPrintable(QString::number(CzytajLiczbe(tekst), 'g', 17)));
}

void TestCalc::odczytWklejonejKwoty_data()
{
    // Pasted text may use points, commas or blanks. With two different marks the last one is the
    // decimal mark, so "12.345,67" and "1,234,567.89" are both clear. A mark that occurs again has
    // to separate groups of three.
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<QString>("kwota"); // empty: not read as an amount
    QTest::newRow("Polish thousands") << "12.345,67"
                                      << "12345.67";
    QTest::newRow("blank thousands") << "12 345,67"
                                     << "12345.67";
    QTest::newRow("no-break spaces and zł") << QStringLiteral("12\u00a0345,67\u00a0zł") << "12345.67";
    QTest::newRow("narrow no-break space, PLN") << QStringLiteral("1\u202f000 PLN") << "1000";
    QTest::newRow("English thousands") << "1,234,567.89"
                                       << "1234567.89";
    QTest::newRow("thousands only") << "1.234.567"
                                    << "1234567";
    // A single mark with three digits behind it is read as thousands, so "1,234" is 1234. With one
    // digit behind it, as in "1234,5", it is the decimal mark.
    QTest::newRow("one group of three") << "1,234"
                                        << "1234";
    QTest::newRow("decimal comma") << "1234,5"
                                   << "1234.5";
    QTest::newRow("decimal point") << " 0.05 "
                                   << "0.05";
    QTest::newRow("plain digits") << "12345"
                                  << "12345";
    QTest::newRow("same mark twice") << "12.345.67"
                                     << "";
    QTest::newRow("mixed thousands") << "1,234.567,89"
                                     << "";
    // Four digits in front cannot be a thousands group and three digits behind cannot be cents, so
    // neither reading fits and the text is refused rather than guessed.
    QTest::newRow("three decimals") << "1234.567"
                                    << "";
    // A group cannot be a lone leading zero, so "0.125" is not 125; it has three decimals, so it
    // is not an amount either.
    QTest::newRow("leading zero group") << "0.125"
                                        << "";
    QTest::newRow("group of two") << "12.34.56"
                                  << "";
    QTest::newRow("trailing separator") << "12."
                                        << "";
    QTest::newRow("sign") << "-12,50"
                          << "";
    QTest::newRow("letters") << "12 EUR"
                             << "";
    QTest::newRow("empty") << ""
                           << "";
}

void TestCalc::odczytWklejonejKwoty()
{
    QFETCH(QString, tekst);
    QFETCH(QString, kwota);
    // A refused text becomes an empty one here, and no accepted row expects an empty amount, so
    // the two cannot be confused.
    QCOMPARE(OdczytajWklejonaKwote(tekst).value_or(QString()), kwota);
}

void TestCalc::kwotaZWielomaSeparatorami_data()
{
    QTest::addColumn<int>("operacja"); // 0 sb16, 1 sb17, 2 sb13
    QTest::addColumn<QString>("tekst");
    QTest::newRow("interest from 12.345.67") << 0 << "12.345.67";
    QTest::newRow("principal from 1.234.567.00") << 1 << "1.234.567.00";
    QTest::newRow("simulation over 12.345.67") << 2 << "12.345.67";
    // Operation 3 runs the same simulation as 2. The difference is where the bad text is: here the
    // principal is a good 1000 and the text is the answer to the prompt for the sum.
    QTest::newRow("simulation sum 1.000.5") << 3 << "1.000.5";
}

void TestCalc::kwotaZWielomaSeparatorami()
{
    // Read as a number, "12.345.67" would be 12.345: a message, never a result.
    QFETCH(int, operacja);
    QFETCH(QString, tekst);
    // The bad text goes into the field that the operation reads: `kwota` for 0 and 2, `razem` for
    // 1, the prompt for 3. For operation 1 `kwota` holds it as well, but there that field is an
    // output.
    StanOkna s = Stan(operacja == 3 ? QStringLiteral("1000") : tekst, "2007-06-01", "2007-07-31");
    s.razem = operacja == 1 ? tekst : QString();
    WynikWyliczenia w;
    FalszyweDialogi d;
    d.kwoty << tekst;
    if (operacja == 0)
        WyliczRazaradOdKwoty(s, w, TabelaDwuwierszowa(), Dzis, d);
    else if (operacja == 1)
        WyliczKwoteZOdsetek(s, w, TabelaDwuwierszowa(), Dzis, d);
    else
        SymulujSplate(s, w, TabelaDwuwierszowa(), Dzis, d);
    QCOMPARE(d.uwagi, QStringList{KomunikatZlejKwoty(tekst)});
    QVERIFY(d.uwagi[0].contains(tekst));
    QVERIFY(d.raporty.isEmpty());
    // Both outcomes are allowed, because the refusal may come before or after the outputs are
    // cleared. What must not appear is a computed amount.
    QVERIFY(s.kwotaodsetek.isEmpty() || s.kwotaodsetek == QStringLiteral("stare"));
    QVERIFY(!w.WynikDostepny && w.BladWyliczenia);
    // A bad principal is refused before the user is asked for a sum. Just operation 3, with its
    // good principal, gets as far as the prompt.
    QCOMPARE(d.pytaniaOKwote, operacja == 3 ? 1 : 0);
}

void TestCalc::formatKwoty_data()
{
    // Width 0 means no padding. Rounding goes by the value the double really holds, with exact
    // halves away from zero: 0.125 can be stored exactly and gives 0.13, and -0.125 gives -0.13.
    QTest::addColumn<double>("x");
    QTest::addColumn<int>("szerokosc");
    QTest::addColumn<QString>("tekst");
    QTest::newRow("połowa w górę") << 0.125 << 0 << "0.13";
    // The nearest double to 1.005 lies slightly below it, so rounding down to 1.00 is right for
    // the stored value. The same holds for 2.675, while the doubles for 0.005 and 99.995 lie
    // slightly above and round up.
    QTest::newRow("1.005 to 1.00499...") << 1.005 << 0 << "1.00";
    QTest::newRow("ujemna połowa od zera") << -0.125 << 0 << "-0.13";
    QTest::newRow("0.005") << 0.005 << 0 << "0.01";
    QTest::newRow("-0.005") << -0.005 << 0 << "-0.01";
    QTest::newRow("2.675") << 2.675 << 0 << "2.67";
    QTest::newRow("przeniesienie") << 999.999 << 0 << "1000.00";
    QTest::newRow("99.995 to 99.99500...") << 99.995 << 0 << "100.00";
    QTest::newRow("zero szerokość 15") << 0.0 << 15 << "           0.00";
    // An amount that rounds to zero is shown without a sign, so neither -0.0 nor -0.001 may give
    // "-0.00".
    QTest::newRow("minus zero") << -0.0 << 0 << "0.00";
    QTest::newRow("mała ujemna to zero") << -0.001 << 0 << "0.00";
    QTest::newRow("bardzo mała") << 1e-300 << 0 << "0.00";
    QTest::newRow("tysiąc w 15") << 1018.41 << 15 << "        1018.41";
    // The width is a minimum: a longer number is written in full, because a cut amount would be a
    // wrong one.
    QTest::newRow("bez ucinania") << 123456.789 << 3 << "123456.79";
    QTest::newRow("18 cyfr") << 1234567890123.4567 << 0 << "1234567890123.46";
    QTest::newRow("1e20") << 1e20 << 0 << "100000000000000000000.00";
    QTest::newRow("ujemna duża") << -1e20 << 25 << "-100000000000000000000.00";
    // Large values are written with 18 significant digits and then zeros: 18 digits and 283 zeros
    // make the 301 digits in front of the point that 1.5e300 needs.
    QTest::newRow("bardzo duża") << 1.5e300 << 0 << ("150000000000000008" + QString(283, '0') + ".00");
    // Infinity has a text of its own and is padded like a number. The calculation has to stop
    // before it gets here; `przepelnienie` checks that.
    QTest::newRow("nieskończoność") << HUGE_VAL << 5 << "  INF";
}

void TestCalc::formatKwoty()
{
    QFETCH(double, x);
    QFETCH(int, szerokosc);
    QFETCH(QString, tekst);
    QCOMPARE(FormatKwoty(x, szerokosc), tekst);
}

// ---------------------------------------------------------------- interest from a principal

void TestCalc::znajdzWiersz_data()
{
    // Rows are numbered from 1, as the labels of the window show them, so 0 is free to mean "none"
    // in this test. The columns are the date looked for and the date that stands in for an empty
    // to-date.
    QTest::addColumn<QString>("data");
    QTest::addColumn<QString>("zastepcza");
    QTest::addColumn<int>("wiersz"); // 0: none
    QTest::newRow("pierwszy dzień wiersza") << "2007-01-01" << Dzis << 2;
    QTest::newRow("ostatni dzień wiersza") << "2007-03-31" << Dzis << 2;
    QTest::newRow("przerwa") << "2007-04-15" << Dzis << 0;
    QTest::newRow("przed tabelą") << "2006-12-31" << Dzis << 0;
    // 5 June lies in rows 4 and 5, and the lower row wins. The calculation relies on this order
    // wherever rows overlap.
    QTest::newRow("nakładanie: niższy wiersz") << "2007-06-05" << Dzis << 4;
    QTest::newRow("otwarty do zastępczej") << "2007-08-15" << Dzis << 5;
    QTest::newRow("otwarty po zastępczej") << "2007-08-16" << Dzis << 0;
    QTest::newRow("koniec daleko") << "2030-12-31"
                                   << "2030-12-31" << 5;
}

void TestCalc::znajdzWiersz()
{
    QFETCH(QString, data);
    QFETCH(QString, zastepcza);
    QFETCH(int, wiersz);
    // Row 1 is empty (skipped even though its to-date would match), row 3 has a gap before it.
    const QVector<WierszTabeli> t =
        Tabela({W("", "2099-12-31", "365", "1"), W("2007-01-01", "2007-03-31", "365", "1"),
                W("2007-05-01", "2007-05-31", "365", "1"), W("2007-06-01", "2007-06-30", "365", "1"),
                W("2007-06-01", "", "365", "1")});
    const std::optional<int> r = ZnajdzWiersz(t, data, zastepcza);
    QCOMPARE(r.value_or(0), wiersz);
}

void TestCalc::odsetkiZTabeli_data()
{
    // Without capitalisation 30 days at 10 % give 1000 * 0.10 * 30 / 365 = 8.22 and 31 days at 12
    // % give 10.19, together 18.41. With it the second period starts from 1008.25 and gives 10.33
    // instead.
    QTest::addColumn<bool>("kapitalizacja");
    QTest::addColumn<QString>("okres1");
    QTest::addColumn<QString>("okres2");
    QTest::addColumn<QString>("odsetki");
    QTest::addColumn<QString>("razem");
    QTest::newRow("bez kapitalizacji") << false << "8.22"
                                       << "10.19"
                                       << "18.41"
                                       << "1018.41";
    QTest::newRow("z kapitalizacją") << true << "8.25"
                                     << "10.33"
                                     << "18.58"
                                     << "1018.58";
}

void TestCalc::odsetkiZTabeli()
{
    QFETCH(bool, kapitalizacja);
    QFETCH(QString, okres1);
    QFETCH(QString, okres2);
    QFETCH(QString, odsetki);
    QFETCH(QString, razem);
    StanOkna s = Stan("1000", "2007-06-01", "2007-07-31", kapitalizacja);
    WynikWyliczenia w = WynikZeZnacznikiem();
    // A second marker, in an entry that a run of two periods does not fill. It can disappear only
    // if the old breakdown is cleared first; the marker in entry 0 would be overwritten anyway.
    w.RozbicieWyliczenia[5] = {"z", "z", "z", "z", "z", "z"};
    FalszyweDialogi d;
    WyliczRazaradOdKwoty(s, w, TabelaDwuwierszowa(), Dzis, d);

    QVERIFY(d.uwagi.isEmpty());
    QCOMPARE(s.naleznoscgl, P15("1000.00"));
    QCOMPARE(s.kwotaodsetek, P15(odsetki));
    QCOMPARE(s.razem, P15(razem));
    QCOMPARE(s.Label11, "Za 61 dni zwłoki");
    QCOMPARE(s.Label12, "Przedziały dat 2");
    QCOMPARE(s.Label13, "Pozycja początkowa 1");
    QCOMPARE(s.Label14, "Pozycja końcowa 2");
    QCOMPARE(s.kwota, "1000");
    QCOMPARE(w.RodzajWyliczenia, 1);
    QVERIFY(!w.BladWyliczenia);
    QVERIFY(w.WynikDoPamieci);
    QVERIFY(w.WynikDostepny);
    QCOMPARE(w.NaleznoscGlowna, 1000.0);
    // The stored total is the unrounded double, so it is formatted before the comparison. The
    // breakdown keeps its 200 entries whatever the number of periods.
    QCOMPARE(FormatKwoty(w.LacznieRazarad, 0), odsetki);
    QCOMPARE(w.LacznieDniZwloki, 61);
    QCOMPARE(w.RozbicieWyliczenia.size(), 200);
    // `Kwota` and `Stawka` hold the texts as they were typed. The second period therefore shows
    // the principal 1000 even with capitalisation, where its interest is computed from the grown
    // amount.
    const PozycjaWyliczenia &p1 = w.RozbicieWyliczenia[0], &p2 = w.RozbicieWyliczenia[1];
    QCOMPARE(QStringList({p1.Kwota, p1.DataOd, p1.DataDo, p1.Stawka, p1.Dni, p1.RazaradOkresu}),
             QStringList({"1000", "2007-06-01", "2007-06-30", "10", "30", P15(okres1)}));
    QCOMPARE(QStringList({p2.Kwota, p2.DataOd, p2.DataDo, p2.Stawka, p2.Dni, p2.RazaradOkresu}),
             QStringList({"1000", "2007-07-01", "2007-07-31", "12", "31", P15(okres2)}));
    // The entries behind the last period must be empty, including the amount, or a printout of the
    // breakdown could show remains of an earlier run.
    for (int i = 2; i < 200; ++i)
        QVERIFY(w.RozbicieWyliczenia[i].Pusta() && w.RozbicieWyliczenia[i].RazaradOkresu.isEmpty());
}

void TestCalc::odsetkiJednegoOkresu_data()
{
    // The expected days and interest are texts, because they are compared with the label and the
    // breakdown as shown. One day of 1000 at 10 % is 0.2739..., shown as 0.27.
    QTest::addColumn<QString>("kwota");
    QTest::addColumn<QString>("oddnia");
    QTest::addColumn<QString>("dodnia");
    QTest::addColumn<bool>("kapitalizacja");
    QTest::addColumn<int>("wiersz");
    QTest::addColumn<QString>("dni");
    QTest::addColumn<QString>("odsetki");
    // Each range lies in one row: one period, one breakdown entry, equal start and end rows.
    QTest::newRow("jeden dzień") << "1000"
                                 << "2007-06-10"
                                 << "2007-06-10" << false << 1 << "1"
                                 << "0.27";
    QTest::newRow("od pierwszego dnia wiersza") << "1000"
                                                << "2007-07-01"
                                                << "2007-07-31" << false << 2 << "31"
                                                << "10.19";
    QTest::newRow("do ostatniego dnia wiersza") << "1000"
                                                << "2007-01-01"
                                                << "2007-06-30" << false << 1 << "181"
                                                << "49.59";
    // The start is `Dzis` itself, the last day on which an open row accepts a start. The end may
    // lie far beyond it: 8540 days at 12 % give 2807.67, still in one period.
    QTest::newRow("otwarty wiersz daleko w przyszłość") << "1000"
                                                        << "2007-08-15"
                                                        << "2030-12-31" << false << 2 << "8540"
                                                        << "2807.67";
    // A principal of zero is a valid input with a normal result of 0.00, unlike an empty one,
    // which makes the run do nothing.
    QTest::newRow("zerowa kwota") << "0"
                                  << "2007-06-01"
                                  << "2007-06-30" << true << 1 << "30"
                                  << "0.00";
}

void TestCalc::odsetkiJednegoOkresu()
{
    QFETCH(QString, kwota);
    QFETCH(QString, oddnia);
    QFETCH(QString, dodnia);
    QFETCH(bool, kapitalizacja);
    QFETCH(int, wiersz);
    QFETCH(QString, dni);
    QFETCH(QString, odsetki);
    StanOkna s = Stan(kwota, oddnia, dodnia, kapitalizacja);
    WynikWyliczenia w = WynikZeZnacznikiem();
    FalszyweDialogi d;
    WyliczRazaradOdKwoty(s, w, TabelaDwuwierszowa(), Dzis, d);
    QVERIFY(d.uwagi.isEmpty());
    QCOMPARE(s.Label11, "Za " + dni + " dni zwłoki");
    QCOMPARE(s.Label12, "Przedziały dat 1");
    QCOMPARE(s.Label13, "Pozycja początkowa " + QString::number(wiersz));
    QCOMPARE(s.Label14, "Pozycja końcowa " + QString::number(wiersz));
    QCOMPARE(s.kwotaodsetek, P15(odsetki));
    // The expected total is built from the rounded interest. That is exact enough here because the
    // principals are whole numbers, so the rounding of the interest is the rounding of the total.
    QCOMPARE(s.razem, P15(FormatKwoty(CzytajLiczbe(kwota) + CzytajLiczbe(odsetki), 0)));
    const PozycjaWyliczenia &p = w.RozbicieWyliczenia[0];
    QCOMPARE(QStringList({p.DataOd, p.DataDo, p.Dni, p.RazaradOkresu}),
             QStringList({oddnia, dodnia, dni, P15(odsetki)}));
    QVERIFY(w.RozbicieWyliczenia[1].Pusta());
    QVERIFY(w.WynikDostepny);
}

void TestCalc::kapitalizacjaPrzezWieleWierszy()
{
    // 2000-01-15..2000-05-10 over five monthly rows: each middle row once, in row order, whole.
    const QVector<WierszTabeli> t = TabelaMiesieczna(2000, 12);
    StanOkna s = Stan("2500", "2000-01-15", "2000-05-10", true);
    WynikWyliczenia w;
    FalszyweDialogi d;
    WyliczRazaradOdKwoty(s, w, t, "2030-01-01", d);
    QCOMPARE(s.Label11, "Za 117 dni zwłoki");
    QCOMPARE(s.Label12, "Przedziały dat 5");
    const QStringList od = {"2000-01-15", "2000-02-01", "2000-03-01", "2000-04-01", "2000-05-01"};
    const QStringList do_ = {"2000-01-31", "2000-02-29", "2000-03-31", "2000-04-30", "2000-05-10"};
    const QStringList dni = {"17", "29", "31", "30", "10"};
    // An independent result for comparison: one factor for each of the 117 days, taken from the
    // row the day lies in. April has base 366, so a single base for the whole range would not
    // pass.
    double iloczyn = 1;
    double suma = 0;
    for (int i = 0; i < 5; ++i) {
        const PozycjaWyliczenia &p = w.RozbicieWyliczenia[i];
        QCOMPARE(p.DataOd, od[i]);
        QCOMPARE(p.DataDo, do_[i]);
        QCOMPARE(p.Dni, dni[i]);
        QCOMPARE(p.Stawka, t[i].stawka);
        for (int j = 0; j < dni[i].toInt(); ++j)
            iloczyn *= 1 + CzytajLiczbe(t[i].stawka) / 100 / CzytajLiczbe(t[i].liczbaDni);
        suma += CzytajLiczbe(p.RazaradOkresu);
    }
    QVERIFY(w.RozbicieWyliczenia[5].Pusta());
    // The calculation may group its multiplications differently from this loop, so the last bits
    // can differ; a billionth is far below a cent.
    QVERIFY(std::abs(w.LacznieRazarad - (2500 * iloczyn - 2500)) < 1e-9);
    // Each of the five period amounts is rounded to a cent and may be off by 0.005, together 0.025
    // at most. Hence the limit of 0.03 and not zero.
    QVERIFY(std::abs(suma - w.LacznieRazarad) < 0.03);
}

void TestCalc::odsetkiUmowne_data()
{
    // The contractual rate is in percent per day: 0.05 % of 1000 is 0.50 a day, 30.50 for 61 days.
    // Capitalised, 1000 * (1.0005^61 - 1) gives 30.96. The second row also types the rate with a
    // comma.
    QTest::addColumn<QString>("oddnia");
    QTest::addColumn<QString>("dodnia");
    QTest::addColumn<QString>("stawka");
    QTest::addColumn<bool>("kapitalizacja");
    QTest::addColumn<QString>("odsetki");
    QTest::addColumn<QString>("dni");
    QTest::newRow("0.05 bez kapitalizacji") << "2007-06-01"
                                            << "2007-07-31"
                                            << "0.05" << false << "30.50"
                                            << "61";
    QTest::newRow("0,05 z kapitalizacją") << "2007-06-01"
                                          << "2007-07-31"
                                          << "0,05" << true << "30.96"
                                          << "61";
    // A whole year of 10 % on base 365 as a daily rate: 10/365 % a day.
    QTest::newRow("rok bez kapitalizacji")
        << "2007-01-01"
        << "2007-12-31" << QString::number(10.0 / 365, 'g', 17) << false << "100.00"
        << "365";
    // Compounding 10/365 % over 365 days gives 10.516 % instead of 10 %. The 17 digits carry the
    // double through its text form without loss.
    QTest::newRow("rok z kapitalizacją")
        << "2007-01-01"
        << "2007-12-31" << QString::number(10.0 / 365, 'g', 17) << true << "105.16"
        << "365";
}

void TestCalc::odsetkiUmowne()
{
    QFETCH(QString, oddnia);
    QFETCH(QString, dodnia);
    QFETCH(QString, stawka);
    QFETCH(bool, kapitalizacja);
    QFETCH(QString, odsetki);
    QFETCH(QString, dni);
    StanOkna s = Stan("1000", oddnia, dodnia, kapitalizacja, true);
    WynikWyliczenia w = WynikZeZnacznikiem();
    FalszyweDialogi d;
    d.stawki << stawka;
    // The table is empty on purpose: a contractual run takes its rate from the prompt and must not
    // fail for want of rows.
    WyliczRazaradOdKwoty(s, w, {}, Dzis, d);
    QCOMPARE(d.pytaniaOStawke, 1);
    QCOMPARE(s.kwotaodsetek, P15(odsetki));
    QCOMPARE(s.naleznoscgl, P15("1000.00"));
    QCOMPARE(s.razem, P15(FormatKwoty(1000 + CzytajLiczbe(odsetki), 0)));
    QCOMPARE(s.Label11, "Za " + dni + " dni zwłoki");
    // Contractual runs leave Label12..14 and the breakdown alone.
    QCOMPARE(QStringList({s.Label12, s.Label13, s.Label14}), QStringList({"L12", "L13", "L14"}));
    QCOMPARE(w.RozbicieWyliczenia[0].Kwota, "z");
    QVERIFY(w.WynikDostepny);

    // The same year through a one-row table.
    if (oddnia == "2007-01-01") {
        // The ways must agree: 10 % a year on base 365 is the same daily rate as the 10/365 %
        // typed above. The table run asks for no rate, so the used-up queue does no harm.
        StanOkna t = Stan("1000", oddnia, dodnia, kapitalizacja);
        WyliczRazaradOdKwoty(t, w, Tabela({W("2007-01-01", "2007-12-31", "365", "10")}), Dzis, d);
        QCOMPARE(t.kwotaodsetek, P15(odsetki));
    }
}

void TestCalc::odsetkiUmowneAnulowane()
{
    StanOkna s = Stan("1000", "2007-06-01", "2007-07-31", false, true);
    WynikWyliczenia w = WynikZeZnacznikiem();
    // Both flags start with the value the run must change. Cancelling is no error, so
    // `BladWyliczenia` goes back to false, but there is no result either, so `WynikDostepny` does
    // too.
    w.WynikDostepny = true;
    w.BladWyliczenia = true;
    FalszyweDialogi d;
    d.stawki << std::nullopt;
    WyliczRazaradOdKwoty(s, w, {}, Dzis, d);
    QVERIFY(d.uwagi.isEmpty());
    QVERIFY(s.naleznoscgl.isEmpty() && s.kwotaodsetek.isEmpty() && s.razem.isEmpty());
    // The days are counted before the prompt, so the label is new even though the run was
    // cancelled. The total still holds its marker 8, which shows that the calculation itself did
    // not start.
    QCOMPARE(s.Label11, "Za 61 dni zwłoki");
    QVERIFY(!w.BladWyliczenia);
    QVERIFY(!w.WynikDostepny);
    QVERIFY(w.WynikDoPamieci);
    QCOMPARE(w.LacznieRazarad, 8.0);
}

void TestCalc::wysokaStawkaUmowna_data()
{
    // The question comes for rates above 1 % a day and names the rate multiplied by 365: 14 gives
    // 5110.00 and 1.5 gives 547.50. Exactly 1 is still accepted without a question.
    QTest::addColumn<QString>("stawka");
    QTest::addColumn<QList<bool>>("odpowiedzi");
    QTest::addColumn<QString>("odsetki"); // empty: no result
    QTest::addColumn<QString>("roczna");  // the yearly equivalent the question names; empty: no question
    // 14 typed from "14 % rocznie": 10 000 over 351 days would claim 491 400.00.
    QTest::newRow("14 confirmed") << "14" << QList<bool>{true} << "491400.00"
                                  << "Stawka 14 % dziennie to 5110.00 % w skali roku";
    QTest::newRow("14 declined") << "14" << QList<bool>{false} << ""
                                 << "Stawka 14 % dziennie to 5110.00 % w skali roku";
    QTest::newRow("1,5 declined") << "1,5" << QList<bool>{false} << ""
                                  << "Stawka 1.5 % dziennie to 547.50 % w skali roku";
    QTest::newRow("exactly 1 % asks nothing") << "1" << QList<bool>{} << "35100.00"
                                              << "";
    QTest::newRow("0.05 asks nothing") << "0.05" << QList<bool>{} << "1755.00"
                                       << "";
}

void TestCalc::wysokaStawkaUmowna()
{
    QFETCH(QString, stawka);
    QFETCH(QList<bool>, odpowiedzi);
    QFETCH(QString, odsetki);
    QFETCH(QString, roczna);
    StanOkna s = Stan("10000", "2024-01-01", "2024-12-16", false, true);
    WynikWyliczenia w;
    FalszyweDialogi d;
    d.stawki << stawka;
    d.potwierdzenia = odpowiedzi;
    WyliczRazaradOdKwoty(s, w, {}, Dzis, d);
    // An answer list alone would not prove that a question was asked, so the recorded questions
    // are counted as well.
    QCOMPARE(d.pytaniaOWysokaStawke.size(), roczna.isEmpty() ? 0 : 1);
    if (!roczna.isEmpty()) {
        QVERIFY2(d.pytaniaOWysokaStawke[0].startsWith(roczna), qPrintable(d.pytaniaOWysokaStawke[0]));
        QVERIFY(d.pytaniaOWysokaStawke[0].contains(QStringLiteral("dziennie?")));
    }
    // A declined rate leaves the field empty, with no result, no message and no error: the same
    // ending as Cancel at the rate prompt.
    QCOMPARE(s.kwotaodsetek.trimmed(), odsetki);
    QCOMPARE(w.WynikDostepny, !odsetki.isEmpty());
    QVERIFY(d.uwagi.isEmpty() && !w.BladWyliczenia);
    // The prompt says the rate is per day.
    QVERIFY(ZachetaStawki.contains(QStringLiteral("jeden dzień")));
}

void TestCalc::komunikaty_data()
{
    QTest::addColumn<QVector<WierszTabeli>>("tabela");
    QTest::addColumn<QString>("oddnia");
    QTest::addColumn<QString>("dodnia");
    QTest::addColumn<QString>("komunikat");
    QTest::addColumn<QString>("label11");
    // The `label11` column shows how far a run got. The dates are checked for form, calendar and
    // order first, and a failure there leaves "L11". Then the days are counted and the label is
    // written, and the table is searched last.
    const QVector<WierszTabeli> dwa = TabelaDwuwierszowa();
    // The first table here has a gap in April and no open row, so an end date can be missing
    // inside and behind it. The second has its rows in reverse order: the start is found in row 2
    // and the end in row 1.
    const QVector<WierszTabeli> zamknieta =
        Tabela({W("2007-01-01", "2007-03-31", "365", "10"), W("2007-05-01", "2007-06-30", "365", "12")});
    const QVector<WierszTabeli> odwrocona =
        Tabela({W("2007-07-01", "2007-12-31", "365", "12"), W("2007-01-01", "2007-06-30", "365", "10")});
    QTest::newRow("krótka data początkowa") << dwa << "2007-6-01"
                                            << "2007-07-31" << ZlyFormatDaty << "L11";
    QTest::newRow("długa data końcowa") << dwa << "2007-06-01"
                                        << "2007-07-311" << ZlyFormatDaty << "L11";
    QTest::newRow("odwrócony zakres") << dwa << "2007-07-02"
                                      << "2007-07-01" << ZlyZakresDat << "L11";
    QTest::newRow("początek przed tabelą") << dwa << "2006-12-31"
                                           << "2007-07-31" << BrakDatyPoczatkowej << "Za 213 dni zwłoki";
    // One day after `Dzis`. An open row does not accept a start in the future, although it accepts
    // a future end once the start is found.
    QTest::newRow("początek po dzisiejszej") << dwa << "2007-08-16"
                                             << "2007-08-31" << BrakDatyPoczatkowej << "Za 16 dni zwłoki";
    QTest::newRow("początek w przerwie") << zamknieta << "2007-04-10"
                                         << "2007-05-31" << BrakDatyPoczatkowej << "Za 52 dni zwłoki";
    // The start is found in row 1, so the message is about the end date. When neither date has a
    // row, the start is the one reported.
    QTest::newRow("koniec po zamkniętej") << zamknieta << "2007-03-01"
                                          << "2007-07-01" << BrakDatyKoncowej << "Za 123 dni zwłoki";
    QTest::newRow("koniec w przerwie") << zamknieta << "2007-03-01"
                                       << "2007-04-01" << BrakDatyKoncowej << "Za 32 dni zwłoki";
    QTest::newRow("tabela nieuporządkowana") << odwrocona << "2007-06-15"
                                             << "2007-07-15" << TabelaNieuporzadkowana << "Za 31 dni zwłoki";
    // The right length is not enough: a date must be a day of the calendar.
    QTest::newRow("29 lutego roku zwykłego") << dwa << "2023-02-29"
                                             << "2023-03-31"
                                             << "2023-02-29 nie istnieje"
                                             << "L11";
    // Day 45 of month 13 has the right form and would even have a day number, so the calendar
    // check is what stops it.
    QTest::newRow("miesiąc 13") << dwa << "2007-06-01"
                                << "2007-13-45"
                                << "2007-13-45 nie istnieje"
                                << "L11";
    QTest::newRow("litera O w dniu") << dwa << "2007-06-01"
                                     << "2007-06-3O" << ZlyFormatDaty << "L11";
    QTest::newRow("inny separator") << dwa << "2007/06/01"
                                    << "2007-07-31" << ZlyFormatDaty << "L11";
    QTest::newRow("rok zero") << dwa << "0000-12-31"
                              << "2007-07-31"
                              << "0000-12-31 nie istnieje"
                              << "L11";
}

void TestCalc::komunikaty()
{
    QFETCH(QVector<WierszTabeli>, tabela);
    QFETCH(QString, oddnia);
    QFETCH(QString, dodnia);
    QFETCH(QString, komunikat);
    QFETCH(QString, label11);
    StanOkna s = Stan("1000", oddnia, dodnia);
    WynikWyliczenia w = WynikZeZnacznikiem();
    // Set as if an earlier result were on show: a failed run has to withdraw it, or the old result
    // could be stored with the new dates.
    w.WynikDostepny = true;
    FalszyweDialogi d;
    WyliczRazaradOdKwoty(s, w, tabela, Dzis, d);
    QCOMPARE(d.uwagi, QStringList({komunikat}));
    QVERIFY(s.naleznoscgl.isEmpty() && s.kwotaodsetek.isEmpty() && s.razem.isEmpty());
    QCOMPARE(s.Label11, label11);
    QCOMPARE(QStringList({s.Label12, s.Label13, s.Label14}), QStringList({"L12", "L13", "L14"}));
    QVERIFY(w.BladWyliczenia);
    QVERIFY(!w.WynikDostepny);
    QVERIFY(w.WynikDoPamieci);
    // A message leaves the previous breakdown and totals in place and just clears the displayed
    // fields. `WynikDostepny` is therefore the flag to test before these numbers are used.
    QCOMPARE(w.RozbicieWyliczenia[0].Kwota, "z");
    QCOMPARE(w.NaleznoscGlowna, 7.0);
    QCOMPARE(w.LacznieRazarad, 8.0);
}

void TestCalc::pustaKwotaNicNieRobi()
{
    for (const StanOkna &poczatek : {Stan("", "2007-06-01", "2007-07-31"), Stan("1000", "", "2007-07-31")}) {
        StanOkna s = poczatek;
        WynikWyliczenia w = WynikZeZnacznikiem();
        // Values that a started run would change: the kind would become 1 and the error flag
        // false. If both are still there, the run returned before it touched anything.
        w.RodzajWyliczenia = 2;
        w.BladWyliczenia = true;
        const WynikWyliczenia przed = w;
        FalszyweDialogi d;
        WyliczRazaradOdKwoty(s, w, TabelaDwuwierszowa(), Dzis, d);
        QVERIFY(RowneStany(s, poczatek));
        QVERIFY(RowneWyniki(w, przed));
        QVERIFY(d.uwagi.isEmpty());
    }
    // The counterpart for the principal from a total: here the empty `razem` stops the run,
    // although `kwota` is filled.
    StanOkna s = Stan("1000", "2007-06-01", "2007-07-31");
    s.razem.clear();
    const StanOkna poczatek = s;
    WynikWyliczenia w;
    FalszyweDialogi d;
    WyliczKwoteZOdsetek(s, w, TabelaDwuwierszowa(), Dzis, d);
    QVERIFY(RowneStany(s, poczatek));
}

void TestCalc::zerowaBaza_data()
{
    // A rate of 12 on base 0 is a division by zero, a rate of 0 on base 0 is an invalid operation,
    // and an empty rate reads as 0. The two errors have different texts, and capitalisation must
    // not change which one comes.
    QTest::addColumn<bool>("kapitalizacja");
    QTest::addColumn<QString>("stawka");
    QTest::addColumn<QString>("blad");
    QTest::newRow("bez kapitalizacji") << false << "12"
                                       << "Floating point division by zero";
    QTest::newRow("z kapitalizacją") << true << "12"
                                     << "Floating point division by zero";
    QTest::newRow("zero przez zero") << false << ""
                                     << "Invalid floating point operation";
    QTest::newRow("zero przez zero z kapitalizacją") << true << "0"
                                                     << "Invalid floating point operation";
}

void TestCalc::zerowaBaza()
{
    QFETCH(bool, kapitalizacja);
    QFETCH(QString, stawka);
    QFETCH(QString, blad);
    // Row 2's base is empty: the first period is computed, the second fails.
    const QVector<WierszTabeli> t =
        Tabela({W("2007-01-01", "2007-06-30", "365", "10"), W("2007-07-01", "", "", stawka)});
    StanOkna s = Stan("1000", "2007-06-01", "2007-07-31", kapitalizacja);
    WynikWyliczenia w = WynikZeZnacznikiem();
    w.WynikDostepny = true;
    FalszyweDialogi d;
    // Stays empty if nothing is thrown, so the comparison below also fails when the error is
    // missing.
    QString tekst;
    try {
        WyliczRazaradOdKwoty(s, w, t, Dzis, d);
    } catch (const BladArytmetyczny &e) {
        tekst = e.tekst();
    }
    QCOMPARE(tekst, blad);
    QVERIFY(d.uwagi.isEmpty());
    QVERIFY(s.naleznoscgl.isEmpty() && s.kwotaodsetek.isEmpty() && s.razem.isEmpty());
    QCOMPARE(s.Label11, "Za 61 dni zwłoki");
    // The range is split into periods before any interest is computed, so the label already says 2
    // although the second period fails.
    QCOMPARE(s.Label12, "Przedziały dat 2");
    QVERIFY(w.BladWyliczenia);
    QVERIFY(!w.WynikDostepny);
    // The total is stored at the end of a run, so the marker survives, while the breakdown is
    // filled period by period and keeps the finished first entry. Such a partial breakdown belongs
    // to no result, which is why `WynikDostepny` is false.
    QCOMPARE(w.LacznieRazarad, 8.0);
    QCOMPARE(w.RozbicieWyliczenia[0].DataOd, "2007-06-01"); // the first period was done
    QVERIFY(w.RozbicieWyliczenia[1].Pusta());
}

void TestCalc::rozbicieCieteDo20()
{
    StanOkna s = Stan("1000.0000000000000000000001", "2007-06-01", "2007-06-30");
    WynikWyliczenia w;
    FalszyweDialogi d;
    const QVector<WierszTabeli> t =
        Tabela({W("2007-01-01", "2007-06-30", "365", "10.000000000000000000000")});
    WyliczRazaradOdKwoty(s, w, t, Dzis, d);
    // The breakdown keeps the first 20 characters of a text: "1000." and 15 zeros, "10." and 17
    // zeros. The calculation itself reads the full texts, and the interest is the usual 8.22 for
    // 30 days.
    QCOMPARE(w.RozbicieWyliczenia[0].Kwota, "1000.000000000000000");
    QCOMPARE(w.RozbicieWyliczenia[0].Stawka, "10.00000000000000000");
    QCOMPARE(s.kwotaodsetek, P15("8.22"));
}

void TestCalc::przepelnienie_data()
{
    QTest::addColumn<bool>("zOdsetek"); // false: interest from a principal, true: principal from a total
    QTest::addColumn<QVector<WierszTabeli>>("tabela");
    QTest::addColumn<QString>("kwota");
    QTest::addColumn<bool>("kapitalizacja");
    QTest::addColumn<bool>("umowne");
    QTest::addColumn<QString>("stawka");
    // The first table charges 10 % a day, because its base is one day; the overflow comes from
    // compounding. In the second, 1e300 / 1e-300 is already too large, so the overflow comes with
    // the daily rate.
    const QVector<WierszTabeli> baza1 = Tabela({W("2000-01-01", "", "1", "10")});
    const QVector<WierszTabeli> mikroBaza = Tabela({W("2000-01-01", "", "1e-300", "1e300")});
    // 23 years at 10 % a day: 1.1^8400 is past the largest double.
    QTest::newRow("baza 1 z kapitalizacją") << false << baza1 << "1000" << true << false << "";
    QTest::newRow("baza 1e-300 stawka 1e300") << false << mikroBaza << "1000" << false << false << "";
    QTest::newRow("baza 1e-300 z kapitalizacją") << false << mikroBaza << "1000" << true << false << "";
    // The principal is itself close to the largest double, so adding 24 years of interest at 10 %
    // cannot give a finite total.
    QTest::newRow("suma z kwotą") << false << Tabela({W("2000-01-01", "", "365", "10")}) << "1.7e308" << false
                                  << false << "";
    QTest::newRow("umowne 1e306 %") << false << QVector<WierszTabeli>() << "1000" << false << true << "1e306";
    QTest::newRow("umowne z kapitalizacją")
        << false << QVector<WierszTabeli>() << "1000" << true << true << "50";
    QTest::newRow("z sumy: baza 1e-300") << true << mikroBaza << "1000" << false << false << "";
    QTest::newRow("z sumy: baza 1e-300 z kapitalizacją")
        << true << mikroBaza << "1000" << true << false << "";
    // A rate of almost -100 % leaves a daily factor of about 1e-7. Going back from 1e300 divides
    // by it for each day, and two days are enough to pass the largest double.
    QTest::newRow("z sumy: umowne -99.99999 % z kapitalizacją")
        << true << QVector<WierszTabeli>() << "1e300" << true << true << "-99.99999";
    // Here the divisor overflows and not the result. A total divided by infinity would be 0, which
    // looks like a valid principal, so the error has to be raised on the divisor.
    QTest::newRow("z sumy: umowne 1e307 %")
        << true << QVector<WierszTabeli>() << "1000" << false << true << "1e307";
}

void TestCalc::przepelnienie()
{
    // An infinity is an arithmetic error, never a result: nothing shown, nothing to store.
    QFETCH(bool, zOdsetek);
    QFETCH(QVector<WierszTabeli>, tabela);
    QFETCH(QString, kwota);
    QFETCH(bool, kapitalizacja);
    QFETCH(bool, umowne);
    QFETCH(QString, stawka);
    StanOkna s = Stan(kwota, "2000-01-01", "2023-12-31", kapitalizacja, umowne);
    if (zOdsetek)
        s.razem = kwota;
    WynikWyliczenia w = WynikZeZnacznikiem();
    w.WynikDostepny = true;
    FalszyweDialogi d;
    d.stawki << stawka;
    d.potwierdzenia = {true}; // a rate above 1 % a day, confirmed
    QString tekst;
    try {
        if (zOdsetek)
            WyliczKwoteZOdsetek(s, w, tabela, "2030-01-01", d);
        else
            WyliczRazaradOdKwoty(s, w, tabela, "2030-01-01", d);
    } catch (const BladArytmetyczny &e) {
        tekst = e.tekst();
    }
    QCOMPARE(tekst, "Floating point overflow");
    QVERIFY(d.uwagi.isEmpty());
    QVERIFY(s.naleznoscgl.isEmpty() && s.kwotaodsetek.isEmpty());
    // The input field differs by direction and keeps its text: `razem` when the principal is
    // wanted, `kwota` when the interest is. The other one is an output and must be empty.
    QVERIFY(zOdsetek ? s.kwota.isEmpty() : s.razem.isEmpty());
    QVERIFY(w.BladWyliczenia && !w.WynikDostepny);
    // Periods finished before the overflow may stay in the breakdown, but none of them may carry
    // an infinity or a NaN as its amount.
    for (const PozycjaWyliczenia &p : w.RozbicieWyliczenia)
        QVERIFY2(!p.RazaradOkresu.contains("INF") && !p.RazaradOkresu.contains("NAN"),
                 qPrintable(p.RazaradOkresu));
}

// ---------------------------------------------------------------- principal from a total

void TestCalc::kwotaZOdsetek_data()
{
    // These rows turn the earlier tests round: the totals 1018.41, 1018.58, 1030.50 and 1030.96
    // must lead back to a principal of 1000.00 with the same interest.
    QTest::addColumn<bool>("umowne");
    QTest::addColumn<bool>("kapitalizacja");
    QTest::addColumn<QString>("razem");
    QTest::addColumn<QString>("oddnia");
    QTest::addColumn<QString>("dodnia");
    QTest::addColumn<QString>("kwota");
    QTest::addColumn<QString>("odsetki");
    QTest::newRow("tabela bez kapitalizacji") << false << false << "1018.41"
                                              << "2007-06-01"
                                              << "2007-07-31"
                                              << "1000.00"
                                              << "18.41";
    QTest::newRow("tabela z kapitalizacją") << false << true << "1018.58"
                                            << "2007-06-01"
                                            << "2007-07-31"
                                            << "1000.00"
                                            << "18.58";
    QTest::newRow("umowne bez kapitalizacji") << true << false << "1030.50"
                                              << "2007-06-01"
                                              << "2007-07-31"
                                              << "1000.00"
                                              << "30.50";
    QTest::newRow("umowne z kapitalizacją") << true << true << "1030,96"
                                            << "2007-06-01"
                                            << "2007-07-31"
                                            << "1000.00"
                                            << "30.96";
    QTest::newRow("suma zero") << false << true << "0"
                               << "2007-06-01"
                               << "2007-07-31"
                               << "0.00"
                               << "0.00";
    // One day without capitalisation: P = T / (1 + 10/365/100).
    QTest::newRow("jeden dzień") << false << false << "100.0273972602739726"
                                 << "2007-06-10"
                                 << "2007-06-10"
                                 << "100.00"
                                 << "0.03";
}

void TestCalc::kwotaZOdsetek()
{
    QFETCH(bool, umowne);
    QFETCH(bool, kapitalizacja);
    QFETCH(QString, razem);
    QFETCH(QString, oddnia);
    QFETCH(QString, dodnia);
    QFETCH(QString, kwota);
    QFETCH(QString, odsetki);
    StanOkna s = Stan("stara", oddnia, dodnia, kapitalizacja, umowne);
    // `replace` changes `razem` itself, so the checks below read the same number. With the comma
    // left in, CzytajLiczbe would stop at 1030.
    s.razem = razem.replace(',', '.');
    WynikWyliczenia w = WynikZeZnacznikiem();
    FalszyweDialogi d;
    // Queued for the table rows too, where it must stay unused; the prompt counter below tells the
    // two cases apart.
    d.stawki << "0,05";
    WyliczKwoteZOdsetek(s, w, TabelaDwuwierszowa(), Dzis, d);
    QVERIFY(d.uwagi.isEmpty());
    // `kwota` is an input field, so the principal found is written there without padding, and
    // padded in `naleznoscgl`. The old text "stara" has to be gone.
    QCOMPARE(s.kwota, kwota);
    QCOMPARE(s.naleznoscgl, P15(kwota));
    QCOMPARE(s.kwotaodsetek, P15(odsetki));
    QCOMPARE(s.razem, P15(FormatKwoty(CzytajLiczbe(razem), 0)));
    QCOMPARE(w.RodzajWyliczenia, 2);
    QVERIFY(w.WynikDostepny && w.WynikDoPamieci && !w.BladWyliczenia);
    // Principal and interest must add up to the typed total. The sum may miss it by the last bits,
    // hence the second, wider condition.
    QVERIFY(Identyczne(w.NaleznoscGlowna + w.LacznieRazarad, CzytajLiczbe(razem)) ||
            std::abs(w.NaleznoscGlowna + w.LacznieRazarad - CzytajLiczbe(razem)) < 1e-9);
    if (umowne) {
        QCOMPARE(d.pytaniaOStawke, 1);
        QCOMPARE(QStringList({s.Label12, s.Label13, s.Label14}), QStringList({"L12", "L13", "L14"}));
        QCOMPARE(w.RozbicieWyliczenia[0].Kwota, "z");
    } else {
        QCOMPARE(d.pytaniaOStawke, 0);
        QVERIFY(s.Label12.startsWith("Przedziały dat "));
        QVERIFY(w.RozbicieWyliczenia[0].Pusta()); // cleared, not filled
    }
}

void TestCalc::kwotaZOdsetekWracaDoSumy_data()
{
    QTest::addColumn<bool>("kapitalizacja");
    QTest::newRow("bez kapitalizacji") << false;
    QTest::newRow("z kapitalizacją") << true;
}

void TestCalc::kwotaZOdsetekWracaDoSumy()
{
    // Over seven monthly rows with different rates and bases: the principal found, fed back into
    // interest from a principal, gives the total again up to the rounding of the principal to cents.
    QFETCH(bool, kapitalizacja);
    const QVector<WierszTabeli> t = TabelaMiesieczna(2000, 12);
    StanOkna s = Stan("", "2000-01-20", "2000-07-12", kapitalizacja);
    s.razem = "12345.67";
    WynikWyliczenia w;
    FalszyweDialogi d;
    WyliczKwoteZOdsetek(s, w, t, "2030-01-01", d);
    QCOMPARE(s.Label12, "Przedziały dat 7");
    // A leading blank would mean that the padded form was put into the input field that the next
    // line calculates from.
    QVERIFY(!s.kwota.startsWith(' '));
    StanOkna z = s;
    WyliczRazaradOdKwoty(z, w, t, "2030-01-01", d);
    // The principal is off by up to 0.005 after rounding, and under half a year of interest makes
    // that at most a tenth larger. With the rounding of the total, another 0.005, the difference
    // stays below 0.011.
    QVERIFY2(std::abs(CzytajLiczbe(z.razem) - 12345.67) <= 0.011, qPrintable(z.razem));
}

void TestCalc::kwotaZOdsetekKomunikatyIBledy()
{
    const QVector<WierszTabeli> dwa = TabelaDwuwierszowa();
    {
        // A message: razem keeps the typed total, the outputs are empty, no result to store.
        StanOkna s = Stan("stara", "2007-07-02", "2007-07-01");
        s.razem = "1018.41";
        WynikWyliczenia w;
        w.WynikDostepny = true;
        FalszyweDialogi d;
        WyliczKwoteZOdsetek(s, w, dwa, Dzis, d);
        QCOMPARE(d.uwagi, QStringList({ZlyZakresDat}));
        // The typed total is the user's input, so a failed run must not clear it with the other
        // three fields.
        QCOMPARE(s.razem, "1018.41");
        QVERIFY(s.kwota.isEmpty() && s.naleznoscgl.isEmpty() && s.kwotaodsetek.isEmpty());
        QVERIFY(w.BladWyliczenia && !w.WynikDostepny);
        QCOMPARE(w.RodzajWyliczenia, 2);
    }
    {
        // Table out of order.
        StanOkna s = Stan("", "2007-06-15", "2007-07-15");
        // The dates are in order and both are found, but the start is in row 2 and the end in row
        // 1, so there is no run of rows from one to the other.
        s.razem = "100";
        WynikWyliczenia w;
        FalszyweDialogi d;
        WyliczKwoteZOdsetek(
            s, w,
            Tabela({W("2007-07-01", "2007-12-31", "365", "12"), W("2007-01-01", "2007-06-30", "365", "10")}),
            Dzis, d);
        QCOMPARE(d.uwagi, QStringList({TabelaNieuporzadkowana}));
        QVERIFY(w.BladWyliczenia && !w.WynikDostepny);
    }
    {
        // Cancelled contractual prompt: silent, nothing to store.
        StanOkna s = Stan("stara", "2007-06-01", "2007-07-31", false, true);
        s.razem = "1030.50";
        WynikWyliczenia w;
        FalszyweDialogi d;
        d.stawki << std::nullopt;
        WyliczKwoteZOdsetek(s, w, dwa, Dzis, d);
        QVERIFY(d.uwagi.isEmpty());
        QVERIFY(s.kwota.isEmpty() && s.naleznoscgl.isEmpty() && s.kwotaodsetek.isEmpty());
        QCOMPARE(s.razem, "1030.50");
        // Cancel is not an error: `BladWyliczenia` is false here, while the message in the first
        // block sets it. Neither leaves a result to store.
        QVERIFY(!w.BladWyliczenia && !w.WynikDostepny);
    }
    {
        // A zero base: the platform's error, LacznieRazarad already 0, nothing to store.
        StanOkna s = Stan("stara", "2007-06-01", "2007-07-31", true);
        s.razem = "1018.58";
        WynikWyliczenia w = WynikZeZnacznikiem();
        FalszyweDialogi d;
        QString tekst;
        try {
            WyliczKwoteZOdsetek(
                s, w, Tabela({W("2007-01-01", "2007-06-30", "0", "10"), W("2007-07-01", "", "365", "12")}),
                Dzis, d);
        } catch (const BladArytmetyczny &e) {
            tekst = e.tekst();
        }
        QCOMPARE(tekst, "Floating point division by zero");
        QVERIFY(s.kwota.isEmpty() && s.naleznoscgl.isEmpty() && s.kwotaodsetek.isEmpty());
        // As in the other direction, the days are counted before the rates are used, so the label
        // is new when the exception arrives.
        QCOMPARE(s.Label11, "Za 61 dni zwłoki");
        QVERIFY(w.BladWyliczenia && !w.WynikDostepny);
        QCOMPARE(w.LacznieRazarad, 0.0);
    }
    {
        // A contractual rate of -100 % a day makes 1 + r zero.
        StanOkna s = Stan("stara", "2007-06-01", "2007-07-31", true, true);
        s.razem = "100";
        WynikWyliczenia w;
        FalszyweDialogi d;
        d.stawki << "-100";
        // The macro checks that the exception is thrown and of this type, not its text. The flags
        // are checked afterwards, since they have to be right on this way out too.
        QVERIFY_THROWS_EXCEPTION(BladArytmetyczny, WyliczKwoteZOdsetek(s, w, dwa, Dzis, d));
        QVERIFY(w.BladWyliczenia && !w.WynikDostepny);
    }
}

// ---------------------------------------------------------------- payment simulation

void TestCalc::symulacjaPrzykladu()
{
    // The interest to 2007-06-19 is 5.21, more than the 5.00: the sum covers it only to 2007-06-18.
    StanOkna s = Stan("1000", "2007-06-01", "2007-07-31");
    WynikWyliczenia w;
    FalszyweDialogi d;
    d.kwoty << "5,00";
    SymulujSplate(s, w, TabelaDwuwierszowa(), Dzis, d);
    // The sum is reported with the decimal point although it was typed with a comma, while the
    // principal stands as it was typed. The second sentence is there because the simulation
    // changed the end date the user had entered.
    QCOMPARE(d.raporty, QStringList({"Podana kwota 5.00 zł wystarczy do zapłacenia odsetek od kwoty 1000 zł "
                                     "począwszy od daty 2007-06-01 do 2007-06-18\r\rW polu \"Do daty\" jest "
                                     "teraz 2007-06-18 zamiast 2007-07-31: okno pokazuje wyliczenie do tego "
                                     "dnia."}));
    QVERIFY(d.uwagi.isEmpty());
    // The window is left with a calculation of its own for the shortened range, not with the step
    // that went over the sum: 18 days and 4.93, with a result that can be stored.
    QCOMPARE(s.dodnia, "2007-06-18");
    QCOMPARE(s.kwotaodsetek, P15("4.93"));
    QCOMPARE(s.Label11, "Za 18 dni zwłoki");
    QVERIFY(w.WynikDostepny && !w.BladWyliczenia);
}

void TestCalc::symulacjaOstatniPokrytyDzien_data()
{
    QTest::addColumn<QString>("suma");
    QTest::addColumn<QString>("dodnia");   // the window's end date after the simulation
    QTest::addColumn<QString>("odsetki");  // shown for that range
    QTest::addColumn<QString>("poczatek"); // the report's beginning
    // 1000 at 10 % on base 365: 0.27 a day (0.2739...), 4.93 for 18 days, 5.21 for 19.
    QTest::newRow("exactly the interest of 18 days")
        << QString::number(1000.0 * 18 * 0.1 / 365, 'g', 17) << "2007-06-18"
        << "4.93"
        << "Podana kwota %1 zł wystarczy do zapłacenia odsetek od kwoty 1000 zł począwszy od daty 2007-06-01 "
           "do 2007-06-18";
    // 0.28 is more than the unrounded 0.2739... of one day and less than that of two, so the range
    // shrinks to its first day.
    QTest::newRow("one day covered") << "0.28"
                                     << "2007-06-01"
                                     << "0.27"
                                     << "Podana kwota 0.28 zł wystarczy";
    // The comparison uses the unrounded interest. 0.27 is less than 0.2739..., so the sum is not
    // enough although the window shows 0.27 for that day. The range still becomes that one day, so
    // that the report and the window agree.
    QTest::newRow("not even one day") << "0.27"
                                      << "2007-06-01"
                                      << "0.27"
                                      << "Podana kwota 0.27 zł nie wystarczy do zapłacenia odsetek od kwoty "
                                         "1000 zł nawet za jeden dzień: odsetki za dzień 2007-06-01 wynoszą "
                                         "0.27 zł.";
    QTest::newRow("a sum of 0") << "0"
                                << "2007-06-01"
                                << "0.27"
                                << "Podana kwota 0 zł nie wystarczy";
    // The interest of the whole range is 18.41, so the simulation stops at the end date and not at
    // the sum.
    QTest::newRow("the whole range, Do daty kept")
        << "100"
        << "2007-07-31"
        << "18.41"
        << "Podana kwota 100 zł wystarczy do zapłacenia odsetek od "
           "kwoty 1000 zł począwszy od daty 2007-06-01 do 2007-07-31";
}

void TestCalc::symulacjaOstatniPokrytyDzien()
{
    QFETCH(QString, suma);
    QFETCH(QString, dodnia);
    QFETCH(QString, odsetki);
    QFETCH(QString, poczatek);
    // Replaced by hand, because some rows have the sum written out, and `arg` warns about a text
    // without a place marker.
    poczatek.replace(QStringLiteral("%1"), suma);
    StanOkna s = Stan("1000", "2007-06-01", "2007-07-31");
    WynikWyliczenia w;
    FalszyweDialogi d;
    d.kwoty << suma;
    SymulujSplate(s, w, TabelaDwuwierszowa(), Dzis, d);
    QCOMPARE(d.raporty.size(), 1);
    QVERIFY2(d.raporty[0].startsWith(poczatek), qPrintable(d.raporty[0]));
    // A changed end date is named; the whole range leaves it as it was, without a word.
    QCOMPARE(d.raporty[0].contains(QStringLiteral("zamiast 2007-07-31")),
             dodnia != QLatin1String("2007-07-31"));
    QCOMPARE(s.dodnia, dodnia);
    QCOMPARE(s.kwotaodsetek.trimmed(), odsetki);
    // The window shows the calculation of the range it names, ready for the memory and the printout.
    QCOMPARE(w.LacznieDniZwloki, DniMiedzyDatami(s.oddnia, dodnia));
    QVERIFY(w.WynikDostepny && !w.BladWyliczenia);
    const bool pokrywa = !d.raporty[0].contains(QStringLiteral("nie wystarczy"));
    // The report and the stored number must say the same in both directions: covered means an
    // interest of at most the sum, not covered means more.
    QCOMPARE(w.LacznieRazarad <= CzytajLiczbe(suma), pokrywa);
}

void TestCalc::symulacjaJakWzorzec_data()
{
    QTest::addColumn<QVector<WierszTabeli>>("tabela");
    QTest::addColumn<QString>("dzis");
    QTest::addColumn<QString>("kwota");
    QTest::addColumn<QString>("oddnia");
    QTest::addColumn<QString>("dodnia");
    QTest::addColumn<bool>("kapitalizacja");
    QTest::addColumn<bool>("umowne");
    QTest::addColumn<QString>("suma");
    QTest::addColumn<QString>("konczy"); // "raport", a message, or "blad"

    const QVector<WierszTabeli> mies = TabelaMiesieczna(2000, 200);
    // Fourteen closed rows end on 2001-02-28, so a simulation to June 2001 runs out of table on 1
    // March.
    const QVector<WierszTabeli> zamknieta = TabelaMiesieczna(2000, 14, false);
    QVector<WierszTabeli> zZerem = mies;
    // An empty base reads as 0. The steps up to the end of May 2000 work, and the first one that
    // reaches into June fails.
    zZerem[5].liczbaDni = "";
    QVector<WierszTabeli> przerwa = mies;
    // Row 5 ends on 20 May and the next begins on 1 June, so the step to 21 May finds no row for
    // its end date.
    przerwa[4] = W("2000-05-01", "2000-05-20", "365", "9");
    // Overlapping rows: an end date moves from row 1 to row 2 and the periods change shape.
    const QVector<WierszTabeli> nakladane =
        Tabela({W("2000-01-01", "2000-12-31", "365", "7"), W("2000-06-01", "2001-12-31", "360", "13"),
                W("2002-01-01", "", "365", "5")});
    const QString D = "2030-01-01";

    QTest::newRow("dwa wiersze do końca") << TabelaDwuwierszowa() << Dzis << "1000"
                                          << "2007-06-01"
                                          << "2007-07-31" << false << false << "1000"
                                          << "raport";
    // One day costs about 0.27, more than the sum of 0.1, so the simulation ends with its first
    // day and the "not enough" report.
    QTest::newRow("mała suma: start + 1") << TabelaDwuwierszowa() << Dzis << "1000"
                                          << "2007-06-01"
                                          << "2007-07-31" << true << false << "0.1"
                                          << "raport";
    QTest::newRow("suma zero") << TabelaDwuwierszowa() << Dzis << "1000"
                               << "2007-06-01"
                               << "2007-07-31" << true << false << "0"
                               << "raport";
    // A sum of 1e9 stays out of reach, so the run ends at the end date. The next two rows have
    // small sums and end where the interest passes them, with and without capitalisation.
    QTest::newRow("miesięczna z kapitalizacją do końca") << mies << D << "1000"
                                                         << "2000-01-15"
                                                         << "2003-03-14" << true << false << "1e9"
                                                         << "raport";
    QTest::newRow("miesięczna z kapitalizacją przekroczona") << mies << D << "1000"
                                                             << "2000-01-15"
                                                             << "2009-01-01" << true << false << "333,33"
                                                             << "raport";
    QTest::newRow("miesięczna bez kapitalizacji przekroczona") << mies << D << "1000"
                                                               << "2000-01-15"
                                                               << "2009-01-01" << false << false << "250"
                                                               << "raport";
    // The steps move forward and cannot meet an end date that lies before the start. Here it is
    // the sum of 20 that ends the run; `symulacjaOgraniczona` has the case where nothing does.
    QTest::newRow("koniec przed startem") << mies << D << "500"
                                          << "2000-03-01"
                                          << "1999-01-01" << true << false << "20"
                                          << "raport";
    QTest::newRow("koniec poza zamkniętą tabelą")
        << zamknieta << D << "1000"
        << "2000-01-15"
        << "2001-06-30" << true << false << "1e9" << BrakDatyKoncowej;
    QTest::newRow("przerwa w tabeli") << przerwa << D << "1000"
                                      << "2000-01-15"
                                      << "2001-06-30" << true << false << "1e9" << BrakDatyKoncowej;
    QTest::newRow("zerowa baza w kroku") << zZerem << D << "1000"
                                         << "2000-01-15"
                                         << "2001-06-30" << true << false << "1e9"
                                         << "Floating point division by zero";
    QTest::newRow("zerowa baza bez kapitalizacji") << zZerem << D << "1000"
                                                   << "2000-01-15"
                                                   << "2001-06-30" << false << false << "1e9"
                                                   << "Floating point division by zero";
    // 10 % a day overflows after about 7450 steps, before the sum is reached.
    const QString najwieksza = "1.7976931348623157e308"; // no finite interest exceeds it
    QTest::newRow("przepełnienie w kroku")
        << Tabela({W("2000-01-01", "", "1", "10")}) << D << "1000"
        << "2000-01-15"
        << "2099-01-01" << true << false << najwieksza << "Floating point overflow";
    // Rows of about 270 years each, overlapping: the last step spans 20 million days.
    QVector<WierszTabeli> wiekowe(LiczbaWierszyTabeli, W("9726-01-01", "9999-12-30", "365", "0.001"));
    wiekowe.last().doDaty = "9999-12-31";
    QTest::newRow("wiersze przez stulecia") << wiekowe << "9999-12-31"
                                            << "1000"
                                            << "9999-12-29"
                                            << "9999-12-31" << true << false << "1e300"
                                            << "raport";
    QTest::newRow("nakładane wiersze") << nakladane << D << "1000"
                                       << "2000-02-10"
                                       << "2003-02-01" << true << false << "1e9"
                                       << "raport";
    // The end date is before the start again, so the steps run over the end of the calendar. The
    // day after 9999-12-31 has eleven characters and fails the format check.
    QTest::newRow("zły format daty w kroku") << TabelaDwuwierszowa() << "9999-12-31"
                                             << "1000"
                                             << "9999-12-20"
                                             << "1000-01-01" << true << false << "1e9" << ZlyFormatDaty;
    QTest::newRow("umowne z kapitalizacją do końca") << TabelaDwuwierszowa() << Dzis << "1000"
                                                     << "2007-06-01"
                                                     << "2008-07-31" << true << true << "1e9"
                                                     << "raport";
    QTest::newRow("umowne bez kapitalizacji przekroczone") << TabelaDwuwierszowa() << Dzis << "1000"
                                                           << "2007-06-01"
                                                           << "2008-07-31" << false << true << "100"
                                                           << "raport";
    // The principal plus the interest passes the largest double after about 120 steps.
    QTest::newRow("umowne przepełnienie sumy w kroku")
        << TabelaDwuwierszowa() << Dzis << "1.7e308"
        << "2007-06-01"
        << "2099-07-31" << true << true << najwieksza << "Floating point overflow";
}

void TestCalc::symulacjaJakWzorzec()
{
    // The simulation leaves exactly the state of the step-by-step simulation, bit for bit.
    QFETCH(QVector<WierszTabeli>, tabela);
    QFETCH(QString, dzis);
    QFETCH(QString, kwota);
    QFETCH(QString, oddnia);
    QFETCH(QString, dodnia);
    QFETCH(bool, kapitalizacja);
    QFETCH(bool, umowne);
    QFETCH(QString, suma);
    QFETCH(QString, konczy);

    StanOkna s = Stan(kwota, oddnia, dodnia, kapitalizacja, umowne);
    WynikWyliczenia w = WynikZeZnacznikiem();
    FalszyweDialogi d;
    d.kwoty << suma;
    d.stalaStawka = "0,047";
    // The copies are taken before the first run, which changes its arguments. The reference needs
    // the same start, the same sum and the same rate to be comparable.
    StanOkna sw = s;
    WynikWyliczenia ww = w;
    FalszyweDialogi dw;
    dw.stalaStawka = d.stalaStawka;
    dw.kwoty << suma;

    // Each run has its own `try`, so an error in the first does not keep the second from running.
    // An empty text means "no error", and the comparison below therefore also catches an error
    // that just one of the two throws.
    QString blad, bladWzorca;
    try {
        SymulujSplate(s, w, tabela, dzis, d);
    } catch (const BladArytmetyczny &e) {
        blad = e.tekst();
    }
    try {
        SymulacjaWzorcowa(sw, ww, tabela, dzis, dw);
    } catch (const BladArytmetyczny &e) {
        bladWzorca = e.tekst();
    }
    QCOMPARE(blad, bladWzorca);
    QCOMPARE(d.uwagi, dw.uwagi);
    QCOMPARE(d.raporty, dw.raporty);
    QVERIFY2(RowneStany(s, sw),
             qPrintable(s.dodnia + " / " + sw.dodnia + " " + s.kwotaodsetek + " / " + sw.kwotaodsetek));
    QVERIFY(RowneWyniki(w, ww));
    // Agreement with the reference alone would also hold if both went wrong in the same way, so
    // the expected ending is checked separately: one report, an arithmetic error or a message.
    if (konczy == "raport")
        QCOMPARE(d.raporty.size(), 1);
    else if (konczy.startsWith("Floating point"))
        QCOMPARE(blad, konczy);
    else
        QCOMPARE(d.uwagi, QStringList({konczy}));
    // Asked once, however many steps were taken. Only the simulation under test is held to this,
    // as the counter of `dw` is not checked.
    if (umowne)
        QCOMPARE(d.pytaniaOStawke, 1);
}

void TestCalc::symulacjaNaGranicy_data()
{
    QTest::addColumn<bool>("kapitalizacja");
    QTest::addColumn<bool>("umowne");
    QTest::newRow("tabela z kapitalizacją") << true << false;
    QTest::newRow("tabela bez kapitalizacji") << false << false;
    QTest::newRow("umowne z kapitalizacją") << true << true;
    QTest::newRow("umowne bez kapitalizacji") << false << true;
}

void TestCalc::symulacjaNaGranicy()
{
    // The sum is the exact interest of a full run for 2000-01-15..2002-10-09 (step 998, over
    // 34 monthly rows): the steps must compute that value bit for bit, or the stop moves by a day.
    QFETCH(bool, kapitalizacja);
    QFETCH(bool, umowne);
    const QVector<WierszTabeli> t = TabelaMiesieczna(2000, 200);
    StanOkna s = Stan("1234.5", "2000-01-15", "2002-10-09", kapitalizacja, umowne);
    WynikWyliczenia w;
    FalszyweDialogi d;
    d.stalaStawka = "0.031";
    WyliczRazaradOdKwoty(s, w, t, "2030-01-01", d);
    // 999 days, both ends included, so the last of them is reached by step 998. The check guards
    // the dates written below.
    QCOMPARE(w.LacznieDniZwloki, 999);
    const double granica = w.LacznieRazarad;
    // Two sums that are neighbours as doubles. The interest itself still covers 2002-10-09; the
    // next smaller double does not and has to end the range a day earlier. An error in the last
    // bit of the steps would move one of the two dates.
    for (const double suma : {granica, std::nextafter(granica, -HUGE_VAL)}) {
        StanOkna z = Stan("1234.5", "2000-01-15", "2009-01-01", kapitalizacja, umowne);
        FalszyweDialogi dz;
        dz.stalaStawka = d.stalaStawka;
        // Seventeen digits bring the same double back from the text, and the next line makes sure
        // of it. Without that the test would examine the rounding of the text and not the
        // simulation.
        dz.kwoty << QString::number(suma, 'g', 17);
        QVERIFY(Identyczne(CzytajLiczbe(dz.kwoty[0].value()), suma));
        SymulujSplate(z, w, t, "2030-01-01", dz);
        QCOMPARE(dz.raporty.size(), 1);
        QCOMPARE(z.dodnia, suma == granica ? "2002-10-09" : "2002-10-08");
    }
}

void TestCalc::symulacjaOgraniczona()
{
    // A zero principal never exceeds the sum, and `koniec` before the start is never met: the
    // simulation stops after 36600 steps.
    StanOkna s = Stan("0", "2007-08-01", "2007-01-01", true);
    WynikWyliczenia w;
    FalszyweDialogi d;
    // With a zero principal the interest stays 0, and 0 does not exceed a sum of 0, so the sum
    // cannot end the run.
    d.kwoty << "0";
    SymulujSplate(s, w, TabelaDwuwierszowa(), Dzis, d);
    QCOMPARE(d.uwagi, QStringList({SymulacjaPrzerwana}));
    QVERIFY(d.raporty.isEmpty());
    // The start day counts as well, so 36600 steps make a range of 36601 days. The fields show
    // that last step, but the run is marked as an error and its result is not offered for storing.
    QCOMPARE(s.Label11, "Za 36601 dni zwłoki");
    QCOMPARE(DniMiedzyDatami(s.oddnia, s.dodnia), 36601);
    QCOMPARE(s.kwotaodsetek, P15("0.00"));
    QVERIFY(w.BladWyliczenia && !w.WynikDostepny);
}

void TestCalc::symulacjaStawkaRazIAnulowanie()
{
    {
        // The rate is asked once for the whole simulation.
        StanOkna s = Stan("1000", "2007-06-01", "2007-07-31", true, true);
        WynikWyliczenia w;
        FalszyweDialogi d;
        d.kwoty << "10";
        // The two extra rates are bait: a second prompt would take 99 and change the result, not
        // just the counter. At 0.05 % a day 19 days cost 9.54 and 20 days 10.05, so 10 lasts to
        // 2007-06-19.
        d.stawki << "0,05"
                 << "99"
                 << "99";
        SymulujSplate(s, w, {}, Dzis, d);
        QCOMPARE(d.pytaniaOStawke, 1);
        QCOMPARE(s.dodnia, "2007-06-19");
        QCOMPARE(s.kwotaodsetek, P15("9.54"));
        QCOMPARE(d.raporty.size(), 1);
    }
    {
        // Cancel at the rate prompt ends the simulation after the first step, without report.
        StanOkna s = Stan("1000", "2007-06-01", "2007-07-31", false, true);
        WynikWyliczenia w;
        w.WynikDostepny = true;
        FalszyweDialogi d;
        d.kwoty << "10";
        d.stawki << std::nullopt;
        SymulujSplate(s, w, {}, Dzis, d);
        QCOMPARE(d.pytaniaOStawke, 1);
        QVERIFY(d.raporty.isEmpty() && d.uwagi.isEmpty());
        // The first step has already moved the end date to the start when the prompt comes, and
        // Cancel does not restore it. Compare `symulacjaAnulowanaKwota`, where the prompt for the
        // sum comes before any change.
        QCOMPARE(s.dodnia, "2007-06-01");
        QCOMPARE(s.Label11, "Za 1 dni zwłoki");
        QVERIFY(s.kwotaodsetek.isEmpty());
        QVERIFY(!w.WynikDostepny && !w.BladWyliczenia);
    }
    {
        // The report is never cut short.
        StanOkna s = Stan(QString(150, '1'), "2007-06-01", "2007-07-31");
        WynikWyliczenia w;
        FalszyweDialogi d;
        d.kwoty << QString(120, '9');
        SymulujSplate(s, w, TabelaDwuwierszowa(), Dzis, d);
        QCOMPARE(d.raporty.size(), 1);
        QVERIFY(d.raporty[0].contains(QString(150, '1')) && d.raporty[0].contains(QString(120, '9')));
        QVERIFY(d.raporty[0].contains(" nawet za jeden dzień: odsetki za dzień 2007-06-01 wynoszą "));
    }
}

void TestCalc::symulacjaAnulowanaKwota()
{
    StanOkna s = Stan("1000", "2007-06-01", "2007-07-31");
    // A copy from before the run: Cancel at the prompt for the sum must leave the window and the
    // result exactly as they were, markers included. The prompt counter shows that the run did get
    // that far.
    const StanOkna poczatek = s;
    WynikWyliczenia w = WynikZeZnacznikiem();
    const WynikWyliczenia przed = w;
    FalszyweDialogi d;
    d.kwoty << std::nullopt;
    SymulujSplate(s, w, TabelaDwuwierszowa(), Dzis, d);
    QCOMPARE(d.pytaniaOKwote, 1);
    QVERIFY(RowneStany(s, poczatek));
    QVERIFY(RowneWyniki(w, przed));
    QVERIFY(d.uwagi.isEmpty() && d.raporty.isEmpty());
}

void TestCalc::symulacjaBezPamieciNaDzien()
{
    // Two steps over overlapping rows of 273 years each: the second covers 20 million days. The
    // memory of the simulation must not grow with the days it computes (8 bytes a day is 160 MB).
    QVector<WierszTabeli> t(LiczbaWierszyTabeli, W("9726-01-01", "9999-12-30", "365", "0.001"));
    t.last().doDaty = "9999-12-31";
    QFile wyczysc("/proc/self/clear_refs");
    // Unbuffered, so the write reaches the kernel at once. In a buffer it would wait until the
    // file is closed, after the first measurement, and the reset would come too late.
    QVERIFY(wyczysc.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    QCOMPARE(wyczysc.write("5"), 1); // resets the peak resident size
    // Reads the peak resident size in KiB from the `VmHWM` line. A file that cannot be opened or
    // has no such line gives -1, and the check of `przed` then fails the test instead of comparing
    // meaningless numbers.
    const auto szczytKiB = [] {
        QFile status("/proc/self/status");
        if (!status.open(QIODevice::ReadOnly))
            return qint64(-1);
        for (const QByteArray &linia : status.readAll().split('\n'))
            if (linia.startsWith("VmHWM:"))
                return linia.mid(6).trimmed().split(' ').value(0).toLongLong();
        return qint64(-1);
    };
    const qint64 przed = szczytKiB();
    QVERIFY(przed > 0);

    StanOkna s = Stan("1000", "9999-12-29", "9999-12-31", true);
    WynikWyliczenia w;
    FalszyweDialogi d;
    // The interest does not come near 1e300, so the simulation takes its long second step instead
    // of ending after the first.
    d.kwoty << "1e300";
    SymulujSplate(s, w, t, "9999-12-31", d);
    QCOMPARE(d.raporty.size(), 1);
    // Makes sure that the case is the intended one: if the step did not run through the 200 rows,
    // a small growth in memory would prove nothing.
    QCOMPARE(s.Label12, "Przedziały dat 200");
    const qint64 wzrost = szczytKiB() - przed;
    // 16 MiB leaves room for ordinary allocations and is a tenth of what one double for each day
    // would need.
    QVERIFY2(wzrost < 16 * 1024, qPrintable(QString::number(wzrost) + " KiB"));
}

void TestCalc::postepIPrzerwanie_data()
{
    QTest::addColumn<int>("operacja"); // 0 sb16, 1 sb17, 2 sb13
    QTest::addColumn<bool>("umowne");
    QTest::newRow("capitalised table") << 0 << false;
    QTest::newRow("capitalised contractual") << 0 << true;
    QTest::newRow("principal from a total") << 1 << false;
    QTest::newRow("simulation") << 2 << false;
}

void TestCalc::postepIPrzerwanie()
{
    // Six rows of a hundred years each, the last ending before the simulation's end date: days of
    // capitalisation reported in slices, in rising thousandths; a "no" stops the run by exception.
    QFETCH(int, operacja);
    QFETCH(bool, umowne);
    // The rows cover 1400 to 1999 without a gap and are closed, so "2000-01-01" as today plays no
    // part in finding them. The rest of the table stays empty.
    QVector<WierszTabeli> t(LiczbaWierszyTabeli);
    for (int i = 0; i < 6; ++i)
        t[i] = W(QStringLiteral("%1-01-01").arg(1400 + 100 * i),
                 QStringLiteral("%1-12-31").arg(1499 + 100 * i), "365", "0.01");
    // A contractual rate needs no rows: the whole calendar, four slices of days. A simulation runs a
    // step a day: one year of steps.
    const QString oddnia = umowne ? QStringLiteral("0001-01-01") : QStringLiteral("1400-01-01");
    const QString koniec =
        umowne ? QStringLiteral("9999-12-31")
               : (operacja == 2 ? QStringLiteral("1400-12-31") : QStringLiteral("1999-12-31"));
    // Both runs below go through this one function, so the interrupted run differs from the
    // complete one in `przerwijPo` alone. The sum is queued for the other operations as well and
    // stays unused there, like the rate in the table runs.
    const auto uruchom = [&](FalszyweDialogi &d, StanOkna &s, WynikWyliczenia &w) {
        d.stalaStawka = "0.0001";
        d.kwoty << "1e300";
        if (operacja == 0)
            WyliczRazaradOdKwoty(s, w, t, "2000-01-01", d);
        else if (operacja == 1)
            WyliczKwoteZOdsetek(s, w, t, "2000-01-01", d);
        else
            SymulujSplate(s, w, t, "2000-01-01", d);
    };
    StanOkna s = Stan("1000", oddnia, koniec, true, umowne);
    // The input of operation 1; for the other two it is an output that the run overwrites.
    s.razem = "2000";
    WynikWyliczenia w;
    FalszyweDialogi d;
    uruchom(d, s, w);
    QVERIFY(d.uwagi.isEmpty());
    QVERIFY(w.WynikDostepny);
    // At least two reports are needed, or the second part of the test could not stop at report
    // number 2.
    QVERIFY(d.postepy.size() >= 2);
    for (int i = 0; i < d.postepy.size(); ++i) {
        // The total must stay the same from one report to the next and the part done must not go
        // back, so a progress bar does not jump. Equal neighbours are allowed.
        QVERIFY(d.postepy[i].first >= 0 && d.postepy[i].first <= d.postepy[i].second);
        if (i > 0)
            QVERIFY(d.postepy[i].second == d.postepy[i - 1].second &&
                    d.postepy[i].first >= d.postepy[i - 1].first);
    }
    // The last report has to say "all done", so the progress does not end short of its total.
    QCOMPARE(d.postepy.last().first, d.postepy.last().second);

    // Stopped at the second report: the run ends there, with no result and no box.
    StanOkna s2 = Stan("1000", oddnia, koniec, true, umowne);
    s2.razem = "2000";
    WynikWyliczenia w2;
    FalszyweDialogi d2;
    d2.przerwijPo = 2;
    bool przerwane = false;
    // The interruption has its own exception type, separate from the arithmetic errors, so a
    // caller can end quietly on one and show a message on the other. An arithmetic error would not
    // be caught here and would fail the test.
    try {
        uruchom(d2, s2, w2);
    } catch (const WyliczeniePrzerwane &) {
        przerwane = true;
    }
    QVERIFY(przerwane);
    // Exactly two: after the "no" the calculation must not report again, so it has really ended
    // and does not just discard its result.
    QCOMPARE(d2.postepy.size(), 2);
    QVERIFY(!w2.WynikDostepny);
    QVERIFY(d2.raporty.isEmpty() && d2.uwagi.isEmpty());
}

// Runs the tests without a graphical application, so no display is needed. The class is declared
// in this .cpp file, which is why the moc output is included below.
QTEST_GUILESS_MAIN(TestCalc)
#include "tst_calc.moc"
