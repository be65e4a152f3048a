// Fields of record files: PoleTekstowe of N (length byte + N bytes of Windows-1250) and
// little-endian integers.
#pragma once

#include <QByteArray>
#include <QString>

QByteArray DoCp1250(const QString &tekst); // a character Windows-1250 lacks becomes '?'
QString ZCp1250(const QByteArray &bajty);

// Writes `tekst` cut to n characters into the n + 1 bytes at `pozycja`; the bytes after the text are zeroed.
void ZapiszPole(QByteArray &rekord, int pozycja, int n, const QString &tekst);
// Reads the field at `pozycja`; a damaged length byte is clamped to n.
QString CzytajPole(const QByteArray &rekord, int pozycja, int n);

qint32 CzytajInt32(const QByteArray &rekord, int pozycja);
void ZapiszInt32(QByteArray &rekord, int pozycja, qint32 wartosc);
