/*
 * Converts the print font and the issuer's lines to and from fixed-size byte records. Each zBajtow
 * reads the offsets its doBajtow writes, so the two must change together.
 */
#include "print/czcionka.h"

#include "platform/pole_tekstowe.h"

CzcionkaWydruku CzcionkaWydruku::zBajtow(const QByteArray &rekord)
{
    CzcionkaWydruku c;
    c.Kolor = CzytajInt32(rekord, 0);
    c.Nazwa = CzytajPole(rekord, 4, DlugoscNazwy);
    c.Rozmiar = CzytajInt32(rekord, 68);
    // The record must hold at least 73 bytes, as its length is not checked here.
    c.Styl = quint8(rekord.at(72));
    return c;
}

QByteArray CzcionkaWydruku::doBajtow() const
{
    QByteArray rekord(RozmiarRekordu, '\0');
    ZapiszInt32(rekord, 0, Kolor);
    ZapiszPole(rekord, 4, DlugoscNazwy, Nazwa);
    ZapiszInt32(rekord, 68, Rozmiar);
    rekord[72] = char(Styl);
    return rekord;
}

DaneWystawcy DaneWystawcy::zBajtow(const QByteArray &rekord)
{
    DaneWystawcy d;
    for (int i = 0; i < 6; ++i)
        d.linie[i] = CzytajPole(rekord, i * (DlugoscLinii + 1), DlugoscLinii);
    return d;
}

QByteArray DaneWystawcy::doBajtow() const
{
    QByteArray rekord(RozmiarRekordu, '\0');
    for (int i = 0; i < 6; ++i)
        ZapiszPole(rekord, i * (DlugoscLinii + 1), DlugoscLinii, linie[i]);
    return rekord;
}
