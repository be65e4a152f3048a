// Build-time tool: writes PNG pictures out as C++ arrays of premultiplied ARGB pixels, so that the
// program shows them without decoding anything.
//   piksele OUT.h NAME=FILE.png...
#include <QFile>
#include <QImage>
#include <QTextStream>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s OUT.h NAME=FILE.png...\n", argv[0]);
        return 2;
    }
    QString tekst;
    QTextStream wy(&tekst);
    wy << "// Generated from the PNG files by piksele; do not edit.\n#pragma once\n\n";
    for (int i = 2; i < argc; ++i) {
        const QString para = QString::fromLocal8Bit(argv[i]);
        const qsizetype rowna = para.indexOf(u'=');
        const QString nazwa = para.left(rowna);
        QImage obraz(para.mid(rowna + 1));
        if (rowna <= 0 || obraz.isNull()) {
            std::fprintf(stderr, "piksele: cannot read %s\n", argv[i]);
            return 1;
        }
        obraz.convertTo(QImage::Format_ARGB32_Premultiplied);
        wy << "alignas(4) inline const unsigned char " << nazwa << "Piksele[] = {";
        for (int y = 0; y < obraz.height(); ++y) {
            const uchar *wiersz = obraz.constScanLine(y);
            for (int x = 0; x < obraz.width() * 4; ++x)
                wy << (x % 24 ? "" : "\n    ") << int(wiersz[x]) << ',';
        }
        wy << "};\ninline constexpr int " << nazwa << "Szerokosc = " << obraz.width() << ";\n"
           << "inline constexpr int " << nazwa << "Wysokosc = " << obraz.height() << ";\n\n";
    }
    wy.flush();
    QFile plik(QString::fromLocal8Bit(argv[1]));
    const QByteArray bajty = tekst.toUtf8();
    if (!plik.open(QIODevice::WriteOnly | QIODevice::Truncate) || plik.write(bajty) != bajty.size() ||
        !plik.flush()) {
        std::fprintf(stderr, "piksele: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
