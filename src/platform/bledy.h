// Errors that end an event handler: file errors with the run-time's English text and
// arithmetic faults. Doubles never silently become inf or NaN.
#pragma once

#include <QString>
#include <exception>
#include <functional>

class BladProgramu : public std::exception
{
public:
    explicit BladProgramu(QString tekst) : m_tekst(std::move(tekst)), m_utf8(m_tekst.toUtf8()) {}
    const QString &tekst() const { return m_tekst; }
    const char *what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_tekst;
    QByteArray m_utf8;
};

// A failed file operation: "File not found", "File access denied", "Read beyond end of file",
// "Disk full" or "I/O error N", then the path on a second line.
class BladWeWy : public BladProgramu
{
public:
    BladWeWy(const QString &opis, const QString &sciezka)
        : BladProgramu(opis + QLatin1Char('\n') + sciezka), m_opis(opis), m_sciezka(sciezka)
    {}
    const QString &opis() const { return m_opis; }
    const QString &sciezka() const { return m_sciezka; }

    static BladWeWy zErrno(int numer, const QString &sciezka);
    static BladWeWy koniecPliku(const QString &sciezka);

private:
    QString m_opis;
    QString m_sciezka;
};

// A zero divisor: "Floating point division by zero", or "Invalid floating point operation" when
// the dividend is zero too; an infinite result "Floating point overflow", a NaN "Invalid floating
// point operation".
class BladArytmetyczny : public BladProgramu
{
public:
    using BladProgramu::BladProgramu;
};

// Division that refuses a zero divisor the way the floating-point unit of the original platform did.
double Podziel(double dzielna, double dzielnik);

// The value itself when finite; an infinity or a NaN throws BladArytmetyczny, since the original
// platform's unit faulted where IEEE arithmetic goes on silently.
double Skonczona(double x);

// Thrown by Platforma::ZakonczProces in tests so that the handler stops where the process would end.
class ZakonczenieProcesu : public std::exception
{
public:
    const char *what() const noexcept override { return "process ended"; }
};

// Runs one event handler: an error is shown in the standard error box and ends the handler there.
// Returns false when the handler was ended by an error.
bool ObsluzZdarzenie(const std::function<void()> &obsluga);
