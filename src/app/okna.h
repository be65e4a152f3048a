// The secondary windows. Each is created once at start, hidden, and opened by enabling it,
// running its creation handler again and showing it beside the main window.
#pragma once

#include "admin/narzedzia_admini.h"
#include "companions/wizyt.h"
#include "history/modul_hist.h"
#include "location/siec.h"
#include "notepad/logowania.h"
#include "platform/okno_pomocnicze.h"
#include "print/czcionki.h"
#include "print/firma.h"

class QTableView;
class Todsetki_f;

// The windows of the running program; null where a window was not created (tests).
struct Okna
{
    Todsetki_f *glowne = nullptr;
    Tfirma_f *firma = nullptr;
    Tform3 *form3 = nullptr;
    Thisto_f *histo = nullptr;
    Tfont_f *font = nullptr;
    Tnarzedzia_f *narzedzia = nullptr;
    Tsiec_f *siec = nullptr;
    Tlogowania_f *logowania = nullptr;
};

Okna &okna();

// Creates the seven secondary windows in order, running each creation handler once; their forms
// are built when first opened.
void UtworzOknaPomocnicze(Okna &o);

// Ties the issuer window and the notepad to the main window (its print mode, printouts and base folder).
void PodlaczOkna(Okna &o);

// Enable, build the form when not yet built, run the creation handler again, show modeless. With
// `nad`, a dialog of the window `nad` is in: the window manager keeps it above that window (X11
// WM_TRANSIENT_FOR, the Wayland xdg parent), after a print preview too and when that window is clicked.
void OtworzOkno(OknoPomocnicze *okno, QWidget *nad = nullptr);

// Widens each column of `tabela` whose header text would be cut to what the header needs, and takes the
// width added from the column `zapas` (never below what its own header needs, nor below `minimum`), so
// the grid keeps its width.
void DopasujKolumnyDoNaglowkow(QTableView *tabela, int zapas = -1, int minimum = 0);

// The notepad with a text file under the base folder and a caption.
void OtworzNotatnik(const QString &plik, const QString &tytul);

// An edit or grid of amounts of money: digits and one decimal point typed ("," becomes "."), pasted
// or dropped amounts read with their thousands separators. `dozwolone`: the characters a grid that
// also holds dates takes.
void UstawPoleKwoty(QObject *pole, const QString &dozwolone = QStringLiteral("0123456789."));

// An edit of dates, or the columns `kolumny` of a grid: digits, "-" and "." typed ("," becomes "."), a
// date typed or pasted as DD.MM.RRRR or D.M.RRRR turned into RRRR-MM-DD, and a calendar on Alt+Down
// (an edit also has a button for it).
void UstawPoleDaty(QObject *pole, const QList<int> &kolumny = {});
