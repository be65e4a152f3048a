// The partial-payments window from the main window's "Dodatki" menu: its inputs from the main window,
// the checks of "Wylicz", the schedule grid, "Do pamięci", the CSV bytes, the printout and the notice
// for a first day of delay after a day off. The main window's table charges 36.5 % on base 365 from
// 2024-01-01 on, which is 1.00 a day on 1000.00.
#include "wydruki_testowe.h"

#include "app/uwaga_terminu.h"
#include "app/wplaty_okno.h"
#include "czytnik_xlsx.h"
#include "ui_wplaty_okno.h"
#include "ustawienia.h"

#include <QClipboard>
#include <QtTest>

namespace {

using Op = ZadanieWydrukuNagrywane::Operacja;

Twplaty_f &Otworz(OknaWydrukow &t)
{
    for (int w = 0; w < 200; ++w)
        for (int k = 0; k < 5; ++k)
            t.okno->od.ustawKomorke(k, w, QString());
    const QStringList wiersz{"2024-01-01", "", "365", "36.5", "1"};
    for (int k = 0; k < 5; ++k)
        t.okno->od.ustawKomorke(k, 0, wiersz[k]);
    t.ui().r1->setChecked(true);
    t.ui().kwota->setText(QStringLiteral("1000"));
    t.ui().oddnia->setText(QStringLiteral("2024-01-01"));
    t.ui().dodnia->setText(QStringLiteral("2024-02-29"));
    t.ui().Wplaty1->trigger();
    return *t.okno->Wplaty;
}

// Three payments: 5.00 covers part of the 10.00 of interest; 412.00 the 15.00 owed and 397.00 of the
// principal; 100.00 on 2024-01-31 the 6.63 of 11 days on 603.00 (6.633) and 93.37 of the principal.
// Then 29 days on 509.63 give 14.78 (14.779).
void TrzyWplaty(Twplaty_f &okno)
{
    const QStringList wplaty{"2024-01-10", "5", "2024-01-20", "412", "2024-01-31", "100.00"};
    for (int i = 0; i < 3; ++i) {
        okno.wplaty.ustawKomorke(0, i, wplaty[2 * i]);
        okno.wplaty.ustawKomorke(1, i, wplaty[2 * i + 1]);
    }
}

QStringList Wiersz(const Twplaty_f &okno, int w)
{
    QStringList teksty;
    for (int k = 0; k < LiczbaKolumnHarmonogramu; ++k)
        teksty << okno.harmonogram.komorka(k, w);
    return teksty;
}

QStringList Wpis(const Todsetki_f &okno, int numer)
{
    const WpisPamieci &w = okno.Pamiec.Wpis(numer);
    return {w.Naleznosc, w.OdDnia, w.DoDnia, w.Razarad, w.IleDni};
}

QStringList Teksty(const QList<Op> &operacje)
{
    QStringList t;
    for (const Op &o : operacje)
        if (o.rodzaj == ZadanieWydrukuNagrywane::Rodzaj::Tekst)
            t << o.tekst;
    return t;
}

} // namespace

class TestOknaWplat : public QObject
{
    Q_OBJECT

private slots:
    void harmonogramPamiecICsv();
    void bledyIZmiany();
    void stawkaUmownaIFiltry();
    void wydruk();
    void uwagaTerminu();
};

void TestOknaWplat::harmonogramPamiecICsv()
{
    OknaWydrukow t;
    Twplaty_f &okno = Otworz(t);
    Ui::Twplaty_f &u = *okno.ui();
    QVERIFY(okno.isVisible() && okno.isEnabled());
    QCOMPARE(okno.windowTitle(), QStringLiteral("Wpłaty częściowe"));
    QCOMPARE(u.naleznosc->text(), QStringLiteral("1000"));
    QCOMPARE(u.oddnia->text(), QStringLiteral("2024-01-01"));
    QCOMPARE(u.dodnia->text(), QStringLiteral("2024-02-29"));
    // Table 1 has no friendly name here: it goes by its number; with a name, by the name.
    QCOMPARE(u.stawki->text(), QStringLiteral("Stawki z tabeli nr 1, odsetki bez kapitalizacji."));
    t.ui().r1->setText(QStringLiteral("Ustawowe"));
    okno.FormCreate();
    QCOMPARE(u.stawki->text(), QStringLiteral("Stawki z tabeli: Ustawowe, odsetki bez kapitalizacji."));
    QVERIFY(!u.sb2->isEnabled() && !u.sb3->isEnabled() && !u.sb4->isEnabled() && !u.sb6->isEnabled());

    TrzyWplaty(okno);
    u.sb1->click();
    QVERIFY(t.skrypt.komunikaty.isEmpty());
    QCOMPARE(u.harmonogram->rowCount(), 4);
    QCOMPARE(Wiersz(okno, 0), (QStringList{"2024-01-01", "2024-01-10", "10", "1000.00", "10.00", "5.00",
                                           "5.00", "0.00", "5.00", "1000.00", ""}));
    QCOMPARE(Wiersz(okno, 1), (QStringList{"2024-01-11", "2024-01-20", "10", "1000.00", "10.00", "412.00",
                                           "15.00", "397.00", "0.00", "603.00", ""}));
    QCOMPARE(Wiersz(okno, 2), (QStringList{"2024-01-21", "2024-01-31", "11", "603.00", "6.63", "100.00",
                                           "6.63", "93.37", "0.00", "509.63", ""}));
    QCOMPARE(Wiersz(okno, 3), (QStringList{"2024-02-01", "2024-02-29", "29", "509.63", "14.78", "", "", "",
                                           "14.78", "509.63", ""}));
    QCOMPARE(u.naleznoscgl->text(), QStringLiteral("509.63"));
    QCOMPARE(u.odsetki->text(), QStringLiteral("14.78"));
    QCOMPARE(u.razem->text(), QStringLiteral("524.41"));
    QCOMPARE(u.nadplata->text(), QStringLiteral("0.00"));

    // Each period an entry, the principal in the first only; each payment an entry that takes off what
    // it paid: the memory's totals are what the schedule leaves owed.
    u.sb2->click();
    QCOMPARE(t.okno->Pamiec.LiczbaWpisow(), 7);
    QCOMPARE(Wpis(*t.okno, 1),
             (QStringList{"   1000.00", "2024-01-01", "2024-01-10", "     10.00", "        10"}));
    QCOMPARE(t.okno->Pamiec.Wpis(1).Uwagi, QStringLiteral("okres 1 z 4: odsetki od 1000.00 zł"));
    QCOMPARE(Wpis(*t.okno, 2),
             (QStringList{"      0.00", "2024-01-10", "2024-01-10", "     -5.00", "         0"}));
    QCOMPARE(t.okno->Pamiec.Wpis(2).Uwagi, QStringLiteral("wpłata 1 z 2024-01-10: 5.00 zł"));
    QCOMPARE(Wpis(*t.okno, 4),
             (QStringList{"   -397.00", "2024-01-20", "2024-01-20", "    -15.00", "         0"}));
    QCOMPARE(Wpis(*t.okno, 7),
             (QStringList{"      0.00", "2024-02-01", "2024-02-29", "     14.78", "        29"}));
    QCOMPARE(t.okno->Pamiec.Wpis(7).Uwagi, QStringLiteral("okres 4 z 4: odsetki od 509.63 zł"));
    QCOMPARE(t.ui().Panel11->text(), QStringLiteral("7"));
    t.ui().sb9->click();
    t.okno->Timer1Timer();
    QCOMPARE(t.ui().nal->text(), QStringLiteral("    509.63"));
    QCOMPARE(t.ui().ods->text(), QStringLiteral("     14.78"));
    QCOMPARE(t.ui().sumangods->text(), QStringLiteral("    524.41"));
    QCOMPARE(t.okno->pam.komorka(6, 4), QStringLiteral("wpłata 2 z 2024-01-20: 412.00 zł"));
    t.ui().SpeedButton3->click();
    u.sb2->click();
    QCOMPARE(t.okno->Pamiec.LiczbaWpisow(), 7);
    QCOMPARE(t.skrypt.komunikaty.size(), 1);
    QCOMPARE(t.skrypt.komunikaty.last().tytul, QStringLiteral("Uwaga !"));
    QCOMPARE(t.skrypt.komunikaty.last().tekst,
             QStringLiteral("Wynik tego wyliczenia jest już umieszczony w pamięci."));

    // A memory without room for all seven rows takes none of them.
    u.sb1->click();
    while (t.okno->Pamiec.LiczbaWpisow() < PamiecWynikow::Rozmiar - 6)
        t.okno->Pamiec.Dopisz(t.okno->Pamiec.Wpis(1));
    u.sb2->click();
    QCOMPARE(t.okno->Pamiec.LiczbaWpisow(), PamiecWynikow::Rozmiar - 6);
    QCOMPARE(t.skrypt.komunikaty.last().tekst, KomunikatPamiecPelna());

    // The export: Windows-1250, ";" and CR LF, the header row first.
    const QString plik = t.folder.plik(QStringLiteral("wplaty.csv"));
    t.skrypt.pliki << plik;
    u.sb4->click();
    QCOMPARE(t.skrypt.dialogiPlikow.last().filtr, QStringLiteral("Pliki Excel|*.csv"));
    const QByteArray oczekiwane =
        QByteArray("Od dnia;Do dnia;Dni;Nale\xbfno\x9c\xe6 g\xb3\xf3wna;Odsetki okresu;Wp\xb3"
                   "ata;Na odsetki;Na nale\xbfno\x9c\xe6;Odsetki zaleg\xb3"
                   "e;Nale\xbfno\x9c\xe6 pozosta\xb3"
                   "a;Nadp\xb3"
                   "ata\r\n"
                   "2024-01-01;2024-01-10;10;1000.00;10.00;5.00;5.00;0.00;5.00;1000.00;\r\n"
                   "2024-01-11;2024-01-20;10;1000.00;10.00;412.00;15.00;397.00;0.00;603.00;\r\n"
                   "2024-01-21;2024-01-31;11;603.00;6.63;100.00;6.63;93.37;0.00;509.63;\r\n"
                   "2024-02-01;2024-02-29;29;509.63;14.78;;;;14.78;509.63;\r\n");
    QCOMPARE(CzytajPlik(plik), oczekiwane);
    QCOMPARE(t.skrypt.dialogiPlikow.last().nazwaPoczatkowa,
             QStringLiteral("wplaty_czesciowe_2024-03-05.csv"));

    // The spreadsheet: dates as dates, days as whole numbers, amounts as amounts, and the totals.
    const QString arkusz = t.folder.plik(QStringLiteral("wplaty.xlsx"));
    t.skrypt.pliki << arkusz;
    u.sb6->click();
    QCOMPARE(t.skrypt.dialogiPlikow.last().filtr, QStringLiteral("Arkusze XLSX|*.xlsx"));
    QCOMPARE(t.skrypt.dialogiPlikow.last().nazwaPoczatkowa,
             QStringLiteral("wplaty_czesciowe_2024-03-05.xlsx"));
    const QMap<QString, KomorkaXlsx> k = KomorkiArkusza(CzytajPlik(arkusz));
    QCOMPARE(k.value("A2").wartosc, QString::number(NumerDnia(2024, 1, 1)));
    QCOMPARE(k.value("C5").wartosc, QStringLiteral("29"));
    QCOMPARE(k.value("E4").wartosc, QStringLiteral("6.63"));
    QVERIFY(!k.contains("F5"));
    QCOMPARE(k.value("C6").wzor, QStringLiteral("SUM(C2:C5)"));
    QCOMPARE(k.value("C6").wartosc, QStringLiteral("60"));
    QCOMPARE(k.value("E6").wartosc.toDouble(), 41.41);
    QCOMPARE(k.value("F6").wartosc.toDouble(), 517.0);
    QVERIFY(!k.contains("J6"));
    QVERIFY(t.skrypt.bledy.isEmpty());
}

void TestOknaWplat::bledyIZmiany()
{
    OknaWydrukow t;
    Twplaty_f &okno = Otworz(t);
    Ui::Twplaty_f &u = *okno.ui();
    TrzyWplaty(okno);
    okno.wplaty.ustawKomorke(0, 1, QStringLiteral("2024-02-30"));
    u.sb1->click();
    QCOMPARE(t.skrypt.komunikaty.size(), 1);
    QCOMPARE(t.skrypt.komunikaty.last().tytul, QStringLiteral("Uwaga !"));
    QCOMPARE(t.skrypt.komunikaty.last().tekst,
             QStringLiteral("Data wpłaty w wierszu 2: 2024-02-30 nie istnieje"));
    QCOMPARE(u.harmonogram->rowCount(), 0);
    QVERIFY(u.razem->text().isEmpty());
    QVERIFY(!u.sb2->isEnabled());

    // A payment after the end day, then a good schedule that any change of the inputs takes away.
    okno.wplaty.ustawKomorke(0, 1, QStringLiteral("2024-03-01"));
    u.sb1->click();
    QCOMPARE(t.skrypt.komunikaty.last().tekst,
             QStringLiteral("Data wpłaty w wierszu 2 leży poza zakresem dat od 2024-01-01 do 2024-02-29."));
    okno.wplaty.ustawKomorke(0, 1, QStringLiteral("2024-01-20"));
    u.sb1->click();
    QCOMPARE(u.harmonogram->rowCount(), 4);
    u.kolejnosc->setChecked(true);
    QCOMPARE(u.harmonogram->rowCount(), 0);
    QVERIFY(!u.sb2->isEnabled());
    // Principal first: 5.00 and 412.00 go to the principal; 10.00 and 10 days on 995.00 stay owed.
    u.sb1->click();
    QCOMPARE(Wiersz(okno, 1).mid(5, 5), (QStringList{"412.00", "0.00", "412.00", "19.95", "583.00"}));
    // In proportion (art. 55 § 2 OP): the two boxes exclude each other; 5.00 x 10.00 / 1010.00 = 0.0495
    // -> 0.05 to interest, 4.95 to the principal.
    u.proporcjonalnie->setChecked(true);
    QVERIFY(!u.kolejnosc->isChecked());
    QCOMPARE(u.harmonogram->rowCount(), 0);
    u.sb1->click();
    QCOMPARE(Wiersz(okno, 0).mid(5, 5), (QStringList{"5.00", "0.05", "4.95", "9.95", "995.05"}));
    u.kolejnosc->setChecked(true);
    QVERIFY(!u.proporcjonalnie->isChecked());
    u.naleznosc->setText(QStringLiteral("2000"));
    QCOMPARE(u.harmonogram->rowCount(), 0);
    u.sb2->click();
    QCOMPARE(t.okno->Pamiec.LiczbaWpisow(), 0);
    QCOMPARE(t.skrypt.komunikaty.size(), 2);
}

void TestOknaWplat::stawkaUmownaIFiltry()
{
    OknaWydrukow t;
    Twplaty_f &okno = Otworz(t);
    Ui::Twplaty_f &u = *okno.ui();
    t.ui().r2->setChecked(true);
    QVERIFY(u.stawki->text().startsWith(QLatin1String("Stawka umowna")));

    // Typed and pasted as in the main window: "," becomes "." and other characters are dropped.
    u.naleznosc->clear();
    QTest::keyClicks(u.naleznosc, QStringLiteral("1 0x00,4"));
    QCOMPARE(u.naleznosc->text(), QStringLiteral("1000.4"));
    QGuiApplication::clipboard()->setText(QStringLiteral("2024/01/10\t25,00 zł\r\n"));
    u.wplaty->setCurrentCell(0, 0);
    QKeyEvent ctrlV(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
    QApplication::sendEvent(u.wplaty, &ctrlV);
    QCOMPARE(okno.wplaty.komorka(0, 0), QStringLiteral("20240110"));
    QCOMPARE(okno.wplaty.komorka(1, 0), QStringLiteral("25.00"));
    okno.wplaty.ustawKomorke(0, 0, QStringLiteral("2024-01-10"));
    // An amount with thousands separators is read whole, not squeezed into "1.025.00".
    QGuiApplication::clipboard()->setText(QStringLiteral("1.025,00"));
    u.wplaty->setCurrentCell(1, 1);
    QApplication::sendEvent(u.wplaty, &ctrlV);
    QCOMPARE(okno.wplaty.komorka(1, 1), QStringLiteral("1025.00"));
    okno.wplaty.ustawKomorke(1, 1, QString());

    // The daily rate is asked once for the whole schedule; Cancel computes nothing.
    u.sb1->click();
    QCOMPARE(t.skrypt.zapytania.size(), 1);
    QCOMPARE(t.skrypt.zapytania.last(),
             qMakePair(QStringLiteral("Razarad umowne"), TekstyWyliczen::ZachetaStawki));
    QCOMPARE(u.harmonogram->rowCount(), 0);
    // A yearly rate typed as a daily one is questioned; No computes nothing.
    t.skrypt.wpisy << QStringLiteral("14");
    t.skrypt.odpowiedzi = {Odpowiedz::Nie};
    u.sb1->click();
    QCOMPARE(t.skrypt.komunikaty.size(), 1);
    QCOMPARE(t.skrypt.komunikaty.last().tekst, PytanieOStawke(14));
    QCOMPARE(t.skrypt.komunikaty.last().przyciski, Przyciski::TakNie);
    QCOMPARE(u.harmonogram->rowCount(), 0);
    // 0.1 % a day: 10 days on 1000.40 = 10.004 -> 10.00, then 50 days on 985.40 = 49.27.
    t.skrypt.wpisy << QStringLiteral("0,1");
    u.sb1->click();
    QCOMPARE(t.skrypt.zapytania.size(), 3);
    QCOMPARE(Wiersz(okno, 0).mid(4, 6), (QStringList{"10.00", "25.00", "10.00", "15.00", "0.00", "985.40"}));
    QCOMPARE(Wiersz(okno, 1).mid(2, 3), (QStringList{"50", "985.40", "49.27"}));
    QCOMPARE(u.razem->text(), QStringLiteral("1034.67"));
    QVERIFY(u.nadzien->text().contains(QLatin1String("Stawka umowna 0.1 % dziennie")));
}

void TestOknaWplat::wydruk()
{
    OknaWydrukow t;
    Twplaty_f &okno = Otworz(t);
    TrzyWplaty(okno);
    okno.wplaty.ustawKomorke(0, 3, QStringLiteral("2024-02-10"));
    okno.wplaty.ustawKomorke(1, 3, QStringLiteral("2000"));
    okno.ui()->sb1->click();
    okno.ui()->sb3->click();
    QVERIFY(t.firma->isVisible());
    QCOMPARE(t.firma->windowTitle(), QStringLiteral("Wydruk wpłat częściowych"));
    t.firma->ui()->firma1->setText(QStringLiteral("Firma Wystawca"));
    // The preview first: the very pages the printout then prints.
    t.firma->ui()->podglad->click();
    QCOMPARE(t.skrypt.podglady.size(), 1);
    QCOMPARE(t.skrypt.opcjePodgladow.value(0).nazwaDokumentu, QStringLiteral("wplaty_czesciowe_2024-03-05"));
    QVERIFY(t.skrypt.zadania.isEmpty());
    t.firma->ui()->SpeedButton2->click();
    QCOMPARE(t.skrypt.zadania.size(), 1);
    QVERIFY(TeSameOperacje(t.skrypt.podglady[0], t.skrypt.zadania[0]));

    // At 600 dpi one grid unit is 24 dots.
    const QList<Op> &ops = t.skrypt.zadania[0];
    const auto miejsce = [&ops](const QString &tekst) {
        for (const Op &o : ops)
            if (o.rodzaj == ZadanieWydrukuNagrywane::Rodzaj::Tekst && o.tekst == tekst)
                return QPoint(o.x1 / 24, o.y1 / 24);
        return QPoint(-1, -1);
    };
    QCOMPARE(miejsce(QStringLiteral("Rozliczenie wpłat częściowych")), QPoint(10, 5));
    QCOMPARE(miejsce(QStringLiteral("Firma Wystawca")), QPoint(11, 21));
    QCOMPARE(miejsce(QStringLiteral(
                 "Należność główna 1000.00 zł, odsetki od dnia 2024-01-01 do dnia 2024-02-29.")),
             QPoint(10, 65));
    QCOMPARE(miejsce(QStringLiteral("Wpłaty zaliczane najpierw na odsetki (art. 451 § 1 KC).")),
             QPoint(10, 75));
    // The header of two lines at 85, the periods from 95 in rows of 6. The fourth: 10 days on 509.63 =
    // 5.10, then 2000.00 - 5.10 - 509.63 overpaid.
    QCOMPARE(miejsce(QStringLiteral("pozostała")), QPoint(147, 90));
    QCOMPARE(miejsce(QStringLiteral("2024-02-10")), QPoint(27, 114));
    QCOMPARE(miejsce(QStringLiteral("   1485.27")), QPoint(163, 114));
    const QStringList teksty = Teksty(ops);
    QVERIFY(teksty.contains(QStringLiteral("Należność główna na dzień 2024-02-29: 0.00 zł")));
    QVERIFY(teksty.contains(QStringLiteral("Razem do zapłaty: 0.00 zł")));
    QVERIFY(teksty.contains(QStringLiteral("Nadpłata: 1485.27 zł")));
    QVERIFY(teksty.last().endsWith(QString::fromUtf8(Ustawienia::StopkaWydruku)));
}

void TestOknaWplat::uwagaTerminu()
{
    OknaWydrukow t;
    Twplaty_f &okno = Otworz(t);
    auto *uwaga = okno.findChild<UwagaTerminu *>(QStringLiteral("UwagaTerminu"));
    QVERIFY(uwaga);
    // Taken from the main window: the deadline before 2024-01-01 was a Sunday, followed by a holiday.
    QVERIFY(!uwaga->isHidden());
    QCOMPARE(uwaga->poprawionaData(), QStringLiteral("2024-01-03"));
    okno.ui()->oddnia->setText(QStringLiteral("2024-01-05"));
    QVERIFY(uwaga->isHidden());
    // 2024-01-01 was a holiday, so a deadline on it ends on 2024-01-02 and delay starts on 2024-01-03.
    okno.ui()->oddnia->setText(QStringLiteral("2024-01-02"));
    QVERIFY(!uwaga->isHidden());
    QVERIFY(uwaga->text().contains(QLatin1String("art. 115 KC")));
    QTest::mouseClick(uwaga, Qt::LeftButton);
    QCOMPARE(okno.ui()->oddnia->text(), QStringLiteral("2024-01-03"));
    QVERIFY(uwaga->isHidden());
}

QTEST_MAIN(TestOknaWplat)
#include "tst_okno_wplat.moc"
