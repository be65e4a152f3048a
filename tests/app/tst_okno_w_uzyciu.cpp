// The main window as it is used on Linux: editing keys and paste in the filtered edits and the grid,
// Enter and Tab, the program's fonts, the banner, and working folders of any name.
// Keys are sent with the texts a real X11 keyboard gives (Delete "\x7f", Ctrl+C "\x03").
#include "okno_testowe.h"

#include "location/lokalizacja.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QFontInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QTableWidget>
#include <QtTest>

namespace {

// The edit under test: kwota, razem, or the editor of a cell of the grid `od`.
QLineEdit *Pole(OknoTestowe &t, const QString &nazwa)
{
    if (nazwa != QLatin1String("od"))
        return t.okno->findChild<QLineEdit *>(nazwa);
    QTableWidget *od = t.ui().od;
    od->setCurrentCell(0, 3);
    od->editItem(od->item(0, 3) ? od->item(0, 3) : (od->setItem(0, 3, new QTableWidgetItem), od->item(0, 3)));
    return qobject_cast<QLineEdit *>(QApplication::focusWidget());
}

} // namespace

class TestOknaWUzyciu : public QObject
{
    Q_OBJECT

private slots:
    void klawiszeEdycyjne_data();
    void klawiszeEdycyjne();
    void wklejanieFiltrowane_data();
    void wklejanieFiltrowane();
    void wynikNieaktualnyPoZmianie_data();
    void wynikNieaktualnyPoZmianie();
    void schowekSiatki();
    void enterWylicza_data();
    void enterWylicza();
    void kolejnoscTab();
    void czcionkiProjektu();
    void wygladKontrolek_data();
    void wygladKontrolek();
    void nazwaTabeliBezZnacznikow();
    void folderDowolnejNazwy_data();
    void folderDowolnejNazwy();
};

void TestOknaWUzyciu::klawiszeEdycyjne_data()
{
    QTest::addColumn<QString>("nazwa");
    QTest::newRow("kwota") << "kwota";
    QTest::newRow("razem") << "razem";
    QTest::newRow("cell editor of od") << "od";
}

void TestOknaWUzyciu::klawiszeEdycyjne()
{
    QFETCH(QString, nazwa);
    OknoTestowe t;
    Todsetki_f &okno = t.uruchom();
    okno.show();
    QVERIFY(QTest::qWaitForWindowExposed(&okno));
    QLineEdit *pole = Pole(t, nazwa);
    QVERIFY(pole);
    QTest::keyClicks(pole, QStringLiteral("4000"));
    QCOMPARE(pole->text(), QStringLiteral("4000"));

    Klawisz(pole, Qt::Key_Home, Qt::NoModifier, QString());
    Klawisz(pole, Qt::Key_Delete, Qt::NoModifier, QStringLiteral("\x7f"));
    QCOMPARE(pole->text(), QStringLiteral("000"));
    Ctrl(pole, 'Z');
    QCOMPARE(pole->text(), QStringLiteral("4000"));

    Ctrl(pole, 'A');
    QCOMPARE(pole->selectedText(), QStringLiteral("4000"));
    Schowek()->clear();
    Ctrl(pole, 'C');
    QCOMPARE(Schowek()->text(), QStringLiteral("4000"));
    Schowek()->clear();
    Ctrl(pole, 'X');
    QCOMPARE(pole->text(), QString());
    QCOMPARE(Schowek()->text(), QStringLiteral("4000"));
    Ctrl(pole, 'V');
    QCOMPARE(pole->text(), QStringLiteral("4000"));
    // A typed character is still judged.
    QTest::keyClicks(pole, QStringLiteral(",5x"));
    QCOMPARE(pole->text(), QStringLiteral("4000.5"));
    if (nazwa == QLatin1String("od"))
        return;
    // An amount takes one decimal point: a second one is refused, one typed over the first replaces it.
    Klawisz(pole, Qt::Key_Period, Qt::NoModifier, QStringLiteral("."));
    Klawisz(pole, Qt::Key_Comma, Qt::NoModifier, QStringLiteral(","));
    QCOMPARE(pole->text(), QStringLiteral("4000.5"));
    pole->setSelection(4, 1);
    Klawisz(pole, Qt::Key_Comma, Qt::NoModifier, QStringLiteral(","));
    QCOMPARE(pole->text(), QStringLiteral("4000.5"));
    pole->setSelection(3, 2);
    Klawisz(pole, Qt::Key_Period, Qt::NoModifier, QStringLiteral("."));
    QCOMPARE(pole->text(), QStringLiteral("400.5"));
}

void TestOknaWUzyciu::wklejanieFiltrowane_data()
{
    QTest::addColumn<QString>("nazwa");
    QTest::addColumn<QString>("schowek");
    QTest::addColumn<QString>("wynik");
    QTest::newRow("kwota") << "kwota"
                           << "1 234,56"
                           << "1234.56";
    QTest::newRow("razem") << "razem"
                           << "zł 1 030,50\n"
                           << "1030.50";
    QTest::newRow("date into od") << "od"
                                  << "2021/01/01"
                                  << "20210101";
    QTest::newRow("rate into od") << "od"
                                  << " -7,5 %"
                                  << "-7.5";
    // Amounts are read with their thousands separators, not squeezed into "12.345.67".
    QTest::newRow("Polish thousands into kwota") << "kwota"
                                                 << "12.345,67"
                                                 << "12345.67";
    QTest::newRow("English thousands into razem") << "razem"
                                                  << "1,234,567.89"
                                                  << "1234567.89";
    QTest::newRow("thousands only into kwota") << "kwota"
                                               << "1.234.567"
                                               << "1234567";
    // What no rule reads stays visibly wrong for the calculation to refuse.
    QTest::newRow("two decimal marks into kwota") << "kwota"
                                                  << "12.345.67 zł"
                                                  << "12.345.67";
}

void TestOknaWUzyciu::wklejanieFiltrowane()
{
    QFETCH(QString, nazwa);
    QFETCH(QString, schowek);
    QFETCH(QString, wynik);
    OknoTestowe t;
    Todsetki_f &okno = t.uruchom();
    okno.show();
    QVERIFY(QTest::qWaitForWindowExposed(&okno));
    QLineEdit *pole = Pole(t, nazwa);
    QVERIFY(pole);
    Schowek()->setText(schowek);

    Ctrl(pole, 'V');
    QCOMPARE(pole->text(), wynik);
    pole->clear();
    Klawisz(pole, Qt::Key_Insert, Qt::ShiftModifier, QString());
    QCOMPARE(pole->text(), wynik);
    pole->clear();
    AkcjaZMenu(pole, QStringLiteral("edit-paste"));
    QCOMPARE(pole->text(), wynik);
    // Text committed by an input method passes the same rule.
    pole->clear();
    QInputMethodEvent metoda;
    metoda.setCommitString(schowek);
    QApplication::sendEvent(pole, &metoda);
    QCOMPARE(pole->text(), wynik);
    // So does dropped text. Qt hands a drop only to the target of a real drag, so the event goes
    // straight to the edit's filters.
    pole->clear();
    QMimeData upuszczone;
    upuszczone.setText(schowek);
    QDropEvent upusc(QPointF(2, 2), Qt::CopyAction, &upuszczone, Qt::LeftButton, Qt::NoModifier);
    bool przyjete = false;
    for (QObject *filtr : pole->children())
        if (!przyjete)
            przyjete = filtr->eventFilter(pole, &upusc);
    QVERIFY(przyjete);
    QCOMPARE(pole->text(), wynik);
    if (nazwa == QLatin1String("od"))
        QCOMPARE(okno.od.komorka(3, 0), wynik); // the cell follows its editor
}

void TestOknaWUzyciu::wynikNieaktualnyPoZmianie_data()
{
    QTest::addColumn<QString>("zmiana");
    QTest::newRow("kwota typed") << "kwota";
    QTest::newRow("oddnia typed") << "oddnia";
    QTest::newRow("dodnia typed") << "dodnia";
    QTest::newRow("another table") << "r3";
    QTest::newRow("contractual option") << "r2";
    QTest::newRow("with capitalisation") << "kp2";
    QTest::newRow("a rate edited in the grid") << "od";
    QTest::newRow("a total typed") << "razem";
}

void TestOknaWUzyciu::wynikNieaktualnyPoZmianie()
{
    QFETCH(QString, zmiana);
    OknoTestowe t;
    Todsetki_f &okno = t.uruchom();
    Ui::Todsetki_f &u = t.ui();
    okno.show();
    QVERIFY(QTest::qWaitForWindowExposed(&okno));
    okno.od.ustawKomorke(0, 0, QStringLiteral("2007-01-01"));
    okno.od.ustawKomorke(1, 0, QStringLiteral("2007-06-30"));
    okno.od.ustawKomorke(2, 0, QStringLiteral("365"));
    okno.od.ustawKomorke(3, 0, QStringLiteral("10"));
    okno.od.ustawKomorke(0, 1, QStringLiteral("2007-07-01"));
    okno.od.ustawKomorke(2, 1, QStringLiteral("365"));
    okno.od.ustawKomorke(3, 1, QStringLiteral("12"));
    u.kwota->setText(QStringLiteral("1000"));
    u.oddnia->setText(QStringLiteral("2007-06-01"));
    u.dodnia->setText(QStringLiteral("2007-07-31"));
    u.sb16->click();
    okno.Timer1Timer();
    QCOMPARE(u.kwotaodsetek->text().trimmed(), QStringLiteral("18.41"));
    QVERIFY(u.sb10->isEnabled() && u.sb18->isEnabled());

    t.skrypt.odpowiedzi = {Odpowiedz::Nie}; // leaving table 1: its edits are not saved
    if (zmiana == QLatin1String("r3") || zmiana == QLatin1String("r2") || zmiana == QLatin1String("kp2")) {
        okno.findChild<QAbstractButton *>(zmiana)->click();
    } else {
        // The last character typed again: a change, whatever the text ends up as.
        QLineEdit *pole = Pole(t, zmiana);
        QVERIFY(pole);
        pole->setFocus();
        pole->end(false);
        const QString ostatni = pole->text().right(1);
        Klawisz(pole, Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b"));
        Klawisz(pole, Qt::Key_0 + (ostatni[0].unicode() - '0'), Qt::NoModifier, ostatni);
    }
    okno.Timer1Timer();
    QVERIFY(u.naleznoscgl->text().isEmpty());
    QVERIFY(u.kwotaodsetek->text().isEmpty());
    // The total was the result; typed, it is the user's.
    QCOMPARE(u.razem->text(),
             zmiana == QLatin1String("razem") ? QStringLiteral("        1018.41") : QString());
    QCOMPARE(u.Label11->text(), QStringLiteral("Za .... dni zwłoki"));
    QCOMPARE(u.Label12->text(), QStringLiteral("Przedziały dat"));
    QVERIFY(!u.sb10->isEnabled());
    QVERIFY(!u.sb18->isEnabled());
    QVERIFY(okno.Wynik.RozbicieWyliczenia[0].Pusta());

    // Neither the memory nor the printout takes the old figures.
    const int komunikaty = t.skrypt.komunikaty.size();
    okno.sb10Click();
    okno.Drukuj();
    QCOMPARE(okno.Pamiec.LiczbaWpisow(), 0);
    QVERIFY(t.skrypt.wydruki.isEmpty());
    QCOMPARE(t.skrypt.komunikaty.size(), komunikaty + 2);
    QCOMPARE(t.skrypt.komunikaty.value(komunikaty).tekst, TekstyWyliczen::BrakWynikuDoPamieci);
    QCOMPARE(t.skrypt.komunikaty.value(komunikaty + 1).tekst, TekstyWyliczen::BrakWynikuDoWydruku);

    // A new calculation is current again.
    if (zmiana == QLatin1String("r3") || zmiana == QLatin1String("r2"))
        return;
    if (zmiana == QLatin1String("razem"))
        u.razem->clear();
    t.skrypt.wpisy = {QStringLiteral("0.05")};
    u.sb16->click();
    okno.Timer1Timer();
    QCOMPARE(u.kwotaodsetek->text().trimmed(),
             zmiana == QLatin1String("kp2") ? QStringLiteral("18.58") : QStringLiteral("18.41"));
    QVERIFY(u.sb10->isEnabled() && u.sb18->isEnabled());
}

void TestOknaWUzyciu::schowekSiatki()
{
    OknoTestowe t;
    Todsetki_f &okno = t.uruchom();
    okno.show();
    QVERIFY(QTest::qWaitForWindowExposed(&okno));
    QTableWidget *od = t.ui().od;
    const QStringList wiersze[] = {{"2007-01-01", "2007-06-30", "365", "10", "1"},
                                   {"2007-07-01", "", "365", "12", "2"}};
    for (int w = 0; w < 2; ++w)
        for (int k = 0; k < 5; ++k)
            okno.od.ustawKomorke(k, w, wiersze[w].at(k));
    od->setFocus();

    // Copy: the selected block as tab-separated rows.
    od->setCurrentCell(0, 0);
    od->setRangeSelected(QTableWidgetSelectionRange(0, 0, 1, 3), true);
    Ctrl(od, 'C');
    QCOMPARE(Schowek()->text(), QStringLiteral("2007-01-01\t2007-06-30\t365\t10\n2007-07-01\t\t365\t12"));

    // Paste: rows from the current cell on, each cell through the grid's rule; what falls outside
    // the grid is dropped.
    Schowek()->setText(QStringLiteral("2021/01/01\t2021-06-30\t365\t7,5 %\r\n2021-07-01\t\t365\t8\r\n"));
    od->setCurrentCell(5, 0);
    Ctrl(od, 'V');
    QCOMPARE(okno.od.komorka(0, 5), QStringLiteral("20210101"));
    QCOMPARE(okno.od.komorka(3, 5), QStringLiteral("7.5"));
    QCOMPARE(okno.od.komorka(0, 6), QStringLiteral("2021-07-01"));
    QCOMPARE(okno.od.komorka(3, 6), QStringLiteral("8"));
    QCOMPARE(okno.od.komorka(0, 7), QString());
    od->setCurrentCell(199, 3);
    Ctrl(od, 'V');
    QCOMPARE(okno.od.komorka(3, 199), QStringLiteral("20210101"));
    QCOMPARE(okno.od.komorka(4, 199), QStringLiteral("2021-06-30"));

    // Delete clears the selected cells and nothing else; no editor is left open.
    od->setCurrentCell(0, 0);
    od->clearSelection();
    od->setRangeSelected(QTableWidgetSelectionRange(0, 2, 1, 3), true);
    Klawisz(od, Qt::Key_Delete, Qt::NoModifier, QStringLiteral("\x7f"));
    QCOMPARE(okno.od.komorka(2, 0), QString());
    QCOMPARE(okno.od.komorka(3, 1), QString());
    QCOMPARE(okno.od.komorka(1, 0), QStringLiteral("2007-06-30"));
    QCOMPARE(okno.od.komorka(4, 1), QStringLiteral("2"));
    QCOMPARE(QApplication::focusWidget(), od);

    // Cut = copy, then clear.
    od->clearSelection();
    od->setRangeSelected(QTableWidgetSelectionRange(1, 0, 1, 0), true);
    Ctrl(od, 'X');
    QCOMPARE(Schowek()->text(), QStringLiteral("2007-07-01"));
    QCOMPARE(okno.od.komorka(0, 1), QString());
}

void TestOknaWUzyciu::enterWylicza_data()
{
    QTest::addColumn<QString>("nazwa");
    QTest::addColumn<int>("rodzaj");
    QTest::addColumn<QString>("naleznoscgl");
    QTest::newRow("kwota") << "kwota" << 1 << "        1000.00";
    QTest::newRow("oddnia") << "oddnia" << 1 << "        1000.00";
    QTest::newRow("dodnia") << "dodnia" << 1 << "        1000.00";
    QTest::newRow("razem") << "razem" << 2 << "        1000.00";
}

void TestOknaWUzyciu::enterWylicza()
{
    QFETCH(QString, nazwa);
    QFETCH(int, rodzaj);
    QFETCH(QString, naleznoscgl);
    OknoTestowe t;
    Todsetki_f &okno = t.uruchom();
    Ui::Todsetki_f &u = t.ui();
    u.r2->click();
    u.kwota->setText(QStringLiteral("1000"));
    u.oddnia->setText(QStringLiteral("2007-06-01"));
    u.dodnia->setText(QStringLiteral("2007-07-31"));
    u.razem->setText(QStringLiteral("1030.50"));
    okno.Wynik.RodzajWyliczenia = 0;
    t.skrypt.wpisy = {QStringLiteral("0.05")};
    QTest::keyClick(okno.findChild<QLineEdit *>(nazwa), Qt::Key_Return);
    QCOMPARE(t.skrypt.zapytania.size(), 1);
    QCOMPARE(int(okno.Wynik.RodzajWyliczenia), rodzaj);
    QCOMPARE(u.naleznoscgl->text(), naleznoscgl);
}

void TestOknaWUzyciu::kolejnoscTab()
{
    OknoTestowe t;
    Todsetki_f &okno = t.uruchom();
    okno.show();
    QApplication::setActiveWindow(&okno);
    QVERIFY(QTest::qWaitForWindowActive(&okno));
    Ui::Todsetki_f &u = t.ui();
    // The buttons as the window's refresh leaves them, whether or not its timer has run yet.
    okno.Timer1Timer();
    u.od->setCurrentCell(3, 1);
    u.od->setFocus();
    QStringList kolejne;
    for (int i = 0; i < 9; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        kolejne.append(QApplication::focusWidget()->objectName());
    }
    // Tab leaves the grid at once, skips the read-only results and follows the form's reading order
    // with its command buttons (the printout and the simulation are off without a result); a group of
    // radio buttons is one stop.
    QCOMPARE(kolejne,
             QStringList({"kwota", "oddnia", "dodnia", "kp1", "sb16", "sb17", "razem", "r1", "sb12"}));
}

void TestOknaWUzyciu::czcionkiProjektu()
{
    const QFont czcionkaAplikacji = QGuiApplication::font();
    OknoTestowe t;
    Todsetki_f &okno = t.uruchom();
    okno.show();
    QVERIFY(QTest::qWaitForWindowExposed(&okno));
    Ui::Todsetki_f &u = t.ui();
    // The form's font stands in for the application's only while the form is built: message boxes
    // and tooltips keep the desktop's.
    QCOMPARE(QGuiApplication::font(), czcionkaAplikacji);
    QCOMPARE(QFontInfo(u.MainMenu1->font()).family(), QStringLiteral("Liberation Sans"));
    QCOMPARE(QFontInfo(u.MainMenu1->font()).pixelSize(), 11);
    QCOMPARE(QFontInfo(u.Pomoc1->font()).pixelSize(), 11);
    QCOMPARE(QFontInfo(u.Label18->font()).family(), QStringLiteral("Liberation Sans"));
    QCOMPARE(QFontInfo(u.kwota->font()).family(), QStringLiteral("Liberation Sans"));
    QCOMPARE(QFontInfo(u.razem->font()).family(), QStringLiteral("Liberation Mono"));
    QCOMPARE(QFontInfo(u.GroupBox1->font()).family(), QStringLiteral("Liberation Sans"));
    // "wersja sieciowa" ends beside the names panel, not past its edge.
    const int koniec = u.Label18->x() + u.Label18->fontMetrics().horizontalAdvance(u.Label18->text());
    QVERIFY2(koniec <= 16 + 337, qPrintable(QString::number(koniec)));
}

void TestOknaWUzyciu::wygladKontrolek_data()
{
    QTest::addColumn<QString>("nazwa");
    QTest::addColumn<int>("piksele");
    QTest::addColumn<bool>("gruba");
    QTest::addColumn<QColor>("tekst");
    QTest::addColumn<QColor>("tekstWylaczony");
    const QColor bordowy(128, 0, 0), granatowy(0, 0, 128), szary(128, 128, 128);
    QTest::newRow("command button") << "sb16" << 12 << false << bordowy << szary;
    QTest::newRow("bold command button") << "SpeedButton3" << 12 << true << bordowy << szary;
    QTest::newRow("entry edit") << "kwota" << 12 << false << granatowy << granatowy;
    QTest::newRow("result edit") << "razem" << 19 << true << granatowy << granatowy;
    QTest::newRow("table radio") << "r1" << 12 << false << granatowy << granatowy;
    QTest::newRow("method box") << "GroupBox1" << 12 << false << granatowy << granatowy;
    // A label without colours of its own: the form's font and the standard text colour.
    QTest::newRow("plain label") << "Label28" << 11 << false << QColor() << QColor();
}

void TestOknaWUzyciu::wygladKontrolek()
{
    QFETCH(QString, nazwa);
    QFETCH(int, piksele);
    QFETCH(bool, gruba);
    QFETCH(QColor, tekst);
    QFETCH(QColor, tekstWylaczony);
    OknoTestowe t;
    Todsetki_f &okno = t.uruchom();
    t.ui(); // builds the overlay panels, where some of the controls lie
    auto *w = okno.findChild<QWidget *>(nazwa);
    QVERIFY(w);
    QCOMPARE(w->font().pixelSize(), piksele);
    QCOMPARE(w->font().bold(), gruba);
    const QPalette &p = w->palette();
    if (!tekst.isValid()) {
        tekst = QApplication::palette(w).color(QPalette::Active, QPalette::WindowText);
        tekstWylaczony = QApplication::palette(w).color(QPalette::Disabled, QPalette::WindowText);
    }
    QCOMPARE(p.color(QPalette::Active, w->foregroundRole()), tekst);
    QCOMPARE(p.color(QPalette::Disabled, w->foregroundRole()), tekstWylaczony);
    // Edits keep their white field whatever panel they lie on.
    if (qobject_cast<QLineEdit *>(w))
        QCOMPARE(p.color(QPalette::Active, QPalette::Base), QApplication::palette(w).color(QPalette::Base));
}

void TestOknaWUzyciu::nazwaTabeliBezZnacznikow()
{
    OknoTestowe t;
    Todsetki_f &okno = t.uruchom();
    Ui::Todsetki_f &u = t.ui();
    okno.nazwy.ustawKomorke(1, 1, QStringLiteral("<b>x</b>"));
    u.sb12->click();
    u.BitBtn16->click();
    okno.Timer1Timer();
    QCOMPARE(u.Panel1->text(), QStringLiteral("<b>x</b>"));
    // Shown as typed: as wide as its markup, not as one bold letter.
    QVERIFY(u.Panel1->sizeHint().width() >= u.Panel1->fontMetrics().horizontalAdvance(u.Panel1->text()));
}

void TestOknaWUzyciu::folderDowolnejNazwy_data()
{
    QTest::addColumn<QString>("nazwa");
    QTest::newRow("Cyrillic") << QStringLiteral("Розрахунки");
    QTest::newRow("Greek") << QStringLiteral("Τόκοι");
    QTest::newRow("emoji") << QStringLiteral("odsetki \U0001F4B0");
    QTest::newRow("longer than 200") << QString(120, QLatin1Char('a')) + QStringLiteral("/") +
                                            QString(120, 'b');
}

void TestOknaWUzyciu::folderDowolnejNazwy()
{
    QFETCH(QString, nazwa);
    OknoTestowe t;
    const QString folder = t.folder.sciezka() + QLatin1Char('/') + nazwa;
    for (const char *podfolder : {"Admini", "RAZARAD", "FONT"})
        QVERIFY(QDir().mkpath(folder + QLatin1Char('/') + QLatin1String(podfolder)));
    QVERIFY(QDir::setCurrent(folder));
    // Every start, not only the first, runs without the moved-program question.
    for (int start = 0; start < 2; ++start) {
        t.okno.reset();
        Todsetki_f &okno = t.uruchom();
        QVERIFY2(t.skrypt.komunikaty.isEmpty(), qPrintable(t.skrypt.komunikaty.value(0).tekst));
        QVERIFY(!t.skrypt.zakonczono);
        QCOMPARE(okno.KatalogBazy, folder);
        QVERIFY(QFile::exists(folder + QStringLiteral("/RAZARAD/razarad1.dat")));
    }
    // The windows that ask for the base folder find the real one, not its stored spelling.
    QCOMPARE(UstalKatalogBazy(folder, nullptr), folder);
}

QTEST_MAIN(TestOknaWUzyciu)
#include "tst_okno_w_uzyciu.moc"
