// A window's first frame is drawn into a fresh pixel buffer of a few megabytes, whose pages the system
// maps one at a time as the drawing first touches them: on a virtual machine, where each of those
// faults is slow, that was a fifth of the first paint. Once the window is shown, the buffer is made at
// the window's size and a second thread has the system map its pages in a few calls, from the bottom
// up, and reads one byte of each (a mapped page still costs its first reader a fault there), while the
// main thread draws from the top. Neither leaves the contents changed, so a page the two reach at once
// is simply mapped by whichever comes first. Before the window is resized or hidden, which may free
// the buffer, the thread is waited for.
#pragma once

#include <QObject>
#include <QPointer>

#include <functional>
#include <thread>

class QWidget;

class PrzygotowanieBuforaOkna : public QObject
{
public:
    // `okno` is a shown top-level window; for any other, or a buffer that is not plain memory,
    // nothing is done.
    explicit PrzygotowanieBuforaOkna(QWidget *okno);
    ~PrzygotowanieBuforaOkna() override;
    bool rozpoczete() const { return m_watek.joinable(); }

protected:
    bool eventFilter(QObject *obiekt, QEvent *zdarzenie) override;

private:
    void zaczekaj();

    QPointer<QWidget> m_okno;
    std::thread m_watek;
};

// Runs `co` once, when the window's first paint is done and its frame sent to the screen; gone before
// that, it runs nothing.
class PoPierwszejKlatce : public QObject
{
public:
    PoPierwszejKlatce(QWidget *okno, std::function<void()> co);
    ~PoPierwszejKlatce() override;

protected:
    bool eventFilter(QObject *obiekt, QEvent *zdarzenie) override;

private:
    QPointer<QWidget> m_okno;
    std::function<void()> m_co;
};
