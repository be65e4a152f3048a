// Median time of one Timer1Timer tick with all 500 memory rows filled.
#include "okno_testowe.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>
#include <cstdio>

int main(int argc, char *argv[])
{
    // Must be set before QApplication is constructed, which is when the platform plugin is chosen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplikacja(argc, argv);
    OknoTestowe t;
    Todsetki_f &okno = t.uruchom();
    // The ticks are called by hand; the timer's own would mix with them.
    okno.Timer1->stop();
    for (int w = 1; w <= 500; ++w) {
        okno.pam.ustawKomorke(0, w, QString::number(w));
        okno.pam.ustawKomorke(1, w, QStringLiteral("   1234.56"));
        okno.pam.ustawKomorke(4, w, QStringLiteral("     78.90"));
    }
    // An unmeasured tick, so that the first display of the new rows does not count.
    okno.Timer1Timer();
    std::vector<qint64> czasy;
    // With 2001 samples the median is element 1000, with 1000 on either side, and the 90th
    // percentile is element 1800.
    for (int i = 0; i < 2001; ++i) {
        QElapsedTimer zegar;
        zegar.start();
        okno.Timer1Timer();
        czasy.push_back(zegar.nsecsElapsed());
    }
    std::sort(czasy.begin(), czasy.end());
    std::printf("Timer1Timer, 500 rows: median %.1f us, 90th percentile %.1f us (%zu ticks)\n",
                czasy[czasy.size() / 2] / 1000.0, czasy[czasy.size() * 9 / 10] / 1000.0, czasy.size());
    return 0;
}
