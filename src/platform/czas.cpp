/*
 * Formats dates and times by patterns derived from the system locale. Each pattern is built on the
 * first call and kept in a function static, so a later change of the system's settings does not
 * alter it.
 */
#include "platform/czas.h"

#include <QLocale>
#include <QRegularExpression>

namespace {

QChar SeparatorDaty()
{
    // The first sign that is no letter, blank or quote is taken: "d.MM.yyyy" gives ".".
    const QString wzor = QLocale::system().dateFormat(QLocale::ShortFormat);
    for (const QChar z : wzor) {
        if (!z.isLetter() && !z.isSpace() && z != QLatin1Char('\''))
            return z;
    }
    return QLatin1Char('/');
}

QString WzorCzasu()
{
    QString wzor = QLocale::system().timeFormat(QLocale::LongFormat);
    // No time zone: drop "t" and the blank before it.
    wzor.remove(QRegularExpression(QStringLiteral("\\s*t+")));
    return wzor.trimmed().isEmpty() ? QStringLiteral("HH:mm:ss") : wzor.trimmed();
}

} // namespace

QString FormatujDate(const QDate &data)
{
    static const QString wzor = [] {
        const QChar s = SeparatorDaty();
        return QStringLiteral("dd") + s + QStringLiteral("MM") + s + QStringLiteral("yyyy");
    }();
    return data.toString(wzor);
}

QString FormatujCzas(const QTime &czas)
{
    static const QString wzor = WzorCzasu();
    return QLocale::system().toString(czas, wzor);
}
