/*
 * Reads cells out of an .xlsx workbook held in memory, using zlib for decompression and Qt for
 * XML. Named parts are looked up through the ZIP central directory, then three XML passes follow:
 * shared strings, styles, and the first sheet. The sheet comes last because its cells refer to
 * strings and styles by index. A part that cannot be found or unpacked comes back as empty bytes,
 * so its pass adds nothing. No state is kept between calls.
 */
#include "czytnik_xlsx.h"

#include <QDate>
#include <QList>
#include <QXmlStreamReader>

#include <zlib.h>

namespace {

// Little-endian, so the highest byte is taken first: bytes 50 4B with bajty 2 give 0x4B50. The
// caller must keep i + bajty within the array.
quint32 Liczba(const QByteArray &d, qsizetype i, int bajty)
{
    quint32 w = 0;
    // Without the quint8 cast a byte above 0x7F could be sign-extended and overwrite the higher
    // bits.
    for (int b = bajty - 1; b >= 0; --b)
        w = (w << 8) | quint8(d.at(i + b));
    return w;
}

QByteArray Rozpakuj(const QByteArray &spakowane, quint32 rozmiar)
{
    QByteArray wynik(qsizetype(rozmiar), '\0');
    z_stream s{};
    // Negative window bits select a raw deflate stream, since ZIP entries carry no zlib header.
    if (inflateInit2(&s, -MAX_WBITS) != Z_OK)
        return {};
    s.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(spakowane.constData()));
    s.avail_in = uInt(spakowane.size());
    s.next_out = reinterpret_cast<Bytef *>(wynik.data());
    s.avail_out = uInt(wynik.size());
    const int kod = inflate(&s, Z_FINISH);
    inflateEnd(&s);
    // The size check catches a stream that ends early, whose result would otherwise keep trailing
    // zero bytes.
    return kod == Z_STREAM_END && s.total_out == rozmiar ? wynik : QByteArray();
}

// Built-in number formats a file names by number only.
QString FormatWbudowany(int numer)
{
    switch (numer) {
    case 0:
        return QStringLiteral("General");
    case 1:
        return QStringLiteral("0");
    case 2:
        return QStringLiteral("0.00");
    case 3:
        return QStringLiteral("#,##0");
    case 4:
        return QStringLiteral("#,##0.00");
    case 14:
        return QStringLiteral("m/d/yyyy");
    }
    return QStringLiteral("built-in %1").arg(numer);
}

} // namespace

QByteArray CzescZip(const QByteArray &zip, const QString &nazwa)
{
    // The end record is 22 bytes long only when the archive has no comment, so an archive with one
    // yields an empty result.
    if (zip.size() < 22 || Liczba(zip, zip.size() - 22, 4) != 0x06054b50)
        return {};
    const quint32 wpisow = Liczba(zip, zip.size() - 22 + 10, 2);
    qsizetype i = Liczba(zip, zip.size() - 22 + 16, 4);
    for (quint32 n = 0; n < wpisow && i + 46 <= zip.size(); ++n) {
        if (Liczba(zip, i, 4) != 0x02014b50)
            return {};
        const quint32 metoda = Liczba(zip, i + 10, 2);
        const quint32 spakowany = Liczba(zip, i + 20, 4);
        const quint32 rozmiar = Liczba(zip, i + 24, 4);
        const quint32 dlNazwy = Liczba(zip, i + 28, 2);
        const quint32 dlDodatku = Liczba(zip, i + 30, 2);
        const quint32 dlKomentarza = Liczba(zip, i + 32, 2);
        const quint32 lokalny = Liczba(zip, i + 42, 4);
        const QString nazwaWpisu = QString::fromUtf8(zip.mid(i + 46, dlNazwy));
        // Moves to the next directory entry before the name test, so that continue cannot repeat
        // the same one.
        i += 46 + dlNazwy + dlDodatku + dlKomentarza;
        if (nazwaWpisu != nazwa)
            continue;
        if (Liczba(zip, lokalny, 4) != 0x04034b50)
            return {};
        // The local header has its own name and extra lengths, which may differ from the
        // directory's. With the header at 100, a 19-byte name and no extra field, data starts at
        // 149.
        const qsizetype dane = lokalny + 30 + Liczba(zip, lokalny + 26, 2) + Liczba(zip, lokalny + 28, 2);
        const QByteArray bajty = zip.mid(dane, spakowany);
        if (metoda == 0)
            return bajty;
        return metoda == 8 ? Rozpakuj(bajty, rozmiar) : QByteArray();
    }
    return {};
}

QMap<QString, KomorkaXlsx> KomorkiArkusza(const QByteArray &xlsx)
{
    QStringList teksty;
    {
        QXmlStreamReader x(CzescZip(xlsx, QStringLiteral("xl/sharedStrings.xml")));
        QString biezacy;
        while (!x.atEnd()) {
            x.readNext();
            // One string may be split into several formatted runs; their texts are joined, so that
            // list positions still match the cells' indexes.
            if (x.isStartElement() && x.name() == QLatin1String("si"))
                biezacy.clear();
            else if (x.isStartElement() && x.name() == QLatin1String("t"))
                biezacy += x.readElementText();
            else if (x.isEndElement() && x.name() == QLatin1String("si"))
                teksty << biezacy;
        }
    }
    QMap<int, QString> formaty;
    QList<bool> gruboscCzcionek;
    QList<QPair<int, int>> style; // number format, font
    {
        QXmlStreamReader x(CzescZip(xlsx, QStringLiteral("xl/styles.xml")));
        // Fonts and xf elements also occur in other style sections; counting those would shift the
        // indexes that cells use.
        bool wFontach = false, wXf = false;
        while (!x.atEnd()) {
            x.readNext();
            const auto nazwa = x.name();
            if (x.isStartElement()) {
                if (nazwa == QLatin1String("numFmt"))
                    formaty[x.attributes().value(QLatin1String("numFmtId")).toInt()] =
                        x.attributes().value(QLatin1String("formatCode")).toString();
                else if (nazwa == QLatin1String("fonts"))
                    wFontach = true;
                else if (nazwa == QLatin1String("font") && wFontach)
                    gruboscCzcionek << false;
                else if (nazwa == QLatin1String("b") && wFontach)
                    gruboscCzcionek.last() = true;
                else if (nazwa == QLatin1String("cellXfs"))
                    wXf = true;
                else if (nazwa == QLatin1String("xf") && wXf)
                    style << qMakePair(x.attributes().value(QLatin1String("numFmtId")).toInt(),
                                       x.attributes().value(QLatin1String("fontId")).toInt());
            } else if (x.isEndElement()) {
                if (nazwa == QLatin1String("fonts"))
                    wFontach = false;
                else if (nazwa == QLatin1String("cellXfs"))
                    wXf = false;
            }
        }
    }

    QMap<QString, KomorkaXlsx> komorki;
    QXmlStreamReader x(CzescZip(xlsx, QStringLiteral("xl/worksheets/sheet1.xml")));
    QString adres;
    KomorkaXlsx k;
    while (!x.atEnd()) {
        x.readNext();
        if (x.isStartElement() && x.name() == QLatin1String("c")) {
            adres = x.attributes().value(QLatin1String("r")).toString();
            k = KomorkaXlsx();
            k.typ = x.attributes().value(QLatin1String("t")).toString();
            // A missing style attribute reads as 0, the first style; an index out of range gives
            // format 0 and font 0.
            const auto styl = style.value(x.attributes().value(QLatin1String("s")).toInt());
            k.format = formaty.contains(styl.first) ? formaty.value(styl.first) : FormatWbudowany(styl.first);
            k.gruba = gruboscCzcionek.value(styl.second);
        } else if (x.isStartElement() && x.name() == QLatin1String("f")) {
            k.wzor = x.readElementText();
        } else if (x.isStartElement() && x.name() == QLatin1String("v")) {
            k.wartosc = x.readElementText();
            // Only type "s" holds an index: value 2 becomes the third shared string.
            if (k.typ == QLatin1String("s"))
                k.wartosc = teksty.value(k.wartosc.toInt());
        } else if (x.isEndElement() && x.name() == QLatin1String("c")) {
            // Stored at the closing tag, once formula and value are in; a styled cell without
            // either is kept too.
            komorki.insert(adres, k);
        }
    }
    return komorki;
}

// Counting from 1899-12-30 matches spreadsheet serial numbers from March 1900 on: 1900-03-01 gives
// 61.
qint64 NumerDnia(int rok, int miesiac, int dzien)
{
    return QDate(1899, 12, 30).daysTo(QDate(rok, miesiac, dzien));
}
