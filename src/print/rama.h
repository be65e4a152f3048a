// The common frame of every printout: print dialog, print font, start of the job, page grid,
// title, body font, stamp line and end of the job.
#pragma once

#include "print/czcionka.h"
#include "print/strona.h"

#include <memory>

class QWidget;

inline const QString PlikCzcionkiWydruku = QStringLiteral("font_tarvel.dat");

class RamaWydruku
{
public:
    RamaWydruku();
    ~RamaWydruku();

    // Print dialog, print font, start of the job, page grid. False when the dialog was cancelled.
    bool Rozpocznij(QWidget *rodzic);
    // The same on a job chosen without the dialog (a PDF file); false when there is none.
    bool Rozpocznij(std::unique_ptr<ZadanieWydruku> zadanie);

    // Bold, size + 5, then the body font.
    void Tytul(int x, int y, const QString &tytul);
    // The print font's face, size and style.
    void CzcionkaTresci();
    // A bold heading in the body size.
    void Naglowek(int x, int y, const QString &tekst);
    // One size smaller: the lead-in, today's date, " o godz ", the time, then the footer if any.
    void Stempel(int x, int y, const QString &wstep, const QString &stopka = QString());
    void Zakoncz();

    Strona &strona() { return *m_strona; }
    const CzcionkaWydruku &czcionka() const { return m_czcionka; }

private:
    std::unique_ptr<ZadanieWydruku> m_zadanie;
    std::unique_ptr<Strona> m_strona;
    CzcionkaWydruku m_czcionka;
};
