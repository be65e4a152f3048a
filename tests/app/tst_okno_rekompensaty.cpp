// The compensation window driven from the main window's "Dodatki" menu: its inputs from the main
// window, the result, the question for a missing rate, and "Do pamięci" into the results memory.
#include "okno_testowe.h"

#include "app/razarad_ui.h"
#include "app/rekompensata_okno.h"
#include "calc/liczby.h"
#include "ui_rekompensata_okno.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QtTest>

namespace {

const QString TytulUwaga = QStringLiteral("Uwaga !");

Trekompensata_f &Otworz(OknoTestowe &t, const QString &kwota, const QString &oddnia)
{
    t.ui().kwota->setText(kwota);
    t.ui().oddnia->setText(oddnia);
    t.ui().Rekompensata1->trigger();
    return *t.okno->Rekompensata;
}

// Typed as a user does, so the window reacts to each keystroke.
void Wpisz(QLineEdit *pole, const QString &tekst)
{
    pole->selectAll();
    QTest::keyClick(pole, Qt::Key_Backspace);
    QTest::keyClicks(pole, tekst);
}

// The memory entry, cell by cell.
QStringList Wpis(const Todsetki_f &okno, int numer)
{
    const WpisPamieci &w = okno.Pamiec.Wpis(numer);
    return {w.Naleznosc, w.OdDnia, w.DoDnia, w.Razarad, w.IleDni};
}

} // namespace

class TestOknaRekompensaty : public QObject
{
    Q_OBJECT

private slots:
    void wynikIDoPamieci();
    void bladDopieroPoWpisaniu();
    void brakujacyKursPodanyIZapamietany();
    void uszkodzonyPlikKursow();
};

void TestOknaRekompensaty::wynikIDoPamieci()
{
    OknoTestowe t;
    Todsetki_f &glowne = t.uruchom();
    // Interest runs from 2024-03-16, so the payment fell due on 2024-03-15.
    Trekompensata_f &okno = Otworz(t, QStringLiteral("12000.00"), QStringLiteral("2024-03-16"));
    Ui::Trekompensata_f &u = *okno.ui();
    QVERIFY(okno.isVisible() && okno.isEnabled());
    QCOMPARE(okno.windowTitle(), QStringLiteral("Rekompensata za koszty odzyskiwania należności"));
    QCOMPARE(u.kwota->text(), QStringLiteral("12000.00"));
    QCOMPARE(u.terminzaplaty->text(), QStringLiteral("2024-03-15"));
    QVERIFY(u.euro->text().isEmpty());
    QVERIFY(!u.sb2->isEnabled());
    // The transaction date is not typed yet: nothing is wrong so far.
    QCOMPARE(u.kurs->text(), QString());

    Wpisz(u.datatransakcji, QStringLiteral("2024-01-10"));
    const KursEuro *luty = nullptr;
    for (const KursEuro &k : KursyWbudowane().kursy)
        if (k.dataTabeli == QLatin1String("2024-02-29"))
            luty = &k;
    QVERIFY(luty);
    const qint64 grosze = (70 * luty->kurs + 50) / 100;
    QCOMPARE(u.euro->text(), QStringLiteral("70"));
    QCOMPARE(u.zlote->text(), TekstGroszy(grosze));
    QVERIFY(u.kurs->text().contains(KursTekst(luty->kurs)));
    QVERIFY(u.kurs->text().contains(luty->nrTabeli));
    QVERIFY(u.kurs->text().contains(QLatin1String("2024-02-29")));
    QCOMPARE(u.podstawa->text(), TekstyRekompensaty::PodstawaPrawna2020);
    QVERIFY(u.brakkursu->isHidden());

    // An older transaction, the same invoice: the flat 40 of the first version.
    Wpisz(u.datatransakcji, QStringLiteral("2019-12-31"));
    QCOMPARE(u.euro->text(), QStringLiteral("40"));
    QCOMPARE(u.podstawa->text(), TekstyRekompensaty::PodstawaPrawna2013);
    Wpisz(u.datatransakcji, QStringLiteral("2024-01-10"));

    u.sb2->click();
    QCOMPARE(glowne.Pamiec.LiczbaWpisow(), 1);
    const QString zlote = FormatKwoty(double(grosze) / 100, 10);
    QCOMPARE(Wpis(glowne, 1),
             (QStringList{QStringLiteral("      0.00"), QStringLiteral("2024-03-15"),
                          QStringLiteral("2024-03-15"), zlote, QStringLiteral("         0")}));
    QCOMPARE(t.ui().Panel11->text(), QStringLiteral("1"));
    QVERIFY(t.skrypt.komunikaty.isEmpty());

    // The same result twice is refused as in the main window.
    u.sb2->click();
    QCOMPARE(glowne.Pamiec.LiczbaWpisow(), 1);
    QCOMPARE(t.skrypt.komunikaty.size(), 1);
    QCOMPARE(t.skrypt.komunikaty.last().tytul, TytulUwaga);
    QCOMPARE(t.skrypt.komunikaty.last().tekst,
             QStringLiteral("Wynik tego wyliczenia jest już umieszczony w pamięci."));

    // The summary shows it as an ordinary row, counted in the interest total.
    t.ui().sb9->click();
    glowne.Timer1Timer();
    QCOMPARE(glowne.pam.komorka(4, 1), zlote);
    QCOMPARE(t.ui().ods->text(), zlote);
    QCOMPARE(t.ui().nal->text(), QStringLiteral("      0.00"));
    QCOMPARE(glowne.pam.komorka(6, 1),
             QStringLiteral("rekompensata 70 EUR (kurs %1 z 2024-02-29)").arg(KursTekst(luty->kurs)));
    t.ui().SpeedButton3->click();

    // A full memory refuses with the memory's own message and drops nothing.
    while (glowne.Pamiec.Dopisz(glowne.Pamiec.Wpis(1)) == StanDopisania::Dopisano) {
    }
    Wpisz(u.kwota, QStringLiteral("50000"));
    QCOMPARE(u.euro->text(), QStringLiteral("100"));
    u.sb2->click();
    QCOMPARE(glowne.Pamiec.LiczbaWpisow(), PamiecWynikow::Rozmiar);
    QCOMPARE(t.skrypt.komunikaty.last().tekst, KomunikatPamiecPelna());

    u.sb3->click();
    QVERIFY(okno.isHidden());
}

void TestOknaRekompensaty::bladDopieroPoWpisaniu()
{
    OknoTestowe t;
    t.uruchom();
    Trekompensata_f &okno = Otworz(t, QString(), QString());
    Ui::Trekompensata_f &u = *okno.ui();
    // Opened over an empty main window: nothing typed, nothing wrong.
    QCOMPARE(u.kurs->text(), QString());
    Wpisz(u.kwota, QStringLiteral("0"));
    QCOMPARE(u.kurs->text(), TekstyRekompensaty::ZlaKwota);
    Wpisz(u.kwota, QStringLiteral("100"));
    QCOMPARE(u.kurs->text(), QString());
    Wpisz(u.datatransakcji, QStringLiteral("2024-13-01"));
    QCOMPARE(u.kurs->text(), QStringLiteral("2024-13-01 nie istnieje"));
    Wpisz(u.datatransakcji, QStringLiteral("2024-1-01"));
    QCOMPARE(u.kurs->text(), TekstyRekompensaty::ZlaDataTransakcji);
    // Pasted with thousands separators, as in the main window.
    u.kwota->clear();
    QGuiApplication::clipboard()->setText(QStringLiteral("12.000,00"));
    QKeyEvent ctrlV(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
    QApplication::sendEvent(u.kwota, &ctrlV);
    QCOMPARE(u.kwota->text(), QStringLiteral("12000.00"));
}

void TestOknaRekompensaty::brakujacyKursPodanyIZapamietany()
{
    OknoTestowe t;
    t.uruchom();
    const QString plik = t.folder.plik(QStringLiteral("RAZARAD/kursy_eur.tsv"));
    {
        Trekompensata_f &okno = Otworz(t, QStringLiteral("2000"), QStringLiteral("2026-06-11"));
        Ui::Trekompensata_f &u = *okno.ui();
        Wpisz(u.datatransakcji, QStringLiteral("2025-01-01"));
        QCOMPARE(u.euro->text(), QStringLiteral("40"));
        QVERIFY(u.zlote->text().isEmpty());
        QVERIFY(!u.brakkursu->isHidden());
        QVERIFY(u.Label5->text().contains(QLatin1String("05/2026")));
        QCOMPARE(u.datatabeli->text(), QStringLiteral("2026-05-29"));
        QVERIFY(!u.sb2->isEnabled());

        // Refused rates: nothing is written. Letters never reach the edit.
        for (const QString &zly : {QStringLiteral("0"), QStringLiteral("4.12345"), QStringLiteral("x")}) {
            Wpisz(u.kursreczny, zly);
            u.sb1->click();
            QCOMPARE(t.skrypt.komunikaty.last().tytul, TytulUwaga);
            QCOMPARE(t.skrypt.komunikaty.last().tekst, TekstyRekompensaty::ZlyKurs);
        }
        Wpisz(u.kursreczny, QStringLiteral("4,2335"));
        Wpisz(u.datatabeli, QStringLiteral("2026-06-01"));
        u.sb1->click();
        QCOMPARE(t.skrypt.komunikaty.last().tekst, TekstyRekompensaty::ZlaDataTabeli);
        QVERIFY(!QFileInfo::exists(plik));

        // A folder in the file's place: the save fails with the error box and the rate is not used.
        QVERIFY(QDir().mkdir(plik));
        Wpisz(u.datatabeli, QStringLiteral("2026-05-29"));
        u.sb1->click();
        QCOMPARE(t.skrypt.bledy.size(), 1);
        QVERIFY(t.skrypt.bledy.first().contains(plik));
        QVERIFY(u.zlote->text().isEmpty());
        QVERIFY(QDir().rmdir(plik));

        Wpisz(u.nrtabeli, QStringLiteral("104/A/NBP/2026"));
        u.sb1->click();
        QCOMPARE(t.skrypt.bledy.size(), 1);
        QCOMPARE(u.zlote->text(), QStringLiteral("169.34")); // 40 x 4.2335 = 169.34
        QVERIFY(u.brakkursu->isHidden());
        QVERIFY(u.kurs->text().contains(QLatin1String("104/A/NBP/2026")));
        QVERIFY(u.sb2->isEnabled());
    }
    QVERIFY(CzytajPlik(plik).contains("2026-05\t2026-05-29\t104/A/NBP/2026\t4.2335\t"));

    // A later run finds the rate in the file and asks nothing.
    t.uruchom();
    Trekompensata_f &okno = Otworz(t, QStringLiteral("2000"), QStringLiteral("2026-06-11"));
    Wpisz(okno.ui()->datatransakcji, QStringLiteral("2025-01-01"));
    QCOMPARE(okno.ui()->zlote->text(), QStringLiteral("169.34"));
    QVERIFY(okno.ui()->brakkursu->isHidden());
}

void TestOknaRekompensaty::uszkodzonyPlikKursow()
{
    OknoTestowe t;
    t.uruchom();
    ZapiszPlik(t.folder.plik(QStringLiteral("RAZARAD/kursy_eur.tsv")),
               QByteArray("2026-05\t\t\tcztery\n2026-05\t\t\t4.2000\t\n"));
    Trekompensata_f &okno = Otworz(t, QStringLiteral("2000"), QStringLiteral("2026-06-11"));
    Ui::Trekompensata_f &u = *okno.ui();
    QVERIFY(u.plikkursow->text().contains(QLatin1String("wiersz 1")));
    Wpisz(u.datatransakcji, QStringLiteral("2025-01-01"));
    QCOMPARE(u.zlote->text(), QStringLiteral("168.00"));
    QVERIFY(t.skrypt.komunikaty.isEmpty());

    // Cut inside its last rate ("4.3" of "4.3456"): named once and not used, so no compensation of
    // 172.00 zł in place of 173.82 zł.
    ZapiszPlik(t.folder.plik(QStringLiteral("RAZARAD/kursy_eur.tsv")),
               PlikKursowTsv({"2026-05\t2026-05-29\t104/A/NBP/2026\t4.3456\tpobrany"}).chopped(4));
    okno.FormCreate();
    QCOMPARE(u.plikkursow->text(),
             QStringLiteral("Nie wczytano pliku RAZARAD/kursy_eur.tsv: Plik jest "
                            "uszkodzony (wiersz 2: plik urwany, wiersz bez końca linii) "
                            "i nie został użyty:"));
    Wpisz(u.datatransakcji, QStringLiteral("2025-01-01"));
    QVERIFY(u.zlote->text().isEmpty());
    QCOMPARE(u.kurs->text(), QStringLiteral("Brak kursu EUR za 05/2026."));
    QVERIFY(t.skrypt.komunikaty.isEmpty());
}

QTEST_MAIN(TestOknaRekompensaty)
#include "tst_okno_rekompensaty.moc"
