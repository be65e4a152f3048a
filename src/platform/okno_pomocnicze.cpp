#include "platform/okno_pomocnicze.h"

#include "platform/bledy.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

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

QTimer *OknoPomocnicze::UruchomZegar(std::function<void()> tykniecie)
{
    auto *zegar = new QTimer(this);
    zegar->setInterval(100);
    connect(zegar, &QTimer::timeout, this,
            [tykniecie = std::move(tykniecie)] { ObsluzZdarzenie(tykniecie); });
    zegar->start();
    return zegar;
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
    // A dialog it opened goes with it: left open, it would stand disabled with its window.
    for (QWidget *dialog : okno->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (dialog->isWindow() && dialog->isVisible())
            ZamknijOkno(dialog);
    okno->setEnabled(false);
    okno->hide();
    okno->close();
}
