/*
 * Computes interest, compensation and limitation for a debtor's invoices and shapes the results
 * for documents, the window, a spreadsheet and the results memory. WyliczNote comes first: it
 * checks the typed texts, sets each invoice's state and days of delay, and fills a PozycjaFaktury
 * that the other functions only read. WDokumencie then decides which positions belong to a
 * document, and the totals, the limitation warning and the memory rows all go through it, so they
 * agree. KolumnyWyniku and ArkuszFaktur show every position, also those without delay. Dates
 * travel as ISO texts and amounts as whole grosze.
 */
#include "documents/faktury.h"

#include "calc/daty.h"
#include "calc/dni_wolne.h"
#include "calc/liczby.h"
#include "memory/arkusze.h"

#include <QDate>
#include <QHash>
#include <algorithm>

// Adds the closing period itself, so `powod` must come without one; WyliczNote strips it from the
// interest engine's messages for this reason.
QString TekstyDokumentu::BladWiersza(int wiersz, const QString &numer, const QString &powod)
{
    const QString kto = numer.trimmed().isEmpty()
                            ? QStringLiteral("Wiersz %1").arg(wiersz)
                            : QStringLiteral("Wiersz %1 (faktura %2)").arg(wiersz).arg(numer.trimmed());
    return kto + QStringLiteral(": ") + powod + QLatin1Char('.');
}

// Blanks count as nothing. A row with text in a single field is not empty and has to pass all the
// checks, so a lone payment date is reported as a missing invoice number.
bool Faktura::pusta() const
{
    return numer.trimmed().isEmpty() && kwota.trimmed().isEmpty() && termin.trimmed().isEmpty() &&
           zaplata.trimmed().isEmpty() && transakcja.trimmed().isEmpty();
}

// The order is that of the first five cells ArkuszFaktur writes in a row.
QStringList NaglowkiFaktur()
{
    return {QStringLiteral("Nr faktury"), QStringLiteral("Kwota"), QStringLiteral("Termin płatności"),
            QStringLiteral("Data zapłaty"), QStringLiteral("Data transakcji")};
}

// Lowering the case first lets the table hold small letters only; characters outside it stay as
// they are. NazwaPlikuDluznika builds file names from the result, so a changed mapping changes
// those names.
QString MaleBezZnakow(const QString &tekst)
{
    static const QHash<QChar, QChar> bezZnakow{
        {QChar(u'ą'), QLatin1Char('a')}, {QChar(u'ć'), QLatin1Char('c')}, {QChar(u'ę'), QLatin1Char('e')},
        {QChar(u'ł'), QLatin1Char('l')}, {QChar(u'ń'), QLatin1Char('n')}, {QChar(u'ó'), QLatin1Char('o')},
        {QChar(u'ś'), QLatin1Char('s')}, {QChar(u'ź'), QLatin1Char('z')}, {QChar(u'ż'), QLatin1Char('z')}};
    QString wynik = tekst.toLower();
    for (QChar &z : wynik)
        z = bezZnakow.value(z, z);
    return wynik;
}

std::optional<QString> CzytajDateFaktury(const QString &tekst)
{
    const QString t = tekst.trimmed();
    if (t.size() != 10)
        return std::nullopt;
    QString iso = t;
    // "05.03.2024" becomes "2024-03-05". A text without dots in these two places goes on
    // unchanged, and JestData decides about both forms.
    if (t.at(2) == QLatin1Char('.') && t.at(5) == QLatin1Char('.'))
        iso = t.mid(6, 4) + QLatin1Char('-') + t.mid(3, 2) + QLatin1Char('-') + t.left(2);
    if (!JestData(iso))
        return std::nullopt;
    return iso;
}

// `grosze` is written only when the amount is accepted. A zero or negative amount is refused with
// its own reason, apart from an unreadable one.
QString PowodKwoty(const QString &tekst, qint64 *grosze)
{
    const QString t = tekst.trimmed();
    if (t.isEmpty())
        return QStringLiteral("brak kwoty");
    const std::optional<qint64> kwota = CzytajGroszeZeZnakiem(t);
    if (!kwota)
        return QStringLiteral("nieczytelna kwota „%1”").arg(t);
    if (*kwota <= 0)
        return QStringLiteral("kwota „%1” nie jest większa od zera").arg(t);
    if (grosze)
        *grosze = *kwota;
    return {};
}

// An empty optional date is no fault and leaves `data` untouched, which is how a position keeps
// its empty `zaplata` and counts as unpaid.
QString PowodDaty(const QString &pole, const QString &tekst, bool wymagana, QString *data)
{
    const QString t = tekst.trimmed();
    if (t.isEmpty())
        return wymagana ? QStringLiteral("brak daty: %1").arg(pole) : QString();
    const std::optional<QString> d = CzytajDateFaktury(t);
    if (!d)
        return QStringLiteral("%1 „%2” nie jest datą RRRR-MM-DD ani DD.MM.RRRR").arg(pole, t);
    if (data)
        *data = *d;
    return {};
}

namespace {

QString Tekst(const QDate &d)
{
    return d.toString(Qt::ISODate);
}

// Gives an invalid date for a text that is not ISO, an empty one included; Przedawnienie relies on
// that.
QDate Data(const QString &iso)
{
    return QDate::fromString(iso, Qt::ISODate);
}

} // namespace

// Takes each row through its checks, deadline, state, interest, compensation and limitation in
// that order, as each step uses fields set by the ones before. The first fault returns its message
// alone, and positions computed earlier are dropped.
WynikNoty WyliczNote(const DaneNoty &dane, const KursyEuro &kursy)
{
    using namespace TekstyDokumentu;
    const auto blad = [](const QString &komunikat) { return WynikNoty{std::nullopt, komunikat}; };
    const std::optional<QString> doDnia = CzytajDateFaktury(dane.doDnia);
    if (!doDnia)
        return blad(ZlaDataDoDnia);

    // Said once, for the list, by the first invoice that needs a rate.
    const bool pustaTabela = !dane.zrodlo.umowne && TabelaPusta(dane.zrodlo.tabela);
    QVector<PozycjaFaktury> pozycje;
    for (int i = 0; i < dane.faktury.size(); ++i) {
        const Faktura &f = dane.faktury[i];
        if (f.pusta())
            continue;
        // Counted from the list's index, so skipped empty rows still take a number and messages
        // match the row the user sees.
        const int wiersz = i + 1;
        const auto bladWiersza = [&](const QString &powod) {
            return blad(BladWiersza(wiersz, f.numer, powod));
        };

        PozycjaFaktury p;
        p.wiersz = wiersz;
        p.numer = f.numer.trimmed();
        if (p.numer.isEmpty())
            return bladWiersza(QStringLiteral("brak numeru faktury"));
        // Each check runs only while `powod` is empty, so the leftmost faulty field is the one
        // reported.
        QString powod = PowodKwoty(f.kwota, &p.kwota);
        if (powod.isEmpty())
            powod = PowodDaty(QStringLiteral("termin płatności"), f.termin, true, &p.termin);
        if (powod.isEmpty())
            powod = PowodDaty(QStringLiteral("data zapłaty"), f.zaplata, false, &p.zaplata);
        if (powod.isEmpty())
            powod = PowodDaty(QStringLiteral("data transakcji"), f.transakcja, false, &p.transakcja);
        if (!powod.isEmpty())
            return bladWiersza(powod);

        const QDate termin = Data(p.termin);
        // With art. 115 on, a deadline of Saturday 2024-06-15 moves to Monday 2024-06-17, and the
        // first day of delay is 2024-06-18. `termin` keeps the invoiced day, so przesunieta() can
        // tell that it moved.
        p.koniecTerminu = dane.art115 ? Tekst(KoniecTerminu(termin, RegulaTerminu::Art115KC)) : p.termin;
        const QString pierwszyDzien = Tekst(Data(p.koniecTerminu).addDays(1));
        // A paid invoice runs to its payment day even when that is later than `doDnia`, which
        // bounds unpaid ones only.
        const QString koniec = p.zaplata.isEmpty() ? *doDnia : p.zaplata;
        // Payment on the last day to pay is still in time. Such positions keep `dni` at 0, so
        // zwloka() is false, and they stay in the list without interest.
        if (PorownajDaty(koniec, p.koniecTerminu) <= 0) {
            p.stan = p.zaplata.isEmpty() ? StanFaktury::PrzedTerminem : StanFaktury::ZaplaconaWTerminie;
            pozycje.append(p);
            continue;
        }
        // From here on a rate is needed, which is why an empty table stops the calculation only
        // now: a list with no late invoice gets through without one.
        p.stan = p.zaplata.isEmpty() ? StanFaktury::Niezaplacona : StanFaktury::ZaplaconaPoTerminie;
        p.odDnia = pierwszyDzien;
        p.doDnia = koniec;
        p.dni = DniMiedzyDatami(p.odDnia, p.doDnia);

        // The open last row of a table reaches today for a start date; a period that ends later is
        // charged at the rate in force on its end day, as the payments schedule charges it.
        if (pustaTabela)
            return blad(
                TekstyWyliczen::PustaTabela +
                QStringLiteral("\rW tym oknie można też wybrać w polu „Stawki” jedną z tabel urzędowych."));
        // A fresh copy for each invoice, so a date moved forward for one does not carry over to
        // the next.
        ZrodloStawek zrodlo = dane.zrodlo;
        // Comparing texts works because ISO dates sort in calendar order.
        zrodlo.dataDzisiejsza = std::max(zrodlo.dataDzisiejsza, p.doDnia);
        DaneWplat okres;
        okres.naleznosc = p.kwota;
        okres.odDnia = p.odDnia;
        okres.doDnia = p.doDnia;
        const WynikWplat wynik = WyliczHarmonogram(okres, zrodlo);
        if (!wynik.harmonogram) {
            QString komunikat = wynik.komunikat;
            if (komunikat.endsWith(QLatin1Char('.')))
                komunikat.chop(1);
            return bladWiersza(QStringLiteral("odsetki od %1 do %2: %3").arg(p.odDnia, p.doDnia, komunikat));
        }
        p.odsetki = wynik.harmonogram->odsetki;

        if (dane.rekompensata) {
            // The transaction date is optional in the field check above and becomes required only
            // here, for a late invoice with compensation switched on.
            if (p.transakcja.isEmpty())
                return bladWiersza(
                    QStringLiteral("brak daty zawarcia transakcji, potrzebnej do rekompensaty"));
            // Given the invoiced `termin`, not the deadline moved by art. 115.
            const WynikRekompensaty r = WyliczRekompensate(p.kwota, p.transakcja, p.termin, kursy);
            // Tested before the rate: an invoice that earns no compensation needs no rate, so a
            // missing one must not stop the list.
            if (r.euro == 0)
                p.bezRekompensaty = QStringLiteral("bez rekompensaty: transakcja sprzed 28.04.2013");
            else if (!r.kurs)
                return bladWiersza(QStringLiteral("brak kursu EUR z ostatniego dnia roboczego miesiąca %1, "
                                                  "potrzebnego do rekompensaty (kurs można dopisać w oknie "
                                                  "rekompensaty)")
                                       .arg(r.miesiacKursu));
            else
                p.rekompensata = r;
        }
        // Must follow the state, the days and the interest period, all of which Przedawnienie
        // reads.
        p.przedawnienie = Przedawnienie(p, dane.dataDokumentu.isEmpty() ? *doDnia : dane.dataDokumentu);
        pozycje.append(p);
    }
    // Reached when the list has no rows or all of them are empty.
    if (pozycje.isEmpty())
        return blad(PustaLista);
    return {pozycje, QString()};
}

// For a day in 2024 the oldest living year is 2021. A deadline of 2020-12-31 falls due on
// 2021-01-01 and is alive, while one of 2020-12-30 falls due a day earlier, in 2020, and was
// barred with the end of 2023.
QString Przedawnienie(const PozycjaFaktury &p, const QString &naDzien)
{
    const QDate dzien = Data(naDzien);
    if (!p.zwloka() || !dzien.isValid())
        return {};
    // The last year whose claims are still alive on `dzien`: those that fell due in it end with the
    // year three years later, which has not passed.
    const int pierwszyZywy = dzien.year() - 3;
    const int wymagalna = Data(p.koniecTerminu).addDays(1).year();
    // Only an unpaid invoice still has a principal to lose; its interest goes with it, so one
    // remark covers both.
    if (p.stan == StanFaktury::Niezaplacona && wymagalna < pierwszyZywy)
        return QStringLiteral("należność i odsetki przedawnione z końcem %1 r. (art. 118 KC)")
            .arg(wymagalna + 3);
    // In positions from WyliczNote `odDnia` is the due day itself, so an unpaid invoice that old
    // has already returned above, and this remark is left for invoices paid late.
    if (Data(p.odDnia).year() < pierwszyZywy)
        return QStringLiteral("odsetki za dni przed %1-01-01 przedawnione (art. 118 KC)").arg(pierwszyZywy);
    return {};
}

// `naDzien` is only printed in the heading; the remarks were judged earlier by WyliczNote, so the
// caller has to pass the day used there.
QString OstrzezeniePrzedawnienia(const QVector<PozycjaFaktury> &pozycje, RodzajDokumentu rodzaj,
                                 const QString &naDzien)
{
    QStringList linie;
    for (const PozycjaFaktury &p : pozycje)
        if (WDokumencie(p, rodzaj) && !p.przedawnienie.isEmpty())
            linie << QStringLiteral("- faktura %1: %2").arg(p.numer, p.przedawnienie);
    if (linie.isEmpty())
        return {};
    // Counted before the list is shortened: 13 invoices show ten lines and "- i 3 innych".
    const int wszystkie = int(linie.size());
    const int pokazane = 10;
    if (wszystkie > pokazane) {
        linie = linie.mid(0, pokazane);
        linie << QStringLiteral("- i %1 innych").arg(wszystkie - pokazane);
    }
    return QStringLiteral("Przedawnienie na dzień %1 (art. 118 KC: roszczenia związane z działalnością "
                          "gospodarczą i odsetki przedawniają się po trzech latach, z końcem roku "
                          "kalendarzowego):\r%2\rDokument można wystawić, ale dłużnik może uchylić się od "
                          "zapłaty przedawnionej części.")
        .arg(naDzien, linie.join(QStringLiteral("\r")));
}

QString NazwaDokumentu(RodzajDokumentu rodzaj)
{
    return rodzaj == RodzajDokumentu::Nota ? TekstyDokumentu::NotaOdsetkowa
                                           : TekstyDokumentu::WezwanieDoZaplaty;
}

// Invoices paid in time or not yet due belong to neither document.
bool WDokumencie(const PozycjaFaktury &p, RodzajDokumentu rodzaj)
{
    return p.stan == StanFaktury::ZaplaconaPoTerminie ||
           (rodzaj == RodzajDokumentu::Wezwanie && p.stan == StanFaktury::Niezaplacona);
}

// Take an unpaid invoice of 1000.00 with 50.00 interest and one paid late with 20.00. A demand
// sums to 100000 grosze of principal and 7000 of interest, a note to 0 and 2000, because
// naleznosc() is zero for a paid invoice.
SumyDokumentu Sumy(const QVector<PozycjaFaktury> &pozycje, RodzajDokumentu rodzaj)
{
    SumyDokumentu s;
    for (const PozycjaFaktury &p : pozycje) {
        if (!WDokumencie(p, rodzaj))
            continue;
        ++s.pozycje;
        s.naleznosc += p.naleznosc();
        s.odsetki += p.odsetki;
        s.rekompensaty += p.groszeRekompensaty();
    }
    return s;
}

QStringList NaglowkiWyniku()
{
    return {QStringLiteral("Odsetki od"), QStringLiteral("Odsetki do"),   QStringLiteral("Dni"),
            QStringLiteral("Odsetki"),    QStringLiteral("Rekompensata"), QStringLiteral("Uwagi")};
}

// Returns six texts in the order of NaglowkiWyniku, whatever the state. Remarks are gathered first
// because they also apply to positions without delay.
QStringList KolumnyWyniku(const PozycjaFaktury &p)
{
    QStringList uwagi;
    switch (p.stan) {
    case StanFaktury::ZaplaconaWTerminie:
        uwagi << QStringLiteral("zapłacona w terminie");
        break;
    case StanFaktury::PrzedTerminem:
        uwagi << QStringLiteral("termin jeszcze nie minął");
        break;
    case StanFaktury::Niezaplacona:
        uwagi << QStringLiteral("niezapłacona");
        break;
    // No remark needed: the payment date and the interest columns already show it.
    case StanFaktury::ZaplaconaPoTerminie:
        break;
    }
    if (p.przesunieta())
        uwagi << QStringLiteral("termin przesunięty na %1 (art. 115 KC)").arg(p.koniecTerminu);
    if (!p.bezRekompensaty.isEmpty())
        uwagi << p.bezRekompensaty;
    if (!p.przedawnienie.isEmpty())
        uwagi << p.przedawnienie;
    // The five blanks keep the remarks in the sixth column, where ArkuszFaktur picks them up with
    // last().
    if (!p.zwloka())
        return {QString(), QString(), QString(), QString(), QString(), uwagi.join(QStringLiteral("; "))};
    return {p.odDnia,
            p.doDnia,
            QString::number(p.dni),
            TekstGroszy(p.odsetki),
            p.rekompensata ? TekstGroszy(p.groszeRekompensaty()) : QString(),
            uwagi.join(QStringLiteral("; "))};
}

// Each row has 11 cells: five for the invoice, five for the result and one for the remarks. Both
// branches on zwloka() must add exactly five, or the remarks and the summed columns shift.
TabelaArkusza ArkuszFaktur(const QVector<PozycjaFaktury> &pozycje)
{
    TabelaArkusza t;
    t.nazwaArkusza = QStringLiteral("Faktury");
    t.naglowki = NaglowkiFaktur() + NaglowkiWyniku();
    for (const PozycjaFaktury &p : pozycje) {
        const auto data = [](const QString &d) {
            return d.isEmpty() ? KomorkaArkusza::Pusta() : KomorkaDaty(d);
        };
        QList<KomorkaArkusza> w{KomorkaArkusza::Tekst(p.numer), KomorkaArkusza::Kwota(p.kwota),
                                data(p.termin), data(p.zaplata), data(p.transakcja)};
        if (p.zwloka())
            w << data(p.odDnia) << data(p.doDnia) << KomorkaArkusza::Liczba(p.dni)
              << KomorkaArkusza::Kwota(p.odsetki)
              << (p.rekompensata ? KomorkaArkusza::Kwota(p.groszeRekompensaty()) : KomorkaArkusza::Pusta());
        else
            w << KomorkaArkusza::Pusta() << KomorkaArkusza::Pusta() << KomorkaArkusza::Pusta()
              << KomorkaArkusza::Pusta() << KomorkaArkusza::Pusta();
        const QString uwagi = KolumnyWyniku(p).last();
        w << (uwagi.isEmpty() ? KomorkaArkusza::Pusta() : KomorkaArkusza::Tekst(uwagi));
        t.wiersze.append(w);
    }
    // Zero-based columns: 1 is the invoice amount, 8 the interest, 9 the compensation. The amount
    // total covers every listed invoice, also those paid, so it can exceed the principal that Sumy
    // gives.
    t.kolumnySum = {1, 8, 9};
    return t;
}

// ZbudujWpis is given amounts in zlotys, hence the division of grosze by 100.
QVector<WpisPamieci> WpisyDokumentu(const QVector<PozycjaFaktury> &pozycje, RodzajDokumentu rodzaj)
{
    QVector<WpisPamieci> wpisy;
    for (const PozycjaFaktury &p : pozycje) {
        if (!WDokumencie(p, rodzaj))
            continue;
        // The principal the document claims: none for an invoice paid late, whose interest alone is owed.
        WpisPamieci w =
            ZbudujWpis(double(p.naleznosc()) / 100, double(p.odsetki) / 100, p.dni, p.odDnia, p.doDnia);
        w.Uwagi = QStringLiteral("faktura ") + p.numer;
        if (!p.zaplata.isEmpty())
            w.Uwagi += QStringLiteral(", zapłacona ") + p.zaplata;
        wpisy.append(w);
        // Compensation gets a row of its own right after its invoice, so it is not mixed into that
        // invoice's interest.
        if (p.rekompensata)
            wpisy.append(WpisRekompensaty(*p.rekompensata, p.termin));
    }
    return wpisy;
}
