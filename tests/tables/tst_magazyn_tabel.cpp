// The rate-table store over a folder: default files, tables, colours and names, byte for byte.
#include "folder_testowy.h"
#include "platform/bledy.h"
#include "tables/magazyn_tabel.h"

#include "platform/blokada.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QtTest>
#include <csignal>
#include <functional>
#include <future>
#include <sys/resource.h>

class TestMagazynuTabel : public QObject
{
    Q_OBJECT

private slots:
    void brakujacePliki();
    void plikUtworzonyPodczasCzekania();
    void tabela();
    void krotkiPlikTabeli();
    void numerWiersza_data();
    void numerWiersza();
    void nazwy();
    void kolor();
    void brakFolderuRazarad_data();
    void brakFolderuRazarad();
    void dwieStacje_data();
    void dwieStacje();
};

void TestMagazynuTabel::brakujacePliki()
{
    FolderTestowy f;
    MagazynTabel m(f.sciezka());
    // Existing files are never touched, whatever their size.
    ZapiszPlik(f.plik("RAZARAD/kolor3.dat"), "\x01\x02");
    ZapiszPlik(f.plik("RAZARAD/razarad7.dat"), "x");
    m.UtworzBrakujaceKolory();
    m.UtworzBrakujaceNazwy();
    m.UtworzBrakujaceTabele();
    for (int n = 1; n <= 10; ++n) {
        QCOMPARE(CzytajPlik(f.plik(QStringLiteral("RAZARAD/kolor%1.dat").arg(n))),
                 n == 3 ? QByteArray("\x01\x02") : QByteArray(4, '\0'));
        QCOMPARE(CzytajPlik(f.plik(QStringLiteral("RAZARAD/razarad%1.dat").arg(n))),
                 n == 7 ? QByteArray("x") : QByteArray(9600, '\0'));
    }
    QByteArray nazwy(310, '\0');
    nazwy.replace(31, 31, OczekiwanePole(30, "Razarad umowne"));
    QCOMPARE(CzytajPlik(f.plik("RAZARAD/nazwy.dat")), nazwy);
}

// Another workstation holds the lock while this one finds table 3 missing, makes it and lets go: the
// table it made stays, and only the files still missing are created.
void TestMagazynuTabel::plikUtworzonyPodczasCzekania()
{
    FolderTestowy f;
    MagazynTabel m(f.sciezka());
    QLockFile inna(BlokadaZapisu::PlikBlokady(m.plik(PlikTabeli(3))));
    QVERIFY(inna.tryLock());
    auto tworzenie = std::async(std::launch::async, [&m] { m.UtworzBrakujaceTabele(); });
    // Still waiting for the lock: nothing is made yet.
    QCOMPARE(tworzenie.wait_for(std::chrono::milliseconds(300)), std::future_status::timeout);
    QVERIFY(!QFile::exists(f.plik("RAZARAD/razarad1.dat")));
    ZapiszPlik(f.plik("RAZARAD/razarad3.dat"), "tabela innego stanowiska");
    inna.unlock();
    tworzenie.get();
    QCOMPARE(CzytajPlik(f.plik("RAZARAD/razarad3.dat")), QByteArray("tabela innego stanowiska"));
    QCOMPARE(CzytajPlik(f.plik("RAZARAD/razarad1.dat")), QByteArray(9600, '\0'));
}

void TestMagazynuTabel::tabela()
{
    FolderTestowy f;
    MagazynTabel m(f.sciezka());
    TabelaOdsetek t;
    t.pole(0, 1) = QStringLiteral("2007-01-01");
    t.pole(1, 200) = QStringLiteral("2008-01-01123"); // 13 characters: stored as 11
    t.pole(3, 2) = QStringLiteral("12.5");
    QVERIFY(m.ZapiszTabele(4, t, std::nullopt).zapisano);
    const QByteArray plik = CzytajPlik(f.plik("RAZARAD/razarad4.dat"));
    QCOMPARE(plik.size(), 9600);
    QCOMPARE(plik.mid(0, 12), OczekiwanePole(11, "2007-01-01"));
    QCOMPARE(plik.mid(2400 + 199 * 12, 12), OczekiwanePole(11, "2008-01-011"));
    QCOMPARE(plik.mid(7200 + 12, 12), OczekiwanePole(11, "12.5"));

    // A longer file is read by its first record; saving rewrites it to one record.
    ZapiszPlik(f.plik("RAZARAD/razarad4.dat"), plik + QByteArray(50, 'z'));
    const TabelaOdsetek odczytana = m.CzytajTabele(4);
    QCOMPARE(odczytana.pole(1, 200), QStringLiteral("2008-01-011"));
    QCOMPARE(odczytana.pole(3, 2), QStringLiteral("12.5"));
    QVERIFY(m.ZapiszTabele(4, odczytana, std::nullopt).zapisano);
    QCOMPARE(CzytajPlik(f.plik("RAZARAD/razarad4.dat")), plik);
}

void TestMagazynuTabel::krotkiPlikTabeli()
{
    FolderTestowy f;
    ZapiszPlik(f.plik("RAZARAD/razarad5.dat"), QByteArray(9599, '\0'));
    try {
        MagazynTabel(f.sciezka()).CzytajTabele(5);
        QFAIL("a short table was read");
    } catch (const BladWeWy &e) {
        QVERIFY(e.tekst().startsWith(QStringLiteral("Read beyond end of file\n")));
    }
}

void TestMagazynuTabel::numerWiersza_data()
{
    QTest::addColumn<QString>("odDaty");
    QTest::addColumn<QString>("lp");
    QTest::addColumn<QString>("lpDlaKazdejDaty");
    QTest::newRow("full date") << "2007-01-01"
                               << "7"
                               << "7";
    QTest::newRow("9 characters") << "2007-7-01"
                                  << ""
                                  << "7";
    QTest::newRow("empty") << ""
                           << ""
                           << "";
}

void TestMagazynuTabel::numerWiersza()
{
    QFETCH(QString, odDaty);
    QFETCH(QString, lp);
    QFETCH(QString, lpDlaKazdejDaty);
    TabelaOdsetek t;
    t.pole(0, 7) = odDaty;
    t.pole(2, 7) = QStringLiteral("365"); // other cells play no part
    QCOMPARE(NumerWiersza(t, 7), lp);
    QCOMPARE(NumerWiersza(t, 7, true), lpDlaKazdejDaty);
}

void TestMagazynuTabel::nazwy()
{
    FolderTestowy f;
    MagazynTabel m(f.sciezka());
    NazwyTabel n;
    n.nazwy[0] = QStringLiteral("ustawowe");
    n.nazwy[1] = QStringLiteral("zmienione");
    n.nazwy[3] = QStringLiteral("Odsetki za opóźnienie w transakcjach handlowych");
    QVERIFY(m.ZapiszNazwy(n, std::nullopt).zapisano);
    const NazwyTabel zapisane = n.jakZapisane();
    QCOMPARE(zapisane.nazwy[1], QStringLiteral("Razarad umowne"));
    QCOMPARE(zapisane.nazwy[3], n.nazwy[3].left(30));
    const QByteArray plik = CzytajPlik(f.plik("RAZARAD/nazwy.dat"));
    QCOMPARE(plik.size(), 310);
    QCOMPARE(plik.mid(0, 31), OczekiwanePole(30, "ustawowe"));
    QCOMPARE(plik.mid(93, 31), OczekiwanePole(30, "Odsetki za op\xF3\x9Fnienie w transa"));
    QCOMPARE(m.CzytajNazwy().nazwy, zapisane.nazwy);
}

void TestMagazynuTabel::kolor()
{
    FolderTestowy f;
    MagazynTabel m(f.sciezka());
    QVERIFY(!m.IstniejeKolor(6));
    QVERIFY(m.ZapiszKolor(6, QColor(0xAA, 0xBB, 0xCC), std::nullopt).zapisano);
    QVERIFY(m.IstniejeKolor(6));
    QCOMPARE(CzytajPlik(f.plik("RAZARAD/kolor6.dat")), QByteArray("\xAA\xBB\xCC\x00", 4));
    QCOMPARE(m.CzytajKolor(6), QColor(0xAA, 0xBB, 0xCC));
}

void TestMagazynuTabel::brakFolderuRazarad_data()
{
    QTest::addColumn<bool>("pelnyDysk");
    QTest::newRow("no RAZARAD folder") << false;
    QTest::newRow("disk full") << true;
}

// Neither the lock file nor the table can be made: the caller gets the table file's own message,
// and nothing is left behind.
void TestMagazynuTabel::brakFolderuRazarad()
{
    QFETCH(bool, pelnyDysk);
    FolderTestowy f(pelnyDysk);
    MagazynTabel m(f.sciezka());
    QString tekst;
    rlimit stary{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &stary), 0);
    const auto sygnal = std::signal(SIGXFSZ, SIG_IGN);
    if (pelnyDysk) {
        rlimit limit = stary;
        limit.rlim_cur = 1; // smaller than the lock file
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &limit), 0);
    }
    try {
        m.UtworzBrakujaceTabele();
    } catch (const BladWeWy &b) {
        tekst = b.tekst();
    }
    setrlimit(RLIMIT_FSIZE, &stary);
    std::signal(SIGXFSZ, sygnal);
    QCOMPARE(tekst, (pelnyDysk ? QStringLiteral("Disk full\n") : QStringLiteral("File not found\n")) +
                        f.plik("RAZARAD/razarad1.dat"));
    QCOMPARE(QDir(f.sciezka()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             pelnyDysk ? QStringList({"Admini", "FONT", "RAZARAD"}) : QStringList());
    if (pelnyDysk)
        QCOMPARE(QDir(f.plik("RAZARAD")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList());
}

namespace {

// One kind of shared file, driven alike: read it as a workstation does, save version k of it.
struct RodzajPliku
{
    QString plik;
    std::function<StanPliku(const MagazynTabel &)> czytaj;
    std::function<WynikZapisu(const MagazynTabel &, int, const std::optional<StanPliku> &)> zapisz;
    std::function<int(const MagazynTabel &)> wersja;
};

RodzajPliku Rodzaj(const QString &nazwa)
{
    if (nazwa == QLatin1String("tabela"))
        return {"RAZARAD/razarad3.dat",
                [](const MagazynTabel &m) {
                    StanPliku s;
                    m.CzytajTabele(3, &s);
                    return s;
                },
                [](const MagazynTabel &m, int k, const std::optional<StanPliku> &o) {
                    TabelaOdsetek t;
                    t.pole(3, 1) = QString::number(k);
                    return m.ZapiszTabele(3, t, o);
                },
                [](const MagazynTabel &m) { return m.CzytajTabele(3).pole(3, 1).toInt(); }};
    if (nazwa == QLatin1String("nazwy"))
        return {"RAZARAD/nazwy.dat",
                [](const MagazynTabel &m) {
                    StanPliku s;
                    m.CzytajNazwy(&s);
                    return s;
                },
                [](const MagazynTabel &m, int k, const std::optional<StanPliku> &o) {
                    NazwyTabel n;
                    n.nazwy[0] = QString::number(k);
                    return m.ZapiszNazwy(n, o);
                },
                [](const MagazynTabel &m) { return m.CzytajNazwy().nazwy[0].toInt(); }};
    return {"RAZARAD/kolor3.dat",
            [](const MagazynTabel &m) {
                StanPliku s;
                m.CzytajKolor(3, &s);
                return s;
            },
            [](const MagazynTabel &m, int k, const std::optional<StanPliku> &o) {
                return m.ZapiszKolor(3, QColor(k, 0, 0), o);
            },
            [](const MagazynTabel &m) { return m.CzytajKolor(3).red(); }};
}

} // namespace

void TestMagazynuTabel::dwieStacje_data()
{
    QTest::addColumn<QString>("rodzaj");
    QTest::newRow("table") << "tabela";
    QTest::newRow("names") << "nazwy";
    QTest::newRow("colour") << "kolor";
}

// Two workstations over one folder: a save writes only over the file as its workstation last saw it.
void TestMagazynuTabel::dwieStacje()
{
    QFETCH(QString, rodzaj);
    const RodzajPliku r = Rodzaj(rodzaj);
    FolderTestowy f;
    const MagazynTabel a(f.sciezka()), b(f.sciezka());
    a.UtworzBrakujaceKolory();
    a.UtworzBrakujaceNazwy();
    a.UtworzBrakujaceTabele();

    const StanPliku odczytA = r.czytaj(a), odczytB = r.czytaj(b);
    const WynikZapisu zapisA = r.zapisz(a, 1, odczytA);
    QVERIFY(zapisA.zapisano);
    QCOMPARE(zapisA.stan, r.czytaj(b)); // as written is as the next reader sees it

    // B read before A saved: nothing written, and B learns the version that stands in its way.
    const WynikZapisu odmowa = r.zapisz(b, 2, odczytB);
    QVERIFY(!odmowa.zapisano);
    QCOMPARE(odmowa.stan, zapisA.stan);
    QCOMPARE(r.wersja(a), 1);
    // Overwriting exactly that version is allowed; A's view is then out of date in turn.
    const WynikZapisu zapisB = r.zapisz(b, 2, odmowa.stan);
    QVERIFY(zapisB.zapisano);
    QCOMPARE(r.wersja(a), 2);
    QVERIFY(!r.zapisz(a, 3, zapisA.stan).zapisano);
    QCOMPARE(r.wersja(a), 2);

    // The same bytes written again elsewhere lose nothing: no refusal.
    const StanPliku ponownie = r.czytaj(a);
    QVERIFY(r.zapisz(b, 2, zapisB.stan).zapisano);
    QVERIFY(r.zapisz(a, 4, ponownie).zapisano);
    QCOMPARE(r.wersja(b), 4);

    // A file removed since it was read has changed too, and is not made again unasked.
    const StanPliku przedUsunieciem = r.czytaj(a);
    QVERIFY(QFile::remove(f.plik(r.plik)));
    const WynikZapisu poUsunieciu = r.zapisz(a, 5, przedUsunieciem);
    QVERIFY(!poUsunieciu.zapisano);
    QVERIFY(!poUsunieciu.stan.istnieje);
    QVERIFY(!QFile::exists(f.plik(r.plik)));
    QVERIFY(r.zapisz(a, 5, poUsunieciu.stan).zapisano);
    QCOMPARE(r.wersja(b), 5);
    QVERIFY(!QFile::exists(f.plik("RAZARAD/zapis.lck"))); // the lock goes with each save
}

QTEST_MAIN(TestMagazynuTabel)
#include "tst_magazyn_tabel.moc"
