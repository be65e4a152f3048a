/* czas_startu [-s settle_ms] [-i idle_s] program [args...]
 * Starts the program and prints one line: milliseconds from fork to the MapNotify of its first
 * top-level window, VmRSS and VmHWM in KiB after settle_ms more, CPU % over idle_s seconds (-1 when
 * idle_s is 0), and milliseconds from fork to the first drawing into that window (its first frame;
 * -1 when none came within settle_ms). Then ends the program with SIGKILL. Needs DISPLAY (Xvfb, no
 * window manager) with the DAMAGE extension. */
#define _GNU_SOURCE
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static double teraz_ms(void)
{
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

static long pole_statusu(pid_t pid, const char *nazwa)
{
    char sciezka[64], wiersz[256];
    snprintf(sciezka, sizeof sciezka, "/proc/%d/status", (int)pid);
    FILE *f = fopen(sciezka, "r");
    long wartosc = -1;
    if (!f)
        return -1;
    while (fgets(wiersz, sizeof wiersz, f))
        if (strncmp(wiersz, nazwa, strlen(nazwa)) == 0)
            wartosc = atol(wiersz + strlen(nazwa) + 1);
    fclose(f);
    return wartosc;
}

static long takty_cpu(pid_t pid)
{
    char sciezka[64], bufor[2048];
    snprintf(sciezka, sizeof sciezka, "/proc/%d/stat", (int)pid);
    FILE *f = fopen(sciezka, "r");
    if (!f)
        return -1;
    size_t n = fread(bufor, 1, sizeof bufor - 1, f);
    fclose(f);
    bufor[n] = 0;
    char *p = strrchr(bufor, ')'); /* the command name may hold spaces */
    if (!p)
        return -1;
    unsigned long utime = 0, stime = 0;
    /* after ')': state ppid pgrp session tty tpgid flags minflt cminflt majflt cmajflt utime stime */
    if (sscanf(p + 2, "%*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %lu %lu", &utime, &stime) != 2)
        return -1;
    return (long)(utime + stime);
}

int main(int argc, char *argv[])
{
    int uspokojenie_ms = 1000, bezczynnosc_s = 0, opt;
    while ((opt = getopt(argc, argv, "+s:i:")) != -1) {
        if (opt == 's')
            uspokojenie_ms = atoi(optarg);
        else if (opt == 'i')
            bezczynnosc_s = atoi(optarg);
        else
            return 2;
    }
    if (optind >= argc) {
        fprintf(stderr, "usage: %s [-s settle_ms] [-i idle_s] program [args...]\n", argv[0]);
        return 2;
    }
    Display *ekran = XOpenDisplay(NULL);
    if (!ekran) {
        fprintf(stderr, "cannot open display\n");
        return 2;
    }
    int zdarzenieDamage, bladDamage;
    if (!XDamageQueryExtension(ekran, &zdarzenieDamage, &bladDamage)) {
        fprintf(stderr, "the display has no DAMAGE extension\n");
        return 2;
    }
    Window korzen = DefaultRootWindow(ekran);
    XSelectInput(ekran, korzen, SubstructureNotifyMask);
    XSync(ekran, False);

    double t0 = teraz_ms();
    pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[optind], argv + optind);
        _exit(127);
    }
    /* Damage is watched on every big top-level window from its creation, so that a first frame drawn
     * right after the map is not missed; the one that is mapped first is the one timed. */
    Window okno = 0;
    double zmapowane = -1, narysowane = -1, koniec = -1;
    while (narysowane < 0) {
        if (!XPending(ekran)) {
            int czekaj = 30000;
            if (zmapowane >= 0) {
                czekaj = (int)(koniec - teraz_ms());
                if (czekaj <= 0)
                    break;
            }
            struct pollfd p = {ConnectionNumber(ekran), POLLIN, 0};
            if (poll(&p, 1, czekaj) < 0 || waitpid(pid, NULL, WNOHANG) == pid)
                break;
            if (!(p.revents & POLLIN) && zmapowane < 0)
                break;
            continue;
        }
        XEvent z;
        XNextEvent(ekran, &z);
        if (z.type == CreateNotify && !z.xcreatewindow.override_redirect && z.xcreatewindow.parent == korzen &&
            z.xcreatewindow.width >= 100 && z.xcreatewindow.height >= 100) {
            XDamageCreate(ekran, z.xcreatewindow.window, XDamageReportNonEmpty);
        } else if (z.type == MapNotify && zmapowane < 0 && !z.xmap.override_redirect && z.xmap.event == korzen) {
            XWindowAttributes a;
            /* skip tiny helper windows; the main window is the first big one */
            if (XGetWindowAttributes(ekran, z.xmap.window, &a) && a.width >= 100 && a.height >= 100) {
                zmapowane = teraz_ms() - t0;
                okno = z.xmap.window;
                koniec = teraz_ms() + uspokojenie_ms;
            }
        } else if (z.type == zdarzenieDamage + XDamageNotify) {
            const XDamageNotifyEvent *d = (const XDamageNotifyEvent *)&z;
            if (zmapowane >= 0 && d->drawable == okno)
                narysowane = teraz_ms() - t0;
        }
    }
    if (zmapowane < 0) {
        fprintf(stderr, "no window was mapped\n");
        kill(pid, SIGKILL);
        waitpid(pid, NULL, 0);
        return 1;
    }
    usleep((useconds_t)uspokojenie_ms * 1000);
    long rss = pole_statusu(pid, "VmRSS:"), hwm = pole_statusu(pid, "VmHWM:");
    double cpu = -1;
    if (bezczynnosc_s > 0) {
        long przed = takty_cpu(pid);
        double tp = teraz_ms();
        sleep((unsigned)bezczynnosc_s);
        long po = takty_cpu(pid);
        cpu = 100.0 * (double)(po - przed) / (double)sysconf(_SC_CLK_TCK) / ((teraz_ms() - tp) / 1e3);
    }
    printf("%.1f %ld %ld %.2f %.1f\n", zmapowane, rss, hwm, cpu, narysowane);
    kill(pid, SIGKILL);
    waitpid(pid, NULL, 0);
    XCloseDisplay(ekran);
    return 0;
}
