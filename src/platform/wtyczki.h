// The program's Qt plugins: Qt Network (the downloads) and libxlsxwriter (the spreadsheets) with what
// they link (Kerberos, OpenSSL's libcrypto, a zip library) are loaded on first use through
// QPluginLoader, since linked into the program they cost every start more than the rest of its
// libraries together. Each plugin implements one interface declared with Q_DECLARE_INTERFACE.
#pragma once

#include <QPluginLoader>
#include <QString>

// The plugin object of file `plik` (razarad-siec.so), loaded once from <program's folder>/
// <FolderWtyczek> as installed, or from beside the program in its build folder; nullptr when it
// cannot be loaded, with the reason in *blad.
QObject *ObiektWtyczki(const QString &plik, QString *blad);

// The plugin implementing I: one linked in statically (Q_IMPORT_PLUGIN, the tests) or file `plik`.
template <class I> I *Wtyczka(const QString &plik, QString *blad)
{
    const auto statyczne = QPluginLoader::staticInstances();
    for (QObject *obiekt : statyczne)
        if (I *wtyczka = qobject_cast<I *>(obiekt))
            return wtyczka;
    QObject *obiekt = ObiektWtyczki(plik, blad);
    I *wtyczka = qobject_cast<I *>(obiekt);
    if (obiekt && !wtyczka)
        *blad = QStringLiteral("Plik %1 nie jest wtyczką tej wersji programu.").arg(plik);
    return wtyczka;
}
