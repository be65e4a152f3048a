// A string grid addressed as (column, row) like the program's grids; a grid with a fixed header
// row keeps it as row 0, so callers never translate row numbers.
#pragma once

#include <QColor>
#include <QString>
#include <functional>
#include <optional>

class QObject;
class QTableWidget;

class SiatkaTekstowa
{
public:
    explicit SiatkaTekstowa(QTableWidget *tabela = nullptr) : m_tabela(tabela) {}

    QString komorka(int kolumna, int wiersz) const;
    void ustawKomorke(int kolumna, int wiersz, const QString &tekst);
    int kolumny() const;
    int wiersze() const;
    // Row of the cell cursor; `domyslny` when there is none.
    int biezacyWiersz(int domyslny) const;
    void ustawKolorTekstu(const QColor &kolor);
    QColor kolorTekstu() const;
    // Row 0 and/or column 0 shown as fixed header cells (not editable, grey).
    void ustawStale(bool wiersz0, bool kolumna0, const QColor &tlo = QColor(238, 238, 238));
    QTableWidget *tabela() const { return m_tabela; }

private:
    QTableWidget *m_tabela;
};

// What a key filter does with one typed character: keep it, change it, or swallow it (nullopt).
using RegulaKlawisza = std::function<std::optional<QChar>(QChar)>;

// Installs a key filter on an edit, or on a grid and every cell editor it opens (whose text then
// reaches the cell at every keystroke).
void UstawFiltrKlawiszy(QObject *kontrolka, RegulaKlawisza regula);

// A grid whose cell editors write their text into the cell at every keystroke.
void ZapisujKomorkiPrzyPisaniu(QTableWidget *tabela);

// "," becomes "."; only the characters of `dozwolone` and backspace pass.
RegulaKlawisza RegulaZnakow(const QString &dozwolone);
