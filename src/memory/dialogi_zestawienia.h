// The file dialogs of the memory panel and of the exports, and the file operations behind them. The
// save and export dialogs start in the folder the user last chose (platform/foldery_dialogow.h) with a
// name that says what the file is; the read dialog there too, or at first in the base folder's RAZARAD
// folder where the summaries were always kept. Nothing here changes the current directory.
#pragma once

#include "memory/arkusz_xlsx.h"
#include "memory/zestawienie.h"
#include "platform/platforma.h"

#include <optional>

class QWidget;

inline constexpr char FiltrZestawienia[] = "Pliki zestawienia|*.zes";
inline constexpr char RozszerzenieZestawienia[] = "zes";
inline constexpr char FiltrCsv[] = "Pliki Excel|*.csv";
inline constexpr char RozszerzenieCsv[] = "csv";
inline constexpr char FiltrXlsx[] = "Arkusze XLSX|*.xlsx";
inline constexpr char RozszerzenieXlsx[] = "xlsx";

OpcjeDialoguPliku OpcjeZapisuZestawienia();                            // SaveDialog2, asks before overwriting
OpcjeDialoguPliku OpcjeOdczytuZestawienia(const QString &katalogBazy); // OpenDialog1
OpcjeDialoguPliku OpcjeEksportuCsv();                                  // SaveDialog1, asks before overwriting
OpcjeDialoguPliku OpcjeEksportuXlsx();                                 // asks before overwriting

// "Zapisz zestawienie": a cancelled dialog or an empty name does nothing (false); a failed write throws
// BladWeWy; true once the file is written.
bool ZapiszZestawienieZDialogu(QWidget *rodzic, const Zestawienie &z);
// "Czytaj zestawienie": nullopt when cancelled, for an empty name or a file that does not exist (all
// silently); throws BladWeWy when the file cannot be read. Assign the result to the grid only when set.
std::optional<Zestawienie> CzytajZestawienieZDialogu(QWidget *rodzic, const QString &katalogBazy);
// "Do pliku Excel": a cancelled dialog or an empty name does nothing; a failed write throws BladWeWy.
void EksportujCsvZDialogu(QWidget *rodzic, const Zestawienie &z);
// The same dialog for any table's lines (the first is the header); `rodzaj` begins the name offered.
void EksportujCsvZDialogu(QWidget *rodzic, const QList<QStringList> &linie,
                          const QString &rodzaj = QStringLiteral("eksport"));
// "Do arkusza XLSX" of any table: the same, as a spreadsheet file.
void EksportujXlsxZDialogu(QWidget *rodzic, const TabelaArkusza &tabela, const QString &rodzaj);
