// The progress box of a long run in the window's own thread: shown once the run has taken its
// threshold, modal, with "Przerwij" (Esc too); it keeps the window painted. A shorter run shows
// nothing and handles no events.
#pragma once

#include "platform/kursor.h"

#include <QElapsedTimer>
#include <QProgressDialog>
#include <QString>

#include <memory>
#include <optional>

class PudelkoPostepu
{
public:
    PudelkoPostepu(QWidget *rodzic, const QString &tekst, const QString &tytul, const QString &nazwa);

    // False once the user has asked to stop. The time counts from construction.
    bool krok(qint64 zrobione, qint64 razem, qint64 progMs);

private:
    QWidget *m_rodzic;
    QString m_tekst, m_tytul, m_nazwa;
    QElapsedTimer m_czas, m_odswiezenie;
    std::unique_ptr<QProgressDialog> m_okno;
    std::optional<KursorZwykly> m_kursor; // the box's button wants the ordinary cursor
};
