/*
 * Computes interest on a debtor's invoices, turns it into an interest note or a payment demand,
 * and keeps each debtor's list in a file. sb1Click turns the grid into m_pozycje, from which the
 * totals, the memory entries, the printout, the PDF and the spreadsheet are made; WyczyscWynik
 * drops it when an input changes. m_wypelniam marks the program's own writes to the grid, so they
 * do not pass for typing. m_wczytany, m_zachowany and m_stanPliku describe the list as last read
 * or saved and must change together, since saving uses them to notice a file replaced by another
 * workstation.
 */
#include "app/dokumenty_okno.h"

#include "app/okna.h"
#include "app/podglad_importu.h"
#include "app/razarad.h"
#include "app/razarad_ui.h"
#include "calc/daty.h"
#include "calc/liczby.h"
#include "documents/rachunek.h"
#include "documents/slownie.h"
#include "memory/dialogi_zestawienia.h"
#include "platform/bledy.h"
#include "platform/dostepnosc.h"
#include "platform/foldery_dialogow.h"
#include "platform/platforma.h"
#include "platform/platforma_qt.h"
#include "platform/pliki.h"
#include "platform/zapis_wspolny.h"
#include "print/rama.h"
#include "ui_dokumenty_okno.h"

#include <QAbstractTableModel>
#include <QCompleter>
#include <QFileInfo>
#include <QHeaderView>
#include <QSignalBlocker>

namespace {

const QString TytulPytania = QStringLiteral("Pytanie");

// Breaks a title at each of its spaces, so a title of three words takes three lines in a narrow
// column.
QStringList DwuwierszoweNaglowki(QStringList naglowki)
{
    for (QString &n : naglowki)
        n.replace(QLatin1Char(' '), QLatin1Char('\n'));
    return naglowki;
}

// The account on the issuer's "Bank i konto" lines: the digits of one of them, or of both together.
QString RachunekWystawcy(const std::array<QString, 6> &linie)
{
    const auto cyfry = [](const QString &t) {
        QString c;
        for (const QChar z : t)
            if (z.isDigit())
                c += z;
        return c;
    };
    // Each line is tried alone before the two are joined, so stray digits in one cannot spoil a
    // complete account in the other. An account split over both is found at the third try. When
    // none is valid the result is empty and the field stays blank.
    for (const QString &kandydat : {cyfry(linie[4]), cyfry(linie[5]), cyfry(linie[4] + linie[5])}) {
        const Rachunek r = CzytajRachunek(kandydat);
        if (r.stan == StanRachunku::Poprawny)
            return RachunekWGrupach(r.cyfry);
    }
    return {};
}

} // namespace

Tdokumenty_f::Tdokumenty_f(Todsetki_f *glowne)
    : OknoPomocnicze(TekstyDokumentu::TytulOkna, QSize(1000, 640)),
      m_ui(std::make_unique<Ui::Tdokumenty_f>()), m_glowne(glowne)
{
    m_ui->setupUi(this);
    // A child of the main window, so it goes with it, yet a window of its own.
    setParent(glowne, windowFlags());
    setFixedSize(1000, 640);
    // Qt's automatic format would render text that looks like markup, and nadzien, for one, shows
    // the name of a table.
    for (QLabel *l : {m_ui->slownie, m_ui->nadzien, m_ui->opisimportu})
        l->setTextFormat(Qt::PlainText);

    faktury = SiatkaTekstowa(m_ui->faktury);
    QTableWidget *t = m_ui->faktury;
    t->setHorizontalHeaderLabels(DwuwierszoweNaglowki(NaglowkiFaktur() + NaglowkiWyniku()));
    // These widths add up to 928 pixels in a window fixed at 1000, so there is little to spare for
    // widening one.
    const int szerokosci[KolumnySiatkiFaktur] = {120, 84, 76, 76, 76, 76, 76, 36, 76, 92, 140};
    for (int k = 0; k < KolumnySiatkiFaktur; ++k)
        t->setColumnWidth(k, szerokosci[k]);
    // A header the face of the desktop makes wider than its column widens it, at the cost of the notes.
    DopasujKolumnyDoNaglowkow(t, KolumnySiatkiFaktur - 1);
    t->verticalHeader()->setDefaultSectionSize(18);
    // Tab then moves on to the next control instead of walking through the cells.
    t->setTabKeyNavigation(false);
    // The result columns are the program's: grey and not editable (a paste skips them too).
    for (int w = 0; w < LiczbaFaktur; ++w)
        for (int k = KolumnyFaktury; k < KolumnySiatkiFaktur; ++k) {
            // The table owns the item once it is set. sb1Click counts on these items being there:
            // it puts a tooltip on the one in the last column without testing for null.
            auto *komorka = new QTableWidgetItem;
            komorka->setFlags(komorka->flags() & ~Qt::ItemIsEditable);
            komorka->setBackground(QColor(242, 242, 242));
            if (k != KolumnySiatkiFaktur - 1 && k != KolumnyFaktury && k != KolumnyFaktury + 1)
                komorka->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            t->setItem(w, k, komorka);
        }
    // Any character goes into a cell (numbers, names, amounts with their separators, which are read
    // when the list is computed); the filter gives Delete and the clipboard keys to the selection.
    UstawFiltrKlawiszy(t, [](QChar z) -> std::optional<QChar> { return z; });
    // Columns 2, 3 and 4 are termin, zaplata and transakcja, in the order in which Faktury() reads
    // the row.
    UstawPoleDaty(t, {2, 3, 4});
    UstawPoleDaty(m_ui->data);
    UstawPoleDaty(m_ui->dodnia);

    m_podglad = new PodgladImportu(
        {m_ui->Panel3, m_ui->opisimportu, m_ui->podglad, m_ui->bledyimportu, m_ui->dodajimport}, this);
    m_ui->Panel3->hide();
    m_ui->nota->setChecked(true);

    // A change of the list or of the debtor's data is unsaved work; one of the inputs of the
    // computation also clears its result.
    connect(t, &QTableWidget::cellChanged, this, [this](int, int kolumna) {
        // Lists put in by the program are not the user's changes, and results written to the grid
        // must not clear themselves through WyczyscWynik.
        if (m_wypelniam || kolumna >= KolumnyFaktury)
            return;
        m_zmieniony = true;
        WyczyscWynik();
    });
    // textEdited reports typing but not setText, so showing a saved debtor does not count as a
    // change. These fields do not enter the computation, so its result stays.
    for (QLineEdit *pole : {m_ui->adres1, m_ui->adres2, m_ui->nip, m_ui->rachunek})
        connect(pole, &QLineEdit::textEdited, this, [this] { m_zmieniony = true; });
    // The combo overwrites its edit when an item is picked, so the typed name is kept here for
    // dluznikActivated to put back.
    connect(m_ui->dluznik->lineEdit(), &QLineEdit::textEdited, this, [this](const QString &nazwa) {
        m_zmieniony = true;
        m_nazwaWOknie = nazwa;
    });
    // textChanged, unlike textEdited, also reports a date set by the program, so a new date clears
    // the result whoever put it in. Enter in either field computes.
    for (QLineEdit *pole : {m_ui->data, m_ui->dodnia}) {
        connect(pole, &QLineEdit::textChanged, this, &Tdokumenty_f::WyczyscWynik);
        connect(pole, &QLineEdit::returnPressed, m_ui->sb1, &QAbstractButton::click);
    }
    // The kind of document is an input as well, since Sumy depends on it.
    for (QAbstractButton *b :
         {static_cast<QAbstractButton *>(m_ui->art115), static_cast<QAbstractButton *>(m_ui->rekompensata),
          static_cast<QAbstractButton *>(m_ui->nota)})
        connect(b, &QAbstractButton::toggled, this, &Tdokumenty_f::WyczyscWynik);
    // The compensation follows the table: on for commercial rates, which the user may still change.
    connect(m_ui->tabela, &QComboBox::currentIndexChanged, this, [this](int i) {
        // The index is -1 when no table is selected.
        if (i >= 0 && i < m_tabele.size())
            m_ui->rekompensata->setChecked(m_tabele[i].handlowa);
        WyczyscWynik();
    });
    // activated comes from the user's choice only, so refilling the combo or calling
    // setCurrentIndex does not start reading a file.
    connect(m_ui->dluznik, &QComboBox::activated, this,
            [this](int i) { ObsluzZdarzenie([this, i] { dluznikActivated(i); }); });
    // A typed name picks a saved debtor only when it is that debtor's name exactly, as its file is
    // named after it (the combo's own completer would match regardless of case).
    if (QCompleter *uzupelnianie = m_ui->dluznik->completer())
        uzupelnianie->setCaseSensitivity(Qt::CaseSensitive);

    const auto klik = [this](QAbstractButton *b, void (Tdokumenty_f::*obsluga)()) {
        connect(b, &QAbstractButton::clicked, this, [this, obsluga] { Obsluz(obsluga); });
    };
    klik(m_ui->sb1, &Tdokumenty_f::sb1Click);
    klik(m_ui->sb2, &Tdokumenty_f::sb2Click);
    klik(m_ui->sb3, &Tdokumenty_f::sb3Click);
    klik(m_ui->sb4, &Tdokumenty_f::sb4Click);
    klik(m_ui->sb5, &Tdokumenty_f::sb5Click);
    klik(m_ui->sb6, &Tdokumenty_f::sb6Click);
    klik(m_ui->sb7, &Tdokumenty_f::sb7Click);
    klik(m_ui->sb8, &Tdokumenty_f::sb8Click);
    klik(m_ui->sb9, &Tdokumenty_f::sb9Click);
    klik(m_ui->dodajimport, &Tdokumenty_f::dodajimportClick);
    klik(m_ui->anulujimport, &Tdokumenty_f::anulujimportClick);
    // There is no result yet; this disables the buttons that need one.
    WyczyscWynik();
    // The controls without a label of their own; the rest are named after theirs.
    m_ui->faktury->setAccessibleName(QStringLiteral("Faktury dłużnika"));
    m_ui->podglad->setAccessibleName(QStringLiteral("Podgląd importu"));
    m_ui->bledyimportu->setAccessibleName(QStringLiteral("Wiersze pominięte w imporcie"));
    UstawDostepnoscOkna(this);
}

Tdokumenty_f::~Tdokumenty_f() = default;

void Tdokumenty_f::Obsluz(void (Tdokumenty_f::*obsluga)())
{
    ObsluzZdarzenie([this, obsluga] { (this->*obsluga)(); });
}

void Tdokumenty_f::Uwaga(const QString &tekst)
{
    platforma().Komunikat(this, TekstyWyliczen::TytulUwaga, tekst, Przyciski::OK);
}

// Can be run again on a window already filled in: the chosen table is kept by its name, and the
// date and the account are filled in only when blank.
void Tdokumenty_f::FormCreate()
{
    {
        // The tables by their names as they are now, the one chosen kept; the commercial one at first.
        const QSignalBlocker blokada(m_ui->tabela);
        // Read before clear(), which empties the current text.
        const QString wybrana = m_ui->tabela->currentText();
        m_tabele = TabeleDokumentu(m_glowne->Magazyn().CzytajNazwy());
        m_ui->tabela->clear();
        for (const TabelaDokumentu &t : m_tabele)
            m_ui->tabela->addItem(t.nazwa);
        int i = m_ui->tabela->findText(wybrana);
        // No earlier choice, or a table that is gone, falls back to the last entry.
        // TabeleDokumentu has to return at least one table, because m_tabele[i] is read below
        // without a test.
        if (i < 0)
            i = int(m_tabele.size()) - 1;
        m_ui->tabela->setCurrentIndex(i);
        // With signals blocked the handler of the combo has not run, so the compensation is set
        // here. Once a table has been chosen, the user's own setting is left alone.
        if (wybrana.isEmpty())
            m_ui->rekompensata->setChecked(m_tabele[i].handlowa);
    }
    OdswiezDluznikow();
    if (m_ui->data->text().trimmed().isEmpty())
        m_ui->data->setText(m_glowne->DataDzisiejsza);
    if (m_ui->rachunek->text().trimmed().isEmpty() && okna().firma)
        m_ui->rachunek->setText(RachunekWystawcy(okna().firma->Naglowek().wystawca));
    WyczyscWynik();
}

void Tdokumenty_f::OdswiezDluznikow()
{
    const QSignalBlocker blokada(m_ui->dluznik);
    const QString nazwa = m_ui->dluznik->currentText();
    m_ui->dluznik->clear();
    // The path of the file travels as the item's data, from which dluznikActivated takes it.
    for (const ZapisanyDluznik &d : ListaDluznikow(m_glowne->KatalogBazy))
        m_ui->dluznik->addItem(d.nazwa, d.plik);
    PokazNazweDluznika(nazwa);
}

void Tdokumenty_f::PokazNazweDluznika(const QString &nazwa)
{
    // An editable combo whose edit holds an item's name while another item (or none) is current picks
    // that item itself, and says so, whenever the edit is left - also when a question over the window
    // takes the focus, which would ask that question again.
    const QSignalBlocker blokada(m_ui->dluznik);
    // findText gives -1 for a name that is not saved, which leaves no item current. The text is
    // set second, because changing the index rewrites the edit.
    m_ui->dluznik->setCurrentIndex(m_ui->dluznik->findText(nazwa));
    m_ui->dluznik->setEditText(nazwa);
}

RodzajDokumentu Tdokumenty_f::Rodzaj() const
{
    return m_ui->wezwanie->isChecked() ? RodzajDokumentu::Wezwanie : RodzajDokumentu::Nota;
}

// Returns the window to the state without a result: no figures, and the buttons for memory,
// printing, PDF and export disabled.
void Tdokumenty_f::WyczyscWynik()
{
    // Noted before the reset. The grid is gone through only when there was a result to wipe, as
    // this also runs for each character typed into a date.
    const bool bylWynik = m_pozycje.has_value();
    m_pozycje.reset();
    m_doPamieci = false;
    if (bylWynik) {
        m_wypelniam = true;
        for (int w = 0; w < LiczbaFaktur; ++w)
            for (int k = KolumnyFaktury; k < KolumnySiatkiFaktur; ++k)
                if (!faktury.komorka(k, w).isEmpty())
                    faktury.ustawKomorke(k, w, QString());
        // Set to false outright, not restored, so a caller that fills the grid has to finish that
        // before calling here, as DluznikDoOkna does.
        m_wypelniam = false;
    }
    for (QLineEdit *pole : {m_ui->naleznoscgl, m_ui->odsetki, m_ui->rekompensaty, m_ui->razem})
        pole->clear();
    m_ui->slownie->clear();
    m_ui->nadzien->clear();
    for (QAbstractButton *b : {m_ui->sb2, m_ui->sb3, m_ui->sb4, m_ui->sb9})
        b->setEnabled(false);
}

// Gives LiczbaFaktur rows, blank ones included, so an index in the list is the row in the grid and
// the computed items can be put back beside their invoices.
QVector<Faktura> Tdokumenty_f::Faktury() const
{
    QVector<Faktura> lista(LiczbaFaktur);
    for (int w = 0; w < LiczbaFaktur; ++w)
        lista[w] = {faktury.komorka(0, w), faktury.komorka(1, w), faktury.komorka(2, w),
                    faktury.komorka(3, w), faktury.komorka(4, w)};
    return lista;
}

// Drops the old result first, so a refused computation leaves no figures of an earlier one on
// show.
void Tdokumenty_f::sb1Click()
{
    WyczyscWynik();
    const QString data = m_ui->data->text().trimmed();
    const std::optional<QString> dataDokumentu = CzytajDateFaktury(data);
    if (!dataDokumentu) {
        // Separates a well-formed date missing from the calendar, such as 2025-02-30, from text
        // that is in no accepted format; each has its own message.
        const QString iso = DataZWpisu(data).value_or(data);
        Uwaga(DataWFormacie(iso)
                  ? DataNieIstnieje(iso)
                  : QStringLiteral("Data dokumentu musi być datą w formacie RRRR-MM-DD lub DD.MM.RRRR."));
        return;
    }
    const int i = m_ui->tabela->currentIndex();
    if (i < 0 || i >= m_tabele.size())
        return;
    DaneNoty dane;
    dane.faktury = Faktury();
    dane.art115 = m_ui->art115->isChecked();
    dane.rekompensata = m_ui->rekompensata->isChecked();
    const QString dodnia = m_ui->dodnia->text().trimmed();
    // A blank end date means the date of the document: with 2025-03-31 in data and nothing in
    // dodnia, interest is counted to 2025-03-31.
    dane.doDnia = dodnia.isEmpty() ? *dataDokumentu : dodnia;
    dane.dataDokumentu = *dataDokumentu;
    dane.zrodlo.tabela = StawkiTabeliDokumentu(m_tabele[i], m_glowne->Magazyn());
    dane.zrodlo.dataDzisiejsza = m_glowne->DataDzisiejsza;
    const WynikNoty wynik = WyliczNote(dane, WczytajKursyEuro(m_glowne->KatalogBazy));
    if (!wynik.pozycje) {
        Uwaga(wynik.komunikat);
        return;
    }

    m_wypelniam = true;
    for (const PozycjaFaktury &p : *wynik.pozycje) {
        const QStringList kolumny = KolumnyWyniku(p);
        // p.wiersz counts from 1 and the grid from 0, so the item with wiersz 3 goes to row 2, its
        // first value right after the invoice columns.
        for (int k = 0; k < kolumny.size(); ++k)
            faktury.ustawKomorke(KolumnyFaktury + k, p.wiersz - 1, kolumny[k]);
        // The notes are longer than their column.
        m_ui->faktury->item(p.wiersz - 1, KolumnySiatkiFaktur - 1)->setToolTip(kolumny.last());
    }
    m_wypelniam = false;
    m_pozycje = *wynik.pozycje;
    // Dereferenced without a test, which holds as long as WyliczNote turns down an end date that
    // cannot be read.
    m_doDnia = *CzytajDateFaktury(dane.doDnia);
    // The table, the end date and the compensation are kept as used in the computation, so that
    // Dokument() describes these figures and not whatever the controls say later.
    m_tabela = m_tabele[i];
    m_zRekompensata = dane.rekompensata;
    m_doPamieci = true;
    PokazSumy();
    for (QAbstractButton *b : {m_ui->sb2, m_ui->sb3, m_ui->sb4, m_ui->sb9})
        b->setEnabled(true);
    // Before any document is made of them: the invoices whose claim or interest is time-barred.
    const QString przedawnienie = OstrzezeniePrzedawnienia(*m_pozycje, Rodzaj(), *dataDokumentu);
    if (!przedawnienie.isEmpty())
        Uwaga(przedawnienie);
}

// Needs m_pozycje to hold a result, as it is dereferenced at once.
void Tdokumenty_f::PokazSumy()
{
    const SumyDokumentu s = Sumy(*m_pozycje, Rodzaj());
    m_ui->naleznoscgl->setText(TekstGroszy(s.naleznosc));
    m_ui->odsetki->setText(TekstGroszy(s.odsetki));
    m_ui->rekompensaty->setText(TekstGroszy(s.rekompensaty));
    m_ui->razem->setText(TekstGroszy(s.razem()));
    m_ui->slownie->setText(QStringLiteral("słownie: ") + KwotaSlownie(s.razem()));
    int wTerminie = 0, przedTerminem = 0;
    for (const PozycjaFaktury &p : *m_pozycje) {
        // Each comparison adds 1 or 0, so the two sums are counts of invoices.
        wTerminie += p.stan == StanFaktury::ZaplaconaWTerminie;
        przedTerminem += p.stan == StanFaktury::PrzedTerminem;
    }
    // The last arg() puts in the end date and the table's name in one step, so a "%" with a digit
    // in either is not taken for another marker.
    m_ui->nadzien->setText(
        QStringLiteral(
            "%1: faktur %2 (w terminie zapłaconych %3, przed terminem %4); odsetki od niezapłaconych "
            "do %5; stawki: %6.")
            .arg(NazwaDokumentu(Rodzaj()))
            .arg(s.pozycje)
            .arg(wTerminie)
            .arg(przedTerminem)
            .arg(m_doDnia, m_tabela.nazwa));
}

void Tdokumenty_f::sb2Click()
{
    if (!m_pozycje) {
        Uwaga(TekstyWyliczen::BrakWynikuDoPamieci);
        return;
    }
    // sb1Click sets the flag and a successful transfer clears it, so one computation cannot be
    // entered in the memory twice.
    if (!m_doPamieci) {
        Uwaga(QStringLiteral("Wynik tego wyliczenia jest już umieszczony w pamięci."));
        return;
    }
    const QVector<WpisPamieci> wpisy = WpisyDokumentu(*m_pozycje, Rodzaj());
    if (wpisy.isEmpty()) {
        Uwaga(QStringLiteral("Dokument nie ma żadnej faktury z odsetkami do umieszczenia w pamięci."));
        return;
    }
    // All rows go in, or none.
    PamiecWynikow &pamiec = m_glowne->Pamiec;
    // With three free places and four entries nothing is written, so the memory never holds part
    // of a document.
    if (PamiecWynikow::Rozmiar - pamiec.LiczbaWpisow() < wpisy.size()) {
        Uwaga(KomunikatPamiecPelna());
        return;
    }
    for (const WpisPamieci &wpis : wpisy)
        pamiec.Dopisz(wpis);
    m_glowne->kontrolki()->Panel11->setText(QString::number(pamiec.LiczbaWpisow()));
    m_doPamieci = false;
    platforma().Komunikat(
        this, QStringLiteral("Informacja"),
        QStringLiteral("Umieszczono w pamięci wiersze dokumentu: %1 (razem %2 zł, jak w dokumencie). Wyników "
                       "w pamięci: %3.")
            .arg(wpisy.size())
            .arg(TekstGroszy(Sumy(*m_pozycje, Rodzaj()).razem()))
            .arg(pamiec.LiczbaWpisow()),
        Przyciski::OK);
}

// Gathers what the document prints, or tells the user the first thing that is missing and returns
// nullopt. The result is tested first, then the items, the debtor's name and the account.
std::optional<DokumentDoDruku> Tdokumenty_f::Dokument(bool zWierzycielem,
                                                      const std::array<QString, 6> &wierzyciel)
{
    if (!m_pozycje) {
        Uwaga(TekstyWyliczen::BrakWynikuDoWydruku);
        return std::nullopt;
    }
    DokumentDoDruku d;
    d.rodzaj = Rodzaj();
    // A result can exist and still give this document no item: a note needs an invoice paid late,
    // a demand one that is overdue.
    if (Sumy(*m_pozycje, d.rodzaj).pozycje == 0) {
        Uwaga(
            d.rodzaj == RodzajDokumentu::Nota
                ? QStringLiteral(
                      "Żadna faktura nie została zapłacona po terminie: nota odsetkowa nie miałaby pozycji.")
                : QStringLiteral("Żadna faktura nie jest zaległa: wezwanie do zapłaty nie miałoby pozycji."));
        return std::nullopt;
    }
    const Dluznik dluznik = DluznikZOkna();
    if (dluznik.nazwa.isEmpty()) {
        Uwaga(QStringLiteral("Podaj nazwę dłużnika."));
        return std::nullopt;
    }
    const Rachunek rachunek = CzytajRachunek(m_ui->rachunek->text());
    if (rachunek.stan != StanRachunku::Poprawny) {
        Uwaga(KomunikatRachunku(rachunek.stan));
        return std::nullopt;
    }
    d.numer = m_ui->numer->text().trimmed();
    // Changing this field clears m_pozycje, so while there is a result the date is still the one
    // sb1Click computed with.
    d.data = *CzytajDateFaktury(m_ui->data->text());
    d.miejsce = m_ui->miejsce->text().trimmed();
    d.zWierzycielem = zWierzycielem;
    d.wierzyciel = wierzyciel;
    // Blank lines are left out, so a debtor with a single address line leaves no gap in the
    // heading.
    for (const QString &linia : {dluznik.nazwa, dluznik.adres1.trimmed(), dluznik.adres2.trimmed()})
        if (!linia.isEmpty())
            d.dluznik << linia;
    if (!dluznik.nip.trimmed().isEmpty())
        d.dluznik << QStringLiteral("NIP: ") + dluznik.nip.trimmed();
    d.rachunek = rachunek.cyfry;
    d.terminDni = m_ui->termindni->value();
    d.doDnia = m_doDnia;
    d.odsetki = OdsetkiTabeli(m_tabela);
    d.zRekompensata = m_zRekompensata;
    d.pozycje = *m_pozycje;
    return d;
}

// The document is built here just for its checks and thrown away, so missing data is reported
// before the next window opens. Drukuj builds it again with the creditor's lines.
void Tdokumenty_f::sb3Click()
{
    if (!Dokument(true, {}))
        return;
    m_glowne->TrybWydruku = 5;
    OtworzOkno(okna().firma, this);
}

void Tdokumenty_f::Drukuj(bool podglad)
{
    // Without the firm window an empty header is used; otherwise its dr1 decides whether the
    // creditor is passed on as shown.
    const NaglowekDokumentu naglowek = okna().firma ? okna().firma->Naglowek() : NaglowekDokumentu();
    const std::optional<DokumentDoDruku> d = Dokument(naglowek.dr1, naglowek.wystawca);
    if (!d)
        return;
    Wydrukuj(this, RodzajPlikuDokumentu(d->rodzaj), podglad, [&](RamaWydruku &r) { DrukujDokument(r, *d); });
}

void Tdokumenty_f::sb4Click()
{
    const std::array<QString, 6> wierzyciel =
        okna().firma ? okna().firma->Naglowek().wystawca : std::array<QString, 6>();
    // The PDF is made with the creditor shown regardless of dr1, so six blank lines are refused
    // here. A firm window not yet created gives six empty strings and ends in the same message.
    if (std::all_of(wierzyciel.cbegin(), wierzyciel.cend(),
                    [](const QString &l) { return l.trimmed().isEmpty(); })) {
        Uwaga(QStringLiteral("Brak danych wierzyciela. Wpisz je jako dane wystawcy w oknie, które otwiera "
                             "„Drukuj”, i zapisz PDF ponownie."));
        return;
    }
    // Built before the file dialog, so nobody picks a name for a document that cannot be made.
    const std::optional<DokumentDoDruku> d = Dokument(true, wierzyciel);
    if (!d)
        return;
    OpcjeDialoguPliku opcje;
    opcje.zapis = true;
    opcje.filtr = QStringLiteral("Pliki PDF|*.pdf");
    opcje.domyslneRozszerzenie = QStringLiteral("pdf");
    opcje.pytajONadpisanie = true;
    const std::optional<QString> plik = WybierzPlikDoZapisu(this, opcje, RodzajPlikuDokumentu(d->rodzaj));
    if (!plik)
        return;
    RamaWydruku r;
    if (!r.Rozpocznij(OtworzZadaniePdf(*plik)))
        return;
    DrukujDokument(r, *d);
}

// Skips the checks of Dokument(), as the spreadsheet takes the computed rows alone and needs
// neither a debtor's name nor an account.
void Tdokumenty_f::sb9Click()
{
    if (!m_pozycje) {
        Uwaga(TekstyWyliczen::BrakWynikuDoWydruku);
        return;
    }
    EksportujXlsxZDialogu(this, ArkuszFaktur(*m_pozycje), QStringLiteral("faktury"));
}

void Tdokumenty_f::sb5Click()
{
    OpcjeDialoguPliku opcje;
    opcje.filtr = QStringLiteral("Pliki CSV|*.csv;*.txt|Wszystkie pliki|*");
    // Where the user keeps files, not the program's data folder.
    opcje.folderPoczatkowy = FolderDialogow();
    const std::optional<QString> plik = platforma().DialogPliku(this, opcje);
    // The open dialog lets a name that does not exist be confirmed; that is not an error.
    if (!plik || plik->isEmpty() || !IstniejePlik(*plik))
        return;
    // Reached only for a file that exists, so a cancelled dialog or a mistyped name does not
    // change the remembered folder.
    ZapamietajFolderPliku(*plik);
    // When the file cannot be previewed, the buttons and the list stay as they were.
    if (!m_podglad->Wczytaj(this, *plik, m_glowne->KatalogBazy))
        return;
    m_ui->Panel3->show();
    m_ui->Panel3->raise();
    // The preview stands over the list until it is added or dropped.
    for (QAbstractButton *b :
         {m_ui->sb1, m_ui->sb2, m_ui->sb3, m_ui->sb4, m_ui->sb5, m_ui->sb6, m_ui->sb7, m_ui->sb9})
        b->setEnabled(false);
    // Picking a debtor now would replace the list to which the previewed rows are to be added.
    m_ui->dluznik->setEnabled(false);
}

// Closes the preview for both outcomes: dodajimportClick calls it too, once the rows are in the
// grid.
void Tdokumenty_f::anulujimportClick()
{
    m_podglad->Wyczysc();
    m_ui->Panel3->hide();
    for (QAbstractButton *b : {m_ui->sb1, m_ui->sb5, m_ui->sb6, m_ui->sb7})
        b->setEnabled(true);
    m_ui->dluznik->setEnabled(true);
    // Asks m_pozycje now instead of remembering the buttons' earlier state, as a date changed
    // during the preview clears the result.
    const bool wynik = m_pozycje.has_value();
    for (QAbstractButton *b : {m_ui->sb2, m_ui->sb3, m_ui->sb4, m_ui->sb9})
        b->setEnabled(wynik);
}

void Tdokumenty_f::dodajimportClick()
{
    if (!m_podglad->Wynik())
        return;
    const WynikImportu &import = *m_podglad->Wynik();
    const QVector<Faktura> lista = Faktury();
    // uzyte becomes the row after the last one that is not blank; gaps higher up are not filled.
    // With rows 0, 1 and 4 in use it is 5, and the import starts there.
    int uzyte = LiczbaFaktur;
    while (uzyte > 0 && lista[uzyte - 1].pusta())
        --uzyte;
    const int wolne = LiczbaFaktur - uzyte;
    const int nowe = int(import.wiersze.size());
    // All rows or none: three free rows and four invoices add nothing, and the preview stays open.
    if (nowe > wolne) {
        Uwaga(
            QStringLiteral("Lista mieści %1 faktur: po wierszu %2 jest miejsce na %3, a wczytano %4. Nic nie "
                           "dodano.")
                .arg(LiczbaFaktur)
                .arg(uzyte)
                .arg(wolne)
                .arg(nowe));
        return;
    }
    // Keeps cellChanged quiet during the copying; the flag for unsaved work and the clearing of
    // the result follow once, after the loop.
    m_wypelniam = true;
    for (int i = 0; i < nowe; ++i) {
        const Faktura &f = import.wiersze[i].faktura;
        const QString pola[KolumnyFaktury] = {f.numer, f.kwota, f.termin, f.zaplata, f.transakcja};
        for (int k = 0; k < KolumnyFaktury; ++k)
            faktury.ustawKomorke(k, uzyte + i, pola[k]);
    }
    m_wypelniam = false;
    m_zmieniony = true;
    // Has to come before anulujimportClick, which clears the preview; import refers to that
    // preview's result and must not be read afterwards.
    m_podglad->Zapamietaj(this);
    anulujimportClick();
    WyczyscWynik();
    m_ui->faktury->scrollToItem(m_ui->faktury->item(uzyte, 0));
}

Dluznik Tdokumenty_f::DluznikZOkna() const
{
    Dluznik d;
    d.nazwa = m_ui->dluznik->currentText().trimmed();
    d.adres1 = m_ui->adres1->text();
    d.adres2 = m_ui->adres2->text();
    d.nip = m_ui->nip->text();
    d.rachunek = m_ui->rachunek->text();
    d.faktury = Faktury();
    // Only blank rows at the end are cut. Those between invoices stay, so the invoices keep their
    // rows through saving and reading.
    while (!d.faktury.isEmpty() && d.faktury.last() == Faktura())
        d.faktury.removeLast();
    return d;
}

// Shows a debtor and leaves the window without a result and without unsaved changes. What was read
// from which file is for the caller to record afterwards.
void Tdokumenty_f::DluznikDoOkna(const Dluznik &d)
{
    m_wypelniam = true;
    PokazNazweDluznika(d.nazwa);
    m_ui->adres1->setText(d.adres1);
    m_ui->adres2->setText(d.adres2);
    m_ui->nip->setText(d.nip);
    // A debtor without an account of its own keeps the one shown.
    if (!d.rachunek.trimmed().isEmpty())
        m_ui->rachunek->setText(d.rachunek);
    for (int w = 0; w < LiczbaFaktur; ++w) {
        // value() gives a blank invoice past the end of the list, which wipes the rows left by a
        // longer list shown before.
        const Faktura f = d.faktury.value(w);
        const QString pola[KolumnyFaktury] = {f.numer, f.kwota, f.termin, f.zaplata, f.transakcja};
        for (int k = 0; k < KolumnyFaktury; ++k)
            if (faktury.komorka(k, w) != pola[k])
                faktury.ustawKomorke(k, w, pola[k]);
    }
    m_wypelniam = false;
    m_zmieniony = false;
    WyczyscWynik();
}

void Tdokumenty_f::sb6Click()
{
    ZapiszDluznikaZOkna(true);
}

// Returns true only when the window's own list was written. potwierdz governs nothing but the
// closing message, which ZapytajOZmiany leaves out.
bool Tdokumenty_f::ZapiszDluznikaZOkna(bool potwierdz)
{
    const Dluznik d = DluznikZOkna();
    if (d.nazwa.isEmpty()) {
        Uwaga(QStringLiteral("Podaj nazwę dłużnika."));
        return false;
    }
    const QString plik = PlikDluznika(m_glowne->KatalogBazy, d.nazwa);
    // The list goes over its own file as this window read or saved it last. Any other file - another
    // debtor's, or its own since changed into something that is no list - only as it was when the
    // user was asked about it; a missing one only while it is still missing.
    const bool swoj = d.nazwa == m_wczytany;
    std::optional<StanPliku> oczekiwany = m_stanPliku;
    // For the debtor's own file in the state last seen nothing needs asking, and the save goes
    // straight on with m_stanPliku.
    if (!swoj || StanPlikuDluznika(plik) != m_stanPliku) {
        StanPliku stan;
        QString pytanie;
        if (IstniejePlik(plik)) {
            try {
                // The state is taken along with the content, so the user's answer applies to
                // exactly the file described in the question.
                const Dluznik zapisany = CzytajDluznika(plik, &stan);
                if (zapisany.nazwa != d.nazwa)
                    pytanie = QStringLiteral(
                                  "Plik %1 zawiera listę dłużnika „%2”.\rZastąpić ją listą dłużnika „%3”?")
                                  .arg(plik, zapisany.nazwa, d.nazwa);
                // A list typed under the name of another saved debtor would take its place unseen.
                else if (!swoj)
                    pytanie = QStringLiteral("Dłużnik „%1” ma już zapisaną listę faktur (%2).\rZastąpić ją "
                                             "listą z okna?")
                                  .arg(d.nazwa)
                                  .arg(zapisany.faktury.size());
            } catch (const BladPlikuDluznika &b) {
                pytanie = b.tekst() + QStringLiteral("\rZastąpić uszkodzony plik obecną listą?");
            }
        }
        // Its own file saved by another workstation meanwhile is asked about by the save below.
        if (!pytanie.isEmpty() && platforma().Komunikat(this, TytulPytania, pytanie, Przyciski::TakNie,
                                                        Ikona::Brak, Odpowiedz::Nie) != Odpowiedz::Tak)
            return false;
        // After a question, under a new name or for a missing file, the state just seen is the one
        // to replace. In the remaining case, the debtor's own file changed elsewhere but still its
        // list, the old state stays, so ZapiszWspolny finds the difference and asks.
        if (!pytanie.isEmpty() || !swoj || !stan.istnieje)
            oczekiwany = stan;
    }
    // The lambda writes against the state it is handed and not against oczekiwany, which leaves to
    // ZapiszWspolny what the file is expected to be.
    const std::optional<StanPliku> zapisany = ZapiszWspolny(
        this,
        QStringLiteral("Lista faktur dłużnika „%1” została w międzyczasie zmieniona na innym stanowisku. "
                       "Zapisać Twoją wersję w jej miejsce?")
            .arg(d.nazwa),
        oczekiwany, [&](const std::optional<StanPliku> &o) { return ZapiszDluznika(plik, d, o); });
    // The save did not go through, so the list in the file is shown and the user's own rows are
    // offered back.
    if (!zapisany) {
        PokazInnaListe(d, plik);
        return false;
    }
    // From here the window and the file agree, so what was read, its state and the name move on
    // together; left behind, they would make the next save look like a conflict.
    m_zmieniony = false;
    m_nazwaWOknie = m_wczytany = d.nazwa;
    m_zachowany = d;
    m_stanPliku = *zapisany;
    OdswiezDluznikow();
    // Blank rows between invoices are saved but not counted in the message.
    if (potwierdz)
        platforma().Komunikat(this, QStringLiteral("Informacja"),
                              QStringLiteral("Zapisano dane i listę faktur dłużnika „%1” (faktur: %2).")
                                  .arg(d.nazwa)
                                  .arg(std::count_if(d.faktury.cbegin(), d.faktury.cend(),
                                                     [](const Faktura &f) { return !f.pusta(); })),
                              Przyciski::OK);
    return true;
}

void Tdokumenty_f::PokazInnaListe(const Dluznik &moj, const QString &plik)
{
    // The user's own rows: those not in the list as read (all of them when it was read from no file of
    // this name), and of those the ones the other version does not have already.
    const QVector<Faktura> odczytane = moj.nazwa == m_wczytany ? m_zachowany.faktury : QVector<Faktura>();
    StanPliku stan;
    // Read before anything in the window is replaced, so a file that cannot be read throws while
    // the user's list is still on show.
    const Dluznik inny = CzytajDluznika(plik, &stan);
    DluznikDoOkna(inny);
    m_nazwaWOknie = m_wczytany = inny.nazwa;
    m_zachowany = inny;
    // The next save is then measured against the other version, which the user has now seen.
    m_stanPliku = stan;
    OdswiezDluznikow();

    QVector<Faktura> moje;
    // An example: A and B were read, the window holds A, B, C and D, and the other version A and
    // C. Only D is left: B was removed elsewhere and is not brought back, and C is there already.
    // A row edited in the window differs from the one read, so it counts as the user's own.
    for (const Faktura &f : moj.faktury)
        if (!f.pusta() && !odczytane.contains(f) && !inny.faktury.contains(f))
            moje.append(f);
    const QString naglowek =
        QStringLiteral("Pokazano listę faktur dłużnika „%1” w wersji zapisanej na innym stanowisku.")
            .arg(inny.nazwa);
    QStringList wiersze, schowek;
    for (const Faktura &f : moje) {
        const QStringList pola{f.numer, f.kwota, f.termin, f.zaplata, f.transakcja};
        wiersze.append(pola.join(QStringLiteral(" | ")));
        // Tabs between fields and line breaks between rows let the text be pasted back into the
        // grid's columns; the version with bars is for reading.
        schowek.append(pola.join(QLatin1Char('\t')));
    }
    const QString tytulListy = QStringLiteral("Twoje niezapisane faktury, których w niej nie ma:");
    const QString wklejanie =
        QStringLiteral("Ctrl+V w pierwszej komórce pustego wiersza listy wstawi je z powrotem.");
    const QVector<Faktura> lista = Faktury();
    int uzyte = LiczbaFaktur;
    while (uzyte > 0 && lista[uzyte - 1].pusta())
        --uzyte;
    // Adding only some of the rows would hide that others are missing, so without room for all of
    // them the grid is left alone.
    if (moje.size() > LiczbaFaktur - uzyte) {
        PokazInnaWersje(
            this, naglowek,
            QStringLiteral("Na liście nie ma miejsca na Twoje faktury: skopiowano je do schowka. ") +
                wklejanie,
            tytulListy, wiersze, schowek.join(QLatin1Char('\n')));
        return;
    }
    // The offer is made only when there are rows to give back. With none, a plain message says
    // which version is shown; after a refusal nothing more is said.
    if (moje.isEmpty() ||
        !ZaproponujPowrot(this, naglowek, tytulListy, wiersze,
                          QStringLiteral("Dodać je na końcu pokazanej listy? (Nie: zostaną skopiowane do "
                                         "schowka; ") +
                              wklejanie + QLatin1Char(')'),
                          schowek.join(QLatin1Char('\n')))) {
        if (moje.isEmpty())
            platforma().Komunikat(this, QStringLiteral("Informacja"), naglowek, Przyciski::OK);
        return;
    }
    m_wypelniam = true;
    for (int i = 0; i < moje.size(); ++i) {
        const Faktura &f = moje[i];
        const QString pola[KolumnyFaktury] = {f.numer, f.kwota, f.termin, f.zaplata, f.transakcja};
        for (int k = 0; k < KolumnyFaktury; ++k)
            faktury.ustawKomorke(k, uzyte + i, pola[k]);
    }
    m_wypelniam = false;
    // DluznikDoOkna marked the window as unchanged, but the rows just added are not in the file.
    m_zmieniony = true;
    WyczyscWynik();
    m_ui->faktury->scrollToItem(m_ui->faktury->item(uzyte, 0));
}

// A list read from a file or saved before is never nothing, as emptying it is a change too. For a
// new one the name and the account do not count; the account may have been filled in by the
// program.
bool Tdokumenty_f::NicDoZapisania() const
{
    if (!m_wczytany.isEmpty())
        return false;
    const Dluznik d = DluznikZOkna();
    return d.faktury.isEmpty() && d.adres1.trimmed().isEmpty() && d.adres2.trimmed().isEmpty() &&
           d.nip.trimmed().isEmpty();
}

// True means that the caller may replace what the window shows; false leaves everything in place.
bool Tdokumenty_f::ZapytajOZmiany()
{
    if (!m_zmieniony || NicDoZapisania())
        return true;
    const QString nazwa = DluznikZOkna().nazwa;
    if (nazwa.isEmpty())
        return platforma().Komunikat(
                   this, TytulPytania,
                   QStringLiteral("Lista faktur nie jest zapisana (brak nazwy dłużnika). Porzucić ją?"),
                   Przyciski::TakNie, Ikona::Brak, Odpowiedz::Nie) == Odpowiedz::Tak;
    const Odpowiedz odpowiedz = platforma().Komunikat(
        this, TytulPytania, QStringLiteral("Zapisać zmiany danych dłużnika „%1”?").arg(nazwa),
        Przyciski::TakNieAnuluj, Ikona::Brak, Odpowiedz::Anuluj);
    if (odpowiedz == Odpowiedz::Anuluj)
        return false;
    if (odpowiedz == Odpowiedz::Tak) {
        ZapiszDluznikaZOkna(false);
        // The flag is asked and not the result of the save. If the other workstation's version was
        // shown and none of the user's rows was missing from it, nothing is unsaved and the caller
        // may go on, although the save returned false.
        return !m_zmieniony;
    }
    return true;
}

void Tdokumenty_f::dluznikActivated(int indeks)
{
    // Both are taken before the question below: saving refills the combo, after which the same
    // index may mean another debtor.
    const QString plik = m_ui->dluznik->itemData(indeks).toString();
    const QString wybrany = m_ui->dluznik->itemText(indeks);
    // The name in the edit belongs to the list in the window until the chosen one is read.
    PokazNazweDluznika(m_nazwaWOknie);
    // Picked again from the list: the list shown is that debtor's file already, and reading it again
    // would only wipe the result.
    if (wybrany == m_wczytany && !m_zmieniony)
        return;
    if (!ZapytajOZmiany())
        return;
    StanPliku stan;
    // If reading throws, the previous list and all that is remembered about it remain in place.
    const Dluznik d = CzytajDluznika(plik, &stan);
    DluznikDoOkna(d);
    m_nazwaWOknie = m_wczytany = wybrany;
    m_zachowany = d;
    m_stanPliku = stan;
}

void Tdokumenty_f::sb7Click()
{
    if (!ZapytajOZmiany())
        return;
    DluznikDoOkna(Dluznik());
    // An empty debtor leaves the account alone in DluznikDoOkna, so the previous one is removed
    // here and the issuer's put in its place.
    m_ui->rachunek->clear();
    if (okna().firma)
        m_ui->rachunek->setText(RachunekWystawcy(okna().firma->Naglowek().wystawca));
    // No file stands behind the new list, so saving it under the name of a saved debtor is treated
    // as replacing somebody else's and asks first.
    m_nazwaWOknie.clear();
    m_wczytany.clear();
    m_zachowany = Dluznik();
    m_stanPliku = StanPliku();
}

void Tdokumenty_f::sb8Click()
{
    ZamknijOkno(this);
}

void Todsetki_f::Dokumenty1Click()
{
    // Created once, as a child of the main window that deletes it; opening it again finds the list
    // as it was left.
    if (!Dokumenty)
        Dokumenty = new Tdokumenty_f(this);
    OtworzOkno(Dokumenty);
}

void Todsetki_f::DrukujDokument(bool podglad)
{
    // The window may not have been opened yet, and then there is nothing to print.
    if (Dokumenty)
        Dokumenty->Drukuj(podglad);
}
