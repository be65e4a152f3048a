#include "platform/czcionki_zastepcze.h"

#include <QFont>
#include <QFontDatabase>
#include <QHash>

#include <algorithm>

void UstawCzcionkiZastepcze()
{
    const QString bezszeryfowa = QStringLiteral("Liberation Sans");
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), bezszeryfowa);
    QFont::insertSubstitution(QStringLiteral("MS Shell Dlg"), bezszeryfowa);
    QFont::insertSubstitution(QStringLiteral("MS Shell Dlg 2"), bezszeryfowa);
    QFont::insertSubstitution(QStringLiteral("Arial"), bezszeryfowa);
    QFont::insertSubstitution(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"));
    QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
}

QString RodzinaCzcionki(const QString &rodzina)
{
    // The forms ask for a handful of families a few hundred times.
    static QHash<QString, QString> znane;
    if (const auto it = znane.constFind(rodzina); it != znane.cend())
        return *it;
    // The installed families are compared directly: asking the database whether it has a family
    // runs fontconfig's substitution rules each time.
    // Substitutes come back in lower case; the database gives the family's own spelling.
    const QStringList zainstalowane = QFontDatabase::families();
    const auto zainstalowana = [&](const QString &nazwa) {
        return std::find_if(zainstalowane.cbegin(), zainstalowane.cend(),
                            [&](const QString &f) { return f.compare(nazwa, Qt::CaseInsensitive) == 0; });
    };
    QString wynik = rodzina;
    if (zainstalowana(rodzina) == zainstalowane.cend()) {
        for (const QString &zastepcza : QFont::substitutes(rodzina)) {
            if (const auto it = zainstalowana(zastepcza); it != zainstalowane.cend()) {
                wynik = *it;
                break;
            }
        }
    }
    znane.insert(rodzina, wynik);
    return wynik;
}

