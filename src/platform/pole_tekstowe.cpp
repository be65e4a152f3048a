#include "platform/pole_tekstowe.h"

#include <QtEndian>

#include <array>

namespace {

// The characters of bytes 0x80-0xFF in Windows-1250; the five bytes the code page leaves free
// stand for the C1 controls of the same number, as Windows and ICU read them. Built in, so that the
// short fields read at start do not open the system's converter.
constexpr std::array<char16_t, 128> GornaPolowaCp1250{
    0x20AC, 0x0081, 0x201A, 0x0083, 0x201E, 0x2026, 0x2020, 0x2021, 0x0088, 0x2030, 0x0160, 0x2039, 0x015A,
    0x0164, 0x017D, 0x0179, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x0098, 0x2122,
    0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A, 0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6,
    0x00A7, 0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B, 0x00B0, 0x00B1, 0x02DB, 0x0142,
    0x00B4, 0x00B5, 0x00B6, 0x00B7, 0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C, 0x0154,
    0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7, 0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD,
    0x00CE, 0x010E, 0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7, 0x0158, 0x016E, 0x00DA,
    0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF, 0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F, 0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4,
    0x0151, 0x00F6, 0x00F7, 0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9};

// Windows-1250 in both directions. Both ways are plain array look-ups: a summary file has
// 178 857 bytes, each converted on every read and write.
struct TablicaCp1250
{
    std::array<char16_t, 256> znaki{};
    std::array<uchar, 65536> bajty{}; // bajty[kod] is the byte of kod when znaki[bajty[kod]] == kod

    TablicaCp1250()
    {
        for (int b = 0; b < 128; ++b)
            znaki[b] = char16_t(b);
        for (int b = 128; b < 256; ++b)
            znaki[b] = GornaPolowaCp1250[b - 128];
        for (int b = 0; b < 256; ++b)
            bajty[znaki[b]] = uchar(b);
    }

    // The byte of one character, '?' when Windows-1250 has none.
    char bajt(char16_t kod) const
    {
        const uchar b = bajty[kod];
        return znaki[b] == kod ? char(b) : '?';
    }
};

const TablicaCp1250 &tablica()
{
    static const TablicaCp1250 t;
    return t;
}

// Characters of the text (a surrogate pair counts as one), each as one Windows-1250 byte, at most
// `limit` of them written to `cel`; returns how many.
qsizetype Koduj(const QString &tekst, qsizetype limit, char *cel)
{
    const auto &t = tablica();
    const char16_t *z = reinterpret_cast<const char16_t *>(tekst.constData());
    const qsizetype dlugosc = tekst.size();
    qsizetype n = 0;
    for (qsizetype i = 0; i < dlugosc && n < limit; ++i) {
        if (QChar::isHighSurrogate(z[i]) && i + 1 < dlugosc && QChar::isLowSurrogate(z[i + 1])) {
            ++i;
            cel[n++] = '?';
            continue;
        }
        cel[n++] = t.bajt(z[i]);
    }
    return n;
}

} // namespace

QByteArray DoCp1250(const QString &tekst)
{
    QByteArray wynik(tekst.size(), Qt::Uninitialized);
    wynik.truncate(Koduj(tekst, tekst.size(), wynik.data()));
    return wynik;
}

namespace {

QString Dekoduj(const char *bajty, qsizetype n)
{
    const auto &t = tablica();
    QString wynik(n, Qt::Uninitialized);
    char16_t *cel = reinterpret_cast<char16_t *>(wynik.data());
    for (qsizetype i = 0; i < n; ++i)
        cel[i] = t.znaki[uchar(bajty[i])];
    return wynik;
}

} // namespace

QString ZCp1250(const QByteArray &bajty)
{
    return Dekoduj(bajty.constData(), bajty.size());
}

void ZapiszPole(QByteArray &rekord, int pozycja, int n, const QString &tekst)
{
    Q_ASSERT(pozycja >= 0 && pozycja + n + 1 <= rekord.size());
    char *p = rekord.data() + pozycja;
    const qsizetype zapisane = Koduj(tekst, n, p + 1);
    p[0] = char(zapisane);
    std::fill(p + 1 + zapisane, p + 1 + n, '\0');
}

QString CzytajPole(const QByteArray &rekord, int pozycja, int n)
{
    Q_ASSERT(pozycja >= 0 && pozycja + n + 1 <= rekord.size());
    const int dlugosc = qMin(int(uchar(rekord.at(pozycja))), n);
    return Dekoduj(rekord.constData() + pozycja + 1, dlugosc);
}

qint32 CzytajInt32(const QByteArray &rekord, int pozycja)
{
    Q_ASSERT(pozycja >= 0 && pozycja + 4 <= rekord.size());
    return qFromLittleEndian<qint32>(rekord.constData() + pozycja);
}

void ZapiszInt32(QByteArray &rekord, int pozycja, qint32 wartosc)
{
    Q_ASSERT(pozycja >= 0 && pozycja + 4 <= rekord.size());
    qToLittleEndian<qint32>(wartosc, rekord.data() + pozycja);
}
