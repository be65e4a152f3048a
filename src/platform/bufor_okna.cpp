#include "platform/bufor_okna.h"

#include <QBackingStore>
#include <QImage>
#include <QWidget>

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <system_error>

#ifndef MADV_POPULATE_WRITE
#define MADV_POPULATE_WRITE 23 // Linux 5.14; older kernels refuse it and nothing is mapped ahead
#endif

PrzygotowanieBuforaOkna::PrzygotowanieBuforaOkna(QWidget *okno)
{
    if (!okno || !okno->isWindow() || !okno->isVisible())
        return;
    QBackingStore *bufor = okno->backingStore();
    if (!bufor)
        return;
    // The size Qt gives it before the first paint; that paint then finds it made.
    bufor->resize(okno->size());
    QPaintDevice *urzadzenie = bufor->paintDevice();
    if (!urzadzenie || urzadzenie->devType() != QInternal::Image)
        return;
    const auto *obraz = static_cast<const QImage *>(urzadzenie);
    const auto strona = std::uintptr_t(sysconf(_SC_PAGESIZE));
    const auto poczatek = reinterpret_cast<std::uintptr_t>(obraz->constBits()) / strona * strona;
    const auto koniec =
        reinterpret_cast<std::uintptr_t>(obraz->constBits()) + std::uintptr_t(obraz->sizeInBytes());
    if (koniec <= poczatek)
        return;
    try {
        m_watek = std::thread([poczatek, koniec, strona] {
            const std::uintptr_t krok = 16 * strona;
            for (std::uintptr_t gora = koniec; gora > poczatek;) {
                const std::uintptr_t dol =
                    gora - poczatek > krok ? (gora - krok) / strona * strona : poczatek;
                if (madvise(reinterpret_cast<void *>(dol), gora - dol, MADV_POPULATE_WRITE) != 0)
                    return; // an older kernel, or the window already gone: the paint maps the rest
                gora = dol;
            }
        });
    } catch (const std::system_error &) {
        // No thread to spare: the paint maps the pages itself, as it always did.
    }
}

PrzygotowanieBuforaOkna::~PrzygotowanieBuforaOkna()
{
    if (m_watek.joinable())
        m_watek.join();
}
