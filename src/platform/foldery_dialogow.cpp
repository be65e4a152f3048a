#include "platform/foldery_dialogow.h"

#include "platform/bledy.h"
#include "platform/pliki.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

const QString Klucz = QStringLiteral("folder=");

QString PlikUstawien()
{
    return Sciezka(FolderRoboczy(), PlikFolderuDialogow);
}

} // namespace

std::optional<QString> ZapamietanyFolder()
{
    QByteArray dane;
    try {
        // A path is short; anything longer is not this file.
        dane = CzytajPlikTekstowy(PlikUstawien(), 64 * 1024);
    } catch (const BladProgramu &) {
        return std::nullopt;
    }
    // Written as one line with its line break: without it the file was cut, and a cut path may name
    // another folder that exists ("/home/jan" of "/home/jan/akta").
    if (!dane.endsWith('\n'))
        return std::nullopt;
    const QStringList linie = QString::fromUtf8(dane).split(QLatin1Char('\n'));
    for (QString linia : linie) {
        if (linia.endsWith(QLatin1Char('\r')))
            linia.chop(1);
        if (!linia.startsWith(Klucz))
            continue;
        const QString folder = linia.mid(Klucz.size());
        // A folder since removed, or an unplugged disk, falls back to the first-time choice.
        if (QDir::isAbsolutePath(folder) && QFileInfo(folder).isDir())
            return QDir::cleanPath(folder);
        return std::nullopt;
    }
    return std::nullopt;
}

QString FolderDokumentow()
{
    const QString dokumenty = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!dokumenty.isEmpty() && QFileInfo(dokumenty).isDir())
        return dokumenty;
    return QDir::homePath();
}

QString FolderDialogow()
{
    return ZapamietanyFolder().value_or(FolderDokumentow());
}

void ZapamietajFolderPliku(const QString &plik)
{
    if (plik.isEmpty())
        return;
    const QString folder = QFileInfo(plik).absolutePath();
    if (ZapamietanyFolder() == folder)
        return;
    try {
        ZapiszRekord(PlikUstawien(), (Klucz + folder + QLatin1Char('\n')).toUtf8());
    } catch (const BladProgramu &) {
        // Not worth a message: see the header.
    }
}

QString NazwaZData(const QString &rodzaj, const QString &rozszerzenie)
{
    QString nazwa =
        rodzaj + QLatin1Char('_') + platforma().Teraz().date().toString(QStringLiteral("yyyy-MM-dd"));
    if (!rozszerzenie.isEmpty())
        nazwa += QLatin1Char('.') + rozszerzenie;
    return nazwa;
}

std::optional<QString> WybierzPlikDoZapisu(QWidget *rodzic, OpcjeDialoguPliku opcje, const QString &rodzaj)
{
    opcje.folderPoczatkowy = FolderDialogow();
    opcje.nazwaPoczatkowa = NazwaZData(rodzaj, opcje.domyslneRozszerzenie);
    std::optional<QString> plik = platforma().DialogPliku(rodzic, opcje);
    if (!plik || plik->isEmpty())
        return std::nullopt;
    ZapamietajFolderPliku(*plik);
    return plik;
}

OpcjeWydruku OpcjeWydrukuDla(const QString &rodzaj)
{
    OpcjeWydruku o;
    o.nazwaDokumentu = NazwaZData(rodzaj);
    o.plikPdf = FolderDialogow() + QLatin1Char('/') + NazwaZData(rodzaj, QStringLiteral("pdf"));
    return o;
}
