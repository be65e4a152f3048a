// Dates as people type them, in every date field and date column of the windows: DD.MM.RRRR and
// D.M.RRRR typed or pasted become RRRR-MM-DD, letters stay out, a calendar pops up on Alt+Down or from
// the field's button, and a date that does not exist is named as such. Keys carry the texts a real
// X11 keyboard gives; the clipboard is the application's real one.
#include "okno_testowe.h"

#include "app/dokumenty_okno.h"
#include "app/podatkowe_okno.h"
#include "app/rekompensata_okno.h"
#include "app/wplaty_okno.h"
#include "ui_dokumenty_okno.h"
#include "ui_podatkowe_okno.h"
#include "ui_rekompensata_okno.h"
#include "ui_wplaty_okno.h"

#include <QCalendarWidget>
#include <QTableWidget>
#include <QToolButton>

namespace {

using Pole = QLineEdit *(*)(ProgramTestowy &);
using Siatka = QTableWidget *(*)(ProgramTestowy &);

void Wyczysc(QLineEdit *pole)
{
    pole->selectAll();
    Klawisz(pole, Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b"));
}

void AltWDol(QWidget *cel)
{
    Klawisz(cel, Qt::Key_Down, Qt::AltModifier, QString());
}

QCalendarWidget *OtwartyKalendarz()
{
    QWidget *okienko = QApplication::activePopupWidget();
    return okienko ? okienko->findChild<QCalendarWidget *>() : nullptr;
}

Twplaty_f &Wplaty(ProgramTestowy &p)
{
    p.ui().kwota->setText(QStringLiteral("1000"));
    p.ui().oddnia->setText(QStringLiteral("2024-01-01"));
    p.ui().Wplaty1->trigger();
    return *p.okno->Wplaty;
}

Tpodatkowe_f &Podatkowe(ProgramTestowy &p)
{
    p.ui().kwota->setText(QStringLiteral("6500"));
    p.ui().oddnia->setText(QStringLiteral("2010-04-26"));
    p.ui().Podatkowe1->trigger();
    return *p.okno->Podatkowe;
}

Tdokumenty_f &Dokumenty(ProgramTestowy &p)
{
    p.ui().Dokumenty1->trigger();
    return *p.okno->Dokumenty;
}

// Due 2026-06-15: the rate of May 2026 does not ship, so the fields for it show.
Trekompensata_f &Rekompensata(ProgramTestowy &p)
{
    p.ui().kwota->setText(QStringLiteral("12000.00"));
    p.ui().oddnia->setText(QStringLiteral("2026-06-16"));
    p.ui().Rekompensata1->trigger();
    Trekompensata_f &okno = *p.okno->Rekompensata;
    okno.ui()->datatransakcji->setText(QStringLiteral("2026-01-10"));
    return okno;
}

} // namespace

Q_DECLARE_METATYPE(Pole)
Q_DECLARE_METATYPE(Siatka)

class TestPolDaty : public QObject
{
    Q_OBJECT

private slots:
    void poleDaty_data();
    void poleDaty();
    void kolumnaDat_data();
    void kolumnaDat();
    void dataNieIstnieje_data();
    void dataNieIstnieje();
};

void TestPolDaty::poleDaty_data()
{
    QTest::addColumn<Pole>("pole");
    QTest::newRow("main: oddnia") << Pole([](ProgramTestowy &p) { return p.ui().oddnia; });
    QTest::newRow("main: dodnia") << Pole([](ProgramTestowy &p) { return p.ui().dodnia; });
    QTest::newRow("partial payments: oddnia")
        << Pole([](ProgramTestowy &p) { return Wplaty(p).ui()->oddnia; });
    QTest::newRow("partial payments: dodnia")
        << Pole([](ProgramTestowy &p) { return Wplaty(p).ui()->dodnia; });
    QTest::newRow("tax: termin") << Pole([](ProgramTestowy &p) { return Podatkowe(p).ui()->termin; });
    QTest::newRow("tax: datazaplaty")
        << Pole([](ProgramTestowy &p) { return Podatkowe(p).ui()->datazaplaty; });
    QTest::newRow("compensation: datatransakcji")
        << Pole([](ProgramTestowy &p) { return Rekompensata(p).ui()->datatransakcji; });
    QTest::newRow("compensation: terminzaplaty")
        << Pole([](ProgramTestowy &p) { return Rekompensata(p).ui()->terminzaplaty; });
    QTest::newRow("compensation: datatabeli")
        << Pole([](ProgramTestowy &p) { return Rekompensata(p).ui()->datatabeli; });
    QTest::newRow("documents: data") << Pole([](ProgramTestowy &p) { return Dokumenty(p).ui()->data; });
    QTest::newRow("documents: dodnia") << Pole([](ProgramTestowy &p) { return Dokumenty(p).ui()->dodnia; });
}

void TestPolDaty::poleDaty()
{
    QFETCH(Pole, pole);
    ProgramTestowy p;
    Aktywuj(p.okno.get());
    QLineEdit *data = pole(p);
    Aktywuj(data->window());
    QVERIFY(data->isVisible());
    data->setFocus();

    // Typed as people type it: the last digit turns it into the field's form; letters stay out.
    Wyczysc(data);
    QTest::keyClicks(data, QStringLiteral("15.03.202"));
    QCOMPARE(data->text(), QStringLiteral("15.03.202"));
    QTest::keyClicks(data, QStringLiteral("3"));
    QCOMPARE(data->text(), QStringLiteral("2023-03-15"));
    QTest::keyClicks(data, QStringLiteral("a/ "));
    QCOMPARE(data->text(), QStringLiteral("2023-03-15"));
    // Undo brings back what was typed, to be corrected.
    Ctrl(data, 'Z');
    QCOMPARE(data->text(), QStringLiteral("15.03.2023"));
    Wyczysc(data);
    QTest::keyClicks(data, QStringLiteral("5,3,2023")); // "," as the keypad's separator
    QCOMPARE(data->text(), QStringLiteral("2023-03-05"));

    // Pasted, with the blanks and the line end a copy brings along.
    Schowek()->setText(QStringLiteral(" 1.3.2024\n"));
    data->selectAll();
    Ctrl(data, 'V');
    QCOMPARE(data->text(), QStringLiteral("2024-03-01"));

    // Alt+Down: the calendar at the field's day; the arrows move it, Enter puts it in.
    AltWDol(data);
    QCalendarWidget *kalendarz = OtwartyKalendarz();
    QVERIFY(kalendarz);
    QCOMPARE(kalendarz->selectedDate(), QDate(2024, 3, 1));
    Klawisz(QApplication::focusWidget(), Qt::Key_Right, Qt::NoModifier, QString());
    Klawisz(QApplication::focusWidget(), Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QVERIFY(!QApplication::activePopupWidget());
    QCOMPARE(data->text(), QStringLiteral("2024-03-02"));
    QCOMPARE(QApplication::focusWidget(), data);

    // Esc leaves the field as it was; with no date in it the calendar starts at today.
    Wyczysc(data);
    AltWDol(data);
    QVERIFY(OtwartyKalendarz());
    QCOMPARE(OtwartyKalendarz()->selectedDate(), QDate(2024, 3, 5));
    Klawisz(QApplication::focusWidget(), Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b"));
    QVERIFY(!QApplication::activePopupWidget());
    QCOMPARE(data->text(), QString());

    // The button at the field's end, a click on a day.
    data->setText(QStringLiteral("2024-02-29"));
    auto *przycisk = data->findChild<QToolButton *>();
    QVERIFY(przycisk && przycisk->isVisible());
    QCOMPARE(przycisk->focusPolicy(), Qt::NoFocus);
    QTest::mouseClick(przycisk, Qt::LeftButton);
    kalendarz = OtwartyKalendarz();
    QVERIFY(kalendarz);
    QCOMPARE(kalendarz->selectedDate(), QDate(2024, 2, 29));
    emit kalendarz->clicked(QDate(2024, 2, 10)); // as QCalendarWidget reports a click on a day
    QVERIFY(!QApplication::activePopupWidget());
    QCOMPARE(data->text(), QStringLiteral("2024-02-10"));
}

void TestPolDaty::kolumnaDat_data()
{
    QTest::addColumn<Siatka>("siatka");
    QTest::addColumn<int>("kolumna");
    QTest::addColumn<QString>("wklejany");   // a row pasted into the date column and those right of it
    QTest::addColumn<QStringList>("wiersz"); // the cells it gives
    QTest::newRow("main table: from")
        << Siatka([](ProgramTestowy &p) { return p.ui().od; }) << 0 << "1.7.2024\t31.12.2024\t366\t11,25"
        << QStringList{"2024-07-01", "2024-12-31", "366", "11.25"};
    QTest::newRow("main table: to") << Siatka([](ProgramTestowy &p) { return p.ui().od; }) << 1
                                    << "31.12.2024\t366" << QStringList{"2024-12-31", "366"};
    // The amount beside keeps its own reading: thousands separators, no date.
    QTest::newRow("partial payments") << Siatka([](ProgramTestowy &p) { return Wplaty(p).ui()->wplaty; }) << 0
                                      << "01.02.2024\t1.234,50" << QStringList{"2024-02-01", "1234.50"};
    QTest::newRow("tax payments") << Siatka([](ProgramTestowy &p) { return Podatkowe(p).ui()->wplaty; }) << 0
                                  << "1.6.2010\t1 000,00" << QStringList{"2010-06-01", "1000.00"};
    // The invoice grid's date columns; the text columns left of them take any character.
    QTest::newRow("invoices: due date")
        << Siatka([](ProgramTestowy &p) { return Dokumenty(p).ui()->faktury; }) << 2
        << "20.01.2024\t5.2.2024\t2024-01-02" << QStringList{"2024-01-20", "2024-02-05", "2024-01-02"};
    QTest::newRow("invoices: transaction")
        << Siatka([](ProgramTestowy &p) { return Dokumenty(p).ui()->faktury; }) << 4 << "02.01.2024\tzł"
        << QStringList{"2024-01-02"};
}

void TestPolDaty::kolumnaDat()
{
    QFETCH(Siatka, siatka);
    QFETCH(int, kolumna);
    QFETCH(QString, wklejany);
    QFETCH(QStringList, wiersz);
    ProgramTestowy p;
    Aktywuj(p.okno.get());
    QTableWidget *tabela = siatka(p);
    Aktywuj(tabela->window());
    tabela->setFocus();
    const auto komorka = [tabela](int w, int k) {
        return tabela->item(w, k) ? tabela->item(w, k)->text() : QString();
    };

    // Typed: the first key opens the cell's editor, the last turns the date.
    tabela->setCurrentCell(5, kolumna);
    QTest::keyClick(tabela, '1');
    auto *edytor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    QVERIFY(edytor && tabela->isAncestorOf(edytor));
    QTest::keyClicks(edytor, QStringLiteral("5.3.2023"));
    QCOMPARE(edytor->text(), QStringLiteral("2023-03-15"));
    QCOMPARE(komorka(5, kolumna), QStringLiteral("2023-03-15"));
    Klawisz(edytor, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));

    // Pasted rows: each cell read by its column.
    Schowek()->setText(wklejany);
    tabela->setCurrentCell(6, kolumna);
    Ctrl(tabela, 'V');
    QStringList wklejone;
    for (int k = 0; k < wiersz.size(); ++k)
        wklejone << komorka(6, kolumna + k);
    QCOMPARE(wklejone, wiersz);

    // Alt+Down on a date cell: its editor with the calendar at the cell's day.
    AltWDol(tabela);
    QCalendarWidget *kalendarz = OtwartyKalendarz();
    QVERIFY(kalendarz);
    QCOMPARE(kalendarz->selectedDate(), QDate::fromString(wiersz.first(), Qt::ISODate));
    Klawisz(QApplication::focusWidget(), Qt::Key_Left, Qt::NoModifier, QString());
    Klawisz(QApplication::focusWidget(), Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QVERIFY(!QApplication::activePopupWidget());
    const QString dzienWczesniej =
        QDate::fromString(wiersz.first(), Qt::ISODate).addDays(-1).toString(Qt::ISODate);
    QCOMPARE(komorka(6, kolumna), dzienWczesniej);
    edytor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    QVERIFY(edytor && tabela->isAncestorOf(edytor)); // the editor stays open for Enter
    Klawisz(edytor, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    // The editor closes on the next turn of the loop. (The offscreen platform leaves no window active
    // after a popup, so the window's own focus is asked.)
    QTRY_COMPARE(tabela->window()->focusWidget(), tabela);
    QCOMPARE(komorka(6, kolumna), dzienWczesniej);
}

void TestPolDaty::dataNieIstnieje_data()
{
    QTest::addColumn<Pole>("pole");
    QTest::addColumn<QString>("przycisk"); // the calculation's button in the field's window
    QTest::newRow("main") << Pole([](ProgramTestowy &p) { return p.ui().oddnia; }) << "sb16";
    QTest::newRow("partial payments")
        << Pole([](ProgramTestowy &p) { return Wplaty(p).ui()->dodnia; }) << "sb1";
    QTest::newRow("tax") << Pole([](ProgramTestowy &p) { return Podatkowe(p).ui()->termin; }) << "sb1";
    QTest::newRow("documents") << Pole([](ProgramTestowy &p) { return Dokumenty(p).ui()->data; }) << "sb1";
}

void TestPolDaty::dataNieIstnieje()
{
    QFETCH(Pole, pole);
    QFETCH(QString, przycisk);
    ProgramTestowy p;
    p.ui().kwota->setText(QStringLiteral("1000"));
    QLineEdit *data = pole(p);
    data->setFocus();
    Wyczysc(data);
    QTest::keyClicks(data, QStringLiteral("30.02.2024"));
    QCOMPARE(data->text(), QStringLiteral("2024-02-30"));
    data->window()->findChild<QAbstractButton *>(przycisk)->click();
    QCOMPARE(p.skrypt.komunikaty.size(), 1);
    QCOMPARE(p.skrypt.komunikaty.last().tytul, QStringLiteral("Uwaga !"));
    QCOMPARE(p.skrypt.komunikaty.last().tekst, QStringLiteral("2024-02-30 nie istnieje"));
}

QTEST_MAIN(TestPolDaty)
#include "tst_pola_daty.moc"
