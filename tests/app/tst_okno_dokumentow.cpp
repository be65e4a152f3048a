// The window "Nota odsetkowa / wezwanie do zapłaty" from the main window's "Dodatki" menu: the CSV import
// through its preview, the computation into the grid with its totals and words, "Do pamięci" all or
// none, the debtor's file (saved, listed, read back, a damaged one never overwritten unasked, a full
// disk), and the document through Qt's real print dialog and "Zapisz PDF", read back with pdftotext.
// Table 1 "Testowa" charges 36.5 % on base 365 until 2024-01-31 (1.00 a day on 1000.00) and 73 % from
// 2024-02-01; the document is dated 2024-02-29.
#include "czytnik_xlsx.h"
#include "dialog_wydruku.h"
#include "naglowki_siatek.h"
#include "wydruki_testowe.h"

#include "app/dokumenty_okno.h"
#include "app/podglad_importu.h"
#include "documents/rachunek.h"
#include "platform/foldery_dialogow.h"
#include "platform/pliki.h"
#include "platform/pole_tekstowe.h"
#include "ui_dokumenty_okno.h"

#include <QCheckBox>
#include <QComboBox>
#include <QProgressDialog>
#include <QScopedValueRollback>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

const QString RachunekWierzyciela = QStringLiteral("61 1090 1014 0000 0712 1981 2874");

Tdokumenty_f &Otworz(OknaWydrukow &t)
{
    t.okno->DataDzisiejsza = QStringLiteral("2024-03-05");
    const MagazynTabel magazyn = t.okno->Magazyn();
    NazwyTabel nazwy;
    nazwy.nazwy[0] = QStringLiteral("Testowa");
    if (!magazyn.ZapiszNazwy(nazwy, std::nullopt).zapisano)
        qFatal("names not saved");
    TabelaOdsetek tabela;
    const QStringList wiersze[] = {{"2023-01-01", "2024-01-31", "365", "36.5"},
                                   {"2024-02-01", "", "365", "73"}};
    for (int w = 0; w < 2; ++w)
        for (int k = 0; k < 4; ++k)
            tabela.pole(k, w + 1) = wiersze[w][k];
    if (!magazyn.ZapiszTabele(1, tabela, std::nullopt).zapisano)
        qFatal("table not saved");
    t.ui().Dokumenty1->trigger();
    Tdokumenty_f &okno = *t.okno->Dokumenty;
    Ui::Tdokumenty_f &u = *okno.ui();
    u.tabela->setCurrentIndex(u.tabela->findText(QStringLiteral("Testowa")));
    u.rekompensata->setChecked(true);
    u.data->setText(QStringLiteral("2024-02-29"));
    return okno;
}

void Wpisz(Tdokumenty_f &okno, int wiersz, const QStringList &pola)
{
    for (int k = 0; k < pola.size(); ++k)
        okno.faktury.ustawKomorke(k, wiersz, pola[k]);
}

// A paid late, a paid in time, an unpaid one.
void TrzyFaktury(Tdokumenty_f &okno)
{
    Wpisz(okno, 0, {"FV/1", "1 000,00 zł", "2024-01-10", "20.01.2024", "2024-01-02"});
    Wpisz(okno, 1, {"FV/2", "500", "2024-01-15", "2024-01-15", "2024-01-02"});
    Wpisz(okno, 3, {"FV/3", "2000", "2024-02-05", "", "2024-01-20"});
}

// A document's text read back from its PDF. The non-breaking spaces of its amounts come back as plain
// spaces from a font that draws both with one glyph, and as themselves from one that does not.
QString TekstPdf(const QString &pdf)
{
    return Tekst(pdf).replace(QChar(u'\u00A0'), QLatin1Char(' '));
}

QStringList Wiersz(const Tdokumenty_f &okno, int w)
{
    QStringList teksty;
    for (int k = 0; k < KolumnySiatkiFaktur; ++k)
        teksty << okno.faktury.komorka(k, w);
    return teksty;
}

void Wierzyciel(OknaWydrukow &t)
{
    DaneWystawcy w;
    w.linie = {QStringLiteral("Hurtownia Łąka Sp. z o.o."),
               QStringLiteral("ul. Polna 1"),
               QStringLiteral("00-950 Warszawa"),
               QStringLiteral("NIP 525-000-00-00"),
               QStringLiteral("Bank"),
               RachunekWierzyciela};
    ZapiszPlikRekordu(t.folder.plik(QStringLiteral("RAZARAD/firma.dat")), w);
    ObsluzZdarzenie([&t] { t.firma->FormCreate(); });
}

} // namespace

class TestOknaDokumentow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void importZPodgladem();
    void importTrudnychPlikow_data();
    void importTrudnychPlikow();
    void importNieDoCzytania();
    void wyliczenieIPamiec();
    void plikDluznika();
    void nazwaIEnter_data();
    void nazwaIEnter();
    void listaPrzyKoncuProgramu_data();
    void listaPrzyKoncuProgramu();
    void przedawnienie();
    void naglowki();
    void wydrukPrzezDialog();
    void zapiszPdf();
};

void TestOknaDokumentow::initTestCase()
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QFAIL("pdftotext is missing: scripts/pakiety.sh installs poppler-utils");
}

void TestOknaDokumentow::importZPodgladem()
{
    OknaWydrukow t;
    Tdokumenty_f &okno = Otworz(t);
    Ui::Tdokumenty_f &u = *okno.ui();
    QVERIFY(okno.isVisible());
    QCOMPARE(okno.windowTitle(), QStringLiteral("Nota odsetkowa / wezwanie do zapłaty"));
    Wpisz(okno, 0, {"FV/0", "10", "2024-01-10"});

    const QString plik = t.folder.plik(QStringLiteral("faktury.csv"));
    ZapiszPlik(plik, DoCp1250(QStringLiteral("Nr faktury;Kwota brutto;Termin płatności;Data zapłaty\r\n"
                                             "FV/ś1;1 234,56 zł;10.01.2024;2024-01-20\r\n"
                                             "FV/2;abc;2024-01-10;\r\n"
                                             "\"FV/3; korekta\";100;2024-02-30;\r\n"
                                             "FV/4;1.000,00;2024-02-05;\r\n")));
    t.skrypt.pliki << plik;
    u.sb5->click();
    QVERIFY(t.skrypt.komunikaty.isEmpty());
    // Nothing chosen before: the Documents folder; then the folder of the list read.
    QCOMPARE(t.skrypt.dialogiPlikow.last().folderPoczatkowy, FolderDokumentow());
    QCOMPARE(ZapamietanyFolder(), std::optional<QString>(t.folder.sciezka()));
    // Nothing is added before the preview is accepted; the preview stands over the list.
    QVERIFY(u.Panel3->isVisible());
    QCOMPARE(okno.faktury.komorka(0, 1), QString());
    QVERIFY(!u.sb1->isEnabled() && !u.sb5->isEnabled());
    QCOMPARE(
        u.opisimportu->text(),
        QStringLiteral("Plik faktury.csv: kodowanie Windows-1250, separator średnik, z wierszem nagłówka. "
                       "Faktur do dodania: 2; wierszy nieodczytanych: 2 (nie zostaną dodane, powody obok)."));
    const QAbstractItemModel *podglad = u.podglad->model();
    QCOMPARE(podglad->rowCount(), 2);
    QCOMPARE(podglad->index(0, 0).data().toInt(), 2);
    QCOMPARE(podglad->index(0, 1).data().toString(), QStringLiteral("FV/ś1"));
    QCOMPARE(podglad->index(0, 2).data().toString(), QStringLiteral("1234.56"));
    QCOMPARE(podglad->index(1, 2).data().toString(), QStringLiteral("1000.00"));
    QCOMPARE(u.bledyimportu->count(), 2);
    QCOMPARE(u.bledyimportu->item(0)->text(), QStringLiteral("linia 3: nieczytelna kwota „abc”"));
    QCOMPARE(
        u.bledyimportu->item(1)->text(),
        QStringLiteral("linia 4: termin płatności „2024-02-30” nie jest datą RRRR-MM-DD ani DD.MM.RRRR"));
    QCOMPARE(u.dodajimport->text(), QStringLiteral("Dodaj do listy (2)"));

    // Added after the rows in use, as understood.
    u.dodajimport->click();
    QVERIFY(!u.Panel3->isVisible());
    QVERIFY(u.sb1->isEnabled());
    QCOMPARE(Wiersz(okno, 1).mid(0, 5), (QStringList{"FV/ś1", "1234.56", "2024-01-10", "2024-01-20", ""}));
    QCOMPARE(Wiersz(okno, 2).mid(0, 5), (QStringList{"FV/4", "1000.00", "2024-02-05", "", ""}));
    QVERIFY(okno.Zmieniony());

    // A list without room for all the rows read takes none of them.
    for (int w = 3; w < 499; ++w)
        Wpisz(okno, w, {QStringLiteral("X/%1").arg(w), "1", "2024-01-10"});
    t.skrypt.pliki << plik;
    u.sb5->click();
    u.dodajimport->click();
    QCOMPARE(
        t.skrypt.komunikaty.last().tekst,
        QStringLiteral("Lista mieści 500 faktur: po wierszu 499 jest miejsce na 1, a wczytano 2. Nic nie "
                       "dodano."));
    QCOMPARE(okno.faktury.komorka(0, 499), QString());
    u.anulujimport->click();
    QVERIFY(!u.Panel3->isVisible());

    // A header without a known amount column: the preview says so and the user assigns it; the
    // choice is kept for the next file with that header.
    ZapiszPlik(plik, "Nr faktury;Suma;Termin\nFV/5;10;2024-01-10\n");
    t.skrypt.pliki << plik;
    u.sb5->click();
    QVERIFY(u.Panel3->isVisible());
    QCOMPARE(
        u.opisimportu->text(),
        QStringLiteral("Plik faktury.csv: kodowanie UTF-8, separator średnik, z wierszem nagłówka. W wierszu "
                       "nagłówka (linia 1) brak kolumny z kwotą. Wskaż ją poniżej."));
    QVERIFY(!u.dodajimport->isEnabled());
    auto *kwota = u.Panel3->findChild<QComboBox *>(QStringLiteral("kolumna_kwota"));
    QVERIFY(kwota);
    QCOMPARE(kwota->currentText(), QStringLiteral("(brak)"));
    kwota->setCurrentIndex(kwota->findText(QStringLiteral("2: Suma")));
    QCOMPARE(u.podglad->model()->rowCount(), 1);
    QCOMPARE(u.podglad->model()->index(0, 2).data().toString(), QStringLiteral("10.00"));
    u.anulujimport->click();
    for (int w = 3; w < 499; ++w)
        Wpisz(okno, w, {"", "", ""});
    t.skrypt.pliki << plik;
    u.sb5->click();
    QCOMPARE(kwota->currentText(), QStringLiteral("(brak)")); // nothing kept when cancelled
    kwota->setCurrentIndex(kwota->findText(QStringLiteral("2: Suma")));
    u.dodajimport->click();
    QCOMPARE(Wiersz(okno, 3).mid(0, 3), (QStringList{"FV/5", "10.00", "2024-01-10"}));
    ZapiszPlik(plik, "NR FAKTURY;suma;Termin\nFV/6;20;2024-01-11\n");
    t.skrypt.pliki << plik;
    u.sb5->click();
    QVERIFY(u.opisimportu->text().endsWith(QStringLiteral("Kolumny przypisane tak jak ostatnio dla tego "
                                                          "nagłówka.")));
    QCOMPARE(u.podglad->model()->index(0, 2).data().toString(), QStringLiteral("20.00"));
    // Without the header the columns go in the list's order and the first line is one more row.
    u.Panel3->findChild<QCheckBox *>(QStringLiteral("naglowekimportu"))->setChecked(false);
    QCOMPARE(u.bledyimportu->item(0)->text(), QStringLiteral("linia 1: nieczytelna kwota „suma”"));
    QCOMPARE(kwota->currentText(), QStringLiteral("2: Kolumna 2"));
    QCOMPARE(u.podglad->model()->rowCount(), 1);
    u.anulujimport->click();
}

void TestOknaDokumentow::importTrudnychPlikow_data()
{
    QTest::addColumn<QByteArray>("dane");
    QTest::addColumn<QString>("opis");
    QTest::addColumn<QStringList>("pierwszy"); // the first row of the preview

    QByteArray milion = "Nr faktury;Kwota;Termin płatności\n";
    milion.reserve(30 * 1000 * 1000);
    for (int i = 1; i <= 1000000; ++i)
        milion += "FV/" + QByteArray::number(i) + ";100,00;2024-01-10\n";
    QTest::newRow("accounting program's export")
        << QByteArray("Numer;Kontrahent;Data sprzedaży;Termin płatności;Kwota brutto;Zapłacono;Pozostało;"
                      "Data zapłaty\r\nFV/1;ACME;2024-01-01;2024-01-16;1 230,00;1 230,00;0,00;2024-01-20\r\n")
        << "kodowanie UTF-8, separator średnik, z wierszem nagłówka. Faktur do dodania: 1; wierszy "
           "nieodczytanych: 0"
        << QStringList{"2", "FV/1", "1230.00", "2024-01-16", "2024-01-20", "2024-01-01"};
    QTest::newRow("mixed encodings")
        << QByteArray("Nr faktury;Kwota;Termin płatności\n") +
               DoCp1250(QStringLiteral("FV/Łódź/1;10;2024-01-10\n"))
        << "kodowanie UTF-8 i Windows-1250 (w Windows-1250 linie 2), separator średnik, z wierszem nagłówka. "
           "Faktur do dodania: 1"
        << QStringList{"2", "FV/Łódź/1", "10.00", "2024-01-10", "", ""};
    QTest::newRow("a million rows")
        << milion << "Plik ma więcej wierszy, niż mieści lista (500): wczytano tylko początek."
        << QStringList{"2", "FV/1", "100.00", "2024-01-10", "", ""};
}

void TestOknaDokumentow::importTrudnychPlikow()
{
    QFETCH(QByteArray, dane);
    QFETCH(QString, opis);
    OknaWydrukow t;
    Tdokumenty_f &okno = Otworz(t);
    Ui::Tdokumenty_f &u = *okno.ui();
    const QString plik = t.folder.plik(QStringLiteral("faktury.csv"));
    ZapiszPlik(plik, dane);
    t.skrypt.pliki << plik;
    QElapsedTimer czas;
    czas.start();
    u.sb5->click();
    QVERIFY2(czas.elapsed() < 2000, qPrintable(QString::number(czas.elapsed())));
    QVERIFY(t.skrypt.komunikaty.isEmpty());
    QVERIFY2(u.opisimportu->text().contains(opis), qPrintable(u.opisimportu->text()));
    QStringList pierwszy;
    for (int k = 0; k < 6; ++k)
        pierwszy << u.podglad->model()->index(0, k).data().toString();
    QTEST(pierwszy, "pierwszy");
}

void TestOknaDokumentow::importNieDoCzytania()
{
    OknaWydrukow t;
    Tdokumenty_f &okno = Otworz(t);
    Ui::Tdokumenty_f &u = *okno.ui();
    // A FIFO says it is not a regular file, at once.
    const QString fifo = t.folder.plik(QStringLiteral("fifo.csv"));
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    t.skrypt.pliki << fifo;
    u.sb5->click();
    QCOMPARE(t.skrypt.komunikaty.size(), 1);
    QCOMPARE(t.skrypt.komunikaty.last().tekst,
             QStringLiteral("To nie jest zwykły plik, lecz kolejka FIFO; nie zostanie wczytany:\n") + fifo);
    QVERIFY(!u.Panel3->isVisible());

    // A slow read shows its progress, and "Przerwij" ends it with nothing opened.
    QByteArray dane = "Nr;Kwota;Termin\n";
    for (int i = 1; i <= 400; ++i)
        dane += QByteArray(3000, 'x') + QByteArray::number(i) + ";100;2024-01-10\n";
    const QString plik = t.folder.plik(QStringLiteral("duzy.csv"));
    ZapiszPlik(plik, dane);
    const QScopedValueRollback prog(PodgladImportu::ProgPostepuMs, 0);
    bool widziany = false;
    QTimer::singleShot(0, &okno, [&] {
        if (auto *postep = okno.findChild<QProgressDialog *>(QStringLiteral("PostepImportu"))) {
            widziany = postep->isVisible() && postep->labelText() == QStringLiteral("Wczytywanie pliku CSV…");
            postep->cancel();
        }
    });
    t.skrypt.pliki << plik;
    u.sb5->click();
    QVERIFY(widziany);
    QCOMPARE(t.skrypt.komunikaty.size(), 1);
    QVERIFY(!u.Panel3->isVisible());
    QVERIFY(u.sb5->isEnabled());
}

void TestOknaDokumentow::wyliczenieIPamiec()
{
    OknaWydrukow t;
    Tdokumenty_f &okno = Otworz(t);
    Ui::Tdokumenty_f &u = *okno.ui();
    // The compensation follows the table chosen: on for commercial rates, off for others.
    QVERIFY(u.art115->isChecked());
    QCOMPARE(u.tabela->itemText(u.tabela->count() - 1),
             QStringLiteral("Urzędowa: Odsetki w transakcjach handlowych"));
    u.tabela->setCurrentIndex(u.tabela->count() - 1);
    QVERIFY(u.rekompensata->isChecked());
    u.tabela->setCurrentIndex(0);
    QVERIFY(!u.rekompensata->isChecked());
    u.rekompensata->setChecked(true);
    TrzyFaktury(okno);
    u.sb1->click();
    QVERIFY2(t.skrypt.komunikaty.isEmpty(), qPrintable(t.skrypt.komunikaty.value(0).tekst));
    // 40 EUR at 4.3480 (2023-12) and at 4.3434 (2024-01).
    QCOMPARE(Wiersz(okno, 0).mid(5), (QStringList{"2024-01-11", "2024-01-20", "10", "10.00", "173.92", ""}));
    QCOMPARE(Wiersz(okno, 1).mid(5), (QStringList{"", "", "", "", "", "zapłacona w terminie"}));
    QCOMPARE(Wiersz(okno, 2).mid(5), (QStringList{"", "", "", "", "", ""}));
    QCOMPARE(Wiersz(okno, 3).mid(5),
             (QStringList{"2024-02-06", "2024-02-29", "24", "96.00", "173.74", "niezapłacona"}));
    QCOMPARE(u.naleznoscgl->text(), QStringLiteral("0.00"));
    QCOMPARE(u.odsetki->text(), QStringLiteral("10.00"));
    QCOMPARE(u.rekompensaty->text(), QStringLiteral("173.92"));
    QCOMPARE(u.razem->text(), QStringLiteral("183.92"));
    QCOMPARE(u.slownie->text(), QStringLiteral("słownie: sto osiemdziesiąt trzy złote 92/100"));

    // The memory holds what the note claims: no principal for invoices paid, so its totals are the note's.
    u.sb2->click();
    QCOMPARE(t.skrypt.komunikaty.last().tytul, QStringLiteral("Informacja"));
    QCOMPARE(t.skrypt.komunikaty.last().tekst,
             QStringLiteral("Umieszczono w pamięci wiersze dokumentu: 2 (razem 183.92 zł, jak w dokumencie). "
                            "Wyników w pamięci: 2."));
    t.ui().sb9->click();
    t.okno->Timer1Timer();
    QCOMPARE(t.ui().nal->text().trimmed(), u.naleznoscgl->text());
    QCOMPARE(t.ui().ods->text().trimmed(), QStringLiteral("183.92"));
    QCOMPARE(t.ui().sumangods->text().trimmed(), u.razem->text());
    t.ui().SpeedButton3->click();
    t.okno->Pamiec.Kasuj();

    // A demand takes the unpaid invoice with its principal; a change of kind asks for a new computation.
    u.wezwanie->setChecked(true);
    QVERIFY(u.razem->text().isEmpty() && !u.sb2->isEnabled());
    QCOMPARE(okno.faktury.komorka(8, 0), QString());
    u.sb1->click();
    QCOMPARE(u.naleznoscgl->text(), QStringLiteral("2000.00"));
    QCOMPARE(u.razem->text(), QStringLiteral("2453.66"));
    QCOMPARE(u.slownie->text(),
             QStringLiteral("słownie: dwa tysiące czterysta pięćdziesiąt trzy złote 66/100"));

    // Each invoice and each compensation a row, with the invoice's number as its note.
    u.sb2->click();
    PamiecWynikow &pamiec = t.okno->Pamiec;
    QCOMPARE(pamiec.LiczbaWpisow(), 4);
    QCOMPARE(pamiec.Wpis(1).Uwagi, QStringLiteral("faktura FV/1, zapłacona 2024-01-20"));
    QCOMPARE(pamiec.Wpis(1).Naleznosc, QStringLiteral("      0.00"));
    QCOMPARE(pamiec.Wpis(1).Razarad, QStringLiteral("     10.00"));
    QVERIFY(pamiec.Wpis(2).Uwagi.startsWith(QStringLiteral("rekompensata 40 EUR (kurs 4.3480")));
    QCOMPARE(pamiec.Wpis(3).Uwagi, QStringLiteral("faktura FV/3"));
    QCOMPARE(pamiec.Wpis(3).Naleznosc, QStringLiteral("   2000.00"));
    QCOMPARE(pamiec.Wpis(4).Razarad, QStringLiteral("    173.74"));
    QCOMPARE(t.ui().Panel11->text(), QStringLiteral("4"));
    t.ui().sb9->click();
    t.okno->Timer1Timer();
    QCOMPARE(t.ui().nal->text().trimmed(), QStringLiteral("2000.00"));
    QCOMPARE(t.ui().ods->text().trimmed(), QStringLiteral("453.66"));
    QCOMPARE(t.ui().sumangods->text().trimmed(), u.razem->text());
    u.sb2->click();
    QCOMPARE(pamiec.LiczbaWpisow(), 4);
    QCOMPARE(t.skrypt.komunikaty.last().tekst,
             QStringLiteral("Wynik tego wyliczenia jest już umieszczony w pamięci."));
    // A memory without room for all four takes none.
    u.sb1->click();
    while (pamiec.LiczbaWpisow() < PamiecWynikow::Rozmiar - 3)
        pamiec.Dopisz(pamiec.Wpis(1));
    u.sb2->click();
    QCOMPARE(pamiec.LiczbaWpisow(), PamiecWynikow::Rozmiar - 3);
    QCOMPARE(t.skrypt.komunikaty.last().tekst, KomunikatPamiecPelna());

    // A fault names its row; a changed input clears the result.
    okno.faktury.ustawKomorke(1, 3, QStringLiteral("2000,000"));
    QVERIFY(u.razem->text().isEmpty() && okno.faktury.komorka(8, 0).isEmpty());
    u.sb1->click();
    QCOMPARE(t.skrypt.komunikaty.last().tekst,
             QStringLiteral("Wiersz 4 (faktura FV/3): nieczytelna kwota „2000,000”."));
    QVERIFY(!u.sb3->isEnabled());
}

void TestOknaDokumentow::plikDluznika()
{
    OknaWydrukow t;
    Tdokumenty_f &okno = Otworz(t);
    Ui::Tdokumenty_f &u = *okno.ui();
    TrzyFaktury(okno);
    u.dluznik->setEditText(QStringLiteral("Sklep „Żabka” Łódź"));
    u.adres1->setText(QStringLiteral("ul. Piotrkowska 1"));
    u.nip->setText(QStringLiteral("725-000-00-00"));
    u.sb1->click();
    u.sb6->click();
    QVERIFY(!okno.Zmieniony());
    QCOMPARE(t.skrypt.komunikaty.last().tytul, QStringLiteral("Informacja"));
    QCOMPARE(t.skrypt.komunikaty.last().tekst,
             QStringLiteral("Zapisano dane i listę faktur dłużnika „Sklep „Żabka” Łódź” (faktur: 3)."));
    // Saving the list keeps its result.
    QCOMPARE(u.razem->text(), QStringLiteral("183.92"));
    const QString plik = PlikDluznika(t.okno->KatalogBazy, QStringLiteral("Sklep „Żabka” Łódź"));
    const Dluznik zapisany = CzytajDluznika(plik);
    QCOMPARE(zapisany, okno.DluznikZOkna());
    QCOMPARE(zapisany.faktury.size(), 4);

    // "Nowy dłużnik" empties the window; the saved one is on the list and comes back whole.
    u.sb7->click();
    QCOMPARE(okno.faktury.komorka(0, 0), QString());
    QCOMPARE(u.dluznik->count(), 1);
    u.dluznik->setCurrentIndex(0);
    emit u.dluznik->activated(0);
    QVERIFY(t.skrypt.bledy.isEmpty());
    QCOMPARE(okno.DluznikZOkna(), zapisany);
    // Leaving the edit with that name picks the item again: the list is not read anew over its result.
    u.sb1->click();
    emit u.dluznik->activated(0);
    QCOMPARE(u.razem->text(), QStringLiteral("183.92"));

    // A new list typed under a saved debtor's name replaces that debtor's list only when asked.
    u.sb7->click();
    Wpisz(okno, 0, {"FV/X", "1", "2024-01-10"});
    // As typed: the edit reports the text the user typed.
    u.dluznik->setEditText(QStringLiteral("Sklep „Żabka” Łódź"));
    emit u.dluznik->lineEdit()->textEdited(u.dluznik->currentText());
    t.skrypt.odpowiedzi << Odpowiedz::Nie;
    u.sb6->click();
    QCOMPARE(
        t.skrypt.komunikaty.last().tekst,
        QStringLiteral("Dłużnik „Sklep „Żabka” Łódź” ma już zapisaną listę faktur (4).\rZastąpić ją listą z "
                       "okna?"));
    QCOMPARE(CzytajDluznika(plik), zapisany);
    t.skrypt.odpowiedzi << Odpowiedz::Nie;
    emit u.dluznik->activated(0);
    QCOMPARE(okno.DluznikZOkna(), zapisany);

    // Unsaved changes are asked about; Cancel keeps the window as it is.
    okno.faktury.ustawKomorke(0, 5, QStringLiteral("FV/9"));
    QVERIFY(okno.Zmieniony());
    t.skrypt.odpowiedzi << Odpowiedz::Anuluj;
    emit u.dluznik->activated(0);
    QCOMPARE(t.skrypt.komunikaty.last().tekst,
             QStringLiteral("Zapisać zmiany danych dłużnika „Sklep „Żabka” Łódź”?"));
    QCOMPARE(okno.faktury.komorka(0, 5), QStringLiteral("FV/9"));
    QCOMPARE(u.dluznik->currentText(), QStringLiteral("Sklep „Żabka” Łódź"));

    // A damaged file: one message, the window unchanged, and it is replaced only when the user says so.
    const QByteArray uszkodzony = DluznikDoBajtow(zapisany).chopped(4);
    ZapiszPlik(plik, uszkodzony);
    t.skrypt.odpowiedzi << Odpowiedz::Nie;
    emit u.dluznik->activated(0);
    QCOMPARE(t.skrypt.bledy.size(), 1);
    QVERIFY2(t.skrypt.bledy.last().startsWith(
                 QStringLiteral("Plik dłużnika jest uszkodzony (linia 11: plik urwany)")),
             qPrintable(t.skrypt.bledy.last()));
    QCOMPARE(okno.faktury.komorka(0, 5), QStringLiteral("FV/9"));
    t.skrypt.odpowiedzi << Odpowiedz::Nie;
    u.sb6->click();
    QVERIFY(
        t.skrypt.komunikaty.last().tekst.endsWith(QStringLiteral("Zastąpić uszkodzony plik obecną listą?")));
    QCOMPARE(CzytajPlik(plik), uszkodzony);
    t.skrypt.odpowiedzi << Odpowiedz::Tak;
    u.sb6->click();
    QCOMPARE(CzytajDluznika(plik).faktury.size(), 6);

    // A full disk: the error box, the file as it was, the changes still unsaved.
    const QByteArray przed = CzytajPlik(plik);
    okno.faktury.ustawKomorke(0, 6, QStringLiteral("FV/10"));
    rlimit stary{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &stary), 0);
    const auto sygnal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = stary;
    limit.rlim_cur = 64;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &limit), 0);
    u.sb6->click();
    setrlimit(RLIMIT_FSIZE, &stary);
    std::signal(SIGXFSZ, sygnal);
    QCOMPARE(t.skrypt.bledy.last(), QStringLiteral("Disk full\n") + plik);
    QCOMPARE(CzytajPlik(plik), przed);
    QVERIFY(okno.Zmieniony());
}

void TestOknaDokumentow::nazwaIEnter_data()
{
    QTest::addColumn<bool>("zLista");   // an invoice typed in the window before the name
    QTest::addColumn<QString>("nazwa"); // typed into the debtor's edit, then Enter
    QTest::addColumn<QStringList>("pytania");
    QTest::addColumn<QString>("pierwsza"); // the first invoice shown afterwards
    const QString pytanie = QStringLiteral("Zapisać zmiany danych dłużnika „Sklep”?");
    QTest::newRow("a list typed: asked once, Cancel keeps it")
        << true << "Sklep" << QStringList{pytanie} << "FV/2";
    QTest::newRow("nothing but the name: read at once") << false << "Sklep" << QStringList() << "FV/1";
    QTest::newRow("another spelling is another debtor") << true << "sklep" << QStringList() << "FV/2";
}

// A saved debtor's name typed and Enter: the combo picks the debtor, and the question over the window,
// which takes the focus from the edit as a real box does, is asked once.
void TestOknaDokumentow::nazwaIEnter()
{
    QFETCH(bool, zLista);
    QFETCH(QString, nazwa);
    QFETCH(QStringList, pytania);
    QFETCH(QString, pierwsza);
    OknaWydrukow t;
    Tdokumenty_f &okno = Otworz(t);
    Ui::Tdokumenty_f &u = *okno.ui();
    Wpisz(okno, 0, {"FV/1", "1000", "2024-01-10"});
    u.dluznik->setEditText(QStringLiteral("Sklep"));
    u.sb6->click();
    u.sb7->click();
    QCOMPARE(okno.faktury.komorka(0, 0), QString());
    if (zLista)
        Wpisz(okno, 0, {"FV/2", "500", "2024-01-10"});

    QLineEdit *pole = u.dluznik->lineEdit();
    pole->clear();
    QTest::keyClicks(pole, nazwa);
    t.skrypt.komunikaty.clear();
    // The first box takes the focus from the edit; a box over it would take it from that box.
    bool wFokusie = true;
    t.skrypt.przyOknie = [pole, &wFokusie] {
        if (!std::exchange(wFokusie, false))
            return;
        QFocusEvent wyjscie(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
        QApplication::sendEvent(pole, &wyjscie);
    };
    t.skrypt.odpowiedzi << Odpowiedz::Anuluj;
    QTest::keyClick(pole, Qt::Key_Return);
    QFocusEvent wyjscie(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(pole, &wyjscie); // and the user moves on
    t.skrypt.przyOknie = nullptr;
    QStringList zadane;
    for (const PlatformaSkryptowa::Pokazany &k : t.skrypt.komunikaty)
        zadane << k.tekst;
    QCOMPARE(zadane, pytania);
    QVERIFY(t.skrypt.bledy.isEmpty());
    QCOMPARE(okno.faktury.komorka(0, 0), pierwsza);
    QCOMPARE(u.dluznik->currentText(), nazwa);
}

void TestOknaDokumentow::listaPrzyKoncuProgramu_data()
{
    QTest::addColumn<QString>("dluznik");
    QTest::addColumn<QList<int>>("odpowiedzi");
    QTest::addColumn<QString>("pytanie");
    QTest::addColumn<bool>("zakonczono");
    QTest::addColumn<bool>("zapisana");
    const QString zmiany = QStringLiteral("Zapisać zmiany danych dłużnika „Sklep”?");
    const QString bezNazwy =
        QStringLiteral("Lista faktur nie jest zapisana (brak nazwy dłużnika). Porzucić ją?");
    const int tak = int(Odpowiedz::Tak), nie = int(Odpowiedz::Nie), anuluj = int(Odpowiedz::Anuluj);
    QTest::newRow("cancel stays") << "Sklep" << QList<int>{tak, anuluj} << zmiany << false << false;
    QTest::newRow("saved on the way out") << "Sklep" << QList<int>{tak, tak} << zmiany << true << true;
    QTest::newRow("dropped") << "Sklep" << QList<int>{tak, nie} << zmiany << true << false;
    QTest::newRow("no name: stays") << "" << QList<int>{tak, nie} << bezNazwy << false << false;
    QTest::newRow("no name: dropped") << "" << QList<int>{tak, tak} << bezNazwy << true << false;
}

void TestOknaDokumentow::listaPrzyKoncuProgramu()
{
    QFETCH(QString, dluznik);
    QFETCH(QList<int>, odpowiedzi);
    QFETCH(QString, pytanie);
    QFETCH(bool, zakonczono);
    QFETCH(bool, zapisana);
    OknaWydrukow t;
    Tdokumenty_f &okno = Otworz(t);
    Ui::Tdokumenty_f &u = *okno.ui();
    u.dluznik->setEditText(dluznik);
    Wpisz(okno, 0, {"FV/1", "1000", "2024-01-10"});
    QVERIFY(okno.Zmieniony());
    // Closing the document window keeps the list; ending the program asks about it.
    u.sb8->click();
    QVERIFY(t.skrypt.komunikaty.isEmpty());
    for (const int o : odpowiedzi)
        t.skrypt.odpowiedzi.append(Odpowiedz(o));
    t.ui().sb8->click();
    QStringList zadane;
    for (const PlatformaSkryptowa::Pokazany &k : t.skrypt.komunikaty)
        zadane << k.tekst;
    QCOMPARE(zadane, QStringList({QStringLiteral("Koniec pracy ?"), pytanie}));
    QCOMPARE(t.skrypt.zakonczono, zakonczono);
    const QString plik = PlikDluznika(t.okno->KatalogBazy, QStringLiteral("Sklep"));
    QCOMPARE(QFileInfo::exists(plik), zapisana);
    if (zapisana)
        QCOMPARE(CzytajDluznika(plik).faktury.size(), 1);
    if (!zakonczono)
        QCOMPARE(okno.faktury.komorka(0, 0), QStringLiteral("FV/1"));
}

void TestOknaDokumentow::przedawnienie()
{
    OknaWydrukow t;
    Tdokumenty_f &okno = Otworz(t);
    Ui::Tdokumenty_f &u = *okno.ui();
    // The shipped statutory rates reach back to 1992.
    u.tabela->setCurrentIndex(u.tabela->count() - 2);
    u.rekompensata->setChecked(false);
    u.wezwanie->setChecked(true);
    // Unpaid and due in 2020: barred when 2023 ended. Paid late with interest from 2020: that year's
    // interest barred. Paid late with interest from 2021: nothing barred on 2024-02-29.
    Wpisz(okno, 0, {"FV/S", "1000", "2020-06-10"});
    Wpisz(okno, 1, {"FV/T", "500", "2021-03-01", "2021-04-01"});
    Wpisz(okno, 2, {"FV/U", "700", "2020-09-30", "2021-02-01"});
    u.sb1->click();
    QCOMPARE(t.skrypt.komunikaty.size(), 1);
    const QString uwaga = t.skrypt.komunikaty.last().tekst;
    QVERIFY2(uwaga.startsWith(QStringLiteral("Przedawnienie na dzień 2024-02-29 (art. 118 KC")),
             qPrintable(uwaga));
    QVERIFY(uwaga.contains(
        QStringLiteral("- faktura FV/S: należność i odsetki przedawnione z końcem 2023 r. (art. 118 KC)\r")));
    QVERIFY(uwaga.contains(QStringLiteral("- faktura FV/U: odsetki za dni przed 2021-01-01 przedawnione")));
    QVERIFY(!uwaga.contains(QStringLiteral("FV/T")));
    // The grid says it too, and the document may still be made.
    QVERIFY(Wiersz(okno, 0).last().contains(QStringLiteral("przedawnione z końcem 2023 r.")));
    QVERIFY(!Wiersz(okno, 1).last().contains(QStringLiteral("przedawn")));
    QVERIFY(u.sb3->isEnabled() && u.sb4->isEnabled());
    // A note leaves out the unpaid invoice, and its warning with it.
    u.nota->setChecked(true);
    u.sb1->click();
    QCOMPARE(t.skrypt.komunikaty.size(), 2);
    QVERIFY(!t.skrypt.komunikaty.last().tekst.contains(QStringLiteral("FV/S")));
}

void TestOknaDokumentow::naglowki()
{
    OknaWydrukow t;
    Ui::Tdokumenty_f &u = *Otworz(t).ui();
    QCOMPARE(UcieteNaglowki(u.faktury), QStringList());
    QCOMPARE(UcieteNaglowki(u.podglad), QStringList());
    // The grid keeps its width: no column passes its right edge.
    QVERIFY(u.faktury->horizontalHeader()->length() <= u.faktury->viewport()->width());
}

void TestOknaDokumentow::wydrukPrzezDialog()
{
    OknaWydrukow t;
    t.skrypt.prawdziwyDialog = true;
    Wierzyciel(t);
    Tdokumenty_f &okno = Otworz(t);
    Ui::Tdokumenty_f &u = *okno.ui();
    QCOMPARE(u.rachunek->text(), RachunekWierzyciela);
    for (int i = 0; i < 40; ++i)
        Wpisz(okno, i,
              {QStringLiteral("FV/%1/2024").arg(101 + i), "1000", "2024-01-10", "2024-01-20", "2024-01-02"});
    // 2023-12-30 was a Saturday before a Sunday and New Year's Day: interest from 2024-01-03; its
    // compensation at the rate of 2023-11 (4.3492) is 173.97.
    Wpisz(okno, 40, {"FV/ż", "1000", "2023-12-30", "2024-01-12", "2023-12-01"});
    u.dluznik->setEditText(QStringLiteral("Sklep Żabka Łódź"));
    u.adres1->setText(QStringLiteral("ul. Piotrkowska 1"));
    u.nip->setText(QStringLiteral("725-000-00-00"));
    u.numer->setText(QStringLiteral("NO/7/2024"));
    u.miejsce->setText(QStringLiteral("Gdańsk"));
    u.sb1->click();
    QCOMPARE(u.razem->text(), QStringLiteral("7540.77"));

    // The issuer window leads to the document; the debtor is the window's own, so no recipient there.
    u.sb3->click();
    Ui::Tfirma_f &f = *t.firma->ui();
    QVERIFY(t.firma->isVisible());
    QCOMPARE(t.firma->windowTitle(), QStringLiteral("Wydruk noty odsetkowej / wezwania do zapłaty"));
    QVERIFY(!f.odbiorca1->isVisible() && !f.dr2->isVisible() && f.firma1->isVisible());
    const QString pdf = t.folder.plik(QStringLiteral("nota.pdf"));
    UzytkownikDialogu uzytkownik(pdf);
    f.SpeedButton2->click();
    QVERIFY(uzytkownik.widzial);
    QVERIFY2(t.skrypt.bledy.isEmpty(), qPrintable(t.skrypt.bledy.join(QLatin1Char('\n'))));
    QCOMPARE(Strony(pdf), 2);
    const QString tekst = TekstPdf(pdf);
    const QStringList strony = tekst.split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    QCOMPARE(strony.size(), 2);
    // The table's header on both pages, every invoice row with its figures, the totals and the words.
    for (const QString &strona : strony)
        QVERIFY(strona.contains(QStringLiteral("płatności")) && strona.contains(QStringLiteral("pensata")));
    const QRegularExpression wiersz(
        QStringLiteral("FV/(\\d+)/2024 +1 000,00 +2024-01-10 +2024-01-20 +2024-01-11 "
                       "+2024-01-20 +10 +10,00 +173,92"));
    QSet<QString> numery;
    for (auto m = wiersz.globalMatch(tekst); m.hasNext();)
        numery.insert(m.next().captured(1));
    QCOMPARE(numery.size(), 40);
    for (const char *oczekiwany : {"Gdańsk, 2024-02-29",
                                   "Wierzyciel:",
                                   "Hurtownia Łąka Sp. z o.o.",
                                   "Dłużnik:",
                                   "Sklep Żabka Łódź",
                                   "NIP: 725-000-00-00",
                                   "Nota odsetkowa nr NO/7/2024",
                                   "2023-12-30*",
                                   "2024-01-03",
                                   "Razem",
                                   "410,00",
                                   "7 130,77",
                                   "* Ostatni dzień terminu płatności to sobota",
                                   "Odsetki za opóźnienie razem: 410,00 zł",
                                   "Rekompensata za koszty odzyskiwania należności: 7 130,77 zł",
                                   "Razem do zapłaty: 7 540,77 zł",
                                   "słownie: siedem tysięcy pięćset czterdzieści złotych 77/100",
                                   "- poz. 1–40: 40 EUR × 4,3480 zł (tabela nr 251/A/NBP/2023, kurs z",
                                   "- poz. 41: 40 EUR × 4,3492 zł (tabela nr 232/A/NBP/2023, kurs z",
                                   "tj. do dnia 2024-03-07",
                                   "61 1090 1014 0000 0712 1981 2874",
                                   "art. 481 § 1 Kodeksu cywilnego (odsetki za opóźnienie)",
                                   "(podpis wierzyciela)",
                                   "Nota odsetkowa nr NO/7/2024, strona 2 z 2"})
        QVERIFY2(tekst.contains(QString::fromUtf8(oczekiwany)), oczekiwany);
    // Amounts only in the letter's form; neither the main window's name of the interest nor the
    // window's label of the table.
    for (const char *obcy : {"Razarad", "Urzędowa", "1000.00", "10.00", "173.92"})
        QVERIFY2(!tekst.contains(QString::fromUtf8(obcy)), obcy);

    // The same document in the preview, whose print button leads to the print dialog.
    u.sb3->click();
    const QString zPodgladu = t.folder.plik(QStringLiteral("z podgladu.pdf"));
    UzytkownikPodgladu podglad;
    UzytkownikDialogu drugi(zPodgladu);
    f.podglad->click();
    QCOMPARE(podglad.strony, 2);
    QVERIFY(drugi.widzial);
    QVERIFY2(drugi.nazwaPoczatkowa.endsWith(QStringLiteral("/nota_odsetkowa_2024-03-05.pdf")),
             qPrintable(drugi.nazwaPoczatkowa));
    QCOMPARE(TekstPdf(zPodgladu), tekst);

    // Above the document window, and closed with it.
    u.sb3->click();
    QCOMPARE(t.firma->parentWidget(), &okno);
    u.sb8->click();
    QVERIFY(!t.firma->isVisible());

    // The issuer window shows the recipient again for the other printouts.
    t.okno->TrybWydruku = 1;
    t.firma->FormCreate();
    QVERIFY(!f.odbiorca1->isHidden());
}

void TestOknaDokumentow::zapiszPdf()
{
    OknaWydrukow t;
    Tdokumenty_f &okno = Otworz(t);
    Ui::Tdokumenty_f &u = *okno.ui();
    TrzyFaktury(okno);
    u.wezwanie->setChecked(true);
    u.dluznik->setEditText(QStringLiteral("Sklep"));
    QVERIFY(!u.sb9->isEnabled());
    u.sb1->click();
    const QString pdf = t.folder.plik(QStringLiteral("wezwanie.pdf"));

    // Without the creditor's data, or with an account that does not check, there is no document.
    u.sb4->click();
    QVERIFY(t.skrypt.komunikaty.last().tekst.startsWith(QStringLiteral("Brak danych wierzyciela.")));
    Wierzyciel(t);
    u.rachunek->setText(QStringLiteral("61 1090 1014 0000 0712 1981 2875"));
    u.sb4->click();
    QCOMPARE(t.skrypt.komunikaty.last().tekst, KomunikatRachunku(StanRachunku::ZlaSumaKontrolna));
    QVERIFY(t.skrypt.dialogiPlikow.isEmpty());

    u.rachunek->setText(QStringLiteral("PL") + RachunekWierzyciela);
    ZapiszPlik(pdf, "poprzedni");
    t.skrypt.pliki << pdf;
    u.sb4->click();
    QVERIFY2(t.skrypt.bledy.isEmpty(), qPrintable(t.skrypt.bledy.join(QLatin1Char('\n'))));
    QCOMPARE(t.skrypt.dialogiPlikow.last().filtr, QStringLiteral("Pliki PDF|*.pdf"));
    QVERIFY(t.skrypt.dialogiPlikow.last().pytajONadpisanie);
    QCOMPARE(t.skrypt.dialogiPlikow.last().nazwaPoczatkowa,
             QStringLiteral("wezwanie_do_zaplaty_2024-03-05.pdf"));
    const QString tekst = TekstPdf(pdf);
    for (const char *oczekiwany :
         {"Wezwanie do zapłaty", "FV/1", "FV/3", "brak", "2024-02-06", "96,00", "173,74",
          "Należność główna (faktury niezapłacone): 2 000,00 zł", "Razem do zapłaty: 2 453,66 zł",
          "słownie: dwa tysiące czterysta pięćdziesiąt trzy złote 66/100", "skierowanie sprawy na drogę",
          "Odsetki od należności głównej biegną nadal, aż do dnia zapłaty"})
        QVERIFY2(tekst.contains(QString::fromUtf8(oczekiwany)), oczekiwany);
    QVERIFY(!tekst.contains(QStringLiteral("FV/2")));
    const QStringList pliki = QDir(t.folder.sciezka()).entryList(QDir::Files);
    QVERIFY2(pliki.filter(QStringLiteral(".tmp")).isEmpty(), qPrintable(pliki.join(QLatin1Char(' '))));

    // The computed list as a spreadsheet, offered where the PDF went.
    const QString xlsx = t.folder.plik(QStringLiteral("lista.xlsx"));
    t.skrypt.pliki << xlsx;
    u.sb9->click();
    QVERIFY2(t.skrypt.bledy.isEmpty(), qPrintable(t.skrypt.bledy.join(QLatin1Char('\n'))));
    QCOMPARE(t.skrypt.dialogiPlikow.last().nazwaPoczatkowa, QStringLiteral("faktury_2024-03-05.xlsx"));
    QCOMPARE(t.skrypt.dialogiPlikow.last().folderPoczatkowy, t.folder.sciezka());
    const QMap<QString, KomorkaXlsx> k = KomorkiArkusza(CzytajPlik(xlsx));
    QCOMPARE(k.value("A4").wartosc, QStringLiteral("FV/3"));
    QCOMPARE(k.value("I4").wartosc, QStringLiteral("96"));
    QCOMPARE(k.value("B5").wzor, QStringLiteral("SUM(B2:B4)"));
    QCOMPARE(k.value("B5").wartosc, QStringLiteral("3500"));
}

QTEST_MAIN(TestOknaDokumentow)
#include "tst_okno_dokumentow.moc"
