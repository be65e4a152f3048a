/*
 * Turns one base folder into a fixed-size record of text slots and back; writing fills the slots
 * that have text, while reading takes the folder from the last slot alone.
 */
#include "app/konfiguracja_brevin.h"

#include "platform/pole_tekstowe.h"

QString KonfiguracjaBrevin::slot(int numer) const
{
    switch (numer) {
    case 1:
        return katalogBazy + QStringLiteral("/");
    case 2:
        return katalogBazy + QStringLiteral("/Admini/*.*");
    case 3:
        return katalogBazy + QStringLiteral("/Notatki/*.*");
    case 4:
        return katalogBazy + QStringLiteral("/Razarad/*.*");
    case 5:
        return katalogBazy + QStringLiteral("/Terminarz/*.*");
    case LiczbaSlotow:
        return katalogBazy;
    default:
        return QString();
    }
}

KonfiguracjaBrevin KonfiguracjaBrevin::zBajtow(const QByteArray &rekord)
{
    // Slots are 201 bytes apart, so slot 52 starts at 51 * 201 = 10251 and ends with the record at
    // 10452.
    return {CzytajPole(rekord, (LiczbaSlotow - 1) * (DlugoscSlotu + 1), DlugoscSlotu)};
}

QByteArray KonfiguracjaBrevin::doBajtow() const
{
    QByteArray rekord(RozmiarRekordu, '\0');
    for (int numer = 1; numer <= LiczbaSlotow; ++numer) {
        const QString tekst = slot(numer);
        if (!tekst.isEmpty())
            ZapiszPole(rekord, (numer - 1) * (DlugoscSlotu + 1), DlugoscSlotu, tekst);
    }
    return rekord;
}
