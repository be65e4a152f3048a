#include "platform/pliki.h"

#include "platform/bledy.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The name under `folder` that matches `nazwa` without regard to letter case; `nazwa` itself
// when it exists as spelled or nothing matches.
QString DopasujNazwe(const QString &folder, const QString &nazwa)
{
    const QString wprost =
        folder.endsWith(QLatin1Char('/')) ? folder + nazwa : folder + QLatin1Char('/') + nazwa;
    if (QFileInfo::exists(wprost))
        return nazwa;
    const QDir katalog(folder.isEmpty() ? QStringLiteral(".") : folder);
    const QStringList wpisy =
        katalog.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString &wpis : wpisy) {
        if (wpis.compare(nazwa, Qt::CaseInsensitive) == 0)
            return wpis;
    }
    return nazwa;
}

} // namespace

QString Sciezka(const QString &folder, const QString &wzgledna)
{
    QString wynik = folder;
    QString reszta = wzgledna;
    reszta.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // An empty folder before a name that starts with a separator means the root.
    if (wynik.isEmpty() && reszta.startsWith(QLatin1Char('/')))
        wynik = QStringLiteral("/");
    const QStringList czesci = reszta.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString &czesc : czesci) {
        if (czesc == QLatin1String(".")) {
            continue;
        }
        const QString nazwa = DopasujNazwe(wynik, czesc);
        if (wynik.isEmpty())
            wynik = nazwa;
        else if (wynik.endsWith(QLatin1Char('/')))
            wynik += nazwa;
        else
            wynik += QLatin1Char('/') + nazwa;
    }
    return wynik;
}

namespace {

// Up to `limit` bytes of a regular file (all of it when limit < 0). Non-blocking, so that a FIFO
// without a writer cannot stop the program at open(); anything but a regular file counts as missing.
QByteArray CzytajPoczatek(const QString &sciezka, qint64 limit)
{
    const QByteArray nazwa = QFile::encodeName(sciezka);
    const int fd = ::open(nazwa.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        throw BladWeWy::zErrno(errno, sciezka);
    struct stat opis;
    if (::fstat(fd, &opis) != 0 || !S_ISREG(opis.st_mode)) {
        ::close(fd);
        throw BladWeWy::zErrno(ENOENT, sciezka);
    }
    QByteArray dane;
    char bufor[65536];
    while (limit < 0 || dane.size() < limit) {
        const qint64 ile = limit < 0 ? qint64(sizeof bufor) : qMin<qint64>(sizeof bufor, limit - dane.size());
        const ssize_t n = ::read(fd, bufor, size_t(ile));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            const int numer = errno;
            ::close(fd);
            throw BladWeWy::zErrno(numer, sciezka);
        }
        if (n == 0)
            break;
        dane.append(bufor, n);
    }
    ::close(fd);
    return dane;
}

} // namespace

QByteArray CzytajRekord(const QString &sciezka, int rozmiar)
{
    const QByteArray rekord = CzytajPoczatek(sciezka, rozmiar);
    if (rekord.size() < rozmiar)
        throw BladWeWy::koniecPliku(sciezka);
    return rekord;
}

QByteArray CzytajPlikTekstowy(const QString &sciezka, qint64 limit)
{
    return CzytajPoczatek(sciezka, limit);
}

void ZapiszRekord(const QString &sciezka, const QByteArray &rekord)
{
    // Unbuffered, so that a short write shows in write()'s count and never reaches commit().
    QSaveFile plik(sciezka);
    errno = 0;
    if (!plik.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        // QSaveFile refuses a folder without setting errno.
        const int numer = QFileInfo(sciezka).isDir() ? EISDIR : errno ? errno : EIO;
        throw BladWeWy::zErrno(numer, sciezka);
    }
    errno = 0;
    const qint64 zapisano = plik.write(rekord);
    if (zapisano != rekord.size() || plik.error() != QFileDevice::NoError) {
        const int numer = errno ? errno : ENOSPC;
        plik.cancelWriting();
        throw BladWeWy::zErrno(numer, sciezka);
    }
    errno = 0;
    if (!plik.commit()) {
        const int numer = errno ? errno : EIO;
        throw BladWeWy::zErrno(numer, sciezka);
    }
}

bool IstniejePlik(const QString &sciezka)
{
    return QFileInfo::exists(sciezka);
}

void UsunPlik(const QString &sciezka)
{
    QFile::remove(sciezka);
}

QString FolderRoboczy()
{
    return QDir::currentPath();
}
