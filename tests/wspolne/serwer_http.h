// A small HTTP server on 127.0.0.1 for the download tests: every answer is set by the test, by path
// or for all paths at once.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QTcpServer>
#include <functional>

class SerwerHttp : public QObject
{
public:
    // The answer to every path not listed in `odpowiedzi`: `tresc` with 200, a 404, or silence.
    enum Tryb { Plik, Brak404, Milczenie };

    struct Odpowiedz
    {
        QByteArray status = "200 OK";
        QByteArray cialo;
        QByteArray naglowki;    // further header lines, each ending in "\r\n"
        bool milczenie = false; // read the request and never answer
    };

    SerwerHttp();
    quint16 port() const { return m_serwer.serverPort(); }
    // "http://127.0.0.1:PORT" followed by `sciezka`.
    QString adres(const QString &sciezka) const;

    // By path, without the query.
    QHash<QByteArray, Odpowiedz> odpowiedzi;
    // When set, it answers every request instead (the path with its query).
    std::function<Odpowiedz(const QByteArray &)> obsluga;
    Tryb tryb = Plik;
    QByteArray tresc;

    int zapytan = 0;
    QList<QByteArray> zadania; // the path and query of every request, in order

private:
    Odpowiedz OdpowiedzDla(const QByteArray &cel) const;
    QTcpServer m_serwer;
};
