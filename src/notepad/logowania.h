// Tlogowania_f, the notepad: shows a text file of the base folder in the print font and prints it.
// Its opener sets the file name (relative to the base folder) and the caption.
#pragma once

#include "platform/okno_pomocnicze.h"

#include <QStringList>
#include <functional>
#include <memory>

namespace Ui {
class Tlogowania_f;
}
class RamaWydruku;

class Tlogowania_f : public OknoPomocnicze
{
    Q_OBJECT

public:
    Tlogowania_f();
    ~Tlogowania_f() override;

    // The form, built on this first need.
    Ui::Tlogowania_f *ui()
    {
        ZbudujForme();
        return m_ui.get();
    }

    void FormCreate() override;
    void SpeedButton3Click(); // "Drukuj"
    void SpeedButton4Click(); // "Powrót"

    QString NazwaPliku; // "\\Razarad\\siec.dat"; empty until an opener sets it
    QString Tytul;      // the window caption and the title of the printout
    QString KatalogBazy;

    // The base folder of the moment; the working folder when the program has not set one.
    std::function<QString()> UstalKatalogBazy;

    // The lines of the text as stored, not as wrapped on the screen.
    QStringList Linie() const;

protected:
    void UtworzForme() override;

private:
    std::unique_ptr<Ui::Tlogowania_f> m_ui;
};

// The notepad printout: the title, then 51 lines a page at a pitch of 5 units, no frames.
void DrukujNotatnik(RamaWydruku &r, const QString &tytul, const QStringList &linie);
