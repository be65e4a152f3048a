/*
 * Checks the layer between the program and the system by running it against real files, widgets,
 * processes and plugins. Disk tests work inside a FolderTestowy and compare what the read and
 * write functions return, or the text of the BladWeWy they throw. Where messages or dialogs would
 * appear, UstawPlatforme puts a PlatformaSkryptowa in their place, which records them and supplies
 * the answers; other tests drive PlatformaQt itself. The installed platform and the variables HOME
 * and PATH are shared by the whole process, so a test that changes one puts it back at its end for
 * the tests after it.
 */
#include "folder_testowy.h"
#include "platform/bledy.h"
#include "platform/czcionki_zastepcze.h"
#include "memory/skoroszyt_xlsx.h"
#include "platform/druk.h"
#include "platform/pobieranie.h"
#include "platform/foldery_dialogow.h"
#include "platform/platforma_qt.h"
#include "platform/platforma_skryptowa.h"
#include "platform/pliki.h"
#include "platform/pole_tekstowe.h"
#include "platform/siatka.h"

#include <QColorDialog>
#include <QDir>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringDecoder>
#include <QTableWidget>
#include <QTimer>
#include <QUrl>
#include <QtTest>

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

// Qt Test finds the tests through the private slots and runs them in the order declared here. A
// slot ending in _data runs first and fills the table of rows; the slot of the same name without
// the ending then runs once a row, taking the values with QFETCH under the column names. A renamed
// slot or column therefore has to be renamed in both places.
class TestPlatformy : public QObject
{
    Q_OBJECT

private slots:
    void sciezkaBezWzgleduNaWielkoscLiter_data();
    void sciezkaBezWzgleduNaWielkoscLiter();
    void odczytRekordu_data();
    void odczytRekordu();
    void zapisNadpisujeCalyRekord();
    void nieudanyZapisZostawiaStaryPlik();
    void zapisDoBrakujacegoFolderu();
    void plikiSpecjalne();
    void poleTekstowe_data();
    void poleTekstowe();
    void uszkodzonaDlugoscPola();
    void cp1250JakKonwerterSystemu();
    void obslugaBleduPokazujeJednoOkno();
    void bladArytmetyczny_data();
    void bladArytmetyczny();
    void filtrKlawiszyEdycji();
    void filtrKlawiszySiatki();
    void siatkaPrzedTabela();
    void liniaPolecen_data();
    void liniaPolecen();
    void zapamietanyFolder_data();
    void zapamietanyFolder();
    void zapamietanieFolderuBezAdmini();
    void programyIDokumentyQt_data();
    void programyIDokumentyQt();
    void drukDoPdf();
    void wtyczkiJakWProgramie();
    void rodzinaCzcionki_data();
    void rodzinaCzcionki();
    void czcionkaIKolorWJednymOknie_data();
    void czcionkaIKolorWJednymOknie();
};

// The first column is the folder really on disk, the second the path as the program spells it, the
// third what must come back. The spelling on disk wins: with "Razarad" there,
// "\RAZARAD\razarad1.dat" gives "Razarad/razarad1.dat". In the last row nothing on disk matches
// "Notatki", so the part stays as asked, and a file still to be created has a usable path.
void TestPlatformy::sciezkaBezWzgleduNaWielkoscLiter_data()
{
    QTest::addColumn<QString>("folderNaDysku");
    QTest::addColumn<QString>("wzgledna");
    QTest::addColumn<QString>("oczekiwana");
    QTest::newRow("Razarad") << "Razarad"
                             << "\\RAZARAD\\razarad1.dat"
                             << "Razarad/razarad1.dat";
    QTest::newRow("RAZARAD") << "RAZARAD"
                             << "\\Razarad\\razarad1.dat"
                             << "RAZARAD/razarad1.dat";
    QTest::newRow("razarad") << "razarad"
                             << "/RAZARAD/razarad1.dat"
                             << "razarad/razarad1.dat";
    QTest::newRow("doubled separators") << "RAZARAD"
                                        << "\\\\razarad\\\\razarad1.dat"
                                        << "RAZARAD/razarad1.dat";
    QTest::newRow("missing folder keeps spelling") << "Admini"
                                                   << "\\Notatki\\x.dat"
                                                   << "Notatki/x.dat";
}

void TestPlatformy::sciezkaBezWzgleduNaWielkoscLiter()
{
    QFETCH(QString, folderNaDysku);
    QFETCH(QString, wzgledna);
    QFETCH(QString, oczekiwana);
    // With false the test folder starts without the data folders, so the one made on the next line
    // is the only candidate for a match.
    FolderTestowy folder(false);
    QDir(folder.sciezka()).mkdir(folderNaDysku);
    ZapiszPlik(folder.plik(folderNaDysku + QStringLiteral("/razarad1.dat")), "x");
    QCOMPARE(Sciezka(folder.sciezka(), wzgledna), folder.sciezka() + QLatin1Char('/') + oczekiwana);
    // A folder given with a trailing separator (a root) gives no doubled one.
    QCOMPARE(Sciezka(folder.sciezka() + QLatin1Char('/'), wzgledna),
             folder.sciezka() + QLatin1Char('/') + oczekiwana);
}

// The record asked for is 6 bytes long. An empty second column means the read must succeed;
// otherwise it holds the description the error must carry.
void TestPlatformy::odczytRekordu_data()
{
    QTest::addColumn<QByteArray>("zawartosc");
    QTest::addColumn<QString>("blad");
    QTest::newRow("exact") << QByteArray("abcdef") << QString();
    QTest::newRow("longer accepted") << QByteArray("abcdefXYZ") << QString();
    QTest::newRow("one byte short") << QByteArray("abcde") << QStringLiteral("Read beyond end of file");
    QTest::newRow("empty") << QByteArray() << QStringLiteral("Read beyond end of file");
}

void TestPlatformy::odczytRekordu()
{
    QFETCH(QByteArray, zawartosc);
    QFETCH(QString, blad);
    FolderTestowy folder;
    const QString plik = folder.plik(QStringLiteral("Admini/r.dat"));
    ZapiszPlik(plik, zawartosc);
    try {
        // Exactly the first 6 bytes come back: "abcdefXYZ" gives "abcdef" and the rest is ignored,
        // while the 5 bytes of "abcde" throw instead of giving a short record. Callers can thus
        // index into a record without checking its size.
        const QByteArray rekord = CzytajRekord(plik, 6);
        QVERIFY2(blad.isEmpty(), "read should have failed");
        QCOMPARE(rekord, QByteArray("abcdef"));
    } catch (const BladWeWy &e) {
        // Also catches a row that should have succeeded: its expected description is empty, which
        // no real error text equals. The full text is the description, a line break and the path.
        QCOMPARE(e.opis(), blad);
        QCOMPARE(e.tekst(), blad + QLatin1Char('\n') + plik);
    }
    // A missing file has a description of its own, distinct from the one for a file that is too
    // short.
    try {
        CzytajRekord(folder.plik(QStringLiteral("Admini/brak.dat")), 6);
        QFAIL("missing file read");
    } catch (const BladWeWy &e) {
        QCOMPARE(e.opis(), QStringLiteral("File not found"));
    }
}

void TestPlatformy::zapisNadpisujeCalyRekord()
{
    FolderTestowy folder;
    const QString plik = folder.plik(QStringLiteral("Admini/r.dat"));
    // The old content is longer than the new on purpose: 100 bytes give way to 3, and a write that
    // did not shorten the file would leave 97 old bytes behind "abc".
    ZapiszPlik(plik, QByteArray(100, 'x'));
    ZapiszRekord(plik, "abc");
    QCOMPARE(CzytajPlik(plik), QByteArray("abc"));
    QVERIFY(IstniejePlik(plik));
    UsunPlik(plik);
    QVERIFY(!IstniejePlik(plik));
    UsunPlik(plik); // a second deletion is harmless
}

// A write that runs out of room midway (file-size limit in a child process) must report
// "Disk full" and leave the previous file whole, with no temporary file left behind.
void TestPlatformy::nieudanyZapisZostawiaStaryPlik()
{
    FolderTestowy folder;
    const QString plik = folder.plik(QStringLiteral("RAZARAD/razarad1.dat"));
    const QByteArray stary(9600, 'S');
    ZapiszPlik(plik, stary);

    // The child sends the description of its error back through this pipe, since an exception or a
    // failed check in it cannot reach the test running in the parent.
    int rura[2];
    QVERIFY(::pipe(rura) == 0);
    // The size limit is set in a child because it holds for a whole process, and a lowered hard
    // limit cannot be raised again without privileges. The parent goes on writing without it.
    const pid_t dziecko = ::fork();
    QVERIFY(dziecko >= 0);
    if (dziecko == 0) {
        ::close(rura[0]);
        // Going over the file-size limit raises SIGXFSZ, which by default kills the process.
        // Ignored, it lets the write fail with an error code, which the code under test can then
        // report.
        std::signal(SIGXFSZ, SIG_IGN);
        // 4096 bytes is less than the 9600 to be written, so the failure comes partway through the
        // data. The limit concerns regular files, so the answer still goes through the pipe.
        rlimit limit{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        // Stays as it is when the write throws nothing, so the comparison in the parent then shows
        // "no error" in place of an empty text.
        QByteArray wynik("no error");
        try {
            ZapiszRekord(plik, QByteArray(9600, 'N'));
        } catch (const BladWeWy &e) {
            wynik = e.opis().toUtf8();
        }
        (void)!::write(rura[1], wynik.constData(), size_t(wynik.size()));
        ::_exit(0);
    }
    ::close(rura[1]);
    char bufor[128] = {};
    // The parent has closed its own writing end by now, so a child that died without answering
    // gives end of file here and not an endless wait. Zero or -1 bytes become an empty text below,
    // which fails the comparison with "Disk full".
    const ssize_t n = ::read(rura[0], bufor, sizeof bufor - 1);
    ::close(rura[0]);
    int stan = 0;
    ::waitpid(dziecko, &stan, 0);
    QCOMPARE(QByteArray(bufor, int(qMax<ssize_t>(n, 0))), QByteArray("Disk full"));
    // All 9600 old bytes must still be there, and the folder must list this one file only: a
    // leftover temporary file would show up as a second entry.
    QCOMPARE(CzytajPlik(plik), stary);
    QCOMPARE(QDir(folder.plik(QStringLiteral("RAZARAD"))).entryList(QDir::Files),
             QStringList{"razarad1.dat"});
}

void TestPlatformy::zapisDoBrakujacegoFolderu()
{
    // No RAZARAD folder is made here. The write must report that and not create the folder on its
    // own.
    FolderTestowy folder(false);
    try {
        ZapiszRekord(Sciezka(folder.sciezka(), QStringLiteral("\\RAZARAD\\kolor1.dat")), "abcd");
        QFAIL("write into a missing folder succeeded");
    } catch (const BladWeWy &e) {
        QCOMPARE(e.opis(), QStringLiteral("File not found"));
    }
}

void TestPlatformy::plikiSpecjalne()
{
    // A FIFO without a writer must not block a read, and neither it nor a folder is read as a
    // record; writing over a folder is refused like any protected file, the folder stays.
    FolderTestowy folder;
    const QString fifo = folder.plik(QStringLiteral("RAZARAD/razarad1.dat"));
    const QString katalog = folder.plik(QStringLiteral("brevin_config.dat"));
    QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0);
    QVERIFY(QDir().mkdir(katalog));
    // Both readers refuse both kinds with the description used for a missing file, so callers need
    // no separate case. Opening a FIFO for reading normally waits for a writer; here there is
    // none, and a reader that waited would hang the whole run.
    for (const QString &plik : {fifo, katalog}) {
        try {
            CzytajRekord(plik, 9600);
            QFAIL("a special file was read");
        } catch (const BladWeWy &e) {
            QCOMPARE(e.opis(), QStringLiteral("File not found"));
        }
        try {
            CzytajPlikTekstowy(plik);
            QFAIL("a special file was read as text");
        } catch (const BladWeWy &e) {
            QCOMPARE(e.opis(), QStringLiteral("File not found"));
        }
    }
    // A text file is read whole, or only up to its limit.
    const QString tekst = folder.plik(QStringLiteral("Admini/16.txt"));
    // Longer than the limit used below, so the two reads differ: without a limit all 70000 bytes
    // come back, with 65536 just that many from the start, and no error for the rest.
    const QByteArray duzy(70000, 'k');
    ZapiszRekord(tekst, duzy);
    QCOMPARE(CzytajPlikTekstowy(tekst), duzy);
    QCOMPARE(CzytajPlikTekstowy(tekst, 65536), duzy.left(65536));
    try {
        ZapiszRekord(katalog, "abc");
        QFAIL("a folder was overwritten");
    } catch (const BladWeWy &e) {
        QCOMPARE(e.tekst(), QStringLiteral("File access denied\n") + katalog);
    }
    QVERIFY(QFileInfo(katalog).isDir());
}

// A field is one length byte followed by room for n bytes of Windows-1250 text. In the row cut to
// n, the 12 characters of "2007-01-011X" lose the X to fit 11. In the row outside the code page
// the emoji is two UTF-16 units in a QString, yet must give a single question mark.
void TestPlatformy::poleTekstowe_data()
{
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<int>("n");
    QTest::addColumn<QByteArray>("oczekiwane"); // the field's bytes
    QTest::addColumn<QString>("odczytany");
    QTest::newRow("ascii") << "2007-01-01" << 11 << OczekiwanePole(11, "2007-01-01") << "2007-01-01";
    QTest::newRow("polish letters") << QStringLiteral("Należność łąka ŹŻ") << 30
                                    << OczekiwanePole(30, "Nale\xBFno\x9C\xE6 \xB3\xB9ka \x8F\xAF")
                                    << QStringLiteral("Należność łąka ŹŻ");
    QTest::newRow("cut to n") << "2007-01-011X" << 11 << OczekiwanePole(11, "2007-01-011") << "2007-01-011";
    QTest::newRow("outside windows-1250")
        << QStringLiteral("a→b😀c") << 10 << OczekiwanePole(10, "a?b?c") << "a?b?c";
    QTest::newRow("empty") << QString() << 15 << OczekiwanePole(15, "") << QString();
}

void TestPlatformy::poleTekstowe()
{
    QFETCH(QString, tekst);
    QFETCH(int, n);
    QFETCH(QByteArray, oczekiwane);
    QFETCH(QString, odczytany);
    // Surrounding bytes must survive: the field writes only its n + 1 bytes.
    QByteArray rekord(n + 5, '\xEE');
    ZapiszPole(rekord, 2, n, tekst);
    QCOMPARE(rekord.mid(2, n + 1), oczekiwane);
    QCOMPARE(rekord.left(2), QByteArray(2, '\xEE'));
    QCOMPARE(rekord.mid(n + 3), QByteArray(2, '\xEE'));
    QCOMPARE(CzytajPole(rekord, 2, n), odczytany);
}

void TestPlatformy::uszkodzonaDlugoscPola()
{
    QByteArray rekord = OczekiwanePole(5, "abcde") + QByteArray("NEXT");
    // The length byte now claims 200 characters in a field with room for 5, more than the whole
    // 10-byte record holds. The read must stop at the field's capacity: neither the following
    // "NEXT" nor memory past the record may get into the text.
    rekord[0] = char(200);
    QCOMPARE(CzytajPole(rekord, 0, 5), QStringLiteral("abcde"));
}

// The built-in code page must read every byte as the system's converter does, and write it back.
void TestPlatformy::cp1250JakKonwerterSystemu()
{
    // Each byte value stands at the index equal to itself, so position b in the decoded text is
    // the character for byte b. That holds only while a byte decodes to exactly one UTF-16 unit.
    QByteArray wszystkie(256, Qt::Uninitialized);
    for (int b = 0; b < 256; ++b)
        wszystkie[b] = char(b);
    const QString odczytane = ZCp1250(wszystkie);
    // The round trip succeeds only if no two bytes decode to the same character, so a record read
    // and written back keeps its bytes. This and the two letters below are checked before the
    // possible skip, so they count even where Qt has no converter to compare with.
    QCOMPARE(DoCp1250(odczytane), wszystkie);
    QCOMPARE(odczytane.mid(0xA5, 1), QStringLiteral("Ą"));
    QCOMPARE(odczytane.mid(0x9C, 1), QStringLiteral("ś"));
    QStringDecoder systemowy("windows-1250");
    if (!systemowy.isValid())
        QSKIP("Qt here has no Windows-1250 converter");
    const QString wzor = systemowy.decode(wszystkie);
    for (int b = 0; b < 256; ++b)
        QVERIFY2(odczytane.at(b) == wzor.at(b), qPrintable(QString::number(b, 16)));
}

void TestPlatformy::obslugaBleduPokazujeJednoOkno()
{
    FolderTestowy folder;
    PlatformaSkryptowa skrypt;
    UstawPlatforme(&skrypt);
    bool dalej = false;
    // The read of a missing file throws inside the handler. ObsluzZdarzenie must stop the
    // exception, return false and show one message; the line after the read must not run, which
    // dalej proves.
    const bool ok = ObsluzZdarzenie([&] {
        CzytajRekord(Sciezka(folder.sciezka(), QStringLiteral("\\RAZARAD\\nazwy.dat")), 310);
        dalej = true;
    });
    QVERIFY(!ok);
    QVERIFY(!dalej);
    QCOMPARE(skrypt.komunikaty.size(), 1);
    QVERIFY(skrypt.komunikaty.first().tekst.startsWith(QStringLiteral("File not found\n")));
    QVERIFY(skrypt.komunikaty.first().tekst.endsWith(QStringLiteral("/RAZARAD/nazwy.dat")));
    // The scripted platform is a local of this test, so it is taken out of use before it is
    // destroyed.
    UstawPlatforme(nullptr);
}

// Both rows divide by 0.0. Plain floating point would quietly give infinity for 5/0 and NaN for
// 0/0; Podziel has to throw instead, with a different text for each.
void TestPlatformy::bladArytmetyczny_data()
{
    QTest::addColumn<double>("dzielna");
    QTest::addColumn<QString>("tekst");
    QTest::newRow("x/0") << 5.0 << "Floating point division by zero";
    QTest::newRow("0/0") << 0.0 << "Invalid floating point operation";
}

void TestPlatformy::bladArytmetyczny()
{
    QFETCH(double, dzielna);
    QFETCH(QString, tekst);
    QCOMPARE(Podziel(6.0, 3.0), 2.0);
    try {
        Podziel(dzielna, 0.0);
        QFAIL("division by zero went through");
    } catch (const BladArytmetyczny &e) {
        QCOMPARE(e.tekst(), tekst);
    }
}

void TestPlatformy::filtrKlawiszyEdycji()
{
    QLineEdit edycja;
    UstawFiltrKlawiszy(&edycja, RegulaZnakow(QStringLiteral("0123456789.")));
    // The rule allows digits and the point. A typed comma becomes a point, while the letters, the
    // space and the minus are dropped: "12,5a -x7." leaves "12.57.". Backspace has to pass the
    // filter although it is not among the allowed characters.
    QTest::keyClicks(&edycja, QStringLiteral("12,5a -x7."));
    QCOMPARE(edycja.text(), QStringLiteral("12.57."));
    QTest::keyClick(&edycja, Qt::Key_Backspace);
    QCOMPARE(edycja.text(), QStringLiteral("12.57"));
}

void TestPlatformy::filtrKlawiszySiatki()
{
    QTableWidget tabela(3, 2);
    tabela.show();
    // The editor is looked up below as the widget with the focus, so the window has to be on
    // screen first.
    QVERIFY(QTest::qWaitForWindowExposed(&tabela));
    SiatkaTekstowa siatka(&tabela);
    // The filter is set on the table, before any cell editor exists, and must still reach the
    // editor the table creates later.
    UstawFiltrKlawiszy(&tabela, RegulaZnakow(QStringLiteral("-0123456789.")));
    tabela.setCurrentCell(1, 1);
    // editItem needs an item, and a cell never filled may have none. The comma expression creates
    // one first and then fetches it.
    tabela.editItem(tabela.item(1, 1) ? tabela.item(1, 1)
                                      : (tabela.setItem(1, 1, new QTableWidgetItem), tabela.item(1, 1)));
    QWidget *edytor = QApplication::focusWidget();
    QVERIFY(edytor && edytor != &tabela);
    // Here the minus is allowed as well. The slash, the space and the x are dropped and the comma
    // turns into a point, so "2007-01/01,5 x" arrives as "2007-0101.5".
    QTest::keyClicks(edytor, QStringLiteral("2007-01/01,5 x"));
    // The cell follows the editor at every keystroke, before the editor is closed.
    QCOMPARE(siatka.komorka(1, 1), QStringLiteral("2007-0101.5"));
    QTest::keyClick(edytor, Qt::Key_Backspace);
    QCOMPARE(siatka.komorka(1, 1), QStringLiteral("2007-0101."));
    QTest::keyClick(edytor, Qt::Key_Return);
    // Return closes the editor, and the table may take over its text only when events are
    // processed, so the check is repeated for a while. The text must be the same afterwards as
    // while typing.
    QTRY_COMPARE(siatka.komorka(1, 1), QStringLiteral("2007-0101."));
    QCOMPARE(siatka.biezacyWiersz(-1), 1);
}

void TestPlatformy::siatkaPrzedTabela()
{
    // Three columns, a header row and three data rows; column 0 fixed.
    SiatkaTekstowa siatka(3, 4);
    siatka.ustawStale(true, true);
    siatka.ustawKomorke(1, 0, QStringLiteral("Nagłówek"));
    siatka.ustawKomorke(0, 3, QStringLiteral("Opcja 3"));
    siatka.ustawKomorke(2, 3, QStringLiteral("x"));
    // Column 3 and row 4 lie just outside a grid of 3 by 4. Such writes are ignored and a read
    // from there gives an empty text, without an error.
    siatka.ustawKomorke(3, 1, QStringLiteral("poza"));
    siatka.ustawKomorke(0, 4, QStringLiteral("poza"));
    siatka.ustawKolorTekstu(QColor(0, 128, 0));
    // The argument is what comes back while no cell is current.
    QCOMPARE(siatka.biezacyWiersz(-1), -1);
    siatka.ustawBiezacaKomorke(1, 2);
    QCOMPARE(siatka.kolumny(), 3);
    QCOMPARE(siatka.wiersze(), 4);
    QCOMPARE(siatka.komorka(2, 3), QStringLiteral("x"));
    QCOMPARE(siatka.komorka(3, 1), QString());
    QCOMPARE(siatka.biezacyWiersz(-1), 2);

    QTableWidget tabela(4, 3);
    // Grid row 0 becomes the table's header, so every other row moves up by one: grid cell (column
    // 2, row 3) is tabela.item(2, 2), and the current grid row 2 becomes table row 1. Content,
    // colour and current cell set earlier must all arrive with it.
    siatka.dolacz(&tabela);
    QCOMPARE(tabela.rowCount(), 3); // the first row became the header
    QCOMPARE(tabela.horizontalHeaderItem(1)->text(), QStringLiteral("Nagłówek"));
    QCOMPARE(tabela.item(2, 0)->text(), QStringLiteral("Opcja 3"));
    // Cells of the fixed column cannot be edited, including one never given a text: item(0, 0)
    // must exist too.
    QVERIFY(!(tabela.item(2, 0)->flags() & Qt::ItemIsEditable));
    QVERIFY(!(tabela.item(0, 0)->flags() & Qt::ItemIsEditable));
    QCOMPARE(tabela.item(2, 2)->text(), QStringLiteral("x"));
    QCOMPARE(tabela.palette().color(QPalette::Text), QColor(0, 128, 0));
    QCOMPARE(tabela.currentRow(), 1);
    QCOMPARE(tabela.currentColumn(), 1);
    // From now on the grid is the table.
    siatka.ustawKomorke(1, 1, QStringLiteral("y"));
    // After dolacz both sides share one content: a write through the grid shows in the table, and
    // a text set in the table is read through the grid. The grid's own numbering stays, so it
    // still counts 4 rows with the header while the table has 3.
    QCOMPARE(tabela.item(0, 1)->text(), QStringLiteral("y"));
    tabela.item(2, 2)->setText(QStringLiteral("z"));
    QCOMPARE(siatka.komorka(2, 3), QStringLiteral("z"));
    QCOMPARE(siatka.wiersze(), 4);
}

// Quotes keep a path with spaces in one word and are removed themselves. Several spaces in a row
// separate like one, while a pair of empty quotes does give an empty word.
void TestPlatformy::liniaPolecen_data()
{
    QTest::addColumn<QString>("linia");
    QTest::addColumn<QStringList>("slowa");
    QTest::newRow("plain") << "calc.exe" << QStringList{"calc.exe"};
    QTest::newRow("quoted") << "\"/opt/my prog/brevin\" -a  b"
                            << QStringList{"/opt/my prog/brevin", "-a", "b"};
    QTest::newRow("empty quotes") << "x \"\"" << QStringList{"x", ""};
}

void TestPlatformy::liniaPolecen()
{
    QFETCH(QString, linia);
    QFETCH(QStringList, slowa);
    QCOMPARE(PodzielLiniePolecen(linia), slowa);
}

void TestPlatformy::zapamietanyFolder_data()
{
    QTest::addColumn<QString>("rodzaj");
    QTest::addColumn<bool>("zapamietany"); // else the Documents folder

    QTest::newRow("no file") << "brak" << false;
    QTest::newRow("a folder") << "folder" << true;
    QTest::newRow("CR LF and other lines") << "crlf" << true;
    QTest::newRow("folder since removed") << "usuniety" << false;
    QTest::newRow("relative path") << "wzgledna" << false;
    QTest::newRow("names a file") << "plik" << false;
    // Cut inside its line: "…/sprawy 2024" of "…/sprawy 2024/ząb" is a folder too.
    QTest::newRow("cut short") << "uciety" << false;
    QTest::newRow("binary garbage") << "smieci" << false;
    QTest::newRow("the settings file is a folder") << "katalog" << false;
    QTest::newRow("the settings file is a FIFO") << "fifo" << false;
}

void TestPlatformy::zapamietanyFolder()
{
    QFETCH(QString, rodzaj);
    QFETCH(bool, zapamietany);
    const FolderTestowy folder;
    PlatformaSkryptowa skrypt;
    UstawPlatforme(&skrypt);
    // HOME points to a folder made here that has its own Documents, so the fallback is a known
    // path and the user's own folders play no part.
    const QString dom = folder.plik(QStringLiteral("dom"));
    QVERIFY(QDir().mkpath(dom + QStringLiteral("/Documents")));
    const QByteArray staryDom = qgetenv("HOME");
    qputenv("HOME", QFile::encodeName(dom));
    const QString ustawienia = folder.plik(QStringLiteral("Admini/dialogi.txt"));
    const QString sprawy = folder.plik(QStringLiteral("sprawy 2024/ząb"));
    QVERIFY(QDir().mkpath(sprawy));
    // The valid entry, from which several cases are derived. The cut one ends at "sprawy 2024"
    // with no line end, and since that folder exists, only the missing line end tells it from a
    // whole entry. The one naming a file climbs two folders up from "ząb" and down to the settings
    // file itself: an existing path, but not a folder.
    const QByteArray wpis = "folder=" + sprawy.toUtf8();
    if (rodzaj == QLatin1String("folder"))
        ZapiszPlik(ustawienia, wpis + "\n");
    else if (rodzaj == QLatin1String("crlf"))
        ZapiszPlik(ustawienia, "inne=1\r\n" + wpis + "\r\n");
    else if (rodzaj == QLatin1String("usuniety"))
        ZapiszPlik(ustawienia, "folder=" + folder.plik(QStringLiteral("nie ma")).toUtf8() + "\n");
    else if (rodzaj == QLatin1String("wzgledna"))
        ZapiszPlik(ustawienia, "folder=sprawy 2024\n");
    else if (rodzaj == QLatin1String("plik"))
        ZapiszPlik(ustawienia, wpis + "/../../Admini/dialogi.txt\n");
    else if (rodzaj == QLatin1String("uciety"))
        ZapiszPlik(ustawienia, wpis.left(wpis.lastIndexOf('/')));
    else if (rodzaj == QLatin1String("smieci"))
        ZapiszPlik(ustawienia, QByteArray("\xff\xfe\0folder=\0\x01", 11));
    else if (rodzaj == QLatin1String("katalog"))
        QVERIFY(QDir().mkpath(ustawienia));
    else if (rodzaj == QLatin1String("fifo"))
        QCOMPARE(::mkfifo(QFile::encodeName(ustawienia).constData(), 0600), 0);

    // No hang on the FIFO, no error: the dialogs start somewhere sensible.
    const QString oczekiwany = zapamietany ? sprawy : dom + QStringLiteral("/Documents");
    QCOMPARE(FolderDialogow(), oczekiwany);
    const OpcjeWydruku o = OpcjeWydrukuDla(QStringLiteral("wyliczenie"));
    // The date is fixed because the scripted platform is installed; the machine's clock would make
    // the expected name change daily. The PDF goes to the same folder the dialogs start in.
    QCOMPARE(o.nazwaDokumentu, QStringLiteral("wyliczenie_2024-03-05"));
    QCOMPARE(o.plikPdf, oczekiwany + QStringLiteral("/wyliczenie_2024-03-05.pdf"));

    // A file chosen elsewhere replaces whatever was there; a folder in the way stays, silently.
    ZapamietajFolderPliku(folder.plik(QStringLiteral("RAZARAD/x.zes")));
    // Only a folder in place of the settings file stops the write, so there the earlier answer
    // must remain. In the other rows, the FIFO included, the new entry replaces what stood there.
    const bool zapisywalny = rodzaj != QLatin1String("katalog");
    QCOMPARE(FolderDialogow(), zapisywalny ? folder.plik(QStringLiteral("RAZARAD")) : oczekiwany);
    QVERIFY(skrypt.komunikaty.isEmpty());
    qputenv("HOME", staryDom);
    UstawPlatforme(nullptr);
}

void TestPlatformy::zapamietanieFolderuBezAdmini()
{
    // A data folder without Admini: the dialog still gives the file chosen, and only the folder is
    // not remembered.
    const FolderTestowy folder(false);
    PlatformaSkryptowa skrypt;
    UstawPlatforme(&skrypt);
    const QString wybrany = folder.plik(QStringLiteral("eksport.csv"));
    // The answer the scripted file dialog will give.
    skrypt.pliki = {wybrany};
    OpcjeDialoguPliku o;
    o.zapis = true;
    o.domyslneRozszerzenie = QStringLiteral("csv");
    QCOMPARE(WybierzPlikDoZapisu(nullptr, o, QStringLiteral("wplaty_czesciowe")),
             std::optional<QString>(wybrany));
    // The proposed name is built from the base name, the date and the default extension. value(0)
    // gives an empty entry if no dialog was opened, so the check fails without reading past the
    // list.
    QCOMPARE(skrypt.dialogiPlikow.value(0).nazwaPoczatkowa,
             QStringLiteral("wplaty_czesciowe_2024-03-05.csv"));
    QCOMPARE(ZapamietanyFolder(), std::nullopt);
    QVERIFY(!QFileInfo::exists(folder.plik(QStringLiteral("Admini"))));
    QVERIFY(skrypt.komunikaty.isEmpty());
    UstawPlatforme(nullptr);
}

void TestPlatformy::programyIDokumentyQt_data()
{
    QTest::addColumn<QString>("xdgOpen"); // the stand-in's script; empty: none on PATH
    QTest::addColumn<bool>("nieOtwarto");

    QTest::newRow("viewer opens it") << "exit 0" << false;
    QTest::newRow("no viewer") << "echo 'no method' >&2; exit 3" << true;
    QTest::newRow("viewer crashes") << "kill -SEGV $$" << true;
}

void TestPlatformy::programyIDokumentyQt()
{
    QFETCH(QString, xdgOpen);
    QFETCH(bool, nieOtwarto);
    const FolderTestowy folder;
    const QString bin = folder.plik(QStringLiteral("bin"));
    QVERIFY(QDir().mkpath(bin));
    const QString zapis = folder.plik(QStringLiteral("otwarte.txt"));
    ZapiszPlik(bin + QStringLiteral("/xdg-open"),
               "#!/bin/sh\nprintf '%s\\n' \"$1\" > '" + zapis.toUtf8() + "'\n" + xdgOpen.toUtf8() + "\n");
    QVERIFY(QFile::setPermissions(bin + QStringLiteral("/xdg-open"),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    const QByteArray sciezka = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(bin));

    PlatformaQt qt;
    // A companion whose program is nowhere is reported, not silently ignored.
    QVERIFY(!qt.UruchomProgram(QStringLiteral("brevin")));
    QVERIFY(!qt.UruchomProgram(QStringLiteral("calc.exe")));
    QVERIFY(!qt.UruchomProgram(QStringLiteral("/nie/ma/tolmar")));
    // The quotes are part of the command line, so the path stays one word and x is the argument.
    // The program runs on its own after the call returns, hence the wait for its note. The note is
    // then removed, so that the next one found can come only from OtworzAdres.
    QVERIFY(qt.UruchomProgram(QStringLiteral("\"") + bin + QStringLiteral("/xdg-open\" x")));
    QTRY_COMPARE_WITH_TIMEOUT(CzytajPlik(zapis), QByteArray("x\n"), 5000);
    QFile::remove(zapis);

    // The handler's verdict comes when it ends.
    int razy = 0;
    const QString podrecznik = folder.plik(QStringLiteral("razarad.pdf"));
    ZapiszPlik(podrecznik, "%PDF-1.4\n");
    // The callback is for failure only: a non-zero exit code or a crash calls it once, a viewer
    // that ends with 0 never does. A local path must reach the viewer as an encoded file URL.
    qt.OtworzAdres(podrecznik, [&razy] { ++razy; });
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(zapis), 5000);
    QCOMPARE(CzytajPlik(zapis), QUrl::fromLocalFile(podrecznik).toEncoded() + "\n");
    // A failure is waited for, but the absence of a call can only be given time to prove wrong:
    // 300 ms, after which the count must still be 0.
    if (nieOtwarto)
        QTRY_COMPARE_WITH_TIMEOUT(razy, 1, 5000);
    else
        QTest::qWait(300);
    QCOMPARE(razy, nieOtwarto ? 1 : 0);
    qputenv("PATH", sciezka);
}

void TestPlatformy::drukDoPdf()
{
    // The job on the printer the print dialog hands over for a PDF file.
    const FolderTestowy folder(false);
    const QString pdf = QDir::current().filePath(QStringLiteral("próba.pdf"));
    ZadanieWydrukuQt zadanie{Druk::DrukarkaPdf(pdf)};
    zadanie.czcionka().nazwa = QStringLiteral("Arial");
    zadanie.czcionka().wysokosc = 50;
    // Text is drawn between Rozpocznij and Zakoncz, with the font set beforehand. The file is
    // opened only after Zakoncz, when the document is complete.
    zadanie.Rozpocznij();
    zadanie.Tekst(100, 100, QStringLiteral("Odsetki"));
    zadanie.Zakoncz();
    QFile plik(pdf);
    QVERIFY(plik.open(QIODevice::ReadOnly));
    QVERIFY(plik.read(5) == "%PDF-");
}



// The plugins as built beside the program, loaded as the program loads them: each gives its interface.
void TestPlatformy::wtyczkiJakWProgramie()
{
    // The path comes from the build as a macro. If loading fails, instance() is null, the cast
    // gives null too, and errorString() tells why.
    QPluginLoader siec(QStringLiteral(RAZARAD_WTYCZKA_SIECI));
    const Pobieranie *pobieranie = qobject_cast<Pobieranie *>(siec.instance());
    QVERIFY2(pobieranie, qPrintable(siec.errorString()));
    QByteArray dane;
    QString blad;
    // An address that is neither http nor https is refused with a message, so the call through the
    // plugin's interface is exercised without depending on a network.
    QVERIFY(!pobieranie->Pobierz(QStringLiteral("ftp://example.com/"), 1000, 1024, true, &dane, &blad));
    QCOMPARE(blad, QStringLiteral("to nie jest adres http ani https"));

    QPluginLoader arkusz(QStringLiteral(RAZARAD_WTYCZKA_ARKUSZA));
    const SkoroszytXlsx *skoroszyt = qobject_cast<SkoroszytXlsx *>(arkusz.instance());
    QVERIFY2(skoroszyt, qPrintable(arkusz.errorString()));
    TabelaArkusza tabela;
    tabela.nazwaArkusza = QStringLiteral("Odsetki");
    tabela.naglowki = QStringList{QStringLiteral("Kwota")};
    tabela.wiersze = {{KomorkaArkusza::Kwota(123456)}};
    QVERIFY2(skoroszyt->ZbudujXlsx(tabela, 0, &dane, &blad), qPrintable(blad));
    // An XLSX file is a ZIP archive, and these four bytes open the first entry of one.
    QVERIFY(dane.startsWith("PK\x03\x04"));

    // One plugin is not the other.
    QVERIFY(!qobject_cast<SkoroszytXlsx *>(siec.instance()));
}

void TestPlatformy::rodzinaCzcionki_data()
{
    QTest::addColumn<QString>("zadana");
    QTest::addColumn<QString>("oczekiwana");
    QTest::newRow("MS Sans Serif") << "MS Sans Serif"
                                   << "Liberation Sans";
    QTest::newRow("Arial") << "Arial"
                           << "Liberation Sans";
    QTest::newRow("Courier New") << "Courier New"
                                 << "Liberation Mono";
    QTest::newRow("installed") << "Liberation Sans"
                               << "Liberation Sans";
    QTest::newRow("no such face") << "Brak Takiej Rodziny"
                                  << "Brak Takiej Rodziny";
}

void TestPlatformy::rodzinaCzcionki()
{
    QFETCH(QString, zadana);
    QFETCH(QString, oczekiwana);
    UstawCzcionkiZastepcze();
    // With the Windows face installed no replacement is needed and the expected name would not
    // apply. Rows that expect their own name back are never skipped, not even the one for a family
    // that does not exist.
    if (zadana != oczekiwana && QFontDatabase::hasFamily(zadana))
        QSKIP("the Windows face itself is installed here");
    QCOMPARE(RodzinaCzcionki(zadana), oczekiwana);
    // Asking for the resolved family draws with the very face the form's name gave.
    QCOMPARE(QFontInfo(QFont(RodzinaCzcionki(zadana), 12)).family(), QFontInfo(QFont(zadana, 12)).family());
}

void TestPlatformy::czcionkaIKolorWJednymOknie_data()
{
    QTest::addColumn<bool>("kolorWybrany"); // the colour dialog: OK with blue, or cancelled
    QTest::addColumn<QColor>("kolor");
    QTest::newRow("colour cancelled keeps the font") << false << QColor(Qt::red);
    QTest::newRow("colour chosen") << true << QColor(Qt::blue);
}

void TestPlatformy::czcionkaIKolorWJednymOknie()
{
    // The print font is one dialog; its colour is a button of it, and a cancelled colour dialog
    // loses neither the font chosen nor the colour there was.
    QFETCH(bool, kolorWybrany);
    QFETCH(QColor, kolor);
    UstawCzcionkiZastepcze();
    PlatformaQt qt;
    // The step the timer expects next: 0 the font dialog, 1 the colour dialog, 2 the font dialog
    // again, 3 done. WybierzCzcionke does not return until its dialog closes, so the timer has to
    // act from within the dialog's event loop. A tick that finds another window, or none, does
    // nothing and the next one tries again.
    int krok = 0;
    QTimer zegar;
    zegar.setInterval(20);
    connect(&zegar, &QTimer::timeout, this, [&] {
        auto *okno = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!okno)
            return;
        if (krok == 0 && okno->objectName() == QLatin1String("CzcionkaWydruku")) {
            okno->findChild<QFontDialog *>()->setCurrentFont(QFont(QStringLiteral("Liberation Serif"), 16));
            krok = 1;
            // The click is queued so that this slot returns before the colour dialog opens and
            // runs a loop of its own; later ticks then find that dialog as the active one.
            QMetaObject::invokeMethod(okno->findChild<QPushButton *>(QStringLiteral("kolor")), "click",
                                      Qt::QueuedConnection);
        } else if (krok == 1 && qobject_cast<QColorDialog *>(okno)) {
            auto *kolory = static_cast<QColorDialog *>(okno);
            krok = 2;
            if (kolorWybrany) {
                kolory->setCurrentColor(Qt::blue);
                kolory->accept();
            } else {
                kolory->reject();
            }
        } else if (krok == 2 && okno->objectName() == QLatin1String("CzcionkaWydruku")) {
            krok = 3;
            okno->accept();
        }
    });
    zegar.start();
    const std::optional<WybranaCzcionka> wybrana =
        qt.WybierzCzcionke(nullptr, {QFont(QStringLiteral("Liberation Sans"), 10), QColor(Qt::red)});
    zegar.stop();
    // Shows that all three stages were passed, so the results below come from the whole sequence.
    // The font must be the chosen one in both rows; the colour is blue when accepted and the
    // initial red when cancelled.
    QCOMPARE(krok, 3);
    QVERIFY(wybrana);
    QCOMPARE(wybrana->czcionka.family(), QStringLiteral("Liberation Serif"));
    QCOMPARE(wybrana->czcionka.pointSize(), 16);
    QCOMPARE(wybrana->kolor, kolor);
}

// Supplies main with the application object the widgets need and runs the slots. The class is
// declared in a source file, so its generated moc code has to be included after it.
QTEST_MAIN(TestPlatformy)
#include "tst_platforma.moc"
