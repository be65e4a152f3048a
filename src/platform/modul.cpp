/*
 * Loads a shared library at most once per object and keeps the table its exported function
 * returns. tabela() tries the installed place, then the program's own folder, passing each path to
 * Wczytaj, and stores either the table or the reason for the failure. Wczytaj touches no member,
 * so it also works alone on a given file.
 */
#include "platform/modul.h"

#include "ustawienia.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>

ModulProgramu::ModulProgramu(const char *plik, const char *funkcja, int wersja)
    : m_plik(plik), m_funkcja(funkcja), m_wersja(wersja)
{}

const void *ModulProgramu::Wczytaj(const QString &plik, const char *funkcja, int wersja, QString *blad)
{
    // dlopen would wait forever on a FIFO and cannot read a folder.
    if (!QFileInfo(plik).isFile()) {
        *blad = QStringLiteral("Brak pliku %1.").arg(plik);
        return nullptr;
    }
    QLibrary biblioteka(plik);
    // What it hands out may outlive any one call.
    biblioteka.setLoadHints(QLibrary::PreventUnloadHint);
    if (!biblioteka.load()) {
        *blad = biblioteka.errorString();
        return nullptr;
    }
    using Funkcja = const void *(*)();
    const auto wejscie = reinterpret_cast<Funkcja>(biblioteka.resolve(funkcja));
    const void *tabela = wejscie ? wejscie() : nullptr;
    // Every table begins with its version.
    if (!tabela || *static_cast<const int *>(tabela) != wersja) {
        *blad = QStringLiteral("Plik %1 nie jest modułem tej wersji programu.").arg(plik);
        return nullptr;
    }
    return tabela;
}

const void *ModulProgramu::tabela()
{
    if (m_tabela || m_wczytywany)
        return m_tabela;
    // Set before the attempt and never cleared, so a failed load is not repeated: later calls
    // return nullptr at once and blad() still holds the reason.
    m_wczytywany = true;
    const QString folder = QCoreApplication::applicationDirPath();
    const QString nazwa = QString::fromUtf8(m_plik);
    for (const QString &plik :
         {folder + QLatin1Char('/') + QString::fromUtf8(Ustawienia::FolderModulu) + QLatin1Char('/') + nazwa,
          folder + QLatin1Char('/') + nazwa}) {
        QString blad;
        m_tabela = Wczytaj(plik, m_funkcja, m_wersja, &blad);
        if (m_tabela)
            return m_tabela;
        // The reason from a file that exists replaces an earlier one. A damaged installed module
        // followed by a missing second file keeps "damaged"; with both missing, the installed path
        // is the one named.
        if (m_blad.isEmpty() || QFileInfo::exists(plik))
            m_blad = blad;
    }
    return nullptr;
}

void ModulProgramu::ustaw(const void *tabela)
{
    // The flag makes even a null table final: tabela() then returns it without looking at the
    // disk.
    m_wczytywany = true;
    m_tabela = tabela;
    m_blad.clear();
}
