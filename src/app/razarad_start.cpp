// The start-up sequence: the creation handler of the main window.
#include "admin/wersja.h"
#include "app/kalendarz.h"
#include "app/konfiguracja_brevin.h"
#include "app/razarad.h"
#include "app/razarad_ui.h"
#include "history/historia.h"
#include "location/lokalizacja.h"
#include "platform/bledy.h"
#include "platform/platforma.h"
#include "platform/pliki.h"
#include "platform/pliki_tymczasowe.h"
#include "tables/pliki_tabel.h"

#include "ustawienia.h"
#include <QTimer>

void Todsetki_f::FormCreate()
{
    const QString folderRoboczy = FolderRoboczy();

    // The history entry and the companion's file serve others: a failure there is shown, and the
    // start-up goes on so that the data location is still decided.
    ObsluzZdarzenie([&] { historia().PobierzDane(folderRoboczy, platforma().Teraz()); });
    KatalogBazy = folderRoboczy;
    ObsluzZdarzenie([&] {
        ZapiszPlikRekordu(Sciezka(folderRoboczy, PlikKonfiguracjiBrevin()), KonfiguracjaBrevin{KatalogBazy});
    });

    const QString plikWersji = Plik(PlikWersji());
    if (!IstniejePlik(plikWersji))
        ZapiszPlikRekordu(plikWersji, ZnacznikWersji{QString::fromUtf8(Ustawienia::WersjaStempel)});

    const WynikLokalizacji lokalizacja = SprawdzLokalizacjeBaz(folderRoboczy, this);
    KatalogBazy = lokalizacja.katalogBazy;
    UsunPorzuconePlikiTymczasowe(KatalogBazy);
    if (!lokalizacja.etykieta.isEmpty())
        m_ui->Label28->setText(lokalizacja.etykieta);

    // Hints are kept but never shown: the window has no hint display.
    m_ui->sb16->setStatusTip(
        QStringLiteral("Wyliczenie kwoty odsetek od podanej kwoty zaległości w polu Kwota"));
    m_ui->sb17->setStatusTip(
        QStringLiteral("Wyliczenie kwoty zaległości na podstawie podanej kwoty należności w polu Razem"));
    Wynik.RodzajWyliczenia = 1;

    for (int numer = 1; numer <= 10; ++numer)
        NazwijTabele(numer, numer == 2 ? NazwyTabel::NazwaUmowne : QString());

    nazwy.ustawKomorke(0, 0, QStringLiteral("Nr opcji"));
    nazwy.ustawKomorke(1, 0, QStringLiteral("Nazwa przyjazna"));
    for (int k = 1; k <= 10; ++k)
        nazwy.ustawKomorke(0, k, QStringLiteral("Opcja nr %1").arg(k));
    nazwy.ustawKomorke(1, 2, NazwyTabel::NazwaUmowne);

    const QDate dzis = platforma().Teraz().date();
    DataDzisiejsza = DataTekstu(dzis.year(), dzis.month(), dzis.day());
    NaglowekKalendarza();

    for (int k = 0; k < Zestawienie::LiczbaKolumn; ++k)
        pam.ustawKomorke(k, 0, NaglowekKolumny(k));

    m_ui->dodnia->setText(DataDzisiejsza);
    Pamiec.Kasuj();
    m_ui->kp1->setChecked(true);
    m_ui->kp2->setChecked(false);
    Timer1->start();
    m_ui->naleznoscgl->clear();
    m_ui->razem->clear();
    m_ui->kwotaodsetek->clear();
    m_ui->oddnia->clear();
    m_ui->kwota->clear();

    UtworzBrakujaceKolory();
    od.ustawKolorTekstu(CzytajKolor(1));
    UtworzBrakujaceNazwy();
    CzytajNazwy();
    UtworzBrakujaceTabele();

    // A first reading of table 1, numbering every row with a from-date; selecting r1 below reads
    // it again with the selection's rule (a from-date of exactly 10 characters).
    WypelnijTabele(Magazyn().CzytajTabele(1), false);

    m_ui->r1->setChecked(true);
}

void Todsetki_f::NaglowekKalendarza()
{
    const int miesiac = DataDzisiejsza.mid(5, 2).toInt();
    const int dzien = DataDzisiejsza.mid(8, 2).toInt();
    m_ui->Label31->setText(ImieninyDnia(miesiac, dzien));
    m_ui->Label32->setText(WierszDaty(DataDzisiejsza));
}
