#include "platform/druk_i_siec.h"

#include "ustawienia.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>

namespace {

struct Stan
{
    bool wczytywany = false;
    const DrukISiec *modul = nullptr;
    QString blad;
};

Stan &stan()
{
    static Stan s;
    return s;
}

} // namespace

const DrukISiec *WczytajModulDrukuISieci(const QString &plik, QString *blad)
{
    // dlopen would wait forever on a FIFO and cannot read a folder.
    if (!QFileInfo(plik).isFile()) {
        *blad = QStringLiteral("Brak pliku %1.").arg(plik);
        return nullptr;
    }
    QLibrary biblioteka(plik);
    // Its printers and replies may outlive any one call.
    biblioteka.setLoadHints(QLibrary::PreventUnloadHint);
    if (!biblioteka.load()) {
        *blad = biblioteka.errorString();
        return nullptr;
    }
    using Funkcja = const DrukISiec *(*)();
    const auto funkcja = reinterpret_cast<Funkcja>(biblioteka.resolve(NazwaFunkcjiModulu));
    const DrukISiec *modul = funkcja ? funkcja() : nullptr;
    if (!modul || modul->wersja != DrukISiec::Wersja) {
        *blad = QStringLiteral("Plik %1 nie jest modułem tej wersji programu.").arg(plik);
        return nullptr;
    }
    return modul;
}

const DrukISiec *ModulDrukuISieci()
{
    Stan &s = stan();
    if (s.modul || s.wczytywany)
        return s.modul;
    s.wczytywany = true;
    // Where the package installs it beside the program, else beside the program in its build folder.
    const QString folder = QCoreApplication::applicationDirPath();
    for (const QString &plik : {folder + QLatin1Char('/') + QString::fromUtf8(Ustawienia::FolderModulu) +
                                    QStringLiteral("/razarad-druk-siec.so"),
                                folder + QStringLiteral("/razarad-druk-siec.so")}) {
        QString blad;
        s.modul = WczytajModulDrukuISieci(plik, &blad);
        if (s.modul)
            return s.modul;
        if (s.blad.isEmpty() || QFileInfo::exists(plik))
            s.blad = blad;
    }
    return nullptr;
}

QString BladModuluDrukuISieci()
{
    return stan().blad;
}

void UstawModulDrukuISieci(const DrukISiec *modul)
{
    stan() = Stan{true, modul, QString()};
}
