/*
 * Turns a summary or a payment schedule into a table of typed cells. The summary grid holds texts,
 * so amounts, dates and numbers are parsed back column by column; a text that does not fit goes to
 * JakoTekst, which keeps it as it stands or, if blank, gives an empty cell. Schedule amounts are
 * already whole grosze and go in directly. In both tables the order of cells in a row has to match
 * the headers and the column numbers in kolumnySum.
 */
#include "memory/arkusze.h"

#include "calc/daty.h"

#include <QRegularExpression>

namespace {

KomorkaArkusza JakoTekst(const QString &tekst)
{
    return tekst.trimmed().isEmpty() ? KomorkaArkusza::Pusta() : KomorkaArkusza::Tekst(tekst);
}

} // namespace

KomorkaArkusza KomorkaKwoty(const QString &tekst)
{
    // At most 15 digits before the point, so the amount times 100 still fits in qint64.
    static const QRegularExpression kwota(QStringLiteral("^(-?)(\\d{1,15})(?:\\.(\\d{1,2}))?$"));
    const QRegularExpressionMatch m = kwota.match(tekst.trimmed());
    if (!m.hasMatch())
        return JakoTekst(tekst);
    // Padding on the right makes a single decimal count as tens of grosze: "12.5" gives 12 * 100 +
    // 50 = 1250.
    const qint64 grosze =
        m.captured(2).toLongLong() * 100 + m.captured(3).leftJustified(2, QLatin1Char('0')).toInt();
    // The sign is captured apart, since the whole part of "-0.50" is 0 and would lose it.
    return KomorkaArkusza::Kwota(m.captured(1).isEmpty() ? grosze : -grosze);
}

KomorkaArkusza KomorkaDaty(const QString &tekst)
{
    const QString t = tekst.trimmed();
    if (!DataKalendarzowa(t))
        return JakoTekst(tekst);
    return KomorkaArkusza::Data(QDate::fromString(t, QStringLiteral("yyyy-MM-dd")));
}

KomorkaArkusza KomorkaLiczby(const QString &tekst)
{
    static const QRegularExpression liczba(QStringLiteral("^-?\\d{1,15}$"));
    const QString t = tekst.trimmed();
    if (!liczba.match(t).hasMatch())
        return JakoTekst(tekst);
    return KomorkaArkusza::Liczba(t.toLongLong());
}

TabelaArkusza ArkuszZestawienia(const Zestawienie &z)
{
    TabelaArkusza t;
    t.nazwaArkusza = QStringLiteral("Zestawienie");
    t.naglowki = NaglowkiEksportu();
    for (int w = 1; w <= Zestawienie::LiczbaWierszy; ++w) {
        if (!z.wierszWUzyciu(w))
            continue;
        t.wiersze.append({KomorkaLiczby(z.komorka(0, w)), KomorkaKwoty(z.komorka(1, w)),
                          KomorkaDaty(z.komorka(2, w)), KomorkaDaty(z.komorka(3, w)),
                          KomorkaKwoty(z.komorka(4, w)), KomorkaLiczby(z.komorka(5, w)),
                          JakoTekst(z.komorka(6, w))});
    }
    t.kolumnySum = {1, 4};
    return t;
}

TabelaArkusza ArkuszHarmonogramu(const Harmonogram &h)
{
    TabelaArkusza t;
    t.nazwaArkusza = QStringLiteral("Wpłaty częściowe");
    t.naglowki = NaglowkiHarmonogramu();
    for (const OkresWplat &o : h.okresy) {
        const auto zWplata = [&o](qint64 grosze) {
            return o.zWplata ? KomorkaArkusza::Kwota(grosze) : KomorkaArkusza::Pusta();
        };
        t.wiersze.append({KomorkaDaty(o.odDnia), KomorkaDaty(o.doDnia), KomorkaArkusza::Liczba(o.dni),
                          KomorkaArkusza::Kwota(o.naleznosc), KomorkaArkusza::Kwota(o.odsetkiOkresu),
                          zWplata(o.wplata), zWplata(o.naOdsetki), zWplata(o.naNaleznosc),
                          KomorkaArkusza::Kwota(o.odsetkiZalegle),
                          KomorkaArkusza::Kwota(o.naleznoscPozostala),
                          o.nadplata > 0 ? KomorkaArkusza::Kwota(o.nadplata) : KomorkaArkusza::Pusta()});
    }
    // Columns 3, 8 and 9 hold balances carried from period to period, so adding them up would
    // count the same money again.
    t.kolumnySum = {2, 4, 5, 6, 7, 10};
    return t;
}
