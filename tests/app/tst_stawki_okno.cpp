// "Dodatki" → "Stawki urzędowe" through the main window: the items, the fill, the question, the
// names, table 2, and a calculation on the filled statutory table.
#include "okno_testowe.h"
#include "tables/stawki_urzedowe.h"

#include <QDate>
#include <QMenu>
#include <QtTest>
#include <cmath>

namespace {

// Found by object name at any depth below the window; the result is null if no such menu exists,
// which menu() checks before the other tests rely on it.
QMenu *MenuStawek(Todsetki_f &okno)
{
    return okno.findChild<QMenu *>(QStringLiteral("StawkiUrzedowe1"));
}

// The text must match in full, Polish letters included, so a reworded menu item gives nullptr here
// and not a neighbouring action.
QAction *Akcja(Todsetki_f &okno, const QString &tytul)
{
    for (QAction *a : MenuStawek(okno)->actions())
        if (a->text() == tytul)
            return a;
    return nullptr;
}

// Reads one grid row as text. komorka takes the column first, and both indexes start at 0: from
// date, to date, 365, rate, Lp.
QStringList Wiersz(Todsetki_f &okno, int wiersz)
{
    QStringList w;
    for (int k = 0; k < 5; ++k)
        w << okno.od.komorka(k, wiersz);
    return w;
}

// Cuts one name out of nazwy.dat. Slots are numbered from 1 and take 31 bytes each, the size of
// OczekiwanePole(30, …), so slot 2 starts at byte 31.
QByteArray SlotNazwy(const QByteArray &plik, int k)
{
    return plik.mid((k - 1) * 31, 31);
}

} // namespace

// Each test builds its own OknoTestowe, so no grid, file or queued answer passes from one to the
// next. The usual path is to start the window, trigger a menu action, then compare the grid, the
// labels and the files. t.skrypt supplies the answers to questions and records every message
// shown.
class TestStawekOkna : public QObject
{
    Q_OBJECT

private slots:
    void menu();
    void wypelnieniePustejTabeli();
    void pytanieOZastapienie_data();
    void pytanieOZastapienie();
    void tabela2Odmowa();
    void wypelnienieNadNiezapisanymiZmianami_data();
    void wypelnienieNadNiezapisanymiZmianami();
    void wyliczenieNaTabeliUstawowej();
};

void TestStawekOkna::menu()
{
    OknoTestowe t;
    Todsetki_f &okno = t.uruchom();
    QMenu *menu = MenuStawek(okno);
    QVERIFY(menu);
    QVERIFY(t.ui().Dodatki1->actions().contains(menu->menuAction()));
    QCOMPARE(menu->title(), QStringLiteral("Stawki urzędowe"));
    QStringList teksty;
    for (QAction *a : menu->actions())
        teksty << a->text();
    // The order matters as well as the texts, because the checks below pick items by position: 0
    // is a rate, 5 the date line, 6 the update.
    QCOMPARE(teksty, (QStringList{"Odsetki ustawowe za opóźnienie", "Odsetki ustawowe (kapitałowe)",
                                  "Odsetki w transakcjach handlowych", "Odsetki od zaległości podatkowych",
                                  "", "stan na 2026-12-17", "Aktualizuj z NBP…"}));
    QVERIFY(menu->actions().at(0)->isEnabled());
    QVERIFY(!menu->actions().at(5)->isEnabled());
    QVERIFY(menu->actions().at(6)->isEnabled());

    // While an overlay panel holds the command buttons, the items are off too.
    t.ui().sb12->click();
    // The signal is emitted by hand so that the menu's state is refreshed without a popup being
    // opened.
    emit t.ui().Dodatki1->aboutToShow();
    QVERIFY(!menu->actions().at(0)->isEnabled());
    t.ui().BitBtn16->click();
    emit t.ui().Dodatki1->aboutToShow();
    QVERIFY(menu->actions().at(0)->isEnabled());
}

void TestStawekOkna::wypelnieniePustejTabeli()
{
    OknoTestowe t;
    Todsetki_f &okno = t.uruchom();
    Akcja(okno, "Odsetki ustawowe za opóźnienie")->trigger();
    QVERIFY2(t.skrypt.komunikaty.isEmpty(), qPrintable(t.skrypt.bledy.join('\n'))); // empty grid: no question

    const TabelaOdsetek tabela = TabelaZeStawek(StawkiZDanych(StawkiUrzedowe::UstawoweZaOpoznienie));
    int wiersze = 0;
    // pole counts rows from 1 and the grid from 0, so after this loop the last period is table row
    // `wiersze` but grid row `wiersze - 1`.
    while (!tabela.pole(0, wiersze + 1).isEmpty())
        ++wiersze;
    QCOMPARE(Wiersz(okno, 0), (QStringList{"1992-08-15", "1993-04-30", "365", "60", "1"}));
    // The last period is still open, hence its empty end date.
    QCOMPARE(Wiersz(okno, wiersze - 1), (QStringList{tabela.pole(0, wiersze), "", "365",
                                                     tabela.pole(3, wiersze), QString::number(wiersze)}));
    QCOMPARE(Wiersz(okno, wiersze), (QStringList{"", "", "", "", ""}));

    // The rows are not saved; the name is, at once.
    QCOMPARE(CzytajPlik(t.folder.plik("RAZARAD/razarad1.dat")), QByteArray(9600, '\0'));
    QCOMPARE(t.ui().r1->text(), QStringLiteral("Odsetki ustawowe za opóźnienie"));
    const QByteArray nazwy = CzytajPlik(t.folder.plik("RAZARAD/nazwy.dat"));
    // The file holds single-byte Windows-1250 text: \xf3 is "ó" and \x9f is "ź".
    QCOMPARE(SlotNazwy(nazwy, 1), OczekiwanePole(30, "Odsetki ustawowe za op\xf3\x9fnienie"));
    // Only the table being filled is renamed; its neighbour keeps its name.
    QCOMPARE(SlotNazwy(nazwy, 2), OczekiwanePole(30, "Razarad umowne"));

    // "Zapisz tabelę" stores what was filled.
    t.ui().sb->click();
    QCOMPARE(CzytajPlik(t.folder.plik("RAZARAD/razarad1.dat")), tabela.doBajtow());
}

void TestStawekOkna::pytanieOZastapienie_data()
{
    QTest::addColumn<bool>("tak");
    QTest::newRow("yes replaces") << true;
    QTest::newRow("no keeps the grid") << false;
}

void TestStawekOkna::pytanieOZastapienie()
{
    QFETCH(bool, tak);
    OknoTestowe t;
    // Table 3 has a name the user gave; only a typed Lp cell is in its grid.
    QByteArray nazwy(310, '\0');
    nazwy.replace(0, 31, OczekiwanePole(30, "Moja tabela"));
    nazwy.replace(31, 31, OczekiwanePole(30, "Razarad umowne"));
    nazwy.replace(62, 31, OczekiwanePole(30, "Moja tabela 3"));
    // Written before uruchom(), so that the window starts with these names.
    ZapiszPlik(t.folder.plik("RAZARAD/nazwy.dat"), nazwy);
    Todsetki_f &okno = t.uruchom();
    t.ui().r3->click();
    // This is the last column of the last row, with every date empty, so a check of the first row
    // or the first column alone would take the grid for empty and skip the question.
    okno.od.ustawKomorke(4, 199, "7");
    // The answer has to be queued first, since the question is asked and answered inside
    // trigger().
    t.skrypt.odpowiedzi = {tak ? Odpowiedz::Tak : Odpowiedz::Nie};

    Akcja(okno, "Odsetki od zaległości podatkowych")->trigger();
    QCOMPARE(t.skrypt.komunikaty.size(), 1);
    QCOMPARE(t.skrypt.komunikaty[0].tytul, QStringLiteral("Pytanie..."));
    QCOMPARE(t.skrypt.komunikaty[0].tekst,
             QStringLiteral("Zastąpić zawartość tabeli 3 stawkami urzędowymi ?"));
    QCOMPARE(t.skrypt.komunikaty[0].przyciski, Przyciski::TakNie);
    if (tak) {
        QCOMPARE(Wiersz(okno, 0), (QStringList{"1998-01-01", "1998-05-20", "365", "54", "1"}));
        // Filling replaces the whole grid, down to rows the statutory rates don't reach.
        QCOMPARE(okno.od.komorka(4, 199), QString());
    } else {
        QCOMPARE(Wiersz(okno, 0), (QStringList{"", "", "", "", ""}));
        QCOMPARE(okno.od.komorka(4, 199), QStringLiteral("7"));
    }
    // A name the user gave is never changed.
    QCOMPARE(t.ui().r3->text(), QStringLiteral("Moja tabela 3"));
    QCOMPARE(CzytajPlik(t.folder.plik("RAZARAD/nazwy.dat")), nazwy);
}

void TestStawekOkna::tabela2Odmowa()
{
    OknoTestowe t;
    Todsetki_f &okno = t.uruchom();
    okno.od.ustawKomorke(0, 0, "2007-01-01");
    // Choosing table 2 leaves table 1's rows in the grid and asks nothing yet; the question about
    // them comes only at the click on r4 below.
    t.ui().r2->click();
    for (const StawkiUrzedowe rodzaj : WszystkieStawkiUrzedowe)
        QVERIFY(!Akcja(okno, TytulStawek(rodzaj))->isEnabled());
    // Called directly because a disabled action ignores trigger(): the method must refuse by
    // itself, leaving grid, messages and names as they were.
    okno.WypelnijStawkamiUrzedowymi(StawkiUrzedowe::Handlowe);
    QVERIFY(t.skrypt.komunikaty.isEmpty());
    QCOMPARE(Wiersz(okno, 0), (QStringList{"2007-01-01", "", "", "", ""}));
    QCOMPARE(CzytajPlik(t.folder.plik("RAZARAD/nazwy.dat")).mid(0, 31), QByteArray(31, '\0'));

    t.skrypt.odpowiedzi = {Odpowiedz::Nie}; // table 1's typed row is not kept
    t.ui().r4->click();
    QVERIFY(Akcja(okno, "Odsetki w transakcjach handlowych")->isEnabled());
    Akcja(okno, "Odsetki w transakcjach handlowych")->trigger();
    QCOMPARE(Wiersz(okno, 0), (QStringList{"2008-01-01", "2008-12-14", "365", "11.5", "1"}));
    QCOMPARE(t.ui().r4->text(), QStringLiteral("Odsetki handlowe"));
}

void TestStawekOkna::wypelnienieNadNiezapisanymiZmianami_data()
{
    QTest::addColumn<int>("odpowiedz");
    QTest::addColumn<bool>("zapisane");
    QTest::addColumn<bool>("wypelnione");
    QTest::newRow("yes saves, then fills") << int(Odpowiedz::Tak) << true << true;
    QTest::newRow("no drops the edits") << int(Odpowiedz::Nie) << false << true;
    QTest::newRow("cancel keeps the grid") << int(Odpowiedz::Anuluj) << false << false;
}

void TestStawekOkna::wypelnienieNadNiezapisanymiZmianami()
{
    QFETCH(int, odpowiedz);
    QFETCH(bool, zapisane);
    QFETCH(bool, wypelnione);
    OknoTestowe t;
    Todsetki_f &okno = t.uruchom();
    // Only the first four cells are typed and compared; the fifth is Lp.
    const QStringList wpisany{"2020-01-01", "", "365", "9", ""};
    for (int k = 0; k < 4; ++k)
        okno.od.ustawKomorke(k, 0, wpisany[k]);
    t.skrypt.odpowiedzi = {Odpowiedz(odpowiedz)};
    Akcja(okno, "Odsetki w transakcjach handlowych")->trigger();
    // One question only: the table's file keeps what it had, whatever the answer.
    QCOMPARE(t.skrypt.komunikaty.size(), 1);
    QCOMPARE(t.skrypt.komunikaty[0].tekst, QStringLiteral("Zapisać zmiany w tabeli 1?"));
    QCOMPARE(t.skrypt.komunikaty[0].przyciski, Przyciski::TakNieAnuluj);
    // The first 12 bytes are row 1's from date. After "yes" they hold the typed 2020-01-01 while
    // the grid already shows 2008-01-01, so the fill itself has not been saved.
    QCOMPARE(CzytajPlik(t.folder.plik("RAZARAD/razarad1.dat")).mid(0, 12),
             zapisane ? OczekiwanePole(11, "2020-01-01") : QByteArray(12, '\0'));
    QCOMPARE(Wiersz(okno, 0).mid(0, 4),
             wypelnione ? (QStringList{"2008-01-01", "2008-12-14", "365", "11.5"}) : wpisany.mid(0, 4));
}

void TestStawekOkna::wyliczenieNaTabeliUstawowej()
{
    OknoTestowe t;
    Todsetki_f &okno = t.uruchom();
    Akcja(okno, "Odsetki ustawowe za opóźnienie")->trigger();

    const QDate poczatek(2023, 1, 1), koniec(2025, 12, 31);
    const double kwota = 10000.00;
    // Sum over the periods that meet the range: principal × days × rate / 365 / 100, both end days counted.
    double oczekiwane = 0;
    int okresy = 0;
    for (int w = 0; w < 200 && !okno.od.komorka(0, w).isEmpty(); ++w) {
        const QDate od = QDate::fromString(okno.od.komorka(0, w), "yyyy-MM-dd");
        const QString doTekst = okno.od.komorka(1, w);
        // An open last period is taken to run to the end of the calculated range.
        const QDate do_ = doTekst.isEmpty() ? koniec : QDate::fromString(doTekst, "yyyy-MM-dd");
        // Clips the period to the range. The row 1992-08-15 to 1993-04-30 gives a = 2023-01-01 and
        // b = 1993-04-30, so a > b and it is skipped.
        const QDate a = std::max(od, poczatek), b = std::min(do_, koniec);
        if (a > b)
            continue;
        // daysTo leaves out one end day: 2025-12-04 to 2025-12-31 gives 27, plus 1 is 28.
        const double dni = a.daysTo(b) + 1;
        // The divisor stays 365 in the leap year 2024 too, and the parts are summed unrounded.
        oczekiwane += kwota * dni * okno.od.komorka(3, w).toDouble() / 365.0 / 100.0;
        ++okresy;
    }
    QCOMPARE(okresy, 9); // the rows from 2022-09-08 to 2025-12-04

    Ui::Todsetki_f &u = t.ui();
    u.kwota->setText("10000.00");
    u.oddnia->setText("2023-01-01");
    u.dodnia->setText("2025-12-31");
    u.kp1->setChecked(true);
    u.sb16->click();
    QVERIFY2(t.skrypt.komunikaty.isEmpty(), qPrintable(t.skrypt.komunikaty.value(0).tekst));
    // Rounded once, on the total: 1234.567 becomes 123457 hundredths, then "1234.57".
    const QString spodziewany = QString::number(std::round(oczekiwane * 100) / 100, 'f', 2);
    // Logged ahead of the comparison, so both amounts are in the output even when it fails.
    qInfo("10000.00 from 2023-01-01 to 2025-12-31: %s by hand, engine \"%s\"", qPrintable(spodziewany),
          qPrintable(u.kwotaodsetek->text()));
    QCOMPARE(u.kwotaodsetek->text().trimmed(), spodziewany);
    // The window must report the same number of periods as the loop counted, so an equal total
    // can't hide a different split.
    QCOMPARE(u.Label12->text(), QStringLiteral("Przedziały dat 9"));
}

QTEST_MAIN(TestStawekOkna)
#include "tst_stawki_okno.moc"
