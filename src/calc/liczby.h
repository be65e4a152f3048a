// Numbers as the program reads and shows them: "." is the decimal point whatever the locale.
#pragma once

#include <QString>
#include <optional>

// Leading blanks, optional sign, digits, optional "." and fraction, optional exponent; stops at the
// first character that does not fit. An empty or unreadable text gives 0; nothing is reported.
double CzytajLiczbe(const QString &tekst);

// Two decimals, "." as the point, "-" for negatives, left-padded with blanks to `szerokosc`
// (0: no padding), never cut. The value is first taken to 18 significant digits, then the second
// decimal is rounded half away from zero: 0.125 gives "0.13", 1.005 (1.00499999...) gives "1.00".
QString FormatKwoty(double x, int szerokosc);

// ---- Amounts of money as users type and paste them: the one reader of every amount field.

// Pasted or dropped text read as an amount: "." and "," group digits by three as thousands
// separators, or mark the decimals when last with one or two digits after them; blanks group
// thousands too; a trailing "zł" or "PLN" is dropped. "12.345,67", "12 345,67", "1,234,567.89",
// "1.234.567" all give "." as the only separator ("12345.67", "1234567"). A text these rules do not
// read gives nullopt, and the field's key rule takes it as it is.
std::optional<QString> OdczytajWklejonaKwote(const QString &tekst);

// How many decimal separators ("." or ",") the text holds.
int LiczbaSeparatorow(const QString &tekst);

// The amount a calculation takes from an edit: as CzytajLiczbe, "," read as "."; nullopt when the
// text holds more than one separator, so no "12.345.67" is ever read as 12.35.
std::optional<double> CzytajKwote(const QString &tekst);

// Shown when a calculation meets such a text.
QString KomunikatZlejKwoty(const QString &tekst);

// Digits with an optional "." or "," and at most `miejsca` decimals, above zero, as an integer in
// units of 10^-miejsca (up to 12 integer digits); nullopt otherwise.
std::optional<qint64> CzytajStaloprzecinkowa(const QString &tekst, int miejsca);

// A positive amount in złoty with at most two decimals, as whole grosze.
std::optional<qint64> CzytajGrosze(const QString &tekst);

// An amount as a file or a list gives it, in whole grosze with its sign: an optional leading "-", then
// what OdczytajWklejonaKwote reads (thousands separators, a decimal comma, "zł" or "PLN") with at most
// two decimals. Zero and negative amounts are read, so that a caller can say why it refuses them;
// nullopt for any other text.
std::optional<qint64> CzytajGroszeZeZnakiem(const QString &tekst);

// Whole grosze as the program shows them: "1234.56", "-0.50".
QString TekstGroszy(qint64 grosze);
