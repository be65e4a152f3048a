/*
 * Keeps a clickable notice in step with a date edit. Odswiez passes the text to UwagaDlaDaty and
 * sets date, text, tooltip and visibility from that one answer, so they cannot disagree. A click
 * writes the date into the edit, which runs the same path again.
 */
#include "app/uwaga_terminu.h"

#include "calc/dni_wolne.h"

#include <QLineEdit>
#include <QMouseEvent>

UwagaTerminu::UwagaTerminu(QLineEdit *pole, QWidget *rodzic) : QLabel(rodzic), m_pole(pole)
{
    setObjectName(QStringLiteral("UwagaTerminu"));
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setCursor(Qt::PointingHandCursor);
    setStyleSheet(QStringLiteral("QLabel#UwagaTerminu { font: 11px \"Arial\"; color: rgb(128, 0, 0); }"));
    connect(pole, &QLineEdit::textChanged, this, &UwagaTerminu::Odswiez);
    // textChanged reports only later changes, and the edit may already hold a date.
    Odswiez(pole->text());
}

void UwagaTerminu::Odswiez(const QString &tekst)
{
    const std::optional<UwagaOTerminie> uwaga = UwagaDlaDaty(tekst);
    m_data = uwaga ? uwaga->poprawionaData : QString();
    setText(uwaga ? uwaga->tekst : QString());
    setToolTip(uwaga ? QStringLiteral("Kliknij, aby wpisać %1 w pole daty.").arg(m_data) : QString());
    setVisible(uwaga.has_value());
}

void UwagaTerminu::mouseReleaseEvent(QMouseEvent *zdarzenie)
{
    if (zdarzenie->button() == Qt::LeftButton && !m_data.isEmpty() &&
        rect().contains(zdarzenie->position().toPoint()))
        m_pole->setText(m_data); // the edit's textChanged then hides the notice
    QLabel::mouseReleaseEvent(zdarzenie);
}
