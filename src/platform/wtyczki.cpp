#include "platform/wtyczki.h"

#include "ustawienia.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>

namespace {

struct Wczytana
{
    QObject *obiekt = nullptr;
    QString blad;
};

Wczytana Wczytaj(const QString &plik)
{
    // dlopen would wait forever on a FIFO and cannot read a folder.
    if (!QFileInfo(plik).isFile())
        return {nullptr, QStringLiteral("Brak pliku %1.").arg(plik)};
    QPluginLoader wtyczka(plik);
    QObject *obiekt = wtyczka.instance();
    if (!obiekt)
        return {nullptr, wtyczka.errorString()};
    return {obiekt, {}};
}

} // namespace

QObject *ObiektWtyczki(const QString &plik, QString *blad)
{
    // Loaded once: Qt keeps a loaded plugin and its object for the life of the program.
    static QHash<QString, Wczytana> wczytane;
    if (const auto it = wczytane.constFind(plik); it != wczytane.cend()) {
        *blad = it->blad;
        return it->obiekt;
    }
    const QString folder = QCoreApplication::applicationDirPath();
    Wczytana wynik;
    for (const QString &sciezka :
         {folder + QLatin1Char('/') + QString::fromUtf8(Ustawienia::FolderWtyczek) + QLatin1Char('/') + plik,
          folder + QLatin1Char('/') + plik}) {
        const Wczytana proba = Wczytaj(sciezka);
        if (proba.obiekt || wynik.blad.isEmpty() || QFileInfo::exists(sciezka))
            wynik = proba;
        if (wynik.obiekt)
            break;
    }
    wczytane.insert(plik, wynik);
    *blad = wynik.blad;
    return wynik.obiekt;
}
