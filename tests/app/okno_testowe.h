// A main window started in a temporary working folder with a scripted platform, the program's other
// windows beside it, and keys sent with the texts a real X11 keyboard gives (Delete "\x7f", Ctrl+C
// "\x03", Esc "\x1b"; Alt+Down and F1 none).
#pragma once

#include "app/okna.h"
#include "app/razarad.h"
#include "app/razarad_ui.h"
#include "folder_testowy.h"
#include "platform/czcionki_zastepcze.h"
#include "platform/platforma_skryptowa.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QtTest>

#include <functional>
#include <memory>

struct OknoTestowe
{
    explicit OknoTestowe(const QDateTime &teraz = QDateTime(QDate(2024, 3, 5), QTime(10, 15, 30)),
                         bool zPodfolderami = true)
        : folder(zPodfolderami)
    {
        skrypt.teraz = teraz;
        UstawPlatforme(&skrypt);
        UstawCzcionkiZastepcze(); // the program's faces, as the window is built at start
    }
    ~OknoTestowe()
    {
        okno.reset();
        UstawPlatforme(nullptr);
    }
    Todsetki_f &uruchom()
    {
        okno = std::make_unique<Todsetki_f>();
        return *okno;
    }
    Ui::Todsetki_f &ui() { return *okno->ui(); }

    FolderTestowy folder;
    PlatformaSkryptowa skrypt;
    std::unique_ptr<Todsetki_f> okno;
};

// The main window with the secondary windows of a running program.
struct ProgramTestowy : OknoTestowe
{
    // przed: files the data folder holds before the program starts.
    explicit ProgramTestowy(const std::function<void(FolderTestowy &)> &przed = {})
    {
        if (przed)
            przed(folder);
        uruchom();
        okna().glowne = okno.get();
        UtworzOknaPomocnicze(okna());
    }
    ~ProgramTestowy()
    {
        Okna &o = okna();
        delete o.firma;
        delete o.form3;
        delete o.histo;
        delete o.font;
        delete o.narzedzia;
        delete o.siec;
        delete o.logowania;
        o = Okna();
    }
};

// One key pressed and released, through the shortcuts first as a real one.
inline void Klawisz(QWidget *cel, int klawisz, Qt::KeyboardModifiers modyfikatory, const QString &tekst)
{
    QTest::sendKeyEvent(QTest::Press, cel, Qt::Key(klawisz), tekst, modyfikatory);
    QTest::sendKeyEvent(QTest::Release, cel, Qt::Key(klawisz), tekst, modyfikatory);
}

inline void Ctrl(QWidget *cel, char litera)
{
    Klawisz(cel, Qt::Key_A + (litera - 'A'), Qt::ControlModifier, QString(QChar(litera - 'A' + 1)));
}

inline QClipboard *Schowek()
{
    return QGuiApplication::clipboard();
}

inline void Aktywuj(QWidget *okno)
{
    okno->show();
    QApplication::setActiveWindow(okno);
    QVERIFY(QTest::qWaitForWindowActive(okno));
}

// An action of the edit's own context menu, by its object name ("edit-copy", "edit-paste").
inline void AkcjaZMenu(QLineEdit *pole, const QString &akcja)
{
    QContextMenuEvent zdarzenie(QContextMenuEvent::Keyboard, QPoint(5, 5), pole->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(pole, &zdarzenie);
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QAction *wybrana = menu->findChild<QAction *>(akcja);
    QVERIFY(wybrana);
    wybrana->trigger();
    menu->close();
}
