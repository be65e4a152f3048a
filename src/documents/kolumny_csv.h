// Which column of a CSV file holds which field of an import: recognised from the header's names, or
// assigned by the user and kept per header in a small file of the data folder, so the next file with
// the same header is read the same way. The fields are the importer's own (the invoices' five, later a
// bank statement's); the kinds keep their assignments apart in one file.
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>

struct PoleCsv
{
    QString id;             // stable name in the settings file ("kwota")
    QString nazwa;          // as the user sees it ("Kwota")
    QStringList nazwy;      // exact names, normalised; the first is the field's own
    QStringList czesci;     // words that make a partial name when a header contains them
    QStringList wykluczone; // words that keep a header from being a partial name ("netto")
};

// Lower case, Polish letters without their marks, punctuation as blanks, single blanks.
QString ZnormalizowanaNazwa(const QString &nazwa);

// For each field its column in `naglowek`, or -1. The field's own name wins over its other exact
// names, which win over partial ones; among equals the leftmost column; each column goes to one field.
// `rozpoznane` gets how many fields found a column.
QVector<int> RozpoznajKolumny(const QVector<PoleCsv> &pola, const QStringList &naglowek,
                              int *rozpoznane = nullptr);

// The header's key: a hash of its normalised names, so the same export is known again whatever its
// letter case, marks or blanks.
QString KluczNaglowka(const QStringList &naglowek);

// The assignments users made, per kind of import and header key: for each field id a column.
class PrzypisaniaKolumn
{
public:
    static constexpr int NajwiecejWpisow = 200;
    // Under the data folder, beside the debtors' files.
    static inline const QString NazwaPliku = QStringLiteral("\\RAZARAD\\kolumny_csv.txt");

    // A missing or damaged file gives none (it only remembers choices; every line stands alone).
    static PrzypisaniaKolumn Wczytaj(const QString &plik);
    static PrzypisaniaKolumn ZTekstu(const QByteArray &tekst);
    QByteArray doTekstu() const;

    // The columns of the fields, in their order; nullopt when nothing is kept for this header.
    std::optional<QVector<int>> dla(const QString &rodzaj, const QString &klucz,
                                    const QVector<PoleCsv> &pola) const;
    void ustaw(const QString &rodzaj, const QString &klucz, const QVector<PoleCsv> &pola,
               const QVector<int> &kolumny);

    // Adds this assignment to the file as it is now, under the folder's lock, written atomically;
    // the newest first, at most NajwiecejWpisow kept. Throws BladProgramu when it cannot be written.
    static void Zapamietaj(const QString &plik, const QString &rodzaj, const QString &klucz,
                           const QVector<PoleCsv> &pola, const QVector<int> &kolumny);

private:
    struct Wpis
    {
        QString rodzaj, klucz;
        QHash<QString, int> kolumny;
    };
    QVector<Wpis> m_wpisy; // the newest first
};
