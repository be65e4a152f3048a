// The plugin razarad-siec.so: Qt Network behind the interface of pobieranie.h.
#include "platform/pobieranie.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkInterface>
#include <QNetworkReply>
#include <QTimer>
#include <QUrl>

// The loader gets this object through the interface id in the metadata. It keeps no state between
// calls: each download builds its own manager, timer and event loop, and blocks its caller until
// the transfer ends.
class PobieranieQt : public QObject, public Pobieranie
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID IidPobierania)
    Q_INTERFACES(Pobieranie)

public:
    bool SiecDostepna() const override;
    bool Pobierz(const QString &adres, int czasMs, qint64 limit, bool tenSamSerwer, QByteArray *dane,
                 QString *blad) const override;
};

namespace {

// The reason a transfer failed, as the messages show it.
QString Powod(QNetworkReply *odpowiedz)
{
    const QVariant status = odpowiedz->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // A 404 gives "serwer odpowiedział: 404 Not Found"; trimming drops the trailing space when the
    // server sends no reason phrase. Without a status, or with one below 300, as when a transfer
    // breaks midway, Qt's own error text is used.
    if (status.isValid() && status.toInt() >= 300)
        return QStringLiteral("serwer odpowiedział: %1 %2")
            .arg(status.toInt())
            .arg(odpowiedz->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString())
            .trimmed();
    return odpowiedz->errorString();
}

bool TenSamSerwer(const QUrl &a, const QUrl &b)
{
    const int port = a.scheme() == QLatin1String("https") ? 443 : 80;
    return a.scheme() == b.scheme() && a.host().compare(b.host(), Qt::CaseInsensitive) == 0 &&
           a.port(port) == b.port(port);
}

} // namespace

bool PobieranieQt::SiecDostepna() const
{
    const auto interfejsy = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &interfejs : interfejsy) {
        const auto flagi = interfejs.flags();
        if ((flagi & QNetworkInterface::IsUp) && (flagi & QNetworkInterface::IsRunning) &&
            !(flagi & QNetworkInterface::IsLoopBack) && !interfejs.addressEntries().isEmpty())
            return true;
    }
    return false;
}

bool PobieranieQt::Pobierz(const QString &adres, int czasMs, qint64 limit, bool tenSamSerwer,
                           QByteArray *dane, QString *blad) const
{
    QString powod;
    // Every exit passes through here, so a success leaves *blad empty and a null blad is accepted.
    const auto wynik = [&](bool udane) {
        if (blad)
            *blad = powod;
        return udane;
    };
    const QUrl url(adres);
    if (!url.isValid() || (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https"))) {
        powod = QStringLiteral("to nie jest adres http ani https");
        return wynik(false);
    }
    QNetworkAccessManager siec;
    QNetworkRequest zadanie(url);
    // Under the user-verified policy Qt holds each redirect until redirectAllowed() is emitted,
    // which the redirected handler below does.
    zadanie.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         tenSamSerwer ? QNetworkRequest::UserVerifiedRedirectPolicy
                                      : QNetworkRequest::NoLessSafeRedirectPolicy);
    zadanie.setMaximumRedirectsAllowed(5);
    QNetworkReply *odpowiedz = siec.get(zadanie);
    enum class Przerwane { Nie, Czas, Rozmiar, Przekierowanie } przerwane = Przerwane::Nie;
    QEventLoop petla;
    QTimer zegar;
    zegar.setSingleShot(true);
    QObject::connect(&zegar, &QTimer::timeout, odpowiedz, [&] {
        // Set before abort(), which itself ends the reply with an error; the cause recorded here
        // is what picks the message later.
        przerwane = Przerwane::Czas;
        odpowiedz->abort();
    });
    QObject::connect(odpowiedz, &QNetworkReply::readyRead, odpowiedz, [&] {
        *dane += odpowiedz->readAll();
        // The size includes whatever *dane held on entry, since the data is appended.
        if (dane->size() > limit) {
            przerwane = Przerwane::Rozmiar;
            odpowiedz->abort();
        }
    });
    QObject::connect(odpowiedz, &QNetworkReply::redirected, odpowiedz, [&](const QUrl &cel) {
        if (!tenSamSerwer)
            return;
        if (TenSamSerwer(url, cel)) {
            emit odpowiedz->redirectAllowed();
            return;
        }
        przerwane = Przerwane::Przekierowanie;
        powod = QStringLiteral("przekierowanie na inny serwer odrzucone (%1)").arg(cel.toString());
        odpowiedz->abort();
    });
    QObject::connect(odpowiedz, &QNetworkReply::finished, &petla, &QEventLoop::quit);
    // Started once and not restarted, so the limit covers the whole exchange, redirects included,
    // not the gaps between packets.
    zegar.start(czasMs);
    // A reply already finished would not emit finished again, and the loop would not end. Clicks
    // and keys wait until the loop is over.
    if (!odpowiedz->isFinished())
        petla.exec(QEventLoop::ExcludeUserInputEvents);
    if (odpowiedz->isOpen() && przerwane == Przerwane::Nie)
        *dane += odpowiedz->readAll();
    // The bytes read after the loop have not passed the check in readyRead.
    if (przerwane == Przerwane::Nie && dane->size() > limit)
        przerwane = Przerwane::Rozmiar;
    // A refused redirect matches no branch and keeps the reason set in its handler.
    if (przerwane == Przerwane::Czas)
        powod = QStringLiteral("serwer nie odpowiedział w ciągu %1 s").arg(czasMs / 1000.0);
    else if (przerwane == Przerwane::Rozmiar)
        powod = QStringLiteral("odpowiedź jest większa niż %1 KiB").arg(limit / 1024);
    else if (przerwane == Przerwane::Nie && odpowiedz->error() != QNetworkReply::NoError)
        powod = Powod(odpowiedz);
    const bool udane = przerwane == Przerwane::Nie && odpowiedz->error() == QNetworkReply::NoError;
    odpowiedz->deleteLater();
    // A failed transfer leaves no partial data with the caller.
    if (!udane)
        dane->clear();
    return wynik(udane);
}

#include "pobieranie_qt.moc"
