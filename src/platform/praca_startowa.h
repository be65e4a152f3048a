// Work Qt would otherwise do on the main thread while the first window is built, done beforehand on
// the second core, while QApplication starts up: the steps run one after another on one thread, so
// that the main thread keeps a core to itself (with a thread for each step, three threads shared the
// two cores of a test machine and the first frame came 2-4 % later).
#pragma once

#include <functional>
#include <thread>
#include <vector>

class PracaStartowa
{
public:
    // Before QApplication or after it. With no steps nothing is started.
    explicit PracaStartowa(std::vector<std::function<void()>> kroki);
    ~PracaStartowa(); // waits for the steps
    PracaStartowa(const PracaStartowa &) = delete;
    PracaStartowa &operator=(const PracaStartowa &) = delete;
    bool rozpoczeta() const { return m_watek.joinable(); }
    void zaczekaj();

private:
    std::thread m_watek;
};
