#include "platform/okno_pomocnicze.h"

#include <QGuiApplication>
#include <QScreen>

OknoPomocnicze::OknoPomocnicze(const QString &tytul, QSize rozmiar)
    : QWidget(nullptr, Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint)
{
    UstawRame(tytul, rozmiar);
}

void OknoPomocnicze::UstawRame(const QString &tytul, QSize rozmiar)
{
    setWindowTitle(tytul);
    setFixedSize(rozmiar);
    // Centred on the desktop.
    if (const QScreen *ekran = QGuiApplication::primaryScreen()) {
        QRect miejsce(QPoint(), rozmiar);
        miejsce.moveCenter(ekran->availableGeometry().center());
        move(miejsce.topLeft());
    }
}
