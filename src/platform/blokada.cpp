/*
 * Serialises saves into a shared folder and refuses one that would overwrite a file changed
 * meanwhile. ZapiszJesliNiezmieniony takes the lock, compares the file with the state its caller
 * saw and then writes, all while the lock object lives, so no other holder of that lock can write
 * between the check and the save.
 */
#include "platform/blokada.h"

#include "platform/bledy.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QThread>

using namespace std::chrono_literals;

QString BlokadaZapisu::PlikBlokady(const QString &plikDanych)
{
    return QFileInfo(plikDanych).absolutePath() + QLatin1Char('/') + NazwaPliku;
}

QString BlokadaZapisu::TekstZajetej(const QString &plikBlokady)
{
    return QStringLiteral("Nie można teraz zapisać: inne stanowisko zapisuje właśnie dane we wspólnym "
                          "folderze.\nTwoje zmiany zostały na ekranie - spróbuj zapisać je ponownie za "
                          "chwilę.\n") +
           plikBlokady;
}

BlokadaZapisu::BlokadaZapisu(const QString &plikDanych) : m_blokada(PlikBlokady(plikDanych))
{
    m_blokada.setStaleLockTime(CzasPorzucenia);
    const QDeadlineTimer koniec(CzasOczekiwania);
    // QLockFile's own wait sleeps 100 ms at its first turn; a save holds the lock for milliseconds.
    std::chrono::milliseconds przerwa = 2ms;
    // Sleeps grow 2, 4, 8 up to 64 ms, then stay at 100 ms. The deadline is tested after a failed
    // attempt, so one attempt is always made and the throw can come about 100 ms late.
    while (!m_blokada.tryLock(0ms)) {
        if (m_blokada.error() != QLockFile::LockFailedError)
            return;
        if (koniec.hasExpired())
            throw BladProgramu(TekstZajetej(m_blokada.fileName()));
        QThread::msleep(przerwa.count());
        przerwa = std::min(przerwa * 2, std::chrono::milliseconds(100));
    }
}

WynikZapisu ZapiszJesliNiezmieniony(const QString &sciezka, const QByteArray &rekord,
                                    const std::optional<StanPliku> &oczekiwany, int ocena)
{
    const BlokadaZapisu blokada(sciezka);
    if (oczekiwany) {
        const StanPliku teraz = StanPlikuTeraz(sciezka, ocena);
        if (teraz != *oczekiwany)
            return {false, teraz};
    }
    ZapiszRekord(sciezka, rekord);
    // Derived from the record alone; the file is not read again.
    return {true, StanPliku::zapisany(rekord)};
}
