/*
 * Builds a spreadsheet through a plug-in and turns its failures into BladProgramu.
 */
#include "memory/arkusz_xlsx.h"

#include "memory/skoroszyt_xlsx.h"
#include "platform/bledy.h"
#include "platform/platforma.h"
#include "platform/pliki.h"
#include "platform/wtyczki.h"

QByteArray ZbudujXlsx(const TabelaArkusza &tabela)
{
    QString blad;
    const SkoroszytXlsx *skoroszyt = Wtyczka<SkoroszytXlsx>(QString::fromLatin1(PlikWtyczkiArkusza), &blad);
    if (!skoroszyt)
        throw BladProgramu(QStringLiteral("Nie można utworzyć arkusza XLSX.\n") + blad);
    QByteArray dane;
    if (!skoroszyt->ZbudujXlsx(tabela, platforma().Teraz().toSecsSinceEpoch(), &dane, &blad))
        throw BladProgramu(blad);
    return dane;
}

void EksportujXlsx(const QString &sciezka, const TabelaArkusza &tabela)
{
    // ZbudujXlsx finishes before the write starts, so a table that cannot be built leaves an
    // existing file untouched.
    ZapiszRekord(sciezka, ZbudujXlsx(tabela));
}
