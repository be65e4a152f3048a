// A module of this program: a shared library loaded on first need, for what costs every start time
// and memory though most starts never use it. It exports one function that returns a table of
// functions whose first member is the table's version; the program reaches it only through that table.
#pragma once

#include <QString>

class ModulProgramu
{
public:
    // `plik` the module's file name, `funkcja` its exported function.
    ModulProgramu(const char *plik, const char *funkcja, int wersja);

    // The table, loaded on the first call from <program's folder>/<FolderModulu> as installed, or from
    // beside the program in its build folder; nullptr when it cannot be loaded, with the reason in blad().
    const void *tabela();
    QString blad() const { return m_blad; }
    // A program with the module's code linked in hands its table over instead (the tests).
    void ustaw(const void *tabela);

    // Loads the file given: nullptr with the reason in *blad when it is missing, damaged or of another
    // version.
    static const void *Wczytaj(const QString &plik, const char *funkcja, int wersja, QString *blad);

private:
    const char *m_plik;
    const char *m_funkcja;
    int m_wersja;
    bool m_wczytywany = false;
    const void *m_tabela = nullptr;
    QString m_blad;
};
