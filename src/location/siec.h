// Tsiec_f, the window in which the user chooses local or network data. A saved change takes effect
// at the next start, so saving ends the program.
#pragma once

#include "location/lokalizacja.h"
#include "platform/okno_pomocnicze.h"

#include <memory>
#include <optional>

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

    // The form, built on this first need.
    Ui::Tsiec_f *ui()
    {
        ZbudujForme();
        return m_ui.get();
    }

    // Loads the settings file of the working folder into the window.
    void FormCreate() override;
    void Timer1Timer();
    void SpeedButton2Click(); // "Zapisz"
    void SpeedButton1Click(); // "Rezygnuj"

    QString FolderUstawien;
    QTimer *Timer1 = nullptr;

protected:
    void UtworzForme() override;

private:
    void Pokaz();

    std::unique_ptr<Ui::Tsiec_f> m_ui;
    // What the form shows, none before the first read; its mode is kept when neither choice is checked.
    std::optional<LokalizacjaBaz> m_wczytana;
};
