// The base of the secondary windows. Each is created once at start, hidden, and opened by enabling
// it, running its creation handler again and showing it beside the main window. Most starts never
// open most of them, so a window's form (its widgets, their connections, fonts and pictures) is
// built when it is first shown or first read, not when the window is created.
#pragma once

#include <QWidget>

#include <functional>

class QTimer;

class OknoPomocnicze : public QWidget
{
    Q_OBJECT

public:
    OknoPomocnicze(const QString &tytul, QSize rozmiar);
    // The creation handler: re-read what the window shows. It keeps what it reads in members and
    // writes into the widgets only when the form exists.
    virtual void FormCreate() {}

    // Builds the form once; later calls do nothing. The caption stays as it is.
    void ZbudujForme();
    bool formaZbudowana() const { return m_formaZbudowana; }

    // Showing the window builds its form first.
    void setVisible(bool visible) override;

protected:
    // Sets up the widgets and their connections and shows in them what the members hold.
    virtual void UtworzForme() {}
    // A 100 ms clock started now and running for the whole program, whether the window is shown or
    // not; each tick is handled as an event.
    QTimer *UruchomZegar(std::function<void()> tykniecie);
    // The caption and the fixed client size of the window, centred.
    void UstawRame(const QString &tytul, QSize rozmiar);
    // Places the window in the middle of the screen.
    void Wysrodkuj();

private:
    bool m_formaZbudowana = false;
};

// Disable, hide and close: how a secondary window is left, with the dialogs it opened.
void ZamknijOkno(QWidget *okno);
