/*
 * Finds the column of each import field by scoring header names, and keeps users' own choices as
 * lines of text. Recognition and the header key both go through ZnormalizowanaNazwa, so a change
 * there also changes the keys and loses touch with what is already kept. ZTekstu reads what
 * doTekstu writes. Zapamietaj holds the lock from reading the file until it is written, with ustaw
 * in between, so two writers do not undo each other's entries.
 */
#include "documents/kolumny_csv.h"

#include "documents/faktury.h"
#include "platform/bledy.h"
#include "platform/blokada.h"
#include "platform/pliki.h"

#include <QCryptographicHash>
#include <QStringDecoder>
#include <algorithm>
#include <tuple>

namespace {

// ZTekstu takes a text without exactly this first line, line end included, as holding no
// assignments.
const QByteArray Naglowek = "razarad-kolumny 1\n";

// The blanks added on both sides make this a match of whole words, also at the ends: "net" is not
// found in "netto", but "nr faktury" is found in "nasz nr faktury".
bool ZawieraSlowa(const QString &nazwa, const QString &slowa)
{
    return (QLatin1Char(' ') + nazwa + QLatin1Char(' '))
        .contains(QLatin1Char(' ') + slowa + QLatin1Char(' '));
}

// Gives 3 for the field's own name, 2 for another exact one, 1 for a partial one and 0 for none.
// Exact names are tried before the excluded words, so those only stop partial matches: "kwota
// netto" scores 0 for the amount although it contains "kwota".
int Ocena(const PoleCsv &pole, const QString &nazwa)
{
    if (nazwa.isEmpty())
        return 0;
    if (!pole.nazwy.isEmpty() && nazwa == pole.nazwy.first())
        return 3;
    if (pole.nazwy.contains(nazwa))
        return 2;
    for (const QString &w : pole.wykluczone)
        if (ZawieraSlowa(nazwa, w))
            return 0;
    for (const QString &c : pole.czesci)
        if (ZawieraSlowa(nazwa, c))
            return 1;
    return 0;
}

} // namespace

QString ZnormalizowanaNazwa(const QString &nazwa)
{
    QString wynik = MaleBezZnakow(nazwa);
    for (QChar &z : wynik)
        if (!z.isLetterOrNumber())
            z = QLatin1Char(' ');
    return wynik.simplified();
}

QVector<int> RozpoznajKolumny(const QVector<PoleCsv> &pola, const QStringList &naglowek, int *rozpoznane)
{
    // (score, column, field), best first.
    std::vector<std::tuple<int, int, int>> kandydaci;
    for (int k = 0; k < naglowek.size(); ++k) {
        const QString nazwa = ZnormalizowanaNazwa(naglowek[k]);
        for (int p = 0; p < pola.size(); ++p)
            if (const int ocena = Ocena(pola[p], nazwa))
                kandydaci.emplace_back(-ocena, k, p);
    }
    // Scores are stored negated, so ascending order puts the best first, then the leftmost column,
    // then the earlier field. With "Kwota brutto;Kwota" the second column scores 3 against 2 and
    // gets the amount; the first stays free for another field.
    std::sort(kandydaci.begin(), kandydaci.end());
    QVector<int> kolumny(pola.size(), -1);
    QVector<bool> zajeta(naglowek.size(), false);
    int ile = 0;
    for (const auto &[ocena, k, p] : kandydaci)
        if (kolumny[p] < 0 && !zajeta[k]) {
            kolumny[p] = k;
            zajeta[k] = true;
            ++ile;
        }
    if (rozpoznane)
        *rozpoznane = ile;
    return kolumny;
}

QString KluczNaglowka(const QStringList &naglowek)
{
    QStringList nazwy;
    for (const QString &n : naglowek)
        nazwy << ZnormalizowanaNazwa(n);
    // Normalised names hold only letters, digits and blanks, so the separator 0x1f cannot occur in
    // them, and "a b" as one column differs from "a" and "b" as two. The order of the columns
    // counts as well.
    return QString::fromLatin1(
        QCryptographicHash::hash(nazwy.join(QChar(0x1f)).toUtf8(), QCryptographicHash::Sha1).toHex());
}

PrzypisaniaKolumn PrzypisaniaKolumn::ZTekstu(const QByteArray &tekst)
{
    PrzypisaniaKolumn wynik;
    if (!tekst.startsWith(Naglowek))
        return wynik;
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString t = utf8.decode(tekst.mid(Naglowek.size()));
    if (utf8.hasError())
        return wynik;
    for (const QString &linia : t.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QStringList czesci = linia.split(QLatin1Char('\t'));
        // A line is the kind, the key and the pairs, parted by tabs. One of another shape is
        // skipped and the others still count.
        if (czesci.size() != 3 || czesci[0].isEmpty() || czesci[1].isEmpty())
            continue;
        Wpis w{czesci[0], czesci[1], {}};
        bool dobry = true;
        for (const QString &para : czesci[2].split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            const qsizetype rowna = para.indexOf(QLatin1Char('='));
            bool liczba = false;
            // A pair needs an id before "=" and a number after it; -1 is valid and means no
            // column. "kwota=" or "=3" drops the whole line, so no assignment is taken over in
            // part.
            const int kolumna = rowna > 0 ? para.mid(rowna + 1).toInt(&liczba) : -1;
            if (!liczba || kolumna < -1 || kolumna >= 100000) {
                dobry = false;
                break;
            }
            w.kolumny.insert(para.left(rowna), kolumna);
        }
        // The newest entries come first in the file, so those beyond the limit are the oldest.
        if (dobry && wynik.m_wpisy.size() < NajwiecejWpisow)
            wynik.m_wpisy << w;
    }
    return wynik;
}

QByteArray PrzypisaniaKolumn::doTekstu() const
{
    QByteArray tekst = Naglowek;
    for (const Wpis &w : m_wpisy) {
        QStringList pary;
        QStringList idy = w.kolumny.keys();
        // QHash keeps no fixed order; sorting gives the same text for the same assignments.
        idy.sort();
        for (const QString &id : idy)
            pary << QStringLiteral("%1=%2").arg(id).arg(w.kolumny.value(id));
        tekst += (w.rodzaj + QLatin1Char('\t') + w.klucz + QLatin1Char('\t') + pary.join(QLatin1Char(',')) +
                  QLatin1Char('\n'))
                     .toUtf8();
    }
    return tekst;
}

PrzypisaniaKolumn PrzypisaniaKolumn::Wczytaj(const QString &plik)
{
    try {
        return ZTekstu(CzytajPlikTekstowy(plik, 1024 * 1024));
    } catch (const BladProgramu &) {
        return {};
    }
}

std::optional<QVector<int>> PrzypisaniaKolumn::dla(const QString &rodzaj, const QString &klucz,
                                                   const QVector<PoleCsv> &pola) const
{
    for (const Wpis &w : m_wpisy) {
        if (w.rodzaj != rodzaj || w.klucz != klucz)
            continue;
        QVector<int> kolumny;
        // A field the entry does not know, such as one added to the import later, gets -1.
        for (const PoleCsv &p : pola)
            kolumny << w.kolumny.value(p.id, -1);
        return kolumny;
    }
    return std::nullopt;
}

void PrzypisaniaKolumn::ustaw(const QString &rodzaj, const QString &klucz, const QVector<PoleCsv> &pola,
                              const QVector<int> &kolumny)
{
    // The old entry goes before the new one is put in front, so a kind and key occur once and a
    // renewed choice counts as the newest.
    m_wpisy.erase(std::remove_if(m_wpisy.begin(), m_wpisy.end(),
                                 [&](const Wpis &w) { return w.rodzaj == rodzaj && w.klucz == klucz; }),
                  m_wpisy.end());
    Wpis w{rodzaj, klucz, {}};
    for (int p = 0; p < pola.size(); ++p)
        w.kolumny.insert(pola[p].id, kolumny.value(p, -1));
    m_wpisy.prepend(w);
    if (m_wpisy.size() > NajwiecejWpisow)
        m_wpisy.resize(NajwiecejWpisow);
}

void PrzypisaniaKolumn::Zapamietaj(const QString &plik, const QString &rodzaj, const QString &klucz,
                                   const QVector<PoleCsv> &pola, const QVector<int> &kolumny)
{
    // Another workstation's choices made since are kept: the file is read again under the lock.
    const BlokadaZapisu blokada(plik);
    PrzypisaniaKolumn p = Wczytaj(plik);
    p.ustaw(rodzaj, klucz, pola, kolumny);
    ZapiszRekord(plik, p.doTekstu());
}
