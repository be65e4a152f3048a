// The interest computation of the main window without the window: interest from a principal
// (sb16), principal from a total (sb17) and the payment simulation (sb13).
// The window copies its edits and labels into StanOkna, calls one of the three operations and copies
// StanOkna back; the engine writes it exactly as the handlers write the controls. A BladArytmetyczny
// (zero day-count base) propagates out; StanOkna and WynikWyliczenia already show the failed run then.
#pragma once

#include <QString>
#include <QVector>
#include <optional>

inline constexpr int LiczbaWierszyTabeli = 200;   // rows of the grid `od`
inline constexpr int LiczbaPozycjiRozbicia = 200; // entries of RozbicieWyliczenia
inline constexpr int DlugoscPolaPozycji = 20;     // each text of a PozycjaWyliczenia
inline constexpr int MaksymalnaLiczbaKrokowSymulacji = 36600;

// Captions, prompts and messages, for the window glue and the tests.
namespace TekstyWyliczen {
inline const QString TytulUwaga = QStringLiteral("Uwaga !");
inline const QString TytulStawki = QStringLiteral("Razarad umowne");
// The rate is per day: a yearly rate typed here would claim 365 times too much.
inline const QString ZachetaStawki =
    QStringLiteral("Podaj dzienną stawkę procentową\r(procent za jeden dzień, np. 0.05 - nie stawkę roczną)");
inline const QString TytulPytania = QStringLiteral("Pytanie");
inline const QString TytulSymulacji = QStringLiteral("Symulacja");
inline const QString ZachetaSymulacji = QStringLiteral("Podaj kwotę jaką dysponujesz na spłatę odsetek");
inline const QString TytulRaportu = QStringLiteral("Informacja o wyliczeniu symulacyjnym odsetek");
inline const QString TytulPostepu = QStringLiteral("Wyliczanie odsetek");
inline const QString TrwaWyliczanie =
    QStringLiteral("Trwa wyliczanie odsetek. Przerwij (albo Esc) kończy je bez zmian w oknie.");

inline const QString ZlyFormatDaty =
    QStringLiteral("Wpis w polu daty nie jest zgodny z formatem RRRR-MM-DD.");
inline const QString ZlyZakresDat = QStringLiteral("Błędnie podany zakres dat.");
inline const QString BrakDatyPoczatkowej =
    QStringLiteral("Podana data początkowa nie występuje w tabeli odsetek.");
inline const QString BrakDatyKoncowej = QStringLiteral("Podana data końcowa nie występuje w tabeli odsetek.");
// A table without a single dated row (every table on a first start) can give no rate for any date.
inline const QString PustaTabela = QStringLiteral(
    "Wybrana tabela odsetek jest pusta - nie ma w niej żadnej stawki.\r"
    "Wypełnij ją stawkami z menu „Dodatki” → „Stawki urzędowe” (na przykład „Odsetki ustawowe za "
    "opóźnienie”) albo wpisz stawki do tabeli i zapisz ją.");
// "Wylicz kwotę z odsetek" with nothing to split.
inline const QString BrakKwotyRazem =
    QStringLiteral("Wpisz w polu „Razem” kwotę należności razem z odsetkami - z niej zostaną wyliczone "
                   "należność główna i odsetki.");
inline const QString TabelaNieuporzadkowana =
    QStringLiteral("Tabela odsetek nie jest uporządkowana według dat.");
inline const QString SymulacjaPrzerwana =
    QStringLiteral("Symulacja przerwana: kwota wystarcza na ponad 36600 dni.");
// Shown by the window's "Do pamięci" when WynikDostepny is false.
inline const QString BrakWynikuDoPamieci =
    QStringLiteral("Brak wyniku wyliczenia do umieszczenia w pamięci.");
// Shown when a printout is asked for a result whose inputs have changed since.
inline const QString BrakWynikuDoWydruku = QStringLiteral(
    "Brak aktualnego wyniku wyliczenia do wydruku.\rDane zmieniono po wyliczeniu: wylicz odsetki ponownie.");
} // namespace TekstyWyliczen

// One period of a table calculation; every text at most 20 characters (longer ones are cut).
struct PozycjaWyliczenia
{
    QString Kwota, DataOd, DataDo, Stawka, Dni, RazaradOkresu;

    bool Pusta() const { return Kwota.isEmpty(); }
};

struct WynikWyliczenia
{
    quint8 RodzajWyliczenia = 1; // 1: interest from a principal, 2: principal from a total
    bool BladWyliczenia = false; // the last run stopped with a message (or an arithmetic error)
    bool WynikDoPamieci = false; // set by every run, cleared by the results memory
    // True only after a run that produced a result, so a failed run leaves nothing to store.
    bool WynikDostepny = false;
    double NaleznoscGlowna = 0;
    double LacznieRazarad = 0;
    qint32 LacznieDniZwloki = 0;
    QVector<PozycjaWyliczenia> RozbicieWyliczenia = QVector<PozycjaWyliczenia>(LiczbaPozycjiRozbicia);
};

// Grid columns 0..3 of one row of the grid `od`, as shown (unsaved edits included).
struct WierszTabeli
{
    QString odDaty, doDaty, liczbaDni, stawka;

    bool operator==(const WierszTabeli &) const = default;
};

// The edits and labels of the main window that the calculations read and write.
struct StanOkna
{
    QString kwota, oddnia, dodnia, naleznoscgl, kwotaodsetek, razem;
    QString Label11, Label12, Label13, Label14;
    bool umowne = false;        // r2 checked
    bool kapitalizacja = false; // kp2 checked (kp1 otherwise)
};

// Thrown out of a calculation that the user stopped through DialogiWyliczen::Postep. The state and the
// result are then half-written: the caller puts back what it had before the run.
struct WyliczeniePrzerwane
{
};

// The modal boxes of the calculations; the window shows them, tests script them.
class DialogiWyliczen
{
public:
    virtual ~DialogiWyliczen() = default;
    // Called every few milliseconds of a long run, with `zrobione` of `razem` (days of day-by-day
    // work, or the steps of a simulation); false stops the run with WyliczeniePrzerwane.
    virtual bool Postep(qint64 zrobione, qint64 razem)
    {
        (void)zrobione;
        (void)razem;
        return true;
    }
    // Input box TytulStawki / ZachetaStawki, empty at start; nullopt on Cancel.
    virtual std::optional<QString> PytajStawke() = 0;
    // Box TytulPytania with Yes and No, for a daily rate above 1 % (PytanieOStawke); true on Yes.
    virtual bool PotwierdzStawke(const QString &pytanie) = 0;
    // Input box TytulSymulacji / ZachetaSymulacji, empty at start; nullopt on Cancel.
    virtual std::optional<QString> PytajKwoteSymulacji() = 0;
    // Box TytulUwaga with OK, no icon.
    virtual void Uwaga(const QString &tekst) = 0;
    // Box TytulRaportu with OK, no icon.
    virtual void Raport(const QString &tekst) = 0;
};

// The question asked before a contractual daily rate (in percent, as read) above 1 % a day is used:
// most likely a yearly rate typed as a daily one. Empty when no question is needed.
QString PytanieOStawke(double stawkaProcent);

// No row has a from-date: no date can be found in the table.
bool TabelaPusta(const QVector<WierszTabeli> &tabela);

// The first row (1..200) whose from-date is not empty and from-date <= data <= upper bound (its
// to-date, or zastepczaDataDo when that is empty), in text order; nullopt when none.
std::optional<int> ZnajdzWiersz(const QVector<WierszTabeli> &tabela, const QString &data,
                                const QString &zastepczaDataDo);

// The simulation's reports: the sum covers oddnia..data; the sum does not cover even oddnia alone
// (`odsetki` as shown). `koniec` is the date the user had in "Do daty": the report names a change.
QString RaportSymulacji(const QString &kwotaSplaty, const QString &kwota, const QString &oddnia,
                        const QString &data, const QString &koniec);
QString RaportBrakuPokrycia(const QString &kwotaSplaty, const QString &kwota, const QString &oddnia,
                            const QString &odsetki, const QString &koniec);

// sb16 "Wylicz odsetki od kwoty".
void WyliczRazaradOdKwoty(StanOkna &stan, WynikWyliczenia &wynik, const QVector<WierszTabeli> &tabela,
                          const QString &dataDzisiejsza, DialogiWyliczen &dialogi);

// sb17 "Wylicz kwotę z odsetek". An empty `razem` is a message (BrakKwotyRazem) and leaves no result.
void WyliczKwoteZOdsetek(StanOkna &stan, WynikWyliczenia &wynik, const QVector<WierszTabeli> &tabela,
                         const QString &dataDzisiejsza, DialogiWyliczen &dialogi);

// sb13 "Symulacja": end dates from oddnia on, one day at a time, until the interest exceeds the sum
// or the end date that was in `dodnia` is reached. The report names the last end date whose interest
// does not exceed the sum (the one-day range counts) and the window shows that calculation, with that
// date in `dodnia`; when not even one day is covered, the report says so over the one-day calculation.
// Bounded to ranges of 36600 days; a contractual rate is asked once.
// Does nothing when `kwota` or `oddnia` is empty (the window disables the button then). An empty table
// is said before the sum is asked for.
void SymulujSplate(StanOkna &stan, WynikWyliczenia &wynik, const QVector<WierszTabeli> &tabela,
                   const QString &dataDzisiejsza, DialogiWyliczen &dialogi);
