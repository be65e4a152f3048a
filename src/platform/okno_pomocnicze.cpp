#include "platform/okno_pomocnicze.h"

OknoPomocnicze::OknoPomocnicze(const QString &tytul, QSize rozmiar)
    : QWidget(nullptr, Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint)
{
    UstawRame(tytul, rozmiar);
}

void OknoPomocnicze::UstawRame(const QString &tytul, QSize rozmiar)
{
    setWindowTitle(tytul);
    setFixedSize(rozmiar);
}
