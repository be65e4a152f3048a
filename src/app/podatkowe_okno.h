// Tpodatkowe_f: interest for delay on tax arrears and contributions as the tax code computes it. The
// window copies its texts into calc/podatkowe.h with the shipped tax table and shows, stores and prints
// the result; the deadline is moved past days off by the rule itself and the rate offered follows the
// kind and the first day of delay.
#pragma once

#include "calc/podatkowe.h"
#include "platform/okno_pomocnicze.h"
#include "platform/siatka.h"

#include <memory>
#include <optional>

namespace Ui {
class Tpodatkowe_f;
}
class Todsetki_f;

class Tpodatkowe_f : public OknoPomocnicze
{
    Q_OBJECT

public:
    explicit Tpodatkowe_f(Todsetki_f *glowne);
    ~Tpodatkowe_f() override;

    Ui::Tpodatkowe_f *ui() const { return m_ui.get(); }

    // Takes the amount and the deadline (the day before "Od daty") from the main window when it holds
    // them; the payment date is today unless one is typed.
    void FormCreate() override;
    void sb1Click(); // "Wylicz"
    void sb2Click(); // "Do pamięci"
    void sb3Click(); // "Drukuj": the issuer and recipient window, then Drukuj
    void sb4Click(); // "Zamknij"
    // Through the print dialog, or first in the print preview.
    void Drukuj(bool podglad = false);

    RodzajZaleglosci Rodzaj() const;
    RodzajStawki Stawka() const;

    SiatkaTekstowa wplaty;
    SiatkaTekstowa okresy;
    SiatkaTekstowa zaliczenie;

private:
    void Obsluz(void (Tpodatkowe_f::*obsluga)());
    // The rates the law has for the kind and the deadline typed, and the note on a moved deadline.
    void OdswiezTermin();
    void WyczyscWynik();

    std::unique_ptr<Ui::Tpodatkowe_f> m_ui;
    Todsetki_f *m_glowne;
    std::optional<WynikPodatkowy> m_wynik; // empty until "Wylicz" and after any change of the inputs
    DanePodatkowe m_dane;
    bool m_doPamieci = false;
};
