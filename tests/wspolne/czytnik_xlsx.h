// A small reader of the spreadsheet files the program writes, written from the file format alone: the
// zip's parts, and the cells of the first sheet with their values, formulas and formats.
#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

// The part of that name, inflated; empty when the zip lacks it or is damaged.
QByteArray CzescZip(const QByteArray &zip, const QString &nazwa);

struct KomorkaXlsx
{
    QString typ;     // "s" a shared text, "n" or empty a number, "str" a formula's text
    QString wartosc; // the text, or the number as written
    QString wzor;    // a formula, without "="
    QString format;  // the number format's code ("General", "#,##0.00", "yyyy-mm-dd", …)
    bool gruba = false;
};

// The cells of xl/worksheets/sheet1.xml by their names ("B2").
QMap<QString, KomorkaXlsx> KomorkiArkusza(const QByteArray &xlsx);
// The day number a spreadsheet stores for a date (1900 date system).
qint64 NumerDnia(int rok, int miesiac, int dzien);
