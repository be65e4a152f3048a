// The overlay panels of the main window are built at their first showing: until then their data
// live in the grids' own store and nothing may reach a control that does not exist.
#include "memory/pamiec.h"
#include "okno_testowe.h"

#include <QTableWidget>
#include <QtTest>

namespace {

const char *const NazwyKontrolekPaneli[] = {
    "Panel13", "Panel10", "Panel18", "Panel14",  "Panel12", "pam",          "nazwy",        "nal",
    "ods",     "Memo1",   "Label45", "BitBtn16", "Image12", "SpeedButton3", "SpeedButton8", "SpeedButton1"};

using Pokazanie = void (*)(Todsetki_f &);

} // namespace

Q_DECLARE_METATYPE(Pokazanie)

class TestPaneliUkrytych : public QObject
{
    Q_OBJECT

private slots:
    void przedPierwszymPokazaniem();
    void pierwszePokazanie_data();
    void pierwszePokazanie();
    void budowaJedenRaz();
};

void TestPaneliUkrytych::przedPierwszymPokazaniem()
{
    OknoTestowe t;
    QByteArray nazwy(310, '\0');
    nazwy.replace(31, 31, OczekiwanePole(30, "Razarad umowne"));
    nazwy.replace(62, 31, OczekiwanePole(30, "Moja tabela 3"));
    ZapiszPlik(t.folder.plik("RAZARAD/nazwy.dat"), nazwy);
    Todsetki_f &okno = t.uruchom();

    QVERIFY(!okno.panelePowstaly());
    for (const char *nazwa : NazwyKontrolekPaneli)
        QVERIFY2(!okno.findChild<QWidget *>(QLatin1String(nazwa)), nazwa);
    // What the start-up put into the grids is there all the same.
    QCOMPARE(okno.pam.komorka(1, 0), QStringLiteral("Należność"));
    QCOMPARE(okno.pam.wiersze(), Zestawienie::LiczbaWierszy + 1);
    QCOMPARE(okno.nazwy.komorka(0, 10), QStringLiteral("Opcja nr 10"));
    QCOMPARE(okno.nazwy.komorka(1, 3), QStringLiteral("Moja tabela 3"));
    QCOMPARE(okno.kontrolki()->r3->text(), QStringLiteral("Moja tabela 3"));

    // The refresh with a rate table selected, and every path that only hides a panel, leave them unbuilt.
    okno.Timer1Timer();
    okno.SpeedButton3Click();
    okno.SpeedButton1Click();
    okno.SpeedButton8Click();
    okno.BitBtn16Click(); // saves the names from the kept grid
    QVERIFY(!okno.panelePowstaly());
    QVERIFY(!okno.kontrolki()->Panel13);
    QCOMPARE(CzytajPlik(t.folder.plik("RAZARAD/nazwy.dat")), nazwy);
}

void TestPaneliUkrytych::pierwszePokazanie_data()
{
    QTest::addColumn<Pokazanie>("pokaz");
    QTest::addColumn<QString>("panel");
    QTest::newRow("memory") << Pokazanie([](Todsetki_f &o) { o.sb9Click(); }) << "Panel13";
    QTest::newRow("names") << Pokazanie([](Todsetki_f &o) { o.sb12Click(); }) << "Panel18";
    QTest::newRow("about") << Pokazanie([](Todsetki_f &o) { o.sb20Click(); }) << "Panel14";
    QTest::newRow("help") << Pokazanie([](Todsetki_f &o) { o.Pomocpodrczna1Click(); }) << "Panel10";
    QTest::newRow("contract picture") << Pokazanie([](Todsetki_f &o) {
        o.kontrolki()->r2->setChecked(true);
        o.Timer1Timer();
    }) << "Panel12";
}

void TestPaneliUkrytych::pierwszePokazanie()
{
    QFETCH(Pokazanie, pokaz);
    QFETCH(QString, panel);
    OknoTestowe t;
    Todsetki_f &okno = t.uruchom();
    okno.Timer1->stop();

    // Data written before the panels exist: a memory entry, a note in the last row, a friendly
    // name, the memory's text colour and its current cell, then one refresh for the totals.
    QCOMPARE(okno.Pamiec.Dopisz(
                 ZbudujWpis(1000, 18.41, 30, QStringLiteral("2024-01-01"), QStringLiteral("2024-01-31"))),
             StanDopisania::Dopisano);
    Zestawienie z = okno.ZestawienieZSiatki();
    okno.Pamiec.Pokaz(z);
    okno.ZestawienieDoSiatki(z);
    okno.pam.ustawKomorke(6, 500, QStringLiteral("ostatni"));
    okno.nazwy.ustawKomorke(1, 4, QStringLiteral("Nowa nazwa"));
    const QColor zielony(0, 128, 0);
    okno.pam.ustawKolorTekstu(zielony);
    okno.pam.ustawBiezacaKomorke(2, 1);
    okno.Timer1Timer();
    QVERIFY(!okno.panelePowstaly());
    const Zestawienie przed = okno.ZestawienieZSiatki();

    pokaz(okno);

    QVERIFY(okno.panelePowstaly());
    Ui::Todsetki_f &u = *okno.kontrolki();
    for (QWidget *p : {u.Panel13, u.Panel10, u.Panel18, u.Panel14, u.Panel12})
        QCOMPARE(p->isVisibleTo(u.centralwidget), p->objectName() == panel);

    // The tables themselves hold what was kept, header and fixed column included.
    QCOMPARE(u.pam->rowCount(), Zestawienie::LiczbaWierszy);
    QCOMPARE(u.pam->horizontalHeaderItem(1)->text(), QStringLiteral("Należność"));
    QCOMPARE(u.pam->item(0, 1)->text(), QStringLiteral("   1000.00"));
    QCOMPARE(u.pam->item(0, 4)->text(), QStringLiteral("     18.41"));
    QCOMPARE(u.pam->item(499, 6)->text(), QStringLiteral("ostatni"));
    QVERIFY(okno.ZestawienieZSiatki() == przed);
    QCOMPARE(u.pam->palette().color(QPalette::Text), zielony);
    QCOMPARE(u.pam->currentRow(), 0);
    QCOMPARE(u.pam->currentColumn(), 2);
    QCOMPARE(u.nazwy->item(3, 1)->text(), QStringLiteral("Nowa nazwa"));
    QCOMPARE(u.nazwy->item(9, 0)->text(), QStringLiteral("Opcja nr 10"));
    QVERIFY(!(u.nazwy->item(9, 0)->flags() & Qt::ItemIsEditable));
    // The totals of the refresh before the build.
    QCOMPARE(u.nal->text(), QStringLiteral("   1000.00"));
    QCOMPARE(u.ods->text(), QStringLiteral("     18.41"));
    QCOMPARE(u.sumangods->text(), QStringLiteral("   1018.41"));
}

void TestPaneliUkrytych::budowaJedenRaz()
{
    OknoTestowe t;
    Todsetki_f &okno = t.uruchom();
    for (int n = 1; n <= 3; ++n)
        okno.Pamiec.Dopisz(
            ZbudujWpis(100 * n, n, n, QStringLiteral("2024-01-01"), QStringLiteral("2024-01-31")));
    okno.ZbudujPanele();
    Ui::Todsetki_f &u = *okno.kontrolki();
    QWidget *const panel = u.Panel13;
    okno.ZbudujPanele();
    okno.sb9Click();
    QCOMPARE(u.Panel13, panel);
    QCOMPARE(u.centralwidget->findChildren<QWidget *>(QStringLiteral("pam")).size(), 1);

    // One click deletes one entry: the button's handler is connected once.
    u.pam->setCurrentCell(0, 1);
    u.SpeedButton5->click();
    QCOMPARE(okno.Pamiec.LiczbaWpisow(), 2);
    QCOMPARE(okno.pam.komorka(1, 1), QStringLiteral("    200.00"));
}

QTEST_MAIN(TestPaneliUkrytych)
#include "tst_panele_ukryte.moc"
