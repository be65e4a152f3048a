// The fonts and colours of the main window's controls. The form sets them as plain widget fonts and
// palettes, not style sheets: Qt polishes every widget under a style sheet through its style-sheet
// style, which made the window noticeably slower to appear.
#include "app/wyglad_formy.h"

#include "platform/czcionki_zastepcze.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QHash>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QScrollBar>
#include <QWidget>

namespace {

// A font as the table below writes it. A null rodzina means "no font of its own": Zastosuj then
// takes CzcionkaFormy and ignores the other three fields.
struct Czcionka
{
    const char *rodzina = nullptr;
    int piksele = 0;
    bool gruba = false;
    bool pochyla = false;
};

// One row of the table: the object name it belongs to and the look of that control. A default
// QColor() is invalid and means "not set", which differs from black, QColor(0, 0, 0).
struct Wyglad
{
    const char *nazwa;
    Czcionka czcionka;
    QColor tekst; // every state, unless disabled below
    // Has an effect only together with a valid tekst, because Zastosuj looks at it only inside
    // that branch.
    QColor tekstWylaczony;
    // A valid background also makes the control fill itself, and gives a panel-shaped frame its
    // shaded edge.
    QColor tlo;
};

// Every control without a row of its own has this font, the inner parts of the controls too.
const Czcionka CzcionkaFormy{"MS Sans Serif", 11, false, false};

// Rows are matched to controls by exact object name, so a control renamed in the form falls back
// to the default look without any error. The order of the rows does not matter as long as the
// names differ; of two rows with one name the later would win. A row with {} as its font, such as
// Panel5, sets colours only and takes the form's font.
const Wyglad Wyglady[] = {
    {"centralwidget", {}, QColor(), QColor(), QColor(255, 255, 255)},
    {"Panel1", {"Arial", 13, true, false}, QColor(128, 128, 128), QColor(), QColor(251, 251, 251)},
    {"Label21", {"MS Sans Serif", 11, false, false}, QColor(0, 0, 0), QColor(), QColor()},
    {"Label22", {"MS Sans Serif", 11, false, false}, QColor(0, 0, 0), QColor(), QColor()},
    {"Label23", {"MS Sans Serif", 11, false, false}, QColor(0, 0, 0), QColor(), QColor()},
    {"LabelWersja", {"MS Sans Serif", 11, false, false}, QColor(0, 0, 0), QColor(), QColor()},
    {"Label31", {"MS Sans Serif", 11, false, false}, QColor(0, 0, 0), QColor(), QColor()},
    {"Label32", {"MS Sans Serif", 11, false, false}, QColor(0, 0, 0), QColor(), QColor()},
    {"Label33", {"MS Sans Serif", 11, false, false}, QColor(0, 0, 0), QColor(), QColor()},
    {"Panel2", {"MS Sans Serif", 11, false, false}, QColor(0, 0, 0), QColor(), QColor(251, 251, 251)},
    {"LabelOd", {"MS Sans Serif", 11, false, false}, QColor(0, 0, 0), QColor(), QColor()},
    {"LabelDo", {"MS Sans Serif", 11, false, false}, QColor(0, 0, 0), QColor(), QColor()},
    {"Panel3", {"MS Sans Serif", 11, false, false}, QColor(0, 0, 0), QColor(), QColor(251, 251, 251)},
    {"Panel4", {"MS Sans Serif", 11, false, false}, QColor(0, 0, 0), QColor(), QColor(251, 251, 251)},
    {"Panel8", {"MS Sans Serif", 11, false, false}, QColor(0, 0, 0), QColor(), QColor(251, 251, 251)},
    {"od", {"Arial", 11, false, false}, QColor(), QColor(), QColor()},
    {"Panel5", {}, QColor(), QColor(), QColor(251, 251, 251)},
    {"Label8", {"Arial", 12, false, false}, QColor(0, 0, 128), QColor(), QColor()},
    {"kwota", {"Arial", 12, false, false}, QColor(0, 0, 128), QColor(), QColor()},
    {"Label9", {"Arial", 12, false, false}, QColor(0, 0, 128), QColor(), QColor()},
    {"oddnia", {"Arial", 12, false, false}, QColor(0, 0, 128), QColor(), QColor()},
    {"Label10", {"Arial", 12, false, false}, QColor(0, 0, 128), QColor(), QColor()},
    {"dodnia", {"Arial", 12, false, false}, QColor(0, 0, 128), QColor(), QColor()},
    {"sb16", {"Arial", 12, false, false}, QColor(128, 0, 0), QColor(128, 128, 128), QColor()},
    {"sb17", {"Arial", 12, false, false}, QColor(128, 0, 0), QColor(128, 128, 128), QColor()},
    {"kp1", {"Arial", 12, false, false}, QColor(0, 0, 128), QColor(), QColor()},
    {"kp2", {"Arial", 12, false, false}, QColor(0, 0, 128), QColor(), QColor()},
    {"Label15", {"Arial", 12, false, false}, QColor(0, 0, 128), QColor(), QColor()},
    {"naleznoscgl", {"Courier New", 19, true, false}, QColor(0, 0, 128), QColor(), QColor()},
    {"Label16", {"Arial", 12, false, false}, QColor(0, 0, 128), QColor(), QColor()},
    {"kwotaodsetek", {"Courier New", 19, true, false}, QColor(0, 0, 128), QColor(), QColor()},
    {"Label17", {"Arial", 12, false, false}, QColor(0, 0, 128), QColor(), QColor()},
    {"razem", {"Courier New", 19, true, false}, QColor(0, 0, 128), QColor(), QColor()},
    {"Label11", {"Arial", 11, false, false}, QColor(128, 128, 128), QColor(), QColor()},
    {"Label12", {"Arial", 11, false, false}, QColor(128, 128, 128), QColor(), QColor()},
    {"Label13", {"Arial", 11, false, false}, QColor(128, 128, 128), QColor(), QColor()},
    {"Label14", {"Arial", 11, false, false}, QColor(128, 128, 128), QColor(), QColor()},
    {"sb18", {"Arial", 12, false, false}, QColor(128, 0, 0), QColor(128, 128, 128), QColor()},
    {"r1", {"Arial", 12, false, false}, QColor(0, 0, 128), QColor(), QColor()},
    {"r2", {"Arial", 12, false, false}, QColor(0, 0, 128), QColor(), QColor()},
    {"r3", {"Arial", 12, false, false}, QColor(0, 0, 128), QColor(), QColor()},
    {"r4", {"Arial", 12, false, false}, QColor(0, 0, 128), QColor(), QColor()},
    {"r5", {"Arial", 12, false, false}, QColor(0, 0, 128), QColor(), QColor()},
    {"r6", {"Arial", 12, false, false}, QColor(0, 0, 128), QColor(), QColor()},
    {"r7", {"Arial", 12, false, false}, QColor(0, 0, 128), QColor(), QColor()},
    {"r8", {"Arial", 12, false, false}, QColor(0, 0, 128), QColor(), QColor()},
    {"r9", {"Arial", 12, false, false}, QColor(0, 0, 128), QColor(), QColor()},
    {"r10", {"Arial", 12, false, false}, QColor(0, 0, 128), QColor(), QColor()},
    {"sb13", {"Arial", 12, false, false}, QColor(128, 0, 0), QColor(128, 128, 128), QColor()},
    {"sb12", {"Arial", 12, false, false}, QColor(128, 0, 0), QColor(128, 128, 128), QColor()},
    {"sb", {"Arial", 12, false, false}, QColor(128, 0, 0), QColor(128, 128, 128), QColor()},
    {"sb1", {"Arial", 12, false, false}, QColor(128, 0, 0), QColor(128, 128, 128), QColor()},
    {"sb7", {"Arial", 12, false, false}, QColor(128, 0, 0), QColor(128, 128, 128), QColor()},
    {"sb20", {"Arial", 12, false, false}, QColor(128, 0, 0), QColor(128, 128, 128), QColor()},
    {"podgladTabeli", {"Arial", 12, false, false}, QColor(128, 0, 0), QColor(128, 128, 128), QColor()},
    {"Panel11", {"Arial", 12, false, false}, QColor(0, 0, 128), QColor(), QColor(251, 251, 251)},
    {"sb10", {"Arial", 12, false, false}, QColor(128, 0, 0), QColor(128, 128, 128), QColor()},
    {"sb9", {"Arial", 12, false, false}, QColor(128, 0, 0), QColor(128, 128, 128), QColor()},
    {"sb11", {"Arial", 12, false, false}, QColor(128, 0, 0), QColor(128, 128, 128), QColor()},
    {"sb14", {"Arial", 12, false, false}, QColor(128, 0, 0), QColor(128, 128, 128), QColor()},
    {"SpeedButton11", {"Arial", 12, false, false}, QColor(128, 0, 0), QColor(128, 128, 128), QColor()},
    {"SpeedButton12", {"Arial", 12, false, false}, QColor(128, 0, 0), QColor(128, 128, 128), QColor()},
    {"SpeedButton14", {"Arial", 12, false, false}, QColor(128, 0, 0), QColor(128, 128, 128), QColor()},
    {"sb8", {"Arial", 12, false, false}, QColor(128, 0, 0), QColor(128, 128, 128), QColor()},
    {"Panel13", {}, QColor(), QColor(), QColor(255, 255, 255)},
    {"Label19", {"MS Sans Serif", 13, true, true}, QColor(128, 128, 128), QColor(), QColor()},
    {"SpeedButton16", {"Arial", 12, false, false}, QColor(128, 0, 0), QColor(128, 128, 128), QColor()},
    {"SpeedButton15", {"Arial", 12, false, false}, QColor(128, 0, 0), QColor(128, 128, 128), QColor()},
    {"pam", {"Courier New", 11, false, false}, QColor(), QColor(), QColor()},
    {"SpeedButton4", {"Arial", 12, false, false}, QColor(128, 0, 0), QColor(128, 128, 128), QColor()},
    {"SpeedButton5", {"Arial", 12, false, false}, QColor(128, 0, 0), QColor(128, 128, 128), QColor()},
    {"SpeedButton6", {"Arial", 12, false, false}, QColor(128, 0, 0), QColor(128, 128, 128), QColor()},
    {"SpeedButton9", {"Arial", 12, false, false}, QColor(128, 0, 0), QColor(128, 128, 128), QColor()},
    {"SpeedButton17", {"Arial", 12, false, false}, QColor(128, 0, 0), QColor(128, 128, 128), QColor()},
    {"SpeedButton2", {"Arial", 12, false, false}, QColor(128, 0, 0), QColor(128, 128, 128), QColor()},
    {"SpeedButton3", {"Arial", 12, true, false}, QColor(128, 0, 0), QColor(128, 128, 128), QColor()},
    {"Label25", {"Arial", 11, false, false}, QColor(128, 128, 128), QColor(), QColor()},
    {"Label26", {"Arial", 11, false, false}, QColor(128, 128, 128), QColor(), QColor()},
    {"Label27", {"Arial", 11, false, false}, QColor(128, 128, 128), QColor(), QColor()},
    {"Label20", {"Arial", 12, true, false}, QColor(0, 0, 128), QColor(), QColor()},
    {"nal", {"Courier New", 11, false, false}, QColor(0, 0, 0), QColor(), QColor()},
    {"ods", {"Courier New", 11, false, false}, QColor(0, 0, 0), QColor(), QColor()},
    {"sumangods", {"Courier New", 11, false, false}, QColor(0, 0, 0), QColor(), QColor()},
    {"Panel10", {}, QColor(), QColor(), QColor(244, 244, 244)},
    {"Memo1", {"Arial", 12, false, false}, QColor(0, 0, 0), QColor(), QColor(255, 255, 255)},
    {"SpeedButton1", {"Arial", 12, false, false}, QColor(128, 0, 0), QColor(128, 128, 128), QColor()},
    {"Panel18", {}, QColor(), QColor(), QColor(255, 255, 255)},
    {"TytulNazw", {"Arial", 12, true, false}, QColor(0, 0, 128), QColor(), QColor()},
    {"BitBtn16", {"Arial", 12, false, false}, QColor(128, 0, 0), QColor(128, 128, 128), QColor()},
    {"Panel14", {}, QColor(), QColor(), QColor(255, 255, 255)},
    {"Label34", {"Arial", 11, false, false}, QColor(0, 0, 128), QColor(), QColor()},
    {"Label35", {"Arial", 11, false, false}, QColor(0, 0, 128), QColor(), QColor()},
    {"Label36", {"Arial", 11, false, false}, QColor(0, 0, 128), QColor(), QColor()},
    {"Label37", {"Arial", 11, false, false}, QColor(0, 0, 128), QColor(), QColor()},
    {"Label38", {"Arial", 11, false, false}, QColor(0, 0, 128), QColor(), QColor()},
    {"Label39", {"Arial", 11, false, false}, QColor(0, 0, 128), QColor(), QColor()},
    {"Label40", {"Arial", 11, false, false}, QColor(0, 0, 128), QColor(), QColor()},
    {"Label41", {"Arial", 11, false, false}, QColor(0, 0, 128), QColor(), QColor()},
    {"Label42", {"Arial", 11, false, false}, QColor(0, 0, 128), QColor(), QColor()},
    {"Label43", {"Arial", 11, false, false}, QColor(0, 0, 128), QColor(), QColor()},
    {"Label44", {"Arial", 11, false, false}, QColor(0, 0, 128), QColor(), QColor()},
    {"Label45", {"Arial", 11, true, false}, QColor(0, 0, 128), QColor(), QColor()},
    {"Label46", {"Arial", 11, false, false}, QColor(0, 0, 128), QColor(), QColor()},
    {"Label47", {"Arial", 11, false, false}, QColor(0, 0, 128), QColor(), QColor()},
    {"Label48", {"Arial", 11, false, false}, QColor(0, 0, 128), QColor(), QColor()},
    {"SpeedButton8", {"Arial", 12, false, false}, QColor(128, 0, 0), QColor(128, 128, 128), QColor()},
    {"MainMenu1", {"MS Sans Serif", 11, false, false}, QColor(), QColor(), QColor()},
};

QFont Utworz(const Czcionka &c)
{
    // The family goes through RodzinaCzcionki, so a replacement chosen there reaches every control
    // styled here.
    QFont czcionka(RodzinaCzcionki(QString::fromLatin1(c.rodzina)));
    // The size is in pixels, not points, so the text does not grow with the screen's resolution
    // setting.
    czcionka.setPixelSize(c.piksele);
    czcionka.setWeight(c.gruba ? QFont::Bold : QFont::Normal);
    czcionka.setItalic(c.pochyla);
    return czcionka;
}

// Sets one text colour for one state of the control. Styles differ in which role they draw text
// from, so the general text roles and the control's own foreground role all get it; a role named
// twice is merely set twice.
void UstawKolorTekstu(QPalette &paleta, QPalette::ColorGroup grupa, const QColor &kolor, const QWidget *w)
{
    for (QPalette::ColorRole rola :
         {QPalette::ButtonText, w->foregroundRole(), QPalette::WindowText, QPalette::Text})
        paleta.setColor(grupa, rola, kolor);
    // Placeholder text gets the same colour at half the opacity: an opaque colour has alpha 255,
    // and (255 + 1) / 2 gives 128.
    QColor podpowiedz = kolor;
    podpowiedz.setAlpha((kolor.alpha() + 1) / 2);
    paleta.setColor(grupa, QPalette::PlaceholderText, podpowiedz);
}

// Gives one control its font, palette and background. The new palette is worked out completely on
// a copy and set once at the end, and only if it differs, so running this again on a control
// already styled changes nothing.
void Zastosuj(QWidget *w, const Wyglad &wyglad)
{
    const QFont czcionka = wyglad.czcionka.rodzina ? Utworz(wyglad.czcionka) : Utworz(CzcionkaFormy);
    if (!(w->font() == czcionka)) // most controls have the form's font from the window already
        w->setFont(czcionka);
    // Edits, radio buttons, grids and their scroll bars draw their outlines from their own colours,
    // not from the panel under them.
    const bool panel = !(qobject_cast<QLineEdit *>(w) || qobject_cast<QRadioButton *>(w) ||
                         qobject_cast<QAbstractScrollArea *>(w) || qobject_cast<QScrollBar *>(w));
    // Starts from the colours the control has now, those inherited from its parents included;
    // roles not touched below stay as they are.
    QPalette paleta = w->palette();
    // A palette keeps its colours separately for each group. Leaving out Inactive, for instance,
    // would let the controls change colour when the window loses the focus.
    for (QPalette::ColorGroup grupa : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        // For sb16 this gives dark red (128, 0, 0) in the active and inactive groups and grey
        // (128, 128, 128) when disabled. kwota has no disabled colour and stays dark blue in all
        // three. Without a text colour in the row the text roles are not touched.
        if (wyglad.tekst.isValid())
            UstawKolorTekstu(paleta, grupa,
                             grupa == QPalette::Disabled && wyglad.tekstWylaczony.isValid()
                                 ? wyglad.tekstWylaczony
                                 : wyglad.tekst,
                             w);
        // A control takes no background from the panel under it: the style draws its outlines
        // from its own window colour.
        // The shaded edge of a panel comes from its own background, as the style sheet drew it;
        // every other frame keeps the standard one.
        const auto *ramka = qobject_cast<QFrame *>(w);
        // darker(150) divides the brightness by 1.5, so a panel of 251 gets an edge of about 167.
        // Everything else is set back to the application's colour explicitly, because a child
        // inherits its parent's palette and would otherwise take over the panel's edge.
        paleta.setColor(grupa, QPalette::Dark,
                        wyglad.tlo.isValid() && ramka && ramka->frameShape() == QFrame::Panel
                            ? wyglad.tlo.darker(150)
                            : QApplication::palette(w).color(grupa, QPalette::Dark));
        if (wyglad.tlo.isValid()) {
            // The control's own background role is included because it need not be one of the
            // three general ones; without it such a control would keep its old background.
            for (QPalette::ColorRole rola :
                 {QPalette::Base, QPalette::Button, w->backgroundRole(), QPalette::Window})
                paleta.setColor(grupa, rola, wyglad.tlo);
        } else if (!panel) {
            // Inputs without a background of their own get the application's colours for their
            // class back, which undoes what the panel above handed down. Labels, buttons and other
            // controls outside the test above keep the inherited background.
            for (QPalette::ColorRole rola : {QPalette::Base, QPalette::Button, QPalette::Window})
                paleta.setColor(grupa, rola, QApplication::palette(w).color(grupa, rola));
        }
    }
    // A control whose colours come out as it already has them is left alone: every palette and font
    // set here is another change event through the control and its children.
    if (!(paleta == w->palette()))
        w->setPalette(paleta);
    // Many child widgets do not paint their background unless told to; the colour would be in the
    // palette, yet the parent would show through.
    if (wyglad.tlo.isValid())
        w->setAutoFillBackground(true);
}

// A cell editor opened later in a grid takes the form's font, not the grid's.
class CzcionkaEdytorow : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject *obiekt, QEvent *zdarzenie) override
    {
        // The event can arrive while the child is still being constructed, so the cast asks for no
        // more than a QWidget. Children that are not widgets are passed over.
        if (zdarzenie->type() == QEvent::ChildAdded)
            if (auto *w = qobject_cast<QWidget *>(static_cast<QChildEvent *>(zdarzenie)->child()))
                w->setFont(Utworz(CzcionkaFormy));
        // The event is only observed: the base class returns false, so the grid's viewport still
        // receives it.
        return QObject::eventFilter(obiekt, zdarzenie);
    }
};

} // namespace

// The same font the controls without a row receive. A window that sets it on itself before styling
// passes it down, and Zastosuj then finds it in place and has no font to set on those controls.
QFont CzcionkaFormyOkna()
{
    return Utworz(CzcionkaFormy);
}

namespace {

// Styles a root and everything under it by object name. zKorzeniem matters only when the root has
// no row in the table: true gives it the default look, false leaves it alone.
void ZastosujDoDrzewa(QWidget *korzen, bool zKorzeniem)
{
    // The index is built anew on each call and holds pointers into Wyglady, which lives as long as
    // the program. value() gives a null pointer for an unknown name, and that selects the default
    // look.
    QHash<QString, const Wyglad *> wedlugNazwy;
    for (const Wyglad &w : Wyglady)
        wedlugNazwy.insert(QString::fromLatin1(w.nazwa), &w);
    // The default look: the form's font and no colours. It still goes through Zastosuj, so inputs
    // get their standard background back and frames their standard edge.
    const Wyglad zwykly{"", {}, QColor(), QColor(), QColor()};
    // The root without a row of its own keeps its look (the central widget); a panel takes the default.
    if (const Wyglad *w = wedlugNazwy.value(korzen->objectName()))
        Zastosuj(korzen, *w);
    else if (zKorzeniem)
        Zastosuj(korzen, zwykly);
    // The search goes through all levels, so viewports, scroll bars and other inner parts are
    // styled too, mostly with the default look. The root comes before them because its font and
    // palette pass down, and each child is compared with what it has inherited.
    for (QWidget *w : korzen->findChildren<QWidget *>()) {
        const Wyglad *wyglad = wedlugNazwy.value(w->objectName());
        Zastosuj(w, wyglad ? *wyglad : zwykly);
        // Cell editors are created as children of the viewport, so the filter has to sit there and
        // not on the grid. Only a grid with a row can have a font that differs from the form's; in
        // the others an editor inherits the right one. The grid owns the filter and deletes it,
        // and each pass over a grid adds another, so one pass per tree is enough.
        if (auto *siatka = qobject_cast<QAbstractItemView *>(w); siatka && wyglad)
            siatka->viewport()->installEventFilter(new CzcionkaEdytorow(siatka));
    }
}

} // namespace

// For a panel or other part styled separately: the root itself gets the default look when the
// table has no row for it.
void UstawWygladKontrolek(QWidget *korzen)
{
    ZastosujDoDrzewa(korzen, true);
}

// For the main window: the central widget and its contents by the table, then the menus.
void UstawWygladFormy(QWidget *srodek, QMenuBar *menu)
{
    ZastosujDoDrzewa(srodek, false);
    // The menu bar is handed over separately because the walk above reaches only what lies under
    // srodek.
    const QFont czcionkaMenu = Utworz(CzcionkaFormy);
    menu->setFont(czcionkaMenu);
    // A menu opens as a window of its own and does not inherit the bar's font, so each one is set,
    // submenus included. Menus added after this call are not covered.
    for (QMenu *m : menu->findChildren<QMenu *>())
        m->setFont(czcionkaMenu);
}
