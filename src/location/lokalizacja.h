// The data-location settings: local or network base folder.
#pragma once

#include <QByteArray>
#include <QString>

struct LokalizacjaBaz
{
    static constexpr int RozmiarRekordu = 403;
    static constexpr int DlugoscSciezki = 200;

    quint8 Tryb = 1; // 1 local, 2 network
    QString SciezkaLokalna;
    QString SciezkaSieciowa;

    static LokalizacjaBaz zBajtow(const QByteArray &rekord);
    QByteArray doBajtow() const;
};

// Relative name under the working folder.
inline QString PlikLokalizacji()
{
    return QStringLiteral("\\Admini\\siec.dat");
}

class QWidget;

// The folder of the settings file holds "Admini"; the network folder counts as reachable when its
// copy of the settings file opens for reading and writing.
bool FolderSieciowyDostepny(const QString &sciezkaSieciowa);

// Creates the settings file of `folderRoboczy` with the default record when missing, then reads it.
LokalizacjaBaz CzytajLokalizacje(const QString &folderRoboczy);

struct WynikLokalizacji
{
    QString katalogBazy;
    QString etykieta; // text for Label28; empty: leave it
};

// The start-up decision. May ask a question and end the process.
WynikLokalizacji SprawdzLokalizacjeBaz(const QString &folderRoboczy, QWidget *rodzic);
// The decision for windows that need the base folder. May ask a question and end the process.
QString UstalKatalogBazy(const QString &folderRoboczy, QWidget *rodzic);

inline const QString PytanieSerwer = QStringLiteral(
    "Serwer baz danych nie jest dostępny.\rWlącz serwer lub sprawdź połączenia sieci a następnie ponownie "
    "uruchom program.\r\rCzy anulować połączenie sieciowe i przełączyć się w tryb lokalny ?");
inline const QString PytaniePrzeniesienie = QStringLiteral(
    "Bazy danych nie są dostępne.\rPrawdopodobnie została zmieniona lokalizacja programu.\r\rZmienić "
    "automatycznie informację o lokalizacji programu ?.");
inline const QString ProsbaORestart = QStringLiteral("Uruchom ponownie program");
