// The writer behind ZbudujXlsx of arkusz_xlsx.h: libxlsxwriter in the plugin razarad-arkusz.so
// (platform/wtyczki.h), loaded on the first spreadsheet.
#pragma once

#include "memory/arkusz_xlsx.h"

#include <QtPlugin>

class SkoroszytXlsx
{
public:
    virtual ~SkoroszytXlsx() = default;
    // The file's bytes, its creation time in seconds since 1970; false with the reason in Polish.
    virtual bool ZbudujXlsx(const TabelaArkusza &tabela, qint64 utworzono, QByteArray *dane,
                            QString *blad) const = 0;
};

#define IidSkoroszytuXlsx "com.example.razarad.SkoroszytXlsx/1"
Q_DECLARE_INTERFACE(SkoroszytXlsx, IidSkoroszytuXlsx)

inline constexpr const char *PlikWtyczkiArkusza = "razarad-arkusz.so";
