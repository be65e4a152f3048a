/*
 * Downloads the NBP interest rates and the EUR rates still missing, shows how they differ from
 * what the program holds, and saves them when the user agrees. AktualizujStawkiZNbp closes an
 * earlier view and calls Aktualizuj, which gathers everything into members and fills the grid
 * through Pokaz; the window opens only if that returns true. Until then nothing is written to
 * disk. sb1Click saves the gathered data and sb2Click drops it, and both empty m_porownanie, which
 * marks whether there is anything to act on.
 */
#include "app/stawki_nbp_okno.h"

#include "app/okna.h"
#include "app/razarad.h"
#include "app/rekompensata_okno.h"
#include "calc/kursy_nbp.h"
#include "calc/wyliczenia.h"
#include "platform/bledy.h"
#include "platform/dostepnosc.h"
#include "platform/kursor.h"
#include "platform/platforma.h"
#include "platform/pliki.h"
#include "ui_stawki_nbp_okno.h"

#include <QHeaderView>

namespace {

const QString Informacja = QStringLiteral("Informacja");
// The note written by Pokaz speaks of red rows, so this colour and that text have to change
// together.
const QColor KolorSprzecznosci(192, 0, 0);

// An invalid colour, the default, leaves the table's normal text colour. The table takes ownership
// of the new items.
void DodajWiersz(QTableWidget *tabela, const QStringList &komorki, const QColor &kolor = QColor())
{
    const int wiersz = tabela->rowCount();
    tabela->insertRow(wiersz);
    for (int k = 0; k < komorki.size(); ++k) {
        auto *komorka = new QTableWidgetItem(komorki.at(k));
        if (kolor.isValid())
            komorka->setForeground(kolor);
        tabela->setItem(wiersz, k, komorka);
    }
}

} // namespace

Tstawkinbp_f::Tstawkinbp_f(Todsetki_f *glowne)
    : OknoPomocnicze(TekstyStawekNbp::TytulOkna, QSize(720, 470)), m_ui(std::make_unique<Ui::Tstawkinbp_f>()),
      m_glowne(glowne)
{
    m_ui->setupUi(this);
    // A child of the main window, so it goes with it, yet a window of its own.
    setParent(glowne, windowFlags());
    setFixedSize(720, 470);
    // Both labels show text from downloads and error messages; plain text format keeps Qt from
    // interpreting any of it as markup.
    m_ui->opis->setTextFormat(Qt::PlainText);
    m_ui->uwagi->setTextFormat(Qt::PlainText);
    m_ui->zmiany->setHorizontalHeaderLabels(
        {QStringLiteral("Tabela / kurs"), QStringLiteral("W programie\nod"), QStringLiteral("Stawka"),
         QStringLiteral("Z NBP\nod"), QStringLiteral("Stawka"), QStringLiteral("Uwagi")});
    // The five widths add up to 492 of the window's 720 pixels; the sixth column, for remarks,
    // stretches over the rest.
    const int szerokosci[] = {196, 96, 52, 96, 52};
    for (int k = 0; k < 5; ++k)
        m_ui->zmiany->setColumnWidth(k, szerokosci[k]);
    m_ui->zmiany->horizontalHeader()->setStretchLastSection(true);
    m_ui->zmiany->verticalHeader()->hide();
    m_ui->zmiany->verticalHeader()->setDefaultSectionSize(18);
    connect(m_ui->sb1, &QAbstractButton::clicked, this, [this] { Obsluz(&Tstawkinbp_f::sb1Click); });
    connect(m_ui->sb2, &QAbstractButton::clicked, this, [this] { Obsluz(&Tstawkinbp_f::sb2Click); });
    m_ui->zmiany->setAccessibleName(QStringLiteral("Stawki w programie i z NBP"));
    UstawDostepnoscOkna(this);
}

Tstawkinbp_f::~Tstawkinbp_f() = default;

void Tstawkinbp_f::Obsluz(void (Tstawkinbp_f::*obsluga)())
{
    ObsluzZdarzenie([this, obsluga] { (this->*obsluga)(); });
}

// Returns true only if there is something to show. On false the user has already been told why, in
// a box over the main window, and m_porownanie is empty.
bool Tstawkinbp_f::Aktualizuj()
{
    m_porownanie.reset();
    m_pobrane.reset();
    m_bladPliku.clear();
    m_kursy.clear();
    const QString dzis = platforma().Teraz().date().toString(Qt::ISODate);
    try {
        m_pobrane = WczytajStawkiPobrane(FolderRoboczy());
    } catch (const BladProgramu &blad) {
        // A damaged file does not stop the update: its error is remembered, m_pobrane stays empty
        // and applying writes the file anew.
        m_bladPliku = blad.tekst();
    }
    // Bundled and user rates together decide which months are missing, while m_kursyPliku keeps
    // the user's part for the check made when saving.
    KursyEuro znane;
    znane.Dodaj(KursyWbudowane().kursy);
    m_kursyPliku = CzytajPlikKursow(PlikKursowUzytkownika(m_glowne->KatalogBazy)).odczyt.kursy;
    znane.Dodaj(m_kursyPliku);

    std::optional<PorownanieStawek> porownanie;
    QVector<KursEuro> kursy;
    QString blad;
    {
        KursorZajety kursor;
        try {
            const StopyNbp stopy = PobierzStopyNbp();
            try {
                porownanie = PorownajStawki(stopy, dzis, m_pobrane);
            } catch (const BladDanychStawek &b) {
                // Turned into a BladProgramu so that the outer handler reports bad rate data in
                // the same way as a failed download.
                throw BladProgramu(NieUdaloSiePobracStop + b.tekst());
            }
            // A failure here also discards the finished comparison, because any text in blad ends
            // the update below.
            kursy = PobierzKursyEur(BrakujaceMiesiace(znane, dzis), dzis);
        } catch (const BladProgramu &b) {
            blad = b.tekst();
        }
    }
    if (!blad.isEmpty()) {
        platforma().Komunikat(m_glowne, TekstyWyliczen::TytulUwaga, blad, Przyciski::OK);
        return false;
    }
    // Contradictory rates or a damaged file are reason enough to open the window, even with
    // nothing new to download.
    if (!porownanie->SaNowe() && !porownanie->SaSprzeczne() && kursy.isEmpty() && m_bladPliku.isEmpty()) {
        platforma().Komunikat(m_glowne, Informacja,
                              TekstyStawekNbp::StawkiAktualne +
                                  QStringLiteral(" (stan na %1; stopy procentowe NBP opublikowane %2).")
                                      .arg(porownanie->stan, porownanie->opublikowano),
                              Przyciski::OK);
        return false;
    }
    // The members are filled only after every download has succeeded, so Pokaz and sb1Click do not
    // meet a partial set.
    m_porownanie = porownanie;
    m_kursy = kursy;
    Pokaz();
    return true;
}

// Needs m_porownanie to be set, since it is dereferenced without a check.
void Tstawkinbp_f::Pokaz()
{
    const PorownanieStawek &p = *m_porownanie;
    // Contradictions alone do not count: the window then opens for information, with the apply
    // button disabled.
    const bool doZastosowania = p.SaNowe() || !m_kursy.isEmpty() || !m_bladPliku.isEmpty();
    QString opis = QStringLiteral("Stopy procentowe NBP opublikowane %1. Stawki programu: stan na %2")
                       .arg(p.opublikowano, p.stan);
    if (p.SaNowe())
        opis += QStringLiteral(", po zastosowaniu: stan na %1").arg(p.nowyStan);
    m_ui->opis->setText(opis + QLatin1Char('.'));

    QTableWidget *tabela = m_ui->zmiany;
    tabela->setRowCount(0);
    for (const ZmianyStawek &z : p.tabele) {
        const QString tytul = NazwaPrzyjaznaStawek(z.rodzaj);
        // A table without new rates still gets one row, so that the user sees it was compared.
        // Contradictory rows may follow it.
        if (z.nowe.isEmpty())
            DodajWiersz(tabela, {tytul, z.ostatnia.od, z.ostatnia.stawka, QString(), QString(),
                                 QStringLiteral("bez zmian")});
        // The title and the program's last rate stand only in the first row. With two new rates,
        // the second row fills just the NBP columns and the remark.
        for (int i = 0; i < z.nowe.size(); ++i)
            DodajWiersz(tabela, {i == 0 ? tytul : QString(), i == 0 ? z.ostatnia.od : QString(),
                                 i == 0 ? z.ostatnia.stawka : QString(), z.nowe.at(i).od, z.nowe.at(i).stawka,
                                 QStringLiteral("nowa")});
        for (const Sprzecznosc &s : z.sprzeczne)
            DodajWiersz(tabela,
                        {tytul, s.od, s.program, s.od, s.nbp, QStringLiteral("sprzeczna, bez zmiany")},
                        KolorSprzecznosci);
    }
    for (const KursEuro &k : m_kursy)
        DodajWiersz(tabela, {QStringLiteral("Kurs EUR za %1/%2").arg(k.miesiac.mid(5), k.miesiac.left(4)),
                             QStringLiteral("brak"), QString(), k.dataTabeli, KursTekst(k.kurs),
                             QStringLiteral("nowy, tabela ") + k.nrTabeli});

    QStringList uwagi;
    if (p.SaSprzeczne())
        uwagi << QStringLiteral(
            "Stopy NBP przeczą stawkom programu w wierszach czerwonych. Tych stawek program "
            "nie zmienia: sprawdź je w ogłoszeniach (Monitor Polski).");
    // Only the first line of the error goes into the note.
    if (!m_bladPliku.isEmpty())
        uwagi << QStringLiteral(
                     "Plik Admini/stawki_nbp.tsv jest uszkodzony (%1); „Zastosuj” zapisze go od nowa.")
                     .arg(m_bladPliku.section(QLatin1Char('\n'), 0, 0));
    if (!doZastosowania)
        uwagi << QStringLiteral("Nie ma nowych stawek do zastosowania.");
    m_ui->uwagi->setText(uwagi.join(QLatin1Char('\n')));
    m_ui->sb1->setEnabled(doZastosowania);
}

void Tstawkinbp_f::sb1Click()
{
    if (!m_porownanie)
        return;
    QStringList zapisane;
    // Each file is written whole or not at all; a failure ends here with the window still open.
    if (m_porownanie->SaNowe() || !m_bladPliku.isEmpty()) {
        // Also runs with no new rates when the file was damaged, to replace it with a readable
        // one.
        ZapiszStawkiPobrane(FolderRoboczy(), PoZastosowaniu(*m_porownanie, m_pobrane));
        zapisane << QStringLiteral("Stawki urzędowe: stan na %1. Tabela odsetek zmieni się po wypełnieniu "
                                   "jej stawkami urzędowymi i zapisaniu.")
                        .arg(m_porownanie->nowyStan);
    }
    if (!m_kursy.isEmpty()) {
        // Declining to replace another workstation's rates is not an error; the summary just says
        // which version was kept.
        if (ZapiszKursyWspolne(this, PlikKursowUzytkownika(m_glowne->KatalogBazy), m_kursy, m_kursyPliku))
            zapisane << QStringLiteral("Kursy EUR zapisano w pliku RAZARAD/kursy_eur.tsv.");
        else
            zapisane << QStringLiteral("Kursy EUR pozostały w wersji zapisanej na innym stanowisku.");
    }
    // Cleared only after both saves. If the second one throws, the comparison and the rates are
    // still there and the button can be pressed again.
    m_porownanie.reset();
    m_kursy.clear();
    m_glowne->OdswiezStanStawek();
    ZamknijOkno(this);
    // The box belongs to the main window because this one has just been closed. The button is
    // enabled only when one of the saves above applies, so the summary is not empty.
    platforma().Komunikat(m_glowne, Informacja, zapisane.join(QLatin1Char('\r')), Przyciski::OK);
}

void Tstawkinbp_f::sb2Click()
{
    // Dropping the data makes sb1Click return at once until another download succeeds.
    m_porownanie.reset();
    m_kursy.clear();
    ZamknijOkno(this);
}

void Todsetki_f::AktualizujStawkiZNbp()
{
    // Made on first use and kept for later downloads, with the main window as its owner.
    if (!StawkiNbp)
        StawkiNbp = new Tstawkinbp_f(this);
    // What an earlier download showed gives way to this one, whatever it brings.
    ZamknijOkno(StawkiNbp);
    if (StawkiNbp->Aktualizuj())
        OtworzOkno(StawkiNbp);
}
