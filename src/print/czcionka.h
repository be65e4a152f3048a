// The print font shared by every printout, and the issuer data of the printouts.
#pragma once

#include <QByteArray>
#include <QString>
#include <array>

struct CzcionkaWydruku
{
    static constexpr int RozmiarRekordu = 76;
    static constexpr int DlugoscNazwy = 60;

    qint32 Kolor = 0; // 0x00BBGGRR
    QString Nazwa;
    qint32 Rozmiar = 0; // points
    quint8 Styl = 0;    // bit 0 bold, 1 italic, 2 underline, 3 strike-out

    static CzcionkaWydruku zBajtow(const QByteArray &rekord);
    QByteArray doBajtow() const;
};

inline QString PlikCzcionki()
{
    return QStringLiteral("FONT\\font_tarvel.dat");
}

struct DaneWystawcy
{
    static constexpr int RozmiarRekordu = 306;
    static constexpr int DlugoscLinii = 50;

    std::array<QString, 6> linie;

    static DaneWystawcy zBajtow(const QByteArray &rekord);
    QByteArray doBajtow() const;
};

inline QString PlikWystawcy()
{
    return QStringLiteral("\\RAZARAD\\firma.dat");
}
