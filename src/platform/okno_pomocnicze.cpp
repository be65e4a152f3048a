#include "platform/okno_pomocnicze.h"

#include <QGuiApplication>
#include <QScreen>

OknoPomocnicze::OknoPomocnicze(const QString &tytul, QSize rozmiar)
    : QWidget(nullptr, Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint)
{
    UstawRame(tytul, rozmiar);
}

void OknoPomocnicze::ZbudujForme()
{
    if (m_formaZbudowana)
        return;
    // Set first: nothing the build does may start it again.
    m_formaZbudowana = true;
    // setupUi writes the caption of the form file; the window's own caption holds.
    const QString tytul = windowTitle();
    UtworzForme();
    setWindowTitle(tytul);
}

void OknoPomocnicze::setVisible(bool visible)
{
    if (visible)
        ZbudujForme();
    QWidget::setVisible(visible);
}

void OknoPomocnicze::UstawRame(const QString &tytul, QSize rozmiar)
{
    setWindowTitle(tytul);
    setFixedSize(rozmiar);
    Wysrodkuj();
}

void OknoPomocnicze::Wysrodkuj()
{
    const QScreen *ekran = screen() ? screen() : QGuiApplication::primaryScreen();
    if (ekran) {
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
