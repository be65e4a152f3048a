// Twplaty_f: interest on a debt paid off in instalments. The principal and the range come from the main
// window, the rates from its selected table (or a contractual daily rate asked once); the window copies
// its texts into the schedule logic of calc/wplaty.h and shows, stores, prints and exports the result.
#pragma once

#include "calc/wplaty.h"
#include "platform/okno_pomocnicze.h"
#include "platform/siatka.h"

#include <memory>
#include <optional>

namespace Ui {
class Twplaty_f;
}
class Todsetki_f;

class Twplaty_f : public OknoPomocnicze
{
    Q_OBJECT

public:
    explicit Twplaty_f(Todsetki_f *glowne);
    ~Twplaty_f() override;

    Ui::Twplaty_f *ui() const { return m_ui.get(); }

    // Takes the principal and the dates from the main window; the payments typed stay.
    void FormCreate() override;
    void sb1Click(); // "Wylicz"
    void sb2Click(); // "Do pamięci"
    void sb3Click(); // "Drukuj": the issuer and recipient window, then Drukuj
    void sb4Click(); // "Do pliku Excel"
    void sb6Click(); // "Do arkusza XLSX"
    void sb5Click(); // "Zamknij"
    // Through the print dialog, or first in the print preview.
    void Drukuj(bool podglad = false);

    // The schedule's lines for the export: the header, then one line per period.
    QList<QStringList> LinieCsv() const;

    SiatkaTekstowa wplaty;
    SiatkaTekstowa harmonogram;

private:
    void Obsluz(void (Twplaty_f::*obsluga)());
    void OpiszStawki();
    void WyczyscWynik();

    std::unique_ptr<Ui::Twplaty_f> m_ui;
    Todsetki_f *m_glowne;
    std::optional<Harmonogram> m_harmonogram; // empty until "Wylicz" and after any change of the inputs
    QStringList m_warunki;                    // what the schedule was computed from, for the printout
    QString m_doDnia;
    bool m_doPamieci = false;
};
