// The forms were laid out in Windows faces ("MS Sans Serif", "Arial", "Courier New"). Without them
// fontconfig falls back to wider, taller faces and texts overrun their places; the Liberation faces
// the program depends on have the same metrics.
#pragma once

#include <QString>

// Call once before any window is built.
void UstawCzcionkiZastepcze();

// The installed family Qt would draw `rodzina` with: the family itself when installed, else its first
// installed substitute, else the name unchanged. Asking for that family directly spares Qt a fontconfig
// search for a missing family each time such a font is first used.
QString RodzinaCzcionki(const QString &rodzina);

