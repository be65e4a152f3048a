// The file dialogs of the memory panel and the three file operations behind them. The summary
// dialogs open in the base folder's RAZARAD folder given as an absolute path, so nothing here
// changes the current directory.
#pragma once

#include "memory/zestawienie.h"
#include "platform/platforma.h"

#include <optional>

class QWidget;

inline constexpr char FiltrZestawienia[] = "Pliki zestawienia|*.zes";
inline constexpr char RozszerzenieZestawienia[] = "zes";
inline constexpr char FiltrCsv[] = "Pliki Excel|*.csv";
inline constexpr char RozszerzenieCsv[] = "csv";

OpcjeDialoguPliku OpcjeZapisuZestawienia(const QString &katalogBazy);  // SaveDialog2, asks before overwriting
OpcjeDialoguPliku OpcjeOdczytuZestawienia(const QString &katalogBazy); // OpenDialog1
OpcjeDialoguPliku OpcjeEksportuCsv();                                  // SaveDialog1, asks before overwriting

// "Zapisz zestawienie": a cancelled dialog or an empty name does nothing (false); a failed write throws
// BladWeWy; true once the file is written.
bool ZapiszZestawienieZDialogu(QWidget *rodzic, const QString &katalogBazy, const Zestawienie &z);
// "Czytaj zestawienie": nullopt when cancelled, for an empty name or a file that does not exist (all
// silently); throws BladWeWy when the file cannot be read. Assign the result to the grid only when set.
std::optional<Zestawienie> CzytajZestawienieZDialogu(QWidget *rodzic, const QString &katalogBazy);
// "Do pliku Excel": a cancelled dialog or an empty name does nothing; a failed write throws BladWeWy.
void EksportujCsvZDialogu(QWidget *rodzic, const Zestawienie &z);
// The same dialog for any table's lines (the first is the header).
void EksportujCsvZDialogu(QWidget *rodzic, const QList<QStringList> &linie);
