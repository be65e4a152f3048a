// The plugin razarad-arkusz.so: the spreadsheet file built with libxlsxwriter.
#include "memory/skoroszyt_xlsx.h"

#include <QFile>
#include <QTemporaryDir>

#include <xlsxwriter.h>

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <locale.h>

namespace {

// "A", …, "Z", "AA", …
QString NazwaKolumny(int kolumna)
{
    // Bijective base 26: there is no zero digit, hence the k - 1 before each remainder and
    // division. Column 27 starts as k = 28: remainder 1 gives "B", k becomes 1 and gives "A", so
    // the name is "AB". Column 25 is still "Z".
    QString nazwa;
    for (int k = kolumna + 1; k > 0; k = (k - 1) / 26)
        nazwa.prepend(QLatin1Char(char('A' + (k - 1) % 26)));
    return nazwa;
}

bool DataArkusza(const QDate &d)
{
    // The date serials of spreadsheets start in 1900 and end with year 9999. Zapisz writes a date
    // outside that span as text.
    return d.isValid() && d.year() >= 1900 && d.year() <= 9999;
}

// Digits a cell shows, for the column's width.
int Szerokosc(const KomorkaArkusza &k)
{
    switch (k.rodzaj) {
    case KomorkaArkusza::Rodzaj::Pusta:
        return 0;
    case KomorkaArkusza::Rodzaj::Tekst:
        return int(k.tekst.size());
    case KomorkaArkusza::Rodzaj::Kwota: {
        const int cyfry = int(QString::number(qAbs(k.wartosc / 100)).size());
        // For 1234567 grosze the whole part 12345 has 5 digits, so 5 + 1 + 4 = 10, the length of
        // "-12 345,67". The sign is counted for positive amounts too.
        return cyfry + (cyfry - 1) / 3 + 4; // thousands separators, ",00", sign
    }
    case KomorkaArkusza::Rodzaj::Data:
        return 10;
    case KomorkaArkusza::Rodzaj::Liczba:
        return int(QString::number(k.wartosc).size());
    }
    return 0;
}

// The library writes numbers and column widths with printf, which follows LC_NUMERIC: under a Polish
// locale that gives "12345,67", which no spreadsheet reads as a number. While it lives the calling
// thread formats in the C locale, whatever the process's locale.
class LiczbyWLokalizacjiC
{
public:
    // newlocale returns null on failure; the thread then keeps its own locale and the destructor
    // has nothing to undo.
    LiczbyWLokalizacjiC() : m_c(newlocale(LC_ALL_MASK, "C", locale_t(nullptr)))
    {
        if (m_c)
            m_poprzednia = uselocale(m_c);
    }
    ~LiczbyWLokalizacjiC()
    {
        if (m_c) {
            // The earlier locale goes back first, because a locale may not be freed while a thread
            // still uses it.
            uselocale(m_poprzednia);
            freelocale(m_c);
        }
    }
    // A copy would free the same locale a second time.
    LiczbyWLokalizacjiC(const LiczbyWLokalizacjiC &) = delete;
    LiczbyWLokalizacjiC &operator=(const LiczbyWLokalizacjiC &) = delete;

private:
    locale_t m_c;
    locale_t m_poprzednia = locale_t(nullptr);
};

const QString BrakMiejsca = QStringLiteral("Nie można utworzyć arkusza XLSX: brak miejsca na dysku.");

// A failure while building the file; it leaves ZbudujXlsx as a message.
struct BladArkusza
{
    QString tekst;
};

// Owns the workbook from workbook_new_opt to workbook_close. The normal end is Zamknij, which
// reports errors; the destructor closes only what an exception left open and drops the result.
class Skoroszyt
{
public:
    Skoroszyt(const QString &plik, const QString &folderTymczasowy, const QString &tytul, qint64 utworzono)
        : m_plik(QFile::encodeName(plik)), m_folder(QFile::encodeName(folderTymczasowy)),
          m_tytul(tytul.toUtf8())
    {
        lxw_workbook_options opcje{};
        // The library's own temporary files go into the same private folder as the result, so they
        // disappear with it.
        opcje.tmpdir = m_folder.data();
        m_skoroszyt = workbook_new_opt(m_plik.constData(), &opcje);
        if (!m_skoroszyt)
            throw BladArkusza{QStringLiteral("Nie można utworzyć arkusza XLSX.")};
        lxw_doc_properties wlasnosci{};
        wlasnosci.title = m_tytul.data();
        wlasnosci.created = time_t(utworzono);
        Sprawdz(workbook_set_properties(m_skoroszyt, &wlasnosci));
    }
    ~Skoroszyt()
    {
        // Closing writes the file; on an error on the way it only frees the memory.
        if (m_skoroszyt)
            workbook_close(m_skoroszyt);
    }
    Skoroszyt(const Skoroszyt &) = delete;
    Skoroszyt &operator=(const Skoroszyt &) = delete;

    lxw_workbook *operator->() { return m_skoroszyt; }
    lxw_workbook *get() { return m_skoroszyt; }

    // The format belongs to the workbook and is freed when that closes, so callers only borrow the
    // pointer. A null liczby leaves the default number format.
    lxw_format *Format(bool gruby, const char *liczby)
    {
        lxw_format *f = workbook_add_format(m_skoroszyt);
        if (!f)
            throw BladArkusza{QStringLiteral("Nie można utworzyć arkusza XLSX.")};
        if (gruby)
            format_set_bold(f);
        if (liczby)
            format_set_num_format(f, liczby);
        return f;
    }

    void Zamknij()
    {
        lxw_workbook *s = m_skoroszyt;
        // workbook_close frees the workbook even when it fails. The member is cleared first so
        // that the destructor, which also runs when this method throws, doesn't close it again.
        m_skoroszyt = nullptr;
        // The library names a failed write of its zip only as "ZIP_ERRNO"; the system's reason is
        // still in errno.
        errno = 0;
        const lxw_error blad = workbook_close(s);
        // Copied at once, before a later call can change errno.
        const int bladSystemu = errno;
        if (blad != LXW_NO_ERROR && (bladSystemu == ENOSPC || bladSystemu == EFBIG || bladSystemu == EDQUOT))
            throw BladArkusza{BrakMiejsca};
        Sprawdz(blad);
    }

    static void Sprawdz(lxw_error blad)
    {
        if (blad != LXW_NO_ERROR)
            throw BladArkusza{QStringLiteral("Nie można utworzyć arkusza XLSX: %1.")
                                  .arg(QString::fromUtf8(lxw_strerror(blad)))};
    }

private:
    // Kept as members because the library is given bare pointers into these bytes.
    QByteArray m_plik, m_folder, m_tytul;
    lxw_workbook *m_skoroszyt = nullptr;
};

// A whole zip file ends with its end-of-central-directory record; libxlsxwriter writes no comment.
bool ZipCaly(const QByteArray &dane)
{
    // Without a comment the record is exactly 22 bytes long, so its signature stands at size - 22:
    // in a file of 6000 bytes, at offset 5978. A shorter file can't hold the record at all.
    return dane.size() >= 22 && dane.mid(dane.size() - 22, 4) == QByteArrayLiteral("PK\x05\x06");
}

// Fills the sheet from the top: headings in row 0, the data from row 1, then the totals. On the
// way it gathers each column's width and sum, which the totals row and the column widths need at
// the end. Any library error leaves as BladArkusza through sprawdz.
void Zapisz(lxw_worksheet *arkusz, Skoroszyt &s, const TabelaArkusza &t)
{
    const auto sprawdz = &Skoroszyt::Sprawdz;
    lxw_format *naglowek = s.Format(true, nullptr);
    lxw_format *kwota = s.Format(false, "#,##0.00");
    lxw_format *data = s.Format(false, "yyyy-mm-dd");
    lxw_format *liczba = s.Format(false, "0");
    lxw_format *sumaKwot = s.Format(true, "#,##0.00");
    lxw_format *sumaLiczb = s.Format(true, "0");
    lxw_format *podpis = s.Format(true, nullptr);

    const int kolumn = int(t.naglowki.size());
    QList<int> szerokosci(kolumn);
    for (int k = 0; k < kolumn; ++k) {
        sprawdz(
            worksheet_write_string(arkusz, 0, lxw_col_t(k), t.naglowki.at(k).toUtf8().constData(), naglowek));
        szerokosci[k] = int(t.naglowki.at(k).size());
    }

    // Totals kept exactly, in grosze or units, for the value the formula shows before recalculation.
    QList<qint64> sumy(kolumn);
    QList<bool> liczbowa(kolumn); // a column of whole numbers; any other sums as amounts
    for (int w = 0; w < t.wiersze.size(); ++w) {
        const QList<KomorkaArkusza> &wiersz = t.wiersze.at(w);
        // The library counts rows from 0 and the headings take row 0, so the first data row is 1,
        // shown as row 2 in the spreadsheet.
        const lxw_row_t r = lxw_row_t(w + 1);
        // A row shorter than the headings leaves its last cells empty; cells beyond the headings
        // are ignored.
        for (int k = 0; k < qMin(kolumn, int(wiersz.size())); ++k) {
            const KomorkaArkusza &c = wiersz.at(k);
            const lxw_col_t col = lxw_col_t(k);
            szerokosci[k] = qMax(szerokosci[k], Szerokosc(c));
            switch (c.rodzaj) {
            case KomorkaArkusza::Rodzaj::Pusta:
                break;
            case KomorkaArkusza::Rodzaj::Tekst:
                sprawdz(worksheet_write_string(arkusz, r, col, c.tekst.toUtf8().constData(), nullptr));
                break;
            case KomorkaArkusza::Rodzaj::Kwota:
                sprawdz(worksheet_write_number(arkusz, r, col, double(c.wartosc) / 100.0, kwota));
                // Added as an integer, so no rounding of the doubles written to the cells builds
                // up in the total.
                sumy[k] += c.wartosc;
                break;
            case KomorkaArkusza::Rodzaj::Data:
                if (DataArkusza(c.data)) {
                    lxw_datetime d{c.data.year(), c.data.month(), c.data.day(), 0, 0, 0.0};
                    sprawdz(worksheet_write_datetime(arkusz, r, col, &d, data));
                } else {
                    // An invalid date turns into an empty text here; a valid one from 1850 stays
                    // readable as "1850-05-03".
                    const QString tekst = c.data.toString(QStringLiteral("yyyy-MM-dd"));
                    sprawdz(worksheet_write_string(arkusz, r, col, tekst.toUtf8().constData(), nullptr));
                }
                break;
            case KomorkaArkusza::Rodzaj::Liczba:
                sprawdz(worksheet_write_number(arkusz, r, col, double(c.wartosc), liczba));
                sumy[k] += c.wartosc;
                // One such cell marks the whole column, and its total is then not divided by 100.
                // Amounts and whole numbers add into the same sumy[k], so a summed column has to
                // keep to one kind.
                liczbowa[k] = true;
                break;
            }
        }
    }

    // With no data rows the range would run backwards from row 2 to row 1 and take in the heading,
    // so the totals row is left out.
    if (!t.kolumnySum.isEmpty() && !t.wiersze.isEmpty()) {
        const lxw_row_t r = lxw_row_t(t.wiersze.size() + 1);
        // The caption takes the first column, unless that column needs the cell for its own total.
        if (!t.kolumnySum.contains(0) && kolumn > 0)
            sprawdz(worksheet_write_string(arkusz, r, 0, t.podpisSumy.toUtf8().constData(), podpis));
        for (int k : t.kolumnySum) {
            if (k < 0 || k >= kolumn)
                continue;
            const QString kol = NazwaKolumny(k);
            // Formulas count rows from 1. With three data rows, column 1 gives "=SUM(B2:B4)", and
            // the formula itself stands in row 5 (r = 4), just below its range.
            const QString wzor = QStringLiteral("=SUM(%1%2:%1%3)").arg(kol).arg(2).arg(t.wiersze.size() + 1);
            // The result stored beside the formula, for programs that show it without calculating:
            // 12350 grosze become 123.5, while a count of 12350 stays as it is.
            const double wynik = liczbowa[k] ? double(sumy[k]) : double(sumy[k]) / 100.0;
            sprawdz(worksheet_write_formula_num(arkusz, r, lxw_col_t(k), wzor.toUtf8().constData(),
                                                liczbowa[k] ? sumaLiczb : sumaKwot, wynik));
            // A total can be wider than every cell above it, so it takes part in the width as
            // well.
            szerokosci[k] = qMax(szerokosci[k], Szerokosc(liczbowa[k] ? KomorkaArkusza::Liczba(sumy[k])
                                                                      : KomorkaArkusza::Kwota(sumy[k])));
        }
    }

    // Two characters of margin, then limits: a widest text of 3 gives 8, 20 gives 22, and 100 is
    // held at 60.
    for (int k = 0; k < kolumn; ++k)
        sprawdz(worksheet_set_column(arkusz, lxw_col_t(k), lxw_col_t(k), std::clamp(szerokosci[k] + 2, 8, 60),
                                     nullptr));
    // The header stays in sight while the rows scroll.
    worksheet_freeze_panes(arkusz, 1, 0);
}

} // namespace

class SkoroszytXlsxQt : public QObject, public SkoroszytXlsx
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID IidSkoroszytuXlsx)
    Q_INTERFACES(SkoroszytXlsx)

public:
    bool ZbudujXlsx(const TabelaArkusza &tabela, qint64 utworzono, QByteArray *dane,
                    QString *blad) const override;
};

bool SkoroszytXlsxQt::ZbudujXlsx(const TabelaArkusza &tabela, qint64 utworzono, QByteArray *dane,
                                 QString *blad) const
{
    // Must outlive the workbook: the library formats most of its numbers only when the workbook
    // closes, be it in Zamknij or in the destructor after an error. Hence its place before the try
    // block.
    const LiczbyWLokalizacjiC liczby;
    try {
        // The library writes to a file by name: a private folder of its own, read back whole.
        QTemporaryDir folder;
        if (!folder.isValid())
            throw BladArkusza{
                QStringLiteral("Nie można utworzyć arkusza XLSX: brak folderu tymczasowego (%1).")
                    .arg(folder.errorString())};
        const QString plik = folder.filePath(QStringLiteral("arkusz.xlsx"));
        {
            // Declared after the folder and in a block of its own, so the workbook is closed
            // before the file is read and before the folder is removed, on the error path too.
            Skoroszyt s(plik, folder.path(), tabela.nazwaArkusza, utworzono);
            lxw_worksheet *arkusz = workbook_add_worksheet(s.get(), tabela.nazwaArkusza.toUtf8().constData());
            if (!arkusz)
                throw BladArkusza{QStringLiteral("Nie można utworzyć arkusza XLSX: zła nazwa arkusza „%1”.")
                                      .arg(tabela.nazwaArkusza)};
            Zapisz(arkusz, s, tabela);
            // The file is complete only after this call, so it has to come before the reading
            // below.
            s.Zamknij();
        }
        QFile wynik(plik);
        if (!wynik.open(QIODevice::ReadOnly))
            throw BladArkusza{
                QStringLiteral("Nie można utworzyć arkusza XLSX: %1.").arg(wynik.errorString())};
        *dane = wynik.readAll();
        // A full temporary disk may cut the file short without the library noticing.
        if (!ZipCaly(*dane))
            throw BladArkusza{BrakMiejsca};
        return true;
    } catch (const BladArkusza &b) {
        // A file found to be cut short has already been read into *dane; clearing it means a
        // caller never gets partial bytes together with false. *blad is written only on failure.
        dane->clear();
        *blad = b.tekst;
        return false;
    }
}

#include "skoroszyt_xlsx.moc"
