/*
 * Puts a proxy over the application's style that answers the two tool-bar extension buttons with a
 * deferred icon and passes every other standard icon through. Drawing and size queries on that
 * icon go through ikona(), which runs the loader once and keeps the result for later calls.
 */
#include "app/styl_programu.h"

#include <QApplication>

IkonaNaZadanie::IkonaNaZadanie(std::function<QIcon()> wczytaj) : m_wczytaj(std::move(wczytaj)) {}

const QIcon &IkonaNaZadanie::ikona()
{
    // The flag records the load, not the icon's state, so a loader that returned a null icon is
    // not run again.
    if (!m_wczytana) {
        m_ikona = m_wczytaj();
        m_wczytana = true;
    }
    return m_ikona;
}

void IkonaNaZadanie::paint(QPainter *malarz, const QRect &prostokat, QIcon::Mode tryb, QIcon::State stan)
{
    ikona().paint(malarz, prostokat, Qt::AlignCenter, tryb, stan);
}

QSize IkonaNaZadanie::actualSize(const QSize &rozmiar, QIcon::Mode tryb, QIcon::State stan)
{
    return ikona().actualSize(rozmiar, tryb, stan);
}

QPixmap IkonaNaZadanie::pixmap(const QSize &rozmiar, QIcon::Mode tryb, QIcon::State stan)
{
    return ikona().pixmap(rozmiar, tryb, stan);
}

QList<QSize> IkonaNaZadanie::availableSizes(QIcon::Mode tryb, QIcon::State stan)
{
    return ikona().availableSizes(tryb, stan);
}

// Even this question loads the picture, since only the loader knows whether there is one.
bool IkonaNaZadanie::isNull()
{
    return ikona().isNull();
}

QString IkonaNaZadanie::key() const
{
    return QStringLiteral("IkonaNaZadanie");
}

// The copy takes the loader and what is loaded so far; copied before the first load, it loads for
// itself.
QIconEngine *IkonaNaZadanie::clone() const
{
    return new IkonaNaZadanie(*this);
}

StylProgramu::StylProgramu(QStyle *styl) : QProxyStyle(styl) {}

QIcon StylProgramu::standardIcon(StandardPixmap rodzaj, const QStyleOption *opcja, const QWidget *w) const
{
    if (rodzaj != SP_ToolBarHorizontalExtensionButton && rodzaj != SP_ToolBarVerticalExtensionButton)
        return QProxyStyle::standardIcon(rodzaj, opcja, w);
    // Read from the style underneath when first needed; the widget may be gone by then.
    return QIcon(new IkonaNaZadanie([styl = QPointer<QStyle>(baseStyle()), rodzaj] {
        return styl ? styl->standardIcon(rodzaj) : QIcon();
    }));
}

void UstawStylProgramu()
{
    QApplication::setStyle(new StylProgramu(QApplication::style()));
}

