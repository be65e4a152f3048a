// A window's first frame is drawn into a fresh pixel buffer of a few megabytes, whose pages the system
// maps one at a time as the drawing first touches them: on a virtual machine, where each of those
// faults is slow, that was a fifth of the first paint. Once the window is shown, the buffer is made at
// the window's size and a second thread has the system map its pages in a few calls, from the bottom
// up, while the main thread draws from the top. Mapping leaves the contents as they are, so a page the
// two reach at once is simply mapped by whichever comes first.
#pragma once

#include <thread>

class QWidget;

class PrzygotowanieBuforaOkna
{
public:
    // `okno` is a shown top-level window; for any other, or a buffer that is not plain memory,
    // nothing is done.
    explicit PrzygotowanieBuforaOkna(QWidget *okno);
    ~PrzygotowanieBuforaOkna();
    PrzygotowanieBuforaOkna(const PrzygotowanieBuforaOkna &) = delete;
    PrzygotowanieBuforaOkna &operator=(const PrzygotowanieBuforaOkna &) = delete;
    bool rozpoczete() const { return m_watek.joinable(); }

private:
    std::thread m_watek;
};
