/*
 * Appends one record to operacje for each canvas call, in call order. Each record copies the font
 * of that moment, so a later font change leaves earlier records as they were; unused coordinates
 * are 0.
 */
#include "platform/zadanie_wydruku.h"

void ZadanieWydrukuNagrywane::Rozpocznij()
{
    operacje.append({Rodzaj::Poczatek, 0, 0, 0, 0, QString(), czcionka()});
}

void ZadanieWydrukuNagrywane::Tekst(int x, int y, const QString &tekst)
{
    operacje.append({Rodzaj::Tekst, x, y, 0, 0, tekst, czcionka()});
}

void ZadanieWydrukuNagrywane::Prostokat(int x1, int y1, int x2, int y2)
{
    operacje.append({Rodzaj::Prostokat, x1, y1, x2, y2, QString(), czcionka()});
}

void ZadanieWydrukuNagrywane::NowaStrona()
{
    operacje.append({Rodzaj::NowaStrona, 0, 0, 0, 0, QString(), czcionka()});
}

void ZadanieWydrukuNagrywane::Zakoncz()
{
    operacje.append({Rodzaj::Koniec, 0, 0, 0, 0, QString(), czcionka()});
}
