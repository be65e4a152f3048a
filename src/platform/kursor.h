// The busy cursor of a calculation, and the ordinary cursor that a box shows over it.
#pragma once

#include <QCursor>
#include <QGuiApplication>

// Shows the busy cursor while it lives, whatever way the scope is left.
class KursorZajety
{
public:
    KursorZajety() { QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
    ~KursorZajety() { QGuiApplication::restoreOverrideCursor(); }
    KursorZajety(const KursorZajety &) = delete;
    KursorZajety &operator=(const KursorZajety &) = delete;
};

// A modal box asks for the user's hand, so it shows the ordinary cursor even inside a calculation.
class KursorZwykly
{
public:
    KursorZwykly() : m_zmieniony(QGuiApplication::overrideCursor() != nullptr)
    {
        if (m_zmieniony)
            QGuiApplication::setOverrideCursor(QCursor(Qt::ArrowCursor));
    }
    ~KursorZwykly()
    {
        if (m_zmieniony)
            QGuiApplication::restoreOverrideCursor();
    }
    KursorZwykly(const KursorZwykly &) = delete;
    KursorZwykly &operator=(const KursorZwykly &) = delete;

private:
    bool m_zmieniony;
};
