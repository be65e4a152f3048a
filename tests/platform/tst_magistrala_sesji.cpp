// The session bus connected on a side thread from the program's first line: Qt still takes the main
// thread for its own, the window gets the same connection and its replies, the next step on that
// thread comes after the connection, and without a bus nothing waits; the test platforms are left
// without it.
#include "platform/magistrala_sesji.h"
#include "platform/praca_startowa.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QTimer>
#include <QtTest>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

const char *const StartProgramu = "--start-programu";

// The session bus the started program finds: a bus daemon, a socket that never answers, nothing.
enum class Magistrala { Dziala, Milczy, Brak };

QStringList ostrzezenia;

void ZbierajOstrzezenia(QtMsgType typ, const QMessageLogContext &, const QString &tekst)
{
    if (typ != QtDebugMsg && typ != QtInfoMsg)
        ostrzezenia << tekst;
}

// The start as the program makes it, in a process of its own (QApplication comes once per process).
// Prints what the window would find, one "name=value" a line.
int StartJakWProgramie(int argc, char *argv[])
{
    qInstallMessageHandler(ZbierajOstrzezenia);
    // The connection as the program makes it, then a step after it on the same thread.
    QElapsedTimer odStartu;
    odStartu.start();
    std::atomic<qint64> nastepnyKrok = -1;
    PracaStartowa praca({PolaczZMagistralaSesji, [&] { nastepnyKrok = odStartu.elapsed(); }});
    const bool rozpoczete = praca.rozpoczeta();
    // As on a busy machine: the side thread reaches Qt first (with a slow bus it is still there).
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    QGuiApplication aplikacja(argc, argv); // offscreen, from the environment
    QDBusConnection polaczenie = QDBusConnection::sessionBus();
    praca.zaczekaj();

    // A call answered through the main thread's event loop, as the accessibility bridge makes them.
    uint proces = 0;
    if (polaczenie.isConnected()) {
        QDBusMessage pytanie = QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
            QStringLiteral("org.freedesktop.DBus"), QStringLiteral("GetConnectionUnixProcessID"));
        pytanie << polaczenie.baseService();
        QDBusPendingCallWatcher obserwator(polaczenie.asyncCall(pytanie));
        QEventLoop petla;
        QObject::connect(&obserwator, &QDBusPendingCallWatcher::finished, &petla, &QEventLoop::quit);
        QTimer::singleShot(10000, &petla, &QEventLoop::quit);
        petla.exec();
        if (obserwator.isFinished())
            proces = QDBusPendingReply<uint>(obserwator).value();
    }
    QTextStream wyjscie(stdout);
    wyjscie << "rozpoczete=" << int(rozpoczete) << '\n'
            << "polaczona=" << int(polaczenie.isConnected()) << '\n'
            << "nazwa=" << polaczenie.name() << '\n'
            << "proces=" << proces << '\n'
            << "nastepny_krok_ms=" << nastepnyKrok << '\n'
            << "ostrzezenia=" << ostrzezenia.join(QLatin1Char('|')) << '\n';
    return 0;
}

} // namespace

class TestMagistraliSesji : public QObject
{
    Q_OBJECT

private slots:
    void platforma_data();
    void platforma();
    void startPrzedAplikacja_data();
    void startPrzedAplikacja();
};

// Started where Qt's desktop services use the bus, whichever way the platform is asked for.
void TestMagistraliSesji::platforma_data()
{
    QTest::addColumn<QStringList>("argumenty");
    QTest::addColumn<QString>("zmienna"); // QT_QPA_PLATFORM; null: not set
    QTest::addColumn<bool>("zMagistrala");

    QTest::newRow("the desktop's default") << QStringList() << QString() << true;
    QTest::newRow("X11") << QStringList() << QStringLiteral("xcb") << true;
    QTest::newRow("Wayland, else X11") << QStringList() << QStringLiteral("wayland;xcb") << true;
    QTest::newRow("Wayland on EGL") << QStringList() << QStringLiteral("wayland-egl") << true;
    QTest::newRow("offscreen") << QStringList() << QStringLiteral("offscreen") << false;
    QTest::newRow("minimal with options") << QStringList() << QStringLiteral("minimal:enable_fonts") << false;
    QTest::newRow("argument over the variable")
        << QStringList{QStringLiteral("-platform"), QStringLiteral("offscreen")} << QStringLiteral("xcb")
        << false;
    QTest::newRow("two dashes") << QStringList{QStringLiteral("--platform"), QStringLiteral("xcb")}
                                << QStringLiteral("offscreen") << true;
    QTest::newRow("the last one counts")
        << QStringList{QStringLiteral("-platform"), QStringLiteral("offscreen"), QStringLiteral("-platform"),
                       QStringLiteral("xcb")}
        << QString() << true;
    QTest::newRow("a name missing after it")
        << QStringList{QStringLiteral("-platform")} << QStringLiteral("offscreen") << false;
}

void TestMagistraliSesji::platforma()
{
    QFETCH(QStringList, argumenty);
    QFETCH(QString, zmienna);
    QFETCH(bool, zMagistrala);

    const QByteArray poprzednia = qgetenv("QT_QPA_PLATFORM");
    if (zmienna.isNull())
        qunsetenv("QT_QPA_PLATFORM");
    else
        qputenv("QT_QPA_PLATFORM", zmienna.toUtf8());
    QList<QByteArray> bajty{QByteArrayLiteral("razarad")};
    for (const QString &a : argumenty)
        bajty << a.toUtf8();
    std::vector<char *> argv;
    for (QByteArray &b : bajty)
        argv.push_back(b.data());
    argv.push_back(nullptr);
    const QString platforma = ZadanaPlatforma(int(bajty.size()), argv.data());
    qputenv("QT_QPA_PLATFORM", poprzednia);

    QCOMPARE(PlatformaUzywaMagistraliSesji(platforma), zMagistrala);
}

void TestMagistraliSesji::startPrzedAplikacja_data()
{
    QTest::addColumn<Magistrala>("magistrala");
    QTest::newRow("a session bus") << Magistrala::Dziala;
    // Still connecting while QApplication is built, and hung up on half a second later.
    QTest::newRow("a bus slow to answer") << Magistrala::Milczy;
    QTest::newRow("no bus") << Magistrala::Brak;
}

void TestMagistraliSesji::startPrzedAplikacja()
{
    QFETCH(Magistrala, magistrala);

    const QTemporaryDir katalog; // also the session's runtime folder: Qt warns without one of its own
    QVERIFY(katalog.isValid());
    QString adres = QStringLiteral("unix:path=") + katalog.filePath(QStringLiteral("brak"));
    QProcess demon;
    const auto koniecDemona = qScopeGuard([&demon] {
        demon.terminate();
        demon.waitForFinished(10000);
    });
    QLocalServer milczaca;
    QList<QLocalSocket *> rozmowy;
    if (magistrala == Magistrala::Dziala) {
        demon.start(QStringLiteral("dbus-daemon"), {QStringLiteral("--session"), QStringLiteral("--nofork"),
                                                    QStringLiteral("--print-address")});
        if (!demon.waitForStarted(10000))
            QSKIP("dbus-daemon is not installed");
        QVERIFY(demon.waitForReadyRead(10000));
        adres = QString::fromUtf8(demon.readLine()).trimmed();
        QVERIFY2(adres.startsWith(QLatin1String("unix:")), qPrintable(adres));
    } else if (magistrala == Magistrala::Milczy) {
        QVERIFY(milczaca.listen(katalog.filePath(QStringLiteral("magistrala"))));
        adres = QStringLiteral("unix:path=") + milczaca.fullServerName();
        connect(&milczaca, &QLocalServer::newConnection, &milczaca, [&] {
            while (QLocalSocket *rozmowa = milczaca.nextPendingConnection()) {
                rozmowy << rozmowa;
                QTimer::singleShot(500, rozmowa, &QLocalSocket::abort);
            }
        });
    }

    QProcess start;
    QProcessEnvironment srodowisko = QProcessEnvironment::systemEnvironment();
    srodowisko.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), adres);
    srodowisko.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    srodowisko.insert(QStringLiteral("XDG_RUNTIME_DIR"), katalog.path());
    start.setProcessEnvironment(srodowisko);
    start.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(StartProgramu)});
    QVERIFY(start.waitForStarted(10000));
    const qint64 proces = start.processId();
    QElapsedTimer czas;
    czas.start();
    while (!start.waitForFinished(20) && czas.elapsed() < 60000)
        QCoreApplication::processEvents(); // the silent bus answers its callers
    QCOMPARE(start.state(), QProcess::NotRunning);
    QCOMPARE(start.exitStatus(), QProcess::NormalExit);
    QCOMPARE(start.exitCode(), 0);

    QHash<QString, QString> wynik;
    for (const QString &linia : QString::fromUtf8(start.readAllStandardOutput()).split(QLatin1Char('\n')))
        if (const qsizetype rowne = linia.indexOf(QLatin1Char('=')); rowne > 0)
            wynik.insert(linia.left(rowne), linia.mid(rowne + 1));
    QCOMPARE(wynik.value(QStringLiteral("rozpoczete")), QStringLiteral("1"));
    // Qt warns, among others, when QApplication finds another thread taken for the main one.
    QCOMPARE(wynik.value(QStringLiteral("ostrzezenia")), QString());
    QVERIFY(wynik.value(QStringLiteral("nastepny_krok_ms")).toLongLong() >= 0);
    if (magistrala == Magistrala::Milczy) { // one connection, the window and the next step waiting for it
        QCOMPARE(rozmowy.size(), 1);
        QVERIFY2(wynik.value(QStringLiteral("nastepny_krok_ms")).toLongLong() >= 400,
                 qPrintable(wynik.value(QStringLiteral("nastepny_krok_ms"))));
    }
    if (magistrala != Magistrala::Dziala) {
        QCOMPARE(wynik.value(QStringLiteral("polaczona")), QStringLiteral("0"));
        return;
    }
    QCOMPARE(wynik.value(QStringLiteral("polaczona")), QStringLiteral("1"));
    QCOMPARE(wynik.value(QStringLiteral("nazwa")), QStringLiteral("qt_default_session_bus"));
    // The bus knows the connection for this process's own.
    QCOMPARE(wynik.value(QStringLiteral("proces")), QString::number(proces));
}

int main(int argc, char *argv[])
{
    if (argc > 1 && qstrcmp(argv[1], StartProgramu) == 0)
        return StartJakWProgramie(argc, argv);
    QGuiApplication aplikacja(argc, argv);
    TestMagistraliSesji test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_magistrala_sesji.moc"
