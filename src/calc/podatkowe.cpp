/*
 * Turns typed amounts and dates into the interest for delay owed on arrears, and into the texts
 * that explain it. SprawdzPodatkowe yields DanePodatkowe or the first error message.
 * WyliczPodatkowe then derives the rates of the chosen kind, walks the part payments in date order
 * and settles one stretch per payment plus a last one ending on the payment date. Within a stretch
 * the interest stays an exact numerator over MianownikOdsetek, split at rate changes;
 * RozliczOdcinek applies the threshold and rounds once. Nothing is kept between calls: the basic
 * rates come from the caller, and the remaining functions describe a finished result.
 */
#include "calc/podatkowe.h"

#include "calc/daty.h"
#include "calc/dni_wolne.h"
#include "calc/rekompensata.h"
#include "platform/bledy.h"

#include <algorithm>

namespace {

// The tax code's interest table begins with the code itself.
const QDate PoczatekOrdynacji(1998, 1, 1);
// Used both by StawkaDostepna and as the first row of the reduced rates in StawkiRodzaju; if the
// two differed, an accepted deadline could have no rate.
const QDate PoczatekObnizonej(2009, 1, 1);
// Plays two parts: the first day of the increased rate, and the day the reduced rate goes from 75
// % to 50 % of the basic one.
const QDate Zmiana2016(2016, 1, 1);
// OpisOdsetek names the rounding step by this same date, so the wording follows what
// ZaokraglijOdsetki did.
const QDate PelneZlote(2006, 1, 1);

// Gives an invalid QDate for a text that is not a date, so callers check the text with JestData or
// BladDaty, or take it from payments already read.
QDate Data(const QString &tekst)
{
    return QDate::fromString(tekst, Qt::ISODate);
}

// Thresholds in grosze from a day on; the last row stays in force.
struct ProgOd
{
    QDate od;
    qint64 grosze;
};

// Three times the registered-letter fee of the designated operator: 2.20 zł, then 2.90 zł from
// 2014-02-01. The first row rests on one source; no rule is known before it.
const ProgOd ProgiPodatkowe[] = {{QDate(2003, 1, 1), 660}, {QDate(2014, 2, 1), 870}};

// 6.60 zł in the act, then from 2021-09-18 1 % of the minimum wage in force on the day.
const ProgOd ProgiSkladkowe[] = {
    {QDate(2003, 1, 1), 660},  {QDate(2021, 9, 18), 2800}, {QDate(2022, 1, 1), 3010},
    {QDate(2023, 1, 1), 3490}, {QDate(2023, 7, 1), 3600},  {QDate(2024, 1, 1), 4242},
    {QDate(2024, 7, 1), 4300}, {QDate(2025, 1, 1), 4666},  {QDate(2026, 1, 1), 4806}};

// The last row that has begun wins, so the rows must stay in ascending date order. A day before
// the first row gives nullopt, which RozliczOdcinek treats as no threshold at all, not as a
// threshold of zero.
template <std::size_t N> std::optional<qint64> ProgZListy(const ProgOd (&progi)[N], const QDate &dzien)
{
    std::optional<qint64> prog;
    for (const ProgOd &p : progi)
        if (p.od <= dzien)
            prog = p.grosze;
    return prog;
}

// Brings whole grosze to the scale of OdsetkiDokladne::licznik, so that thresholds and rounding
// steps compare with a sum without division. The cast comes before the multiplication because the
// product leaves 64 bits from about 25 billion grosze on.
__int128 Licznik(qint64 grosze)
{
    return __int128(grosze) * MianownikOdsetek;
}

// For sentences shown to the user, 870 giving "8,70"; the table columns keep the point of
// TekstGroszy.
QString Przecinek(qint64 grosze)
{
    return TekstGroszy(grosze).replace(QLatin1Char('.'), QLatin1Char(','));
}

// The basic rate in force on a day (the rows start no later than it).
qint64 StawkaWDniu(const QVector<StawkaOd> &stawki, const QDate &dzien)
{
    // Stays 0 when no row has begun by that day. Later rows overwrite earlier ones, which relies
    // on the ascending order that DodajStawkePodstawowa enforces.
    qint64 stawka = 0;
    for (const StawkaOd &s : stawki)
        if (s.od <= dzien)
            stawka = s.stawka;
    return stawka;
}

} // namespace

QString TekstyPodatkowe::NazwaRodzaju(RodzajZaleglosci rodzaj)
{
    return rodzaj == RodzajZaleglosci::SkladkiZus ? QStringLiteral("Składki ZUS")
                                                  : QStringLiteral("Zaległość podatkowa");
}

QString TekstyPodatkowe::NazwaStawki(RodzajStawki stawka)
{
    switch (stawka) {
    case RodzajStawki::Obnizona:
        return QStringLiteral("obniżona");
    case RodzajStawki::Podwyzszona:
        return QStringLiteral("podwyższona");
    case RodzajStawki::Podstawowa:
        break;
    }
    return QStringLiteral("podstawowa");
}

QString TekstyPodatkowe::StawkaNiedostepna(RodzajStawki stawka)
{
    return QStringLiteral("Stawka %1 nie przysługuje dla tego rodzaju zaległości i terminu płatności.")
        .arg(NazwaStawki(stawka));
}

QString TekstyPodatkowe::BrakOdsetek(qint64 progGrosze)
{
    return QStringLiteral("Odsetek nie nalicza się (nie przekraczają %1 zł)").arg(Przecinek(progGrosze));
}

// Doubling the numerator and adding one denominator before dividing by two rounds half up in
// integers. For example 1000.00 zł for 30 days at 10.5 % is 100000 × 30 × 105000 = 315000000000,
// which is 863.0137 grosze and gives "8.6301".
QString TekstDokladny(const OdsetkiDokladne &o)
{
    // Ten-thousandths of a złoty are hundredths of a grosz.
    const __int128 d = (o.licznik * 200 + MianownikOdsetek) / (2 * __int128(MianownikOdsetek));
    const qint64 x = qint64(d);
    return QString::number(x / 10000) + QLatin1Char('.') +
           QString::number(x % 10000).rightJustified(4, QLatin1Char('0'));
}

QString TekstStawki(qint64 stawka)
{
    QString t = QString::number(stawka / 10000) + QLatin1Char('.') +
                QString::number(stawka % 10000).rightJustified(4, QLatin1Char('0'));
    // Zeros go only while more than two decimals remain: 105000 starts as "10.5000" and stops at
    // "10.50", while 51250 starts as "5.1250" and stops at "5.125".
    while (t.endsWith(QLatin1Char('0')) && t.indexOf(QLatin1Char('.')) < t.size() - 3)
        t.chop(1);
    return t;
}

void DodajStawkePodstawowa(QVector<StawkaOd> &stawki, const QString &od, const QString &stawka)
{
    const QDate dzien = Data(od);
    const std::optional<qint64> s = CzytajKurs(stawka);
    // A rate with at most two decimals is a multiple of 100 in these units, which also makes the
    // halves and one-and-a-halves in StawkiRodzaju exact. Strictly rising dates are what the
    // lookups and OkresyOdsetek depend on. The test of s must precede its dereference.
    if (!JestData(od) || (!stawki.isEmpty() && dzien <= stawki.last().od) || !s || *s % 100 != 0)
        throw BladProgramu(QStringLiteral("Błędny wiersz tabeli odsetek podatkowych: %1 %2").arg(od, stawka));
    stawki.append({dzien, *s});
}

bool StawkaDostepna(RodzajZaleglosci rodzaj, RodzajStawki stawka, const QDate &pierwszyDzien)
{
    switch (stawka) {
    case RodzajStawki::Podstawowa:
        return true;
    case RodzajStawki::Obnizona:
        return rodzaj == RodzajZaleglosci::Podatkowa && pierwszyDzien >= PoczatekObnizonej;
    case RodzajStawki::Podwyzszona:
        return rodzaj == RodzajZaleglosci::Podatkowa && pierwszyDzien >= Zmiana2016;
    }
    return false;
}

QVector<StawkaOd> StawkiRodzaju(const QVector<StawkaOd> &podstawowe, RodzajStawki rodzaj)
{
    if (rodzaj == RodzajStawki::Podstawowa)
        return podstawowe;
    // Only the two derived kinds get this far, so anything that is not reduced starts in 2016.
    const QDate poczatek = rodzaj == RodzajStawki::Obnizona ? PoczatekObnizonej : Zmiana2016;
    // The days the rate changes: its first day, 2016-01-01 and every basic change after its first day.
    QVector<QDate> dni{poczatek, Zmiana2016};
    for (const StawkaOd &s : podstawowe)
        if (s.od > poczatek)
            dni.append(s.od);
    std::sort(dni.begin(), dni.end());
    // Duplicates do occur: for the increased rate both initial days are 2016-01-01, and a basic
    // change may fall on that day too. A repeated day would produce two rows with the same start.
    dni.erase(std::unique(dni.begin(), dni.end()), dni.end());

    QVector<StawkaOd> stawki;
    for (const QDate &dzien : dni) {
        const qint64 b = StawkaWDniu(podstawowe, dzien);
        qint64 s;
        if (rodzaj == RodzajStawki::Podwyzszona)
            s = b * 3 / 2;
        else if (dzien >= Zmiana2016)
            s = b / 2;
        else // 75 %, as announced: half up to whole hundredths of a percent
            s = (b * 3 * 2 + 400) / 800 * 100;
        stawki.append({dzien, s});
    }
    return stawki;
}

std::optional<qint64> ProgOdsetek(RodzajZaleglosci rodzaj, const QDate &dzien)
{
    return rodzaj == RodzajZaleglosci::SkladkiZus ? ProgZListy(ProgiSkladkowe, dzien)
                                                  : ProgZListy(ProgiPodatkowe, dzien);
}

// Works on the exact numerator, so a tie is a true tie and goes up. A sum of 9082.19 grosze gives
// 9100 with the step of 100 and 9080 with the step of 10. The formula rounds half up only for sums
// that are not negative.
qint64 ZaokraglijOdsetki(const OdsetkiDokladne &suma, const QDate &dzien)
{
    const qint64 krok = dzien < PelneZlote ? 10 : 100;
    const __int128 jednostka = Licznik(krok);
    return qint64((2 * suma.licznik + jednostka) / (2 * jednostka)) * krok;
}

QVector<OkresOdsetek> OkresyOdsetek(qint64 zaleglosc, const QDate &od, const QDate &doDnia,
                                    const QVector<StawkaOd> &stawki)
{
    QVector<OkresOdsetek> okresy;
    // Comes before the check of the rates, so an empty span gives no periods even when the table
    // has no rate for its days.
    if (doDnia < od)
        return okresy;
    if (stawki.isEmpty() || od < stawki.first().od)
        throw BladProgramu(
            QStringLiteral("Brak stawki odsetek podatkowych na dzień %1.").arg(od.toString(Qt::ISODate)));
    for (int i = 0; i < stawki.size(); ++i) {
        // A row lasts until the day before the next one; the last row has no end of its own and is
        // cut at doDnia. Rows wholly outside the span end up with b before a and are skipped.
        const QDate koniecWiersza = i + 1 < stawki.size() ? stawki[i + 1].od.addDays(-1) : doDnia;
        const QDate a = std::max(od, stawki[i].od);
        const QDate b = std::min(doDnia, koniecWiersza);
        if (b < a)
            continue;
        OkresOdsetek o;
        o.od = a;
        o.doDnia = b;
        // Both ends count, so a period of a single day has 1 day.
        o.dni = qint32(a.daysTo(b) + 1);
        o.zaleglosc = zaleglosc;
        o.stawka = stawki[i].stawka;
        // Widened before multiplying, since amount × days × rate can exceed 64 bits. Nothing is
        // divided here, so splitting a span where the rate does not change leaves the sum the
        // same.
        o.odsetki.licznik = __int128(zaleglosc) * o.dni * o.stawka;
        okresy.append(o);
    }
    return okresy;
}

void RozliczOdcinek(OdcinekOdsetek &o, RodzajZaleglosci rodzaj)
{
    o.prog = ProgOdsetek(rodzaj, o.doDnia);
    // A sum equal to the threshold still gives no interest. At 870 grosze, a sum of 863.01 is
    // dropped, while 891.78 passes and becomes 900 in full złoty. A zero sum is not flagged, so
    // OpisOdsetek does not blame the threshold for it.
    o.ponizejProgu = o.suma.licznik > 0 && o.prog && o.suma.licznik <= Licznik(*o.prog);
    o.odsetki = o.ponizejProgu ? 0 : ZaokraglijOdsetki(o.suma, o.doDnia);
}

SprawdzeniePodatkowe SprawdzPodatkowe(const QString &zaleglosc, const QString &termin,
                                      const QString &dataZaplaty, RodzajZaleglosci rodzaj,
                                      RodzajStawki stawka, const QVector<WierszWplaty> &wiersze)
{
    using namespace TekstyPodatkowe;
    const auto blad = [](const QString &komunikat) { return SprawdzeniePodatkowe{std::nullopt, komunikat}; };

    DanePodatkowe dane;
    dane.rodzaj = rodzaj;
    dane.stawka = stawka;
    const std::optional<qint64> grosze = CzytajGrosze(zaleglosc);
    if (!grosze)
        return blad(ZlaZaleglosc);
    dane.zaleglosc = *grosze;
    const QString t = termin.trimmed(), z = dataZaplaty.trimmed();
    // Both texts are checked before Data converts them, so the date comparisons below never see an
    // invalid date.
    if (const QString b = BladDaty(t, ZlyTermin); !b.isEmpty())
        return blad(b);
    if (const QString b = BladDaty(z, ZlaDataZaplaty); !b.isEmpty())
        return blad(b);
    dane.termin = Data(t);
    dane.dataZaplaty = Data(z);
    // The day before the table's start is still accepted, because interest runs from the day after
    // the deadline.
    if (dane.termin < PoczatekOrdynacji.addDays(-1))
        return blad(TerminPrzedOrdynacja);
    if (!StawkaDostepna(rodzaj, stawka, PierwszyDzienZwloki(dane.termin, RegulaTerminu::Art12OP)))
        return blad(StawkaNiedostepna(stawka));

    // Rows left blank in both fields do not count as payments, so an untouched grid is accepted
    // even when the arrears were paid in time.
    const bool saWplaty = std::any_of(wiersze.begin(), wiersze.end(), [](const WierszWplaty &w) {
        return !w.data.trimmed().isEmpty() || !w.kwota.trimmed().isEmpty();
    });
    if (saWplaty) {
        if (dane.dataZaplaty <= dane.termin)
            return blad(WplatyBezZwloki);
        // Payments are accepted from the day after the entered deadline, not the moved one. One
        // made before delay begins is therefore possible, and WyliczPodatkowe settles it as a
        // stretch of zero days.
        const QString komunikat = CzytajWplaty(wiersze, NastepnyDzien(t), z, dane.wplaty);
        if (!komunikat.isEmpty())
            return blad(komunikat);
    }
    return {dane, QString()};
}

qint64 WynikPodatkowy::odsetkiNaliczone() const
{
    // Equals the interest paid through the part payments plus the interest still owed in odsetki.
    qint64 suma = 0;
    for (const OdcinekOdsetek &o : odcinki)
        suma += o.odsetki;
    return suma;
}

WynikPodatkowy WyliczPodatkowe(const DanePodatkowe &dane, const QVector<StawkaOd> &podstawowe)
{
    WynikPodatkowy w;
    w.koniecTerminu = KoniecTerminu(dane.termin, RegulaTerminu::Art12OP);
    w.pierwszyDzien = w.koniecTerminu.addDays(1);
    // Payment on the last day of the deadline gives -1 + 1 = 0, and an earlier one is clamped to
    // 0.
    w.dni = qint32(std::max<qint64>(0, w.pierwszyDzien.daysTo(dane.dataZaplaty) + 1));
    const QVector<StawkaOd> stawki = StawkiRodzaju(podstawowe, dane.stawka);

    qint64 P = dane.zaleglosc;
    // Kept apart from P, so unpaid interest is carried forward but never bears interest itself.
    qint64 Z = 0; // interest charged and not yet paid
    QDate poczatek = w.pierwszyDzien;

    // The interest accrued on P since `poczatek`, settled on `koniec`.
    const auto rozlicz = [&](const QDate &koniec) {
        OdcinekOdsetek o;
        // Taken before poczatek moves on, since the periods below are computed from o.od.
        o.od = poczatek;
        o.doDnia = koniec;
        o.zaleglosc = P;
        // When the day lies before poczatek, as with a payment before delay begins or a second one
        // on the same day, the stretch has no days and poczatek stays, so no day is charged twice
        // or lost.
        if (koniec >= poczatek) {
            o.dni = qint32(poczatek.daysTo(koniec) + 1);
            poczatek = koniec.addDays(1);
        }
        // Once the arrears are paid off, later stretches accrue nothing, yet they are still
        // recorded, keeping one entry in odcinki per payment plus the final one.
        if (P > 0)
            o.okresy = OkresyOdsetek(P, o.od, koniec, stawki);
        for (const OkresOdsetek &k : o.okresy)
            o.suma += k.odsetki;
        RozliczOdcinek(o, dane.rodzaj);
        Z += o.odsetki;
        w.odcinki.append(o);
    };

    for (const Wplata &wplata : dane.wplaty) {
        const QDate dzien = Data(wplata.data);
        // Must run before the split: it adds the interest up to and including this day to Z, which
        // the payment is then divided against.
        rozlicz(dzien);
        ZaliczenieWplaty z;
        z.data = dzien;
        z.wplata = wplata.grosze;
        z.zaleglosc = P;
        z.odsetkiNalezne = Z;
        z.podzial = PodzielProporcjonalnie(wplata.grosze, P, Z);
        // P and Z change only after their values before the payment are stored in z; the fields
        // below record what is left.
        P -= z.podzial.naNaleznosc;
        Z -= z.podzial.naOdsetki;
        w.nadplata += z.podzial.nadplata;
        z.pozostalaZaleglosc = P;
        z.pozostaleOdsetki = Z;
        w.wplaty.append(z);
    }
    // Covers the days after the last payment; if that payment fell on the payment date, this
    // stretch has no days.
    rozlicz(dane.dataZaplaty);
    w.zaleglosc = P;
    w.odsetki = Z;
    return w;
}

QString OpisOdsetek(const WynikPodatkowy &w)
{
    if (w.dni == 0)
        return QStringLiteral("Zapłata w terminie (upływa %1): odsetek nie nalicza się.")
            .arg(w.koniecTerminu.toString(Qt::ISODate));
    // The final stretch may have no days, so the last one that has some is described.
    const OdcinekOdsetek *o = nullptr;
    for (const OdcinekOdsetek &k : w.odcinki)
        if (k.dni > 0)
            o = &k;
    if (!o || o->suma.licznik == 0)
        return {};
    // The flag is set only when prog holds a value, so the dereference has something to read.
    if (o->ponizejProgu)
        return TekstyPodatkowe::BrakOdsetek(*o->prog);
    QString opis = o->doDnia < PelneZlote
                       ? QStringLiteral("Odsetki zaokrąglone do pełnych 10 groszy")
                       : QStringLiteral("Odsetki zaokrąglone do pełnych złotych (art. 63 § 1 OP)");
    if (o->prog)
        opis += QStringLiteral("; przekraczają %1 zł.").arg(Przecinek(*o->prog));
    else
        opis += QStringLiteral("; progu dla tej daty nie ustalono.");
    return opis;
}

QString UwagaOTerminiePodatkowym(const QDate &termin)
{
    const QDate koniec = KoniecTerminu(termin, RegulaTerminu::Art12OP);
    if (koniec == termin)
        return {};
    return QStringLiteral("Termin przypada w sobotę lub dzień wolny od pracy: upływa %1 (art. 12 § 5 OP), "
                          "odsetki od %2.")
        .arg(koniec.toString(Qt::ISODate), koniec.addDays(1).toString(Qt::ISODate));
}

QStringList NaglowkiOkresowPodatkowych()
{
    return {QStringLiteral("Od dnia"),   QStringLiteral("Do dnia"),  QStringLiteral("Dni"),
            QStringLiteral("Zaległość"), QStringLiteral("Stawka %"), QStringLiteral("Odsetki")};
}

// The order must match NaglowkiOkresowPodatkowych, as nothing else ties a value to its heading.
QStringList KolumnyOkresuPodatkowego(const OkresOdsetek &o)
{
    return {o.od.toString(Qt::ISODate), o.doDnia.toString(Qt::ISODate), QString::number(o.dni),
            TekstGroszy(o.zaleglosc),   TekstStawki(o.stawka),          TekstDokladny(o.odsetki)};
}

QStringList NaglowkiWplatPodatkowych()
{
    return {QStringLiteral("Data wpłaty"),      QStringLiteral("Wpłata"),
            QStringLiteral("Odsetki należne"),  QStringLiteral("Na odsetki"),
            QStringLiteral("Na zaległość"),     QStringLiteral("Zaległość pozostała"),
            QStringLiteral("Odsetki pozostałe")};
}

// Same order as NaglowkiWplatPodatkowych: the amounts owed before the payment's split, the split
// itself, then what remains.
QStringList KolumnyWplatyPodatkowej(const ZaliczenieWplaty &z)
{
    return {z.data.toString(Qt::ISODate),       TekstGroszy(z.wplata),
            TekstGroszy(z.odsetkiNalezne),      TekstGroszy(z.podzial.naOdsetki),
            TekstGroszy(z.podzial.naNaleznosc), TekstGroszy(z.pozostalaZaleglosc),
            TekstGroszy(z.pozostaleOdsetki)};
}

QStringList WarunkiPodatkowe(const DanePodatkowe &d, const WynikPodatkowy &w)
{
    using namespace TekstyPodatkowe;
    QStringList linie{QStringLiteral("%1 %2 zł, termin płatności %3, data zapłaty %4.")
                          .arg(NazwaRodzaju(d.rodzaj), TekstGroszy(d.zaleglosc),
                               d.termin.toString(Qt::ISODate), d.dataZaplaty.toString(Qt::ISODate))};
    const QString uwaga = UwagaOTerminiePodatkowym(d.termin);
    if (!uwaga.isEmpty())
        linie << uwaga;
    linie << QStringLiteral(
                 "Stawka %1 według urzędowej tabeli odsetek podatkowych, rok liczony jako 365 dni.")
                 .arg(NazwaStawki(d.stawka));
    if (!w.wplaty.isEmpty())
        linie << QStringLiteral(
            "Wpłaty częściowe zaliczane proporcjonalnie na zaległość i odsetki (art. 55 § 2 OP).");
    // What the interest rests on, in lines that fit the page in the body face.
    QString stawka = QStringLiteral("art. 56 § 1");
    if (d.stawka == RodzajStawki::Obnizona)
        stawka +=
            w.pierwszyDzien < QDate(2016, 1, 1) ? QStringLiteral(" i § 1a") : QStringLiteral(" i art. 56a");
    else if (d.stawka == RodzajStawki::Podwyzszona)
        stawka += QStringLiteral(" i art. 56b");
    // Ends in "oraz" because the sentence continues in the lines on the regulation appended below;
    // these lines must stay adjacent and in this order.
    const QString op = QStringLiteral("art. 53 § 1 i %1 Ordynacji podatkowej (OP) oraz").arg(stawka);
    if (d.rodzaj == RodzajZaleglosci::SkladkiZus)
        linie << QStringLiteral(
                     "Podstawa: art. 23 ust. 1 ustawy o systemie ubezpieczeń społecznych w związku z")
              << op;
    else
        linie << QStringLiteral("Podstawa: ") + op;
    linie << QStringLiteral("rozporządzenie Ministra Finansów z dnia 22 sierpnia 2005 r. w sprawie "
                            "naliczania odsetek za zwłokę")
          << QStringLiteral("oraz opłaty prolongacyjnej (zaległość × dni × stawka / 365).");
    // Names the threshold of the final payment date only; stretches ending on earlier payment days
    // were judged by the threshold of their own day. Before 2003 none is known and the line is
    // left out.
    if (const std::optional<qint64> prog = ProgOdsetek(d.rodzaj, d.dataZaplaty))
        linie << QStringLiteral("Odsetek nie nalicza się, gdy nie przekraczają %1 zł (%2).")
                     .arg(Przecinek(*prog), d.rodzaj == RodzajZaleglosci::SkladkiZus
                                                ? QStringLiteral("art. 23 ust. 1a ustawy systemowej")
                                                : QStringLiteral("art. 54 § 1 pkt 5 OP"));
    return linie;
}
