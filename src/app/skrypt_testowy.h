// A script of actions that drives the running program through its windows, for the smoke tests that
// start the real program on a display server (scripts/proba_startu.sh). Read only when the environment
// variable RAZARAD_SKRYPT_TESTOWY names a file; a normal start never looks at it.
//
// One action a line, its words separated by spaces, the last one taking the rest of the line; empty
// lines and lines starting with '#' are skipped. A control is named by its objectName, searched in the
// visible windows (the main window first), or as WINDOW/CONTROL:
//   czekaj OKNO                       the window is shown and exposed on the screen (up to 10 s)
//   wpisz POLE TEKST                  the text of a line edit; in a list box the item of that text
//                                     (an editable one takes any text)
//   komorka SIATKA KOLUMNA WIERSZ TEKST   the text of a grid's cell (from 0)
//   nacisnij NAZWA                    clicks a button or triggers a menu action
//   sprawdz POLE TEKST                the text of a line edit or label, blanks around it ignored
//   odpowiedz PRZYCISK                the message box on top is answered by the button of that text (up to 10 s)
//   zamknij OKNO                      closes the window as its frame's close button does
// Each action is written to standard error as it starts. The first failure is written there too and
// ends the program with exit code 3.
#pragma once

#include <QString>

inline constexpr const char *ZmiennaSkryptuTestowego = "RAZARAD_SKRYPT_TESTOWY";

// Starts the script named by RAZARAD_SKRYPT_TESTOWY, when it is set, once the event loop runs.
void UruchomSkryptTestowyZeSrodowiska();
