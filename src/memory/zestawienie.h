// The summary shown in the grid `pam` (rows 1..500, seven columns), its file of one fixed record
// and its semicolon-separated export for spreadsheets. Window-free: the window copies its grid
// into a Zestawienie and back.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

class Zestawienie
{
public:
    static constexpr int LiczbaKolumn = 7;    // Lp, Należność, Od dnia, Do dnia, Razarad, Ile dni, Uwagi
    static constexpr int LiczbaWierszy = 500; // data rows 1..500; the grid's header row 0 is not kept here

    Zestawienie();

    // kolumna 0..6, wiersz 1..500, numbered as in the grid; anything else throws std::out_of_range.
    const QString &komorka(int kolumna, int wiersz) const;
    void ustawKomorke(int kolumna, int wiersz, const QString &tekst);

    // A row is in use when its "Lp" cell is not empty; only such rows are exported and printed.
    bool wierszWUzyciu(int wiersz) const { return !komorka(0, wiersz).isEmpty(); }

    void wyczyscWiersz(int wiersz);
    void wyczysc();

    bool operator==(const Zestawienie &) const = default;

private:
    static qsizetype indeks(int kolumna, int wiersz);
    QList<QString> m_komorki;
};

// Header texts of the grid `pam`, column 0..6.
QString NaglowekKolumny(int kolumna);

// The summary file: seven columns one after another, each as 501 text fields of 50 characters
// (length byte + 50 bytes of Windows-1250); field 501 is written empty and ignored on reading.
namespace PlikZestawienia {
inline constexpr int DlugoscTekstu = 50;
inline constexpr int RozmiarPola = DlugoscTekstu + 1;
inline constexpr int PolWKolumnie = 501;
inline constexpr int RozmiarKolumny = PolWKolumnie * RozmiarPola;                 // 25551
inline constexpr int RozmiarRekordu = Zestawienie::LiczbaKolumn * RozmiarKolumny; // 178857

// Offset of the field of column 0..6, row 1..501.
constexpr int Pozycja(int kolumna, int wiersz)
{
    return kolumna * RozmiarKolumny + (wiersz - 1) * RozmiarPola;
}
} // namespace PlikZestawienia

QByteArray ZbudujRekordZestawienia(const Zestawienie &z);
Zestawienie ZestawienieZRekordu(const QByteArray &rekord);

// Writes the file atomically: a failed write throws BladWeWy and leaves the previous file whole.
void ZapiszZestawienie(const QString &sciezka, const Zestawienie &z);
// Reads one record into a new summary; throws BladWeWy ("Read beyond end of file" for a short file),
// so a caller that assigns the result only on return keeps its grid on failure.
Zestawienie CzytajZestawienie(const QString &sciezka);

// The export's header: "Lp", "Kwota", "Od dnia", "Do dnia", "Razarad", "Liczba dni", "Uwagi".
QStringList NaglowkiEksportu();

// The export text in Windows-1250, CR LF after every line: the header line, then each row in use
// with its seven cells joined by ";" exactly as they stand, but for a cell TekstCsv below quotes or
// marks as text.
QByteArray TekstCsv(const Zestawienie &z);
// Writes TekstCsv atomically; throws BladWeWy on failure.
void EksportujCsv(const QString &sciezka, const Zestawienie &z);

// The same export for any table: each line's cells joined by ";" as they stand, in Windows-1250,
// CR LF after every line (the first line is the caller's header). A cell holding ";", a quote sign or
// a line break would split or shift its line in a spreadsheet: it is put in quotes, its quote signs
// doubled. A text a spreadsheet would run as a formula (first "=", "+", "-", "@", a tab or a carriage
// return) gets a leading apostrophe; a number such as "-5.00" never does. Every other cell is written
// as it stands.
QByteArray TekstCsv(const QList<QStringList> &linie);
void EksportujCsv(const QString &sciezka, const QList<QStringList> &linie);
