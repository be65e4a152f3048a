/*
 * Answers for the user and the system: calls are noted in public lists, and the results come from
 * queues, a counter or functions that the caller fills beforehand. Queues are consumed from the
 * front, so answers must stand in the order in which the dialogs will open. Where a box runs
 * przyOknie, it does so after noting the call and before taking the answer, so the hook can still
 * queue that answer.
 */
#include "platform/platforma_skryptowa.h"

#include "platform/bledy.h"

#include <QCursor>
#include <QGuiApplication>

namespace {

int KursorTeraz()
{
    // Zero is a real shape (Qt::ArrowCursor), so the absence of an override needs a negative
    // number.
    const QCursor *kursor = QGuiApplication::overrideCursor();
    return kursor ? int(kursor->shape()) : -1;
}

} // namespace

Odpowiedz PlatformaSkryptowa::Komunikat(QWidget *, const QString &tytul, const QString &tekst,
                                        Przyciski przyciski, Ikona ikona, Odpowiedz domyslna)
{
    komunikaty.append({tytul, tekst, przyciski, ikona, domyslna});
    if (przyOknie)
        przyOknie();
    // Read after the hook, so a cursor changed by the hook is the one recorded.
    kursory.append(KursorTeraz());
    // Returns before touching the queue, so a plain notice never uses up an answer meant for a
    // later question.
    if (przyciski == Przyciski::OK)
        return Odpowiedz::OK;
    if (odpowiedzi.isEmpty())
        return przyciski == Przyciski::TakNieAnuluj ? Odpowiedz::Anuluj : Odpowiedz::Nie;
    return odpowiedzi.takeFirst();
}

void PlatformaSkryptowa::PokazBlad(const QString &tekst)
{
    bledy.append(tekst);
    kursory.append(KursorTeraz());
    komunikaty.append({QStringLiteral("Duvorazeri zuzaruzid"), tekst, Przyciski::OK, Ikona::Blad});
}

std::optional<QString> PlatformaSkryptowa::PoleWprowadzania(QWidget *, const QString &tytul,
                                                            const QString &zacheta, const QString &)
{
    zapytania.append({tytul, zacheta});
    if (przyOknie)
        przyOknie();
    kursory.append(KursorTeraz());
    // The entries are themselves optional: a queued nullopt cancels this box and leaves the later
    // entries for the next ones.
    return wpisy.isEmpty() ? std::nullopt : wpisy.takeFirst();
}

std::optional<QColor> PlatformaSkryptowa::WybierzKolor(QWidget *, const QColor &poczatkowy)
{
    kolorPoczatkowy.append(poczatkowy);
    if (przyOknie)
        przyOknie();
    return kolory.isEmpty() ? std::nullopt : kolory.takeFirst();
}

std::optional<WybranaCzcionka> PlatformaSkryptowa::WybierzCzcionke(QWidget *,
                                                                   const WybranaCzcionka &poczatkowa)
{
    czcionkaPoczatkowa.append(poczatkowa);
    return czcionki.isEmpty() ? std::nullopt : czcionki.takeFirst();
}

std::optional<QString> PlatformaSkryptowa::DialogPliku(QWidget *, const OpcjeDialoguPliku &opcje)
{
    dialogiPlikow.append(opcje);
    return pliki.isEmpty() ? std::nullopt : pliki.takeFirst();
}

std::unique_ptr<ZadanieWydruku> PlatformaSkryptowa::DialogWydruku(QWidget *)
{
    // With a count of 2, the first two calls return nullptr and leave no entry in wydruki; the
    // third creates a job.
    if (wydrukiDoAnulowania > 0) {
        --wydrukiDoAnulowania;
        return nullptr;
    }
    auto zadanie = std::make_unique<ZadanieWydrukuNagrywane>();
    wydruki.append(zadanie.get());
    return zadanie;
}

void PlatformaSkryptowa::UruchomProgram(const QString &liniaPolecen)
{
    uruchomione.append(liniaPolecen);
}

void PlatformaSkryptowa::OtworzAdres(const QString &adres)
{
    otwarte.append(adres);
}

bool PlatformaSkryptowa::Pobierz(const QString &adres, const QString &plik)
{
    pobrane.append(adres);
    return pobieranie ? pobieranie(adres, plik) : false;
}

std::optional<QByteArray> PlatformaSkryptowa::PobierzDane(const QString &adres, QString *blad)
{
    pobrane.append(adres);
    if (pobieranieDanych)
        return pobieranieDanych(adres, blad);
    *blad = QStringLiteral("brak połączenia");
    return std::nullopt;
}

void PlatformaSkryptowa::ZakonczProces()
{
    zakonczono = true;
    // Throwing keeps the noreturn promise while the process lives on; the flag is set first
    // because nothing after the throw runs.
    throw ZakonczenieProcesu();
}
