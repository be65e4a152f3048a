#include "platform/sterta.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <system_error>
#include <vector>

#ifndef MADV_POPULATE_WRITE
#define MADV_POPULATE_WRITE 23 // Linux 5.14; older kernels refuse it and nothing is mapped ahead
#endif

#if defined(__SANITIZE_ADDRESS__)
#define STERTA_Z_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define STERTA_Z_ASAN 1
#endif
#endif

namespace {
// Under the C library's threshold for blocks of their own mapping, so taken from the heap.
constexpr std::size_t Blok = 64 * 1024;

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

PrzygotowanieSterty::PrzygotowanieSterty([[maybe_unused]] std::size_t zapas)
{
#ifndef STERTA_Z_ASAN
    std::vector<void *> bloki;
    bloki.reserve((zapas + Blok - 1) / Blok);
    for (std::size_t wziete = 0; wziete < zapas; wziete += Blok) {
        if (void *blok = std::malloc(Blok))
            bloki.push_back(blok);
    }
    if (bloki.empty())
        return;
    const auto [najnizszy, najwyzszy] = std::minmax_element(bloki.begin(), bloki.end(), std::less<void *>());
    m_zapora = *najwyzszy;
    const auto od = reinterpret_cast<std::uintptr_t>(*najnizszy);
    const auto doZapory = reinterpret_cast<std::uintptr_t>(m_zapora);
    for (void *blok : bloki) {
        if (blok != m_zapora)
            std::free(blok);
    }
    // Blocks found in the heap's scattered free room: nothing one range could prepare.
    if (doZapory - od > 2 * zapas)
        return;
    const auto strona = std::uintptr_t(sysconf(_SC_PAGESIZE));
    m_strony = {(od + strona - 1) / strona * strona, doZapory / strona * strona};
    if (m_strony.second <= m_strony.first)
        return;
    try {
        m_watek = std::thread(PrzygotujStrony, m_strony.first, m_strony.second, strona);
    } catch (const std::system_error &) {
        // No thread to spare: the main thread maps its pages itself, as it always did.
    }
#endif
}

PrzygotowanieSterty::~PrzygotowanieSterty()
{
    zakoncz();
}

void PrzygotowanieSterty::zakoncz()
{
    if (m_watek.joinable())
        m_watek.join();
    std::free(m_zapora);
    m_zapora = nullptr;
}
