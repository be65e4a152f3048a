#include "tables/aktualizacja_stawek.h"

#include "platform/platforma.h"
#include "platform/pliki.h"
#include "ustawienia.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

namespace {

const QString NaglowekStanu = QStringLiteral("stan");
const QString NaglowekPublikacji = QStringLiteral("opublikowano");
const QString NaglowekWierszy = QStringLiteral("tabela\tod\tstawka\tzrodlo");
// The number of rows, on the first line: a file cut at a line end has fewer.
const QString NaglowekLiczby = QStringLiteral("wierszy");
// Four tables of 200 rows fit many times over.
constexpr qint64 NajwiekszyPlik = 1 << 20;

// The row of `stawki` in force on `dzien`; an empty row before the first.
StawkaUrzedowa WDniu(const QVector<StawkaUrzedowa> &stawki, const QString &dzien)
{
    StawkaUrzedowa wynik;
    for (const StawkaUrzedowa &s : stawki) {
        if (s.od > dzien)
            break;
        wynik = s;
    }
    return wynik;
}

QString BezPodzialow(QString tekst)
{
    for (const QChar z : {QLatin1Char('\t'), QLatin1Char('\n'), QLatin1Char('\r')})
        tekst.replace(z, QLatin1Char(' '));
    return tekst;
}

QByteArray Pobierz(const char *adres)
{
    const QString url = QString::fromUtf8(adres);
    QString blad;
    const std::optional<QByteArray> dane = platforma().PobierzDane(url, &blad);
    if (!dane)
        throw BladProgramu(NieUdaloSiePobracStop + QStringLiteral("%1 (%2).").arg(blad, url));
    return *dane;
}

} // namespace

QString PlikStawekPobranych(const QString &folder)
{
    return Sciezka(folder, QStringLiteral("\\Admini\\stawki_nbp.tsv"));
}

StawkiPobrane CzytajStawkiPobrane(const QByteArray &tsv, const QString &nazwaPliku)
{
    const auto blad = [&nazwaPliku](int wiersz, const QString &opis) {
        return BladDanychStawek(
            QStringLiteral("Plik %1, wiersz %2: %3").arg(nazwaPliku).arg(wiersz).arg(opis));
    };
    // Every line the program writes ends with a line break: without one the file was cut.
    if (!tsv.isEmpty() && !tsv.endsWith('\n'))
        throw blad(int(tsv.count('\n')) + 1, QStringLiteral("plik urwany (wiersz bez końca linii)."));
    QStringList wiersze = QString::fromUtf8(tsv).split(QLatin1Char('\n'));
    if (!wiersze.isEmpty() && wiersze.last().isEmpty())
        wiersze.removeLast();
    for (QString &wiersz : wiersze)
        if (wiersz.endsWith(QLatin1Char('\r')))
            wiersz.chop(1);

    StawkiPobrane pobrane;
    const QStringList stan = wiersze.value(0).split(QLatin1Char('\t'));
    // A file written before the number of rows was added has only the two days; it is read when whole.
    static const QRegularExpression liczba(QStringLiteral("^[0-9]{1,6}$"));
    const bool zLiczba =
        stan.size() == 6 && stan.at(4) == NaglowekLiczby && liczba.match(stan.at(5)).hasMatch();
    if ((stan.size() != 4 && !zLiczba) || stan.at(0) != NaglowekStanu || stan.at(2) != NaglowekPublikacji ||
        !JestDataStawki(stan.at(1)) || !JestDataStawki(stan.at(3)))
        throw blad(1, QStringLiteral("oczekiwano \"stan<TAB>RRRR-MM-DD<TAB>opublikowano<TAB>RRRR-MM-DD<TAB>"
                                     "wierszy<TAB>N\"."));
    pobrane.stan = stan.at(1);
    pobrane.opublikowano = stan.at(3);
    if (wiersze.value(1) != NaglowekWierszy)
        throw blad(2, QStringLiteral("oczekiwano nagłówka \"tabela<TAB>od<TAB>stawka<TAB>zrodlo\"."));

    if (zLiczba && wiersze.size() - 2 != stan.at(5).toInt())
        throw blad(int(wiersze.size()) + 1,
                   QStringLiteral("plik urwany albo zmieniony: %1 wierszy stawek zamiast %2.")
                       .arg(wiersze.size() - 2)
                       .arg(stan.at(5)));
    for (int i = 2; i < wiersze.size(); ++i) {
        const QStringList pola = wiersze.at(i).split(QLatin1Char('\t'));
        int tabela = -1;
        for (const StawkiUrzedowe rodzaj : WszystkieStawkiUrzedowe)
            if (PlikStawek(rodzaj) == pola.at(0))
                tabela = int(rodzaj);
        if (tabela < 0)
            throw blad(i + 1, QStringLiteral("nieznana tabela \"%1\".").arg(pola.at(0)));
        QVector<StawkaUrzedowa> &stawki = pobrane.wiersze[tabela];
        const QString opis = BladStawki(pola.mid(1), stawki.isEmpty() ? QString() : stawki.last().od);
        if (!opis.isEmpty())
            throw blad(i + 1, opis);
        if (pola.at(1) > pobrane.stan)
            throw blad(
                i + 1,
                QStringLiteral("stawka od %1 jest późniejsza niż stan %2.").arg(pola.at(1), pobrane.stan));
        stawki.append({pola.at(1), pola.at(2), pola.at(3)});
    }
    return pobrane;
}

QByteArray StawkiPobraneTsv(const StawkiPobrane &pobrane)
{
    qsizetype wierszy = 0;
    for (const QVector<StawkaUrzedowa> &w : pobrane.wiersze)
        wierszy += w.size();
    QString tekst = QStringList{NaglowekStanu,        pobrane.stan,   NaglowekPublikacji,
                                pobrane.opublikowano, NaglowekLiczby, QString::number(wierszy)}
                        .join(QLatin1Char('\t')) +
                    QLatin1Char('\n') + NaglowekWierszy + QLatin1Char('\n');
    for (const StawkiUrzedowe rodzaj : WszystkieStawkiUrzedowe)
        for (const StawkaUrzedowa &s : pobrane.wiersze[int(rodzaj)])
            tekst += QStringList{PlikStawek(rodzaj), s.od, s.stawka, BezPodzialow(s.zrodlo)}.join(
                         QLatin1Char('\t')) +
                     QLatin1Char('\n');
    return tekst.toUtf8();
}

std::optional<StawkiPobrane> WczytajStawkiPobrane(const QString &folder)
{
    const QString plik = PlikStawekPobranych(folder);
    // A folder or a FIFO in its place is no file of ours; "Zastosuj" then reports it cannot write.
    if (!QFileInfo(plik).isFile())
        return std::nullopt;
    const QByteArray dane = CzytajPlikTekstowy(plik, NajwiekszyPlik + 1);
    if (dane.size() > NajwiekszyPlik)
        throw BladDanychStawek(
            QStringLiteral("Plik %1 jest większy niż %2 bajtów.").arg(plik).arg(NajwiekszyPlik));
    return CzytajStawkiPobrane(dane, plik);
}

void ZapiszStawkiPobrane(const QString &folder, const StawkiPobrane &pobrane)
{
    ZapiszRekord(PlikStawekPobranych(folder), StawkiPobraneTsv(pobrane));
}

QVector<StawkaUrzedowa> StawkiAktualne(StawkiUrzedowe rodzaj, const std::optional<StawkiPobrane> &pobrane)
{
    QVector<StawkaUrzedowa> stawki = StawkiZDanych(rodzaj);
    if (pobrane) {
        const QString wbudowany = StanStawekUrzedowych();
        for (const StawkaUrzedowa &s : pobrane->wiersze[int(rodzaj)])
            if (s.od > wbudowany && s.od > stawki.last().od)
                stawki.append(s);
    }
    return stawki;
}

QString StanPobranych(const StawkiPobrane &pobrane)
{
    // Files written before "stan na" followed the bank's publication may name a later day, up to which
    // the program carried the last rate forward itself: what the bank covered ends at its publication
    // (or at the newest row kept, a half-year of the commercial table).
    QString pokryte = pobrane.opublikowano;
    for (const QVector<StawkaUrzedowa> &w : pobrane.wiersze)
        for (const StawkaUrzedowa &s : w)
            pokryte = qMax(pokryte, s.od);
    return qMin(pobrane.stan, pokryte);
}

QString StanStawek(const std::optional<StawkiPobrane> &pobrane)
{
    const QString wbudowany = StanStawekUrzedowych();
    return pobrane ? qMax(wbudowany, StanPobranych(*pobrane)) : wbudowany;
}

bool PorownanieStawek::SaNowe() const
{
    for (const ZmianyStawek &z : tabele)
        if (!z.nowe.isEmpty())
            return true;
    return false;
}

bool PorownanieStawek::SaSprzeczne() const
{
    for (const ZmianyStawek &z : tabele)
        if (!z.sprzeczne.isEmpty())
            return true;
    return false;
}

PorownanieStawek PorownajStawki(const StopyNbp &stopy, const QString &dzis,
                                const std::optional<StawkiPobrane> &pobrane)
{
    // A publication from the future is no answer of the bank's; kept, it would lock out every real one.
    if (stopy.dataPublikacji > dzis)
        throw BladDanychStawek(QStringLiteral("%1: data publikacji %2 jest późniejsza niż dzisiejsza (%3).")
                                   .arg(PlikStopBiezacych, stopy.dataPublikacji, dzis));
    PorownanieStawek wynik;
    wynik.opublikowano = stopy.dataPublikacji;
    wynik.stan = StanStawek(pobrane);
    // The bank's rates cover the days up to their publication. A later day, even today, may already
    // have a change the bank lists only later: taking the last rate on to it would turn that change
    // into a contradiction.
    const QString horyzont = stopy.dataPublikacji;
    wynik.nowyStan = qMax(wynik.stan, horyzont);
    // Up to this day both sides are known.
    const QString koniecPorownania = qMin(wynik.stan, horyzont);

    for (const StawkiUrzedowe rodzaj : WszystkieStawkiUrzedowe) {
        const QVector<StawkaUrzedowa> program = StawkiAktualne(rodzaj, pobrane);
        const QVector<StawkaUrzedowa> nbp = StawkiZeStopNbp(rodzaj, stopy, horyzont);
        ZmianyStawek zmiany{rodzaj, WDniu(program, wynik.stan), {}, {}};
        for (const StawkaUrzedowa &s : nbp)
            if (s.od > wynik.stan)
                zmiany.nowe.append(s);

        QSet<QString> dni{PoczatekWzorow};
        for (const QVector<StawkaUrzedowa> *stawki : {&program, &nbp})
            for (const StawkaUrzedowa &s : *stawki)
                if (s.od > PoczatekWzorow && s.od <= koniecPorownania)
                    dni.insert(s.od);
        QStringList kolejne(dni.begin(), dni.end());
        kolejne.sort();
        bool poprzedniSprzeczny = false;
        for (const QString &dzien : kolejne) {
            const QString p = WDniu(program, dzien).stawka, n = WDniu(nbp, dzien).stawka;
            const bool sprzeczny = p.toDouble() != n.toDouble();
            // One entry for a run of days with the same two rates.
            if (sprzeczny && !(poprzedniSprzeczny && zmiany.sprzeczne.last().program == p &&
                               zmiany.sprzeczne.last().nbp == n))
                zmiany.sprzeczne.append({dzien, p, n});
            poprzedniSprzeczny = sprzeczny;
        }
        wynik.tabele.append(zmiany);
    }
    return wynik;
}

StawkiPobrane PoZastosowaniu(const PorownanieStawek &porownanie, const std::optional<StawkiPobrane> &pobrane)
{
    StawkiPobrane wynik;
    wynik.stan = porownanie.nowyStan;
    wynik.opublikowano = porownanie.opublikowano;
    const QString wbudowany = StanStawekUrzedowych();
    for (const ZmianyStawek &z : porownanie.tabele) {
        QVector<StawkaUrzedowa> &wiersze = wynik.wiersze[int(z.rodzaj)];
        if (pobrane)
            for (const StawkaUrzedowa &s : pobrane->wiersze[int(z.rodzaj)])
                if (s.od > wbudowany)
                    wiersze.append(s);
        wiersze += z.nowe;
    }
    return wynik;
}

StopyNbp PobierzStopyNbp()
{
    try {
        const StopyBiezace biezace = CzytajStopyBiezace(Pobierz(Ustawienia::AdresStopNbp));
        return PolaczStopyNbp(biezace, CzytajArchiwumStop(Pobierz(Ustawienia::AdresArchiwumStopNbp)));
    } catch (const BladDanychStawek &blad) {
        throw BladProgramu(NieUdaloSiePobracStop + blad.tekst());
    }
}
