/*
 * Hands out the print and network table through one ModulProgramu, created on first use. The
 * table, its error text and a table set by hand share that object; loading a named file goes past
 * it.
 */
#include "platform/druk_i_siec.h"

#include "platform/modul.h"

namespace {

ModulProgramu &Modul()
{
    static ModulProgramu modul("razarad-druk-siec.so", NazwaFunkcjiModulu, DrukISiec::Wersja);
    return modul;
}

} // namespace

const DrukISiec *WczytajModulDrukuISieci(const QString &plik, QString *blad)
{
    return static_cast<const DrukISiec *>(
        ModulProgramu::Wczytaj(plik, NazwaFunkcjiModulu, DrukISiec::Wersja, blad));
}

const DrukISiec *ModulDrukuISieci()
{
    return static_cast<const DrukISiec *>(Modul().tabela());
}

QString BladModuluDrukuISieci()
{
    return Modul().blad();
}

void UstawModulDrukuISieci(const DrukISiec *modul)
{
    Modul().ustaw(modul);
}
