// Temporary files a save leaves behind when it is killed midway. QSaveFile writes into a temporary
// file beside the one it replaces; where the file system has no unnamed files (network shares) that
// file has a name, "<file>.<six letters>", and stays when the process dies before renaming it.
#pragma once

#include <QStringList>

#include <chrono>

// No save lasts anywhere near this long.
inline constexpr std::chrono::minutes CzasPorzuconegoZapisu{10};

// Removes from the folders RAZARAD and Admini of the base folder the temporary files of the
// program's own files: those older than CzasPorzuconegoZapisu, and, while RAZARAD's save lock is free
// (no workstation is saving), those of the files that are only ever saved under that lock (tables,
// colours, names, EUR rates, debtors' lists). Any other file is left alone. Returns what it removed.
QStringList UsunPorzuconePlikiTymczasowe(const QString &katalogBazy);
