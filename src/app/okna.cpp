/*
 * Creates the secondary windows, ties them to the main one and opens them on request. At start
 * UtworzOknaPomocnicze makes each window, and PodlaczOkna renews the callbacks before that
 * window's FormCreate runs. Later OtworzOkno runs FormCreate again and shows the window;
 * OtworzNotatnik goes through it after setting the notepad's file and title. The remaining
 * functions fit grid columns to their headers and set input filters on amount and date fields.
 */
#include "app/okna.h"

#include "app/kalendarz_pola.h"
#include "app/razarad.h"
#include "calc/daty.h"
#include "calc/liczby.h"
#include "location/lokalizacja.h"
#include "platform/bledy.h"
#include "platform/pliki.h"
#include "platform/siatka.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QTableView>
#include <algorithm>

Okna &okna()
{
    static Okna o;
    return o;
}

template <class T> static void Utworz(Okna &o, T *&okno)
{
    okno = new T;
    // Runs before FormCreate, so the handler finds the callbacks in place; it repeats for each
    // window and skips pointers that are still null.
    PodlaczOkna(o);
    T *utworzone = okno;
    ObsluzZdarzenie([utworzone] { utworzone->FormCreate(); });
}

void UtworzOknaPomocnicze(Okna &o)
{
    // The order is the program's: each window's creation handler runs as it is created.
    Utworz(o, o.firma);
    Utworz(o, o.form3);
    Utworz(o, o.histo);
    Utworz(o, o.font);
    Utworz(o, o.narzedzia);
    Utworz(o, o.siec);
    Utworz(o, o.logowania);
}

void OtworzOkno(OknoPomocnicze *okno, QWidget *nad)
{
    if (!okno)
        return;
    // A window of its own still, but owned by the one it serves now, so Qt names that one as its
    // transient parent; a window opened from several places follows the one that opened it last.
    if (nad && okno->parentWidget() != nad->window())
        okno->setParent(nad->window(), okno->windowFlags());
    okno->setEnabled(true);
    // The handler writes into the form, so the form exists before it runs again.
    okno->ZbudujForme();
    okno->FormCreate();
    // setParent hides a window, so this is needed even when the window was already open.
    okno->show();
    okno->raise();
}

void PodlaczOkna(Okna &o)
{
    // The callbacks keep this pointer by value, so a main window put into `o` later reaches them
    // only through another call.
    Todsetki_f *glowne = o.glowne;
    if (o.firma) {
        o.firma->TrybWydruku = [glowne] { return glowne ? glowne->TrybWydruku : quint8(0); };
        o.firma->Wydruk = [glowne](quint8 tryb, bool podglad) {
            if (!glowne)
                return;
            if (tryb == 1)
                glowne->Drukuj(podglad);
            else if (tryb == 3)
                glowne->DrukujWplaty(podglad);
            else if (tryb == 4)
                glowne->DrukujPodatkowe(podglad);
            else if (tryb == 5)
                glowne->DrukujDokument(podglad);
            else
                glowne->DrukujZestawienie(podglad);
        };
    }
    if (Tlogowania_f *notatnik = o.logowania)
        notatnik->UstalKatalogBazy = [notatnik] { return UstalKatalogBazy(FolderRoboczy(), notatnik); };
}

void DopasujKolumnyDoNaglowkow(QTableView *tabela, int zapas, int minimum)
{
    QHeaderView *naglowek = tabela->horizontalHeader();
    naglowek->ensurePolished();
    int dodane = 0;
    for (int k = 0; k < naglowek->count(); ++k) {
        const int potrzeba = naglowek->sectionSizeHint(k);
        if (k != zapas && potrzeba > naglowek->sectionSize(k)) {
            dodane += potrzeba - naglowek->sectionSize(k);
            naglowek->resizeSection(k, potrzeba);
        }
    }
    // With other columns widened by 12 and 8, a `zapas` column of 200 shrinks to 180, or stops at
    // the larger of `minimum` and its header's need; with `zapas` -1 nothing shrinks and the total
    // width grows.
    if (zapas >= 0 && zapas < naglowek->count())
        naglowek->resizeSection(zapas, std::max({minimum, naglowek->sectionSizeHint(zapas),
                                                 naglowek->sectionSize(zapas) - dodane}));
}

void OtworzNotatnik(const QString &plik, const QString &tytul)
{
    Tlogowania_f *notatnik = okna().logowania;
    if (!notatnik)
        return;
    notatnik->NazwaPliku = plik;
    notatnik->Tytul = tytul;
    OtworzOkno(notatnik);
}

void UstawPoleKwoty(QObject *pole, const QString &dozwolone)
{
    UstawFiltrKlawiszy(pole, RegulaZnakow(dozwolone), &OdczytajWklejonaKwote);
}

void UstawPoleDaty(QObject *pole, const QList<int> &kolumny)
{
    UstawFiltrDaty(pole, RegulaZnakow(QStringLiteral("0123456789-.")), &DataZWpisu, &PokazKalendarz, kolumny);
    // A grid, or an edit given columns, gets the filter without the button.
    if (auto *linia = qobject_cast<QLineEdit *>(pole); linia && kolumny.isEmpty())
        DodajPrzyciskKalendarza(linia);
}
