// The print font that every printout shares: held in memory for the whole run and stored in
// FONT/font_tarvel.dat under the working folder. Tfont_f is never shown; it only carries the font
// dialog.
#pragma once

#include "platform/okno_pomocnicze.h"
#include "platform/platforma.h"
#include "print/czcionka.h"

#include <QColor>

// The print font in memory. Until a font file is read it is "Arial" 10 points, black, so that a
// printout made without a font file is legible.
CzcionkaWydruku &BiezacaCzcionkaWydruku();
CzcionkaWydruku DomyslnaCzcionkaWydruku();

QColor KolorZWindows(qint32 kolor); // 0x00BBGGRR
// A print font as a screen font and its colour (what the font dialog and the notepad show).
WybranaCzcionka CzcionkaNaEkranie(const CzcionkaWydruku &c);
qint32 KolorDoWindows(const QColor &kolor);

// "FONT\" + plik under the working folder of the moment.
QString SciezkaCzcionki(const QString &plik);

// Reads the file into the print font when it exists; a missing file changes nothing.
void CzytajFonty(const QString &plik);
// Lets the user choose the print font and stores it; a cancelled dialog writes nothing.
void ZapiszFonty(QWidget *rodzic, const QString &plik);

class Tfont_f : public OknoPomocnicze
{
    Q_OBJECT

public:
    Tfont_f();

    void CzytajFonty(const QString &plik) { ::CzytajFonty(plik); }
    void ZapiszFonty(const QString &plik) { ::ZapiszFonty(this, plik); }
};
