/*
 * Turns the texts of the form into a tax interest calculation and shows its outcome in two grids
 * and a row of read-out fields. sb1Click is the one place that fills m_dane and m_wynik; storing
 * in the main window's memory and printing work from that pair and not from the edits, so an edit
 * has to wipe the result through WyczyscWynik. OdswiezTermin keeps the note on the deadline and
 * the list of rates in step with the deadline and the kind. The last two methods belong to the
 * main window, which creates this window on demand and passes print requests on to it.
 */
#include "app/podatkowe_okno.h"

#include "app/okna.h"
#include "app/razarad.h"
#include "app/razarad_ui.h"
#include "calc/daty.h"
#include "calc/dni_wolne.h"
#include "calc/rekompensata.h"
#include "memory/pamiec.h"
#include "platform/bledy.h"
#include "platform/dostepnosc.h"
#include "platform/platforma.h"
#include "print/rama.h"
#include "print/wydruki.h"
#include "tables/stawki_urzedowe.h"
#include "ui_podatkowe_okno.h"
#include "ustawienia.h"

#include <QHeaderView>
#include <QSignalBlocker>
#include <QStyle>

namespace {

// The basic rates of the shipped tax table, read once.
const QVector<StawkaOd> &StawkiTabeliPodatkowej()
{
    // Built at the first call, not at program start; if reading the table throws, the static stays
    // uninitialised and the next call tries again.
    static const QVector<StawkaOd> stawki = StawkiPodstawowe(StawkiZDanych(StawkiUrzedowe::Podatkowe));
    return stawki;
}

QString Tekst(const QDate &d)
{
    return d.toString(Qt::ISODate);
}

void Naglowki(QTableWidget *tabela, const QStringList &naglowki, const QList<int> &szerokosci)
{
    // Works on a copy because each space becomes a line break, one line per word. Widths apply
    // from column 0, and columns past the end of the list keep theirs.
    QStringList dwuwierszowe = naglowki;
    for (QString &n : dwuwierszowe)
        n.replace(QLatin1Char(' '), QLatin1Char('\n'));
    tabela->setHorizontalHeaderLabels(dwuwierszowe);
    for (int k = 0; k < szerokosci.size(); ++k)
        tabela->setColumnWidth(k, szerokosci[k]);
    tabela->verticalHeader()->setDefaultSectionSize(18);
    // Tab then leaves the grid instead of walking through its cells.
    tabela->setTabKeyNavigation(false);
}

// Numbers from column `liczby` on are right-aligned.
void Wiersz(SiatkaTekstowa &siatka, int w, const QStringList &teksty, int liczby)
{
    // The text goes in before the alignment, since item() gives null for a cell that has no item.
    // With liczby = 2, columns 0 and 1 keep the default alignment.
    for (int k = 0; k < teksty.size(); ++k) {
        siatka.ustawKomorke(k, w, teksty[k]);
        if (QTableWidgetItem *komorka = siatka.tabela()->item(w, k); komorka && k >= liczby)
            komorka->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
}

} // namespace

// The controls are set up first and the signals connected afterwards, so filling the form does not
// run the slots; OdswiezTermin and WyczyscWynik are called by hand instead.
Tpodatkowe_f::Tpodatkowe_f(Todsetki_f *glowne)
    : OknoPomocnicze(TekstyPodatkowe::TytulOkna, QSize(1000, 606)),
      m_ui(std::make_unique<Ui::Tpodatkowe_f>()), m_glowne(glowne)
{
    m_ui->setupUi(this);
    // A child of the main window, so it goes with it, yet a window of its own.
    setParent(glowne, windowFlags());
    setFixedSize(1000, 606);

    wplaty = SiatkaTekstowa(m_ui->wplaty);
    okresy = SiatkaTekstowa(m_ui->okresy);
    zaliczenie = SiatkaTekstowa(m_ui->zaliczenie);
    m_ui->wplaty->setHorizontalHeaderLabels({QStringLiteral("Data wpłaty"), QStringLiteral("Kwota wpłaty")});
    m_ui->wplaty->setColumnWidth(0, 120);
    m_ui->wplaty->setColumnWidth(1, 120);
    m_ui->wplaty->verticalHeader()->setDefaultSectionSize(18);
    m_ui->wplaty->setTabKeyNavigation(false);
    Naglowki(m_ui->okresy, NaglowkiOkresowPodatkowych(), {78, 78, 44, 90, 56, 90});
    Naglowki(m_ui->zaliczenie, NaglowkiWplatPodatkowych(), {76, 70, 70, 66, 72, 72, 62});
    // Set in pixels for the design font: a wider face on the desktop widens a column rather than cut its
    // header; the payments' grid takes the room from its dates, which keep room for a whole date.
    DopasujKolumnyDoNaglowkow(m_ui->okresy);
    DopasujKolumnyDoNaglowkow(m_ui->wplaty);
    // Polishing applies the widget's final font; measured earlier, the date could get a width for
    // another face.
    m_ui->zaliczenie->ensurePolished();
    DopasujKolumnyDoNaglowkow(
        m_ui->zaliczenie, 0,
        m_ui->zaliczenie->fontMetrics().horizontalAdvance(QStringLiteral("2026-12-31 ")) +
            2 * style()->pixelMetric(QStyle::PM_FocusFrameHMargin));

    // Amounts as in the main window's `kwota`, the payment grid as the partial-payments window's.
    UstawPoleKwoty(m_ui->zaleglosc);
    UstawPoleKwoty(m_ui->wplaty, QStringLiteral("-0123456789."));
    UstawPoleDaty(m_ui->termin);
    UstawPoleDaty(m_ui->datazaplaty);
    UstawPoleDaty(m_ui->wplaty, {0});

    // Rodzaj() reads this item data, so it must be in place before OdswiezTermin runs; without it
    // toInt() would give 0 for both entries.
    m_ui->rodzaj->setItemData(0, int(RodzajZaleglosci::Podatkowa));
    m_ui->rodzaj->setItemData(1, int(RodzajZaleglosci::SkladkiZus));
    OdswiezTermin();

    // A result never outlives the inputs it was computed from.
    for (QLineEdit *pole : {m_ui->zaleglosc, m_ui->termin, m_ui->datazaplaty}) {
        // textChanged also fires for setText, so values filled in by FormCreate clear the result
        // just as typing does.
        connect(pole, &QLineEdit::textChanged, this, &Tpodatkowe_f::WyczyscWynik);
        connect(pole, &QLineEdit::returnPressed, m_ui->sb1, &QAbstractButton::click);
    }
    connect(m_ui->termin, &QLineEdit::textChanged, this, &Tpodatkowe_f::OdswiezTermin);
    // OdswiezTermin rebuilds the rates with their signals blocked, so the result has to be cleared
    // here explicitly.
    connect(m_ui->rodzaj, &QComboBox::currentIndexChanged, this, [this] {
        OdswiezTermin();
        WyczyscWynik();
    });
    connect(m_ui->stawka, &QComboBox::currentIndexChanged, this, &Tpodatkowe_f::WyczyscWynik);
    connect(m_ui->wplaty, &QTableWidget::cellChanged, this, &Tpodatkowe_f::WyczyscWynik);

    connect(m_ui->sb1, &QAbstractButton::clicked, this, [this] { Obsluz(&Tpodatkowe_f::sb1Click); });
    connect(m_ui->sb2, &QAbstractButton::clicked, this, [this] { Obsluz(&Tpodatkowe_f::sb2Click); });
    connect(m_ui->sb3, &QAbstractButton::clicked, this, [this] { Obsluz(&Tpodatkowe_f::sb3Click); });
    connect(m_ui->sb4, &QAbstractButton::clicked, this, [this] { Obsluz(&Tpodatkowe_f::sb4Click); });
    WyczyscWynik();
    m_ui->wplaty->setAccessibleName(QStringLiteral("Wpłaty"));
    UstawDostepnoscOkna(this);
}

Tpodatkowe_f::~Tpodatkowe_f() = default;

// Takes a pointer to member so that the handlers of all four buttons run inside ObsluzZdarzenie in
// the same way.
void Tpodatkowe_f::Obsluz(void (Tpodatkowe_f::*obsluga)())
{
    ObsluzZdarzenie([this, obsluga] { (this->*obsluga)(); });
}

// The window is kept between openings: an empty amount, or a text that is no date, in the main
// window leaves what was typed here before.
void Tpodatkowe_f::FormCreate()
{
    const Ui::Todsetki_f &g = *m_glowne->kontrolki();
    const QString kwota = g.kwota->text().trimmed();
    if (!kwota.isEmpty())
        m_ui->zaleglosc->setText(kwota);
    // "Od daty" is the first day of delay: the deadline is the day before.
    const QString oddnia = g.oddnia->text().trimmed();
    // For example 2024-03-01 in the main window gives the deadline 2024-02-29.
    if (JestData(oddnia))
        m_ui->termin->setText(Tekst(QDate::fromString(oddnia, Qt::ISODate).addDays(-1)));
    if (m_ui->datazaplaty->text().trimmed().isEmpty())
        m_ui->datazaplaty->setText(m_glowne->DataDzisiejsza);
    // Called directly because setText with an unchanged text emits no textChanged, and then
    // neither slot would have run.
    OdswiezTermin();
    WyczyscWynik();
}

RodzajZaleglosci Tpodatkowe_f::Rodzaj() const
{
    return RodzajZaleglosci(m_ui->rodzaj->currentData().toInt());
}

RodzajStawki Tpodatkowe_f::Stawka() const
{
    return RodzajStawki(m_ui->stawka->currentData().toInt());
}

// Runs at each change of the deadline or the kind. A text that is not a date empties the note and
// leaves only the basic rate on offer.
void Tpodatkowe_f::OdswiezTermin()
{
    const QString termin = m_ui->termin->text().trimmed();
    const QDate dzien = JestData(termin) ? QDate::fromString(termin, Qt::ISODate) : QDate();
    m_ui->przesuniecie->setText(dzien.isValid() ? UwagaOTerminiePodatkowym(dzien) : QString());

    // Only the rates the law has for this kind and this first day of delay; a choice that is no longer
    // among them falls back to the basic rate.
    const QDate pierwszy = dzien.isValid() ? PierwszyDzienZwloki(dzien, RegulaTerminu::Art12OP) : QDate();
    // Read before clear() loses it. The count is checked because an empty box has no item data,
    // and toInt() would turn that into 0, whatever rate that is.
    const RodzajStawki wybrana = m_ui->stawka->count() ? Stawka() : RodzajStawki::Podstawowa;
    // clear() and addItem() change the current index, and each change would wipe the result. The
    // block lasts until the method returns.
    const QSignalBlocker blokada(m_ui->stawka);
    m_ui->stawka->clear();
    for (RodzajStawki s : {RodzajStawki::Podstawowa, RodzajStawki::Obnizona, RodzajStawki::Podwyzszona})
        if (s == RodzajStawki::Podstawowa || (pierwszy.isValid() && StawkaDostepna(Rodzaj(), s, pierwszy)))
            m_ui->stawka->addItem(TekstyPodatkowe::NazwaStawki(s), int(s));
    // The basic rate is added unconditionally and first, so index 0 exists and is the fallback. If
    // Obnizona was chosen and the new deadline does not allow it, findData gives -1, the basic
    // rate is selected and, the signals being blocked, the result is cleared by hand.
    const int i = m_ui->stawka->findData(int(wybrana));
    m_ui->stawka->setCurrentIndex(i < 0 ? 0 : i);
    if (i < 0 && wybrana != RodzajStawki::Podstawowa)
        WyczyscWynik();
}

// Drops the result and everything derived from it together, so that sb2 and sb3 are enabled only
// while m_wynik holds a value. m_dane keeps its old content, which is why its readers check
// m_wynik first.
void Tpodatkowe_f::WyczyscWynik()
{
    m_wynik.reset();
    m_doPamieci = false;
    m_ui->okresy->setRowCount(0);
    m_ui->zaliczenie->setRowCount(0);
    for (QLineEdit *pole :
         {m_ui->dni, m_ui->suma, m_ui->odsetki, m_ui->pozostala, m_ui->razem, m_ui->nadplata})
        pole->clear();
    m_ui->opis->clear();
    m_ui->nadzien->clear();
    // sb1Click may have added a range of dates to this caption.
    m_ui->Label10->setText(QStringLiteral("Odsetki dokładnie"));
    m_ui->sb2->setEnabled(false);
    m_ui->sb3->setEnabled(false);
}

void Tpodatkowe_f::sb1Click()
{
    // Cleared before the check, so refused input leaves no earlier figures on screen.
    WyczyscWynik();
    // Each row of the payment grid is passed on as raw text, blank ones included; judging them is
    // left to SprawdzPodatkowe.
    QVector<WierszWplaty> wiersze(LiczbaWierszyWplat);
    for (int w = 0; w < LiczbaWierszyWplat; ++w)
        wiersze[w] = {wplaty.komorka(0, w), wplaty.komorka(1, w)};
    const SprawdzeniePodatkowe s = SprawdzPodatkowe(m_ui->zaleglosc->text(), m_ui->termin->text(),
                                                    m_ui->datazaplaty->text(), Rodzaj(), Stawka(), wiersze);
    // Without dane the input was refused and komunikat says why.
    if (!s.dane) {
        platforma().Komunikat(this, TekstyWyliczen::TytulUwaga, s.komunikat, Przyciski::OK);
        return;
    }
    // The code below takes odcinki.last(), which needs a non-empty list: the calculation has to
    // return at least one stretch even when nothing is overdue.
    const WynikPodatkowy w = WyliczPodatkowe(*s.dane, StawkiTabeliPodatkowej());

    // The rows are counted first because the grid must have them before cells are written; n then
    // serves again as the running row. Stretches of 2 and 3 periods give 5 rows, numbered 0 to 4
    // without a gap.
    int n = 0;
    for (const OdcinekOdsetek &o : w.odcinki)
        n += int(o.okresy.size());
    m_ui->okresy->setRowCount(n);
    n = 0;
    for (const OdcinekOdsetek &o : w.odcinki)
        for (const OkresOdsetek &k : o.okresy)
            Wiersz(okresy, n++, KolumnyOkresuPodatkowego(k), 2);
    m_ui->zaliczenie->setRowCount(int(w.wplaty.size()));
    for (int i = 0; i < w.wplaty.size(); ++i)
        Wiersz(zaliczenie, i, KolumnyWplatyPodatkowej(w.wplaty[i]), 1);

    m_ui->dni->setText(QString::number(w.dni));
    // With part payments the exact sum is that of the stretch after the last one, as the printout says.
    const OdcinekOdsetek &ostatni = w.odcinki.last();
    m_ui->suma->setText(TekstDokladny(ostatni.suma));
    // Otherwise the caption stays as WyczyscWynik left it, with no dates.
    if (!w.wplaty.isEmpty() && ostatni.dni > 0)
        m_ui->Label10->setText(
            QStringLiteral("Odsetki dokładnie\n%1 – %2").arg(Tekst(ostatni.od), Tekst(ostatni.doDnia)));
    m_ui->odsetki->setText(TekstGroszy(w.odsetki));
    m_ui->pozostala->setText(TekstGroszy(w.zaleglosc));
    m_ui->razem->setText(TekstGroszy(w.razem()));
    m_ui->nadplata->setText(TekstGroszy(w.nadplata));
    m_ui->opis->setText(OpisOdsetek(w));
    m_ui->nadzien->setText(QStringLiteral("Na dzień %1. %2, stawka %3; termin upływa %4.")
                               .arg(Tekst(s.dane->dataZaplaty), TekstyPodatkowe::NazwaRodzaju(s.dane->rodzaj),
                                    TekstyPodatkowe::NazwaStawki(s.dane->stawka), Tekst(w.koniecTerminu)));
    // Input and result are kept as a pair, and only after all the fields are filled: an exception
    // on the way leaves both buttons disabled.
    m_dane = *s.dane;
    m_wynik = w;
    m_doPamieci = true;
    m_ui->sb2->setEnabled(true);
    m_ui->sb3->setEnabled(true);
}

// Stores a result at most once: m_doPamieci is set by sb1Click and dropped after a successful
// entry. The button stays enabled, so a second press gets a message rather than a duplicate.
void Tpodatkowe_f::sb2Click()
{
    const auto uwaga = [this](const QString &tekst) {
        platforma().Komunikat(this, TekstyWyliczen::TytulUwaga, tekst, Przyciski::OK);
    };
    if (!m_wynik) {
        uwaga(TekstyWyliczen::BrakWynikuDoPamieci);
        return;
    }
    if (!m_doPamieci) {
        uwaga(QStringLiteral("Wynik tego wyliczenia jest już umieszczony w pamięci."));
        return;
    }
    // The interest as charged, over the exact days of delay; paid in time, the payment date twice.
    const QString doDnia = Tekst(m_dane.dataZaplaty);
    const QString odDnia = m_wynik->dni > 0 ? Tekst(m_wynik->pierwszyDzien) : doDnia;
    // Amounts are whole grosze here and złote in the memory entry: 123456 becomes 1234.56.
    const WpisPamieci wpis =
        ZbudujWpis(double(m_dane.zaleglosc) / 100, double(m_wynik->odsetkiNaliczone()) / 100, m_wynik->dni,
                   odDnia, doDnia);
    // With the memory full m_doPamieci stays true, so the same result can be stored once there is
    // room.
    if (m_glowne->Pamiec.Dopisz(wpis) == StanDopisania::PamiecPelna) {
        uwaga(KomunikatPamiecPelna());
        return;
    }
    m_glowne->kontrolki()->Panel11->setText(QString::number(m_glowne->Pamiec.LiczbaWpisow()));
    m_doPamieci = false;
}

// Prints nothing itself. The print mode is set on the main window before the issuer window opens;
// Drukuj is reached through Todsetki_f::DrukujPodatkowe.
void Tpodatkowe_f::sb3Click()
{
    if (!m_wynik)
        return;
    m_glowne->TrybWydruku = 4;
    OtworzOkno(okna().firma, this);
}

void Tpodatkowe_f::Drukuj(bool podglad)
{
    // Drukuj is public and can be called after the result was cleared.
    if (!m_wynik)
        return;
    // When the issuer window does not exist, the printout gets an empty heading.
    const NaglowekDokumentu naglowek = okna().firma ? okna().firma->Naglowek() : NaglowekDokumentu();
    // The lambda holds naglowek by reference, so it must not be kept for use after this method
    // returns.
    Wydrukuj(this, QStringLiteral("odsetki_podatkowe"), podglad, [&](RamaWydruku &r) {
        DrukujOdsetkiPodatkowe(r, naglowek, WarunkiPodatkowe(m_dane, *m_wynik), *m_wynik,
                               QString::fromUtf8(Ustawienia::StopkaWydruku));
    });
}

void Tpodatkowe_f::sb4Click()
{
    ZamknijOkno(this);
}

// Created at the first use and reused afterwards, which keeps the payments typed earlier.
void Todsetki_f::Podatkowe1Click()
{
    if (!Podatkowe)
        Podatkowe = new Tpodatkowe_f(this);
    OtworzOkno(Podatkowe);
}

// Does nothing as long as the window was never opened.
void Todsetki_f::DrukujPodatkowe(bool podglad)
{
    if (Podatkowe)
        Podatkowe->Drukuj(podglad);
}
