// The rate tables a document takes its rates from: the user's tables by their friendly names (the
// contractual slot 2 is no table) and the official late-payment and commercial tables as shipped.
#pragma once

#include "calc/wyliczenia.h"
#include "tables/magazyn_tabel.h"
#include "tables/stawki_urzedowe.h"

#include <QString>
#include <QVector>
#include <optional>

struct TabelaDokumentu
{
    QString nazwa;
    int numer = 0;                          // 1..10 for the user's tables
    std::optional<StawkiUrzedowe> urzedowa; // for the shipped ones
    bool handlowa = false;                  // rates of commercial transactions (art. 7 of the 2013 act)
};

// Tables 1 and 3..10, named "Tabela nr N" where they have no name, then the two shipped tables.
// A user's table named as the commercial fill names it counts as commercial.
QVector<TabelaDokumentu> TabeleDokumentu(const NazwyTabel &nazwy);

// The rows as the engine reads them: a user's table as saved in its file, a shipped one as filled.
QVector<WierszTabeli> StawkiTabeliDokumentu(const TabelaDokumentu &t, const MagazynTabel &magazyn);
