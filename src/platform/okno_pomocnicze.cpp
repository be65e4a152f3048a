#include "platform/okno_pomocnicze.h"

#include <QScreen>

OknoPomocnicze::OknoPomocnicze(const QString &tytul, QSize rozmiar)
    : QWidget(nullptr, Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint)
{
    setWindowTitle(tytul);
    setFixedSize(rozmiar);
}

void OknoPomocnicze::Wysrodkuj()
{
    if (const QScreen *ekran = screen()) {
        QRect ramka(QPoint(0, 0), size());
        ramka.moveCenter(ekran->availableGeometry().center());
        move(ramka.topLeft());
    }
}

void ZamknijOkno(QWidget *okno)
{
    okno->setEnabled(false);
    okno->hide();
    okno->close();
}
