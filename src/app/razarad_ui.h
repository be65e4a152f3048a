// The controls of the main window: those built with it (razarad.ui) and the overlay panels
// (panele_ukryte.ui) built into its central widget when one is first needed. Until then every panel
// pointer is null; Todsetki_f::ZbudujPanele() builds them.
#pragma once

#include "ui_panele_ukryte.h"
#include "ui_razarad.h"

namespace Ui {

class Todsetki_f : public Ui_Todsetki_fOkno, public Ui_PaneleUkryte
{
public:
    // The bases are value-initialised: the panel pointers start null.
    Todsetki_f() : Ui_Todsetki_fOkno(), Ui_PaneleUkryte() {}
    using Ui_Todsetki_fOkno::setupUi;
};

} // namespace Ui
