/*
 * Holds the one platform object the program works through and builds on it the two helpers that
 * open things for the user. The helpers try the service first and, when it fails, show a message
 * through the same platform, so UstawPlatforme must run before either of them. The pointer is only
 * borrowed: the caller keeps the object alive.
 */
#include "platform/platforma.h"

#include <QFileInfo>
#include <QPointer>
#include <QWidget>
#include <QtGlobal>

namespace {
Platforma *g_platforma = nullptr;

void Informacja(QWidget *rodzic, const QString &tekst)
{
    platforma().Komunikat(rodzic, QStringLiteral("Informacja"), tekst, Przyciski::OK, Ikona::Informacja);
}

} // namespace

Platforma &platforma()
{
    Q_ASSERT_X(g_platforma, "platforma", "no platform set");
    return *g_platforma;
}

void UstawPlatforme(Platforma *p)
{
    g_platforma = p;
}

// Quotes switch grouping on and off and are dropped, even inside a word: `"a b"c d` gives `a bc`
// and `d`. An unclosed quote runs to the end of the line.
QStringList PodzielLiniePolecen(const QString &linia)
{
    QStringList slowa;
    QString slowo;
    bool wCudzyslowie = false;
    // Kept apart from the text of the word, so that `""` yields an empty word while a run of
    // blanks yields none.
    bool jestSlowo = false;
    for (const QChar z : linia) {
        if (z == QLatin1Char('"')) {
            wCudzyslowie = !wCudzyslowie;
            jestSlowo = true;
        } else if (z.isSpace() && !wCudzyslowie) {
            if (jestSlowo)
                slowa.append(slowo);
            slowo.clear();
            jestSlowo = false;
        } else {
            slowo.append(z);
            jestSlowo = true;
        }
    }
    if (jestSlowo)
        slowa.append(slowo);
    return slowa;
}

void UruchomTowarzysza(QWidget *rodzic, const QString &liniaPolecen)
{
    if (platforma().UruchomProgram(liniaPolecen))
        return;
    // An empty command line has no first word; value(0) then gives an empty name instead of
    // failing.
    const QString program = PodzielLiniePolecen(liniaPolecen).value(0);
    if (program.compare(QLatin1String(LiniaKalkulatoraWindows), Qt::CaseInsensitive) == 0) {
        Informacja(rodzic, QStringLiteral("Nie znaleziono kalkulatora.\rZainstaluj jeden z programów: %1.")
                               .arg(ProgramyKalkulatora.join(QStringLiteral(", "))));
        return;
    }
    Informacja(rodzic, QStringLiteral("Nie można uruchomić programu „%1”.\rNie ma go w folderze programu, "
                                      "w folderze danych ani w ścieżce PATH.")
                           .arg(program));
}

void OtworzDokument(QWidget *rodzic, const QString &sciezka, const QString &opis)
{
    if (!QFileInfo(sciezka).isFile()) {
        // Both texts go into one arg() call, so a "%2" inside the description or the path is not
        // taken for a placeholder.
        Informacja(rodzic, QStringLiteral("Nie znaleziono %1:\r%2").arg(opis, sciezka));
        return;
    }
    const QString przegladarka =
        QFileInfo(sciezka).suffix().compare(QLatin1String("pdf"), Qt::CaseInsensitive) == 0
            ? QStringLiteral("przeglądarkę plików PDF")
            : QStringLiteral("program do plików tego rodzaju");
    // The handler may give up after this returns; the window may be gone by then.
    const QPointer<QWidget> okno(rodzic);
    // The texts are captured by value because this handler can run after the function has
    // returned.
    platforma().OtworzAdres(sciezka, [okno, sciezka, opis, przegladarka] {
        Informacja(okno, QStringLiteral("Nie można otworzyć %1:\r%2\rŻaden program tego nie potrafi: "
                                        "zainstaluj %3 albo otwórz ten plik samodzielnie.")
                             .arg(opis, sciezka, przegladarka));
    });
}
