// Tfirma_f: the issuer and recipient data of the calculation and summary printouts. The issuer's
// six lines are kept in RAZARAD/firma.dat under the working folder; the recipient's are typed
// afresh for each printout. The window hands over to the main window's printout.
#pragma once

#include "platform/okno_pomocnicze.h"
#include "print/czcionka.h"
#include "print/wydruki.h"

#include <functional>
#include <memory>

namespace Ui {
class Tfirma_f;
}

class Tfirma_f : public OknoPomocnicze
{
    Q_OBJECT

public:
    Tfirma_f();
    ~Tfirma_f() override;

    // The form, built on this first need.
    Ui::Tfirma_f *ui()
    {
        ZbudujForme();
        return m_ui.get();
    }

    void FormCreate() override;
    void SpeedButton2Click(); // "Rozpocznij wydruk"
    void SpeedButton1Click(); // "Zaniechaj drukowania"
    void podgladClick();      // "Podgląd wydruku": the printout in the print preview, the window stays

    // The check boxes, the issuer lines as stored and the recipient lines.
    NaglowekDokumentu Naglowek() const;

    // Set by the main window: which printout the window leads to (1 the calculation, 2 the summary,
    // 3 the schedule of partial payments, 4 tax interest, 5 the interest note or payment demand, whose
    // debtor comes from its own window), and the printout itself, through the print dialog or (true)
    // first in the print preview.
    std::function<quint8()> TrybWydruku;
    std::function<void(quint8, bool)> Wydruk;

protected:
    void UtworzForme() override;
    // Enter presses the focused button, or "Rozpocznij wydruk" from anywhere else; Escape is
    // "Zaniechaj drukowania". A plain window has no default button of its own as a dialog has.
    void keyPressEvent(QKeyEvent *zdarzenie) override;

private:
    QString PlikFirmy() const;
    void ZapiszWystawce();
    void WyczyscPola();
    void PokazWystawce();
    void PokazOdbiorce();
    // Where the window starts: "Rozpocznij wydruk" once the issuer is known, else the issuer's name.
    void UstawFokus();

    std::unique_ptr<Ui::Tfirma_f> m_ui;
    DaneWystawcy m_wystawca;
    // The creation handler has reset the form: both blocks ticked, the recipient's lines empty.
    bool m_wyczyszczone = false;
    // ... and then filled in the issuer's lines as read.
    bool m_wystawcaPokazany = false;
};
