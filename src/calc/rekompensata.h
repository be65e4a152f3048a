// The flat compensation for recovery costs of a late payment in a commercial transaction, without
// windows: 40, 70 or 100 EUR by the date the transaction was concluded and the amount owed, converted
// into złoty at the NBP average EUR rate of the last business day of the month before the due month.
// Amounts are whole grosze and rates whole ten-thousandths, so boundaries and rounding are exact.
#pragma once

#include "calc/liczby.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QVector>
#include <optional>

namespace TekstyRekompensaty {
inline const QString TytulOkna = QStringLiteral("Rekompensata za koszty odzyskiwania należności");
inline const QString PodstawaPrawna2013 =
    QStringLiteral("Podstawa: art. 10 ust. 1 ustawy z 8 marca 2013 r. o terminach zapłaty w transakcjach "
                   "handlowych (Dz.U. 2013 poz. 403) - 40 euro.");
inline const QString PodstawaPrawna2020 =
    QStringLiteral("Podstawa: art. 10 ust. 1 i 1a ustawy z 8 marca 2013 r. o przeciwdziałaniu nadmiernym "
                   "opóźnieniom w transakcjach handlowych - 40, 70 lub 100 euro.");
inline const QString BrakRekompensaty =
    QStringLiteral("Transakcja zawarta przed 28.04.2013 r.: ustawa z 12 czerwca 2003 r. nie przewidywała "
                   "rekompensaty.");
inline const QString ZlaKwota =
    QStringLiteral("Kwota należności musi być liczbą dodatnią z najwyżej dwoma miejscami po przecinku.");
inline const QString ZlaDataTransakcji =
    QStringLiteral("Data zawarcia transakcji musi być datą w formacie RRRR-MM-DD.");
inline const QString ZlyTerminZaplaty = QStringLiteral("Termin zapłaty musi być datą w formacie RRRR-MM-DD.");
inline const QString ZlyKurs =
    QStringLiteral("Kurs musi być liczbą dodatnią z najwyżej czterema miejscami po przecinku.");
inline const QString ZlaDataTabeli =
    QStringLiteral("Data tabeli musi być datą w formacie RRRR-MM-DD z miesiąca, którego dotyczy kurs.");
inline const QString ZlyNumerTabeli =
    QStringLiteral("Numer tabeli musi mieć postać NNN/A/NBP/RRRR albo pozostać pusty.");
} // namespace TekstyRekompensaty

// A "RRRR-MM-DD" text that is a calendar date.
bool JestData(const QString &data);

// "NNN/A/NBP/RRRR".
bool JestNumeremTabeli(const QString &numer);

// A positive rate with at most four decimals ("." or ","), in ten-thousandths.
std::optional<qint64> CzytajKurs(const QString &tekst);
// "4.3190".
QString KursTekst(qint64 kurs);

// 0 (no compensation), 40, 70 or 100: the version of the rule follows the date the transaction was
// concluded; from 2020 the tier follows the amount of this one invoice.
int RekompensataEuro(qint64 kwotaGrosze, const QString &dataTransakcji);

// The month whose last business day gives the rate for a payment due on `terminZaplaty`: "RRRR-MM".
QString MiesiacKursu(const QString &terminZaplaty);

// The last Monday to Friday of a "RRRR-MM" month; a proposal for the day of a rate the user types.
QString OstatniDzienPowszedni(const QString &miesiac);

// EUR times the rate, rounded half up to the grosz.
qint64 RekompensataGrosze(int euro, qint64 kurs);

struct KursEuro
{
    QString miesiac;    // "RRRR-MM"
    QString dataTabeli; // "RRRR-MM-DD", may be empty for a rate the user typed
    QString nrTabeli;   // "NNN/A/NBP/RRRR", may be empty
    qint64 kurs = 0;    // ten-thousandths of a złoty
    QString zrodlo;

    bool operator==(const KursEuro &) const = default;
};

struct PominietyWiersz
{
    int numer = 0; // 1-based line number
    QString powod;
};

struct OdczytKursow
{
    QVector<KursEuro> kursy;
    QVector<PominietyWiersz> pominiete;
};

// Tab-separated lines "miesiac, data_tabeli, nr_tabeli, kurs[, zrodlo]" in UTF-8. The header line and
// empty lines are skipped silently; a line that does not hold a valid rate is skipped and reported.
OdczytKursow CzytajKursyTsv(const QByteArray &tekst);
QByteArray WierszTsv(const KursEuro &kurs);

// The rates bundled with the program (one per month from 2013-03).
const OdczytKursow &KursyWbudowane();

// The user's own rates: "\RAZARAD\kursy_eur.tsv" under the base folder.
QString PlikKursowUzytkownika(const QString &katalogBazy);

struct PlikKursow
{
    OdczytKursow odczyt;
    QString blad; // why the file was not read, when it exists and could not be; empty otherwise
};

inline constexpr qint64 NajwiekszyPlikKursow = 1 << 20;

// A missing file, or anything that is not a regular file (a folder, a FIFO), gives no rates and no
// error; an unreadable, oversized or cut file gives no rates and the reason in `blad`. The program
// writes the header "miesiac, data_tabeli, nr_tabeli, kurs, zrodlo, wierszy, N" with the number of
// lines after it, and ends every line with a line break: a file cut inside a line or at a line end is
// told from a whole one. A file without the number (an older program's, or one typed by hand) is read
// when its last line ends with a line break.
PlikKursow CzytajPlikKursow(const QString &sciezka);
// The user's file holding `wiersze` (without the header) as they stand.
QByteArray PlikKursowTsv(const QList<QByteArray> &wiersze);

struct WynikZapisuKursow
{
    bool zapisano = false;
    QVector<KursEuro> inne; // when not written: the other workstation's rates of the months being saved
};

// Stores the rates in the user's file atomically, under the folder's lock (BlokadaZapisu): a line of the
// same month is replaced, every other line (damaged ones included) is kept as it was; a last line cut
// short is dropped. With `widziane` (the file's rates as the caller read them) nothing is written when
// another workstation has meanwhile saved another rate of one of the months: its rates come back in
// `inne`, to ask the user. Throws BladWeWy when the file cannot be written, BladProgramu when the
// existing file cannot be read (it is then left untouched).
WynikZapisuKursow ZapiszKursyUzytkownika(const QString &sciezka, const QVector<KursEuro> &kursy,
                                         const std::optional<QVector<KursEuro>> &widziane = std::nullopt);
// One rate, whatever the file holds.
void ZapiszKursUzytkownika(const QString &sciezka, const KursEuro &kurs);

// The rates by month: the bundled ones first; a user rate only fills a month they lack.
class KursyEuro
{
public:
    void Dodaj(const QVector<KursEuro> &kursy);
    const KursEuro *Kurs(const QString &miesiac) const;
    int Liczba() const { return int(m_kursy.size()); }

private:
    QHash<QString, KursEuro> m_kursy;
};

// The bundled rates, with the user's file under the base folder filling the months they lack; what the
// file gave (its error, its skipped lines) goes to `plik` when asked for.
KursyEuro WczytajKursyEuro(const QString &katalogBazy, PlikKursow *plik = nullptr);

struct WynikRekompensaty
{
    int euro = 0;
    QString miesiacKursu;
    std::optional<KursEuro> kurs; // empty when the month has no rate
    qint64 grosze = 0;            // valid only when `kurs` is set
    QString podstawa;
};

// The whole computation; the dates must be calendar dates and the amount positive.
WynikRekompensaty WyliczRekompensate(qint64 kwotaGrosze, const QString &dataTransakcji,
                                     const QString &terminZaplaty, const KursyEuro &kursy);
