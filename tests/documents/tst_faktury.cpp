// A debtor's invoices computed as a note or a demand computes them, with figures worked by hand. The
// table charges 36.5 % on base 365 until 2024-01-31 (1.00 a day on 1000.00) and 73 % from 2024-02-01
// (2.00 a day); the EUR rate of 2024-01 is 4.3000, so 40, 70 and 100 EUR are 172.00, 301.00 and 430.00.
// Also the account check and the amount in words.
#include "calc/liczby.h"
#include "calc/dni_wolne.h"
#include "documents/faktury.h"
#include "documents/rachunek.h"
#include "documents/slownie.h"
#include "documents/wydruk_dokumentu.h"
#include "platform/platforma_skryptowa.h"

#include "czytnik_xlsx.h"

#include <QtTest>

// The spreadsheet writer linked in as a static plugin (this test needs no test folder, whose code
// imports it for the others).
Q_IMPORT_PLUGIN(SkoroszytXlsxQt)

namespace {

// The remaining rows of the table stay empty, and the second period has no last day, so it is
// open. The current date, 2024-02-15, is earlier than the day to which Dane() charges interest;
// the 24 days expected for the unpaid FV/3 show that the document's day decides.
ZrodloStawek Zrodlo()
{
    ZrodloStawek z;
    z.tabela.resize(LiczbaWierszyTabeli);
    z.tabela[0] = {QStringLiteral("2023-01-01"), QStringLiteral("2024-01-31"), QStringLiteral("365"),
                   QStringLiteral("36.5")};
    z.tabela[1] = {QStringLiteral("2024-02-01"), QString(), QStringLiteral("365"), QStringLiteral("73")};
    z.dataDzisiejsza = QStringLiteral("2024-02-15");
    return z;
}

// The rate is held in ten-thousandths, so 43000 is 4.3000. January is the only month present:
// compensation for invoices due in February finds its rate, while one due in March gives the "no
// EUR rate" error.
KursyEuro Kursy()
{
    KursyEuro k;
    k.Dodaj({{QStringLiteral("2024-01"), QStringLiteral("2024-01-31"), QStringLiteral("021/A/NBP/2024"),
              43000, QString()}});
    return k;
}

// "FV/1;1000.00;2024-01-10;2024-01-20;" as the five texts of a row.
Faktura F(const QString &opis)
{
    // value() returns an empty string past the end of the list, so a short text leaves the later
    // fields blank, and an empty text gives an empty row. The order is number, amount, due date,
    // payment date, transaction date.
    const QStringList p = opis.split(QLatin1Char(';'));
    return {p.value(0), p.value(1), p.value(2), p.value(3), p.value(4)};
}

// The common input of the tests: deadlines moved by art. 115, no compensation, interest until
// 2024-02-29. A test that needs another table or day changes the returned object before passing it
// to WyliczNote.
DaneNoty Dane(const QVector<Faktura> &faktury, bool art115 = true, bool rekompensata = false)
{
    DaneNoty d;
    d.faktury = faktury;
    d.art115 = art115;
    d.rekompensata = rekompensata;
    d.doDnia = QStringLiteral("2024-02-29");
    d.zrodlo = Zrodlo();
    return d;
}

// Computes a single invoice. The helper returns a value, so it cannot use QVERIFY, which leaves
// the function by a plain return. It prints the message as a warning instead and returns an empty
// position, on which the caller's comparisons then fail.
PozycjaFaktury Jedna(const Faktura &f, bool art115 = true, bool rekompensata = false)
{
    const WynikNoty w = WyliczNote(Dane({f}, art115, rekompensata), Kursy());
    if (!w.pozycje || w.pozycje->size() != 1)
        qWarning() << "no single row:" << w.komunikat;
    return w.pozycje ? w.pozycje->value(0) : PozycjaFaktury();
}

// The texts of the laid-out pages, one after another, the non-breaking spaces shown as plain ones.
QString TekstStron(const QVector<StronaDokumentu> &strony)
{
    // Frames carry no text to compare and are left out. The pieces are joined by spaces, so a
    // sentence that the layout has broken into lines can be looked for as a whole.
    QStringList teksty;
    for (const StronaDokumentu &s : strony)
        for (const ElementStrony &e : s)
            if (!e.ramka)
                teksty << e.tekst;
    return teksty.join(QLatin1Char(' ')).replace(QChar(SpacjaTwarda), QLatin1Char(' '));
}

// Computes the invoices and puts the result in a printable document. The compensation flag goes to
// both steps: the computation works the amounts out and the document decides whether to show them.
// Tests change the date, the term or the rates on the returned object.
DokumentDoDruku Dokument(const QVector<Faktura> &faktury, RodzajDokumentu rodzaj, bool rekompensata = false)
{
    DokumentDoDruku d;
    d.rodzaj = rodzaj;
    const WynikNoty w = WyliczNote(Dane(faktury, true, rekompensata), Kursy());
    if (!w.pozycje)
        qWarning() << "no document:" << w.komunikat;
    d.pozycje = w.pozycje.value_or(QVector<PozycjaFaktury>());
    d.data = QStringLiteral("2024-02-29");
    d.doDnia = QStringLiteral("2024-02-29");
    d.rachunek = QStringLiteral("61109010140000071219812874");
    d.zRekompensata = rekompensata;
    return d;
}

} // namespace

// Lets the two enums be used as column types in the data tables and be fetched from them.
Q_DECLARE_METATYPE(StanFaktury)
Q_DECLARE_METATYPE(RodzajDokumentu)

class TestFaktur : public QObject
{
    Q_OBJECT

private slots:
    // A slot ending in _data fills a table, and Qt Test then runs the slot of the same name once
    // for each of its rows. The column names are the link between the two, so they have to match
    // the names in QFETCH and QTEST.
    void pozycja_data();
    void pozycja();
    void dokument();
    void pamiecJakDokument_data();
    void pamiecJakDokument();
    void pustaTabela();
    void arkusz();
    void rekompensata_data();
    void rekompensata();
    void bledy_data();
    void bledy();
    void rachunek_data();
    void rachunek();
    void slownie_data();
    void slownie();
    void kwotaListu_data();
    void kwotaListu();
    void przedawnienie_data();
    void przedawnienie();
    void przypisTerminu_data();
    void przypisTerminu();
    void terminZaplaty_data();
    void terminZaplaty();
    void tresciDokumentu();
    void uklad();
};

void TestFaktur::pozycja_data()
{
    QTest::addColumn<QString>("faktura");
    QTest::addColumn<bool>("art115");
    QTest::addColumn<StanFaktury>("stan");
    QTest::addColumn<QString>("okres"); // "first..last days interest"
    // The last day on which payment was still in time, after any shift under art. 115.
    QTest::addColumn<QString>("koniecTerminu");

    using S = StanFaktury;
    // Interest starts on the day after the deadline and includes the day of payment: the 11th to
    // the 20th are 10 days at 1.00.
    QTest::newRow("paid late") << "FV/1;1000.00;2024-01-10;2024-01-20;" << true << S::ZaplaconaPoTerminie
                               << "2024-01-11..2024-01-20 10 10.00"
                               << "2024-01-10";
    // With no interest period both dates are empty, so the formatted text shrinks to "..", zero
    // days and 0.00.
    QTest::newRow("paid on the due day")
        << "FV/2;500;2024-01-10;2024-01-10;" << true << S::ZaplaconaWTerminie << ".. 0 0.00"
        << "2024-01-10";
    QTest::newRow("paid before the due day")
        << "FV/2;500;2024-01-10;2024-01-05;" << true << S::ZaplaconaWTerminie << ".. 0 0.00"
        << "2024-01-10";
    // To the document's day: 24 days at 2.00 a day on 1000.00.
    QTest::newRow("unpaid") << "FV/3;2000;2024-02-05;;" << true << S::Niezaplacona
                            << "2024-02-06..2024-02-29 24 96.00"
                            << "2024-02-05";
    QTest::newRow("unpaid, not due yet")
        << "FV/3;2000;2024-03-15;;" << true << S::PrzedTerminem << ".. 0 0.00"
        << "2024-03-15";
    // The due day itself still belongs to the debtor, so an invoice due on the document's day is
    // not late yet.
    QTest::newRow("unpaid, due on that day")
        << "FV/3;2000;2024-02-29;;" << true << S::PrzedTerminem << ".. 0 0.00"
        << "2024-02-29";
    // Saturday 2023-12-30, Sunday, New Year's Day: the deadline ends on Tuesday 2024-01-02.
    QTest::newRow("due on a day off") << "FV/4;1000;2023-12-30;2024-01-12;" << true << S::ZaplaconaPoTerminie
                                      << "2024-01-03..2024-01-12 10 10.00"
                                      << "2024-01-02";
    // The same invoice without the shift: the delay begins on Sunday 2023-12-31, which gives 13
    // days instead of 10.
    QTest::newRow("due on a day off, no shift") << "FV/4;1000;2023-12-30;2024-01-12;" << false
                                                << S::ZaplaconaPoTerminie << "2023-12-31..2024-01-12 13 13.00"
                                                << "2023-12-30";
    // Paid three days after the printed due date and still in time, because the deadline moved to
    // that very day.
    QTest::newRow("paid on the shifted day")
        << "FV/4;1000;2023-12-30;2024-01-02;" << true << S::ZaplaconaWTerminie << ".. 0 0.00"
        << "2024-01-02";
    // 6 days at 1.00 in January, 4 at 2.00 in February.
    QTest::newRow("rate change inside the delay")
        << "FV/5;1000;2024-01-25;2024-02-04;" << true << S::ZaplaconaPoTerminie
        << "2024-01-26..2024-02-04 10 14.00"
        << "2024-01-25";
    // 1234.56 × 0.365 × 7 / 365 = 8.64192.
    QTest::newRow("rounded to the grosz") << "FV/6;1 234,56 zł;2024-01-10;2024-01-17;" << true
                                          << S::ZaplaconaPoTerminie << "2024-01-11..2024-01-17 7 8.64"
                                          << "2024-01-10";
    // The input is in the other accepted format, but the result has the ISO form as in the
    // remaining rows.
    QTest::newRow("dates DD.MM.RRRR") << "FV/7;1000;10.01.2024;20.01.2024;" << true << S::ZaplaconaPoTerminie
                                      << "2024-01-11..2024-01-20 10 10.00"
                                      << "2024-01-10";
}

void TestFaktur::pozycja()
{
    QFETCH(QString, faktura);
    QFETCH(bool, art115);
    const PozycjaFaktury p = Jedna(F(faktura), art115);
    QTEST(p.stan, "stan");
    // Packs the whole interest period into one string, so that a failed row shows the dates, the
    // days and the amount together.
    QTEST(QStringLiteral("%1..%2 %3 %4").arg(p.odDnia, p.doDnia).arg(p.dni).arg(TekstGroszy(p.odsetki)),
          "okres");
    QTEST(p.koniecTerminu, "koniecTerminu");
    // Only an unpaid invoice still has a principal to claim; for a paid one the amount serves the
    // interest alone.
    QCOMPARE(p.naleznosc(), p.stan == StanFaktury::Niezaplacona ? p.kwota : 0);
}

void TestFaktur::dokument()
{
    // The list mixes all outcomes and has an empty row in third place. That row gives no position,
    // but it still counts in the numbering, so FV/3 is the third position and keeps row number 4.
    const QVector<Faktura> faktury{F("FV/1;1000.00;2024-01-10;2024-01-20;"),
                                   F("FV/2;500;2024-01-10;2024-01-10;"),
                                   Faktura(),
                                   F("FV/3;2000;2024-02-05;;"),
                                   F("FV/4;1000;2023-12-30;2024-01-12;"),
                                   F("FV/8;700;2024-03-15;;")};
    const WynikNoty w = WyliczNote(Dane(faktury), Kursy());
    QVERIFY2(w.pozycje, qPrintable(w.komunikat));
    const QVector<PozycjaFaktury> &p = *w.pozycje;
    // Every invoice is a row of the window, the empty row is none; rows keep their numbers.
    QCOMPARE(p.size(), 5);
    QCOMPARE(p[2].wiersz, 4);

    // A note: the two paid late; a demand adds the unpaid one with its principal.
    const SumyDokumentu nota = Sumy(p, RodzajDokumentu::Nota);
    // FV/1 and FV/4 bring 10.00 each, which is 2000 grosze. The amounts of paid invoices are not
    // claimed, so the principal is zero.
    QCOMPARE(nota.pozycje, 2);
    QCOMPARE(nota.naleznosc, 0);
    QCOMPARE(nota.odsetki, 2000);
    QCOMPARE(nota.razem(), 2000);
    const SumyDokumentu wezwanie = Sumy(p, RodzajDokumentu::Wezwanie);
    // FV/3 joins with its principal of 2000.00 and interest of 96.00: 20.00 + 96.00 = 116.00 of
    // interest and 2116.00 in all.
    QCOMPARE(wezwanie.pozycje, 3);
    QCOMPARE(wezwanie.naleznosc, 200000);
    QCOMPARE(wezwanie.odsetki, 11600);
    QCOMPARE(wezwanie.razem(), 211600);

    // The six columns are first day, last day, days, interest, compensation and remark. A position
    // without interest leaves the first five empty instead of showing zeros.
    QCOMPARE(KolumnyWyniku(p[1]), (QStringList{"", "", "", "", "", "zapłacona w terminie"}));
    QCOMPARE(KolumnyWyniku(p[3]), (QStringList{"2024-01-03", "2024-01-12", "10", "10.00", "",
                                               "termin przesunięty na 2024-01-02 (art. 115 KC)"}));
    QCOMPARE(KolumnyWyniku(p[4]), (QStringList{"", "", "", "", "", "termin jeszcze nie minął"}));

    // The memory: one row per invoice of the document, its number as the note; a paid one with no
    // principal, as the document claims none.
    const QVector<WpisPamieci> wpisy = WpisyDokumentu(p, RodzajDokumentu::Wezwanie);
    // The invoice paid in time and the one not yet due are no part of the demand, so they get no
    // entry either.
    QCOMPARE(wpisy.size(), 3);
    QCOMPARE(wpisy[0].Naleznosc.trimmed(), QStringLiteral("0.00"));
    QCOMPARE(wpisy[0].Razarad.trimmed(), QStringLiteral("10.00"));
    QCOMPARE(wpisy[0].Uwagi, QStringLiteral("faktura FV/1, zapłacona 2024-01-20"));
    QCOMPARE(wpisy[1].Naleznosc.trimmed(), QStringLiteral("2000.00"));
    QCOMPARE(wpisy[1].Razarad.trimmed(), QStringLiteral("96.00"));
    QCOMPARE(wpisy[1].IleDni.trimmed(), QStringLiteral("24"));
    QCOMPARE(wpisy[1].OdDnia, QStringLiteral("2024-02-06"));
    QCOMPARE(wpisy[1].Uwagi, QStringLiteral("faktura FV/3"));
}

void TestFaktur::pamiecJakDokument_data()
{
    QTest::addColumn<RodzajDokumentu>("rodzaj");
    QTest::addColumn<bool>("rekompensata");
    QTest::newRow("note") << RodzajDokumentu::Nota << false;
    QTest::newRow("note with compensation") << RodzajDokumentu::Nota << true;
    QTest::newRow("demand") << RodzajDokumentu::Wezwanie << false;
    QTest::newRow("demand with compensation") << RodzajDokumentu::Wezwanie << true;
}

// What "Do pamięci" stores adds up, as the memory adds it, to what the document claims: the principal
// still owed, and the interest with the compensation.
void TestFaktur::pamiecJakDokument()
{
    QFETCH(RodzajDokumentu, rodzaj);
    QFETCH(bool, rekompensata);
    // Paid late, paid in time, unpaid, paid late, unpaid, not due yet; all due in February, whose
    // compensation takes the January rate.
    const QVector<Faktura> faktury{F("FV/1;1000.00;2024-02-05;2024-02-15;2024-01-02"),
                                   F("FV/2;500;2024-02-05;2024-02-05;2024-01-02"),
                                   F("FV/3;2000;2024-02-05;;2024-01-20"),
                                   F("FV/4;12 345,67 zł;2024-02-01;2024-02-20;2024-01-02"),
                                   F("FV/5;333.33;2024-02-02;;2024-01-02"),
                                   F("FV/8;700;2024-03-15;;2024-02-01")};
    // Interest is rounded for each invoice: 20.00 for FV/1, 96.00 for FV/3, 469.14 for FV/4 (19
    // days) and 18.00 for FV/5 (27 days). A note claims 489.14 and a demand 603.14. Compensation
    // adds 473.00 to the note and 817.00 to the demand, as FV/4 is above 5000.00 and brings 70
    // EUR, the others 40.
    const WynikNoty w = WyliczNote(Dane(faktury, true, rekompensata), Kursy());
    QVERIFY2(w.pozycje, qPrintable(w.komunikat));
    const SumyDokumentu s = Sumy(*w.pozycje, rodzaj);
    PamiecWynikow pamiec;
    for (const WpisPamieci &wpis : WpisyDokumentu(*w.pozycje, rodzaj))
        QCOMPARE(pamiec.Dopisz(wpis), StanDopisania::Dopisano);
    // The compensation has a row of its own after each claimed invoice: a note has 2 or 4 rows, a
    // demand 4 or 8. This holds because every late invoice in the list is entitled to
    // compensation.
    QCOMPARE(pamiec.LiczbaWpisow(), s.pozycje * (rekompensata ? 2 : 1));
    qint64 naleznosc = 0, odsetki = 0;
    // Entries of the memory are numbered from 1.
    for (int n = 1; n <= pamiec.LiczbaWpisow(); ++n) {
        // The memory keeps amounts as text, so they are read back and turned into whole grosze.
        // Rounding is needed because a product such as 469.14 × 100 may fall just below the whole
        // number in floating point.
        naleznosc += qRound64(CzytajLiczbe(pamiec.Wpis(n).Naleznosc) * 100);
        odsetki += qRound64(CzytajLiczbe(pamiec.Wpis(n).Razarad) * 100);
    }
    QCOMPARE(naleznosc, s.naleznosc);
    QCOMPARE(odsetki, s.odsetki + s.rekompensaty);
    QCOMPARE(naleznosc + odsetki, s.razem());
    // Not the invoices' amounts: the two paid late hold none.
    QCOMPARE(s.naleznosc, rodzaj == RodzajDokumentu::Wezwanie ? 233333 : 0);
}

// An empty table is said once for the list, as soon as an invoice needs a rate; a list that needs none
// is computed.
void TestFaktur::pustaTabela()
{
    DaneNoty dane = Dane({F("FV/2;500;2024-01-10;2024-01-10;"), F("FV/3;2000;2024-02-05;;")});
    // A table of the usual size in which every row is blank, as opposed to a list without rows.
    dane.zrodlo.tabela = QVector<WierszTabeli>(LiczbaWierszyTabeli);
    WynikNoty w = WyliczNote(dane, Kursy());
    QVERIFY(!w.pozycje);
    // Only the beginning is compared, since the message goes on with advice; the next check makes
    // sure that the advice names the rates tab.
    QVERIFY2(w.komunikat.startsWith(TekstyWyliczen::PustaTabela), qPrintable(w.komunikat));
    QVERIFY(w.komunikat.contains(QStringLiteral("„Stawki”")));
    // Removes the unpaid invoice. The one left was paid on its due day and never asks for a rate,
    // so the blank table no longer matters.
    dane.faktury.removeLast();
    w = WyliczNote(dane, Kursy());
    QVERIFY2(w.pozycje, qPrintable(w.komunikat));
    QCOMPARE(w.pozycje->value(0).stan, StanFaktury::ZaplaconaWTerminie);
    // A table whose only row has no from-date gives no rate either.
    dane.faktury = {F("FV/3;2000;2024-02-05;;")};
    // The row has an end date, base and rate. Only the missing first day keeps it from being used,
    // and the message has to be the same as for a blank table.
    dane.zrodlo.tabela[5] = {QString(), QStringLiteral("2024-12-31"), QStringLiteral("365"),
                             QStringLiteral("8")};
    QVERIFY(WyliczNote(dane, Kursy()).komunikat.startsWith(TekstyWyliczen::PustaTabela));
}

void TestFaktur::arkusz()
{
    // The file's creation time comes from the platform.
    PlatformaSkryptowa platforma;
    UstawPlatforme(&platforma);
    const QVector<Faktura> faktury{F("FV/1;1000.00;2024-02-05;2024-02-15;2024-01-02"),
                                   F("FV/2;500;2024-01-10;2024-01-10;"),
                                   F("FV/3;2000;2024-02-05;;2024-01-02")};
    const WynikNoty w = WyliczNote(Dane(faktury, true, true), Kursy());
    QVERIFY2(w.pozycje, qPrintable(w.komunikat));
    // The workbook is built in memory and read back into a map from cell address to cell. Cells
    // that were not written are missing from the map, which the checks for empty cells make use
    // of.
    const QMap<QString, KomorkaXlsx> k = KomorkiArkusza(ZbudujXlsx(ArkuszFaktur(*w.pozycje)));

    const QStringList naglowki = NaglowkiFaktur() + NaglowkiWyniku();
    for (int i = 0; i < naglowki.size(); ++i) {
        // One letter is enough for the address: five invoice columns and six result columns take A
        // to K.
        const KomorkaXlsx n = k.value(QString(QLatin1Char(char('A' + i))) + QLatin1Char('1'));
        QCOMPARE(n.wartosc, naglowki.at(i));
        QVERIFY(n.gruba);
    }
    // A spreadsheet holds a date as a day number with a date format, so the date cells below
    // expect NumerDnia and not a text.
    const QString kwota = QStringLiteral("#,##0.00"), data = QStringLiteral("yyyy-mm-dd");
    // Adres, value, number format.
    const QList<std::tuple<const char *, QString, QString>> komorki{
        {"A2", "FV/1", "General"},
        {"B2", "1000", kwota},
        {"C2", QString::number(NumerDnia(2024, 2, 5)), data},
        {"D2", QString::number(NumerDnia(2024, 2, 15)), data},
        {"E2", QString::number(NumerDnia(2024, 1, 2)), data},
        {"F2", QString::number(NumerDnia(2024, 2, 6)), data},
        {"G2", QString::number(NumerDnia(2024, 2, 15)), data},
        {"H2", "10", "0"},
        {"I2", "20", kwota},
        {"J2", "172", kwota},
        {"B3", "500", kwota},
        {"K3", "zapłacona w terminie", "General"},
        {"G4", QString::number(NumerDnia(2024, 2, 29)), data},
        {"H4", "24", "0"},
        {"I4", "96", kwota},
        {"J4", "172", kwota},
        {"K4", "niezapłacona", "General"}};
    for (const auto &[adres, wartosc, format] : komorki) {
        const KomorkaXlsx c = k.value(QLatin1String(adres));
        QVERIFY2(c.wartosc == wartosc && c.format == format,
                 qPrintable(QStringLiteral("%1: %2 %3").arg(adres, c.wartosc, c.format)));
    }
    // Paid in time: no interest columns at all.
    for (const char *pusta : {"E3", "F3", "G3", "H3", "I3", "J3", "D4"})
        QVERIFY2(!k.contains(QLatin1String(pusta)), pusta);

    // The totals: the invoices, the interest and the compensation, as formulas with their values.
    QCOMPARE(k.value("A5").wartosc, QStringLiteral("Razem"));
    // The three invoices give 1000 + 500 + 2000 = 3500, the interest 20 + 96 = 116 and the
    // compensation 2 × 172 = 344. The value is stored beside the formula, so a program that does
    // not calculate can show it too.
    const QList<std::tuple<const char *, const char *, double>> sumy{
        {"B5", "SUM(B2:B4)", 3500}, {"I5", "SUM(I2:I4)", 116}, {"J5", "SUM(J2:J4)", 344}};
    for (const auto &[adres, wzor, wartosc] : sumy) {
        const KomorkaXlsx c = k.value(QLatin1String(adres));
        QVERIFY2(c.wzor == QLatin1String(wzor) && c.wartosc.toDouble() == wartosc && c.gruba, adres);
    }
    // Adding up days, dates or remarks would mean nothing, so the totals row leaves those columns
    // out.
    for (const char *bez : {"H5", "C5", "K5"})
        QVERIFY2(!k.contains(QLatin1String(bez)), bez);
    UstawPlatforme(nullptr);
}

void TestFaktur::rekompensata_data()
{
    QTest::addColumn<QString>("faktura");
    // One column holds either kind of answer, which lets the test compare a single string for each
    // row.
    QTest::addColumn<QString>("rekompensata"); // grosze, or the reason there is none
    // 5000.00 itself still belongs to the lowest tier: 40 × 4.3000 = 172.00. One grosz more, in
    // the next row, gives 70 × 4.3000 = 301.00.
    QTest::newRow("5000.00: 40 EUR") << "A;5000.00;2024-02-05;2024-02-10;2024-01-02"
                                     << "172.00";
    QTest::newRow("5000.01: 70 EUR") << "A;5000.01;2024-02-05;2024-02-10;2024-01-02"
                                     << "301.00";
    QTest::newRow("49999.99: 70 EUR") << "A;49999.99;2024-02-05;2024-02-10;2024-01-02"
                                      << "301.00";
    // The upper limit works the other way round: 49999.99 is still in the middle tier, while
    // exactly 50000.00 is already in the highest.
    QTest::newRow("50000.00: 100 EUR") << "A;50000;2024-02-05;2024-02-10;2024-01-02"
                                       << "430.00";
    // By its amount this invoice would get 100 EUR. The tiers do not apply to a transaction of
    // 2019, so it gets the flat 40 EUR.
    QTest::newRow("concluded in 2019: 40 EUR") << "A;60000;2024-02-05;2024-02-10;2019-12-31"
                                               << "172.00";
    QTest::newRow("unpaid") << "A;100;2024-02-05;;2024-01-02"
                            << "172.00";
    // One day before the date named in the message; the reason takes the place of the amount.
    QTest::newRow("concluded before the act") << "A;1000;2024-02-05;2024-02-10;2013-04-27"
                                              << "bez rekompensaty: transakcja sprzed 28.04.2013";
    // No delay means no compensation and nothing to explain, so the reason is empty as well.
    QTest::newRow("paid in time") << "A;1000;2024-02-05;2024-02-05;2024-01-02"
                                  << "";
}

void TestFaktur::rekompensata()
{
    QFETCH(QString, faktura);
    QFETCH(QString, rekompensata);
    const PozycjaFaktury p = Jedna(F(faktura), true, true);
    const QString wynik = p.rekompensata ? TekstGroszy(p.groszeRekompensaty()) : p.bezRekompensaty;
    QCOMPARE(wynik, rekompensata);
    if (p.rekompensata) {
        // Its memory row follows the invoice's.
        const QVector<WpisPamieci> wpisy = WpisyDokumentu({p}, RodzajDokumentu::Wezwanie);
        // Two rows from one invoice: the interest first, then the compensation, whose amount is
        // stored in the same Razarad field as interest.
        QCOMPARE(wpisy.size(), 2);
        QCOMPARE(wpisy[1].Razarad.trimmed(), rekompensata);
        QVERIFY(wpisy[1].Uwagi.startsWith(QStringLiteral("rekompensata ")));
    }
}

void TestFaktur::bledy_data()
{
    // A list of rows, because some cases need an empty row before the faulty one or a list made of
    // empty rows only.
    QTest::addColumn<QStringList>("faktury");
    QTest::addColumn<bool>("rekompensata");
    QTest::addColumn<QString>("doDnia");
    QTest::addColumn<QString>("komunikat");
    const QString d = QStringLiteral("2024-02-29");
    // The first row is blank and is passed over, but the message still says row 2, the place where
    // the user sees the invoice.
    QTest::newRow("amount unreadable") << QStringList{";", "FV/9;12,345,6;2024-01-10;;"} << false << d
                                       << "Wiersz 2 (faktura FV/9): nieczytelna kwota „12,345,6”.";
    QTest::newRow("amount zero") << QStringList{"FV/9;0,00;2024-01-10;;"} << false << d
                                 << "Wiersz 1 (faktura FV/9): kwota „0,00” nie jest większa od zera.";
    QTest::newRow("amount negative") << QStringList{"FV/9;-100;2024-01-10;;"} << false << d
                                     << "Wiersz 1 (faktura FV/9): kwota „-100” nie jest większa od zera.";
    // There is no number to quote, so the message gives the row alone.
    QTest::newRow("no number") << QStringList{";100;2024-01-10;;"} << false << d
                               << "Wiersz 1: brak numeru faktury.";
    QTest::newRow("no due date") << QStringList{"FV/9;100;;;"} << false << d
                                 << "Wiersz 1 (faktura FV/9): brak daty: termin płatności.";
    QTest::newRow("no calendar day")
        << QStringList{"FV/9;100;2024-02-30;;"} << false << d
        << "Wiersz 1 (faktura FV/9): termin płatności „2024-02-30” nie jest datą RRRR-MM-DD ani DD.MM.RRRR.";
    // The order is day, month, year, but with dashes; that is neither of the two accepted formats.
    QTest::newRow("payment date")
        << QStringList{"FV/9;100;2024-01-10;20-01-2024;"} << false << d
        << "Wiersz 1 (faktura FV/9): data zapłaty „20-01-2024” nie jest datą RRRR-MM-DD ani DD.MM.RRRR.";
    // The rates begin on 2023-01-01, so a delay in June 2022 has none. The message puts the row
    // and the interest period before the text of the computation itself.
    QTest::newRow("before the table") << QStringList{"FV/9;100;2022-06-01;2022-06-10;"} << false << d
                                      << "Wiersz 1 (faktura FV/9): odsetki od 2022-06-02 do 2022-06-10: "
                                         "Podana data początkowa nie występuje "
                                         "w tabeli odsetek.";
    // The transaction date may be missing as long as no compensation is asked for; with it the
    // date is required.
    QTest::newRow("no transaction date")
        << QStringList{"FV/9;100;2024-02-05;2024-02-10;"} << true << d
        << "Wiersz 1 (faktura FV/9): brak daty zawarcia transakcji, potrzebnej do rekompensaty.";
    // The invoice is due in March, so the rate of the last working day of February is needed, and
    // Kursy() has only January. The document's day is moved to 2024-03-20, as on 2024-02-29 the
    // invoice would not be late and no rate would be looked for.
    QTest::newRow("no EUR rate")
        << QStringList{"FV/9;100;2024-03-05;;2024-01-02"} << true << "2024-03-20"
        << "Wiersz 1 (faktura FV/9): brak kursu EUR z ostatniego dnia roboczego miesiąca "
           "2024-02, potrzebnego do rekompensaty (kurs można dopisać w oknie "
           "rekompensaty).";
    QTest::newRow("empty list") << QStringList{";;;;", ""} << false << d << "Lista faktur jest pusta.";
    QTest::newRow("interest date") << QStringList{"FV/9;100;2024-01-10;;"} << false << "2024-13-01"
                                   << TekstyDokumentu::ZlaDataDoDnia;
}

void TestFaktur::bledy()
{
    QFETCH(QStringList, faktury);
    QFETCH(bool, rekompensata);
    QFETCH(QString, doDnia);
    QVector<Faktura> lista;
    for (const QString &f : faktury)
        lista << F(f);
    DaneNoty dane = Dane(lista, true, rekompensata);
    dane.doDnia = doDnia;
    const WynikNoty w = WyliczNote(dane, Kursy());
    // One faulty row stops the whole list: there are no positions at all, not even for rows that
    // could be computed.
    QVERIFY(!w.pozycje);
    QTEST(w.komunikat, "komunikat");
}

void TestFaktur::rachunek_data()
{
    QTest::addColumn<QString>("tekst");
    // The states are kept as int, so that the enum needs no metatype declaration.
    QTest::addColumn<int>("stan");
    QTest::addColumn<QString>("grupy");
    const int ok = int(StanRachunku::Poprawny);
    QTest::newRow("digits") << "61109010140000071219812874" << ok << "61 1090 1014 0000 0712 1981 2874";
    QTest::newRow("grouped") << "10 1050 0099 7603 1234 5678 9123" << ok
                             << "10 1050 0099 7603 1234 5678 9123";
    // The country code is dropped before the digits are counted, in capital or small letters, and
    // does not appear in the grouped result.
    QTest::newRow("PL prefix") << "PL48 1240 0001 0000 0000 0000 0000" << ok
                               << "48 1240 0001 0000 0000 0000 0000";
    QTest::newRow("pl prefix") << "pl65102055610000310200012345" << ok << "65 1020 5561 0000 3102 0001 2345";
    // Copied from a bank's page or a PDF: no-break spaces (narrow ones too) between the groups.
    QTest::newRow("no-break spaces") << QStringLiteral("PL61\u00A01090\u00A01014\u00A00000\u00A00712\u00A01981\u00A02874")
                                     << ok << "61 1090 1014 0000 0712 1981 2874";
    QTest::newRow("narrow no-break spaces")
        << QStringLiteral("61\u202F1090\u202F1014\u202F0000\u202F0712\u202F1981\u202F2874\u00A0") << ok
        << "61 1090 1014 0000 0712 1981 2874";
    // The length is right, so only the check digits can show the mistake. The remainder modulo 97
    // changes with any single wrong digit.
    QTest::newRow("one digit wrong") << "61109010140000071219812875" << int(StanRachunku::ZlaSumaKontrolna)
                                     << "";
    // The end 2874 has become 8274. Swapping two different neighbouring digits also changes the
    // remainder, which a plain sum of digits would not notice.
    QTest::newRow("two digits swapped")
        << "61109010140000071219818274" << int(StanRachunku::ZlaSumaKontrolna) << "";
    QTest::newRow("25 digits") << "6110901014000007121981287" << int(StanRachunku::ZlaDlugosc) << "";
    QTest::newRow("27 digits") << "611090101400000712198128740" << int(StanRachunku::ZlaDlugosc) << "";
    // There are 26 characters, but a letter is not a digit, so the text does not pass as 26 digits
    // and is reported as a wrong length.
    QTest::newRow("a letter") << "61109010140000071219812B74" << int(StanRachunku::ZlaDlugosc) << "";
    QTest::newRow("another country") << "DE61109010140000071219812874" << int(StanRachunku::ZlaDlugosc) << "";
    // Spaces alone count as no account given, which is a state of its own and not a wrong length.
    QTest::newRow("empty") << "  " << int(StanRachunku::Pusty) << "";
}

void TestFaktur::rachunek()
{
    QFETCH(QString, tekst);
    QFETCH(int, stan);
    const Rachunek r = CzytajRachunek(tekst);
    QCOMPARE(int(r.stan), stan);
    // The message is empty for a correct account and for no other state, so an empty field has a
    // message too.
    QCOMPARE(KomunikatRachunku(r.stan).isEmpty(), r.stan == StanRachunku::Poprawny);
    if (r.stan == StanRachunku::Poprawny)
        QTEST(RachunekWGrupach(r.cyfry), "grupy");
}

void TestFaktur::slownie_data()
{
    // The amount is in grosze and 64 bits wide: the row with five billion złoty is 500 000 000 000
    // grosze, far beyond the range of a 32-bit int.
    QTest::addColumn<qint64>("grosze");
    QTest::addColumn<QString>("slowa");
    QTest::newRow("0") << qint64(0) << "zero złotych 00/100";
    QTest::newRow("0.05") << qint64(5) << "zero złotych 05/100";
    // The noun has three forms: "złoty" for exactly 1, "złote" when the number ends in 2, 3 or 4,
    // and "złotych" for the rest.
    QTest::newRow("1") << qint64(100) << "jeden złoty 00/100";
    QTest::newRow("2") << qint64(200) << "dwa złote 00/100";
    QTest::newRow("5") << qint64(500) << "pięć złotych 00/100";
    QTest::newRow("10") << qint64(1000) << "dziesięć złotych 00/100";
    // 12 to 14 are the exception among numbers ending in 2, 3 and 4 and take "złotych". The same
    // rule gives "dwanaście tysięcy" for 12 000, while 22 000 has "tysiące".
    QTest::newRow("12") << qint64(1200) << "dwanaście złotych 00/100";
    QTest::newRow("14") << qint64(1400) << "czternaście złotych 00/100";
    // A number ending in 1 does not go back to the singular: 21 takes "złotych" although 1 takes
    // "złoty".
    QTest::newRow("21") << qint64(2100) << "dwadzieścia jeden złotych 00/100";
    QTest::newRow("22") << qint64(2200) << "dwadzieścia dwa złote 00/100";
    QTest::newRow("100") << qint64(10000) << "sto złotych 00/100";
    QTest::newRow("210") << qint64(21000) << "dwieście dziesięć złotych 00/100";
    QTest::newRow("302.33") << qint64(30233) << "trzysta dwa złote 33/100";
    // A single thousand is written without "jeden"; the same goes for the million further down.
    QTest::newRow("1 000") << qint64(100000) << "tysiąc złotych 00/100";
    QTest::newRow("1 002") << qint64(100200) << "tysiąc dwa złote 00/100";
    QTest::newRow("2 000") << qint64(200000) << "dwa tysiące złotych 00/100";
    QTest::newRow("12 000") << qint64(1200000) << "dwanaście tysięcy złotych 00/100";
    QTest::newRow("22 000") << qint64(2200000) << "dwadzieścia dwa tysiące złotych 00/100";
    QTest::newRow("110 000") << qint64(11000000) << "sto dziesięć tysięcy złotych 00/100";
    QTest::newRow("1 000 000") << qint64(100000000) << "milion złotych 00/100";
    QTest::newRow("1 234 567.89")
        << qint64(123456789)
        << "milion dwieście trzydzieści cztery tysiące pięćset sześćdziesiąt siedem "
           "złotych 89/100";
    QTest::newRow("5 000 000 000") << qint64(500000000000) << "pięć miliardów złotych 00/100";
    QTest::newRow("999 999.99")
        << qint64(99999999)
        << "dziewięćset dziewięćdziesiąt dziewięć tysięcy dziewięćset dziewięćdziesiąt "
           "dziewięć złotych 99/100";
}

void TestFaktur::slownie()
{
    QFETCH(qint64, grosze);
    QTEST(KwotaSlownie(grosze), "slowa");
}

void TestFaktur::kwotaListu_data()
{
    QTest::addColumn<qint64>("grosze");
    QTest::addColumn<QString>("tekst"); // "_" stands for the non-breaking space
    QTest::newRow("0") << qint64(0) << "0,00";
    QTest::newRow("5 gr") << qint64(5) << "0,05";
    QTest::newRow("999.99") << qint64(99999) << "999,99";
    // Grouping starts with four digits before the comma. The row above, 999.99, is the largest
    // amount without a space.
    QTest::newRow("1 000") << qint64(100000) << "1_000,00";
    QTest::newRow("114 451.11") << qint64(11445111) << "114_451,11";
    QTest::newRow("1 234 567.89") << qint64(123456789) << "1_234_567,89";
    // The minus stands before the first group, and the grosze keep no sign of their own.
    QTest::newRow("below zero") << qint64(-123456) << "-1_234,56";
}

void TestFaktur::kwotaListu()
{
    QFETCH(qint64, grosze);
    QFETCH(QString, tekst);
    // The tables would not show a non-breaking space apart from a plain one, so they hold "_" and
    // the real character is put in here.
    tekst.replace(QLatin1Char('_'), QChar(SpacjaTwarda));
    QCOMPARE(KwotaListu(grosze), tekst);
    QCOMPARE(KwotaListuZl(grosze), tekst + QChar(SpacjaTwarda) + QStringLiteral("zł"));
}

void TestFaktur::przedawnienie_data()
{
    QTest::addColumn<QString>("termin");  // the last day to pay, after art. 115 KC
    QTest::addColumn<QString>("zaplata"); // empty: unpaid
    QTest::addColumn<QString>("naDzien");
    QTest::addColumn<QString>("przedawnienie");

    // The two answers: either the whole claim is barred, or only the interest for the days before
    // a given 1 January.
    const QString calosc = QStringLiteral("należność i odsetki przedawnione z końcem %1 r. (art. 118 KC)");
    const QString odsetki = QStringLiteral("odsetki za dni przed %1-01-01 przedawnione (art. 118 KC)");
    // Due in 2021: barred when 2024 has ended, not before.
    QTest::newRow("unpaid, last day of the third year") << "2021-03-10" << "" << "2024-12-31" << "";
    // One day later than the row above. The claim fell due in 2021, three years lead to 2024, and
    // the bar comes with the end of that year and not on the anniversary in March.
    QTest::newRow("unpaid, the next year") << "2021-03-10" << "" << "2025-01-01" << calosc.arg(2024);
    // Due the day after the last day to pay: a deadline on 31 December makes it a claim of the next year.
    QTest::newRow("unpaid, deadline 31 December") << "2021-12-31" << "" << "2025-06-30" << "";
    QTest::newRow("unpaid, deadline 30 December") << "2021-12-30" << "" << "2025-01-02" << calosc.arg(2024);
    // The principal has been paid, so only interest is in question. It ran from 2021-06-11 to
    // 2023-05-01; by February 2025 the days of 2021 are barred and those from 2022-01-01 on are
    // not.
    QTest::newRow("paid late, early interest barred")
        << "2021-06-10" << "2023-05-01" << "2025-02-01" << odsetki.arg(2022);
    // The interest days all lie in 2022 and are barred when 2025 has ended; on its last day they
    // still can be claimed.
    QTest::newRow("paid late, nothing barred") << "2022-06-10" << "2022-07-01" << "2025-12-31" << "";
    QTest::newRow("paid in time") << "2019-06-10" << "2019-06-10" << "2026-01-01" << "";
}

void TestFaktur::przedawnienie()
{
    QFETCH(QString, termin);
    QFETCH(QString, zaplata);
    QFETCH(QString, naDzien);
    // The position is put together by hand, because the table of Zrodlo() begins in 2023 and
    // WyliczNote would refuse delays from 2021 or 2022.
    PozycjaFaktury p;
    p.termin = p.koniecTerminu = termin;
    p.zaplata = zaplata;
    // The delay starts on the day after the deadline and lasts to the payment or, for an unpaid
    // invoice, to the day of the assessment.
    const QDate pierwszy = QDate::fromString(termin, Qt::ISODate).addDays(1);
    const QDate ostatni = QDate::fromString(zaplata.isEmpty() ? naDzien : zaplata, Qt::ISODate);
    // When the last day comes before the first, there was no delay: a payment on 2019-06-10 is set
    // against a first day of 2019-06-11, and the period stays empty.
    if (ostatni >= pierwszy) {
        p.stan = zaplata.isEmpty() ? StanFaktury::Niezaplacona : StanFaktury::ZaplaconaPoTerminie;
        p.odDnia = pierwszy.toString(Qt::ISODate);
        p.doDnia = ostatni.toString(Qt::ISODate);
        // Both ends belong to the delay, hence the added day.
        p.dni = qint32(pierwszy.daysTo(ostatni) + 1);
    } else {
        p.stan = StanFaktury::ZaplaconaWTerminie;
    }
    QTEST(Przedawnienie(p, naDzien), "przedawnienie");
}

void TestFaktur::przypisTerminu_data()
{
    QTest::addColumn<QStringList>("terminy"); // of invoices paid late, one each
    QTest::addColumn<QString>("dzien");       // what the footnote says the last day was; empty: none

    QTest::newRow("a working day") << QStringList{"2024-03-12"} << "";
    QTest::newRow("Saturday") << QStringList{"2024-03-09"} << "sobota";
    QTest::newRow("Sunday") << QStringList{"2024-03-10"} << "dzień ustawowo wolny od pracy";
    QTest::newRow("holiday on a Wednesday") << QStringList{"2024-05-01"} << "dzień ustawowo wolny od pracy";
    // The day is a Saturday and a holiday at once, and the holiday decides the wording.
    QTest::newRow("holiday on a Saturday") << QStringList{"2025-11-01"} << "dzień ustawowo wolny od pracy";
    // With mixed reasons each one lists its positions. The second invoice fell due on a Tuesday
    // and is not listed, but it keeps its place in the numbering, so the Sunday is position 3.
    QTest::newRow("Saturdays and a Sunday")
        << QStringList{"2024-03-09", "2024-03-12", "2024-03-10", "2024-03-16"}
        << "sobota (poz. 1, 4) albo dzień ustawowo wolny od pracy (poz. 3)";
}

void TestFaktur::przypisTerminu()
{
    QFETCH(QStringList, terminy);
    QFETCH(QString, dzien);
    QVector<Faktura> faktury;
    // The payment date is later than every deadline in the table, so each invoice is late and gets
    // into the note.
    for (const QString &t : terminy)
        faktury << F(QStringLiteral("FV;1000;%1;2025-12-01;").arg(t));
    const QString tekst = TekstStron(UlozDokument(Dokument(faktury, RodzajDokumentu::Nota), 100));
    const QString przypis = QStringLiteral("* Ostatni dzień terminu płatności to %1, więc termin upłynął "
                                           "następnego dnia, który nie był dniem wolnym od pracy ani sobotą "
                                           "(art. 115 Kodeksu cywilnego)")
                                .arg(dzien);
    // The footnote and the entry in the legal basis must appear together or not at all. The
    // shorter text is checked as well, so that a footnote with other wording does not go unnoticed
    // in the row that expects none.
    QCOMPARE(tekst.contains(przypis), !dzien.isEmpty());
    QCOMPARE(tekst.contains(QStringLiteral("* Ostatni dzień")), !dzien.isEmpty());
    QCOMPARE(tekst.contains(QStringLiteral("- art. 115 Kodeksu cywilnego")), !dzien.isEmpty());
}

void TestFaktur::terminZaplaty_data()
{
    QTest::addColumn<QString>("data");
    QTest::addColumn<int>("dni");
    QTest::addColumn<QString>("termin");
    QTest::addColumn<QString>("tekst");

    // The days are counted from the day after the date of the demand: 29 February and 7 days give
    // 7 March, and with no shift there is no bracketed explanation.
    QTest::newRow("a working day") << "2024-02-29" << 7 << "2024-03-07" << "tj. do dnia 2024-03-07, na rachunek";
    // 2 March and 7 days give Saturday the 9th, so the term moves over Sunday to Monday the 11th.
    // The letter names the day on which the term would have ended, so that the reader can follow
    // the shift.
    QTest::newRow("Saturday") << "2024-03-02" << 7 << "2024-03-11"
                              << "tj. do dnia 2024-03-11 (2024-03-09 to sobota), na rachunek";
    QTest::newRow("Sunday") << "2024-03-03" << 7 << "2024-03-11"
                            << "tj. do dnia 2024-03-11 (2024-03-10 to dzień ustawowo wolny od pracy), na "
                               "rachunek";
    QTest::newRow("Easter Monday") << "2024-03-25" << 7 << "2024-04-02"
                                   << "tj. do dnia 2024-04-02 (2024-04-01 to dzień ustawowo wolny od pracy)";
    // Christmas Eve (a day off from 2025), Christmas, Boxing Day, a Saturday, a Sunday.
    QTest::newRow("Christmas Eve 2025") << "2025-12-17" << 7 << "2025-12-29"
                                        << "tj. do dnia 2025-12-29 (2025-12-24 to dzień ustawowo wolny od "
                                           "pracy)";
    // The letter still says 14 days although the shift leaves 16 until the date given.
    QTest::newRow("14 days to a Saturday") << "2024-02-24" << 14 << "2024-03-11"
                                           << "w terminie 14 dni od daty wezwania, tj. do dnia 2024-03-11";
}

void TestFaktur::terminZaplaty()
{
    QFETCH(QString, data);
    QFETCH(int, dni);
    // The invoice is computed to 2024-02-29 in each case. Only the date of the letter and the
    // length of the term are replaced afterwards, and these two decide the day to pay by.
    DokumentDoDruku d = Dokument({F("FV/1;1000;2024-02-05;;")}, RodzajDokumentu::Wezwanie);
    d.data = data;
    d.terminDni = dni;
    QTEST(TerminZaplatyDokumentu(d).toString(Qt::ISODate), "termin");
    const QDate termin = TerminZaplatyDokumentu(d);
    // Checks the rule as well as the expected date: the term may end on a Monday to Friday that is
    // no holiday, whatever the table says.
    QVERIFY(termin.dayOfWeek() < Qt::Saturday && !DzienWolny(termin));
    QFETCH(QString, tekst);
    const QString strony = TekstStron(UlozDokument(d, 100));
    QVERIFY2(strony.contains(tekst), qPrintable(strony));
}

void TestFaktur::tresciDokumentu()
{
    // A demand of one unpaid invoice, one paid late and one from a transaction before 28.04.2013 at
    // commercial rates with compensation; then a note at the statutory and at a user's own rates.
    DokumentDoDruku d = Dokument({F("FV/1;114451,11;2024-02-05;;2024-01-02"),
                                  F("FV/2;1000;2024-02-05;2024-02-15;2024-01-02"),
                                  F("FV/3;1000;2024-02-05;2024-02-15;2012-05-01")},
                                 RodzajDokumentu::Wezwanie, true);
    // This table supplies only the wording and the legal basis. The amounts were computed before
    // from the rates of Zrodlo(), so 73 % applies whatever the table is called.
    TabelaDokumentu handlowa;
    handlowa.nazwa = QStringLiteral("Urzędowa: Odsetki w transakcjach handlowych");
    handlowa.urzedowa = StawkiUrzedowe::Handlowe;
    handlowa.handlowa = true;
    d.odsetki = OdsetkiTabeli(handlowa);
    const QVector<StronaDokumentu> strony = UlozDokument(d, 100);
    // The totals looked for below: interest 5493.65 + 20.00 + 20.00 = 5533.65, compensation 430.00
    // + 172.00 = 602.00, and 114 451.11 + 5533.65 + 602.00 = 120 586.76 to pay.
    const QString tekst = TekstStron(strony);
    // 114 451.11 × 0.73 × 24 / 365 = 5 493.65, and 20.00 on each of the others; 100 EUR and 40 EUR at
    // 4.3000, none for the transaction of 2012.
    for (const char *oczekiwany :
         {"Wzywamy do zapłaty należności z tytułu niżej wymienionych faktur wraz z odsetkami ustawowymi za "
          "opóźnienie w transakcjach handlowych (art. 7 ust. 1 (a gdy dłużnikiem jest podmiot publiczny – "
          "art. 8 ust. 1) ustawy z dnia 8 marca 2013 r. o przeciwdziałaniu nadmiernym opóźnieniom w "
          "transakcjach handlowych)",
          "Odsetki naliczono bez kapitalizacji, za każdy dzień opóźnienia, według stawek obowiązujących w "
          "kolejnych okresach.",
          "114 451,11", "5 493,65", "430,00", "172,00", "0,00**",
          "** Rekompensata 0,00 zł: Transakcja zawarta przed 28.04.2013 r.: ustawa z 12 czerwca 2003 r. nie "
          "przewidywała rekompensaty.",
          "Należność główna (faktury niezapłacone): 114 451,11 zł", "Odsetki za opóźnienie: 5 533,65 zł",
          "Rekompensata za koszty odzyskiwania należności: 602,00 zł", "Razem do zapłaty: 120 586,76 zł",
          "- poz. 1: 100 EUR × 4,3000 zł (tabela nr 021/A/NBP/2024, kurs z dnia 2024-01-31) = 430,00 zł;",
          "- poz. 2: 40 EUR × 4,3000 zł (tabela nr 021/A/NBP/2024, kurs z dnia 2024-01-31) = 172,00 zł;",
          "Kwotę 120 586,76 zł prosimy wpłacić",
          "Odsetki od należności głównej biegną nadal, aż do dnia zapłaty; kwota odsetek podana wyżej "
          "obejmuje okres do dnia 2024-02-29.",
          "- art. 7 ust. 1 (a gdy dłużnikiem jest podmiot publiczny – art. 8 ust. 1) ustawy z dnia 8 marca "
          "2013 r. o przeciwdziałaniu nadmiernym opóźnieniom w transakcjach handlowych (odsetki ustawowe za "
          "opóźnienie w transakcjach handlowych);",
          "- art. 10 ust. 1 i 1a ustawy"})
        QVERIFY2(tekst.contains(QString::fromUtf8(oczekiwany)), oczekiwany);
    // The amounts keep their spaces unbroken, and no program label reaches the letter.
    bool razem = false;
    // TekstStron() turns non-breaking spaces into plain ones, so this check has to look at the
    // elements themselves. It also needs the amount to stand undivided within a single element.
    for (const StronaDokumentu &strona : strony)
        for (const ElementStrony &e : strona)
            razem = razem || e.tekst == QStringLiteral("Razem do zapłaty: 120") + QChar(SpacjaTwarda) +
                                        QStringLiteral("586,76") + QChar(SpacjaTwarda) + QStringLiteral("zł");
    QVERIFY2(razem, qPrintable(tekst));
    // Names of the program's own and amounts as the window writes them, without grouping or with a
    // decimal point, belong on the screen and not in a letter.
    for (const char *wewnetrzny : {"Razarad", "Urzędowa", "114451", "0.00"})
        QVERIFY2(!tekst.contains(QString::fromUtf8(wewnetrzny)), wewnetrzny);

    // A note at the statutory rates, and one at a table of the user's own.
    d.rodzaj = RodzajDokumentu::Nota;
    // The positions still carry their compensation; clearing the flag is what keeps it out of the
    // note.
    d.zRekompensata = false;
    TabelaDokumentu ustawowe{QStringLiteral("Urzędowa: Odsetki ustawowe za opóźnienie"), 0,
                             StawkiUrzedowe::UstawoweZaOpoznienie, false};
    d.odsetki = OdsetkiTabeli(ustawowe);
    QString nota = TekstStron(UlozDokument(d, 100));
    QVERIFY2(nota.contains(QStringLiteral("Na podstawie art. 481 § 1 i 2 Kodeksu cywilnego obciążamy Państwa "
                                          "odsetkami ustawowymi za opóźnienie od niżej wymienionych faktur")),
             qPrintable(nota));
    QVERIFY(nota.contains(QStringLiteral("- art. 481 § 1 i 2 Kodeksu cywilnego (odsetki ustawowe za opóźnienie);")));
    // The sentence about interest that continues to run belongs to a demand, where principal is
    // still owed; a note claims interest only.
    QVERIFY(!nota.contains(QStringLiteral("Urzędowa")) && !nota.contains(QStringLiteral("biegną nadal")));
    // The user's table named as the statutory fill names it is the statutory one.
    QCOMPARE(OdsetkiTabeli({NazwaPrzyjaznaStawek(StawkiUrzedowe::UstawoweZaOpoznienie), 1, std::nullopt,
                            false})
                 .podstawa,
             d.odsetki.podstawa);
    // For a table without a statutory meaning the letter cites § 1 alone, does not call the
    // interest statutory, and gives the table's own name as the source of the rates.
    d.odsetki = OdsetkiTabeli({QStringLiteral("Umowne 12%"), 3, std::nullopt, false});
    nota = TekstStron(UlozDokument(d, 100));
    QVERIFY(nota.contains(QStringLiteral("Na podstawie art. 481 § 1 Kodeksu cywilnego obciążamy Państwa "
                                         "odsetkami za opóźnienie")));
    QVERIFY(nota.contains(QStringLiteral("według stawek z tabeli „Umowne 12%”.")));
}

void TestFaktur::uklad()
{
    // 60 invoices paid late: the table goes on over the pages with its header on each, a long invoice
    // number takes more lines of its row instead of losing its end, and the legal basis stays with the
    // signature.
    QVector<Faktura> faktury;
    // Longer than the column is wide, so it has to be broken; its place in the middle of the list
    // puts it among ordinary rows.
    const QString dlugi = QStringLiteral("FV/2024/01/000123/ODDZIAŁ-ŁÓDŹ/KOREKTA-2");
    for (int i = 0; i < 60; ++i)
        faktury << F(QStringLiteral("%1;1000;2024-01-10;2024-01-20;2024-01-02")
                         .arg(i == 30 ? dlugi : QString::number(i)));
    DokumentDoDruku d;
    d.pozycje = *WyliczNote(Dane(faktury), Kursy()).pozycje;
    // The kind of document is left at its default, and the page line checked below expects that to
    // be the note.
    d.numer = QStringLiteral("N/1");
    d.data = QStringLiteral("2024-02-29");
    d.rachunek = QStringLiteral("61109010140000071219812874");
    const QVector<StronaDokumentu> strony = UlozDokument(d, 100);
    QVERIFY(strony.size() >= 2);
    QString numer;
    for (int i = 0; i < strony.size(); ++i) {
        QStringList teksty;
        for (const ElementStrony &e : strony[i]) {
            teksty << e.tekst;
            // No element may reach below 276, its height included, on any page.
            QVERIFY2(e.y + e.wysokosc <= 276, qPrintable(e.tekst));
            // Collects the pieces of the long number from the first column, in the order in which
            // they were laid out. The header words are excluded by name. The other rows are
            // numbered 0 to 59, and some of those, such as 20, also occur inside the long number;
            // the demand for more than two characters keeps them out.
            if (e.kroj == KrojElementu::Tabela && e.x == 18 && !e.ramka && e.tekst != QStringLiteral("Nr") &&
                e.tekst != QStringLiteral("faktury") && dlugi.contains(e.tekst) && e.tekst.size() > 2)
                numer += e.tekst;
        }
        const bool tabela = std::any_of(strony[i].cbegin(), strony[i].cend(), [](const ElementStrony &e) {
            return e.kroj == KrojElementu::Tabela;
        });
        // The header word has to be on a page exactly when the page has table text: repeated on
        // each page of the table and absent from a page with closing text only.
        QCOMPARE(teksty.contains(QStringLiteral("płatności")), tabela);
        QVERIFY(teksty.contains(
            QStringLiteral("Nota odsetkowa nr N/1, strona %1 z %2").arg(i + 1).arg(strony.size())));
    }
    // The joined pieces give the number back exactly, so the breaks neither lose a character nor
    // add a hyphen.
    QCOMPARE(numer, dlugi);
    QStringList ostatnia;
    for (const ElementStrony &e : strony.last())
        ostatnia << e.tekst;
    // Both texts have to be on the last page, so the legal basis cannot be left behind on the page
    // before the signature.
    QVERIFY(ostatnia.contains(QStringLiteral("Podstawa prawna:")) &&
            ostatnia.contains(QStringLiteral("(podpis wierzyciela)")));
}

// Runs with a QCoreApplication only, so the computation, the page layout and the spreadsheet have
// to work without a graphical platform. The moc file follows because the test class is declared in
// this source file.
QTEST_GUILESS_MAIN(TestFaktur)
#include "tst_faktury.moc"
