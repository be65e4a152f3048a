#include "memory/arkusz_xlsx.h"

#include "memory/skoroszyt_xlsx.h"
#include "platform/bledy.h"
#include "platform/platforma.h"
#include "platform/pliki.h"

QByteArray ZbudujXlsx(const TabelaArkusza &tabela)
{
    QByteArray dane;
    QString blad;
    if (!ZbudujSkoroszytXlsx(tabela, platforma().Teraz().toSecsSinceEpoch(), &dane, &blad))
        throw BladProgramu(blad);
    return dane;
}

void EksportujXlsx(const QString &sciezka, const TabelaArkusza &tabela)
{
    ZapiszRekord(sciezka, ZbudujXlsx(tabela));
}
