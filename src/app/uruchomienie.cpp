#include "app/uruchomienie.h"

#include "app/okna.h"
#include "app/razarad.h"
#include "app/styl_programu.h"
#include "grafika/obrazy.h"
#include "platform/bufor_okna.h"
#include "platform/czcionki_zastepcze.h"
#include "platform/magistrala_sesji.h"
#include "platform/platforma_qt.h"
#include "platform/praca_startowa.h"
#include "platform/sterta.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <clocale>
#include <csignal>

void PrzygotujProces()
{
    std::signal(SIGXFSZ, SIG_IGN);
}

int UruchomProgram(int argc, char *argv[])
{
    PrzygotujProces();
    // On the second core while QApplication starts up: the session bus, which the window asks for
    // while it is built (screen readers, the menu bar), then fontconfig's part of the font database.
    // The bus first and both on one thread: side by side the first frame came 2-4 % sooner than with
    // a thread for each (three runs of 41-61 pairs; fontconfig first: no gain).
    std::vector<std::function<void()>> kroki;
    if (PlatformaUzywaMagistraliSesji(ZadanaPlatforma(argc, argv)))
        kroki.emplace_back(PolaczZMagistralaSesji);
    kroki.emplace_back(WczytajKonfiguracjeCzcionek);
    PracaStartowa praca(std::move(kroki));
    QApplication aplikacja(argc, argv);
    // QApplication sets the C library's locale from the environment; numbers written or read with
    // printf and strtod (the spreadsheet library, the file formats) keep the decimal point of the C
    // locale, as Qt's documentation advises. Qt's own formatting follows QLocale, not this.
    std::setlocale(LC_NUMERIC, "C");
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

    praca.zaczekaj(); // before the first font
    // The heap the window takes until its first frame, mapped ahead on the second core; with the
    // buffer's pages read too, side by side the first frame came 2-6 % sooner (three runs, 41-61 pairs).
    PrzygotowanieSterty sterta(2 * 1024 * 1024);
    Okna &o = okna();
    o.glowne = new Todsetki_f;
    UtworzOknaPomocnicze(o);
    o.glowne->show();
    // Shown, the window is drawn at the next turn of the event loop; its buffer's pages are mapped meanwhile.
    PrzygotowanieBuforaOkna bufor(o.glowne);
    // Once the first frame is out, the heap's block held ahead goes back.
    PoPierwszejKlatce poKlatce(o.glowne, [&sterta] { sterta.zakoncz(); });
    return aplikacja.exec();
}
