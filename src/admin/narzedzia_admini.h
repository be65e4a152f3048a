// Tnarzedzia_f, the administrator tools: erasing the run history or the archiving register, and the
// check whether a newer version has been published.
#pragma once

#include "platform/okno_pomocnicze.h"

#include <QStringList>
#include <memory>
#include <optional>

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
// is trimmed. Only a well-formed file has them: three lines, the first a version stamp (up to 10
// letters, digits, ".", "_" or "-"), the second not empty and no markup; anything else (an empty file,
// a server's error page) gives nullopt.
std::optional<QStringList> LinieAktualizacji(const QByteArray &dane);

inline const QString BrakOperacji = QStringLiteral("Nie wybrano operacji do wykonania.");
// A file that the operation had to delete is still there.
QString OperacjaNieudana(const QString &plik);

inline const QString BrakInformacjiOAktualizacji =
    QStringLiteral("Brak informacji o nowych wersjach tego programu.");
