// Tsiec_f, the window in which the user chooses local or network data. A saved change takes effect
// at the next start, so saving ends the program.
#pragma once

#include "platform/okno_pomocnicze.h"

#include <memory>

namespace Ui {
class Tsiec_f;
}
class QTimer;

class Tsiec_f : public OknoPomocnicze
{
    Q_OBJECT

public:
    Tsiec_f();
    ~Tsiec_f() override;

    Ui::Tsiec_f *ui() const { return m_ui.get(); }

    // Loads the settings file of the working folder into the window.
    void FormCreate() override;
    void Timer1Timer();
    void SpeedButton2Click(); // "Zapisz"
    void SpeedButton1Click(); // "Rezygnuj"

    QString FolderUstawien;
    QTimer *Timer1 = nullptr;

private:
    std::unique_ptr<Ui::Tsiec_f> m_ui;
    quint8 m_tryb = 1; // as read: kept when neither choice is checked
};
