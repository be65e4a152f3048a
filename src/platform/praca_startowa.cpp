#include "platform/praca_startowa.h"

#include <QThread>

#include <system_error>

PracaStartowa::PracaStartowa(std::vector<std::function<void()>> kroki)
{
    if (kroki.empty())
        return;
    // Qt takes the first thread that asks it anything for the main one: let that be this one, not the
    // thread below, or QApplication would find itself on a side thread.
    QThread::currentThread();
    try {
        m_watek = std::thread([kroki = std::move(kroki)] {
            for (const std::function<void()> &krok : kroki)
                krok();
        });
    } catch (const std::system_error &) {
        // No thread to spare: Qt does each of them when it first needs it, as it always did.
    }
}

PracaStartowa::~PracaStartowa()
{
    zaczekaj();
}

void PracaStartowa::zaczekaj()
{
    if (m_watek.joinable())
        m_watek.join();
}
