#include "platform/siatka.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyledItemDelegate>
#include <QTableWidget>

QString SiatkaTekstowa::komorka(int kolumna, int wiersz) const
{
    const QTableWidgetItem *element = m_tabela->item(wiersz, kolumna);
    return element ? element->text() : QString();
}

void SiatkaTekstowa::ustawKomorke(int kolumna, int wiersz, const QString &tekst)
{
    QTableWidgetItem *element = m_tabela->item(wiersz, kolumna);
    if (element) {
        if (element->text() != tekst)
            element->setText(tekst);
        return;
    }
    if (tekst.isEmpty())
        return;
    m_tabela->setItem(wiersz, kolumna, new QTableWidgetItem(tekst));
}

int SiatkaTekstowa::kolumny() const
{
    return m_tabela->columnCount();
}

int SiatkaTekstowa::wiersze() const
{
    return m_tabela->rowCount();
}

int SiatkaTekstowa::biezacyWiersz(int domyslny) const
{
    const int wiersz = m_tabela->currentRow();
    return wiersz < 0 ? domyslny : wiersz;
}

void SiatkaTekstowa::ustawKolorTekstu(const QColor &kolor)
{
    QPalette paleta = m_tabela->palette();
    paleta.setColor(QPalette::Text, kolor);
    m_tabela->setPalette(paleta);
}

QColor SiatkaTekstowa::kolorTekstu() const
{
    return m_tabela->palette().color(QPalette::Text);
}

void SiatkaTekstowa::ustawStale(bool wiersz0, bool kolumna0, const QColor &tlo)
{
    for (int w = 0; w < m_tabela->rowCount(); ++w) {
        for (int k = 0; k < m_tabela->columnCount(); ++k) {
            if (!((wiersz0 && w == 0) || (kolumna0 && k == 0)))
                continue;
            QTableWidgetItem *element = m_tabela->item(w, k);
            if (!element) {
                element = new QTableWidgetItem;
                m_tabela->setItem(w, k, element);
            }
            element->setFlags(Qt::ItemIsEnabled);
            element->setBackground(tlo);
        }
    }
}

namespace {

class FiltrKlawiszy : public QObject
{
public:
    FiltrKlawiszy(QObject *rodzic, RegulaKlawisza regula) : QObject(rodzic), m_regula(std::move(regula)) {}

    bool eventFilter(QObject *obiekt, QEvent *zdarzenie) override
    {
        if (zdarzenie->type() != QEvent::KeyPress)
            return false;
        auto *klawisz = static_cast<QKeyEvent *>(zdarzenie);
        const QString tekst = klawisz->text();
        if (tekst.size() != 1 || m_wysylam)
            return false;
        const QChar znak = tekst.at(0);
        // Navigation keys are not characters of the cell.
        if (znak == QLatin1Char('\t') || znak == QLatin1Char('\r') || znak == QLatin1Char('\x1b'))
            return false;
        const std::optional<QChar> wynik = m_regula(znak);
        if (!wynik)
            return true;
        if (*wynik == znak)
            return false;
        QKeyEvent zamiana(QEvent::KeyPress, klawisz->key(), klawisz->modifiers(), QString(*wynik));
        m_wysylam = true;
        QCoreApplication::sendEvent(obiekt, &zamiana);
        m_wysylam = false;
        return true;
    }

private:
    RegulaKlawisza m_regula;
    bool m_wysylam = false;
};

// Cell editors write their text into the cell at every keystroke, as a string grid does, so what
// is shown in an open editor is what every reader of the grid sees; a filtered grid's editors get
// the grid's key filter.
class DelegatSiatki : public QStyledItemDelegate
{
public:
    DelegatSiatki(QObject *rodzic, RegulaKlawisza regula)
        : QStyledItemDelegate(rodzic), m_regula(std::move(regula))
    {}

    QWidget *createEditor(QWidget *rodzic, const QStyleOptionViewItem &opcje,
                          const QModelIndex &indeks) const override
    {
        QWidget *edytor = QStyledItemDelegate::createEditor(rodzic, opcje, indeks);
        if (!edytor)
            return edytor;
        if (m_regula)
            edytor->installEventFilter(new FiltrKlawiszy(edytor, m_regula));
        if (auto *linia = qobject_cast<QLineEdit *>(edytor)) {
            auto *delegat = const_cast<DelegatSiatki *>(this);
            connect(linia, &QLineEdit::textEdited, delegat,
                    [delegat, linia] { emit delegat->commitData(linia); });
        }
        return edytor;
    }

private:
    RegulaKlawisza m_regula;
};

} // namespace

void UstawFiltrKlawiszy(QObject *kontrolka, RegulaKlawisza regula)
{
    kontrolka->installEventFilter(new FiltrKlawiszy(kontrolka, regula));
    if (auto *tabela = qobject_cast<QTableWidget *>(kontrolka))
        tabela->setItemDelegate(new DelegatSiatki(tabela, std::move(regula)));
}

void ZapisujKomorkiPrzyPisaniu(QTableWidget *tabela)
{
    tabela->setItemDelegate(new DelegatSiatki(tabela, RegulaKlawisza()));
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
