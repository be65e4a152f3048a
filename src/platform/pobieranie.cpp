/*
 * Loads the download plugin through the shared loader, filling in its file name.
 */
#include "platform/pobieranie.h"

#include "platform/wtyczki.h"

Pobieranie *WtyczkaPobierania(QString *blad)
{
    return Wtyczka<Pobieranie>(QString::fromLatin1(PlikWtyczkiPobierania), blad);
}
