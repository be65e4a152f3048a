// The rate-table store over one base folder: creating the missing files, reading and saving the
// tables, their colours and the friendly names. No window: the main window copies cells in and out.
#pragma once

#include "tables/pliki_tabel.h"

#include <QColor>
#include <QString>

class MagazynTabel
{
public:
    explicit MagazynTabel(QString katalogBazy) : m_katalog(std::move(katalogBazy)) {}

    const QString &katalog() const { return m_katalog; }
    // Absolute path of one of the relative names of pliki_tabel.h.
    QString plik(const QString &wzgledna) const;

    // Each creates only the files that do not exist, with their defaults: black, an empty table, and
    // names with only slot 2 set. Existing files are never touched.
    void UtworzBrakujaceKolory() const;
    void UtworzBrakujaceNazwy() const;
    void UtworzBrakujaceTabele() const;

    bool IstniejeKolor(int numer) const;
    QColor CzytajKolor(int numer) const;
    void ZapiszKolor(int numer, const QColor &kolor) const;

    NazwyTabel CzytajNazwy() const;
    // Returns the names as stored: cut to 30 characters, slot 2 fixed.
    NazwyTabel ZapiszNazwy(const NazwyTabel &nazwy) const;

    TabelaOdsetek CzytajTabele(int numer) const;
    // Cells are stored cut to 11 characters; the file is always one whole record.
    void ZapiszTabele(int numer, const TabelaOdsetek &tabela) const;

private:
    QString m_katalog;
};

// The Lp cell of row `wiersz` (1..200): its number when the from-date has exactly 10 characters, or
// with `lpDlaKazdejDaty` when it is not empty; empty otherwise.
QString NumerWiersza(const TabelaOdsetek &tabela, int wiersz, bool lpDlaKazdejDaty = false);
