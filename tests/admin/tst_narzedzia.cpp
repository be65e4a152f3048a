/*
 * Drives the administrator's tools window through its buttons against a scripted platform, which
 * records the boxes, errors and downloads and supplies the answers, the clock and the connection
 * state. One group of tests covers the update check, from the downloaded text to the message
 * shown; the other covers erasing the run history or the archiving register. Every test works in a
 * temporary folder, and most of them prepare the files there before the window is created. The
 * update test passes the scripted download on to the Qt platform and a local HTTP server, so time
 * limits, size limits and HTTP errors are exercised for real. Expectations are compared with whole
 * message texts and with the files left on disk.
 */
#include "admin/narzedzia_admini.h"
#include "folder_testowy.h"
#include "history/historia.h"
#include "platform/bledy.h"
#include "platform/platforma_qt.h"
#include "platform/platforma_skryptowa.h"
#include "serwer_http.h"
#include "ui_narzedzia_admini.h"
#include "ustawienia.h"

#include <QDir>
#include <QNetworkProxy>
#include <QtTest>

namespace {

// Builds the full expected text, carriage return included, since the tests compare it character by
// character. linia3 is the third line of the downloaded file, shown to the user as it stands.
QString Wiadomosc(const char *rodzaj, const QString &linia3)
{
    return QStringLiteral("Na stronie ") + QString::fromUtf8(Ustawienia::AdresProducenta) +
           QStringLiteral(" znajduję się nowa, ") + QString::fromUtf8(rodzaj) +
           QStringLiteral(" aktualizacja programu.\rPobierz aktualną wersje programu ") + linia3;
}

} // namespace

class TestNarzedzi : public QObject
{
    Q_OBJECT

private slots:
    // Keeps a proxy configured on the machine from taking the requests meant for the local server.
    void initTestCase() { QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy); }
    // Qt Test runs init and cleanup around each data row, so a row starts with a fresh script.
    void init() { UstawPlatforme(&m_skrypt); }
    void cleanup()
    {
        // Also drops the download function, whose captures refer to locals of the test that has
        // just ended.
        m_skrypt = PlatformaSkryptowa();
        UstawPlatforme(nullptr);
    }

    void aktualizacja_data();
    void aktualizacja();
    void bezPolaczenia_data();
    void bezPolaczenia();
    void brakZnacznikaWersji();
    void operacje_data();
    void operacje();
    void wskazowkiOperacji();

private:
    PlatformaSkryptowa m_skrypt;
};

void TestNarzedzi::aktualizacja_data()
{
    QTest::addColumn<int>("tryb");
    QTest::addColumn<QByteArray>("tresc");
    QTest::addColumn<QString>("komunikat"); // empty: no box at all
    const QString brak = QStringLiteral("Brak informacji o nowych wersjach tego programu.");
    QTest::newRow("current") << int(SerwerHttp::Plik) << QByteArray("1.61\nk\nhttp://example.com/p\n")
                             << "Posiadasz aktualną wersje programu.";
    QTest::newRow("free update, CR LF, further lines ignored")
        << int(SerwerHttp::Plik) << QByteArray("1.61\r\nd\r\nz witryny\r\nx\r\n")
        << Wiadomosc("darmowa", "z witryny");
    // A different version is announced as paid whatever the kind says; the letter d makes an
    // update free only when the version is the same.
    QTest::newRow("paid update even with d")
        << int(SerwerHttp::Plik) << QByteArray("1.62\nd\nz witryny") << Wiadomosc("płatna", "z witryny");
    // The kind is matched exactly. A well-formed file of the same version with an unknown kind
    // ends in silence, unlike a malformed file, which gives the "no information" box.
    QTest::newRow("K in capitals") << int(SerwerHttp::Plik) << QByteArray("1.61\nK\nx\n") << QString();
    QTest::newRow("trailing space") << int(SerwerHttp::Plik) << QByteArray("1.61\nk \nx\n") << QString();
    // Only a well-formed file speaks of versions: three lines, a version stamp first.
    QTest::newRow("empty file") << int(SerwerHttp::Plik) << QByteArray() << brak;
    QTest::newRow("an error page") << int(SerwerHttp::Plik)
                                   << QByteArray("<!DOCTYPE html>\n<html><body>\nNot found\n</body></html>\n")
                                   << brak;
    QTest::newRow("a short tag first") << int(SerwerHttp::Plik) << QByteArray("<html>\n<p>\nx\n") << brak;
    QTest::newRow("two lines") << int(SerwerHttp::Plik) << QByteArray("1.62\nd\n") << brak;
    QTest::newRow("no kind") << int(SerwerHttp::Plik) << QByteArray("1.62\n\nz witryny\n") << brak;
    // This stamp has 12 characters, while the version in wer.dat is written as a field of 10.
    QTest::newRow("stamp too long") << int(SerwerHttp::Plik) << QByteArray("1.62-beta-12\nd\nz witryny\n")
                                    << brak;
    QTest::newRow("Windows-1250 and a long line 3")
        << int(SerwerHttp::Plik) << QByteArray("1.0\nk\n") + QByteArray(300, 'w') + "\xb9"
        << Wiadomosc("płatna", QString(300, QLatin1Char('w')) + QStringLiteral("ą"));
    QTest::newRow("404") << int(SerwerHttp::Brak404) << QByteArray() << brak;
    QTest::newRow("no answer: timeout") << int(SerwerHttp::Milczenie) << QByteArray() << brak;
    // The content exceeds 64 * 1024 = 65536 bytes, so the download must fail although its first
    // two lines are valid.
    QTest::newRow("larger than the cap")
        << int(SerwerHttp::Plik) << QByteArray("1.61\nk\n") + QByteArray(70000, 'x') << brak;
}

void TestNarzedzi::aktualizacja()
{
    QFETCH(int, tryb);
    QFETCH(QByteArray, tresc);
    QFETCH(QString, komunikat);
    FolderTestowy f;
    ZapiszPlik(f.plik("Admini/wer.dat"), OczekiwanePole(10, "1.61"));
    // Stands for an earlier download, so that the end of the test can tell a replaced file from
    // one left alone.
    ZapiszPlik(f.plik("Admini/16.txt"), "stary");

    SerwerHttp serwer;
    serwer.tryb = SerwerHttp::Tryb(tryb);
    serwer.tresc = tresc;
    PlatformaQt qt;
    // Short enough to keep the row with the silent server quick; the elapsed time is checked
    // against it below.
    qt.czasPobieraniaMs = 1500;
    // The window asks for the build's address; the download itself goes to the local server.
    m_skrypt.pobieranie = [&](const QString &, const QString &plik) {
        return qt.Pobierz(serwer.adres("/16.txt"), plik);
    };
    m_skrypt.polaczenie = PolaczenieSiec;

    Tnarzedzia_f okno;
    okno.FormCreate();
    QElapsedTimer czas;
    czas.start();
    okno.ui()->SpeedButton3->click();

    // Exactly one request, for the configured address, even though the bytes came from the local
    // server.
    QCOMPARE(m_skrypt.pobrane, QStringList{QString::fromUtf8(Ustawienia::AdresAktualizacji)});
    QVERIFY2(m_skrypt.bledy.isEmpty(), qPrintable(m_skrypt.bledy.join('\n')));
    if (komunikat.isEmpty()) {
        QVERIFY(m_skrypt.komunikaty.isEmpty());
    } else {
        QCOMPARE(m_skrypt.komunikaty.size(), 1);
        QCOMPARE(m_skrypt.komunikaty.at(0).tytul, QStringLiteral("Informacja"));
        QCOMPARE(m_skrypt.komunikaty.at(0).tekst, komunikat);
        QCOMPARE(m_skrypt.komunikaty.at(0).przyciski, Przyciski::OK);
    }
    // Shows that the window waited for the time limit and did not fail at once for another reason.
    // The bound is 100 ms below the limit of 1500 to allow for timer inaccuracy.
    if (tryb == SerwerHttp::Milczenie)
        QVERIFY(czas.elapsed() >= 1400);
    // A good file stays behind; a failed download leaves the older copy whole.
    const bool pobrano = tryb == SerwerHttp::Plik && tresc.size() <= 64 * 1024;
    QCOMPARE(CzytajPlik(f.plik("Admini/16.txt")), pobrano ? tresc : QByteArray("stary"));
}

void TestNarzedzi::bezPolaczenia_data()
{
    // The state is a set of bit flags. A proxy flag alone does not count as a connection; a modem
    // or a local network does, with or without a proxy.
    QTest::addColumn<int>("stan");
    QTest::addColumn<bool>("sprawdza");
    QTest::newRow("none") << 0 << false;
    QTest::newRow("proxy alone") << int(PolaczenieProxy) << false;
    QTest::newRow("modem") << int(PolaczenieModem) << true;
    QTest::newRow("local network and proxy") << int(PolaczenieSiec | PolaczenieProxy) << true;
}

void TestNarzedzi::bezPolaczenia()
{
    QFETCH(int, stan);
    QFETCH(bool, sprawdza);
    FolderTestowy f;
    ZapiszPlik(f.plik("Admini/wer.dat"), OczekiwanePole(10, "1.61"));
    m_skrypt.polaczenie = stan;
    Tnarzedzia_f okno;
    okno.FormCreate();
    okno.SprawdzAktualizacje();
    QCOMPARE(m_skrypt.pobrane.size(), sprawdza ? 1 : 0);
    // The scripted download fails, so a check that goes on reports it; without a connection it is silent.
    QCOMPARE(m_skrypt.komunikaty.size(), sprawdza ? 1 : 0);
}

void TestNarzedzi::brakZnacznikaWersji()
{
    // No wer.dat is written here, so the installed version cannot be read although the download
    // succeeds.
    FolderTestowy f;
    m_skrypt.polaczenie = PolaczenieSiec;
    m_skrypt.pobieranie = [](const QString &, const QString &plik) {
        ZapiszPlik(plik, "1.61\nk\n");
        return true;
    };
    Tnarzedzia_f okno;
    okno.FormCreate();
    // Calls the check inside the program's event guard, as its exception would otherwise end the
    // test. False means that the guard caught an error, which is then looked for in the script.
    QVERIFY(!ObsluzZdarzenie([&] { okno.SprawdzAktualizacje(); }));
    QCOMPARE(m_skrypt.komunikaty.size(), 1);
    QVERIFY(m_skrypt.bledy.value(0).startsWith(QStringLiteral("File not found\n")));
}

void TestNarzedzi::operacje_data()
{
    QTest::addColumn<int>("operacja"); // 0 none, 3 or 4
    QTest::addColumn<bool>("tak");
    QTest::addColumn<QString>("folder"); // a file that is a non-empty folder, so it cannot be deleted
    QTest::addColumn<QStringList>("usuniete");
    QTest::addColumn<QStringList>("komunikaty");
    // The order matters: it is the order of deletion that the row with an undeletable register
    // file relies on.
    const QStringList rejestr{"Admini/data_ar.dat", "Admini/data_adr.dat", "Admini/data_or.dat",
                              "Admini/data_odr.dat"};
    const QString pytanie = QStringLiteral("Wykonać wskazaną operację ?");
    const QString koniec = QStringLiteral("Wybrana operacja została zakończona");
    QTest::newRow("history") << 3 << true << "" << QStringList{"Admini/historia.dat"}
                             << QStringList{pytanie, koniec};
    QTest::newRow("archiving register") << 4 << true << "" << rejestr << QStringList{pytanie, koniec};
    // Nothing chosen, nothing done: no question and no word of success.
    QTest::newRow("none selected") << 0 << true << "" << QStringList() << QStringList{BrakOperacji};
    QTest::newRow("answer no") << 3 << false << "" << QStringList() << QStringList{pytanie};
    QTest::newRow("history cannot be deleted")
        << 3 << true << "Admini/historia.dat" << QStringList{"Admini/historia.dat"}
        << QStringList{pytanie, OperacjaNieudana("/Admini/historia.dat")};
    // Erasing stops at the first failure: the two files before data_or.dat are gone, while
    // data_odr.dat after it remains.
    QTest::newRow("a register file cannot be deleted")
        << 4 << true << "Admini/data_or.dat" << QStringList{"Admini/data_ar.dat", "Admini/data_adr.dat"}
        << QStringList{pytanie, OperacjaNieudana("/Admini/data_or.dat")};
}

void TestNarzedzi::operacje()
{
    QFETCH(int, operacja);
    QFETCH(bool, tak);
    QFETCH(QString, folder);
    QFETCH(QStringList, usuniete);
    QFETCH(QStringList, komunikaty);
    FolderTestowy f;
    const QByteArray staraHistoria = OczekiwanePole(15, "01/01/2020") + OczekiwanePole(15, "10:00:00") +
                                     OczekiwanePole(15, "41") + QByteArray(31, '\7');
    ZapiszPlik(f.plik("Admini/historia.dat"), staraHistoria);
    const QStringList wszystkie{"Admini/data_ar.dat", "Admini/data_adr.dat", "Admini/data_or.dat",
                                "Admini/data_odr.dat"};
    for (const QString &plik : wszystkie)
        ZapiszPlik(f.plik(plik), OczekiwanePole(10, "2024-01-01"));
    // The stored counter is 41 and loading counts the present run, hence 42. Without this step the
    // later reset to 1 would prove little.
    historia().PobierzDane(f.sciezka(), QDateTime(QDate(2024, 3, 5), QTime(10, 0, 0)));
    QCOMPARE(historia().biezacy().LicznikUruchomien, QStringLiteral("42"));
    if (!folder.isEmpty()) {
        // A file cannot be made undeletable portably, but a folder with something in it at the
        // same path resists deletion. It still exists afterwards, so it leaves the list of
        // expected deletions.
        QFile::remove(f.plik(folder));
        QVERIFY(QDir().mkpath(f.plik(folder + "/w_srodku")));
        usuniete.removeAll(folder);
    }

    Tnarzedzia_f okno;
    okno.FormCreate();
    // For 0 neither option is clicked, which leaves the window with nothing selected.
    if (operacja == 3)
        okno.ui()->op3->click();
    else if (operacja == 4)
        okno.ui()->op4->click();
    // Moved on by a day after the history was loaded, so the new record's date and time can come
    // only from the moment of erasure.
    m_skrypt.teraz = QDateTime(QDate(2024, 3, 6), QTime(11, 22, 33));
    m_skrypt.odpowiedzi = {tak ? Odpowiedz::Tak : Odpowiedz::Nie};
    okno.ui()->SpeedButton2->click();

    QStringList pokazane;
    // The temporary folder's path differs from run to run; cutting it out leaves "/Admini/..." as
    // the rows expect.
    for (const PlatformaSkryptowa::Pokazany &k : m_skrypt.komunikaty)
        pokazane << QString(k.tekst).replace(f.sciezka(), QString());
    QCOMPARE(pokazane, komunikaty);
    for (const QString &plik : wszystkie)
        QCOMPARE(QFile::exists(f.plik(plik)), !usuniete.contains(plik));
    if (operacja == 3 && tak && folder.isEmpty()) {
        // Erased and started afresh: this run now counts as the first, at the time of the erasure.
        QCOMPARE(CzytajPlik(f.plik("Admini/historia.dat")), QByteArray(79, '\0'));
        QCOMPARE(historia().biezacy().LicznikUruchomien, QStringLiteral("1"));
        QCOMPARE(historia().biezacy().DataUruchomienia, QStringLiteral("06/03/2024"));
        QCOMPARE(historia().biezacy().CzasUruchomienia, QStringLiteral("11:22:33"));
    } else if (folder != QLatin1String("Admini/historia.dat")) {
        // The old history must survive byte for byte in the other cases. The excluded row has a
        // folder in place of the file, so there is nothing to read.
        QCOMPARE(CzytajPlik(f.plik("Admini/historia.dat")), staraHistoria);
    }
}

void TestNarzedzi::wskazowkiOperacji()
{
    // The hint sits on the button that carries out the operation and changes with the chosen
    // option. No data files are needed, as nothing is executed.
    Tnarzedzia_f okno;
    okno.ui()->op3->click();
    QCOMPARE(okno.ui()->SpeedButton2->toolTip(),
             QStringLiteral("Operacja wyzeruje dane dotyczące historii uruchomień programu\nPoprzednie "
                            "informacje ulegną skasowaniu"));
    okno.ui()->op4->click();
    QCOMPARE(okno.ui()->SpeedButton2->toolTip(),
             QStringLiteral("Operacja wyzeruje dane dotyczące archiwizacji programu\nPoprzednie informacje "
                            "ulegną skasowaniu"));
}

QTEST_MAIN(TestNarzedzi)
#include "tst_narzedzia.moc"
