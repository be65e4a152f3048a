// The printouts of the main window: the calculation and the summary (through the issuer and
// recipient window), the rate table, the print font and the notepad's "O sieci".
#include "app/okna.h"
#include "app/razarad.h"
#include "app/razarad_ui.h"
#include "calc/liczby.h"
#include "platform/platforma.h"
#include "print/czcionki.h"
#include "print/rama.h"
#include "print/wydruki.h"
#include "ustawienia.h"

namespace {

NaglowekDokumentu NaglowekZFirmy()
{
    return okna().firma ? okna().firma->Naglowek() : NaglowekDokumentu();
}

} // namespace

void Todsetki_f::sb18Click()
{
    TrybWydruku = 1;
    OtworzOkno(okna().firma, this);
}

void Todsetki_f::Drukuj(bool podglad)
{
    // The issuer window stays open beside the main one: the inputs may have changed meanwhile.
    if (!Wynik.WynikDostepny || Wynik.RodzajWyliczenia != 1) {
        platforma().Komunikat(this, TekstyWyliczen::TytulUwaga, TekstyWyliczen::BrakWynikuDoWydruku,
                              Przyciski::OK);
        return;
    }
    Wydrukuj(this, QStringLiteral("wyliczenie"), podglad, [this](RamaWydruku &r) {
        DrukujWyliczenie(r, NaglowekZFirmy(), Wynik.RozbicieWyliczenia, m_ui->kwotaodsetek->text(),
                         Wynik.LacznieDniZwloki, QString::fromUtf8(Ustawienia::StopkaWydruku));
    });
}

void Todsetki_f::DrukujZestawienie(bool podglad)
{
    QVector<WierszZestawienia> wiersze(Zestawienie::LiczbaWierszy);
    // The totals of the rows printed: a row without "Lp" is not listed, so it is not added either.
    double naleznosc = 0, odsetki = 0;
    for (int w = 1; w <= Zestawienie::LiczbaWierszy; ++w) {
        for (int k = 0; k < 7; ++k)
            wiersze[w - 1][k] = pam.komorka(k, w);
        if (!wiersze[w - 1][0].isEmpty()) {
            naleznosc += CzytajLiczbe(wiersze[w - 1][1]);
            odsetki += CzytajLiczbe(wiersze[w - 1][4]);
        }
    }
    Wydrukuj(this, QStringLiteral("zestawienie"), podglad, [&](RamaWydruku &r) {
        DrukujZestawienieWynikow(r, NaglowekZFirmy(), wiersze, TekstSumy(naleznosc), TekstSumy(odsetki));
    });
}

void Todsetki_f::DrukujTabele(bool podglad)
{
    QVector<WierszTabeliWydruku> wiersze(LiczbaWierszyTabeli);
    for (int w = 0; w < LiczbaWierszyTabeli; ++w)
        for (int k = 0; k < 5; ++k)
            wiersze[w][k] = od.komorka(k, w);
    Wydrukuj(this, QStringLiteral("tabela_odsetek"), podglad,
             [&](RamaWydruku &r) { DrukujTabeleOdsetek(r, m_ui->Panel1->text(), wiersze); });
}

void Todsetki_f::sb1Click()
{
    DrukujTabele(false);
}

void Todsetki_f::podgladTabeliClick()
{
    DrukujTabele(true);
}

void Todsetki_f::SpeedButton14Click()
{
    ZapiszFonty(this, PlikCzcionkiWydruku);
}
