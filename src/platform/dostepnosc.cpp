#include "platform/dostepnosc.h"

#include "platform/siatka.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QCalendarWidget>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTextDocumentFragment>
#include <QTextEdit>

namespace {

// A control inside another one (a box's list, a calendar's buttons, a cell editor) belongs to it.
bool WewnatrzZlozonej(const QWidget *w, const QWidget *korzen)
{
    for (const QWidget *p = w->parentWidget(); p && p != korzen; p = p->parentWidget())
        if (qobject_cast<const QComboBox *>(p) || qobject_cast<const QAbstractSpinBox *>(p) ||
            qobject_cast<const QAbstractItemView *>(p) || qobject_cast<const QCalendarWidget *>(p))
            return true;
    return false;
}

bool Interaktywna(const QWidget *w)
{
    return qobject_cast<const QAbstractButton *>(w) || qobject_cast<const QLineEdit *>(w) ||
           qobject_cast<const QAbstractItemView *>(w) || qobject_cast<const QComboBox *>(w) ||
           qobject_cast<const QAbstractSpinBox *>(w) || qobject_cast<const QPlainTextEdit *>(w) ||
           qobject_cast<const QTextEdit *>(w);
}

QString TekstEtykiety(const QLabel *etykieta)
{
    QString tekst = etykieta->text();
    if (etykieta->textFormat() == Qt::RichText ||
        (etykieta->textFormat() == Qt::AutoText && Qt::mightBeRichText(tekst)))
        tekst = QTextDocumentFragment::fromHtml(tekst).toPlainText();
    return tekst.simplified();
}

// Another control between a label and the control beside or under it: the label is not the control's.
bool CosPomiedzy(const QWidget *kontrolka, const QRect &etykieta)
{
    const QRect k = kontrolka->geometry();
    const bool zGory = etykieta.bottom() <= k.top();
    for (const QWidget *w : kontrolka->parentWidget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        const QRect g = w->geometry();
        if (w == kontrolka || qobject_cast<const QLabel *>(w))
            continue;
        if (zGory ? g.top() > etykieta.bottom() && g.bottom() < k.top() && g.left() < k.right() &&
                        g.right() > k.left()
                  : g.left() > etykieta.right() && g.right() < k.left() && g.top() < k.bottom() &&
                        g.bottom() > k.top())
            return true;
    }
    return false;
}

// The label left of the control on its line and the one just above it with the same left edge, with
// no other control between: a row's and a column's heading.
struct Etykiety
{
    QLabel *zLewej = nullptr;
    QLabel *zGory = nullptr;
};

Etykiety EtykietyKontrolki(const QWidget *kontrolka)
{
    Etykiety wynik;
    const QWidget *rodzic = kontrolka->parentWidget();
    if (!rodzic)
        return wynik;
    const QRect k = kontrolka->geometry();
    int odstepZLewej = 200, odstepZGory = 30;
    for (QLabel *etykieta : rodzic->findChildren<QLabel *>(Qt::FindDirectChildrenOnly)) {
        if (TekstEtykiety(etykieta).isEmpty())
            continue;
        const QRect e = etykieta->geometry();
        const int srodekEtykiety = e.center().y();
        if (k.height() <= 40 && e.right() <= k.left() + 4 && srodekEtykiety >= k.top() - 2 &&
            srodekEtykiety <= k.bottom() + 2 && k.left() - e.right() < odstepZLewej &&
            !CosPomiedzy(kontrolka, e)) {
            wynik.zLewej = etykieta;
            odstepZLewej = k.left() - e.right();
        }
        if (e.bottom() <= k.top() + 4 && k.top() - e.bottom() < odstepZGory &&
            qAbs(e.left() - k.left()) <= 16 && e.left() < k.right() && !CosPomiedzy(kontrolka, e)) {
            wynik.zGory = etykieta;
            odstepZGory = k.top() - e.bottom();
        }
    }
    return wynik;
}

// A further line of a stack of edits under one label ("Nazwa" over three lines): the name of the
// line above with its number, "Nazwa, wiersz 2".
QString NazwaKolejnegoWiersza(const QWidget *kontrolka)
{
    const QRect k = kontrolka->geometry();
    for (const QWidget *w : kontrolka->parentWidget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        const QRect g = w->geometry();
        if (w == kontrolka || w->metaObject() != kontrolka->metaObject() || g.left() != k.left() ||
            g.width() != k.width() || k.top() - g.bottom() < 0 || k.top() - g.bottom() > 6 ||
            w->accessibleName().isEmpty())
            continue;
        static const QString wiersz = QStringLiteral(", wiersz ");
        const QString nazwa = w->accessibleName();
        const qsizetype miejsce = nazwa.lastIndexOf(wiersz);
        bool liczba = false;
        const int numer = miejsce < 0 ? 1 : nazwa.mid(miejsce + wiersz.size()).toInt(&liczba);
        return (miejsce < 0 || !liczba ? nazwa : nazwa.left(miejsce)) + wiersz + QString::number(numer + 1);
    }
    return QString();
}

} // namespace

void NazwijKontrolki(QWidget *korzen)
{
    for (QWidget *w : korzen->findChildren<QWidget *>()) {
        if (!Interaktywna(w) || !w->accessibleName().isEmpty() || WewnatrzZlozonej(w, korzen))
            continue;
        if (auto *przycisk = qobject_cast<QAbstractButton *>(w)) {
            // A button with a caption is named by it; one with a picture only by its tooltip.
            if (przycisk->text().isEmpty() && !przycisk->toolTip().isEmpty())
                przycisk->setAccessibleName(przycisk->toolTip());
            continue;
        }
        QString nazwa;
        const Etykiety etykiety = EtykietyKontrolki(w);
        for (QLabel *etykieta : {etykiety.zLewej, etykiety.zGory}) {
            if (!etykieta)
                continue;
            nazwa += (nazwa.isEmpty() ? QString() : QStringLiteral(" ")) + TekstEtykiety(etykieta);
            // The label's relation to it: a box on Linux is announced by its current item, and by
            // the label it is labelled by.
            if (!etykieta->buddy())
                etykieta->setBuddy(w);
        }
        if (nazwa.isEmpty() && w->parentWidget())
            nazwa = NazwaKolejnegoWiersza(w);
        if (!nazwa.isEmpty())
            w->setAccessibleName(nazwa);
    }
}

void UstawDostepnoscOkna(QWidget *korzen)
{
    for (QWidget *w : korzen->findChildren<QWidget *>()) {
        if (WewnatrzZlozonej(w, korzen))
            continue;
        if (auto *linia = qobject_cast<QLineEdit *>(w); linia && linia->isReadOnly())
            UstawPoleWyniku(linia);
        else if (auto *tabela = qobject_cast<QTableWidget *>(w))
            UstawKopiowanieSiatki(tabela);
        else if (auto *przycisk = qobject_cast<QAbstractButton *>(w);
                 przycisk && przycisk->focusPolicy() == Qt::NoFocus &&
                 !qobject_cast<QLineEdit *>(w->parentWidget()))
            przycisk->setFocusPolicy(Qt::TabFocus);
    }
    NazwijKontrolki(korzen);
}
