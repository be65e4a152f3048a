#include "memory/dialogi_zestawienia.h"

#include "platform/pliki.h"

namespace {

QString FolderZestawien(const QString &katalogBazy)
{
    return Sciezka(katalogBazy, QStringLiteral("\\RAZARAD"));
}

std::optional<QString> WybierzPlik(QWidget *rodzic, const OpcjeDialoguPliku &opcje)
{
    std::optional<QString> plik = platforma().DialogPliku(rodzic, opcje);
    if (!plik || plik->isEmpty())
        return std::nullopt;
    return plik;
}

} // namespace

OpcjeDialoguPliku OpcjeZapisuZestawienia(const QString &katalogBazy)
{
    OpcjeDialoguPliku o;
    o.zapis = true;
    o.filtr = QString::fromLatin1(FiltrZestawienia);
    o.domyslneRozszerzenie = QString::fromLatin1(RozszerzenieZestawienia);
    o.folderPoczatkowy = FolderZestawien(katalogBazy);
    o.pytajONadpisanie = true;
    return o;
}

OpcjeDialoguPliku OpcjeOdczytuZestawienia(const QString &katalogBazy)
{
    OpcjeDialoguPliku o;
    o.zapis = false;
    o.filtr = QString::fromLatin1(FiltrZestawienia);
    o.domyslneRozszerzenie = QString::fromLatin1(RozszerzenieZestawienia);
    o.folderPoczatkowy = FolderZestawien(katalogBazy);
    o.pytajONadpisanie = false;
    return o;
}

OpcjeDialoguPliku OpcjeEksportuCsv()
{
    OpcjeDialoguPliku o;
    o.zapis = true;
    o.filtr = QString::fromLatin1(FiltrCsv);
    o.domyslneRozszerzenie = QString::fromLatin1(RozszerzenieCsv);
    o.pytajONadpisanie = true;
    return o;
}

bool ZapiszZestawienieZDialogu(QWidget *rodzic, const QString &katalogBazy, const Zestawienie &z)
{
    const auto plik = WybierzPlik(rodzic, OpcjeZapisuZestawienia(katalogBazy));
    if (!plik)
        return false;
    ZapiszZestawienie(*plik, z);
    return true;
}

std::optional<Zestawienie> CzytajZestawienieZDialogu(QWidget *rodzic, const QString &katalogBazy)
{
    const auto plik = WybierzPlik(rodzic, OpcjeOdczytuZestawienia(katalogBazy));
    // The open dialog lets a name that does not exist be confirmed; that is not an error.
    if (!plik || !IstniejePlik(*plik))
        return std::nullopt;
    return CzytajZestawienie(*plik);
}

void EksportujCsvZDialogu(QWidget *rodzic, const Zestawienie &z)
{
    if (const auto plik = WybierzPlik(rodzic, OpcjeEksportuCsv()))
        EksportujCsv(*plik, z);
}

void EksportujCsvZDialogu(QWidget *rodzic, const QList<QStringList> &linie)
{
    if (const auto plik = WybierzPlik(rodzic, OpcjeEksportuCsv()))
        EksportujCsv(*plik, linie);
}
