// Invoices imported from small CSV files as accounting programs and spreadsheets write them, and a
// debtor's list kept in its file: read back exactly, a damaged file named with its line, file names
// that stay inside the folder.
#include "documents/dluznicy.h"
#include "documents/import_faktur.h"
#include "folder_testowy.h"
#include "platform/pole_tekstowe.h"

#include <QElapsedTimer>
#include <QtTest>

#include <sys/stat.h>

namespace {

// The line number goes in through an arg() call of its own and the five texts through one shared
// call, which puts them in at once. An invoice text holding something like "%3" is therefore not
// taken for a place marker. An empty date still leaves its bar, so "2:FV/1|100.00|2024-01-10||" is
// a row with neither payment nor transaction date.
QString Wiersz(const WierszImportu &w)
{
    const Faktura &f = w.faktura;
    return QStringLiteral("%1:%2|%3|%4|%5|%6")
        .arg(w.linia)
        .arg(f.numer, f.kwota, f.termin, f.zaplata, f.transakcja);
}

// Gives the file line and the reason, the form in which the expected refusals are written in
// plik_data().
QString Blad(const BladImportu &b)
{
    return QStringLiteral("%1: %2").arg(b.linia).arg(b.powod);
}

// The records as the reader splits them, the bytes given in pieces of `porcja`.
QStringList Rekordy(const QByteArray &dane, qint64 porcja)
{
    // Small values of `porcja` force the reader to join lines and letters across pieces, while the
    // total size and byte limit stay the same for every piece size.
    CzytnikCsv c(CzytnikCsv::ZBajtow(dane, porcja), dane.size(), NajwiekszyPlikImportu);
    // The separator has to be found before the first record is split. It also becomes the list's
    // first entry, so two runs that chose different separators compare unequal.
    QStringList wynik{c.wykryjSeparator({})};
    RekordCsv r;
    while (c.nastepny(r))
        wynik << QString::number(r.linia) + QLatin1Char(':') + r.pola.join(QLatin1Char('|'));
    // The encoding's description can name the Windows-1250 lines met on the way, so it is asked
    // for after the last record.
    return wynik << c.kodowanie();
}

} // namespace

// QtTest runs the private slots in the order declared, and a slot with a `_data` twin once per row
// of that twin. Wherever files are needed the test makes its own FolderTestowy, so no test depends
// on what another left behind.
class TestImportuFaktur : public QObject
{
    Q_OBJECT

private slots:
    void plik_data();
    void plik();
    void kodowania_data();
    void kodowania();
    void kolumnyNaglowka_data();
    void kolumnyNaglowka();
    void przypisanieUzytkownika();
    void przypisaniaZapamietane();
    void dziesiecTysiecyWierszy();
    void milionWierszy();
    void przerwanieIGranicaBajtow();
    void plikiNieDoCzytania();
    void dluznikDokladnie();
    void dluznikUszkodzony_data();
    void dluznikUszkodzony();
    void nazwyPlikow();
    void listaDluznikow();
};

// Rows here must be files that can be read at least in part, since plik() demands an empty `blad`.
// Files refused as a whole belong in plikiNieDoCzytania().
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
    // Without a header the columns are taken by position: number, amount, due date, payment date,
    // transaction date. Line numbers then start at 1 with the first invoice.
    QTest::newRow("tab, no header")
        << QByteArray("FV/1\t1.234,56\t2024-01-10\t\t\nFV/2\t100 PLN\t01.02.2024\t03.02.2024\t15.01.2024\n")
        << "tabulator UTF-8 bez"
        << QStringList{"1:FV/1|1234.56|2024-01-10||", "2:FV/2|100.00|2024-02-01|2024-02-03|2024-01-15"}
        << QStringList();
    // The single bytes for ś and ć are not valid UTF-8 here, which is what makes the reader turn
    // to Windows-1250.
    QTest::newRow("Windows-1250")
        << DoCp1250(
               QStringLiteral("Numer faktury;Wartość brutto;Termin płatności\nFV/ść;100,00 PLN;2024-01-10\n"))
        << "średnik Windows-1250 nagłówek" << QStringList{"2:FV/ść|100.00|2024-01-10||"} << QStringList();
    // The three marker bytes must not become part of the first column's name, or "Nr faktury"
    // would no longer be matched exactly.
    QTest::newRow("BOM") << QByteArray("\xEF\xBB\xBFNr faktury;Kwota;Termin\nFV/ż;100;2024-01-10\n")
                         << "średnik UTF-8 nagłówek" << QStringList{"2:FV/ż|100.00|2024-01-10||"}
                         << QStringList();
    // The last mark decides the decimals, so 1.234.567,89 and 1,234,567.89 are the same amount.
    // The fourth row groups with a no-break space and has one decimal, padded to 1234.50. Its
    // literal is split after \xA0 because the digits that follow would otherwise be read as part
    // of the hex escape.
    QTest::newRow("thousand separators")
        << QByteArray(
               "FV/1;1.234.567,89;2024-01-10\nFV/2;1 234 567,89;2024-01-10\nFV/3;1,234,567.89;2024-01-10\n"
               "FV/4;\"1\xC2\xA0"
               "234,5\";2024-01-10\n")
        << "średnik UTF-8 bez"
        << QStringList{"1:FV/1|1234567.89|2024-01-10||", "2:FV/2|1234567.89|2024-01-10||",
                       "3:FV/3|1234567.89|2024-01-10||", "4:FV/4|1234.50|2024-01-10||"}
        << QStringList();
    // A comma inside quotes stays in the field, and a doubled quote stands for one: "FV ""A""" is
    // read as FV "A".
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
    // The two last dates may be missing altogether, but a row with fewer than three fields cannot
    // hold what an invoice needs.
    QTest::newRow("too few fields") << QByteArray("FV/1;100;2024-01-10\nFV/2;100\n") << "średnik UTF-8 bez"
                                    << QStringList{"1:FV/1|100.00|2024-01-10||"}
                                    << QStringList{
                                           "2: za mało pól (2), potrzebne są co najmniej numer, kwota i "
                                           "termin płatności"};
    // The header decides where fields are: the amount comes from the third column and the number
    // from the fourth, and "Kontrahent" is ignored.
    QTest::newRow("columns in another order")
        << QByteArray(
               "Termin płatności;Kontrahent;Kwota brutto;Nr faktury;Zapłacono\n2024-01-10;ACME;100;FV/1;\n")
        << "średnik UTF-8 nagłówek" << QStringList{"2:FV/1|100.00|2024-01-10||"} << QStringList();
    QTest::newRow("quote left open")
        << QByteArray("Nr;Kwota;Termin\nFV/1;100;2024-01-10\n\"FV/2;200;2024-01-11\nFV/3;300;2024-01-12\n")
        << "średnik UTF-8 nagłówek" << QStringList{"2:FV/1|100.00|2024-01-10||"}
        << QStringList{"3: cudzysłów otwarty w tej linii nie jest zamknięty do końca pliku"};
    // Several columns compete for one field here. The gross 1230.00 must win over the net 1000.00,
    // "Data zapłaty" over the sum in "Zapłacono", and the sale date 2024-01-01 over the issue date
    // 2024-01-02. In the second row the payment date stays empty although "Zapłacono" holds 0,00.
    QTest::newRow("accounting program's export")
        << QByteArray("Numer;Kontrahent;Data wystawienia;Data sprzedaży;Termin płatności;Kwota netto;"
                      "Kwota brutto;Zapłacono;Pozostało;Data zapłaty;Status\r\n"
                      "FV/1/2024;ACME;2024-01-02;2024-01-01;2024-01-16;1 000,00;1 230,00;1 230,00;0,00;"
                      "2024-01-20;zapłacona\r\n"
                      "FV/2/2024;ACME;2024-01-05;2024-01-05;2024-01-19;100,00;123,00;0,00;123,00;;\r\n")
        << "średnik UTF-8 nagłówek"
        << QStringList{"2:FV/1/2024|1230.00|2024-01-16|2024-01-20|2024-01-01",
                       "3:FV/2/2024|123.00|2024-01-19||2024-01-05"}
        << QStringList();
    // Line numbers count the file's lines, a CR LF inside quotes too.
    QTest::newRow("CR LF inside quotes, a later bad row")
        << QByteArray("Nr;Kwota;Termin\r\n\"FV\r\n1\";100;2024-01-10\r\nFV/2;100;2024-01-11\r\n"
                      "FV/3;abc;2024-01-12\r\n\"FV/4\";\"1\r\n00\";2024-01-12\r\nFV/5;5;x\r\n")
        << "średnik UTF-8 nagłówek"
        << QStringList{"2:FV\r\n1|100.00|2024-01-10||", "4:FV/2|100.00|2024-01-11||"}
        << QStringList{"5: nieczytelna kwota „abc”", "6: nieczytelna kwota „1\r\n00”",
                       "8: termin płatności „x” nie jest datą RRRR-MM-DD ani DD.MM.RRRR"};
    // Two separators and 300 more make 303 fields, above the limit of 256. The refusal covers that
    // line alone, and the next is read as usual.
    QTest::newRow("too many fields") << QByteArray("FV/1;100;2024-01-10" + QByteArray(300, ';') +
                                                   "\nFV/2;100;2024-01-10\n")
                                     << "średnik UTF-8 bez" << QStringList{"2:FV/2|100.00|2024-01-10||"}
                                     << QStringList{"1: więcej niż 256 pól"};
    QTest::newRow("sep= line") << QByteArray("sep=,\r\nNr,Kwota,Termin\r\nFV/1,\"100,50\",2024-01-10\r\n")
                               << "przecinek UTF-8 nagłówek" << QStringList{"3:FV/1|100.50|2024-01-10||"}
                               << QStringList();
}

// QTEST compares a value with the column of that name in the current data row. Both lists are
// compared in full, so an extra row or refusal fails as surely as a missing one.
void TestImportuFaktur::plik()
{
    QFETCH(QByteArray, dane);
    const WynikImportu w = CzytajFakturyCsv(dane);
    // `blad` is set when the file as a whole cannot be read, while `bledy` holds the refusals of
    // single rows and is compared further down.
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
    // A CR LF or a letter split between two pieces of the file changes nothing.
    QCOMPARE(Rekordy(dane, 1), Rekordy(dane, 64 * 1024));
}

void TestImportuFaktur::kodowania_data()
{
    QTest::addColumn<QByteArray>("dane");
    QTest::addColumn<QString>("kodowanie");
    QTest::addColumn<QStringList>("wiersze");

    // Kept as UTF-8 bytes so that it can be joined with lines in either encoding. The Windows-1250
    // row has to decode it first and encode it again.
    const QByteArray naglowek = "Nr faktury;Kwota;Termin płatności\n";
    const QString w1 = QStringLiteral("FV/Łódź/1;100;2024-01-10\n");
    const QString w2 = QStringLiteral("FV/Łódź/2;200;2024-01-11\n");
    const QStringList oba{"2:FV/Łódź/1|100.00|2024-01-10||", "3:FV/Łódź/2|200.00|2024-01-11||"};
    QTest::newRow("UTF-8") << naglowek + w1.toUtf8() + w2.toUtf8() << "UTF-8" << oba;
    QTest::newRow("Windows-1250") << DoCp1250(QString::fromUtf8(naglowek) + w1 + w2) << "Windows-1250" << oba;
    QTest::newRow("BOM, then Windows-1250 lines") << "\xEF\xBB\xBF" + naglowek + DoCp1250(w1 + w2)
                                                  << "UTF-8 i Windows-1250 (w Windows-1250 linie 2–3)" << oba;
    // The UTF-8 header keeps its names (not "brak kolumny z terminem płatności"); a quoted line end
    // joins lines of one encoding.
    QTest::newRow("mixed lines") << naglowek + DoCp1250(w1) + w2.toUtf8() +
                                        DoCp1250(QStringLiteral("\"FV/ś\nż\";300;2024-01-12\n"))
                                 << "UTF-8 i Windows-1250 (w Windows-1250 linie 2, 4–5)"
                                 << (oba + QStringList{"4:FV/ś\nż|300.00|2024-01-12||"});
}

void TestImportuFaktur::kodowania()
{
    QFETCH(QByteArray, dane);
    const WynikImportu w = CzytajFakturyCsv(dane);
    // A header decoded wrongly would show up as a missing column, so `brakKolumny` is checked too
    // and printed when the test fails.
    QVERIFY2(w.blad.isEmpty() && w.brakKolumny.isEmpty(), qPrintable(w.blad + w.brakKolumny));
    QTEST(w.kodowanie, "kodowanie");
    QStringList wiersze;
    for (const WierszImportu &r : w.wiersze)
        wiersze << Wiersz(r);
    QTEST(wiersze, "wiersze");
    QVERIFY(w.bledy.isEmpty());
}

// The vector is indexed by field and holds the column's index from 0, or -1 when no column fits.
// {4, 3, 2, 1, 0} means the number is in the fifth column and the transaction date in the first.
void TestImportuFaktur::kolumnyNaglowka_data()
{
    QTest::addColumn<QString>("naglowek");
    // Numer, Kwota, Termin, Zaplata, Transakcja.
    QTest::addColumn<QVector<int>>("kolumny");
    QTest::newRow("the list's own names")
        << "Data transakcji;Data zapłaty;Termin płatności;Kwota;Nr faktury" << QVector<int>{4, 3, 2, 1, 0};
    // "Zapłacono" and "Kwota netto" only contain a field's word; the exact names win wherever they stand.
    QTest::newRow("exact after partial")
        << "Nr faktury;Kwota netto;Zapłacono;Kwota brutto;Termin;Data zapłaty;Data sprzedaży"
        << QVector<int>{0, 3, 4, 5, 6};
    // With no exact name, a name that contains the field's word is enough. "Wartość netto" is
    // passed over for "Kwota brutto PLN" in column 2, and the transaction date finds nothing and
    // stays -1.
    QTest::newRow("partial names only")
        << "Numer faktury sprzedaży;Wartość netto;Kwota brutto PLN;Termin płatności faktury;Zapłacono dnia"
        << QVector<int>{0, 2, 3, 4, -1};
    // "Kwota" stands in the name, but a net sum must not be taken for the invoice's amount even
    // when there is no other candidate.
    QTest::newRow("net amount is no amount") << "Nr;Kwota netto;Termin" << QVector<int>{0, -1, 2, -1, -1};
    // "Termin zapłaty" holds words of both dates. It counts as the due date, column 0, and leaves
    // the payment date without a column.
    QTest::newRow("due date named with payment")
        << "Termin zapłaty;Nr;Kwota" << QVector<int>{1, 2, 0, -1, -1};
    // "Payment due date" is the due date despite its first word; the payment date is "Date paid".
    QTest::newRow("English") << "Invoice No.;Gross amount;Payment due date;Date paid;Sale date"
                             << QVector<int>{0, 1, 2, 3, 4};
}

// Calls the recognition of names directly, with no file, separator or encoding involved.
void TestImportuFaktur::kolumnyNaglowka()
{
    QFETCH(QString, naglowek);
    QTEST(RozpoznajKolumny(PolaFaktur(), naglowek.split(QLatin1Char(';'))), "kolumny");
}

void TestImportuFaktur::przypisanieUzytkownika()
{
    // A header the program does not know: read as data until the user says it is a header and which
    // column holds which field.
    const QByteArray dane = "Dok;Suma;Płatne do;Uwagi\nA/1;100;2024-01-10;\nA/2;200;10.02.2024;\n";
    WynikImportu w = CzytajFakturyCsv(dane);
    // The unknown header is taken for a data row and refused, which accounts for the one error.
    // With no names to show, the columns are called by their position.
    QVERIFY(!w.naglowek);
    QCOMPARE(w.bledy.size(), 1);
    QCOMPARE(w.kolumny, (QStringList{"Kolumna 1", "Kolumna 2", "Kolumna 3", "Kolumna 4"}));

    OpcjeImportu opcje;
    opcje.naglowek = true;
    // In the order of the fields: columns 0, 1 and 2 hold number, amount and due date, and -1
    // leaves both other dates unread. "Uwagi" is assigned to nothing.
    opcje.przypisanie = QVector<int>{0, 1, 2, -1, -1};
    w = CzytajFakturyCsv(dane, opcje);
    QVERIFY(w.naglowek && w.bledy.isEmpty());
    QCOMPARE(w.zrodlo, ZrodloPrzypisania::Uzytkownika);
    QCOMPARE(w.kolumny, (QStringList{"Dok", "Suma", "Płatne do", "Uwagi"}));
    QCOMPARE(Wiersz(w.wiersze[1]), QStringLiteral("3:A/2|200.00|2024-02-10||"));
    // The key ignores letter case, spaces around a name and Polish diacritics, so a choice kept
    // for one spelling of the header is found again for another.
    QCOMPARE(w.kluczNaglowka, KluczNaglowka({"DOK", " suma ", "Platne do", "Uwagi"}));

    // A needed field left without a column reads nothing and says which.
    opcje.przypisanie = QVector<int>{0, -1, 2, -1, -1};
    w = CzytajFakturyCsv(dane, opcje);
    QCOMPARE(w.brakKolumny, QStringLiteral("W wierszu nagłówka (linia 1) brak kolumny z kwotą."));
    QVERIFY(w.wiersze.isEmpty() && w.bledy.isEmpty());
}

void TestImportuFaktur::przypisaniaZapamietane()
{
    FolderTestowy f;
    const QString plik = f.plik(QStringLiteral("RAZARAD/kolumny_csv.txt"));
    const QByteArray dane = "Dok;Suma;Płatne do;Zapłacono\nA/1;100;2024-01-10;2024-01-05\n";
    // The key must come from the same names as the header in `dane`, since it is what ties the
    // kept choice to the file.
    const QString klucz = KluczNaglowka(QStringLiteral("Dok;Suma;Płatne do;Zapłacono").split(';'));
    // Another kind's choice for the same header, and a damaged line, stay apart.
    ZapiszPlik(plik, "razarad-kolumny 1\nwyciag\t" + klucz.toLatin1() + "\tkwota=3\nfaktury\tzly\tkwota=x\n");
    // Column 3 is given to the transaction date on purpose, although its name "Zapłacono" speaks
    // of payment. The result below can then show that the kept choice was used and not the names.
    PrzypisaniaKolumn::Zapamietaj(plik, RodzajImportuFaktur, klucz, PolaFaktur(), {0, 1, 2, -1, 3});

    const PrzypisaniaKolumn zapamietane = PrzypisaniaKolumn::Wczytaj(plik);
    // The kept line gives the amount alone, so the fields it does not mention come back as -1.
    QCOMPARE(zapamietane.dla(QStringLiteral("wyciag"), klucz, PolaFaktur()),
             std::optional<QVector<int>>({-1, 3, -1, -1, -1}));
    OpcjeImportu opcje;
    // The options hold a pointer, so `zapamietane` has to live until the reading is done.
    opcje.zapamietane = &zapamietane;
    const WynikImportu w = CzytajFakturyCsv(dane, opcje);
    QVERIFY(w.naglowek);
    QCOMPARE(w.zrodlo, ZrodloPrzypisania::Zapamietane);
    // 2024-01-05 lands in the last place, the transaction date, and the payment date before it is
    // empty, just as the kept choice says.
    QCOMPARE(Wiersz(w.wiersze.value(0)), QStringLiteral("2:A/1|100.00|2024-01-10||2024-01-05"));
    // Saving writes the file anew in a fixed order: the fields by name, and "faktury" ahead of
    // "wyciag" although it was added later. The other kind's line survives and the damaged one is
    // gone.
    QCOMPARE(CzytajPlik(plik), "razarad-kolumny 1\nfaktury\t" + klucz.toLatin1() +
                                   "\tkwota=1,numer=0,termin=2,transakcja=3,zaplata=-1\nwyciag\t" +
                                   klucz.toLatin1() + "\tkwota=3\n");
}

void TestImportuFaktur::dziesiecTysiecyWierszy()
{
    // A file of 10 000 invoices as a spreadsheet saves it: every row read, in order.
    QByteArray dane = "Nr faktury;Kwota;Termin płatności;Data zapłaty\r\n";
    // The values follow from i, so a row lost or moved would show in the last one.
    for (int i = 1; i <= 10000; ++i)
        dane += QStringLiteral("FV/%1/2024;%2,%3 zł;%4;\r\n")
                    .arg(i)
                    .arg(1000 + i)
                    .arg(i % 100, 2, 10, QLatin1Char('0'))
                    .arg(QDate(2024, 1, 1).addDays(i % 300).toString(QStringLiteral("dd.MM.yyyy")))
                    .toUtf8();
    OpcjeImportu opcje;
    // Must be above 10 000; with the default limit the reading would stop at LiczbaFaktur rows.
    opcje.limit = 20000;
    const WynikImportu w = CzytajFakturyCsv(dane, opcje);
    QVERIFY(w.bledy.isEmpty() && !w.wiecej);
    QCOMPARE(w.wiersze.size(), 10000);
    // For i = 10000 the amount is 1000 + 10000 with 10000 % 100 = 0 grosze, and the date is 1
    // January plus 10000 % 300 = 100 days, which is 10 April in a leap year. The header shifts the
    // line number by one.
    QCOMPARE(Wiersz(w.wiersze.last()), QStringLiteral("10001:FV/10000/2024|11000.00|2024-04-10||"));
}

void TestImportuFaktur::milionWierszy()
{
    // A million rows: reading stops after the list's 500 and the one more that shows the file has
    // more, having read a small part of the file.
    FolderTestowy f;
    QByteArray dane = "Nr faktury;Kwota;Termin płatności\n";
    dane.reserve(32 * 1000 * 1000);
    for (int i = 1; i <= 1000000; ++i)
        dane += "FV/" + QByteArray::number(i) + ";" + QByteArray::number(i % 1000 + 1) + ",00;2024-01-10\n";
    const QString plik = f.plik(QStringLiteral("milion.csv"));
    ZapiszPlik(plik, dane);
    qint64 przeczytane = 0, razem = 0;
    OpcjeImportu opcje;
    // Keeps the figures of the latest call, so after the import they show how far the reading got.
    // Returning true lets it go on.
    opcje.postep = [&](qint64 p, qint64 r) {
        przeczytane = p;
        razem = r;
        return true;
    };
    QElapsedTimer czas;
    // Started after the file is built and saved, so the limit of one second covers the import
    // alone.
    czas.start();
    const WynikImportu w = ImportujFakturyCsv(plik, opcje);
    QVERIFY2(czas.elapsed() < 1000, qPrintable(QString::number(czas.elapsed())));
    QCOMPARE(w.wiersze.size(), LiczbaFaktur);
    QCOMPARE(Wiersz(w.wiersze.last()), QStringLiteral("501:FV/500|501.00|2024-01-10||"));
    // `wiecej` says that rows were left unread because of the row limit; `uciety` is for the byte
    // limit, which was not reached.
    QVERIFY(w.wiecej && !w.uciety && w.bledy.isEmpty());
    // The total given to the progress callback is the import's byte limit.
    QCOMPARE(razem, NajwiekszyPlikImportu);
    QVERIFY2(przeczytane <= 1024 * 1024, qPrintable(QString::number(przeczytane)));

    // A file of bad rows stops at as many refusals.
    QByteArray zle = "Nr faktury;Kwota;Termin płatności\n";
    for (int i = 1; i <= 2000; ++i)
        zle += "FV/" + QByteArray::number(i) + ";abc;2024-01-10\n";
    const WynikImportu z = CzytajFakturyCsv(zle);
    QVERIFY(z.wiersze.isEmpty() && z.wiecej);
    // Refusals have a limit of their own: with not one good row among 2000, reading still ends
    // after LiczbaFaktur of them.
    QCOMPARE(z.bledy.size(), LiczbaFaktur);
}

void TestImportuFaktur::przerwanieIGranicaBajtow()
{
    QByteArray dane = "Nr;Kwota;Termin\n";
    // Rows of about 1 KB make the file some 300 KB, large enough to be read in more than one
    // piece.
    for (int i = 1; i <= 300; ++i)
        dane += QByteArray(1000, 'x') + QByteArray::number(i) + ";100;2024-01-10\n";
    // Stopped by the user at the second piece: what was read by then, and no row cut short.
    int wywolania = 0;
    OpcjeImportu opcje;
    // Returns true on the first call and false on the second, which asks the reader to stop.
    opcje.postep = [&](qint64, qint64) { return ++wywolania < 2; };
    WynikImportu w = CzytajFakturyCsv(dane, opcje);
    QVERIFY(w.przerwany);
    // After the refusal to go on the callback must not be called again.
    QCOMPARE(wywolania, 2);
    QVERIFY(!w.wiersze.isEmpty() && w.wiersze.size() < 300);
    // A row still incomplete when the reading stops is dropped silently and not reported as a bad
    // one.
    QCOMPARE(w.bledy.size(), 0);

    // Only so many bytes are read: the rows before the cut, and the cut line is no row.
    opcje = OpcjeImportu();
    // The header is 16 bytes, and a row with a one-digit number is 1000 + 1 + 16 = 1017. The cut
    // falls 500 bytes into the fourth row, among its x's and before any separator, so it would
    // look like a row with too few fields if it were not dropped.
    opcje.najwiecejBajtow = 16 + 3 * 1017 + 500; // the header, three rows and part of the fourth
    w = CzytajFakturyCsv(dane, opcje);
    // The two flags tell the causes apart: the byte limit sets `uciety`, the user's stop sets
    // `przerwany`.
    QVERIFY(w.uciety && !w.przerwany);
    QCOMPARE(w.wiersze.size(), 3);
    QVERIFY(w.bledy.isEmpty());
}

void TestImportuFaktur::plikiNieDoCzytania()
{
    FolderTestowy f;
    // A folder and a FIFO are no files to read, and say so (the FIFO does not block).
    const auto blad = [](const QString &sciezka) {
        // Hands back the message of the exception, or "<read>" when there was none, so a file
        // accepted by mistake fails the comparison with a readable text.
        try {
            ImportujFakturyCsv(sciezka);
        } catch (const BladProgramu &b) {
            return b.tekst();
        }
        return QStringLiteral("<read>");
    };
    QDir().mkdir(f.plik(QStringLiteral("folder.csv")));
    QCOMPARE(blad(f.plik(QStringLiteral("folder.csv"))),
             QStringLiteral("To nie jest zwykły plik, lecz folder; nie zostanie wczytany:\n") +
                 f.plik("folder.csv"));
    // Nothing ever writes to this FIFO, so opening it for reading in the ordinary way would wait
    // forever and hang the test.
    QCOMPARE(::mkfifo(QFile::encodeName(f.plik(QStringLiteral("fifo.csv"))).constData(), 0600), 0);
    QCOMPARE(blad(f.plik(QStringLiteral("fifo.csv"))),
             QStringLiteral("To nie jest zwykły plik, lecz kolejka FIFO; nie zostanie wczytany:\n") +
                 f.plik("fifo.csv"));
    QCOMPARE(blad(QStringLiteral("/dev/null")),
             QStringLiteral("To nie jest zwykły plik, lecz urządzenie; nie zostanie wczytany:\n/dev/null"));
    QCOMPARE(blad(f.plik(QStringLiteral("brak.csv"))),
             QStringLiteral("File not found\n") + f.plik("brak.csv"));
    // Nothing that splits into columns.
    ZapiszPlik(f.plik(QStringLiteral("jedna.csv")), "abc\ndef\n");
    // A regular file with unsuitable content raises no exception: the reason comes back in the
    // result's `blad`.
    QVERIFY(ImportujFakturyCsv(f.plik(QStringLiteral("jedna.csv")))
                .blad.startsWith(QStringLiteral("Nie rozpoznano separatora")));
    ZapiszPlik(f.plik(QStringLiteral("bez_kwoty.csv")), "Nr faktury;Termin;Uwagi\nFV/1;2024-01-10;x\n");
    // The separator is found here, so `blad` stays empty; the missing amount column is reported on
    // its own in `brakKolumny`, and no row is read.
    const WynikImportu w = ImportujFakturyCsv(f.plik(QStringLiteral("bez_kwoty.csv")));
    QCOMPARE(w.brakKolumny, QStringLiteral("W wierszu nagłówka (linia 1) brak kolumny z kwotą."));
    QVERIFY(w.blad.isEmpty() && w.wiersze.isEmpty());
}

// The tab and the line end divide the debtor's file and the backslash starts an escape, so the
// fields hold all three, with a carriage return and Polish letters besides.
void TestImportuFaktur::dluznikDokladnie()
{
    FolderTestowy f;
    Dluznik d;
    d.nazwa = QStringLiteral("Łódzka Hurtownia \"Ćma\" Sp. z o.o.");
    d.adres1 = QStringLiteral("ul. Tab\tulowa 1\\2");
    d.adres2 = QStringLiteral("90-001 Łódź\r\nPolska");
    d.nip = QStringLiteral("725-000-00-00");
    d.rachunek = QStringLiteral("61 1090 1014 0000 0712 1981 2874");
    // The list keeps texts as they were typed. "1 234,56 zł" is not rewritten, "abc" is not
    // refused, and the empty invoice in the middle must not vanish, or the later ones would move
    // up.
    d.faktury = {
        {"FV/1", "1 234,56 zł", "10.01.2024", "", "2023-12-01"}, Faktura(), {"FV\\2", "abc", "", "", ""}};
    const QString plik = PlikDluznika(f.sciezka(), d.nazwa);
    ZapiszDluznika(plik, d);
    QCOMPARE(CzytajDluznika(plik), d);
    // What was read must also be written back as the same bytes, so opening and saving a list does
    // not change its file.
    QCOMPARE(DluznikDoBajtow(CzytajDluznika(plik)), CzytajPlik(plik));
}

void TestImportuFaktur::dluznikUszkodzony_data()
{
    QTest::addColumn<QByteArray>("dane");
    QTest::addColumn<QString>("powod");
    const QByteArray glowa = "razarad-dluznik 1\nnazwa\tA\nadres1\t\nadres2\t\nnip\t\nrachunek\t\n";
    // The end line is there with the right count, but without its line end the file counts as cut
    // short.
    QTest::newRow("cut short") << glowa + "faktura\tFV/1\t100\t2024-01-10\t\t\nkoniec\t1"
                               << "linia 8: plik urwany";
    // The number on the end line is checked against the invoices read, which reveals a lost row
    // although every remaining line is well-formed.
    QTest::newRow("a row lost") << glowa + "faktura\tFV/1\t100\t2024-01-10\t\t\nkoniec\t2\n"
                                << "linia 8: liczba faktur 1 zamiast 2";
    QTest::newRow("no end line") << glowa + "faktura\tFV/1\t100\t2024-01-10\t\t\n"
                                 << "linia 8: plik urwany";
    // One tab is missing, which leaves four fields; even empty fields have to be written out.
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
        // The path appears in the message alone; the bytes come from `dane`, and no such file has
        // to exist.
        DluznikZBajtow(dane, QStringLiteral("/x/a.dluznik"));
        QFAIL("a damaged file was read");
    } catch (const BladPlikuDluznika &b) {
        // Catching this one type is part of the test: damage reported by any other exception would
        // not be accepted here.
        QCOMPARE(b.tekst(),
                 QStringLiteral("Plik dłużnika jest uszkodzony (%1) i nie został wczytany:\n/x/a.dluznik")
                     .arg(powod));
    }
}

void TestImportuFaktur::nazwyPlikow()
{
    const QString a = NazwaPlikuDluznika(QStringLiteral("Łódź Sp. z o.o."));
    // The readable part is the name in lower case without diacritics, with hyphens in place of
    // other characters, followed by eight hexadecimal digits.
    QVERIFY2(QRegularExpression(QStringLiteral("^lodz-sp-z-o-o-[0-9a-f]{8}\\.dluznik$")).match(a).hasMatch(),
             qPrintable(a));
    // A name can never lead out of the folder, and names that differ only in case keep their own files.
    const QString b = NazwaPlikuDluznika(QStringLiteral("../../etc/passwd"));
    QVERIFY2(!b.contains(QLatin1Char('/')) && b.startsWith(QStringLiteral("etc-passwd-")), qPrintable(b));
    // Both names have the same readable part, so the digits after it must differ, and for that
    // they have to depend on the name with its case kept.
    QVERIFY(NazwaPlikuDluznika(QStringLiteral("ACME")) != NazwaPlikuDluznika(QStringLiteral("Acme")));
    // No character of this name can be used, so a fixed word takes the place of the readable part.
    QVERIFY(NazwaPlikuDluznika(QStringLiteral("!!!")).startsWith(QStringLiteral("dluznik-")));
    // The readable part is cut to 40 characters; a hyphen, eight digits and the eight characters
    // of ".dluznik" make 57 in all.
    QCOMPARE(NazwaPlikuDluznika(QString(200, QLatin1Char('x'))).size(), 40 + 1 + 8 + 8);
}

void TestImportuFaktur::listaDluznikow()
{
    FolderTestowy f;
    // Saved in reverse order, so the list has to sort by name to put "Alfa" first.
    for (const char *nazwa : {"Zeta", "Alfa"}) {
        Dluznik d;
        d.nazwa = QString::fromUtf8(nazwa);
        ZapiszDluznika(PlikDluznika(f.sciezka(), d.nazwa), d);
    }
    ZapiszPlik(f.plik(QStringLiteral("RAZARAD/uszkodzony-00000000.dluznik")), "nie ten plik\n");
    const QVector<ZapisanyDluznik> lista = ListaDluznikow(f.sciezka());
    // The damaged file saved beside the two good ones is left out and does not stop the rest from
    // being listed.
    QCOMPARE(lista.size(), 2);
    QCOMPARE(lista[0].nazwa, QStringLiteral("Alfa"));
    QCOMPARE(lista[1].plik, PlikDluznika(f.sciezka(), QStringLiteral("Zeta")));
}

QTEST_GUILESS_MAIN(TestImportuFaktur)
#include "tst_import_faktur.moc"
