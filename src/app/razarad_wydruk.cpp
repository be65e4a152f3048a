// The printouts of the main window: the calculation and the summary (through the issuer and
// recipient window), the rate table, the print font and the notepad's "O sieci".
#include "app/okna.h"
#include "app/razarad.h"
#include "app/razarad_ui.h"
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
    OtworzOkno(okna().firma);
}

void Todsetki_f::Drukuj()
{
    RamaWydruku r;
    if (!r.Rozpocznij(this))
        return;
    DrukujWyliczenie(r, NaglowekZFirmy(), Wynik.RozbicieWyliczenia, m_ui->kwotaodsetek->text(),
                     Wynik.LacznieDniZwloki, QString::fromUtf8(Ustawienia::StopkaWydruku));
}

void Todsetki_f::DrukujZestawienie()
{
    RamaWydruku r;
    if (!r.Rozpocznij(this))
        return;
    ZbudujPanele(); // the totals are read from the memory panel
    QVector<WierszZestawienia> wiersze(Zestawienie::LiczbaWierszy);
    for (int w = 1; w <= Zestawienie::LiczbaWierszy; ++w)
        for (int k = 0; k < 7; ++k)
            wiersze[w - 1][k] = pam.komorka(k, w);
    DrukujZestawienieWynikow(r, NaglowekZFirmy(), wiersze, m_ui->nal->text(), m_ui->ods->text());
}

void Todsetki_f::sb1Click()
{
    RamaWydruku r;
    if (!r.Rozpocznij(this))
        return;
    QVector<WierszTabeliWydruku> wiersze(LiczbaWierszyTabeli);
    for (int w = 0; w < LiczbaWierszyTabeli; ++w)
        for (int k = 0; k < 5; ++k)
            wiersze[w][k] = od.komorka(k, w);
    DrukujTabeleOdsetek(r, m_ui->Panel1->text(), wiersze);
}

void Todsetki_f::SpeedButton14Click()
{
    ZapiszFonty(this, PlikCzcionkiWydruku);
}
