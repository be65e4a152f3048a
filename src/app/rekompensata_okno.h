// Trekompensata_f: the compensation for recovery costs of one late invoice, from the main window's
// amount and start date, with the rate the user adds for a month the program has no rate for.
#pragma once

#include "app/okna.h"
#include "calc/rekompensata.h"

#include <memory>

namespace Ui {
class Trekompensata_f;
}
class Todsetki_f;

class Trekompensata_f : public OknoPomocnicze
{
    Q_OBJECT

public:
    explicit Trekompensata_f(Todsetki_f *glowne);
    ~Trekompensata_f() override;

    Ui::Trekompensata_f *ui() const { return m_ui.get(); }

    // Takes the amount and the due date from the main window and re-reads the user's rates.
    void FormCreate() override;
    void Przelicz();
    void sb1Click(); // "Zapisz kurs"
    void sb2Click(); // "Do pamięci"
    void sb3Click(); // "Zamknij"
    void sb4Click(); // "Pobierz kurs z NBP"

private:
    void Obsluz(void (Trekompensata_f::*obsluga)());

    std::unique_ptr<Ui::Trekompensata_f> m_ui;
    Todsetki_f *m_glowne;
    KursyEuro m_kursy;
    std::optional<WynikRekompensaty> m_wynik; // empty while an input or the rate is missing
    QString m_terminWyniku;
    bool m_wynikDoPamieci = false;
};
