/*
 * Runs the instalment window from its input fields to the printed or exported schedule. sb1Click
 * turns the texts into checked data, picks the source of the rates, computes the schedule and
 * keeps it in m_harmonogram together with the conditions it was computed from. Storing, printing
 * and exporting read that kept copy and not the fields, so they need a successful sb1Click first.
 * WyczyscWynik drops the copy and disables their buttons when an input field changes.
 */
#include "app/wplaty_okno.h"

#include "app/okna.h"
#include "app/razarad.h"
#include "app/razarad_ui.h"
#include "app/uwaga_terminu.h"
#include "memory/arkusze.h"
#include "memory/dialogi_zestawienia.h"
#include "memory/pamiec.h"
#include "platform/bledy.h"
#include "platform/dostepnosc.h"
#include "platform/platforma.h"
#include "print/rama.h"
#include "print/wydruki.h"
#include "ui_wplaty_okno.h"
#include "ustawienia.h"

#include <QHeaderView>
#include <QRadioButton>

namespace {

const QString BezKapitalizacji = QStringLiteral(", odsetki bez kapitalizacji.");
// The printout's and the exports' file names begin with it.
const QString RodzajPliku = QStringLiteral("wplaty_czesciowe");

// The table's friendly name as its radio button shows it; a table without one by its number.
QString OpisTabeli(const Todsetki_f &glowne, int numer)
{
    // The radio buttons are found by object name, "r1" for table 1, so renaming them in the form
    // would silently bring up the numbered text instead.
    const auto *radio = glowne.findChild<QRadioButton *>(QStringLiteral("r%1").arg(numer));
    const QString nazwa = radio ? radio->text().trimmed() : QString();
    return nazwa.isEmpty() ? QStringLiteral("Stawki z tabeli nr %1").arg(numer)
                           : QStringLiteral("Stawki z tabeli: ") + nazwa;
}

} // namespace

Twplaty_f::Twplaty_f(Todsetki_f *glowne)
    : OknoPomocnicze(TekstyWplat::TytulOkna, QSize(1000, 584)), m_ui(std::make_unique<Ui::Twplaty_f>()),
      m_glowne(glowne)
{
    m_ui->setupUi(this);
    // A child of the main window, so it goes with it, yet a window of its own.
    setParent(glowne, windowFlags());
    setFixedSize(1000, 584);
    // A friendly name is the user's text, never markup.
    m_ui->stawki->setTextFormat(Qt::PlainText);
    m_ui->nadzien->setTextFormat(Qt::PlainText);

    // The wrappers take the form's grids, which exist only after setupUi.
    wplaty = SiatkaTekstowa(m_ui->wplaty);
    harmonogram = SiatkaTekstowa(m_ui->harmonogram);
    m_ui->wplaty->setHorizontalHeaderLabels({QStringLiteral("Data wpłaty"), QStringLiteral("Kwota wpłaty")});
    m_ui->wplaty->setColumnWidth(0, 120);
    m_ui->wplaty->setColumnWidth(1, 120);
    m_ui->wplaty->verticalHeader()->setDefaultSectionSize(18);
    m_ui->wplaty->setTabKeyNavigation(false);

    // The headings are broken at spaces to fit the narrow columns. Only this local list is
    // changed; LinieCsv asks NaglowkiHarmonogramu again and exports them on one line.
    QStringList naglowki = NaglowkiHarmonogramu();
    for (QString &n : naglowki)
        n.replace(QLatin1Char(' '), QLatin1Char('\n'));
    m_ui->harmonogram->setHorizontalHeaderLabels(naglowki);
    // The widths add up to 888 of the window's 1000 pixels. A new column needs a width here too: a
    // missing entry would be 0 and hide the column.
    const int szerokosci[LiczbaKolumnHarmonogramu] = {80, 80, 40, 92, 86, 82, 82, 86, 86, 92, 82};
    for (int k = 0; k < LiczbaKolumnHarmonogramu; ++k)
        m_ui->harmonogram->setColumnWidth(k, szerokosci[k]);
    m_ui->harmonogram->verticalHeader()->setDefaultSectionSize(18);
    m_ui->harmonogram->setTabKeyNavigation(false);

    // The main window's rules: amounts as in `kwota`, the payment grid as the rate grid `od`.
    UstawPoleKwoty(m_ui->naleznosc);
    UstawPoleKwoty(m_ui->wplaty, QStringLiteral("-0123456789."));
    UstawPoleDaty(m_ui->oddnia);
    UstawPoleDaty(m_ui->dodnia);
    UstawPoleDaty(m_ui->wplaty, {0});
    (new UwagaTerminu(m_ui->oddnia, m_ui->Panel1))->setGeometry(280, 30, 186, 62);

    // A schedule never outlives the inputs it was computed from.
    for (QLineEdit *pole : {m_ui->naleznosc, m_ui->oddnia, m_ui->dodnia}) {
        connect(pole, &QLineEdit::textChanged, this, &Twplaty_f::WyczyscWynik);
        connect(pole, &QLineEdit::returnPressed, m_ui->sb1, &QAbstractButton::click);
    }
    connect(m_ui->wplaty, &QTableWidget::cellChanged, this, &Twplaty_f::WyczyscWynik);
    connect(m_ui->kolejnosc, &QCheckBox::toggled, this, &Twplaty_f::WyczyscWynik);
    connect(m_ui->proporcjonalnie, &QCheckBox::toggled, this, &Twplaty_f::WyczyscWynik);
    // Three ways of allocating: neither box, the principal first, or in proportion.
    connect(m_ui->kolejnosc, &QCheckBox::toggled, m_ui->proporcjonalnie, [this](bool zaznaczone) {
        if (zaznaczone)
            m_ui->proporcjonalnie->setChecked(false);
    });
    connect(m_ui->proporcjonalnie, &QCheckBox::toggled, m_ui->kolejnosc, [this](bool zaznaczone) {
        if (zaznaczone)
            m_ui->kolejnosc->setChecked(false);
    });
    // toggled comes from the button being left as well as from the one chosen, so one change of
    // table may write the description twice, the last time with the final choice.
    for (int numer = 1; numer <= 10; ++numer)
        if (auto *radio = glowne->findChild<QRadioButton *>(QStringLiteral("r%1").arg(numer)))
            connect(radio, &QRadioButton::toggled, this, &Twplaty_f::OpiszStawki);

    connect(m_ui->sb1, &QAbstractButton::clicked, this, [this] { Obsluz(&Twplaty_f::sb1Click); });
    connect(m_ui->sb2, &QAbstractButton::clicked, this, [this] { Obsluz(&Twplaty_f::sb2Click); });
    connect(m_ui->sb3, &QAbstractButton::clicked, this, [this] { Obsluz(&Twplaty_f::sb3Click); });
    connect(m_ui->sb4, &QAbstractButton::clicked, this, [this] { Obsluz(&Twplaty_f::sb4Click); });
    connect(m_ui->sb6, &QAbstractButton::clicked, this, [this] { Obsluz(&Twplaty_f::sb6Click); });
    connect(m_ui->sb5, &QAbstractButton::clicked, this, [this] { Obsluz(&Twplaty_f::sb5Click); });
    // Brings the window to its empty state, with the buttons that need a schedule disabled.
    WyczyscWynik();
    m_ui->wplaty->setAccessibleName(QStringLiteral("Wpłaty"));
    UstawDostepnoscOkna(this);
}

Twplaty_f::~Twplaty_f() = default;

// The buttons reach their handlers through here, so each handler runs inside ObsluzZdarzenie; a
// new button should be connected the same way.
void Twplaty_f::Obsluz(void (Twplaty_f::*obsluga)())
{
    ObsluzZdarzenie([this, obsluga] { (this->*obsluga)(); });
}

void Twplaty_f::FormCreate()
{
    const Ui::Todsetki_f &g = *m_glowne->kontrolki();
    m_ui->naleznosc->setText(g.kwota->text().trimmed());
    m_ui->oddnia->setText(g.oddnia->text().trimmed());
    const QString dodnia = g.dodnia->text().trimmed();
    // An empty end date in the main window becomes today's date as the main window holds it.
    m_ui->dodnia->setText(dodnia.isEmpty() ? m_glowne->DataDzisiejsza : dodnia);
    OpiszStawki();
    // setText emits textChanged only when the text differs, so with the same principal and dates
    // as before nothing else would clear the old schedule.
    WyczyscWynik();
}

void Twplaty_f::OpiszStawki()
{
    // Table 2 stands for the contractual daily rate, which has no rate grid; sb1Click makes the
    // same distinction.
    const int numer = m_glowne->WybranaTabela();
    m_ui->stawki->setText(numer == 2 ? QStringLiteral("Stawka umowna dzienna, podawana przy wyliczeniu") +
                                           BezKapitalizacji
                                     : OpisTabeli(*m_glowne, numer) + BezKapitalizacji);
}

// Clears the kept schedule and all its outputs together, so that no button can act on a result the
// window no longer shows. "Wylicz" and "Zamknij" stay enabled.
void Twplaty_f::WyczyscWynik()
{
    m_harmonogram.reset();
    m_doPamieci = false;
    m_ui->harmonogram->setRowCount(0);
    for (QLineEdit *pole : {m_ui->naleznoscgl, m_ui->odsetki, m_ui->razem, m_ui->nadplata})
        pole->clear();
    m_ui->nadzien->clear();
    for (QAbstractButton *b : {m_ui->sb2, m_ui->sb3, m_ui->sb4, m_ui->sb6})
        b->setEnabled(false);
}

// Clears first and stores last: a refused input, a cancelled question or a failed computation
// returns early and leaves the window empty, with no part of an old or new schedule.
void Twplaty_f::sb1Click()
{
    const auto uwaga = [this](const QString &tekst) {
        platforma().Komunikat(this, TekstyWyliczen::TytulUwaga, tekst, Przyciski::OK);
    };
    WyczyscWynik();
    // All rows go to SprawdzWplaty, blank ones included. komorka takes the column first, then the
    // row: column 0 is the date, column 1 the amount.
    QVector<WierszWplaty> wiersze(LiczbaWierszyWplat);
    for (int w = 0; w < LiczbaWierszyWplat; ++w)
        wiersze[w] = {wplaty.komorka(0, w), wplaty.komorka(1, w)};
    // The constructor keeps the two boxes from being checked together, so the order of the tests
    // decides nothing; neither box means interest first.
    const Zaliczanie zaliczanie = m_ui->proporcjonalnie->isChecked() ? Zaliczanie::Proporcjonalnie
                                  : m_ui->kolejnosc->isChecked()     ? Zaliczanie::NajpierwNaleznosc
                                                                     : Zaliczanie::NajpierwOdsetki;
    const SprawdzenieWplat sprawdzenie = SprawdzWplaty(m_ui->naleznosc->text(), m_ui->oddnia->text(),
                                                       m_ui->dodnia->text(), wiersze, zaliczanie);
    if (!sprawdzenie.dane) {
        uwaga(sprawdzenie.komunikat);
        return;
    }
    const DaneWplat &dane = *sprawdzenie.dane;

    ZrodloStawek zrodlo;
    zrodlo.dataDzisiejsza = m_glowne->DataDzisiejsza;
    QString opisStawek;
    const int numer = m_glowne->WybranaTabela();
    if (numer == 2) {
        // Asked once for the whole schedule, as the main window asks it.
        const std::optional<QString> stawka =
            platforma().PoleWprowadzania(this, TekstyWyliczen::TytulStawki, TekstyWyliczen::ZachetaStawki);
        // Cancelling the question ends the calculation without a message.
        if (!stawka)
            return;
        zrodlo.umowne = true;
        zrodlo.stawkaDzienna = *stawka;
        // A typed "0,05" becomes "0.05" before it is read as a number, and it is shown in that
        // form in the description.
        zrodlo.stawkaDzienna.replace(QLatin1Char(','), QLatin1Char('.'));
        // An empty question means the rate needs no confirmation, and then no dialog opens.
        // Otherwise any answer but Tak ends the calculation.
        if (const QString pytanie = PytanieOStawke(CzytajLiczbe(zrodlo.stawkaDzienna));
            !pytanie.isEmpty() && platforma().Komunikat(this, TekstyWyliczen::TytulPytania, pytanie,
                                                        Przyciski::TakNie) != Odpowiedz::Tak)
            return;
        opisStawek = QStringLiteral("Stawka umowna %1 % dziennie").arg(zrodlo.stawkaDzienna.trimmed());
    } else {
        zrodlo.tabela.resize(LiczbaWierszyTabeli);
        // The rates are read from the main window's grid as it stands now, so edits made there
        // count without being saved first.
        for (int w = 0; w < LiczbaWierszyTabeli; ++w)
            zrodlo.tabela[w] = {m_glowne->od.komorka(0, w), m_glowne->od.komorka(1, w),
                                m_glowne->od.komorka(2, w), m_glowne->od.komorka(3, w)};
        opisStawek = OpisTabeli(*m_glowne, numer);
    }

    const WynikWplat wynik = WyliczHarmonogram(dane, zrodlo);
    if (!wynik.harmonogram) {
        uwaga(wynik.komunikat);
        return;
    }
    const Harmonogram &h = *wynik.harmonogram;
    m_ui->harmonogram->setRowCount(int(h.okresy.size()));
    for (int w = 0; w < h.okresy.size(); ++w) {
        const QStringList teksty = KolumnyOkresu(h.okresy[w]);
        for (int k = 0; k < LiczbaKolumnHarmonogramu; ++k) {
            harmonogram.ustawKomorke(k, w, teksty[k]);
            // Alignment belongs to the single item, so it is set again for each new schedule. The
            // first two columns keep the default; the rest are right-aligned.
            if (QTableWidgetItem *komorka = m_ui->harmonogram->item(w, k); komorka && k >= 2)
                komorka->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        }
    }
    m_ui->naleznoscgl->setText(TekstGroszy(h.naleznosc));
    m_ui->odsetki->setText(TekstGroszy(h.odsetki));
    m_ui->razem->setText(TekstGroszy(h.razem()));
    m_ui->nadplata->setText(TekstGroszy(h.nadplata));
    m_ui->nadzien->setText(QStringLiteral("Na dzień %1. ").arg(dane.doDnia) + opisStawek + BezKapitalizacji);

    // The conditions are put into words now, from the checked data, so the printout describes this
    // calculation and not what the window holds later.
    m_warunki = {QStringLiteral("Należność główna %1 zł, odsetki od dnia %2 do dnia %3.")
                     .arg(TekstGroszy(dane.naleznosc), dane.odDnia, dane.doDnia),
                 opisStawek + BezKapitalizacji,
                 zaliczanie == Zaliczanie::Proporcjonalnie
                     ? QStringLiteral("Wpłaty zaliczane proporcjonalnie, art. 55 § 2 OP.")
                 : zaliczanie == Zaliczanie::NajpierwNaleznosc
                     ? QStringLiteral("Wpłaty zaliczane najpierw na należność główną.")
                     : QStringLiteral("Wpłaty zaliczane najpierw na odsetki (art. 451 § 1 KC).")};
    m_doDnia = dane.doDnia;
    // Set only after every early return above; the other buttons' handlers take a filled
    // m_harmonogram as the sign of a finished calculation.
    m_harmonogram = h;
    m_doPamieci = true;
    for (QAbstractButton *b : {m_ui->sb2, m_ui->sb3, m_ui->sb4, m_ui->sb6})
        b->setEnabled(true);
}

void Twplaty_f::sb2Click()
{
    const auto uwaga = [this](const QString &tekst) {
        platforma().Komunikat(this, TekstyWyliczen::TytulUwaga, tekst, Przyciski::OK);
    };
    if (!m_harmonogram) {
        uwaga(TekstyWyliczen::BrakWynikuDoPamieci);
        return;
    }
    if (!m_doPamieci) {
        uwaga(QStringLiteral("Wynik tego wyliczenia jest już umieszczony w pamięci."));
        return;
    }
    // All rows go in, or none.
    const QVector<WpisPamieci> wpisy = WpisyHarmonogramu(*m_harmonogram);
    PamiecWynikow &pamiec = m_glowne->Pamiec;
    // With 3 places free and 4 entries to add, nothing is stored and the message is shown; the
    // check has to come before the first Dopisz.
    if (PamiecWynikow::Rozmiar - pamiec.LiczbaWpisow() < wpisy.size()) {
        uwaga(KomunikatPamiecPelna());
        return;
    }
    for (const WpisPamieci &wpis : wpisy)
        pamiec.Dopisz(wpis);
    m_glowne->kontrolki()->Panel11->setText(QString::number(pamiec.LiczbaWpisow()));
    // Stops the same schedule from being stored twice; the next successful "Wylicz" sets the flag
    // again.
    m_doPamieci = false;
}

void Twplaty_f::sb3Click()
{
    if (!m_harmonogram)
        return;
    // The mode is set before the issuer window opens, so that window already finds it when it
    // comes up.
    m_glowne->TrybWydruku = 3;
    OtworzOkno(okna().firma, this);
}

void Twplaty_f::Drukuj(bool podglad)
{
    if (!m_harmonogram)
        return;
    // Without an issuer window the document gets an empty header and is printed all the same.
    const NaglowekDokumentu naglowek = okna().firma ? okna().firma->Naglowek() : NaglowekDokumentu();
    Wydrukuj(this, RodzajPliku, podglad, [&](RamaWydruku &r) {
        DrukujHarmonogramWplat(r, naglowek, m_warunki, *m_harmonogram, m_doDnia,
                               QString::fromUtf8(Ustawienia::StopkaWydruku));
    });
}

QList<QStringList> Twplaty_f::LinieCsv() const
{
    // The heading line is there even without a schedule, so the list is never empty.
    QList<QStringList> linie{NaglowkiHarmonogramu()};
    if (m_harmonogram)
        for (const OkresWplat &o : m_harmonogram->okresy)
            linie << KolumnyOkresu(o);
    return linie;
}

void Twplaty_f::sb4Click()
{
    if (!m_harmonogram)
        return;
    EksportujCsvZDialogu(this, LinieCsv(), RodzajPliku);
}

void Twplaty_f::sb6Click()
{
    if (!m_harmonogram)
        return;
    EksportujXlsxZDialogu(this, ArkuszHarmonogramu(*m_harmonogram), RodzajPliku);
}

void Twplaty_f::sb5Click()
{
    ZamknijOkno(this);
}

void Todsetki_f::Wplaty1Click()
{
    // The window is made on first use and then kept, so payments typed earlier are still there
    // when it is opened again. The main window is its parent and deletes it.
    if (!Wplaty)
        Wplaty = new Twplaty_f(this);
    OtworzOkno(Wplaty);
}

void Todsetki_f::DrukujWplaty(bool podglad)
{
    // A window never opened has nothing to print; one opened but without a schedule is turned away
    // by Drukuj itself.
    if (Wplaty)
        Wplaty->Drukuj(podglad);
}
