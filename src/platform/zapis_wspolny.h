// Saves into a folder that several workstations share, and what the user sees when another workstation
// saved the same file since the user read it: a question whose default keeps the other version, then
// that version on screen and the user's own unsaved rows kept (listed, and on the clipboard or back in
// the window).
#pragma once

#include "platform/blokada.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QWidget;

// `zapisz` writes only over the file as the user last saw it. When another workstation changed it
// meanwhile, `pytanie` asks; Yes overwrites that version, No (the default: it loses nothing) keeps it.
// The file as written, or nullopt when the other version was kept.
std::optional<StanPliku>
ZapiszWspolny(QWidget *rodzic, const QString &pytanie, std::optional<StanPliku> oczekiwany,
              const std::function<WynikZapisu(const std::optional<StanPliku> &)> &zapisz);

// After a save kept another workstation's version: says so in `naglowek`, and when the user had unsaved
// rows lists them under `tytulListy` and puts `mojaWersja` on the clipboard, as `oSchowku` tells.
void PokazInnaWersje(QWidget *rodzic, const QString &naglowek, const QString &oSchowku,
                     const QString &tytulListy, const QStringList &niezapisane, const QString &mojaWersja);

// The same with the user's rows offered back: `naglowek`, the rows under `tytulListy`, then `pytanie`.
// Yes (the default) gives true and leaves the clipboard alone; No puts `mojaWersja` on the clipboard,
// which `pytanie` has to say.
bool ZaproponujPowrot(QWidget *rodzic, const QString &naglowek, const QString &tytulListy,
                      const QStringList &niezapisane, const QString &pytanie, const QString &mojaWersja);
