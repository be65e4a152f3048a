// Qt's accessibility bridge and its menu bar connect to the desktop's session bus from the main
// thread, the first time a window asks for them while it is built, and the window waits for the
// connection: the handshake with the bus, and where no bus is running, a child process started to
// look for one (6-7 ms on a test machine). Connecting once from a second thread from the start,
// beside QApplication, takes that off the window's path; Qt hands the same connection to every later
// caller, waiting for it if it is still being made.
#pragma once

#include <QString>

#include <thread>

// The platform Qt will start on, as asked on the command line ("-platform") or in QT_QPA_PLATFORM;
// empty when neither asks, and Qt picks the desktop's own.
QString ZadanaPlatforma(int argc, char *argv[]);

// True where Qt's desktop services use the session bus: X11, Wayland, or the desktop's default; not
// the test platforms (offscreen, minimal).
bool PlatformaUzywaMagistraliSesji(const QString &platforma);

class LaczenieZMagistralaSesji
{
public:
    // Before or after QApplication; with a platform without the bus nothing is started.
    explicit LaczenieZMagistralaSesji(const QString &platforma);
    bool rozpoczete() const { return m_watek.joinable(); }
    void zaczekaj();

private:
    std::jthread m_watek; // waited for when the object goes
};
