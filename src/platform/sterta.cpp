#include "platform/sterta.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <system_error>

#ifndef MADV_POPULATE_WRITE
#define MADV_POPULATE_WRITE 23 // Linux 5.14; older kernels refuse it and nothing is mapped ahead
#endif

namespace {
// The C library's defaults (set once, they no longer move with the program's largest blocks).
constexpr int ProgPrzycinania = 128 * 1024;
constexpr int ProgMapowania = 128 * 1024;
constexpr int NajwiekszyProgMapowania = 32 * 1024 * 1024;

void PrzygotujStrony(std::uintptr_t poczatek, std::uintptr_t koniec, std::uintptr_t strona)
{
    for (std::uintptr_t dol = poczatek; dol < koniec;) {
        const std::uintptr_t gora = std::min(koniec, dol + 16 * strona);
        // Mapped by the system first; an older kernel refuses, and the main thread maps them as before.
        if (madvise(reinterpret_cast<void *>(dol), gora - dol, MADV_POPULATE_WRITE) != 0)
            return;
        // A page the system has mapped still costs its first reader a fault on a virtual machine; this
        // thread takes it. The byte the main thread may be writing meanwhile is only read.
        for (std::uintptr_t s = dol; s < gora; s += strona)
            (void)__atomic_load_n(reinterpret_cast<const char *>(s), __ATOMIC_RELAXED);
        dol = gora;
    }
}
} // namespace

PrzygotowanieSterty::PrzygotowanieSterty(std::size_t zapas)
{
    // First, so that from here on the heap's end only moves up and every page below it stays mapped.
    // A sanitizer's allocator refuses the setting.
    if (mallopt(M_TRIM_THRESHOLD, INT_MAX) != 1)
        return;
    m_przycinanieWstrzymane = true;
    const auto strona = std::uintptr_t(sysconf(_SC_PAGESIZE));
    if (const std::size_t wolne = mallinfo2().keepcost; wolne < zapas) {
        // One block carved from the top grows it; above the mapping threshold the block would get a
        // mapping of its own instead. Freed, it joins the top again, which now stays.
        mallopt(M_MMAP_THRESHOLD, NajwiekszyProgMapowania);
        void *volatile blok = std::malloc(zapas - wolne + strona);
        std::free(blok);
        mallopt(M_MMAP_THRESHOLD, ProgMapowania);
    }
    // The free top ends at the heap's end; its lower part is what the next requests are carved from.
    const struct mallinfo2 sterta = mallinfo2();
    const auto koniecSterty = reinterpret_cast<std::uintptr_t>(sbrk(0));
    const std::size_t wolne = std::min(sterta.keepcost, sterta.arena);
    if (koniecSterty == std::uintptr_t(-1) || wolne > koniecSterty)
        return;
    const std::uintptr_t poczatek = (koniecSterty - wolne + strona - 1) / strona * strona;
    const std::uintptr_t koniec = std::min<std::uintptr_t>(koniecSterty, poczatek + zapas);
    if (koniec <= poczatek)
        return;
    try {
        m_watek = std::thread(PrzygotujStrony, poczatek, koniec, strona);
    } catch (const std::system_error &) {
        // No thread to spare: the main thread maps its pages itself, as it always did.
    }
}

PrzygotowanieSterty::~PrzygotowanieSterty()
{
    zakoncz();
}

void PrzygotowanieSterty::zakoncz()
{
    if (m_watek.joinable())
        m_watek.join();
    if (m_przycinanieWstrzymane) {
        mallopt(M_TRIM_THRESHOLD, ProgPrzycinania);
        m_przycinanieWstrzymane = false;
    }
}
