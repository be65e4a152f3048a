// Closing the program: confirmation, fade-out, this run's history entry, end of the process.
#include "app/dokumenty_okno.h"
#include "app/razarad.h"
#include "history/historia.h"
#include "platform/bledy.h"
#include "platform/platforma.h"
#include "platform/pliki.h"

#include <QCloseEvent>

void Todsetki_f::Wygaszaj()
{
    for (int krycie = 255; krycie >= 10; krycie -= 5)
        setWindowOpacity(krycie / 255.0);
}

bool Todsetki_f::ZamknijPoPytaniu(const QString &tytul)
{
    if (platforma().Komunikat(this, tytul, QStringLiteral("Koniec pracy ?"), Przyciski::TakNie) !=
        Odpowiedz::Tak)
        return false;
    if (!ZapytajOZmianyTabeli())
        return false;
    // The document window only hides when closed; its list goes with the program.
    if (Dokumenty && !Dokumenty->ZapytajOZmiany())
        return false;
    // The memory lives only while the program runs.
    if (const int niezapisane = Pamiec.Niezapisane();
        niezapisane > 0 &&
        platforma().Komunikat(this, tytul, KomunikatNiezapisanychWynikow(niezapisane), Przyciski::TakNie,
                              Ikona::Brak, Odpowiedz::Nie) != Odpowiedz::Tak)
        return false;
    Wygaszaj();
    try {
        historia().ZapiszUruchomienia(FolderRoboczy());
    } catch (...) {
        // The program stays open: make the window usable again.
        setWindowOpacity(1.0);
        throw;
    }
    platforma().ZakonczProces();
    return true;
}

void Todsetki_f::sb8Click()
{
    ZamknijPoPytaniu(QStringLiteral("Pytanie..."));
}

void Todsetki_f::closeEvent(QCloseEvent *zdarzenie)
{
    // The window never closes by itself; the program ends only after the question.
    zdarzenie->ignore();
    ObsluzZdarzenie([this] { ZamknijPoPytaniu(QStringLiteral("Pytanie")); });
}
