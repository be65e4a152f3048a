// Official rate tables: the shipped data files, the rows they give a table, and damaged data.
#include "tables/stawki_urzedowe.h"

#include <QDate>
#include <QFile>
#include <QtTest>

// Checks the official rate tables against the data files in the source tree. The expected rows are
// split and joined by hand here, then compared cell by cell with what StawkiZDanych and
// TabelaZeStawek give. The same files are compared byte for byte with the resources built into the
// program, so a stale copy shows up. Faulty data goes to CzytajStawki as text made by Tsv, and
// must come back as a BladDanychStawek that names the line. The enum is registered as a metatype
// because test data columns carry it.
Q_DECLARE_METATYPE(StawkiUrzedowe)

namespace {

QByteArray Plik(const QString &nazwa)
{
    // KATALOG_STAWEK has to be a string literal, as it is joined to "/" at compile time. A missing
    // file ends the run through qFatal: QVERIFY leaves by a plain return, which a function with a
    // result cannot use.
    QFile plik(QStringLiteral(KATALOG_STAWEK "/") + nazwa);
    if (!plik.open(QIODevice::ReadOnly))
        qFatal("missing data file %s", qPrintable(nazwa));
    return plik.readAll();
}

// (od, stawka) of every line after the header, split by hand.
QList<QStringList> Wiersze(const QString &nazwa)
{
    QList<QStringList> wiersze;
    const QList<QByteArray> linie = Plik(nazwa).split('\n');
    // Starting at 1 passes over the header, and the newline that ends the file leaves an empty
    // last piece, dropped here. The source column is cut off, so it takes no part in the
    // comparison.
    for (int i = 1; i < linie.size(); ++i)
        if (!linie.at(i).isEmpty())
            wiersze.append(QString::fromUtf8(linie.at(i)).split('\t').mid(0, 2));
    return wiersze;
}

QString DzienPrzed(const QString &data)
{
    // "2016-01-01" gives "2015-12-31".
    return QDate::fromString(data, "yyyy-MM-dd").addDays(-1).toString("yyyy-MM-dd");
}

QByteArray Tsv(const QStringList &wiersze)
{
    return ("od\tstawka\tzrodlo\n" + wiersze.join('\n') + '\n').toUtf8();
}

} // namespace

class TestStawek : public QObject
{
    Q_OBJECT

private slots:
    void tabelaZDanych_data();
    void tabelaZDanych();
    void kapitaloweNaPrzelomie2016();
    void zasobyToPlikiZrodlowe();
    void blednyPlik_data();
    void blednyPlik();
    void limitWierszy();
};

void TestStawek::tabelaZDanych_data()
{
    QTest::addColumn<StawkiUrzedowe>("rodzaj");
    QTest::addColumn<QStringList>("pliki"); // joined in this order: earlier rows first
    QTest::addColumn<QString>("nazwa");
    QTest::newRow("za opóźnienie") << StawkiUrzedowe::UstawoweZaOpoznienie
                                   << QStringList{"odsetki_ustawowe_za_opoznienie.tsv"}
                                   << "Odsetki ustawowe za opóźnienie";
    QTest::newRow("kapitałowe") << StawkiUrzedowe::UstawoweKapitalowe
                                << QStringList{"odsetki_ustawowe_za_opoznienie.tsv",
                                               "odsetki_ustawowe_kapitalowe.tsv"}
                                << "Odsetki ustawowe (kapitałowe)";
    QTest::newRow("handlowe") << StawkiUrzedowe::Handlowe << QStringList{"odsetki_handlowe.tsv"}
                              << "Odsetki handlowe";
    QTest::newRow("podatkowe") << StawkiUrzedowe::Podatkowe << QStringList{"odsetki_podatkowe.tsv"}
                               << "Odsetki podatkowe";
}

void TestStawek::tabelaZDanych()
{
    QFETCH(StawkiUrzedowe, rodzaj);
    QFETCH(QStringList, pliki);
    QFETCH(QString, nazwa);

    // The capital table takes the single statutory rate of the first file up to 2015-12-31.
    QList<QStringList> oczekiwane = Wiersze(pliki.last());
    // ISO dates sort as text, so a plain comparison cuts the first file before 2016-01-01. Left
    // whole, its later rows would stand before those of the second file and the dates would fall
    // back.
    if (pliki.size() == 2) {
        QList<QStringList> wczesniejsze;
        for (const QStringList &w : Wiersze(pliki.first()))
            if (w.at(0) < "2016-01-01")
                wczesniejsze.append(w);
        oczekiwane = wczesniejsze + oczekiwane;
    }
    // Keeps an emptied or cut data file from passing as a match of nothing with nothing.
    QVERIFY(oczekiwane.size() > 10);

    const TabelaOdsetek tabela = TabelaZeStawek(StawkiZDanych(rodzaj));
    // Table rows count from 1 and the list from 0: at(w - 1) is the row itself and at(w) the next
    // one, whose start less a day is this row's end. The last row stays open, and the rows after
    // it must be blank.
    for (int w = 1; w <= WierszeTabeli; ++w) {
        QStringList wiersz{tabela.pole(0, w), tabela.pole(1, w), tabela.pole(2, w), tabela.pole(3, w)};
        QStringList spodziewany{"", "", "", ""};
        if (w <= oczekiwane.size()) {
            const QStringList &s = oczekiwane.at(w - 1);
            const QString doDaty = w < oczekiwane.size() ? DzienPrzed(oczekiwane.at(w).at(0)) : QString();
            spodziewany = QStringList{s.at(0), doDaty, "365", s.at(1)};
        }
        QCOMPARE(wiersz, spodziewany);
    }
    // Every stored field holds its text whole: 11 characters at most, and the record round-trips.
    QCOMPARE(TabelaOdsetek::zBajtow(tabela.doBajtow()).pola, tabela.pola);
    QVERIFY(nazwa.size() <= NazwyTabel::DlugoscPola);
    QCOMPARE(NazwaPrzyjaznaStawek(rodzaj), nazwa);
    // A pinned date: it has to be changed here whenever StanStawekUrzedowych changes.
    QCOMPARE(StanStawekUrzedowych(), QStringLiteral("2026-12-17"));
}

void TestStawek::kapitaloweNaPrzelomie2016()
{
    const TabelaOdsetek kapitalowe = TabelaZeStawek(StawkiZDanych(StawkiUrzedowe::UstawoweKapitalowe));
    const TabelaOdsetek zaOpoznienie = TabelaZeStawek(StawkiZDanych(StawkiUrzedowe::UstawoweZaOpoznienie));
    int w = 1;
    // Stops on the row before the one starting 2016-01-01. If no row starts then, w runs to the
    // last row and the next check fails.
    while (w < WierszeTabeli && kapitalowe.pole(0, w + 1) != "2016-01-01")
        ++w;
    QCOMPARE(w, 16);
    // The last single statutory rate ends the day before capital and late interest part.
    QCOMPARE(kapitalowe.pole(0, w), QStringLiteral("2014-12-23"));
    QCOMPARE(kapitalowe.pole(1, w), QStringLiteral("2015-12-31"));
    QCOMPARE(kapitalowe.pole(3, w), QStringLiteral("8"));
    QCOMPARE(kapitalowe.pole(3, w + 1), QStringLiteral("5"));
    QCOMPARE(zaOpoznienie.pole(0, w + 1), QStringLiteral("2016-01-01"));
    QCOMPARE(zaOpoznienie.pole(3, w + 1), QStringLiteral("7"));
    for (int r = 1; r <= w; ++r)
        for (int k = 0; k < 4; ++k)
            QCOMPARE(kapitalowe.pole(k, r), zaOpoznienie.pole(k, r));
}

void TestStawek::zasobyToPlikiZrodlowe()
{
    // What the program carries is what is under version control, and every file parses.
    for (const StawkiUrzedowe rodzaj : WszystkieStawkiUrzedowe) {
        // The resource is looked up by the same name as the source file, so a renamed file must be
        // renamed in both places.
        QFile zasob(QStringLiteral(":/stawki/") + PlikStawek(rodzaj));
        QVERIFY(zasob.open(QIODevice::ReadOnly));
        const QByteArray dane = zasob.readAll();
        QCOMPARE(dane, Plik(PlikStawek(rodzaj)));
        const QVector<StawkaUrzedowa> stawki = CzytajStawki(dane, PlikStawek(rodzaj));
        QCOMPARE(stawki.size(), Wiersze(PlikStawek(rodzaj)).size());
    }
}

void TestStawek::blednyPlik_data()
{
    QTest::addColumn<QByteArray>("tsv");
    QTest::addColumn<QString>("blad");
    const QString dobry = "2023-09-07\t11.5\tM.P. 2023 poz. 1";
    QTest::newRow("lost column") << Tsv({dobry, "2023-10-05\t11.25"})
                                 << "Plik stawek x.tsv, wiersz 3: oczekiwano 3 kolumn, jest 2.";
    QTest::newRow("extra column") << Tsv({dobry + "\tx"}) << "wiersz 2: oczekiwano 3 kolumn, jest 4.";
    QTest::newRow("no calendar date")
        << Tsv({"2023-02-30\t11.5\tx"}) << "wiersz 2: \"2023-02-30\" nie jest datą RRRR-MM-DD.";
    QTest::newRow("short date") << Tsv({"2023-9-07\t11.5\tx"}) << "wiersz 2: \"2023-9-07\" nie jest datą";
    // The same day twice is refused too: dates must rise strictly.
    QTest::newRow("out of order") << Tsv({dobry, "2023-09-07\t11\tx"})
                                  << "wiersz 3: data 2023-09-07 nie jest późniejsza od poprzedniej.";
    QTest::newRow("comma") << Tsv({"2023-09-07\t11,5\tx"})
                           << "wiersz 2: \"11,5\" nie jest stawką z kropką dziesiętną.";
    QTest::newRow("empty rate") << Tsv({"2023-09-07\t\tx"}) << "wiersz 2: \"\" nie jest stawką";
    // The third column is there but holds a single space, which counts as no source.
    QTest::newRow("no source") << Tsv({"2023-09-07\t11.5\t "}) << "wiersz 2: brak źródła stawki.";
    QTest::newRow("blank line") << Tsv({dobry, "", "2024-01-01\t11\tx"}) << "wiersz 3: oczekiwano 3 kolumn";
    QTest::newRow("no header") << QByteArray("2023-09-07\t11.5\tx\n") << "wiersz 1: oczekiwano nagłówka";
    QTest::newRow("no rows") << Tsv({}).chopped(1) << "wiersz 2: plik nie zawiera stawek.";
}

void TestStawek::blednyPlik()
{
    QFETCH(QByteArray, tsv);
    QFETCH(QString, blad);
    try {
        // Another type of exception is not caught here and fails the test.
        CzytajStawki(tsv, "x.tsv");
        QFAIL("accepted");
    } catch (const BladDanychStawek &b) {
        QVERIFY2(b.tekst().contains(blad), qPrintable(b.tekst()));
    }
}

void TestStawek::limitWierszy()
{
    QVector<StawkaUrzedowa> stawki;
    QDate d(2000, 1, 1);
    // Fills the table to its last row, 200. After the loop d is already ten days past the last
    // start, so the row appended below keeps the order and can be refused only for being one too
    // many.
    for (int i = 0; i < WierszeTabeli; ++i, d = d.addDays(10))
        stawki.append({d.toString("yyyy-MM-dd"), "12.25", "x"});
    const TabelaOdsetek pelna = TabelaZeStawek(stawki);
    QCOMPARE(pelna.pole(0, 200), stawki.last().od);
    QCOMPARE(pelna.pole(1, 200), QString());
    QCOMPARE(pelna.pole(1, 199), DzienPrzed(stawki.last().od));
    stawki.append({d.toString("yyyy-MM-dd"), "12.25", "x"});
    QVERIFY_THROWS_EXCEPTION(BladDanychStawek, TabelaZeStawek(stawki));
}

QTEST_GUILESS_MAIN(TestStawek)
#include "tst_stawki.moc"
