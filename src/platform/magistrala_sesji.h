// Qt's accessibility bridge and its menu bar connect to the desktop's session bus from the main
// thread, the first time a window asks for them while it is built, and the window waits for the
// connection: the handshake with the bus, and where no bus is running, a child process started to
// look for one (6-7 ms on a test machine). Connecting once from a second thread from the start,
// beside QApplication, takes that off the window's path.
#pragma once

#include <QString>

// The platform Qt will start on, as asked on the command line ("-platform") or in QT_QPA_PLATFORM;
// empty when neither asks, and Qt picks the desktop's own.
QString ZadanaPlatforma(int argc, char *argv[]);

// True where Qt's desktop services use the session bus: X11, Wayland, or the desktop's default; not
// the test platforms (offscreen, minimal).
bool PlatformaUzywaMagistraliSesji(const QString &platforma);

// Connects to the session bus once; Qt hands the same connection to every later caller, waiting for it
// if it is still being made. Without a bus the connection simply stays closed, as it would for Qt's
// own call. A step for PracaStartowa.
void PolaczZMagistralaSesji();
