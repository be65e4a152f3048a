// Where the save, export and print-to-file dialogs start: in the folder the user last chose in one of
// them, remembered between runs in a small file of the data folder, or in the Documents folder at
// first; and the name they offer, which says what the file holds and when it was made.
#pragma once

#include "platform/platforma.h"

#include <optional>

// Under the data folder: one line "folder=" followed by the absolute path, in UTF-8.
inline const QString PlikFolderuDialogow = QStringLiteral("\\Admini\\dialogi.txt");

// The folder remembered, when its file names one that still exists.
std::optional<QString> ZapamietanyFolder();
// The user's Documents folder, or the home folder when there is none.
QString FolderDokumentow();
// The folder remembered, else the Documents folder.
QString FolderDialogow();
// Remembers the folder of a file the user chose. A failed write is not reported: the file the user
// chose was written, and the next dialog merely starts where it did before.
void ZapamietajFolderPliku(const QString &plik);

// "zestawienie" and "xlsx" give "zestawienie_2026-12-17.xlsx" (today's date); no extension, no dot.
QString NazwaZData(const QString &rodzaj, const QString &rozszerzenie = QString());

// The save dialog of these options, starting in FolderDialogow() with NazwaZData(rodzaj, the default
// extension). The name chosen, its folder remembered; nullopt when cancelled or left empty.
std::optional<QString> WybierzPlikDoZapisu(QWidget *rodzic, OpcjeDialoguPliku opcje, const QString &rodzaj);

// The print dialog's job name and the PDF file it offers: NazwaZData(rodzaj) in FolderDialogow().
OpcjeWydruku OpcjeWydrukuDla(const QString &rodzaj);
