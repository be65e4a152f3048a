// Invoices from a CSV file as accounting programs and spreadsheets export it (read by CzytnikCsv: the
// separator, each line's encoding, quoted fields). A header row is recognised by its Polish or English
// column names, exact names before partial ones; without one the columns are number, amount, due date,
// payment date, transaction date. The user may assign any column to any field, and that assignment is
// kept per header. Reading stops once the list's 500 rows are read, after one more record that tells the
// file has more. Every row is either read, with its texts as the invoice list holds them, or refused
// with its line number and the reason.
#pragma once

#include "documents/czytnik_csv.h"
#include "documents/faktury.h"
#include "documents/kolumny_csv.h"

#include <QByteArray>
#include <QString>
#include <QVector>
#include <functional>
#include <optional>

// The fields in the list's order: "Nr faktury", "Kwota", "Termin płatności", "Data zapłaty",
// "Data transakcji".
enum PoleFaktury { PoleNumer, PoleKwota, PoleTermin, PoleZaplata, PoleTransakcja, LiczbaPolFaktury };
const QVector<PoleCsv> &PolaFaktur();
// The kind of import under which the assignments are kept.
inline const QString RodzajImportuFaktur = QStringLiteral("faktury");

inline constexpr qint64 NajwiekszyPlikImportu = 16 * 1024 * 1024;

struct WierszImportu
{
    int linia = 0; // the line of the file the row starts on, from 1
    // The amount as "1234.56", dates as "RRRR-MM-DD", the number trimmed.
    Faktura faktura;
};

struct BladImportu
{
    int linia = 0;
    QString powod;
};

enum class ZrodloPrzypisania { Naglowek, Kolejnosc, Zapamietane, Uzytkownika };

struct OpcjeImportu
{
    // The user's assignment (a column per field, -1 none) and whether the first row is a header;
    // otherwise what is kept for the header, else what its names say.
    std::optional<QVector<int>> przypisanie;
    std::optional<bool> naglowek;
    // The assignments kept per header (nothing kept when null).
    const PrzypisaniaKolumn *zapamietane = nullptr;
    int limit = LiczbaFaktur; // rows read, and rows refused, before reading stops
    qint64 najwiecejBajtow = NajwiekszyPlikImportu;
    CzytnikCsv::Postep postep;
};

struct WynikImportu
{
    QVector<WierszImportu> wiersze;
    QVector<BladImportu> bledy;
    QString kodowanie; // "UTF-8", "Windows-1250", or both with the lines read as Windows-1250
    QChar separator;
    bool naglowek = false;
    int liniaNaglowka = 0;
    QStringList kolumny;      // the header's names, or "Kolumna 1", ... for the widest row read
    QVector<int> przypisanie; // per field its column, or -1
    ZrodloPrzypisania zrodlo = ZrodloPrzypisania::Kolejnosc;
    QString kluczNaglowka;  // empty without a header
    QString brakKolumny;    // a needed field without a column: nothing was read
    bool wiecej = false;    // the file has more rows than the limit: reading stopped there
    bool uciety = false;    // only the first NajwiekszyPlikImportu bytes were read
    bool przerwany = false; // stopped by the user
    QString blad;           // why nothing could be read at all (no separator)
};

WynikImportu CzytajFakturyCsv(const QByteArray &dane, const OpcjeImportu &opcje = {});

// Throws BladProgramu when the file cannot be read: a folder, a FIFO or a device is named as not a
// regular file (and nothing blocks).
WynikImportu ImportujFakturyCsv(const QString &sciezka, const OpcjeImportu &opcje = {});
