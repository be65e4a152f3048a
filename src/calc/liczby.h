// Numbers as the program reads and shows them: "." is the decimal point whatever the locale.
#pragma once

#include <QString>

// Leading blanks, optional sign, digits, optional "." and fraction, optional exponent; stops at the
// first character that does not fit. An empty or unreadable text gives 0; nothing is reported.
double CzytajLiczbe(const QString &tekst);

// Two decimals, "." as the point, "-" for negatives, left-padded with blanks to `szerokosc`
// (0: no padding), never cut. The value is first taken to 18 significant digits, then the second
// decimal is rounded half away from zero: 0.125 gives "0.13", 1.005 (1.00499999...) gives "1.00".
QString FormatKwoty(double x, int szerokosc);
