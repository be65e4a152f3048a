/*
 * Exercises the main window from start-up to exit against files in a test folder, with message
 * boxes, colour choices and the clock supplied by a scripted platform. A test first writes the
 * files it needs and queues answers in t.skrypt, then calls uruchom, which builds the window over
 * that folder, and then clicks widgets or calls Timer1Timer. It checks three things afterwards:
 * what the widgets and grids show, which boxes were recorded, and the exact bytes on disk. The
 * order matters, because files and answers must be in place before the step that consumes them.
 * The helpers at the top build the expected byte layouts, so a change to a file format has to be
 * made there as well as in the offsets used inside the tests.
 */
#include "app/uruchomienie.h"
#include "calc/liczby.h"
#include "okno_testowe.h"
#include "platform/bledy.h"
#include "platform/pliki.h"

#include <QDir>
#include <QDirIterator>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QtTest>
#include <cstring>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Every file under the folder, relative, sorted.
QStringList Pliki(const QString &folder)
{
    // Directories are not listed, so an empty folder left by a start does not show up in a
    // comparison. The sort uses the same QString order as the keys of a QMap, which lets the
    // result be compared directly with the keys of PlikiDomyslne.
    QStringList wynik;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        wynik.append(QDir(folder).relativeFilePath(it.next()));
    wynik.sort();
    return wynik;
}

QByteArray Slot(int n, const QString &tekst)
{
    // The text is turned into Latin-1, so this helper suits ASCII paths and names. Polish letters
    // outside Latin-1, such as ź, need OczekiwanePole with the raw bytes, as panelNazw does.
    return OczekiwanePole(n, tekst.toLatin1());
}

// The default files of a first start, built from their layouts.
QMap<QString, QByteArray> PlikiDomyslne(const QString &folder)
{
    // The keys are relative paths, spelt with the same case as the folders on disk.
    QMap<QString, QByteArray> pliki;
    // The record is made of 201-byte text slots, 200 characters and one more byte. Five of them
    // fill offsets 0 to 1004, the bytes from 1005 to 10250 stay zero, and the last slot starts at
    // 10452 - 201 = 10251. QByteArray::replace would shift everything behind a slot of another
    // length, so each piece must be exactly 201 bytes.
    QByteArray brevin(10452, '\0');
    brevin.replace(0, 201, Slot(200, folder + "/"));
    brevin.replace(201, 201, Slot(200, folder + "/Admini/*.*"));
    brevin.replace(402, 201, Slot(200, folder + "/Notatki/*.*"));
    brevin.replace(603, 201, Slot(200, folder + "/Razarad/*.*"));
    brevin.replace(804, 201, Slot(200, folder + "/Terminarz/*.*"));
    brevin.replace(10251, 201, Slot(200, folder));
    pliki["brevin_config.dat"] = brevin;
    pliki["Admini/historia.dat"] = QByteArray(79, '\0');
    pliki["Admini/wer.dat"] = Slot(10, "1.61");
    // One mode byte and two 201-byte slots give 403 bytes: the program's own folder, then the
    // server folder, empty here. Byte 1 stands for local mode and byte 2 for network mode in the
    // tests below.
    pliki["Admini/siec.dat"] = QByteArray(1, '\1') + Slot(200, folder) + Slot(200, QString());
    // Ten names of 31 bytes each. Table n starts at (n - 1) * 31, so the one default name, that of
    // table 2, sits at offset 31.
    QByteArray nazwy(310, '\0');
    nazwy.replace(31, 31, Slot(30, "Razarad umowne"));
    pliki["RAZARAD/nazwy.dat"] = nazwy;
    for (int n = 1; n <= 10; ++n) {
        pliki[QStringLiteral("RAZARAD/kolor%1.dat").arg(n)] = QByteArray(4, '\0');
        // A table is stored by columns: 4 columns of 200 rows of 12 bytes, 4 * 200 * 12 = 9600. A
        // cell is at column * 2400 + row * 12, so the rate of the first row (column 3) is at 7200.
        // The Lp column of the grid is not part of the file.
        pliki[QStringLiteral("RAZARAD/razarad%1.dat").arg(n)] = QByteArray(9600, '\0');
    }
    return pliki;
}

void UstawWiersz(Todsetki_f &okno, int wiersz, const QStringList &komorki)
{
    // Cells are addressed column first, then row, and a list shorter than the grid leaves the
    // remaining columns untouched.
    for (int k = 0; k < komorki.size(); ++k)
        okno.od.ustawKomorke(k, wiersz, komorki.at(k));
}

// A window whose table 1 holds one row at 10 %, saved; the box of the save is forgotten.
Todsetki_f &ZZapisanaTabela(OknoTestowe &t)
{
    // The fixture owns the window, so the returned reference is good only while t lives and its
    // window is not reset.
    Todsetki_f &okno = t.uruchom();
    UstawWiersz(okno, 0, {"2007-01-01", "", "365", "10"});
    // Saving through the button makes the grid and razarad1.dat agree, so an edit made later is
    // the only unsaved change. The file then holds the rate 10 that the callers compare against.
    t.ui().sb->click();
    // Clearing the recorded boxes lets callers count questions from zero.
    t.skrypt.komunikaty.clear();
    return okno;
}

} // namespace

// Qt Test runs the private slots one after another, and a slot ending in _data fills the rows for
// the test of the same name. The class has no fields: a test builds its own fixture, so none
// depends on what an earlier one left behind.
class TestOknaGlownego : public QObject
{
    Q_OBJECT

private slots:
    void pierwszyStartTworzyPlikiDomyslne();
    void drugiStartNicNieTworzy();
    void startBezAdmini();
    void startPoBledachPomocniczych_data();
    void startPoBledachPomocniczych();
    void przerwanyStartZnaFolder();
    void limitRozmiaruPlikuToPelnyDysk();
    void przeniesionyProgram_data();
    void przeniesionyProgram();
    void serwerNiedostepny_data();
    void serwerNiedostepny();
    void bazySieciowe();
    void odswiezaniePrzyciskowISum();
    void odswiezanieTabeliUmownej();
    void sumyPrzepelnione();
    void wyborEdycjaIZapisTabeli();
    void nieudanyOdczytTabeliZostawiaSiatke();
    void niezapisaneZmianyTabeli_data();
    void niezapisaneZmianyTabeli();
    void niezapisaneZmianyPrzyKoncu_data();
    void niezapisaneZmianyPrzyKoncu();
    void przewinietaTabelaOdGory();
    void kolorTabeli();
    void panelNazw();
    void panelAktualizacji();
    void filtrKlawiszySiatki();
    void naglowekKalendarza_data();
    void naglowekKalendarza();
    void koniec_data();
    void koniec();
    void nieudanyZapisHistoriiPrzyKoncu();
};

void TestOknaGlownego::pierwszyStartTworzyPlikiDomyslne()
{
    OknoTestowe t;
    Todsetki_f &okno = t.uruchom();
    // The joined error texts are the failure message, so a failed start says what went wrong.
    QVERIFY2(t.skrypt.komunikaty.isEmpty(), qPrintable(t.skrypt.bledy.join('\n')));
    const QMap<QString, QByteArray> oczekiwane = PlikiDomyslne(t.folder.sciezka());
    // The lists of names are compared before the contents, which catches a surplus file as well as
    // an absent one; the loop after it would miss a surplus file.
    QCOMPARE(Pliki(t.folder.sciezka()), QStringList(oczekiwane.keys()));
    for (auto it = oczekiwane.cbegin(); it != oczekiwane.cend(); ++it)
        QVERIFY2(CzytajPlik(t.folder.plik(it.key())) == it.value(), qPrintable(it.key()));

    QCOMPARE(t.ui().r2->text(), QStringLiteral("Razarad umowne"));
    for (QRadioButton *r : {t.ui().r1, t.ui().r3, t.ui().r10})
        QCOMPARE(r->text(), QString());
    QVERIFY(t.ui().r1->isChecked());
    QVERIFY(t.ui().kp1->isChecked());
    // The fixture's default clock stands at 5 March 2024, 10:15:30, which is where the dates and
    // times expected here and in later tests come from.
    QCOMPARE(t.ui().dodnia->text(), QStringLiteral("2024-03-05"));
    QCOMPARE(okno.DataDzisiejsza, QStringLiteral("2024-03-05"));
    QCOMPARE(okno.KatalogBazy, t.folder.sciezka());
    QCOMPARE(t.ui().Label28->text(), QStringLiteral("Podłączono bazy lokalne"));
    // Row 0 holds the headings in pam, and in nazwy the names start at row 1, so table n is at row
    // n. In od, row 0 is already the first data row.
    QCOMPARE(okno.pam.komorka(1, 0), QStringLiteral("Należność"));
    QCOMPARE(okno.pam.komorka(5, 0), QStringLiteral("Ile dni"));
    QCOMPARE(okno.nazwy.komorka(0, 10), QStringLiteral("Opcja nr 10"));
    QCOMPARE(okno.nazwy.komorka(1, 2), QStringLiteral("Razarad umowne"));
    QCOMPARE(okno.od.komorka(0, 0), QString());
    QCOMPARE(okno.od.kolorTekstu(), QColor(Qt::black));
    // Other tests call Timer1Timer directly instead of waiting for this 100 ms timer, so this is
    // the place that checks it is really started.
    QVERIFY(okno.Timer1->isActive());
    QCOMPARE(okno.Timer1->interval(), 100);
}

void TestOknaGlownego::drugiStartNicNieTworzy()
{
    OknoTestowe t;
    t.uruchom();
    const QStringList poPierwszym = Pliki(t.folder.sciezka());
    const QByteArray brevin = CzytajPlik(t.folder.plik("brevin_config.dat"));
    // A table saved by the user survives the next start, and is loaded into the grid.
    QByteArray tabela(9600, '\0');
    // Column 0, row 0 is at offset 0; column 1, row 1 is at 2400 + 12 = 2412. The second row thus
    // gets a to-date without a from-date.
    tabela.replace(0, 12, OczekiwanePole(11, "2007-01-01"));
    tabela.replace(2400 + 12, 12, OczekiwanePole(11, "x"));
    ZapiszPlik(t.folder.plik("RAZARAD/razarad1.dat"), tabela);
    // Removing this one file shows that a later start recreates what is absent with the same
    // bytes, while the files that exist stay as they are.
    QFile::remove(t.folder.plik("brevin_config.dat"));
    // The first window is destroyed before the second start, and the folder is kept, so the new
    // window sees what a restarted program would see.
    t.okno.reset();

    Todsetki_f &okno = t.uruchom();
    QVERIFY(t.skrypt.komunikaty.isEmpty());
    QCOMPARE(Pliki(t.folder.sciezka()), poPierwszym);
    QCOMPARE(CzytajPlik(t.folder.plik("brevin_config.dat")), brevin);
    QCOMPARE(CzytajPlik(t.folder.plik("RAZARAD/razarad1.dat")), tabela);
    QCOMPARE(okno.od.komorka(0, 0), QStringLiteral("2007-01-01"));
    QCOMPARE(okno.od.komorka(4, 0), QStringLiteral("1"));
    // Row 2 has a to-date but no from-date: no Lp after the selection.
    QCOMPARE(okno.od.komorka(1, 1), QStringLiteral("x"));
    QCOMPARE(okno.od.komorka(4, 1), QString());
}

void TestOknaGlownego::startBezAdmini()
{
    // The last argument keeps the fixture from preparing the Admini folder, which is what makes
    // the two steps that write there fail.
    OknoTestowe t(QDateTime(QDate(2024, 3, 5), QTime(9, 0)), false);
    // The table folder does exist, so the absence of table files further down comes from the
    // start-up stopping and not from a folder that could not be written to.
    QDir(t.folder.sciezka()).mkdir("RAZARAD");
    Todsetki_f &okno = t.uruchom();
    // The history step's failure is shown and passed; the version stamp's stops the start-up.
    QCOMPARE(t.skrypt.bledy, QStringList({"File not found\n" + t.folder.sciezka() + "/Admini/historia.dat",
                                          "File not found\n" + t.folder.sciezka() + "/Admini/wer.dat"}));
    // Errors are recorded among the boxes too, so two errors and two boxes mean that nothing else
    // was shown.
    QCOMPARE(t.skrypt.komunikaty.size(), 2);
    // The window opens as far as it was set up; only the companion's file was written.
    QCOMPARE(t.ui().dodnia->text(), QString());
    // A complete start replaces this caption with the name read from nazwy.dat, "Razarad umowne".
    // The short text shows that the names were not loaded.
    QCOMPARE(t.ui().r2->text(), QStringLiteral("umowne"));
    QCOMPARE(Pliki(t.folder.sciezka()), QStringList({"brevin_config.dat"}));
    QCOMPARE(okno.KatalogBazy, t.folder.sciezka());
    // The state refresh still runs.
    QVERIFY(okno.Timer1->isActive());
    // Called by hand, the refresh must cope with a window whose set-up was cut short and still
    // show a zero sum in the 10-character format.
    okno.Timer1Timer();
    QCOMPARE(t.ui().nal->text(), QStringLiteral("      0.00"));
}

void TestOknaGlownego::startPoBledachPomocniczych_data()
{
    QTest::addColumn<bool>("historia"); // a damaged history file; otherwise the companion's file is a folder
    // Both rows break a step that comes before the choice of data location, one by a file that is
    // too short and one by a path that cannot be opened as a file.
    QTest::newRow("uszkodzona historia") << true;
    QTest::newRow("brevin_config.dat jest folderem") << false;
}

void TestOknaGlownego::startPoBledachPomocniczych()
{
    // The error is shown and the data location is still decided: network mode stays network mode.
    QFETCH(bool, historia);
    OknoTestowe t;
    const QString siec = t.folder.plik("serwer");
    QDir(t.folder.sciezka()).mkpath("serwer/Admini");
    QDir(t.folder.sciezka()).mkpath("serwer/RAZARAD");
    ZapiszPlik(siec + "/Admini/siec.dat", QByteArray(403, '\0'));
    // Mode byte 2, then the program's own folder, then the server folder. The first path matches
    // the real folder, so the question about a moved program does not come up.
    ZapiszPlik(t.folder.plik("Admini/siec.dat"),
               QByteArray(1, '\2') + Slot(200, t.folder.sciezka()) + Slot(200, siec));
    QString blad;
    if (historia) {
        // 20 bytes are fewer than the 79 of a history record, so the read runs past the end.
        ZapiszPlik(t.folder.plik("Admini/historia.dat"), QByteArray(20, 'x'));
        blad = "Read beyond end of file\n" + t.folder.plik("Admini/historia.dat");
    } else {
        QDir(t.folder.sciezka()).mkdir("brevin_config.dat");
        blad = "File access denied\n" + t.folder.plik("brevin_config.dat");
    }
    Todsetki_f &okno = t.uruchom();
    QCOMPARE(t.skrypt.bledy, QStringList({blad}));
    QCOMPARE(t.skrypt.komunikaty.size(), 1);
    QCOMPARE(okno.KatalogBazy, siec);
    QCOMPARE(t.ui().Label28->text(), QStringLiteral("Podłączono bazy sieciowe"));
    // The tables must be created on the server and not locally. A start that forgot the mode after
    // the error would put them in the working folder.
    QVERIFY(QFile::exists(siec + "/RAZARAD/razarad1.dat"));
    QVERIFY(!QFile::exists(t.folder.plik("RAZARAD/razarad1.dat")));
    QCOMPARE(t.ui().dodnia->text(), QStringLiteral("2024-03-05"));
}

void TestOknaGlownego::przerwanyStartZnaFolder()
{
    // A damaged history and a damaged data-location file: the start-up stops at the second, but
    // the base folder is the working folder, never the root, so the files are looked for and saved there.
    OknoTestowe t;
    // The sizes 3 and 5 fall short of the 79 and 403 bytes the two records need, so both reads
    // fail. The order of the two messages also pins the order of the steps.
    ZapiszPlik(t.folder.plik("Admini/historia.dat"), QByteArray(3, 'x'));
    ZapiszPlik(t.folder.plik("Admini/siec.dat"), QByteArray(5, '\1'));
    Todsetki_f &okno = t.uruchom();
    QCOMPARE(t.skrypt.bledy, QStringList({"Read beyond end of file\n" + t.folder.plik("Admini/historia.dat"),
                                          "Read beyond end of file\n" + t.folder.plik("Admini/siec.dat")}));
    QCOMPARE(okno.KatalogBazy, t.folder.sciezka());
    // The start stopped before the table files were made, so this click reports the absent
    // kolor1.dat as the third error. The full path in the message proves which base folder is
    // used.
    t.ui().r1->click();
    QCOMPARE(t.skrypt.bledy.value(2), "File not found\n" + t.folder.plik("RAZARAD/kolor1.dat"));
    okno.od.ustawKomorke(0, 0, QStringLiteral("2007-01-01"));
    // The save creates razarad1.dat although it did not exist, and the error count stays at 3, so
    // saving needs no earlier successful read.
    t.ui().sb->click();
    QCOMPARE(t.skrypt.bledy.size(), 3);
    QCOMPARE(CzytajPlik(t.folder.plik("RAZARAD/razarad1.dat")).mid(0, 12), OczekiwanePole(11, "2007-01-01"));
}

void TestOknaGlownego::limitRozmiaruPlikuToPelnyDysk()
{
    // Under a file-size limit a write must end in "Disk full", not in the death of the process.
    FolderTestowy folder;
    // The limit applies to a whole process and cannot be raised again by an ordinary one once the
    // hard limit is lowered. It is therefore set in a child, and the test process keeps its own.
    const pid_t dziecko = ::fork();
    QVERIFY(dziecko >= 0);
    if (dziecko == 0) {
        // Exceeding RLIMIT_FSIZE raises SIGXFSZ, whose default action ends the process. The write
        // can return an error only when that signal is not left at its default, and this is the
        // set-up under test.
        PrzygotujProces();
        // The record written below has 178857 bytes, far above 4096, so the limit is certain to be
        // met part of the way through.
        const rlimit limit{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        // The child reports through its exit status and leaves by _exit, which skips destructors
        // and exit handlers. The copies of the test objects it inherited must not be torn down
        // twice.
        try {
            ZapiszRekord(folder.plik("RAZARAD/duzy.zes"), QByteArray(178857, 'x'));
        } catch (const BladWeWy &e) {
            ::_exit(e.opis() == QLatin1String("Disk full") ? 0 : 2);
        }
        ::_exit(1);
    }
    int stan = 0;
    QCOMPARE(::waitpid(dziecko, &stan, 0), dziecko);
    // A child killed by a signal fails here with the name of the signal, so that case is told
    // apart from a wrong error text, which shows up as status 2.
    QVERIFY2(WIFEXITED(stan), WIFSIGNALED(stan) ? strsignal(WTERMSIG(stan)) : "");
    QCOMPARE(WEXITSTATUS(stan), 0); // 1: no error, 2: another error
}

void TestOknaGlownego::przeniesionyProgram_data()
{
    QTest::addColumn<bool>("tak");
    QTest::newRow("yes rewrites the local folder") << true;
    QTest::newRow("no ends without writing") << false;
}

void TestOknaGlownego::przeniesionyProgram()
{
    QFETCH(bool, tak);
    OknoTestowe t;
    // Local mode with a stored folder that differs from the real one, which is how a program
    // copied elsewhere finds its settings. The server path is filled in so the test can see that
    // it survives the rewrite.
    const QByteArray stary = QByteArray(1, '\1') + Slot(200, "/stary/folder") + Slot(200, "/mnt/serwer");
    ZapiszPlik(t.folder.plik("Admini/siec.dat"), stary);
    t.skrypt.odpowiedzi = {tak ? Odpowiedz::Tak : Odpowiedz::Nie};
    t.uruchom();
    // The scripted platform records the end of the program instead of ending the process, which is
    // why the test can go on and look at the files.
    QVERIFY(t.skrypt.zakonczono);
    QVERIFY(t.skrypt.bledy.isEmpty());
    QCOMPARE(t.skrypt.komunikaty.value(0).tytul, QStringLiteral("Informacja"));
    QVERIFY(t.skrypt.komunikaty.value(0).tekst.startsWith(QStringLiteral("Bazy danych nie są dostępne.\r")));
    QCOMPARE(t.skrypt.komunikaty.value(0).przyciski, Przyciski::TakNie);
    if (tak) {
        QCOMPARE(t.skrypt.komunikaty.size(), 2);
        QCOMPARE(t.skrypt.komunikaty.value(1).tekst, QStringLiteral("Uruchom ponownie program"));
        // Only the first path changes; the mode byte and the server path are carried over.
        QCOMPARE(CzytajPlik(t.folder.plik("Admini/siec.dat")),
                 QByteArray(1, '\1') + Slot(200, t.folder.sciezka()) + Slot(200, "/mnt/serwer"));
    } else {
        QCOMPARE(t.skrypt.komunikaty.size(), 1);
        QCOMPARE(CzytajPlik(t.folder.plik("Admini/siec.dat")), stary);
    }
    // The program ended inside the data-location check: no table files were made.
    QVERIFY(!QFile::exists(t.folder.plik("RAZARAD/razarad1.dat")));
}

void TestOknaGlownego::serwerNiedostepny_data()
{
    QTest::addColumn<bool>("tak");
    QTest::newRow("yes switches to local mode") << true;
    QTest::newRow("no ends without writing") << false;
}

void TestOknaGlownego::serwerNiedostepny()
{
    QFETCH(bool, tak);
    OknoTestowe t;
    // This folder is never created, so network mode has nothing to connect to.
    const QString siec = t.folder.plik("brak_serwera");
    const QByteArray zapisany = QByteArray(1, '\2') + Slot(200, t.folder.sciezka()) + Slot(200, siec);
    ZapiszPlik(t.folder.plik("Admini/siec.dat"), zapisany);
    t.skrypt.odpowiedzi = {tak ? Odpowiedz::Tak : Odpowiedz::Nie};
    t.uruchom();
    QVERIFY(t.skrypt.zakonczono);
    QVERIFY(t.skrypt.komunikaty.value(0).tekst.startsWith(
        QStringLiteral("Serwer baz danych nie jest dostępny.\r")));
    QCOMPARE(t.skrypt.komunikaty.value(0).przyciski, Przyciski::TakNie);
    QCOMPARE(t.skrypt.komunikaty.size(), tak ? 2 : 1);
    // A yes changes the first byte from 2 to 1 and leaves the other 402 bytes alone, so the server
    // path is still there for a later return to network mode.
    QCOMPARE(CzytajPlik(t.folder.plik("Admini/siec.dat")),
             tak ? QByteArray(1, '\1') + zapisany.mid(1) : zapisany);
}

void TestOknaGlownego::bazySieciowe()
{
    OknoTestowe t;
    const QString siec = t.folder.plik("serwer");
    // The shared folder as another workstation left it, its sub-folders spelt differently.
    QDir(t.folder.sciezka()).mkpath("serwer/ADMINI");
    // The program itself uses the spellings Admini and RAZARAD. On a case-sensitive file system it
    // has to find the existing folders regardless of case, and the checks below would fail if it
    // made a second folder beside them.
    QDir(t.folder.sciezka()).mkpath("serwer/Razarad");
    ZapiszPlik(siec + "/ADMINI/siec.dat", QByteArray(403, '\0'));
    ZapiszPlik(t.folder.plik("Admini/siec.dat"),
               QByteArray(1, '\2') + Slot(200, t.folder.sciezka()) + Slot(200, siec));
    Todsetki_f &okno = t.uruchom();
    QVERIFY2(t.skrypt.komunikaty.isEmpty(), qPrintable(t.skrypt.bledy.join('\n')));
    QVERIFY(!t.skrypt.zakonczono);
    QCOMPARE(okno.KatalogBazy, siec);
    QCOMPARE(t.ui().Label28->text(), QStringLiteral("Podłączono bazy sieciowe"));
    // The tables live in the network folder; the working folder keeps only its own files.
    QVERIFY(QFile::exists(siec + "/Razarad/razarad10.dat"));
    QVERIFY(QFile::exists(siec + "/Razarad/nazwy.dat"));
    QVERIFY(!QFile::exists(t.folder.plik("RAZARAD/razarad1.dat")));
    // The version stamp belongs to the workstation, so it is written locally even in network mode.
    QVERIFY(QFile::exists(t.folder.plik("Admini/wer.dat")));

    // Selecting and saving a table stays in the network folder.
    okno.od.ustawKomorke(0, 0, QStringLiteral("2007-01-01"));
    t.ui().r3->click();
    t.ui().r1->click();
    QCOMPARE(okno.KatalogBazy, siec);
    okno.od.ustawKomorke(0, 0, QStringLiteral("2007-01-01"));
    t.ui().sb->click();
    QCOMPARE(CzytajPlik(siec + "/Razarad/razarad1.dat").mid(0, 12), OczekiwanePole(11, "2007-01-01"));
}

void TestOknaGlownego::odswiezaniePrzyciskowISum()
{
    OknoTestowe t;
    Todsetki_f &okno = t.uruchom();
    Ui::Todsetki_f &u = t.ui();
    okno.Timer1Timer();
    for (QLineEdit *e : {u.nal, u.ods, u.sumangods})
        QCOMPARE(e->text(), QStringLiteral("      0.00"));
    QVERIFY(!u.sb10->isEnabled());
    QVERIFY(!u.sb13->isEnabled());
    QVERIFY(!u.sb18->isEnabled());
    QCOMPARE(u.Label16->text(), QStringLiteral("Razarad bez kapitalizacji"));
    QCOMPARE(u.Label33->text(), QStringLiteral("10:15:30"));

    // The inputs are filled in before the result fields, because changing an input clears the
    // result and the buttons would then stay disabled.
    u.kwota->setText(QStringLiteral("1000"));
    u.oddnia->setText(QStringLiteral("2024-01-01"));
    u.kp2->setChecked(true);
    // A result as a calculation leaves it: a change of an input would clear it.
    u.razem->setText(QStringLiteral("  "));
    u.naleznoscgl->setText(QStringLiteral("x"));
    okno.Wynik.WynikDostepny = true;
    // Numbers typed into a row without Lp count too; a malformed one adds what it reads as.
    okno.pam.ustawKomorke(1, 1, QStringLiteral("   1000.00"));
    okno.pam.ustawKomorke(4, 1, QStringLiteral("     18.41"));
    // Row 500 is the last one summed. "0.5abc" reads as 0.5, so the principal column gives 1000.00
    // + 0.50 = 1000.50, and with 18.41 from column 4 the total is 1018.91.
    okno.pam.ustawKomorke(1, 500, QStringLiteral("0.5abc"));
    okno.Timer1Timer();
    QVERIFY(u.sb10->isEnabled());
    QVERIFY(u.sb13->isEnabled());
    QVERIFY(u.sb18->isEnabled());
    QCOMPARE(u.nal->text(), QStringLiteral("   1000.50"));
    QCOMPARE(u.ods->text(), QStringLiteral("     18.41"));
    QCOMPARE(u.sumangods->text(), QStringLiteral("   1018.91"));
    QCOMPARE(u.Label16->text(), QStringLiteral("Razarad z kapitalizacją"));

    // Without a current result neither is offered.
    okno.Wynik.WynikDostepny = false;
    okno.Timer1Timer();
    QVERIFY(!u.sb10->isEnabled());
    QVERIFY(!u.sb18->isEnabled());
    okno.Wynik.WynikDostepny = true;
    // After a principal-from-total run the calculation printout stays disabled.
    okno.Wynik.RodzajWyliczenia = 2;
    u.razem->clear();
    okno.Timer1Timer();
    QVERIFY(!u.sb18->isEnabled());
    QVERIFY(!u.sb10->isEnabled());
    // Other values leave the button as it is.
    okno.Wynik.RodzajWyliczenia = 7;
    // The button is enabled by hand because the previous step left it disabled. If the refresh
    // touched it for kind 7, the change would show.
    u.sb18->setEnabled(true);
    okno.Timer1Timer();
    QVERIFY(u.sb18->isEnabled());
}

void TestOknaGlownego::sumyPrzepelnione()
{
    // A summary file of 1e308 cells: totals past the largest double show an error text, and a
    // cell that is no finite number counts as 0.
    OknoTestowe t;
    Todsetki_f &okno = t.uruchom();
    Ui::Todsetki_f &u = t.ui();
    for (int w = 1; w <= 500; ++w)
        okno.pam.ustawKomorke(1, w, QStringLiteral("1e308"));
    // Column 4 holds one usable value. 1e309 is beyond the range of a double and INF and NAN are
    // not finite, so the three count as 0 and the sum stays 1e308.
    okno.pam.ustawKomorke(4, 1, QStringLiteral("1e308"));
    okno.pam.ustawKomorke(4, 2, QStringLiteral("1e309"));
    okno.pam.ustawKomorke(4, 3, QStringLiteral("INF"));
    okno.pam.ustawKomorke(4, 4, QStringLiteral("NAN"));
    okno.Timer1Timer();
    // Two cells of 1e308 already exceed the largest double, about 1.8e308. The error text is 10
    // characters long, the same width as a formatted sum.
    QCOMPARE(u.nal->text(), QStringLiteral(" błąd sumy"));
    QCOMPARE(u.ods->text(), FormatKwoty(1e308, 10));
    QCOMPARE(u.sumangods->text(), QStringLiteral(" błąd sumy"));
    // With one cell left in each column both sums are finite again, but their total, 2e308, is
    // not. The overflow test is therefore needed for the total as well as for the columns.
    for (int w = 2; w <= 500; ++w)
        okno.pam.ustawKomorke(1, w, QString());
    okno.Timer1Timer();
    QCOMPARE(u.nal->text(), FormatKwoty(1e308, 10));
    QCOMPARE(u.sumangods->text(), QStringLiteral(" błąd sumy")); // 1e308 + 1e308
}

void TestOknaGlownego::odswiezanieTabeliUmownej()
{
    OknoTestowe t;
    Todsetki_f &okno = t.uruchom();
    Ui::Todsetki_f &u = t.ui();
    // isVisible is false for a child of a hidden window, so without this the checks for visible
    // widgets would fail and those for hidden ones would prove nothing.
    okno.show();
    u.r3->setText(QStringLiteral("podatkowe"));
    okno.Timer1Timer();
    QCOMPARE(u.Panel1->text(), QString()); // r1 has no name yet
    QVERIFY(!u.Panel12->isVisible());

    u.r2->click();
    okno.Timer1Timer();
    QCOMPARE(u.Panel1->text(), QStringLiteral("Razarad umowne"));
    // The list type is spelt out because the widgets have different classes, and a bare braced
    // list could not settle on one element type.
    for (QWidget *w : std::initializer_list<QWidget *>{u.sb, u.sb1, u.sb7, u.Label12, u.Label13, u.Label14})
        QVERIFY2(!w->isVisible(), qPrintable(w->objectName()));
    QVERIFY(u.Panel12->isVisible());
    QCOMPARE(u.Panel12->geometry(), QRect(17, 127, 337, 497));

    // Going back to an ordinary table must undo the switch: a refresh that only hid the widgets
    // would pass the first half of the test and fail here.
    u.r3->click();
    okno.Timer1Timer();
    QCOMPARE(u.Panel1->text(), QStringLiteral("podatkowe"));
    for (QWidget *w : std::initializer_list<QWidget *>{u.sb, u.sb1, u.sb7, u.Label12, u.Label13, u.Label14})
        QVERIFY2(w->isVisible(), qPrintable(w->objectName()));
    QVERIFY(!u.Panel12->isVisible());
}

void TestOknaGlownego::wyborEdycjaIZapisTabeli()
{
    OknoTestowe t;
    Todsetki_f &okno = t.uruchom();
    Ui::Todsetki_f &u = t.ui();
    // The "99" is typed into the Lp column. It is not stored, and after the file is read again
    // that cell holds the computed number 1.
    UstawWiersz(okno, 0, {"2007-01-01", "2007-06-30", "365", "10", "99"});
    UstawWiersz(okno, 1, {"2007-7-01", "", "365", "12.5"}); // 9 characters: no Lp after reading
    UstawWiersz(okno, 2, {"2008-01-01123", "", "", "7"});   // 13 characters: stored as 11
    u.sb->click();
    QCOMPARE(t.skrypt.komunikaty.size(), 1);
    QCOMPARE(t.skrypt.komunikaty.value(0).tytul, QStringLiteral("Informacja"));
    QCOMPARE(t.skrypt.komunikaty.value(0).tekst,
             QStringLiteral("Aktualna tabela odsetkowa została zapisana."));
    const QByteArray plik = CzytajPlik(t.folder.plik("RAZARAD/razarad1.dat"));
    QCOMPARE(plik.size(), 9600);
    QCOMPARE(plik.mid(0, 12), OczekiwanePole(11, "2007-01-01"));
    QCOMPARE(plik.mid(12, 12), OczekiwanePole(11, "2007-7-01"));
    QCOMPARE(plik.mid(24, 12), OczekiwanePole(11, "2008-01-011"));
    // The rate is column 3, so row 1 is at 3 * 2400 + 12 = 7212.
    QCOMPARE(plik.mid(7200 + 12, 12), OczekiwanePole(11, "12.5"));

    // Clicking the selected table keeps unsaved edits; another table, its edits dropped, and back
    // reads the file again.
    okno.od.ustawKomorke(3, 0, QStringLiteral("11"));
    u.r1->click();
    QCOMPARE(okno.od.komorka(3, 0), QStringLiteral("11"));
    // The answer is queued before the click because the question about unsaved changes is asked
    // while the click is being handled.
    t.skrypt.odpowiedzi = {Odpowiedz::Nie};
    u.r3->click();
    QCOMPARE(okno.od.komorka(0, 0), QString());
    u.r2->click(); // no table of its own: the grid keeps table 3
    u.r1->click();
    // The rate 10 comes from the file. Seeing 11 here would mean that the dropped edit had
    // survived in the grid.
    QCOMPARE(okno.od.komorka(3, 0), QStringLiteral("10"));
    QCOMPARE(okno.od.komorka(4, 0), QStringLiteral("1"));
    // Of the from-dates read back, the one with 10 characters gets an Lp; those with 9 and 11
    // characters do not, although the latter was cut down from 13 when it was stored.
    QCOMPARE(okno.od.komorka(4, 1), QString());
    QCOMPARE(okno.od.komorka(0, 2), QStringLiteral("2008-01-011"));
    QCOMPARE(okno.od.komorka(4, 2), QString());
    QCOMPARE(okno.od.komorka(0, 3), QString());

    // Saving table 3 writes its own file only.
    u.r3->click();
    UstawWiersz(okno, 0, {"2010-01-01", "", "365", "8"});
    u.sb->click();
    QCOMPARE(CzytajPlik(t.folder.plik("RAZARAD/razarad3.dat")).mid(0, 12), OczekiwanePole(11, "2010-01-01"));
    // Comparing the whole file with the earlier copy shows that saving table 3 did not touch table
    // 1.
    QCOMPARE(CzytajPlik(t.folder.plik("RAZARAD/razarad1.dat")), plik);
    QVERIFY(t.skrypt.bledy.isEmpty());
}

void TestOknaGlownego::nieudanyOdczytTabeliZostawiaSiatke()
{
    OknoTestowe t;
    Todsetki_f &okno = t.uruchom();
    UstawWiersz(okno, 0, {"2007-01-01", "", "365", "10"});
    // One byte short of 9600, so the read fails at the very end, when almost the whole table has
    // already been read. The grid must not have been partly filled by then.
    ZapiszPlik(t.folder.plik("RAZARAD/razarad4.dat"), QByteArray(9599, '\0'));
    t.skrypt.odpowiedzi = {Odpowiedz::Nie}; // the typed row is not saved into table 1
    t.ui().r4->click();
    QCOMPARE(t.skrypt.bledy.size(), 1);
    QVERIFY(t.skrypt.bledy.value(0).startsWith(QStringLiteral("Read beyond end of file\n")));
    // The selection has moved on to table 4 even though the grid still shows the row typed
    // earlier.
    QVERIFY(t.ui().r4->isChecked());
    QCOMPARE(okno.od.komorka(0, 0), QStringLiteral("2007-01-01"));
}

void TestOknaGlownego::niezapisaneZmianyTabeli_data()
{
    QTest::addColumn<int>("odpowiedz");
    QTest::addColumn<QString>("wybrana");   // the radio button checked afterwards
    QTest::addColumn<QString>("wSiatce");   // the rate of row 1 in the grid afterwards
    QTest::addColumn<QByteArray>("wPliku"); // the rate of row 1 in razarad1.dat afterwards
    // After a yes the grid shows the first row of table 3, which is empty, while the edit 11 is
    // found in the file of table 1.
    QTest::newRow("yes saves table 1, shows table 3") << int(Odpowiedz::Tak) << "r3"
                                                      << "" << QByteArray("11");
    QTest::newRow("no drops the edit") << int(Odpowiedz::Nie) << "r3"
                                       << "" << QByteArray("10");
    // A cancel has to put the radio button back, since the click has already moved it by the time
    // the question is answered.
    QTest::newRow("cancel stays on table 1") << int(Odpowiedz::Anuluj) << "r1"
                                             << "11" << QByteArray("10");
}

void TestOknaGlownego::niezapisaneZmianyTabeli()
{
    QFETCH(int, odpowiedz);
    QFETCH(QString, wybrana);
    QFETCH(QString, wSiatce);
    QFETCH(QByteArray, wPliku);
    OknoTestowe t;
    Todsetki_f &okno = ZZapisanaTabela(t);
    Ui::Todsetki_f &u = t.ui();
    okno.od.ustawKomorke(3, 0, QStringLiteral("11"));
    // Through the contractual option and back, the grid keeps table 1 with its edit, without a question.
    u.r2->click();
    u.r1->click();
    QVERIFY(t.skrypt.komunikaty.isEmpty());
    QCOMPARE(okno.od.komorka(3, 0), QStringLiteral("11"));

    t.skrypt.odpowiedzi = {Odpowiedz(odpowiedz)};
    u.r3->click();
    QCOMPARE(t.skrypt.komunikaty.size(), 1);
    QCOMPARE(t.skrypt.komunikaty[0].tytul, QStringLiteral("Pytanie"));
    QCOMPARE(t.skrypt.komunikaty[0].tekst, QStringLiteral("Zapisać zmiany w tabeli 1?"));
    QCOMPARE(t.skrypt.komunikaty[0].przyciski, Przyciski::TakNieAnuluj);
    QVERIFY(okno.findChild<QRadioButton *>(wybrana)->isChecked());
    // The table number is taken from the name of the button, "r3" giving 3, so one column of the
    // test data serves both checks.
    QCOMPARE(okno.WybranaTabela(), wybrana.mid(1).toInt());
    QCOMPARE(okno.od.komorka(3, 0), wSiatce);
    QCOMPARE(CzytajPlik(t.folder.plik("RAZARAD/razarad1.dat")).mid(7200, 12), OczekiwanePole(11, wPliku));

    // Nothing left unsaved: no question.
    t.skrypt.komunikaty.clear();
    // After a cancel table 1 is still selected with its edit unsaved, so the click on r4 rightly
    // asks again. The check that follows allows for that row.
    u.r1->click();
    u.r4->click();
    QVERIFY(t.skrypt.komunikaty.isEmpty() || odpowiedz == int(Odpowiedz::Anuluj));
    QVERIFY(t.skrypt.bledy.isEmpty());
}

void TestOknaGlownego::niezapisaneZmianyPrzyKoncu_data()
{
    QTest::addColumn<bool>("edycja");
    QTest::addColumn<bool>("wynikWPamieci");
    QTest::addColumn<QList<int>>("odpowiedzi");
    QTest::addColumn<QStringList>("pytania");
    QTest::addColumn<bool>("zakonczono");
    QTest::addColumn<QByteArray>("wPliku");
    const QString koniec = QStringLiteral("Koniec pracy ?");
    const QString tabela = QStringLiteral("Zapisać zmiany w tabeli 1?");
    const QString pamiec = KomunikatNiezapisanychWynikow(1);
    // The answers are kept as int so that they fit the QList<int> column; the test turns them back
    // into Odpowiedz when it queues them.
    const int tak = int(Odpowiedz::Tak), nie = int(Odpowiedz::Nie), anuluj = int(Odpowiedz::Anuluj);
    // The expected questions come in a fixed order: end of work, then the table, then the results
    // in memory. A refusal stops the sequence, so later questions are not asked.
    QTest::newRow("nothing unsaved") << false << false << QList<int>{tak} << QStringList{koniec} << true
                                     << QByteArray("10");
    QTest::newRow("table saved on the way out")
        << true << false << QList<int>{tak, tak} << QStringList{koniec, tabela} << true << QByteArray("11");
    QTest::newRow("table dropped") << true << false << QList<int>{tak, nie} << QStringList{koniec, tabela}
                                   << true << QByteArray("10");
    QTest::newRow("cancel at the table stays") << true << false << QList<int>{tak, anuluj}
                                               << QStringList{koniec, tabela} << false << QByteArray("10");
    // A no to the memory question keeps the program open, whereas a no to the table question
    // merely drops the edit and lets the program end.
    QTest::newRow("memory: stay") << false << true << QList<int>{tak, nie} << QStringList{koniec, pamiec}
                                  << false << QByteArray("10");
    QTest::newRow("memory: close anyway")
        << false << true << QList<int>{tak, tak} << QStringList{koniec, pamiec} << true << QByteArray("10");
    QTest::newRow("both") << true << true << QList<int>{tak, tak, tak} << QStringList{koniec, tabela, pamiec}
                          << true << QByteArray("11");
}

void TestOknaGlownego::niezapisaneZmianyPrzyKoncu()
{
    QFETCH(bool, edycja);
    QFETCH(bool, wynikWPamieci);
    QFETCH(QList<int>, odpowiedzi);
    QFETCH(QStringList, pytania);
    QFETCH(bool, zakonczono);
    QFETCH(QByteArray, wPliku);
    OknoTestowe t;
    Todsetki_f &okno = ZZapisanaTabela(t);
    Ui::Todsetki_f &u = t.ui();
    if (edycja)
        okno.od.ustawKomorke(3, 0, QStringLiteral("11"));
    if (wynikWPamieci)
        okno.Pamiec.Dopisz(ZbudujWpis(1000, 18.41, 61, "2007-06-01", "2007-07-31"));
    for (const int o : odpowiedzi)
        t.skrypt.odpowiedzi.append(Odpowiedz(o));
    u.sb8->click();
    QStringList zadane;
    for (const PlatformaSkryptowa::Pokazany &k : t.skrypt.komunikaty)
        zadane << k.tekst;
    // Comparing the complete list catches a superfluous question and a wrong order as well as one
    // that was not asked.
    QCOMPARE(zadane, pytania);
    // Enter on the memory question keeps the program open: the results are not lost by a keystroke.
    if (wynikWPamieci)
        QCOMPARE(t.skrypt.komunikaty.constLast().domyslna, Odpowiedz::Nie);
    QCOMPARE(t.skrypt.zakonczono, zakonczono);
    QCOMPARE(CzytajPlik(t.folder.plik("RAZARAD/razarad1.dat")).mid(7200, 12), OczekiwanePole(11, wPliku));
}

void TestOknaGlownego::przewinietaTabelaOdGory()
{
    OknoTestowe t;
    Todsetki_f &okno = t.uruchom();
    okno.show();
    // The scroll range depends on the laid-out size of the grid, so the window has to be on screen
    // before the position means anything.
    QVERIFY(QTest::qWaitForWindowExposed(&okno));
    QTableWidget *od = t.ui().od;
    od->scrollToBottom();
    // Without this check the test would also pass with a grid that never scrolled.
    QVERIFY(od->verticalScrollBar()->value() > 0);
    t.ui().r3->click();
    QCOMPARE(od->verticalScrollBar()->value(), 0);
}

void TestOknaGlownego::kolorTabeli()
{
    OknoTestowe t;
    Todsetki_f &okno = t.uruchom();
    t.ui().r5->click();
    // The file is changed after table 5 was selected, so the grid still has the old black. The
    // dialog must start from the colour in the file, 10 20 30 in hex, and cancelling must change
    // neither the file nor the grid. The explicit length 4 is needed because the last byte is
    // zero.
    ZapiszPlik(t.folder.plik("RAZARAD/kolor5.dat"), QByteArray("\x10\x20\x30\x00", 4));
    t.ui().sb7->click(); // cancelled
    QCOMPARE(t.skrypt.kolorPoczatkowy.value(0), QColor(0x10, 0x20, 0x30));
    QCOMPARE(CzytajPlik(t.folder.plik("RAZARAD/kolor5.dat")), QByteArray("\x10\x20\x30\x00", 4));
    QCOMPARE(okno.od.kolorTekstu(), QColor(Qt::black));

    // One queued colour is handed out as the user's choice; with an empty queue, as before, the
    // dialog counts as cancelled.
    t.skrypt.kolory = {QColor(0xAA, 0xBB, 0xCC)};
    t.ui().sb7->click();
    QCOMPARE(okno.od.kolorTekstu(), QColor(0xAA, 0xBB, 0xCC));
    QCOMPARE(CzytajPlik(t.folder.plik("RAZARAD/kolor5.dat")), QByteArray("\xAA\xBB\xCC\x00", 4));
    // Leaving the table and coming back shows that the colour is kept per table and read from its
    // own file.
    t.ui().r1->click();
    QCOMPARE(okno.od.kolorTekstu(), QColor(Qt::black));
    t.ui().r5->click();
    QCOMPARE(okno.od.kolorTekstu(), QColor(0xAA, 0xBB, 0xCC));
}

void TestOknaGlownego::panelNazw()
{
    OknoTestowe t;
    Todsetki_f &okno = t.uruchom();
    Ui::Todsetki_f &u = t.ui();
    okno.show();
    u.sb12->click();
    QVERIFY(u.Panel18->isVisible());
    QCOMPARE(u.Panel18->geometry(), QRect(16, 127, 337, 507));
    // While the panel is open the rest of the window is locked, so names cannot be edited in the
    // middle of another operation. Closing it must enable these controls again.
    for (QWidget *w :
         std::initializer_list<QWidget *>{u.sb13, u.sb, u.sb10, u.sb8, u.SpeedButton14, u.Panel5})
        QVERIFY2(!w->isEnabled(), qPrintable(w->objectName()));

    const QString dluga = QStringLiteral("Odsetki za opóźnienie w transakcjach handlowych"); // 47 characters
    okno.nazwy.ustawKomorke(1, 1, QStringLiteral("ustawowe"));
    // Table 2 has a fixed name. What is typed here stays in the grid, but neither the button nor
    // the file takes it over.
    okno.nazwy.ustawKomorke(1, 2, QStringLiteral("zmienione"));
    okno.nazwy.ustawKomorke(1, 4, dluga);
    u.BitBtn16->click();
    QVERIFY(!u.Panel18->isVisible());
    QVERIFY(u.sb8->isEnabled() && u.Panel5->isEnabled());
    QCOMPARE(u.r1->text(), QStringLiteral("ustawowe"));
    QCOMPARE(u.r2->text(), QStringLiteral("Razarad umowne"));
    // A name is cut to 30 characters, which is the room in its 31-byte slot.
    QCOMPARE(u.r4->text(), dluga.left(30));
    QCOMPARE(okno.nazwy.komorka(1, 2), QStringLiteral("zmienione")); // the grid keeps what was typed
    const QByteArray plik = CzytajPlik(t.folder.plik("RAZARAD/nazwy.dat"));
    QCOMPARE(plik.mid(31, 31), Slot(30, "Razarad umowne"));
    // Table 4 starts at 3 * 31 = 93. The bytes F3 and 9F are ó and ź in Windows-1250, so the names
    // are stored in that code page, one byte per letter, and the cut after "transa" falls at 30
    // bytes as well.
    QCOMPARE(plik.mid(93, 31), OczekiwanePole(30, "Odsetki za op\xF3\x9Fnienie w transa"));

    // The banner follows the selected table's name.
    u.r4->click();
    okno.Timer1Timer();
    QCOMPARE(u.Panel1->text(), dluga.left(30));
}

void TestOknaGlownego::panelAktualizacji()
{
    OknoTestowe t;
    Todsetki_f &okno = t.uruchom();
    Ui::Todsetki_f &u = t.ui();
    okno.show();
    u.sb20->click();
    QVERIFY(u.Panel14->isVisible());
    QCOMPARE(u.Panel14->geometry(), QRect(16, 127, 337, 502));
    QVERIFY(!u.sb9->isEnabled());
    QCOMPARE(u.Label37->text(), QStringLiteral("zostaw pole w kolumnie \"Do daty\" puste."));
    // A label has no click method, so a real mouse event is sent. The scripted platform records
    // what would have been opened, which is the text of the label.
    QTest::mouseClick(u.Label45, Qt::LeftButton);
    QCOMPARE(t.skrypt.otwarte.size(), 1);
    QCOMPARE(t.skrypt.otwarte.value(0), u.Label45->text());
    QVERIFY(u.Panel14->isVisible());
    u.SpeedButton8->click();
    QVERIFY(!u.Panel14->isVisible());
    QVERIFY(u.sb9->isEnabled());
}

void TestOknaGlownego::filtrKlawiszySiatki()
{
    OknoTestowe t;
    Todsetki_f &okno = t.uruchom();
    okno.show();
    QVERIFY(QTest::qWaitForWindowExposed(&okno));
    QTableWidget *od = t.ui().od;
    od->setCurrentCell(0, 3);
    od->setFocus();
    QTest::keyClick(od, ','); // the first key opens the cell editor
    // The key opens an editor inside the cell and the focus moves there, so the remaining keys go
    // to that widget. The check below makes sure that it is not the grid itself.
    QWidget *edytor = QApplication::focusWidget();
    QVERIFY(edytor && edytor != od);
    QTest::keyClicks(edytor, QStringLiteral("7a,5% /"));
    QTest::keyClick(edytor, Qt::Key_Return);
    // Commas become dots, and the letter, the percent sign, the space and the slash are dropped:
    // "," and "7a,5% /" give ".7.5". The filter works key by key and does not check that the
    // result is a number, hence the two dots. The comparison is retried because the editor may
    // commit a little later.
    QTRY_COMPARE(okno.od.komorka(3, 0), QStringLiteral(".7.5"));
}

void TestOknaGlownego::naglowekKalendarza_data()
{
    QTest::addColumn<QDate>("dzien");
    QTest::addColumn<QString>("imieniny");
    QTest::addColumn<QString>("data");
    // A leap day needs an entry of its own in the calendar of names.
    QTest::newRow("29 February") << QDate(2024, 2, 29) << "Rufina,Hilarego"
                                 << "2024-02-29 czwartek";
    QTest::newRow("5 March 2024") << QDate(2024, 3, 5) << "Adrian,Fryderyk"
                                  << "2024-03-05 wtorek";
    QTest::newRow("1 November") << QDate(2026, 11, 1) << "Wszystkich Świętych"
                                << "2026-11-01 niedziela";
    QTest::newRow("6 January") << QDate(2025, 1, 6) << "Kacper,Melchior,Baltazar"
                               << "2025-01-06 poniedziałek";
    QTest::newRow("31 December") << QDate(2027, 12, 31) << "Melania,Sylwester"
                                 << "2027-12-31 piątek";
}

void TestOknaGlownego::naglowekKalendarza()
{
    QFETCH(QDate, dzien);
    QFETCH(QString, imieniny);
    QFETCH(QString, data);
    // Shortly before midnight: the day of the start stays for the whole run.
    OknoTestowe t(QDateTime(dzien, QTime(23, 59, 59)));
    Todsetki_f &okno = t.uruchom();
    // Two seconds after 23:59:59 the clock shows 00:00:01 of the next day. The clock label follows
    // it, while the date, the weekday and the name days keep the values taken at start-up.
    t.skrypt.teraz = t.skrypt.teraz.addSecs(2);
    okno.Timer1Timer();
    QCOMPARE(t.ui().Label31->text(), imieniny);
    QCOMPARE(t.ui().Label32->text(), data);
    // The first ten characters of the heading are the date without the weekday, as the input field
    // wants it.
    QCOMPARE(t.ui().dodnia->text(), data.left(10));
    QCOMPARE(okno.DataDzisiejsza, data.left(10));
    QCOMPARE(t.ui().Label33->text(), QStringLiteral("00:00:01"));
}

void TestOknaGlownego::koniec_data()
{
    QTest::addColumn<bool>("przyciskiem");
    QTest::addColumn<QString>("tytul");
    // Both ways out ask the same question but under different titles, which tells them apart.
    QTest::newRow("Koniec") << true << "Pytanie...";
    QTest::newRow("close request") << false << "Pytanie";
}

void TestOknaGlownego::koniec()
{
    QFETCH(bool, przyciskiem);
    QFETCH(QString, tytul);
    OknoTestowe t;
    Todsetki_f &okno = t.uruchom();
    okno.show();
    // One body serves both rows, so the button and the window's own close request are held to the
    // same behaviour.
    const auto zamknij = [&] {
        if (przyciskiem)
            t.ui().sb8->click();
        else
            okno.close();
    };
    // No: nothing changes.
    zamknij();
    QCOMPARE(t.skrypt.komunikaty.size(), 1);
    QCOMPARE(t.skrypt.komunikaty.value(0).tytul, tytul);
    QCOMPARE(t.skrypt.komunikaty.value(0).tekst, QStringLiteral("Koniec pracy ?"));
    QVERIFY(!t.skrypt.zakonczono);
    QVERIFY(okno.isVisible());
    QCOMPARE(okno.windowOpacity(), 1.0);
    // A refused exit must leave the history as the first start made it, 79 zero bytes.
    QCOMPARE(CzytajPlik(t.folder.plik("Admini/historia.dat")), QByteArray(79, '\0'));

    // Yes: faded out, this run written to the history, process ended.
    t.skrypt.odpowiedzi = {Odpowiedz::Tak};
    zamknij();
    QVERIFY(t.skrypt.zakonczono);
    // The fade ends at an opacity of 10 / 255, about 0.039. The tolerance absorbs rounding in the
    // stored opacity.
    QVERIFY(qAbs(okno.windowOpacity() - 10 / 255.0) < 0.01);
    QByteArray oczekiwana(79, '\0');
    // The record starts with three 16-byte fields, the date as day/month/year, the time and a
    // number; the remaining 79 - 48 = 31 bytes stay zero.
    oczekiwana.replace(0, 16, Slot(15, "05/03/2024"));
    oczekiwana.replace(16, 16, Slot(15, "10:15:30"));
    oczekiwana.replace(32, 16, Slot(15, "1"));
    QCOMPARE(CzytajPlik(t.folder.plik("Admini/historia.dat")), oczekiwana);
}

void TestOknaGlownego::nieudanyZapisHistoriiPrzyKoncu()
{
    OknoTestowe t;
    Todsetki_f &okno = t.uruchom();
    // The folder is removed after the start, so the start itself succeeds and the first failure is
    // the history write at the exit.
    QDir(t.folder.plik("Admini")).removeRecursively();
    t.skrypt.odpowiedzi = {Odpowiedz::Tak};
    t.ui().sb8->click();
    // The failed write stops the exit, and the window has to come back to full opacity; otherwise
    // the user would be left with a running but almost invisible program.
    QVERIFY(!t.skrypt.zakonczono);
    QCOMPARE(t.skrypt.bledy.size(), 1);
    QVERIFY(t.skrypt.bledy.value(0).startsWith(QStringLiteral("File not found\n")));
    QCOMPARE(okno.windowOpacity(), 1.0);
}

// Supplies the main function that runs the class. The moc output is included after it because the
// class with Q_OBJECT is defined in a source file and not in a header.
QTEST_MAIN(TestOknaGlownego)
#include "tst_okno_glowne.moc"
