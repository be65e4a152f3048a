// The pictures the windows show from the start, as pixels built into the program: no start spends
// time decoding PNG files through Qt's image reader.
#pragma once

#include <QIcon>
#include <QPixmap>

QIcon IkonaProgramu();
QIcon IkonaStrzalki();
QPixmap ObrazLogo();
