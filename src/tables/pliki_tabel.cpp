/*
 * Converts the tables, colours and names to and from their fixed-size file records, and builds the
 * relative file names. Each zBajtow and doBajtow pair must use the same offsets, since the records
 * carry no field markers.
 */
#include "tables/pliki_tabel.h"

#include "platform/pole_tekstowe.h"

namespace {
// Each field takes 12 bytes, its 11 characters and one more, and a column takes 200 × 12 = 2400.
// The last field (column 3, row 200) starts at 7200 + 2388 = 9588 and ends at 9600, exactly
// RozmiarRekordu.
int PozycjaPola(int kolumna, int wiersz)
{
    return kolumna * WierszeTabeli * (TabelaOdsetek::DlugoscPola + 1) +
           (wiersz - 1) * (TabelaOdsetek::DlugoscPola + 1);
}
} // namespace

TabelaOdsetek TabelaOdsetek::zBajtow(const QByteArray &rekord)
{
    TabelaOdsetek t;
    for (int k = 0; k < 4; ++k)
        for (int w = 1; w <= WierszeTabeli; ++w)
            t.pole(k, w) = CzytajPole(rekord, PozycjaPola(k, w), DlugoscPola);
    return t;
}

QByteArray TabelaOdsetek::doBajtow() const
{
    QByteArray rekord(RozmiarRekordu, '\0');
    for (int k = 0; k < 4; ++k)
        for (int w = 1; w <= WierszeTabeli; ++w)
            ZapiszPole(rekord, PozycjaPola(k, w), DlugoscPola, pole(k, w));
    return rekord;
}

QColor KolorTabeli::kolor() const
{
    // Unsigned, so the shifts carry no sign bit. Red is the lowest byte: 0x000080FF gives red 255,
    // green 128, blue 0. The top byte is ignored.
    const quint32 w = quint32(wartosc);
    return QColor(int(w & 0xFF), int((w >> 8) & 0xFF), int((w >> 16) & 0xFF));
}

KolorTabeli KolorTabeli::zKoloru(const QColor &kolor)
{
    return {qint32(quint32(kolor.red()) | (quint32(kolor.green()) << 8) | (quint32(kolor.blue()) << 16))};
}

KolorTabeli KolorTabeli::zBajtow(const QByteArray &rekord)
{
    return {CzytajInt32(rekord, 0)};
}

QByteArray KolorTabeli::doBajtow() const
{
    QByteArray rekord(RozmiarRekordu, '\0');
    ZapiszInt32(rekord, 0, wartosc);
    return rekord;
}

NazwyTabel NazwyTabel::zBajtow(const QByteArray &rekord)
{
    NazwyTabel n;
    for (int k = 0; k < LiczbaTabel; ++k)
        n.nazwy[k] = CzytajPole(rekord, k * (DlugoscPola + 1), DlugoscPola);
    return n;
}

QByteArray NazwyTabel::doBajtow() const
{
    QByteArray rekord(RozmiarRekordu, '\0');
    // Index 1 is table 2: its fixed name replaces whatever the caller holds there, without
    // changing the caller's object. Slots are 31 bytes apart, so the tenth starts at 279 and ends
    // at 310.
    for (int k = 0; k < LiczbaTabel; ++k)
        ZapiszPole(rekord, k * (DlugoscPola + 1), DlugoscPola, k == 1 ? NazwaUmowne : nazwy[k]);
    return rekord;
}

QString PlikTabeli(int numer)
{
    return QStringLiteral("\\RAZARAD\\razarad%1.dat").arg(numer);
}

QString PlikKoloru(int numer)
{
    return QStringLiteral("\\RAZARAD\\kolor%1.dat").arg(numer);
}

QString PlikNazw()
{
    return QStringLiteral("\\RAZARAD\\nazwy.dat");
}
