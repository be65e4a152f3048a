#include "platform/magistrala_sesji.h"

#include <QDBusConnection>

#include <cstring>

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

void PolaczZMagistralaSesji()
{
    QDBusConnection::sessionBus();
}
