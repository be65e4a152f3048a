// Thisto_f, the history window: the last recorded run of the folder that holds the data, and the
// archiving register that the archiver companion leaves there.
#pragma once

#include "platform/okno_pomocnicze.h"

#include <memory>

namespace Ui {
class Thisto_f;
}
class QTimer;

class Thisto_f : public OknoPomocnicze
{
    Q_OBJECT

public:
    Thisto_f();
    ~Thisto_f() override;

    // The form, built on this first need.
    Ui::Thisto_f *ui()
    {
        ZbudujForme();
        return m_ui.get();
    }

    // Shows the history file of the folder found through the data-location settings.
    void FormCreate() override;
    void Timer1Timer();
    void SpeedButton1Click(); // "Powrót"

    QTimer *Timer1 = nullptr;

protected:
    void UtworzForme() override;

private:
    // What the labels show; the defaults are the form's own.
    struct Pokazane
    {
        QString data = QStringLiteral("nieznana");
        QString czas = QStringLiteral("nieznany");
        QString licznik = QStringLiteral("0");
        QString folder;   // the tooltip: whole
        QString skrocony; // the text: shortened
        bool rejestr = true;
        QString archiwizacja;
        QString odtworzenie;
    };
    void Pokaz();

    std::unique_ptr<Ui::Thisto_f> m_ui;
    Pokazane m_pokazane;
    QString m_czas; // the clock as of the last tick; empty before the first
};

// A folder shown in a label: whole up to 30 characters, else its last 31.
QString SkroconyFolder(const QString &folder);
