// The results memory panel and its summary-file buttons, driven through the main window.
#include "okno_testowe.h"

#include "app/okna.h"
#include "app/razarad_ui.h"
#include "czytnik_xlsx.h"
#include "platform/foldery_dialogow.h"

#include <QDir>
#include <QDirIterator>
#include <QTableWidget>
#include <QtTest>

namespace {

// Drives the main window as a user would and checks the results memory, the grid that shows it and
// the files made from the grid. A test starts a scripted window, usually calculates and stores
// results, opens the panel and then presses one of its buttons. Pamiec holds the stored entries
// and the grid is a working copy filled from it, so most checks compare the two after an edit, a
// deletion or a file operation. Dialogs are answered from lists in t.skrypt, which also records
// the messages, errors and dialog options to compare. Answers must therefore be set before the
// click that needs them.
const QString TytulUwaga = QStringLiteral("Uwaga !");

// 10 % a year from 2007-01-01, open at the end; June 2007 gives 30 days.
bool Wylicz(OknoTestowe &t, const QString &kwota)
{
    // With these values 1000 gives 1000 * 10% * 30 / 365 = 8.22 and 2000 gives 16.44, the amounts
    // the tests below expect. Both end days count, which is why June comes to 30 days.
    Todsetki_f &okno = *t.okno;
    okno.od.ustawKomorke(0, 0, QStringLiteral("2007-01-01"));
    okno.od.ustawKomorke(2, 0, QStringLiteral("365"));
    okno.od.ustawKomorke(3, 0, QStringLiteral("10"));
    t.ui().kwota->setText(kwota);
    t.ui().oddnia->setText(QStringLiteral("2007-06-01"));
    t.ui().dodnia->setText(QStringLiteral("2007-06-30"));
    // The count is taken before the click so that messages left from earlier steps of the same
    // test do not make this calculation look failed.
    const qsizetype pokazane = t.skrypt.komunikaty.size();
    t.ui().sb16->click();
    okno.Timer1Timer(); // enables "Do pamięci"
    return t.skrypt.komunikaty.size() == pokazane && t.ui().sb10->isEnabled();
}

// Calculates and stores one result, and succeeds only if memory grew by exactly one entry. It
// leaves the panel closed, and has to be called with it closed, because sb10 is disabled while the
// panel is open.
bool Zapamietaj(OknoTestowe &t, const QString &kwota)
{
    if (!Wylicz(t, kwota))
        return false;
    // A refused store also returns normally from click(), so the entry count is what tells success
    // from refusal.
    const int przed = t.okno->Pamiec.LiczbaWpisow();
    t.ui().sb10->click();
    return t.okno->Pamiec.LiczbaWpisow() == przed + 1;
}

// Reads one grid row as its seven columns: Lp, principal, first day, last day, interest, number of
// days and remarks. Row 0 is the header, so data rows start at 1.
QStringList Wiersz(const Todsetki_f &okno, int w)
{
    QStringList komorki;
    for (int k = 0; k < 7; ++k)
        komorki.append(okno.pam.komorka(k, w));
    return komorki;
}

// The grid's data cells, read cell by cell rather than through the window's own copy.
Zestawienie Siatka(const Todsetki_f &okno)
{
    // Rows and columns keep their numbers in the copy, so it can serve directly as the expected
    // value for Roznica later in the same test.
    Zestawienie z;
    for (int k = 0; k < Zestawienie::LiczbaKolumn; ++k)
        for (int w = 1; w <= Zestawienie::LiczbaWierszy; ++w)
            z.ustawKomorke(k, w, okno.pam.komorka(k, w));
    return z;
}

// First data cell where the grid differs from the expected summary; empty when none does.
QString Roznica(const Todsetki_f &okno, const Zestawienie &oczekiwane)
{
    // Returning the position and both texts, instead of a bool, lets a QCOMPARE with an empty
    // string print the first differing cell.
    for (int k = 0; k < Zestawienie::LiczbaKolumn; ++k)
        for (int w = 1; w <= Zestawienie::LiczbaWierszy; ++w)
            if (okno.pam.komorka(k, w) != oczekiwane.komorka(k, w))
                return QStringLiteral("(%1, %2): '%3' != '%4'")
                    .arg(k)
                    .arg(w)
                    .arg(okno.pam.komorka(k, w), oczekiwane.komorka(k, w));
    return QString();
}

// Every file under the folder with its size, to see that nothing was written.
QStringList Pliki(const QString &folder)
{
    QStringList wynik;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        wynik.append(it.filePath() + QLatin1Char(' ') + QString::number(it.fileInfo().size()));
    }
    // QDirIterator promises no order, so the list is sorted to make two calls comparable.
    wynik.sort();
    return wynik;
}

// The command buttons that must be off while the memory panel is open and on again once it closes.
// sb9, which opens the panel, is among them, so a test has to close the panel with SpeedButton3
// before opening it again.
QList<QAbstractButton *> PrzyciskiPolecen(Ui::Todsetki_f &u)
{
    return {u.sb13, u.sb12, u.sb,   u.sb1,           u.sb7,           u.sb20,          u.sb10,
            u.sb9,  u.sb11, u.sb14, u.SpeedButton11, u.SpeedButton12, u.SpeedButton14, u.sb8};
}

} // namespace

// Qt Test runs the private slots in the order declared, and a slot ending in _data supplies the
// rows for the test of the same name. Each test creates its own OknoTestowe, so stored entries and
// scripted answers do not pass from one test to the next.
class TestOknaPamieci : public QObject
{
    Q_OBJECT

private slots:
    void doPamieciIPanel();
    void doPamieciBezWyniku();
    void kasujWiersz();
    void kasujPamiec_data();
    void kasujPamiec();
    void edycjaSiatkiZmieniaSumyNiePamiec_data();
    void edycjaSiatkiZmieniaSumyNiePamiec();
    void pelnaPamiec();
    void zapisIOdczytZestawienia();
    void krotkiPlikZestawienia();
    void dialogBezPliku_data();
    void dialogBezPliku();
    void eksportCsv();
    void eksportXlsx();
    void kalkulatorIKolor();
    void drukujZestawienie();
    void naglowekStaly();
    void kolorOdKoloruSiatki();
};

// Follows one result from storing to display: a second store of the same calculation is refused,
// opening the panel fills the grid and locks the command buttons, and closing it unlocks them.
void TestOknaPamieci::doPamieciIPanel()
{
    OknoTestowe t;
    Todsetki_f &okno = t.uruchom();
    Ui::Todsetki_f &u = t.ui();
    // isVisible() is true only when the parent windows are shown too, so the Panel13 checks below
    // need the main window on screen.
    okno.show();

    QVERIFY(Wylicz(t, QStringLiteral("1000")));
    u.sb10->click();
    QVERIFY(t.skrypt.komunikaty.isEmpty());
    // Panel11 shows the entry count after a store. Opening the panel changes it to "Wywołanie",
    // which stays after closing until the next store or clearing.
    QCOMPARE(u.Panel11->text(), QStringLiteral("1"));
    // Nothing was recalculated since the first click, so this one must be refused with a message
    // and leave the count at 1.
    u.sb10->click();
    QCOMPARE(okno.Pamiec.LiczbaWpisow(), 1);
    QCOMPARE(t.skrypt.komunikaty.size(), 1);
    QCOMPARE(t.skrypt.komunikaty.value(0).tytul, TytulUwaga);
    QCOMPARE(t.skrypt.komunikaty.value(0).tekst,
             QStringLiteral("Wynik tego wyliczenia jest już umieszczony w pamięci."));
    QCOMPARE(t.skrypt.komunikaty.value(0).przyciski, Przyciski::OK);
    // The grid is filled only when the panel opens.
    QCOMPARE(okno.pam.komorka(0, 1), QString());

    u.sb9->click();
    QVERIFY(u.Panel13->isVisible());
    QCOMPARE(u.Panel13->geometry(), QRect(8, 72, 783, 566));
    QCOMPARE(u.Panel11->text(), QStringLiteral("Wywołanie"));
    for (QAbstractButton *b : PrzyciskiPolecen(u))
        QVERIFY2(!b->isEnabled(), qPrintable(b->objectName()));
    QVERIFY(u.Panel5->isEnabled());
    // Amounts and day counts are right-aligned to ten characters, so 8.22 has six leading spaces
    // and 30 has eight. The remark column starts empty.
    QCOMPARE(Wiersz(okno, 1),
             QStringList({"1", "   1000.00", "2007-06-01", "2007-06-30", "      8.22", "        30", ""}));
    QCOMPARE(Wiersz(okno, 2), QStringList(7, QString()));

    // A remark lives in the grid and is checked again after closing, to show that closing the
    // panel does not wipe what was typed.
    okno.pam.ustawKomorke(6, 1, QStringLiteral("faktura 12"));
    u.SpeedButton3->click();
    QVERIFY(!u.Panel13->isVisible());
    for (QAbstractButton *b : PrzyciskiPolecen(u))
        QVERIFY2(b->isEnabled(), qPrintable(b->objectName()));
    QCOMPARE(okno.pam.komorka(6, 1), QStringLiteral("faktura 12"));

    // The same calculation again is a new result, stored as a second identical entry.
    QVERIFY(Wylicz(t, QStringLiteral("1000")));
    u.sb10->click();
    QCOMPARE(u.Panel11->text(), QStringLiteral("2"));
    // Entries are numbered from 1. Repeats are refused per calculation and not by content, so two
    // equal entries may stand side by side.
    QCOMPARE(okno.Pamiec.Wpis(2), okno.Pamiec.Wpis(1));
    QCOMPARE(t.skrypt.komunikaty.size(), 1);
}

void TestOknaPamieci::doPamieciBezWyniku()
{
    OknoTestowe t;
    Todsetki_f &okno = t.uruchom();
    // A total typed by hand is no result: the button stays off, and the handler refuses.
    const QString stan = t.ui().Panel11->text();
    // Storing depends on a finished calculation and not on the text of the total field, which this
    // line fills without one.
    t.ui().razem->setText(QStringLiteral("1000"));
    okno.Timer1Timer();
    QVERIFY(!t.ui().sb10->isEnabled());
    // click() does nothing on a disabled button, so the handler is called directly to reach its
    // own check.
    okno.sb10Click();
    QCOMPARE(okno.Pamiec.LiczbaWpisow(), 0);
    QCOMPARE(t.skrypt.komunikaty.size(), 1);
    QCOMPARE(t.skrypt.komunikaty.value(0).tytul, TytulUwaga);
    QCOMPARE(t.skrypt.komunikaty.value(0).tekst,
             QStringLiteral("Brak wyniku wyliczenia do umieszczenia w pamięci."));
    QCOMPARE(t.ui().Panel11->text(), stan);
}

// Deletes the middle one of five rows and checks that the later rows move up, that Lp is
// renumbered and that the grid is filled afresh from memory.
void TestOknaPamieci::kasujWiersz()
{
    OknoTestowe t;
    Todsetki_f &okno = t.uruchom();
    Ui::Todsetki_f &u = t.ui();
    for (int i = 1; i <= 5; ++i)
        QVERIFY(Zapamietaj(t, QString::number(i * 1000)));
    u.sb9->click();
    QList<QStringList> przed;
    for (int w = 1; w <= 5; ++w) {
        okno.pam.ustawKomorke(6, w, QStringLiteral("uwaga %1").arg(w));
        // Only columns 1 to 5 are kept for comparison, because the deletion changes Lp and empties
        // the remarks.
        przed.append(Wiersz(okno, w).mid(1, 5));
    }
    // This row has no entry behind it, so its remark can vanish only if the deletion clears the
    // whole grid and not just the rows in use.
    okno.pam.ustawKomorke(6, 450, QStringLiteral("daleko"));

    // The row to delete is the one under the grid's cursor, here row 3 with 3000.
    okno.pam.ustawBiezacaKomorke(0, 3);
    u.SpeedButton5->click();
    QCOMPARE(okno.Pamiec.LiczbaWpisow(), 4);
    // Old row number for each new row: after row 3 goes, new row 3 holds old row 4, which is
    // przed.at(3) because the list counts from 0.
    const int dawne[] = {1, 2, 4, 5};
    for (int w = 1; w <= 4; ++w)
        QCOMPARE(Wiersz(okno, w),
                 QStringList({QString::number(w)}) + przed.at(dawne[w - 1] - 1) + QStringList({""}));
    QCOMPARE(Wiersz(okno, 5), QStringList(7, QString()));
    QCOMPARE(okno.pam.komorka(6, 450), QString());
    QCOMPARE(u.Panel11->text(), QStringLiteral("Wywołanie"));
    QVERIFY(t.skrypt.komunikaty.isEmpty());
}

void TestOknaPamieci::kasujPamiec_data()
{
    QTest::addColumn<bool>("tak");
    QTest::newRow("no keeps everything") << false;
    QTest::newRow("yes empties memory and grid") << true;
}

// Clears the memory through sb11 and its yes/no question. Yes must empty both Pamiec and the grid,
// while No must leave even the cells typed by hand.
void TestOknaPamieci::kasujPamiec()
{
    QFETCH(bool, tak);
    OknoTestowe t;
    Todsetki_f &okno = t.uruchom();
    Ui::Todsetki_f &u = t.ui();
    QVERIFY(Zapamietaj(t, QStringLiteral("1000")));
    QVERIFY(Zapamietaj(t, QStringLiteral("2000")));
    u.sb9->click();
    okno.pam.ustawKomorke(6, 2, QStringLiteral("uwaga"));
    okno.pam.ustawKomorke(1, 500, QStringLiteral("7.00")); // typed by hand, no Lp
    // sb11 is disabled while the panel is open, so the panel has to be closed before the click can
    // have an effect.
    u.SpeedButton3->click();
    const QStringList wiersz1 = Wiersz(okno, 1);

    t.skrypt.odpowiedzi = {tak ? Odpowiedz::Tak : Odpowiedz::Nie};
    u.sb11->click();
    QCOMPARE(t.skrypt.komunikaty.size(), 1);
    QCOMPARE(t.skrypt.komunikaty.value(0).tytul, QStringLiteral("Pytanie..."));
    QCOMPARE(t.skrypt.komunikaty.value(0).tekst, QStringLiteral("Skasować pamięć wyników ?"));
    QCOMPARE(t.skrypt.komunikaty.value(0).przyciski, Przyciski::TakNie);
    if (tak) {
        QCOMPARE(okno.Pamiec.LiczbaWpisow(), 0);
        QCOMPARE(u.Panel11->text(), QStringLiteral("0"));
        // A newly made Zestawienie has empty cells, so comparing with it checks that no data cell
        // is left, including the typed one in row 500.
        QCOMPARE(Roznica(okno, Zestawienie()), QString());
        QCOMPARE(okno.pam.komorka(0, 0), QStringLiteral("Lp")); // the header stays
        // Opening the panel shows nothing left over from the memory.
        u.sb9->click();
        QCOMPARE(Roznica(okno, Zestawienie()), QString());
    } else {
        QCOMPARE(okno.Pamiec.LiczbaWpisow(), 2);
        QCOMPARE(u.Panel11->text(), QStringLiteral("Wywołanie"));
        QCOMPARE(Wiersz(okno, 1), wiersz1);
        QCOMPARE(okno.pam.komorka(6, 2), QStringLiteral("uwaga"));
        // This row was never in memory, so it survives only if No leaves the grid untouched
        // instead of refilling it.
        QCOMPARE(okno.pam.komorka(1, 500), QStringLiteral("7.00"));
    }
}

// Each row edits one amount column to 2500 and leaves the other alone: 2500 + 8.22 = 2508.22 for
// the principal, 1000 + 2500 = 3500 for the interest.
void TestOknaPamieci::edycjaSiatkiZmieniaSumyNiePamiec_data()
{
    QTest::addColumn<int>("kolumna");
    QTest::addColumn<QString>("nal");
    QTest::addColumn<QString>("ods");
    QTest::addColumn<QString>("suma");
    QTest::newRow("principal") << 1 << "   2500.00"
                               << "      8.22"
                               << "   2508.22";
    QTest::newRow("interest") << 4 << "   1000.00"
                              << "   2500.00"
                              << "   3500.00";
}

// The totals under the grid are summed from the cells on a timer tick, so an edit changes them at
// once but never reaches the stored entry. Reopening the panel refills the grid from memory and
// brings the old totals back.
void TestOknaPamieci::edycjaSiatkiZmieniaSumyNiePamiec()
{
    QFETCH(int, kolumna);
    QFETCH(QString, nal);
    QFETCH(QString, ods);
    QFETCH(QString, suma);
    OknoTestowe t;
    Todsetki_f &okno = t.uruchom();
    Ui::Todsetki_f &u = t.ui();
    QVERIFY(Zapamietaj(t, QStringLiteral("1000")));
    u.sb9->click();
    // The timer handler is called by hand because the test does not wait for the real timer;
    // without it the totals would still be those from before the grid was filled.
    okno.Timer1Timer();
    QCOMPARE(u.sumangods->text(), QStringLiteral("   1008.22"));
    const QString zapamietany = okno.pam.komorka(kolumna, 1);

    // The text is typed without padding or decimals, and the totals must still read it as 2500.00.
    okno.pam.ustawKomorke(kolumna, 1, QStringLiteral("2500"));
    okno.Timer1Timer();
    QCOMPARE(u.nal->text(), nal);
    QCOMPARE(u.ods->text(), ods);
    QCOMPARE(u.sumangods->text(), suma);

    u.SpeedButton3->click();
    u.sb9->click();
    QCOMPARE(okno.pam.komorka(kolumna, 1), zapamietany);
    okno.Timer1Timer();
    QCOMPARE(u.nal->text(), QStringLiteral("   1000.00"));
    QCOMPARE(u.ods->text(), QStringLiteral("      8.22"));
    QCOMPARE(u.sumangods->text(), QStringLiteral("   1008.22"));
}

// Memory takes 500 entries. The next one must be refused without disturbing the last entry or the
// label, and a deletion in a full memory must lose nothing but the chosen row.
void TestOknaPamieci::pelnaPamiec()
{
    OknoTestowe t;
    Todsetki_f &okno = t.uruchom();
    Ui::Todsetki_f &u = t.ui();
    // Appending straight to Pamiec avoids 500 calculations through the window. Each entry has its
    // own principal, so a shifted or overwritten one can be recognised.
    for (int i = 1; i <= 500; ++i)
        QCOMPARE(okno.Pamiec.Dopisz(
                     ZbudujWpis(i, i / 100.0, i, QStringLiteral("2024-01-01"), QStringLiteral("2024-02-01"))),
                 StanDopisania::Dopisano);
    const WpisPamieci ostatni = okno.Pamiec.Wpis(500);
    const QString stan = u.Panel11->text();

    // The calculation itself must succeed and enable the button even with a full memory; the
    // refusal comes only on the click.
    QVERIFY(Wylicz(t, QStringLiteral("1000")));
    u.sb10->click();
    QCOMPARE(t.skrypt.komunikaty.size(), 1);
    QCOMPARE(t.skrypt.komunikaty.value(0).tytul, TytulUwaga);
    QCOMPARE(t.skrypt.komunikaty.value(0).tekst, QStringLiteral("Pamięć wyników jest pełna."));
    QCOMPARE(okno.Pamiec.LiczbaWpisow(), 500);
    QCOMPARE(okno.Pamiec.Wpis(500), ostatni);
    QCOMPARE(u.Panel11->text(), stan);

    u.sb9->click();
    // Row 500 is the last row of the grid, so this catches a fill that stops one row short.
    QCOMPARE(Wiersz(okno, 500), QStringList({"500", ostatni.Naleznosc, ostatni.OdDnia, ostatni.DoDnia,
                                             ostatni.Razarad, ostatni.IleDni, ""}));
    QCOMPARE(okno.pam.komorka(1, 500), QStringLiteral("    500.00"));

    // Deleting the first row moves the last entry up to row 499 instead of dropping it.
    okno.pam.ustawBiezacaKomorke(0, 1);
    u.SpeedButton5->click();
    QCOMPARE(okno.Pamiec.LiczbaWpisow(), 499);
    QCOMPARE(Wiersz(okno, 499), QStringList({"499", ostatni.Naleznosc, ostatni.OdDnia, ostatni.DoDnia,
                                             ostatni.Razarad, ostatni.IleDni, ""}));
    QCOMPARE(Wiersz(okno, 500), QStringList(7, QString()));
}

// Saves the grid to a .zes file, checks the bytes at chosen positions, spoils the grid and reads
// the file back. Only the grid takes part, so Pamiec must keep its two entries.
void TestOknaPamieci::zapisIOdczytZestawienia()
{
    OknoTestowe t;
    Todsetki_f &okno = t.uruchom();
    Ui::Todsetki_f &u = t.ui();
    QVERIFY(Zapamietaj(t, QStringLiteral("1000")));
    QVERIFY(Zapamietaj(t, QStringLiteral("2000")));
    u.sb9->click();
    // The fixed text takes 18 characters and the x's 42, ten more than a field can hold.
    const QString uwaga60 = QStringLiteral("Zapłata częściowa %1").arg(QString(42, QLatin1Char('x')));
    QCOMPARE(uwaga60.size(), 60);
    okno.pam.ustawKomorke(6, 1, uwaga60);
    okno.pam.ustawKomorke(4, 500, QStringLiteral("12.5")); // the last row is kept too
    // The expected grid is taken before saving, with the remark cut to 50 characters: the 18 of
    // text and 32 of the x's.
    Zestawienie oczekiwane = Siatka(okno);
    oczekiwane.ustawKomorke(6, 1, uwaga60.left(50));

    // A current directory other than the base folder shows any change the buttons make to it.
    const QString biezacy = t.folder.plik(QStringLiteral("Admini"));
    QVERIFY(QDir::setCurrent(biezacy));
    const QString plik = t.folder.plik(QStringLiteral("RAZARAD/czerwiec.zes"));
    t.skrypt.pliki = {plik};
    u.SpeedButton16->click();
    QCOMPARE(QDir::currentPath(), biezacy);
    QVERIFY2(t.skrypt.bledy.isEmpty(), qPrintable(t.skrypt.bledy.join('\n')));

    const QByteArray bajty = CzytajPlik(plik);
    // Fields take 51 bytes and are stored column after column, with 501 fields in each: 7 * 501 *
    // 51 = 178857.
    QCOMPARE(bajty.size(), 178857);
    QCOMPARE(bajty.mid(0, 51), OczekiwanePole(50, "1"));                    // Lp of row 1
    // One column takes 501 * 51 = 25551 bytes, so column 1 starts there and row 2 is one field
    // further. Row 1 is the first field, which puts row 500 at index 499 in the next check.
    QCOMPARE(bajty.mid(25551 + 51, 51), OczekiwanePole(50, "   2000.00"));  // principal of row 2
    QCOMPARE(bajty.mid(102204 + 499 * 51, 51), OczekiwanePole(50, "12.5")); // interest of row 500
    // Column 6 starts at 6 * 25551 = 153306. The Polish letters are single Windows-1250 bytes, and
    // the literal is split because a following a or c would be read as part of the hex escape.
    QCOMPARE(bajty.mid(153306, 51), OczekiwanePole(50, "Zap\xB3"
                                                       "ata cz\xEA\x9C"
                                                       "ciowa " +
                                                           QByteArray(32, 'x')));

    QCOMPARE(t.skrypt.dialogiPlikow.size(), 1);
    const OpcjeDialoguPliku zapis = t.skrypt.dialogiPlikow.value(0);
    QVERIFY(zapis.zapis);
    QCOMPARE(zapis.filtr, QStringLiteral("Pliki zestawienia|*.zes"));
    QCOMPARE(zapis.domyslneRozszerzenie, QStringLiteral("zes"));
    QVERIFY(zapis.pytajONadpisanie);
    // Nothing chosen before: the Documents folder; the read dialog then starts where the file went.
    QCOMPARE(zapis.folderPoczatkowy, FolderDokumentow());
    QCOMPARE(zapis.nazwaPoczatkowa, QStringLiteral("zestawienie_2024-03-05.zes"));

    // Edits after saving, then reading the file back replaces every data cell.
    okno.pam.ustawKomorke(1, 1, QStringLiteral("9999.99"));
    // The edits blank some saved cells and fill an empty one, so reading must both restore values
    // and erase what the file does not have.
    okno.pam.ustawKomorke(0, 2, QString());
    okno.pam.ustawKomorke(6, 300, QStringLiteral("dopisane"));
    okno.pam.ustawKomorke(4, 500, QString());
    t.skrypt.pliki = {plik};
    u.SpeedButton15->click();
    QCOMPARE(QDir::currentPath(), biezacy);
    QVERIFY2(t.skrypt.bledy.isEmpty(), qPrintable(t.skrypt.bledy.join('\n')));
    QCOMPARE(Roznica(okno, oczekiwane), QString());
    QCOMPARE(t.skrypt.dialogiPlikow.value(1).zapis, false);
    QCOMPARE(t.skrypt.dialogiPlikow.value(1).folderPoczatkowy, okno.KatalogBazy + QStringLiteral("/RAZARAD"));
    // The file fills the grid only, never the memory.
    QCOMPARE(okno.Pamiec.LiczbaWpisow(), 2);
    QCOMPARE(u.Panel11->text(), QStringLiteral("Wywołanie"));
    QVERIFY(t.skrypt.komunikaty.isEmpty());
}

// A file one byte too short must be rejected as a whole, with an error and no cell changed.
void TestOknaPamieci::krotkiPlikZestawienia()
{
    OknoTestowe t;
    Todsetki_f &okno = t.uruchom();
    Ui::Todsetki_f &u = t.ui();
    QVERIFY(Zapamietaj(t, QStringLiteral("1000")));
    u.sb9->click();
    const QString plik = t.folder.plik(QStringLiteral("RAZARAD/pelny.zes"));
    t.skrypt.pliki = {plik};
    u.SpeedButton16->click();
    const QByteArray bajty = CzytajPlik(plik);
    QCOMPARE(bajty.size(), 178857);
    const QString krotki = t.folder.plik(QStringLiteral("RAZARAD/krotki.zes"));
    ZapiszPlik(krotki, bajty.left(bajty.size() - 1));

    // The saved file has no remark in row 1, so this text would disappear if reading filled the
    // grid before noticing the missing byte.
    okno.pam.ustawKomorke(6, 1, QStringLiteral("po zapisie"));
    const Zestawienie przed = Siatka(okno);
    t.skrypt.pliki = {krotki};
    u.SpeedButton15->click();
    QCOMPARE(t.skrypt.bledy.size(), 1);
    // Only the beginning of the message is compared, so the rest of it may vary.
    QVERIFY2(t.skrypt.bledy.value(0).startsWith(QStringLiteral("Read beyond end of file")),
             qPrintable(t.skrypt.bledy.value(0)));
    QCOMPARE(Roznica(okno, przed), QString());
    QCOMPARE(CzytajPlik(krotki).size(), 178856);
}

// Lists the ways a file dialog can end without a usable file, for saving, reading and both
// exports: cancelled, accepted with an empty name, or, for reading, naming a file that does not
// exist.
void TestOknaPamieci::dialogBezPliku_data()
{
    QTest::addColumn<QString>("przycisk");
    QTest::addColumn<bool>("anuluj");
    QTest::addColumn<QString>("nazwa");
    QTest::addColumn<bool>("zapis");
    QTest::addColumn<QString>("filtr");
    QTest::addColumn<QString>("rozszerzenie");
    // Nothing chosen before: the read dialog starts in the base folder's RAZARAD, the others in the
    // Documents folder.
    QTest::addColumn<bool>("wRazarad");
    QTest::addColumn<bool>("nadpisanie");

    const QString zes = QStringLiteral("Pliki zestawienia|*.zes");
    const QString csv = QStringLiteral("Pliki Excel|*.csv");
    QTest::newRow("save, cancelled") << "SpeedButton16" << true << "" << true << zes << "zes" << false
                                     << true;
    QTest::newRow("save, empty name")
        << "SpeedButton16" << false << "" << true << zes << "zes" << false << true;
    QTest::newRow("read, cancelled") << "SpeedButton15" << true << "" << false << zes << "zes" << true
                                     << false;
    QTest::newRow("read, empty name")
        << "SpeedButton15" << false << "" << false << zes << "zes" << true << false;
    QTest::newRow("read, missing file")
        << "SpeedButton15" << false << "RAZARAD/brak.zes" << false << zes << "zes" << true << false;
    QTest::newRow("export, cancelled")
        << "SpeedButton9" << true << "" << true << csv << "csv" << false << true;
    QTest::newRow("export, empty name")
        << "SpeedButton9" << false << "" << true << csv << "csv" << false << true;
    const QString xlsx = QStringLiteral("Arkusze XLSX|*.xlsx");
    QTest::newRow("spreadsheet, cancelled")
        << "SpeedButton17" << true << "" << true << xlsx << "xlsx" << false << true;
    QTest::newRow("spreadsheet, empty name")
        << "SpeedButton17" << false << "" << true << xlsx << "xlsx" << false << true;
}

// Whatever the button, a dialog without a usable file must leave the grid, the files on disk and
// the current directory as they were, and show no message. The dialog options are checked in the
// same run.
void TestOknaPamieci::dialogBezPliku()
{
    QFETCH(QString, przycisk);
    QFETCH(bool, anuluj);
    QFETCH(QString, nazwa);
    QFETCH(bool, zapis);
    QFETCH(QString, filtr);
    QFETCH(QString, rozszerzenie);
    QFETCH(bool, wRazarad);
    QFETCH(bool, nadpisanie);
    OknoTestowe t;
    Todsetki_f &okno = t.uruchom();
    QVERIFY(Zapamietaj(t, QStringLiteral("1000")));
    t.ui().sb9->click();
    okno.pam.ustawKomorke(6, 1, QStringLiteral("uwaga"));
    const Zestawienie przed = Siatka(okno);
    const QStringList plikiPrzed = Pliki(t.folder.sciezka());
    const QString biezacy = t.folder.plik(QStringLiteral("Admini"));
    QVERIFY(QDir::setCurrent(biezacy));

    // nullopt stands for a cancelled dialog and an empty string for one accepted without a name;
    // the window must treat both as nothing to do.
    if (anuluj)
        t.skrypt.pliki = {std::nullopt};
    else
        t.skrypt.pliki = {nazwa.isEmpty() ? QString() : t.folder.plik(nazwa)};
    // Finding the button by its object name lets one test body serve all the rows.
    QAbstractButton *b = okno.findChild<QAbstractButton *>(przycisk);
    QVERIFY(b);
    b->click();

    QCOMPARE(t.skrypt.dialogiPlikow.size(), 1);
    const OpcjeDialoguPliku o = t.skrypt.dialogiPlikow.value(0);
    QCOMPARE(o.zapis, zapis);
    QCOMPARE(o.filtr, filtr);
    QCOMPARE(o.domyslneRozszerzenie, rozszerzenie);
    QCOMPARE(o.folderPoczatkowy,
             wRazarad ? okno.KatalogBazy + QStringLiteral("/RAZARAD") : FolderDokumentow());
    // Saving and exporting suggest a file name with the matching extension, while reading suggests
    // none.
    QCOMPARE(o.nazwaPoczatkowa, zapis ? QStringLiteral("zestawienie_2024-03-05.") + rozszerzenie : QString());
    QCOMPARE(o.pytajONadpisanie, nadpisanie);

    QVERIFY(t.skrypt.komunikaty.isEmpty());
    QCOMPARE(Pliki(t.folder.sciezka()), plikiPrzed);
    QCOMPARE(Roznica(okno, przed), QString());
    QCOMPARE(QDir::currentPath(), biezacy);
}

// Exports the grid as semicolon-separated text. Rows are chosen by whether Lp is filled, not by
// what memory holds.
void TestOknaPamieci::eksportCsv()
{
    OknoTestowe t;
    Todsetki_f &okno = t.uruchom();
    Ui::Todsetki_f &u = t.ui();
    QVERIFY(Zapamietaj(t, QStringLiteral("1000")));
    QVERIFY(Zapamietaj(t, QStringLiteral("2000")));
    u.sb9->click();
    okno.pam.ustawKomorke(6, 1, QStringLiteral("zapłata"));
    okno.pam.ustawKomorke(1, 10, QStringLiteral("   5.00")); // amounts without Lp are left out
    okno.pam.ustawKomorke(0, 300, QStringLiteral("7"));      // an Lp typed by hand counts
    const QString biezacy = t.folder.plik(QStringLiteral("Admini"));
    QVERIFY(QDir::setCurrent(biezacy));

    const QString plik = t.folder.plik(QStringLiteral("zestawienie.csv"));
    t.skrypt.pliki = {plik};
    u.SpeedButton9->click();
    QVERIFY2(t.skrypt.komunikaty.isEmpty(), qPrintable(t.skrypt.bledy.join('\n')));
    // Row 10 has no Lp and is skipped, and row 300 directly follows row 2 because empty rows leave
    // no lines. Amounts keep their padding, lines end in CR LF, and ł is one Windows-1250 byte.
    QCOMPARE(CzytajPlik(plik), QByteArray("Lp;Kwota;Od dnia;Do dnia;Razarad;Liczba dni;Uwagi\r\n"
                                          "1;   1000.00;2007-06-01;2007-06-30;      8.22;        30;zap\xB3"
                                          "ata\r\n"
                                          "2;   2000.00;2007-06-01;2007-06-30;     16.44;        30;\r\n"
                                          "7;;;;;;\r\n"));
    QCOMPARE(QDir::currentPath(), biezacy);
}

// Exports the grid to a spreadsheet with typed cells and a totals row. The header takes sheet row
// 1, so entry 1 is in row 2, entry 2 in row 3 and the totals in row 4.
void TestOknaPamieci::eksportXlsx()
{
    OknoTestowe t;
    Todsetki_f &okno = t.uruchom();
    Ui::Todsetki_f &u = t.ui();
    QVERIFY(Zapamietaj(t, QStringLiteral("1000")));
    QVERIFY(Zapamietaj(t, QStringLiteral("2000")));
    u.sb9->click();
    okno.pam.ustawKomorke(6, 1, QStringLiteral("zapłata; część"));

    const QString plik = t.folder.plik(QStringLiteral("zestawienie.xlsx"));
    t.skrypt.pliki = {plik};
    // isHidden() is used because the main window is not shown here, and isVisible() would be false
    // for any button in it.
    QVERIFY(!u.SpeedButton17->isHidden());
    u.SpeedButton17->click();
    QVERIFY2(t.skrypt.komunikaty.isEmpty(), qPrintable(t.skrypt.bledy.join('\n')));
    const QMap<QString, KomorkaXlsx> k = KomorkiArkusza(CzytajPlik(plik));
    QCOMPARE(k.value("B3").wartosc, QStringLiteral("2000"));
    // Dates are stored as day numbers, so the cell is compared with a number and not with the date
    // text of the grid.
    QCOMPARE(k.value("C2").wartosc, QString::number(NumerDnia(2007, 6, 1)));
    QCOMPARE(k.value("F2").wartosc, QStringLiteral("30"));
    QCOMPARE(k.value("G2").wartosc, QStringLiteral("zapłata; część"));
    QCOMPARE(k.value("B4").wzor, QStringLiteral("SUM(B2:B3)"));
    QCOMPARE(k.value("B4").wartosc.toDouble(), 3000.0);
    // The interest total is 8.22 + 16.44 = 24.66, the sum of the rounded amounts in the rows.
    QCOMPARE(k.value("E4").wartosc.toDouble(), 24.66);
    // A finished export also leaves its folder as the remembered one.
    QCOMPARE(ZapamietanyFolder(), std::optional<QString>(t.folder.sciezka()));
}

// Checks the calculator button and the colour button, whose dialog must start at the current text
// colour and change nothing when cancelled.
void TestOknaPamieci::kalkulatorIKolor()
{
    OknoTestowe t;
    Todsetki_f &okno = t.uruchom();
    Ui::Todsetki_f &u = t.ui();
    u.sb9->click();
    u.SpeedButton4->click();
    QCOMPARE(t.skrypt.uruchomione, QStringList({"calc.exe"}));

    const QColor poczatkowy = okno.pam.kolorTekstu();
    u.SpeedButton6->click(); // cancelled
    QCOMPARE(okno.pam.kolorTekstu(), poczatkowy);
    QCOMPARE(t.skrypt.kolorPoczatkowy.value(0), poczatkowy); // nothing chosen yet: the grid's own
    const QColor wybrany(0x12, 0x34, 0x56);
    // If the chosen colour equalled the starting one, the check after the click would pass even
    // with nothing changed.
    QVERIFY(wybrany != poczatkowy);
    // One colour is scripted, so the next click uses it and the click after that finds none and
    // counts as cancelled.
    t.skrypt.kolory = {wybrany};
    u.SpeedButton6->click();
    QCOMPARE(okno.pam.kolorTekstu(), wybrany);
    // The next dialog starts with the colour chosen last; cancelling it keeps that colour.
    u.SpeedButton6->click();
    QCOMPARE(t.skrypt.kolorPoczatkowy.size(), 3);
    QCOMPARE(t.skrypt.kolorPoczatkowy.value(2), wybrany);
    QCOMPARE(okno.pam.kolorTekstu(), wybrany);
    QCOMPARE(okno.od.kolorTekstu(), QColor(Qt::black)); // the table grid keeps its own colour
    QVERIFY(t.skrypt.komunikaty.isEmpty());
}

// The print button sets print mode 2 and hands over to the firma window, which must end up enabled
// and visible.
void TestOknaPamieci::drukujZestawienie()
{
    OknoTestowe t;
    Todsetki_f &okno = t.uruchom();
    Tfirma_f firma;
    // The window starts disabled so that the isEnabled() check proves the button enabled it.
    firma.setEnabled(false);
    okna().firma = &firma;
    t.ui().sb9->click();
    t.ui().SpeedButton2->click();
    // The pointer is cleared before the checks because a failed QCOMPARE leaves the function at
    // once, and okna() would then keep the address of a destroyed local window.
    okna().firma = nullptr;
    QCOMPARE(okno.TrybWydruku, quint8(2));
    QVERIFY(firma.isEnabled());
    QVERIFY(firma.isVisible());
    QVERIFY(t.skrypt.komunikaty.isEmpty());
}

void TestOknaPamieci::naglowekStaly()
{
    OknoTestowe t;
    Todsetki_f &okno = t.uruchom();
    Ui::Todsetki_f &u = t.ui();
    okno.show();
    // Scrolling and header positions need a real layout, so the test waits until the window is on
    // screen.
    QVERIFY(QTest::qWaitForWindowExposed(&okno));
    for (int i = 1; i <= 3; ++i)
        QVERIFY(Zapamietaj(t, QString::number(i * 1000)));
    u.sb9->click();
    // The 501 rows are the header, row 0, and the 500 data rows.
    QCOMPARE(okno.pam.wiersze(), 501);

    // Scrolled down to row 480 the header stays on top.
    u.pam->scrollToItem(u.pam->item(479, 0) ? u.pam->item(479, 0)
                                            : (okno.pam.ustawKomorke(0, 480, "480"), u.pam->item(479, 0)),
                        QAbstractItemView::PositionAtTop);
    // Near the end the table cannot scroll far enough to put row 480 at the very top, so any first
    // visible row beyond 400 is accepted.
    QVERIFY(u.pam->rowAt(0) > 400);
    QVERIFY(u.pam->horizontalHeader()->isVisible());
    QCOMPARE(u.pam->horizontalHeader()->y(), u.pam->viewport()->y() - u.pam->horizontalHeader()->height());
    QCOMPARE(okno.pam.komorka(1, 0), QStringLiteral("Należność"));
    QCOMPARE(okno.pam.komorka(0, 480), QStringLiteral("480"));

    // A click on the header does not move the cursor: "Kasuj wiersz" deletes the row chosen before.
    u.pam->scrollToTop();
    okno.pam.ustawBiezacaKomorke(1, 3);
    QHeaderView *naglowek = u.pam->horizontalHeader();
    // The click lands five pixels inside the header of column 1, where a header built as an
    // ordinary row would take the cursor.
    QTest::mouseClick(naglowek->viewport(), Qt::LeftButton, {}, QPoint(naglowek->sectionPosition(1) + 5, 5));
    QCOMPARE(okno.pam.biezacyWiersz(0), 3);
    u.SpeedButton5->click();
    QCOMPARE(okno.Pamiec.LiczbaWpisow(), 2);
    // The rows with 1000 and 2000 remain, so it was row 3 with 3000 that was deleted.
    QCOMPARE(okno.pam.komorka(1, 1), QStringLiteral("   1000.00"));
    QCOMPARE(okno.pam.komorka(1, 2), QStringLiteral("   2000.00"));
    // A table without any cursor yet deletes row 1, as before.
    u.pam->setCurrentIndex(QModelIndex());
    u.SpeedButton5->click();
    QCOMPARE(okno.pam.komorka(1, 1), QStringLiteral("   2000.00"));
}

// Checks where both colour dialogs start when no colour was chosen, and that a new colour is
// repainted without further action from the user.
void TestOknaPamieci::kolorOdKoloruSiatki()
{
    OknoTestowe t;
    Todsetki_f &okno = t.uruchom();
    Ui::Todsetki_f &u = t.ui();
    okno.show();
    QVERIFY(QTest::qWaitForWindowExposed(&okno));
    // The table's colour dialog too, when the table has no colour file.
    QFile::remove(t.folder.plik("RAZARAD/kolor1.dat"));
    // sb7 must be pressed before the panel opens, since opening it disables the button.
    u.sb7->click();
    QCOMPARE(t.skrypt.kolorPoczatkowy.value(0), okno.od.kolorTekstu());

    u.sb9->click();
    QTRY_VERIFY(u.pam->viewport()->isVisible());
    // Paint events left from opening the panel are handled here, before the counter is installed,
    // so that they are not counted as the effect of the new colour.
    QCoreApplication::processEvents();

    // With nothing chosen yet the dialog starts at the grid's colour, so OK without a choice keeps
    // the text as it was instead of white on white.
    u.SpeedButton6->click();
    QCOMPARE(t.skrypt.kolorPoczatkowy.value(1), okno.pam.kolorTekstu());

    // A chosen colour is painted at once.
    struct LicznikMalowania : QObject
    {
        // Paint events seen since the filter was installed.
        int liczba = 0;
        bool eventFilter(QObject *, QEvent *e) override
        {
            if (e->type() == QEvent::Paint)
                ++liczba;
            // Returning false lets the event go on to the viewport, so counting does not stop the
            // painting.
            return false;
        }
    } licznik;
    // The filter goes on the viewport because a scrolling table paints its cells there and not on
    // the table widget itself.
    u.pam->viewport()->installEventFilter(&licznik);
    t.skrypt.kolory = {QColor(0x80, 0, 0)};
    u.SpeedButton6->click();
    // A repaint is normally only scheduled by the change, so the check runs the event loop until a
    // paint event arrives or the wait times out.
    QTRY_VERIFY(licznik.liczba > 0);
}

// Supplies main() with a QApplication, which the widgets need. The .moc file has to be included
// below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestOknaPamieci)
#include "tst_okno_pamieci.moc"
