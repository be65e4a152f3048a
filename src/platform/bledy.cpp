/*
 * Turns system error numbers and arithmetic faults into exceptions with fixed texts, and ends them
 * at the edge of an event handler. Code below a handler just throws; ObsluzZdarzenie catches,
 * shows the text and reports false.
 */
#include "platform/bledy.h"

#include "platform/platforma.h"

#include <cerrno>
#include <cmath>

BladWeWy BladWeWy::zErrno(int numer, const QString &sciezka)
{
    switch (numer) {
    case ENOENT:
    case ENOTDIR:
        return BladWeWy(QStringLiteral("File not found"), sciezka);
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case ETXTBSY:
        return BladWeWy(QStringLiteral("File access denied"), sciezka);
    case ENOSPC:
    case EFBIG:
    case EDQUOT:
        return BladWeWy(QStringLiteral("Disk full"), sciezka);
    default:
        return BladWeWy(QStringLiteral("I/O error %1").arg(numer), sciezka);
    }
}

BladWeWy BladWeWy::koniecPliku(const QString &sciezka)
{
    return BladWeWy(QStringLiteral("Read beyond end of file"), sciezka);
}

double Podziel(double dzielna, double dzielnik)
{
    if (dzielnik == 0.0) {
        // Zero by zero has no defined quotient, so it gets a different text from 5 / 0.
        if (dzielna == 0.0)
            throw BladArytmetyczny(QStringLiteral("Invalid floating point operation"));
        throw BladArytmetyczny(QStringLiteral("Floating point division by zero"));
    }
    return dzielna / dzielnik;
}

double Skonczona(double x)
{
    if (std::isnan(x))
        throw BladArytmetyczny(QStringLiteral("Invalid floating point operation"));
    if (std::isinf(x))
        throw BladArytmetyczny(QStringLiteral("Floating point overflow"));
    return x;
}

bool ObsluzZdarzenie(const std::function<void()> &obsluga)
{
    try {
        obsluga();
        return true;
    } catch (const ZakonczenieProcesu &) {
        // Not a BladProgramu, so it needs its own branch, and no box is shown. Exceptions of other
        // types, such as std::out_of_range, pass through to the caller.
        return false;
    } catch (const BladProgramu &blad) {
        platforma().PokazBlad(blad.tekst());
        return false;
    }
}
