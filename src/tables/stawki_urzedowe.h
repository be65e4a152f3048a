// The official rate tables shipped with the program (Qt resources under :/stawki) and the rows they
// give a rate table. Window-free: the main window only copies the rows into its grid.
#pragma once

#include "platform/bledy.h"
#include "tables/pliki_tabel.h"

#include <QByteArray>
#include <QString>
#include <QVector>

enum class StawkiUrzedowe { UstawoweZaOpoznienie, UstawoweKapitalowe, Handlowe, Podatkowe };
inline constexpr StawkiUrzedowe WszystkieStawkiUrzedowe[] = {
    StawkiUrzedowe::UstawoweZaOpoznienie, StawkiUrzedowe::UstawoweKapitalowe, StawkiUrzedowe::Handlowe,
    StawkiUrzedowe::Podatkowe};

// One row of a data file: the first day in force, the annual rate in percent as written ("11.25"),
// and where it comes from.
struct StawkaUrzedowa
{
    QString od, stawka, zrodlo;

    bool operator==(const StawkaUrzedowa &) const = default;
};

// A data file that does not hold what the program ships: names the file, the line and the fault.
class BladDanychStawek : public BladProgramu
{
public:
    using BladProgramu::BladProgramu;
};

namespace TekstyStawek {
inline const QString TytulMenu = QStringLiteral("Stawki urzędowe");
inline const QString TytulPytania = QStringLiteral("Pytanie...");
// "Zastąpić zawartość tabeli N stawkami urzędowymi ?"
QString PytanieOZastapienie(int numerTabeli);
} // namespace TekstyStawek

// The menu item of a table ("Odsetki ustawowe za opóźnienie").
QString TytulStawek(StawkiUrzedowe rodzaj);
// The friendly name a filled table gets when it has none (at most 30 characters).
QString NazwaPrzyjaznaStawek(StawkiUrzedowe rodzaj);
// The resource file of a table ("odsetki_handlowe.tsv").
QString PlikStawek(StawkiUrzedowe rodzaj);
// The day the shipped data were compiled, "RRRR-MM-DD".
QString StanStawekUrzedowych();

// A "RRRR-MM-DD" text that is a calendar date.
bool JestDataStawki(const QString &tekst);

// Why the fields od, stawka, zrodlo are not a row that may follow a row from `poprzednie` (empty for
// the first row): `od` a calendar date later than `poprzednie`, `stawka` a decimal number with ".",
// `zrodlo` not empty. Empty when they are one.
QString BladStawki(const QStringList &pola, const QString &poprzednie);

// Parses a data file: a header "od\tstawka\tzrodlo", then one row per line, three tab-separated fields,
// `od` a calendar date later than the row before, `stawka` a decimal number with ".", `zrodlo` not
// empty. Throws BladDanychStawek on the first fault.
QVector<StawkaUrzedowa> CzytajStawki(const QByteArray &tsv, const QString &nazwaPliku);

// The rows of one table as shipped. The capital-interest table has no rows of its own before
// 2016-01-01, when it was the single statutory rate: those come from the late-payment table.
QVector<StawkaUrzedowa> StawkiZDanych(StawkiUrzedowe rodzaj);

// The rate table of the rows: OdDaty the first day, DoDaty the day before the next row's first day
// (empty for the last, open row), LiczbaDni "365", StawkaProcentowa the rate. Throws BladDanychStawek
// when the rows do not fit in 200 rows of 11-character fields.
TabelaOdsetek TabelaZeStawek(const QVector<StawkaUrzedowa> &stawki);
