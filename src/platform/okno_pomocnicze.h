// The base of the secondary windows. Each is created once at start, hidden, and opened by enabling
// it, running its creation handler again and showing it beside the main window.
#pragma once

#include <QWidget>

class OknoPomocnicze : public QWidget
{
    Q_OBJECT

public:
    OknoPomocnicze(const QString &tytul, QSize rozmiar);
    // The creation handler: re-read what the window shows.
    virtual void FormCreate() {}

protected:
    // After the form is set up: the caption and the fixed client size of the window, centred.
    void UstawRame(const QString &tytul, QSize rozmiar);
    // Places the window in the middle of the screen.
    void Wysrodkuj();
};

// Disable, hide and close: how a secondary window is left.
void ZamknijOkno(QWidget *okno);
