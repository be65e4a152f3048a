// The application's style: the one Qt chose for the desktop, except for the arrow of a menu bar's
// extension button. That button shows only when the menus do not fit the bar, never in these fixed
// windows; yet every menu bar read its picture from Qt's images when it was built, and reading it
// started Qt's image plugins at every start.
#pragma once

#include <QIcon>
#include <QIconEngine>
#include <QPointer>
#include <QProxyStyle>

#include <functional>

// An icon read only when it is first drawn or measured.
class IkonaNaZadanie : public QIconEngine
{
public:
    explicit IkonaNaZadanie(std::function<QIcon()> wczytaj);
    void paint(QPainter *malarz, const QRect &prostokat, QIcon::Mode tryb, QIcon::State stan) override;
    QSize actualSize(const QSize &rozmiar, QIcon::Mode tryb, QIcon::State stan) override;
    QPixmap pixmap(const QSize &rozmiar, QIcon::Mode tryb, QIcon::State stan) override;
    QList<QSize> availableSizes(QIcon::Mode tryb, QIcon::State stan) override;
    bool isNull() override;
    QString key() const override;
    QIconEngine *clone() const override;

private:
    const QIcon &ikona();

    std::function<QIcon()> m_wczytaj;
    QIcon m_ikona;
    bool m_wczytana = false;
};

class StylProgramu : public QProxyStyle
{
public:
    // Takes `styl` over, as QProxyStyle does.
    explicit StylProgramu(QStyle *styl);
    QIcon standardIcon(StandardPixmap rodzaj, const QStyleOption *opcja, const QWidget *w) const override;
};

// Puts StylProgramu over the application's style; call before the first window.
void UstawStylProgramu();
