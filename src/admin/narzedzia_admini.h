// Tnarzedzia_f, the administrator tools: erasing the run history or the archiving register, and the
// check whether a newer version has been published.
#pragma once

#include "platform/okno_pomocnicze.h"

#include <QStringList>
#include <memory>

namespace Ui {
class Tnarzedzia_f;
}

class Tnarzedzia_f : public OknoPomocnicze
{
    Q_OBJECT

public:
    Tnarzedzia_f();
    ~Tnarzedzia_f() override;

    // The form, built on this first need.
    Ui::Tnarzedzia_f *ui()
    {
        ZbudujForme();
        return m_ui.get();
    }

    // Takes the working folder as the window's base folder.
    void FormCreate() override;
    void op3Click();
    void op4Click();
    void WykonajOperacje();
    void SprawdzAktualizacje();
    void SpeedButton1Click(); // "Powrót"

    QString FolderBazowy;

protected:
    void UtworzForme() override;

private:
    std::unique_ptr<Ui::Tnarzedzia_f> m_ui;
};

// The first three lines of the update-information file as read: CR LF, LF or CR end a line, nothing
// is trimmed, missing lines are empty.
QStringList LinieAktualizacji(const QByteArray &dane);

inline const QString BrakInformacjiOAktualizacji =
    QStringLiteral("Brak informacji o nowych wersjach tego programu.");
