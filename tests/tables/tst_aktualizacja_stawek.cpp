// The update of the official tables, without windows: what the bank's rates add after the program's
// "stan na" day and where they contradict it, and the file that keeps the added rows.
#include "folder_testowy.h"
#include "tables/aktualizacja_stawek.h"

#include <QDir>
#include <QFile>
#include <QtTest>

#include <sys/stat.h>

namespace {

// "3.75" → 375, written out here rather than taken from the code under test.
int Setne(const QString &tekst)
{
    const QStringList czesci = tekst.split('.');
    return czesci.at(0).toInt() * 100 + (czesci.size() > 1 ? czesci.at(1).leftJustified(2, '0').toInt() : 0);
}

// The bank's rates kept beside the shipped tables, published 2026-12-03, with the further changes
// "RRRR-MM-DD ref lom" (a rate "-" left out) and, when given, the reference rate of 2026-03-05 altered.
StopyNbp Stopy(const QStringList &dalsze = {}, const QString &publikacja = "2026-12-03")
{
    StopyNbp stopy;
    stopy.dataPublikacji = publikacja;
    QFile plik(KATALOG_NBP "/nbp_stopy_ref_lombard.tsv");
    if (!plik.open(QIODevice::ReadOnly))
        qFatal("missing nbp_stopy_ref_lombard.tsv");
    const QList<QByteArray> linie = plik.readAll().split('\n');
    QStringList dni;
    for (int i = 1; i < linie.size(); ++i) {
        const QStringList pola = QString::fromUtf8(linie.at(i)).split('\t');
        if (pola.size() >= 3)
            dni << pola.at(0) + ' ' + pola.at(1) + ' ' + pola.at(2);
    }
    for (const QString &d : dni + dalsze) {
        const QStringList p = d.split(' ');
        if (p.at(1) != "-")
            stopy.referencyjna.append({p.at(0), Setne(p.at(1))});
        if (p.at(2) != "-")
            stopy.lombardowa.append({p.at(0), Setne(p.at(2))});
    }
    return stopy;
}

// "odsetki_handlowe.tsv 2027-01-01=13.75" for each new row.
QStringList Nowe(const PorownanieStawek &p)
{
    QStringList wynik;
    for (const ZmianyStawek &z : p.tabele)
        for (const StawkaUrzedowa &s : z.nowe)
            wynik << PlikStawek(z.rodzaj) + ' ' + s.od + '=' + s.stawka;
    return wynik;
}

// "odsetki_handlowe.tsv 2026-07-01 13.75/13.5" for each contradiction.
QStringList Sprzeczne(const PorownanieStawek &p)
{
    QStringList wynik;
    for (const ZmianyStawek &z : p.tabele)
        for (const Sprzecznosc &s : z.sprzeczne)
            wynik << PlikStawek(z.rodzaj) + ' ' + s.od + ' ' + s.program + '/' + s.nbp;
    return wynik;
}

const QString Opoznienie = PlikStawek(StawkiUrzedowe::UstawoweZaOpoznienie);
const QString Kapitalowe = PlikStawek(StawkiUrzedowe::UstawoweKapitalowe);
const QString Handlowe = PlikStawek(StawkiUrzedowe::Handlowe);
const QString Podatkowe = PlikStawek(StawkiUrzedowe::Podatkowe);

QByteArray Tsv(const QStringList &wiersze,
               const QByteArray &stan = "stan\t2027-01-20\topublikowano\t2027-01-14")
{
    return stan + "\ntabela\tod\tstawka\tzrodlo\n" + wiersze.join('\n').toUtf8() +
           (wiersze.isEmpty() ? "" : "\n");
}

} // namespace

class TestAktualizacjiStawek : public QObject
{
    Q_OBJECT

private slots:
    void porownanie_data();
    void porownanie();
    void zastosowanieIPonownePobranie();
    void publikacjaZPrzyszlosci_data();
    void publikacjaZPrzyszlosci();
    void stanPrzeniesionyWPrzod();
    void plikPobranych_data();
    void plikPobranych();
    void plikNieDoOdczytu();
    void nowszyProgram();
};

void TestAktualizacjiStawek::porownanie_data()
{
    QTest::addColumn<QStringList>("dalsze");
    QTest::addColumn<QString>("publikacja");
    QTest::addColumn<QString>("dzis");
    QTest::addColumn<QStringList>("nowe");
    QTest::addColumn<QStringList>("sprzeczne");
    QTest::addColumn<QString>("nowyStan");

    QTest::newRow("nothing after the shipped day")
        << QStringList() << "2026-12-03"
        << "2026-12-20" << QStringList() << QStringList() << "2026-12-17";
    // The bank's rates say nothing of the days after their publication: no half-year is derived from
    // a rate taken on past it, and "stan na" does not move to today.
    QTest::newRow("a half-year after the publication is not filled in")
        << QStringList() << "2026-12-03"
        << "2027-01-05" << QStringList() << QStringList() << "2026-12-17";
    QTest::newRow("a decision in January: three tables from its day, the commercial one from 1 January")
        << QStringList{"2027-01-14 3.50 4.00"} << "2027-01-14"
        << "2027-01-20"
        << QStringList{Opoznienie + " 2027-01-14=9", Kapitalowe + " 2027-01-14=7",
                       Handlowe + " 2027-01-01=13.75", Podatkowe + " 2027-01-14=10"}
        << QStringList() << "2027-01-14";
    QTest::newRow("a lombard change alone moves only the tax table")
        << QStringList{"2027-02-04 - 4.50"} << "2027-02-04"
        << "2027-02-04" << QStringList{Handlowe + " 2027-01-01=13.75", Podatkowe + " 2027-02-04=11"}
        << QStringList() << "2027-02-04";
    QTest::newRow("a decision the shipped rows lack contradicts them up to their day")
        << QStringList{"2026-12-03 3.50 4.00"} << "2026-12-03"
        << "2026-12-20" << QStringList()
        << QStringList{Opoznienie + " 2026-12-03 9.25/9", Kapitalowe + " 2026-12-03 7.25/7",
                       Podatkowe + " 2026-12-03 10.5/10"}
        << "2026-12-17";
    QTest::newRow("a publication of today counts to today")
        << QStringList{"2026-12-18 3.50 4.00"} << "2026-12-18"
        << "2026-12-18"
        << QStringList{Opoznienie + " 2026-12-18=9", Kapitalowe + " 2026-12-18=7",
                       Podatkowe + " 2026-12-18=10"}
        << QStringList() << "2026-12-18";
}

void TestAktualizacjiStawek::porownanie()
{
    QFETCH(QStringList, dalsze);
    QFETCH(QString, publikacja);
    QFETCH(QString, dzis);
    QFETCH(QStringList, nowe);
    QFETCH(QStringList, sprzeczne);
    QFETCH(QString, nowyStan);
    const PorownanieStawek p = PorownajStawki(Stopy(dalsze, publikacja), dzis, std::nullopt);
    QCOMPARE(p.stan, QStringLiteral("2026-12-17"));
    QCOMPARE(p.opublikowano, publikacja);
    QCOMPARE(Nowe(p), nowe);
    QCOMPARE(Sprzeczne(p), sprzeczne);
    QCOMPARE(p.nowyStan, nowyStan);
    QCOMPARE(p.SaNowe(), !nowe.isEmpty());
    QCOMPARE(p.SaSprzeczne(), !sprzeczne.isEmpty());
    // What the program has on its day, side by side.
    QCOMPARE(p.tabele.at(0).ostatnia.od, QStringLiteral("2026-03-05"));
    QCOMPARE(p.tabele.at(0).ostatnia.stawka, QStringLiteral("9.25"));
    QCOMPARE(p.tabele.at(2).ostatnia.od, QStringLiteral("2026-07-01"));
}

void TestAktualizacjiStawek::zastosowanieIPonownePobranie()
{
    FolderTestowy f;
    // Shipped rows contradicted (a reference rate of 3.50 from 2026-03-05) and a new decision: the new
    // rows are kept, the shipped ones never change.
    StopyNbp stopy = Stopy({"2027-01-14 3.25 3.75"}, "2027-01-14");
    stopy.referencyjna[stopy.referencyjna.size() - 2].setne = 350;
    // Applied on the morning of 2027-02-04, before the bank lists that day's decision.
    const PorownanieStawek p = PorownajStawki(stopy, "2027-02-04", std::nullopt);
    QCOMPARE(p.nowyStan, QStringLiteral("2027-01-14"));
    QVERIFY(Sprzeczne(p).contains(Handlowe + " 2026-07-01 13.75/13.5"));
    QVERIFY(Sprzeczne(p).contains(Opoznienie + " 2026-03-05 9.25/9"));
    const StawkiPobrane pobrane = PoZastosowaniu(p, std::nullopt);
    ZapiszStawkiPobrane(f.sciezka(), pobrane);

    const QByteArray plik = CzytajPlik(f.plik("Admini/stawki_nbp.tsv"));
    QVERIFY(
        plik.startsWith("stan\t2027-01-14\topublikowano\t2027-01-14\twierszy\t4\ntabela\tod\tstawka\tzrodlo\n"
                        "odsetki_ustawowe_za_opoznienie.tsv\t2027-01-14\t8.75\twzór, art. 481 § 2 KC: stopa "
                        "referencyjna NBP 3.25 (od 2027-01-14) + 5.5; stopy NBP opublikowane 2027-01-14\n"));
    QCOMPARE(plik.count('\n'), 6);
    const std::optional<StawkiPobrane> wczytane = WczytajStawkiPobrane(f.sciezka());
    QVERIFY(wczytane);
    QCOMPARE(*wczytane, pobrane);

    // The fills take the shipped rows, then the downloaded ones; the menu's day moves on.
    const QVector<StawkaUrzedowa> handlowe = StawkiAktualne(StawkiUrzedowe::Handlowe, wczytane);
    QCOMPARE(handlowe.size(), StawkiZDanych(StawkiUrzedowe::Handlowe).size() + 1);
    QCOMPARE(handlowe.at(handlowe.size() - 2).stawka, QStringLiteral("13.75"));
    QCOMPARE(handlowe.last().od, QStringLiteral("2027-01-01"));
    QCOMPARE(handlowe.last().stawka, QStringLiteral("13.5"));
    QCOMPARE(StanStawek(wczytane), QStringLiteral("2027-01-14"));
    QCOMPARE(StanStawek(std::nullopt), QStringLiteral("2026-12-17"));

    // The same rates again: nothing new, and the decision in force on the "stan na" day itself is
    // neither offered again nor a contradiction ("Zastosuj" does not come back for ever).
    const PorownanieStawek znowu = PorownajStawki(stopy, "2027-02-04", wczytane);
    QCOMPARE(znowu.stan, QStringLiteral("2027-01-14"));
    QVERIFY(!znowu.SaNowe());
    QCOMPARE(Sprzeczne(znowu), Sprzeczne(p));
    // The bank lists the decision of 2027-02-04 later that day: new rows, not a contradiction with a
    // rate the program carried on by itself.
    stopy.referencyjna.append({"2027-02-04", 300});
    stopy.dataPublikacji = "2027-02-04";
    const PorownanieStawek dalej = PorownajStawki(stopy, "2027-02-04", wczytane);
    QCOMPARE(dalej.stan, QStringLiteral("2027-01-14"));
    QCOMPARE(Nowe(dalej), (QStringList{Opoznienie + " 2027-02-04=8.5", Kapitalowe + " 2027-02-04=6.5"}));
    QCOMPARE(Sprzeczne(dalej), Sprzeczne(p));
    const StawkiPobrane razem = PoZastosowaniu(dalej, wczytane);
    QCOMPARE(razem.stan, QStringLiteral("2027-02-04"));
    QCOMPARE(razem.wiersze[0].size(), 2);
    QCOMPARE(razem.wiersze[2].size(), 1);
    QCOMPARE(CzytajStawkiPobrane(StawkiPobraneTsv(razem), "x"), razem);
}

void TestAktualizacjiStawek::publikacjaZPrzyszlosci_data()
{
    QTest::addColumn<QString>("publikacja");
    QTest::addColumn<QString>("dzis");
    QTest::newRow("tomorrow") << "2026-12-21"
                              << "2026-12-20";
    QTest::newRow("2029") << "2029-07-01"
                          << "2026-12-20";
    QTest::newRow("2099") << "2099-12-31"
                          << "2026-12-20";
}

void TestAktualizacjiStawek::publikacjaZPrzyszlosci()
{
    // Made-up half-years up to the publication would be kept and no later decision could be applied.
    QFETCH(QString, publikacja);
    QFETCH(QString, dzis);
    try {
        PorownajStawki(Stopy({publikacja + " 3.50 4.00"}, publikacja), dzis, std::nullopt);
        QFAIL("accepted");
    } catch (const BladDanychStawek &b) {
        QCOMPARE(b.tekst(), QStringLiteral("stopy_procentowe.xml: data publikacji %1 jest późniejsza niż "
                                           "dzisiejsza (%2).")
                                .arg(publikacja, dzis));
    }
}

void TestAktualizacjiStawek::stanPrzeniesionyWPrzod()
{
    // A file an older program wrote on the morning of 2027-02-04: "stan na" today, the bank's
    // publication of 2027-01-14. Its day counts only to the publication, so the decision of 2027-02-04,
    // published later, is new, not a contradiction.
    StawkiPobrane stary{"2027-02-04", "2027-01-14", {}};
    stary.wiersze[0] = {{"2027-01-14", "9", "wzór"}};
    QCOMPARE(StanPobranych(stary), QStringLiteral("2027-01-14"));
    QCOMPARE(StanStawek(stary), QStringLiteral("2027-01-14"));
    const PorownanieStawek p = PorownajStawki(
        Stopy({"2027-01-14 3.50 4.00", "2027-02-04 3.25 -"}, "2027-02-04"), "2027-02-05", stary);
    QCOMPARE(p.stan, QStringLiteral("2027-01-14"));
    QVERIFY(Nowe(p).contains(Opoznienie + " 2027-02-04=8.75"));
    QVERIFY2(!Sprzeczne(p).join(' ').contains("2027-02-04"), qPrintable(Sprzeczne(p).join('\n')));
    QCOMPARE(p.nowyStan, QStringLiteral("2027-02-04"));
    // A half-year row kept after the publication still counts.
    stary.wiersze[2] = {{"2027-01-01", "13.5", "wzór"}};
    stary.opublikowano = "2026-12-03";
    QCOMPARE(StanPobranych(stary), QStringLiteral("2027-01-14"));
}

void TestAktualizacjiStawek::plikPobranych_data()
{
    QTest::addColumn<QByteArray>("tsv");
    QTest::addColumn<QString>("blad"); // empty: read
    const QString wiersz = Handlowe + "\t2027-01-01\t13.75\twzór";
    QTest::newRow("rows of two tables") << Tsv({wiersz, Opoznienie + "\t2027-01-14\t9\twzór"}) << "";
    QTest::newRow("no rows") << Tsv({}) << "";
    QTest::newRow("CR LF") << Tsv({wiersz}).replace("\n", "\r\n") << "";
    QTest::newRow("no state line") << Tsv({wiersz}).mid(40) << "wiersz 1: oczekiwano \"stan<TAB>";
    QTest::newRow("state no date") << Tsv({wiersz}, "stan\t2027-13-01\topublikowano\t2027-01-14")
                                   << "wiersz 1: oczekiwano";
    QTest::newRow("no header") << QByteArray("stan\t2027-01-20\topublikowano\t2027-01-14\n") +
                                      wiersz.toUtf8() + '\n'
                               << "wiersz 2: oczekiwano nagłówka";
    QTest::newRow("unknown table") << Tsv({"odsetki_umowne.tsv\t2027-01-01\t13.75\twzór"})
                                   << "wiersz 3: nieznana tabela \"odsetki_umowne.tsv\".";
    QTest::newRow("out of order within a table")
        << Tsv({wiersz, Opoznienie + "\t2027-01-14\t9\twzór", Handlowe + "\t2026-07-01\t13.75\twzór"})
        << "wiersz 5: data 2026-07-01 nie jest późniejsza od poprzedniej.";
    QTest::newRow("after the state day")
        << Tsv({Handlowe + "\t2027-07-01\t13.75\twzór"})
        << "wiersz 3: stawka od 2027-07-01 jest późniejsza niż stan 2027-01-20.";
    QTest::newRow("a comma") << Tsv({Handlowe + "\t2027-01-01\t13,75\twzór"})
                             << "wiersz 3: \"13,75\" nie jest stawką z kropką dziesiętną.";
    QTest::newRow("no source") << Tsv({Handlowe + "\t2027-01-01\t13.75\t"})
                               << "wiersz 3: brak źródła stawki.";
    QTest::newRow("a lost column") << Tsv({Handlowe + "\t2027-01-01\t13.75"})
                                   << "wiersz 3: oczekiwano 3 kolumn, jest 2.";
    // Files the program writes give their number of rows; one without it (an older program's) is
    // read as long as it is whole.
    const QByteArray dwaWiersze = "stan\t2027-01-20\topublikowano\t2027-01-14\twierszy\t2";
    const QString drugi = Opoznienie + "\t2027-01-14\t9\twzór";
    QTest::newRow("with its number of rows") << Tsv({wiersz, drugi}, dwaWiersze) << "";
    QTest::newRow("cut at a line end")
        << Tsv({wiersz}, dwaWiersze) << "wiersz 4: plik urwany albo zmieniony: 1 wierszy stawek zamiast 2.";
    QTest::newRow("cut at the header") << dwaWiersze + "\ntabela\tod\tstawka\tzrodlo\n"
                                       << "wiersz 3: plik urwany albo zmieniony: 0 wierszy stawek zamiast 2.";
    QTest::newRow("cut inside a rate")
        << Tsv({wiersz, drugi}, dwaWiersze).chopped(8) << "wiersz 4: plik urwany (wiersz bez końca linii).";
    QTest::newRow("old file cut inside a line")
        << Tsv({wiersz, drugi}).chopped(1) << "wiersz 4: plik urwany (wiersz bez końca linii).";
    QTest::newRow("a row too many") << Tsv({wiersz, drugi, Podatkowe + "\t2027-01-14\t10\twzór"}, dwaWiersze)
                                    << "wiersz 6: plik urwany albo zmieniony: 3 wierszy stawek zamiast 2.";
    QTest::newRow("no number") << Tsv({wiersz}, "stan\t2027-01-20\topublikowano\t2027-01-14\twierszy\tdwa")
                               << "wiersz 1: oczekiwano";
}

void TestAktualizacjiStawek::plikPobranych()
{
    QFETCH(QByteArray, tsv);
    QFETCH(QString, blad);
    FolderTestowy f;
    ZapiszPlik(f.plik("Admini/stawki_nbp.tsv"), tsv);
    try {
        const std::optional<StawkiPobrane> pobrane = WczytajStawkiPobrane(f.sciezka());
        QVERIFY2(blad.isEmpty(), "accepted");
        QVERIFY(pobrane);
        QCOMPARE(pobrane->stan, QStringLiteral("2027-01-20"));
        QCOMPARE(CzytajStawkiPobrane(StawkiPobraneTsv(*pobrane), "x"), *pobrane);
    } catch (const BladDanychStawek &b) {
        QVERIFY2(!blad.isEmpty(), qPrintable(b.tekst()));
        QCOMPARE(b.tekst().left(6 + f.plik("Admini/stawki_nbp.tsv").size()),
                 "Plik " + f.plik("Admini/stawki_nbp.tsv") + ",");
        QVERIFY2(b.tekst().contains(", " + blad), qPrintable(b.tekst()));
    }
}

void TestAktualizacjiStawek::plikNieDoOdczytu()
{
    FolderTestowy f;
    const QString plik = f.plik("Admini/stawki_nbp.tsv");
    QVERIFY(!WczytajStawkiPobrane(f.sciezka()));
    // A folder or a FIFO in its place counts as no file, without waiting for a writer.
    QVERIFY(QDir().mkdir(plik));
    QVERIFY(!WczytajStawkiPobrane(f.sciezka()));
    QVERIFY_THROWS_EXCEPTION(BladWeWy,
                             ZapiszStawkiPobrane(f.sciezka(), StawkiPobrane{"2027-01-20", "2027-01-14", {}}));
    QVERIFY(QDir().rmdir(plik));
    QCOMPARE(::mkfifo(QFile::encodeName(plik).constData(), 0600), 0);
    QVERIFY(!WczytajStawkiPobrane(f.sciezka()));
    QVERIFY(QFile::remove(plik));
    // Larger than any file the program writes.
    ZapiszPlik(plik, Tsv({}) + QByteArray(1 << 20, '\n'));
    QVERIFY_THROWS_EXCEPTION(BladDanychStawek, WczytajStawkiPobrane(f.sciezka()));
}

void TestAktualizacjiStawek::nowszyProgram()
{
    // Rows a newer program ships itself give way to the shipped ones.
    StawkiPobrane pobrane{"2027-01-20", "2027-01-14", {}};
    pobrane.wiersze[0] = {{"2026-03-05", "9", "stary"}, {"2027-01-14", "9", "wzór"}};
    const QVector<StawkaUrzedowa> stawki = StawkiAktualne(StawkiUrzedowe::UstawoweZaOpoznienie, pobrane);
    QCOMPARE(stawki.size(), StawkiZDanych(StawkiUrzedowe::UstawoweZaOpoznienie).size() + 1);
    QCOMPARE(stawki.at(stawki.size() - 2).stawka, QStringLiteral("9.25"));
    QCOMPARE(stawki.last().od, QStringLiteral("2027-01-14"));
    pobrane.stan = "2026-12-01";
    QCOMPARE(StanStawek(pobrane), QStringLiteral("2026-12-17"));
}

QTEST_GUILESS_MAIN(TestAktualizacjiStawek)
#include "tst_aktualizacja_stawek.moc"
