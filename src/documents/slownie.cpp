/*
 * Writes amounts in grosze as figures and as Polish words, with integers only, so nothing is
 * rounded. For words, KwotaSlownie cuts the złoty into groups of three digits, Trojka words each
 * group, and Forma picks the plural of the group's unit and of "złoty".
 */
#include "documents/slownie.h"

#include <QStringList>

#include <cstdint>

namespace {

// The empty entry for 0 is never written out; KwotaSlownie adds "zero" itself when there are no
// whole złoty.
const char *const Jednosci[] = {"",     "jeden", "dwa",    "trzy",  "cztery",
                                "pięć", "sześć", "siedem", "osiem", "dziewięć"};
const char *const Nastki[] = {"dziesięć",   "jedenaście", "dwanaście",    "trzynaście",  "czternaście",
                              "piętnaście", "szesnaście", "siedemnaście", "osiemnaście", "dziewiętnaście"};
const char *const Dziesiatki[] = {"",
                                  "",
                                  "dwadzieścia",
                                  "trzydzieści",
                                  "czterdzieści",
                                  "pięćdziesiąt",
                                  "sześćdziesiąt",
                                  "siedemdziesiąt",
                                  "osiemdziesiąt",
                                  "dziewięćdziesiąt"};
const char *const Setki[] = {"",        "sto",      "dwieście",  "trzysta",  "czterysta",
                             "pięćset", "sześćset", "siedemset", "osiemset", "dziewięćset"};

// Singular, the plural after 2-4, the plural (genitive) after the rest.
struct Formy
{
    const char *jedna, *kilka, *wiele;
};
// Indexed by the power of a thousand. Six rows are enough: the largest qint64 in grosze is 92 233
// 720 368 547 758 złoty, six groups.
const Formy Rzedy[] = {{"", "", ""},
                       {"tysiąc", "tysiące", "tysięcy"},
                       {"milion", "miliony", "milionów"},
                       {"miliard", "miliardy", "miliardów"},
                       {"bilion", "biliony", "bilionów"},
                       {"biliard", "biliardy", "biliardów"}};

QString U(const char *tekst)
{
    return QString::fromUtf8(tekst);
}

// 1..999 in words.
QStringList Trojka(int n)
{
    QStringList slowa;
    if (n / 100)
        slowa << U(Setki[n / 100]);
    const int reszta = n % 100;
    // 10 to 19 are single words: 115 is "sto piętnaście", while 125 takes a ten and a unit.
    if (reszta >= 10 && reszta < 20) {
        slowa << U(Nastki[reszta - 10]);
    } else {
        if (reszta / 10)
            slowa << U(Dziesiatki[reszta / 10]);
        if (reszta % 10)
            slowa << U(Jednosci[reszta % 10]);
    }
    return slowa;
}

const char *Forma(qint64 n, const Formy &f)
{
    if (n == 1)
        return f.jedna;
    // The last digit decides, except after 12 to 14: 22 gives "tysiące", 12 and 112 give
    // "tysięcy". Only 1 itself is singular, so 21 also gives "tysięcy".
    const qint64 dziesiatki = n % 100, jednosci = n % 10;
    if (jednosci >= 2 && jednosci <= 4 && !(dziesiatki >= 12 && dziesiatki <= 14))
        return f.kilka;
    return f.wiele;
}

} // namespace

QString KwotaListu(qint64 grosze)
{
    const bool minus = grosze < 0;
    // Negated as unsigned, because the negative of INT64_MIN does not fit in qint64.
    const quint64 reszta = minus ? 0 - quint64(grosze) : quint64(grosze);
    const QString cale = QString::number(reszta / 100);
    QString tekst;
    for (qsizetype i = 0; i < cale.size(); ++i) {
        // A space goes where a multiple of three digits remains: in "114451" that is at i = 3,
        // giving "114 451".
        if (i > 0 && (cale.size() - i) % 3 == 0)
            tekst += QChar(SpacjaTwarda);
        tekst += cale.at(i);
    }
    return (minus ? QStringLiteral("-") : QString()) + tekst + QLatin1Char(',') +
           QStringLiteral("%1").arg(reszta % 100, 2, 10, QLatin1Char('0'));
}

QString KwotaListuZl(qint64 grosze)
{
    return KwotaListu(grosze) + QChar(SpacjaTwarda) + QStringLiteral("zł");
}

QString KursListu(qint64 kurs)
{
    // The fraction is padded to four digits: 40005 gives "4,0005", not "4,5".
    return QStringLiteral("%1,%2").arg(kurs / 10000).arg(kurs % 10000, 4, 10, QLatin1Char('0'));
}

QString KwotaSlownie(qint64 grosze)
{
    // INT64_MIN cannot be negated, so INT64_MAX, one grosz nearer to zero, is put into words.
    if (grosze < 0)
        return QStringLiteral("minus ") + KwotaSlownie(grosze == INT64_MIN ? INT64_MAX : -grosze);
    const qint64 zlote = grosze / 100;
    QStringList slowa;
    if (zlote == 0)
        slowa << QStringLiteral("zero");
    qint64 reszta = zlote;
    QList<int> trojki;
    while (reszta > 0) {
        // Division yields the lowest group first, so prepending leaves the highest in front:
        // 1002003 becomes 1, 2, 3 and reads "milion dwa tysiące trzy złote".
        trojki.prepend(int(reszta % 1000));
        reszta /= 1000;
    }
    for (int i = 0; i < trojki.size(); ++i) {
        const int n = trojki[i];
        const int rzad = int(trojki.size()) - 1 - i;
        // An empty group adds neither number nor unit: 1000005 is "milion pięć", without
        // "tysięcy".
        if (n == 0)
            continue;
        // "tysiąc", not "jeden tysiąc", as the dictionary has it.
        if (rzad > 0 && n == 1) {
            slowa << U(Rzedy[rzad].jedna);
            continue;
        }
        slowa << Trojka(n);
        if (rzad > 0)
            slowa << U(Forma(n, Rzedy[rzad]));
    }
    // Chosen by the whole number, not the last group: 1001 gives "tysiąc jeden złotych".
    slowa << U(Forma(zlote, Formy{"złoty", "złote", "złotych"}));
    return slowa.join(QLatin1Char(' ')) + QLatin1Char(' ') +
           QString::number(grosze % 100).rightJustified(2, QLatin1Char('0')) + QStringLiteral("/100");
}
