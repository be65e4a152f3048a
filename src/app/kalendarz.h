// The calendar header of the main window: name days and the weekday of today's date.
#pragma once

#include <QString>

// The names celebrated on a day ("Maria,Mieczysław"); empty for a day that does not exist.
QString ImieninyDnia(int miesiac, int dzien);

// "niedziela" … "sobota" for the system's day numbers 1 (Sunday) … 7 (Saturday).
QString NazwaDniaTygodnia(int numer);

// DataTekst of today: year unpadded, month and day in two digits.
QString DataTekstu(int rok, int miesiac, int dzien);

// Label32: the date, one blank, the weekday name.
QString WierszDaty(const QString &dataDzisiejsza);
