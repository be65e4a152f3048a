/*
 * Plays a script of user actions against the running program, one line per timer tick, so that the
 * event loop can process the effects in between. The function at the end reads the file and
 * creates a SkryptTestowy, whose krok picks the next line, waits for a window or message box if
 * the line asks for it, and passes other actions to wykonaj. Controls are found by object name
 * through Okna, Okno and Kontrolka. A failure ends the process at once through porazka, while
 * reaching the end of the script leaves the program running.
 */
#include "app/skrypt_testowy.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QTableWidget>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <unistd.h>

namespace {

constexpr int CzasCzekaniaMs = 10000;
// Serves both as the pause between steps and as the polling interval, so a wait of 10000 ms makes
// at most about 500 attempts.
constexpr int OdstepMs = 20;

void Wypisz(const QString &tekst)
{
    std::fprintf(stderr, "skrypt testowy: %s\n", tekst.toLocal8Bit().constData());
    // Flushed at once because the process may end through _exit, which does not flush stdio
    // buffers.
    std::fflush(stderr);
}

// The windows to search: the visible ones, the main window (the first made) first.
QList<QWidget *> Okna()
{
    QList<QWidget *> okna;
    const auto wszystkie = QApplication::topLevelWidgets();
    for (QWidget *okno : wszystkie)
        if (okno->isVisible())
            okno->inherits("QMainWindow") ? okna.prepend(okno) : okna.append(okno);
    return okna;
}

// A hidden window counts as missing: czekaj goes on waiting for it, while zamknij fails.
QWidget *Okno(const QString &nazwa)
{
    const auto okna = Okna();
    for (QWidget *okno : okna)
        if (okno->objectName() == nazwa)
            return okno;
    return nullptr;
}

// A control named NAME or WINDOW/NAME: a widget or a menu action.
QObject *Kontrolka(const QString &nazwa)
{
    const qsizetype ukosnik = nazwa.indexOf(QLatin1Char('/'));
    const QString okno = ukosnik < 0 ? QString() : nazwa.left(ukosnik);
    // With no slash ukosnik is -1, so mid(0) takes the whole name. "Trekompensata_f/sb1" has its
    // slash at 15 and splits into the window and "sb1"; the window part matters because several
    // windows have an sb1.
    const QString kontrolka = nazwa.mid(ukosnik + 1);
    const auto okna = Okna();
    for (QWidget *w : okna) {
        if (!okno.isEmpty() && w->objectName() != okno)
            continue;
        // Within one window a widget wins over a menu action of the same name.
        if (QWidget *znaleziony = w->findChild<QWidget *>(kontrolka))
            return znaleziony;
        if (QAction *akcja = w->findChild<QAction *>(kontrolka))
            return akcja;
    }
    return nullptr;
}

class SkryptTestowy : public QObject
{
public:
    explicit SkryptTestowy(QStringList wiersze) : m_wiersze(std::move(wiersze))
    {
        // A zero timer fires only once an event loop runs, so the script may be created before the
        // program enters its loop.
        QTimer::singleShot(0, this, [this] { krok(); });
    }

private:
    [[noreturn]] void porazka(const QString &powod)
    {
        Wypisz(QStringLiteral("BŁĄD w wierszu %1 (%2): %3").arg(m_biezacy + 1).arg(m_wiersze.at(m_biezacy), powod));
        ::_exit(3);
    }

    void nastepny(int poMs)
    {
        QTimer::singleShot(poMs, this, [this] { krok(); });
    }

    // A condition waited for: the next step once it holds, a failure after CzasCzekaniaMs.
    bool doczekaj(bool spelniony)
    {
        if (spelniony) {
            // Invalidated so that the next wait gets its own full time limit.
            m_czekanie.invalidate();
            return true;
        }
        if (!m_czekanie.isValid())
            m_czekanie.start();
        else if (m_czekanie.elapsed() > CzasCzekaniaMs)
            porazka(QStringLiteral("nie doczekano się"));
        // m_nr has not moved yet, so the next step tries the same line again.
        nastepny(OdstepMs);
        return false;
    }

    void krok()
    {
        while (m_nr < m_wiersze.size() &&
               (m_wiersze.at(m_nr).trimmed().isEmpty() || m_wiersze.at(m_nr).trimmed().startsWith('#')))
            ++m_nr;
        if (m_nr >= m_wiersze.size()) {
            Wypisz(QStringLiteral("koniec skryptu"));
            return;
        }
        m_biezacy = m_nr;
        // "wpisz kwota 100.00" splits into "wpisz", "kwota" and "100.00". Empty sections are not
        // skipped, so two spaces after the action would leave nazwa empty.
        const QString wiersz = m_wiersze.at(m_nr).trimmed();
        const QString akcja = wiersz.section(QLatin1Char(' '), 0, 0);
        const QString nazwa = wiersz.section(QLatin1Char(' '), 1, 1);
        const QString reszta = wiersz.section(QLatin1Char(' '), 2);

        if (akcja == QLatin1String("czekaj")) {
            QWidget *okno = Okno(nazwa);
            // windowHandle() is null until the native window exists, hence the check before
            // isExposed().
            if (!doczekaj(okno && okno->windowHandle() && okno->windowHandle()->isExposed()))
                return;
        } else if (akcja == QLatin1String("odpowiedz")) {
            auto *pytanie = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            QAbstractButton *przycisk = nullptr;
            if (pytanie) {
                const auto przyciski = pytanie->buttons();
                for (QAbstractButton *p : przyciski)
                    if (p->text().remove(QLatin1Char('&')) == nazwa)
                        przycisk = p;
            }
            if (!doczekaj(przycisk))
                return;
            // The question's text is logged before the click, because the box may be gone
            // afterwards. The next step is queued first too, since the code that resumes after the
            // answer may open another box.
            Wypisz(wiersz + QStringLiteral(" (na: ") + pytanie->text() + QLatin1Char(')'));
            ++m_nr;
            nastepny(OdstepMs);
            przycisk->click();
            return;
        }
        Wypisz(wiersz);
        // The next step is due before this one runs: an action may open a modal window, whose own
        // event loop then runs the steps that answer it.
        ++m_nr;
        nastepny(OdstepMs);
        wykonaj(akcja, nazwa, reszta);
    }

    void wykonaj(const QString &akcja, const QString &nazwa, const QString &reszta)
    {
        if (akcja == QLatin1String("czekaj"))
            return;
        // Handled before the control lookup because the name here is a window's.
        if (akcja == QLatin1String("zamknij")) {
            QWidget *okno = Okno(nazwa);
            if (!okno)
                porazka(QStringLiteral("brak takiego okna"));
            okno->close();
            return;
        }
        QObject *obiekt = Kontrolka(nazwa);
        if (!obiekt)
            porazka(QStringLiteral("brak takiej kontrolki w widocznych oknach"));
        if (akcja == QLatin1String("wpisz")) {
            if (auto *lista = qobject_cast<QComboBox *>(obiekt)) {
                // findText looks for the exact text, including case; other text is accepted only
                // by an editable list.
                const int pozycja = lista->findText(reszta);
                if (pozycja >= 0)
                    lista->setCurrentIndex(pozycja);
                else if (lista->isEditable())
                    lista->setEditText(reszta);
                else
                    porazka(QStringLiteral("nie ma takiej pozycji na liście"));
                return;
            }
            auto *pole = qobject_cast<QLineEdit *>(obiekt);
            if (!pole)
                porazka(QStringLiteral("to nie jest pole edycji"));
            // setText emits textChanged, so dependent fields recalculate, but no key events are
            // sent and key filters do not see the text.
            pole->setText(reszta);
        } else if (akcja == QLatin1String("komorka")) {
            auto *siatka = qobject_cast<QTableWidget *>(obiekt);
            bool kolumnaOk = false, wierszOk = false;
            // The script gives the column before the row, while the table's own calls take the row
            // first: "2 0 150.00" puts "150.00" in column 2 of row 0.
            const int kolumna = reszta.section(QLatin1Char(' '), 0, 0).toInt(&kolumnaOk);
            const int w = reszta.section(QLatin1Char(' '), 1, 1).toInt(&wierszOk);
            if (!siatka || !kolumnaOk || !wierszOk || kolumna < 0 || w < 0 || kolumna >= siatka->columnCount() ||
                w >= siatka->rowCount())
                porazka(QStringLiteral("to nie jest siatka albo komórka leży poza nią"));
            const QString tekst = reszta.section(QLatin1Char(' '), 2);
            // A cell never filled has no item, so one is created and the table takes ownership of
            // it.
            if (QTableWidgetItem *komorka = siatka->item(w, kolumna))
                komorka->setText(tekst);
            else
                siatka->setItem(w, kolumna, new QTableWidgetItem(tekst));
        } else if (akcja == QLatin1String("nacisnij")) {
            if (auto *przycisk = qobject_cast<QAbstractButton *>(obiekt))
                przycisk->click();
            else if (auto *pozycja = qobject_cast<QAction *>(obiekt))
                pozycja->trigger();
            else
                porazka(QStringLiteral("to nie jest przycisk ani pozycja menu"));
        } else if (akcja == QLatin1String("sprawdz")) {
            QString tekst;
            if (auto *pole = qobject_cast<QLineEdit *>(obiekt))
                tekst = pole->text();
            else if (auto *etykieta = qobject_cast<QLabel *>(obiekt))
                tekst = etykieta->text();
            else
                porazka(QStringLiteral("to nie jest pole edycji ani etykieta"));
            // Compared once, without waiting; a result that appears later needs a czekaj or
            // odpowiedz line before this one.
            if (tekst.trimmed() != reszta.trimmed())
                porazka(QStringLiteral("jest „%1”").arg(tekst));
        } else {
            // Reached only if the name matched a control; otherwise an unknown action is reported
            // as a missing control.
            porazka(QStringLiteral("nieznana akcja"));
        }
    }

    QStringList m_wiersze;
    qsizetype m_nr = 0;      // the next line
    qsizetype m_biezacy = 0; // the line being run, named by a failure
    // Valid only while a wait is in progress.
    QElapsedTimer m_czekanie;
};

} // namespace

void UruchomSkryptTestowyZeSrodowiska()
{
    const QString plik = qEnvironmentVariable(ZmiennaSkryptuTestowego);
    if (plik.isEmpty())
        return;
    QFile f(plik);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
        Wypisz(QStringLiteral("nie można przeczytać %1: %2").arg(plik, f.errorString()));
        ::_exit(3);
    }
    // A final newline yields an empty last line, which krok skips.
    const QStringList wiersze = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    new SkryptTestowy(wiersze); // lives as long as the program
}
