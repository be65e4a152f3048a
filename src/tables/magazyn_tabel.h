// The rate-table store over one base folder: creating the missing files, reading and saving the
// tables, their colours and the friendly names. No window: the main window copies cells in and out.
// Several workstations may share the folder: every write holds the folder's lock (BlokadaZapisu), and
// a save writes only over the file as its caller last saw it.
#pragma once

#include "platform/blokada.h"
#include "platform/pliki.h"
#include "tables/pliki_tabel.h"

#include <QColor>
#include <QString>
#include <QStringList>
#include <optional>

class MagazynTabel
{
public:
    explicit MagazynTabel(QString katalogBazy) : m_katalog(std::move(katalogBazy)) {}

    const QString &katalog() const { return m_katalog; }
    // Absolute path of one of the relative names of pliki_tabel.h.
    QString plik(const QString &wzgledna) const;

    // Each creates only the files that do not exist, with their defaults: black, an empty table, and
    // names with only slot 2 set. Existing files are never touched, nor one another workstation makes
    // at the same moment.
    void UtworzBrakujaceKolory() const;
    void UtworzBrakujaceNazwy() const;
    void UtworzBrakujaceTabele() const;

    // Each reader gives, in `stan`, the file as read; each writer writes only when the file is still
    // `oczekiwany` (nullopt: whatever it is) and returns the file as written or as found.
    bool IstniejeKolor(int numer) const;
    QColor CzytajKolor(int numer, StanPliku *stan = nullptr) const;
    WynikZapisu ZapiszKolor(int numer, const QColor &kolor, const std::optional<StanPliku> &oczekiwany) const;

    NazwyTabel CzytajNazwy(StanPliku *stan = nullptr) const;
    // The names file as it is now, to compare with what was read.
    StanPliku StanNazw() const;
    // Stored cut to 30 characters with slot 2 fixed (NazwyTabel::jakZapisane).
    WynikZapisu ZapiszNazwy(const NazwyTabel &nazwy, const std::optional<StanPliku> &oczekiwany) const;

    TabelaOdsetek CzytajTabele(int numer, StanPliku *stan = nullptr) const;
    // Cells are stored cut to 11 characters; the file is always one whole record.
    WynikZapisu ZapiszTabele(int numer, const TabelaOdsetek &tabela,
                             const std::optional<StanPliku> &oczekiwany) const;

private:
    void UtworzBrakujace(const QStringList &wzgledne, const QByteArray &rekord) const;
    WynikZapisu Zapisz(const QString &wzgledna, const QByteArray &rekord,
                       const std::optional<StanPliku> &oczekiwany) const;

    QString m_katalog;
};

// The Lp cell of row `wiersz` (1..200): its number when the from-date has exactly 10 characters, or
// with `lpDlaKazdejDaty` when it is not empty; empty otherwise.
QString NumerWiersza(const TabelaOdsetek &tabela, int wiersz, bool lpDlaKazdejDaty = false);

// What the user would lose when another workstation's version replaces theirs: the rows of `moja` that
// differ from `odczytana` (the table as the user read it), "wiersz N: od | do | dni | stawka".
QStringList ZmienioneWiersze(const TabelaOdsetek &odczytana, const TabelaOdsetek &moja);
