// The NBP reference and lombard rates and the four official tables that follow from them by statute
// from 2016-01-01. Window-free: the update window and the tests derive the rows through it.
#pragma once

#include "tables/stawki_urzedowe.h"

#include <QString>
#include <QVector>
#include <optional>

// One change of a bank rate: the first day in force and the rate in hundredths of a percent.
struct ZmianaStopy
{
    QString od;
    int setne = 0;

    bool operator==(const ZmianaStopy &) const = default;
};

// The bank's rates, each a list of changes in rising order of their days.
struct StopyNbp
{
    QString dataPublikacji; // the day the bank published the rates in force now
    QVector<ZmianaStopy> referencyjna;
    QVector<ZmianaStopy> lombardowa;
};

// The first day on which all four tables follow from the bank's rates by the formulas below.
inline const QString PoczatekWzorow = QStringLiteral("2016-01-01");

// The rate of a list of changes in force on `dzien` (RRRR-MM-DD); nothing before its first change.
std::optional<int> StopaWDniu(const QVector<ZmianaStopy> &zmiany, const QString &dzien);

// A rate in hundredths of a percent as the tables write it: "11.25", "9.5", "7".
QString TekstStawki(int setne);
// "3.75": a bank rate with both decimals.
QString TekstStopy(int setne);
// "11.25" → 1125; nothing for a text that is not a number with at most two decimals.
std::optional<int> SetneStawki(const QString &stawka);

// The rows of an official table from the bank's rates, from 2016-01-01 to `doDnia`:
// - statutory late-payment interest: reference + 5.5, changing on the day the reference rate changes;
// - statutory capital interest: reference + 3.5, likewise;
// - commercial transactions: one row each 1 January and 1 July, the reference rate in force that day
//   + 8 up to 2019, + 10 from 2020;
// - tax arrears: 200 % of lombard + 2, at least 8, changing on the day the lombard rate changes.
// The first row is 2016-01-01; a later one stands where the table's rate changes (each half-year for
// the commercial table). Throws BladDanychStawek when a rate in force on 2016-01-01 is missing.
QVector<StawkaUrzedowa> StawkiZeStopNbp(StawkiUrzedowe rodzaj, const StopyNbp &stopy, const QString &doDnia);

// The bank's files of interest rates. Unknown elements and attributes are skipped; a document type
// declaration, a malformed date or rate, a repeated or falling date, or a date after the publication
// is an error: BladDanychStawek naming the file, the line and the fault.

// The current rates (stopy_procentowe.xml): root `stopy_procentowe` with `data_publikacji`, table
// `stoproc` with one `pozycja` per rate (`id`, `oprocentowanie` with a decimal comma, `obowiazuje_od`).
struct StopyBiezace
{
    QString dataPublikacji;
    ZmianaStopy referencyjna;
    ZmianaStopy lombardowa;
};
StopyBiezace CzytajStopyBiezace(const QByteArray &xml);

// One day of change of the archive (stopy_procentowe_archiwum.xml): root `stopy_procentowe_archiwum`,
// `pozycje` with `obowiazuje_od` in rising order, each holding `pozycja` elements with `id` and
// `oprocentowanie`. A day may leave a rate out: it did not change it.
struct ZmianaArchiwum
{
    QString od;
    std::optional<int> referencyjna;
    std::optional<int> lombardowa;
};
QVector<ZmianaArchiwum> CzytajArchiwumStop(const QByteArray &xml);

// The archive's changes, then the current rates: a change the archive does not hold yet is added.
// Throws BladDanychStawek when a change of the archive falls after the publication of the current
// rates, or when the two files give another rate for the same time.
StopyNbp PolaczStopyNbp(const StopyBiezace &biezace, const QVector<ZmianaArchiwum> &archiwum);

// The names the bank gives the two files, used in messages.
inline const QString PlikStopBiezacych = QStringLiteral("stopy_procentowe.xml");
inline const QString PlikArchiwumStop = QStringLiteral("stopy_procentowe_archiwum.xml");
