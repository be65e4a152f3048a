// The invoices' CSV reader and the debtor's file: any bytes read without a crash. The CSV reader gives
// the same records whatever pieces the bytes come in (a CR LF or a UTF-8 letter split between two), and
// a user's column assignment or a byte limit never lets an unreadable row through. Every row read holds
// a positive amount as the list writes it and calendar dates, and no line is both a row and an error;
// the rows written back as a quoted CSV read back the same, and a debtor's file of them reads back
// exactly. The same bytes as a debtor's file are either read, and then written back byte for byte
// equal, or refused as damaged.
#include "calc/liczby.h"
#include "calc/rekompensata.h"
#include "documents/dluznicy.h"
#include "documents/import_faktur.h"
#include "fuzz_wspolne.h"

#include <QSet>

namespace {

QString Cytat(const QString &pole)
{
    QString t = pole;
    t.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + t + QLatin1Char('"');
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dane, size_t rozmiar)
{
    const QByteArray wejscie(reinterpret_cast<const char *>(dane), qsizetype(rozmiar));
    const WynikImportu w = CzytajFakturyCsv(wejscie);
    Wymagaj(w.blad.isEmpty() || (w.wiersze.isEmpty() && w.bledy.isEmpty()), "a refused file gave rows");

    QSet<int> linie;
    QString csv = QStringLiteral("Nr faktury;Kwota;Termin płatności;Data zapłaty;Data transakcji\n");
    for (const WierszImportu &r : w.wiersze) {
        const Faktura &f = r.faktura;
        Wymagaj(r.linia >= 1 && !linie.contains(r.linia), "a line read twice");
        linie.insert(r.linia);
        const std::optional<qint64> grosze = CzytajGrosze(f.kwota);
        Wymagaj(grosze && TekstGroszy(*grosze) == f.kwota, "an amount not as the list writes it");
        Wymagaj(!f.numer.isEmpty() && f.numer == f.numer.trimmed(), "an invoice number empty or untrimmed");
        Wymagaj(JestData(f.termin), "a due date that is no calendar day");
        Wymagaj(f.zaplata.isEmpty() || JestData(f.zaplata), "a payment date that is no calendar day");
        Wymagaj(f.transakcja.isEmpty() || JestData(f.transakcja),
                "a transaction date that is no calendar day");
        csv +=
            QStringList{Cytat(f.numer), f.kwota, f.termin, f.zaplata, f.transakcja}.join(QLatin1Char(';')) +
            QLatin1Char('\n');
    }
    for (const BladImportu &b : w.bledy) {
        Wymagaj(b.linia >= 1 && !linie.contains(b.linia), "a line both read and refused");
        Wymagaj(!b.powod.isEmpty(), "an error without its reason");
    }

    if (!w.wiersze.isEmpty()) {
        const WynikImportu ponownie = CzytajFakturyCsv(csv.toUtf8());
        Wymagaj(ponownie.bledy.isEmpty() && ponownie.wiersze.size() == w.wiersze.size(),
                "rows written back are not read back");
        for (qsizetype i = 0; i < w.wiersze.size(); ++i)
            Wymagaj(ponownie.wiersze[i].faktura == w.wiersze[i].faktura, "a row reads back differently");

        Dluznik d;
        d.nazwa = w.wiersze.first().faktura.numer;
        for (qsizetype i = 0; i < w.wiersze.size() && i < LiczbaFaktur; ++i)
            d.faktury.append(w.wiersze[i].faktura);
        Wymagaj(DluznikZBajtow(DluznikDoBajtow(d)) == d, "a debtor's file reads back differently");
    }

    const auto rekordy = [&](qint64 porcja, QString *kodowanie) {
        CzytnikCsv c(CzytnikCsv::ZBajtow(wejscie, porcja), wejscie.size(), NajwiekszyPlikImportu);
        QStringList wynik{c.wykryjSeparator({})};
        RekordCsv r;
        while (c.nastepny(r))
            wynik << QString::number(r.linia) + QLatin1Char('|') + r.pola.join(QChar(0)) +
                         QLatin1Char(r.niezamkniety ? 'n'
                                     : r.zaDuzoPol  ? 'z'
                                                    : '.');
        *kodowanie = c.kodowanie();
        return wynik;
    };
    QString kodowanie1, kodowanie2;
    Wymagaj(rekordy(1, &kodowanie1) == rekordy(4096, &kodowanie2) && kodowanie1 == kodowanie2,
            "records depend on the pieces the bytes came in");

    // The first bytes choose columns; the rows read still hold readable fields.
    if (wejscie.size() > 6) {
        OpcjeImportu opcje;
        opcje.naglowek = (wejscie.at(0) & 1) != 0;
        opcje.przypisanie = QVector<int>();
        for (int p = 0; p < LiczbaPolFaktury; ++p)
            opcje.przypisanie->append(int(uchar(wejscie.at(1 + p)) % 8) - 1);
        opcje.najwiecejBajtow = wejscie.size() / 2;
        opcje.limit = 3;
        const WynikImportu u = CzytajFakturyCsv(wejscie, opcje);
        Wymagaj(u.wiersze.size() <= 3 && u.bledy.size() <= 3, "the limit of rows not kept");
        for (const WierszImportu &r : u.wiersze)
            Wymagaj(CzytajGrosze(r.faktura.kwota) && JestData(r.faktura.termin), "an unreadable row read");
    }

    const PrzypisaniaKolumn p = PrzypisaniaKolumn::ZTekstu(wejscie);
    Wymagaj(PrzypisaniaKolumn::ZTekstu(p.doTekstu()).doTekstu() == p.doTekstu(),
            "kept column assignments read back differently");

    try {
        const Dluznik d = DluznikZBajtow(wejscie);
        Wymagaj(DluznikDoBajtow(d) == wejscie, "a debtor's file read is not what the writer writes");
    } catch (const BladPlikuDluznika &) {
    }
    return 0;
}
