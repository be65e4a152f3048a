// The writer behind ZbudujXlsx of arkusz_xlsx.h, the one place that includes libxlsxwriter.
#pragma once

#include "memory/arkusz_xlsx.h"

// The file's bytes, its creation time in seconds since 1970; false with the reason in Polish.
bool ZbudujSkoroszytXlsx(const TabelaArkusza &tabela, qint64 utworzono, QByteArray *dane, QString *blad);
