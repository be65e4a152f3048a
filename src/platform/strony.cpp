/*
 * Walks the range in blocks of sixteen pages, asks the kernel to map each block writable, then
 * reads one byte from each of its pages. The first refused block ends the whole walk.
 */
#include "platform/strony.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>

#ifndef MADV_POPULATE_WRITE
#define MADV_POPULATE_WRITE 23
#endif

void PrzygotujStrony(std::uintptr_t od, std::uintptr_t doAdresu, bool odKonca)
{
    if (doAdresu <= od)
        return;
    const auto strona = std::uintptr_t(sysconf(_SC_PAGESIZE));
    const std::uintptr_t krok = 16 * strona;
    const std::uintptr_t poczatek = od / strona * strona;
    const auto przygotuj = [&](std::uintptr_t dol, std::uintptr_t gora) {
        if (madvise(reinterpret_cast<void *>(dol), gora - dol, MADV_POPULATE_WRITE) != 0)
            return false;
        // The first page can begin before od, and max keeps that read inside the caller's range.
        for (std::uintptr_t s = dol; s < gora; s += strona)
            (void)__atomic_load_n(reinterpret_cast<const char *>(std::max(s, od)), __ATOMIC_RELAXED);
        return true;
    };
    if (odKonca) {
        for (std::uintptr_t gora = doAdresu; gora > poczatek;) {
            // Aligned down, since madvise needs a page-aligned start. With 4096-byte pages,
            // poczatek 0 and gora 70000, 4464 becomes 4096, and the next block runs from 0 to
            // 4096.
            const std::uintptr_t dol = gora - poczatek > krok ? (gora - krok) / strona * strona : poczatek;
            if (!przygotuj(dol, gora))
                return;
            gora = dol;
        }
    } else {
        for (std::uintptr_t dol = poczatek; dol < doAdresu;) {
            const std::uintptr_t gora = std::min(doAdresu, dol + krok);
            if (!przygotuj(dol, gora))
                return;
            dol = gora;
        }
    }
}
