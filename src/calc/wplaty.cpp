/*
 * Checks the payments typed for a debt and works out how principal and interest change from one
 * payment to the next. SprawdzWplaty turns the texts into DaneWplat or gives the first message;
 * WyliczHarmonogram then closes a period at each payment date, takes its interest from the engine
 * and splits the payment by the chosen rule. It relies on payments sorted by date and lying within
 * the range, as CzytajWplaty leaves them. Balances are whole grosze, and the engine's double is
 * rounded before it joins them.
 */
#include "calc/wplaty.h"

#include "calc/daty.h"
#include "calc/liczby.h"
#include "calc/rekompensata.h"

#include <algorithm>

QString TekstyWplat::ZlaDataWplaty(int wiersz)
{
    return QStringLiteral("Data wpłaty w wierszu %1 nie jest zgodna z formatem RRRR-MM-DD.").arg(wiersz);
}

QString TekstyWplat::DataWplatyNieIstnieje(int wiersz, const QString &data)
{
    return QStringLiteral("Data wpłaty w wierszu %1: ").arg(wiersz) + DataNieIstnieje(data);
}

QString TekstyWplat::WplataPozaZakresem(int wiersz, const QString &od, const QString &doDnia)
{
    return QStringLiteral("Data wpłaty w wierszu %1 leży poza zakresem dat od %2 do %3.")
        .arg(wiersz)
        .arg(od, doDnia);
}

QString TekstyWplat::WplatyNieWKolejnosci(int wiersz)
{
    return QStringLiteral("Wpłaty nie są w kolejności dat: wpłata w wierszu %1 jest wcześniejsza od "
                          "wpłaty powyżej.")
        .arg(wiersz);
}

QString TekstyWplat::ZlaKwotaWplaty(int wiersz)
{
    return QStringLiteral("Kwota wpłaty w wierszu %1 musi być liczbą dodatnią z najwyżej dwoma miejscami "
                          "po przecinku.")
        .arg(wiersz);
}

qint64 GroszeZKwoty(double kwota)
{
    // The text the program shows is the rounding: digits without the point are the grosze.
    QString tekst = FormatKwoty(kwota, 0);
    // Needs exactly two decimals: "12.30" becomes 1230, while "12.3" would become 123. Text that
    // is not a number gives 0.
    tekst.remove(QLatin1Char('.'));
    return tekst.toLongLong();
}

// The checks run from the amount through the dates to the payments, and the first failure decides
// the message. The result holds either the data or a message with no data.
SprawdzenieWplat SprawdzWplaty(const QString &naleznosc, const QString &odDnia, const QString &doDnia,
                               const QVector<WierszWplaty> &wiersze, Zaliczanie zaliczanie)
{
    using namespace TekstyWplat;
    const auto blad = [](const QString &komunikat) { return SprawdzenieWplat{std::nullopt, komunikat}; };

    DaneWplat dane;
    dane.zaliczanie = zaliczanie;
    const std::optional<qint64> grosze = CzytajGrosze(naleznosc);
    if (!grosze)
        return blad(ZlaNaleznosc);
    dane.naleznosc = *grosze;
    dane.odDnia = odDnia.trimmed();
    dane.doDnia = doDnia.trimmed();
    for (const QString &data : {dane.odDnia, dane.doDnia})
        if (const QString b = BladDaty(data, TekstyWyliczen::ZlyFormatDaty); !b.isEmpty())
            return blad(b);
    // Compared only after both dates have passed their own check. Equal dates are accepted as a
    // range of one day.
    if (PorownajDaty(dane.odDnia, dane.doDnia) > 0)
        return blad(TekstyWyliczen::ZlyZakresDat);

    // The payments are read straight into `dane`; on a message the rows read so far are dropped
    // with it.
    const QString komunikat = CzytajWplaty(wiersze, dane.odDnia, dane.doDnia, dane.wplaty);
    if (!komunikat.isEmpty())
        return blad(komunikat);
    return {dane, QString()};
}

QString CzytajWplaty(const QVector<WierszWplaty> &wiersze, const QString &odDnia, const QString &doDnia,
                     QVector<Wplata> &wplaty)
{
    using namespace TekstyWplat;
    wplaty.clear();
    for (int i = 0; i < wiersze.size(); ++i) {
        // Blank rows keep their number, so a message about the third row says 3 even when the
        // second is empty.
        const int numer = i + 1;
        const QString data = wiersze[i].data.trimmed();
        const QString kwota = wiersze[i].kwota.trimmed();
        // Only a row with both cells empty is skipped; a row with one of them filled goes on to
        // the checks.
        if (data.isEmpty() && kwota.isEmpty())
            continue;
        // A well-formed text that still fails, such as "2024-02-30", gets the message about a day
        // that does not exist; other texts get the one about the format.
        if (const QString b = BladDaty(data, ZlaDataWplaty(numer)); !b.isEmpty())
            return DataWFormacie(data) ? DataWplatyNieIstnieje(numer, data) : b;
        if (PorownajDaty(data, odDnia) < 0 || PorownajDaty(data, doDnia) > 0)
            return WplataPozaZakresem(numer, odDnia, doDnia);
        // Compared with the last accepted payment, so blank rows between do not matter. Equal
        // dates pass: several payments may fall on one day.
        if (!wplaty.isEmpty() && PorownajDaty(data, wplaty.last().data) < 0)
            return WplatyNieWKolejnosci(numer);
        const std::optional<qint64> wplata = CzytajGrosze(kwota);
        if (!wplata)
            return ZlaKwotaWplaty(numer);
        wplaty.append({data, *wplata});
    }
    return {};
}

// The three parts add up to the payment. For 100 paid against 700 principal and 50 interest the
// interest share is 5000 / 750 = 6.67, rounded to 7, and 93 goes to the principal.
PodzialWplaty PodzielProporcjonalnie(qint64 wplata, qint64 naleznosc, qint64 odsetki)
{
    PodzialWplaty p;
    const qint64 dlug = naleznosc + odsetki;
    // With no debt at all the whole payment becomes overpayment. Below this branch the debt is
    // larger than the payment, so for a payment of zero or more the divisor is above zero.
    if (wplata >= dlug) {
        p.naNaleznosc = naleznosc;
        p.naOdsetki = odsetki;
        p.nadplata = wplata - dlug;
        return p;
    }
    // wplata * odsetki / dlug, half up; the product may pass 64 bits for large sums.
    const __int128 licznik = __int128(wplata) * odsetki;
    // Adding the divisor before dividing by twice its value is the half that rounds: (10000 + 750)
    // / 1500 gives 7.
    p.naOdsetki = qint64((2 * licznik + dlug) / (2 * __int128(dlug)));
    // Taken as the rest instead of being rounded on its own, so that no grosz is lost or added.
    p.naNaleznosc = wplata - p.naOdsetki;
    return p;
}

namespace {

// The engine asks for the contractual rate on every run: the one given for the whole schedule is
// the answer. A message ends the schedule with that message.
class DialogiHarmonogramu : public DialogiWyliczen
{
public:
    explicit DialogiHarmonogramu(const QString &stawka) : m_stawka(stawka) {}

    std::optional<QString> PytajStawke() override { return m_stawka; }
    // The window has asked about a high rate when the user typed it.
    bool PotwierdzStawke(const QString &) override { return true; }
    std::optional<QString> PytajKwoteSymulacji() override { return std::nullopt; }
    // Keeps the latest message, which WyliczHarmonogram returns when the engine gives no result.
    void Uwaga(const QString &tekst) override { komunikat = tekst; }
    void Raport(const QString &) override {}

    QString komunikat;

private:
    QString m_stawka;
};

} // namespace

// The balances and the start of the next period are shared by the two lambdas below and change
// with each closed period, so periods must be closed in date order. Interest is charged on the
// principal alone: unpaid interest is carried separately and earns none.
WynikWplat WyliczHarmonogram(const DaneWplat &dane, const ZrodloStawek &zrodlo)
{
    DialogiHarmonogramu dialogi(zrodlo.stawkaDzienna);
    // Later periods lie inside a range whose start the first period has already found in the table:
    // their first day may be after today in the open-ended last row.
    const QString pozniejszaGranica = std::max(zrodlo.dataDzisiejsza, dane.doDnia);

    Harmonogram h;
    qint64 P = dane.naleznosc;
    qint64 Z = 0; // interest owed and not yet paid

    // The interest of one period through the engine, rounded to the grosz; nullopt after its message.
    const auto odsetki = [&](const QString &a, const QString &b, bool pierwszy) -> std::optional<qint64> {
        // A debt paid off earns nothing, so the engine is not asked; the period still gets its
        // row.
        if (P == 0)
            return 0;
        StanOkna stan;
        stan.kwota = TekstGroszy(P);
        stan.oddnia = a;
        stan.dodnia = b;
        stan.umowne = zrodlo.umowne;
        stan.kapitalizacja = false;
        WynikWyliczenia wynik;
        WyliczRazaradOdKwoty(stan, wynik, zrodlo.tabela, pierwszy ? zrodlo.dataDzisiejsza : pozniejszaGranica,
                             dialogi);
        if (!wynik.WynikDostepny)
            return std::nullopt;
        return GroszeZKwoty(wynik.LacznieRazarad);
    };

    QString poczatek = dane.odDnia;
    QString ostatniaWplata;
    bool pierwszy = true;
    // Closes the period ending on `koniec` and applies the payment, or none when the pointer is
    // null. False means that the engine gave no result and the schedule must stop.
    const auto zamknijOkres = [&](const QString &koniec, const Wplata *wplata) -> bool {
        OkresWplat o;
        o.naleznosc = P;
        if (wplata && wplata->data == ostatniaWplata) {
            // A second payment on the same day: no days have passed since the first.
            o.odDnia = o.doDnia = koniec;
        } else {
            o.odDnia = poczatek;
            o.doDnia = koniec;
            o.dni = DniMiedzyDatami(poczatek, koniec);
            const std::optional<qint64> I = odsetki(poczatek, koniec, pierwszy);
            if (!I)
                return false;
            o.odsetkiOkresu = *I;
            // Added before the payment is shared out, so the payment can also cover the interest
            // of the period it ends.
            Z += *I;
            pierwszy = false;
            // The payment day belongs to the period it closes: after a payment on the 10th the
            // next period starts on the 11th, and no day is charged twice.
            poczatek = NastepnyDzien(koniec);
        }
        if (wplata) {
            o.zWplata = true;
            o.wplata = wplata->grosze;
            qint64 reszta = wplata->grosze;
            // Takes what the rest can cover, lowers both sides and returns that part. The order of
            // calls sets the priority: 100 paid against 30 interest and 500 principal gives 30 and
            // 70 when interest goes first.
            const auto zalicz = [&reszta](qint64 &dlug) {
                const qint64 czesc = std::min(reszta, dlug);
                dlug -= czesc;
                reszta -= czesc;
                return czesc;
            };
            if (dane.zaliczanie == Zaliczanie::Proporcjonalnie) {
                const PodzialWplaty podzial = PodzielProporcjonalnie(reszta, P, Z);
                o.naOdsetki = podzial.naOdsetki;
                o.naNaleznosc = podzial.naNaleznosc;
                P -= podzial.naNaleznosc;
                Z -= podzial.naOdsetki;
                reszta = podzial.nadplata;
            } else if (dane.zaliczanie == Zaliczanie::NajpierwOdsetki) {
                o.naOdsetki = zalicz(Z);
                o.naNaleznosc = zalicz(P);
            } else {
                o.naNaleznosc = zalicz(P);
                o.naOdsetki = zalicz(Z);
            }
            // Left only when both debts are down to zero. It is added to the total and does not
            // lower anything in later periods.
            o.nadplata = reszta;
            h.nadplata += reszta;
            // Needed for the same-day test and for the closing period: after a payment on the end
            // day the next start would already lie past the range.
            ostatniaWplata = wplata->data;
        }
        // These are the balances after the payment, whereas `naleznosc` in the same row was taken
        // before it.
        o.odsetkiZalegle = Z;
        o.naleznoscPozostala = P;
        h.okresy.append(o);
        return true;
    };

    // With no payments the loop does nothing and the whole range becomes one period. When the
    // engine fails, the periods already closed are dropped and only the message is returned.
    for (const Wplata &w : dane.wplaty)
        if (!zamknijOkres(w.data, &w))
            return {std::nullopt, dialogi.komunikat};
    // The days after the last payment, when it was not on the end day.
    if (ostatniaWplata.isEmpty() || PorownajDaty(ostatniaWplata, dane.doDnia) < 0)
        if (!zamknijOkres(dane.doDnia, nullptr))
            return {std::nullopt, dialogi.komunikat};

    h.naleznosc = P;
    h.odsetki = Z;
    return {h, QString()};
}

// The order must stay the same as in KolumnyOkresu, which fills these eleven columns by position.
QStringList NaglowkiHarmonogramu()
{
    return {QStringLiteral("Od dnia"),
            QStringLiteral("Do dnia"),
            QStringLiteral("Dni"),
            QStringLiteral("Należność główna"),
            QStringLiteral("Odsetki okresu"),
            QStringLiteral("Wpłata"),
            QStringLiteral("Na odsetki"),
            QStringLiteral("Na należność"),
            QStringLiteral("Odsetki zaległe"),
            QStringLiteral("Należność pozostała"),
            QStringLiteral("Nadpłata")};
}

QStringList KolumnyOkresu(const OkresWplat &o)
{
    // Leaves the cell blank in a row without a payment, so that it differs from a payment of which
    // 0 went to this part.
    const auto zWplata = [&o](qint64 grosze) { return o.zWplata ? TekstGroszy(grosze) : QString(); };
    return {o.odDnia,
            o.doDnia,
            QString::number(o.dni),
            TekstGroszy(o.naleznosc),
            TekstGroszy(o.odsetkiOkresu),
            zWplata(o.wplata),
            zWplata(o.naOdsetki),
            zWplata(o.naNaleznosc),
            TekstGroszy(o.odsetkiZalegle),
            TekstGroszy(o.naleznoscPozostala),
            o.nadplata > 0 ? TekstGroszy(o.nadplata) : QString()};
}
