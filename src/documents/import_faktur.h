// Invoices from a CSV file as accounting programs and spreadsheets export it: the separator (";", ","
// or a tab) and the encoding (UTF-8 with or without BOM, else Windows-1250) are detected, a header row
// is recognised by its Polish or English column names (without one the columns are number, amount, due
// date, payment date, transaction date), fields may be quoted. Every row is either read, with its
// texts as the invoice list holds them, or refused with its line number and the reason.
#pragma once

#include "documents/faktury.h"

#include <QByteArray>
#include <QString>
#include <QVector>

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

struct WynikImportu
{
    QVector<WierszImportu> wiersze;
    QVector<BladImportu> bledy;
    QString kodowanie; // "UTF-8" or "Windows-1250"
    QChar separator;
    bool naglowek = false;
    QString blad; // why nothing could be read at all (no separator, a header without a needed column)
};

inline constexpr qint64 NajwiekszyPlikImportu = 16 * 1024 * 1024;

WynikImportu CzytajFakturyCsv(const QByteArray &dane);

// The file: a regular one of at most NajwiekszyPlikImportu bytes. Throws BladWeWy when it cannot be
// read (a folder or a FIFO counts as a missing file), BladProgramu when it is too large.
WynikImportu ImportujFakturyCsv(const QString &sciezka);

// "średnik", "przecinek", "tabulator".
QString NazwaSeparatora(QChar separator);
