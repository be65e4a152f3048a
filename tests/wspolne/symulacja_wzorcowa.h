// The payment simulation as defined, for tests that hold the program's fast simulation against it:
// a full calculation for each step, the one-day range first; the report names the last end date whose
// interest does not exceed the sum. A contractual rate is asked at every step.
#pragma once

#include "calc/daty.h"
#include "calc/liczby.h"
#include "calc/wyliczenia.h"

inline void SymulacjaWzorcowa(StanOkna &s, WynikWyliczenia &w, const QVector<WierszTabeli> &t,
                              const QString &dzis, DialogiWyliczen &d)
{
    if (s.kwota.isEmpty() || s.oddnia.isEmpty())
        return;
    if (LiczbaSeparatorow(s.kwota) > 1) {
        w.BladWyliczenia = true;
        d.Uwaga(KomunikatZlejKwoty(s.kwota));
        return;
    }
    const std::optional<QString> odpowiedz = d.PytajKwoteSymulacji();
    if (!odpowiedz)
        return;
    QString a = OdczytajWklejonaKwote(*odpowiedz).value_or(*odpowiedz);
    if (LiczbaSeparatorow(a) > 1) {
        w.BladWyliczenia = true;
        d.Uwaga(KomunikatZlejKwoty(*odpowiedz));
        return;
    }
    a.replace(QLatin1Char(','), QLatin1Char('.'));
    const double S = CzytajLiczbe(a);
    const QString koniec = s.dodnia;
    QString poprzednia;
    for (int krok = 1;; ++krok) {
        s.dodnia = krok == 1 ? s.oddnia : NastepnyDzien(s.dodnia);
        WyliczRazaradOdKwoty(s, w, t, dzis, d);
        if (w.BladWyliczenia || !w.WynikDostepny)
            return;
        if (w.LacznieRazarad > S) {
            if (krok == 1) {
                d.Raport(RaportBrakuPokrycia(a, s.kwota, s.oddnia, s.kwotaodsetek, koniec));
                return;
            }
            s.dodnia = poprzednia;
            WyliczRazaradOdKwoty(s, w, t, dzis, d);
            break;
        }
        if (s.dodnia == koniec)
            break;
        if (krok > MaksymalnaLiczbaKrokowSymulacji) {
            w.BladWyliczenia = true;
            w.WynikDostepny = false;
            d.Uwaga(TekstyWyliczen::SymulacjaPrzerwana);
            return;
        }
        poprzednia = s.dodnia;
    }
    d.Raport(RaportSymulacji(a, s.kwota, s.oddnia, s.dodnia, koniec));
}
