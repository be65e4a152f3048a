/*
 * Draws five printouts by absolute position: each function keeps a running vertical coordinate y,
 * draws a row of cell frames with the texts inside them, and moves y down by the height used. Four
 * of them start with Glowa, whose result is the first free y; the rate table has no address blocks
 * and starts at fixed positions. Data goes one way, from the arguments to the Strona held by the
 * RamaWydruku, and each function ends with Stempel and then Zakoncz. Pages break by counting rows,
 * except in the tax printout, which tests y itself.
 */
#include "print/wydruki.h"

namespace {

// The head of both printouts; returns the top of what follows the blocks.
int Glowa(RamaWydruku &r, const QString &tytul, const NaglowekDokumentu &n)
{
    Strona &s = r.strona();
    r.Tytul(10, 5, tytul);
    // The frame spans y 20 to 55 and the six lines stand at 21, 26 and so on to 46, so a seventh
    // line or a larger step needs a taller frame and a larger return value below.
    const auto blok = [&](int x, const QString &naglowek, const std::array<QString, 6> &linie) {
        r.Naglowek(x, 15, naglowek);
        s.RysujRamke(x, 20, 80, 35);
        for (int i = 0; i < 6; ++i)
            s.PiszTekst(x + 1, 21 + 5 * i, linie[i]);
    };
    if (n.dr1)
        blok(10, QStringLiteral("Wystawca dokumentu:"), n.wystawca);
    if (n.dr2)
        blok(100, QStringLiteral("Odbiorca dokumentu:"), n.odbiorca);
    // One block is enough to reserve the full height: 20 + 35 for the frame and 10 of space give
    // 65. With neither block the content starts at 15, where the block headings would have been.
    return n.dr1 || n.dr2 ? 65 : 15;
}

// One table column on the page grid: its left edge and its width. In the tables here each x equals
// the previous x plus szerokosc, so neighbouring cells share an edge; changing one width means
// shifting the columns after it.
struct Kolumna
{
    int x;
    int szerokosc;
};

// Draws the empty cells of one row. The caller writes the texts separately, at x + 1, and advances
// y by the same wysokosc.
void Ramki(Strona &s, const QVector<Kolumna> &kolumny, int y, int wysokosc)
{
    for (const Kolumna &k : kolumny)
        s.RysujRamke(k.x, y, k.szerokosc, wysokosc);
}

} // namespace

void DrukujWyliczenie(RamaWydruku &r, const NaglowekDokumentu &n, const QVector<PozycjaWyliczenia> &rozbicie,
                      const QString &kwotaOdsetek, qint32 dniZwloki, const QString &stopka)
{
    Strona &s = r.strona();
    const int t = Glowa(r, QStringLiteral("Wyliczenie odsetek"), n);
    const QVector<Kolumna> kolumny{{10, 25}, {35, 25}, {60, 25}, {85, 25}, {110, 25}, {135, 25}, {160, 20}};
    const QString naglowki[] = {QStringLiteral("Kwota"),   QStringLiteral("Od daty"),
                                QStringLiteral("Do daty"), QStringLiteral("Stawka"),
                                QStringLiteral("Dni"),     QStringLiteral("Razarad"),
                                QStringLiteral("Uwagi")};
    Ramki(s, kolumny, t, 10);
    for (int k = 0; k < 7; ++k)
        s.PiszTekst(kolumny[k].x + 1, t + 3, naglowki[k]);

    int y = t + 10;
    // Counts rows on the current page. With blocks printed the rows start at 75, and 25 rows of 6
    // end at 225, which puts the stamp at 250.
    int c = 0;
    for (const PozycjaWyliczenia &p : rozbicie) {
        // Skipped before the counter and y change, so an empty entry leaves no gap and does not
        // bring the page break nearer.
        if (p.Pusta())
            continue;
        if (++c > 25) {
            // The entry that opens a page counts as 0, so later pages carry 26.
            c = 0;
            s.zadanie().NowaStrona();
            y = 10;
        }
        Ramki(s, kolumny, y, 6);
        const QString teksty[] = {p.Kwota, p.DataOd,       p.DataDo, p.Stawka + QStringLiteral(" %"),
                                  p.Dni,   p.RazaradOkresu};
        // Six texts for seven frames: the last column, "Uwagi", stays blank.
        for (int k = 0; k < 6; ++k)
            s.PiszTekst(kolumny[k].x + 1, y + 1, teksty[k]);
        y += 6;
    }

    y += 10;
    r.CzcionkaTresci();
    s.PiszTekst(10, y, QStringLiteral("Łączna kwota wyliczonych odsetek wynosi ") + kwotaOdsetek);
    y += 5;
    s.PiszTekst(10, y, QStringLiteral("Łącznie dni zwłoki ") + QString::number(dniZwloki));
    y += 10;
    r.Stempel(10, y, QStringLiteral("Wydruku rozliczenia dokonano "), stopka);
    r.Zakoncz();
}

void DrukujZestawienieWynikow(RamaWydruku &r, const NaglowekDokumentu &n,
                              const QVector<WierszZestawienia> &wiersze, const QString &nal,
                              const QString &ods)
{
    Strona &s = r.strona();
    const int b = Glowa(r, QStringLiteral("Zestawienie wyliczonych odsetek."), n);
    // The table is in a fixed face with no style at all; only the colour of the print font applies.
    s.UstawCzcionke(QStringLiteral("Courier New"), 8);
    s.UstawPogrubienie(0);

    const int t = b + 10;
    const QVector<Kolumna> kolumny{{10, 10}, {20, 20}, {40, 20}, {60, 20}, {80, 20}, {100, 20}, {120, 50}};
    const QString naglowki[] = {QStringLiteral("Lp"),      QStringLiteral("Kwota"),
                                QStringLiteral("Od dnia"), QStringLiteral("Do dnia"),
                                QStringLiteral("Razarad"), QStringLiteral("Liczba dni"),
                                QStringLiteral("Uwagi")};
    Ramki(s, kolumny, t, 10);
    for (int k = 0; k < 7; ++k)
        s.PiszTekst(kolumny[k].x + 1, t + 3, naglowki[k]);

    int y = t + 10;
    // Starting at 10 shortens the first page, which also holds the head: rows 1 to 25 take c from
    // 11 to 35 and row 26 opens a page. Further pages count from 0 to 35, so they hold 36 rows.
    int c = 10;
    for (const WierszZestawienia &w : wiersze) {
        if (w[0].isEmpty())
            continue;
        if (++c > 35) {
            c = 0;
            s.zadanie().NowaStrona();
            y = 10;
        }
        Ramki(s, kolumny, y, 6);
        for (int k = 0; k < 7; ++k)
            s.PiszTekst(kolumny[k].x + 1, y + 1, w[k]);
        y += 6;
    }

    // The two totals sit directly under their columns: x 20 is "Kwota" and x 80 is "Razarad", with
    // the same widths. Moving those columns means moving these frames and the texts at 21 and 81.
    s.RysujRamke(20, y, 20, 6);
    s.RysujRamke(80, y, 20, 6);
    s.PiszTekst(21, y + 1, nal);
    s.PiszTekst(81, y + 1, ods);
    y += 10;
    // Gives back the style of the print font, which the table had switched off, before the stamp
    // is written.
    s.UstawStyl(r.czcionka().Styl);
    r.Stempel(10, y, QStringLiteral("Wydruku tabeli dokonano "));
    r.Zakoncz();
}

void DrukujTabeleOdsetek(RamaWydruku &r, const QString &tytul, const QVector<WierszTabeliWydruku> &wiersze)
{
    Strona &s = r.strona();
    r.Tytul(10, 5, tytul);
    const QVector<Kolumna> kolumny{{10, 40}, {50, 40}, {90, 30}, {120, 30}};
    Ramki(s, kolumny, 15, 10);
    s.PiszTekst(11, 18, QStringLiteral("Obowiązują od"));
    s.PiszTekst(51, 18, QStringLiteral("Obowiązują do"));
    s.PiszTekst(91, 18, QStringLiteral("Dni w roku"));
    s.PiszTekst(121, 18, QStringLiteral("Stawka procentowa"));

    int y = 25;
    // The first page takes 30 rows, from 25 down to 205. The row that opens a later page counts as
    // 0, so those pages take 31.
    int c = 0;
    for (const WierszTabeliWydruku &w : wiersze) {
        // The fifth cell only decides whether the row is printed; the loop below writes the first
        // four.
        if (w[4].isEmpty())
            continue;
        if (++c > 30) {
            c = 0;
            s.zadanie().NowaStrona();
            y = 10;
        }
        Ramki(s, kolumny, y, 6);
        for (int k = 0; k < 4; ++k)
            s.PiszTekst(kolumny[k].x + 1, y + 1, w[k]);
        y += 6;
    }
    y += 10;
    r.Stempel(10, y, QStringLiteral("Wydruku tabeli dokonano "));
    r.Zakoncz();
}

void DrukujHarmonogramWplat(RamaWydruku &r, const NaglowekDokumentu &n, const QStringList &warunki,
                            const Harmonogram &h, const QString &doDnia, const QString &stopka)
{
    Strona &s = r.strona();
    int y = Glowa(r, QStringLiteral("Rozliczenie wpłat częściowych"), n);
    for (const QString &linia : warunki) {
        s.PiszTekst(10, y, linia);
        y += 5;
    }

    // Eleven columns fit the width only in a small fixed face; amounts are right-aligned in it.
    s.UstawCzcionke(QStringLiteral("Courier New"), 7);
    s.UstawPogrubienie(0);
    // The table follows the condition lines, so its top depends on their number: with blocks and
    // four lines y is 85, the heading stands at 90 and the rows start at 100.
    const int t = y + 5;
    // Must have LiczbaKolumnHarmonogramu entries, as must the headings and the texts of each
    // period, because the loops index all three up to that constant.
    const QVector<Kolumna> kolumny{{10, 16}, {26, 16},  {42, 8},   {50, 16},  {66, 16}, {82, 16},
                                   {98, 16}, {114, 16}, {130, 16}, {146, 16}, {162, 16}};
    const QStringList naglowki = NaglowkiHarmonogramu();
    Ramki(s, kolumny, t, 10);
    for (int k = 0; k < LiczbaKolumnHarmonogramu; ++k) {
        // Two lines: the first word, then the rest.
        const QString &tekst = naglowki[k];
        s.PiszTekst(kolumny[k].x + 1, t + 1, tekst.section(QLatin1Char(' '), 0, 0));
        // A heading of one word gives an empty string here, leaving the second line blank.
        s.PiszTekst(kolumny[k].x + 1, t + 5, tekst.section(QLatin1Char(' '), 1));
    }

    y = t + 10;
    int c = 11; // 24 periods on the first page, 36 on each further one
    for (const OkresWplat &o : h.okresy) {
        if (++c > 35) {
            c = 0;
            s.zadanie().NowaStrona();
            y = 10;
        }
        Ramki(s, kolumny, y, 6);
        const QStringList teksty = KolumnyOkresu(o);
        for (int k = 0; k < LiczbaKolumnHarmonogramu; ++k) {
            // The first three columns stay left-aligned. The others are padded to 10 characters,
            // so a text of 7 gets three leading spaces; a longer one is not cut.
            const bool kwota = k >= 3;
            s.PiszTekst(kolumny[k].x + 1, y + 1, kwota ? teksty[k].rightJustified(10) : teksty[k]);
        }
        y += 6;
    }

    r.CzcionkaTresci();
    y += 10;
    // Captures y by reference, so each call moves down 5 and the optional overpayment line needs
    // no position of its own.
    const auto linia = [&](const QString &tekst, qint64 grosze) {
        s.PiszTekst(10, y, tekst + TekstGroszy(grosze) + QStringLiteral(" zł"));
        y += 5;
    };
    linia(QStringLiteral("Należność główna na dzień %1: ").arg(doDnia), h.naleznosc);
    linia(QStringLiteral("Odsetki na dzień %1: ").arg(doDnia), h.odsetki);
    linia(QStringLiteral("Razem do zapłaty: "), h.razem());
    if (h.nadplata > 0)
        linia(QStringLiteral("Nadpłata: "), h.nadplata);
    y += 5;
    r.Stempel(10, y, QStringLiteral("Wydruku rozliczenia dokonano "), stopka);
    r.Zakoncz();
}

void DrukujOdsetkiPodatkowe(RamaWydruku &r, const NaglowekDokumentu &n, const QStringList &warunki,
                            const WynikPodatkowy &w, const QString &stopka)
{
    Strona &s = r.strona();
    int y = Glowa(r, QStringLiteral("Odsetki za zwłokę od zaległości podatkowych"), n);
    for (const QString &linia : warunki) {
        s.PiszTekst(10, y, linia);
        y += 5;
    }

    // A table in a small fixed face, amounts right-aligned; a row that would pass the foot of the page
    // opens a new one.
    const auto tabela = [&](const QVector<Kolumna> &kolumny, const QStringList &naglowki,
                            const QList<QStringList> &wiersze, int liczby) {
        s.UstawCzcionke(QStringLiteral("Courier New"), 7);
        s.UstawPogrubienie(0);
        y += 5;
        Ramki(s, kolumny, y, 10);
        for (int k = 0; k < kolumny.size(); ++k) {
            s.PiszTekst(kolumny[k].x + 1, y + 1, naglowki[k].section(QLatin1Char(' '), 0, 0));
            s.PiszTekst(kolumny[k].x + 1, y + 5, naglowki[k].section(QLatin1Char(' '), 1));
        }
        y += 10;
        for (const QStringList &teksty : wiersze) {
            // A row is 6 high and may reach 280: at y 274 it still fits, at 275 it goes to a new
            // page.
            if (y + 6 > 280) {
                s.zadanie().NowaStrona();
                y = 10;
            }
            Ramki(s, kolumny, y, 6);
            for (int k = 0; k < kolumny.size(); ++k) {
                // Allows 1.7 grid units a character, rounded down: a width of 22 gives 12, and the
                // text is padded to 11.
                const int znaki = kolumny[k].szerokosc * 10 / 17; // Courier New 7 pt
                s.PiszTekst(kolumny[k].x + 1, y + 1,
                            k >= liczby ? teksty[k].rightJustified(znaki - 1) : teksty[k]);
            }
            y += 6;
        }
        r.CzcionkaTresci();
    };

    // The periods of all segments go into one table in their order, with nothing marking where a
    // segment ends.
    QList<QStringList> okresy;
    for (const OdcinekOdsetek &o : w.odcinki)
        for (const OkresOdsetek &k : o.okresy)
            okresy << KolumnyOkresuPodatkowego(k);
    if (!okresy.isEmpty())
        tabela({{10, 18}, {28, 18}, {46, 10}, {56, 22}, {78, 14}, {92, 22}}, NaglowkiOkresowPodatkowych(),
               okresy, 2);
    QList<QStringList> wplaty;
    for (const ZaliczenieWplaty &z : w.wplaty)
        wplaty << KolumnyWplatyPodatkowej(z);
    if (!wplaty.isEmpty())
        tabela({{10, 18}, {28, 22}, {50, 22}, {72, 22}, {94, 22}, {116, 22}, {138, 22}},
               NaglowkiWplatPodatkowych(), wplaty, 1);

    y += 5;
    const auto linia = [&](const QString &tekst) {
        // Text lines may go lower than table rows: the last one on a page starts at y 280.
        if (y + 5 > 285) {
            s.zadanie().NowaStrona();
            y = 10;
        }
        s.PiszTekst(10, y, tekst);
        y += 5;
    };
    linia(QStringLiteral("Dni zwłoki: %1").arg(w.dni));
    // Requires at least one segment in w.odcinki, even when there are no periods to list, since
    // last() must not be called on an empty list.
    const OdcinekOdsetek &ostatni = w.odcinki.last();
    // Without payments the last segment's sum is printed with no dates. With payments the line
    // names that segment's own range, and it is left out when the segment has no days.
    if (w.wplaty.isEmpty())
        linia(QStringLiteral("Odsetki dokładnie: %1 zł").arg(TekstDokladny(ostatni.suma)));
    else if (ostatni.dni > 0)
        linia(QStringLiteral("Odsetki dokładnie od %1 do %2: %3 zł")
                  .arg(ostatni.od.toString(Qt::ISODate), ostatni.doDnia.toString(Qt::ISODate),
                       TekstDokladny(ostatni.suma)));
    const QString opis = OpisOdsetek(w);
    if (!opis.isEmpty())
        linia(opis);
    linia(QStringLiteral("Odsetki do zapłaty: %1 zł").arg(TekstGroszy(w.odsetki)));
    linia(QStringLiteral("Zaległość: %1 zł").arg(TekstGroszy(w.zaleglosc)));
    linia(QStringLiteral("Razem do zapłaty: %1 zł").arg(TekstGroszy(w.razem())));
    if (w.nadplata > 0)
        linia(QStringLiteral("Nadpłata: %1 zł").arg(TekstGroszy(w.nadplata)));
    y += 5;
    r.Stempel(10, y, QStringLiteral("Wydruku wyliczenia dokonano "), stopka);
    r.Zakoncz();
}
