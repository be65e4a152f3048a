// The downloads: Qt Network in the plugin razarad-siec.so (wtyczki.h), loaded on the first check of
// the connection or download.
#pragma once

#include <QByteArray>
#include <QString>
#include <QtPlugin>

class Pobieranie
{
public:
    virtual ~Pobieranie() = default;
    // A network interface that is up, running, not the loopback and has an address.
    virtual bool SiecDostepna() const = 0;
    // GET over http or https within czasMs, at most limit bytes, TLS checked against the system's
    // certificates. A redirect is followed only to a safer or equally safe address, or with
    // tenSamSerwer only to the same scheme, host and port. False on any failure, with the reason in
    // Polish in *blad.
    virtual bool Pobierz(const QString &adres, int czasMs, qint64 limit, bool tenSamSerwer, QByteArray *dane,
                         QString *blad) const = 0;
};

#define IidPobierania "com.example.razarad.Pobieranie/1"
Q_DECLARE_INTERFACE(Pobieranie, IidPobierania)

inline constexpr const char *PlikWtyczkiPobierania = "razarad-siec.so";

// The plugin, loaded on the first call; nullptr when it cannot be loaded, with the reason in *blad.
Pobieranie *WtyczkaPobierania(QString *blad);
