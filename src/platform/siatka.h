// A string grid addressed as (column, row) like the program's grids. A grid with a fixed header row
// shows it as a real frozen header that never scrolls nor takes the cursor, yet callers still
// address it as row 0 and the data rows from 1, so they never translate row numbers.
// A grid whose table is built later keeps its cells, text colour, current cell and fixed row and
// column itself until `dolacz` hands them to the table.
#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

class QLineEdit;
class QObject;
class QTableWidget;

class SiatkaTekstowa
{
public:
    explicit SiatkaTekstowa(QTableWidget *tabela = nullptr);
    // No table yet: `kolumny` x `wiersze` cells as callers address them, row 0 included.
    SiatkaTekstowa(int kolumny, int wiersze);
    // Gives the kept state to the table, which must have the same cells; from then on the grid is
    // the table's. Once only.
    void dolacz(QTableWidget *tabela);

    QString komorka(int kolumna, int wiersz) const;
    void ustawKomorke(int kolumna, int wiersz, const QString &tekst);
    int kolumny() const;
    int wiersze() const;
    // Row of the cell cursor; `domyslny` when there is none.
    int biezacyWiersz(int domyslny) const;
    void ustawBiezacaKomorke(int kolumna, int wiersz);
    void ustawKolorTekstu(const QColor &kolor);
    QColor kolorTekstu() const;
    // Row 0 becomes the frozen header (the grid's first row is taken for it); column 0 becomes
    // fixed cells (not editable, grey). Call once, before the grid is filled.
    void ustawStale(bool wiersz0, bool kolumna0, const QColor &tlo = QColor(238, 238, 238));
    QTableWidget *tabela() const { return m_tabela; }

private:
    struct Stale
    {
        bool wiersz0 = false;
        bool kolumna0 = false;
        QColor tlo;
    };

    QTableWidget *m_tabela;
    bool m_naglowek = false; // read from the grid once: the state refresh reads 1000 cells a tick
    // Kept while there is no table.
    int m_kolumny = 0;
    int m_wiersze = 0;
    QList<QString> m_komorki; // row by row
    QColor m_kolor;
    int m_biezacaKolumna = -1;
    int m_biezacyWiersz = -1;
    std::optional<Stale> m_stale;
};

// What a key filter does with one typed character: keep it, change it, or swallow it (nullopt).
using RegulaKlawisza = std::function<std::optional<QChar>(QChar)>;

// The rule applied to every character of a text; swallowed characters are dropped.
QString FiltrujTekst(const RegulaKlawisza &regula, const QString &tekst);

// An amount field's reader of pasted text: the amount with "." as its only separator, or nullopt for
// a text it does not read as an amount.
using OdczytKwoty = std::function<std::optional<QString>(const QString &)>;
// A date field's reader: the date as the field holds it, or nullopt for a text it does not read as one.
using OdczytDaty = std::function<std::optional<QString>(const QString &)>;
// What Alt+Down does in a date field: pops up a calendar under the edit.
using WyborDaty = std::function<void(QLineEdit *)>;

// Installs a key filter on an edit, or on a grid and every cell editor it opens (whose text then
// reaches the cell at every keystroke). The rule judges printable characters only: Delete, Ctrl keys
// and the other editing keys keep their meaning. Text pasted or dropped into an edit passes the rule
// too. On a grid, Delete clears the selected cells, Ctrl+C copies them as tab-separated rows (each
// without padding), Ctrl+X cuts them and Ctrl+V pastes such rows from the current cell on, each
// cell read by its column's rules.
// With `odczytKwoty` the field holds amounts: pasted or dropped text (each pasted cell of a grid) is
// read by it first, a second decimal point is refused as it is typed, and a copy leaves out padding.
void UstawFiltrKlawiszy(QObject *kontrolka, RegulaKlawisza regula, OdczytKwoty odczytKwoty = {});

// The same for a date field, or for the columns `kolumny` of a grid (which keeps its other rules):
// pasted or dropped text, and the whole text after a character typed or text pasted, is read by
// `odczytDaty` (a date typed in another form becomes the field's as its last character goes in);
// Alt+Down calls `wyborDaty`.
void UstawFiltrDaty(QObject *kontrolka, RegulaKlawisza regula, OdczytDaty odczytDaty, WyborDaty wyborDaty,
                    const QList<int> &kolumny = {});

// A read-only result: the mouse gives it the focus (Tab passes it by), focus and a double click
// select its value, and Ctrl+C and the context menu copy the value without the blanks that pad it.
void UstawPoleWyniku(QLineEdit *pole);

// Ctrl+C of a grid without a key filter copies its selected cells as tab-separated rows.
void UstawKopiowanieSiatki(QTableWidget *tabela);

// A grid whose cell editors write their text into the cell at every keystroke.
void ZapisujKomorkiPrzyPisaniu(QTableWidget *tabela);

// "," becomes "."; only the characters of `dozwolone` and backspace pass.
RegulaKlawisza RegulaZnakow(const QString &dozwolone);
