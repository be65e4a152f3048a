/*
 * Joins each file dialog to the file operation behind it. The save and export paths take their
 * options from OpcjeZapisu, ask WybierzPlikDoZapisu for a name and write only when one comes back.
 * Reading calls the platform's dialog directly, so it checks the name and remembers the folder
 * itself. Errors of the file operations are not caught here and reach the caller.
 */
#include "memory/dialogi_zestawienia.h"

#include "platform/foldery_dialogow.h"
#include "platform/pliki.h"

namespace {

// Both the summary file and its CSV export are offered under this kind.
const QString RodzajZestawienia = QStringLiteral("zestawienie");

QString FolderZestawien(const QString &katalogBazy)
{
    return Sciezka(katalogBazy, QStringLiteral("\\RAZARAD"));
}

OpcjeDialoguPliku OpcjeZapisu(const char *filtr, const char *rozszerzenie)
{
    // folderPoczatkowy is not set here; only the read options fill it.
    OpcjeDialoguPliku o;
    o.zapis = true;
    o.filtr = QString::fromLatin1(filtr);
    o.domyslneRozszerzenie = QString::fromLatin1(rozszerzenie);
    o.pytajONadpisanie = true;
    return o;
}

} // namespace

OpcjeDialoguPliku OpcjeZapisuZestawienia()
{
    return OpcjeZapisu(FiltrZestawienia, RozszerzenieZestawienia);
}

OpcjeDialoguPliku OpcjeOdczytuZestawienia(const QString &katalogBazy)
{
    OpcjeDialoguPliku o;
    o.zapis = false;
    o.filtr = QString::fromLatin1(FiltrZestawienia);
    o.domyslneRozszerzenie = QString::fromLatin1(RozszerzenieZestawienia);
    o.folderPoczatkowy = ZapamietanyFolder().value_or(FolderZestawien(katalogBazy));
    o.pytajONadpisanie = false;
    return o;
}

OpcjeDialoguPliku OpcjeEksportuCsv()
{
    return OpcjeZapisu(FiltrCsv, RozszerzenieCsv);
}

OpcjeDialoguPliku OpcjeEksportuXlsx()
{
    return OpcjeZapisu(FiltrXlsx, RozszerzenieXlsx);
}

bool ZapiszZestawienieZDialogu(QWidget *rodzic, const Zestawienie &z)
{
    const auto plik = WybierzPlikDoZapisu(rodzic, OpcjeZapisuZestawienia(), RodzajZestawienia);
    if (!plik)
        return false;
    ZapiszZestawienie(*plik, z);
    return true;
}

std::optional<Zestawienie> CzytajZestawienieZDialogu(QWidget *rodzic, const QString &katalogBazy)
{
    const std::optional<QString> plik = platforma().DialogPliku(rodzic, OpcjeOdczytuZestawienia(katalogBazy));
    // The open dialog lets a name that does not exist be confirmed; that is not an error.
    if (!plik || plik->isEmpty() || !IstniejePlik(*plik))
        return std::nullopt;
    // Remembered only once the file is known to exist, but before it is read, so a file that fails
    // to read still changes the remembered folder.
    ZapamietajFolderPliku(*plik);
    return CzytajZestawienie(*plik);
}

void EksportujCsvZDialogu(QWidget *rodzic, const Zestawienie &z)
{
    if (const auto plik = WybierzPlikDoZapisu(rodzic, OpcjeEksportuCsv(), RodzajZestawienia))
        EksportujCsv(*plik, z);
}

void EksportujCsvZDialogu(QWidget *rodzic, const QList<QStringList> &linie, const QString &rodzaj)
{
    if (const auto plik = WybierzPlikDoZapisu(rodzic, OpcjeEksportuCsv(), rodzaj))
        EksportujCsv(*plik, linie);
}

void EksportujXlsxZDialogu(QWidget *rodzic, const TabelaArkusza &tabela, const QString &rodzaj)
{
    if (const auto plik = WybierzPlikDoZapisu(rodzic, OpcjeEksportuXlsx(), rodzaj))
        EksportujXlsx(*plik, tabela);
}
