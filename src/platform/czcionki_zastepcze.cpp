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
    QString wynik = rodzina;
    if (!QFontDatabase::hasFamily(rodzina)) {
        // Substitutes come back in lower case; the database gives the family's own spelling.
        const QStringList zainstalowane = QFontDatabase::families();
        for (const QString &zastepcza : QFont::substitutes(rodzina)) {
            const auto it = std::find_if(zainstalowane.cbegin(), zainstalowane.cend(), [&](const QString &f) {
                return f.compare(zastepcza, Qt::CaseInsensitive) == 0;
            });
            if (it != zainstalowane.cend()) {
                wynik = *it;
                break;
            }
        }
    }
    znane.insert(rodzina, wynik);
    return wynik;
}
