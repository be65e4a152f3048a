#include "platform/pole_tekstowe.h"

#include <QStringDecoder>
#include <QtEndian>

#include <array>

namespace {

// Windows-1250 in both directions, taken once from Qt's converter. Both ways are plain array
// look-ups: a summary file has 178 857 bytes, each converted on every read and write.
struct TablicaCp1250
{
    std::array<char16_t, 256> znaki{};
    std::array<uchar, 65536> bajty{}; // bajty[kod] is the byte of kod when znaki[bajty[kod]] == kod

    TablicaCp1250()
    {
        // One converter for all 256 bytes: opening one per byte cost a millisecond at every start.
        // Windows-1250 gives one character per byte, the undefined ones U+FFFD.
        std::array<char, 256> wszystkie;
        for (int b = 0; b < 256; ++b)
            wszystkie[b] = char(b);
        QStringDecoder dekoder("windows-1250");
        const QString razem = dekoder.decode(QByteArrayView(wszystkie.data(), 256));
        for (int b = 0; b < 256; ++b)
            znaki[b] = razem.size() == 256 ? razem.at(b).unicode() : char16_t(0xFFFD);
        // Downwards, so that a character of two bytes gets the lower one.
        for (int b = 255; b >= 0; --b)
            if (znaki[b] != 0xFFFD)
                bajty[znaki[b]] = uchar(b);
    }

    // The byte of one character, '?' when Windows-1250 has none.
    char bajt(char16_t kod) const
    {
        const uchar b = bajty[kod];
        return znaki[b] == kod && kod != 0xFFFD ? char(b) : '?';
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
