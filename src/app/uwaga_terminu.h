// A short notice beside a "from" date edit: when the day before the typed date (the payment deadline)
// was a day off, it says so and offers the corrected first day of delay; a click puts that date into
// the edit. It follows the edit's textChanged signal, so it costs nothing while the text stays put.
// Any window with such an edit can use it: `new UwagaTerminu(edycja, rodzic)` and a geometry.
#pragma once

#include <QLabel>

class QLineEdit;

class UwagaTerminu : public QLabel
{
    Q_OBJECT

public:
    UwagaTerminu(QLineEdit *pole, QWidget *rodzic);

    // The date a click puts into the edit; empty while no notice is shown.
    const QString &poprawionaData() const { return m_data; }

protected:
    void mouseReleaseEvent(QMouseEvent *zdarzenie) override;

private:
    void Odswiez(const QString &tekst);

    QLineEdit *m_pole;
    QString m_data;
};
