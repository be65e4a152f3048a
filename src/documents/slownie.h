// An amount of money in Polish words, as a document writes it under its total.
#pragma once

#include <QString>

// "trzysta dwa złote 33/100": the złoty in words with the plural the number takes (złoty, złote,
// złotych), the grosze as NN/100; a negative amount is preceded by "minus".
QString KwotaSlownie(qint64 grosze);
