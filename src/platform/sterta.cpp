#include "platform/sterta.h"

#include "platform/strony.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <system_error>
#include <vector>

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
        m_watek = std::thread(PrzygotujStrony, m_strony.first, m_strony.second, false);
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
