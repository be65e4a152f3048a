#include "platform/bufor_okna.h"

#include <QBackingStore>
#include <QEvent>
#include <QImage>
#include <QTimer>
#include <QWidget>

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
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
    const auto dane = reinterpret_cast<std::uintptr_t>(obraz->constBits());
    const auto poczatek = dane / strona * strona;
    const auto koniec = dane + std::uintptr_t(obraz->sizeInBytes());
    if (koniec <= dane)
        return;
    m_okno = okno;
    okno->installEventFilter(this);
    try {
        m_watek = std::thread([dane, poczatek, koniec, strona] {
            const std::uintptr_t krok = 16 * strona;
            for (std::uintptr_t gora = koniec; gora > poczatek;) {
                const std::uintptr_t dol =
                    gora - poczatek > krok ? (gora - krok) / strona * strona : poczatek;
                if (madvise(reinterpret_cast<void *>(dol), gora - dol, MADV_POPULATE_WRITE) != 0)
                    return; // an older kernel: the paint maps the rest
                for (std::uintptr_t s = dol; s < gora; s += strona) // a byte of the buffer on each page
                    (void)__atomic_load_n(reinterpret_cast<const char *>(std::max(s, dane)),
                                          __ATOMIC_RELAXED);
                gora = dol;
            }
        });
    } catch (const std::system_error &) {
        // No thread to spare: the paint maps the pages itself, as it always did.
    }
}

PrzygotowanieBuforaOkna::~PrzygotowanieBuforaOkna()
{
    zaczekaj();
}

void PrzygotowanieBuforaOkna::zaczekaj()
{
    if (m_watek.joinable())
        m_watek.join();
    if (m_okno)
        m_okno->removeEventFilter(this);
    m_okno = nullptr;
}

bool PrzygotowanieBuforaOkna::eventFilter(QObject *obiekt, QEvent *zdarzenie)
{
    // Sent before Qt makes the buffer anew at another size, or lets it go with the window.
    if (obiekt == m_okno && (zdarzenie->type() == QEvent::Resize || zdarzenie->type() == QEvent::Hide))
        zaczekaj();
    return false;
}

PoPierwszejKlatce::PoPierwszejKlatce(QWidget *okno, std::function<void()> co)
    : m_okno(okno), m_co(std::move(co))
{
    okno->installEventFilter(this);
}

PoPierwszejKlatce::~PoPierwszejKlatce()
{
    if (m_okno)
        m_okno->removeEventFilter(this);
}

bool PoPierwszejKlatce::eventFilter(QObject *obiekt, QEvent *zdarzenie)
{
    if (obiekt == m_okno && zdarzenie->type() == QEvent::Paint) {
        m_okno->removeEventFilter(this);
        m_okno = nullptr;
        // The window's own paint event comes first; its children and the flush follow in the same pass.
        QTimer::singleShot(0, this, [this] { m_co(); });
    }
    return false;
}
