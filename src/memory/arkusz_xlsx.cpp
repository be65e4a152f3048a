#include "memory/arkusz_xlsx.h"

#include "platform/bledy.h"
#include "platform/modul.h"
#include "platform/platforma.h"
#include "platform/pliki.h"

namespace {

ModulProgramu &Modul()
{
    static ModulProgramu modul("razarad-arkusz.so", NazwaFunkcjiModuluArkusza, ModulArkusza::Wersja);
    return modul;
}

} // namespace

void UstawModulArkusza(const ModulArkusza *modul)
{
    Modul().ustaw(modul);
}

QByteArray ZbudujXlsx(const TabelaArkusza &tabela)
{
    const auto *modul = static_cast<const ModulArkusza *>(Modul().tabela());
    if (!modul)
        throw BladProgramu(QStringLiteral("Nie można utworzyć arkusza XLSX.\n") + Modul().blad());
    QByteArray dane;
    QString blad;
    if (!modul->ZbudujXlsx(tabela, platforma().Teraz().toSecsSinceEpoch(), &dane, &blad))
        throw BladProgramu(blad);
    return dane;
}

void EksportujXlsx(const QString &sciezka, const TabelaArkusza &tabela)
{
    ZapiszRekord(sciezka, ZbudujXlsx(tabela));
}
