// Paths and fixed-size record files.
#pragma once

#include <QByteArray>
#include <QString>

// Joins a folder and one of the program's relative names ("\\RAZARAD\\razarad1.dat"): "\" becomes "/",
// doubled separators are harmless, and each component is matched without regard to letter case
// against what exists (a component that does not exist keeps the spelling given).
QString Sciezka(const QString &folder, const QString &wzgledna);

// Reads exactly one record of `rozmiar` bytes; a longer file is fine, a shorter one throws
// "Read beyond end of file". Throws BladWeWy on every failure.
QByteArray CzytajRekord(const QString &sciezka, int rozmiar);

// A file as it was read or written, to tell later whether someone else has changed it since: missing,
// or its size and a hash of its first record. The modification time does not decide: a network share
// may keep it in whole seconds, where two saves of a same-size record look alike, and a file rewritten
// with the same bytes has lost nothing.
struct StanPliku
{
    bool istnieje = false;
    qint64 rozmiar = 0;
    QByteArray skrot;

    bool operator==(const StanPliku &) const = default;
    // The file as `rekord` leaves it when written whole.
    static StanPliku zapisany(const QByteArray &rekord);
};

// CzytajRekord, and the file as read, from the same opening.
QByteArray CzytajRekord(const QString &sciezka, int rozmiar, StanPliku &stan);
// The file as it is now, judged by its first `rozmiar` bytes (a shorter file by what it has).
StanPliku StanPlikuTeraz(const QString &sciezka, int rozmiar);

// A text file: at most `limit` bytes of it (all when limit < 0). Only a regular file is read; a
// folder, a FIFO or a device fails like a missing file, without blocking.
QByteArray CzytajPlikTekstowy(const QString &sciezka, qint64 limit = -1);
// The same, and the file as read (its size and a hash of the bytes read), from the same opening.
QByteArray CzytajPlikTekstowy(const QString &sciezka, qint64 limit, StanPliku &stan);

// A text file read piece by piece, for files too large to hold whole. Only a regular file opens, without
// blocking: a folder, a FIFO, a device or a socket throws BladProgramu saying what it is instead; any
// other failure throws BladWeWy.
class PlikTekstowy
{
public:
    explicit PlikTekstowy(const QString &sciezka);
    ~PlikTekstowy();
    PlikTekstowy(const PlikTekstowy &) = delete;
    PlikTekstowy &operator=(const PlikTekstowy &) = delete;

    // The size when it was opened.
    qint64 rozmiar() const { return m_rozmiar; }
    // Up to `ile` bytes; empty at the end.
    QByteArray czytaj(qint64 ile);

    // "To nie jest zwykły plik, lecz kolejka FIFO; nie zostanie wczytany:\n<path>".
    static QString TekstNieZwykly(const QString &rodzaj, const QString &sciezka);

private:
    int m_fd = -1;
    qint64 m_rozmiar = 0;
    QString m_sciezka;
};

// Writes the whole record atomically: a failed write leaves the previous file whole.
void ZapiszRekord(const QString &sciezka, const QByteArray &rekord);

bool IstniejePlik(const QString &sciezka);

// Deletion whose result is ignored.
void UsunPlik(const QString &sciezka);

// The process's current directory, as the system spells it.
QString FolderRoboczy();

// A record type R has `static constexpr int RozmiarRekordu`, `static R zBajtow(const QByteArray &)` and
// `QByteArray doBajtow() const`.
template <class R> R CzytajPlikRekordu(const QString &sciezka)
{
    return R::zBajtow(CzytajRekord(sciezka, R::RozmiarRekordu));
}

template <class R> void ZapiszPlikRekordu(const QString &sciezka, const R &rekord)
{
    ZapiszRekord(sciezka, rekord.doBajtow());
}
