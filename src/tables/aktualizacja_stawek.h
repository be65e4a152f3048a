// Bringing the official tables up to date from the bank's rates, window-free: the download of the
// bank's two files, the rows they give after the program's "stan na" day, those that contradict what
// the program has, and the rows kept after "Zastosuj" in "Admini/stawki_nbp.tsv" under the working
// folder, which the fills of the official tables add to the shipped rows.
#pragma once

#include "tables/stopy_nbp.h"

#include <array>
#include <optional>

// The rows downloads added after the shipped "stan na" day, and the day they are current to.
struct StawkiPobrane
{
    QString stan;
    QString opublikowano;                           // the bank's publication they were derived from
    std::array<QVector<StawkaUrzedowa>, 4> wiersze; // by StawkiUrzedowe

    bool operator==(const StawkiPobrane &) const = default;
};

QString PlikStawekPobranych(const QString &folder);

// "stan\tRRRR-MM-DD\topublikowano\tRRRR-MM-DD\twierszy\tN", "tabela\tod\tstawka\tzrodlo", then N rows,
// one a line: the table's data file name ("odsetki_handlowe.tsv") and the fields of a shipped row, each
// table's rows in rising order, none after `stan`. Every line ends with a line break, so a cut file has
// a line without one or fewer rows than N. A file without "wierszy" (as written before it was added)
// is read when it is otherwise whole. Throws BladDanychStawek naming `nazwaPliku`, the line and the
// fault.
StawkiPobrane CzytajStawkiPobrane(const QByteArray &tsv, const QString &nazwaPliku);
QByteArray StawkiPobraneTsv(const StawkiPobrane &pobrane);

// The file under `folder`; nothing when there is none or something else than a regular file stands
// there. Throws BladDanychStawek when it is damaged, BladWeWy when it cannot be read.
std::optional<StawkiPobrane> WczytajStawkiPobrane(const QString &folder);
// Writes the file atomically; throws BladWeWy.
void ZapiszStawkiPobrane(const QString &folder, const StawkiPobrane &pobrane);

// What the fills use: the shipped rows, then the downloaded ones after the shipped day (a newer
// program ships them itself).
QVector<StawkaUrzedowa> StawkiAktualne(StawkiUrzedowe rodzaj, const std::optional<StawkiPobrane> &pobrane);
// The day the file's rows are current to: its `stan`, but no later than the bank's publication or the
// newest row it keeps.
QString StanPobranych(const StawkiPobrane &pobrane);
// The day the program's official tables are current to.
QString StanStawek(const std::optional<StawkiPobrane> &pobrane);

// From `od` the program has the rate `program`, the bank's rates give `nbp`.
struct Sprzecznosc
{
    QString od;
    QString program;
    QString nbp;
};

// What the bank's rates change in one table.
struct ZmianyStawek
{
    StawkiUrzedowe rodzaj;
    StawkaUrzedowa ostatnia;        // the program's row in force on its "stan na" day
    QVector<StawkaUrzedowa> nowe;   // rows after that day, applied by "Zastosuj"
    QVector<Sprzecznosc> sprzeczne; // shown, never applied: the program's rows stay as they are
};

struct PorownanieStawek
{
    QString opublikowano;         // the bank's publication day
    QString stan;                 // the program's "stan na" day
    QString nowyStan;             // the day the rows are current to after "Zastosuj"
    QVector<ZmianyStawek> tabele; // the four, in the order of WszystkieStawkiUrzedowe

    bool SaNowe() const;
    bool SaSprzeczne() const;
};

// The tables the bank's rates give up to their publication day, against what the program has: rows
// after its "stan na" day are new (so "stan na" after "Zastosuj" is the publication day, never a later
// one); from 2016-01-01 up to that day every day on which the two differ is a contradiction. Throws
// BladDanychStawek when the publication is dated after `dzis`.
PorownanieStawek PorownajStawki(const StopyNbp &stopy, const QString &dzis,
                                const std::optional<StawkiPobrane> &pobrane);
// The file's contents after "Zastosuj": the rows kept so far and the new ones, current to `nowyStan`.
StawkiPobrane PoZastosowaniu(const PorownanieStawek &porownanie, const std::optional<StawkiPobrane> &pobrane);

// The two files from the addresses of the build, read and put together. Throws BladProgramu with
// "Nie udało się pobrać stóp procentowych NBP: " and the reason.
StopyNbp PobierzStopyNbp();
inline const QString NieUdaloSiePobracStop = QStringLiteral("Nie udało się pobrać stóp procentowych NBP: ");
