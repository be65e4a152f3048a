#include "platform/siatka.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QFont>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <algorithm>
#include <climits>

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

// The key filter of an edit or a grid; on an edit it also filters what is pasted or dropped, on a
// grid it gives Delete and the clipboard keys their meaning for the selected cells.
class FiltrKlawiszy : public QObject
{
public:
    FiltrKlawiszy(QObject *rodzic, RegulaKlawisza regula, OdczytKwoty odczytKwoty)
        : QObject(rodzic), m_regula(std::move(regula)), m_odczytKwoty(std::move(odczytKwoty))
    {}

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
            if (linia && !linia->isReadOnly() && klawisz->matches(QKeySequence::Paste))
                return Wklej(linia, QGuiApplication::clipboard()->text(QClipboard::Clipboard));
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
    bool Klawisz(QObject *obiekt, QKeyEvent *klawisz)
    {
        const QString tekst = klawisz->text();
        // Control and editing keys (Delete, Ctrl+C, Tab, Enter) carry no printable character.
        if (!MaZnakDrukowalny(tekst))
            return false;
        const QString wynik = FiltrujTekst(m_regula, tekst);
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

    // Pasted or dropped text: an amount field reads it as an amount first; what it does not read,
    // and any other field's text, passes the rule.
    QString Przyjmij(const QString &tekst) const
    {
        if (m_odczytKwoty)
            if (const std::optional<QString> kwota = m_odczytKwoty(tekst))
                return *kwota;
        return FiltrujTekst(m_regula, tekst);
    }

    // An amount field takes one decimal point: a second one typed is refused.
    bool DrugiSeparator(QObject *obiekt, const QString &wstawiany) const
    {
        auto *linia = qobject_cast<QLineEdit *>(obiekt);
        if (!m_odczytKwoty || !linia || !wstawiany.contains(QLatin1Char('.')))
            return false;
        QString reszta = linia->text();
        if (linia->hasSelectedText())
            reszta.remove(linia->selectionStart(), linia->selectedText().size());
        return reszta.contains(QLatin1Char('.')) || reszta.contains(QLatin1Char(','));
    }

    // Clean text is left to the edit's own paste; other text goes in as read. True when handled.
    bool Wklej(QLineEdit *linia, const QString &tekst)
    {
        const QString wynik = Przyjmij(tekst);
        if (wynik == tekst)
            return false;
        linia->insert(wynik);
        return true;
    }

    bool Menu(QLineEdit *linia, QContextMenuEvent *zdarzenie)
    {
        QMenu *menu = linia->createStandardContextMenu();
        menu->setAttribute(Qt::WA_DeleteOnClose);
        const QList<QAction *> akcje = menu->actions();
        const QString wklej = QCoreApplication::translate("QLineEdit", "&Paste");
        for (QAction *akcja : akcje) {
            if (!akcja->text().startsWith(wklej))
                continue;
            akcja->setObjectName(QStringLiteral("edit-paste"));
            disconnect(akcja, &QAction::triggered, nullptr, nullptr);
            connect(akcja, &QAction::triggered, linia, [this, linia] {
                const QString tekst = QGuiApplication::clipboard()->text(QClipboard::Clipboard);
                if (!Wklej(linia, tekst))
                    linia->insert(tekst);
            });
        }
        menu->popup(zdarzenie->globalPos());
        return true;
    }

    bool Upusc(QLineEdit *linia, QDropEvent *zdarzenie)
    {
        if (linia->isReadOnly() || !zdarzenie->mimeData()->hasText())
            return false;
        const QString tekst = zdarzenie->mimeData()->text();
        const QString wynik = Przyjmij(tekst);
        if (wynik == tekst)
            return false;
        linia->deselect();
        linia->setCursorPosition(linia->cursorPositionAt(zdarzenie->position().toPoint()));
        linia->insert(wynik);
        zdarzenie->setDropAction(Qt::CopyAction);
        zdarzenie->accept();
        linia->setFocus(Qt::MouseFocusReason);
        return true;
    }

    bool Metoda(QObject *obiekt, QInputMethodEvent *zdarzenie)
    {
        const QString tekst = zdarzenie->commitString();
        const QString wynik = Przyjmij(tekst);
        if (tekst.size() == 1 && DrugiSeparator(obiekt, wynik))
            return true;
        if (wynik == tekst)
            return false;
        QInputMethodEvent zamiana(zdarzenie->preeditString(), zdarzenie->attributes());
        zamiana.setCommitString(wynik, zdarzenie->replacementStart(), zdarzenie->replacementLength());
        Wyslij(obiekt, &zamiana);
        return true;
    }

    // Delete, cut, copy and paste of the selected cells of a grid whose editor is closed.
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
        return false;
    }

    static bool Edytowalna(const QTableWidgetItem *element)
    {
        return !element || element->flags().testFlag(Qt::ItemIsEditable);
    }

    static void KopiujZaznaczenie(QTableWidget *tabela)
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
                komorki.append(element && wybrana ? element->text() : QString());
            }
            wiersze.append(komorki.join(QLatin1Char('\t')));
        }
        QGuiApplication::clipboard()->setText(wiersze.join(QLatin1Char('\n')));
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

    // Tab-separated rows from the current cell on; what falls outside the grid is dropped.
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
                const QString wartosc = Przyjmij(komorki.at(m));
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

    RegulaKlawisza m_regula;
    OdczytKwoty m_odczytKwoty;
    bool m_wysylam = false;
};

// Cell editors write their text into the cell at every keystroke, as a string grid does, so what
// is shown in an open editor is what every reader of the grid sees; a filtered grid's editors get
// the grid's key filter.
class DelegatSiatki : public QStyledItemDelegate
{
public:
    DelegatSiatki(QObject *rodzic, RegulaKlawisza regula, OdczytKwoty odczytKwoty)
        : QStyledItemDelegate(rodzic), m_regula(std::move(regula)), m_odczytKwoty(std::move(odczytKwoty))
    {}

    QWidget *createEditor(QWidget *rodzic, const QStyleOptionViewItem &opcje,
                          const QModelIndex &indeks) const override
    {
        QWidget *edytor = QStyledItemDelegate::createEditor(rodzic, opcje, indeks);
        if (!edytor)
            return edytor;
        if (m_regula)
            edytor->installEventFilter(new FiltrKlawiszy(edytor, m_regula, m_odczytKwoty));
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
    RegulaKlawisza m_regula;
    OdczytKwoty m_odczytKwoty;
};

} // namespace

void UstawFiltrKlawiszy(QObject *kontrolka, RegulaKlawisza regula, OdczytKwoty odczytKwoty)
{
    kontrolka->installEventFilter(new FiltrKlawiszy(kontrolka, regula, odczytKwoty));
    if (auto *tabela = qobject_cast<QTableWidget *>(kontrolka))
        tabela->setItemDelegate(new DelegatSiatki(tabela, std::move(regula), std::move(odczytKwoty)));
}

void ZapisujKomorkiPrzyPisaniu(QTableWidget *tabela)
{
    tabela->setItemDelegate(new DelegatSiatki(tabela, RegulaKlawisza(), OdczytKwoty()));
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
