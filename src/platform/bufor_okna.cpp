#include "platform/bufor_okna.h"

#include "platform/strony.h"

#include <QBackingStore>
#include <QEvent>
#include <QImage>
#include <QTimer>
#include <QWidget>

#include <cstdint>
#include <system_error>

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
    const auto od = reinterpret_cast<std::uintptr_t>(obraz->constBits());
    const auto doAdresu = od + std::uintptr_t(obraz->sizeInBytes());
    if (doAdresu <= od)
        return;
    m_okno = okno;
    okno->installEventFilter(this);
    try {
        // From the bottom up, while the paint goes from the top down.
        m_watek = std::thread(PrzygotujStrony, od, doAdresu, true);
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
