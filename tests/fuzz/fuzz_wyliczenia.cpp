// The whole calculation: the three operations on any table cells, edits and prompt answers. No fault,
// no "INF" or "NAN" in any text, a result only with finite amounts, the simulation equal to its
// step-by-step definition, and a bounded time (libFuzzer's -timeout) for inputs of bounded size.
#include "calc/daty.h"
#include "calc/liczby.h"
#include "calc/wyliczenia.h"
#include "fuzz_wspolne.h"
#include "symulacja_wzorcowa.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <bit>
#include <cmath>
#include <cstdlib>

namespace {

class Dialogi : public DialogiWyliczen
{
public:
    std::optional<QString> stawka, kwota;
    QStringList teksty;
    int pytania = 0;

    std::optional<QString> PytajStawke() override
    {
        ++pytania;
        return stawka;
    }
    bool PotwierdzStawke(const QString &pytanie) override
    {
        teksty << pytanie;
        return true;
    }
    std::optional<QString> PytajKwoteSymulacji() override { return kwota; }
    void Uwaga(const QString &tekst) override { teksty << tekst; }
    void Raport(const QString &tekst) override { teksty << tekst; }
};

// Mostly dates near each other, so that tables match; sometimes any text.
QString Data(FuzzedDataProvider &p)
{
    switch (p.ConsumeIntegralInRange(0, 7)) {
    case 0:
        return QString::fromLatin1(p.ConsumeRandomLengthString(12));
    case 1:
        return QString();
    default:
        return QString::number(p.ConsumeIntegralInRange(1995, 2005)) + QLatin1Char('-') +
               QString::number(p.ConsumeIntegralInRange(1, 13)).rightJustified(2, QLatin1Char('0')) +
               QLatin1Char('-') +
               QString::number(p.ConsumeIntegralInRange(0, 31)).rightJustified(2, QLatin1Char('0'));
    }
}

QString Liczba(FuzzedDataProvider &p)
{
    switch (p.ConsumeIntegralInRange(0, 3)) {
    case 0:
        return QString::fromLatin1(p.ConsumeRandomLengthString(24));
    case 1:
        return QString::number(p.ConsumeIntegralInRange(-1000, 100000));
    default:
        return QString::number(p.ConsumeFloatingPoint<double>(), 'g', 17);
    }
}

bool Skonczona(const QString &tekst)
{
    return !tekst.contains(QLatin1String("INF"), Qt::CaseInsensitive) &&
           !tekst.contains(QLatin1String("NAN"), Qt::CaseInsensitive);
}

// What a run wrote (a text it left as typed may say anything).
void SprawdzTeksty(const StanOkna &s, const StanOkna &przed, const WynikWyliczenia &w)
{
    const QString StanOkna::*pola[] = {&StanOkna::kwota,   &StanOkna::naleznoscgl, &StanOkna::kwotaodsetek,
                                       &StanOkna::razem,   &StanOkna::Label11,     &StanOkna::Label12,
                                       &StanOkna::Label13, &StanOkna::Label14};
    for (const auto pole : pola)
        if (s.*pole != przed.*pole)
            Wymagaj(Skonczona(s.*pole), "INF or NAN in the window");
    for (const PozycjaWyliczenia &p : w.RozbicieWyliczenia)
        Wymagaj(Skonczona(p.RazaradOkresu), "INF or NAN in the breakdown");
    if (w.WynikDostepny)
        Wymagaj(std::isfinite(w.NaleznoscGlowna) && std::isfinite(w.LacznieRazarad),
                "a result that is no number");
}

// Runs walk day by day, so a table over centuries is slow by nature (and bounded by design). The
// inputs keep every date that a period can use inside 1990..2010, so that the time limit is meaningful.
bool WOknie(const QString &data)
{
    static const qint32 od = NumerDnia(QStringLiteral("1990-01-01")),
                        do_ = NumerDnia(QStringLiteral("2010-12-31"));
    const qint32 n = NumerDnia(data);
    return n >= od && n <= do_;
}

bool Ograniczone(const QVector<WierszTabeli> &t, const StanOkna &s)
{
    for (const WierszTabeli &w : t)
        if (!(w.odDaty.isEmpty() && w.doDaty.isEmpty()) &&
            (!WOknie(w.odDaty) || (!w.doDaty.isEmpty() && !WOknie(w.doDaty))))
            return false;
    for (const QString *data : {&s.oddnia, &s.dodnia})
        if (DataKalendarzowa(*data) && !WOknie(*data))
            return false;
    return true;
}

bool Rowne(const StanOkna &a, const StanOkna &b)
{
    return a.kwota == b.kwota && a.oddnia == b.oddnia && a.dodnia == b.dodnia &&
           a.naleznoscgl == b.naleznoscgl && a.kwotaodsetek == b.kwotaodsetek && a.razem == b.razem &&
           a.Label11 == b.Label11 && a.Label12 == b.Label12 && a.Label13 == b.Label13 &&
           a.Label14 == b.Label14;
}

bool Rowne(const WynikWyliczenia &a, const WynikWyliczenia &b)
{
    for (int i = 0; i < LiczbaPozycjiRozbicia; ++i) {
        const PozycjaWyliczenia &x = a.RozbicieWyliczenia[i], &y = b.RozbicieWyliczenia[i];
        if (x.Kwota != y.Kwota || x.DataOd != y.DataOd || x.DataDo != y.DataDo || x.Stawka != y.Stawka ||
            x.Dni != y.Dni || x.RazaradOkresu != y.RazaradOkresu)
            return false;
    }
    return a.BladWyliczenia == b.BladWyliczenia && a.WynikDostepny == b.WynikDostepny &&
           std::bit_cast<quint64>(a.NaleznoscGlowna) == std::bit_cast<quint64>(b.NaleznoscGlowna) &&
           std::bit_cast<quint64>(a.LacznieRazarad) == std::bit_cast<quint64>(b.LacznieRazarad) &&
           a.LacznieDniZwloki == b.LacznieDniZwloki;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dane, size_t rozmiar)
{
    FuzzedDataProvider p(dane, rozmiar);
    const int operacja = p.ConsumeIntegralInRange(0, 2);
    StanOkna s;
    s.kapitalizacja = p.ConsumeBool();
    s.umowne = p.ConsumeBool();
    s.kwota = Liczba(p);
    s.razem = Liczba(p);
    s.oddnia = Data(p);
    s.dodnia = Data(p);
    const QString dzis = Data(p);
    Dialogi d;
    if (p.ConsumeBool())
        d.stawka = Liczba(p);
    if (p.ConsumeBool())
        d.kwota = Liczba(p);
    QVector<WierszTabeli> t(LiczbaWierszyTabeli);
    const int wiersze = p.ConsumeIntegralInRange(0, 12);
    for (int i = 0; i < wiersze; ++i)
        t[p.ConsumeIntegralInRange(0, LiczbaWierszyTabeli - 1)] = {Data(p), Data(p), Liczba(p), Liczba(p)};
    if (!Ograniczone(t, s))
        return -1;

    const StanOkna przed = s;
    WynikWyliczenia w;
    bool blad = false;
    try {
        if (operacja == 0)
            WyliczRazaradOdKwoty(s, w, t, dzis, d);
        else if (operacja == 1)
            WyliczKwoteZOdsetek(s, w, t, dzis, d);
        else
            SymulujSplate(s, w, t, dzis, d);
    } catch (const BladArytmetyczny &) {
        blad = true;
        Wymagaj(!w.WynikDostepny, "a result stored after an arithmetic error");
    }
    SprawdzTeksty(s, przed, w);
    Wymagaj(d.pytania <= 1, "the rate was asked more than once");

    // The simulation equals its definition, bit for bit, when the definition is cheap enough: it makes
    // a full run over every row up to the last one in use on each day up to the end date (an end date
    // not after the start is never met: 36600 steps).
    int wierszeWUzyciu = 0;
    for (int i = 0; i < LiczbaWierszyTabeli; ++i)
        if (!t[i].odDaty.isEmpty() || !t[i].doDaty.isEmpty())
            wierszeWUzyciu = i + 1;
    if (operacja == 2 && DataKalendarzowa(przed.oddnia) && DataKalendarzowa(przed.dodnia) &&
        PorownajDaty(przed.oddnia, przed.dodnia) < 0 &&
        qint64(DniMiedzyDatami(przed.oddnia, przed.dodnia)) * (wierszeWUzyciu + 1) <= 4000) {
        StanOkna sw = przed;
        WynikWyliczenia ww;
        Dialogi dw;
        dw.stawka = d.stawka;
        dw.kwota = d.kwota;
        bool bladWzorca = false;
        try {
            SymulacjaWzorcowa(sw, ww, t, dzis, dw);
        } catch (const BladArytmetyczny &) {
            bladWzorca = true;
        }
        // The definition asks the rate at every step; one answer serves them all.
        Wymagaj(blad == bladWzorca && d.teksty == dw.teksty, "the simulation stops unlike its definition");
        Wymagaj(Rowne(s, sw) && Rowne(w, ww), "the simulation leaves another state than its definition");
    }
    return 0;
}
