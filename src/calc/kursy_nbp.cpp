/*
 * Fetches month-end EUR rates as JSON and turns them into checked records, one per month.
 * BrakujaceMiesiace lists complete months without a rate; PobierzKursyEur takes such a list, joins
 * neighbouring months into ranges, builds each address with AdresKursowEur and hands the answer to
 * CzytajKursyNbp. Dates travel as zero-padded year-first texts, so plain text comparison orders
 * them, and QDate serves only for month arithmetic. Nothing is stored here: rates are returned,
 * and a bad answer or failed download is thrown as BladProgramu.
 */
#include "calc/kursy_nbp.h"

#include "platform/bledy.h"
#include "platform/platforma.h"
#include "ustawienia.h"

#include <QDate>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

namespace {

// Text that is not "yyyy-MM" gives an invalid QDate, which MiesiacZakonczony tests for.
QDate PierwszyDzien(const QString &miesiac)
{
    return QDate::fromString(miesiac + QStringLiteral("-01"), QStringLiteral("yyyy-MM-dd"));
}

QString Miesiac(const QDate &dzien)
{
    return dzien.toString(QStringLiteral("yyyy-MM"));
}

QString Dzien(const QDate &dzien)
{
    return dzien.toString(QStringLiteral("yyyy-MM-dd"));
}

// Ten-thousandths of a rate above 0 and below 100 with at most four decimals.
std::optional<qint64> Dziesieciotysieczne(double kurs)
{
    // Written as a negation so that NaN, for which both comparisons are false, is refused too.
    if (!(kurs > 0 && kurs < 100))
        return std::nullopt;
    // The binary product may land a hair off a whole number, hence the rounding and the small
    // tolerance: 4.319 gives 43190, while 4.31905 gives about 43190.5 and is refused.
    const double razy = kurs * 10000;
    const double calkowite = std::round(razy);
    if (std::fabs(razy - calkowite) > 1e-6)
        return std::nullopt;
    return qint64(calkowite);
}

} // namespace

QString AdresKursowEur(const QString &od, const QString &doDnia)
{
    QString adres = QString::fromUtf8(Ustawienia::AdresKursowEur);
    adres.replace(QStringLiteral("{od}"), od);
    adres.replace(QStringLiteral("{do}"), doDnia);
    return adres;
}

QVector<KursEuro> CzytajKursyNbp(const QByteArray &json, const QString &od, const QString &doDnia,
                                 const QString &dzis, const QString &zrodlo)
{
    QJsonParseError blad;
    const QJsonDocument dokument = QJsonDocument::fromJson(json, &blad);
    if (blad.error != QJsonParseError::NoError)
        throw BladProgramu(QStringLiteral("odpowiedź nie jest poprawnym JSON (%1)").arg(blad.errorString()));
    const QJsonObject odpowiedz = dokument.object();
    if (!dokument.isObject() || odpowiedz.value(QStringLiteral("table")).toString() != QLatin1String("A") ||
        odpowiedz.value(QStringLiteral("code")).toString() != QLatin1String("EUR"))
        throw BladProgramu(QStringLiteral("odpowiedź nie jest tabelą A kursów EUR"));
    // A missing or mistyped "rates" becomes an empty array, so it ends in the same error as an
    // empty list.
    const QJsonArray kursy = odpowiedz.value(QStringLiteral("rates")).toArray();
    if (kursy.isEmpty())
        throw BladProgramu(QStringLiteral("odpowiedź nie zawiera kursów"));

    QVector<KursEuro> wynik;
    // Empty text sorts before any date, so the first item passes the order check.
    QString poprzedni;
    for (qsizetype i = 0; i < kursy.size(); ++i) {
        // Hides the parse error of the same name inside the loop; it only builds the exception,
        // with a position counted from 1, and the caller throws it.
        const auto blad = [i](const QString &opis) {
            return BladProgramu(QStringLiteral("pozycja %1: %2").arg(i + 1).arg(opis));
        };
        // An item that is no object reads as an empty one, and absent keys as empty texts, leaving
        // the refusal to the checks below.
        const QJsonObject pozycja = kursy.at(i).toObject();
        KursEuro kurs;
        kurs.nrTabeli = pozycja.value(QStringLiteral("no")).toString();
        kurs.dataTabeli = pozycja.value(QStringLiteral("effectiveDate")).toString();
        if (!JestNumeremTabeli(kurs.nrTabeli))
            throw blad(QStringLiteral("brak numeru tabeli NNN/A/NBP/RRRR (\"no\")"));
        if (!JestData(kurs.dataTabeli))
            throw blad(QStringLiteral("brak daty RRRR-MM-DD (\"effectiveDate\")"));
        if (kurs.dataTabeli < od || kurs.dataTabeli > doDnia)
            throw blad(
                QStringLiteral("kurs z dnia %1 spoza zakresu %2 - %3").arg(kurs.dataTabeli, od, doDnia));
        if (kurs.dataTabeli > dzis)
            throw blad(QStringLiteral("kurs z dnia %1, późniejszego niż dzisiejszy (%2)")
                           .arg(kurs.dataTabeli, dzis));
        // The table number ends in its year, so ".../2024" must go with a date starting "2024".
        if (!kurs.nrTabeli.endsWith(kurs.dataTabeli.left(4)))
            throw blad(QStringLiteral("tabela %1 nie pochodzi z roku %2")
                           .arg(kurs.nrTabeli, kurs.dataTabeli.left(4)));
        // Refuses a repeated day as well as a step back; keeping the last rate of each month below
        // depends on this rising order.
        if (kurs.dataTabeli <= poprzedni)
            throw blad(QStringLiteral("data %1 nie jest późniejsza od poprzedniej").arg(kurs.dataTabeli));
        const QJsonValue mid = pozycja.value(QStringLiteral("mid"));
        if (!mid.isDouble())
            throw blad(QStringLiteral("brak kursu (\"mid\")"));
        const std::optional<qint64> wartosc = Dziesieciotysieczne(mid.toDouble());
        if (!wartosc)
            throw blad(QStringLiteral("kurs %1 nie jest liczbą od 0 do 100 z najwyżej czterema miejscami po "
                                      "przecinku")
                           .arg(mid.toDouble(), 0, 'g', 15));
        kurs.miesiac = kurs.dataTabeli.left(7);
        kurs.kurs = *wartosc;
        kurs.zrodlo = zrodlo;
        poprzedni = kurs.dataTabeli;
        // The rates come day by day; the last of a month stands for it.
        if (!wynik.isEmpty() && wynik.last().miesiac == kurs.miesiac)
            wynik.last() = kurs;
        else
            wynik.append(kurs);
    }
    return wynik;
}

bool MiesiacZakonczony(const QString &miesiac, const QString &dzis)
{
    // The month is over once the first day of the next one is reached: "2024-05" counts from
    // 2024-06-01, not yet on 2024-05-31. An unreadable month gives false.
    const QDate pierwszy = PierwszyDzien(miesiac);
    return pierwszy.isValid() && Dzien(pierwszy.addMonths(1)) <= dzis;
}

QStringList BrakujaceMiesiace(const KursyEuro &kursy, const QString &dzis)
{
    QStringList brakujace;
    const QVector<KursEuro> &wbudowane = KursyWbudowane().kursy;
    if (wbudowane.isEmpty())
        return brakujace;
    // Starts at the first built-in month whatever `kursy` holds, so gaps in the middle are found
    // as well as recent months. The loop ends at the first month not yet complete.
    for (QDate m = PierwszyDzien(wbudowane.first().miesiac); MiesiacZakonczony(Miesiac(m), dzis);
         m = m.addMonths(1))
        if (!kursy.Kurs(Miesiac(m)))
            brakujace.append(Miesiac(m));
    return brakujace;
}

QVector<KursEuro> PobierzKursyEur(const QStringList &miesiace, const QString &dzis)
{
    const QString zrodlo = QStringLiteral("API NBP, tabela A, pobrany %1").arg(dzis);
    QVector<KursEuro> wynik;
    // There is no step here: `i` moves in the inner loop below, up to `j`, which is at least i +
    // 1.
    for (qsizetype i = 0; i < miesiace.size();) {
        // Up to three months in a row: at most 92 days.
        qsizetype j = i + 1;
        // From 2023-11, 2023-12, 2024-01 and 2024-02 the first range takes three months and the
        // second the last one; a gap between months also starts a new range.
        while (j < miesiace.size() && j - i < 3 &&
               PierwszyDzien(miesiace.at(j)) == PierwszyDzien(miesiace.at(j - 1)).addMonths(1))
            ++j;
        const QString od = Dzien(PierwszyDzien(miesiace.at(i)));
        // The first of the next month less one day gives the month's length without a table:
        // 2024-02 leads to 2024-03-01 and back to 2024-02-29.
        const QString doDnia = Dzien(PierwszyDzien(miesiace.at(j - 1)).addMonths(1).addDays(-1));
        const QString adres = AdresKursowEur(od, doDnia);
        QString blad;
        const std::optional<QByteArray> dane = platforma().PobierzDane(adres, &blad);
        if (!dane)
            throw BladProgramu(NieUdaloSiePobracKursow + QStringLiteral("%1 (%2).").arg(blad, adres));
        QVector<KursEuro> kursy;
        try {
            kursy = CzytajKursyNbp(*dane, od, doDnia, dzis, zrodlo);
        } catch (const BladProgramu &b) {
            // Thrown again with the common prefix and the address, which the reader does not know.
            throw BladProgramu(NieUdaloSiePobracKursow + QStringLiteral("%1 (%2).").arg(b.tekst(), adres));
        }
        // A valid answer may still lack a month. One missing rate abandons the whole call,
        // including ranges already read, so the result has one rate per requested month, in the
        // order given.
        for (; i < j; ++i) {
            const auto kurs = std::find_if(kursy.cbegin(), kursy.cend(),
                                           [&](const KursEuro &k) { return k.miesiac == miesiace.at(i); });
            if (kurs == kursy.cend())
                throw BladProgramu(NieUdaloSiePobracKursow +
                                   QStringLiteral("brak kursu za %1/%2 (%3).")
                                       .arg(miesiace.at(i).mid(5), miesiace.at(i).left(4), adres));
            wynik.append(*kurs);
        }
    }
    return wynik;
}
