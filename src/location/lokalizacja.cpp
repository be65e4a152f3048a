#include "location/lokalizacja.h"

#include "platform/pole_tekstowe.h"

LokalizacjaBaz LokalizacjaBaz::zBajtow(const QByteArray &rekord)
{
    LokalizacjaBaz l;
    l.Tryb = quint8(rekord.at(0));
    l.SciezkaLokalna = CzytajPole(rekord, 1, DlugoscSciezki);
    l.SciezkaSieciowa = CzytajPole(rekord, 202, DlugoscSciezki);
    return l;
}

QByteArray LokalizacjaBaz::doBajtow() const
{
    QByteArray rekord(RozmiarRekordu, '\0');
    rekord[0] = char(Tryb);
    ZapiszPole(rekord, 1, DlugoscSciezki, SciezkaLokalna);
    ZapiszPole(rekord, 202, DlugoscSciezki, SciezkaSieciowa);
    return rekord;
}

#include "platform/platforma.h"
#include "platform/pliki.h"

#include <QFile>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

bool FolderSieciowyDostepny(const QString &sciezkaSieciowa)
{
    const QString plik = Sciezka(sciezkaSieciowa, PlikLokalizacji());
    const int fd = ::open(QFile::encodeName(plik).constData(), O_RDWR | O_CLOEXEC);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

LokalizacjaBaz CzytajLokalizacje(const QString &folderRoboczy)
{
    const QString plik = Sciezka(folderRoboczy, PlikLokalizacji());
    if (!IstniejePlik(plik)) {
        LokalizacjaBaz domyslna;
        domyslna.SciezkaLokalna = folderRoboczy;
        ZapiszPlikRekordu(plik, domyslna);
    }
    return CzytajPlikRekordu<LokalizacjaBaz>(plik);
}

namespace {

QString JakZapisany(const QString &folder)
{
    QByteArray pole(LokalizacjaBaz::DlugoscSciezki + 1, '\0');
    ZapiszPole(pole, 0, LokalizacjaBaz::DlugoscSciezki, folder);
    return CzytajPole(pole, 0, LokalizacjaBaz::DlugoscSciezki);
}

[[noreturn]] void ZakonczPoRestarcie(QWidget *rodzic)
{
    platforma().Komunikat(rodzic, QStringLiteral("Informacja"), ProsbaORestart, Przyciski::OK);
    platforma().ZakonczProces();
    std::abort(); // not reached: ending the process does not return
}

void PytajOSerwer(const QString &folderRoboczy, const LokalizacjaBaz &l, QWidget *rodzic)
{
    if (FolderSieciowyDostepny(l.SciezkaSieciowa))
        return;
    if (platforma().Komunikat(rodzic, QStringLiteral("Informacja"), PytanieSerwer, Przyciski::TakNie) ==
        Odpowiedz::Tak) {
        LokalizacjaBaz lokalna = l;
        lokalna.Tryb = 1;
        ZapiszPlikRekordu(Sciezka(folderRoboczy, PlikLokalizacji()), lokalna);
        ZakonczPoRestarcie(rodzic);
    }
    platforma().ZakonczProces();
}

} // namespace

WynikLokalizacji SprawdzLokalizacjeBaz(const QString &folderRoboczy, QWidget *rodzic)
{
    const LokalizacjaBaz l = CzytajLokalizacje(folderRoboczy);
    if (l.Tryb == 2)
        PytajOSerwer(folderRoboczy, l, rodzic);
    // The folder is compared as the file holds it: cut to 200 characters and through Windows-1250,
    // where a character it lacks is "?". Compared as it stands, a deeper folder or one named with
    // Cyrillic, Greek or emoji would count as moved at every start, and could never run.
    if (l.Tryb == 1 && JakZapisany(folderRoboczy) != l.SciezkaLokalna) {
        if (platforma().Komunikat(rodzic, QStringLiteral("Informacja"), PytaniePrzeniesienie,
                                  Przyciski::TakNie) == Odpowiedz::Tak) {
            LokalizacjaBaz nowa = l;
            nowa.SciezkaLokalna = folderRoboczy;
            ZapiszPlikRekordu(Sciezka(folderRoboczy, PlikLokalizacji()), nowa);
            ZakonczPoRestarcie(rodzic);
        }
        platforma().ZakonczProces();
    }
    WynikLokalizacji wynik{folderRoboczy, QString()};
    if (l.Tryb == 1) {
        wynik.katalogBazy = folderRoboczy; // equal to the stored local folder by now

        wynik.etykieta = QStringLiteral("Podłączono bazy lokalne");
    } else if (l.Tryb == 2) {
        wynik.katalogBazy = l.SciezkaSieciowa;
        wynik.etykieta = QStringLiteral("Podłączono bazy sieciowe");
    }
    return wynik;
}

QString UstalKatalogBazy(const QString &folderRoboczy, QWidget *rodzic)
{
    const LokalizacjaBaz l = CzytajLokalizacje(folderRoboczy);
    QString folder = folderRoboczy;
    // The stored local folder stands for the working folder whenever it is that folder as stored,
    // so a name cut or given "?" by the file still leads to the real folder.
    if (l.Tryb == 1)
        folder = JakZapisany(folderRoboczy) == l.SciezkaLokalna ? folderRoboczy : l.SciezkaLokalna;
    else if (l.Tryb == 2)
        folder = l.SciezkaSieciowa;
    if (l.Tryb == 2)
        PytajOSerwer(folderRoboczy, l, rodzic);
    return folder;
}
