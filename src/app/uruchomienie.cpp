#include "app/uruchomienie.h"

#include "app/okna.h"
#include "app/razarad.h"
#include "app/skrypt_testowy.h"
#include "app/styl_programu.h"
#include "grafika/obrazy.h"
#include "platform/czcionki_zastepcze.h"
#include "platform/platforma_qt.h"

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

    Okna &o = okna();
    o.glowne = new Todsetki_f;
    UtworzOknaPomocnicze(o);
    o.glowne->show();
    UruchomSkryptTestowyZeSrodowiska();
    return aplikacja.exec();
}
