/*
 * Lays out an interest note or a payment demand as pages of texts and frames, then sends those
 * pages to the printer. UlozDokument() works down the page through one Uklad, whose cursor y moves
 * on as lines, paragraphs and table rows are added, and which opens a new page when the next piece
 * does not fit. While the invoice rows are placed, it collects the row numbers and compensation
 * groups that the footnotes and explanations below the table are built from. DrukujDokument()
 * works out how many characters fill a line, asks for the layout, and then replays each element
 * with its face. Coordinates are in grid units throughout, and amounts are whole grosze.
 */
#include "documents/wydruk_dokumentu.h"

#include "calc/dni_wolne.h"
#include "calc/liczby.h"
#include "documents/rachunek.h"
#include "documents/slownie.h"

#include <QDate>

#include <algorithm>

namespace {

// The body ends above the page number, which stands about 2 cm above the foot of an A4 page.
const int Gora = 10;
const int Dol = 270;
// Below Dol, so body text placed through miejsce() never reaches the page number.
const int StopkaY = 276;
const int Lewy = 10;

struct Kolumna
{
    int x, szerokosc;
    QString gora, dol; // the header's two lines
    bool liczba;       // right-aligned
};

// Courier New 7 pt: about 1.5 mm a character, less the unit before the text.
int Znaki(int szerokosc)
{
    // A column 28 wide holds 27 * 10 / 15 = 18 characters; one 17 wide holds 10, just enough for a
    // date, and one 18 wide holds 11, a date with its asterisk.
    return (szerokosc - 1) * 10 / 15;
}

// The columns touch: each x is the previous x plus its width (10 + 7 = 17, 17 + 28 = 45), so a
// changed width moves every column after it. Their order matters too, because UlozDokument() picks
// out columns 1, 7, 8 and 9 by index and fills the rest by position.
QVector<Kolumna> KolumnyTabeli(bool zRekompensata)
{
    QVector<Kolumna> k{{10, 7, QStringLiteral("Lp"), QString(), true},
                       {17, 28, QStringLiteral("Nr"), QStringLiteral("faktury"), false},
                       {45, 24, QStringLiteral("Kwota"), QStringLiteral("faktury (zł)"), true},
                       {69, 18, QStringLiteral("Termin"), QStringLiteral("płatności"), false},
                       {87, 17, QStringLiteral("Data"), QStringLiteral("zapłaty"), false},
                       {104, 17, QStringLiteral("Odsetki"), QStringLiteral("od dnia"), false},
                       {121, 17, QStringLiteral("Odsetki"), QStringLiteral("do dnia"), false},
                       {138, 9, QStringLiteral("Dni"), QString(), true},
                       {147, 21, QStringLiteral("Odsetki"), QStringLiteral("(zł)"), true}};
    if (zRekompensata)
        k.append({168, 21, QStringLiteral("Rekompensata"), QStringLiteral("(zł)"), true});
    return k;
}

// "1–3, 5, 7–9".
QString Pozycje(const QVector<int> &numery)
{
    // Each round takes the longest run of consecutive numbers starting at i, then goes on behind
    // it. The numbers must be ascending, which holds here because rows are added as they are
    // numbered. An empty list gives an empty text.
    QStringList czesci;
    for (int i = 0; i < numery.size();) {
        int j = i;
        while (j + 1 < numery.size() && numery[j + 1] == numery[j] + 1)
            ++j;
        czesci << (j == i ? QString::number(numery[i])
                          : QStringLiteral("%1–%2").arg(numery[i]).arg(numery[j]));
        i = j + 1;
    }
    return czesci.join(QStringLiteral(", "));
}

// Words joined into lines of at most `znaki` characters; a longer word is cut into pieces.
QStringList Zawin(const QString &tekst, int znaki)
{
    // `znaki` must be at least 1, or cutting a long word would never end. Runs of spaces shrink to
    // one, and an empty text gives no lines at all.
    QStringList linie;
    QString linia;
    for (QString slowo : tekst.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        while (slowo.size() > znaki) {
            // The line begun so far goes out before the pieces of a long word, to keep the order:
            // "ab cdefg" at 4 characters gives "ab", "cdef", "g", and the last piece can still
            // take the next word beside it.
            if (!linia.isEmpty()) {
                linie << linia;
                linia.clear();
            }
            linie << slowo.left(znaki);
            slowo.remove(0, znaki);
        }
        if (linia.isEmpty())
            linia = slowo;
        else if (linia.size() + 1 + slowo.size() <= znaki)
            linia += QLatin1Char(' ') + slowo;
        else {
            linie << linia;
            linia = slowo;
        }
    }
    if (!linia.isEmpty())
        linie << linia;
    return linie;
}

QString Zl(qint64 grosze)
{
    return KwotaListuZl(grosze);
}

// A text that cannot be read as an ISO date gives a null QDate.
QDate Data(const QString &iso)
{
    return QDate::fromString(iso, Qt::ISODate);
}

// The pages under construction and the cursor on the last of them. There is a page from the start,
// so strony.last() is valid at once. tekst() and ramka() place an element exactly where told and
// neither check for room nor move y; linia() and akapit() do both.
class Uklad
{
public:
    QVector<StronaDokumentu> strony{StronaDokumentu()};
    int y = Gora;

    void tekst(int x, int yy, const QString &t, KrojElementu kroj = KrojElementu::Tresc)
    {
        strony.last().append({kroj, x, yy, t, false, 0, 0});
    }
    void ramka(int x, int yy, int szerokosc, int wysokosc)
    {
        strony.last().append({KrojElementu::Tabela, x, yy, QString(), true, szerokosc, wysokosc});
    }
    // Room for `wysokosc` more units on this page, or a new page.
    bool miejsce(int wysokosc)
    {
        // A piece may end exactly on Dol: 6 units at y = 264 reach 270 and stay, while at 265 they
        // open a new page. The result is true only for a new page, which tells the caller to
        // repeat the table header there.
        if (y + wysokosc <= Dol)
            return false;
        strony.append(StronaDokumentu());
        y = Gora;
        return true;
    }
    void linia(const QString &t, KrojElementu kroj = KrojElementu::Tresc, int x = Lewy)
    {
        miejsce(5);
        tekst(x, y, t, kroj);
        y += 5;
    }
    void akapit(const QString &t, int znaki, KrojElementu kroj = KrojElementu::Tresc)
    {
        // Room is asked for line by line, so a paragraph can run over to the next page.
        for (const QString &l : Zawin(t, znaki))
            linia(l, kroj);
    }
    // The height akapit() will use for the same text and `znaki`, for reserving room before
    // anything is drawn.
    static int wysokosc(const QString &t, int znaki) { return 5 * int(Zawin(t, znaki).size()); }
};

// Takes 10 units at the cursor without checking for room, so the caller has to call miejsce()
// first.
void NaglowekTabeli(Uklad &u, const QVector<Kolumna> &kolumny)
{
    for (const Kolumna &k : kolumny) {
        u.ramka(k.x, u.y, k.szerokosc, 10);
        u.tekst(k.x + 1, u.y + 1, k.gora, KrojElementu::Tabela);
        u.tekst(k.x + 1, u.y + 5, k.dol, KrojElementu::Tabela);
    }
    u.y += 10;
}

} // namespace

QDate TerminZaplatyDokumentu(const DokumentDoDruku &d)
{
    return KoniecTerminu(Data(d.data).addDays(d.terminDni), RegulaTerminu::Art115KC);
}

QString RodzajDniaWolnego(const QDate &dzien)
{
    // Every day other than a plain Saturday gets the day-off text, an ordinary weekday too, so
    // this should be asked only about a day that has moved a deadline.
    return dzien.dayOfWeek() == Qt::Saturday && !DzienWolny(dzien) ? TekstyDokumentu::Sobota
                                                                    : TekstyDokumentu::DzienWolny;
}

QString TytulDokumentu(const DokumentDoDruku &d)
{
    const QString nazwa = NazwaDokumentu(d.rodzaj);
    // A number of blanks alone counts as none, which leaves the bare name without " nr ".
    return d.numer.trimmed().isEmpty() ? nazwa : nazwa + QStringLiteral(" nr ") + d.numer.trimmed();
}

QVector<StronaDokumentu> UlozDokument(const DokumentDoDruku &d, int znakiWiersza)
{
    const bool nota = d.rodzaj == RodzajDokumentu::Nota;
    // The totals are taken over the same invoices and document kind as the rows printed below, so
    // the two have to select invoices by the same rule.
    const SumyDokumentu sumy = Sumy(d.pozycje, d.rodzaj);
    Uklad u;

    const QString miejsceIData =
        d.miejsce.trimmed().isEmpty() ? d.data : d.miejsce.trimmed() + QStringLiteral(", ") + d.data;
    u.tekst(125, 0, miejsceIData);

    // The frame runs from 13 to 45. Six lines, 5 units apart from 14, put the last one at 39; a
    // seventh at 44 would run out of the frame, so further lines are dropped.
    const auto blok = [&](int x, const QString &naglowek, const QStringList &linie) {
        u.tekst(x, 8, naglowek, KrojElementu::Pogrubiony);
        u.ramka(x, 13, 85, 32);
        for (int i = 0; i < linie.size() && i < 6; ++i)
            u.tekst(x + 1, 14 + 5 * i, linie[i]);
    };
    if (d.zWierzycielem)
        blok(Lewy, QStringLiteral("Wierzyciel:"), QStringList(d.wierzyciel.cbegin(), d.wierzyciel.cend()));
    // The debtor's block keeps its place on the right even when the creditor's is left out.
    blok(105, QStringLiteral("Dłużnik:"), d.dluznik);

    // The blocks above stand at fixed places and did not move the cursor, so it is set here, below
    // the frames that end at 45.
    u.y = 52;
    u.tekst(Lewy, u.y, TytulDokumentu(d), KrojElementu::Tytul);
    u.y += 12;

    const OdsetkiDokumentu &o = d.odsetki;
    if (nota)
        u.akapit(QStringLiteral("Na podstawie %1 obciążamy Państwa %2 od niżej wymienionych faktur, "
                                "zapłaconych po terminie")
                         .arg(o.podstawa, o.narzednik) +
                     (d.zRekompensata
                          ? QStringLiteral(", oraz rekompensatą za koszty odzyskiwania należności")
                          : QString()) +
                     QLatin1Char('.'),
                 znakiWiersza);
    else
        u.akapit(QStringLiteral("Wzywamy do zapłaty należności z tytułu niżej wymienionych faktur wraz z %1 "
                                "(%2), naliczonymi dla faktur zapłaconych po terminie do dnia zapłaty, a dla "
                                "faktur niezapłaconych do dnia %3")
                         .arg(o.narzednik, o.podstawa, d.doDnia) +
                     (d.zRekompensata
                          ? QStringLiteral(", oraz rekompensaty za koszty odzyskiwania należności")
                          : QString()) +
                     QLatin1Char('.'),
                 znakiWiersza);
    const QString naliczone = QStringLiteral("Odsetki naliczono bez kapitalizacji, za każdy dzień opóźnienia, ");
    u.akapit(naliczone + (o.tabela.isEmpty()
                              ? QStringLiteral("według stawek obowiązujących w kolejnych okresach.")
                              : QStringLiteral("według stawek z tabeli „%1”.").arg(o.tabela)),
             znakiWiersza);
    u.y += 3;

    const QVector<Kolumna> kolumny = KolumnyTabeli(d.zRekompensata);
    // The header's 10 units and a one-line row's 6, so that the header does not stand at the foot
    // of a page with such a row already on the next.
    u.miejsce(16);
    NaglowekTabeli(u, kolumny);
    int lp = 0;
    // The rows whose deadline moved, by the kind of day it fell on; those charged no compensation.
    QVector<int> wSobote, wDzienWolny;
    bool bezRekompensaty = false;
    // The compensations by their euro and the month of their rate: the rows that have them.
    struct Grupa
    {
        WynikRekompensaty r;
        QVector<int> pozycje;
        qint64 grosze = 0;
    };
    QVector<Grupa> grupy;
    for (const PozycjaFaktury &p : d.pozycje) {
        if (!WDokumencie(p, d.rodzaj))
            continue;
        // Only printed rows are counted, so the numbers quoted in the footnotes and compensation
        // lines match the Lp column even when invoices were skipped.
        ++lp;
        // The day the deadline first fell on, not the one it moved to, decides which list the row
        // joins.
        if (p.przesunieta())
            (RodzajDniaWolnego(Data(p.termin)) == TekstyDokumentu::Sobota ? wSobote : wDzienWolny) << lp;
        if (p.rekompensata) {
            // Rows with the same euro amount and rate month share one line of the explanation. If
            // rows 1, 2 and 5 all have 40 euro at the same month's rate, they form one group,
            // listed as "1–2, 5", with their amounts added up. The first row's result supplies the
            // rate and the amount for one invoice.
            auto g = std::find_if(grupy.begin(), grupy.end(), [&](const Grupa &g) {
                return g.r.euro == p.rekompensata->euro && g.r.miesiacKursu == p.rekompensata->miesiacKursu;
            });
            if (g == grupy.end())
                g = grupy.insert(grupy.end(), {*p.rekompensata, {}, 0});
            g->pozycje << lp;
            g->grosze += p.groszeRekompensaty();
        }
        // The double asterisk needs all three: compensation is being claimed, this row has none,
        // and a reason for that is recorded. One such row is enough to bring in the footnote below
        // the table.
        const bool zeroZPowodem = d.zRekompensata && !p.rekompensata && !p.bezRekompensaty.isEmpty();
        bezRekompensaty = bezRekompensaty || zeroZPowodem;
        // A long invoice number takes more lines of its row rather than losing its end.
        QStringList numer;
        // The test for i == 0 gives an empty number one empty line, so numer.size() - 1 below
        // never goes negative. A number of 40 characters is cut at 0, 18 and 36 into three lines,
        // which makes the row 6 + 4 * 2 = 14 units high.
        for (int i = 0; i < p.numer.size() || i == 0; i += Znaki(kolumny[1].szerokosc))
            numer << p.numer.mid(i, Znaki(kolumny[1].szerokosc));
        const int wysokosc = 6 + 4 * int(numer.size() - 1);
        // Room is taken for the whole row before its first frame, so a row is not split between
        // pages.
        if (u.miejsce(wysokosc))
            NaglowekTabeli(u, kolumny);
        // One text for each column, in the order of KolumnyTabeli(). The second is empty because
        // the invoice number is drawn from `numer`, and the last goes unused when there is no
        // compensation column.
        const QStringList teksty{QString::number(lp),
                                 QString(),
                                 KwotaListu(p.kwota),
                                 p.termin + (p.przesunieta() ? QStringLiteral("*") : QString()),
                                 p.zaplata.isEmpty() ? QStringLiteral("brak") : p.zaplata,
                                 p.odDnia,
                                 p.doDnia,
                                 QString::number(p.dni),
                                 KwotaListu(p.odsetki),
                                 KwotaListu(p.groszeRekompensaty()) +
                                     (zeroZPowodem ? QStringLiteral("**") : QString())};
        for (int k = 0; k < kolumny.size(); ++k) {
            const Kolumna &kol = kolumny[k];
            u.ramka(kol.x, u.y, kol.szerokosc, wysokosc);
            if (k == 1) {
                for (int i = 0; i < numer.size(); ++i)
                    u.tekst(kol.x + 1, u.y + 1 + 4 * i, numer[i], KrojElementu::Tabela);
                continue;
            }
            // Padding with spaces lines the figures up on the right; a text longer than the column
            // is kept whole, not cut.
            u.tekst(kol.x + 1, u.y + 1,
                    kol.liczba ? teksty[k].rightJustified(Znaki(kol.szerokosc)) : teksty[k],
                    KrojElementu::Tabela);
        }
        u.y += wysokosc;
    }
    // The column totals, under the header too when they open a page.
    if (u.miejsce(6))
        NaglowekTabeli(u, kolumny);
    u.ramka(kolumny[7].x, u.y, kolumny[7].szerokosc, 6);
    u.tekst(kolumny[7].x + 1, u.y + 1, QStringLiteral("Razem"), KrojElementu::Tabela);
    // Column 9 exists only in a document with compensation; without the test, its index would run
    // past the end of the list.
    for (int k : {8, 9}) {
        if (k >= kolumny.size())
            continue;
        const qint64 suma = k == 8 ? sumy.odsetki : sumy.rekompensaty;
        u.ramka(kolumny[k].x, u.y, kolumny[k].szerokosc, 6);
        u.tekst(kolumny[k].x + 1, u.y + 1, KwotaListu(suma).rightJustified(Znaki(kolumny[k].szerokosc)),
                KrojElementu::Tabela);
    }
    u.y += 6;
    // The footnotes use a smaller face, so a line takes a tenth more characters: 106 becomes 116.
    const int znakiPrzypisu = znakiWiersza * 11 / 10;
    if (!wSobote.isEmpty() || !wDzienWolny.isEmpty()) {
        QString dzien;
        // With one kind of day, its name is enough. With both, each name is followed by its rows,
        // as in rows 1–2 for Saturday and row 4 for a day off.
        if (wDzienWolny.isEmpty())
            dzien = TekstyDokumentu::Sobota;
        else if (wSobote.isEmpty())
            dzien = TekstyDokumentu::DzienWolny;
        else
            dzien = QStringLiteral("%1 (poz. %2) albo %3 (poz. %4)")
                        .arg(TekstyDokumentu::Sobota, Pozycje(wSobote), TekstyDokumentu::DzienWolny,
                             Pozycje(wDzienWolny));
        u.y += 2;
        u.akapit(QStringLiteral("* Ostatni dzień terminu płatności to %1, więc termin upłynął następnego dnia, "
                                "który nie był dniem wolnym od pracy ani sobotą (art. 115 Kodeksu "
                                "cywilnego); odsetki liczone są od dnia po nim.")
                     .arg(dzien),
                 znakiPrzypisu, KrojElementu::Maly);
    }
    if (bezRekompensaty) {
        // The gap below the table is added only if the first footnote has not already added it.
        u.y += wSobote.isEmpty() && wDzienWolny.isEmpty() ? 2 : 0;
        u.akapit(QStringLiteral("** Rekompensata 0,00 zł: ") + TekstyRekompensaty::BrakRekompensaty,
                 znakiPrzypisu, KrojElementu::Maly);
    }
    u.y += 4;

    if (nota) {
        u.linia(QStringLiteral("Odsetki za opóźnienie razem: ") + Zl(sumy.odsetki));
    } else {
        u.linia(QStringLiteral("Należność główna (faktury niezapłacone): ") + Zl(sumy.naleznosc));
        u.linia(QStringLiteral("Odsetki za opóźnienie: ") + Zl(sumy.odsetki));
    }
    if (d.zRekompensata)
        u.linia(QStringLiteral("Rekompensata za koszty odzyskiwania należności: ") + Zl(sumy.rekompensaty));
    u.linia(QStringLiteral("Razem do zapłaty: ") + Zl(sumy.razem()), KrojElementu::Pogrubiony);
    u.akapit(QStringLiteral("słownie: ") + KwotaSlownie(sumy.razem()), znakiWiersza);
    u.y += 3;

    if (!grupy.isEmpty()) {
        u.akapit(QStringLiteral("Rekompensata to równowartość 40, 70 lub 100 euro według wartości świadczenia, "
                                "przeliczona po średnim kursie euro ogłoszonym przez NBP ostatniego dnia "
                                "roboczego miesiąca poprzedzającego miesiąc, w którym świadczenie stało się "
                                "wymagalne:"),
                 znakiWiersza);
        for (const Grupa &g : grupy) {
            // A compensation that gets this far must carry its rate, as it is read here without a
            // test.
            const KursEuro &k = *g.r.kurs;
            // The most exact source known is quoted: the day of the rate table, or just the month
            // when that day is missing, with the table's number in front if there is one.
            QString tabela = k.dataTabeli.isEmpty()
                                 ? QStringLiteral("kurs z miesiąca %1").arg(k.miesiac)
                                 : QStringLiteral("kurs z dnia %1").arg(k.dataTabeli);
            if (!k.nrTabeli.isEmpty())
                tabela = QStringLiteral("tabela nr %1, ").arg(k.nrTabeli) + tabela;
            // A group of one row shows only the amount for its invoice, since the sum would repeat
            // it.
            const QString razem =
                g.pozycje.size() > 1 ? QStringLiteral(" za fakturę, razem ") + Zl(g.grosze) : QString();
            u.akapit(QStringLiteral("- poz. %1: %2 EUR × %3 zł (%4) = %5%6;")
                         .arg(Pozycje(g.pozycje))
                         .arg(g.r.euro)
                         .arg(KursListu(k.kurs), tabela, Zl(g.r.grosze), razem),
                     znakiWiersza);
        }
        u.y += 3;
    }

    const QDate termin = TerminZaplatyDokumentu(d);
    const QDate naDzien = Data(d.data).addDays(d.terminDni);
    // The bracket appears only when the deadline moved. If the counted days end on a Saturday, it
    // gives that Saturday's date and kind, while the sentence itself names the later day. This
    // also keeps RodzajDniaWolnego() to days that did move a deadline.
    const QString przesuniecie =
        termin == naDzien ? QString()
                          : QStringLiteral(" (%1 to %2)").arg(naDzien.toString(Qt::ISODate),
                                                               RodzajDniaWolnego(naDzien));
    u.akapit(
        QStringLiteral("Kwotę %1 prosimy wpłacić w terminie %2 dni od daty %3, tj. do dnia %4%5, na rachunek "
                       "bankowy nr %6.")
            .arg(Zl(sumy.razem()))
            .arg(d.terminDni)
            .arg(nota ? QStringLiteral("wystawienia noty") : QStringLiteral("wezwania"),
                 termin.toString(Qt::ISODate), przesuniecie, RachunekWGrupach(d.rachunek)),
        znakiWiersza);
    // A demand covering only invoices paid late has no principal left to bear interest, so it goes
    // without this sentence.
    if (!nota && sumy.naleznosc > 0)
        u.akapit(QStringLiteral("Odsetki od należności głównej biegną nadal, aż do dnia zapłaty; kwota odsetek "
                                "podana wyżej obejmuje okres do dnia %1.")
                     .arg(d.doDnia),
                 znakiWiersza);
    if (!nota)
        u.akapit(
            QStringLiteral("Brak zapłaty w tym terminie spowoduje skierowanie sprawy na drogę postępowania "
                           "sądowego, co narazi Państwa na dodatkowe koszty."),
            znakiWiersza);
    u.y += 3;

    // The legal basis and the signature stay together, so the signature never stands alone on a page.
    QStringList podstawy{QStringLiteral("- %1 (%2);").arg(o.podstawa, o.nazwa)};
    if (!wSobote.isEmpty() || !wDzienWolny.isEmpty())
        podstawy << QStringLiteral("- art. 115 Kodeksu cywilnego (termin przypadający w sobotę lub dzień "
                                   "ustawowo wolny od pracy);");
    if (d.zRekompensata)
        podstawy << QStringLiteral("- art. 10 ust. 1 i 1a ustawy z dnia 8 marca 2013 r. o przeciwdziałaniu "
                                   "nadmiernym opóźnieniom w transakcjach handlowych (rekompensata za koszty "
                                   "odzyskiwania należności);");
    // The heading's 5, the gap of 12 and the signature's two lines of 5; the paragraphs are added
    // below. With two one-line entries this makes 37 units. Any change to what is drawn from here
    // on has to change this sum as well, or the block could break across pages.
    int wysokosc = 5 + 12 + 10;
    for (const QString &p : podstawy)
        wysokosc += Uklad::wysokosc(p, znakiWiersza);
    u.miejsce(wysokosc);
    u.linia(QStringLiteral("Podstawa prawna:"), KrojElementu::Pogrubiony);
    for (const QString &p : podstawy)
        u.akapit(p, znakiWiersza);
    u.y += 12;
    u.tekst(120, u.y, QStringLiteral("........................................"));
    u.tekst(132, u.y + 5, QStringLiteral("(podpis wierzyciela)"), KrojElementu::Maly);

    // The footers have to wait until the end because each one names the total number of pages.
    // They are appended to the pages directly, since tekst() writes only on the last page.
    const int n = int(u.strony.size());
    for (int i = 0; i < n; ++i)
        u.strony[i].append({KrojElementu::Maly, Lewy, StopkaY,
                            QStringLiteral("%1, strona %2 z %3").arg(TytulDokumentu(d)).arg(i + 1).arg(n),
                            false, 0, 0});
    return u.strony;
}

QString RodzajPlikuDokumentu(RodzajDokumentu rodzaj)
{
    return rodzaj == RodzajDokumentu::Nota ? QStringLiteral("nota_odsetkowa")
                                           : QStringLiteral("wezwanie_do_zaplaty");
}

void DrukujDokument(RamaWydruku &r, const DokumentDoDruku &d)
{
    Strona &s = r.strona();
    const CzcionkaWydruku &c = r.czcionka();
    // Characters of the body face in the page's width: a little under half an em each in Arial.
    const int znaki = qBound(40, int(180.0 / (0.48 * qMax(1, c.Rozmiar) * 0.3528)), 130);
    // At 10 points the estimate is 180 / (0.48 * 10 * 0.3528), cut down to 106 characters. The
    // limits of 40 and 130 keep the wrapping usable with very large or very small faces.
    const QVector<StronaDokumentu> strony = UlozDokument(d, znaki);
    for (int i = 0; i < strony.size(); ++i) {
        // The break comes before every page but the first, so the job neither starts nor ends with
        // an empty sheet.
        if (i > 0)
            s.zadanie().NowaStrona();
        for (const ElementStrony &e : strony[i]) {
            if (e.ramka) {
                s.RysujRamke(e.x, e.y, e.szerokosc, e.wysokosc);
                continue;
            }
            // The face is chosen anew for every text, because neighbouring elements can differ in
            // face.
            switch (e.kroj) {
            case KrojElementu::Tresc:
                r.CzcionkaTresci();
                break;
            case KrojElementu::Pogrubiony:
                r.CzcionkaTresci();
                s.UstawPogrubienie(1);
                break;
            case KrojElementu::Tytul:
                s.UstawCzcionke(c.Nazwa, c.Rozmiar + 5);
                s.UstawPogrubienie(1);
                break;
            case KrojElementu::Maly:
                r.CzcionkaTresci();
                s.UstawCzcionke(c.Nazwa, c.Rozmiar - 1);
                break;
            case KrojElementu::Tabela:
                // Znaki() and the padding of figures rely on this fixed-pitch face and size; in a
                // proportional face, the numbers would no longer line up.
                s.UstawCzcionke(QStringLiteral("Courier New"), 7);
                s.UstawPogrubienie(0);
                break;
            }
            s.PiszTekst(e.x, e.y, e.tekst);
        }
    }
    r.Zakoncz();
}
