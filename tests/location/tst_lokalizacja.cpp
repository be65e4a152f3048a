/*
 * Checks how the program picks its database folder from the settings file Admini/siec.dat, and the
 * window that edits that file. Rekord builds the expected bytes of a settings file, which the
 * tests write beforehand or compare afterwards; the answers to message boxes are queued in the
 * scripted platform, which also records the messages and whether the process was ended. Ending the
 * process is modelled by an exception, so direct calls that may end it go through Uruchom. The
 * window tests drive Tsiec_f through its real buttons and then read the file back, since the file
 * is what the next start will use.
 */
#include "folder_testowy.h"
#include "location/lokalizacja.h"
#include "location/siec.h"
#include "platform/bledy.h"
#include "platform/platforma_skryptowa.h"
#include "platform/pliki.h"
#include "ui_siec.h"

#include <QDir>
#include <QFile>
#include <QtTest>
#include <sys/fsuid.h>
#include <unistd.h>

namespace {

// One settings record: the mode byte (1 local, 2 network), then the local and the network folder
// in fields of 200 characters, 1 + 201 + 201 = 403 bytes in all.
QByteArray Rekord(quint8 tryb, const QString &lokalna, const QString &sieciowa)
{
    return QByteArray(1, char(tryb)) + OczekiwanePole(200, lokalna.toLatin1()) +
           OczekiwanePole(200, sieciowa.toLatin1());
}

// Runs the call as the process would: a process end stops it where the program would stop.
template <class F> void Uruchom(F &&f)
{
    // Only the process end is swallowed; another exception passes through and fails the test. Code
    // after the throwing call inside f does not run, so a variable assigned there keeps its old
    // value.
    try {
        f();
    } catch (const ZakonczenieProcesu &) {
    }
}

} // namespace

class TestLokalizacji : public QObject
{
    Q_OBJECT

private slots:
    void init() { UstawPlatforme(&m_skrypt); }
    // The script is replaced after each data row too, so answers left unused by one row cannot be
    // taken by the next.
    void cleanup()
    {
        m_skrypt = PlatformaSkryptowa();
        UstawPlatforme(nullptr);
    }

    void ustalKatalogBazy_data();
    void ustalKatalogBazy();
    void kopiaSieciowaTylkoDoOdczytu();
    void oknoPokazujeUstawienia();
    void zapisz_data();
    void zapisz();
    void rezygnuj();

private:
    PlatformaSkryptowa m_skrypt;
};

void TestLokalizacji::ustalKatalogBazy_data()
{
    QTest::addColumn<int>("tryb"); // 0: no file
    QTest::addColumn<bool>("serwer");
    QTest::addColumn<bool>("tak");
    QTest::addColumn<bool>("koniec");
    QTest::addColumn<int>("komunikatow");
    QTest::addColumn<int>("zapisanyTryb"); // what the settings file holds afterwards
    QTest::newRow("no file: created, working folder") << 0 << false << false << false << 0 << 1;
    QTest::newRow("local: the stored local folder") << 1 << false << false << false << 0 << 1;
    QTest::newRow("network reachable") << 2 << true << false << false << 0 << 2;
    // Yes gives two messages, the question and the restart request, and rewrites the mode to 1;
    // No, in the row below, gives the question alone and leaves mode 2, yet both end the process.
    QTest::newRow("network unreachable, yes: local, restart") << 2 << false << true << true << 2 << 1;
    QTest::newRow("network unreachable, no: unchanged") << 2 << false << false << true << 1 << 2;
}

void TestLokalizacji::ustalKatalogBazy()
{
    QFETCH(int, tryb);
    QFETCH(bool, serwer);
    QFETCH(bool, tak);
    QFETCH(bool, koniec);
    QFETCH(int, komunikatow);
    QFETCH(int, zapisanyTryb);
    FolderTestowy f;
    const QString siec = f.plik("serwer");
    // In the unreachable rows this folder does not exist at all. A reachable server needs more
    // than the folder: its own Admini/siec.dat must be there.
    if (serwer) {
        QDir(f.sciezka()).mkpath("serwer/Admini");
        ZapiszPlik(siec + "/Admini/siec.dat", QByteArray(403, '\0'));
    }
    // The test does not create this folder, so the local row also shows that the stored path is
    // returned as it stands.
    const QString lokalna = QStringLiteral("/inny/folder");
    if (tryb)
        ZapiszPlik(f.plik("Admini/siec.dat"), Rekord(quint8(tryb), lokalna, siec));
    // One answer is queued in all rows; those that ask nothing simply leave it unused.
    m_skrypt.odpowiedzi = {tak ? Odpowiedz::Tak : Odpowiedz::Nie};

    QString folder;
    Uruchom([&] { folder = UstalKatalogBazy(f.sciezka(), nullptr); });

    QCOMPARE(m_skrypt.zakonczono, koniec);
    QCOMPARE(m_skrypt.komunikaty.size(), komunikatow);
    if (komunikatow) {
        QCOMPARE(m_skrypt.komunikaty.at(0).tekst, PytanieSerwer);
        QCOMPARE(m_skrypt.komunikaty.at(0).tytul, QStringLiteral("Informacja"));
        QCOMPARE(m_skrypt.komunikaty.at(0).przyciski, Przyciski::TakNie);
    }
    if (komunikatow == 2)
        QCOMPARE(m_skrypt.komunikaty.at(1).tekst, QStringLiteral("Uruchom ponownie program"));
    // When the process ended, the assignment to folder never happened, so there is a result to
    // check in the other rows only.
    if (!koniec)
        QCOMPARE(folder, tryb == 0 ? f.sciezka() : tryb == 1 ? lokalna : siec);
    // Without a file the default record is written: mode 1, the working folder as local folder, an
    // empty network folder. Otherwise the two folders must survive unchanged whatever the mode
    // becomes.
    const QByteArray zapisany = CzytajPlik(f.plik("Admini/siec.dat"));
    if (tryb == 0)
        QCOMPARE(zapisany, Rekord(1, f.sciezka(), QString()));
    else
        QCOMPARE(zapisany, Rekord(quint8(zapisanyTryb), lokalna, siec));
}

// A server folder counts as available only if its siec.dat can be written. The two folders differ
// in nothing but the mode of that file, so the different answers can come from nowhere else.
void TestLokalizacji::kopiaSieciowaTylkoDoOdczytu()
{
    FolderTestowy f;
    QDir(f.sciezka()).mkpath("zapis/Admini");
    QDir(f.sciezka()).mkpath("odczyt/Admini");
    ZapiszPlik(f.plik("zapis/Admini/siec.dat"), QByteArray(403, '\0'));
    ZapiszPlik(f.plik("odczyt/Admini/siec.dat"), QByteArray(403, '\0'));
    const auto wszyscy = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
    QVERIFY(QFile::setPermissions(f.plik("zapis/Admini/siec.dat"),
                                  wszyscy | QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther));
    QVERIFY(QFile::setPermissions(f.plik("odczyt/Admini/siec.dat"), wszyscy));
    // Another user must be able to pass through each folder on the way to the file. Without the
    // execute bits on the test folder itself, the "" entry below, both checks would fail for the
    // wrong reason when run under the other identity.
    const auto przejscie = wszyscy | QFile::WriteOwner | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;
    for (const char *d : {"", "/zapis", "/zapis/Admini", "/odczyt", "/odczyt/Admini"})
        QVERIFY(QFile::setPermissions(f.sciezka() + QLatin1String(d), przejscie));

    // Root ignores file modes: test as an ordinary user through this thread's file-system identity.
    const bool root = ::geteuid() == 0;
    if (root)
        ::setfsuid(65534);
    // Both results are kept in variables and checked after the identity is restored: a failing
    // QVERIFY returns at once and would leave the thread running as the other user.
    const bool zapisDostepny = FolderSieciowyDostepny(f.plik("zapis"));
    const bool odczytDostepny = FolderSieciowyDostepny(f.plik("odczyt"));
    if (root) {
        ::setfsuid(0);
        // setfsuid reports no error, it returns the previous identity. The second call therefore
        // proves that the first one took effect.
        QCOMPARE(::setfsuid(0), 0);
    }
    QVERIFY(zapisDostepny);
    QVERIFY(!odczytDostepny);
}

void TestLokalizacji::oknoPokazujeUstawienia()
{
    FolderTestowy f;
    ZapiszPlik(f.plik("Admini/siec.dat"), Rekord(2, "/lokalny", "/mnt/serwer"));
    Tsiec_f okno;
    okno.FormCreate();
    Ui::Tsiec_f &u = *okno.ui();
    QCOMPARE(okno.FolderUstawien, f.sciezka());
    QVERIFY(u.we2->isChecked());
    QVERIFY(!u.we1->isChecked());
    QCOMPARE(u.sciezka->text(), QStringLiteral("/mnt/serwer"));
    QCOMPARE(u.sciezka_l->text(), QStringLiteral("/lokalny"));

    // The timer enables the edit of the chosen mode only.
    okno.Timer1Timer();
    // The slot is called directly here, so the result does not depend on timing; the change to
    // local mode below waits for the running timer instead.
    QVERIFY(u.sciezka->isEnabled());
    QVERIFY(!u.sciezka_l->isEnabled());
    u.we1->setChecked(true);
    QTRY_VERIFY_WITH_TIMEOUT(!u.sciezka->isEnabled() && u.sciezka_l->isEnabled(), 1000);

    // A missing file is created with the default record.
    QFile::remove(f.plik("Admini/siec.dat"));
    okno.FormCreate();
    QVERIFY(u.we1->isChecked());
    QCOMPARE(u.sciezka_l->text(), f.sciezka());
    QCOMPARE(CzytajPlik(f.plik("Admini/siec.dat")), Rekord(1, f.sciezka(), QString()));
}

void TestLokalizacji::zapisz_data()
{
    QTest::addColumn<bool>("sieciowa");
    QTest::addColumn<QString>("lokalna");
    QTest::addColumn<QString>("siec");
    // The trailing slash must be stored as typed, not trimmed.
    QTest::newRow("local") << false << "/dane/lokalne/"
                           << "/mnt/serwer";
    QTest::newRow("network with an empty folder") << true << "/dane"
                                                  << "";
    // A field holds 200 characters, so of 230 letters the last 30 are dropped without a message of
    // their own.
    QTest::newRow("network, a folder cut to 200") << true << "/dane" << QString(230, QLatin1Char('s'));
}

void TestLokalizacji::zapisz()
{
    QFETCH(bool, sieciowa);
    QFETCH(QString, lokalna);
    QFETCH(QString, siec);
    FolderTestowy f;
    Tsiec_f okno;
    // No settings file exists yet, so this call writes the default record, which the save below
    // must replace completely.
    okno.FormCreate();
    (sieciowa ? okno.ui()->we2 : okno.ui()->we1)->setChecked(true);
    okno.ui()->sciezka_l->setText(lokalna);
    okno.ui()->sciezka->setText(siec);
    okno.ui()->SpeedButton2->click();
    QVERIFY(m_skrypt.zakonczono);
    // The restart request is the single message: neither the empty folder nor the cut one is
    // questioned.
    QCOMPARE(m_skrypt.komunikaty.size(), 1);
    QCOMPARE(m_skrypt.komunikaty.at(0).tytul, QStringLiteral("Informacja"));
    QCOMPARE(m_skrypt.komunikaty.at(0).tekst, QStringLiteral("Uruchom ponownie program"));
    QCOMPARE(CzytajPlik(f.plik("Admini/siec.dat")), Rekord(sieciowa ? 2 : 1, lokalna, siec.left(200)));
}

// Leaving without saving must discard the edits in both places, the file and the window.
void TestLokalizacji::rezygnuj()
{
    FolderTestowy f;
    const QByteArray zapisany = Rekord(1, f.sciezka(), "/mnt/serwer");
    ZapiszPlik(f.plik("Admini/siec.dat"), zapisany);
    Tsiec_f okno;
    okno.FormCreate();
    okno.show();
    okno.ui()->we2->setChecked(true);
    okno.ui()->sciezka->setText("/gdzie/indziej");
    okno.ui()->SpeedButton1->click();
    QVERIFY(!okno.isVisible());
    QVERIFY(!okno.isEnabled());
    QVERIFY(m_skrypt.komunikaty.isEmpty());
    QCOMPARE(CzytajPlik(f.plik("Admini/siec.dat")), zapisany);
    // Opening the same window again reloads the controls from the file, so the mode and path
    // edited before do not reappear.
    okno.FormCreate();
    QVERIFY(okno.ui()->we1->isChecked());
    QCOMPARE(okno.ui()->sciezka->text(), QStringLiteral("/mnt/serwer"));
}

QTEST_MAIN(TestLokalizacji)
#include "tst_lokalizacja.moc"
