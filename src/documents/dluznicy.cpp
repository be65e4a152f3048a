/*
 * Turns a debtor's list into bytes and back, derives its file name, and reads, saves and lists
 * such files. Saving runs through DluznikDoBajtow into a write that depends on the file's expected
 * state. Loading reads a bounded number of bytes and hands them to DluznikZBajtow, which accepts
 * the layout the writer produces and throws at the first departure from it. Writer and reader
 * share the marker, the key table and the escape pair, so a change to one side needs the matching
 * change on the other.
 */
#include "documents/dluznicy.h"

#include "platform/blokada.h"
#include "platform/pliki.h"

#include <QCryptographicHash>
#include <QDir>
#include <algorithm>

namespace {

// Compared as a whole line by DluznikZBajtow and ListaDluznikow, so a changed marker makes files
// already saved unreadable and drops them from the list.
const QByteArray Znacznik = "razarad-dluznik 1";
const QString Rozszerzenie = QStringLiteral(".dluznik");
// Paired by index with the `pola` arrays of the writer and the reader; all three must keep the
// same order.
const char *const Klucze[] = {"nazwa", "adres1", "adres2", "nip", "rachunek"};

QString Ucieczka(QString t)
{
    // Backslashes go first: replaced later, they would also double the ones the other escapes add,
    // and a tab would read back as a backslash and a "t".
    t.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    t.replace(QLatin1Char('\t'), QStringLiteral("\\t"));
    t.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    t.replace(QLatin1Char('\r'), QStringLiteral("\\r"));
    return t;
}

// nullopt for a backslash that starts no known escape.
std::optional<QString> BezUcieczki(const QString &t)
{
    QString wynik;
    wynik.reserve(t.size());
    for (qsizetype i = 0; i < t.size(); ++i) {
        const QChar z = t.at(i);
        if (z != QLatin1Char('\\')) {
            wynik += z;
            continue;
        }
        // Steps onto the character after the backslash; a backslash that ends the text has none
        // and is refused.
        if (++i >= t.size())
            return std::nullopt;
        switch (t.at(i).unicode()) {
        case u'\\':
            wynik += QLatin1Char('\\');
            break;
        case u't':
            wynik += QLatin1Char('\t');
            break;
        case u'n':
            wynik += QLatin1Char('\n');
            break;
        case u'r':
            wynik += QLatin1Char('\r');
            break;
        default:
            return std::nullopt;
        }
    }
    return wynik;
}

// `linia` is 1-based. It always throws, so callers need no return after it. The reason and the
// path are filled in by one `arg` call, so a "%3" inside the reason is not taken for a
// placeholder.
[[noreturn]] void Uszkodzony(const QString &sciezka, int linia, const QString &powod)
{
    throw BladPlikuDluznika(QStringLiteral("Plik dłużnika jest uszkodzony (linia %1: %2) i nie został "
                                           "wczytany:\n%3")
                                .arg(linia)
                                .arg(powod, sciezka));
}

} // namespace

QByteArray DluznikDoBajtow(const Dluznik &d)
{
    QString t = QString::fromLatin1(Znacznik) + QLatin1Char('\n');
    const QString *const pola[] = {&d.nazwa, &d.adres1, &d.adres2, &d.nip, &d.rachunek};
    for (int i = 0; i < 5; ++i)
        t += QLatin1String(Klucze[i]) + QLatin1Char('\t') + Ucieczka(*pola[i]) + QLatin1Char('\n');
    for (const Faktura &f : d.faktury) {
        t += QStringLiteral("faktura");
        for (const QString *pole : {&f.numer, &f.kwota, &f.termin, &f.zaplata, &f.transakcja})
            t += QLatin1Char('\t') + Ucieczka(*pole);
        t += QLatin1Char('\n');
    }
    // The count exposes a file cut exactly at a line end, which still looks well formed line by
    // line.
    t += QStringLiteral("koniec\t%1\n").arg(d.faktury.size());
    return t.toUtf8();
}

Dluznik DluznikZBajtow(const QByteArray &dane, const QString &sciezka)
{
    if (!dane.endsWith('\n'))
        Uszkodzony(sciezka, int(dane.count('\n')) + 1, QStringLiteral("plik urwany"));
    const QString tekst = QString::fromUtf8(dane);
    // Decoding replaces invalid bytes with a substitute character, so encoding the text again
    // gives different bytes exactly when something was lost.
    if (tekst.toUtf8() != dane)
        Uszkodzony(sciezka, 1, QStringLiteral("tekst nie jest w UTF-8"));
    QStringList linie = tekst.split(QLatin1Char('\n'));
    // The final line end leaves an empty piece after the split; without dropping it the check for
    // data after the closing line would always fail.
    linie.removeLast();
    if (linie.isEmpty() || linie.first() != QLatin1String(Znacznik))
        Uszkodzony(sciezka, 1, QStringLiteral("to nie jest plik listy dłużnika"));

    Dluznik d;
    QString *const pola[] = {&d.nazwa, &d.adres1, &d.adres2, &d.nip, &d.rachunek};
    // Index of the next line to read. Once `linia` has advanced it, the same value is the 1-based
    // number of the line just read, hence `n + 1` in errors raised before reading and `n` in those
    // after.
    int n = 1;
    const auto linia = [&](const QString &klucz, int liczbaPol) -> QStringList {
        if (n >= linie.size())
            Uszkodzony(sciezka, n + 1, QStringLiteral("plik urwany"));
        const QStringList czesci = linie[n].split(QLatin1Char('\t'));
        ++n;
        // The writer escapes carriage returns, so a raw one means the file was altered elsewhere.
        if (linie[n - 1].contains(QLatin1Char('\r')))
            Uszkodzony(sciezka, n, QStringLiteral("znak powrotu karetki poza zapisem „\\r”"));
        if (czesci.first() != klucz || czesci.size() != liczbaPol + 1)
            Uszkodzony(sciezka, n, QStringLiteral("oczekiwano „%1” z %2 polami").arg(klucz).arg(liczbaPol));
        QStringList wynik;
        for (qsizetype i = 1; i < czesci.size(); ++i) {
            const std::optional<QString> pole = BezUcieczki(czesci[i]);
            if (!pole)
                Uszkodzony(sciezka, n, QStringLiteral("błędny znak „\\”"));
            wynik << *pole;
        }
        return wynik;
    };
    for (int i = 0; i < 5; ++i)
        *pola[i] = linia(QLatin1String(Klucze[i]), 1).first();
    while (n < linie.size() && linie[n].startsWith(QLatin1String("faktura\t"))) {
        // Checked before the row is read, so `n + 1` names the first invoice line over the limit.
        if (d.faktury.size() >= LiczbaFaktur)
            Uszkodzony(sciezka, n + 1, QStringLiteral("więcej niż %1 faktur").arg(LiczbaFaktur));
        const QStringList f = linia(QStringLiteral("faktura"), 5);
        d.faktury.append({f[0], f[1], f[2], f[3], f[4]});
    }
    const QString koniec = linia(QStringLiteral("koniec"), 1).first();
    // Compared as text, so "3" matches three invoices but "03" does not.
    if (koniec != QString::number(d.faktury.size()))
        Uszkodzony(sciezka, n,
                   QStringLiteral("liczba faktur %1 zamiast %2").arg(d.faktury.size()).arg(koniec));
    if (n != linie.size())
        Uszkodzony(sciezka, n + 1, QStringLiteral("dane po wierszu końca"));
    return d;
}

// "Łódź & Syn" gives the stem "lodz-syn", followed by the hash and the extension. Existing files
// are found by this name, so a change here or in MaleBezZnakow would look for them under another
// one.
QString NazwaPlikuDluznika(const QString &nazwa)
{
    QString rdzen;
    for (const QChar z : MaleBezZnakow(nazwa.trimmed())) {
        if ((z >= QLatin1Char('a') && z <= QLatin1Char('z')) ||
            (z >= QLatin1Char('0') && z <= QLatin1Char('9')))
            rdzen += z;
        else if (!rdzen.isEmpty() && !rdzen.endsWith(QLatin1Char('-')))
            rdzen += QLatin1Char('-');
    }
    // The cut can fall right after a dash, so trailing dashes are removed only afterwards.
    rdzen = rdzen.left(40);
    while (rdzen.endsWith(QLatin1Char('-')))
        rdzen.chop(1);
    // Hashes the trimmed name with its case and Polish marks kept: "Łoś" and "Los" share a stem
    // but not a file, while blanks around a name make no difference.
    const QByteArray skrot =
        QCryptographicHash::hash(nazwa.trimmed().toUtf8(), QCryptographicHash::Sha256).toHex().left(8);
    return (rdzen.isEmpty() ? QStringLiteral("dluznik") : rdzen) + QLatin1Char('-') +
           QString::fromLatin1(skrot) + Rozszerzenie;
}

QString PlikDluznika(const QString &katalogBazy, const QString &nazwa)
{
    return Sciezka(katalogBazy, QStringLiteral("\\RAZARAD\\") + NazwaPlikuDluznika(nazwa));
}

namespace {

// Every file the program reads as a debtor's list is judged by this many bytes at most.
constexpr int RozmiarOceny = int(NajwiekszyPlikDluznika) + 1;

} // namespace

// Asks for one byte more than the limit, so a file of exactly 1048576 bytes passes and a larger
// one shows itself by its size without being read whole.
Dluznik CzytajDluznika(const QString &sciezka, StanPliku *stan)
{
    StanPliku odczytany;
    const QByteArray dane = CzytajPlikTekstowy(sciezka, RozmiarOceny, odczytany);
    if (stan)
        *stan = odczytany;
    if (dane.size() > NajwiekszyPlikDluznika)
        Uszkodzony(sciezka, 1, QStringLiteral("plik większy niż %1 bajtów").arg(NajwiekszyPlikDluznika));
    return DluznikZBajtow(dane, sciezka);
}

StanPliku StanPlikuDluznika(const QString &sciezka)
{
    return StanPlikuTeraz(sciezka, RozmiarOceny);
}

// Uses the same RozmiarOceny as CzytajDluznika and StanPlikuDluznika, so the state compared here
// is measured like the one the caller obtained from them.
WynikZapisu ZapiszDluznika(const QString &sciezka, const Dluznik &d,
                           const std::optional<StanPliku> &oczekiwany)
{
    return ZapiszJesliNiezmieniony(sciezka, DluznikDoBajtow(d), oczekiwany, RozmiarOceny);
}

QVector<ZapisanyDluznik> ListaDluznikow(const QString &katalogBazy)
{
    QVector<ZapisanyDluznik> lista;
    const QDir folder(Sciezka(katalogBazy, QStringLiteral("\\RAZARAD")));
    const QStringList pliki =
        folder.entryList({QLatin1Char('*') + Rozszerzenie}, QDir::Files | QDir::Readable | QDir::Hidden);
    for (const QString &plik : pliki) {
        const QString sciezka = folder.filePath(plik);
        try {
            // The head is enough for the name.
            const QByteArray poczatek = CzytajPlikTekstowy(sciezka, 4096);
            const QList<QByteArray> linie = poczatek.split('\n');
            // Three pieces mean two complete lines, so a name cut off by the 4096-byte limit is
            // never listed.
            if (linie.size() < 3 || linie[0] != Znacznik || !linie[1].startsWith("nazwa\t"))
                continue;
            const std::optional<QString> nazwa = BezUcieczki(QString::fromUtf8(linie[1].mid(6)));
            if (nazwa && !nazwa->trimmed().isEmpty())
                lista.append({*nazwa, sciezka});
        } catch (const BladProgramu &) {
            // One unreadable file is skipped and the rest of the list survives.
            continue;
        }
    }
    std::sort(lista.begin(), lista.end(), [](const ZapisanyDluznik &a, const ZapisanyDluznik &b) {
        return QString::localeAwareCompare(a.nazwa, b.nazwa) < 0;
    });
    return lista;
}
