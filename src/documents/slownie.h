// Amounts as a Polish letter writes them: in figures ("114 451,11 zł") and in words under a total.
#pragma once

#include <QString>

// The space that parts the groups of thousands and the amount from "zł". It does not break, so an amount
// is never split between lines; text read back from a PDF may show it as a plain space.
inline constexpr char16_t SpacjaTwarda = u'\u00A0';

// "114 451,11": groups of three digits parted by SpacjaTwarda, a decimal comma; "-5,00" below zero.
QString KwotaListu(qint64 grosze);
// "114 451,11 zł".
QString KwotaListuZl(qint64 grosze);
// An EUR rate in ten-thousandths of a złoty: "4,3480".
QString KursListu(qint64 kurs);

// "trzysta dwa złote 33/100": the złoty in words with the plural the number takes (złoty, złote,
// złotych), the grosze as NN/100; a negative amount is preceded by "minus".
QString KwotaSlownie(qint64 grosze);
