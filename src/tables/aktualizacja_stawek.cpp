#include "tables/aktualizacja_stawek.h"

#include "platform/platforma.h"
#include "platform/pliki.h"
#include "ustawienia.h"

#include <QFileInfo>
#include <QSet>

namespace {

const QString NaglowekStanu = QStringLiteral("stan");
const QString NaglowekPublikacji = QStringLiteral("opublikowano");
const QString NaglowekWierszy = QStringLiteral("tabela\tod\tstawka\tzrodlo");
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
    QStringList wiersze = QString::fromUtf8(tsv).split(QLatin1Char('\n'));
    if (!wiersze.isEmpty() && wiersze.last().isEmpty())
        wiersze.removeLast();
    for (QString &wiersz : wiersze)
        if (wiersz.endsWith(QLatin1Char('\r')))
            wiersz.chop(1);

    StawkiPobrane pobrane;
    const QStringList stan = wiersze.value(0).split(QLatin1Char('\t'));
    if (stan.size() != 4 || stan.at(0) != NaglowekStanu || stan.at(2) != NaglowekPublikacji ||
        !JestDataStawki(stan.at(1)) || !JestDataStawki(stan.at(3)))
        throw blad(1, QStringLiteral("oczekiwano \"stan<TAB>RRRR-MM-DD<TAB>opublikowano<TAB>RRRR-MM-DD\"."));
    pobrane.stan = stan.at(1);
    pobrane.opublikowano = stan.at(3);
    if (wiersze.value(1) != NaglowekWierszy)
        throw blad(2, QStringLiteral("oczekiwano nagłówka \"tabela<TAB>od<TAB>stawka<TAB>zrodlo\"."));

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
    QString tekst = QStringList{NaglowekStanu, pobrane.stan, NaglowekPublikacji, pobrane.opublikowano}.join(
                        QLatin1Char('\t')) +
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

QString StanStawek(const std::optional<StawkiPobrane> &pobrane)
{
    const QString wbudowany = StanStawekUrzedowych();
    return pobrane ? qMax(wbudowany, pobrane->stan) : wbudowany;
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
    PorownanieStawek wynik;
    wynik.opublikowano = stopy.dataPublikacji;
    wynik.stan = StanStawek(pobrane);
    const QString horyzont = qMax(dzis, stopy.dataPublikacji);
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
