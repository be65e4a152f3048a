// The calculator buttons of the main window: what the user types reaches the calculation, and what
// it computes reaches the edits, labels, buttons and the results memory. The arithmetic itself is
// checked in tst_calc; here a few worked cases show that the glue carries it through.
#include "app/razarad_ui.h"
#include "okno_testowe.h"

#include <QMenu>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QtTest>

namespace {

const QString Uwaga = QStringLiteral("Uwaga !");

// The worked table: 10 % until the end of June 2007, then 12 % until further notice.
void UstawTabele(Todsetki_f &okno)
{
    // The columns are start date, end date, days in the year and yearly rate in per cent. An empty
    // end date means until further notice. Cells are addressed by column first, then row.
    const QStringList wiersze[] = {{"2007-01-01", "2007-06-30", "365", "10"},
                                   {"2007-07-01", "", "365", "12"}};
    for (int w = 0; w < 2; ++w)
        for (int k = 0; k < wiersze[w].size(); ++k)
            okno.od.ustawKomorke(k, w, wiersze[w].at(k));
}

// A started window with the worked table, "1000" typed as the principal and June-July 2007 as range.
Todsetki_f &Przygotuj(OknoTestowe &t)
{
    Todsetki_f &okno = t.uruchom();
    okno.Timer1->stop(); // the tests run the refresh themselves
    UstawTabele(okno);
    // The principal is typed key by key to pass through the field's key filter, while the dates
    // are set directly.
    QTest::keyClicks(t.ui().kwota, QStringLiteral("1000"));
    t.ui().oddnia->setText(QStringLiteral("2007-06-01"));
    t.ui().dodnia->setText(QStringLiteral("2007-07-31"));
    return okno;
}

// Every text that a calculation writes, in one list for comparisons.
QStringList Teksty(Ui::Todsetki_f &u)
{
    return {u.kwota->text(),        u.oddnia->text(), u.dodnia->text(),  u.naleznoscgl->text(),
            u.kwotaodsetek->text(), u.razem->text(),  u.Label11->text(), u.Label12->text(),
            u.Label13->text(),      u.Label14->text()};
}

// Joins title and text of the boxes shown, so a failed check prints what the program said.
QString Pokazane(const PlatformaSkryptowa &skrypt)
{
    QStringList wynik;
    for (const PlatformaSkryptowa::Pokazany &k : skrypt.komunikaty)
        wynik.append(k.tytul + QStringLiteral(": ") + k.tekst);
    return wynik.join('\n');
}

} // namespace

// Each test builds its own window on a scripted platform. The platform answers prompts from a
// queue and records the questions, messages and cursors, so no real dialog waits for a user and no
// state passes from one row to the next.
class TestOknaWyliczen : public QObject
{
    Q_OBJECT

private slots:
    void odsetkiOdKwoty_data();
    void odsetkiOdKwoty();
    void kwotaZOdsetek_data();
    void kwotaZOdsetek();
    void komorkaWTrakcieEdycji();
    void filtrKlawiszyKwot_data();
    void filtrKlawiszyKwot();
    void zatrzymanieKomunikatem_data();
    void zatrzymanieKomunikatem();
    void komunikatZamiastCiszy_data();
    void komunikatZamiastCiszy();
    void zeroweDniWRoku_data();
    void zeroweDniWRoku();
    void doPamieciPoNieudanymWyliczeniu_data();
    void doPamieciPoNieudanymWyliczeniu();
    void symulacja_data();
    void symulacja();
    void symulacjaAnulowana();
    void oknoPokazujeStanPrzedOknemDialogowym_data();
    void oknoPokazujeStanPrzedOknemDialogowym();
    void kursorZajety();
    void dlugieWyliczeniePrzerwane_data();
    void dlugieWyliczeniePrzerwane();
};

void TestOknaWyliczen::odsetkiOdKwoty_data()
{
    QTest::addColumn<bool>("umowne");
    QTest::addColumn<bool>("kapitalizacja");
    QTest::addColumn<QString>("odsetki");
    QTest::addColumn<QString>("razem");
    // June has 30 days at 10 %: 1000 * 0.10 * 30 / 365 = 8.22. July has 31 days at 12 %: 10.19.
    // Together 18.41, padded on the left to 15 characters like the other results.
    QTest::newRow("table, simple") << false << false << "          18.41"
                                   << "        1018.41";
    // Interest is added to the principal daily: June gives about 8.25, and July at 12 % on 1008.25
    // gives about 10.33, together 18.58.
    QTest::newRow("table, capitalised") << false << true << "          18.58"
                                        << "        1018.58";
    // The contractual rate typed at the prompt is in per cent per day: 1000 * 0.05 / 100 * 61 days
    // = 30.50.
    QTest::newRow("contractual, simple") << true << false << "          30.50"
                                         << "        1030.50";
    // Compounded over 61 days, 1000 * 1.0005^61 = 1030.96.
    QTest::newRow("contractual, capitalised") << true << true << "          30.96"
                                              << "        1030.96";
}

void TestOknaWyliczen::odsetkiOdKwoty()
{
    QFETCH(bool, umowne);
    QFETCH(bool, kapitalizacja);
    QFETCH(QString, odsetki);
    QFETCH(QString, razem);
    OknoTestowe t;
    Todsetki_f &okno = Przygotuj(t);
    Ui::Todsetki_f &u = t.ui();
    if (umowne)
        u.r2->click();
    if (kapitalizacja)
        u.kp2->click();
    // Kept to show that a contractual run does not touch the labels about table rows.
    const QStringList etykietyPrzed = {u.Label12->text(), u.Label13->text(), u.Label14->text()};
    // The rate is queued for the table runs as well; that they never ask for it is checked below.
    t.skrypt.wpisy = {QStringLiteral("0,05")};
    // Buttons are enabled and disabled in the timer's refresh, not in the calculation, so a test
    // must run the refresh by hand before it looks at them.
    okno.Timer1Timer();
    QVERIFY(!u.sb18->isEnabled()); // nothing computed yet

    u.sb16->click();
    QVERIFY2(t.skrypt.komunikaty.isEmpty(), qPrintable(Pokazane(t.skrypt)));
    QCOMPARE(u.naleznoscgl->text(), QStringLiteral("        1000.00"));
    QCOMPARE(u.kwotaodsetek->text(), odsetki);
    QCOMPARE(u.razem->text(), razem);
    // The typed principal stays as it was; the padded copy with two decimals goes to a separate
    // field.
    QCOMPARE(u.kwota->text(), QStringLiteral("1000"));
    // Both end dates count: 30 days of June and 31 of July.
    QCOMPARE(u.Label11->text(), QStringLiteral("Za 61 dni zwłoki"));
    if (umowne) {
        QCOMPARE(t.skrypt.zapytania.size(), 1);
        QCOMPARE(t.skrypt.zapytania.value(0).first, QStringLiteral("Razarad umowne"));
        QCOMPARE(t.skrypt.zapytania.value(0).second, TekstyWyliczen::ZachetaStawki);
        // A contractual run has no table rows to report.
        QCOMPARE(QStringList({u.Label12->text(), u.Label13->text(), u.Label14->text()}), etykietyPrzed);
    } else {
        QVERIFY(t.skrypt.zapytania.isEmpty());
        // The range touches two rows of the table, and positions are counted from 1.
        QCOMPARE(u.Label12->text(), QStringLiteral("Przedziały dat 2"));
        QCOMPARE(u.Label13->text(), QStringLiteral("Pozycja początkowa 1"));
        QCOMPARE(u.Label14->text(), QStringLiteral("Pozycja końcowa 2"));
    }
    okno.Timer1Timer();
    QVERIFY(u.sb18->isEnabled());
    QVERIFY(u.sb10->isEnabled());
}

void TestOknaWyliczen::kwotaZOdsetek_data()
{
    QTest::addColumn<bool>("umowne");
    QTest::addColumn<bool>("kapitalizacja");
    QTest::addColumn<QString>("razem");
    QTest::addColumn<QString>("odsetki");
    // The reverse of the forward cases: the total of each row, put back in, must return the
    // principal of 1000 and the same interest.
    QTest::newRow("table, simple") << false << false << "1018.41"
                                   << "          18.41";
    QTest::newRow("table, capitalised") << false << true << "1018.58"
                                        << "          18.58";
    QTest::newRow("contractual, simple") << true << false << "1030.50"
                                         << "          30.50";
}

void TestOknaWyliczen::kwotaZOdsetek()
{
    QFETCH(bool, umowne);
    QFETCH(bool, kapitalizacja);
    QFETCH(QString, razem);
    QFETCH(QString, odsetki);
    OknoTestowe t;
    Todsetki_f &okno = Przygotuj(t);
    Ui::Todsetki_f &u = t.ui();
    if (umowne)
        u.r2->click();
    if (kapitalizacja)
        u.kp2->click();
    // A forward run first, so that the printout button has something to be disabled from.
    t.skrypt.wpisy = {QStringLiteral("0,05"), QStringLiteral("0,05")};
    u.sb16->click();
    okno.Timer1Timer();
    QVERIFY(u.sb18->isEnabled());

    // Cleared first, because typed characters would otherwise be added to the total left by the
    // forward run.
    u.razem->clear();
    QTest::keyClicks(u.razem, razem);
    u.sb17->click();
    QVERIFY2(t.skrypt.komunikaty.isEmpty(), qPrintable(Pokazane(t.skrypt)));
    QCOMPARE(u.kwota->text(), QStringLiteral("1000.00")); // unpadded, ready to be used again
    QCOMPARE(u.naleznoscgl->text(), QStringLiteral("        1000.00"));
    QCOMPARE(u.kwotaodsetek->text(), odsetki);
    // The total typed by the user is rewritten in the padded form of the other results.
    QCOMPARE(u.razem->text(), razem.rightJustified(15));
    QCOMPARE(u.Label11->text(), QStringLiteral("Za 61 dni zwłoki"));
    // A contractual rate is not remembered between runs: the forward and the reverse run each ask
    // for it.
    QCOMPARE(t.skrypt.zapytania.size(), umowne ? 2 : 0);
    okno.Timer1Timer();
    // A result computed from a total can be stored but not printed, so the two buttons part ways
    // here.
    QVERIFY(!u.sb18->isEnabled());
    QVERIFY(u.sb10->isEnabled());
}

void TestOknaWyliczen::komorkaWTrakcieEdycji()
{
    OknoTestowe t;
    Todsetki_f &okno = Przygotuj(t);
    Ui::Todsetki_f &u = t.ui();
    // The window has to be really on screen, since the test finds the cell editor through the
    // keyboard focus.
    okno.show();
    QVERIFY(QTest::qWaitForWindowExposed(&okno));
    // The July rate is being retyped when the button is clicked; the button takes no focus, so the
    // cell editor is still open.
    u.od->setCurrentCell(1, 3);
    u.od->setFocus();
    QTest::keyClick(u.od, '2'); // opens the cell editor
    QWidget *edytor = QApplication::focusWidget();
    // If focus had stayed on the table, no editor would be open and the rest would prove nothing.
    QVERIFY(edytor && edytor != u.od);
    QTest::keyClick(edytor, '0');
    u.sb16->click();
    QVERIFY2(t.skrypt.komunikaty.isEmpty(), qPrintable(Pokazane(t.skrypt)));
    // The unfinished "20" has to be committed to the table before the calculation reads it;
    // otherwise the old 12 % would be used and the interest would be 18.41.
    QCOMPARE(okno.od.komorka(3, 1), QStringLiteral("20"));
    QCOMPARE(u.kwotaodsetek->text(), QStringLiteral("          25.21")); // 8.22 + 16.99
}

void TestOknaWyliczen::filtrKlawiszyKwot_data()
{
    QTest::addColumn<QString>("nazwa");
    QTest::newRow("kwota") << "kwota";
    QTest::newRow("razem") << "razem";
}

void TestOknaWyliczen::filtrKlawiszyKwot()
{
    QFETCH(QString, nazwa);
    OknoTestowe t;
    Todsetki_f &okno = t.uruchom();
    // Looked up by object name, so that one body serves both amount fields.
    auto *pole = okno.findChild<QLineEdit *>(nazwa);
    QVERIFY(pole);
    QTest::keyClicks(pole, QStringLiteral("1,5a0"));
    // The comma turns into a decimal point and the letter is dropped.
    QCOMPARE(pole->text(), QStringLiteral("1.50"));
    // A second point is refused.
    QTest::keyClicks(pole, QStringLiteral(" -x.2"));
    // The space, minus sign and letter are dropped too, so only the digit 2 gets through.
    QCOMPARE(pole->text(), QStringLiteral("1.502"));
    // Backspace is a key press like the others, and the filter must let it pass.
    QTest::keyClick(pole, Qt::Key_Backspace);
    QCOMPARE(pole->text(), QStringLiteral("1.50"));
}

void TestOknaWyliczen::zatrzymanieKomunikatem_data()
{
    QTest::addColumn<QString>("oddnia");
    QTest::addColumn<QString>("dodnia");
    QTest::addColumn<bool>("odwroconaTabela");
    QTest::addColumn<QString>("komunikat");
    const QString format = QStringLiteral("Wpis w polu daty nie jest zgodny z formatem RRRR-MM-DD.");
    // The format asks for two-digit months and days, ten characters in all; one too few and one
    // too many are both refused.
    QTest::newRow("start date of 9 characters") << "2007-6-01"
                                                << "2007-07-31" << false << format;
    QTest::newRow("end date of 11 characters") << "2007-06-01"
                                               << "2007-07-311" << false << format;
    QTest::newRow("reversed range") << "2007-07-31"
                                    << "2007-06-01" << false << "Błędnie podany zakres dat.";
    // One day before the first row starts.
    QTest::newRow("start before the table")
        << "2006-12-31"
        << "2007-07-31" << false << "Podana data początkowa nie występuje w tabeli odsetek.";
    // An empty end date does not make a row cover every later start: this date lies after
    // 2007-07-01 and is still refused.
    QTest::newRow("start after today in the open row")
        << "2024-03-06"
        << "2024-03-07" << false << "Podana data początkowa nie występuje w tabeli odsetek.";
    // The dates are those of the worked run; the order of the rows alone stops it.
    QTest::newRow("table out of order")
        << "2007-06-01"
        << "2007-07-31" << true << "Tabela odsetek nie jest uporządkowana według dat.";
}

void TestOknaWyliczen::zatrzymanieKomunikatem()
{
    QFETCH(QString, oddnia);
    QFETCH(QString, dodnia);
    QFETCH(bool, odwroconaTabela);
    QFETCH(QString, komunikat);
    OknoTestowe t;
    Todsetki_f &okno = Przygotuj(t);
    Ui::Todsetki_f &u = t.ui();
    // Results of an earlier run must not survive the failed one.
    u.sb16->click();
    // Confirms that there was a result to lose before the failing run starts.
    QCOMPARE(u.razem->text(), QStringLiteral("        1018.41"));
    // The same two rows, swapped, so the open-ended one comes first.
    if (odwroconaTabela) {
        const QStringList wiersze[] = {{"2007-07-01", "", "365", "12"},
                                       {"2007-01-01", "2007-06-30", "365", "10"}};
        for (int w = 0; w < 2; ++w)
            for (int k = 0; k < 4; ++k)
                okno.od.ustawKomorke(k, w, wiersze[w].at(k));
    }
    u.oddnia->setText(oddnia);
    u.dodnia->setText(dodnia);

    u.sb16->click();
    // Exactly one box: a failed check ends the run and does not lead on to further messages.
    QCOMPARE(t.skrypt.komunikaty.size(), 1);
    QCOMPARE(t.skrypt.komunikaty.value(0).tytul, Uwaga);
    QCOMPARE(t.skrypt.komunikaty.value(0).tekst, komunikat);
    QCOMPARE(t.skrypt.komunikaty.value(0).przyciski, Przyciski::OK);
    QCOMPARE(t.skrypt.komunikaty.value(0).ikona, Ikona::Brak);
    // The result fields are cleared, so an old total cannot be taken for the answer to the new
    // dates.
    for (QLineEdit *e : {u.naleznoscgl, u.kwotaodsetek, u.razem})
        QVERIFY2(e->text().isEmpty(), qPrintable(e->objectName() + ": " + e->text()));
    QVERIFY(okno.Wynik.BladWyliczenia);
    okno.Timer1Timer();
    // With the error flag set, the refresh keeps the printout button disabled.
    QVERIFY(!u.sb18->isEnabled());
}

void TestOknaWyliczen::komunikatZamiastCiszy_data()
{
    // The button is given by object name, so the same checks run against all three calculations.
    QTest::addColumn<QString>("przycisk");
    QTest::addColumn<bool>("pustaTabela"); // every table is empty on a first start
    QTest::addColumn<QString>("razem");
    QTest::addColumn<QString>("komunikat");
    const QString pusta = TekstyWyliczen::PustaTabela;
    QTest::newRow("interest, empty table") << "sb16" << true << "" << pusta;
    QTest::newRow("principal from a total, empty table") << "sb17" << true << "1018.41" << pusta;
    // The simulation needs a sum from the user, but with no table the question would be pointless,
    // so the table is checked first.
    QTest::newRow("simulation, empty table: before the sum is asked") << "sb13" << true << "" << pusta;
    QTest::newRow("principal from a total, Razem empty")
        << "sb17" << false << "" << TekstyWyliczen::BrakKwotyRazem;
}

// A run that cannot compute says why in one message, and leaves nothing to store.
void TestOknaWyliczen::komunikatZamiastCiszy()
{
    QFETCH(QString, przycisk);
    QFETCH(bool, pustaTabela);
    QFETCH(QString, razem);
    QFETCH(QString, komunikat);
    OknoTestowe t;
    Todsetki_f &okno = Przygotuj(t);
    Ui::Todsetki_f &u = t.ui();
    if (pustaTabela)
        for (int k = 0; k < 4; ++k)
            for (int w = 0; w < 2; ++w)
                okno.od.ustawKomorke(k, w, QString());
    u.razem->setText(razem);
    okno.Timer1Timer();
    QAbstractButton *b = okno.findChild<QAbstractButton *>(przycisk);
    // The button stays enabled even though the run cannot succeed, since clicking it is how the
    // user learns the reason.
    QVERIFY(b->isEnabled());
    b->click();
    // Comparing the joined text of all boxes also proves that there was one and no more.
    QCOMPARE(Pokazane(t.skrypt), Uwaga + QStringLiteral(": ") + komunikat);
    QVERIFY(t.skrypt.zapytania.isEmpty());
    // With no result available, the refresh below disables the button that stores one.
    QVERIFY(!okno.Wynik.WynikDostepny);
    okno.Timer1Timer();
    QVERIFY(!u.sb10->isEnabled());
    // The message names the way out: the menu it points to is there.
    QVERIFY(komunikat != TekstyWyliczen::PustaTabela ||
            okno.findChild<QMenu *>(QStringLiteral("StawkiUrzedowe1"))->title() ==
                QStringLiteral("Stawki urzędowe"));
}

void TestOknaWyliczen::zeroweDniWRoku_data()
{
    QTest::addColumn<bool>("odwrotne");
    QTest::addColumn<bool>("kapitalizacja");
    QTest::newRow("sb16, simple") << false << false;
    QTest::newRow("sb16, capitalised") << false << true;
    QTest::newRow("sb17, simple") << true << false;
    QTest::newRow("sb17, capitalised") << true << true;
}

void TestOknaWyliczen::zeroweDniWRoku()
{
    QFETCH(bool, odwrotne);
    QFETCH(bool, kapitalizacja);
    OknoTestowe t;
    Todsetki_f &okno = Przygotuj(t);
    Ui::Todsetki_f &u = t.ui();
    okno.od.ustawKomorke(2, 1, QStringLiteral("0")); // the July row, used by the end of the range
    if (kapitalizacja)
        u.kp2->click();
    // The reverse run needs a total to start from; the forward run uses the principal already
    // typed.
    if (odwrotne) {
        QTest::keyClicks(u.razem, QStringLiteral("1018.41"));
        u.sb17->click();
    } else {
        u.sb16->click();
    }
    // The division raises an error that ends the run and reaches the user as one error box,
    // counted among the messages as well.
    QCOMPARE(t.skrypt.bledy, QStringList{QStringLiteral("Floating point division by zero")});
    QCOMPARE(t.skrypt.komunikaty.size(), 1);
    QVERIFY(okno.Wynik.BladWyliczenia);
    okno.Timer1Timer();
    // The run ended at the error: the window keeps what it had written so far, and no number
    // that the division could not give reaches any edit.
    QCOMPARE(u.Label11->text(), QStringLiteral("Za 61 dni zwłoki"));
    QCOMPARE(u.kwotaodsetek->text(), QString());
    QCOMPARE(u.naleznoscgl->text(), QString());
    // Case is ignored because the spelling of infinity and of not-a-number depends on how the
    // number was formatted.
    static const QRegularExpression nieliczba(QStringLiteral("inf|nan"),
                                              QRegularExpression::CaseInsensitiveOption);
    for (QLineEdit *e : okno.findChildren<QLineEdit *>())
        QVERIFY2(!e->text().contains(nieliczba), qPrintable(e->objectName() + ": " + e->text()));
}

void TestOknaWyliczen::doPamieciPoNieudanymWyliczeniu_data()
{
    QTest::addColumn<int>("przypadek");
    QTest::newRow("start date not in the table") << 0;
    QTest::newRow("contractual rate cancelled") << 1;
    QTest::newRow("zero day-count base") << 2;
}

void TestOknaWyliczen::doPamieciPoNieudanymWyliczeniu()
{
    QFETCH(int, przypadek);
    OknoTestowe t;
    Todsetki_f &okno = Przygotuj(t);
    Ui::Todsetki_f &u = t.ui();
    // A good result can be stored; emptying the memory leaves that result behind in the window.
    u.sb16->click();
    okno.Timer1Timer();
    // Stores the good result to prove that the button works before the failure.
    u.sb10->click();
    QCOMPARE(okno.Pamiec.LiczbaWpisow(), 1);
    okno.Pamiec.Kasuj();

    // Three ways for the reverse run below to fail: at the check of the dates, at the rate prompt,
    // and in the arithmetic.
    switch (przypadek) {
    case 0:
        u.oddnia->setText(QStringLiteral("2006-12-31"));
        break;
    case 1:
        u.r2->click(); // no rate queued: the prompt is cancelled
        break;
    // The base of the June row is zeroed, which the start of the range uses.
    case 2:
        okno.od.ustawKomorke(2, 0, QStringLiteral("0"));
        break;
    }
    // The change took the old total away with the result; the user types the total again.
    QCOMPARE(u.razem->text(), QString());
    // Set directly, in the padded form a calculation would leave, so the check after the run can
    // tell that it was not rewritten.
    u.razem->setText(QStringLiteral("        1018.41"));
    u.sb17->click();
    QCOMPARE(u.razem->text(), QStringLiteral("        1018.41")); // the total typed stays
    // No principal is left over from the earlier run that could pass for the result of this one.
    QCOMPARE(u.kwota->text(), QString());
    // The failed run may have shown a message of its own, so the next check counts from here.
    const qsizetype pokazane = t.skrypt.komunikaty.size();
    okno.Timer1Timer();
    QVERIFY(!u.sb10->isEnabled());

    // The handler is called directly, because a click on a disabled button does nothing. It must
    // refuse by itself and not rely on the button's state.
    okno.sb10Click();
    QCOMPARE(t.skrypt.komunikaty.size(), pokazane + 1);
    QCOMPARE(t.skrypt.komunikaty.constLast().tytul, Uwaga);
    QCOMPARE(t.skrypt.komunikaty.constLast().tekst,
             QStringLiteral("Brak wyniku wyliczenia do umieszczenia w pamięci."));
    // The memory was emptied above, so any entry now would be the stale result.
    QCOMPARE(okno.Pamiec.LiczbaWpisow(), 0);
}

void TestOknaWyliczen::symulacja_data()
{
    QTest::addColumn<QString>("suma");
    QTest::addColumn<QString>("koniec");
    QTest::addColumn<QString>("odsetki");
    QTest::addColumn<QString>("dni");
    QTest::addColumn<QString>("przedzialy");
    // The interest to 2007-06-19 (5.21) exceeds the sum: it covers the range to 2007-06-18.
    QTest::newRow("sum runs out in June") << "5,00"
                                          << "2007-06-18"
                                          << "           4.93"
                                          << "Za 18 dni zwłoki"
                                          << "Przedziały dat 1";
    // The whole range costs 18.41, less than the sum, so the end date stays as typed.
    QTest::newRow("sum lasts to the end date") << "100"
                                               << "2007-07-31"
                                               << "          18.41"
                                               << "Za 61 dni zwłoki"
                                               << "Przedziały dat 2";
}

void TestOknaWyliczen::symulacja()
{
    QFETCH(QString, suma);
    QFETCH(QString, koniec);
    QFETCH(QString, odsetki);
    QFETCH(QString, dni);
    QFETCH(QString, przedzialy);
    OknoTestowe t;
    Todsetki_f &okno = Przygotuj(t);
    Ui::Todsetki_f &u = t.ui();
    okno.Timer1Timer();
    QVERIFY(u.sb13->isEnabled());
    t.skrypt.wpisy = {suma};

    QStringList przyRaporcie;
    // The callback runs while a dialog is open and notes what the window shows at that moment. The
    // report is the last dialog of the run, so its snapshot is the one that remains.
    t.skrypt.przyOknie = [&] {
        przyRaporcie = {u.dodnia->text(), u.kwotaodsetek->text(), u.Label11->text()};
    };
    u.sb13->click();
    // The report opens over the window that already shows its last step.
    QCOMPARE(przyRaporcie, QStringList({koniec, odsetki, dni}));
    QCOMPARE(t.skrypt.zapytania.size(), 1);
    QCOMPARE(t.skrypt.zapytania.value(0).first, QStringLiteral("Symulacja"));
    QCOMPARE(t.skrypt.zapytania.value(0).second,
             QStringLiteral("Podaj kwotę jaką dysponujesz na spłatę odsetek"));
    QCOMPARE(t.skrypt.komunikaty.size(), 1);
    const PlatformaSkryptowa::Pokazany &raport = t.skrypt.komunikaty.constFirst();
    QCOMPARE(raport.tytul, QStringLiteral("Informacja o wyliczeniu symulacyjnym odsetek"));
    // The sum is repeated with a decimal point in place of the comma. The second paragraph appears
    // only when the end date was moved, to explain why the field differs from what the user typed.
    QCOMPARE(
        raport.tekst,
        QStringLiteral("Podana kwota ") + QString(suma).replace(',', '.') +
            QStringLiteral(" zł wystarczy do zapłacenia odsetek od kwoty 1000 zł począwszy od daty "
                           "2007-06-01 do ") +
            koniec +
            (koniec == QLatin1String("2007-07-31")
                 ? QString()
                 : QStringLiteral("\r\rW polu \"Do daty\" jest teraz %1 zamiast 2007-07-31: okno pokazuje "
                                  "wyliczenie do tego dnia.")
                       .arg(koniec)));
    QCOMPARE(raport.przyciski, Przyciski::OK);
    QCOMPARE(raport.ikona, Ikona::Brak);
    // The window shows the calculation of the reported range.
    QCOMPARE(u.dodnia->text(), koniec);
    QCOMPARE(u.kwotaodsetek->text(), odsetki);
    QCOMPARE(u.naleznoscgl->text(), QStringLiteral("        1000.00"));
    QCOMPARE(u.Label11->text(), dni);
    QCOMPARE(u.Label12->text(), przedzialy);
}

void TestOknaWyliczen::symulacjaAnulowana()
{
    OknoTestowe t;
    Todsetki_f &okno = Przygotuj(t);
    Ui::Todsetki_f &u = t.ui();
    // A finished calculation gives the cancelled simulation something it could damage.
    u.sb16->click();
    okno.Timer1Timer();
    const QStringList przed = Teksty(u);
    const double odsetkiPrzed = okno.Wynik.LacznieRazarad;

    u.sb13->click(); // nothing queued: Cancel
    QCOMPARE(t.skrypt.zapytania.size(), 1);
    QVERIFY2(t.skrypt.komunikaty.isEmpty(), qPrintable(Pokazane(t.skrypt)));
    QCOMPARE(Teksty(u), przed);
    // The stored figure is compared as well as the texts, since the texts are rounded and could
    // hide a recalculation.
    QCOMPARE(okno.Wynik.LacznieRazarad, odsetkiPrzed);
}

void TestOknaWyliczen::oknoPokazujeStanPrzedOknemDialogowym_data()
{
    QTest::addColumn<bool>("umowne");
    QTest::addColumn<QString>("oddnia");
    QTest::addColumn<QString>("Label11");
    // A previous run over June 2007 left "Za 30 dni zwłoki" on screen; the change of the dates took it
    // away, and a run that stops at the date check writes no count of its own.
    QTest::newRow("date message") << false << "2007-6-01"
                                  << "Za .... dni zwłoki";
    // The days are counted before the start date is looked up in the table: 31 December, then 212
    // days to the end of July, make 213.
    QTest::newRow("start-date message") << false << "2006-12-31"
                                        << "Za 213 dni zwłoki";
    QTest::newRow("contractual rate prompt") << true << "2007-06-01"
                                             << "Za 61 dni zwłoki";
}

void TestOknaWyliczen::oknoPokazujeStanPrzedOknemDialogowym()
{
    QFETCH(bool, umowne);
    QFETCH(QString, oddnia);
    QFETCH(QString, Label11);
    OknoTestowe t;
    Todsetki_f &okno = Przygotuj(t);
    Ui::Todsetki_f &u = t.ui();
    // A shorter range for the first run, so that its figures differ from anything the second run
    // may write.
    u.dodnia->setText(QStringLiteral("2007-06-30"));
    u.sb16->click();
    QVERIFY(!u.razem->text().isEmpty());

    u.oddnia->setText(oddnia);
    u.dodnia->setText(QStringLiteral("2007-07-31"));
    if (umowne)
        u.r2->click();
    QStringList przyOknie;
    bool flagiPrzyOknie = false;
    // Taken while the dialog is open: the old results must already be gone from the screen behind
    // it, and the flags must say that no result is available.
    t.skrypt.przyOknie = [&] {
        przyOknie = {u.naleznoscgl->text(), u.kwotaodsetek->text(), u.razem->text(), u.Label11->text()};
        flagiPrzyOknie = okno.Wynik.WynikDoPamieci && !okno.Wynik.WynikDostepny;
    };
    u.sb16->click();
    // One dialog in total, a message in the first two rows and a prompt in the third, so the
    // snapshot comes from a known moment.
    QCOMPARE(t.skrypt.komunikaty.size() + t.skrypt.zapytania.size(), 1);
    QCOMPARE(przyOknie, QStringList({QString(), QString(), QString(), Label11}));
    QVERIFY(flagiPrzyOknie);
}

void TestOknaWyliczen::kursorZajety()
{
    // The calculation shows the busy cursor, its boxes included; it is gone after the run, and
    // before the error box of a run that failed.
    OknoTestowe t;
    Todsetki_f &okno = Przygotuj(t);
    Ui::Todsetki_f &u = t.ui();
    // The simulation button depends on the refresh, which the test has to run itself.
    okno.Timer1Timer();
    t.skrypt.wpisy = {QStringLiteral("100")};
    u.sb13->click();
    QCOMPARE(t.skrypt.komunikaty.size(), 1); // the report
    // One entry for each dialog, the prompt for the sum and then the report, both opened under the
    // wait cursor.
    QCOMPARE(t.skrypt.kursory, QList<int>({Qt::WaitCursor, Qt::WaitCursor}));
    QVERIFY(!QGuiApplication::overrideCursor());

    // The second half records from an empty list, so its single entry belongs to the error box.
    t.skrypt.kursory.clear();
    okno.od.ustawKomorke(2, 1, QStringLiteral("0"));
    u.sb16->click();
    QCOMPARE(t.skrypt.bledy, QStringList{QStringLiteral("Floating point division by zero")});
    // Here -1 stands for no override cursor: the busy cursor has to be taken off before the error
    // box opens.
    QCOMPARE(t.skrypt.kursory, QList<int>({-1}));
    QVERIFY(!QGuiApplication::overrideCursor());
}

void TestOknaWyliczen::dlugieWyliczeniePrzerwane_data()
{
    QTest::addColumn<QString>("przycisk"); // sb16, sb17 or sb13
    QTest::addColumn<bool>("klawiszEsc");  // Esc, or a click on "Przerwij"
    QTest::newRow("capitalised calculation, Esc") << "sb16" << true;
    QTest::newRow("principal from a total, Przerwij") << "sb17" << false;
    QTest::newRow("simulation, Esc") << "sb13" << true;
}

void TestOknaWyliczen::dlugieWyliczeniePrzerwane()
{
    // The widest table: 200 overlapping rows over the whole calendar, about 730 million days of
    // capitalisation for three days at its end; seconds of work.
    QFETCH(QString, przycisk);
    QFETCH(bool, klawiszEsc);
    OknoTestowe t;
    Todsetki_f &okno = Przygotuj(t);
    Ui::Todsetki_f &u = t.ui();
    // All rows start on the first day of the calendar. The last row alone reaches 9999-12-31, so
    // the end of the range can be found nowhere but there, after the other rows.
    for (int w = 0; w < LiczbaWierszyTabeli; ++w) {
        okno.od.ustawKomorke(0, w, QStringLiteral("0001-01-01"));
        okno.od.ustawKomorke(
            1, w, w + 1 < LiczbaWierszyTabeli ? QStringLiteral("9999-12-30") : QStringLiteral("9999-12-31"));
        okno.od.ustawKomorke(2, w, QStringLiteral("365"));
        okno.od.ustawKomorke(3, w, QStringLiteral("0.001"));
    }
    u.kp2->click();
    u.oddnia->setText(QStringLiteral("9999-12-29"));
    u.dodnia->setText(QStringLiteral("9999-12-31"));
    // Needed by the run that starts from a total; the other two leave it alone.
    u.razem->setText(QStringLiteral("1001"));
    // So large that the simulation cannot run out of money early and finish before it is
    // interrupted.
    t.skrypt.wpisy = {QStringLiteral("1e300")}; // the simulation's sum
    // One entry in the memory, so that both a lost and an added entry would show.
    okno.Pamiec.Dopisz(ZbudujWpis(1, 2, 3, "2024-01-01", "2024-01-03"));
    const QStringList przed = Teksty(u);
    // A copy of the result from before the run, to be compared with the window's own afterwards.
    const WynikWyliczenia wynikPrzed = okno.Wynik;

    // The progress box shows after half a second; the run is stopped as a user does it, a while later.
    int postep = -1;
    QElapsedTimer czas;
    czas.start();
    qint64 pokazany = -1;
    // The click that starts the run does not return until the run is over, so the interruption has
    // to come from inside it. This timer fires because events are still handled while the progress
    // box is up.
    QTimer zegar;
    zegar.setInterval(20);
    connect(&zegar, &QTimer::timeout, this, [&] {
        // Looks for the progress box by name, so that another modal window would not be closed by
        // mistake.
        auto *okienko = qobject_cast<QProgressDialog *>(QApplication::activeModalWidget());
        if (!okienko || okienko->objectName() != QLatin1String("PostepWyliczenia"))
            return;
        // Notes when the box was first seen; the interruption waits 300 ms from then, so the run
        // is stopped in mid-work.
        if (pokazany < 0)
            pokazany = czas.elapsed();
        if (czas.elapsed() < pokazany + 300)
            return;
        // Read before the box is told to stop, while it still shows how far the run had come.
        postep = okienko->value();
        if (klawiszEsc) {
            // The key event goes straight to the box, so the test does not depend on which window
            // has the focus.
            QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b"));
            QApplication::sendEvent(okienko, &esc);
        } else {
            okienko->findChild<QPushButton *>()->click();
        }
        // One interruption is enough; a second could hit a box that is already closing.
        zegar.stop();
    });
    zegar.start();
    okno.findChild<QAbstractButton *>(przycisk)->click();
    const qint64 razem = czas.elapsed();
    // Also covers a run that ended without the box ever appearing, when the timer would still be
    // ticking.
    zegar.stop();

    // The lower limit leaves a margin below half a second for timer inaccuracy. A box that never
    // showed leaves -1 and fails here.
    QVERIFY2(pokazany >= 450 && pokazany < 2000, qPrintable(QString::number(pokazany)));
    // The run has to notice the request soon: within two seconds of the box appearing, of which
    // the first 300 ms are the test's own wait.
    QVERIFY2(razem < pokazany + 2000, qPrintable(QString::number(razem)));
    // Below 1000 the work was still unfinished, so it was really cut short and did not just end by
    // itself.
    QVERIFY(postep >= 0 && postep < 1000);
    // Nothing changed: the inputs, the result, the memory; no box at all.
    QCOMPARE(Teksty(u), przed);
    QCOMPARE(okno.Wynik.WynikDostepny, wynikPrzed.WynikDostepny);
    QCOMPARE(okno.Wynik.LacznieDniZwloki, wynikPrzed.LacznieDniZwloki);
    QCOMPARE(okno.Pamiec.LiczbaWpisow(), 1);
    QVERIFY2(t.skrypt.komunikaty.isEmpty(), qPrintable(Pokazane(t.skrypt)));
    // The progress box itself must be gone as well, or it would keep blocking the window.
    QVERIFY(!QApplication::activeModalWidget());
}

// Widgets need a full QApplication, unlike the calculation tests that run without a GUI.
QTEST_MAIN(TestOknaWyliczen)
#include "tst_okno_wyliczen.moc"
