// The bank's two XML files of interest rates: any bytes read as the current rates and as the archive,
// without a crash and without a hang on entities; what is read holds calendar days in order, none
// after the publication, and rates below 100. An archive read beside the example's current rates
// gives the four official tables, each row a rate the tables can hold, in rising order of days.
#include "fuzz_wspolne.h"
#include "tables/stopy_nbp.h"

namespace {

void SprawdzZmiane(const ZmianaStopy &z, const QString &doDnia)
{
    Wymagaj(JestDataStawki(z.od), "a rate of no calendar day");
    Wymagaj(doDnia.isEmpty() || z.od <= doDnia, "a rate after the publication");
    Wymagaj(z.setne >= 0 && z.setne < 10000, "a rate out of range");
}

const QByteArray Biezace = "<stopy_procentowe data_publikacji=\"2026-12-03\"><tabela id=\"stoproc\">"
                           "<pozycja id=\"ref\" oprocentowanie=\"3,75\" obowiazuje_od=\"2026-03-05\"/>"
                           "<pozycja id=\"lom\" oprocentowanie=\"4,25\" obowiazuje_od=\"2026-03-05\"/>"
                           "</tabela></stopy_procentowe>";

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dane, size_t rozmiar)
{
    const QByteArray wejscie(reinterpret_cast<const char *>(dane), qsizetype(rozmiar));
    try {
        const StopyBiezace stopy = CzytajStopyBiezace(wejscie);
        Wymagaj(JestDataStawki(stopy.dataPublikacji), "a publication of no calendar day");
        SprawdzZmiane(stopy.referencyjna, stopy.dataPublikacji);
        SprawdzZmiane(stopy.lombardowa, stopy.dataPublikacji);
    } catch (const BladDanychStawek &blad) {
        Wymagaj(blad.tekst().startsWith(PlikStopBiezacych + QStringLiteral(", wiersz ")),
                "an error naming no line");
    }

    QVector<ZmianaArchiwum> archiwum;
    try {
        archiwum = CzytajArchiwumStop(wejscie);
    } catch (const BladDanychStawek &blad) {
        Wymagaj(blad.tekst().startsWith(PlikArchiwumStop + QStringLiteral(", wiersz ")),
                "an error naming no line");
        return 0;
    }
    Wymagaj(!archiwum.isEmpty(), "an empty archive read");
    for (qsizetype i = 0; i < archiwum.size(); ++i) {
        Wymagaj(JestDataStawki(archiwum.at(i).od), "a change of no calendar day");
        Wymagaj(i == 0 || archiwum.at(i - 1).od < archiwum.at(i).od, "changes out of order");
    }
    StopyNbp stopy;
    try {
        stopy = PolaczStopyNbp(CzytajStopyBiezace(Biezace), archiwum);
    } catch (const BladDanychStawek &) {
        return 0;
    }
    for (const QVector<ZmianaStopy> *zmiany : {&stopy.referencyjna, &stopy.lombardowa})
        for (qsizetype i = 0; i < zmiany->size(); ++i) {
            SprawdzZmiane(zmiany->at(i), stopy.dataPublikacji);
            Wymagaj(i == 0 || zmiany->at(i - 1).od < zmiany->at(i).od, "merged changes out of order");
        }
    for (const StawkiUrzedowe rodzaj : WszystkieStawkiUrzedowe) {
        QVector<StawkaUrzedowa> wiersze;
        try {
            wiersze = StawkiZeStopNbp(rodzaj, stopy, stopy.dataPublikacji);
        } catch (const BladDanychStawek &) {
            continue; // no rate in force on 2016-01-01
        }
        Wymagaj(!wiersze.isEmpty() && wiersze.first().od == PoczatekWzorow, "no row on the first day");
        for (qsizetype i = 0; i < wiersze.size(); ++i) {
            const StawkaUrzedowa &s = wiersze.at(i);
            Wymagaj(BladStawki({s.od, s.stawka, s.zrodlo}, i ? wiersze.at(i - 1).od : QString()).isEmpty(),
                    "a derived row the data files would refuse");
            Wymagaj(s.od <= stopy.dataPublikacji, "a derived row after the publication");
            Wymagaj(s.stawka.size() <= 11, "a rate wider than a table field");
        }
    }
    return 0;
}
