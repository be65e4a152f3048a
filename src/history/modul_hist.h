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

    Ui::Thisto_f *ui() const { return m_ui.get(); }

    // Shows the history file of the folder found through the data-location settings.
    void FormCreate() override;
    void Timer1Timer();
    void SpeedButton1Click(); // "Powrót"

    QTimer *Timer1 = nullptr;

private:
    std::unique_ptr<Ui::Thisto_f> m_ui;
};

// A folder shown in a label: whole up to 30 characters, else its last 31.
QString SkroconyFolder(const QString &folder);
