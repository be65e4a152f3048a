// Fonts and colours of the main window's controls, set once after the form is built.
#pragma once

class QMenuBar;
class QWidget;

// Gives every control under the central widget its font and colours, and the menus theirs.
void UstawWygladFormy(QWidget *srodek, QMenuBar *menu);
