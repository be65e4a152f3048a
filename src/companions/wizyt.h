// Tform3, the author card: the maker's contact data, a picture, the web and mail buttons and a clock.
#pragma once

#include "platform/okno_pomocnicze.h"

#include <memory>

namespace Ui {
class Tform3;
}
class QTimer;

class Tform3 : public OknoPomocnicze
{
    Q_OBJECT

public:
    Tform3();
    ~Tform3() override;

    // The form, built on this first need.
    Ui::Tform3 *ui()
    {
        ZbudujForme();
        return m_ui.get();
    }

    void Timer1Timer();
    void SpeedButton1Click(); // the web address
    void SpeedButton2Click(); // mail
    void SpeedButton3Click(); // "Powrót"

    QTimer *Timer1 = nullptr;

protected:
    void UtworzForme() override;

private:
    std::unique_ptr<Ui::Tform3> m_ui;
    QString m_czas; // the clock as of the last tick; empty before the first
};

// Opens the card from the banner of the main window: enabled and shown, nothing re-read.
void PokazWizytowke(Tform3 *karta);
