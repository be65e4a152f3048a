// Tstawkinbp_f: "Aktualizuj z NBP…" of "Dodatki" → "Stawki urzędowe". Downloads the bank's interest
// rates and the month-end EUR rates the program lacks, and shows side by side what the program has and
// what the bank's publications give; "Zastosuj" keeps the new rows, "Anuluj" nothing. The logic is in
// tables/aktualizacja_stawek.h and calc/kursy_nbp.h.
#pragma once

#include "calc/rekompensata.h"
#include "platform/okno_pomocnicze.h"
#include "tables/aktualizacja_stawek.h"

#include <memory>
#include <optional>

namespace Ui {
class Tstawkinbp_f;
}
class Todsetki_f;

namespace TekstyStawekNbp {
inline const QString TytulOkna = QStringLiteral("Aktualizacja stawek z NBP");
inline const QString PozycjaMenu = QStringLiteral("Aktualizuj z NBP…");
inline const QString StawkiAktualne = QStringLiteral("Stawki są aktualne");
} // namespace TekstyStawekNbp

class Tstawkinbp_f : public OknoPomocnicze
{
    Q_OBJECT

public:
    explicit Tstawkinbp_f(Todsetki_f *glowne);
    ~Tstawkinbp_f() override;

    Ui::Tstawkinbp_f *ui() const { return m_ui.get(); }

    // Downloads and compares. True when there is something to show; otherwise it has said why
    // (up to date, or the failure) and the window stays closed.
    bool Aktualizuj();
    void sb1Click(); // "Zastosuj"
    void sb2Click(); // "Anuluj"

private:
    void Obsluz(void (Tstawkinbp_f::*obsluga)());
    void Pokaz();

    std::unique_ptr<Ui::Tstawkinbp_f> m_ui;
    Todsetki_f *m_glowne;
    // What "Zastosuj" keeps; empty until a download succeeded.
    std::optional<PorownanieStawek> m_porownanie;
    std::optional<StawkiPobrane> m_pobrane; // the file as it was read
    QString m_bladPliku;                    // why it could not be read: "Zastosuj" writes it anew
    QVector<KursEuro> m_kursy;
    QVector<KursEuro> m_kursyPliku; // the user's EUR file as it was read
};
