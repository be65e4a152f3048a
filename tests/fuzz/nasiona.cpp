// Writes the seed corpora of the fuzz targets with the program's own writers:
//   fuzz_nasiona <folder>   makes <folder>/<target>/<seed> for every target.
#include "admin/wersja.h"
#include "app/konfiguracja_brevin.h"
#include "documents/dluznicy.h"
#include "documents/import_faktur.h"
#include "history/historia.h"
#include "location/lokalizacja.h"
#include "memory/zestawienie.h"
#include "platform/pole_tekstowe.h"
#include "print/czcionka.h"
#include "tables/aktualizacja_stawek.h"
#include "tables/pliki_tabel.h"

#include <QDir>
#include <QFile>
#include <cstdio>

namespace {

// Set once by main before the first call of Zapisz, which builds every path from it.
QString g_folder;

// Makes the target's folder if needed and replaces a seed of the same name, so a second run into
// the same folder is fine. A folder that cannot be made shows up as a failed open; that or a short
// write ends the whole program with code 1.
void Zapisz(const QString &cel, const QString &nazwa, const QByteArray &dane)
{
    QDir().mkpath(g_folder + QLatin1Char('/') + cel);
    QFile plik(g_folder + QLatin1Char('/') + cel + QLatin1Char('/') + nazwa);
    if (!plik.open(QIODevice::WriteOnly) || plik.write(dane) != dane.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(plik.fileName()));
        std::exit(1);
    }
}

// Gives a QByteArray, so that + can join it to a literal. The copy stops at the first zero byte,
// so a seed that holds one needs the constructor with a length.
QByteArray Tekst(const char *tekst)
{
    return QByteArray(tekst);
}

} // namespace

int main(int argc, char *argv[])
{
    // A wrong call ends with 2, a failed write with 1, so a script can tell them apart.
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzz_nasiona <folder>\n");
        return 2;
    }
    g_folder = QString::fromLocal8Bit(argv[1]);

    TabelaOdsetek tabela;
    Zapisz("tabela", "pusta", tabela.doBajtow());
    const char *wiersze[][4] = {{"2007-01-01", "2007-06-30", "365", "10"}, {"2007-07-01", "", "365", "12.5"}};
    // Columns count from 0 but rows from 1, hence w + 1. The second row leaves its end date empty.
    for (int w = 0; w < 2; ++w)
        for (int k = 0; k < 4; ++k)
            tabela.pole(k, w + 1) = QString::fromLatin1(wiersze[w][k]);
    Zapisz("tabela", "dwa_wiersze", tabela.doBajtow());

    Zapisz("kolor", "czarny", KolorTabeli{}.doBajtow());
    Zapisz("kolor", "kolor", KolorTabeli::zKoloru(QColor(0x40, 0x80, 0xFF)).doBajtow());

    NazwyTabel nazwy;
    Zapisz("nazwy", "puste", nazwy.doBajtow());
    // Polish letters and a dash outside ASCII make the seed exercise the encoding of names, in
    // slots 0 and 9.
    nazwy.nazwy[0] = QStringLiteral("Ustawowe za opóźnienie");
    nazwy.nazwy[9] = QStringLiteral("Podatkowe – żółć");
    Zapisz("nazwy", "nazwy", nazwy.doBajtow());

    LokalizacjaBaz siec;
    siec.SciezkaLokalna = QStringLiteral("/home/uzytkownik/razarad");
    Zapisz("siec", "lokalna", siec.doBajtow());
    // The same object goes on, so this seed holds both the local and the network path.
    siec.Tryb = 2;
    siec.SciezkaSieciowa = QStringLiteral("/mnt/serwer/bazy");
    Zapisz("siec", "sieciowa", siec.doBajtow());

    WpisHistorii historia;
    Zapisz("historia", "pusta", historia.doBajtow());
    historia.DataUruchomienia = QStringLiteral("05/03/2024");
    historia.CzasUruchomienia = QStringLiteral("10:15:30");
    historia.LicznikUruchomien = QStringLiteral("42");
    Zapisz("historia", "wpis", historia.doBajtow());

    Zapisz("wersja", "stempel", ZnacznikWersji{QStringLiteral("1.61")}.doBajtow());

    CzcionkaWydruku czcionka;
    czcionka.Nazwa = QStringLiteral("Arial");
    czcionka.Rozmiar = 10;
    czcionka.Styl = 1;
    Zapisz("czcionka", "arial", czcionka.doBajtow());

    DaneWystawcy firma;
    Zapisz("firma", "pusta", firma.doBajtow());
    // The fifth line is empty on purpose: a gap between two lines in use.
    firma.linie = {QStringLiteral("Firma Sp. z o.o."),
                   QStringLiteral("ul. Łąkowa 5"),
                   QStringLiteral("00-950 Kraków"),
                   QStringLiteral("NIP 000-000-00-00"),
                   QString(),
                   QStringLiteral("tel. 000 000 000")};
    Zapisz("firma", "firma", firma.doBajtow());

    Zapisz("brevin", "folder", KonfiguracjaBrevin{QStringLiteral("/home/uzytkownik/razarad")}.doBajtow());

    Zestawienie z;
    Zapisz("zestawienie", "puste", ZbudujRekordZestawienia(z));
    // Rows count from 1 and columns from 0. Each row needs at least LiczbaKolumn texts, as
    // wiersz.at(k) must stay inside the list. Numbers are padded on the left to ten characters.
    for (int w = 1; w <= 3; ++w) {
        const QStringList wiersz = {QString::number(w),           QStringLiteral("   1000.00"),
                                    QStringLiteral("2007-06-01"), QStringLiteral("2007-07-31"),
                                    QStringLiteral("     18.41"), QStringLiteral("        61"),
                                    QStringLiteral("uwagi; żółć")};
        for (int k = 0; k < Zestawienie::LiczbaKolumn; ++k)
            z.ustawKomorke(k, w, wiersz.at(k));
    }
    Zapisz("zestawienie", "trzy_wiersze", ZbudujRekordZestawienia(z));

    StawkiPobrane pobrane{QStringLiteral("2027-01-20"), QStringLiteral("2027-01-14"), {}};
    // Tables are indexed by the number of their StawkiUrzedowe value; those not set here stay
    // without rows. A row is its first day, the rate and the source.
    pobrane.wiersze[int(StawkiUrzedowe::UstawoweZaOpoznienie)] = {
        {QStringLiteral("2027-01-14"), QStringLiteral("9"),
         QStringLiteral("wzór; stopy NBP opublikowane 2027-01-14")}};
    pobrane.wiersze[int(StawkiUrzedowe::Handlowe)] = {
        {QStringLiteral("2027-01-01"), QStringLiteral("13.75"), QStringLiteral("wzór")}};
    Zapisz("stawki_pobrane", "dwie_tabele", StawkiPobraneTsv(pobrane));

    // The first byte of a number seed is the width.
    Zapisz("liczby", "kwota", Tekst("\x0f") + "1018.41");
    // Width 10. The width byte is a literal of its own because a hex escape takes in every hex
    // digit after it: "\x05" written together with "0.125" would no longer be the byte 5.
    Zapisz("liczby", "wykladnik", Tekst("\x0a") + "-1.25e+3");
    // Width 0, near the top of the range of a double. Tekst would drop the zero byte, and the
    // target would then take the '1' (49) as the width, 49 % 40 = 9, and read only "e308".
    Zapisz("liczby", "duza", QByteArray("\x00", 1) + "1e308");
    // 0.125 is exact in binary and lies halfway between 0.12 and 0.13, so it tests the rounding of
    // a tie.
    Zapisz("liczby", "polowa", Tekst("\x05") + "0.125");

    // Two dates of ten characters each.
    Zapisz("daty", "przestepny", "2024-02-292024-03-01");
    Zapisz("daty", "koniec_roku", "1999-12-312000-01-01");
    // Month 13 does not exist, and the second date ends in the letter O, not a zero.
    Zapisz("daty", "zla", "2007-13-452007-06-3O");

    // Invoice lists as accounting programs and spreadsheets export them, and a debtor's file.
    Zapisz("faktury", "srednik",
           "Nr faktury;Kwota;Termin płatności;Data zapłaty;Data transakcji\r\n"
           "FV/1/2024;1 234,56 zł;10.01.2024;2024-01-20;2023-12-01\r\n\r\nFV/2/2024;100;2024-02-05;;\r\n");
    // Quoted fields hold the separator and doubled quotes: the first reads FV 1, "A" and the
    // amount 1,234.56 stays one field. The second row has an amount that is no number and a day
    // that does not exist.
    Zapisz(
        "faktury", "przecinek",
        "Invoice number,Amount,Due date\n\"FV 1, \"\"A\"\"\",\"1,234.56\",2024-01-10\nFV 2,abc,2024-02-30\n");
    // Tabs, no header line and single-byte Polish letters, with dates written both year first and
    // day first.
    Zapisz(
        "faktury", "cp1250_bez_naglowka",
        DoCp1250(QStringLiteral("FV/ść\t1.000,00 PLN\t2024-01-10\t\t\nFV/2\t5\t31.01.2024\t01.02.2024\t\n")));
    // An accounting program's export with lines of two encodings and a line end inside quotes.
    Zapisz(
        "faktury", "mieszane",
        QByteArray("\xEF\xBB\xBFNumer;Data sprzedaży;Termin płatności;Kwota brutto;Zapłacono;Data zapłaty\r\n"
                   "FV/Łódź/1;2024-01-02;2024-01-16;1 230,00;0,00;\r\n") +
            DoCp1250(QStringLiteral("\"FV/ść\r\n2\";2024-01-03;2024-01-17;615,00;615,00;2024-01-20\r\n")));
    {
        // The header has three columns, so positions 0, 1 and 2 are assigned and the two fields
        // left over get -1.
        PrzypisaniaKolumn p;
        p.ustaw(QStringLiteral("faktury"), KluczNaglowka({"Dok", "Suma", "Płatne do"}), PolaFaktur(),
                {0, 1, 2, -1, -1});
        Zapisz("faktury", "kolumny", p.doTekstu());
    }
    Dluznik dluznik;
    dluznik.nazwa = QStringLiteral("Hurtownia \"Ćma\"");
    // A real tab and a backslash inside the address, like the quotes in the name, test that the
    // writer keeps them apart from its own marks.
    dluznik.adres1 = QStringLiteral("ul. Tab\tulowa 1\\2");
    dluznik.rachunek = QStringLiteral("61109010140000071219812874");
    // An empty invoice stands between two filled ones, and the last has an amount that is no
    // number.
    dluznik.faktury = {
        {"FV/1", "1234.56", "2024-01-10", "", "2023-12-01"}, Faktura(), {"FV/3", "x", "", "", ""}};
    Zapisz("faktury", "dluznik", DluznikDoBajtow(dluznik));

    // The calculation reads its input through FuzzedDataProvider: any bytes are a case.
    Zapisz("wyliczenia", "zera", QByteArray(64, '\0'));
    // FuzzedDataProvider takes integers from the end of the data, so the last byte modulo 3 picks
    // the operation: 0 for the zeros (WyliczRazaradOdKwoty), 1 here (WyliczKwoteZOdsetek).
    Zapisz("wyliczenia", "jedynki", QByteArray(64, '\x01'));
    // Every byte value once, in rising order. The last is 255, and 255 % 3 = 0 picks
    // WyliczRazaradOdKwoty again, but with varied cells and answers.
    Zapisz("wyliczenia", "rosnace", [] {
        QByteArray b;
        for (int i = 0; i < 256; ++i)
            b.append(char(i));
        return b;
    }());
    // Reached only when no write failed, since Zapisz does not return after an error.
    return 0;
}
