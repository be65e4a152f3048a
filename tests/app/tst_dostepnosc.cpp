// What the program offers beyond the mouse, window by window: a result copied without the blanks that
// pad it, a schedule copied as tab-separated rows, the keyboard path through the main window (Tab
// through the edits and the command buttons, the menus by Alt and their letter or F10, F1, Esc over an
// overlay panel) and a name for every control a screen reader announces. Keys carry the texts a real
// X11 keyboard gives; the clipboard is the application's real one.
#include "okno_testowe.h"

#include "app/dokumenty_okno.h"
#include "app/kalendarz_pola.h"
#include "app/podatkowe_okno.h"
#include "app/rekompensata_okno.h"
#include "app/stawki_nbp_okno.h"
#include "app/wplaty_okno.h"
#include "ui_dokumenty_okno.h"
#include "ui_podatkowe_okno.h"
#include "ui_rekompensata_okno.h"
#include "ui_stawki_nbp_okno.h"
#include "ui_wplaty_okno.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QMenu>
#include <QTableWidget>

namespace {

// The main window's table 1: 36.5 % on base 365 from 2024-01-01, 1.00 a day on 1000.00.
void TabelaDzienna(Todsetki_f &okno)
{
    // Empties the grid first, so that no other row of rates can take part in the calculation.
    for (int w = 0; w < 200; ++w)
        for (int k = 0; k < 5; ++k)
            okno.od.ustawKomorke(k, w, QString());
    // The daily interest is 1000.00 * 36.5 % / 365 = 1.00, so in the tests below the interest on
    // 1000.00 equals the number of days.
    const QStringList wiersz{"2024-01-01", "", "365", "36.5", "1"};
    for (int k = 0; k < 5; ++k)
        okno.od.ustawKomorke(k, 0, wiersz[k]);
    okno.ui()->r1->setChecked(true);
}

// 1000.00 from 2024-01-01 to 2024-02-29: 60 days, 60.00 of interest.
void WyliczWGlownym(ProgramTestowy &p)
{
    // Both end dates count: 31 days of January and 29 of February make 60.
    TabelaDzienna(*p.okno);
    Ui::Todsetki_f &u = p.ui();
    u.kwota->setText(QStringLiteral("1000"));
    u.oddnia->setText(QStringLiteral("2024-01-01"));
    u.dodnia->setText(QStringLiteral("2024-02-29"));
    u.sb16->click();
}

// The schedule of three payments: 14.78 of interest left on 509.63.
Twplaty_f &WyliczWplaty(ProgramTestowy &p)
{
    // The main calculation goes first, as the payments window is opened from it by the menu action
    // and takes over its amount and dates. The pointer is read only after the trigger.
    WyliczWGlownym(p);
    p.ui().Wplaty1->trigger();
    Twplaty_f &okno = *p.okno->Wplaty;
    // Payments cover interest first. Ten days give 10.00, and paying 5 leaves 5.00; ten more make
    // 15.00, so 412 takes 397.00 off the principal, leaving 603.00. Eleven days give 6.63, so
    // 100.00 takes off 93.37, leaving 509.63. The 29 days to 2024-02-29 then give 14.78.
    const QStringList wplaty{"2024-01-10", "5", "2024-01-20", "412", "2024-01-31", "100.00"};
    for (int i = 0; i < 3; ++i) {
        okno.wplaty.ustawKomorke(0, i, wplaty[2 * i]);
        okno.wplaty.ustawKomorke(1, i, wplaty[2 * i + 1]);
    }
    okno.ui()->sb1->click();
    return okno;
}

// 6500 due 2010-04-25 (a Sunday), paid 2010-06-16: 51 days at 10 %, 91 zł.
Tpodatkowe_f &WyliczPodatkowe(ProgramTestowy &p)
{
    // The deadline moves from Sunday to Monday 2010-04-26, so interest runs from 04-27 to 06-16: 4
    // + 31 + 16 = 51 days. 6500 * 10 % * 51 / 365 = 90.8219, rounded to 91 in whole zlotys.
    p.ui().kwota->setText(QStringLiteral("6500"));
    p.ui().oddnia->setText(QStringLiteral("2010-04-26"));
    p.ui().Podatkowe1->trigger();
    Tpodatkowe_f &okno = *p.okno->Podatkowe;
    okno.ui()->datazaplaty->setText(QStringLiteral("2010-06-16"));
    okno.ui()->sb1->click();
    return okno;
}

// 12000.00 due 2024-03-15 from a transaction of 2024-01-10: 70 EUR at the rate of 2024-02-29.
Trekompensata_f &WyliczRekompensate(ProgramTestowy &p)
{
    // The main window holds the first day of interest, which is the day after the due date. There
    // is no button to press: setting the transaction date is the last step before the result is
    // read.
    p.ui().kwota->setText(QStringLiteral("12000.00"));
    p.ui().oddnia->setText(QStringLiteral("2024-03-16"));
    p.ui().Rekompensata1->trigger();
    Trekompensata_f &okno = *p.okno->Rekompensata;
    okno.ui()->datatransakcji->setText(QStringLiteral("2024-01-10"));
    return okno;
}

// Table 1 "Testowa" at 36.5 % on base 365; an invoice of 1000.00 due 2024-01-10 and paid 2024-01-20:
// 10 days late, 10.00 of interest on the note.
Tdokumenty_f &WyliczDokument(ProgramTestowy &p)
{
    // The table and its name are saved before the documents window opens, so that its list of
    // tables can offer "Testowa".
    const MagazynTabel magazyn = p.okno->Magazyn();
    NazwyTabel nazwy;
    nazwy.nazwy[0] = QStringLiteral("Testowa");
    TabelaOdsetek tabela;
    const QStringList wiersz{"2023-01-01", "", "365", "36.5"};
    for (int k = 0; k < 4; ++k)
        tabela.pole(k, 1) = wiersz[k];
    // qFatal stands in for QVERIFY, whose bare return on failure does not compile in a function
    // that returns a reference.
    if (!magazyn.ZapiszNazwy(nazwy, std::nullopt).zapisano ||
        !magazyn.ZapiszTabele(1, tabela, std::nullopt).zapisano)
        qFatal("table not saved");
    p.ui().Dokumenty1->trigger();
    Tdokumenty_f &okno = *p.okno->Dokumenty;
    Ui::Tdokumenty_f &u = *okno.ui();
    u.tabela->setCurrentIndex(u.tabela->findText(QStringLiteral("Testowa")));
    u.rekompensata->setChecked(false);
    u.data->setText(QStringLiteral("2024-02-29"));
    // Fills the first five columns, number to sale date; the program writes its results in the
    // columns after them. Interest runs from 01-11 to 01-20, ten days at 1.00.
    const QStringList faktura{"FV/1", "1 000,00 zł", "2024-01-10", "2024-01-20", "2024-01-02"};
    for (int k = 0; k < faktura.size(); ++k)
        okno.faktury.ustawKomorke(k, 0, faktura[k]);
    u.sb1->click();
    return okno;
}

// The point of the edit at the character before position `znak`.
QPoint PunktZnaku(QLineEdit *pole, int znak)
{
    // The cursor is moved only to learn where the character lies, then put back. Three pixels left
    // of the cursor's edge falls on the character before it, so passing the text's length aims at
    // the last one.
    const int pozycja = pole->cursorPosition();
    pole->setCursorPosition(znak);
    const QRect kursor = pole->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    pole->setCursorPosition(pozycja);
    return QPoint(kursor.left() - 3, kursor.center().y());
}

using Pole = QLineEdit *(*)(ProgramTestowy &);
using Siatka = QTableWidget *(*)(ProgramTestowy &);
using Okno = QWidget *(*)(ProgramTestowy &);

// Roles outside this list, such as plain labels and panels, need no name of their own; Zbierz only
// looks through them for children.
const QList<QAccessible::Role> RoleKontrolek{
    QAccessible::PushButton,  QAccessible::ButtonMenu,   QAccessible::ButtonDropDown, QAccessible::CheckBox,
    QAccessible::RadioButton, QAccessible::EditableText, QAccessible::Table,          QAccessible::List,
    QAccessible::Tree,        QAccessible::ComboBox,     QAccessible::SpinBox,        QAccessible::Slider};

// The name a screen reader announces: the control's own, or for a box (whose name on Linux is its
// current item) the label it is labelled by.
QString Nazwa(QAccessibleInterface *i)
{
    // The loop returns at the first label found. A box without one falls through to its own name,
    // as other controls do.
    if (i->role() == QAccessible::ComboBox)
        for (const auto &[etykieta, relacja] : i->relations(QAccessible::Label))
            return etykieta->text(QAccessible::Name);
    return i->text(QAccessible::Name);
}

// Every control of the tree under `i` with its name, "objectName=name"; what a grid, list or box
// holds (cells, items) is theirs, not a control.
void Zbierz(QAccessibleInterface *i, QStringList &nazwane, QStringList &bezNazwy)
{
    // An interface may be null, both for a child and for the root passed in.
    if (!i)
        return;
    const QAccessible::Role rola = i->role();
    if (RoleKontrolek.contains(rola)) {
        const QString nazwa = Nazwa(i);
        const QString obiekt = i->object() ? i->object()->objectName() : QString();
        // A name of blanks alone counts as missing, since nothing would be announced. The class
        // and role are recorded because such a control may have no object name either.
        if (nazwa.trimmed().isEmpty())
            bezNazwy << QStringLiteral("%1 (%2, rola %3)")
                            .arg(obiekt, QString::fromLatin1(
                                             i->object() ? i->object()->metaObject()->className() : ""))
                            .arg(int(rola));
        else
            nazwane << obiekt + QLatin1Char('=') + nazwa;
        // Ends the descent at views and boxes. Other controls are still searched, as they may
        // contain further controls.
        if (qobject_cast<QAbstractItemView *>(i->object()) || rola == QAccessible::ComboBox)
            return;
    }
    for (int n = 0; n < i->childCount(); ++n)
        Zbierz(i->child(n), nazwane, bezNazwy);
}

} // namespace

// Qt Test stores column values as QVariant, so these function pointer types must be known to the
// meta-type system. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(Pole)
Q_DECLARE_METATYPE(Siatka)
Q_DECLARE_METATYPE(Okno)

class TestDostepnosci : public QObject
{
    Q_OBJECT

private slots:
    void kopiowanieWyniku_data();
    void kopiowanieWyniku();
    void kopiowanieSiatki_data();
    void kopiowanieSiatki();
    void tabPrzezPrzyciski();
    void escZamykaPanel_data();
    void escZamykaPanel();
    void klawiszeMenu();
    void nazwyKontrolek_data();
    void nazwyKontrolek();
};

void TestDostepnosci::kopiowanieWyniku_data()
{
    // The rows hold functions, not widgets, because the windows exist only once the test has built
    // its program. Lambdas without captures convert to plain function pointers, and the cast picks
    // the column's type.
    QTest::addColumn<Pole>("pole");
    QTest::addColumn<QString>("wartosc");
    QTest::newRow("main: interest") << Pole([](ProgramTestowy &p) {
        WyliczWGlownym(p);
        return p.ui().kwotaodsetek;
    }) << "60.00";
    QTest::newRow("main: principal") << Pole([](ProgramTestowy &p) {
        WyliczWGlownym(p);
        return p.ui().naleznoscgl;
    }) << "1000.00";
    // sb10 stores the result in memory and sb9 opens the memory panel; the ticks before and after
    // bring the window up to date. The sum is 1000.00 + 60.00.
    QTest::newRow("memory: total") << Pole([](ProgramTestowy &p) {
        WyliczWGlownym(p);
        p.okno->Timer1Timer();
        p.ui().sb10->click();
        p.ui().sb9->click();
        p.okno->Timer1Timer();
        return p.ui().sumangods;
    }) << "1060.00";
    QTest::newRow("partial payments: interest")
        << Pole([](ProgramTestowy &p) { return WyliczWplaty(p).ui()->odsetki; }) << "14.78";
    QTest::newRow("partial payments: total")
        << Pole([](ProgramTestowy &p) { return WyliczWplaty(p).ui()->razem; }) << "524.41";
    QTest::newRow("tax: interest due")
        << Pole([](ProgramTestowy &p) { return WyliczPodatkowe(p).ui()->odsetki; }) << "91.00";
    // The unrounded value behind the 91.00 of the row above: 6500 * 0.10 * 51 / 365.
    QTest::newRow("tax: exact interest")
        << Pole([](ProgramTestowy &p) { return WyliczPodatkowe(p).ui()->suma; }) << "90.8219";
    QTest::newRow("compensation: euro")
        << Pole([](ProgramTestowy &p) { return WyliczRekompensate(p).ui()->euro; }) << "70";
}

void TestDostepnosci::kopiowanieWyniku()
{
    QFETCH(Pole, pole);
    QFETCH(QString, wartosc);
    ProgramTestowy p;
    Aktywuj(p.okno.get());
    QLineEdit *wynik = pole(p);
    QVERIFY(wynik->isReadOnly());
    // The text is trimmed here because some fields pad their value with blanks; the copying below
    // must leave those out by itself.
    QCOMPARE(wynik->text().trimmed(), wartosc);
    QWidget *okno = wynik->window();
    // The result may lie in a window other than the main one, and that window must be active for
    // focus and keys to work.
    Aktywuj(okno);
    // A screen reader reads the value.
    QCOMPARE(QAccessible::queryAccessibleInterface(wynik)->text(QAccessible::Value).trimmed(), wartosc);

    // A click gives the focus and selects the value, without the blanks before it; Ctrl+C copies it.
    QVERIFY(!wynik->hasFocus());
    // Clicks on the last character, so the whole value has to be selected by the field itself and
    // not by where the click landed.
    QTest::mouseClick(wynik, Qt::LeftButton, Qt::NoModifier, PunktZnaku(wynik, int(wynik->text().size())));
    QVERIFY(wynik->hasFocus());
    QCOMPARE(wynik->selectedText(), wartosc);
    // Cleared before each copy, so a value left from an earlier step cannot pass for a new one.
    Schowek()->clear();
    Ctrl(wynik, 'C');
    QCOMPARE(Schowek()->text(), wartosc);

    // A double click on the digits after the point takes the whole value, not the word "60".
    wynik->deselect();
    // An ordinary line edit would select only the word under the pointer, such as the digits after
    // the point.
    QTest::mouseDClick(wynik, Qt::LeftButton, Qt::NoModifier, PunktZnaku(wynik, int(wynik->text().size())));
    QCOMPARE(wynik->selectedText(), wartosc);

    // Ctrl+A selects the value; the menu's "Copy" with nothing selected copies it.
    wynik->deselect();
    Ctrl(wynik, 'A');
    QCOMPARE(wynik->selectedText(), wartosc);
    wynik->deselect();
    Schowek()->clear();
    // With nothing selected a plain line edit has nothing to copy, so this checks the field's own
    // handling of the menu action.
    AkcjaZMenu(wynik, QStringLiteral("edit-copy"));
    QCOMPARE(Schowek()->text(), wartosc);

    // Part of it selected by hand is what is copied.
    wynik->setSelection(int(wynik->text().indexOf(wartosc)), 2);
    // The selection starts at the value, after any padding. For "60.00" the clipboard must hold
    // "60", which shows that a manual selection is not widened to the whole value.
    Ctrl(wynik, 'C');
    QCOMPARE(Schowek()->text(), wartosc.left(2));
}

void TestDostepnosci::kopiowanieSiatki_data()
{
    QTest::addColumn<Siatka>("siatka");
    // Read as column, row, number of columns, number of rows: QRect(0, 1, 3, 2) covers columns 0
    // to 2 of rows 1 and 2.
    QTest::addColumn<QRect>("zaznaczenie"); // columns x rows of the grid as shown
    QTest::addColumn<QString>("schowek");
    // Rows 1 and 2 are the second and third periods, of 10 and 11 days. Cells are joined by tabs
    // and rows by a newline, with none after the last row.
    QTest::newRow("partial payments schedule")
        << Siatka([](ProgramTestowy &p) { return WyliczWplaty(p).ui()->harmonogram; }) << QRect(0, 1, 3, 2)
        << "2024-01-11\t2024-01-20\t10\n2024-01-21\t2024-01-31\t11";
    QTest::newRow("tax periods") << Siatka([](ProgramTestowy &p) { return WyliczPodatkowe(p).ui()->okresy; })
                                 << QRect(0, 0, 6, 1)
                                 << "2010-04-27\t2010-06-16\t51\t6500.00\t10.00\t90.8219";
    // Its cells are padded to their columns.
    QTest::newRow("memory summary") << Siatka([](ProgramTestowy &p) {
        // Needs a stored entry and the open panel, as for the total above. Column 1 of the first
        // row is the principal, expected without its padding.
        WyliczWGlownym(p);
        p.okno->Timer1Timer();
        p.ui().sb10->click();
        p.ui().sb9->click();
        return p.ui().pam;
    }) << QRect(1, 0, 1, 1) << "1000.00";
    QTest::newRow("rates from the bank") << Siatka([](ProgramTestowy &p) {
        // Owned by the main window, which deletes it. The cells are filled by hand, so the row
        // does not depend on any file from the bank.
        auto *okno = new Tstawkinbp_f(p.okno.get());
        QTableWidget *zmiany = okno->ui()->zmiany;
        // Row 0 is left without items; the filled row is the second. Six cells are written, but
        // the selection takes the first five.
        zmiany->setRowCount(2);
        const QStringList komorki{"odsetki ustawowe", "2023-10-05", "11.25", "2024-01-01", "11.00", ""};
        for (int k = 0; k < komorki.size(); ++k)
            zmiany->setItem(1, k, new QTableWidgetItem(komorki[k]));
        okno->show();
        return zmiany;
    }) << QRect(0, 1, 5, 1) << "odsetki ustawowe\t2023-10-05\t11.25\t2024-01-01\t11.00";
    // The invoice's number and its result: the period, days and interest the program wrote beside it.
    QTest::newRow("documents: invoices")
        << Siatka([](ProgramTestowy &p) { return WyliczDokument(p).ui()->faktury; }) << QRect(0, 0, 9, 1)
        << "FV/1\t1 000,00 zł\t2024-01-10\t2024-01-20\t2024-01-02\t2024-01-11\t2024-01-20\t10\t10.00";
}

void TestDostepnosci::kopiowanieSiatki()
{
    QFETCH(Siatka, siatka);
    QFETCH(QRect, zaznaczenie);
    QFETCH(QString, schowek);
    ProgramTestowy p;
    Aktywuj(p.okno.get());
    QTableWidget *tabela = siatka(p);
    Aktywuj(tabela->window());
    tabela->setFocus();
    // Comes before the range is selected, because making a cell current changes the selection.
    tabela->setCurrentCell(zaznaczenie.top(), zaznaczenie.left());
    // QRect's bottom() and right() are the last row and column inside the rectangle, and the
    // selection range also includes its ends, so no correction by one is needed.
    tabela->setRangeSelected(QTableWidgetSelectionRange(zaznaczenie.top(), zaznaczenie.left(),
                                                        zaznaczenie.bottom(), zaznaczenie.right()),
                             true);
    Schowek()->clear();
    Ctrl(tabela, 'C');
    QCOMPARE(Schowek()->text(), schowek);
}

void TestDostepnosci::tabPrzezPrzyciski()
{
    ProgramTestowy p;
    Todsetki_f &okno = *p.okno;
    Aktywuj(&okno);
    Ui::Todsetki_f &u = p.ui();
    // Calculates first and then ticks, so that the walk starts from a window that already holds a
    // result.
    WyliczWGlownym(p);
    okno.Timer1Timer();
    u.kwota->setFocus();
    QStringList kolejne;
    // A full round has 25 stops. Starting from kwota, the 25th Tab comes back to it and two more
    // confirm that the same order begins again.
    for (int i = 0; i < 27; ++i) {
        // The receiver is looked up anew at each step, since each Tab moves the focus.
        Klawisz(QApplication::focusWidget(), Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
        kolejne.append(QApplication::focusWidget()->objectName());
    }
    // The calculator top to bottom with its buttons (a group of radio buttons is one stop, the
    // read-only results are passed by), the column of commands, then the grid and round again.
    QCOMPARE(kolejne, QStringList({"oddnia",
                                   "dodnia",
                                   "kp1",
                                   "sb16",
                                   "sb17",
                                   "razem",
                                   "sb18",
                                   "r1",
                                   "sb13",
                                   "sb12",
                                   "sb",
                                   "sb1",
                                   "sb7",
                                   "sb20",
                                   "podgladTabeli",
                                   "sb10",
                                   "sb9",
                                   "sb11",
                                   "sb14",
                                   "SpeedButton11",
                                   "SpeedButton12",
                                   "SpeedButton14",
                                   "sb8",
                                   "od",
                                   "kwota",
                                   "oddnia",
                                   "dodnia"}));

    // Space presses the button with the focus; the focus shows on it.
    while (QApplication::focusWidget() != u.sb10)
        Klawisz(QApplication::focusWidget(), Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
    // Taken while the button has the focus, to be compared with its look after the focus has moved
    // on.
    const QImage zFokusem = u.sb10->grab().toImage();
    Klawisz(u.sb10, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    // Proves that Space really pressed the button: the result is now the one entry in memory.
    QCOMPARE(okno.Pamiec.LiczbaWpisow(), 1);
    Klawisz(u.sb10, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
    QCOMPARE(QApplication::focusWidget(), u.sb9);
    // The pictures must differ, or a keyboard user could not see which button has the focus.
    QVERIFY(zFokusem != u.sb10->grab().toImage());
}

void TestDostepnosci::escZamykaPanel_data()
{
    QTest::addColumn<QString>("przycisk"); // the button that opens it, pressed by Space; F1: the key
    QTest::addColumn<QString>("panel");
    // Each panel must take the focus when it opens; otherwise keys would still reach the controls
    // underneath.
    QTest::addColumn<QString>("fokus"); // the control the panel gives the focus to
    QTest::newRow("memory") << "sb9"
                            << "Panel13"
                            << "pam";
    QTest::newRow("friendly names") << "sb12"
                                    << "Panel18"
                                    << "nazwy";
    QTest::newRow("table update instructions") << "sb20"
                                               << "Panel14"
                                               << "SpeedButton8";
    QTest::newRow("quick help") << "F1"
                                << "Panel10"
                                << "SpeedButton1";
}

void TestDostepnosci::escZamykaPanel()
{
    QFETCH(QString, przycisk);
    QFETCH(QString, panel);
    QFETCH(QString, fokus);
    ProgramTestowy p;
    Todsetki_f &okno = *p.okno;
    Aktywuj(&okno);
    okno.Timer1Timer();
    Ui::Todsetki_f &u = p.ui();
    u.kwota->setFocus();
    // F1 is sent from the amount field with no text, as a keyboard gives none for it. The amount
    // field is then where the focus must return.
    if (przycisk == QLatin1String("F1")) {
        Klawisz(u.kwota, Qt::Key_F1, Qt::NoModifier, QString());
    } else {
        // Reached by Tab, as a keyboard user does.
        auto *opcja = okno.findChild<QAbstractButton *>(przycisk);
        // Ends only if the button can be reached by Tab, which is itself part of what is tested.
        while (QApplication::focusWidget() != opcja)
            Klawisz(QApplication::focusWidget(), Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
        Klawisz(opcja, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    }
    auto *nakladka = okno.findChild<QWidget *>(panel);
    QVERIFY(nakladka && nakladka->isVisible());
    QVERIFY(QApplication::focusWidget());
    QCOMPARE(QApplication::focusWidget()->objectName(), fokus);
    // This command is disabled while a panel covers the window, which serves as the sign that the
    // overlay state is on; it must be enabled again after Esc.
    QVERIFY(!u.sb8->isEnabled());

    if (panel == QLatin1String("Panel13")) {
        // An open cell editor takes Esc for itself; the next one closes the panel.
        u.pam->setCurrentCell(0, 6);
        // A cell may have no item yet, and editItem needs one, so an empty item is created on the
        // spot where it is missing.
        u.pam->editItem(u.pam->item(0, 6) ? u.pam->item(0, 6)
                                          : (u.pam->setItem(0, 6, new QTableWidgetItem), u.pam->item(0, 6)));
        // The editor is found through the focus, which opening it must have moved from the grid to
        // the line edit.
        auto *edytor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        QVERIFY(edytor);
        Klawisz(edytor, Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b"));
        // The first Esc ends the editing alone: the panel stays and the focus returns to the grid,
        // ready for the second Esc.
        QVERIFY(nakladka->isVisible());
        QCOMPARE(QApplication::focusWidget(), u.pam);
    }
    Klawisz(QApplication::focusWidget(), Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b"));
    QVERIFY(!nakladka->isVisible());
    QVERIFY(u.sb8->isEnabled());
    // Back where it was before the panel opened.
    QCOMPARE(QApplication::focusWidget(), przycisk == QLatin1String("F1")
                                              ? static_cast<QWidget *>(u.kwota)
                                              : okno.findChild<QWidget *>(przycisk));
    // With no panel open Esc changes nothing.
    Klawisz(QApplication::focusWidget(), Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b"));
    // The extra Esc must neither close the main window nor bring up a box.
    QVERIFY(okno.isVisible());
    QVERIFY(p.skrypt.komunikaty.isEmpty());
}

void TestDostepnosci::klawiszeMenu()
{
    ProgramTestowy p;
    Todsetki_f &okno = *p.okno;
    Aktywuj(&okno);
    Ui::Todsetki_f &u = p.ui();
    u.kwota->setFocus();
    // Each entry gives a key, its modifiers, the text it carries and the menu it must open. F10
    // has no letter of its own and opens the first menu.
    const std::tuple<int, Qt::KeyboardModifiers, QString, QMenu *> klawisze[] = {
        {Qt::Key_D, Qt::AltModifier, QStringLiteral("d"), u.Dodatki1},
        {Qt::Key_S, Qt::AltModifier, QStringLiteral("s"), u.Siec1},
        {Qt::Key_P, Qt::AltModifier, QStringLiteral("p"), u.Pomoc1},
        {Qt::Key_F10, Qt::NoModifier, QString(), u.Dodatki1}};
    for (const auto &[klawisz, modyfikatory, tekst, menu] : klawisze) {
        Klawisz(QApplication::focusWidget(), klawisz, modyfikatory, tekst);
        // Retried for a while, since the menu may appear only after further events have been
        // processed.
        QTRY_COMPARE(QApplication::activePopupWidget(), menu);
        // Esc closes the menu, not the window nor a panel.
        Klawisz(menu, Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b"));
        QTRY_VERIFY(!menu->isVisible());
        // Closing a menu can leave the menu bar itself active, with an entry highlighted. A second
        // Esc ends that, or it would swallow the next key.
        if (QApplication::activePopupWidget() == nullptr && u.MainMenu1->activeAction())
            Klawisz(u.MainMenu1, Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b"));
        // Starts the next key from the same field, whatever the menu did with the focus.
        u.kwota->setFocus();
    }
    // The shortcut is checked on the menu entry itself; escZamykaPanel presses the key and looks
    // at the panel it opens.
    QCOMPARE(u.Pomocpodrczna1->shortcut(), QKeySequence(Qt::Key_F1));
}

void TestDostepnosci::nazwyKontrolek_data()
{
    QTest::addColumn<Okno>("okno");
    QTest::addColumn<QStringList>("nazwy"); // some of them, as "objectName=name"
    // The return type is spelled out because a lambda converts only to a function pointer with
    // exactly the same return type, and the window classes would otherwise be deduced. The panels
    // are built first so that their controls, such as nazwy, are in the tree.
    QTest::newRow("Todsetki_f") << Okno([](ProgramTestowy &p) -> QWidget * {
        p.okno->ZbudujPanele();
        return p.okno.get();
    }) << QStringList{"kwota=Kwota",           "oddnia=Od daty",
                      "dodnia=Do daty",        "naleznoscgl=Należność główna",
                      "kwotaodsetek=Razarad",  "razem=Razem",
                      "od=Tabela odsetek",     "nal=RAZEM należność",
                      "sumangods=suma",        "nazwy=Definiowanie nazw przyjaznych dla tabel odsetkowych.",
                      "kp1=Bez kapitalizacji", "sb16=Wylicz odsetki od kwoty"};
    // The secondary windows already exist in ProgramTestowy. ZbudujForme is called before the tree
    // is walked, without showing the window.
    QTest::newRow("Tfirma_f") << Okno([](ProgramTestowy &) -> QWidget * {
        okna().firma->ZbudujForme();
        return okna().firma;
    })
                              << QStringList{"firma1=Wystawca dokumentu: Nazwa",
                                             "firma3=Wystawca dokumentu: Nazwa, wiersz 3",
                                             "nipodbiorcy=Odbiorca dokumentu: NIP",
                                             "bankodbiorcy2=Odbiorca dokumentu: Bank i konto, wiersz 2"};
    QTest::newRow("Tform3") << Okno([](ProgramTestowy &) -> QWidget * {
        okna().form3->ZbudujForme();
        return okna().form3;
    }) << QStringList{"SpeedButton3=Powrót"};
    QTest::newRow("Thisto_f") << Okno([](ProgramTestowy &) -> QWidget * {
        okna().histo->ZbudujForme();
        return okna().histo;
    }) << QStringList{"SpeedButton1=Powrót"};
    QTest::newRow("Tnarzedzia_f") << Okno([](ProgramTestowy &) -> QWidget * {
        okna().narzedzia->ZbudujForme();
        return okna().narzedzia;
    }) << QStringList{"op3=wykasowanie historii uruchomień"};
    QTest::newRow("Tsiec_f") << Okno([](ProgramTestowy &) -> QWidget * {
        okna().siec->ZbudujForme();
        return okna().siec;
    })
                             << QStringList{"sciezka=Ścieżka dostępu do bazy sieciowej",
                                            "sciezka_l=Ścieżka lokalna dostępu do bazy"};
    QTest::newRow("Tlogowania_f") << Okno([](ProgramTestowy &) -> QWidget * {
        okna().logowania->ZbudujForme();
        return okna().logowania;
    }) << QStringList{"Memo1=Notatnik"};
    // This window and the three after it are opened through their menu entries, and their pointers
    // are read only after the trigger.
    QTest::newRow("Trekompensata_f") << Okno([](ProgramTestowy &p) -> QWidget * {
        p.ui().Rekompensata1->trigger();
        return p.okno->Rekompensata;
    })
                                     << QStringList{"kwota=Kwota należności (brutto)",
                                                    "terminzaplaty=Termin zapłaty", "kursreczny=Kurs",
                                                    "datatabeli=Data tabeli", "zlote=Rekompensata w złotych"};
    QTest::newRow("Twplaty_f") << Okno([](ProgramTestowy &p) -> QWidget * {
        p.ui().Wplaty1->trigger();
        return p.okno->Wplaty;
    })
                               << QStringList{"naleznosc=Należność główna", "oddnia=Odsetki od dnia",
                                              "wplaty=Wpłaty", "harmonogram=Okresy i zaliczenie wpłat",
                                              "nadplata=Nadpłata"};
    QTest::newRow("Tpodatkowe_f") << Okno([](ProgramTestowy &p) -> QWidget * {
        p.ui().Podatkowe1->trigger();
        return p.okno->Podatkowe;
    }) << QStringList{"termin=Termin płatności", "rodzaj=Rodzaj", "okresy=Okresy i stawki", "dni=Dni zwłoki"};
    QTest::newRow("Tdokumenty_f") << Okno([](ProgramTestowy &p) -> QWidget * {
        p.ui().Dokumenty1->trigger();
        return p.okno->Dokumenty;
    }) << QStringList{"data=Data",       "dodnia=Odsetki do dnia",   "termindni=Dni na zapłatę",
                      "dluznik=Dłużnik", "faktury=Faktury dłużnika", "nota=Nota odsetkowa",
                      "sb1=Wylicz"};
    QTest::newRow("Tstawkinbp_f") << Okno([](ProgramTestowy &p) -> QWidget * {
        return new Tstawkinbp_f(p.okno.get());
    }) << QStringList{"sb1=Zastosuj"};
    // The calendar is a popup and not a member of any window, so it is fetched as the active
    // popup. The main window is shown first to give it a visible field to open from.
    QTest::newRow("calendar of a date field") << Okno([](ProgramTestowy &p) -> QWidget * {
        p.okno->show();
        PokazKalendarz(p.ui().oddnia);
        return QApplication::activePopupWidget();
    }) << QStringList{"qt_calendar_prevmonth=Poprzedni miesiąc", "qt_calendar_calendarview=Dni miesiąca"};
}

void TestDostepnosci::nazwyKontrolek()
{
    QFETCH(Okno, okno);
    QFETCH(QStringList, nazwy);
    ProgramTestowy p;
    QWidget *w = okno(p);
    // Catches a row whose window did not come up, for instance when no popup is active.
    QVERIFY(w);
    QStringList nazwane, bezNazwy;
    Zbierz(QAccessible::queryAccessibleInterface(w), nazwane, bezNazwy);
    // Applies to the whole window, not only to the names in the row: one unnamed control fails the
    // test and is listed with its class and role.
    QVERIFY2(bezNazwy.isEmpty(), qPrintable(bezNazwy.join(u", ")));
    // Without this an empty accessibility tree would pass the check above, having no unnamed
    // controls.
    QVERIFY(!nazwane.isEmpty());
    for (const QString &nazwa : nazwy) {
        // Prints all the names found before the check fails, so that a changed label can be
        // recognised from the log.
        if (!nazwane.contains(nazwa))
            qInfo().noquote() << nazwane.join(u'\n');
        QVERIFY2(nazwane.contains(nazwa), qPrintable(nazwa));
    }
}

QTEST_MAIN(TestDostepnosci)
#include "tst_dostepnosc.moc"
