// Whether a grid's header texts fit their columns as the header draws them: each line of a header, in
// the header's font, with the style's margin on both sides.
#pragma once

#include <QHeaderView>
#include <QStringList>
#include <QStyle>
#include <QTableView>

// The headers that would be cut, "text: needs N, has M"; empty when all fit.
inline QStringList UcieteNaglowki(QTableView *tabela)
{
    QHeaderView *naglowek = tabela->horizontalHeader();
    naglowek->ensurePolished();
    const QFontMetrics miary(naglowek->font());
    const int margines = naglowek->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, naglowek);
    QStringList uciete;
    for (int k = 0; k < naglowek->count(); ++k) {
        const QString tekst = tabela->model()->headerData(k, Qt::Horizontal).toString();
        int potrzeba = 0;
        for (const QString &linia : tekst.split(QLatin1Char('\n')))
            potrzeba = qMax(potrzeba, miary.horizontalAdvance(linia) + 2 * margines);
        if (potrzeba > naglowek->sectionSize(k))
            uciete << QStringLiteral("%1: needs %2, has %3")
                          .arg(tekst)
                          .arg(potrzeba)
                          .arg(naglowek->sectionSize(k));
    }
    return uciete;
}
