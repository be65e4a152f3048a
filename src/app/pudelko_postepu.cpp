/*
 * Times a run and, past the caller's threshold, shows how far it has got. The run calls krok
 * repeatedly and stops when it returns false; that call creates, repaints and polls the box.
 */
#include "app/pudelko_postepu.h"

#include <QCoreApplication>

#include <algorithm>

PudelkoPostepu::PudelkoPostepu(QWidget *rodzic, const QString &tekst, const QString &tytul,
                               const QString &nazwa)
    : m_rodzic(rodzic), m_tekst(tekst), m_tytul(tytul), m_nazwa(nazwa)
{
    m_czas.start();
}

bool PudelkoPostepu::krok(qint64 zrobione, qint64 razem, qint64 progMs)
{
    if (m_czas.elapsed() < progMs)
        return true;
    // Painting more often than every 50 ms would only slow the run down.
    if (m_okno && m_odswiezenie.elapsed() < 50)
        return !m_okno->wasCanceled();
    if (!m_okno) {
        m_okno = std::make_unique<QProgressDialog>(m_tekst, QStringLiteral("Przerwij"), 0, 1000, m_rodzic);
        m_okno->setObjectName(m_nazwa);
        m_okno->setWindowTitle(m_tytul);
        m_okno->setWindowModality(Qt::ApplicationModal);
        // The threshold was already waited for, so Qt's own delay is switched off.
        m_okno->setMinimumDuration(0);
        m_okno->setAutoReset(false);
        m_okno->setAutoClose(false);
        m_kursor.emplace();
        m_okno->show();
    }
    // Scaled to thousandths: 3 of 12 gives 250. A total of 0 counts as 1.
    m_okno->setValue(int(zrobione * 1000 / std::max<qint64>(razem, 1)));
    m_odswiezenie.start();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    return !m_okno->wasCanceled();
}
