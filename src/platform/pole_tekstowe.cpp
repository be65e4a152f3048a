#include "platform/pole_tekstowe.h"

#include <QHash>
#include <QStringDecoder>
#include <QtEndian>

#include <array>
#include <climits>

namespace {

// Windows-1250 in both directions, taken once from Qt's converter.
struct TablicaCp1250
{
    std::array<char16_t, 256> znaki{};
    QHash<char16_t, uchar> bajty;

    TablicaCp1250()
    {
        for (int b = 0; b < 256; ++b) {
            const char bajt = char(b);
            QStringDecoder jeden("windows-1250");
            const QString znak = jeden.decode(QByteArrayView(&bajt, 1));
            const char16_t kod = znak.size() == 1 ? znak.at(0).unicode() : char16_t(0xFFFD);
            znaki[b] = kod;
            if (kod != 0xFFFD && !bajty.contains(kod))
                bajty.insert(kod, uchar(b));
        }
    }
};

const TablicaCp1250 &tablica()
{
    static const TablicaCp1250 t;
    return t;
}

// Characters of the text (a surrogate pair counts as one), each as one Windows-1250 byte.
QByteArray Koduj(const QString &tekst, int limit)
{
    const auto &t = tablica();
    QByteArray wynik;
    wynik.reserve(qMin<qsizetype>(tekst.size(), limit));
    for (qsizetype i = 0; i < tekst.size() && wynik.size() < limit; ++i) {
        const QChar z = tekst.at(i);
        if (z.isHighSurrogate() && i + 1 < tekst.size() && tekst.at(i + 1).isLowSurrogate()) {
            ++i;
            wynik.append('?');
            continue;
        }
        const auto it = t.bajty.constFind(z.unicode());
        wynik.append(it == t.bajty.cend() ? '?' : char(it.value()));
    }
    return wynik;
}

} // namespace

QByteArray DoCp1250(const QString &tekst)
{
    return Koduj(tekst, INT_MAX);
}

QString ZCp1250(const QByteArray &bajty)
{
    const auto &t = tablica();
    QString wynik(bajty.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < bajty.size(); ++i)
        wynik[i] = QChar(t.znaki[uchar(bajty.at(i))]);
    return wynik;
}

void ZapiszPole(QByteArray &rekord, int pozycja, int n, const QString &tekst)
{
    Q_ASSERT(pozycja >= 0 && pozycja + n + 1 <= rekord.size());
    const QByteArray bajty = Koduj(tekst, n);
    char *p = rekord.data() + pozycja;
    p[0] = char(bajty.size());
    std::fill(p + 1, p + 1 + n, '\0');
    std::copy(bajty.cbegin(), bajty.cend(), p + 1);
}

QString CzytajPole(const QByteArray &rekord, int pozycja, int n)
{
    Q_ASSERT(pozycja >= 0 && pozycja + n + 1 <= rekord.size());
    const int dlugosc = qMin(int(uchar(rekord.at(pozycja))), n);
    return ZCp1250(rekord.mid(pozycja + 1, dlugosc));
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
