// Every printout through Qt's real print dialog into a PDF file, as a user without a printer makes
// it: the PDF choice, a typed file name, "Print". The file is read back with pdftotext.
#include "dialog_wydruku.h"
#include "wydruki_testowe.h"

#include <QtTest>

#include <csignal>
#include <sys/resource.h>

// Prints four printouts from the application's windows into PDF files through Qt's print dialog,
// then makes two PDF jobs fail. The first four tests set prawdziwyDialog, create UzytkownikDialogu
// before the click that prints, and check the page count and text read back from the file. The
// last two set plikPdf instead, so the platform hands over a PDF job with no dialog, and they
// check the recorded errors and what is left on disk. Each test builds its own OknaWydrukow, so no
// window or folder carries over.
class TestWydrukowPdf : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void wyliczenie();
    void zestawienie();
    void tabela();
    void notatnik();
    void nieudanyZapisPdf();
    void pelnyDysk();
};

void TestWydrukowPdf::initTestCase()
{
    // QtTest runs none of the tests once initTestCase fails, so a missing tool gives this one
    // message instead of several unreadable PDFs.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QFAIL("pdftotext is missing: scripts/pakiety.sh installs poppler-utils");
}

void TestWydrukowPdf::wyliczenie()
{
    OknaWydrukow t;
    t.skrypt.prawdziwyDialog = true;
    // 26 entries of 31 days each give the 806 days of delay expected in the text below.
    t.Wynik(26);
    t.ui().sb18->click();
    Ui::Tfirma_f &f = *t.firma->ui();
    f.firma1->setText(QStringLiteral("Przedsiębiorstwo Łąka"));
    f.odbiorca1->setText(QStringLiteral("Zażółć gęślą jaźń"));
    const QString pdf = t.folder.plik(QStringLiteral("wyliczenie.pdf"));
    UzytkownikDialogu uzytkownik(pdf);
    f.SpeedButton2->click();
    QVERIFY(uzytkownik.widzial);
    QVERIFY(t.skrypt.bledy.isEmpty());
    QCOMPARE(Strony(pdf), 2);
    const QString tekst = Tekst(pdf);
    for (const char *oczekiwany :
         {"Wyliczenie odsetek", "Wystawca dokumentu:", "Przedsiębiorstwo Łąka", "Zażółć gęślą jaźń",
          "11.25 %", "Łączna kwota wyliczonych odsetek wynosi 123.45", "Łącznie dni zwłoki 806",
          "Wydruku rozliczenia dokonano"})
        QVERIFY2(tekst.contains(QString::fromUtf8(oczekiwany)), oczekiwany);
}

void TestWydrukowPdf::zestawienie()
{
    OknaWydrukow t;
    t.skrypt.prawdziwyDialog = true;
    t.Pamiec(61);
    // Must follow Pamiec, which writes "uwaga 61" into this cell. Row 61 is the last, so finding
    // the note shows that the printout reached its end; 61 rows of 100.00 give the 6100.00.
    t.okno->pam.ustawKomorke(6, 61, QStringLiteral("uwagi: źdźbło"));
    t.ui().SpeedButton2->click();
    const QString pdf = t.folder.plik(QStringLiteral("zestawienie.pdf"));
    UzytkownikDialogu uzytkownik(pdf);
    t.firma->ui()->SpeedButton2->click();
    QVERIFY(uzytkownik.widzial);
    QVERIFY(t.skrypt.bledy.isEmpty());
    QCOMPARE(Strony(pdf), 2);
    const QString tekst = Tekst(pdf);
    for (const char *oczekiwany : {"Zestawienie wyliczonych odsetek.", "Liczba dni", "uwagi: źdźbło",
                                   "6100.00", "Wydruku tabeli dokonano"})
        QVERIFY2(tekst.contains(QString::fromUtf8(oczekiwany)), oczekiwany);
}

void TestWydrukowPdf::tabela()
{
    OknaWydrukow t;
    t.skrypt.prawdziwyDialog = true;
    // Row w starts w months after 2000-01-01, so the last one (w = 30) starts on 2002-07-01. The
    // row before it ends on 2002-06-30, so that date comes from the last row alone.
    t.Tabela(31);
    t.ui().r1->setText(QStringLiteral("Odsetki ustawowe za opóźnienie"));
    t.okno->Timer1Timer();
    const QString pdf = t.folder.plik(QStringLiteral("tabela.pdf"));
    UzytkownikDialogu uzytkownik(pdf);
    t.ui().sb1->click();
    QVERIFY(uzytkownik.widzial);
    QVERIFY(t.skrypt.bledy.isEmpty());
    QCOMPARE(Strony(pdf), 2);
    const QString tekst = Tekst(pdf);
    for (const char *oczekiwany : {"Odsetki ustawowe za opóźnienie", "Obowiązują od", "Stawka procentowa",
                                   "2002-07-01", "Wydruku tabeli dokonano"})
        QVERIFY2(tekst.contains(QString::fromUtf8(oczekiwany)), oczekiwany);
}

void TestWydrukowPdf::notatnik()
{
    OknaWydrukow t;
    t.skrypt.prawdziwyDialog = true;
    QStringList linie;
    for (int i = 1; i <= 52; ++i)
        linie.append(QStringLiteral("wiersz %1 zażółć").arg(i));
    ZapiszPlik(t.folder.plik(QStringLiteral("RAZARAD/siec.dat")),
               QStringEncoder("windows-1250").encode(linie.join(QStringLiteral("\r\n"))));
    t.ui().Osieci1->trigger();
    const QString pdf = t.folder.plik(QStringLiteral("notatnik.pdf"));
    UzytkownikDialogu uzytkownik(pdf);
    t.notatnik->ui()->SpeedButton3->click();
    QVERIFY(uzytkownik.widzial);
    QVERIFY(t.skrypt.bledy.isEmpty());
    QCOMPARE(Strony(pdf), 2);
    const QString tekst = Tekst(pdf);
    QVERIFY(tekst.contains(QStringLiteral("Informacje o wersji sieciowej.")));
    // The word after the number keeps "wiersz 10" from matching here.
    QVERIFY(tekst.contains(QStringLiteral("wiersz 1 zażółć")));
    QVERIFY(tekst.contains(QStringLiteral("wiersz 52 zażółć")));
}

void TestWydrukowPdf::nieudanyZapisPdf()
{
    OknaWydrukow t;
    // The test never creates the folder "brak", so the file cannot be opened for writing.
    t.skrypt.plikPdf = t.folder.plik(QStringLiteral("brak/tabela.pdf"));
    t.Tabela(3);
    t.ui().sb1->click();
    QCOMPARE(t.skrypt.bledy,
             QStringList{QStringLiteral("Nie można zapisać pliku PDF.\n") + t.skrypt.plikPdf});
    QVERIFY(!QFile::exists(t.skrypt.plikPdf));
}

void TestWydrukowPdf::pelnyDysk()
{
    OknaWydrukow t;
    t.skrypt.plikPdf = t.folder.plik(QStringLiteral("tabela.pdf"));
    ZapiszPlik(t.skrypt.plikPdf, "poprzedni wydruk");
    t.Tabela(31);
    // A file-size limit makes the disk full for this process.
    rlimit przed{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &przed), 0);
    // A write past the limit raises SIGXFSZ, which ends the process by default. Ignored, it lets
    // the write fail with an error the program can report.
    const auto sygnal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = przed;
    // Only the soft limit drops; with the hard one untouched, the old value can be put back
    // without privileges.
    limit.rlim_cur = 4096;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &limit), 0);
    t.ui().sb1->click();
    // Restored before the checks, because a failing QCOMPARE returns at once and would leave later
    // file writes limited.
    setrlimit(RLIMIT_FSIZE, &przed);
    std::signal(SIGXFSZ, sygnal);

    QCOMPARE(t.skrypt.bledy, QStringList{QStringLiteral("Disk full\n") + t.skrypt.plikPdf});
    QCOMPARE(CzytajPlik(t.skrypt.plikPdf), QByteArray("poprzedni wydruk"));
    const QStringList pliki = QDir(t.folder.sciezka()).entryList(QDir::Files);
    QVERIFY2(pliki.filter(QStringLiteral(".tmp")).isEmpty(), qPrintable(pliki.join(QLatin1Char(' '))));

    // Without the limit the same printout replaces the old file.
    t.ui().sb1->click();
    // The list still holds the first error, so a size of 1 means the second printout added none.
    QCOMPARE(t.skrypt.bledy.size(), 1);
    QVERIFY(Tekst(t.skrypt.plikPdf).contains(QStringLiteral("Obowiązują od")));
    QCOMPARE(QDir(t.folder.sciezka()).entryList(QDir::Files), pliki);
}

QTEST_MAIN(TestWydrukowPdf)
#include "tst_wydruki_pdf.moc"
