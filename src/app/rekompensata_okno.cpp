/*
 * Calculates the compensation due for one overdue payment, in euro and in złoty, and lets the user
 * supply a missing EUR rate by typing or downloading it. Edits of the amount or of either date run
 * Przelicz, which starts from a blank result and fills m_wynik only when the inputs and the rate
 * are all there. The rates come from WczytajKursy, so it has to run before Przelicz, as FormCreate
 * and both rate buttons arrange. Those buttons save through ZapiszKursyWspolne, which checks the
 * shared file against m_kursyPliku, the contents last read.
 */
#include "app/rekompensata_okno.h"

#include "app/okna.h"
#include "app/razarad.h"
#include "app/razarad_ui.h"
#include "calc/daty.h"
#include "calc/kursy_nbp.h"
#include "calc/wyliczenia.h"
#include "memory/pamiec.h"
#include "platform/bledy.h"
#include "platform/dostepnosc.h"
#include "platform/kursor.h"
#include "platform/platforma.h"
#include "platform/siatka.h"
#include "ui_rekompensata_okno.h"

#include <QDate>

namespace {

// Expects a month as "yyyy-MM" and turns it round for display: "2024-03" becomes "03/2024".
QString MiesiacDoPokazania(const QString &miesiac)
{
    return miesiac.mid(5, 2) + QLatin1Char('/') + miesiac.left(4);
}

// The table's number and date are left out when empty. The closing full stop matters to
// ZapiszKursyWspolne, which chops off exactly one character to fit the text into brackets.
QString OpisKursu(const KursEuro &kurs)
{
    QString opis = QStringLiteral("Kurs średni NBP: 1 EUR = %1 zł").arg(KursTekst(kurs.kurs));
    if (!kurs.nrTabeli.isEmpty())
        opis += QStringLiteral(", tabela %1").arg(kurs.nrTabeli);
    if (!kurs.dataTabeli.isEmpty())
        opis += QStringLiteral(" z dnia %1").arg(kurs.dataTabeli);
    return opis + QLatin1Char('.');
}

} // namespace

// Repeats the save until it goes through or the user declines. The list widziane is taken by value
// because it grows here: a rate the user agreed to replace counts as seen on the next attempt,
// while the caller's own list stays as it was.
bool ZapiszKursyWspolne(QWidget *rodzic, const QString &plik, const QVector<KursEuro> &kursy,
                        QVector<KursEuro> widziane)
{
    for (;;) {
        // The inner block ends the busy cursor's life before the question box can open.
        WynikZapisuKursow wynik;
        {
            const KursorZajety kursor; // another workstation's save may hold the lock for a moment
            wynik = ZapiszKursyUzytkownika(plik, kursy, widziane);
        }
        if (wynik.zapisano)
            return true;
        // Relies on a refused save listing at least one rate in inne, since first() needs a vector
        // that is not empty.
        const KursEuro &inny = wynik.inne.first();
        const QString pytanie =
            QStringLiteral("Kurs EUR za %1 został w międzyczasie zapisany na innym stanowisku (%2). Zapisać "
                           "Twoją wersję w jego miejsce?")
                .arg(MiesiacDoPokazania(inny.miesiac), OpisKursu(inny).chopped(1));
        // Any answer other than Tak counts as a refusal and ends the loop without another attempt.
        if (platforma().Komunikat(rodzic, QStringLiteral("Pytanie"), pytanie, Przyciski::TakNie, Ikona::Brak,
                                  Odpowiedz::Nie) != Odpowiedz::Tak)
            return false;
        // Only the version the user was asked about is overwritten; a newer one asks again.
        widziane += wynik.inne;
    }
}

Trekompensata_f::Trekompensata_f(Todsetki_f *glowne)
    : OknoPomocnicze(TekstyRekompensaty::TytulOkna, QSize(520, 426)),
      m_ui(std::make_unique<Ui::Trekompensata_f>()), m_glowne(glowne)
{
    m_ui->setupUi(this);
    // A child of the main window, so it goes with it, yet a window of its own.
    setParent(glowne, windowFlags());
    setFixedSize(520, 426);
    m_ui->brakkursu->hide();
    m_ui->sb2->setEnabled(false);

    UstawPoleKwoty(m_ui->kwota);
    UstawFiltrKlawiszy(m_ui->kursreczny, RegulaZnakow(QStringLiteral("0123456789.")));
    for (QLineEdit *data : {m_ui->datatransakcji, m_ui->terminzaplaty, m_ui->datatabeli})
        UstawPoleDaty(data);
    // textChanged also fires when code sets the text, which is why FormCreate blocks it while
    // filling the fields. The fields for a typed rate are not connected: they count only once
    // sb1Click reads them.
    for (QLineEdit *pole : {m_ui->kwota, m_ui->datatransakcji, m_ui->terminzaplaty})
        connect(pole, &QLineEdit::textChanged, this, [this] { Obsluz(&Trekompensata_f::Przelicz); });
    connect(m_ui->sb1, &QAbstractButton::clicked, this, [this] { Obsluz(&Trekompensata_f::sb1Click); });
    connect(m_ui->sb2, &QAbstractButton::clicked, this, [this] { Obsluz(&Trekompensata_f::sb2Click); });
    connect(m_ui->sb3, &QAbstractButton::clicked, this, [this] { Obsluz(&Trekompensata_f::sb3Click); });
    connect(m_ui->sb4, &QAbstractButton::clicked, this, [this] { Obsluz(&Trekompensata_f::sb4Click); });
    UstawDostepnoscOkna(this);
}

Trekompensata_f::~Trekompensata_f() = default;

// Runs a member function inside ObsluzZdarzenie; the field edits and the four buttons connected in
// the constructor all take this route, so a new handler should be connected the same way.
void Trekompensata_f::Obsluz(void (Trekompensata_f::*obsluga)())
{
    ObsluzZdarzenie([this, obsluga] { (this->*obsluga)(); });
}

void Trekompensata_f::FormCreate()
{
    const Ui::Todsetki_f &glowne = *m_glowne->kontrolki();
    // Without the blockers each setText below would run Przelicz at once, with the rates of the
    // previous opening. The transaction date is not written here and keeps what it held.
    const QSignalBlocker k(m_ui->kwota), t(m_ui->terminzaplaty);
    m_ui->kwota->setText(glowne.kwota->text().trimmed());
    // The first day of delay is the day after the payment fell due.
    const QString oddnia = glowne.oddnia->text();
    // For a first day of delay of 2024-03-01 the due date becomes 2024-02-29. If the main window
    // holds no valid date, the field keeps its earlier text.
    if (JestData(oddnia))
        m_ui->terminzaplaty->setText(QDate::fromString(oddnia, QStringLiteral("yyyy-MM-dd"))
                                         .addDays(-1)
                                         .toString(QStringLiteral("yyyy-MM-dd")));

    WczytajKursy();
    Przelicz();
}

void Trekompensata_f::WczytajKursy()
{
    // Starts from an empty set, so calling this again after a save does not pile up rates from
    // earlier reads.
    m_kursy = KursyEuro();
    m_kursy.Dodaj(KursyWbudowane().kursy);
    const PlikKursow plik = CzytajPlikKursow(PlikKursowUzytkownika(m_glowne->KatalogBazy));
    m_kursy.Dodaj(plik.odczyt.kursy);
    // Holds the file's rates alone, without the bundled ones, because a save compares it with the
    // file.
    m_kursyPliku = plik.odczyt.kursy;
    QString uwaga, szczegoly;
    // An unreadable file takes precedence over skipped lines. The label gets one short sentence,
    // and the tooltip the whole error or the full list of skipped lines.
    if (!plik.blad.isEmpty()) {
        uwaga = QStringLiteral("Nie wczytano pliku RAZARAD/kursy_eur.tsv: %1")
                    .arg(plik.blad.section(QLatin1Char('\n'), 0, 0));
        szczegoly = plik.blad;
    } else if (!plik.odczyt.pominiete.isEmpty()) {
        const PominietyWiersz &pierwszy = plik.odczyt.pominiete.first();
        uwaga = QStringLiteral(
                    "Pominięto błędne wiersze pliku RAZARAD/kursy_eur.tsv (%1), pierwszy: wiersz %2, %3.")
                    .arg(plik.odczyt.pominiete.size())
                    .arg(pierwszy.numer)
                    .arg(pierwszy.powod);
        for (const PominietyWiersz &p : plik.odczyt.pominiete)
            szczegoly += QStringLiteral("wiersz %1: %2\n").arg(p.numer).arg(p.powod);
    }
    // Set on every read, so an empty text removes the notice left by an earlier one.
    m_ui->plikkursow->setText(uwaga);
    m_ui->plikkursow->setToolTip(szczegoly.trimmed());
}

void Trekompensata_f::Przelicz()
{
    // Everything is cleared before the first check, so each early return below leaves no old
    // result on screen or in m_wynik, and nothing that sb2Click could store.
    m_wynik.reset();
    m_wynikDoPamieci = false;
    m_ui->euro->clear();
    m_ui->zlote->clear();
    m_ui->podstawa->clear();
    m_ui->brakkursu->hide();
    m_ui->sb2->setEnabled(false);

    const QString kwota = m_ui->kwota->text().trimmed();
    const std::optional<qint64> grosze = CzytajGrosze(kwota);
    const QString dataTransakcji = m_ui->datatransakcji->text().trimmed();
    const QString termin = m_ui->terminzaplaty->text().trimmed();
    // A field not filled in yet is no error: only what was typed wrong is named.
    m_ui->kurs->clear();
    if (!kwota.isEmpty() && !grosze) {
        m_ui->kurs->setText(TekstyRekompensaty::ZlaKwota);
        return;
    }
    // The transaction date is checked first and the first fault found is the one shown. An empty
    // date skips BladDaty and is dealt with by the silent return further down.
    for (const auto &[data, zlyFormat] : {std::pair(dataTransakcji, TekstyRekompensaty::ZlaDataTransakcji),
                                          std::pair(termin, TekstyRekompensaty::ZlyTerminZaplaty)}) {
        const QString blad = data.isEmpty() ? QString() : BladDaty(data, zlyFormat);
        if (!blad.isEmpty()) {
            m_ui->kurs->setText(blad);
            return;
        }
    }
    if (!grosze || dataTransakcji.isEmpty() || termin.isEmpty())
        return;

    const WynikRekompensaty wynik = WyliczRekompensate(*grosze, dataTransakcji, termin, m_kursy);
    m_ui->euro->setText(QString::number(wynik.euro));
    m_ui->podstawa->setText(wynik.podstawa);
    // With no compensation due, the zero and its basis stay visible, but no rate is asked for and
    // nothing is offered for the memory.
    if (wynik.euro == 0) {
        m_ui->kurs->clear();
        return;
    }
    // The euro amount and its basis are already shown here; only the conversion waits for the
    // rate, so m_wynik stays empty.
    if (!wynik.kurs) {
        const QString miesiac = MiesiacDoPokazania(wynik.miesiacKursu);
        m_ui->kurs->setText(QStringLiteral("Brak kursu EUR za %1.").arg(miesiac));
        m_ui->Label5->setText(
            QStringLiteral("Program nie zna średniego kursu EUR z ostatniego dnia roboczego "
                           "miesiąca %1. Podaj kurs z tabeli A NBP z tego dnia.")
                .arg(miesiac));
        const QString dzien = m_ui->datatabeli->text().trimmed();
        // A date already lying in the needed month is kept, so recalculating does not undo the
        // user's correction. For month "2024-03" the text "2024-03-28" stays, while "2024-02-29"
        // is replaced by the proposed day.
        if (!JestData(dzien) || !dzien.startsWith(wynik.miesiacKursu + QLatin1Char('-')))
            m_ui->datatabeli->setText(OstatniDzienPowszedni(wynik.miesiacKursu));
        m_ui->brakkursu->show();
        return;
    }
    m_ui->zlote->setText(TekstGroszy(wynik.grosze));
    m_ui->kurs->setText(OpisKursu(*wynik.kurs));
    m_wynik = wynik;
    // The due date is kept beside the result because WpisRekompensaty needs both when the entry is
    // stored.
    m_terminWyniku = termin;
    m_wynikDoPamieci = true;
    m_ui->sb2->setEnabled(true);
}

// Checks the month, rate, table date and table number in turn; the first fault is reported and
// ends the method before anything is written.
void Trekompensata_f::sb1Click()
{
    const auto uwaga = [this](const QString &tekst) {
        platforma().Komunikat(this, TekstyWyliczen::TytulUwaga, tekst, Przyciski::OK);
    };
    // Taken from the due date field, not from m_wynik, which is empty as long as the rate is
    // missing.
    const QString miesiac = MiesiacKursu(m_ui->terminzaplaty->text().trimmed());
    if (miesiac.isEmpty()) {
        uwaga(TekstyRekompensaty::ZlyTerminZaplaty);
        return;
    }
    const std::optional<qint64> kurs = CzytajKurs(m_ui->kursreczny->text());
    if (!kurs) {
        uwaga(TekstyRekompensaty::ZlyKurs);
        return;
    }
    const QString dzien = m_ui->datatabeli->text().trimmed();
    if (const QString blad = BladDaty(dzien, TekstyRekompensaty::ZlaDataTabeli); !blad.isEmpty()) {
        uwaga(blad);
        return;
    }
    if (!dzien.startsWith(miesiac + QLatin1Char('-'))) {
        uwaga(TekstyRekompensaty::ZlaDataTabeli);
        return;
    }
    const QString numer = m_ui->nrtabeli->text().trimmed();
    // The table number is optional, but one that is given must have the right form.
    if (!numer.isEmpty() && !JestNumeremTabeli(numer)) {
        uwaga(TekstyRekompensaty::ZlyNumerTabeli);
        return;
    }
    const KursEuro nowy{miesiac, dzien, numer, *kurs,
                        QStringLiteral("wpisany w programie %1")
                            .arg(platforma().Teraz().date().toString(QStringLiteral("yyyy-MM-dd")))};
    // Kept only once it is on disk; a failed save ends here with the error box. Kept out by the user,
    // the other workstation's rate is shown and the typed one stays in its field.
    const bool zapisano =
        ZapiszKursyWspolne(this, PlikKursowUzytkownika(m_glowne->KatalogBazy), {nowy}, m_kursyPliku);
    // Reading again also renews m_kursyPliku, so the next save is checked against the file as it
    // now stands.
    WczytajKursy();
    if (zapisano) {
        m_ui->kursreczny->clear();
        m_ui->nrtabeli->clear();
    }
    Przelicz();
}

// Problems found before and during the download are collected in blad and shown in one place,
// after the busy cursor's block has ended. Nothing is saved unless blad is empty.
void Trekompensata_f::sb4Click()
{
    const QString miesiac = MiesiacKursu(m_ui->terminzaplaty->text().trimmed());
    const QString dzis = platforma().Teraz().date().toString(QStringLiteral("yyyy-MM-dd"));
    QVector<KursEuro> kursy;
    QString blad;
    if (miesiac.isEmpty()) {
        blad = TekstyRekompensaty::ZlyTerminZaplaty;
    } else if (!MiesiacZakonczony(miesiac, dzis)) {
        blad = QStringLiteral("Miesiąc %1 jeszcze się nie skończył: kursu z jego ostatniego dnia roboczego "
                              "jeszcze nie ma.")
                   .arg(MiesiacDoPokazania(miesiac));
    } else {
        KursorZajety kursor;
        try {
            kursy = PobierzKursyEur({miesiac}, dzis);
        } catch (const BladProgramu &b) {
            blad = b.tekst();
        }
    }
    if (!blad.isEmpty()) {
        platforma().Komunikat(this, TekstyWyliczen::TytulUwaga, blad, Przyciski::OK);
        return;
    }
    // Kept as a typed rate is, with the table's number and the source.
    ZapiszKursyWspolne(this, PlikKursowUzytkownika(m_glowne->KatalogBazy), kursy, m_kursyPliku);
    WczytajKursy();
    Przelicz();
}

void Trekompensata_f::sb2Click()
{
    const auto uwaga = [this](const QString &tekst) {
        platforma().Komunikat(this, TekstyWyliczen::TytulUwaga, tekst, Przyciski::OK);
    };
    if (!m_wynik) {
        uwaga(TekstyWyliczen::BrakWynikuDoPamieci);
        return;
    }
    // The button stays enabled after storing, so a second click gets this explanation instead of a
    // duplicate entry. Any recalculation that gives a full result allows storing again.
    if (!m_wynikDoPamieci) {
        uwaga(QStringLiteral("Wynik tego wyliczenia jest już umieszczony w pamięci."));
        return;
    }
    // When the memory is full the method returns with m_wynikDoPamieci still set, so the same
    // result can be stored later.
    if (m_glowne->Pamiec.Dopisz(WpisRekompensaty(*m_wynik, m_terminWyniku)) == StanDopisania::PamiecPelna) {
        uwaga(KomunikatPamiecPelna());
        return;
    }
    m_glowne->kontrolki()->Panel11->setText(QString::number(m_glowne->Pamiec.LiczbaWpisow()));
    m_wynikDoPamieci = false;
}

void Trekompensata_f::sb3Click()
{
    // The window is hidden, not destroyed, so Rekompensata stays valid and the next opening reuses
    // it.
    setEnabled(false);
    hide();
}

void Todsetki_f::Rekompensata1Click()
{
    // Created on first use and owned by the main window as its Qt parent.
    if (!Rekompensata)
        Rekompensata = new Trekompensata_f(this);
    OtworzOkno(Rekompensata);
}
