// Fonts and colours of the main window's controls, set once after the form is built.
#pragma once

#include <QFont>

class QMenuBar;
class QWidget;

// The font of every control without one of its own; set on the window before the form is built.
QFont CzcionkaFormyOkna();
// Gives every control under the central widget its font and colours, and the menus theirs.
void UstawWygladFormy(QWidget *srodek, QMenuBar *menu);
// The same for a control built later and everything in it, as if it had been there from the start.
void UstawWygladKontrolek(QWidget *korzen);
