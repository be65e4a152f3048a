// Two processes writing into one shared folder at once, each through the program's own writers (the
// helper `zapisujacy`): saves of one table serialised by the folder's lock and never over a version
// their process did not see, other shared records always whole, a lock left behind by a killed
// process no obstacle.
#include "folder_testowy.h"
#include "history/historia.h"
#include "platform/bledy.h"
#include "platform/blokada.h"
#include "platform/czas.h"
#include "tables/magazyn_tabel.h"
#include "zapis_wspolbiezny.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>
#include <memory>

using namespace std::chrono_literals;

namespace {

// Bounds the run, not its speed: helpers still running after this are stopped and the test fails.
constexpr std::chrono::seconds LimitPrzebiegu = 300s;

// Helper processes, stopped whatever way the test ends.
class Pomocnicy
{
public:
    ~Pomocnicy()
    {
        for (const auto &p : m_procesy) {
            p->kill();
            p->waitForFinished(5000);
        }
    }
    QProcess &uruchom(const QStringList &argumenty)
    {
        m_procesy.push_back(std::make_unique<QProcess>());
        QProcess &p = *m_procesy.back();
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p.start(QStringLiteral(ZAPISUJACY), argumenty);
        return p;
    }
    bool pracuja()
    {
        bool ktorys = false;
        for (const auto &p : m_procesy) {
            p->waitForFinished(1); // also takes in what it printed, so its pipe never fills
            ktorys = ktorys || p->state() != QProcess::NotRunning;
        }
        return ktorys;
    }

private:
    std::vector<std::unique_ptr<QProcess>> m_procesy;
};

QStringList Linie(QProcess &p)
{
    return QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace

class TestZapisuWspolbieznego : public QObject
{
    Q_OBJECT

private slots:
    void dwaProcesyZapisujaTabele();
    void porzuconaBlokada_data();
    void porzuconaBlokada();
    void rekordyWspolne_data();
    void rekordyWspolne();
    void kursyObuStanowisk();
};

// Each process saves table 1 500 times, each time a version of its own, over the version it last saw;
// refused, it reads the other one and goes on. The saves written must form one chain from the first
// version to the last (each over the one before it: no save lost another unseen), and every read of
// the file meanwhile must find one whole version that was written.
void TestZapisuWspolbieznego::dwaProcesyZapisujaTabele()
{
    constexpr int Ile = 500;
    FolderTestowy f;
    const MagazynTabel magazyn(f.sciezka());
    magazyn.UtworzBrakujaceTabele();
    QVERIFY(magazyn.ZapiszTabele(1, TabelaWersji(QStringLiteral("start")), std::nullopt).zapisano);

    Pomocnicy pomocnicy;
    QProcess &p1 = pomocnicy.uruchom({"tabela", f.sciezka(), "1", QString::number(Ile)});
    QProcess &p2 = pomocnicy.uruchom({"tabela", f.sciezka(), "2", QString::number(Ile)});
    QSet<QString> przeczytane;
    const QDeadlineTimer limit(LimitPrzebiegu);
    while (pomocnicy.pracuja()) {
        QVERIFY2(!limit.hasExpired(), "the saves did not end within the limit");
        przeczytane.insert(WersjaTabeli(magazyn.CzytajTabele(1)));
    }
    QCOMPARE(p1.exitCode(), 0);
    QCOMPARE(p2.exitCode(), 0);

    QHash<QString, QString> nastepna; // version saved over -> version saved
    int zapisane = 0;
    for (QProcess *p : {&p1, &p2}) {
        int proby = 0;
        for (const QString &linia : Linie(*p)) {
            const QStringList czesci = linia.split(QLatin1Char(' '));
            ++proby;
            if (czesci.value(0) == QLatin1String("konflikt")) {
                QVERIFY2(czesci.value(1) != QLatin1String("mieszana"), qPrintable(linia));
                continue;
            }
            QVERIFY2(czesci.size() == 3 && czesci[0] == QLatin1String("ok"), qPrintable(linia));
            QVERIFY2(!nastepna.contains(czesci[1]), qPrintable("two saves over one version: " + linia));
            nastepna.insert(czesci[1], czesci[2]);
            ++zapisane;
        }
        QCOMPARE(proby, Ile);
    }
    QString wersja = QStringLiteral("start");
    QSet<QString> zapisaneWersje{wersja};
    for (int krok = 0; krok < zapisane; ++krok) {
        QVERIFY2(nastepna.contains(wersja), qPrintable("the chain breaks after " + wersja));
        wersja = nastepna.value(wersja);
        zapisaneWersje.insert(wersja);
    }
    QCOMPARE(WersjaTabeli(magazyn.CzytajTabele(1)), wersja);
    for (const QString &w : std::as_const(przeczytane))
        QVERIFY2(zapisaneWersje.contains(w), qPrintable("read a version never saved: " + w));
    QVERIFY(!QFile::exists(BlokadaZapisu::PlikBlokady(magazyn.plik(PlikTabeli(1)))));
}

void TestZapisuWspolbieznego::porzuconaBlokada_data()
{
    QTest::addColumn<QString>("posiadacz");
    QTest::addColumn<bool>("zapisuje");
    QTest::newRow("process killed while holding it") << "zabity" << true;
    QTest::newRow("another machine, 2 minutes old") << "stara" << true;
    QTest::newRow("another machine, now") << "swieza" << false;
    QTest::newRow("live process") << "zywy" << false;
}

void TestZapisuWspolbieznego::porzuconaBlokada()
{
    QFETCH(QString, posiadacz);
    QFETCH(bool, zapisuje);
    FolderTestowy f;
    const MagazynTabel magazyn(f.sciezka());
    magazyn.UtworzBrakujaceTabele();
    const QString plikBlokady = BlokadaZapisu::PlikBlokady(magazyn.plik(PlikTabeli(1)));
    Pomocnicy pomocnicy;
    if (posiadacz == QLatin1String("zabity") || posiadacz == QLatin1String("zywy")) {
        QProcess &p = pomocnicy.uruchom({"blokada", f.sciezka()});
        QVERIFY(p.waitForReadyRead(30000));
        QCOMPARE(p.readLine(), QByteArray("zablokowano\n"));
        if (posiadacz == QLatin1String("zabity")) {
            p.kill();
            QVERIFY(p.waitForFinished(30000));
        }
    } else {
        // As QLockFile writes it on another machine: process id, program, host name.
        ZapiszPlik(plikBlokady, "4242\nrazarad\nstanowisko-b.example\n");
        if (posiadacz == QLatin1String("stara")) {
            QFile blokada(plikBlokady);
            QVERIFY(blokada.open(QIODevice::ReadWrite));
            QVERIFY(blokada.setFileTime(QDateTime::currentDateTime().addSecs(-120),
                                        QFileDevice::FileModificationTime));
        }
    }
    QVERIFY(QFile::exists(plikBlokady));

    const TabelaOdsetek tabela = TabelaWersji(QStringLiteral("nowa"));
    try {
        QVERIFY(magazyn.ZapiszTabele(1, tabela, std::nullopt).zapisano);
        QVERIFY(zapisuje);
        QCOMPARE(magazyn.CzytajTabele(1), tabela);
        QVERIFY(!QFile::exists(plikBlokady));
    } catch (const BladProgramu &e) {
        QVERIFY2(!zapisuje, qPrintable(e.tekst()));
        QCOMPARE(e.tekst(), BlokadaZapisu::TekstZajetej(plikBlokady));
        QCOMPARE(magazyn.CzytajTabele(1), TabelaOdsetek());
        QVERIFY(QFile::exists(plikBlokady)); // the holder's, left alone
    }
}

void TestZapisuWspolbieznego::rekordyWspolne_data()
{
    QTest::addColumn<QString>("rodzaj");
    QTest::newRow("history") << "historia";
    QTest::newRow("data location") << "lokalizacja";
}

// Records that each workstation writes whole, last one winning: while two processes write them, every
// read finds one whole record that one of them wrote.
void TestZapisuWspolbieznego::rekordyWspolne()
{
    QFETCH(QString, rodzaj);
    constexpr int Ile = 300;
    FolderTestowy f;
    const bool historia = rodzaj == QLatin1String("historia");
    const QString plik = Sciezka(f.sciezka(), historia ? PlikHistorii() : PlikLokalizacji());
    QSet<QString> zapisywane;
    auto Opis = [historia](const QByteArray &rekord) -> QString {
        if (historia) {
            const WpisHistorii w = WpisHistorii::zBajtow(rekord);
            return w.DataUruchomienia + QLatin1Char(' ') + w.CzasUruchomienia;
        }
        const LokalizacjaBaz l = LokalizacjaBaz::zBajtow(rekord);
        return QString::number(l.Tryb) + QLatin1Char(' ') + l.SciezkaLokalna + QLatin1Char(' ') +
               l.SciezkaSieciowa;
    };
    for (int proces = 1; proces <= 2; ++proces)
        for (int i = 0; i < Ile; ++i) {
            const QDateTime chwila = ChwilaWersji(proces, i);
            zapisywane.insert(historia ? QString(FormatujDate(chwila.date()) + QLatin1Char(' ') +
                                                 FormatujCzas(chwila.time()))
                                       : Opis(LokalizacjaWersji(proces, i).doBajtow()));
        }
    const QByteArray poczatkowy = historia ? WpisHistorii().doBajtow() : LokalizacjaWersji(0, 0).doBajtow();
    ZapiszPlik(plik, poczatkowy);
    zapisywane.insert(Opis(poczatkowy));

    Pomocnicy pomocnicy;
    QProcess &p1 = pomocnicy.uruchom({rodzaj, f.sciezka(), "1", QString::number(Ile)});
    QProcess &p2 = pomocnicy.uruchom({rodzaj, f.sciezka(), "2", QString::number(Ile)});
    const int rozmiar = historia ? WpisHistorii::RozmiarRekordu : LokalizacjaBaz::RozmiarRekordu;
    int odczyty = 0;
    const QDeadlineTimer limit(LimitPrzebiegu);
    while (pomocnicy.pracuja()) {
        QVERIFY2(!limit.hasExpired(), "the writes did not end within the limit");
        QByteArray rekord;
        try {
            rekord = CzytajRekord(plik, rozmiar);
        } catch (const BladProgramu &e) {
            QFAIL(qPrintable("a record read short: " + e.tekst()));
        }
        QVERIFY2(zapisywane.contains(Opis(rekord)), qPrintable("a mixed record: " + Opis(rekord)));
        ++odczyty;
    }
    QCOMPARE(p1.exitCode(), 0);
    QCOMPARE(p2.exitCode(), 0);
    QVERIFY(odczyty > 0);
    QCOMPARE(QFileInfo(plik).size(), rozmiar);
}

// Each process adds 40 months of EUR rates to the shared file: none is lost to the other's save.
void TestZapisuWspolbieznego::kursyObuStanowisk()
{
    constexpr int Ile = 40;
    FolderTestowy f;
    Pomocnicy pomocnicy;
    QProcess &p1 = pomocnicy.uruchom({"kursy", f.sciezka(), "1", QString::number(Ile)});
    QProcess &p2 = pomocnicy.uruchom({"kursy", f.sciezka(), "2", QString::number(Ile)});
    const QDeadlineTimer limit(LimitPrzebiegu);
    while (pomocnicy.pracuja())
        QVERIFY2(!limit.hasExpired(), "the writes did not end within the limit");
    QCOMPARE(p1.exitCode(), 0);
    QCOMPARE(p2.exitCode(), 0);
    const PlikKursow plik = CzytajPlikKursow(PlikKursowUzytkownika(f.sciezka()));
    QVERIFY(plik.blad.isEmpty());
    QVERIFY(plik.odczyt.pominiete.isEmpty());
    QSet<QString> miesiace;
    for (const KursEuro &k : plik.odczyt.kursy)
        miesiace.insert(k.miesiac);
    QCOMPARE(plik.odczyt.kursy.size(), 2 * Ile);
    for (int proces = 1; proces <= 2; ++proces)
        for (int i = 0; i < Ile; ++i)
            QVERIFY2(miesiace.contains(KursWersji(proces, i).miesiac),
                     qPrintable(KursWersji(proces, i).miesiac));
}

QTEST_GUILESS_MAIN(TestZapisuWspolbieznego)
#include "tst_zapis_wspolbiezny.moc"
