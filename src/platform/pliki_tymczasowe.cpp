#include "platform/pliki_tymczasowe.h"

#include "platform/blokada.h"
#include "platform/pliki.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QRegularExpression>

#include <algorithm>

namespace {

// QSaveFile's temporary name: the file's own name, a dot and six letters.
const QString Przyrostek = QStringLiteral("\\.[A-Za-z]{6}$");

QRegularExpression Wzor(const QString &nazwy)
{
    return QRegularExpression(QStringLiteral("^(?:%1)").arg(nazwy) + Przyrostek,
                              QRegularExpression::CaseInsensitiveOption);
}

} // namespace

QStringList UsunPorzuconePlikiTymczasowe(const QString &katalogBazy)
{
    // Files every save writes under RAZARAD's lock.
    static const QRegularExpression podBlokada =
        Wzor(QStringLiteral("razarad[0-9]+\\.dat|kolor[0-9]+\\.dat|nazwy\\.dat|kursy_eur\\.tsv|"
                            "[a-z0-9-]+-[0-9a-f]{8}\\.dluznik"));
    static const QRegularExpression inneRazarad = Wzor(QStringLiteral("firma\\.dat|[^/]+\\.zes"));
    static const QRegularExpression inneAdmini =
        Wzor(QStringLiteral("wer\\.dat|siec\\.dat|historia\\.dat|dialogi\\.txt|16\\.txt|stawki_nbp\\.tsv"));

    const QString razarad = Sciezka(katalogBazy, QStringLiteral("\\RAZARAD"));
    const QString admini = Sciezka(katalogBazy, QStringLiteral("\\Admini"));
    const QDateTime granica = QDateTime::currentDateTimeUtc().addSecs(
        -std::chrono::duration_cast<std::chrono::seconds>(CzasPorzuconegoZapisu).count());

    // Taken without waiting: while another workstation saves, only old files go.
    QLockFile blokada(BlokadaZapisu::PlikBlokady(razarad + QStringLiteral("/x")));
    blokada.setStaleLockTime(BlokadaZapisu::CzasPorzucenia);
    const bool wolna = QFileInfo(razarad).isDir() && blokada.tryLock(std::chrono::milliseconds(0));

    QStringList usuniete;
    const auto przejrzyj = [&](const QString &folder, const QList<const QRegularExpression *> &wzory) {
        const QFileInfoList pliki = QDir(folder).entryInfoList(QDir::Files | QDir::Hidden);
        for (const QFileInfo &plik : pliki) {
            const QString nazwa = plik.fileName();
            const bool stary = plik.lastModified().toUTC() < granica;
            const bool nasz = std::any_of(wzory.begin(), wzory.end(), [&](const QRegularExpression *w) {
                return w->match(nazwa).hasMatch();
            });
            const bool zapisywanyPodBlokada = podBlokada.match(nazwa).hasMatch();
            // The six random letters mix both cases but for one name in 32; a user's own suffix such as
            // ".backup" or ".KOPIAX" is in one case and is never taken for ours.
            const QString litery = nazwa.right(6);
            const bool losowe = litery != litery.toLower() && litery != litery.toUpper();
            if (nasz && losowe && plik.isFile() && !plik.isSymLink() && (stary || (wolna && zapisywanyPodBlokada)) &&
                QFile::remove(plik.filePath()))
                usuniete << plik.filePath();
        }
    };
    przejrzyj(razarad, {&podBlokada, &inneRazarad});
    przejrzyj(admini, {&inneAdmini});
    return usuniete;
}
