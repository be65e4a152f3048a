/*
 * Turns CSV data into invoices and a list of refused rows, each with its line and reason. Both
 * public readers set up a CzytnikCsv, one over bytes in memory and one fed piece by piece from a
 * file, and pass it to Czytaj. There the order matters, as the reader only moves forward: the
 * separator first, then the header, then the column of each field, then the rows. PolaFaktur
 * supplies the names by which the separator check and the header are both judged.
 */
#include "documents/import_faktur.h"

#include "calc/liczby.h"
#include "platform/bledy.h"
#include "platform/pliki.h"

#include <algorithm>

namespace {

// A field without a column (-1) and a row too short for its column both read as empty text, so the
// callers need no bounds check.
QString Pole(const QStringList &pola, int indeks)
{
    return indeks >= 0 && indeks < pola.size() ? pola[indeks].trimmed() : QString();
}

// Passed to wykryjSeparator as the measure of a row: how many invoice fields find a column when
// its texts are taken as a header.
int Rozpoznane(const QStringList &pola)
{
    int ile = 0;
    RozpoznajKolumny(PolaFaktur(), pola, &ile);
    return ile;
}

WynikImportu Czytaj(CzytnikCsv &czytnik, const OpcjeImportu &opcje)
{
    WynikImportu wynik;
    wynik.separator = czytnik.wykryjSeparator(Rozpoznane);
    // Asked of the reader on leaving, not at the start, so the values cover everything read until
    // then. Both returns go through here.
    const auto zakoncz = [&] {
        wynik.kodowanie = czytnik.kodowanie();
        wynik.uciety = czytnik.uciety();
        wynik.przerwany = czytnik.przerwany();
        return wynik;
    };
    if (wynik.separator.isNull()) {
        wynik.blad = QStringLiteral("Nie rozpoznano separatora pól: plik powinien mieć kolumny rozdzielone "
                                    "średnikiem, przecinkiem lub tabulatorem.");
        return zakoncz();
    }

    RekordCsv rekord;
    // Blank records at the top are skipped, so the first one with content is examined as a
    // possible header. When there is none, jest stays false and no row is read.
    bool jest = czytnik.nastepny(rekord);
    while (jest && rekord.pusty())
        jest = czytnik.nastepny(rekord);
    int szerokosc = jest ? int(rekord.pola.size()) : 0;
    // The enumerators double as column numbers here, 0 for the number up to 4 for the transaction
    // date. This order holds until a header or the user replaces it.
    wynik.przypisanie = {PoleNumer, PoleKwota, PoleTermin, PoleZaplata, PoleTransakcja};
    if (jest) {
        int rozpoznane = 0;
        const QVector<int> zNaglowka = RozpoznajKolumny(PolaFaktur(), rekord.pola, &rozpoznane);
        const QString klucz = KluczNaglowka(rekord.pola);
        const std::optional<QVector<int>> zapamietane =
            opcje.zapamietane ? opcje.zapamietane->dla(RodzajImportuFaktur, klucz, PolaFaktur())
                              : std::nullopt;
        // The user's word decides first. Otherwise two recognised names or a kept assignment make
        // a header: "Nr faktury;Kwota;Uwagi" finds two fields and is one, while "FV
        // 1/2024;100,00;2024-01-31" finds none and is data. One match is not enough, so a data row
        // with one such word stays data.
        wynik.naglowek = opcje.naglowek.value_or(rozpoznane >= 2 || zapamietane.has_value());
        if (wynik.naglowek) {
            wynik.liniaNaglowka = rekord.linia;
            wynik.kluczNaglowka = klucz;
            for (const QString &nazwa : rekord.pola)
                wynik.kolumny << nazwa.trimmed();
            if (zapamietane) {
                wynik.przypisanie = *zapamietane;
                wynik.zrodlo = ZrodloPrzypisania::Zapamietane;
            } else {
                wynik.przypisanie = zNaglowka;
                wynik.zrodlo = ZrodloPrzypisania::Naglowek;
            }
            // Only a header is passed over. Without one, rekord still holds the first data row and
            // the loop below starts with it.
            jest = czytnik.nastepny(rekord);
        }
    }
    // Applied last, so it overrides both the header's names and a kept assignment. The resize lets
    // every field be used as an index below: three columns {2, 0, 1} become {2, 0, 1, -1, -1}.
    if (opcje.przypisanie) {
        wynik.przypisanie = *opcje.przypisanie;
        wynik.przypisanie.resize(LiczbaPolFaktury, -1);
        wynik.zrodlo = ZrodloPrzypisania::Uzytkownika;
    }

    // Indexed by PoleNumer, PoleKwota and PoleTermin, which are 0, 1 and 2, so the order must
    // follow the enum.
    const char *const brak[] = {"numerem faktury", "kwotą", "terminem płatności"};
    for (int k : {PoleNumer, PoleKwota, PoleTermin})
        if (wynik.przypisanie[k] < 0) {
            wynik.brakKolumny =
                wynik.naglowek ? QStringLiteral("W wierszu nagłówka (linia %1) brak kolumny z %2.")
                                     .arg(wynik.liniaNaglowka)
                                     .arg(QString::fromUtf8(brak[k]))
                               : QStringLiteral("Nie wskazano kolumny z %1.").arg(QString::fromUtf8(brak[k]));
            // Keeps the row loop from running, yet the column names are still completed below, so
            // the result can show what there is to choose from.
            jest = false;
            break;
        }

    // Without a header and an assignment the columns go in the list's order, three at least.
    const bool wKolejnosci = wynik.zrodlo == ZrodloPrzypisania::Kolejnosc;
    const QVector<int> &m = wynik.przypisanie;
    for (; jest; jest = czytnik.nastepny(rekord)) {
        const RekordCsv &r = rekord;
        // A blank record with an unclosed quote is not skipped, because it has to be reported.
        if (r.pusty() && !r.niezamkniety)
            continue;
        // Tested only once a further record with content is at hand, so a file with exactly the
        // limit of good rows does not set wiecej. Rows read and rows refused are counted
        // separately.
        if (wynik.wiersze.size() >= opcje.limit || wynik.bledy.size() >= opcje.limit) {
            wynik.wiecej = true;
            break;
        }
        // Measured before the checks, so refused rows also count towards the column names made up
        // at the end.
        szerokosc = std::max(szerokosc, int(r.pola.size()));
        const auto odrzuc = [&](const QString &powod) { wynik.bledy.append({r.linia, powod}); };
        if (r.niezamkniety) {
            odrzuc(QStringLiteral("cudzysłów otwarty w tej linii nie jest zamknięty do końca pliku"));
            continue;
        }
        if (r.zaDuzoPol) {
            odrzuc(QStringLiteral("więcej niż %1 pól").arg(CzytnikCsv::NajwiecejPol));
            continue;
        }
        // Under a header or a user's assignment a short row is not refused here: its absent fields
        // read as empty and the checks below judge them.
        if (wKolejnosci && r.pola.size() < 3) {
            odrzuc(
                QStringLiteral("za mało pól (%1), potrzebne są co najmniej numer, kwota i termin płatności")
                    .arg(r.pola.size()));
            continue;
        }
        Faktura f;
        f.numer = Pole(r.pola, m[PoleNumer]);
        // The checks run in field order and each is skipped once a reason is set, so a row is
        // refused once, with its first reason. Without a number the amount is not even looked at.
        QString powod = f.numer.isEmpty() ? QStringLiteral("brak numeru faktury") : QString();
        qint64 grosze = 0;
        if (powod.isEmpty())
            powod = PowodKwoty(Pole(r.pola, m[PoleKwota]), &grosze);
        if (powod.isEmpty())
            powod =
                PowodDaty(QStringLiteral("termin płatności"), Pole(r.pola, m[PoleTermin]), true, &f.termin);
        if (powod.isEmpty())
            powod =
                PowodDaty(QStringLiteral("data zapłaty"), Pole(r.pola, m[PoleZaplata]), false, &f.zaplata);
        if (powod.isEmpty())
            powod = PowodDaty(QStringLiteral("data transakcji"), Pole(r.pola, m[PoleTransakcja]), false,
                              &f.transakcja);
        if (!powod.isEmpty()) {
            odrzuc(powod);
            continue;
        }
        // Written from the parsed grosze, not copied from the file, so the amounts share one form
        // however the file spells them.
        f.kwota = TekstGroszy(grosze);
        wynik.wiersze.append({r.linia, f});
    }
    // Goes on after the header's own names: three names and a widest row of five add "Kolumna 4"
    // and "Kolumna 5". Without a header the numbering starts at 1.
    for (int k = int(wynik.kolumny.size()); k < std::min(szerokosc, CzytnikCsv::NajwiecejPol); ++k)
        wynik.kolumny << QStringLiteral("Kolumna %1").arg(k + 1);
    return zakoncz();
}

} // namespace

const QVector<PoleCsv> &PolaFaktur()
{
    static const QVector<PoleCsv> pola = [] {
        QVector<PoleCsv> p(LiczbaPolFaktury);
        const QStringList nazwy = NaglowkiFaktur();
        // The ids are what the kept assignments are stored under, so after a change of one, dla
        // would give -1 for that field. They run parallel to the enum and to NaglowkiFaktur.
        const char *const idy[] = {"numer", "kwota", "termin", "zaplata", "transakcja"};
        for (int i = 0; i < LiczbaPolFaktury; ++i) {
            p[i].id = QString::fromLatin1(idy[i]);
            p[i].nazwa = nazwy[i];
        }
        // Names and words here must be in the form ZnormalizowanaNazwa gives, lower case without
        // Polish marks, or they never match.
        p[PoleNumer].nazwy = {"nr faktury",     "nr",      "numer",        "numer faktury",
                              "faktura",        "nr fv",   "nr dokumentu", "numer dokumentu",
                              "dokument",       "invoice", "invoice no",   "invoice nr",
                              "invoice number", "number",  "document",     "document no",
                              "document number"};
        p[PoleNumer].czesci = {"nr faktury",      "numer faktury",  "nr dokumentu",
                               "numer dokumentu", "invoice number", "invoice no"};
        p[PoleKwota].nazwy = {
            "kwota",     "kwota brutto", "kwota faktury",    "brutto", "wartosc", "wartosc brutto",
            "naleznosc", "do zaplaty",   "kwota do zaplaty", "amount", "gross",   "gross amount",
            "total",     "value",        "amount due"};
        p[PoleKwota].czesci = {"brutto", "kwota", "gross", "amount"};
        p[PoleKwota].wykluczone = {"netto", "vat", "podatek", "net", "tax", "zaplacono", "pozostalo", "paid"};
        p[PoleTermin].nazwy = {"termin platnosci", "termin",   "termin zaplaty", "due",
                               "due date",         "date due", "payment due",    "payment due date"};
        p[PoleTermin].czesci = {"termin", "due"};
        p[PoleZaplata].nazwy = {"data zaplaty", "data zaplacenia", "dzien zaplaty", "data wplaty",
                                "paid on",      "date paid",       "paid date",     "payment date"};
        // "Zapłacono" may be the amount paid: only a partial name, which an exact one beats.
        p[PoleZaplata].czesci = {"zaplacono", "zaplaty", "zaplacenia", "wplaty", "paid"};
        // Keeps "kwota zaplaty" from being taken as a payment date for its word "zaplaty"; it goes
        // to the amount by "kwota".
        p[PoleZaplata].wykluczone = {"termin", "kwota", "amount", "due"};
        p[PoleTransakcja].nazwy = {"data transakcji",     "data zawarcia",       "data zawarcia transakcji",
                                   "data zawarcia umowy", "data umowy",          "data sprzedazy",
                                   "transaction date",    "date of transaction", "contract date",
                                   "sale date",           "date of sale"};
        p[PoleTransakcja].czesci = {"transakcji", "sprzedazy", "zawarcia", "transaction"};
        return p;
    }();
    return pola;
}

WynikImportu CzytajFakturyCsv(const QByteArray &dane, const OpcjeImportu &opcje)
{
    CzytnikCsv czytnik(CzytnikCsv::ZBajtow(dane), dane.size(), opcje.najwiecejBajtow, opcje.postep);
    return Czytaj(czytnik, opcje);
}

WynikImportu ImportujFakturyCsv(const QString &sciezka, const OpcjeImportu &opcje)
{
    PlikTekstowy plik(sciezka);
    // The reader pulls from plik through this reference, so plik must be declared first and
    // outlive it.
    CzytnikCsv czytnik([&plik] { return plik.czytaj(256 * 1024); }, plik.rozmiar(), opcje.najwiecejBajtow,
                       opcje.postep);
    return Czytaj(czytnik, opcje);
}
