// A second workstation for the concurrency tests: one process that saves into a shared folder through
// the program's own writers, and reports what each save returned on its standard output.
//   zapisujacy tabela KATALOG PROCES ILE       compare-and-write saves of table 1, "ok PODSTAWA WERSJA"
//                                               per save written, "konflikt WERSJA" per refusal
//   zapisujacy blokada KATALOG                  holds the folder's lock until killed
//   zapisujacy historia FOLDER PROCES ILE       history entries
//   zapisujacy lokalizacja FOLDER PROCES ILE    data-location records
//   zapisujacy kursy KATALOG PROCES ILE         EUR rates, one month each
#include "calc/rekompensata.h"
#include "history/historia.h"
#include "location/lokalizacja.h"
#include "platform/bledy.h"
#include "platform/blokada.h"
#include "tables/magazyn_tabel.h"
#include "zapis_wspolbiezny.h"

#include <QCoreApplication>
#include <QThread>
#include <cstdio>

namespace {

void Wypisz(const QString &linia)
{
    std::fputs(qPrintable(linia + QLatin1Char('\n')), stdout);
    std::fflush(stdout);
}

void Tabela(const QString &katalog, int proces, int ile)
{
    const MagazynTabel magazyn(katalog);
    StanPliku stan;
    QString podstawa = WersjaTabeli(magazyn.CzytajTabele(1, &stan));
    for (int i = 0; i < ile; ++i) {
        const QString wersja = NazwaWersji(proces, i);
        const WynikZapisu wynik = magazyn.ZapiszTabele(1, TabelaWersji(wersja), stan);
        if (wynik.zapisano) {
            Wypisz(QStringLiteral("ok %1 %2").arg(podstawa, wersja));
            podstawa = wersja;
            stan = wynik.stan;
        } else {
            // As the user who answers No: read the other version and go on from it.
            podstawa = WersjaTabeli(magazyn.CzytajTabele(1, &stan));
            Wypisz(QStringLiteral("konflikt %1").arg(podstawa));
        }
    }
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication aplikacja(argc, argv);
    const QStringList a = aplikacja.arguments();
    const QString tryb = a.value(1), folder = a.value(2);
    const int proces = a.value(3).toInt(), ile = a.value(4).toInt();
    try {
        if (tryb == QLatin1String("tabela")) {
            Tabela(folder, proces, ile);
        } else if (tryb == QLatin1String("blokada")) {
            const BlokadaZapisu blokada(MagazynTabel(folder).plik(PlikTabeli(1)));
            Wypisz(QStringLiteral("zablokowano"));
            QThread::sleep(3600);
        } else if (tryb == QLatin1String("historia")) {
            HistoriaUruchomien historia;
            for (int i = 0; i < ile; ++i) {
                historia.PobierzDane(folder, ChwilaWersji(proces, i));
                historia.ZapiszUruchomienia(folder);
            }
        } else if (tryb == QLatin1String("lokalizacja")) {
            for (int i = 0; i < ile; ++i)
                ZapiszPlikRekordu(Sciezka(folder, PlikLokalizacji()), LokalizacjaWersji(proces, i));
        } else if (tryb == QLatin1String("kursy")) {
            for (int i = 0; i < ile; ++i)
                ZapiszKursUzytkownika(PlikKursowUzytkownika(folder), KursWersji(proces, i));
        } else {
            return 2;
        }
    } catch (const BladProgramu &e) {
        Wypisz(QStringLiteral("blad ") + e.tekst());
        return 1;
    }
    return 0;
}
