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

// What a document calls the interest charged at a table's rates, and the law it rests on.
struct OdsetkiDokumentu
{
    QString nazwa;     // "odsetki ustawowe za opóźnienie"
    QString narzednik; // "odsetkami ustawowymi za opóźnienie"
    QString podstawa;  // "art. 481 § 1 i 2 Kodeksu cywilnego"
    QString tabela;    // the user's own table whose rates are charged; empty for the statutory rates
};

// The statutory rates (shipped, or a user's table named as their fill): art. 481 § 1 and 2 KC; the
// commercial ones: art. 7 ust. 1 of the 2013 act, art. 8 ust. 1 where the debtor is a public entity;
// any other table: interest for delay under art. 481 § 1 KC at that table's rates.
OdsetkiDokumentu OdsetkiTabeli(const TabelaDokumentu &t);

// Tables 1 and 3..10, named "Tabela nr N" where they have no name, then the two shipped tables.
// A user's table named as the commercial fill names it counts as commercial.
QVector<TabelaDokumentu> TabeleDokumentu(const NazwyTabel &nazwy);

// The rows as the engine reads them: a user's table as saved in its file, a shipped one as filled.
QVector<WierszTabeli> StawkiTabeliDokumentu(const TabelaDokumentu &t, const MagazynTabel &magazyn);
