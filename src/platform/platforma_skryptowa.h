// A Platforma for tests: answers come from queues, and every box, dialog, program and address
// is recorded.
#pragma once

#include "platform/platforma.h"
#include "platform/zadanie_wydruku.h"

#include <QList>
#include <QStringList>
#include <functional>

class PlatformaSkryptowa : public Platforma
{
public:
    struct Pokazany
    {
        QString tytul;
        QString tekst;
        Przyciski przyciski;
        Ikona ikona;
        Odpowiedz domyslna = Odpowiedz::OK;
    };

    Odpowiedz Komunikat(QWidget *rodzic, const QString &tytul, const QString &tekst, Przyciski przyciski,
                        Ikona ikona = Ikona::Brak, Odpowiedz domyslna = Odpowiedz::OK) override;
    void PokazBlad(const QString &tekst) override;
    std::optional<QString> PoleWprowadzania(QWidget *rodzic, const QString &tytul, const QString &zacheta,
                                            const QString &poczatkowy = QString()) override;
    std::optional<QColor> WybierzKolor(QWidget *rodzic, const QColor &poczatkowy) override;
    std::optional<WybranaCzcionka> WybierzCzcionke(QWidget *rodzic,
                                                   const WybranaCzcionka &poczatkowa) override;
    std::optional<QString> DialogPliku(QWidget *rodzic, const OpcjeDialoguPliku &opcje) override;
    std::unique_ptr<ZadanieWydruku> DialogWydruku(QWidget *rodzic) override;
    void UruchomProgram(const QString &liniaPolecen) override;
    void OtworzAdres(const QString &adres) override;
    int StanPolaczenia() override { return polaczenie; }
    bool Pobierz(const QString &adres, const QString &plik) override;
    std::optional<QByteArray> PobierzDane(const QString &adres, QString *blad) override;
    QDateTime Teraz() override { return teraz; }
    [[noreturn]] void ZakonczProces() override;

    // Answers. A question with an empty queue is answered No (Cancel where it has Cancel); a dialog
    // with an empty queue is cancelled.
    QList<Odpowiedz> odpowiedzi;
    QList<std::optional<QString>> wpisy;
    QList<std::optional<QColor>> kolory;
    QList<std::optional<WybranaCzcionka>> czcionki;
    QList<std::optional<QString>> pliki;
    int wydrukiDoAnulowania = 0; // print dialogs to cancel before the next one is accepted
    int polaczenie = 0;
    std::function<bool(const QString &, const QString &)> pobieranie;
    // Without it every download of data fails.
    std::function<std::optional<QByteArray>(const QString &, QString *)> pobieranieDanych;
    QDateTime teraz = QDateTime(QDate(2024, 3, 5), QTime(10, 0, 0));
    // Runs as each message box, input box or colour dialog opens, to look at the windows behind it or
    // to act as another workstation meanwhile.
    std::function<void()> przyOknie;

    // What was seen.
    QList<Pokazany> komunikaty; // every message box, error boxes included
    QList<int> kursory;         // the override cursor's shape at each message, error or input box; -1: none
    QStringList bledy;          // texts of the error boxes
    QList<QPair<QString, QString>> zapytania; // input boxes: caption, prompt
    QList<QColor> kolorPoczatkowy;
    QList<WybranaCzcionka> czcionkaPoczatkowa;
    QList<OpcjeDialoguPliku> dialogiPlikow;
    QList<ZadanieWydrukuNagrywane *> wydruki; // owned by the caller of DialogWydruku; valid while it lives
    QStringList uruchomione;
    QStringList otwarte;
    QStringList pobrane; // addresses of both kinds of download
    bool zakonczono = false;
};
