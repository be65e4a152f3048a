// The calendar of a date field: it pops up under the edit on Alt+Down or from the small button at the
// edit's right end, with the day the field holds (or today) marked; Enter or a click puts the chosen
// day in as RRRR-MM-DD, Esc leaves the field as it was. Built at its first showing.
#pragma once

class QLineEdit;

void PokazKalendarz(QLineEdit *pole);
// The button; the edit keeps its size, its text gives way to the button.
void DodajPrzyciskKalendarza(QLineEdit *pole);
