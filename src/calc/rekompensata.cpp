/*
 * Works out the flat compensation for a late payment and keeps the monthly EUR rates it is
 * converted with. WyliczRekompensate picks the euro tier, steps back to the month before the due
 * month and looks that month up in a KursyEuro, which WczytajKursyEuro fills from the bundled
 * table and then from the user's file. Both sources go through the same line parser, but the
 * user's file must first pass the size and completeness checks. Saving reads that file again under
 * a lock, swaps lines by month and writes the whole text back.
 */
#include "calc/rekompensata.h"

#include "calc/liczby.h"
#include "platform/bledy.h"
#include "platform/blokada.h"
#include "platform/pliki.h"

#include <QDate>
#include <QFile>
#include <QRegularExpression>
#include <QSet>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// Outside any namespace: the resource initialiser is a global function.
static void InicjujZasobKursow()
{
    // In a static library the linker may drop a resource's own registration, so it is requested by
    // name before the first open.
    Q_INIT_RESOURCE(rekompensata);
}

namespace {

// Both limits are compared as text and belong to the newer rule: a transaction dated 2013-04-28
// gives 40 EUR, one dated 2013-04-27 gives 0.
const QString PoczatekUstawy2013 = QStringLiteral("2013-04-28");
const QString PoczatekProgow = QStringLiteral("2020-01-01");

// Gives an invalid date for anything but a real day in this exact shape: the pattern refuses
// "2024-1-5", the parser refuses "2024-02-30".
QDate Data(const QString &tekst)
{
    static const QRegularExpression wzor(QStringLiteral("^[0-9]{4}-[0-9]{2}-[0-9]{2}$"));
    if (!wzor.match(tekst).hasMatch())
        return {};
    return QDate::fromString(tekst, QStringLiteral("yyyy-MM-dd"));
}

// Borrows the date check by adding a first day: "2024-13" becomes "2024-13-01" and fails.
bool JestMiesiac(const QString &miesiac)
{
    return Data(miesiac + QStringLiteral("-01")).isValid();
}

// Expects a value of zero or more. The padding keeps the zeros after the point: 40305 with 4
// places splits into 4 and 305 and gives "4.0305".
QString StaloprzecinkowaTekst(qint64 wartosc, int miejsca)
{
    qint64 dzielnik = 1;
    for (int i = 0; i < miejsca; ++i)
        dzielnik *= 10;
    return QString::number(wartosc / dzielnik) + QLatin1Char('.') +
           QString::number(wartosc % dzielnik).rightJustified(miejsca, QLatin1Char('0'));
}

// The reason a line is not a rate; empty when it is one.
QString SprawdzWiersz(const QStringList &pola, KursEuro &kurs)
{
    if (pola.size() < 4 || pola.size() > 5)
        return QStringLiteral("oczekiwano 4 lub 5 pól rozdzielonych tabulatorem, jest %1").arg(pola.size());
    // The fields are filled before they are checked, so after a returned reason `kurs` is half set
    // and must be thrown away, as CzytajKursyTsv does.
    kurs.miesiac = pola[0].trimmed();
    kurs.dataTabeli = pola[1].trimmed();
    kurs.nrTabeli = pola[2].trimmed();
    kurs.zrodlo = pola.size() == 5 ? pola[4].trimmed() : QString();
    if (!JestMiesiac(kurs.miesiac))
        return QStringLiteral("zły miesiąc \"%1\"").arg(kurs.miesiac);
    // A table date may be missing, but one that is given must lie in the line's own month:
    // 2024-04-02 is refused for 2024-03.
    if (!kurs.dataTabeli.isEmpty() &&
        (!JestData(kurs.dataTabeli) || !kurs.dataTabeli.startsWith(kurs.miesiac + QLatin1Char('-'))))
        return QStringLiteral("zła data tabeli \"%1\"").arg(kurs.dataTabeli);
    if (!kurs.nrTabeli.isEmpty() && !JestNumeremTabeli(kurs.nrTabeli))
        return QStringLiteral("zły numer tabeli \"%1\"").arg(kurs.nrTabeli);
    const std::optional<qint64> wartosc = CzytajKurs(pola[3]);
    if (!wartosc)
        return QStringLiteral("zły kurs \"%1\"").arg(pola[3].trimmed());
    kurs.kurs = *wartosc;
    return {};
}

// Reads a regular file of at most NajwiekszyPlikKursow bytes. Opening without blocking keeps a FIFO
// from hanging the window; it and a folder count as no file at all.
enum class StanOdczytu { Brak, Wczytany, Blad };

// `blad` is set only together with Blad. Brak leaves `dane` untouched, while Blad may leave part
// of the file in it, so the content counts only after Wczytany.
StanOdczytu CzytajTekstPliku(const QString &sciezka, QByteArray &dane, QString &blad)
{
    const QByteArray nazwa = QFile::encodeName(sciezka);
    const int fd = ::open(nazwa.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        // ENOTDIR means that a parent in the path is not a folder, and ENXIO is what opening a
        // socket gives; both count as a missing file.
        if (errno == ENOENT || errno == ENOTDIR || errno == ENXIO)
            return StanOdczytu::Brak;
        blad = BladWeWy::zErrno(errno, sciezka).tekst();
        return StanOdczytu::Blad;
    }
    struct stat st
    {
    };
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return StanOdczytu::Brak;
    }
    if (st.st_size > NajwiekszyPlikKursow) {
        ::close(fd);
        blad = QStringLiteral("Plik jest większy niż %1 bajtów:\n%2").arg(NajwiekszyPlikKursow).arg(sciezka);
        return StanOdczytu::Blad;
    }
    dane.clear();
    char bufor[8192];
    for (;;) {
        // A read interrupted by a signal is repeated; zero bytes mean the end of the file.
        const ssize_t n = ::read(fd, bufor, sizeof bufor);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            // The text is made before the descriptor is closed, because close may overwrite errno.
            blad = BladWeWy::zErrno(errno, sciezka).tekst();
            ::close(fd);
            return StanOdczytu::Blad;
        }
        if (n == 0)
            break;
        dane.append(bufor, n);
        // The size from fstat is only a first check: the file may grow while it is being read.
        if (dane.size() > NajwiekszyPlikKursow) {
            ::close(fd);
            blad =
                QStringLiteral("Plik jest większy niż %1 bajtów:\n%2").arg(NajwiekszyPlikKursow).arg(sciezka);
            return StanOdczytu::Blad;
        }
    }
    ::close(fd);
    return StanOdczytu::Wczytany;
}

// Splitting "a\nb\n" leaves an empty third piece, which is dropped so that the list size is the
// number of lines. Only one piece goes, so a blank line at the end still counts. Carriage returns
// are cut, so Windows line ends read the same.
QList<QByteArray> Wiersze(const QByteArray &tekst)
{
    QList<QByteArray> wiersze = tekst.split('\n');
    if (!wiersze.isEmpty() && wiersze.last().isEmpty())
        wiersze.removeLast();
    for (QByteArray &w : wiersze)
        if (w.endsWith('\r'))
            w.chop(1);
    return wiersze;
}

// The first column name with its tab is enough, so the header is recognised with or without the
// line count.
bool JestNaglowkiem(const QByteArray &wiersz)
{
    return wiersz.startsWith("miesiac\t");
}

const QByteArray Naglowek = "miesiac\tdata_tabeli\tnr_tabeli\tkurs\tzrodlo";
// Label of the sixth header column; Niecaly reads the seventh as a line count only when this text
// stands before it.
const QByteArray NaglowekLiczby = "wierszy";

// Why a file the program wrote is not whole (empty when it is): every line ends with a line break, and
// the header gives the number of lines after it. A file without that number, as written before it was
// added or by hand, only needs its line breaks.
QString Niecaly(const QByteArray &dane)
{
    if (dane.isEmpty())
        return {};
    const QList<QByteArray> wiersze = Wiersze(dane);
    // Tested before the count; the size of the list is here also the number of the unfinished last
    // line.
    if (!dane.endsWith('\n'))
        return QStringLiteral("wiersz %1: plik urwany, wiersz bez końca linii").arg(wiersze.size());
    const QList<QByteArray> naglowek = wiersze.first().split('\t');
    if (JestNaglowkiem(wiersze.first()) && naglowek.size() == 7 && naglowek.at(5) == NaglowekLiczby) {
        bool liczba = false;
        // Blank and damaged lines count too, just as PlikKursowTsv counts them: a header saying 3
        // with 2 lines after it is reported as 2 instead of 3.
        const qsizetype oczekiwane = naglowek.at(6).toLongLong(&liczba);
        if (!liczba || oczekiwane != wiersze.size() - 1)
            return QStringLiteral("wiersz 1: plik urwany albo zmieniony, %1 wierszy kursów zamiast %2")
                .arg(wiersze.size() - 1)
                .arg(QString::fromUtf8(naglowek.at(6)));
    }
    return {};
}

} // namespace

bool JestData(const QString &data)
{
    return Data(data).isValid();
}

bool JestNumeremTabeli(const QString &numer)
{
    static const QRegularExpression wzor(QStringLiteral("^[0-9]{3}/A/NBP/[0-9]{4}$"));
    return wzor.match(numer).hasMatch();
}

std::optional<qint64> CzytajKurs(const QString &tekst)
{
    return CzytajStaloprzecinkowa(tekst, 4);
}

QString KursTekst(qint64 kurs)
{
    return StaloprzecinkowaTekst(kurs, 4);
}

// The order of yyyy-MM-dd texts is the order of the dates, so plain comparison works, but only on
// a date already checked: an empty text would sort first and give 0.
int RekompensataEuro(qint64 kwotaGrosze, const QString &dataTransakcji)
{
    if (dataTransakcji < PoczatekUstawy2013)
        return 0;
    if (dataTransakcji < PoczatekProgow)
        return 40;
    // The two limits close on different sides: 500000 grosze still gives 40, 500001 gives 70, and
    // 5000000 already gives 100.
    if (kwotaGrosze <= 500000)
        return 40;
    if (kwotaGrosze < 5000000)
        return 70;
    return 100;
}

// The day within the month has no effect: 2024-01-15 and 2024-01-31 both give "2023-12". An
// invalid date gives an empty text.
QString MiesiacKursu(const QString &terminZaplaty)
{
    const QDate termin = Data(terminZaplaty);
    if (!termin.isValid())
        return {};
    return QDate(termin.year(), termin.month(), 1).addMonths(-1).toString(QStringLiteral("yyyy-MM"));
}

QString OstatniDzienPowszedni(const QString &miesiac)
{
    QDate dzien = Data(miesiac + QStringLiteral("-01"));
    if (!dzien.isValid())
        return {};
    // The day before the next month's first is the last one whatever the month's length. For
    // 2024-03 that is Sunday the 31st, so the loop steps back to Friday the 29th; public holidays
    // are not considered.
    dzien = dzien.addMonths(1).addDays(-1);
    while (dzien.dayOfWeek() > 5)
        dzien = dzien.addDays(-1);
    return dzien.toString(QStringLiteral("yyyy-MM-dd"));
}

// For 70 EUR at 4.3195 the product is 3023650, exactly 30236.5 grosze, and the result is 30237.
qint64 RekompensataGrosze(int euro, qint64 kurs)
{
    // euro * kurs is in ten-thousandths of a złoty; + 50 rounds half up to the grosz.
    return (qint64(euro) * kurs + 50) / 100;
}

OdczytKursow CzytajKursyTsv(const QByteArray &tekst)
{
    OdczytKursow wynik;
    const QList<QByteArray> wiersze = Wiersze(tekst);
    for (int i = 0; i < wiersze.size(); ++i) {
        const QByteArray &wiersz = wiersze[i];
        // A header counts as one only in the first line; further down it is reported as a line
        // with a bad month.
        if (wiersz.trimmed().isEmpty() || (i == 0 && JestNaglowkiem(wiersz)))
            continue;
        KursEuro kurs;
        const QString powod = SprawdzWiersz(QString::fromUtf8(wiersz).split(QLatin1Char('\t')), kurs);
        if (powod.isEmpty())
            wynik.kursy.append(kurs);
        else
            wynik.pominiete.append({i + 1, powod});
    }
    return wynik;
}

// A tab or line break inside the source text would add a column or split the line, so each becomes
// a space. The closing line break is part of the result.
QByteArray WierszTsv(const KursEuro &kurs)
{
    QString zrodlo = kurs.zrodlo;
    zrodlo.replace(QLatin1Char('\t'), QLatin1Char(' '));
    zrodlo.replace(QLatin1Char('\n'), QLatin1Char(' '));
    zrodlo.replace(QLatin1Char('\r'), QLatin1Char(' '));
    return QStringList{kurs.miesiac, kurs.dataTabeli, kurs.nrTabeli, KursTekst(kurs.kurs), zrodlo}
               .join(QLatin1Char('\t'))
               .toUtf8() +
           '\n';
}

const OdczytKursow &KursyWbudowane()
{
    // Parsed on the first call and shared afterwards. A resource that does not open gives an empty
    // table, which is then kept for the rest of the run.
    static const OdczytKursow kursy = [] {
        InicjujZasobKursow();
        QFile plik(QStringLiteral(":/rekompensata/kurs_eur_koniec_miesiaca.tsv"));
        if (!plik.open(QIODevice::ReadOnly))
            return OdczytKursow{};
        return CzytajKursyTsv(plik.readAll());
    }();
    return kursy;
}

QString PlikKursowUzytkownika(const QString &katalogBazy)
{
    return Sciezka(katalogBazy, QStringLiteral("\\RAZARAD\\kursy_eur.tsv"));
}

PlikKursow CzytajPlikKursow(const QString &sciezka)
{
    PlikKursow wynik;
    QByteArray dane;
    if (CzytajTekstPliku(sciezka, dane, wynik.blad) != StanOdczytu::Wczytany)
        return wynik;
    // Nothing is parsed from a damaged file, not even the lines before the damage, so rates are
    // taken from a whole file or not at all.
    if (const QString powod = Niecaly(dane); !powod.isEmpty())
        wynik.blad = QStringLiteral("Plik jest uszkodzony (%1) i nie został użyty:\n%2").arg(powod, sciezka);
    else
        wynik.odczyt = CzytajKursyTsv(dane);
    return wynik;
}

// No line may hold a line break of its own, or the count in the header would not match and Niecaly
// would refuse the file.
QByteArray PlikKursowTsv(const QList<QByteArray> &wiersze)
{
    QByteArray tekst = Naglowek + '\t' + NaglowekLiczby + '\t' + QByteArray::number(wiersze.size()) + '\n';
    for (const QByteArray &wiersz : wiersze)
        tekst += wiersz + '\n';
    return tekst;
}

namespace {

// Leaves `zrodlo` out, unlike operator==, so a different source note alone is no conflict between
// workstations.
bool TenSamKurs(const KursEuro &a, const KursEuro &b)
{
    return a.miesiac == b.miesiac && a.dataTabeli == b.dataTabeli && a.nrTabeli == b.nrTabeli &&
           a.kurs == b.kurs;
}

} // namespace

// First sorts the file's lines into kept, replaced and conflicting, and writes only when no
// conflict was found. The saved rates go to the end of the file, so a replaced month changes its
// place.
WynikZapisuKursow ZapiszKursyUzytkownika(const QString &sciezka, const QVector<KursEuro> &kursy,
                                         const std::optional<QVector<KursEuro>> &widziane)
{
    // The pointers lead into `kursy`, which therefore has to stay unchanged until the function
    // returns.
    QHash<QString, const KursEuro *> moje;
    for (const KursEuro &kurs : kursy)
        moje.insert(kurs.miesiac, &kurs);
    // Read, changed and written whole under the folder's lock: a rate another workstation adds at the
    // same moment is not lost.
    const BlokadaZapisu blokada(sciezka);
    QByteArray dane;
    QString blad;
    // Thrown before anything is written. A missing file is no error: `dane` stays empty and a new
    // file is made.
    if (CzytajTekstPliku(sciezka, dane, blad) == StanOdczytu::Blad)
        throw BladProgramu(blad);
    // A line cut short is no rate (a cut "4.3456" reads as 4.3): it is not written back as a whole one.
    if (!dane.isEmpty() && !dane.endsWith('\n'))
        dane.truncate(dane.lastIndexOf('\n') + 1);

    // A file that was a single unfinished line is empty by now, since lastIndexOf gave -1 and the
    // text was cut to length 0.
    QList<QByteArray> wiersze = Wiersze(dane);
    // PlikKursowTsv writes a fresh header with the new count, so the old one must not stay among
    // the lines.
    if (!wiersze.isEmpty() && JestNaglowkiem(wiersze.first()))
        wiersze.removeFirst();
    WynikZapisuKursow wynik;
    QList<QByteArray> nowe;
    for (const QByteArray &wiersz : wiersze) {
        // Only a valid line of the same month gives way; anything else is the user's to mend.
        const OdczytKursow jeden = CzytajKursyTsv(wiersz);
        const KursEuro *moj = jeden.kursy.size() == 1 ? moje.value(jeden.kursy.first().miesiac) : nullptr;
        if (!moj) {
            nowe.append(wiersz);
            continue;
        }
        // Another workstation's rate of the month, saved since the caller read the file.
        const KursEuro &wPliku = jeden.kursy.first();
        // If the caller saw 4.30 and the file still holds it, saving 4.32 is a plain replacement;
        // if the file now holds 4.31, that rate goes to `inne`. Without `widziane` the file's rate
        // is replaced unasked.
        if (widziane && !TenSamKurs(wPliku, *moj) &&
            std::none_of(widziane->begin(), widziane->end(),
                         [&](const KursEuro &k) { return TenSamKurs(k, wPliku); }))
            wynik.inne.append(wPliku);
    }
    // One conflict stops the whole save, including the months that had none.
    if (!wynik.inne.isEmpty())
        return wynik;
    // PlikKursowTsv adds a line break to each line, so the one from WierszTsv is cut off; left in,
    // it would make blank lines and spoil the count.
    for (const KursEuro &kurs : kursy)
        nowe.append(WierszTsv(kurs).chopped(1));
    ZapiszRekord(sciezka, PlikKursowTsv(nowe));
    wynik.zapisano = true;
    return wynik;
}

// Without `widziane` no conflict can arise, so the result needs no look: the rate is written or an
// exception leaves.
void ZapiszKursUzytkownika(const QString &sciezka, const KursEuro &kurs)
{
    ZapiszKursyUzytkownika(sciezka, {kurs});
}

// The first rate of a month wins, also within one list, so the order of the calls sets the
// priority.
void KursyEuro::Dodaj(const QVector<KursEuro> &kursy)
{
    for (const KursEuro &kurs : kursy)
        if (!m_kursy.contains(kurs.miesiac))
            m_kursy.insert(kurs.miesiac, kurs);
}

// The pointer leads into the table and may stop being valid after the next Dodaj.
const KursEuro *KursyEuro::Kurs(const QString &miesiac) const
{
    const auto it = m_kursy.constFind(miesiac);
    return it == m_kursy.cend() ? nullptr : &*it;
}

KursyEuro WczytajKursyEuro(const QString &katalogBazy, PlikKursow *plik)
{
    KursyEuro kursy;
    kursy.Dodaj(KursyWbudowane().kursy);
    const PlikKursow uzytkownika = CzytajPlikKursow(PlikKursowUzytkownika(katalogBazy));
    kursy.Dodaj(uzytkownika.odczyt.kursy);
    if (plik)
        *plik = uzytkownika;
    return kursy;
}

WynikRekompensaty WyliczRekompensate(qint64 kwotaGrosze, const QString &dataTransakcji,
                                     const QString &terminZaplaty, const KursyEuro &kursy)
{
    WynikRekompensaty wynik;
    wynik.euro = RekompensataEuro(kwotaGrosze, dataTransakcji);
    // Zero is tested first, because those transactions also lie before 2020 and would otherwise
    // get the 2013 basis.
    wynik.podstawa = wynik.euro == 0                   ? TekstyRekompensaty::BrakRekompensaty
                     : dataTransakcji < PoczatekProgow ? TekstyRekompensaty::PodstawaPrawna2013
                                                       : TekstyRekompensaty::PodstawaPrawna2020;
    wynik.miesiacKursu = MiesiacKursu(terminZaplaty);
    // Without a rate the euro amount, the basis and the month are still given, so the caller can
    // tell which month's rate is needed.
    if (const KursEuro *kurs = kursy.Kurs(wynik.miesiacKursu)) {
        wynik.kurs = *kurs;
        wynik.grosze = RekompensataGrosze(wynik.euro, kurs->kurs);
    }
    return wynik;
}
