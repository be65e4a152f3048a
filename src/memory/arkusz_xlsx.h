// A table written as a spreadsheet file (XLSX) through libxlsxwriter, so that a spreadsheet opens it
// as numbers, dates and texts whatever its locale: a bold header row, typed cells, and a totals row
// whose chosen columns add up with formulas. Window-free: any window builds a TabelaArkusza and calls
// EksportujXlsx (or EksportujXlsxZDialogu of memory/dialogi_zestawienia.h).
#pragma once

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

struct KomorkaArkusza
{
    enum class Rodzaj { Pusta, Tekst, Kwota, Data, Liczba };
    Rodzaj rodzaj = Rodzaj::Pusta;
    QString tekst;
    qint64 wartosc = 0; // grosze of an amount, or the whole number
    QDate data;

    static KomorkaArkusza Pusta() { return {}; }
    static KomorkaArkusza Tekst(const QString &t) { return {Rodzaj::Tekst, t, 0, {}}; }
    // Shown as "# ##0,00" in a Polish spreadsheet.
    static KomorkaArkusza Kwota(qint64 grosze) { return {Rodzaj::Kwota, {}, grosze, {}}; }
    // Years 1900 to 9999, which spreadsheets count; another date is written as its text.
    static KomorkaArkusza Data(const QDate &d) { return {Rodzaj::Data, {}, 0, d}; }
    static KomorkaArkusza Liczba(qint64 n) { return {Rodzaj::Liczba, {}, n, {}}; }
    bool operator==(const KomorkaArkusza &) const = default;
};

struct TabelaArkusza
{
    QString nazwaArkusza; // at most 31 characters, none of the characters [ ] : * ? / and backslash
    QStringList naglowki;
    QList<QList<KomorkaArkusza>> wiersze;
    // Columns (from 0) whose amounts or numbers the totals row adds up; none: no totals row. A table
    // without rows has no totals row either.
    QList<int> kolumnySum;
    QString podpisSumy = QStringLiteral("Razem"); // in the first column, unless that one is summed
};

// The file's bytes. Throws BladProgramu when the library cannot build it.
QByteArray ZbudujXlsx(const TabelaArkusza &tabela);
// Writes ZbudujXlsx atomically: a failed write throws BladWeWy and leaves the previous file whole.
void EksportujXlsx(const QString &sciezka, const TabelaArkusza &tabela);

