/*
 * Answers HTTP requests on a loopback port with replies the test has set. Each connection gathers
 * its bytes until the headers are complete, then the target is logged and OdpowiedzDla picks the
 * reply. It all runs on Qt signals, so an event loop must be turning.
 */
#include "serwer_http.h"

#include <QTcpSocket>

SerwerHttp::SerwerHttp()
{
    // Port 0 lets the system pick a free port, which port() then reports.
    m_serwer.listen(QHostAddress::LocalHost, 0);
    connect(&m_serwer, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket *gniazdo = m_serwer.nextPendingConnection()) {
            gniazdo->setParent(this);
            auto *zadanie = new QByteArray;
            connect(gniazdo, &QObject::destroyed, this, [zadanie] { delete zadanie; });
            connect(gniazdo, &QTcpSocket::readyRead, gniazdo, [this, gniazdo, zadanie] {
                *zadanie += gniazdo->readAll();
                // A request may come in pieces; wait for the blank line that ends its headers.
                if (!zadanie->contains("\r\n\r\n"))
                    return;
                // "GET /path?query HTTP/1.1"
                const QByteArray cel = zadanie->left(zadanie->indexOf("\r\n")).split(' ').value(1);
                zadanie->clear();
                ++zapytan;
                zadania.append(cel);
                const Odpowiedz odpowiedz = OdpowiedzDla(cel);
                // The request is already counted here, and the socket stays open, so the client is
                // left waiting.
                if (odpowiedz.milczenie)
                    return;
                gniazdo->write("HTTP/1.1 " + odpowiedz.status +
                               "\r\nContent-Type: text/plain\r\nContent-Length: " +
                               QByteArray::number(odpowiedz.cialo.size()) + "\r\n" + odpowiedz.naglowki +
                               "Connection: close\r\n\r\n" + odpowiedz.cialo);
                // Pending bytes are still sent before the socket closes.
                gniazdo->disconnectFromHost();
            });
        }
    });
}

QString SerwerHttp::adres(const QString &sciezka) const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(port()) + sciezka;
}

SerwerHttp::Odpowiedz SerwerHttp::OdpowiedzDla(const QByteArray &cel) const
{
    if (obsluga)
        return obsluga(cel);
    // "/a?x=1" is looked up as "/a"; without a "?" the whole target is the key.
    const auto znana = odpowiedzi.constFind(cel.left(cel.indexOf('?') < 0 ? cel.size() : cel.indexOf('?')));
    if (znana != odpowiedzi.cend())
        return *znana;
    switch (tryb) {
    case Brak404:
        return {"404 Not Found", "brak", {}, false};
    case Milczenie:
        return {{}, {}, {}, true};
    case Plik:
        break;
    }
    return {"200 OK", tresc, {}, false};
}
