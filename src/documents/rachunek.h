// The creditor's bank account on a document: a Polish NRB of 26 digits whose first two are the IBAN
// check digits of "PL" and the other 24.
#pragma once

#include <QString>

enum class StanRachunku { Poprawny, Pusty, ZlaDlugosc, ZlaSumaKontrolna };

struct Rachunek
{
    StanRachunku stan = StanRachunku::Pusty;
    QString cyfry; // the 26 digits, when the number has that many
};

// Blanks and an optional "PL" before the digits are allowed; anything else is a wrong length.
Rachunek CzytajRachunek(const QString &tekst);

// The message for a number that is not Poprawny; empty for a good one.
QString KomunikatRachunku(StanRachunku stan);

// "61 1090 1014 0000 0712 1981 2874": the check digits, then groups of four.
QString RachunekWGrupach(const QString &cyfry);
