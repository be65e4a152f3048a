#include "app/styl_programu.h"

#include <QApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QImageReader>
#include <QPixmapCache>

IkonaNaZadanie::IkonaNaZadanie(std::function<QIcon()> wczytaj) : m_wczytaj(std::move(wczytaj)) {}

const QIcon &IkonaNaZadanie::ikona()
{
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

bool IkonaNaZadanie::isNull()
{
    return ikona().isNull();
}

QString IkonaNaZadanie::key() const
{
    return QStringLiteral("IkonaNaZadanie");
}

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
    PrzygotujRamkeGrupy();
}

namespace {

// Each byte of the number from the lowest, each byte's low digit first.
template <typename T>
QString Szesnastkowo(T liczba)
{
    static const char cyfry[] = "0123456789abcdef";
    QString wynik;
    for (size_t i = 0; i < sizeof(T); ++i) {
        const unsigned bajt = (liczba >> (8 * i)) & 0xff;
        wynik += QLatin1Char(cyfry[bajt & 0xf]);
        wynik += QLatin1Char(cyfry[bajt >> 4]);
    }
    return wynik;
}

} // namespace

QString KluczObrazuZPliku(const QString &plik)
{
    const QFileInfo info(plik);
    // The last number is the kind of pixmap: a plain one, not a bitmap.
    return QStringLiteral("qt_pixmap") + info.absoluteFilePath() +
           Szesnastkowo(uint(info.lastModified().toSecsSinceEpoch())) + Szesnastkowo(quint64(info.size())) +
           Szesnastkowo(uint(0));
}

void PrzygotujRamkeGrupy()
{
    const QStyle *styl = QApplication::style();
    if (const auto *posrednik = qobject_cast<const QProxyStyle *>(styl))
        styl = posrednik->baseStyle();
    if (styl->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) != 0)
        return;
    const QString plik = QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png");
    QImageReader czytnik(plik, "png");
    czytnik.setAutoDetectImageFormat(false);
    const QImage obraz = czytnik.read();
    if (!obraz.isNull())
        QPixmapCache::insert(KluczObrazuZPliku(plik), QPixmap::fromImage(obraz));
}
