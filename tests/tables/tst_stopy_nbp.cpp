// The official tables derived from the NBP rates: against every shipped row from 2016 (from the rates
// kept beside the tables and from the bank's two files in their layouts), the half-year and 8 % rules at
// their boundaries, and the readers of the bank's files with every fault they must refuse.
#include "tables/stopy_nbp.h"

#include <QFile>
#include <QtTest>

// Checks the derivation of the official tables from the central bank's rates, and the readers that
// supply those rates. CzytajStopyBiezace and CzytajArchiwumStop turn XML into changes of rate,
// PolaczStopyNbp joins them into one StopyNbp, and StawkiZeStopNbp makes table rows from that up
// to a given last day. The shipped tables serve as the expected result, while small XML texts and
// short lists of changes built by the helpers reach the boundaries and the faults. Rates are whole
// hundredths on the bank's side and decimal text in the tables, so the helpers translate between
// the two.
Q_DECLARE_METATYPE(StawkiUrzedowe)

namespace {

QByteArray Plik(const QString &sciezka)
{
    // Takes a whole path, as the callers read from two folders. Without its data a test has
    // nothing to compare, so a missing file ends the run.
    QFile plik(sciezka);
    if (!plik.open(QIODevice::ReadOnly))
        qFatal("missing data file %s", qPrintable(sciezka));
    return plik.readAll();
}

// "3.75" → 375, written out here rather than taken from the code under test.
int Setne(const QString &tekst)
{
    // Padding on the right makes "4.5" 4 * 100 + 50 = 450, where reading the 5 alone would give
    // 405; "5" has no second part and gives 500. The text must be unsigned with at most two
    // decimals, since longer decimals are not cut.
    const QStringList czesci = tekst.split('.');
    return czesci.at(0).toInt() * 100 + (czesci.size() > 1 ? czesci.at(1).leftJustified(2, '0').toInt() : 0);
}

// The bank's reference and lombard rates of 1998-2026 kept beside the shipped tables.
StopyNbp StopyZPliku()
{
    // The date is given by hand because the rows supply no publication date; it comes back at the
    // end of the source text of each derived row.
    StopyNbp stopy;
    stopy.dataPublikacji = "2026-03-05";
    const QList<QByteArray> linie = Plik(KATALOG_NBP "/nbp_stopy_ref_lombard.tsv").split('\n');
    for (int i = 1; i < linie.size(); ++i) {
        // A line holds the day, the reference rate and the lombard rate. Each one adds an entry to
        // both lists, which is why the two have equal lengths.
        const QStringList pola = QString::fromUtf8(linie.at(i)).split('\t');
        if (pola.size() < 3)
            continue;
        stopy.referencyjna.append({pola.at(0), Setne(pola.at(1))});
        stopy.lombardowa.append({pola.at(0), Setne(pola.at(2))});
    }
    return stopy;
}

// "od=stawka" of each row in force from 2016-01-01 in a shipped table, the row in force that day
// restated as starting on it.
QStringList WierszeOd2016(const QString &nazwaPliku)
{
    QStringList wiersze;
    QString wTymDniu;
    const QList<QByteArray> linie = Plik(KATALOG_STAWEK "/" + nazwaPliku).split('\n');
    for (int i = 1; i < linie.size(); ++i) {
        const QStringList pola = QString::fromUtf8(linie.at(i)).split('\t');
        if (pola.size() < 2)
            continue;
        // Rows rise by date, so the last one not after 2016-01-01 wins. In the late interest table
        // the row from 2014-12-23 at 8 is replaced by the one from 2016-01-01 at 7; a table with
        // no row on that very day carries its older rate forward. The derived tables begin on that
        // day, so the older start date could not match.
        if (pola.at(0) <= "2016-01-01")
            wTymDniu = pola.at(1);
        else
            wiersze << pola.at(0) + '=' + pola.at(1);
    }
    return QStringList{"2016-01-01=" + wTymDniu} + wiersze;
}

QStringList OdStawka(const QVector<StawkaUrzedowa> &stawki)
{
    // Leaves out the source text, which differs between shipped and derived rows, so that the two
    // can be compared as plain lists.
    QStringList wynik;
    for (const StawkaUrzedowa &s : stawki)
        wynik << s.od + '=' + s.stawka;
    return wynik;
}

// "2015-03-05=1.50 2020-01-01=2.00" → changes.
QVector<ZmianaStopy> Zmiany(const QString &opis)
{
    QVector<ZmianaStopy> zmiany;
    // Changes are parted by spaces and each is cut at its "=": "2020-01-01=2.00" becomes that day
    // and 200. The order is kept as written, so the text must list the days rising.
    for (const QString &z : opis.split(' ', Qt::SkipEmptyParts))
        zmiany.append({z.section('=', 0, 0), Setne(z.section('=', 1))});
    return zmiany;
}

// Position lines in the bank's layout, with a decimal comma. The tests make their faults in a
// copy, QByteArray(Ref).replace(...), because replace changes the array it is called on and this
// one is shared.
const QByteArray Ref =
    R"(<pozycja id="ref" nazwa="Stopa referencyjna" oprocentowanie="3,75" obowiazuje_od="2026-03-05"/>)";
const QByteArray Lom =
    R"(<pozycja id="lom" nazwa="Stopa lombardowa" oprocentowanie="4,25" obowiazuje_od="2026-03-05"/>)";

// The current-rates file of 2026-12-03 with the given positions of table stoproc, one per line.
QByteArray Biezace(const QByteArrayList &pozycje, const QByteArray &publikacja = "2026-12-03")
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<stopy_procentowe data_publikacji=\"" + publikacja +
           "\">\n<tabela id=\"stoproc\" nazwa=\"Podstawowe stopy procentowe NBP\">\n" + pozycje.join('\n') +
           "\n</tabela>\n</stopy_procentowe>\n";
}

// An archive of the given days of change, each "RRRR-MM-DD ref lom" (a rate "-" left out).
QByteArray Archiwum(const QStringList &dni)
{
    // The date on the root is older than the days the tests put inside; a reader that used it as a
    // limit would refuse them.
    QByteArray xml = "<stopy_procentowe_archiwum data_publikacji=\"2015-03-04\">\n";
    for (const QString &dzien : dni) {
        const QStringList p = dzien.split(' ');
        xml += "<pozycje obowiazuje_od=\"" + p.at(0).toUtf8() + "\">\n";
        if (p.at(1) != "-")
            xml += "<pozycja id=\"ref\" oprocentowanie=\"" + p.at(1).toUtf8() + "\"/>\n";
        if (p.at(2) != "-")
            xml += "<pozycja id=\"lom\" oprocentowanie=\"" + p.at(2).toUtf8() + "\"/>\n";
        xml += "</pozycje>\n";
    }
    return xml + "</stopy_procentowe_archiwum>\n";
}

// Runs `czytaj`; the text of the BladDanychStawek it throws, or empty.
QString Blad(const std::function<void()> &czytaj)
{
    // When the reader throws, the assignment inside the lambda is never made and the caller's
    // variable keeps its default. Callers therefore look at the text first. Other exceptions pass
    // through and fail the test.
    try {
        czytaj();
    } catch (const BladDanychStawek &b) {
        return b.tekst();
    }
    return {};
}

} // namespace

class TestStopNbp : public QObject
{
    Q_OBJECT

private slots:
    void tabeleUrzedoweZeStopNbp_data();
    void tabeleUrzedoweZeStopNbp();
    void granice_data();
    void granice();
    void brakStopyNaPoczatku();
    void stopyBiezace_data();
    void stopyBiezace();
    void archiwum_data();
    void archiwum();
    void polaczenie_data();
    void polaczenie();
};

void TestStopNbp::tabeleUrzedoweZeStopNbp_data()
{
    QTest::addColumn<StawkiUrzedowe>("rodzaj");
    QTest::addColumn<bool>("zXml"); // the bank's files in their layouts, else the rates kept as TSV
    // Crosses both sources with each official table, so that a fault in the XML readers can be
    // told from one in the derivation: the first shows in the XML rows alone, the second in both.
    for (const bool zXml : {false, true})
        for (const StawkiUrzedowe rodzaj : WszystkieStawkiUrzedowe)
            QTest::addRow("%s from %s", qPrintable(PlikStawek(rodzaj)), zXml ? "XML" : "TSV")
                << rodzaj << zXml;
}

void TestStopNbp::tabeleUrzedoweZeStopNbp()
{
    QFETCH(StawkiUrzedowe, rodzaj);
    QFETCH(bool, zXml);
    StopyNbp stopy = StopyZPliku();
    // The XML pair replaces the TSV rates entirely and must lead to the same number of changes and
    // the same rows.
    if (zXml) {
        stopy =
            PolaczStopyNbp(CzytajStopyBiezace(Plik(KATALOG_NBP "/przyklad_stopy_procentowe.xml")),
                           CzytajArchiwumStop(Plik(KATALOG_NBP "/przyklad_stopy_procentowe_archiwum.xml")));
        QCOMPARE(stopy.dataPublikacji, QStringLiteral("2026-12-03"));
    }
    // Counts the changes before deriving, so that a lost or doubled change is seen here and not as
    // a puzzling difference between rows.
    QCOMPARE(stopy.referencyjna.size(), 94);
    QCOMPARE(stopy.lombardowa.size(), 94);

    // The last day is the one StanStawekUrzedowych is expected to give for the shipped tables;
    // with an earlier day the newest rows could be missing.
    const QVector<StawkaUrzedowa> wyprowadzone = StawkiZeStopNbp(rodzaj, stopy, "2026-12-17");
    const QStringList oczekiwane = WierszeOd2016(PlikStawek(rodzaj));
    QVERIFY(oczekiwane.size() > 10);
    QCOMPARE(OdStawka(wyprowadzone), oczekiwane);
    // A derived row names the rule and the publication it rests on, so the end differs with the
    // source: 2026-03-05 for the TSV rates and 2026-12-03 for the XML files.
    for (const StawkaUrzedowa &s : wyprowadzone)
        QVERIFY2(s.zrodlo.startsWith("wzór, art. ") &&
                     s.zrodlo.endsWith("stopy NBP opublikowane " + stopy.dataPublikacji),
                 qPrintable(s.zrodlo));
}

void TestStopNbp::granice_data()
{
    QTest::addColumn<StawkiUrzedowe>("rodzaj");
    QTest::addColumn<QString>("zmiany"); // of the rate the table follows
    QTest::addColumn<QString>("doDnia");
    QTest::addColumn<QStringList>("koniec"); // the last rows derived

    const auto handlowe = StawkiUrzedowe::Handlowe;
    // The margin goes from 8 to 10 at the start of 2020: 1.50 + 8 = 9.5 for July 2019, then 2.00 +
    // 10 = 12. A change on the first day of a half-year already counts for it.
    QTest::newRow("commercial: a change on 1 January counts for the half-year, at the new margin")
        << handlowe << "2015-03-05=1.50 2020-01-01=2.00"
        << "2020-01-01" << QStringList{"2019-07-01=9.5", "2020-01-01=12"};
    // One day later the January row still stands on the old rate, 1.50 + 10 = 11.5, and 2.00 is
    // first used in July.
    QTest::newRow("commercial: a change on 2 January waits for July")
        << handlowe << "2015-03-05=1.50 2020-01-02=2.00"
        << "2020-07-01" << QStringList{"2020-01-01=11.5", "2020-07-01=12"};
    // The last day falls just short of January, so the 2020 row is absent. Both 2019 rows stay
    // though their rates are equal: commercial rows follow the half-years, not the changes.
    QTest::newRow("commercial: no half-year row before its first day")
        << handlowe << "2015-03-05=1.50 2020-01-01=2.00"
        << "2019-12-31" << QStringList{"2019-01-01=9.5", "2019-07-01=9.5"};
    // On 1 July the rate in force is 0.10, which gives 0.10 + 10 = 10.1. The 0.50 from 2 July
    // comes too late for this half-year.
    QTest::newRow("commercial: the rate of 30 June does not reach July")
        << handlowe << "2015-03-05=1.50 2020-06-30=0.10 2020-07-02=0.50"
        << "2020-12-31" << QStringList{"2020-01-01=11.5", "2020-07-01=10.1"};

    const auto podatkowe = StawkiUrzedowe::Podatkowe;
    // Twice the lombard rate plus 2, but at least 8. From 2.50 through 2.99 to 3.00 the result
    // stays 8, so the first two changes of 2020 give no rows; 2 x 3.01 + 2 = 8.02 does, and so
    // does the fall back to 8.
    QTest::newRow("tax: 2 x 2.99 + 2 = 7.98 stays at the 8 % floor, 3.00 gives exactly 8, 3.01 rises")
        << podatkowe << "2015-03-05=2.50 2020-01-01=2.99 2020-02-01=3.00 2020-03-01=3.01 2020-04-01=2.99"
        << "2020-12-31" << QStringList{"2016-01-01=8", "2020-03-01=8.02", "2020-04-01=8"};

    // Reference rate plus 5.5: 1.50 gives 7 and 3.50 gives 9. The last day itself is included, the
    // day after it is not.
    QTest::newRow("late: a change after the last day is left out")
        << StawkiUrzedowe::UstawoweZaOpoznienie << "2015-03-05=1.50 2026-12-17=3.50 2026-12-18=3.25"
        << "2026-12-17" << QStringList{"2016-01-01=7", "2026-12-17=9"};
    // Reference rate plus 3.5: 1.50 gives 5 and 1.75 gives 5.25. The first entry of 2017 repeats
    // 1.50, so the row from 2016 simply runs on.
    QTest::newRow("capital: an unchanged rate gives no row")
        << StawkiUrzedowe::UstawoweKapitalowe << "2015-03-05=1.50 2017-01-01=1.50 2017-02-01=1.75"
        << "2020-12-31" << QStringList{"2016-01-01=5", "2017-02-01=5.25"};
}

void TestStopNbp::granice()
{
    QFETCH(StawkiUrzedowe, rodzaj);
    QFETCH(QString, zmiany);
    QFETCH(QString, doDnia);
    QFETCH(QStringList, koniec);
    StopyNbp stopy;
    stopy.dataPublikacji = "2026-12-17";
    // The other rate stays where it cannot change the table.
    stopy.referencyjna = rodzaj == StawkiUrzedowe::Podatkowe ? Zmiany("2015-03-05=1.50") : Zmiany(zmiany);
    // The tax table follows the lombard rate and the others the reference rate; the rate not under
    // test has a single change long before 2016.
    stopy.lombardowa = rodzaj == StawkiUrzedowe::Podatkowe ? Zmiany(zmiany) : Zmiany("2015-03-05=9.00");
    const QStringList wiersze = OdStawka(StawkiZeStopNbp(rodzaj, stopy, doDnia));
    // Compares just the last rows, as many as the case lists, so a commercial case need not spell
    // out each half-year since 2016.
    QCOMPARE(wiersze.mid(wiersze.size() - koniec.size()), koniec);
}

void TestStopNbp::brakStopyNaPoczatku()
{
    // The tables start on 2016-01-01 and need a rate in force that day. A reference rate known
    // from 2 January is one day late and must be refused. The tax table rests on the lombard rate
    // alone, so the same data gives it its one row.
    StopyNbp stopy;
    stopy.referencyjna = Zmiany("2016-01-02=1.50");
    stopy.lombardowa = Zmiany("2015-01-01=2.50");
    QVERIFY_THROWS_EXCEPTION(BladDanychStawek,
                             StawkiZeStopNbp(StawkiUrzedowe::UstawoweZaOpoznienie, stopy, "2020-01-01"));
    QCOMPARE(StawkiZeStopNbp(StawkiUrzedowe::Podatkowe, stopy, "2020-01-01").size(), 1);
}

void TestStopNbp::stopyBiezace_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<QString>("blad"); // empty: read as ref 3.75 and lom 4.25 from 2026-03-05
    QTest::newRow("the example") << Plik(KATALOG_NBP "/przyklad_stopy_procentowe.xml") << "";
    // The ref position of the other table has no rate or date, so reading it would be an error;
    // the same id in stoproc is the one that counts. A further rate with a well-formed value does
    // no harm.
    QTest::newRow("unknown tables, elements, attributes and rates skipped")
        << QByteArray("<!-- NBP --><stopy_procentowe data_publikacji=\"2026-12-03\" x=\"1\">"
                      "<naglowek>Stopy</naglowek><tabela id=\"inna\"><pozycja id=\"ref\"/></tabela>"
                      "<tabela id=\"stoproc\"><uwaga/>" +
                      Ref + Lom +
                      "<pozycja id=\"dep\" oprocentowanie=\"3,25\" obowiazuje_od=\"2026-03-05\" trend=\"-\"/>"
                      "</tabela></stopy_procentowe>")
        << "";
    // Gives the whole message once, file name and line included; the cases after it check a
    // telling part. A point is refused here although the shipped tables use one.
    QTest::newRow("a decimal point")
        << Biezace({QByteArray(Ref).replace("3,75", "3.75"), Lom})
        << "stopy_procentowe.xml, wiersz 4: oprocentowanie=\"3.75\" nie jest stopą od 0 do 100 z przecinkiem "
           "dziesiętnym i najwyżej dwoma miejscami po nim.";
    QTest::newRow("three decimals") << Biezace({QByteArray(Ref).replace("3,75", "3,755"), Lom})
                                    << "oprocentowanie=\"3,755\" nie jest stopą";
    // The upper limit is open: 100,00 itself is already too much.
    QTest::newRow("100 or more") << Biezace({Ref, QByteArray(Lom).replace("4,25", "100,00")})
                                 << "oprocentowanie=\"100,00\" nie jest stopą";
    // The dep rate is not returned, yet its value is checked like the others.
    QTest::newRow("negative, even of a rate not used")
        << Biezace({Ref, Lom, R"(<pozycja id="dep" oprocentowanie="-0,25" obowiazuje_od="2026-03-05"/>)"})
        << "oprocentowanie=\"-0,25\" nie jest stopą";
    QTest::newRow("no calendar date") << Biezace({QByteArray(Ref).replace("2026-03-05", "2026-02-30"), Lom})
                                      << "obowiazuje_od=\"2026-02-30\" nie jest datą RRRR-MM-DD.";
    // One day past the publication date, the nearest day that must be refused.
    QTest::newRow("in force after its publication")
        << Biezace({QByteArray(Ref).replace("2026-03-05", "2026-12-04"), Lom})
        << "stopa obowiązuje od 2026-12-04, po dniu publikacji 2026-12-03.";
    QTest::newRow("publication no date")
        << Biezace({Ref, Lom}, "3.12.2026") << "wiersz 2: data_publikacji=\"3.12.2026\" nie jest datą";
    QTest::newRow("no lombard rate") << Biezace({Ref}) << "brak stopy lombardowej (pozycja id=\"lom\").";
    QTest::newRow("repeated rate") << Biezace({Ref, Lom, Ref}) << "powtórzona pozycja id=\"ref\".";
    QTest::newRow("no rate") << Biezace({Ref, R"(<pozycja id="lom" obowiazuje_od="2026-03-05"/>)"})
                             << "brak atrybutu oprocentowanie.";
    // The root and its date are right here, so the missing table is the fault that gets reported.
    QTest::newRow("no table") << QByteArray("<stopy_procentowe data_publikacji=\"2026-12-03\"/>")
                              << "brak tabeli stoproc.";
    QTest::newRow("the archive instead")
        << Plik(KATALOG_NBP "/przyklad_stopy_procentowe_archiwum.xml")
        << "oczekiwano elementu stopy_procentowe, jest stopy_procentowe_archiwum.";
    QTest::newRow("an HTML page") << QByteArray("<html><body>Błąd 503</body></html>")
                                  << "oczekiwano elementu stopy_procentowe, jest html.";
    QTest::newRow("malformed") << Biezace({Ref, Lom}).replace("</tabela>", "</tabel>")
                               << "to nie jest poprawny XML";
    // 200 bytes end inside the first position. Running out of input has its own message, apart
    // from that for malformed XML.
    QTest::newRow("cut short") << Biezace({Ref, Lom}).left(200) << "plik jest niepełny.";
    QTest::newRow("empty") << QByteArray() << "plik jest niepełny.";
    // mid(39) takes off the XML declaration and its newline, 38 + 1 bytes. That declaration may
    // stand only at the very start of a document, so leaving it after the DOCTYPE would be a
    // syntax error of its own and hide the fault meant here.
    QTest::newRow("a document type with entities")
        << QByteArray("<!DOCTYPE s [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;\">]>") +
               Biezace({Ref, Lom}).mid(39)
        << "plik zawiera deklarację typu dokumentu.";
    // The words in brackets come from Qt's XML reader, so a Qt that words them differently fails
    // this case.
    QTest::newRow("a second root") << Biezace({Ref, Lom}) + "<stopy_procentowe/>"
                                   << "to nie jest poprawny XML (Extra content at end of document.).";
}

void TestStopNbp::stopyBiezace()
{
    QFETCH(QByteArray, xml);
    QFETCH(QString, blad);
    StopyBiezace stopy;
    const QString tekst = Blad([&] { stopy = CzytajStopyBiezace(xml); });
    // A faulty file must name itself and a line before the reason. Nothing was read into stopy, so
    // the checks on its contents are passed over.
    if (!blad.isEmpty()) {
        QVERIFY2(tekst.startsWith("stopy_procentowe.xml, wiersz ") && tekst.contains(blad),
                 qPrintable(tekst));
        return;
    }
    QVERIFY2(tekst.isEmpty(), qPrintable(tekst));
    QCOMPARE(stopy.dataPublikacji, QStringLiteral("2026-12-03"));
    // The outer parentheses are needed: the preprocessor does not see braces as a group and would
    // split the macro's arguments at the comma.
    QCOMPARE(stopy.referencyjna, (ZmianaStopy{"2026-03-05", 375}));
    QCOMPARE(stopy.lombardowa, (ZmianaStopy{"2026-03-05", 425}));
}

void TestStopNbp::archiwum_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<QString>("blad");
    QTest::addColumn<QStringList>("dni"); // read back as "od ref lom", "-" for a rate left out
    // A rate left out stays empty for that day and is not filled in from the day before; joining
    // the files is a later step.
    QTest::newRow("a day may leave a rate out; the archive's own date is ignored")
        << Archiwum({"2025-12-04 4,00 4,50", "2026-03-05 3,75 -", "2026-04-01 - 4,00"}) << ""
        << QStringList{"2025-12-04 400 450", "2026-03-05 375 -", "2026-04-01 - 400"};
    QTest::newRow("a repeated day")
        << Archiwum({"2025-12-04 4,00 4,50", "2025-12-04 4,00 4,50"})
        << "wiersz 6: data 2025-12-04 nie jest późniejsza od poprzedniej (2025-12-04)." << QStringList();
    QTest::newRow("a falling day") << Archiwum({"2025-12-04 4,00 4,50", "2025-11-06 4,25 4,75"})
                                   << "data 2025-11-06 nie jest późniejsza" << QStringList();
    QTest::newRow("a decimal point") << Archiwum({"2025-12-04 4.00 4,50"}) << "oprocentowanie=\"4.00\""
                                     << QStringList();
    QTest::newRow("no day") << QByteArray(R"(<stopy_procentowe_archiwum><pozycje><pozycja id="ref" )"
                                          R"(oprocentowanie="4,00"/></pozycje></stopy_procentowe_archiwum>)")
                            << "brak atrybutu obowiazuje_od." << QStringList();
    QTest::newRow("no changes") << Archiwum({}) << "archiwum nie zawiera żadnej zmiany stóp."
                                << QStringList();
    QTest::newRow("the current file instead")
        << Plik(KATALOG_NBP "/przyklad_stopy_procentowe.xml")
        << "oczekiwano elementu stopy_procentowe_archiwum" << QStringList();
}

void TestStopNbp::archiwum()
{
    QFETCH(QByteArray, xml);
    QFETCH(QString, blad);
    QFETCH(QStringList, dni);
    QVector<ZmianaArchiwum> zmiany;
    const QString tekst = Blad([&] { zmiany = CzytajArchiwumStop(xml); });
    if (!blad.isEmpty()) {
        QVERIFY2(tekst.startsWith("stopy_procentowe_archiwum.xml, wiersz ") && tekst.contains(blad),
                 qPrintable(tekst));
        return;
    }
    QVERIFY2(tekst.isEmpty(), qPrintable(tekst));
    QStringList odczytane;
    // Prints the hundredths as they are, so 4,00 reads 400, and a missing rate as "-", which keeps
    // it apart from a rate of 0.
    const auto stopa = [](std::optional<int> s) { return s ? QString::number(*s) : QStringLiteral("-"); };
    for (const ZmianaArchiwum &z : zmiany)
        odczytane << z.od + ' ' + stopa(z.referencyjna) + ' ' + stopa(z.lombardowa);
    QCOMPARE(odczytane, dni);
}

void TestStopNbp::polaczenie_data()
{
    QTest::addColumn<QByteArray>("biezace");
    QTest::addColumn<QByteArray>("archiwum");
    QTest::addColumn<QString>("blad");
    QTest::addColumn<QString>("referencyjna"); // the last changes, as "od=stopa"
    QTest::addColumn<QString>("lombardowa");
    const QByteArray archiwum = Archiwum({"2025-12-04 4,00 4,50", "2026-03-05 3,75 4,25"});
    // The change both files hold appears once in the result.
    QTest::newRow("the same last change in both") << Biezace({Ref, Lom}) << archiwum << ""
                                                  << "2025-12-04=4.00 2026-03-05=3.75"
                                                  << "2025-12-04=4.50 2026-03-05=4.25";
    // The current file is ahead of the archive: its reference rate from 2026-12-03 is added at the
    // end, while the lombard rate gains nothing.
    QTest::newRow("a change the archive does not hold yet")
        << Biezace({QByteArray(Ref).replace("3,75", "3,50").replace("2026-03-05", "2026-12-03"), Lom})
        << archiwum << ""
        << "2025-12-04=4.00 2026-03-05=3.75 2026-12-03=3.50"
        << "2025-12-04=4.50 2026-03-05=4.25";
    // The archive lists 4,50 again on 2026-03-05 because the other rate changed that day. The
    // repeat is not a change, so the lombard list keeps the single entry of 2025-12-04 and agrees
    // with the current file.
    QTest::newRow("an unchanged rate may stand on a later day of the archive")
        << Biezace({Ref, QByteArray(Lom).replace("2026-03-05", "2025-12-04").replace("4,25", "4,50")})
        << Archiwum({"2025-12-04 4,00 4,50", "2026-03-05 3,75 4,50"}) << ""
        << "2025-12-04=4.00 2026-03-05=3.75"
        << "2025-12-04=4.50";
    // Both files speak of the same day with different rates, 3.75 and 3.50. Neither is preferred:
    // the join is refused with both values in the text.
    QTest::newRow("the files disagree")
        << Biezace({QByteArray(Ref).replace("3,75", "3,50"), Lom}) << archiwum
        << "stopy_procentowe_archiwum.xml podaje stopę referencyjną 3.75 od 2026-03-05, a "
           "stopy_procentowe.xml stopę 3.50 od 2026-03-05."
        << ""
        << "";
    // The archive may not reach past the day on which the current rates were published, even by
    // one day.
    QTest::newRow("an archive day after the publication")
        << Biezace({Ref, Lom}) << Archiwum({"2025-12-04 4,00 4,50", "2026-12-04 3,75 4,25"})
        << "stopy_procentowe_archiwum.xml: zmiana stóp od 2026-12-04 jest późniejsza niż publikacja stóp "
           "bieżących (2026-12-03)."
        << ""
        << "";
}

void TestStopNbp::polaczenie()
{
    QFETCH(QByteArray, biezace);
    QFETCH(QByteArray, archiwum);
    QFETCH(QString, blad);
    QFETCH(QString, referencyjna);
    QFETCH(QString, lombardowa);
    StopyNbp stopy;
    const QString tekst =
        Blad([&] { stopy = PolaczStopyNbp(CzytajStopyBiezace(biezace), CzytajArchiwumStop(archiwum)); });
    // Unlike the reader tests this compares the whole text. One check serves both outcomes, as
    // Blad gives an empty text when nothing is thrown.
    QCOMPARE(tekst, blad);
    if (!blad.isEmpty())
        return;
    const auto opis = [](const QVector<ZmianaStopy> &zmiany) {
        QStringList wynik;
        // TekstStopy is expected to keep two decimals, 400 as "4.00", unlike the table rows, where
        // 12 stands without any.
        for (const ZmianaStopy &z : zmiany)
            wynik << z.od + '=' + TekstStopy(z.setne);
        return wynik.join(' ');
    };
    QCOMPARE(opis(stopy.referencyjna), referencyjna);
    QCOMPARE(opis(stopy.lombardowa), lombardowa);
    QCOMPARE(stopy.dataPublikacji, QStringLiteral("2026-12-03"));
}

QTEST_GUILESS_MAIN(TestStopNbp)
#include "tst_stopy_nbp.moc"
