// The configuration file of the archiver companion, rewritten at every start.
#pragma once

#include <QByteArray>
#include <QString>

struct KonfiguracjaBrevin
{
    static constexpr int RozmiarRekordu = 10452;
    static constexpr int LiczbaSlotow = 52;
    static constexpr int DlugoscSlotu = 200;

    QString katalogBazy;

    static KonfiguracjaBrevin zBajtow(const QByteArray &rekord);
    QByteArray doBajtow() const;
    QString slot(int numer) const; // 1..52, as written
};

inline QString PlikKonfiguracjiBrevin()
{
    return QStringLiteral("brevin_config.dat");
}
