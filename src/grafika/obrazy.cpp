#include "grafika/obrazy.h"

#include "obrazy_piksele.h"

#include <QImage>

namespace {

QPixmap Obraz(const unsigned char *piksele, int szerokosc, int wysokosc)
{
    // The image reads the built-in array in place; the pixmap takes its own copy.
    return QPixmap::fromImage(
        QImage(piksele, szerokosc, wysokosc, szerokosc * 4, QImage::Format_ARGB32_Premultiplied));
}

} // namespace

QIcon IkonaProgramu()
{
    return QIcon(Obraz(IkonaPiksele, IkonaSzerokosc, IkonaWysokosc));
}

QIcon IkonaStrzalki()
{
    return QIcon(Obraz(StrzalkaPiksele, StrzalkaSzerokosc, StrzalkaWysokosc));
}

QPixmap ObrazLogo()
{
    return Obraz(LogoPiksele, LogoSzerokosc, LogoWysokosc);
}
