// The program's starter. Loading Qt's libraries and binding their symbols takes as long as fontconfig
// needs to read its configuration, so both run at once: fontconfig on a second thread from the first
// instruction, the program (a module holding all of it, Qt included) loaded beside it. The starter
// links nothing but the C library, and fontconfig is opened for the thread alone: every library in
// the starter's own scope would be searched first for each of Qt's symbols when the module is bound.
#include "ustawienia.h"

#include <dlfcn.h>
#include <limits.h>
#include <pthread.h>
#include <stdio.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

pthread_t watekCzcionek;
bool czcionkiWczytywane = false;

void *WczytajKonfiguracjeCzcionek(void *fcInit)
{
    reinterpret_cast<int (*)()>(fcInit)();
    return nullptr;
}

void ZacznijWczytywanieCzcionek()
{
    // Qt's own link to fontconfig finds this copy loaded; when it is missing, Qt says so.
    void *fontconfig = dlopen("libfontconfig.so.1", RTLD_LAZY | RTLD_LOCAL);
    void *fcInit = fontconfig ? dlsym(fontconfig, "FcInit") : nullptr;
    czcionkiWczytywane =
        fcInit && pthread_create(&watekCzcionek, nullptr, WczytajKonfiguracjeCzcionek, fcInit) == 0;
}

void ZaczekajNaCzcionki()
{
    if (czcionkiWczytywane) {
        pthread_join(watekCzcionek, nullptr);
        czcionkiWczytywane = false;
    }
}

bool ZwyklyPlik(const char *sciezka)
{
    // dlopen would wait forever on a FIFO.
    struct stat st;
    return stat(sciezka, &st) == 0 && S_ISREG(st.st_mode);
}

// The module where the package installs it, else beside the starter in its build folder.
bool ZnajdzModul(char (&modul)[PATH_MAX])
{
    char folder[PATH_MAX];
    const ssize_t dlugosc = readlink("/proc/self/exe", folder, sizeof folder - 1);
    if (dlugosc <= 0)
        return false;
    folder[dlugosc] = '\0';
    if (char *ukosnik = strrchr(folder, '/'))
        *ukosnik = '\0';
    const char *const podfoldery[] = {Ustawienia::FolderModulu, "."};
    for (const char *podfolder : podfoldery) {
        const int n = snprintf(modul, sizeof modul, "%s/%s/razarad-program.so", folder, podfolder);
        if (n > 0 && n < static_cast<int>(sizeof modul) && ZwyklyPlik(modul))
            return true;
    }
    return false;
}

} // namespace

int main(int argc, char *argv[])
{
    // Without a thread to spare Qt loads the same when it needs it.
    ZacznijWczytywanieCzcionek();
    char modul[PATH_MAX];
    if (!ZnajdzModul(modul)) {
        fprintf(stderr, "razarad: brak pliku razarad-program.so obok programu ani w %s\n",
                Ustawienia::FolderModulu);
        ZaczekajNaCzcionki();
        return 1;
    }
    void *biblioteka = dlopen(modul, RTLD_LAZY | RTLD_GLOBAL);
    using Program = int (*)(int, char **, void (*)());
    const auto program =
        biblioteka ? reinterpret_cast<Program>(dlsym(biblioteka, "razarad_program")) : nullptr;
    if (!program) {
        fprintf(stderr, "razarad: nie można wczytać programu %s: %s\n", modul, dlerror());
        ZaczekajNaCzcionki();
        return 1;
    }
    const int wynik = program(argc, argv, ZaczekajNaCzcionki);
    ZaczekajNaCzcionki();
    return wynik;
}
