// One writer at a time in a folder that several workstations share.
#pragma once

#include "platform/pliki.h"

#include <QByteArray>
#include <QLockFile>
#include <QString>
#include <chrono>
#include <optional>

// The lock of the folder that holds a data file: the file "zapis.lck" beside it, made and removed by
// QLockFile. A lock left by a crashed process of this machine is taken over at once, one left by
// another machine once it is CzasPorzucenia old; saves last milliseconds, so that is far beyond any.
class BlokadaZapisu
{
public:
    static constexpr std::chrono::milliseconds CzasOczekiwania{5000};
    static constexpr std::chrono::milliseconds CzasPorzucenia{30000};
    static inline const QString NazwaPliku = QStringLiteral("zapis.lck");

    // Waits for the lock up to CzasOczekiwania and throws BladProgramu (TekstZajetej) when another
    // holder keeps it longer. A lock file that cannot be made at all (no folder, no room, no right)
    // does not stop the caller: its own write then fails with the file's own message.
    explicit BlokadaZapisu(const QString &plikDanych);
    BlokadaZapisu(const BlokadaZapisu &) = delete;
    BlokadaZapisu &operator=(const BlokadaZapisu &) = delete;

    // The lock file that guards `plikDanych`.
    static QString PlikBlokady(const QString &plikDanych);
    static QString TekstZajetej(const QString &plikBlokady);

private:
    QLockFile m_blokada;
};

// A save into the shared folder: written, or nothing written because the file is no longer as its
// caller saw it (another workstation saved it meanwhile). `stan` is the file as written, or as found:
// the version a second save may overwrite once the user agrees.
struct WynikZapisu
{
    bool zapisano = false;
    StanPliku stan;
};

// Writes `rekord` atomically under the folder's lock, only when the file is still `oczekiwany`
// (nullopt: whatever it is now) judged by its first `ocena` bytes, as its reader judged it.
WynikZapisu ZapiszJesliNiezmieniony(const QString &sciezka, const QByteArray &rekord,
                                    const std::optional<StanPliku> &oczekiwany, int ocena);
