#include "platform/magistrala_sesji.h"

#include <QDBusConnection>
#include <QThread>

#include <cstring>
#include <system_error>

QString ZadanaPlatforma(int argc, char *argv[])
{
    // Qt takes the last "-platform" given, with one dash or two.
    QString zadana;
    bool znaleziona = false;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0) {
            zadana = QString::fromLocal8Bit(argv[++i]);
            znaleziona = true;
        }
    }
    if (!znaleziona)
        zadana = qEnvironmentVariable("QT_QPA_PLATFORM");
    return zadana;
}

bool PlatformaUzywaMagistraliSesji(const QString &platforma)
{
    // "wayland;xcb" tries them in turn, "xcb:opcja=..." carries options after the name.
    const QString pierwsza =
        platforma.section(QLatin1Char(';'), 0, 0).section(QLatin1Char(':'), 0, 0).trimmed();
    return pierwsza.isEmpty() || pierwsza == QLatin1String("xcb") ||
           pierwsza.startsWith(QLatin1String("wayland"));
}

LaczenieZMagistralaSesji::LaczenieZMagistralaSesji(const QString &platforma)
{
    if (!PlatformaUzywaMagistraliSesji(platforma))
        return;
    // Qt takes the first thread that asks it anything for the main one: let that be this one, not the
    // thread below, or QApplication would find itself on a side thread.
    QThread::currentThread();
    try {
        // Without a bus the connection simply stays closed, as it would for Qt's own call.
        m_watek = std::jthread([] { QDBusConnection::sessionBus(); });
    } catch (const std::system_error &) {
        // No thread to spare: Qt connects when it first needs the bus, as before.
    }
}

void LaczenieZMagistralaSesji::zaczekaj()
{
    if (m_watek.joinable())
        m_watek.join();
}
