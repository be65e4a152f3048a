// Building the main window and drawing its first frame take about a megabyte and a half of fresh heap
// on the main thread, and on a virtual machine the first touch of each fresh page stops the thread for
// a slow fault (about 10 µs on the test machines, a few hundred pages in all). Before the window is
// built, that much heap is taken in blocks and given back at once, all but the highest block, and a
// second thread has the pages below it mapped and reads one byte of each, so that the main thread finds
// them ready when its next requests are carved from them. Reading leaves the contents as they are, and
// the block kept is what holds those pages in the heap meanwhile: the heap only ever gives memory back
// from its end. `zakoncz` waits for the thread and gives that block back too.
#pragma once

#include <cstddef>
#include <cstdint>
#include <thread>
#include <utility>

class PrzygotowanieSterty
{
public:
    // Made on the thread that goes on to use the heap (the main one), whose heap it is. Under
    // AddressSanitizer, whose allocator keeps guard zones between blocks, nothing is done.
    explicit PrzygotowanieSterty(std::size_t zapas);
    ~PrzygotowanieSterty(); // as `zakoncz`
    PrzygotowanieSterty(const PrzygotowanieSterty &) = delete;
    PrzygotowanieSterty &operator=(const PrzygotowanieSterty &) = delete;
    bool rozpoczete() const { return m_watek.joinable(); }
    std::pair<std::uintptr_t, std::uintptr_t> strony() const { return m_strony; } // [from, to)
    void zakoncz();

private:
    std::thread m_watek;
    void *m_zapora = nullptr;
    std::pair<std::uintptr_t, std::uintptr_t> m_strony;
};
