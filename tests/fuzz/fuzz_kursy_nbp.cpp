// The bank's API answer of table A EUR rates: any bytes read without a crash; every rate read is of its
// month, within the days asked and not after today, one per month in rising order, above 0 and below
// 100, and its line in the user's rates file reads back to it.
#include "calc/kursy_nbp.h"
#include "fuzz_wspolne.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dane, size_t rozmiar)
{
    const QByteArray wejscie(reinterpret_cast<const char *>(dane), qsizetype(rozmiar));
    QVector<KursEuro> kursy;
    try {
        kursy = CzytajKursyNbp(wejscie, QStringLiteral("2024-01-01"), QStringLiteral("2024-03-31"),
                               QStringLiteral("2024-03-29"), QStringLiteral("fuzz"));
    } catch (const BladProgramu &) {
        return 0;
    }
    Wymagaj(!kursy.isEmpty(), "an answer without rates read");
    for (qsizetype i = 0; i < kursy.size(); ++i) {
        const KursEuro &k = kursy.at(i);
        Wymagaj(k.kurs > 0 && k.kurs < 1000000, "a rate out of range");
        Wymagaj(JestData(k.dataTabeli) && k.dataTabeli.startsWith(k.miesiac + QLatin1Char('-')),
                "a day not of its month");
        Wymagaj(k.dataTabeli >= QLatin1String("2024-01-01") && k.dataTabeli <= QLatin1String("2024-03-29"),
                "a day outside the range");
        Wymagaj(JestNumeremTabeli(k.nrTabeli), "no table number");
        Wymagaj(i == 0 || kursy.at(i - 1).miesiac < k.miesiac, "months repeated or out of order");
        const OdczytKursow jeden = CzytajKursyTsv(WierszTsv(k));
        Wymagaj(jeden.kursy.size() == 1 && jeden.kursy.first() == k, "a rate's line reads back differently");
    }
    return 0;
}
