#include "platform/zapis_wspolny.h"

#include "platform/kursor.h"
#include "platform/platforma.h"

#include <QClipboard>
#include <QGuiApplication>

namespace {

// A box holds this many of the user's rows; the clipboard holds them all.
constexpr int WierszeWKomunikacie = 15;

QString ListaWierszy(const QString &tytulListy, const QStringList &wiersze)
{
    QStringList pokazane = wiersze.mid(0, WierszeWKomunikacie);
    if (wiersze.size() > WierszeWKomunikacie)
        pokazane.append(QStringLiteral("… i %1 dalszych").arg(wiersze.size() - WierszeWKomunikacie));
    return tytulListy + QLatin1Char('\r') + pokazane.join(QLatin1Char('\r'));
}

} // namespace

std::optional<StanPliku>
ZapiszWspolny(QWidget *rodzic, const QString &pytanie, std::optional<StanPliku> oczekiwany,
              const std::function<WynikZapisu(const std::optional<StanPliku> &)> &zapisz)
{
    for (;;) {
        WynikZapisu wynik;
        {
            const KursorZajety kursor; // another workstation's save may hold the lock for a moment
            wynik = zapisz(oczekiwany);
        }
        if (wynik.zapisano)
            return wynik.stan;
        if (platforma().Komunikat(rodzic, QStringLiteral("Pytanie"), pytanie, Przyciski::TakNie, Ikona::Brak,
                                  Odpowiedz::Nie) != Odpowiedz::Tak)
            return std::nullopt;
        // Only the version the user was asked about is overwritten; a newer one asks again.
        oczekiwany = wynik.stan;
    }
}

void PokazInnaWersje(QWidget *rodzic, const QString &naglowek, const QString &oSchowku,
                     const QString &tytulListy, const QStringList &niezapisane, const QString &mojaWersja)
{
    QString tekst = naglowek;
    // Nothing of the user's own to keep: the clipboard stays theirs.
    if (!niezapisane.isEmpty()) {
        QGuiApplication::clipboard()->setText(mojaWersja);
        tekst +=
            QLatin1Char('\r') + oSchowku + QStringLiteral("\r\r") + ListaWierszy(tytulListy, niezapisane);
    }
    platforma().Komunikat(rodzic, QStringLiteral("Informacja"), tekst, Przyciski::OK);
}

bool ZaproponujPowrot(QWidget *rodzic, const QString &naglowek, const QString &tytulListy,
                      const QStringList &niezapisane, const QString &pytanie, const QString &mojaWersja)
{
    const QString tekst = naglowek + QStringLiteral("\r\r") + ListaWierszy(tytulListy, niezapisane) +
                          QStringLiteral("\r\r") + pytanie;
    if (platforma().Komunikat(rodzic, QStringLiteral("Pytanie"), tekst, Przyciski::TakNie, Ikona::Brak,
                              Odpowiedz::Tak) == Odpowiedz::Tak)
        return true;
    QGuiApplication::clipboard()->setText(mojaWersja);
    return false;
}
