// The forms were laid out in Windows faces ("MS Sans Serif", "Arial", "Courier New"). Without them
// fontconfig falls back to wider, taller faces and texts overrun their places; the Liberation faces
// the program depends on have the same metrics.
#pragma once

#include <QString>

#include <thread>

// Call once before any window is built.
void UstawCzcionkiZastepcze();

// The installed family Qt would draw `rodzina` with: the family itself when installed, else its first
// installed substitute, else the name unchanged. Asking for that family directly spares Qt a fontconfig
// search for a missing family, once per font, when the font is first used.
QString RodzinaCzcionki(const QString &rodzina);

// Loads fontconfig's configuration and font caches on a second thread, while QApplication connects to
// the display: Qt's font database, built when the first window asks for a font, then finds them loaded.
// Wait for it before any font is used; the destructor waits too.
class WczytywanieCzcionek
{
public:
    WczytywanieCzcionek();
    ~WczytywanieCzcionek();
    WczytywanieCzcionek(const WczytywanieCzcionek &) = delete;
    WczytywanieCzcionek &operator=(const WczytywanieCzcionek &) = delete;
    void zaczekaj();

private:
    std::thread m_watek;
};
