#include "documents/import_faktur.h"

#include "calc/liczby.h"
#include "platform/bledy.h"
#include "platform/pliki.h"
#include "platform/pole_tekstowe.h"

#include <QHash>
#include <QStringDecoder>
#include <algorithm>
#include <array>
#include <map>

namespace {

enum Kolumna { Numer, Kwota, Termin, Zaplata, Transakcja, LiczbaKolumn };

struct Rekord
{
    int linia = 0;
    QStringList pola;
};

struct Podzial
{
    QVector<Rekord> rekordy;
    int niezamknietyOd = 0; // the line of a quoted field left open at the end of the text, or 0
};

// Records split at line ends outside quotes. A field that starts with a quote (blanks before it
// allowed) runs to the closing quote, a doubled quote inside standing for one.
Podzial Podziel(const QString &t, QChar separator, int najwiecej = -1)
{
    Podzial wynik;
    int linia = 1;
    Rekord rekord{1, {}};
    QString pole;
    bool wCudzyslowie = false, cytowane = false;
    const qsizetype n = t.size();
    const auto koniecRekordu = [&] {
        rekord.pola << pole;
        wynik.rekordy << rekord;
        pole.clear();
        cytowane = false;
        rekord = Rekord{linia, {}};
    };
    for (qsizetype i = 0; i < n; ++i) {
        const QChar z = t.at(i);
        if (wCudzyslowie) {
            if (z == QLatin1Char('"')) {
                if (i + 1 < n && t.at(i + 1) == QLatin1Char('"')) {
                    pole += z;
                    ++i;
                } else {
                    wCudzyslowie = false;
                }
                continue;
            }
            if (z == QLatin1Char('\n') ||
                (z == QLatin1Char('\r') && (i + 1 >= n || t.at(i + 1) != QLatin1Char('\n'))))
                ++linia;
            pole += z;
            continue;
        }
        if (z == QLatin1Char('"') && !cytowane && pole.trimmed().isEmpty()) {
            wCudzyslowie = cytowane = true;
            pole.clear();
            continue;
        }
        if (z == separator) {
            rekord.pola << pole;
            pole.clear();
            cytowane = false;
            continue;
        }
        if (z == QLatin1Char('\r') || z == QLatin1Char('\n')) {
            if (z == QLatin1Char('\r') && i + 1 < n && t.at(i + 1) == QLatin1Char('\n'))
                ++i;
            ++linia;
            koniecRekordu();
            if (najwiecej >= 0 && wynik.rekordy.size() >= najwiecej)
                return wynik;
            continue;
        }
        pole += z;
    }
    if (wCudzyslowie)
        wynik.niezamknietyOd = rekord.linia;
    if (!pole.isEmpty() || !rekord.pola.isEmpty() || cytowane)
        koniecRekordu();
    return wynik;
}

bool Pusty(const Rekord &r)
{
    return std::all_of(r.pola.cbegin(), r.pola.cend(),
                       [](const QString &p) { return p.trimmed().isEmpty(); });
}

// Lower case, Polish letters without their marks, punctuation as blanks, single blanks.
QString Znormalizowana(const QString &nazwa)
{
    QString wynik = MaleBezZnakow(nazwa);
    for (QChar &z : wynik)
        if (!z.isLetterOrNumber())
            z = QLatin1Char(' ');
    return wynik.simplified();
}

const QHash<QString, int> &NazwyKolumn()
{
    static const QHash<QString, int> nazwy = [] {
        const std::map<int, QStringList> slownik{
            {Numer,
             {"nr", "numer", "nr faktury", "numer faktury", "faktura", "nr fv", "nr dokumentu",
              "numer dokumentu", "dokument", "invoice", "invoice no", "invoice nr", "invoice number",
              "number", "document", "document no", "document number"}},
            {Kwota,
             {"kwota", "kwota brutto", "kwota faktury", "brutto", "wartosc", "wartosc brutto", "naleznosc",
              "do zaplaty", "kwota do zaplaty", "amount", "gross", "gross amount", "total", "value",
              "amount due"}},
            {Termin,
             {"termin", "termin platnosci", "termin zaplaty", "due", "due date", "date due", "payment due",
              "payment due date"}},
            {Zaplata,
             {"data zaplaty", "zaplacono", "data zaplacenia", "dzien zaplaty", "data wplaty", "paid",
              "paid on", "date paid", "paid date", "payment date"}},
            {Transakcja,
             {"data transakcji", "data zawarcia", "data zawarcia transakcji", "data zawarcia umowy",
              "data umowy", "transaction date", "date of transaction", "contract date"}},
        };
        QHash<QString, int> h;
        for (const auto &[kolumna, lista] : slownik)
            for (const QString &nazwa : lista)
                h.insert(nazwa, kolumna);
        return h;
    }();
    return nazwy;
}

// The column of each field of a header row (-1: not one of ours), and how many were recognised.
std::array<int, LiczbaKolumn> KolumnyNaglowka(const QStringList &pola, int *rozpoznane)
{
    std::array<int, LiczbaKolumn> miejsca;
    miejsca.fill(-1);
    *rozpoznane = 0;
    for (int i = 0; i < pola.size(); ++i) {
        const auto it = NazwyKolumn().constFind(Znormalizowana(pola[i]));
        if (it == NazwyKolumn().cend())
            continue;
        ++*rozpoznane;
        if (miejsca[*it] < 0)
            miejsca[*it] = i;
    }
    return miejsca;
}

const QChar Separatory[] = {QLatin1Char('\t'), QLatin1Char(';'), QLatin1Char(',')};

// The separator: the one that splits the first row into recognised column names, else the one whose
// most frequent field count over the first rows is the largest (the order above breaks ties).
QChar WykryjSeparator(const QString &tekst)
{
    QString probka = tekst.left(64 * 1024);
    for (const QChar s : Separatory) {
        const Podzial p = Podziel(probka, s, 1);
        int rozpoznane = 0;
        if (!p.rekordy.isEmpty())
            KolumnyNaglowka(p.rekordy.first().pola, &rozpoznane);
        if (rozpoznane >= 2)
            return s;
    }
    QChar najlepszy;
    int najwiecej = 1;
    for (const QChar s : Separatory) {
        const Podzial p = Podziel(probka, s, 60);
        std::map<int, int> ile;
        for (const Rekord &r : p.rekordy)
            if (!Pusty(r))
                ++ile[int(r.pola.size())];
        int moda = 0, czestosc = 0;
        for (const auto &[pola, razy] : ile)
            if (razy >= czestosc) {
                moda = pola;
                czestosc = razy;
            }
        if (moda > najwiecej) {
            najwiecej = moda;
            najlepszy = s;
        }
    }
    return najlepszy;
}

QString Dekoduj(QByteArray dane, QString &kodowanie)
{
    kodowanie = QStringLiteral("UTF-8");
    if (dane.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(dane.mid(3));
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString tekst = utf8.decode(dane);
    if (!utf8.hasError())
        return tekst;
    kodowanie = QStringLiteral("Windows-1250");
    return ZCp1250(dane);
}

QString Pole(const QStringList &pola, int indeks)
{
    return indeks >= 0 && indeks < pola.size() ? pola[indeks].trimmed() : QString();
}

} // namespace

QString NazwaSeparatora(QChar separator)
{
    if (separator == QLatin1Char('\t'))
        return QStringLiteral("tabulator");
    if (separator == QLatin1Char(','))
        return QStringLiteral("przecinek");
    return QStringLiteral("średnik");
}

WynikImportu CzytajFakturyCsv(const QByteArray &dane)
{
    WynikImportu wynik;
    QString tekst = Dekoduj(dane, wynik.kodowanie);
    // A spreadsheet's "sep=;" line names the separator.
    int pominieteLinie = 0;
    if (tekst.startsWith(QLatin1String("sep="), Qt::CaseInsensitive) && tekst.size() > 4 &&
        (tekst.size() == 5 || tekst.at(5) == QLatin1Char('\r') || tekst.at(5) == QLatin1Char('\n'))) {
        wynik.separator = tekst.at(4);
        const qsizetype koniec = tekst.indexOf(QLatin1Char('\n'));
        tekst = koniec < 0 ? QString() : tekst.mid(koniec + 1);
        pominieteLinie = 1;
    } else {
        wynik.separator = WykryjSeparator(tekst);
    }
    if (wynik.separator.isNull()) {
        wynik.blad = QStringLiteral("Nie rozpoznano separatora pól: plik powinien mieć kolumny rozdzielone "
                                    "średnikiem, przecinkiem lub tabulatorem.");
        return wynik;
    }

    const Podzial podzial = Podziel(tekst, wynik.separator);
    std::array<int, LiczbaKolumn> miejsca{Numer, Kwota, Termin, Zaplata, Transakcja};
    qsizetype pierwszy = 0;
    while (pierwszy < podzial.rekordy.size() && Pusty(podzial.rekordy[pierwszy]))
        ++pierwszy;
    if (pierwszy < podzial.rekordy.size()) {
        int rozpoznane = 0;
        const std::array<int, LiczbaKolumn> naglowek =
            KolumnyNaglowka(podzial.rekordy[pierwszy].pola, &rozpoznane);
        if (rozpoznane >= 2) {
            wynik.naglowek = true;
            const char *const brak[] = {"numerem faktury", "kwotą", "terminem płatności"};
            for (int k : {Numer, Kwota, Termin})
                if (naglowek[k] < 0) {
                    wynik.blad = QStringLiteral("W wierszu nagłówka (linia %1) brak kolumny z %2.")
                                     .arg(podzial.rekordy[pierwszy].linia + pominieteLinie)
                                     .arg(QString::fromUtf8(brak[k]));
                    return wynik;
                }
            miejsca = naglowek;
            ++pierwszy;
        }
    }

    const int potrzebne = wynik.naglowek ? 1 : 3;
    for (qsizetype i = pierwszy; i < podzial.rekordy.size(); ++i) {
        const Rekord &r = podzial.rekordy[i];
        const int linia = r.linia + pominieteLinie;
        if (Pusty(r))
            continue;
        if (!wynik.naglowek && r.pola.size() < potrzebne) {
            wynik.bledy.append(
                {linia, QStringLiteral("za mało pól (%1), potrzebne są co najmniej numer, kwota "
                                       "i termin płatności")
                            .arg(r.pola.size())});
            continue;
        }
        Faktura f;
        f.numer = Pole(r.pola, miejsca[Numer]);
        QString powod = f.numer.isEmpty() ? QStringLiteral("brak numeru faktury") : QString();
        qint64 grosze = 0;
        if (powod.isEmpty())
            powod = PowodKwoty(Pole(r.pola, miejsca[Kwota]), &grosze);
        if (powod.isEmpty())
            powod =
                PowodDaty(QStringLiteral("termin płatności"), Pole(r.pola, miejsca[Termin]), true, &f.termin);
        if (powod.isEmpty())
            powod =
                PowodDaty(QStringLiteral("data zapłaty"), Pole(r.pola, miejsca[Zaplata]), false, &f.zaplata);
        if (powod.isEmpty())
            powod = PowodDaty(QStringLiteral("data transakcji"), Pole(r.pola, miejsca[Transakcja]), false,
                              &f.transakcja);
        if (!powod.isEmpty()) {
            wynik.bledy.append({linia, powod});
            continue;
        }
        f.kwota = TekstGroszy(grosze);
        wynik.wiersze.append({linia, f});
    }
    if (podzial.niezamknietyOd > 0) {
        // The open quote swallowed the rest of the file: that record is not read as it stands.
        const int linia = podzial.niezamknietyOd + pominieteLinie;
        if (!wynik.wiersze.isEmpty() && wynik.wiersze.last().linia == linia)
            wynik.wiersze.removeLast();
        if (wynik.bledy.isEmpty() || wynik.bledy.last().linia != linia)
            wynik.bledy.append(
                {linia, QStringLiteral("cudzysłów otwarty w tej linii nie jest zamknięty do końca "
                                       "pliku")});
        else
            wynik.bledy.last().powod =
                QStringLiteral("cudzysłów otwarty w tej linii nie jest zamknięty do końca "
                               "pliku");
    }
    return wynik;
}

WynikImportu ImportujFakturyCsv(const QString &sciezka)
{
    const QByteArray dane = CzytajPlikTekstowy(sciezka, NajwiekszyPlikImportu + 1);
    if (dane.size() > NajwiekszyPlikImportu)
        throw BladProgramu(QStringLiteral("Plik jest większy niż %1 MB i nie zostanie wczytany:\n%2")
                               .arg(NajwiekszyPlikImportu / (1024 * 1024))
                               .arg(sciezka));
    return CzytajFakturyCsv(dane);
}
