#include "app/kalendarz_pola.h"

#include "calc/daty.h"
#include "platform/platforma.h"

#include <QAction>
#include <QCalendarWidget>
#include <QDate>
#include <QFrame>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const char *const NazwaKalendarza = "KalendarzPola";

// A child of the edit: a cell editor stays open while its calendar has the focus.
class KalendarzPola : public QFrame
{
public:
    explicit KalendarzPola(QLineEdit *pole) : QFrame(pole, Qt::Popup), m_pole(pole)
    {
        setObjectName(QLatin1String(NazwaKalendarza));
        setFrameShape(QFrame::Box);
        auto *uklad = new QVBoxLayout(this);
        uklad->setContentsMargins(1, 1, 1, 1);
        m_kalendarz = new QCalendarWidget(this);
        m_kalendarz->setObjectName(QStringLiteral("kalendarz"));
        m_kalendarz->setAccessibleName(QStringLiteral("Kalendarz"));
        m_kalendarz->setLocale(QLocale(QLocale::Polish, QLocale::Poland));
        m_kalendarz->setFirstDayOfWeek(Qt::Monday);
        m_kalendarz->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
        m_kalendarz->setGridVisible(true);
        uklad->addWidget(m_kalendarz);
        // Qt's own parts of the calendar without a caption, named for a screen reader; the month and
        // the year buttons read as their captions.
        const std::pair<const char *, const char *> nazwy[] = {{"qt_calendar_prevmonth", "Poprzedni miesiąc"},
                                                               {"qt_calendar_nextmonth", "Następny miesiąc"},
                                                               {"qt_calendar_yearedit", "Rok"},
                                                               {"qt_calendar_calendarview", "Dni miesiąca"}};
        for (const auto &[obiekt, nazwa] : nazwy)
            if (auto *w = m_kalendarz->findChild<QWidget *>(QLatin1String(obiekt)))
                w->setAccessibleName(QString::fromUtf8(nazwa));
        // Enter, a double click or a single click on a day; the month and year buttons pick nothing.
        connect(m_kalendarz, &QCalendarWidget::activated, this, &KalendarzPola::Wybierz);
        connect(m_kalendarz, &QCalendarWidget::clicked, this, &KalendarzPola::Wybierz);
    }

    void Pokaz()
    {
        const std::optional<QString> data = DataZWpisu(m_pole->text());
        const QDate dzien = data && DataKalendarzowa(*data) ? QDate::fromString(*data, Qt::ISODate)
                                                            : platforma().Teraz().date();
        m_kalendarz->setSelectedDate(dzien);
        adjustSize();
        // Under the edit, or above it where the screen ends.
        QRect miejsce(m_pole->mapToGlobal(QPoint(0, m_pole->height())), size());
        if (const QScreen *ekran = m_pole->screen()) {
            const QRect dostepny = ekran->availableGeometry();
            if (miejsce.bottom() > dostepny.bottom())
                miejsce.moveBottom(m_pole->mapToGlobal(QPoint(0, 0)).y() - 1);
            if (miejsce.right() > dostepny.right())
                miejsce.moveRight(dostepny.right());
            miejsce.moveLeft(std::max(miejsce.left(), dostepny.left()));
            miejsce.moveTop(std::max(miejsce.top(), dostepny.top()));
        }
        move(miejsce.topLeft());
        show();
        m_kalendarz->setFocus(Qt::PopupFocusReason);
    }

private:
    void Wybierz(QDate dzien)
    {
        hide();
        if (!m_pole)
            return;
        m_pole->setFocus(Qt::PopupFocusReason);
        // As if typed: the window hears of the change and the edit can undo it.
        m_pole->selectAll();
        m_pole->insert(dzien.toString(QStringLiteral("yyyy-MM-dd")));
    }

    QPointer<QLineEdit> m_pole;
    QCalendarWidget *m_kalendarz;
};

// A small sheet of a calendar, drawn rather than read from a file.
QIcon IkonaKalendarza()
{
    static const QIcon ikona = [] {
        QPixmap obraz(24, 24);
        obraz.fill(Qt::transparent);
        QPainter p(&obraz);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(QColor(96, 96, 96));
        p.setBrush(Qt::white);
        p.drawRect(2, 3, 19, 18);
        p.fillRect(3, 4, 18, 5, QColor(128, 0, 0));
        for (int w = 0; w < 3; ++w)
            for (int k = 0; k < 4; ++k)
                p.fillRect(5 + 4 * k, 11 + 3 * w, 2, 2, QColor(0, 0, 128));
        p.end();
        return QIcon(obraz);
    }();
    return ikona;
}

} // namespace

void PokazKalendarz(QLineEdit *pole)
{
    if (!pole || pole->isReadOnly() || !pole->isEnabled())
        return;
    auto *kalendarz = static_cast<KalendarzPola *>(
        pole->findChild<QFrame *>(QLatin1String(NazwaKalendarza), Qt::FindDirectChildrenOnly));
    if (!kalendarz)
        kalendarz = new KalendarzPola(pole);
    kalendarz->Pokaz();
}

void DodajPrzyciskKalendarza(QLineEdit *pole)
{
    QAction *akcja = pole->addAction(IkonaKalendarza(), QLineEdit::TrailingPosition);
    akcja->setObjectName(QStringLiteral("kalendarz"));
    akcja->setText(QStringLiteral("Kalendarz"));
    akcja->setToolTip(QStringLiteral("Kalendarz (Alt+strzałka w dół)"));
    QObject::connect(akcja, &QAction::triggered, pole, [pole] { PokazKalendarz(pole); });
}
