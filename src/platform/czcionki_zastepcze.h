// The forms were laid out in Windows faces ("MS Sans Serif", "Arial", "Courier New"). Without them
// fontconfig falls back to wider, taller faces and texts overrun their places; the Liberation faces
// the program depends on have the same metrics.
#pragma once

#include <QString>

// Call once before any window is built.
void UstawCzcionkiZastepcze();

// The installed family Qt would draw `rodzina` with: the family itself when installed, else its first
// installed substitute, else the name unchanged. Asking for that family directly spares Qt a fontconfig
// search for a missing family, once per font, when the font is first used.
QString RodzinaCzcionki(const QString &rodzina);

// Loads fontconfig's configuration and font caches: Qt's font database, built when the first window
// asks for a font, then finds them loaded. A step for PracaStartowa, waited for before any font is
// used, or Qt would load the configuration a second time beside it.
void WczytajKonfiguracjeCzcionek();
