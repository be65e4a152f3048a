// The installed version stamp.
#pragma once

#include <QByteArray>
#include <QString>

struct ZnacznikWersji
{
    // One byte more than the field length, so the record's size is not the limit on the stamp's
    // text.
    static constexpr int RozmiarRekordu = 11;
    static constexpr int DlugoscPola = 10;

    QString stempel;

    static ZnacznikWersji zBajtow(const QByteArray &rekord);
    QByteArray doBajtow() const;
};

inline QString PlikWersji()
{
    return QStringLiteral("\\Admini\\wer.dat");
}
