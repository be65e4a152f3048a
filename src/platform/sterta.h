// Building the main window and drawing its first frame take about a megabyte and a half of fresh heap
// on the main thread, and on a virtual machine the first touch of each fresh page stops the thread for
// a slow fault (about 10 µs on the test machines, a few hundred pages in all). Before the window is
// built, the heap's free top is grown to the given size in one step and a second thread has its pages
// mapped and reads one byte of each, so that the main thread finds them ready. Reading leaves the
// contents as they are. Trimming the heap is held off meanwhile, so that no page the thread reads is
// given back under it; `zakoncz` waits for the thread and lets the heap trim again.
#pragma once

#include <cstddef>
#include <thread>

class PrzygotowanieSterty
{
public:
    // With an allocator other than the C library's (a sanitizer's), nothing is done.
    explicit PrzygotowanieSterty(std::size_t zapas);
    ~PrzygotowanieSterty(); // as `zakoncz`
    PrzygotowanieSterty(const PrzygotowanieSterty &) = delete;
    PrzygotowanieSterty &operator=(const PrzygotowanieSterty &) = delete;
    bool rozpoczete() const { return m_watek.joinable(); }
    void zakoncz();

private:
    std::thread m_watek;
    bool m_przycinanieWstrzymane = false;
};
