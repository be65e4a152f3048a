// The tax-interest window from the main window's "Dodatki" menu: its inputs from the main window, the
// deadline moved past a day off, the rates offered by kind and date, the result of "Wylicz" (published
// example W1 and the 8.70 threshold), part payments split in proportion, the checks, "Do pamięci" and the
// printout through the issuer window.
#include "naglowki_siatek.h"
#include "wydruki_testowe.h"

#include "app/podatkowe_okno.h"
#include "ui_podatkowe_okno.h"
#include "ustawienia.h"

#include <QtTest>

namespace {

using Op = ZadanieWydrukuNagrywane::Operacja;

// Opens the window with the main window holding 6500 and a first day of delay of 2010-04-26: the
// deadline is taken as 2010-04-25, a Sunday.
Tpodatkowe_f &Otworz(OknaWydrukow &t)
{
    t.ui().kwota->setText(QStringLiteral("6500"));
    t.ui().oddnia->setText(QStringLiteral("2010-04-26"));
    t.ui().Podatkowe1->trigger();
    return *t.okno->Podatkowe;
}

// Types into an edit as a keyboard does, replacing what it holds.
void Wpisz(QLineEdit *pole, const QString &tekst)
{
    pole->selectAll();
    QTest::keyClicks(pole, tekst);
}

QStringList Wiersz(const SiatkaTekstowa &s, int w)
{
    QStringList teksty;
    for (int k = 0; k < s.tabela()->columnCount(); ++k)
        teksty << s.komorka(k, w);
    return teksty;
}

QStringList Pozycje(const QComboBox *c)
{
    QStringList t;
    for (int i = 0; i < c->count(); ++i)
        t << c->itemText(i);
    return t;
}

} // namespace

class TestOknaPodatkowego : public QObject
{
    Q_OBJECT

private slots:
    void wyliczenieIPamiec();
    void stawkiIProg();
    void wplatyIBledy();
    void naglowki();
    void wydruk();
};

void TestOknaPodatkowego::wyliczenieIPamiec()
{
    OknaWydrukow t;
    Tpodatkowe_f &okno = Otworz(t);
    Ui::Tpodatkowe_f &u = *okno.ui();
    QVERIFY(okno.isVisible() && okno.isEnabled());
    QCOMPARE(okno.windowTitle(), QStringLiteral("Odsetki podatkowe"));
    QCOMPARE(u.zaleglosc->text(), QStringLiteral("6500"));
    QCOMPARE(u.termin->text(), QStringLiteral("2010-04-25"));
    QCOMPARE(u.datazaplaty->text(), QStringLiteral("2024-03-05")); // today
    QCOMPARE(
        u.przesuniecie->text(),
        QStringLiteral("Termin przypada w sobotę lub dzień wolny od pracy: upływa 2010-04-26 (art. 12 § 5 "
                       "OP), odsetki od 2010-04-27."));
    QVERIFY(!u.sb2->isEnabled() && !u.sb3->isEnabled());

    // W1: 51 days at 10 %, 90.8219, so 91 zł.
    Wpisz(u.datazaplaty, QStringLiteral("2010-06-16"));
    QTest::keyClick(u.datazaplaty, Qt::Key_Return);
    QVERIFY(t.skrypt.komunikaty.isEmpty());
    QCOMPARE(u.okresy->rowCount(), 1);
    QCOMPARE(Wiersz(okno.okresy, 0),
             (QStringList{"2010-04-27", "2010-06-16", "51", "6500.00", "10.00", "90.8219"}));
    QCOMPARE(u.zaliczenie->rowCount(), 0);
    QCOMPARE(u.dni->text(), QStringLiteral("51"));
    QCOMPARE(u.suma->text(), QStringLiteral("90.8219"));
    QCOMPARE(u.odsetki->text(), QStringLiteral("91.00"));
    QCOMPARE(u.pozostala->text(), QStringLiteral("6500.00"));
    QCOMPARE(u.razem->text(), QStringLiteral("6591.00"));
    QCOMPARE(u.nadplata->text(), QStringLiteral("0.00"));
    QCOMPARE(
        u.opis->text(),
        QStringLiteral("Odsetki zaokrąglone do pełnych złotych (art. 63 § 1 OP); przekraczają 6,60 zł."));

    // The rounded interest, the exact days of delay and their first and last day.
    u.sb2->click();
    const WpisPamieci &w = t.okno->Pamiec.Wpis(1);
    QCOMPARE((QStringList{w.Naleznosc, w.OdDnia, w.DoDnia, w.Razarad, w.IleDni}),
             (QStringList{"   6500.00", "2010-04-27", "2010-06-16", "     91.00", "        51"}));
    QCOMPARE(t.ui().Panel11->text(), QStringLiteral("1"));
    u.sb2->click();
    QCOMPARE(t.okno->Pamiec.LiczbaWpisow(), 1);
    QCOMPARE(t.skrypt.komunikaty.size(), 1);
    QCOMPARE(t.skrypt.komunikaty.last().tekst,
             QStringLiteral("Wynik tego wyliczenia jest już umieszczony w pamięci."));

    // Paid in time: no days; the row stores the payment date as both days.
    Wpisz(u.datazaplaty, QStringLiteral("2010-04-26"));
    u.sb1->click();
    QCOMPARE(u.dni->text(), QStringLiteral("0"));
    QCOMPARE(u.okresy->rowCount(), 0);
    QCOMPARE(u.opis->text(),
             QStringLiteral("Zapłata w terminie (upływa 2010-04-26): odsetek nie nalicza się."));
    u.sb2->click();
    const WpisPamieci &w2 = t.okno->Pamiec.Wpis(2);
    QCOMPARE((QStringList{w2.OdDnia, w2.DoDnia, w2.Razarad, w2.IleDni}),
             (QStringList{"2010-04-26", "2010-04-26", "      0.00", "         0"}));
}

void TestOknaPodatkowego::stawkiIProg()
{
    OknaWydrukow t;
    Tpodatkowe_f &okno = Otworz(t);
    Ui::Tpodatkowe_f &u = *okno.ui();
    // Before 2009 only the basic rate, then the reduced one too; from 2016 all three for taxes.
    QCOMPARE(Pozycje(u.stawka), (QStringList{"podstawowa", "obniżona"}));
    Wpisz(u.termin, QStringLiteral("2008-12-30"));
    QCOMPARE(Pozycje(u.stawka), QStringList{"podstawowa"});
    Wpisz(u.termin, QStringLiteral("2026-02-25"));
    QVERIFY(u.przesuniecie->text().isEmpty());
    QCOMPARE(Pozycje(u.stawka), (QStringList{"podstawowa", "obniżona", "podwyższona"}));
    Wpisz(u.zaleglosc, QStringLiteral("10000"));
    Wpisz(u.datazaplaty, QStringLiteral("2026-04-20"));
    u.stawka->setCurrentIndex(1);
    u.sb1->click();
    QCOMPARE(Wiersz(okno.okresy, 1),
             (QStringList{"2026-03-05", "2026-04-20", "47", "10000.00", "5.25", "67.6027"}));
    QCOMPARE(u.odsetki->text(), QStringLiteral("78.00"));

    // Choosing contributions takes the reduced rate away and the result with it.
    u.rodzaj->setCurrentIndex(1);
    QCOMPARE(Pozycje(u.stawka), QStringList{"podstawowa"});
    QCOMPARE(okno.Stawka(), RodzajStawki::Podstawowa);
    QVERIFY(u.odsetki->text().isEmpty());
    QVERIFY(!u.sb2->isEnabled());

    // 8 days at 10.5 % on 1000.00: 2.3014 does not exceed 8.70.
    u.rodzaj->setCurrentIndex(0);
    Wpisz(u.zaleglosc, QStringLiteral("1000"));
    Wpisz(u.termin, QStringLiteral("2026-06-22"));
    Wpisz(u.datazaplaty, QStringLiteral("2026-06-30"));
    u.sb1->click();
    QCOMPARE(u.suma->text(), QStringLiteral("2.3014"));
    QCOMPARE(u.odsetki->text(), QStringLiteral("0.00"));
    QCOMPARE(u.razem->text(), QStringLiteral("1000.00"));
    QCOMPARE(u.opis->text(), QStringLiteral("Odsetek nie nalicza się (nie przekraczają 8,70 zł)"));

    // Typed and pasted as in the main window: "," becomes "." and other characters are dropped.
    u.zaleglosc->clear();
    QTest::keyClicks(u.zaleglosc, QStringLiteral("1 0x00,4"));
    QCOMPARE(u.zaleglosc->text(), QStringLiteral("1000.4"));
}

void TestOknaPodatkowego::wplatyIBledy()
{
    OknaWydrukow t;
    Tpodatkowe_f &okno = Otworz(t);
    Ui::Tpodatkowe_f &u = *okno.ui();
    u.zaleglosc->clear();
    u.sb1->click();
    QCOMPARE(t.skrypt.komunikaty.size(), 1);
    QCOMPARE(t.skrypt.komunikaty.last().tytul, QStringLiteral("Uwaga !"));
    QCOMPARE(t.skrypt.komunikaty.last().tekst, TekstyPodatkowe::ZlaZaleglosc);
    QVERIFY(u.razem->text().isEmpty());

    Wpisz(u.zaleglosc, QStringLiteral("10000"));
    Wpisz(u.termin, QStringLiteral("2026-02-25"));
    Wpisz(u.datazaplaty, QStringLiteral("2026-04-20"));
    okno.wplaty.ustawKomorke(0, 0, QStringLiteral("2026-03-20"));
    okno.wplaty.ustawKomorke(1, 0, QStringLiteral("5000"));
    okno.wplaty.ustawKomorke(0, 2, QStringLiteral("2026-02-30"));
    u.sb1->click();
    QCOMPARE(t.skrypt.komunikaty.last().tekst,
             QStringLiteral("Data wpłaty w wierszu 3: 2026-02-30 nie istnieje"));
    okno.wplaty.ustawKomorke(0, 2, QString());

    // 67 zł due on 2026-03-20: 33.28 of the 5000.00 to interest, 4966.72 to the arrears; then 45 zł more.
    u.sb1->click();
    QCOMPARE(t.skrypt.komunikaty.size(), 2);
    QCOMPARE(u.okresy->rowCount(), 3);
    QCOMPARE(Wiersz(okno.okresy, 2),
             (QStringList{"2026-03-21", "2026-04-20", "31", "5033.28", "10.50", "44.8858"}));
    QCOMPARE(Wiersz(okno.zaliczenie, 0),
             (QStringList{"2026-03-20", "5000.00", "67.00", "33.28", "4966.72", "5033.28", "33.72"}));
    QCOMPARE(u.suma->text(), QStringLiteral("44.8858"));
    // The exact interest is that of the stretch after the last payment, as the printout says.
    QCOMPARE(u.Label10->text(), QStringLiteral("Odsetki dokładnie\n2026-03-21 – 2026-04-20"));
    u.Label10->ensurePolished();
    for (const QString &linia : u.Label10->text().split(QLatin1Char('\n')))
        QVERIFY2(u.Label10->fontMetrics().horizontalAdvance(linia) <= u.Label10->contentsRect().width(),
                 qPrintable(linia));
    QCOMPARE(u.odsetki->text(), QStringLiteral("78.72"));
    QCOMPARE(u.pozostala->text(), QStringLiteral("5033.28"));
    QCOMPARE(u.razem->text(), QStringLiteral("5112.00"));

    // The memory row carries all the interest charged; any change of a payment takes the result away.
    u.sb2->click();
    QCOMPARE(t.okno->Pamiec.Wpis(1).Razarad, QStringLiteral("    112.00"));
    okno.wplaty.ustawKomorke(1, 0, QStringLiteral("6000"));
    QCOMPARE(u.zaliczenie->rowCount(), 0);
    QVERIFY(!u.sb2->isEnabled());
}

void TestOknaPodatkowego::naglowki()
{
    OknaWydrukow t;
    Ui::Tpodatkowe_f &u = *Otworz(t).ui();
    for (QTableView *siatka : {static_cast<QTableView *>(u.okresy), static_cast<QTableView *>(u.zaliczenie),
                               static_cast<QTableView *>(u.wplaty)}) {
        QCOMPARE(UcieteNaglowki(siatka), QStringList());
        QVERIFY(siatka->horizontalHeader()->length() <= siatka->viewport()->width());
    }
    // The dates of the payments keep their room.
    u.zaliczenie->ensurePolished();
    QVERIFY(u.zaliczenie->fontMetrics().horizontalAdvance(QStringLiteral("2026-12-31")) <
            u.zaliczenie->columnWidth(0));
    // Without part payments the exact interest is the whole delay's.
    u.sb1->click();
    QCOMPARE(u.Label10->text(), QStringLiteral("Odsetki dokładnie"));
}

void TestOknaPodatkowego::wydruk()
{
    OknaWydrukow t;
    Tpodatkowe_f &okno = Otworz(t);
    Wpisz(okno.ui()->datazaplaty, QStringLiteral("2010-06-16"));
    okno.wplaty.ustawKomorke(0, 0, QStringLiteral("2010-05-31"));
    okno.wplaty.ustawKomorke(1, 0, QStringLiteral("1000"));
    okno.ui()->sb1->click();
    okno.ui()->sb3->click();
    QVERIFY(t.firma->isVisible());
    QCOMPARE(t.firma->windowTitle(), QStringLiteral("Wydruk odsetek podatkowych"));
    t.firma->ui()->firma1->setText(QStringLiteral("Firma Wystawca"));
    // The preview first: the very pages the printout then prints.
    t.firma->ui()->podglad->click();
    QCOMPARE(t.skrypt.podglady.size(), 1);
    QCOMPARE(t.skrypt.opcjePodgladow.value(0).nazwaDokumentu, QStringLiteral("odsetki_podatkowe_2024-03-05"));
    QVERIFY(t.skrypt.zadania.isEmpty());
    t.firma->ui()->SpeedButton2->click();
    QCOMPARE(t.skrypt.zadania.size(), 1);
    QVERIFY(TeSameOperacje(t.skrypt.podglady[0], t.skrypt.zadania[0]));

    // At 600 dpi one grid unit is 24 dots.
    const QList<Op> &ops = t.skrypt.zadania[0];
    QStringList teksty;
    const auto miejsce = [&ops](const QString &tekst) {
        for (const Op &o : ops)
            if (o.rodzaj == ZadanieWydrukuNagrywane::Rodzaj::Tekst && o.tekst == tekst)
                return QPoint(o.x1 / 24, o.y1 / 24);
        return QPoint(-1, -1);
    };
    for (const Op &o : ops)
        if (o.rodzaj == ZadanieWydrukuNagrywane::Rodzaj::Tekst)
            teksty << o.tekst;
    QCOMPARE(miejsce(QStringLiteral("Odsetki za zwłokę od zaległości podatkowych")), QPoint(10, 5));
    QCOMPARE(miejsce(QStringLiteral("Firma Wystawca")), QPoint(11, 21));
    QCOMPARE(miejsce(QStringLiteral(
                 "Zaległość podatkowa 6500.00 zł, termin płatności 2010-04-25, data zapłaty 2010-06-16.")),
             QPoint(10, 65));
    QVERIFY(teksty.contains(QStringLiteral(
        "Termin przypada w sobotę lub dzień wolny od pracy: upływa 2010-04-26 (art. 12 § 5 OP), odsetki od "
        "2010-04-27.")));
    QVERIFY(teksty.contains(QStringLiteral(
        "Wpłaty częściowe zaliczane proporcjonalnie na zaległość i odsetki (art. 55 § 2 OP).")));
    // 35 days to 2010-05-31 on 6500.00 (62.3288 -> 62), 1000.00 split 9.45 / 990.55; then 16 days on
    // 5509.45 (24.1510 -> 24).
    QVERIFY(teksty.contains(QStringLiteral("2010-05-31")));
    QVERIFY(teksty.contains(QStringLiteral("    62.3288")));
    QVERIFY(teksty.contains(QStringLiteral("     990.55")));
    QVERIFY(teksty.contains(QStringLiteral("Odsetki do zapłaty: 76.55 zł")));
    QVERIFY(teksty.contains(QStringLiteral("Razem do zapłaty: 5586.00 zł")));
    QVERIFY(teksty.last().endsWith(QString::fromUtf8(Ustawienia::StopkaWydruku)));
}

QTEST_MAIN(TestOknaPodatkowego)
#include "tst_okno_podatkowe.moc"
