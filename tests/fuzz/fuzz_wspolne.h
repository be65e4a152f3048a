// Shared by the fuzz targets: a failed property aborts (libFuzzer keeps the input), and the
// round trip of one record type through its reader and writer.
#pragma once

#include "platform/bledy.h"
#include "platform/pliki.h"

#include <QByteArray>
#include <QDir>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

inline void Wymagaj(bool warunek, const char *opis)
{
    if (!warunek) {
        std::fprintf(stderr, "property failed: %s\n", opis);
        std::abort();
    }
}

// A folder for the files of one fuzzing process, in memory where the system offers it.
inline const QString &FolderFuzz()
{
    static QTemporaryDir folder(QDir(QStringLiteral("/dev/shm")).exists()
                                    ? QStringLiteral("/dev/shm/razarad-fuzz-XXXXXX")
                                    : QDir::tempPath() + QStringLiteral("/razarad-fuzz-XXXXXX"));
    static const QString sciezka = folder.path();
    return sciezka;
}

// R: RozmiarRekordu, zBajtow, doBajtow (see CzytajPlikRekordu). Any bytes read as a file: a short
// file fails with "Read beyond end of file", a longer one is read; what the writer makes of the
// record reads back to the same bytes, through memory and through a file.
template <class R> int SprawdzRekord(const uint8_t *dane, size_t rozmiar)
{
    const QByteArray wejscie(reinterpret_cast<const char *>(dane), qsizetype(rozmiar));
    const QString plik = FolderFuzz() + QStringLiteral("/rekord.dat");
    ZapiszRekord(plik, wejscie);
    try {
        const R odczytany = CzytajPlikRekordu<R>(plik);
        Wymagaj(wejscie.size() >= R::RozmiarRekordu, "a short file was read");
        const QByteArray zapisany = odczytany.doBajtow();
        Wymagaj(zapisany.size() == R::RozmiarRekordu, "the writer's record has the wrong size");
        Wymagaj(R::zBajtow(zapisany).doBajtow() == zapisany, "a written record reads back differently");
        ZapiszPlikRekordu(plik, odczytany);
        Wymagaj(CzytajPlikRekordu<R>(plik).doBajtow() == zapisany, "a saved record reads back differently");
    } catch (const BladWeWy &blad) {
        Wymagaj(wejscie.size() < R::RozmiarRekordu, "a whole record was refused");
        Wymagaj(blad.opis() == QLatin1String("Read beyond end of file"), "a short file gave another error");
    }
    return 0;
}
