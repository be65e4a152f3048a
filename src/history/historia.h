// The usage history: date, time and counter of the last recorded run.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

struct WpisHistorii
{
    static constexpr int RozmiarRekordu = 79;
    static constexpr int DlugoscPola = 15;
    static constexpr int PozycjaZarezerwowanych = 48;

    QString DataUruchomienia;
    QString CzasUruchomienia;
    QString LicznikUruchomien;
    QByteArray zarezerwowane =
        QByteArray(RozmiarRekordu - PozycjaZarezerwowanych, '\0'); // written back as last read

    static WpisHistorii zBajtow(const QByteArray &rekord);
    QByteArray doBajtow() const;
};

// Relative name under a folder; written with forward slashes.
inline QString PlikHistorii()
{
    return QStringLiteral("/Admini/historia.dat");
}

// The history of the working folder: this run's entry, prepared at start and written at the end.
// One record buffer is shared by the start, the end and the history window.
class HistoriaUruchomien
{
public:
    // Creates the file when missing, reads it, and prepares this run's date, time and counter.
    void PobierzDane(const QString &folder, const QDateTime &teraz);
    // Writes this run's entry with the reserved bytes of the last record read.
    void ZapiszUruchomienia(const QString &folder);
    // Reads the history of `folder` into the shared buffer (the history window).
    WpisHistorii Czytaj(const QString &folder);

    const WpisHistorii &biezacy() const { return m_biezacy; }

private:
    WpisHistorii m_bufor;
    WpisHistorii m_biezacy;
};

HistoriaUruchomien &historia();
