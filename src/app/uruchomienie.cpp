#include "app/uruchomienie.h"

#include "app/okna.h"
#include "app/razarad.h"
#include "app/styl_programu.h"
#include "grafika/obrazy.h"
#include "platform/bufor_okna.h"
#include "platform/czcionki_zastepcze.h"
#include "platform/magistrala_sesji.h"
#include "platform/platforma_qt.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <csignal>

void PrzygotujProces()
{
    std::signal(SIGXFSZ, SIG_IGN);
}

int UruchomProgram(int argc, char *argv[])
{
    PrzygotujProces();
    // The session bus: the window asks for it while it is built (screen readers, the menu bar). Begun
    // before fontconfig's thread, the first frame came 1-4 % sooner side by side (three runs).
    const LaczenieZMagistralaSesji magistrala(ZadanaPlatforma(argc, argv));
    // fontconfig's part of the font database, on the second core while QApplication starts up.
    WczytywanieCzcionek czcionki;
    QApplication aplikacja(argc, argv);
    QApplication::setApplicationName(QStringLiteral("razarad"));
    QApplication::setWindowIcon(IkonaProgramu());
    UstawStylProgramu();

    // Qt's own texts (Tak, Nie, Anuluj, the dialogs) in Polish.
    QTranslator tlumaczenie;
    if (tlumaczenie.load(QLocale(QLocale::Polish, QLocale::Poland), QStringLiteral("qtbase"),
                         QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&tlumaczenie);

    UstawCzcionkiZastepcze();

    PlatformaQt platformaQt;
    UstawPlatforme(&platformaQt);

    czcionki.zaczekaj(); // before the first font, or Qt would load the configuration a second time beside it
    Okna &o = okna();
    o.glowne = new Todsetki_f;
    UtworzOknaPomocnicze(o);
    o.glowne->show();
    // Shown, the window is drawn at the next turn of the event loop; its buffer's pages are mapped meanwhile.
    const PrzygotowanieBuforaOkna bufor(o.glowne);
    return aplikacja.exec();
}
