#include "platform/czcionki_zastepcze.h"

#include <QFont>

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
