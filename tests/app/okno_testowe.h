// A main window started in a temporary working folder with a scripted platform.
#pragma once

#include "app/razarad.h"
#include "folder_testowy.h"
#include "platform/czcionki_zastepcze.h"
#include "platform/platforma_skryptowa.h"
#include "app/razarad_ui.h"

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
