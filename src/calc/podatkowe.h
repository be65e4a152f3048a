// Interest for delay on tax arrears and on social-insurance (ZUS) contributions as the tax code computes
// it, without windows. Days run from the day after the deadline (moved past Saturdays and days off,
// art. 12 § 5 OP) to the payment day inclusive; every year has 365 days; each period between rate changes
// is exact and only their sum is rounded (to 10 groszy for a payment before 2006, to full złoty since,
// art. 63 § 1 OP); no interest at all when the sum does not exceed the threshold (art. 54 § 1 pkt 5 OP,
// for contributions art. 23 ust. 1a of the social-insurance act). A part payment goes to the arrears and
// the interest in proportion (art. 55 § 2 OP). Amounts are whole grosze and interest an exact fraction of
// a grosz, so ties at .50 and the threshold boundary are decided exactly.
//
// Where the sources leave a doubt, the decisions are these, each kept in one function below: the
// threshold is compared with the unrounded sum and taken for the payment day (ProgOdsetek); the rounding
// step follows the payment day (ZaokraglijOdsetki); the reduced rate is 75 % rounded half up to two
// decimals until 2015 and 50 % from 2016, the increased one 150 % from 2016, and contributions have only
// the basic rate (StawkiRodzaju, StawkaDostepna); with part payments each payment day settles the
// interest accrued since the previous one, threshold and rounding included (WyliczPodatkowe).
#pragma once

#include "calc/wplaty.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>

enum class RodzajZaleglosci { Podatkowa, SkladkiZus };
enum class RodzajStawki { Podstawowa, Obnizona, Podwyzszona };

namespace TekstyPodatkowe {
inline const QString TytulOkna = QStringLiteral("Odsetki podatkowe");
inline const QString ZlaZaleglosc =
    QStringLiteral("Kwota zaległości musi być liczbą dodatnią z najwyżej dwoma miejscami po przecinku.");
inline const QString ZlyTermin = QStringLiteral("Termin płatności musi być datą w formacie RRRR-MM-DD.");
inline const QString ZlaDataZaplaty = QStringLiteral("Data zapłaty musi być datą w formacie RRRR-MM-DD.");
inline const QString TerminPrzedOrdynacja =
    QStringLiteral("Tabela odsetek podatkowych zaczyna się 1998-01-01: termin płatności nie może być "
                   "wcześniejszy niż 1997-12-31.");
inline const QString WplatyBezZwloki =
    QStringLiteral("Wpłaty częściowe można wpisać tylko wtedy, gdy data zapłaty jest późniejsza od terminu "
                   "płatności.");
// "Zaległość podatkowa", "Składki ZUS"; "podstawowa", "obniżona", "podwyższona".
QString NazwaRodzaju(RodzajZaleglosci rodzaj);
QString NazwaStawki(RodzajStawki stawka);
// "Stawka obniżona nie przysługuje dla tego rodzaju zaległości i terminu płatności."
QString StawkaNiedostepna(RodzajStawki stawka);
// "Odsetek nie nalicza się (nie przekraczają 8,70 zł)".
QString BrakOdsetek(qint64 progGrosze);
} // namespace TekstyPodatkowe

// Interest as an exact fraction of a grosz: licznik / MianownikOdsetek grosze. A period's interest is
// grosze x days x rate in ten-thousandths of a percent over 365 x 100 % x 10 000, so its numerator is
// that product and sums need no common denominator.
inline constexpr qint64 MianownikOdsetek = 365LL * 100 * 10000;
struct OdsetkiDokladne
{
    __int128 licznik = 0;

    OdsetkiDokladne &operator+=(const OdsetkiDokladne &o)
    {
        licznik += o.licznik;
        return *this;
    }
    bool operator==(const OdsetkiDokladne &) const = default;
};
// Złoty with four decimals, the fourth rounded half up: "90.8219".
QString TekstDokladny(const OdsetkiDokladne &o);

// A rate in force from a day on, in ten-thousandths of a percent (105000 is 10.5 %).
struct StawkaOd
{
    QDate od;
    qint64 stawka = 0;
};
// "10.50", "5.125": at least two decimals.
QString TekstStawki(qint64 stawka);

// A row of the shipped table appended to the basic rates: its first day "RRRR-MM-DD", later than the
// row before, and a rate in percent with at most two decimals. Throws BladProgramu on a row that is not.
void DodajStawkePodstawowa(QVector<StawkaOd> &stawki, const QString &od, const QString &stawka);
// The basic rates from the rows of the shipped table (anything with the texts `od` and `stawka`).
template <class Wiersze> QVector<StawkaOd> StawkiPodstawowe(const Wiersze &wiersze)
{
    QVector<StawkaOd> stawki;
    for (const auto &w : wiersze)
        DodajStawkePodstawowa(stawki, w.od, w.stawka);
    return stawki;
}

// Whether the law has the rate for this kind of arrears arising on `pierwszyDzien`, the first day of
// delay: the basic rate always; the reduced one for taxes from 2009-01-01 (art. 56 § 1a OP, then
// art. 56a); the increased one for taxes from 2016-01-01 (art. 56b, VAT and excise). Contributions have
// the basic rate only (art. 23 ust. 1 of the social-insurance act excludes art. 56a).
bool StawkaDostepna(RodzajZaleglosci rodzaj, RodzajStawki stawka, const QDate &pierwszyDzien);

// The rates of one kind derived from the basic ones, changing on the same days: the reduced rate 75 %
// of the basic one rounded half up to two decimals to 2015-12-31 and 50 % from 2016-01-01, the increased
// one 150 %. The rows start where the rate exists (2009-01-01, 2016-01-01); the reduced one gets a row
// of its own on 2016-01-01.
QVector<StawkaOd> StawkiRodzaju(const QVector<StawkaOd> &podstawowe, RodzajStawki rodzaj);

// The threshold in grosze on the payment day: for taxes 6.60 zł from 2003-01-01 and 8.70 zł from
// 2014-02-01; for contributions 6.60 zł to 2021-09-17, then 1 % of the minimum wage in force that day.
// None is known before 2003-01-01.
std::optional<qint64> ProgOdsetek(RodzajZaleglosci rodzaj, const QDate &dzien);

// A sum rounded half up to 10 groszy for a payment day before 2006-01-01, to full złoty from then on.
qint64 ZaokraglijOdsetki(const OdsetkiDokladne &suma, const QDate &dzien);

// One period at one rate.
struct OkresOdsetek
{
    QDate od, doDnia;
    qint32 dni = 0;
    qint64 zaleglosc = 0; // grosze
    qint64 stawka = 0;
    OdsetkiDokladne odsetki;
};

// The periods from `od` to `doDnia` inclusive on one amount, split at every row of `stawki`; none when
// doDnia is before od. Throws BladProgramu for a day before the first row.
QVector<OkresOdsetek> OkresyOdsetek(qint64 zaleglosc, const QDate &od, const QDate &doDnia,
                                    const QVector<StawkaOd> &stawki);

// The interest settled on one day: from the first day of delay, or the day after the previous payment,
// to a payment day or the payment date.
struct OdcinekOdsetek
{
    QDate od, doDnia;
    qint32 dni = 0;
    qint64 zaleglosc = 0;
    QVector<OkresOdsetek> okresy;
    OdsetkiDokladne suma;
    std::optional<qint64> prog; // of doDnia
    bool ponizejProgu = false;  // a sum above zero that does not exceed the threshold
    qint64 odsetki = 0;         // due after the threshold and rounding, grosze
};

// Settles a stretch's exact sum on its last day: nothing when the sum does not exceed the threshold of
// that day (compared before any rounding), else the sum rounded. Sets prog, ponizejProgu and odsetki.
void RozliczOdcinek(OdcinekOdsetek &o, RodzajZaleglosci rodzaj);

// A part payment and its split on its day.
struct ZaliczenieWplaty
{
    QDate data;
    qint64 wplata = 0;
    qint64 zaleglosc = 0;      // arrears owed on the day, before the payment
    qint64 odsetkiNalezne = 0; // interest owed on the day, earlier unpaid interest included
    PodzialWplaty podzial;
    qint64 pozostalaZaleglosc = 0, pozostaleOdsetki = 0; // still owed after the payment
};

struct DanePodatkowe
{
    qint64 zaleglosc = 0; // grosze
    QDate termin, dataZaplaty;
    RodzajZaleglosci rodzaj = RodzajZaleglosci::Podatkowa;
    RodzajStawki stawka = RodzajStawki::Podstawowa;
    QVector<Wplata> wplaty; // in date order, after the deadline and not after the payment date
};

// Checks the window's texts: the arrears, both dates, the deadline not before 1997-12-31, the rate
// available for the kind and the first day of delay, and the payment rows (as CzytajWplaty checks them
// against the day after the deadline and the payment date). The first fault gives its message.
struct SprawdzeniePodatkowe
{
    std::optional<DanePodatkowe> dane;
    QString komunikat;
};
SprawdzeniePodatkowe SprawdzPodatkowe(const QString &zaleglosc, const QString &termin,
                                      const QString &dataZaplaty, RodzajZaleglosci rodzaj,
                                      RodzajStawki stawka, const QVector<WierszWplaty> &wiersze);

struct WynikPodatkowy
{
    QDate koniecTerminu;             // the deadline after art. 12 § 5 OP
    QDate pierwszyDzien;             // of delay
    qint32 dni = 0;                  // days of delay up to the payment date; 0 when paid in time
    QVector<OdcinekOdsetek> odcinki; // one per payment, then the one ending on the payment date
    QVector<ZaliczenieWplaty> wplaty;
    // On the payment date.
    qint64 zaleglosc = 0, odsetki = 0, nadplata = 0;
    qint64 razem() const { return zaleglosc + odsetki; }
    // All interest charged: the interest of every stretch.
    qint64 odsetkiNaliczone() const;
};

WynikPodatkowy WyliczPodatkowe(const DanePodatkowe &dane, const QVector<StawkaOd> &podstawowe);

// What the window and the printout say of the result: paid in time, the threshold not exceeded, or the
// rounding applied, for the last stretch that has days.
QString OpisOdsetek(const WynikPodatkowy &w);

// The note on a deadline that art. 12 § 5 OP moves: "Termin przypada w sobotę lub dzień wolny od pracy:
// upływa 2010-04-26 (art. 12 § 5 OP), odsetki od 2010-04-27."; empty when it stays.
QString UwagaOTerminiePodatkowym(const QDate &termin);

// The columns of the periods and of the part payments as the window and the printout show them.
QStringList NaglowkiOkresowPodatkowych();
QStringList KolumnyOkresuPodatkowego(const OkresOdsetek &o);
QStringList NaglowkiWplatPodatkowych();
QStringList KolumnyWplatyPodatkowej(const ZaliczenieWplaty &z);

// What the result was computed from, line by line, for the printout.
QStringList WarunkiPodatkowe(const DanePodatkowe &d, const WynikPodatkowy &w);
