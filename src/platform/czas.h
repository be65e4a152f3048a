// Date and time texts in the program's formats: the short date "dd/mm/yyyy" with "/" standing for
// the system's date separator, and the system's long time format without a time zone.
#pragma once

#include <QDate>
#include <QString>
#include <QTime>

QString FormatujDate(const QDate &data);
QString FormatujCzas(const QTime &czas);
