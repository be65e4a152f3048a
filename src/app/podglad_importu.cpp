/*
 * Reads invoices from a CSV file and shows the accepted rows in a table, the refused ones in a
 * list, and the columns they were read from in a row of boxes. Wczytaj sets the file and the
 * remembered assignments, so it comes first; a change in a box or of the header mark goes through
 * CzytajPonownie. Both read with Importuj, keep the outcome in m_wynik and let Pokaz redraw
 * everything from it. Pokaz writes to the very controls whose signals start a new read, so
 * m_wypelniam silences them meanwhile. Zapamietaj stores the assignment of the result held, and
 * Wyczysc drops that result.
 */
#include "app/podglad_importu.h"
#include "app/pudelko_postepu.h"

#include "calc/wyliczenia.h"
#include "platform/bledy.h"
#include "platform/kursor.h"
#include "platform/platforma.h"
#include "platform/pliki.h"

#include <QAbstractTableModel>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QProgressDialog>
#include <QPushButton>
#include <QTableView>

// Each row as it was read, with the line of the file it came from.
class ModelPodgladu : public QAbstractTableModel
{
public:
    using QAbstractTableModel::QAbstractTableModel;

    // The reset pair tells the view that all rows and indexes are replaced; a change of m_wiersze
    // outside it would leave the view with stale ones.
    void Ustaw(QVector<WierszImportu> wiersze)
    {
        beginResetModel();
        m_wiersze = std::move(wiersze);
        endResetModel();
    }
    int rowCount(const QModelIndex &rodzic = QModelIndex()) const override
    {
        // A valid parent means a cell, and cells of a flat table have no children.
        return rodzic.isValid() ? 0 : int(m_wiersze.size());
    }
    int columnCount(const QModelIndex &rodzic = QModelIndex()) const override
    {
        // One column more than the fields, for the line number in column 0.
        return rodzic.isValid() ? 0 : 1 + LiczbaPolFaktury;
    }
    QVariant data(const QModelIndex &i, int rola) const override
    {
        if (!i.isValid() || i.row() >= m_wiersze.size())
            return {};
        // The line number and the amount are right-aligned.
        if (rola == Qt::TextAlignmentRole && (i.column() == 0 || i.column() == 2))
            return int(Qt::AlignRight | Qt::AlignVCenter);
        if (rola != Qt::DisplayRole)
            return {};
        const WierszImportu &w = m_wiersze[i.row()];
        const Faktura &f = w.faktura;
        // The order of the cases has to match NaglowkiFaktur, whose names headerData puts above
        // them shifted by one.
        switch (i.column()) {
        case 0:
            return w.linia;
        case 1:
            return f.numer;
        case 2:
            return f.kwota;
        case 3:
            return f.termin;
        case 4:
            return f.zaplata;
        default:
            return f.transakcja;
        }
    }
    QVariant headerData(int sekcja, Qt::Orientation orientacja, int rola) const override
    {
        if (orientacja != Qt::Horizontal || rola != Qt::DisplayRole)
            return QAbstractTableModel::headerData(sekcja, orientacja, rola);
        // Section 1 takes heading 0, and so on; value() gives an empty text past the end of the
        // list.
        return sekcja == 0 ? QStringLiteral("Linia") : NaglowkiFaktur().value(sekcja - 1);
    }

private:
    QVector<WierszImportu> m_wiersze;
};

namespace {

void Uwaga(QWidget *okno, const QString &tekst)
{
    platforma().Komunikat(okno, TekstyWyliczen::TytulUwaga, tekst, Przyciski::OK);
}

} // namespace

// Takes over controls that already exist in the panel and adds the boxes and the check mark as the
// panel's children. The struct of pointers is copied, so those widgets must live as long as this
// object is used.
PodgladImportu::PodgladImportu(const Kontrolki &k, QObject *rodzic)
    : QObject(rodzic), m_k(k), m_model(new ModelPodgladu(this))
{
    m_k.podglad->setModel(m_model);
    m_k.podglad->verticalHeader()->hide();
    m_k.podglad->verticalHeader()->setDefaultSectionSize(18);
    // The loop reads 1 + LiczbaPolFaktury widths, so a new field needs its own entry here.
    const int szerokosci[] = {44, 150, 90, 104, 96, 96};
    for (int k = 0; k < 1 + LiczbaPolFaktury; ++k)
        m_k.podglad->setColumnWidth(k, szerokosci[k]);
    m_k.bledy->setWordWrap(true);
    m_k.bledy->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    // A box per field over the preview: which column of the file it is read from.
    const QString styl = QStringLiteral("font: 12px \"Arial\"; color: rgb(0, 0, 128);");
    // Boxes 148 wide stand every 156 pixels: field 0 starts at 8, field 4 at 632 and ends at 780,
    // just left of the check mark at 790.
    for (int p = 0; p < LiczbaPolFaktury; ++p) {
        auto *etykieta = new QLabel(PolaFaktur()[p].nazwa + QLatin1Char(':'), m_k.panel);
        etykieta->setGeometry(8 + p * 156, 46, 148, 14);
        etykieta->setStyleSheet(styl);
        auto *pole = new QComboBox(m_k.panel);
        pole->setObjectName(QStringLiteral("kolumna_") + PolaFaktur()[p].id);
        pole->setGeometry(8 + p * 156, 60, 148, 22);
        pole->setStyleSheet(QStringLiteral("font: 12px \"Arial\";"));
        pole->setAccessibleName(QStringLiteral("Kolumna pola „%1”").arg(PolaFaktur()[p].nazwa));
        etykieta->setBuddy(pole);
        // Ignores changes made by Pokaz itself and those with no result to read again.
        connect(pole, &QComboBox::currentIndexChanged, this, [this] {
            if (m_wypelniam || !m_wynik)
                return;
            OpcjeImportu opcje;
            QVector<int> przypisanie;
            // All boxes are collected, not just the changed one, because the options start empty.
            // m_pola is in field order, so entry p belongs to field p, with -1 for no column.
            for (QComboBox *pole : m_pola)
                przypisanie << pole->currentData().toInt();
            opcje.przypisanie = przypisanie;
            opcje.naglowek = m_naglowek->isChecked();
            CzytajPonownie(opcje);
        });
        m_pola << pole;
    }
    m_naglowek = new QCheckBox(QStringLiteral("Pierwszy wiersz to nagłówek"), m_k.panel);
    m_naglowek->setObjectName(QStringLiteral("naglowekimportu"));
    m_naglowek->setGeometry(790, 60, 186, 22);
    m_naglowek->setStyleSheet(styl);
    connect(m_naglowek, &QCheckBox::toggled, this, [this](bool naglowek) {
        if (m_wypelniam || !m_wynik)
            return;
        // The header's own names (or the list's order without one) decide the columns again.
        OpcjeImportu opcje;
        opcje.naglowek = naglowek;
        CzytajPonownie(opcje);
    });
    // The boxes come before the preview when tabbing, as they stand above it.
    for (int p = 0; p + 1 < LiczbaPolFaktury; ++p)
        QWidget::setTabOrder(m_pola[p], m_pola[p + 1]);
    QWidget::setTabOrder(m_pola.last(), m_naglowek);
    QWidget::setTabOrder(m_naglowek, m_k.podglad);
    m_k.opis->setGeometry(8, 2, 968, 42);
    m_k.podglad->setGeometry(8, 86, 600, 194);
    m_k.bledy->setGeometry(616, 86, 360, 194);
}

// Runs one read with a progress box. Nullopt means only that the user stopped it; a refused file
// comes back as a result with blad filled in, for the caller to judge.
std::optional<WynikImportu> PodgladImportu::Importuj(QWidget *okno, const OpcjeImportu &opcje)
{
    // A copy, because the callback set below refers to the local progress box and must not outlive
    // it in the caller's options.
    OpcjeImportu o = opcje;
    PudelkoPostepu postep(okno, QStringLiteral("Wczytywanie pliku CSV…"), QStringLiteral("Import faktur"),
                          QStringLiteral("PostepImportu"));
    o.postep = [&postep](qint64 zrobione, qint64 razem) {
        return postep.krok(zrobione, razem, ProgPostepuMs);
    };
    WynikImportu wynik = ImportujFakturyCsv(m_plik, o);
    if (wynik.przerwany)
        return std::nullopt;
    return wynik;
}

bool PodgladImportu::Wczytaj(QWidget *okno, const QString &plik, const QString &katalogBazy)
{
    m_plik = plik;
    m_katalogBazy = katalogBazy;
    // A newly opened file starts with no choice made by the user, so Zapamietaj writes nothing
    // until a box or the header mark is changed.
    m_wybrane = false;
    m_zapamietane = PrzypisaniaKolumn::Wczytaj(Sciezka(katalogBazy, PrzypisaniaKolumn::NazwaPliku));
    OpcjeImportu opcje;
    // Only a pointer is passed, so the assignments are kept in a member that outlives the read.
    opcje.zapamietane = &m_zapamietane;
    std::optional<WynikImportu> wynik = Importuj(okno, opcje);
    // A stopped read ends without a message, unlike a refused file.
    if (!wynik)
        return false;
    if (!wynik->blad.isEmpty()) {
        Uwaga(okno, wynik->blad);
        return false;
    }
    m_wynik = std::move(wynik);
    Pokaz();
    return true;
}

void PodgladImportu::CzytajPonownie(OpcjeImportu opcje)
{
    m_wybrane = true;
    opcje.zapamietane = &m_zapamietane;
    // A file gone meanwhile is said, and the preview shows again what it held; so does a stopped read.
    ObsluzZdarzenie([&] {
        if (std::optional<WynikImportu> w = Importuj(m_k.panel->window(), opcje))
            m_wynik = std::move(w);
    });
    // Needed after a failed or stopped read too: the box already shows the user's new choice and
    // has to go back to the assignment the kept result was read with.
    Pokaz();
}

// Redraws the whole panel from m_wynik, which must hold a value.
void PodgladImportu::Pokaz()
{
    const WynikImportu &w = *m_wynik;
    // Filling the boxes emits currentIndexChanged. Without this flag that would start another read
    // in the middle of the loop and replace the result w refers to.
    m_wypelniam = true;
    for (int p = 0; p < LiczbaPolFaktury; ++p) {
        QComboBox *pole = m_pola[p];
        pole->clear();
        pole->addItem(QStringLiteral("(brak)"), -1);
        // Columns are numbered from 1 on screen and from 0 in the item data: column 0 is shown as
        // "1: name".
        for (int k = 0; k < w.kolumny.size(); ++k)
            pole->addItem(QStringLiteral("%1: %2").arg(k + 1).arg(w.kolumny[k]), k);
        // A field the assignment does not cover counts as -1, "(brak)". Column 7 in a file of five
        // columns gets an extra entry "8: —", so the findData below finds an entry in each case.
        const int kolumna = w.przypisanie.value(p, -1);
        // A column kept for a header that no longer has it stays shown as chosen.
        if (pole->findData(kolumna) < 0)
            pole->addItem(QStringLiteral("%1: —").arg(kolumna + 1), kolumna);
        pole->setCurrentIndex(pole->findData(kolumna));
    }
    m_naglowek->setChecked(w.naglowek);
    m_wypelniam = false;

    m_model->Ustaw(w.wiersze);
    m_k.bledy->clear();
    QStringList bledy;
    // The line number is put in first, so a "%1" inside the reason is left as it is.
    for (const BladImportu &b : w.bledy)
        bledy << QStringLiteral("linia %1: %2").arg(b.linia).arg(b.powod);
    m_k.bledy->addItems(bledy);
    // One arg() call with several texts replaces all places in a single pass, so a file name
    // containing "%2" is not expanded.
    QString opis =
        QStringLiteral("Plik %1: kodowanie %2, separator %3, %4. ")
            .arg(QFileInfo(m_plik).fileName(), w.kodowanie, NazwaSeparatora(w.separator),
                 w.naglowek ? QStringLiteral("z wierszem nagłówka") : QStringLiteral("bez wiersza nagłówka"));
    // With a needed column missing, the request to choose it takes the place of the counts.
    if (!w.brakKolumny.isEmpty())
        opis += w.brakKolumny + QStringLiteral(" Wskaż ją poniżej.");
    else
        opis +=
            QStringLiteral("Faktur do dodania: %1; wierszy nieodczytanych: %2 (nie zostaną dodane, powody "
                           "obok).")
                .arg(w.wiersze.size())
                .arg(w.bledy.size());
    if (w.zrodlo == ZrodloPrzypisania::Zapamietane)
        opis += QStringLiteral(" Kolumny przypisane tak jak ostatnio dla tego nagłówka.");
    // At most one of the two notes appears; when both apply, the limit on rows is the one named.
    if (w.wiecej)
        opis += QStringLiteral(" Plik ma więcej wierszy, niż mieści lista (%1): wczytano tylko początek.")
                    .arg(LiczbaFaktur);
    else if (w.uciety)
        opis += QStringLiteral(" Wczytano tylko pierwsze %1 MB pliku.")
                    .arg(NajwiekszyPlikImportu / (1024 * 1024));
    m_k.opis->setText(opis);
    m_k.dodaj->setText(QStringLiteral("Dodaj do listy (%1)").arg(w.wiersze.size()));
    // A file with no readable row can be viewed but not added.
    m_k.dodaj->setEnabled(!w.wiersze.isEmpty());
}

void PodgladImportu::Zapamietaj(QWidget *okno)
{
    // Only what the user chose, and only for a header it can be found by again.
    if (!m_wynik || !m_wynik->naglowek || !m_wybrane)
        return;
    // A failed write is reported and ends here, so the caller carries on; exceptions of other
    // types pass through.
    try {
        PrzypisaniaKolumn::Zapamietaj(Sciezka(m_katalogBazy, PrzypisaniaKolumn::NazwaPliku),
                                      RodzajImportuFaktur, m_wynik->kluczNaglowka, PolaFaktur(),
                                      m_wynik->przypisanie);
    } catch (const BladProgramu &b) {
        Uwaga(okno, QStringLiteral("Przypisanie kolumn nie zostało zapamiętane:\n") + b.tekst());
    }
}

void PodgladImportu::Wyczysc()
{
    // With the result gone, the handlers of the boxes and the check mark do nothing, although the
    // boxes keep their entries.
    m_wynik.reset();
    m_model->Ustaw({});
    m_k.bledy->clear();
}
