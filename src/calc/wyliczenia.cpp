#include "calc/wyliczenia.h"

#include "calc/daty.h"
#include "calc/liczby.h"
#include "platform/bledy.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using namespace TekstyWyliczen;

// How a run of either calculation ended (an arithmetic error leaves by exception instead).
enum class Przebieg { Nic, Komunikat, Anulowano, Wynik };

// The day-by-day loops run in slices of this many days; after each, the window may repaint and the
// user may stop the run. A slice takes a few milliseconds.
constexpr qint64 Plaster = qint64(1) << 20;

// The progress of one run as the dialogs are told of it, in thousandths: the days of day-by-day work
// done of those the calculation has, or, in a simulation, its steps with the work of the current one.
// The dialogs' answer false stops the run by WyliczeniePrzerwane.
class Postep
{
public:
    explicit Postep(DialogiWyliczen &dialogi) : m_dialogi(dialogi) {}

    // Day-by-day work of `dni` days starts (of the run, or of the simulation's current step).
    void Dni(qint64 dni)
    {
        m_razem = std::max<qint64>(dni, 1);
        m_zrobione = 0;
    }
    // A simulation starts step `krok` (from 1) of `kroki`.
    void Krok(qint64 krok, qint64 kroki)
    {
        m_krok = krok;
        m_kroki = std::max<qint64>(kroki, 1);
        Dni(0);
        Zglos();
    }
    void Zrobiono(qint64 dni)
    {
        m_zrobione += dni;
        Zglos();
    }

private:
    void Zglos()
    {
        const qint64 czesc = std::min<qint64>(1000, m_zrobione * 1000 / m_razem);
        const bool dalej =
            m_kroki > 0 ? m_dialogi.Postep((std::min(m_krok, m_kroki) - 1) * 1000 + czesc, m_kroki * 1000)
                        : m_dialogi.Postep(czesc, 1000);
        if (!dalej)
            throw WyliczeniePrzerwane();
    }

    DialogiWyliczen &m_dialogi;
    qint64 m_zrobione = 0, m_razem = 1;
    qint64 m_krok = 0, m_kroki = 0;
};

// ---- The arithmetic, shared by the full runs and the fast steps of the simulation so that both
// ---- perform the same floating operations in the same order (bit-identical results).

// Simple interest of one table period: ((d × P) × q) / B + I.
inline double OdsetkiProste(qint32 d, double P, double q, double B, double I)
{
    return Podziel((static_cast<double>(d) * P) * q, B) + I;
}

// Capitalisation over `dni` days of one table row: I := (P + I) × q / B + I each day. B is the same
// every day, so the zero check of Podziel is made once, with the first day's dividend.
inline double KapitalizujOkres(double I, double P, double q, double B, qint64 dni, Postep &postep)
{
    if (dni <= 0)
        return I;
    if (B == 0.0)
        Podziel((P + I) * q, B); // throws
    while (dni > 0) {
        const qint64 n = std::min(dni, Plaster);
        for (qint64 j = 0; j < n; ++j)
            I = (P + I) * q / B + I;
        dni -= n;
        postep.Zrobiono(n);
    }
    return I;
}

// Contractual capitalisation: I := I + (P + I) × r each day.
inline double KapitalizujUmowne(double I, double P, double r, qint64 dni, Postep &postep)
{
    while (dni > 0) {
        const qint64 n = std::min(dni, Plaster);
        for (qint64 j = 0; j < n; ++j)
            I = I + (P + I) * r;
        dni -= n;
        postep.Zrobiono(n);
    }
    return I;
}

// Day-by-day discounting of the principal from a total: s := s / (1 + q), `dni` times.
inline double Dyskontuj(double s, double q, qint64 dni, Postep &postep)
{
    if (dni <= 0)
        return s;
    const double dzielnik = 1.0 + q;
    if (dzielnik == 0.0)
        Podziel(s, dzielnik); // throws
    while (dni > 0) {
        const qint64 n = std::min(dni, Plaster);
        for (qint64 j = 0; j < n; ++j)
            s = s / dzielnik;
        dni -= n;
        postep.Zrobiono(n);
    }
    return s;
}

// The end of a run of days: from finite values only an overflow makes an infinity, and a NaN
// needs an infinity first, so a run that left the finite range overflowed.
double SkonczonaPoPetli(double x)
{
    return std::isfinite(x) ? x : Skonczona(HUGE_VAL);
}

QString Ciete(const QString &tekst)
{
    return tekst.left(DlugoscPolaPozycji);
}

void WyczyscRozbicie(WynikWyliczenia &wynik)
{
    if (wynik.RozbicieWyliczenia.size() != LiczbaPozycjiRozbicia)
        wynik.RozbicieWyliczenia.resize(LiczbaPozycjiRozbicia);
    for (PozycjaWyliczenia &pozycja : wynik.RozbicieWyliczenia)
        pozycja = PozycjaWyliczenia{};
}

Przebieg Zatrzymaj(WynikWyliczenia &wynik, DialogiWyliczen &dialogi, const QString &komunikat)
{
    wynik.BladWyliczenia = true;
    dialogi.Uwaga(komunikat);
    return Przebieg::Komunikat;
}

// The contractual daily rate as a fraction. With `pamiec` (the simulation) an answer given once is
// used again instead of asking; nullopt when the prompt was cancelled.
std::optional<double> PobierzStawke(DialogiWyliczen &dialogi, std::optional<double> *pamiec)
{
    if (pamiec && pamiec->has_value())
        return *pamiec;
    std::optional<QString> odpowiedz = dialogi.PytajStawke();
    if (!odpowiedz)
        return std::nullopt;
    QString tekst = *odpowiedz;
    tekst.replace(QLatin1Char(','), QLatin1Char('.'));
    const double procent = CzytajLiczbe(tekst);
    if (const QString pytanie = PytanieOStawke(procent);
        !pytanie.isEmpty() && !dialogi.PotwierdzStawke(pytanie))
        return std::nullopt;
    const double r = procent / 100.0;
    if (pamiec)
        *pamiec = r;
    return r;
}

const WierszTabeli &Wiersz(const QVector<WierszTabeli> &tabela, int numer)
{
    return tabela.at(numer - 1);
}

// Shared by both calculations: date checks, Label11, LacznieDniZwloki.
// Returns the day count, or nullopt after a message.
std::optional<qint32> SprawdzDaty(StanOkna &stan, WynikWyliczenia &wynik, DialogiWyliczen &dialogi)
{
    for (const QString &data : {stan.oddnia, stan.dodnia}) {
        if (const QString blad = BladDaty(data, ZlyFormatDaty); !blad.isEmpty()) {
            Zatrzymaj(wynik, dialogi, blad);
            return std::nullopt;
        }
    }
    if (PorownajDaty(stan.oddnia, stan.dodnia) > 0) {
        Zatrzymaj(wynik, dialogi, ZlyZakresDat);
        return std::nullopt;
    }
    const qint32 dni = DniMiedzyDatami(stan.oddnia, stan.dodnia);
    stan.Label11 = QStringLiteral("Za ") + QString::number(dni) + QStringLiteral(" dni zwłoki");
    wynik.LacznieDniZwloki = dni;
    return dni;
}

struct Wiersze
{
    int poczatkowy, koncowy, liczbaOkresow;
};

// Both row searches, the check that the table is in date order, and the labels.
std::optional<Wiersze> ZnajdzWiersze(StanOkna &stan, WynikWyliczenia &wynik,
                                     const QVector<WierszTabeli> &tabela, const QString &dataDzisiejsza,
                                     DialogiWyliczen &dialogi)
{
    const std::optional<int> poczatkowy = ZnajdzWiersz(tabela, stan.oddnia, dataDzisiejsza);
    if (!poczatkowy) {
        Zatrzymaj(wynik, dialogi, TabelaPusta(tabela) ? PustaTabela : BrakDatyPoczatkowej);
        return std::nullopt;
    }
    const std::optional<int> koncowy = ZnajdzWiersz(tabela, stan.dodnia, stan.dodnia);
    if (!koncowy) {
        Zatrzymaj(wynik, dialogi, BrakDatyKoncowej);
        return std::nullopt;
    }
    const int n = *koncowy - *poczatkowy + 1;
    if (n < 1) {
        Zatrzymaj(wynik, dialogi, TabelaNieuporzadkowana);
        return std::nullopt;
    }
    stan.Label12 = QStringLiteral("Przedziały dat ") + QString::number(n);
    stan.Label13 = QStringLiteral("Pozycja początkowa ") + QString::number(*poczatkowy);
    stan.Label14 = QStringLiteral("Pozycja końcowa ") + QString::number(*koncowy);
    return Wiersze{*poczatkowy, *koncowy, n};
}

// The days of all periods of a table run: the work of its day-by-day capitalisation. Overlapping rows
// make it more than the range's days.
qint64 DniOkresow(const StanOkna &stan, const QVector<WierszTabeli> &tabela, const Wiersze &wiersze)
{
    qint64 dni = 0;
    const int n = wiersze.liczbaOkresow;
    for (int k = 0; k < n; ++k) {
        const WierszTabeli &wiersz = Wiersz(tabela, wiersze.poczatkowy + k);
        dni += std::max(0, DniMiedzyDatami(k == 0 ? stan.oddnia : wiersz.odDaty,
                                           k == n - 1 ? stan.dodnia : wiersz.doDaty));
    }
    return dni;
}

// Interest from a principal in full. `stawka`: null for the button (the rate is asked on every run); the
// simulation passes its remembered rate so that it is asked once.
Przebieg WyliczOdKwoty(StanOkna &stan, WynikWyliczenia &wynik, const QVector<WierszTabeli> &tabela,
                       const QString &dataDzisiejsza, DialogiWyliczen &dialogi, std::optional<double> *stawka,
                       Postep &postep)
{
    if (stan.kwota.isEmpty() || stan.oddnia.isEmpty())
        return Przebieg::Nic;
    wynik.RodzajWyliczenia = 1;
    wynik.BladWyliczenia = false;
    wynik.WynikDoPamieci = true;
    wynik.WynikDostepny = false;
    stan.naleznoscgl.clear();
    stan.razem.clear();
    stan.kwotaodsetek.clear();
    try {
        const std::optional<double> kwota = CzytajKwote(stan.kwota);
        if (!kwota)
            return Zatrzymaj(wynik, dialogi, KomunikatZlejKwoty(stan.kwota));
        const std::optional<qint32> D = SprawdzDaty(stan, wynik, dialogi);
        if (!D)
            return Przebieg::Komunikat;

        if (stan.umowne) {
            const std::optional<double> r = PobierzStawke(dialogi, stawka);
            if (!r)
                return Przebieg::Anulowano;
            const double P = *kwota;
            wynik.NaleznoscGlowna = P;
            double I = 0;
            if (!stan.kapitalizacja) {
                I = Skonczona((static_cast<double>(*D) * P) * *r);
            } else {
                postep.Dni(*D);
                I = SkonczonaPoPetli(KapitalizujUmowne(I, P, *r, *D, postep));
            }
            const double razem = Skonczona(P + I);
            wynik.LacznieRazarad = I;
            stan.naleznoscgl = FormatKwoty(P, 15);
            stan.kwotaodsetek = FormatKwoty(I, 15);
            stan.razem = FormatKwoty(razem, 15);
            wynik.WynikDostepny = true;
            return Przebieg::Wynik;
        }

        const std::optional<Wiersze> wiersze = ZnajdzWiersze(stan, wynik, tabela, dataDzisiejsza, dialogi);
        if (!wiersze)
            return Przebieg::Komunikat;
        double I = 0;
        double Pprev = 0;
        WyczyscRozbicie(wynik);
        const double P = *kwota;
        wynik.NaleznoscGlowna = P;
        const int n = wiersze->liczbaOkresow;
        if (stan.kapitalizacja)
            postep.Dni(DniOkresow(stan, tabela, *wiersze));
        for (int k = 0; k < n; ++k) {
            const WierszTabeli &wiersz = Wiersz(tabela, wiersze->poczatkowy + k);
            const QString &a = (k == 0) ? stan.oddnia : wiersz.odDaty;
            const QString &b = (k == n - 1) ? stan.dodnia : wiersz.doDaty;
            const qint32 d = DniMiedzyDatami(a, b);
            const double B = CzytajLiczbe(wiersz.liczbaDni);
            const double q = CzytajLiczbe(wiersz.stawka) / 100.0;
            if (!stan.kapitalizacja)
                I = SkonczonaPoPetli(OdsetkiProste(d, P, q, B, I));
            else
                I = SkonczonaPoPetli(KapitalizujOkres(I, P, q, B, d, postep));
            const double odsetkiOkresu = Skonczona(I - Pprev);
            PozycjaWyliczenia &pozycja = wynik.RozbicieWyliczenia[k];
            pozycja.Kwota = Ciete(stan.kwota);
            pozycja.DataOd = Ciete(a);
            pozycja.DataDo = Ciete(b);
            pozycja.Stawka = Ciete(wiersz.stawka);
            pozycja.Dni = Ciete(QString::number(d));
            pozycja.RazaradOkresu = Ciete(FormatKwoty(odsetkiOkresu, 15));
            Pprev = I;
        }
        const double razem = Skonczona(P + I);
        wynik.LacznieRazarad = I;
        stan.kwotaodsetek = FormatKwoty(I, 15);
        stan.naleznoscgl = FormatKwoty(P, 15);
        stan.razem = FormatKwoty(razem, 15);
        wynik.WynikDostepny = true;
        return Przebieg::Wynik;
    } catch (const BladArytmetyczny &) {
        wynik.BladWyliczenia = true;
        wynik.WynikDostepny = false;
        throw;
    }
}

// ---- The simulation's steps without texts. A step either gives the interest that the full run of
// ---- a full calculation would give for oddnia..dodnia, bit for bit, or says that the full run would stop
// ---- (a message or an arithmetic error); the simulation then runs that step in full. The window
// ---- state is written by full runs only, at the end. Capitalised interest is carried over from
// ---- the previous step where the sequence of per-day rates agrees: the same operations on the same
// ---- values, so the same result, without the square cost. Only the interest at the start of each
// ---- period is kept (at most 201 values), never one value per day: a row may span thousands of years.
class KrokiSymulacji
{
public:
    KrokiSymulacji(const StanOkna &stan, const QVector<WierszTabeli> &tabela, const QString &dataDzisiejsza,
                   Postep &postep)
        : m_stan(stan), m_tabela(tabela), m_dataDzisiejsza(dataDzisiejsza), m_postep(postep)
    {
        m_P = CzytajKwote(stan.kwota).value_or(0.0);
        m_oddniaDobra = DataKalendarzowa(stan.oddnia);
        m_numerStartu = NumerDnia(stan.oddnia);
        m_punkty.assign(1, 0.0);
        if (!stan.umowne) {
            const int liczba = std::min<int>(LiczbaWierszyTabeli, static_cast<int>(tabela.size()));
            m_wiersze.reserve(static_cast<size_t>(liczba));
            for (int i = 0; i < liczba; ++i) {
                const WierszTabeli &w = tabela.at(i);
                m_wiersze.push_back({CzytajLiczbe(w.liczbaDni), CzytajLiczbe(w.stawka) / 100.0,
                                     NumerDnia(w.odDaty), NumerDnia(w.doDaty)});
            }
        }
    }

    // False when the full run for oddnia..dodnia would stop with a message or a zero base; an
    // overflow shows only in Odsetki. Prepares the periods that Odsetki computes.
    bool Przygotuj(const QString &dodnia)
    {
        if (!m_oddniaDobra || !DataKalendarzowa(dodnia))
            return false;
        if (PorownajDaty(m_stan.oddnia, dodnia) > 0)
            return false;
        const qint32 numerKonca = NumerDnia(dodnia);
        m_D = numerKonca - m_numerStartu + 1;
        m_nowe.clear();
        if (m_stan.umowne)
            return true;

        if (!m_wierszStartuZnany) {
            m_wierszStartu = ZnajdzWiersz(m_tabela, m_stan.oddnia, m_dataDzisiejsza);
            m_wierszStartuZnany = true;
        }
        if (!m_wierszStartu)
            return false;
        const std::optional<int> koncowy = ZnajdzWiersz(m_tabela, dodnia, dodnia);
        if (!koncowy)
            return false;
        const int poczatkowy = *m_wierszStartu;
        const int n = *koncowy - poczatkowy + 1;
        if (n < 1)
            return false;
        for (int k = 0; k < n; ++k) {
            // The days of each period, as DniMiedzyDatami gives them.
            const Wiersz &w = m_wiersze[static_cast<size_t>(poczatkowy + k - 1)];
            const qint32 numerA = (k == 0) ? m_numerStartu : w.numerOd;
            const qint32 numerB = (k == n - 1) ? numerKonca : w.numerDo;
            const qint64 dni = qint64(numerB) - numerA + 1;
            // Simple interest divides by every base; capitalisation only over days it runs.
            if (w.B == 0.0 && (!m_stan.kapitalizacja || dni > 0))
                return false;
            m_nowe.push_back({poczatkowy + k, dni});
        }
        return true;
    }

    // The interest of the prepared step; nullopt when the full run would overflow.
    std::optional<double> Odsetki(double stawkaUmowna)
    {
        if (m_stan.umowne)
            return Sprawdzone(OdsetkiUmowne(m_D, stawkaUmowna));
        if (!m_stan.kapitalizacja) {
            double I = 0;
            for (const Odcinek &o : m_nowe) {
                const Wiersz &w = m_wiersze[static_cast<size_t>(o.wiersz - 1)];
                const double poprzednie = I;
                I = OdsetkiProste(static_cast<qint32>(o.dni), m_P, w.q, w.B, I);
                if (!std::isfinite(I) || !std::isfinite(I - poprzednie))
                    return std::nullopt;
            }
            return Sprawdzone(I);
        }

        for (Odcinek &o : m_nowe)
            o.dni = std::max<qint64>(0, o.dni);
        // The longest common prefix of the per-day rows with the previous step: whole periods
        // 0..i-1, then `przesuniecie` days of period i.
        size_t i = 0;
        qint64 przesuniecie = 0;
        while (i < m_nowe.size() && i < m_odcinki.size() && m_nowe[i].wiersz == m_odcinki[i].wiersz) {
            if (m_nowe[i].dni == m_odcinki[i].dni) {
                ++i;
                continue;
            }
            // A longer period goes on from where the previous step ended it; a shorter one is
            // computed again from its start.
            if (m_odcinki[i].dni < m_nowe[i].dni)
                przesuniecie = m_odcinki[i].dni;
            break;
        }
        double I = (przesuniecie > 0) ? m_punkty[i + 1] : m_punkty[i];
        m_punkty.resize(i + 1);
        qint64 praca = -przesuniecie;
        for (size_t j = i; j < m_nowe.size(); ++j)
            praca += m_nowe[j].dni;
        m_postep.Dni(praca);
        for (; i < m_nowe.size(); ++i) {
            const Wiersz &w = m_wiersze[static_cast<size_t>(m_nowe[i].wiersz - 1)];
            I = KapitalizujOkres(I, m_P, w.q, w.B, m_nowe[i].dni - przesuniecie, m_postep);
            przesuniecie = 0;
            m_punkty.push_back(I);
            if (!std::isfinite(I) || !std::isfinite(I - m_punkty[i])) {
                m_odcinki.clear();
                m_punkty.assign(1, 0.0);
                return std::nullopt;
            }
        }
        m_odcinki.swap(m_nowe);
        return Sprawdzone(I);
    }

private:
    struct Wiersz
    {
        double B, q;
        qint32 numerOd, numerDo;
    };
    struct Odcinek
    {
        int wiersz;
        qint64 dni;
    };

    // The full run also adds the principal.
    std::optional<double> Sprawdzone(double I) const
    {
        if (!std::isfinite(I) || !std::isfinite(m_P + I))
            return std::nullopt;
        return I;
    }

    double OdsetkiUmowne(qint32 D, double r)
    {
        if (!m_stan.kapitalizacja)
            return (static_cast<double>(D) * m_P) * r;
        if (D <= 0)
            return 0.0;
        if (D < m_dniUmowne) {
            m_dniUmowne = 0;
            m_IUmowne = 0.0;
        }
        m_postep.Dni(D - m_dniUmowne);
        m_IUmowne = KapitalizujUmowne(m_IUmowne, m_P, r, D - m_dniUmowne, m_postep);
        m_dniUmowne = D;
        return m_IUmowne;
    }

    const StanOkna &m_stan;
    const QVector<WierszTabeli> &m_tabela;
    const QString &m_dataDzisiejsza;
    Postep &m_postep;
    double m_P = 0;
    bool m_oddniaDobra = false;
    qint32 m_numerStartu = 0;
    qint32 m_D = 0;
    bool m_wierszStartuZnany = false;
    std::optional<int> m_wierszStartu;
    std::vector<Wiersz> m_wiersze;
    std::vector<Odcinek> m_odcinki, m_nowe;
    std::vector<double>
        m_punkty; // m_punkty[k]: the interest at the start of period k of m_odcinki, then at its end
    qint64 m_dniUmowne = 0;
    double m_IUmowne = 0;
};

// The sum typed at the simulation's prompt: an amount as pasted ("1 234,56") or typed with "," for
// ".", shown in the report with "."; nullopt when it holds more than one separator.
std::optional<QString> KwotaZOdpowiedzi(const QString &odpowiedz)
{
    if (const std::optional<QString> kwota = OdczytajWklejonaKwote(odpowiedz))
        return kwota;
    if (LiczbaSeparatorow(odpowiedz) > 1)
        return std::nullopt;
    QString tekst = odpowiedz;
    tekst.replace(QLatin1Char(','), QLatin1Char('.'));
    return tekst;
}

// The report says so when the simulation leaves another date in "Do daty" than the user had there.
QString ZmianaDoDaty(const QString &data, const QString &koniec)
{
    if (data == koniec)
        return {};
    return QStringLiteral("\r\rW polu \"Do daty\" jest teraz ") + data + QStringLiteral(" zamiast ") +
           koniec + QStringLiteral(": okno pokazuje wyliczenie do tego dnia.");
}

} // namespace

QString PytanieOStawke(double stawkaProcent)
{
    if (!(stawkaProcent > 1.0))
        return {};
    const QString stawka = QString::number(stawkaProcent, 'g', 15);
    return QStringLiteral("Stawka %1 % dziennie to %2 % w skali roku (365 dni).\r"
                          "Stawkę roczną trzeba podzielić przez 365: %1 % rocznie to %3 % dziennie.\r\r"
                          "Czy na pewno liczyć odsetki według stawki %1 % dziennie?")
        .arg(stawka, FormatKwoty(stawkaProcent * 365.0, 0), QString::number(stawkaProcent / 365.0, 'f', 4));
}

std::optional<int> ZnajdzWiersz(const QVector<WierszTabeli> &tabela, const QString &data,
                                const QString &zastepczaDataDo)
{
    const int liczba = std::min<int>(LiczbaWierszyTabeli, static_cast<int>(tabela.size()));
    for (int i = 0; i < liczba; ++i) {
        const WierszTabeli &wiersz = tabela.at(i);
        if (wiersz.odDaty.isEmpty())
            continue;
        const QString &gornaGranica = wiersz.doDaty.isEmpty() ? zastepczaDataDo : wiersz.doDaty;
        if (PorownajDaty(wiersz.odDaty, data) <= 0 && PorownajDaty(data, gornaGranica) <= 0)
            return i + 1;
    }
    return std::nullopt;
}

bool TabelaPusta(const QVector<WierszTabeli> &tabela)
{
    const int liczba = std::min<int>(LiczbaWierszyTabeli, static_cast<int>(tabela.size()));
    return std::none_of(tabela.cbegin(), tabela.cbegin() + liczba,
                        [](const WierszTabeli &w) { return !w.odDaty.isEmpty(); });
}

void WyliczRazaradOdKwoty(StanOkna &stan, WynikWyliczenia &wynik, const QVector<WierszTabeli> &tabela,
                          const QString &dataDzisiejsza, DialogiWyliczen &dialogi)
{
    Postep postep(dialogi);
    WyliczOdKwoty(stan, wynik, tabela, dataDzisiejsza, dialogi, nullptr, postep);
}

void WyliczKwoteZOdsetek(StanOkna &stan, WynikWyliczenia &wynik, const QVector<WierszTabeli> &tabela,
                         const QString &dataDzisiejsza, DialogiWyliczen &dialogi)
{
    if (stan.razem.isEmpty()) {
        wynik.WynikDostepny = false;
        Zatrzymaj(wynik, dialogi, BrakKwotyRazem);
        return;
    }
    if (stan.oddnia.isEmpty())
        return;
    wynik.RodzajWyliczenia = 2;
    wynik.BladWyliczenia = false;
    wynik.WynikDoPamieci = true;
    wynik.WynikDostepny = false;
    stan.naleznoscgl.clear();
    stan.kwota.clear();
    stan.kwotaodsetek.clear();
    try {
        const std::optional<double> suma = CzytajKwote(stan.razem);
        if (!suma) {
            Zatrzymaj(wynik, dialogi, KomunikatZlejKwoty(stan.razem));
            return;
        }
        const std::optional<qint32> D = SprawdzDaty(stan, wynik, dialogi);
        if (!D)
            return;
        Postep postep(dialogi);

        double T = 0;
        double P = 0;
        if (stan.umowne) {
            const std::optional<double> r = PobierzStawke(dialogi, nullptr);
            if (!r)
                return;
            T = *suma;
            if (!stan.kapitalizacja)
                P = Podziel(T, Skonczona(static_cast<double>(*D) * *r + 1.0));
            else {
                postep.Dni(*D);
                P = SkonczonaPoPetli(Dyskontuj(T, *r, *D, postep));
            }
        } else {
            const std::optional<Wiersze> wiersze =
                ZnajdzWiersze(stan, wynik, tabela, dataDzisiejsza, dialogi);
            if (!wiersze)
                return;
            wynik.LacznieRazarad = 0;
            WyczyscRozbicie(wynik);
            const int n = wiersze->liczbaOkresow;
            if (stan.kapitalizacja)
                postep.Dni(DniOkresow(stan, tabela, *wiersze));
            // The last period first, then the middle rows in row order, then the first period.
            std::vector<int> kolejnosc;
            kolejnosc.reserve(static_cast<size_t>(n));
            if (n == 1) {
                kolejnosc.push_back(0);
            } else {
                kolejnosc.push_back(n - 1);
                for (int k = 1; k < n - 1; ++k)
                    kolejnosc.push_back(k);
                kolejnosc.push_back(0);
            }
            T = *suma;
            double s = T;
            double c = 0;
            for (const int k : kolejnosc) {
                const WierszTabeli &wiersz = Wiersz(tabela, wiersze->poczatkowy + k);
                const QString &a = (k == 0) ? stan.oddnia : wiersz.odDaty;
                const QString &b = (k == n - 1) ? stan.dodnia : wiersz.doDaty;
                const qint32 d = DniMiedzyDatami(a, b);
                const double B = CzytajLiczbe(wiersz.liczbaDni);
                double q = CzytajLiczbe(wiersz.stawka);
                q = Skonczona(Podziel(q, B));
                q = q / 100.0;
                c = Skonczona(static_cast<double>(d) * q + c);
                if (stan.kapitalizacja) {
                    s = SkonczonaPoPetli(Dyskontuj(s, q, d, postep));
                    P = s;
                }
            }
            if (!stan.kapitalizacja)
                P = Podziel(T, 1.0 + c);
        }

        const double I = Skonczona(T - P);
        wynik.NaleznoscGlowna = P;
        wynik.LacznieRazarad = I;
        stan.razem = FormatKwoty(T, 15);
        stan.naleznoscgl = FormatKwoty(P, 15);
        stan.kwota = FormatKwoty(P, 0);
        stan.kwotaodsetek = FormatKwoty(I, 15);
        wynik.WynikDostepny = true;
    } catch (const BladArytmetyczny &) {
        wynik.BladWyliczenia = true;
        wynik.WynikDostepny = false;
        throw;
    }
}

QString RaportSymulacji(const QString &kwotaSplaty, const QString &kwota, const QString &oddnia,
                        const QString &data, const QString &koniec)
{
    return QStringLiteral("Podana kwota ") + kwotaSplaty +
           QStringLiteral(" zł wystarczy do zapłacenia odsetek od kwoty ") + kwota +
           QStringLiteral(" zł począwszy od daty ") + oddnia + QStringLiteral(" do ") + data +
           ZmianaDoDaty(data, koniec);
}

QString RaportBrakuPokrycia(const QString &kwotaSplaty, const QString &kwota, const QString &oddnia,
                            const QString &odsetki, const QString &koniec)
{
    return QStringLiteral("Podana kwota ") + kwotaSplaty +
           QStringLiteral(" zł nie wystarczy do zapłacenia odsetek od kwoty ") + kwota +
           QStringLiteral(" zł nawet za jeden dzień: odsetki za dzień ") + oddnia +
           QStringLiteral(" wynoszą ") + odsetki.trimmed() + QStringLiteral(" zł.") +
           ZmianaDoDaty(oddnia, koniec);
}

void SymulujSplate(StanOkna &stan, WynikWyliczenia &wynik, const QVector<WierszTabeli> &tabela,
                   const QString &dataDzisiejsza, DialogiWyliczen &dialogi)
{
    // The window enables the button only with both texts; without them no step could compute.
    if (stan.kwota.isEmpty() || stan.oddnia.isEmpty())
        return;
    if (!CzytajKwote(stan.kwota)) {
        Zatrzymaj(wynik, dialogi, KomunikatZlejKwoty(stan.kwota));
        return;
    }
    if (!stan.umowne && TabelaPusta(tabela)) {
        wynik.WynikDostepny = false;
        Zatrzymaj(wynik, dialogi, PustaTabela);
        return;
    }
    const std::optional<QString> odpowiedz = dialogi.PytajKwoteSymulacji();
    if (!odpowiedz)
        return;
    const std::optional<QString> kwotaSplaty = KwotaZOdpowiedzi(*odpowiedz);
    if (!kwotaSplaty) {
        Zatrzymaj(wynik, dialogi, KomunikatZlejKwoty(*odpowiedz));
        return;
    }
    const double S = CzytajLiczbe(*kwotaSplaty);
    const QString koniec = stan.dodnia;

    std::optional<double> stawka; // contractual: asked by the first step that needs it, then kept
    // Steps to the end date, or to the bound when the end date lies before the start.
    Postep postep(dialogi);
    const qint64 liczbaKrokow =
        DataKalendarzowa(koniec) && DataKalendarzowa(stan.oddnia) && PorownajDaty(stan.oddnia, koniec) <= 0
            ? DniMiedzyDatami(stan.oddnia, koniec)
            : MaksymalnaLiczbaKrokowSymulacji + 1;
    KrokiSymulacji kroki(stan, tabela, dataDzisiejsza, postep);
    bool stanAktualny = true; // the window state shows the previous step (or no step yet)
    QString poprzedniaData;

    double poprzednieOdsetki = 0; // the previous step's interest while stanAktualny is false
    const auto pelnyPrzebieg = [&] {
        return WyliczOdKwoty(stan, wynik, tabela, dataDzisiejsza, dialogi, &stawka, postep) ==
               Przebieg::Wynik;
    };

    // Step k covers k days from oddnia, the one-day range first.
    for (int krok = 1;; ++krok) {
        postep.Krok(krok, liczbaKrokow);
        stan.dodnia = (krok == 1) ? stan.oddnia : NastepnyDzien(stan.dodnia);
        const bool ostatni = stan.dodnia == koniec || krok > MaksymalnaLiczbaKrokowSymulacji;
        const bool przechodzi = (!stan.umowne || stawka) && kroki.Przygotuj(stan.dodnia);
        std::optional<double> odsetki;
        // The last step needs its full run anyway, so it is computed once, by that run.
        if (przechodzi && !ostatni)
            odsetki = kroki.Odsetki(stawka.value_or(0.0));
        if (odsetki) {
            stanAktualny = false;
            poprzednieOdsetki = *odsetki;
        } else {
            // This step asks, stops, fails or ends: it runs in full, on top of the previous step's state.
            if (!stanAktualny) {
                if (przechodzi) {
                    // A run that passes the checks rewrites all that the previous step's full run
                    // would have written, except the interest.
                    wynik.LacznieRazarad = poprzednieOdsetki;
                } else {
                    const QString biezaca = stan.dodnia;
                    stan.dodnia = poprzedniaData;
                    pelnyPrzebieg();
                    stan.dodnia = biezaca;
                }
            }
            if (!pelnyPrzebieg())
                return; // a message or a cancelled prompt ends the simulation without the report
            odsetki = wynik.LacznieRazarad;
            stanAktualny = true;
        }

        if (*odsetki > S) {
            // One day too far: the sum covers the range up to the day before, which the window shows.
            if (krok == 1) {
                if (!stanAktualny && !pelnyPrzebieg())
                    return;
                dialogi.Raport(
                    RaportBrakuPokrycia(*kwotaSplaty, stan.kwota, stan.oddnia, stan.kwotaodsetek, koniec));
                return;
            }
            stan.dodnia = poprzedniaData;
            if (!pelnyPrzebieg())
                return;
            dialogi.Raport(RaportSymulacji(*kwotaSplaty, stan.kwota, stan.oddnia, stan.dodnia, koniec));
            return;
        }
        if (ostatni) {
            if (stan.dodnia == koniec) {
                dialogi.Raport(RaportSymulacji(*kwotaSplaty, stan.kwota, stan.oddnia, stan.dodnia, koniec));
            } else {
                wynik.BladWyliczenia = true;
                wynik.WynikDostepny = false;
                dialogi.Uwaga(SymulacjaPrzerwana);
            }
            return;
        }
        poprzedniaData = stan.dodnia;
    }
}
