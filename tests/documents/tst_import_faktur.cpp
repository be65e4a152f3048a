// Invoices imported from small CSV files as accounting programs and spreadsheets write them, and a
// debtor's list kept in its file: read back exactly, a damaged file named with its line, file names
// that stay inside the folder.
#include "documents/dluznicy.h"
#include "documents/import_faktur.h"
#include "folder_testowy.h"
#include "platform/pole_tekstowe.h"

#include <QtTest>

#include <sys/stat.h>

namespace {

QString Wiersz(const WierszImportu &w)
{
    const Faktura &f = w.faktura;
    return QStringLiteral("%1:%2|%3|%4|%5|%6")
        .arg(w.linia)
        .arg(f.numer, f.kwota, f.termin, f.zaplata, f.transakcja);
}

QString Blad(const BladImportu &b)
{
    return QStringLiteral("%1: %2").arg(b.linia).arg(b.powod);
}

} // namespace

class TestImportuFaktur : public QObject
{
    Q_OBJECT

private slots:
    void plik_data();
    void plik();
    void dziesiecTysiecyWierszy();
    void plikiNieDoCzytania();
    void dluznikDokladnie();
    void dluznikUszkodzony_data();
    void dluznikUszkodzony();
    void nazwyPlikow();
    void listaDluznikow();
};

void TestImportuFaktur::plik_data()
{
    QTest::addColumn<QByteArray>("dane");
    QTest::addColumn<QString>("opis"); // separator, encoding, header
    QTest::addColumn<QStringList>("wiersze");
    QTest::addColumn<QStringList>("bledy");

    QTest::newRow("semicolon, Polish header, zł")
        << QByteArray(
               "Nr faktury;Kwota;Termin płatności;Data zapłaty\r\nFV/1;1 234,56 zł;10.01.2024;2024-01-20\r\n")
        << "średnik UTF-8 nagłówek" << QStringList{"2:FV/1|1234.56|2024-01-10|2024-01-20|"} << QStringList();
    QTest::newRow("comma, English header")
        << QByteArray("Invoice number,Amount,Due date,Payment date,Transaction date\n"
                      "INV-1,1234.56,2024-01-10,,2023-12-01\n")
        << "przecinek UTF-8 nagłówek" << QStringList{"2:INV-1|1234.56|2024-01-10||2023-12-01"}
        << QStringList();
    QTest::newRow("tab, no header")
        << QByteArray("FV/1\t1.234,56\t2024-01-10\t\t\nFV/2\t100 PLN\t01.02.2024\t03.02.2024\t15.01.2024\n")
        << "tabulator UTF-8 bez"
        << QStringList{"1:FV/1|1234.56|2024-01-10||", "2:FV/2|100.00|2024-02-01|2024-02-03|2024-01-15"}
        << QStringList();
    QTest::newRow("Windows-1250")
        << DoCp1250(
               QStringLiteral("Numer faktury;Wartość brutto;Termin płatności\nFV/ść;100,00 PLN;2024-01-10\n"))
        << "średnik Windows-1250 nagłówek" << QStringList{"2:FV/ść|100.00|2024-01-10||"} << QStringList();
    QTest::newRow("BOM") << QByteArray("\xEF\xBB\xBFNr faktury;Kwota;Termin\nFV/ż;100;2024-01-10\n")
                         << "średnik UTF-8 nagłówek" << QStringList{"2:FV/ż|100.00|2024-01-10||"}
                         << QStringList();
    QTest::newRow("thousand separators")
        << QByteArray(
               "FV/1;1.234.567,89;2024-01-10\nFV/2;1 234 567,89;2024-01-10\nFV/3;1,234,567.89;2024-01-10\n"
               "FV/4;\"1\xC2\xA0"
               "234,5\";2024-01-10\n")
        << "średnik UTF-8 bez"
        << QStringList{"1:FV/1|1234567.89|2024-01-10||", "2:FV/2|1234567.89|2024-01-10||",
                       "3:FV/3|1234567.89|2024-01-10||", "4:FV/4|1234.50|2024-01-10||"}
        << QStringList();
    QTest::newRow("quoted separator and quotes")
        << QByteArray("Nr faktury,Kwota,Termin\n\"FV/1, korekta\",\"1 234,56\",2024-01-10\n"
                      "\"FV \"\"A\"\"\",100,2024-01-10\n")
        << "przecinek UTF-8 nagłówek"
        << QStringList{"2:FV/1, korekta|1234.56|2024-01-10||", "3:FV \"A\"|100.00|2024-01-10||"}
        << QStringList();
    QTest::newRow("line end inside quotes")
        << QByteArray("Nr,Kwota,Termin\n\"FV\n1\",100,2024-01-10\nFV/2,200,2024-01-11\n")
        << "przecinek UTF-8 nagłówek"
        << QStringList{"2:FV\n1|100.00|2024-01-10||", "4:FV/2|200.00|2024-01-11||"} << QStringList();
    QTest::newRow("empty lines") << QByteArray("FV/1;100;2024-01-10\n\n;;\r\n  \nFV/2;200;2024-01-11")
                                 << "średnik UTF-8 bez"
                                 << QStringList{"1:FV/1|100.00|2024-01-10||", "5:FV/2|200.00|2024-01-11||"}
                                 << QStringList();
    QTest::newRow("bad amount and bad date")
        << QByteArray("Nr;Kwota;Termin\nFV/1;abc;2024-01-10\nFV/2;100;2024-02-30\nFV/3;100,12,5;2024-01-10\n"
                      "FV/4;-100,00;2024-01-10\n;100;2024-01-10\nFV/6;100;2024-01-10\n")
        << "średnik UTF-8 nagłówek" << QStringList{"7:FV/6|100.00|2024-01-10||"}
        << QStringList{"2: nieczytelna kwota „abc”",
                       "3: termin płatności „2024-02-30” nie jest datą RRRR-MM-DD ani DD.MM.RRRR",
                       "4: nieczytelna kwota „100,12,5”", "5: kwota „-100,00” nie jest większa od zera",
                       "6: brak numeru faktury"};
    QTest::newRow("too few fields") << QByteArray("FV/1;100;2024-01-10\nFV/2;100\n") << "średnik UTF-8 bez"
                                    << QStringList{"1:FV/1|100.00|2024-01-10||"}
                                    << QStringList{
                                           "2: za mało pól (2), potrzebne są co najmniej numer, kwota i "
                                           "termin płatności"};
    QTest::newRow("columns in another order")
        << QByteArray(
               "Termin płatności;Kontrahent;Kwota brutto;Nr faktury;Zapłacono\n2024-01-10;ACME;100;FV/1;\n")
        << "średnik UTF-8 nagłówek" << QStringList{"2:FV/1|100.00|2024-01-10||"} << QStringList();
    QTest::newRow("quote left open")
        << QByteArray("Nr;Kwota;Termin\nFV/1;100;2024-01-10\n\"FV/2;200;2024-01-11\nFV/3;300;2024-01-12\n")
        << "średnik UTF-8 nagłówek" << QStringList{"2:FV/1|100.00|2024-01-10||"}
        << QStringList{"3: cudzysłów otwarty w tej linii nie jest zamknięty do końca pliku"};
    QTest::newRow("sep= line") << QByteArray("sep=,\r\nNr,Kwota,Termin\r\nFV/1,\"100,50\",2024-01-10\r\n")
                               << "przecinek UTF-8 nagłówek" << QStringList{"3:FV/1|100.50|2024-01-10||"}
                               << QStringList();
}

void TestImportuFaktur::plik()
{
    QFETCH(QByteArray, dane);
    const WynikImportu w = CzytajFakturyCsv(dane);
    QVERIFY2(w.blad.isEmpty(), qPrintable(w.blad));
    QTEST(QStringLiteral("%1 %2 %3")
              .arg(NazwaSeparatora(w.separator), w.kodowanie,
                   w.naglowek ? QStringLiteral("nagłówek") : QStringLiteral("bez")),
          "opis");
    QStringList wiersze, bledy;
    for (const WierszImportu &r : w.wiersze)
        wiersze << Wiersz(r);
    for (const BladImportu &b : w.bledy)
        bledy << Blad(b);
    QTEST(wiersze, "wiersze");
    QTEST(bledy, "bledy");
}

void TestImportuFaktur::dziesiecTysiecyWierszy()
{
    // A file of 10 000 invoices as a spreadsheet saves it: every row read, in order.
    QByteArray dane = "Nr faktury;Kwota;Termin płatności;Data zapłaty\r\n";
    for (int i = 1; i <= 10000; ++i)
        dane += QStringLiteral("FV/%1/2024;%2,%3 zł;%4;\r\n")
                    .arg(i)
                    .arg(1000 + i)
                    .arg(i % 100, 2, 10, QLatin1Char('0'))
                    .arg(QDate(2024, 1, 1).addDays(i % 300).toString(QStringLiteral("dd.MM.yyyy")))
                    .toUtf8();
    const WynikImportu w = CzytajFakturyCsv(dane);
    QVERIFY(w.bledy.isEmpty());
    QCOMPARE(w.wiersze.size(), 10000);
    QCOMPARE(Wiersz(w.wiersze.last()), QStringLiteral("10001:FV/10000/2024|11000.00|2024-04-10||"));
}

void TestImportuFaktur::plikiNieDoCzytania()
{
    FolderTestowy f;
    // A folder and a FIFO are no files to read (and the FIFO does not block); one message each.
    const auto blad = [](const QString &sciezka) {
        try {
            ImportujFakturyCsv(sciezka);
        } catch (const BladProgramu &b) {
            return b.tekst();
        }
        return QStringLiteral("<read>");
    };
    QDir().mkdir(f.plik(QStringLiteral("folder.csv")));
    QCOMPARE(blad(f.plik(QStringLiteral("folder.csv"))),
             QStringLiteral("File not found\n") + f.plik("folder.csv"));
    QCOMPARE(::mkfifo(QFile::encodeName(f.plik(QStringLiteral("fifo.csv"))).constData(), 0600), 0);
    QCOMPARE(blad(f.plik(QStringLiteral("fifo.csv"))),
             QStringLiteral("File not found\n") + f.plik("fifo.csv"));
    ZapiszPlik(f.plik(QStringLiteral("duzy.csv")), QByteArray(NajwiekszyPlikImportu + 1, ';'));
    QVERIFY(
        blad(f.plik(QStringLiteral("duzy.csv"))).startsWith(QStringLiteral("Plik jest większy niż 16 MB")));
    // Nothing that splits into columns.
    ZapiszPlik(f.plik(QStringLiteral("jedna.csv")), "abc\ndef\n");
    QVERIFY(ImportujFakturyCsv(f.plik(QStringLiteral("jedna.csv")))
                .blad.startsWith(QStringLiteral("Nie rozpoznano separatora")));
    ZapiszPlik(f.plik(QStringLiteral("bez_kwoty.csv")), "Nr faktury;Termin;Uwagi\nFV/1;2024-01-10;x\n");
    QCOMPARE(ImportujFakturyCsv(f.plik(QStringLiteral("bez_kwoty.csv"))).blad,
             QStringLiteral("W wierszu nagłówka (linia 1) brak kolumny z kwotą."));
}

void TestImportuFaktur::dluznikDokladnie()
{
    FolderTestowy f;
    Dluznik d;
    d.nazwa = QStringLiteral("Łódzka Hurtownia \"Ćma\" Sp. z o.o.");
    d.adres1 = QStringLiteral("ul. Tab\tulowa 1\\2");
    d.adres2 = QStringLiteral("90-001 Łódź\r\nPolska");
    d.nip = QStringLiteral("725-000-00-00");
    d.rachunek = QStringLiteral("61 1090 1014 0000 0712 1981 2874");
    d.faktury = {
        {"FV/1", "1 234,56 zł", "10.01.2024", "", "2023-12-01"}, Faktura(), {"FV\\2", "abc", "", "", ""}};
    const QString plik = PlikDluznika(f.sciezka(), d.nazwa);
    ZapiszDluznika(plik, d);
    QCOMPARE(CzytajDluznika(plik), d);
    QCOMPARE(DluznikDoBajtow(CzytajDluznika(plik)), CzytajPlik(plik));
}

void TestImportuFaktur::dluznikUszkodzony_data()
{
    QTest::addColumn<QByteArray>("dane");
    QTest::addColumn<QString>("powod");
    const QByteArray glowa = "razarad-dluznik 1\nnazwa\tA\nadres1\t\nadres2\t\nnip\t\nrachunek\t\n";
    QTest::newRow("cut short") << glowa + "faktura\tFV/1\t100\t2024-01-10\t\t\nkoniec\t1"
                               << "linia 8: plik urwany";
    QTest::newRow("a row lost") << glowa + "faktura\tFV/1\t100\t2024-01-10\t\t\nkoniec\t2\n"
                                << "linia 8: liczba faktur 1 zamiast 2";
    QTest::newRow("no end line") << glowa + "faktura\tFV/1\t100\t2024-01-10\t\t\n"
                                 << "linia 8: plik urwany";
    QTest::newRow("field missing") << glowa + "faktura\tFV/1\t100\t2024-01-10\t\nkoniec\t1\n"
                                   << "linia 7: oczekiwano „faktura” z 5 polami";
    QTest::newRow("bad escape") << glowa + "faktura\tFV\\x1\t100\t2024-01-10\t\t\nkoniec\t1\n"
                                << "linia 7: błędny znak „\\”";
    QTest::newRow("another file") << QByteArray("Nr;Kwota\n") << "linia 1: to nie jest plik listy dłużnika";
    QTest::newRow("empty") << QByteArray() << "linia 1: plik urwany";
    QTest::newRow("not UTF-8") << QByteArray("razarad-dluznik 1\nnazwa\t\xB3\xF3\n")
                               << "linia 1: tekst nie jest w UTF-8";
    // An editor that turned the line ends into CR LF.
    QTest::newRow("CR LF") << QByteArray("razarad-dluznik 1\nnazwa\tA\r\nadres1\t\n")
                           << "linia 2: znak powrotu karetki poza zapisem „\\r”";
    QTest::newRow("lines after the end") << glowa + "koniec\t0\nfaktura\tFV/1\t100\t2024-01-10\t\t\n"
                                         << "linia 8: dane po wierszu końca";
}

void TestImportuFaktur::dluznikUszkodzony()
{
    QFETCH(QByteArray, dane);
    QFETCH(QString, powod);
    try {
        DluznikZBajtow(dane, QStringLiteral("/x/a.dluznik"));
        QFAIL("a damaged file was read");
    } catch (const BladPlikuDluznika &b) {
        QCOMPARE(b.tekst(),
                 QStringLiteral("Plik dłużnika jest uszkodzony (%1) i nie został wczytany:\n/x/a.dluznik")
                     .arg(powod));
    }
}

void TestImportuFaktur::nazwyPlikow()
{
    const QString a = NazwaPlikuDluznika(QStringLiteral("Łódź Sp. z o.o."));
    QVERIFY2(QRegularExpression(QStringLiteral("^lodz-sp-z-o-o-[0-9a-f]{8}\\.dluznik$")).match(a).hasMatch(),
             qPrintable(a));
    // A name can never lead out of the folder, and names that differ only in case keep their own files.
    const QString b = NazwaPlikuDluznika(QStringLiteral("../../etc/passwd"));
    QVERIFY2(!b.contains(QLatin1Char('/')) && b.startsWith(QStringLiteral("etc-passwd-")), qPrintable(b));
    QVERIFY(NazwaPlikuDluznika(QStringLiteral("ACME")) != NazwaPlikuDluznika(QStringLiteral("Acme")));
    QVERIFY(NazwaPlikuDluznika(QStringLiteral("!!!")).startsWith(QStringLiteral("dluznik-")));
    QCOMPARE(NazwaPlikuDluznika(QString(200, QLatin1Char('x'))).size(), 40 + 1 + 8 + 8);
}

void TestImportuFaktur::listaDluznikow()
{
    FolderTestowy f;
    for (const char *nazwa : {"Zeta", "Alfa"}) {
        Dluznik d;
        d.nazwa = QString::fromUtf8(nazwa);
        ZapiszDluznika(PlikDluznika(f.sciezka(), d.nazwa), d);
    }
    ZapiszPlik(f.plik(QStringLiteral("RAZARAD/uszkodzony-00000000.dluznik")), "nie ten plik\n");
    const QVector<ZapisanyDluznik> lista = ListaDluznikow(f.sciezka());
    QCOMPARE(lista.size(), 2);
    QCOMPARE(lista[0].nazwa, QStringLiteral("Alfa"));
    QCOMPARE(lista[1].plik, PlikDluznika(f.sciezka(), QStringLiteral("Zeta")));
}

QTEST_GUILESS_MAIN(TestImportuFaktur)
#include "tst_import_faktur.moc"
