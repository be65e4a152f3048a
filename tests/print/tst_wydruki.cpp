// The page grid, the print font and every printout, recorded in device dots at 600 dpi
// (24 dots a grid unit).
#include "wydruki_testowe.h"

#include "app/razarad_ui.h"
#include "notepad/logowania.h"
#include "platform/czas.h"
#include "platform/foldery_dialogow.h"
#include "print/strona.h"
#include "ustawienia.h"

#include <QStringEncoder>
#include <QtTest>

namespace {

using Op = ZadanieWydrukuNagrywane::Operacja;
using Rodzaj = ZadanieWydrukuNagrywane::Rodzaj;

constexpr int J = 24; // dots per grid unit at 600 dpi

// The operations of a job split into pages.
QList<QList<Op>> Strony(const QList<Op> &zadanie)
{
    // Starts with one empty page, so a job with n page breaks gives n + 1 pages and an empty job
    // gives one page without operations. The break itself is dropped, while the start and end
    // markers stay on the first and last page.
    QList<QList<Op>> strony(1);
    for (const Op &op : zadanie) {
        if (op.rodzaj == Rodzaj::NowaStrona)
            strony.append(QList<Op>());
        else
            strony.last().append(op);
    }
    return strony;
}

// Keeps the drawing order, and empty texts too, so a test can pick a cell by its index when it has
// no text to search for.
QList<Op> Teksty(const QList<Op> &strona)
{
    QList<Op> t;
    for (const Op &op : strona)
        if (op.rodzaj == Rodzaj::Tekst)
            t.append(op);
    return t;
}

// The first text on the page that starts with `poczatek`.
std::optional<Op> Tekst(const QList<Op> &strona, const QString &poczatek)
{
    // Drawing order decides between several matches, so the prefix must be one that no earlier
    // text on the page shares.
    for (const Op &op : strona)
        if (op.rodzaj == Rodzaj::Tekst && op.tekst.startsWith(poczatek))
            return op;
    return std::nullopt;
}

// Counts table cells and address blocks alike, since each is drawn as one rectangle.
int Ramki(const QList<Op> &strona)
{
    int n = 0;
    for (const Op &op : strona)
        n += op.rodzaj == Rodzaj::Prostokat;
    return n;
}

// Takes position and size in grid units, while a recorded rectangle holds two opposite corners in
// dots. A frame at 10, 20 sized 80 by 35 must therefore be recorded as 240, 480, 2160, 1320, exact
// to the dot.
bool JestRamka(const QList<Op> &strona, int x, int y, int w, int h)
{
    for (const Op &op : strona)
        if (op.rodzaj == Rodzaj::Prostokat && op.x1 == x * J && op.y1 == y * J && op.x2 == (x + w) * J &&
            op.y2 == (y + h) * J)
            return true;
    return false;
}

// One byte per character, which the fixed-width fields of the data files rely on: "Ż" takes one
// byte here but two in UTF-8.
QByteArray Cp1250(const QString &s)
{
    return QStringEncoder("windows-1250").encode(s);
}

// Builds the 76 bytes of the font file: the colour at 0 to 3, the name field of 61 bytes at 4, the
// size at 68 and the style at 72, the numbers little-endian and the gaps zero. The colour has red
// in its lowest byte, so QColor(1, 2, 3) is 0x030201.
QByteArray RekordCzcionki(qint32 kolor, const QByteArray &nazwa, qint32 rozmiar, quint8 styl)
{
    QByteArray r(76, '\0');
    qToLittleEndian(kolor, r.data());
    r.replace(4, 61, OczekiwanePole(60, nazwa));
    qToLittleEndian(rozmiar, r.data() + 68);
    r[72] = char(styl);
    return r;
}

// Uses the program's own date and time formatting, so the tests check the wording and the moment
// but do not fix the format a second time.
QString Stempel(const QString &wstep, const QDateTime &teraz)
{
    return wstep + FormatujDate(teraz.date()) + QStringLiteral(" o godz ") + FormatujCzas(teraz.time());
}

// Device position of a text, in grid units.
QPoint Miejsce(const std::optional<Op> &op)
{
    // Division drops a remainder below 24 dots, so this compares whole grid units. A missing text
    // gives (-1, -1), which no expected position equals, so the comparison fails with both values
    // shown.
    return op ? QPoint(op->x1 / J, op->y1 / J) : QPoint(-1, -1);
}

} // namespace

// Qt runs the slots in the order declared and feeds each one from the _data slot of the same name,
// if there is one. A test that drives windows builds its own OknaWydrukow, with its own folder and
// script of answers, so files and recorded jobs do not pass from one test to the next.
class TestWydrukow : public QObject
{
    Q_OBJECT

private slots:
    void siatka_data();
    void siatka();
    void ramkaIPogrubienie();
    void czcionkaZPliku();
    void wyborCzcionki();
    void wyborCzcionkiBledy();

    void oknoFirmy();
    void oknoFirmyBezFolderu();
    void oknoFirmyNadOknem();
    void anulowanyDialogWydruku();
    void wyliczenie();
    void wyliczenieBezBlokow();
    void zestawienie_data();
    void zestawienie();
    void zestawienieSumujeDrukowaneWiersze();
    void tabela();
    void podglad_data();
    void podglad();
    void wydrukDoPlikuZapamietujeFolder();
    void notatnik();
    void notatnikStrony_data();
    void notatnikStrony();
};

// The expected grid unit equals dpi / 25 rounded: 720 / 25 = 28.8 gives 29, where 25.4 would give
// 28. The height is minus points * dpi / 72 rounded: 10 points at 600 dpi is 83.3, hence -83, and
// 3 points at 300 dpi is exactly 12.5, which goes to the even 12.
void TestWydrukow::siatka_data()
{
    QTest::addColumn<int>("dpi");
    QTest::addColumn<int>("kropki");
    QTest::addColumn<int>("punkty");
    QTest::addColumn<int>("wysokosc");
    QTest::newRow("96") << 96 << 4 << 12 << -16;
    QTest::newRow("180") << 180 << 7 << 10 << -25;
    QTest::newRow("300, 12 pt") << 300 << 12 << 12 << -50;
    QTest::newRow("300, 3 pt ties to even") << 300 << 12 << 3 << -12;
    QTest::newRow("360") << 360 << 14 << 8 << -40;
    QTest::newRow("600") << 600 << 24 << 10 << -83;
    QTest::newRow("720") << 720 << 29 << 10 << -100;
    QTest::newRow("1200") << 1200 << 48 << 9 << -150;
}

void TestWydrukow::siatka()
{
    QFETCH(int, dpi);
    QFETCH(int, kropki);
    QFETCH(int, punkty);
    QFETCH(int, wysokosc);
    // Both axes get the same resolution, so both grid steps must come out equal.
    ZadanieWydrukuNagrywane z(dpi, dpi);
    Strona s(z);
    // The grid has to be set up first; the positions and frames of the page are scaled by it.
    s.UstawStrone();
    QCOMPARE(s.siatka().NaMmX, kropki);
    QCOMPARE(s.siatka().NaMmY, kropki);
    s.UstawCzcionke(QStringLiteral("Arial"), punkty);
    QCOMPARE(z.czcionka().wysokosc, wysokosc);
    QCOMPARE(z.czcionka().nazwa, QStringLiteral("Arial"));
}

void TestWydrukow::ramkaIPogrubienie()
{
    ZadanieWydrukuNagrywane z;
    Strona s(z);
    s.UstawStrone();
    // The last two arguments are width and height, so the far corner is (10 + 80) * 24 = 2160 and
    // (20 + 35) * 24 = 1320.
    s.RysujRamke(10, 20, 80, 35);
    s.PiszTekst(11, 21, QStringLiteral("a"));
    QCOMPARE(z.operacje.size(), 2);
    QCOMPARE(QList<int>({z.operacje[0].x1, z.operacje[0].y1, z.operacje[0].x2, z.operacje[0].y2}),
             QList<int>({240, 480, 2160, 1320}));
    QCOMPARE(QList<int>({z.operacje[1].x1, z.operacje[1].y1}), QList<int>({264, 504}));

    // Weight 2 must leave the italic and underline set here untouched. Weight 1 then replaces them
    // with bold alone, 255 still leaves bold, and 0 clears the style altogether.
    s.UstawStyl(StylKursywa | StylPodkreslony);
    s.UstawPogrubienie(2);
    QCOMPARE(z.czcionka().styl, quint8(StylKursywa | StylPodkreslony));
    s.UstawPogrubienie(1);
    QCOMPARE(z.czcionka().styl, quint8(StylPogrubiony));
    s.UstawPogrubienie(255);
    QCOMPARE(z.czcionka().styl, quint8(StylPogrubiony));
    s.UstawPogrubienie(0);
    QCOMPARE(z.czcionka().styl, quint8(0));
}

// Follows the font file through three printouts in the same windows: absent, valid, then one byte
// short. The file is read for each printout, so none of the steps needs a restart.
void TestWydrukow::czcionkaZPliku()
{
    OknaWydrukow t;
    t.Tabela(1);
    // No font file: a legible default, "Arial" 10 points in black.
    t.ui().sb1->click();
    QCOMPARE(t.skrypt.zadania.size(), 1);
    const std::optional<Op> wiersz = Tekst(t.skrypt.zadania[0], QStringLiteral("2000-01-01"));
    QVERIFY(wiersz);
    // Ten points at 600 dpi is 83.3 dots, hence -83. The extra parentheses keep the macro from
    // splitting the braced value at its commas.
    QCOMPARE(wiersz->czcionka, (CzcionkaPlotna{QStringLiteral("Arial"), -83, 0, QColor(Qt::black)}));

    // A file replaced between two printouts takes effect at the next one: title bold at size + 5,
    // body in the file's face, size, style and colour, stamp one size smaller.
    ZapiszPlik(t.folder.plik(QStringLiteral("FONT/font_tarvel.dat")),
               RekordCzcionki(0x0000FF, "Courier New", 12, StylKursywa));
    t.ui().sb1->click();
    QCOMPARE(t.skrypt.zadania.size(), 2);
    const QList<Op> &z = t.skrypt.zadania[1];
    const QColor czerwony(Qt::red);
    // The title is 12 + 5 = 17 points, or 141.7 dots, hence -142. Its style is bold alone: the
    // italic of the file does not carry over to it.
    QCOMPARE(Teksty(z).first().czcionka, (CzcionkaPlotna{QStringLiteral("Courier New"), -142, 1, czerwony}));
    QCOMPARE(Tekst(z, QStringLiteral("2000-01-01"))->czcionka,
             (CzcionkaPlotna{QStringLiteral("Courier New"), -100, StylKursywa, czerwony}));
    // The stamp is 12 - 1 = 11 points, or 91.7 dots, hence -92.
    QCOMPARE(Tekst(z, QStringLiteral("Wydruku tabeli"))->czcionka.wysokosc, -92);
    QCOMPARE(z.first().rodzaj, Rodzaj::Poczatek);
    QCOMPARE(z.last().rodzaj, Rodzaj::Koniec);

    // A short file cannot be read: the printout is abandoned with the standard error box.
    ZapiszPlik(t.folder.plik(QStringLiteral("FONT/font_tarvel.dat")), QByteArray(75, '\0'));
    t.ui().sb1->click();
    // The record needs 76 bytes and the file now has 75. One box is expected, so the error must
    // not be reported again further up.
    QCOMPARE(t.skrypt.bledy.size(), 1);
    QVERIFY(t.skrypt.bledy[0].startsWith(QStringLiteral("Read beyond end of file")));
    // The job object is created before the font is read, so the abandoned printout still adds an
    // entry, but an empty one.
    QCOMPARE(t.skrypt.zadania.size(), 3);
    QCOMPARE(t.skrypt.zadania[2].size(), 0); // the job was never started
}

// Clicks the font button three times. The script answers from its queue of fonts, and an empty
// queue stands for a cancelled dialog, so only the second click writes the file.
void TestWydrukow::wyborCzcionki()
{
    OknaWydrukow t;
    const QString plik = t.folder.plik(QStringLiteral("FONT/font_tarvel.dat"));

    // No file: the dialog opens with its own font; a cancel writes nothing.
    t.ui().SpeedButton14->click();
    // The script records the font each dialog was opened with, which is how the presets are
    // checked without showing a dialog.
    QCOMPARE(t.skrypt.czcionkaPoczatkowa.size(), 1);
    QCOMPARE(t.skrypt.czcionkaPoczatkowa[0].czcionka.family(), QStringLiteral("Tahoma"));
    QVERIFY(!QFile::exists(plik));

    // A confirmed choice: a face name longer than 60 characters is cut.
    QFont wybrana(QStringLiteral("Ż") + QString(70, QLatin1Char('x')), 14);
    wybrana.setItalic(true);
    wybrana.setUnderline(true);
    t.skrypt.czcionki.append(WybranaCzcionka{wybrana, QColor(1, 2, 3)});
    t.ui().SpeedButton14->click();
    // The chosen name has 71 characters: "Ż" and 70 times "x". The 60 that fit are "Ż" and 59
    // times "x", also 60 bytes in windows-1250.
    const QByteArray nazwa60 = Cp1250(QStringLiteral("Ż") + QString(59, QLatin1Char('x')));
    QCOMPARE(CzytajPlik(plik), RekordCzcionki(0x030201, nazwa60, 14, StylKursywa | StylPodkreslony));
    // Confirming changes the font held in memory as well as the file.
    QCOMPARE(BiezacaCzcionkaWydruku().Rozmiar, 14);

    // The file presets the dialog; cancelling leaves it byte for byte.
    const QByteArray przed = RekordCzcionki(0x00FF00, "Arial", 11, StylPogrubiony);
    ZapiszPlik(plik, przed);
    t.ui().SpeedButton14->click();
    // This dialog must show the file written just above, not the 14-point font chosen before it,
    // so the file is read again at every click.
    const WybranaCzcionka &preset = t.skrypt.czcionkaPoczatkowa.last();
    QCOMPARE(preset.czcionka.family(), QStringLiteral("Arial"));
    QCOMPARE(preset.czcionka.pointSize(), 11);
    QVERIFY(preset.czcionka.bold());
    QCOMPARE(preset.kolor, QColor(0, 255, 0));
    QCOMPARE(CzytajPlik(plik), przed);
    QVERIFY(t.skrypt.bledy.isEmpty());
}

// Saving fails because the folder is gone, and the font in memory must then stay as it was, so
// that memory and disk do not drift apart.
void TestWydrukow::wyborCzcionkiBledy()
{
    OknaWydrukow t;
    // rmdir removes only an empty folder, so this also requires that creating the windows put
    // nothing into it.
    QVERIFY(QDir(t.folder.sciezka()).rmdir(QStringLiteral("FONT")));
    // A copy taken before the click. The test compares with it and so depends on no particular
    // default font.
    const CzcionkaWydruku przed = BiezacaCzcionkaWydruku();
    t.skrypt.czcionki.append(WybranaCzcionka{QFont(QStringLiteral("Courier New"), 20), QColor(Qt::blue)});
    t.ui().SpeedButton14->click();
    QCOMPARE(t.skrypt.bledy.size(), 1);
    QVERIFY(t.skrypt.bledy[0].startsWith(QStringLiteral("File not found")));
    QCOMPARE(BiezacaCzcionkaWydruku().Nazwa, przed.Nazwa);
    QCOMPARE(BiezacaCzcionkaWydruku().Rozmiar, przed.Rozmiar);
}

// Follows the issuer's file through creation, storing, loading and creation anew. The six issuer
// lines live in the file, while the recipient's lines and the two check boxes start afresh at each
// opening.
void TestWydrukow::oknoFirmy()
{
    OknaWydrukow t;
    Ui::Tfirma_f &f = *t.firma->ui();
    const QString plik = t.folder.plik(QStringLiteral("RAZARAD/firma.dat"));
    // Created at the window's creation with six empty lines.
    QCOMPARE(CzytajPlik(plik), QByteArray(306, '\0'));
    QCOMPARE(f.firma1->maxLength(), 50);

    // There is no calculated result in this test, so the button is enabled by hand; click() does
    // nothing on a disabled button.
    t.ui().sb18->setEnabled(true);
    t.ui().sb18->click();
    QCOMPARE(t.okno->TrybWydruku, quint8(1));
    QVERIFY(t.firma->isVisible() && t.firma->isEnabled());
    QCOMPARE(t.firma->windowTitle(), QStringLiteral("Wydruk wyliczonych odsetek"));
    f.firma1->setText(QStringLiteral("Zakład Łąkowy"));
    f.firma4->setText(QStringLiteral("123-456-78-90"));
    f.odbiorca1->setText(QStringLiteral("Odbiorca"));
    f.dr1->setChecked(false);
    f.SpeedButton1->click(); // "Zaniechaj drukowania" stores the issuer too
    QVERIFY(!t.firma->isVisible());
    QVERIFY(!t.firma->isEnabled());
    // The whole file is six fields of 51 bytes, 306 in all, in the order of the lines in the
    // window. Empty lines keep their place, so the fourth line always starts at byte 153.
    QByteArray oczekiwane;
    const QByteArray linie[] = {Cp1250(QStringLiteral("Zakład Łąkowy")), "", "", "123-456-78-90", "", ""};
    for (const QByteArray &l : linie)
        oczekiwane += OczekiwanePole(50, l);
    QCOMPARE(CzytajPlik(plik), oczekiwane);

    // The slot is called directly, which opens the window for the summary whether or not its
    // button is enabled.
    t.okno->SpeedButton2Click();
    QCOMPARE(t.firma->windowTitle(), QStringLiteral("Wydruk zestawienia"));
    QCOMPARE(f.firma1->text(), QStringLiteral("Zakład Łąkowy"));
    QCOMPARE(f.firma4->text(), QStringLiteral("123-456-78-90"));
    QVERIFY(f.odbiorca1->text().isEmpty());
    // One box was unchecked before the window closed, so this proves that opening resets it.
    QVERIFY(f.dr1->isChecked() && f.dr2->isChecked());

    // A missing file is created again at the next opening.
    QFile::remove(plik);
    t.okno->SpeedButton2Click();
    QCOMPARE(CzytajPlik(plik), QByteArray(306, '\0'));
    QVERIFY(f.firma1->text().isEmpty());
    QVERIFY(t.skrypt.bledy.isEmpty());
}

// The folder disappears while the window is open. Storing comes before printing, so its failure
// must stop the printout and leave the typed lines on the screen.
void TestWydrukow::oknoFirmyBezFolderu()
{
    OknaWydrukow t;
    t.Wynik(1);
    t.ui().sb18->click();
    QVERIFY(t.firma->isVisible());
    QVERIFY(QDir(t.folder.plik(QStringLiteral("RAZARAD"))).removeRecursively());
    t.firma->ui()->SpeedButton2->click();
    // The store fails: the window stays open and nothing is printed.
    QCOMPARE(t.skrypt.bledy.size(), 1);
    QVERIFY(t.skrypt.bledy[0].startsWith(QStringLiteral("File not found")));
    QVERIFY(t.firma->isVisible());
    QCOMPARE(t.skrypt.zadania.size(), 0);

    // Hidden by hand, since the failed print left the window open and the next check is that it
    // does not appear.
    t.firma->hide();
    t.ui().sb18->click(); // opening fails too: the window is not shown
    // Errors add up in the script: one from storing, one from opening.
    QCOMPARE(t.skrypt.bledy.size(), 2);
    QVERIFY(!t.firma->isVisible());
}

// Checks the window by keyboard alone: which widget has the focus, where Tab stops, and what Enter
// and Escape do in a line, on a check box and on a button.
void TestWydrukow::oknoFirmyNadOknem()
{
    OknaWydrukow t;
    t.Wynik(3);
    Ui::Tfirma_f &f = *t.firma->ui();
    t.ui().sb18->click();
    // A dialog of the window that opened it, so the window manager keeps it above that one.
    QCOMPARE(t.firma->parentWidget(), t.okno.get());
    QVERIFY(t.firma->isWindow());
    // The native window exists only once the dialog has been shown, so these checks must follow
    // the click.
    QVERIFY(t.firma->windowHandle());
    QCOMPARE(t.firma->windowHandle()->transientParent(), t.okno->windowHandle());
    // "Rozpocznij wydruk" is the default button and the stop after the issuer's lines; without an
    // issuer yet the window starts at the issuer's name.
    QVERIFY(f.SpeedButton2->isDefault());
    QCOMPARE(t.firma->focusWidget(), f.firma1);
    int tabulatory = 0;
    // Walks the focus chain from the first issuer line to the print button and counts the widgets
    // Tab would stop at, the start included. Hidden widgets and those without tab focus are
    // skipped, so labels in between do not matter.
    for (QWidget *w = f.firma1; w != f.SpeedButton2; w = w->nextInFocusChain())
        tabulatory += w->isVisibleTo(t.firma) && (w->focusPolicy() & Qt::TabFocus) ? 1 : 0;
    // One stop for each of the six issuer lines, with nothing between the last line and the
    // button.
    QCOMPARE(tabulatory, 6);
    QCOMPARE(f.SpeedButton2->nextInFocusChain(), f.podglad);

    // Enter in a line prints and closes the window.
    f.firma1->setText(QStringLiteral("Zakład Łąkowy"));
    QTest::keyClick(f.firma3, Qt::Key_Return);
    QCOMPARE(t.skrypt.zadania.size(), 1);
    QVERIFY(!t.firma->isVisible());
    // Opened again with the issuer known, it starts at the button: Enter prints at once.
    t.ui().sb18->click();
    // The issuer was stored by the printout just before, so the name is filled in when the window
    // loads and the focus moves on to the button.
    QCOMPARE(t.firma->focusWidget(), f.SpeedButton2);
    // The keypad's Enter is a different key code from Return, so it is tried separately.
    QTest::keyClick(f.SpeedButton2, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(t.skrypt.zadania.size(), 2);
    // Escape gives up; Enter on another button presses that one.
    t.ui().sb18->click();
    QTest::keyClick(f.dr1, Qt::Key_Escape);
    QVERIFY(!t.firma->isVisible());
    // The count stays at two: Escape closes the window without starting a job.
    QCOMPARE(t.skrypt.zadania.size(), 2);
    t.ui().sb18->click();
    // The print button is the default, so without the focus here Return would print instead of
    // giving up.
    f.SpeedButton1->setFocus();
    QTest::keyClick(f.SpeedButton1, Qt::Key_Return);
    QVERIFY(!t.firma->isVisible());
    QCOMPARE(t.skrypt.zadania.size(), 2);
}

// Giving up in the print dialog must leave no job and no message, yet the issuer's lines are
// already stored by then.
void TestWydrukow::anulowanyDialogWydruku()
{
    OknaWydrukow t;
    t.Wynik(3);
    // The number of coming print dialogs to cancel; the script counts it down, so 0 afterwards
    // shows that the dialog was really reached.
    t.skrypt.wydrukiDoAnulowania = 1;
    t.ui().sb18->click();
    t.firma->ui()->firma2->setText(QStringLiteral("ul. Długa 1"));
    t.firma->ui()->SpeedButton2->click();
    QCOMPARE(t.skrypt.wydrukiDoAnulowania, 0); // the dialog was shown and cancelled
    QCOMPARE(t.skrypt.zadania.size(), 0);
    QVERIFY(t.skrypt.komunikaty.isEmpty());
    // The second line occupies bytes 51 to 101, right after the 51-byte field of the first.
    QCOMPARE(CzytajPlik(t.folder.plik(QStringLiteral("RAZARAD/firma.dat"))).mid(51, 51),
             OczekiwanePole(50, Cp1250(QStringLiteral("ul. Długa 1"))));
}

// One row more than the first page holds, so one job covers the address blocks, the table header,
// the page break and the closing lines.
void TestWydrukow::wyliczenie()
{
    OknaWydrukow t;
    t.Wynik(26);
    t.ui().sb18->click();
    Ui::Tfirma_f &f = *t.firma->ui();
    f.firma1->setText(QStringLiteral("Firma Wystawca"));
    f.firma6->setText(QStringLiteral("konto 6"));
    f.odbiorca1->setText(QStringLiteral("Pan Odbiorca"));
    // The longest line goes last in the block; it has to keep its place at the start of the sixth
    // line although it is wider than the frame.
    f.bankodbiorcy2->setText(
        QStringLiteral("konto odbiorcy z bardzo długim opisem, dłuższym niż ramka bloku"));
    f.SpeedButton2->click();
    QCOMPARE(t.skrypt.zadania.size(), 1);
    const QList<QList<Op>> strony = Strony(t.skrypt.zadania[0]);
    QCOMPARE(strony.size(), 2);
    const QList<Op> &p1 = strony[0];
    const QList<Op> &p2 = strony[1];

    QCOMPARE(Miejsce(Tekst(p1, QStringLiteral("Wyliczenie odsetek"))), QPoint(10, 5));
    // The title is 15 points: 15 * 600 / 72 = 125 dots.
    QCOMPARE(Tekst(p1, QStringLiteral("Wyliczenie odsetek"))->czcionka.wysokosc, -125);
    const std::optional<Op> wystawca = Tekst(p1, QStringLiteral("Wystawca dokumentu:"));
    QCOMPARE(Miejsce(wystawca), QPoint(10, 15));
    QCOMPARE(wystawca->czcionka.styl, quint8(StylPogrubiony));
    QCOMPARE(wystawca->czcionka.wysokosc, -83);
    QCOMPARE(Miejsce(Tekst(p1, QStringLiteral("Odbiorca dokumentu:"))), QPoint(100, 15));
    QVERIFY(JestRamka(p1, 10, 20, 80, 35));
    QVERIFY(JestRamka(p1, 100, 20, 80, 35));
    QCOMPARE(Miejsce(Tekst(p1, QStringLiteral("Firma Wystawca"))), QPoint(11, 21));
    // Lines in a block are 5 units apart, so the sixth is at 21 + 5 * 5 = 46.
    QCOMPARE(Miejsce(Tekst(p1, QStringLiteral("konto 6"))), QPoint(11, 46));
    QCOMPARE(Miejsce(Tekst(p1, QStringLiteral("Pan Odbiorca"))), QPoint(101, 21));
    QCOMPARE(Miejsce(Tekst(p1, QStringLiteral("konto odbiorcy"))), QPoint(101, 46));
    QCOMPARE(Tekst(p1, QStringLiteral("konto odbiorcy"))->czcionka.styl, quint8(0));

    // The table below the blocks: the header at 65, 25 entries, then the 26th at y 10 of page 2.
    const QStringList glowki{"Kwota", "Od daty", "Do daty", "Stawka", "Dni", "Razarad", "Uwagi"};
    // Left edges of the columns. Six are 25 units wide and the last 20, so the table ends at 180,
    // level with the right-hand block.
    const int xs[] = {10, 35, 60, 85, 110, 135, 160};
    for (int k = 0; k < 7; ++k) {
        QCOMPARE(Miejsce(Tekst(p1, glowki[k])), QPoint(xs[k] + 1, 68));
        QVERIFY(JestRamka(p1, xs[k], 65, k < 6 ? 25 : 20, 10));
    }
    QCOMPARE(Miejsce(Tekst(p1, QStringLiteral("1000.00"))), QPoint(11, 76));
    // Rows are 6 units high and start below the header at 75; the 25th is at 75 + 24 * 6 = 219 and
    // its text one unit lower.
    QCOMPARE(Miejsce(Tekst(p1, QStringLiteral("1024.00"))), QPoint(11, 220));
    QVERIFY(!Tekst(p1, QStringLiteral("1025.00")));
    // Two blocks, seven header cells and 25 rows of seven cells. The second page has only the
    // seven cells of its one row, so the header is not repeated there.
    QCOMPARE(Ramki(p1), 2 + 7 + 25 * 7);
    QCOMPARE(Ramki(p2), 7);
    QVERIFY(JestRamka(p2, 160, 10, 20, 6));
    QCOMPARE(Miejsce(Tekst(p2, QStringLiteral("1025.00"))), QPoint(11, 11));
    QCOMPARE(Miejsce(Tekst(p2, QStringLiteral("11.25"))), QPoint(86, 11));
    // The search goes by prefix, so the percent sign added in print is checked on the full text.
    QCOMPARE(Tekst(p2, QStringLiteral("11.25"))->tekst, QStringLiteral("11.25 %"));
    QCOMPARE(Miejsce(Tekst(p2, QStringLiteral("2024-01-31"))), QPoint(61, 11));
    QCOMPARE(Miejsce(Tekst(p2, QStringLiteral("9.55"))), QPoint(136, 11));

    const std::optional<Op> laczna = Tekst(p2, QStringLiteral("Łączna kwota"));
    QCOMPARE(laczna->tekst, QStringLiteral("Łączna kwota wyliczonych odsetek wynosi 123.45"));
    // The closing lines go by the end of the table: the one row ends at 10 + 6 = 16, the total
    // follows 10 units lower, the days 5 below it and the stamp another 10 down.
    QCOMPARE(Miejsce(laczna), QPoint(10, 26));
    QCOMPARE(Tekst(p2, QStringLiteral("Łącznie dni"))->tekst, QStringLiteral("Łącznie dni zwłoki 806"));
    QCOMPARE(Miejsce(Tekst(p2, QStringLiteral("Łącznie dni"))), QPoint(10, 31));
    const std::optional<Op> stempel = Tekst(p2, QStringLiteral("Wydruku rozliczenia"));
    // This stamp ends with the footer from the settings; the stamp of the summary and of the rate
    // table has none.
    QCOMPARE(stempel->tekst, Stempel(QStringLiteral("Wydruku rozliczenia dokonano "), t.skrypt.teraz) +
                                 QString::fromUtf8(Ustawienia::StopkaWydruku));
    QCOMPARE(Miejsce(stempel), QPoint(10, 41));
    QCOMPARE(stempel->czcionka.wysokosc, -75);
    QCOMPARE(p2.last().rodzaj, Rodzaj::Koniec);
}

// With both blocks switched off the table moves up, its header starting at 15 instead of 65. With
// no rows only the header is drawn and the closing lines still appear.
void TestWydrukow::wyliczenieBezBlokow()
{
    OknaWydrukow t;
    t.Wynik(0);
    t.ui().sb18->click();
    t.firma->ui()->dr1->setChecked(false);
    t.firma->ui()->dr2->setChecked(false);
    // A filled line, so that its absence in print is due to the unchecked box and not to an empty
    // field.
    t.firma->ui()->firma1->setText(QStringLiteral("Wystawca"));
    t.firma->ui()->SpeedButton2->click();
    QCOMPARE(t.skrypt.zadania.size(), 1);
    const QList<QList<Op>> strony = Strony(t.skrypt.zadania[0]);
    QCOMPARE(strony.size(), 1);
    const QList<Op> &p = strony[0];
    QCOMPARE(Miejsce(Tekst(p, QStringLiteral("Kwota"))), QPoint(11, 18));
    QCOMPARE(Ramki(p), 7);
    QVERIFY(!Tekst(p, QStringLiteral("Wystawca")));
    QVERIFY(!Tekst(p, QStringLiteral("Odbiorca")));
    // The header ends at 15 + 10 = 25, and the total keeps its distance of 10 units from the
    // table.
    QCOMPARE(Miejsce(Tekst(p, QStringLiteral("Łączna kwota"))), QPoint(10, 35));
    QCOMPARE(Miejsce(Tekst(p, QStringLiteral("Łącznie dni"))), QPoint(10, 40));
    QCOMPARE(Tekst(p, QStringLiteral("Łącznie dni"))->tekst, QStringLiteral("Łącznie dni zwłoki 0"));
}

// In "naStronie2" -1 means there is no second page, and in "ySumy" that the totals are not
// checked. With blocks, 25 + 36 = 61 rows fill two pages exactly and the totals go to 10 + 36 * 6
// = 226; one more row opens a third page. Without blocks the rows start at 35, so 25 of them put
// the totals at 35 + 25 * 6 = 185.
void TestWydrukow::zestawienie_data()
{
    QTest::addColumn<int>("wiersze");
    QTest::addColumn<bool>("bloki");
    QTest::addColumn<int>("naStronie1");
    QTest::addColumn<int>("naStronie2");
    QTest::addColumn<int>("yNaglowka");
    QTest::addColumn<int>("ySumy");
    QTest::newRow("61 rows with blocks") << 61 << true << 25 << 36 << 75 << 226;
    QTest::newRow("62 rows with blocks") << 62 << true << 25 << 36 << 75 << -1;
    QTest::newRow("empty, no blocks") << 0 << false << 0 << -1 << 25 << 35;
    QTest::newRow("25 rows, no blocks") << 25 << false << 25 << -1 << 25 << 185;
}

void TestWydrukow::zestawienie()
{
    QFETCH(int, wiersze);
    QFETCH(bool, bloki);
    QFETCH(int, naStronie1);
    QFETCH(int, naStronie2);
    QFETCH(int, yNaglowka);
    QFETCH(int, ySumy);
    OknaWydrukow t;
    // An italic, underlined blue font, so that the table, which takes only the colour from it, can
    // be told apart from the stamp, which takes everything. Blue is the highest byte of the
    // colour.
    ZapiszPlik(t.folder.plik(QStringLiteral("FONT/font_tarvel.dat")),
               RekordCzcionki(0xFF0000, "Arial", 10, StylKursywa | StylPodkreslony));
    t.Pamiec(wiersze);
    t.ui().SpeedButton2->click();
    QCOMPARE(t.firma->windowTitle(), QStringLiteral("Wydruk zestawienia"));
    t.firma->ui()->dr1->setChecked(bloki);
    t.firma->ui()->dr2->setChecked(bloki);
    t.firma->ui()->SpeedButton2->click();
    QCOMPARE(t.skrypt.zadania.size(), 1);
    const QList<QList<Op>> strony = Strony(t.skrypt.zadania[0]);
    // The comparison adds 1 for the 62-row case, which is the only one with three pages.
    QCOMPARE(strony.size(), naStronie2 < 0 ? 1 : 2 + (wiersze > 61));

    const QList<Op> &p1 = strony[0];
    QCOMPARE(Tekst(p1, QStringLiteral("Zestawienie wyliczonych odsetek."))->czcionka.styl,
             quint8(StylPogrubiony));
    const std::optional<Op> lp = Tekst(p1, QStringLiteral("Lp"));
    QCOMPARE(Miejsce(lp), QPoint(11, yNaglowka + 3));
    // The table is in Courier New 8 with no style, in the print font's colour.
    QCOMPARE(lp->czcionka, (CzcionkaPlotna{QStringLiteral("Courier New"), -67, 0, QColor(Qt::blue)}));
    QVERIFY(JestRamka(p1, 120, yNaglowka, 50, 10));
    // Each row prints one remark starting with this word, so counting the remarks counts the rows.
    // The header and the totals contain none.
    const auto wierszeStrony = [](const QList<Op> &p) {
        int n = 0;
        for (const Op &op : p)
            n += op.rodzaj == Rodzaj::Tekst && op.tekst.startsWith(QStringLiteral("uwaga "));
        return n;
    };
    QCOMPARE(wierszeStrony(p1), naStronie1);
    if (naStronie1 > 0)
        QCOMPARE(Miejsce(Tekst(p1, QStringLiteral("uwaga 1"))), QPoint(121, yNaglowka + 11));
    if (naStronie2 >= 0) {
        QCOMPARE(wierszeStrony(strony[1]), naStronie2);
        // Numbering runs on across the break, and the first row of a later page is at y 10 with no
        // header above it.
        QCOMPARE(Miejsce(Tekst(strony[1], QStringLiteral("26"))), QPoint(11, 11));
    }

    const QList<Op> &ostatnia = strony.last();
    const std::optional<Op> stempel = Tekst(ostatnia, QStringLiteral("Wydruku tabeli dokonano "));
    // The whole text is compared, so nothing may follow the time here.
    QCOMPARE(stempel->tekst, Stempel(QStringLiteral("Wydruku tabeli dokonano "), t.skrypt.teraz));
    // After the table the print font comes back with its own face and style, one point smaller: 9
    // points is 75 dots.
    QCOMPARE(stempel->czcionka,
             (CzcionkaPlotna{QStringLiteral("Arial"), -75, StylKursywa | StylPodkreslony, QColor(Qt::blue)}));
    if (ySumy >= 0) {
        // Each row adds 100.00 and the sum is right-aligned to ten characters: 61 rows give
        // "6100.00" with three spaces before it. The spaces are part of the printed text, so the
        // search needs them.
        const QString nal = QStringLiteral("%1.00").arg(100 * wiersze, 7);
        const std::optional<Op> suma = Tekst(ostatnia, nal);
        QCOMPARE(Miejsce(suma), QPoint(21, ySumy + 1));
        QVERIFY(JestRamka(ostatnia, 20, ySumy, 20, 6));
        QVERIFY(JestRamka(ostatnia, 80, ySumy, 20, 6));
        QCOMPARE(Miejsce(stempel), QPoint(10, ySumy + 10));
    }
}

// Puts amounts into a row that has no number and checks that neither they nor a total including
// them reach the paper.
void TestWydrukow::zestawienieSumujeDrukowaneWiersze()
{
    OknaWydrukow t;
    t.Pamiec(3);
    // A row without "Lp" is not printed, so its amounts are not in the printed totals either.
    t.okno->pam.ustawKomorke(1, 10, QStringLiteral("5000.00"));
    t.okno->pam.ustawKomorke(4, 10, QStringLiteral("50.00"));
    // Lets the window take in the cells just changed before the printout is asked for.
    t.okno->Timer1Timer();
    t.ui().SpeedButton2->click();
    t.firma->ui()->SpeedButton2->click();
    QCOMPARE(t.skrypt.zadania.size(), 1);
    const QList<Op> teksty = Teksty(t.skrypt.zadania[0]);
    // Compares whole texts, unlike the prefix search, because the padding before a total belongs
    // to what is checked.
    const auto jest = [&teksty](const QString &tekst) {
        return std::any_of(teksty.begin(), teksty.end(),
                           [&tekst](const Op &op) { return op.tekst == tekst; });
    };
    // Three printed rows of 100.00 and 1.00 each, padded to ten characters.
    QVERIFY(jest(QStringLiteral("    300.00")));
    QVERIFY(jest(QStringLiteral("      3.00")));
    // The first text would be the total with the extra row, the second that row's own amount.
    QVERIFY(!jest(QStringLiteral("   5300.00")) && !jest(QStringLiteral("5000.00")));
}

// Of 32 rows one has no ordinal, so 31 are printed: 30 fill the first page and the last one lands
// on the second.
void TestWydrukow::tabela()
{
    OknaWydrukow t;
    t.Tabela(32);
    t.okno->od.ustawKomorke(4, 3, QString()); // no ordinal: left out without a gap
    t.ui().r1->setText(QStringLiteral("Odsetki ustawowe"));
    t.okno->Timer1Timer();
    t.ui().sb1->click();
    QCOMPARE(t.skrypt.zadania.size(), 1);
    const QList<QList<Op>> strony = Strony(t.skrypt.zadania[0]);
    QCOMPARE(strony.size(), 2);
    const QList<Op> &p1 = strony[0];
    const std::optional<Op> tytul = Teksty(p1).first();
    // The title is the name typed in the main window, not a fixed text.
    QCOMPARE(tytul->tekst, QStringLiteral("Odsetki ustawowe"));
    QCOMPARE(Miejsce(tytul), QPoint(10, 5));
    QCOMPARE(Miejsce(Tekst(p1, QStringLiteral("Obowiązują od"))), QPoint(11, 18));
    QCOMPARE(Miejsce(Tekst(p1, QStringLiteral("Stawka procentowa"))), QPoint(121, 18));
    QVERIFY(JestRamka(p1, 90, 15, 30, 10));
    // Four header cells and 30 rows of four cells.
    QCOMPARE(Ramki(p1), 4 + 30 * 4);
    QCOMPARE(Miejsce(Tekst(p1, QStringLiteral("2000-01-01"))), QPoint(11, 26));
    // The row for April is skipped and May takes its place: 26 + 3 * 6 = 44.
    QCOMPARE(Miejsce(Tekst(p1, QStringLiteral("2000-05-01"))), QPoint(11, 44)); // the 4th printed row
    QVERIFY(!Tekst(p1, QStringLiteral("2000-04-01")));
    const QList<Op> &p2 = strony[1];
    QCOMPARE(Ramki(p2), 4);
    QVERIFY(JestRamka(p2, 120, 10, 30, 6));
    // The 32nd month counted from January 2000.
    QCOMPARE(Miejsce(Tekst(p2, QStringLiteral("2002-08-01"))), QPoint(11, 11));
    QCOMPARE(Tekst(p2, QStringLiteral("41"))->x1, 121 * J);
    // The open-ended period prints an empty "Obowiązują do".
    const QList<Op> teksty2 = Teksty(p2);
    // An empty text cannot be found by its prefix, so it is picked by its place: the second cell
    // of the only row. It is still drawn, which keeps the index of the later cells steady.
    QCOMPARE(teksty2[1].tekst, QString());
    QCOMPARE(teksty2[1].x1, 51 * J);
    const std::optional<Op> stempel = Tekst(p2, QStringLiteral("Wydruku tabeli dokonano "));
    // The row ends at 16 and the stamp follows 10 units lower, as in the other tables.
    QCOMPARE(Miejsce(stempel), QPoint(10, 26));
}

// Takes the notepad through several openings of the same window object. Each opening loads the
// text and the font again from disk, and closing saves nothing.
void TestWydrukow::notatnik()
{
    OknaWydrukow t;
    const QString plik = t.folder.plik(QStringLiteral("RAZARAD/siec.dat"));
    // The window was created hidden with no file: nothing read, nothing created.
    QVERIFY(!QFile::exists(plik));
    QVERIFY(!t.notatnik->isVisible());

    t.ui().Osieci1->trigger();
    QVERIFY(t.notatnik->isVisible());
    QCOMPARE(t.notatnik->windowTitle(), QStringLiteral("Informacje o wersji sieciowej."));
    QCOMPARE(CzytajPlik(plik), QByteArray()); // a missing file is created empty
    QVERIFY(t.notatnik->ui()->Memo1->toPlainText().isEmpty());
    QCOMPARE(t.notatnik->ui()->Memo1->font().family(), QStringLiteral("Arial"));
    QCOMPARE(t.notatnik->ui()->Memo1->font().pointSize(), 10);
    t.notatnik->ui()->SpeedButton3->click();
    QCOMPARE(t.skrypt.zadania.size(), 1);
    QCOMPARE(Teksty(t.skrypt.zadania[0]).size(), 1); // an empty text prints only the title

    // Three lines with Polish letters, one of them far wider than the page, and a line end after
    // the last one.
    const QByteArray tekst = Cp1250(QStringLiteral("Wersja sieciowa: zażółć\r\n") +
                                    QString(300, QLatin1Char('w')) + QStringLiteral("\r\nkoniec\r\n"));
    ZapiszPlik(plik, tekst);
    ZapiszPlik(t.folder.plik(QStringLiteral("FONT/font_tarvel.dat")),
               RekordCzcionki(0x008000, "Courier New", 12, StylPogrubiony));
    // Closed first, as the new text and font are taken up only at the next opening.
    t.notatnik->ui()->SpeedButton4->click();
    QVERIFY(!t.notatnik->isVisible() && !t.notatnik->isEnabled());
    t.ui().Osieci1->trigger();
    // Stays valid to the end of the test: the window is hidden and shown again, not created anew.
    QPlainTextEdit *memo = t.notatnik->ui()->Memo1;
    QVERIFY(memo->toPlainText().startsWith(QStringLiteral("Wersja sieciowa: zażółć\n")));
    QCOMPARE(memo->font().family(), QStringLiteral("Courier New"));
    QVERIFY(memo->font().bold());
    QCOMPARE(memo->palette().color(QPalette::Text), QColor(0, 128, 0));

    t.notatnik->ui()->SpeedButton3->click();
    QCOMPARE(t.skrypt.zadania.size(), 2);
    const QList<Op> teksty = Teksty(t.skrypt.zadania[1]);
    // The title and three lines; the line end that closes the file must not add an empty fourth
    // line.
    QCOMPARE(teksty.size(), 4); // the long line prints whole, as one line
    QCOMPARE(teksty[0].tekst, QStringLiteral("Informacje o wersji sieciowej."));
    QCOMPARE(teksty[0].czcionka.wysokosc, -142);
    QCOMPARE(teksty[2].tekst, QString(300, QLatin1Char('w')));
    // The first line is at 16 and the step is 5, so the third is at 16 + 2 * 5 = 26. The long line
    // above it takes up a single step.
    QCOMPARE(QPoint(teksty[3].x1, teksty[3].y1) / J, QPoint(10, 26));
    QCOMPARE(Ramki(t.skrypt.zadania[1]), 0);

    // Typed text is not saved; the next opening shows the file again.
    memo->setPlainText(QStringLiteral("zmienione"));
    t.notatnik->ui()->SpeedButton4->click();
    QCOMPARE(CzytajPlik(plik), tekst);
    t.ui().Osieci1->trigger();
    QVERIFY(memo->toPlainText().startsWith(QStringLiteral("Wersja sieciowa")));

    // A folder in place of the file: one error box, nothing hangs.
    t.notatnik->ui()->SpeedButton4->click();
    // The file has to go first, because a folder cannot be created under a name already in use.
    QFile::remove(plik);
    QVERIFY(QDir(t.folder.sciezka()).mkpath(QStringLiteral("RAZARAD/siec.dat")));
    t.ui().Osieci1->trigger();
    QCOMPARE(t.skrypt.bledy.size(), 1);
    QVERIFY(!t.notatnik->isVisible());
}

// Both the first page, with the title, and the later ones hold 51 lines. The cases lie on either
// side of one full page and of two.
void TestWydrukow::notatnikStrony_data()
{
    QTest::addColumn<int>("linie");
    QTest::addColumn<QList<int>>("naStronach");
    // A full last page ends the printout: no blank sheet after it.
    QTest::newRow("51 lines, one page") << 51 << QList<int>{51};
    QTest::newRow("52 lines") << 52 << QList<int>{51, 1};
    QTest::newRow("102 lines, two pages") << 102 << QList<int>{51, 51};
    QTest::newRow("103 lines") << 103 << QList<int>{51, 51, 1};
}

void TestWydrukow::notatnikStrony()
{
    QFETCH(int, linie);
    QFETCH(QList<int>, naStronach);
    OknaWydrukow t;
    QStringList tekst;
    for (int i = 1; i <= linie; ++i)
        tekst.append(QStringLiteral("linia %1").arg(i));
    ZapiszPlik(t.folder.plik(QStringLiteral("RAZARAD/siec.dat")),
               tekst.join(QStringLiteral("\r\n")).toLatin1());
    t.ui().Osieci1->trigger();
    t.notatnik->ui()->SpeedButton3->click();
    // With no job recorded, value(0) gives an empty list where an index would be out of range, and
    // the page check then fails in the ordinary way.
    const QList<QList<Op>> strony = Strony(t.skrypt.zadania.value(0));
    QCOMPARE(strony.size(), naStronach.size());
    for (int s = 0; s < strony.size(); ++s) {
        const QList<Op> teksty = Teksty(strony[s]);
        const int pierwsza = s == 0 ? 1 : 0; // the title opens the first page
        QCOMPARE(teksty.size() - pierwsza, naStronach[s]);
        if (naStronach[s] > 0) {
            // Lines start at 16 below the title and at 6 on the other pages. With 51 lines the
            // last is at 16 + 50 * 5 = 266 on the first page and at 256 on a later one.
            QCOMPARE(teksty[pierwsza].y1, (s == 0 ? 16 : 6) * J);
            QCOMPARE(teksty.last().y1, ((s == 0 ? 16 : 6) + 5 * (naStronach[s] - 1)) * J);
        }
    }
    // The last line carries the highest number, so nothing is lost at the page breaks.
    QCOMPARE(Teksty(t.skrypt.zadania.value(0)).last().tekst, QStringLiteral("linia %1").arg(linie));
}

// The first column selects the buttons to click in the test; the other two are what the preview
// must show and what its document must be called.
void TestWydrukow::podglad_data()
{
    QTest::addColumn<QString>("wydruk");
    QTest::addColumn<QString>("tytul");  // the printout's first text
    QTest::addColumn<QString>("rodzaj"); // the job's name without the date

    QTest::newRow("calculation") << "wyliczenie"
                                 << "Wyliczenie odsetek"
                                 << "wyliczenie";
    QTest::newRow("summary") << "zestawienie"
                             << "Zestawienie wyliczonych odsetek."
                             << "zestawienie";
    QTest::newRow("rate table") << "tabela"
                                << "Odsetki ustawowe"
                                << "tabela_odsetek";
}

// Shows the same printout three ways: a preview that is closed, a preview that is printed, and a
// direct print. The recorded operations must agree, so the preview cannot differ from the paper.
void TestWydrukow::podglad()
{
    QFETCH(QString, wydruk);
    QFETCH(QString, tytul);
    QFETCH(QString, rodzaj);
    OknaWydrukow t;
    // The table first: a change of the table clears a result.
    t.Tabela(3);
    t.Wynik(3);
    t.Pamiec(3);
    t.ui().r1->setText(QStringLiteral("Odsetki ustawowe"));
    t.okno->Timer1Timer();
    // The calculation and the summary are previewed from the issuer window, which stays open so that
    // its lines can be mended after a look; the table from the main window.
    const bool przezFirme = wydruk != QLatin1String("tabela");
    // Hides which window owns the preview button, so the checks below are the same for all three
    // printouts.
    const auto pokaz = [&] {
        if (przezFirme)
            t.firma->ui()->podglad->click();
        else
            t.ui().podgladTabeli->click();
    };
    // Opens the issuer window in the mode of the wanted printout; its preview button then shows
    // that one.
    if (wydruk == QLatin1String("wyliczenie"))
        t.ui().sb18->click();
    else if (wydruk == QLatin1String("zestawienie"))
        t.ui().SpeedButton2->click();
    if (przezFirme)
        t.firma->ui()->firma1->setText(QStringLiteral("Firma Podgląd"));

    // Closed without printing: pages shown, nothing printed.
    pokaz();
    QVERIFY2(t.skrypt.bledy.isEmpty(), qPrintable(t.skrypt.bledy.join(QLatin1Char('\n'))));
    QCOMPARE(t.skrypt.podglady.size(), 1);
    QCOMPARE(Teksty(t.skrypt.podglady[0]).value(0).tekst, tytul);
    // The date in the name comes from the script's clock, not from the day the test runs.
    QCOMPARE(t.skrypt.opcjePodgladow.value(0).nazwaDokumentu, rodzaj + QStringLiteral("_2024-03-05"));
    QCOMPARE(t.skrypt.zadania.size(), 0);
    // Looking at the pages must not bring up the print dialog.
    QCOMPARE(t.skrypt.dialogiWydruku.size(), 0);
    if (przezFirme) {
        QVERIFY(t.firma->isVisible());
        QVERIFY(Tekst(t.skrypt.podglady[0], QStringLiteral("Firma Podgląd")));
    }

    // Its print button: the print dialog of every printout, then exactly the pages previewed.
    t.skrypt.podgladyDoWydruku = 1;
    pokaz();
    // The list of previews keeps the first one too, so the one that was printed is at index 1.
    QCOMPARE(t.skrypt.podglady.size(), 2);
    QCOMPARE(t.skrypt.dialogiWydruku.size(), 1);
    QCOMPARE(t.skrypt.dialogiWydruku[0].nazwaDokumentu, rodzaj + QStringLiteral("_2024-03-05"));
    // The dialog offers a PDF named after the document in the folder where file dialogs start.
    QCOMPARE(t.skrypt.dialogiWydruku[0].plikPdf,
             FolderDialogow() + QLatin1Char('/') + rodzaj + QStringLiteral("_2024-03-05.pdf"));
    QCOMPARE(t.skrypt.zadania.size(), 1);
    QVERIFY(TeSameOperacje(t.skrypt.podglady[1], t.skrypt.zadania[0]));
    QVERIFY(t.skrypt.komunikaty.isEmpty());

    // Printing straight away gives the same pages too.
    if (przezFirme)
        t.firma->ui()->SpeedButton2->click();
    else
        t.ui().sb1->click();
    // For the first two printouts this also shows that the issuer window is still enabled after
    // printing from the preview, as a click on a disabled button would do nothing.
    QCOMPARE(t.skrypt.zadania.size(), 2);
    QVERIFY(TeSameOperacje(t.skrypt.zadania[0], t.skrypt.zadania[1]));
}

// Printing into a chosen PDF must move the starting folder of later dialogs to where that file
// went.
void TestWydrukow::wydrukDoPlikuZapamietujeFolder()
{
    OknaWydrukow t;
    t.Tabela(3);
    const QString folder = t.folder.plik(QStringLiteral("sprawy"));
    QVERIFY(QDir().mkpath(folder));
    // Answers the print dialog with a file, so this printout writes a real PDF.
    t.skrypt.plikPdf = folder + QStringLiteral("/tabela.pdf");
    t.ui().sb1->click();
    QVERIFY(t.skrypt.bledy.isEmpty());
    QVERIFY(QFileInfo(t.skrypt.plikPdf).size() > 0);
    // The next print dialog offers its file there, as the next save dialog starts there.
    QCOMPARE(ZapamietanyFolder(), std::optional<QString>(folder));
    // With no file given, the second dialog has to come up with its own proposal.
    t.skrypt.plikPdf.clear();
    t.ui().sb1->click();
    QCOMPARE(t.skrypt.dialogiWydruku.size(), 2);
    // The folder is the remembered one but the name is the standard one again, not the
    // "tabela.pdf" typed before.
    QCOMPARE(t.skrypt.dialogiWydruku[1].plikPdf, folder + QStringLiteral("/tabela_odsetek_2024-03-05.pdf"));
}

// The test class is declared in this source file, so the moc output has to be included below it;
// without that the slots and signals code would not link.
QTEST_MAIN(TestWydrukow)
#include "tst_wydruki.moc"
