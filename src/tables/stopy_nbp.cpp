/*
 * Derives the official rate rows from the bank's reference and lombard rates, counting in whole
 * hundredths of a percent so that no rounding occurs. StawkiZeStopNbp checks that a rate is in
 * force on the starting day, then either follows each change of one bank rate through ZaStopa or
 * builds a row per half-year. ZmianaWDniu finds the rate for a day and depends on that check and
 * on lists in rising order. Each row also carries a source text naming the rule, the bank rate and
 * its day.
 */
#include "tables/stopy_nbp.h"

#include <QDate>
#include <QRegularExpression>

namespace {

// From this half-year the commercial margin is 10 points, before it 8.
const QString PoczatekMarzy10 = QStringLiteral("2020-01-01");

// `opis` names the rule with %1 for the bank rate and %2 for the day it took effect.
QString Zrodlo(const QString &opis, const ZmianaStopy &zmiana, const StopyNbp &stopy)
{
    // Both placeholders of each text are filled in a single call, so a percent sign inside an
    // inserted text, such as the "200 %" of the tax rule, is not read as a placeholder.
    return QStringLiteral("wzór, %1; stopy NBP opublikowane %2")
        .arg(opis.arg(TekstStopy(zmiana.setne), zmiana.od), stopy.dataPublikacji);
}

// The change in force on `dzien`; the caller has checked there is one.
const ZmianaStopy &ZmianaWDniu(const QVector<ZmianaStopy> &zmiany, const QString &dzien)
{
    const ZmianaStopy *wynik = &zmiany.first();
    for (const ZmianaStopy &z : zmiany) {
        // The list rises, so the first later change ends the search and the one before it is in
        // force. A change on `dzien` itself already counts.
        if (z.od > dzien)
            break;
        wynik = &z;
    }
    return *wynik;
}

// A table that follows one bank rate: a row on 2016-01-01 and one on every later change of the bank
// rate that changes the table's rate.
QVector<StawkaUrzedowa> ZaStopa(const QVector<ZmianaStopy> &zmiany, const QString &doDnia, int (*wzor)(int),
                                const QString &opis, const StopyNbp &stopy)
{
    QVector<StawkaUrzedowa> wiersze;
    // No bank rate of zero or more gives -1 through the formulas used here, so the first row is
    // always added.
    int poprzednia = -1;
    const auto dodaj = [&](const QString &od, const ZmianaStopy &zmiana) {
        const int stawka = wzor(zmiana.setne);
        // A bank change need not move the table's rate: with the tax formula, lombard rates of
        // 2.50 and 3.00 both give 800, so the second adds no row.
        if (stawka == poprzednia)
            return;
        wiersze.append({od, TekstStawki(stawka), Zrodlo(opis, zmiana, stopy)});
        poprzednia = stawka;
    };
    // The first row is dated at the start of the formulas even if the bank rate took effect
    // earlier; the source text keeps the real day. The strict comparison below keeps a change on
    // that same day from being handled twice.
    dodaj(PoczatekWzorow, ZmianaWDniu(zmiany, PoczatekWzorow));
    for (const ZmianaStopy &z : zmiany)
        if (z.od > PoczatekWzorow && z.od <= doDnia)
            dodaj(z.od, z);
    return wiersze;
}

} // namespace

std::optional<int> StopaWDniu(const QVector<ZmianaStopy> &zmiany, const QString &dzien)
{
    if (zmiany.isEmpty() || zmiany.first().od > dzien)
        return std::nullopt;
    return ZmianaWDniu(zmiany, dzien).setne;
}

QString TekstStawki(int setne)
{
    QString tekst = TekstStopy(setne);
    // Stripping stops at the dot, so zeros of the whole part survive: 1000 goes from "10.00" to
    // "10." and then "10", while 950 becomes "9.5".
    while (tekst.endsWith(QLatin1Char('0')))
        tekst.chop(1);
    if (tekst.endsWith(QLatin1Char('.')))
        tekst.chop(1);
    return tekst;
}

QString TekstStopy(int setne)
{
    // The remainder is padded to two digits, so 305 gives "3.05" and not "3.5".
    return QStringLiteral("%1.%2").arg(setne / 100).arg(setne % 100, 2, 10, QLatin1Char('0'));
}

std::optional<int> SetneStawki(const QString &stawka)
{
    static const QRegularExpression wzor(QStringLiteral("^(\\d{1,3})(?:\\.(\\d{1,2}))?$"));
    const QRegularExpressionMatch m = wzor.match(stawka);
    if (!m.hasMatch())
        return std::nullopt;
    // Padding on the right makes a single decimal count as tenths: "9.5" gives 900 + 50 = 950.
    // With no decimals the group is empty and becomes "00".
    return m.captured(1).toInt() * 100 + m.captured(2).leftJustified(2, QLatin1Char('0')).toInt();
}

QVector<StawkaUrzedowa> StawkiZeStopNbp(StawkiUrzedowe rodzaj, const StopyNbp &stopy, const QString &doDnia)
{
    const bool lombardowa = rodzaj == StawkiUrzedowe::Podatkowe;
    // Since the lists rise, a rate in force on the starting day means one is in force on each
    // later day too, which the lookups below take for granted.
    if (!StopaWDniu(lombardowa ? stopy.lombardowa : stopy.referencyjna, PoczatekWzorow))
        throw BladDanychStawek(
            QStringLiteral("Brak stopy %1 NBP obowiązującej %2.")
                .arg(lombardowa ? QStringLiteral("lombardowej") : QStringLiteral("referencyjnej"),
                     PoczatekWzorow));
    switch (rodzaj) {
    case StawkiUrzedowe::UstawoweZaOpoznienie:
        return ZaStopa(
            stopy.referencyjna, doDnia, [](int ref) { return ref + 550; },
            QStringLiteral("art. 481 § 2 KC: stopa referencyjna NBP %1 (od %2) + 5.5"), stopy);
    case StawkiUrzedowe::UstawoweKapitalowe:
        return ZaStopa(
            stopy.referencyjna, doDnia, [](int ref) { return ref + 350; },
            QStringLiteral("art. 359 § 2 KC: stopa referencyjna NBP %1 (od %2) + 3.5"), stopy);
    case StawkiUrzedowe::Podatkowe:
        return ZaStopa(
            stopy.lombardowa, doDnia, [](int lom) { return qMax(800, 2 * lom + 200); },
            QStringLiteral("art. 56 § 1 Ordynacji podatkowej: 200 % stopy lombardowej NBP %1 (od %2) + 2, "
                           "nie mniej niż 8"),
            stopy);
    case StawkiUrzedowe::Handlowe:
        break;
    }

    // Fixed for each half-year by the reference rate in force on its first day.
    QVector<StawkaUrzedowa> wiersze;
    // Starting on the first of a month, steps of six months land on 1 July and 1 January. Each
    // half-year gets its row even when the rate stays the same, and a `doDnia` before the start
    // gives none.
    for (QDate polrocze = QDate::fromString(PoczatekWzorow, Qt::ISODate);; polrocze = polrocze.addMonths(6)) {
        const QString od = polrocze.toString(Qt::ISODate);
        if (od > doDnia)
            break;
        const ZmianaStopy &zmiana = ZmianaWDniu(stopy.referencyjna, od);
        // With a reference rate of 1.50, the half-year from 2019-07-01 gives 150 + 800 = 950,
        // "9.5", and the one from 2020-01-01 gives 150 + 1000 = 1150, "11.5".
        const int marza = od < PoczatekMarzy10 ? 800 : 1000;
        wiersze.append(
            {od, TekstStawki(zmiana.setne + marza),
             Zrodlo(QStringLiteral("art. 4 pkt 3 ustawy o przeciwdziałaniu nadmiernym opóźnieniom w "
                                   "transakcjach handlowych: stopa referencyjna NBP %1 (od %2) + ") +
                        QString::number(marza / 100),
                    zmiana, stopy)});
    }
    return wiersze;
}
