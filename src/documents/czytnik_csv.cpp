/*
 * Turns a source of byte pieces into CSV records in three layers: dobierz appends pieces to
 * m_bufor, czytajLinie cuts one line from it and decodes it, and nastepny splits lines into
 * fields, joining lines while a quoted field is open. wykryjSeparator belongs before the first
 * nastepny, which splits at whatever m_separator then holds. The lines it reads ahead wait in
 * m_probka, and nastepnaLinia empties that queue before reading on, so detection loses no data.
 */
#include "documents/czytnik_csv.h"

#include "platform/pole_tekstowe.h"

#include <QStringDecoder>
#include <algorithm>
#include <map>

namespace {

const QChar Separatory[] = {QLatin1Char('\t'), QLatin1Char(';'), QLatin1Char(',')};

// Records of a text split at line ends outside quotes; only for detecting the separator.
QVector<QStringList> Podziel(const QString &t, QChar separator, int najwiecej)
{
    QVector<QStringList> wynik;
    QStringList rekord;
    QString pole;
    bool wCudzyslowie = false, cytowane = false;
    const qsizetype n = t.size();
    for (qsizetype i = 0; i < n && wynik.size() < najwiecej; ++i) {
        const QChar z = t.at(i);
        if (wCudzyslowie) {
            if (z != QLatin1Char('"'))
                pole += z;
            else if (i + 1 < n && t.at(i + 1) == QLatin1Char('"'))
                pole += t.at(++i);
            else
                wCudzyslowie = false;
            continue;
        }
        // A quote opens a quoted field only when nothing but blanks precedes it. cytowane stays
        // set after the closing quote, so a later quote in the same field is plain text.
        if (z == QLatin1Char('"') && !cytowane && pole.trimmed().isEmpty()) {
            wCudzyslowie = cytowane = true;
            pole.clear();
        } else if (z == separator) {
            rekord << pole;
            pole.clear();
            cytowane = false;
        } else if (z == QLatin1Char('\r') || z == QLatin1Char('\n')) {
            if (z == QLatin1Char('\r') && i + 1 < n && t.at(i + 1) == QLatin1Char('\n'))
                ++i;
            rekord << pole;
            wynik << rekord;
            rekord.clear();
            pole.clear();
            cytowane = false;
        } else {
            pole += z;
        }
    }
    // The last record may have no line end, either at the end of the file or because the sample
    // was truncated. It is added only while there is room under najwiecej.
    if (wynik.size() < najwiecej && (!pole.isEmpty() || !rekord.isEmpty())) {
        rekord << pole;
        wynik << rekord;
    }
    return wynik;
}

bool PustyRekord(const QStringList &pola)
{
    return std::all_of(pola.cbegin(), pola.cend(), [](const QString &p) { return p.trimmed().isEmpty(); });
}

QString Zakresy(const QVector<int> &linie)
{
    QStringList czesci;
    // Joins consecutive line numbers into ranges: 3, 4, 5, 9 gives "3–5, 9", as j runs from the 3
    // to the 5 and i then moves to the 9. After six ranges an ellipsis replaces the rest.
    for (qsizetype i = 0; i < linie.size();) {
        qsizetype j = i;
        while (j + 1 < linie.size() && linie[j + 1] == linie[j] + 1)
            ++j;
        if (czesci.size() == 6) {
            czesci << QStringLiteral("…");
            break;
        }
        czesci << (j == i ? QString::number(linie[i]) : QStringLiteral("%1–%2").arg(linie[i]).arg(linie[j]));
        i = j + 1;
    }
    return czesci.join(QStringLiteral(", "));
}

} // namespace

bool RekordCsv::pusty() const
{
    return PustyRekord(pola);
}

CzytnikCsv::CzytnikCsv(Zrodlo zrodlo, qint64 rozmiar, qint64 najwiecejBajtow, Postep postep)
    : m_zrodlo(std::move(zrodlo)), m_postep(std::move(postep)), m_rozmiar(rozmiar), m_limit(najwiecejBajtow)
{}

CzytnikCsv::Zrodlo CzytnikCsv::ZBajtow(const QByteArray &dane, qint64 porcja)
{
    // The lambda holds its own QByteArray and position, so the caller's array need not outlive it.
    // Past the end mid() gives an empty array, which dobierz takes as the end of the source.
    return [dane, porcja, pozycja = qsizetype(0)]() mutable {
        const QByteArray kawalek = dane.mid(pozycja, porcja);
        pozycja += kawalek.size();
        return kawalek;
    };
}

// One more piece into the buffer; false at the end of the source, the limit or a stop.
bool CzytnikCsv::dobierz()
{
    if (m_koniecZrodla)
        return false;
    QByteArray kawalek = m_zrodlo();
    if (kawalek.isEmpty()) {
        m_koniecZrodla = true;
        return false;
    }
    // With a limit of 100 and 90 bytes read, a piece of 20 is cut to 10 and m_uciety is set. A
    // source of exactly 100 bytes is not marked as cut, because its next piece is empty.
    if (m_przeczytane + kawalek.size() > m_limit) {
        kawalek.truncate(qsizetype(m_limit - m_przeczytane));
        m_uciety = m_koniecZrodla = true;
    }
    m_przeczytane += kawalek.size();
    m_bufor += kawalek;
    if (m_postep && !m_postep(m_przeczytane, m_rozmiar >= 0 ? std::min(m_rozmiar, m_limit) : m_limit)) {
        m_przerwany = m_koniecZrodla = true;
        return false;
    }
    return !kawalek.isEmpty();
}

bool CzytnikCsv::czytajLinie(Linia &linia)
{
    // Consumed bytes are dropped only once they fill more than half of the buffer, so that not
    // every line moves the remainder. This has to come before any offset into m_bufor is taken.
    if (m_pozycja > 0 && m_pozycja * 2 > m_bufor.size()) {
        m_bufor.remove(0, m_pozycja);
        m_pozycja = 0;
    }
    qsizetype szukajOd = m_pozycja, koniec = -1;
    for (;;) {
        const char *p = m_bufor.constData();
        for (qsizetype i = szukajOd; i < m_bufor.size() && koniec < 0; ++i)
            if (p[i] == '\n' || p[i] == '\r')
                koniec = i;
        // A CR at the end of the buffer may be the first half of CR LF.
        if (koniec >= 0 && (p[koniec] != '\r' || koniec + 1 < m_bufor.size() || m_koniecZrodla))
            break;
        // The search resumes at the undecided CR or at the old end, so long lines are not scanned
        // again from their start.
        szukajOd = koniec >= 0 ? koniec : m_bufor.size();
        koniec = -1;
        // A failed dobierz does not always end the loop: with a CR as the last byte, another pass
        // sees m_koniecZrodla set and accepts that CR as the line end.
        if (!dobierz() && (m_uciety || m_przerwany || szukajOd >= m_bufor.size()))
            break;
    }
    qsizetype poczatek = m_pozycja, dlugosc;
    if (koniec >= 0) {
        dlugosc = koniec - m_pozycja;
        const bool crlf =
            m_bufor.at(koniec) == '\r' && koniec + 1 < m_bufor.size() && m_bufor.at(koniec + 1) == '\n';
        static const QString lf = QStringLiteral("\n"), cr = QStringLiteral("\r"),
                             crLf = QStringLiteral("\r\n");
        linia.koniec = crlf ? crLf : m_bufor.at(koniec) == '\n' ? lf : cr;
        m_pozycja = koniec + (crlf ? 2 : 1);
    } else {
        // A line cut by the limit or a stop is not read; the last line of the file may lack its end.
        if (m_uciety || m_przerwany || m_pozycja >= m_bufor.size())
            return false;
        dlugosc = m_bufor.size() - m_pozycja;
        linia.koniec.clear();
        m_pozycja = m_bufor.size();
    }
    linia.numer = ++m_numer;
    // Only the first line can carry the byte order mark; its three bytes are skipped so they don't
    // become part of the first field.
    if (m_numer == 1 && QByteArrayView(m_bufor.constData() + poczatek, dlugosc).startsWith("\xEF\xBB\xBF")) {
        m_bom = true;
        poczatek += 3;
        dlugosc -= 3;
    }
    const QByteArrayView bajty(m_bufor.constData() + poczatek, dlugosc);
    // Pure ASCII reads the same in both encodings, so such lines leave m_utf8 alone and cannot
    // make a Windows-1250 file look mixed in kodowanie.
    const bool ascii = std::all_of(bajty.cbegin(), bajty.cend(), [](char z) { return uchar(z) < 0x80; });
    if (ascii) {
        linia.tekst = QString::fromLatin1(bajty);
        return true;
    }
    // Stateless makes a sequence broken off at the end of the line an error instead of carrying it
    // into a later call.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    linia.tekst = utf8.decode(bajty);
    if (utf8.hasError()) {
        linia.tekst = ZCp1250(bajty.toByteArray());
        m_linieCp1250 << linia.numer;
    } else {
        m_utf8 = true;
    }
    return true;
}

bool CzytnikCsv::nastepnaLinia(Linia &linia)
{
    if (!m_probka.empty()) {
        linia = std::move(m_probka.front());
        m_probka.pop_front();
        return true;
    }
    return czytajLinie(linia);
}

QChar CzytnikCsv::wykryjSeparator(const Rozpoznane &rozpoznane)
{
    qsizetype znaki = 0;
    Linia linia;
    while (m_probka.size() < 60 && znaki < 64 * 1024 && czytajLinie(linia)) {
        znaki += linia.tekst.size();
        m_probka.push_back(std::move(linia));
    }
    // A spreadsheet's "sep=;" line names the separator.
    if (!m_probka.empty()) {
        const QString &pierwsza = m_probka.front().tekst;
        // Exactly five characters are required, so the separator is at index 4. The line is
        // removed from the queue and never comes out as a record.
        if (pierwsza.size() == 5 && pierwsza.startsWith(QLatin1String("sep="), Qt::CaseInsensitive)) {
            m_separator = pierwsza.at(4);
            m_probka.pop_front();
            return m_separator;
        }
    }
    QString probka;
    for (const Linia &l : m_probka)
        probka += l.tekst + l.koniec;
    probka.truncate(64 * 1024);
    // The one that splits the first record into recognised column names, else the one whose most
    // frequent field count over the first records is the largest (the order above breaks ties).
    for (const QChar s : Separatory) {
        // One record is enough for the header test, and two recognised names are required. The
        // first separator to pass wins at once, without the counting below.
        const QVector<QStringList> r = Podziel(probka, s, 1);
        if (!r.isEmpty() && rozpoznane && rozpoznane(r.first()) >= 2)
            return m_separator = s;
    }
    // Starting at 1 means that a separator which leaves records in one field is never chosen.
    int najwiecej = 1;
    for (const QChar s : Separatory) {
        std::map<int, int> ile;
        for (const QStringList &r : Podziel(probka, s, 60))
            if (!PustyRekord(r))
                ++ile[int(r.size())];
        int moda = 0, czestosc = 0;
        // The map runs from the smallest field count up, so >= lets the larger count win a tie:
        // five records of 3 fields and five of 4 give 4.
        for (const auto &[pola, razy] : ile)
            if (razy >= czestosc) {
                moda = pola;
                czestosc = razy;
            }
        if (moda > najwiecej) {
            najwiecej = moda;
            m_separator = s;
        }
    }
    return m_separator;
}

bool CzytnikCsv::nastepny(RekordCsv &rekord)
{
    Linia linia;
    if (!nastepnaLinia(linia))
        return false;
    // The list keeps its room from the record before.
    rekord.pola.clear();
    rekord.zaDuzoPol = rekord.niezamkniety = false;
    rekord.linia = linia.numer;
    QString pole;
    bool wCudzyslowie = false, cytowane = false;
    // Beyond NajwiecejPol the text is dropped but parsing continues, so the next call still starts
    // at a new record.
    const auto dodajPole = [&] {
        if (rekord.pola.size() < NajwiecejPol)
            rekord.pola << pole;
        else
            rekord.zaDuzoPol = true;
        pole.clear();
        cytowane = false;
    };
    for (;;) {
        const QString &t = linia.tekst;
        const qsizetype n = t.size();
        for (qsizetype i = 0; i < n;) {
            if (wCudzyslowie) {
                // Up to the next quote at once: a doubled one stands for one, another ends the field.
                const qsizetype j = t.indexOf(QLatin1Char('"'), i);
                // No closing quote on this line: wCudzyslowie stays true, and the outer loop adds
                // the line end and fetches the next line.
                if (j < 0) {
                    pole += QStringView(t).mid(i);
                    break;
                }
                pole += QStringView(t).mid(i, j - i);
                if (j + 1 < n && t.at(j + 1) == QLatin1Char('"')) {
                    pole += QLatin1Char('"');
                    i = j + 2;
                } else {
                    wCudzyslowie = false;
                    i = j + 1;
                }
                continue;
            }
            qsizetype j = i;
            while (j < n && t.at(j) != m_separator && t.at(j) != QLatin1Char('"'))
                ++j;
            pole += QStringView(t).mid(i, j - i);
            if (j >= n)
                break;
            // Blanks before an opening quote are discarded. A quote after other text, as in 5"
            // pipe, is kept as a character.
            if (t.at(j) == m_separator)
                dodajPole();
            else if (!cytowane && pole.trimmed().isEmpty()) {
                wCudzyslowie = cytowane = true;
                pole.clear();
            } else
                pole += QLatin1Char('"');
            i = j + 1;
        }
        if (!wCudzyslowie)
            break;
        // The line end belongs to the quoted field, which goes on in the next line.
        pole += linia.koniec;
        // When the lines run out inside quotes, the record is still returned with the text
        // gathered so far and niezamkniety set.
        if (!nastepnaLinia(linia)) {
            rekord.niezamkniety = true;
            break;
        }
    }
    // The last field has no separator after it and is added here. So "a;" split at ";" gives two
    // fields, the second empty, and a blank line gives one empty field.
    dodajPole();
    return true;
}

QString CzytnikCsv::kodowanie() const
{
    if (m_linieCp1250.isEmpty())
        return QStringLiteral("UTF-8");
    // Windows-1250 alone is reported only if no line needed UTF-8 and there was no byte order
    // mark; otherwise the file is mixed and its Windows-1250 lines are listed.
    if (!m_utf8 && !m_bom)
        return QStringLiteral("Windows-1250");
    return QStringLiteral("UTF-8 i Windows-1250 (w Windows-1250 linie %1)").arg(Zakresy(m_linieCp1250));
}

QString NazwaSeparatora(QChar separator)
{
    if (separator == QLatin1Char('\t'))
        return QStringLiteral("tabulator");
    if (separator == QLatin1Char(','))
        return QStringLiteral("przecinek");
    return QStringLiteral("średnik");
}
