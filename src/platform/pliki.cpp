/*
 * Resolves paths without regard to letter case, reads regular files through POSIX descriptors, and
 * replaces files whole through QSaveFile. One-shot reads share CzytajPoczatek, which takes size
 * and content from a single opening, while PlikTekstowy holds its descriptor open for reading in
 * portions. A StanPliku combines presence, full file size and a SHA-256 of the bytes read, so two
 * states are comparable only when taken with the same length limit. Read and write failures are
 * thrown as BladWeWy carrying the errno.
 */
#include "platform/pliki.h"

#include "platform/bledy.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The name under `folder` that matches `nazwa` without regard to letter case; `nazwa` itself
// when it exists as spelled or nothing matches.
QString DopasujNazwe(const QString &folder, const QString &nazwa)
{
    const QString wprost =
        folder.endsWith(QLatin1Char('/')) ? folder + nazwa : folder + QLatin1Char('/') + nazwa;
    // The exact spelling wins when two entries differ only in case, and it spares listing the
    // folder.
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

// Settles one component at a time, because a folder's real spelling must be known before its
// entries can be listed. With folder "/dane" and "Mapy\PLAN.TXT", where the disk holds
// mapy/plan.txt, the result grows from /dane to /dane/mapy to /dane/mapy/plan.txt. Components that
// match nothing keep their given spelling, so the path of a file yet to be created can be built
// too.
QString Sciezka(const QString &folder, const QString &wzgledna)
{
    QString wynik = folder;
    QString reszta = wzgledna;
    reszta.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // An empty folder before a name that starts with a separator means the root.
    if (wynik.isEmpty() && reszta.startsWith(QLatin1Char('/')))
        wynik = QStringLiteral("/");
    // Empty parts are dropped, so doubled separators collapse and a leading one does not discard a
    // non-empty folder.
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

struct Odczyt
{
    QByteArray dane;
    qint64 rozmiarPliku = 0;
};

// Up to `limit` bytes of a regular file (all of it when limit < 0), and the file's size from the same
// opening. Non-blocking, so that a FIFO without a writer cannot stop the program at open(); anything
// but a regular file counts as missing. With `brakToNic` a missing file gives nothing instead of an error.
std::optional<Odczyt> CzytajPoczatek(const QString &sciezka, qint64 limit, bool brakToNic = false)
{
    const QByteArray nazwa = QFile::encodeName(sciezka);
    const int fd = ::open(nazwa.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        // Only a missing name is excused; other failures to open, such as denied permission, are
        // still thrown.
        if (brakToNic && errno == ENOENT)
            return std::nullopt;
        throw BladWeWy::zErrno(errno, sciezka);
    }
    // Asked of the descriptor, not the path, so the check concerns the very file that will be read
    // even if the name is replaced meanwhile.
    struct stat opis;
    if (::fstat(fd, &opis) != 0 || !S_ISREG(opis.st_mode)) {
        ::close(fd);
        if (brakToNic)
            return std::nullopt;
        throw BladWeWy::zErrno(ENOENT, sciezka);
    }
    Odczyt odczyt;
    odczyt.rozmiarPliku = opis.st_size;
    QByteArray &dane = odczyt.dane;
    char bufor[65536];
    // A read may return less than requested, so the loop runs until the limit or the end of the
    // file. With a limit of 100000 the first request is for 65536 bytes and, if it is filled, the
    // next for 34464.
    while (limit < 0 || dane.size() < limit) {
        const qint64 ile = limit < 0 ? qint64(sizeof bufor) : qMin<qint64>(sizeof bufor, limit - dane.size());
        const ssize_t n = ::read(fd, bufor, size_t(ile));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            // Saved first, since close() may overwrite errno.
            const int numer = errno;
            ::close(fd);
            throw BladWeWy::zErrno(numer, sciezka);
        }
        if (n == 0)
            break;
        dane.append(bufor, n);
    }
    ::close(fd);
    return odczyt;
}

QByteArray Skrot(const QByteArray &dane)
{
    return QCryptographicHash::hash(dane, QCryptographicHash::Sha256);
}

} // namespace

QByteArray CzytajRekord(const QString &sciezka, int rozmiar)
{
    // Dereferencing is valid because without brakToNic the reader throws instead of returning
    // nothing. A file longer than the record is accepted and its tail ignored; a shorter one is an
    // error.
    const QByteArray rekord = CzytajPoczatek(sciezka, rozmiar)->dane;
    if (rekord.size() < rozmiar)
        throw BladWeWy::koniecPliku(sciezka);
    return rekord;
}

// The state a file has right after ZapiszRekord stored these bytes, computed without reading it
// back. It corresponds to StanPlikuTeraz called with the record's length.
StanPliku StanPliku::zapisany(const QByteArray &rekord)
{
    return {true, rekord.size(), Skrot(rekord)};
}

QByteArray CzytajRekord(const QString &sciezka, int rozmiar, StanPliku &stan)
{
    const Odczyt odczyt = *CzytajPoczatek(sciezka, rozmiar);
    if (odczyt.dane.size() < rozmiar)
        throw BladWeWy::koniecPliku(sciezka);
    // Assigned only after the length check, so the caller's state stays untouched when an
    // exception leaves.
    stan = {true, odczyt.rozmiarPliku, Skrot(odczyt.dane)};
    return odczyt.dane;
}

// Unlike CzytajRekord, a file shorter than rozmiar is no error here: the bytes present are hashed.
// A missing or non-regular file gives the default state.
StanPliku StanPlikuTeraz(const QString &sciezka, int rozmiar)
{
    const std::optional<Odczyt> odczyt = CzytajPoczatek(sciezka, rozmiar, true);
    if (!odczyt)
        return {};
    return {true, odczyt->rozmiarPliku, Skrot(odczyt->dane)};
}

// Content beyond the limit is cut off silently; a negative limit reads the whole file.
QByteArray CzytajPlikTekstowy(const QString &sciezka, qint64 limit)
{
    return CzytajPoczatek(sciezka, limit)->dane;
}

PlikTekstowy::PlikTekstowy(const QString &sciezka) : m_sciezka(sciezka)
{
    const QByteArray nazwa = QFile::encodeName(sciezka);
    m_fd = ::open(nazwa.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (m_fd < 0)
        throw BladWeWy::zErrno(errno, sciezka);
    struct stat opis;
    // A constructor that throws never gets its destructor run, so each failure after the opening
    // closes the descriptor itself.
    if (::fstat(m_fd, &opis) != 0) {
        const int numer = errno;
        ::close(m_fd);
        throw BladWeWy::zErrno(numer, sciezka);
    }
    if (!S_ISREG(opis.st_mode)) {
        ::close(m_fd);
        const QString rodzaj = S_ISDIR(opis.st_mode)    ? QStringLiteral("folder")
                               : S_ISFIFO(opis.st_mode) ? QStringLiteral("kolejka FIFO")
                               : S_ISSOCK(opis.st_mode) ? QStringLiteral("gniazdo")
                                                        : QStringLiteral("urządzenie");
        throw BladProgramu(TekstNieZwykly(rodzaj, sciezka));
    }
    m_rozmiar = opis.st_size;
}

PlikTekstowy::~PlikTekstowy()
{
    ::close(m_fd);
}

// Makes one successful read, so the result may be shorter than ile before the end of the file;
// callers go on until it is empty. ile must be positive, since zero would also give an empty
// result.
QByteArray PlikTekstowy::czytaj(qint64 ile)
{
    QByteArray dane(qsizetype(ile), Qt::Uninitialized);
    for (;;) {
        const ssize_t n = ::read(m_fd, dane.data(), size_t(ile));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            throw BladWeWy::zErrno(errno, m_sciezka);
        dane.truncate(qsizetype(n));
        return dane;
    }
}

QString PlikTekstowy::TekstNieZwykly(const QString &rodzaj, const QString &sciezka)
{
    return QStringLiteral("To nie jest zwykły plik, lecz %1; nie zostanie wczytany:\n%2")
        .arg(rodzaj, sciezka);
}

QByteArray CzytajPlikTekstowy(const QString &sciezka, qint64 limit, StanPliku &stan)
{
    Odczyt odczyt = *CzytajPoczatek(sciezka, limit);
    stan = {true, odczyt.rozmiarPliku, Skrot(odczyt.dane)};
    return std::move(odczyt.dane);
}

// The bytes go to a temporary file that takes the target's place only in commit(), so a failure
// before that leaves the previous content intact.
void ZapiszRekord(const QString &sciezka, const QByteArray &rekord)
{
    // Unbuffered, so that a short write shows in write()'s count and never reaches commit().
    QSaveFile plik(sciezka);
    // Cleared before each step, so that an old value is not reported as the cause; if the step
    // fails without setting errno, a fallback code is used.
    errno = 0;
    if (!plik.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        // QSaveFile refuses a folder without setting errno.
        const int numer = QFileInfo(sciezka).isDir() ? EISDIR : errno ? errno : EIO;
        throw BladWeWy::zErrno(numer, sciezka);
    }
    errno = 0;
    const qint64 zapisano = plik.write(rekord);
    if (zapisano != rekord.size() || plik.error() != QFileDevice::NoError) {
        // Taken before cancelWriting(), which may change errno. A short write that sets none is
        // reported as a full disk.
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

// True for folders as well as files.
bool IstniejePlik(const QString &sciezka)
{
    return QFileInfo::exists(sciezka);
}

// The outcome is not reported, so a missing file and a refused removal look the same to the
// caller.
void UsunPlik(const QString &sciezka)
{
    QFile::remove(sciezka);
}

QString FolderRoboczy()
{
    return QDir::currentPath();
}
