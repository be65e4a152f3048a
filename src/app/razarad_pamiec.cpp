// The results memory panel and the summary files.
#include "app/okna.h"
#include "app/razarad.h"
#include "app/razarad_ui.h"
#include "memory/arkusze.h"
#include "memory/dialogi_zestawienia.h"
#include "platform/platforma.h"
#include "ustawienia.h"

// Copies the grid as it stands now, including cells changed by hand. Rows count from 1 and columns
// from 0, on both sides.
Zestawienie Todsetki_f::ZestawienieZSiatki() const
{
    Zestawienie z;
    for (int w = 1; w <= Zestawienie::LiczbaWierszy; ++w)
        for (int k = 0; k < Zestawienie::LiczbaKolumn; ++k)
            z.ustawKomorke(k, w, pam.komorka(k, w));
    return z;
}

// Overwrites every cell in the range, so callers that want to keep the rest of the grid start from
// ZestawienieZSiatki. The totals follow at the next Timer1Timer run.
void Todsetki_f::ZestawienieDoSiatki(const Zestawienie &z)
{
    for (int w = 1; w <= Zestawienie::LiczbaWierszy; ++w)
        for (int k = 0; k < Zestawienie::LiczbaKolumn; ++k)
            pam.ustawKomorke(k, w, z.komorka(k, w));
}

void Todsetki_f::sb10Click()
{
    const auto uwaga = [this](const QString &tekst) {
        platforma().Komunikat(this, TekstyWyliczen::TytulUwaga, tekst, Przyciski::OK);
    };
    // The button's state is refreshed only every 100 ms, so a click can still arrive after the
    // result was withdrawn.
    if (!Wynik.WynikDostepny) {
        uwaga(TekstyWyliczen::BrakWynikuDoPamieci);
        return;
    }
    if (!Wynik.WynikDoPamieci) {
        uwaga(QStringLiteral("Wynik tego wyliczenia jest już umieszczony w pamięci."));
        return;
    }
    // The amounts come from the stored result but the dates from the edits; they belong together
    // because changing an input withdraws the result.
    const WpisPamieci wpis = ZbudujWpis(Wynik.NaleznoscGlowna, Wynik.LacznieRazarad, Wynik.LacznieDniZwloki,
                                        m_ui->oddnia->text(), m_ui->dodnia->text());
    // When the memory is full the flag below stays set, so the same result can be stored once
    // there is room.
    if (Pamiec.Dopisz(wpis) == StanDopisania::PamiecPelna) {
        uwaga(KomunikatPamiecPelna());
        return;
    }
    m_ui->Panel11->setText(QString::number(Pamiec.LiczbaWpisow()));
    // Blocks a duplicate: a second click on the same result ends at the message above and adds no
    // entry.
    Wynik.WynikDoPamieci = false;
}

void Todsetki_f::sb9Click()
{
    ZbudujPanele();
    UstawPrzyciskiPolecen(false, false);
    m_ui->Panel13->setGeometry(8, 72, 783, 566);
    m_ui->Panel13->show();
    m_ui->Panel13->raise();
    m_ui->Panel11->setText(QStringLiteral("Wywołanie"));
    // The memory works on a copy of the grid, not on the widget, so its changes show only after
    // being written back.
    Zestawienie z = ZestawienieZSiatki();
    Pamiec.Pokaz(z);
    ZestawienieDoSiatki(z);
}

void Todsetki_f::sb11Click()
{
    if (platforma().Komunikat(this, QStringLiteral("Pytanie..."), QStringLiteral("Skasować pamięć wyników ?"),
                              Przyciski::TakNie) != Odpowiedz::Tak)
        return;
    Zestawienie z = ZestawienieZSiatki();
    Pamiec.Kasuj(z);
    ZestawienieDoSiatki(z);
    m_ui->Panel11->setText(QStringLiteral("0"));
}

void Todsetki_f::SpeedButton5Click()
{
    // Row 0 lies outside the summary, so a current row of 0 or -1 is taken as row 1.
    const int wiersz = qMax(1, pam.biezacyWiersz(1));
    Zestawienie z = ZestawienieZSiatki();
    Pamiec.KasujWiersz(wiersz, z);
    ZestawienieDoSiatki(z);
}

void Todsetki_f::SpeedButton6Click()
{
    const std::optional<QColor> kolor =
        platforma().WybierzKolor(this, m_kolorDialogu.value_or(pam.kolorTekstu()));
    if (!kolor)
        return;
    m_kolorDialogu = *kolor;
    pam.ustawKolorTekstu(*kolor);
}

void Todsetki_f::SpeedButton4Click()
{
    UruchomTowarzysza(this, QString::fromUtf8(Ustawienia::LiniaKalkulator));
}

void Todsetki_f::SpeedButton2Click()
{
    // Set before the window opens, because the mode is shared state that other windows read.
    TrybWydruku = 2;
    OtworzOkno(okna().firma, this);
}

void Todsetki_f::SpeedButton3Click()
{
    UstawPrzyciskiPolecen(true, false);
    if (m_ui->Panel13)
        m_ui->Panel13->hide();
}

void Todsetki_f::SpeedButton16Click()
{
    // Only a completed save is reported to the memory; after a cancelled one, closing the program
    // still asks about unsaved results.
    if (ZapiszZestawienieZDialogu(this, ZestawienieZSiatki()))
        Pamiec.ZestawienieZapisane();
}

void Todsetki_f::SpeedButton15Click()
{
    // Without a summary from the dialog, both the grid and the memory's state stay as they were.
    if (const std::optional<Zestawienie> z = CzytajZestawienieZDialogu(this, KatalogBazy)) {
        ZestawienieDoSiatki(*z);
        Pamiec.ZestawienieWczytane();
    }
}

// An export is not reported as a save, unlike SpeedButton16Click, so it does not spare the user
// the question at closing.
void Todsetki_f::SpeedButton9Click()
{
    EksportujCsvZDialogu(this, ZestawienieZSiatki());
}

void Todsetki_f::SpeedButton17Click()
{
    EksportujXlsxZDialogu(this, ArkuszZestawienia(ZestawienieZSiatki()), QStringLiteral("zestawienie"));
}
