/*
 * Checks the history window and its file against real files in a temporary folder, with a scripted
 * platform standing in for the clock, message boxes and process end. Each test first makes a
 * FolderTestowy and then a Thisto_f, writes the files in Admini byte for byte where it needs them,
 * calls FormCreate, and compares labels, recorded messages and the bytes on disk. FormCreate takes
 * no path, yet it works on the folder of f, so f must exist before that call. The scripted
 * platform is a member shared by the tests and is reset after each run.
 */
#include "folder_testowy.h"
#include "history/historia.h"
#include "history/modul_hist.h"
#include "platform/bledy.h"
#include "platform/platforma_skryptowa.h"
#include "ui_modul_hist.h"

#include <QDir>
#include <QtTest>

namespace {

// The history file's text fields hold up to 15 characters; with the length byte each takes 16
// bytes.
QByteArray Pole(const QString &tekst)
{
    return OczekiwanePole(15, tekst.toLatin1());
}

} // namespace

// Qt Test runs all slots on one object, so whatever a test leaves in m_skrypt would reach the next
// one if cleanup did not replace it.
class TestHistorii : public QObject
{
    Q_OBJECT

private slots:
    void init() { UstawPlatforme(&m_skrypt); }
    void cleanup()
    {
        m_skrypt = PlatformaSkryptowa();
        UstawPlatforme(nullptr);
    }

    void pierwszeIDrugieUruchomienie();
    void folderSieciowyISkracanie_data();
    void folderSieciowyISkracanie();
    void rejestrArchiwizacji();
    void uszkodzonyPlikZostawiaZastepcze_data();
    void uszkodzonyPlikZostawiaZastepcze();
    void serwerNiedostepny();

private:
    PlatformaSkryptowa m_skrypt;
};

void TestHistorii::pierwszeIDrugieUruchomienie()
{
    FolderTestowy f;
    Thisto_f okno;

    // First run: the window shows the empty history, not the placeholders.
    historia().PobierzDane(f.sciezka(), QDateTime(QDate(2024, 1, 31), QTime(8, 5, 9)));
    okno.FormCreate();
    QVERIFY(m_skrypt.komunikaty.isEmpty());
    QCOMPARE(okno.ui()->Label4->text(), QString());
    QCOMPARE(okno.ui()->Label5->text(), QString());
    QCOMPARE(okno.ui()->Label6->text(), QString());
    historia().ZapiszUruchomienia(f.sciezka());
    // The whole record is 3 × 16 + 31 zero bytes = 79 bytes; the damaged file further down is
    // built one byte shorter.
    QCOMPARE(CzytajPlik(f.plik("Admini/historia.dat")),
             Pole("31/01/2024") + Pole("08:05:09") + Pole("1") + QByteArray(31, '\0'));

    // Second run: the first one is shown, and this one counts on.
    historia().PobierzDane(f.sciezka(), QDateTime(QDate(2024, 2, 1), QTime(9, 0, 0)));
    // The counter comes from the file: the "1" saved above is read back and raised by one.
    QCOMPARE(historia().biezacy().LicznikUruchomien, QStringLiteral("2"));
    okno.FormCreate();
    QCOMPARE(okno.ui()->Label4->text(), QStringLiteral("31/01/2024"));
    QCOMPARE(okno.ui()->Label5->text(), QStringLiteral("08:05:09"));
    QCOMPARE(okno.ui()->Label6->text(), QStringLiteral("1"));

    // The clock follows the system time.
    m_skrypt.teraz = QDateTime(QDate(2024, 2, 1), QTime(13, 14, 15));
    // The macro keeps the event loop running for up to a second, so the window's own timer can
    // update the label.
    QTRY_COMPARE_WITH_TIMEOUT(okno.ui()->Label13->text(), QStringLiteral("13:14:15"), 1000);

    okno.show();
    okno.ui()->SpeedButton1->click();
    QVERIFY(!okno.isVisible());
    QVERIFY(!okno.isEnabled());
}

void TestHistorii::folderSieciowyISkracanie_data()
{
    QTest::addColumn<int>("dlugosc");
    // A path over 30 characters shows its last 31, so at 45 the first 14 go, while at 31 the cut
    // removes nothing.
    QTest::newRow("45 characters: the last 31") << 45;
    QTest::newRow("31 characters: whole") << 31;
    QTest::newRow("30 characters: whole") << 30;
}

void TestHistorii::folderSieciowyISkracanie()
{
    QFETCH(int, dlugosc);
    FolderTestowy f;
    // With a temporary folder of 20 characters, a length of 45 needs 45 − 20 − 1 = 24 letters, the
    // 1 being the slash.
    const int dopelnienie = dlugosc - int(f.sciezka().size()) - 1;
    if (dopelnienie < 1)
        QSKIP("temporary folder too long for this length");
    const QString siec = f.sciezka() + QLatin1Char('/') + QString(dopelnienie, QLatin1Char('s'));
    QCOMPARE(siec.size(), dlugosc);
    QVERIFY(QDir().mkpath(siec + "/Admini"));
    // The network folder needs a settings file of its own to count as reachable; 403 bytes is the
    // mode byte plus two fields of 201.
    ZapiszPlik(siec + "/Admini/siec.dat", QByteArray(403, '\0'));
    ZapiszPlik(siec + "/Admini/historia.dat",
               Pole("02/02/2022") + Pole("12:00:00") + Pole("77") + QByteArray(31, '\0'));
    ZapiszPlik(f.plik("Admini/siec.dat"), QByteArray(1, '\2') + OczekiwanePole(200, f.sciezka().toLatin1()) +
                                              OczekiwanePole(200, siec.toLatin1()));

    Thisto_f okno;
    okno.FormCreate();
    QVERIFY(m_skrypt.komunikaty.isEmpty());
    // In network mode the window shows the network folder's history.
    QCOMPARE(okno.ui()->Label6->text(), QStringLiteral("77"));
    QCOMPARE(okno.ui()->Label8->toolTip(), siec);
    QCOMPARE(okno.ui()->Label8->text(), dlugosc > 30 ? siec.right(31) : siec);
    // Showing the network history must not create a local one.
    QVERIFY(!QFile::exists(f.plik("Admini/historia.dat")));
}

void TestHistorii::rejestrArchiwizacji()
{
    FolderTestowy f;
    Thisto_f okno;
    okno.FormCreate();
    QVERIFY(okno.ui()->Label10->text().isEmpty());
    QVERIFY(okno.ui()->Label12->text().isEmpty());

    ZapiszPlik(f.plik("Admini/data_ar.dat"), OczekiwanePole(10, "2024-05-06"));
    // Bytes after the first field are ignored, so the label shows the date without "more".
    ZapiszPlik(f.plik("Admini/data_adr.dat"), OczekiwanePole(10, "2024-05-07") + "more");
    okno.FormCreate();
    QVERIFY(m_skrypt.komunikaty.isEmpty());
    QCOMPARE(okno.ui()->Label10->text(), QStringLiteral("2024-05-06"));
    QCOMPARE(okno.ui()->Label12->text(), QStringLiteral("2024-05-07"));
}

void TestHistorii::uszkodzonyPlikZostawiaZastepcze_data()
{
    QTest::addColumn<bool>("otwarte");
    QTest::newRow("form built before the reads") << true;
    QTest::newRow("form built after the reads") << false;
}

void TestHistorii::uszkodzonyPlikZostawiaZastepcze()
{
    QFETCH(bool, otwarte);
    FolderTestowy f;
    Thisto_f okno;
    if (otwarte)
        okno.ZbudujForme();
    // A good read first, so that the placeholders must replace what it showed.
    ZapiszPlik(f.plik("Admini/historia.dat"),
               Pole("02/02/2022") + Pole("12:00:00") + Pole("77") + QByteArray(31, '\0'));
    okno.FormCreate();
    // At 78 bytes the record is one short of its 79, so the read fails although the missing byte
    // would only be padding.
    ZapiszPlik(f.plik("Admini/historia.dat"), QByteArray(78, '\0'));
    // The window is opened the way the program does it: an error ends the handler with a box.
    QVERIFY(!ObsluzZdarzenie([&] { okno.FormCreate(); }));
    QCOMPARE(m_skrypt.bledy.size(), 1);
    QVERIFY(m_skrypt.bledy.at(0).startsWith(QStringLiteral("Read beyond end of file\n")));
    // Had the failed read left the labels alone, they would still show 02/02/2022, 12:00:00 and
    // 77.
    QCOMPARE(okno.ui()->Label4->text(), QStringLiteral("nieznana"));
    QCOMPARE(okno.ui()->Label5->text(), QStringLiteral("nieznany"));
    QCOMPARE(okno.ui()->Label6->text(), QStringLiteral("0"));
}

void TestHistorii::serwerNiedostepny()
{
    FolderTestowy f;
    // Mode 2 with a network folder that is not created, which makes the server unreachable.
    const QByteArray ustawienia = QByteArray(1, '\2') + OczekiwanePole(200, f.sciezka().toLatin1()) +
                                  OczekiwanePole(200, f.plik("brak").toLatin1());
    ZapiszPlik(f.plik("Admini/siec.dat"), ustawienia);
    Thisto_f okno;
    m_skrypt.odpowiedzi = {Odpowiedz::Tak};
    ObsluzZdarzenie([&] { okno.FormCreate(); });
    // Yes: local mode from the next start, the restart request, the end; the placeholders stay.
    QVERIFY(m_skrypt.zakonczono);
    QCOMPARE(m_skrypt.komunikaty.size(), 2);
    QVERIFY(
        m_skrypt.komunikaty.at(0).tekst.startsWith(QStringLiteral("Serwer baz danych nie jest dostępny.")));
    QCOMPARE(m_skrypt.komunikaty.at(1).tekst, QStringLiteral("Uruchom ponownie program"));
    // Just the mode byte goes from 2 to 1; both stored folders keep their bytes, so the user can
    // switch back without retyping them.
    QCOMPARE(CzytajPlik(f.plik("Admini/siec.dat")), QByteArray(1, '\1') + ustawienia.mid(1));
    QCOMPARE(okno.ui()->Label4->text(), QStringLiteral("nieznana"));
}

// Widgets need the QApplication this macro creates; the .moc include below it is required because
// the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestHistorii)
#include "tst_historia.moc"
