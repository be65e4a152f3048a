/*
 * Converts the version stamp to and from its fixed-size file record through the shared text-field
 * helpers.
 */
#include "admin/wersja.h"

#include "platform/pole_tekstowe.h"

ZnacznikWersji ZnacznikWersji::zBajtow(const QByteArray &rekord)
{
    return {CzytajPole(rekord, 0, DlugoscPola)};
}

QByteArray ZnacznikWersji::doBajtow() const
{
    QByteArray rekord(RozmiarRekordu, '\0');
    ZapiszPole(rekord, 0, DlugoscPola, stempel);
    return rekord;
}
