#include "platform/siatka.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QFont>
#include <QGuiApplication>
#include <QHash>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <algorithm>
#include <climits>
#include <memory>

namespace {

// The grid's first row stands for row 0 when the grid has a frozen header.
const char *const WlasnoscNaglowka = "razaradNaglowek";

} // namespace

SiatkaTekstowa::SiatkaTekstowa(QTableWidget *tabela)
    : m_tabela(tabela), m_naglowek(tabela && tabela->property(WlasnoscNaglowka).toBool())
{}

SiatkaTekstowa::SiatkaTekstowa(int kolumny, int wiersze)
    : m_tabela(nullptr), m_kolumny(std::max(0, kolumny)), m_wiersze(std::max(0, wiersze)),
      m_komorki(qsizetype(m_kolumny) * m_wiersze)
{}

void SiatkaTekstowa::dolacz(QTableWidget *tabela)
{
    if (m_tabela || !tabela)
        return;
    m_tabela = tabela;
    m_naglowek = tabela->property(WlasnoscNaglowka).toBool();
    if (m_stale)
        ustawStale(m_stale->wiersz0, m_stale->kolumna0, m_stale->tlo);
    for (int w = 0; w < m_wiersze; ++w)
        for (int k = 0; k < m_kolumny; ++k)
            if (const QString &tekst = m_komorki.at(qsizetype(w) * m_kolumny + k); !tekst.isEmpty())
                ustawKomorke(k, w, tekst);
    if (m_kolor.isValid())
        ustawKolorTekstu(m_kolor);
    if (m_biezacyWiersz >= 0)
        ustawBiezacaKomorke(m_biezacaKolumna, m_biezacyWiersz);
    m_komorki = {};
    m_stale.reset();
}

QString SiatkaTekstowa::komorka(int kolumna, int wiersz) const
{
    if (!m_tabela) {
        if (kolumna < 0 || kolumna >= m_kolumny || wiersz < 0 || wiersz >= m_wiersze)
            return QString();
        return m_komorki.at(qsizetype(wiersz) * m_kolumny + kolumna);
    }
    const QTableWidgetItem *element = nullptr;
    if (!m_naglowek)
        element = m_tabela->item(wiersz, kolumna);
    else if (wiersz == 0)
        element = m_tabela->horizontalHeaderItem(kolumna);
    else
        element = m_tabela->item(wiersz - 1, kolumna);
    return element ? element->text() : QString();
}

void SiatkaTekstowa::ustawKomorke(int kolumna, int wiersz, const QString &tekst)
{
    if (!m_tabela) {
        // Outside the grid a write is dropped, as the table drops it.
        if (kolumna >= 0 && kolumna < m_kolumny && wiersz >= 0 && wiersz < m_wiersze)
            m_komorki[qsizetype(wiersz) * m_kolumny + kolumna] = tekst;
        return;
    }
    const bool naglowek = m_naglowek;
    if (naglowek && wiersz == 0) {
        QTableWidgetItem *element = m_tabela->horizontalHeaderItem(kolumna);
        if (!element) {
            element = new QTableWidgetItem;
            m_tabela->setHorizontalHeaderItem(kolumna, element);
        }
        if (element->text() != tekst)
            element->setText(tekst);
        return;
    }
    const int w = naglowek ? wiersz - 1 : wiersz;
    QTableWidgetItem *element = m_tabela->item(w, kolumna);
    if (element) {
        if (element->text() != tekst)
            element->setText(tekst);
        return;
    }
    if (tekst.isEmpty())
        return;
    m_tabela->setItem(w, kolumna, new QTableWidgetItem(tekst));
}

int SiatkaTekstowa::kolumny() const
{
    return m_tabela ? m_tabela->columnCount() : m_kolumny;
}

int SiatkaTekstowa::wiersze() const
{
    return m_tabela ? m_tabela->rowCount() + (m_naglowek ? 1 : 0) : m_wiersze;
}

int SiatkaTekstowa::biezacyWiersz(int domyslny) const
{
    if (!m_tabela)
        return m_biezacyWiersz >= 0 ? m_biezacyWiersz : domyslny;
    const int wiersz = m_tabela->currentRow();
    if (wiersz < 0)
        return domyslny;
    return m_naglowek ? wiersz + 1 : wiersz;
}

void SiatkaTekstowa::ustawBiezacaKomorke(int kolumna, int wiersz)
{
    if (!m_tabela) {
        const int pierwszy = m_naglowek ? 1 : 0;
        const bool wSiatce = kolumna >= 0 && kolumna < m_kolumny && wiersz >= pierwszy && wiersz < m_wiersze;
        m_biezacaKolumna = wSiatce ? kolumna : -1;
        m_biezacyWiersz = wSiatce ? wiersz : -1;
        return;
    }
    m_tabela->setCurrentCell(m_naglowek ? wiersz - 1 : wiersz, kolumna);
}

void SiatkaTekstowa::ustawKolorTekstu(const QColor &kolor)
{
    if (!m_tabela) {
        m_kolor = kolor;
        return;
    }
    QPalette paleta = m_tabela->palette();
    paleta.setColor(QPalette::Text, kolor);
    m_tabela->setPalette(paleta);
    // The cells are painted by the viewport, which a palette change alone does not repaint.
    m_tabela->viewport()->update();
}

QColor SiatkaTekstowa::kolorTekstu() const
{
    if (!m_tabela)
        return m_kolor.isValid() ? m_kolor : QApplication::palette("QTableWidget").color(QPalette::Text);
    return m_tabela->palette().color(QPalette::Text);
}

void SiatkaTekstowa::ustawStale(bool wiersz0, bool kolumna0, const QColor &tlo)
{
    if (!m_tabela) {
        m_stale =
            Stale{wiersz0 || (m_stale && m_stale->wiersz0), kolumna0 || (m_stale && m_stale->kolumna0), tlo};
        if (wiersz0)
            m_naglowek = true;
        return;
    }
    if (wiersz0 && !m_tabela->property(WlasnoscNaglowka).toBool()) {
        m_tabela->setProperty(WlasnoscNaglowka, true);
        if (m_tabela->rowCount() > 0)
            m_tabela->removeRow(0);
        QHeaderView *naglowek = m_tabela->horizontalHeader();
        naglowek->setSectionsClickable(false);
        naglowek->setHighlightSections(false);
        naglowek->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        naglowek->setFixedHeight(m_tabela->verticalHeader()->defaultSectionSize());
        // The header takes the grid's font, which a style sheet rule for all the form's widgets
        // would otherwise replace.
        m_tabela->ensurePolished();
        const QFont czcionka = m_tabela->font();
        const QString rozmiar = czcionka.pixelSize() > 0 ? QStringLiteral("%1px").arg(czcionka.pixelSize())
                                                         : QStringLiteral("%1pt").arg(czcionka.pointSizeF());
        naglowek->setStyleSheet(QStringLiteral("QHeaderView { font: %1 \"%2\"; } QHeaderView::section { "
                                               "background: %3; padding: 0px 2px; border: none; "
                                               "border-right: 1px solid rgb(208, 208, 208); "
                                               "border-bottom: 1px solid rgb(208, 208, 208); }")
                                    .arg(rozmiar, czcionka.family(), tlo.name()));
        naglowek->setVisible(true);
    }
    if (wiersz0)
        m_naglowek = true;
    if (!kolumna0)
        return;
    for (int w = 1; w < wiersze(); ++w) {
        const int wiersz = m_naglowek ? w - 1 : w;
        QTableWidgetItem *element = m_tabela->item(wiersz, 0);
        if (!element) {
            element = new QTableWidgetItem;
            m_tabela->setItem(wiersz, 0, element);
        }
        element->setFlags(Qt::ItemIsEnabled);
        element->setBackground(tlo);
    }
    if (!m_naglowek) {
        QTableWidgetItem *element = m_tabela->item(0, 0);
        if (!element) {
            element = new QTableWidgetItem;
            m_tabela->setItem(0, 0, element);
        }
        element->setFlags(Qt::ItemIsEnabled);
        element->setBackground(tlo);
    }
}

namespace {

bool MaZnakDrukowalny(const QString &tekst)
{
    for (const QChar znak : tekst)
        if (znak.isPrint())
            return true;
    return false;
}

const char *const NazwaFiltra = "razaradFiltrKlawiszy";
const char *const NazwaFiltraWyniku = "razaradFiltrWyniku";

// What a field does with the text that reaches it.
struct ZasadyPola
{
    RegulaKlawisza regula;
    OdczytKwoty odczytKwoty;
    OdczytDaty odczytDaty;
    WyborDaty wyborDaty;
};

// The rules of an edit, or of a grid with the columns that have their own; shared by the grid's
// filter and the filters of the cell editors it opens.
struct ZasadySiatki
{
    ZasadyPola wszystkie;
    QHash<int, ZasadyPola> kolumny;

    const ZasadyPola &dla(int kolumna) const
    {
        const auto i = kolumny.constFind(kolumna);
        return i == kolumny.constEnd() ? wszystkie : *i;
    }
};

// The text a copy takes: the selection, or with none the whole text, without the blanks that pad
// an amount to its column.
QString TekstDoSkopiowania(const QLineEdit *linia)
{
    return (linia->hasSelectedText() ? linia->selectedText() : linia->text()).trimmed();
}

// The selected cells as tab-separated rows, each cell without padding; unselected cells inside the
// selection's bounds are empty. Nothing selected copies nothing.
void KopiujZaznaczenie(QTableWidget *tabela)
{
    const QModelIndexList zaznaczone = tabela->selectionModel()->selectedIndexes();
    if (zaznaczone.isEmpty())
        return;
    int gora = INT_MAX, dol = -1, lewa = INT_MAX, prawa = -1;
    for (const QModelIndex &i : zaznaczone) {
        gora = std::min(gora, i.row());
        dol = std::max(dol, i.row());
        lewa = std::min(lewa, i.column());
        prawa = std::max(prawa, i.column());
    }
    QStringList wiersze;
    for (int w = gora; w <= dol; ++w) {
        QStringList komorki;
        for (int k = lewa; k <= prawa; ++k) {
            const QTableWidgetItem *element = tabela->item(w, k);
            const bool wybrana = tabela->selectionModel()->isSelected(tabela->model()->index(w, k));
            komorki.append(element && wybrana ? element->text().trimmed() : QString());
        }
        wiersze.append(komorki.join(QLatin1Char('\t')));
    }
    QGuiApplication::clipboard()->setText(wiersze.join(QLatin1Char('\n')));
}

// Selects the text without the blanks around it: the value of a result padded to its column.
void ZaznaczWartosc(QLineEdit *linia)
{
    const QString tekst = linia->text();
    qsizetype poczatek = 0, koniec = tekst.size();
    while (poczatek < koniec && tekst.at(poczatek).isSpace())
        ++poczatek;
    while (koniec > poczatek && tekst.at(koniec - 1).isSpace())
        --koniec;
    if (koniec > poczatek)
        linia->setSelection(int(poczatek), int(koniec - poczatek));
    else
        linia->deselect();
}

// The standard context menu of an edit whose action (matched by Qt's own text, e.g. "&Copy") does
// `zamiast` instead; the action keeps `nazwa` as its object name for tests.
QMenu *MenuZZamiana(QLineEdit *linia, const char *tekstQt, const QString &nazwa,
                    std::function<void()> zamiast, QMenu *menu = nullptr)
{
    if (!menu) {
        menu = linia->createStandardContextMenu();
        menu->setAttribute(Qt::WA_DeleteOnClose);
    }
    const QString tekst = QCoreApplication::translate("QLineEdit", tekstQt);
    for (QAction *akcja : menu->actions()) {
        if (!akcja->text().startsWith(tekst))
            continue;
        akcja->setObjectName(nazwa);
        QObject::disconnect(akcja, &QAction::triggered, nullptr, nullptr);
        QObject::connect(akcja, &QAction::triggered, linia, zamiast);
    }
    return menu;
}

// The key filter of an edit or a grid; on an edit it also filters what is pasted or dropped, on a
// grid it gives Delete and the clipboard keys their meaning for the selected cells. A cell editor's
// filter follows the rules of its column.
class FiltrKlawiszy : public QObject
{
public:
    FiltrKlawiszy(QObject *rodzic, std::shared_ptr<ZasadySiatki> zasady, int kolumna = -1)
        : QObject(rodzic), m_zasady(std::move(zasady)), m_kolumna(kolumna)
    {
        setObjectName(QLatin1String(NazwaFiltra));
    }

    const std::shared_ptr<ZasadySiatki> &zasady() const { return m_zasady; }

    bool eventFilter(QObject *obiekt, QEvent *zdarzenie) override
    {
        if (m_wysylam)
            return false;
        auto *linia = qobject_cast<QLineEdit *>(obiekt);
        auto *tabela = qobject_cast<QTableWidget *>(obiekt);
        switch (zdarzenie->type()) {
        case QEvent::KeyPress: {
            auto *klawisz = static_cast<QKeyEvent *>(zdarzenie);
            if (tabela && KlawiszSiatki(tabela, klawisz))
                return true;
            if (linia && Kalendarz(linia, klawisz))
                return true;
            if (linia && !linia->isReadOnly() && klawisz->matches(QKeySequence::Paste))
                return Wklej(linia, QGuiApplication::clipboard()->text(QClipboard::Clipboard));
            if (linia && Zasady(linia).odczytKwoty && klawisz->matches(QKeySequence::Copy)) {
                Kopiuj(linia);
                return true;
            }
            if (linia && Zasady(linia).odczytDaty && MaZnakDrukowalny(klawisz->text())) {
                // The character goes in first; then the whole text is read as a date.
                if (!Klawisz(obiekt, klawisz)) {
                    QKeyEvent kopia(QEvent::KeyPress, klawisz->key(), klawisz->modifiers(), klawisz->text(),
                                    klawisz->isAutoRepeat(), ushort(klawisz->count()));
                    Wyslij(obiekt, &kopia);
                }
                CalaData(linia);
                return true;
            }
            return Klawisz(obiekt, klawisz);
        }
        case QEvent::ContextMenu:
            return linia && !linia->isReadOnly() && Menu(linia, static_cast<QContextMenuEvent *>(zdarzenie));
        case QEvent::MouseButtonRelease:
            // The middle button pastes the X11 selection.
            if (linia && !linia->isReadOnly() && QGuiApplication::clipboard()->supportsSelection() &&
                static_cast<QMouseEvent *>(zdarzenie)->button() == Qt::MiddleButton) {
                if (Wklej(linia, QGuiApplication::clipboard()->text(QClipboard::Selection))) {
                    linia->deselect();
                    return true;
                }
            }
            return false;
        case QEvent::Drop:
            return linia && Upusc(linia, static_cast<QDropEvent *>(zdarzenie));
        case QEvent::InputMethod:
            return Metoda(obiekt, static_cast<QInputMethodEvent *>(zdarzenie));
        default:
            return false;
        }
    }

private:
    // The rules of the field the text goes into: an edit's own, or those of the grid's current column.
    const ZasadyPola &Zasady(QObject *obiekt) const
    {
        if (auto *tabela = qobject_cast<QTableWidget *>(obiekt))
            return m_zasady->dla(tabela->currentColumn());
        return m_zasady->dla(m_kolumna);
    }

    bool Kalendarz(QLineEdit *linia, QKeyEvent *klawisz)
    {
        const WyborDaty &wybor = Zasady(linia).wyborDaty;
        if (!wybor || linia->isReadOnly() || klawisz->key() != Qt::Key_Down ||
            !(klawisz->modifiers() & Qt::AltModifier))
            return false;
        wybor(linia);
        return true;
    }

    bool Klawisz(QObject *obiekt, QKeyEvent *klawisz)
    {
        const QString tekst = klawisz->text();
        // Control and editing keys (Delete, Ctrl+C, Tab, Enter) carry no printable character.
        if (!MaZnakDrukowalny(tekst))
            return false;
        const RegulaKlawisza &regula = Zasady(obiekt).regula;
        if (!regula)
            return false;
        const QString wynik = FiltrujTekst(regula, tekst);
        if (DrugiSeparator(obiekt, wynik))
            return true;
        if (wynik == tekst)
            return false;
        if (wynik.isEmpty())
            return true;
        QKeyEvent zamiana(QEvent::KeyPress, klawisz->key(), klawisz->modifiers(), wynik,
                          klawisz->isAutoRepeat(), ushort(klawisz->count()));
        Wyslij(obiekt, &zamiana);
        return true;
    }

    // Pasted or dropped text: an amount or a date field reads it as its kind first; what it does not
    // read, and any other field's text, passes the rule.
    static QString Przyjmij(const ZasadyPola &zasady, const QString &tekst)
    {
        if (zasady.odczytKwoty)
            if (const std::optional<QString> kwota = zasady.odczytKwoty(tekst))
                return *kwota;
        if (zasady.odczytDaty)
            if (const std::optional<QString> data = zasady.odczytDaty(tekst))
                return *data;
        return zasady.regula ? FiltrujTekst(zasady.regula, tekst) : tekst;
    }

    // An amount field takes one decimal point: a second one typed is refused.
    bool DrugiSeparator(QObject *obiekt, const QString &wstawiany) const
    {
        auto *linia = qobject_cast<QLineEdit *>(obiekt);
        if (!linia || !Zasady(linia).odczytKwoty || !wstawiany.contains(QLatin1Char('.')))
            return false;
        QString reszta = linia->text();
        if (linia->hasSelectedText())
            reszta.remove(linia->selectionStart(), linia->selectedText().size());
        return reszta.contains(QLatin1Char('.')) || reszta.contains(QLatin1Char(','));
    }

    // Clean text is left to the edit's own paste; other text goes in as read. True when handled.
    bool Wklej(QLineEdit *linia, const QString &tekst)
    {
        const QString wynik = Przyjmij(Zasady(linia), tekst);
        if (wynik == tekst && !Zasady(linia).odczytDaty)
            return false;
        linia->insert(wynik);
        CalaData(linia);
        return true;
    }

    // A date field whose whole text is a date in another form ("15.03.2023", typed to its last
    // character or pasted) gets it in its own; undo brings back what went in.
    void CalaData(QLineEdit *linia) const
    {
        const OdczytDaty &odczyt = Zasady(linia).odczytDaty;
        if (!odczyt)
            return;
        const std::optional<QString> data = odczyt(linia->text());
        if (!data || *data == linia->text())
            return;
        linia->selectAll();
        linia->insert(*data);
    }

    // An amount is copied without the blanks that pad it.
    static void Kopiuj(QLineEdit *linia)
    {
        if (const QString tekst = TekstDoSkopiowania(linia); !tekst.isEmpty())
            QGuiApplication::clipboard()->setText(tekst);
    }

    bool Menu(QLineEdit *linia, QContextMenuEvent *zdarzenie)
    {
        QMenu *menu = MenuZZamiana(linia, "&Paste", QStringLiteral("edit-paste"), [this, linia] {
            const QString tekst = QGuiApplication::clipboard()->text(QClipboard::Clipboard);
            if (!Wklej(linia, tekst))
                linia->insert(tekst);
        });
        if (Zasady(linia).odczytKwoty)
            MenuZZamiana(
                linia, "&Copy", QStringLiteral("edit-copy"), [linia] { Kopiuj(linia); }, menu);
        menu->popup(zdarzenie->globalPos());
        return true;
    }

    bool Upusc(QLineEdit *linia, QDropEvent *zdarzenie)
    {
        if (linia->isReadOnly() || !zdarzenie->mimeData()->hasText())
            return false;
        const QString tekst = zdarzenie->mimeData()->text();
        const QString wynik = Przyjmij(Zasady(linia), tekst);
        if (wynik == tekst)
            return false;
        linia->deselect();
        linia->setCursorPosition(linia->cursorPositionAt(zdarzenie->position().toPoint()));
        linia->insert(wynik);
        CalaData(linia);
        zdarzenie->setDropAction(Qt::CopyAction);
        zdarzenie->accept();
        linia->setFocus(Qt::MouseFocusReason);
        return true;
    }

    bool Metoda(QObject *obiekt, QInputMethodEvent *zdarzenie)
    {
        const QString tekst = zdarzenie->commitString();
        const QString wynik = Przyjmij(Zasady(obiekt), tekst);
        if (tekst.size() == 1 && DrugiSeparator(obiekt, wynik))
            return true;
        if (wynik == tekst)
            return false;
        QInputMethodEvent zamiana(zdarzenie->preeditString(), zdarzenie->attributes());
        zamiana.setCommitString(wynik, zdarzenie->replacementStart(), zdarzenie->replacementLength());
        Wyslij(obiekt, &zamiana);
        return true;
    }

    // Delete, cut, copy and paste of the selected cells of a grid whose editor is closed; Alt+Down
    // in a date column opens the cell's editor with its calendar.
    bool KlawiszSiatki(QTableWidget *tabela, QKeyEvent *klawisz)
    {
        if (klawisz->matches(QKeySequence::Copy)) {
            KopiujZaznaczenie(tabela);
            return true;
        }
        if (klawisz->matches(QKeySequence::Cut)) {
            KopiujZaznaczenie(tabela);
            CzyscZaznaczenie(tabela);
            return true;
        }
        if (klawisz->matches(QKeySequence::Delete)) {
            CzyscZaznaczenie(tabela);
            return true;
        }
        if (klawisz->matches(QKeySequence::Paste)) {
            WklejWiersze(tabela, QGuiApplication::clipboard()->text(QClipboard::Clipboard));
            return true;
        }
        if (klawisz->key() == Qt::Key_Down && (klawisz->modifiers() & Qt::AltModifier) &&
            Zasady(tabela).wyborDaty) {
            const QModelIndex biezaca = tabela->currentIndex();
            if (!biezaca.isValid() || !Edytowalna(tabela->item(biezaca.row(), biezaca.column())))
                return true;
            tabela->edit(biezaca);
            for (auto *edytor : tabela->viewport()->findChildren<QLineEdit *>(Qt::FindDirectChildrenOnly))
                if (edytor->isVisible() && edytor->hasFocus())
                    Zasady(tabela).wyborDaty(edytor);
            return true;
        }
        return false;
    }

    static bool Edytowalna(const QTableWidgetItem *element)
    {
        return !element || element->flags().testFlag(Qt::ItemIsEditable);
    }

    static void CzyscZaznaczenie(QTableWidget *tabela)
    {
        const QModelIndexList zaznaczone = tabela->selectionModel()->selectedIndexes();
        for (const QModelIndex &i : zaznaczone) {
            QTableWidgetItem *element = tabela->item(i.row(), i.column());
            if (element && Edytowalna(element))
                element->setText(QString());
        }
    }

    // Tab-separated rows from the current cell on, each cell read by its column's rules; what falls
    // outside the grid is dropped.
    void WklejWiersze(QTableWidget *tabela, QString tekst)
    {
        tekst.remove(QLatin1Char('\r'));
        QStringList wiersze = tekst.split(QLatin1Char('\n'));
        if (wiersze.size() > 1 && wiersze.constLast().isEmpty())
            wiersze.removeLast();
        const int gora = std::max(0, tabela->currentRow());
        const int lewa = std::max(0, tabela->currentColumn());
        for (int n = 0; n < wiersze.size() && gora + n < tabela->rowCount(); ++n) {
            const QStringList komorki = wiersze.at(n).split(QLatin1Char('\t'));
            for (int m = 0; m < komorki.size() && lewa + m < tabela->columnCount(); ++m) {
                QTableWidgetItem *element = tabela->item(gora + n, lewa + m);
                if (!Edytowalna(element))
                    continue;
                const QString wartosc = Przyjmij(m_zasady->dla(lewa + m), komorki.at(m));
                if (element)
                    element->setText(wartosc);
                else if (!wartosc.isEmpty())
                    tabela->setItem(gora + n, lewa + m, new QTableWidgetItem(wartosc));
            }
        }
    }

    void Wyslij(QObject *obiekt, QEvent *zdarzenie)
    {
        m_wysylam = true;
        QCoreApplication::sendEvent(obiekt, zdarzenie);
        m_wysylam = false;
    }

    std::shared_ptr<ZasadySiatki> m_zasady;
    int m_kolumna;
    bool m_wysylam = false;
};

// Cell editors write their text into the cell at every keystroke, as a string grid does, so what
// is shown in an open editor is what every reader of the grid sees; a filtered grid's editors get
// the rules of their column.
class DelegatSiatki : public QStyledItemDelegate
{
public:
    DelegatSiatki(QObject *rodzic, std::shared_ptr<ZasadySiatki> zasady)
        : QStyledItemDelegate(rodzic), m_zasady(std::move(zasady))
    {}

    QWidget *createEditor(QWidget *rodzic, const QStyleOptionViewItem &opcje,
                          const QModelIndex &indeks) const override
    {
        QWidget *edytor = QStyledItemDelegate::createEditor(rodzic, opcje, indeks);
        if (!edytor)
            return edytor;
        if (m_zasady)
            edytor->installEventFilter(new FiltrKlawiszy(edytor, m_zasady, indeks.column()));
        if (auto *linia = qobject_cast<QLineEdit *>(edytor)) {
            auto *delegat = const_cast<DelegatSiatki *>(this);
            connect(linia, &QLineEdit::textEdited, delegat,
                    [delegat, linia] { emit delegat->commitData(linia); });
        }
        return edytor;
    }

    // The cell already holds what its editor shows (it follows every keystroke); writing the same text
    // back would only wipe the editor's undo history.
    void setEditorData(QWidget *edytor, const QModelIndex &indeks) const override
    {
        const auto *linia = qobject_cast<QLineEdit *>(edytor);
        if (linia && linia->text() == indeks.data(Qt::EditRole).toString())
            return;
        QStyledItemDelegate::setEditorData(edytor, indeks);
    }

private:
    std::shared_ptr<ZasadySiatki> m_zasady;
};

// The rules of a control, with its filter (and a grid's delegate) installed at the first call.
ZasadySiatki &ZasadyKontrolki(QObject *kontrolka)
{
    if (auto *filtr = dynamic_cast<FiltrKlawiszy *>(
            kontrolka->findChild<QObject *>(QLatin1String(NazwaFiltra), Qt::FindDirectChildrenOnly)))
        return *filtr->zasady();
    auto zasady = std::make_shared<ZasadySiatki>();
    kontrolka->installEventFilter(new FiltrKlawiszy(kontrolka, zasady));
    if (auto *tabela = qobject_cast<QTableWidget *>(kontrolka))
        tabela->setItemDelegate(new DelegatSiatki(tabela, zasady));
    return *zasady;
}

// A read-only result: focus by the mouse selects the value, a double click or Ctrl+A selects it
// whole, and a copy (Ctrl+C or the context menu) takes it without the padding.
class FiltrWyniku : public QObject
{
public:
    explicit FiltrWyniku(QObject *rodzic) : QObject(rodzic)
    {
        setObjectName(QLatin1String(NazwaFiltraWyniku));
    }

    bool eventFilter(QObject *obiekt, QEvent *zdarzenie) override
    {
        auto *linia = qobject_cast<QLineEdit *>(obiekt);
        if (!linia)
            return false;
        switch (zdarzenie->type()) {
        case QEvent::FocusIn: {
            const Qt::FocusReason powod = static_cast<QFocusEvent *>(zdarzenie)->reason();
            if (powod == Qt::PopupFocusReason || powod == Qt::ActiveWindowFocusReason)
                return false;
            ZaznaczWartosc(linia);
            // The press that gave the focus puts the cursor where it is and drops the selection.
            m_poKliknieciu = powod == Qt::MouseFocusReason;
            return false;
        }
        case QEvent::MouseButtonRelease:
            if (m_poKliknieciu && !linia->hasSelectedText())
                ZaznaczWartosc(linia);
            m_poKliknieciu = false;
            return false;
        case QEvent::MouseButtonDblClick:
            ZaznaczWartosc(linia);
            m_poKliknieciu = false;
            return true;
        case QEvent::KeyPress: {
            auto *klawisz = static_cast<QKeyEvent *>(zdarzenie);
            if (klawisz->matches(QKeySequence::SelectAll)) {
                ZaznaczWartosc(linia);
                return true;
            }
            if (klawisz->matches(QKeySequence::Copy)) {
                KopiujWynik(linia);
                return true;
            }
            return false;
        }
        case QEvent::ContextMenu: {
            QMenu *menu =
                MenuZZamiana(linia, "&Copy", QStringLiteral("edit-copy"), [linia] { KopiujWynik(linia); });
            MenuZZamiana(
                linia, "Select All", QStringLiteral("select-all"), [linia] { ZaznaczWartosc(linia); }, menu);
            for (QAction *akcja : menu->actions())
                if (akcja->objectName() == QLatin1String("edit-copy"))
                    akcja->setEnabled(!linia->text().trimmed().isEmpty());
            menu->popup(static_cast<QContextMenuEvent *>(zdarzenie)->globalPos());
            return true;
        }
        default:
            return false;
        }
    }

private:
    static void KopiujWynik(QLineEdit *linia)
    {
        if (const QString tekst = TekstDoSkopiowania(linia); !tekst.isEmpty())
            QGuiApplication::clipboard()->setText(tekst);
    }

    bool m_poKliknieciu = false;
};

// Ctrl+C of a grid that has no key filter: the selected cells as tab-separated rows.
class FiltrKopiowaniaSiatki : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *obiekt, QEvent *zdarzenie) override
    {
        auto *tabela = qobject_cast<QTableWidget *>(obiekt);
        if (!tabela || zdarzenie->type() != QEvent::KeyPress ||
            !static_cast<QKeyEvent *>(zdarzenie)->matches(QKeySequence::Copy))
            return false;
        KopiujZaznaczenie(tabela);
        return true;
    }
};

} // namespace

void UstawFiltrKlawiszy(QObject *kontrolka, RegulaKlawisza regula, OdczytKwoty odczytKwoty)
{
    ZasadySiatki &zasady = ZasadyKontrolki(kontrolka);
    zasady.wszystkie.regula = std::move(regula);
    zasady.wszystkie.odczytKwoty = std::move(odczytKwoty);
}

void UstawFiltrDaty(QObject *kontrolka, RegulaKlawisza regula, OdczytDaty odczytDaty, WyborDaty wyborDaty,
                    const QList<int> &kolumny)
{
    ZasadySiatki &zasady = ZasadyKontrolki(kontrolka);
    const ZasadyPola daty{std::move(regula), OdczytKwoty(), odczytDaty, std::move(wyborDaty)};
    if (kolumny.isEmpty())
        zasady.wszystkie = daty;
    for (int kolumna : kolumny)
        zasady.kolumny.insert(kolumna, daty);
}

void UstawPoleWyniku(QLineEdit *pole)
{
    if (pole->findChild<QObject *>(QLatin1String(NazwaFiltraWyniku), Qt::FindDirectChildrenOnly))
        return;
    pole->setReadOnly(true);
    // The mouse gives it the focus; Tab passes it by.
    pole->setFocusPolicy(Qt::ClickFocus);
    pole->installEventFilter(new FiltrWyniku(pole));
}

void UstawKopiowanieSiatki(QTableWidget *tabela)
{
    if (tabela->findChild<QObject *>(QLatin1String(NazwaFiltra), Qt::FindDirectChildrenOnly))
        return; // the key filter copies already
    tabela->installEventFilter(new FiltrKopiowaniaSiatki(tabela));
}

void ZapisujKomorkiPrzyPisaniu(QTableWidget *tabela)
{
    tabela->setItemDelegate(new DelegatSiatki(tabela, nullptr));
}

QString FiltrujTekst(const RegulaKlawisza &regula, const QString &tekst)
{
    QString wynik;
    wynik.reserve(tekst.size());
    for (const QChar znak : tekst)
        if (const std::optional<QChar> z = regula(znak))
            wynik.append(*z);
    return wynik;
}

RegulaKlawisza RegulaZnakow(const QString &dozwolone)
{
    return [dozwolone](QChar znak) -> std::optional<QChar> {
        if (znak == QLatin1Char(','))
            znak = QLatin1Char('.');
        if (znak == QLatin1Char('\b') || dozwolone.contains(znak))
            return znak;
        return std::nullopt;
    };
}
