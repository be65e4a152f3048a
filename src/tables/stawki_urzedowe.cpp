/*
 * Reads the official rates from embedded tab-separated files, checks them row by row and turns
 * them into a rate table. StawkiZDanych loads and parses a resource through CzytajStawki, which
 * has BladStawki judge each line; TabelaZeStawek then lays the rows out in table cells. Dates stay
 * text throughout and are compared as text, which works because their fixed year-month-day form
 * sorts in calendar order. Faulty data raise BladDanychStawek instead of giving a partial result.
 */
#include "tables/stawki_urzedowe.h"

#include <QDate>
#include <QFile>
#include <QRegularExpression>

// Q_INIT_RESOURCE must be used outside any namespace; a static library needs it before first use.
static void ZaladujZasobyStawek()
{
    Q_INIT_RESOURCE(stawki);
}

namespace {

const QString Naglowek = QStringLiteral("od\tstawka\tzrodlo");
// The capital-interest rate became a rate of its own on this day.
const QString PoczatekKapitalowych = QStringLiteral("2016-01-01");

QByteArray CzytajZasob(const QString &sciezka)
{
    ZaladujZasobyStawek();
    QFile plik(sciezka);
    if (!plik.open(QIODevice::ReadOnly))
        throw BladDanychStawek(QStringLiteral("Brak pliku stawek %1.").arg(sciezka));
    return plik.readAll();
}

// The pattern checks the shape and QDate the calendar: "2021-02-30" passes the first and fails the
// second. An invalid date stands for both failures, so callers test isValid().
QDate Data(const QString &tekst)
{
    static const QRegularExpression wzor(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}$"));
    if (!wzor.match(tekst).hasMatch())
        return {};
    return QDate::fromString(tekst, Qt::ISODate);
}

} // namespace

QString TekstyStawek::PytanieOZastapienie(int numerTabeli)
{
    return QStringLiteral("Zastąpić zawartość tabeli %1 stawkami urzędowymi ?").arg(numerTabeli);
}

namespace {

// Each official table: its menu title, the friendly name a fill gives, its data file.
struct OpisStawek
{
    const char *tytul;
    const char *nazwa;
    const char *plik;
};

const OpisStawek &Opis(StawkiUrzedowe rodzaj)
{
    // Indexed by the enum value, so the entries must stay in the order of StawkiUrzedowe; a new
    // enumerator needs its entry at the same position.
    static const OpisStawek opisy[] = {
        {"Odsetki ustawowe za opóźnienie", "Odsetki ustawowe za opóźnienie",
         "odsetki_ustawowe_za_opoznienie.tsv"},
        {"Odsetki ustawowe (kapitałowe)", "Odsetki ustawowe (kapitałowe)", "odsetki_ustawowe_kapitalowe.tsv"},
        {"Odsetki w transakcjach handlowych", "Odsetki handlowe", "odsetki_handlowe.tsv"},
        {"Odsetki od zaległości podatkowych", "Odsetki podatkowe", "odsetki_podatkowe.tsv"},
    };
    return opisy[int(rodzaj)];
}

} // namespace

QString TytulStawek(StawkiUrzedowe rodzaj)
{
    return QString::fromUtf8(Opis(rodzaj).tytul);
}

QString NazwaPrzyjaznaStawek(StawkiUrzedowe rodzaj)
{
    return QString::fromUtf8(Opis(rodzaj).nazwa);
}

QString PlikStawek(StawkiUrzedowe rodzaj)
{
    return QString::fromUtf8(Opis(rodzaj).plik);
}

QString StanStawekUrzedowych()
{
    const QString stan = QString::fromUtf8(CzytajZasob(QStringLiteral(":/stawki/stan.txt"))).trimmed();
    if (!Data(stan).isValid())
        throw BladDanychStawek(QStringLiteral("Plik stan.txt: \"%1\" nie jest datą RRRR-MM-DD.").arg(stan));
    return stan;
}

bool JestDataStawki(const QString &tekst)
{
    return Data(tekst).isValid();
}

QString BladStawki(const QStringList &pola, const QString &poprzednie)
{
    // One to three digits, then optionally a dot with one to four decimals: "11.25" and "7" pass,
    // "11,25" and "11." do not.
    static const QRegularExpression wzorStawki(QStringLiteral("^\\d{1,3}(\\.\\d{1,4})?$"));
    // The count comes first because the checks below read three fields by index.
    if (pola.size() != 3)
        return QStringLiteral("oczekiwano 3 kolumn, jest %1.").arg(pola.size());
    if (!Data(pola.at(0)).isValid())
        return QStringLiteral("\"%1\" nie jest datą RRRR-MM-DD.").arg(pola.at(0));
    // An equal date is refused as well, so no two rows start on the same day and each period in
    // TabelaZeStawek lasts at least one day.
    if (!poprzednie.isEmpty() && pola.at(0) <= poprzednie)
        return QStringLiteral("data %1 nie jest późniejsza od poprzedniej.").arg(pola.at(0));
    if (!wzorStawki.match(pola.at(1)).hasMatch())
        return QStringLiteral("\"%1\" nie jest stawką z kropką dziesiętną.").arg(pola.at(1));
    if (pola.at(2).trimmed().isEmpty())
        return QStringLiteral("brak źródła stawki.");
    return {};
}

QVector<StawkaUrzedowa> CzytajStawki(const QByteArray &tsv, const QString &nazwaPliku)
{
    const auto blad = [&nazwaPliku](int wiersz, const QString &opis) {
        return BladDanychStawek(
            QStringLiteral("Plik stawek %1, wiersz %2: %3").arg(nazwaPliku).arg(wiersz).arg(opis));
    };

    QStringList wiersze = QString::fromUtf8(tsv).split(QLatin1Char('\n'));
    // Only one empty piece is dropped. A further blank line at the end stays, reaches BladStawki
    // as a single column and is reported as an error.
    if (!wiersze.isEmpty() && wiersze.last().isEmpty())
        wiersze.removeLast(); // the line break that ends the file
    // Files with Windows line breaks leave a carriage return on each line, which would make the
    // header comparison fail.
    for (QString &wiersz : wiersze)
        if (wiersz.endsWith(QLatin1Char('\r')))
            wiersz.chop(1);
    if (wiersze.isEmpty() || wiersze.first() != Naglowek)
        throw blad(1, QStringLiteral("oczekiwano nagłówka \"od<TAB>stawka<TAB>zrodlo\"."));

    QVector<StawkaUrzedowa> stawki;
    for (int i = 1; i < wiersze.size(); ++i) {
        const QStringList pola = wiersze.at(i).split(QLatin1Char('\t'));
        const QString opis = BladStawki(pola, stawki.isEmpty() ? QString() : stawki.last().od);
        // Index 0 is the header, so index i is line i + 1 of the file as an editor counts it.
        if (!opis.isEmpty())
            throw blad(i + 1, opis);
        stawki.append({pola.at(0), pola.at(1), pola.at(2)});
    }
    if (stawki.isEmpty())
        throw blad(2, QStringLiteral("plik nie zawiera stawek."));
    return stawki;
}

QVector<StawkaUrzedowa> StawkiZDanych(StawkiUrzedowe rodzaj)
{
    const auto czytaj = [](StawkiUrzedowe r) {
        return CzytajStawki(CzytajZasob(QStringLiteral(":/stawki/") + PlikStawek(r)), PlikStawek(r));
    };
    if (rodzaj != StawkiUrzedowe::UstawoweKapitalowe)
        return czytaj(rodzaj);

    const QVector<StawkaUrzedowa> kapitalowe = czytaj(rodzaj);
    // CzytajStawki throws on a file without rates, so there is a first row to look at. Its date
    // must be exactly the joining day: a later one would stretch the last late-payment rate over
    // the gap, an earlier one would break the rising order of the joined list.
    if (kapitalowe.first().od != PoczatekKapitalowych)
        throw BladDanychStawek(QStringLiteral("Plik stawek %1: pierwsza stawka powinna obowiązywać od %2.")
                                   .arg(PlikStawek(rodzaj), PoczatekKapitalowych));
    QVector<StawkaUrzedowa> stawki;
    for (const StawkaUrzedowa &s : czytaj(StawkiUrzedowe::UstawoweZaOpoznienie))
        if (s.od < PoczatekKapitalowych)
            stawki.append(s);
    stawki.append(kapitalowe);
    return stawki;
}

// Expects the rows in rising order of `od`, as CzytajStawki returns them, since each end date
// comes from the following row. Table rows after the last rate stay empty.
TabelaOdsetek TabelaZeStawek(const QVector<StawkaUrzedowa> &stawki)
{
    if (stawki.size() > WierszeTabeli)
        throw BladDanychStawek(
            QStringLiteral("Stawek jest %1, tabela mieści %2.").arg(stawki.size()).arg(WierszeTabeli));
    TabelaOdsetek tabela;
    for (int i = 0; i < stawki.size(); ++i) {
        const int w = i + 1;
        tabela.pole(0, w) = stawki.at(i).od;
        // A next row from 2016-01-01 closes this one on 2015-12-31. The last row has no successor
        // and keeps an empty end date.
        if (i + 1 < stawki.size())
            tabela.pole(1, w) =
                QDate::fromString(stawki.at(i + 1).od, Qt::ISODate).addDays(-1).toString(Qt::ISODate);
        tabela.pole(2, w) = QStringLiteral("365");
        tabela.pole(3, w) = stawki.at(i).stawka;
        // Checked here because a longer text would be cut to 11 characters when the table is
        // saved, which could silently change a rate.
        for (int k = 0; k < 4; ++k)
            if (tabela.pole(k, w).size() > TabelaOdsetek::DlugoscPola)
                throw BladDanychStawek(QStringLiteral("Stawka od %1: \"%2\" nie mieści się w polu tabeli.")
                                           .arg(stawki.at(i).od, tabela.pole(k, w)));
    }
    return tabela;
}
