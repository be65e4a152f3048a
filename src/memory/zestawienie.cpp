/*
 * Keeps the summary's cells in one flat list and converts them to and from two outside forms: the
 * fixed-size record on disk and the semicolon-separated export. Cell access goes through indeks,
 * which checks the range, so the record code and the export share the same numbering from row 1.
 * Both exports end in the TekstCsv that takes a list of lines; the one for a summary only picks
 * the rows and adds the header. Files are written through ZapiszRekord.
 */
#include "memory/zestawienie.h"

#include "platform/pliki.h"
#include "platform/pole_tekstowe.h"

#include <QRegularExpression>

#include <algorithm>
#include <stdexcept>

// All 3500 cells exist from the start, so a valid index always finds an element.
Zestawienie::Zestawienie() : m_komorki(LiczbaKolumn * LiczbaWierszy) {}

qsizetype Zestawienie::indeks(int kolumna, int wiersz)
{
    if (kolumna < 0 || kolumna >= LiczbaKolumn || wiersz < 1 || wiersz > LiczbaWierszy)
        throw std::out_of_range("Zestawienie: cell outside columns 0..6, rows 1..500");
    // Columns lie one after another, as in the file: column 2, row 10 is element 2 * 500 + 9 =
    // 1009.
    return qsizetype(kolumna) * LiczbaWierszy + (wiersz - 1);
}

const QString &Zestawienie::komorka(int kolumna, int wiersz) const
{
    return m_komorki.at(indeks(kolumna, wiersz));
}

void Zestawienie::ustawKomorke(int kolumna, int wiersz, const QString &tekst)
{
    m_komorki[indeks(kolumna, wiersz)] = tekst;
}

void Zestawienie::wyczyscWiersz(int wiersz)
{
    for (int k = 0; k < LiczbaKolumn; ++k)
        ustawKomorke(k, wiersz, QString());
}

void Zestawienie::wyczysc()
{
    // Empties the texts but keeps the list's length, on which indeks relies.
    for (QString &t : m_komorki)
        t.clear();
}

QString NaglowekKolumny(int kolumna)
{
    static const char *const naglowki[Zestawienie::LiczbaKolumn] = {
        "Lp", "Należność", "Od dnia", "Do dnia", "Razarad", "Ile dni", "Uwagi"};
    // Unlike cell access, a column out of range gives an empty text here and doesn't throw.
    if (kolumna < 0 || kolumna >= Zestawienie::LiczbaKolumn)
        return QString();
    return QString::fromUtf8(naglowki[kolumna]);
}

QByteArray ZbudujRekordZestawienia(const Zestawienie &z)
{
    using namespace PlikZestawienia;
    // Zero-filled, so field 501 of every column stays an empty text.
    QByteArray rekord(RozmiarRekordu, '\0');
    // The last cell, column 6 and row 500, starts at 6 * 25551 + 499 * 51 = 178755. The unused
    // field 501 follows at 178806 and ends exactly at the record's 178857 bytes.
    for (int k = 0; k < Zestawienie::LiczbaKolumn; ++k)
        for (int w = 1; w <= Zestawienie::LiczbaWierszy; ++w)
            ZapiszPole(rekord, Pozycja(k, w), DlugoscTekstu, z.komorka(k, w));
    return rekord;
}

Zestawienie ZestawienieZRekordu(const QByteArray &rekord)
{
    using namespace PlikZestawienia;
    Zestawienie z;
    for (int k = 0; k < Zestawienie::LiczbaKolumn; ++k)
        for (int w = 1; w <= Zestawienie::LiczbaWierszy; ++w)
            z.ustawKomorke(k, w, CzytajPole(rekord, Pozycja(k, w), DlugoscTekstu));
    return z;
}

void ZapiszZestawienie(const QString &sciezka, const Zestawienie &z)
{
    ZapiszRekord(sciezka, ZbudujRekordZestawienia(z));
}

Zestawienie CzytajZestawienie(const QString &sciezka)
{
    return ZestawienieZRekordu(CzytajRekord(sciezka, PlikZestawienia::RozmiarRekordu));
}

QStringList NaglowkiEksportu()
{
    // The spreadsheet header names differ from the grid's on purpose ("Kwota", "Liczba dni").
    return {QStringLiteral("Lp"),      QStringLiteral("Kwota"),   QStringLiteral("Od dnia"),
            QStringLiteral("Do dnia"), QStringLiteral("Razarad"), QStringLiteral("Liczba dni"),
            QStringLiteral("Uwagi")};
}

QByteArray TekstCsv(const Zestawienie &z)
{
    QList<QStringList> linie{NaglowkiEksportu()};
    for (int w = 1; w <= Zestawienie::LiczbaWierszy; ++w) {
        // The first cell alone decides: a row with an empty "Lp" is left out even if its other
        // cells hold text.
        if (!z.wierszWUzyciu(w))
            continue;
        QStringList linia;
        for (int k = 0; k < Zestawienie::LiczbaKolumn; ++k)
            linia << z.komorka(k, w);
        linie << linia;
    }
    return TekstCsv(linie);
}

void EksportujCsv(const QString &sciezka, const Zestawienie &z)
{
    ZapiszRekord(sciezka, TekstCsv(z));
}

namespace {

// A spreadsheet opening the file runs a cell that starts with "=", "+", "-" or "@" (a tab or a carriage
// return first too) as a formula. A number ("-5.00", "   -0.50", "+12") is read as a number and stays
// as it is; any other such text gets the safe form of the OWASP guidance on CSV injection, a leading
// apostrophe, which makes it text.
bool WygladaJakFormula(const QString &pole)
{
    // Must match the whole field: "-5,00" is a number, but "-5+A1" is not and gets the apostrophe.
    static const QRegularExpression liczba(QStringLiteral("^ *[+-]?[0-9]+(?:[.,][0-9]+)? *$"));
    static const QString poczatki = QStringLiteral("=+-@\t\r");
    const qsizetype pierwszy =
        std::find_if(pole.begin(), pole.end(), [](QChar z) { return z != QLatin1Char(' '); }) - pole.begin();
    // An empty or all-space field leaves pierwszy at the end; the size test has to come first,
    // before at() reads that position.
    return pierwszy < pole.size() && poczatki.contains(pole.at(pierwszy)) && !liczba.match(pole).hasMatch();
}

QString PoleCsv(const QString &tekst)
{
    static const QString rozdzielajace = QStringLiteral(";\"\r\n");
    // The apostrophe goes in before the quoting, so it ends up inside the quotes: =A1;B1 becomes
    // "'=A1;B1".
    const QString pole = WygladaJakFormula(tekst) ? QLatin1Char('\'') + tekst : tekst;
    if (std::none_of(pole.begin(), pole.end(), [](QChar z) { return rozdzielajace.contains(z); }))
        return pole;
    return QLatin1Char('"') + QString(pole).replace(QLatin1Char('"'), QStringLiteral("\"\"")) +
           QLatin1Char('"');
}

} // namespace

QByteArray TekstCsv(const QList<QStringList> &linie)
{
    QString tekst;
    for (const QStringList &linia : linie) {
        QStringList pola;
        for (const QString &pole : linia)
            pola << PoleCsv(pole);
        tekst += pola.join(QLatin1Char(';')) + QStringLiteral("\r\n");
    }
    // Converted once, after all separators and quotes are in place as Unicode text.
    return DoCp1250(tekst);
}

void EksportujCsv(const QString &sciezka, const QList<QStringList> &linie)
{
    ZapiszRekord(sciezka, TekstCsv(linie));
}
