// A CSV file as accounting programs, banks and spreadsheets export it, read record by record so that a
// caller that needs only the first rows never reads the rest. Each line is read in the encoding it is
// valid in - UTF-8 when it is valid UTF-8, else Windows-1250 - so a file whose lines were written by two
// programs keeps its letters, and the lines read as Windows-1250 are named. The separator (";", "," or a
// tab) is detected from the first lines or taken from a spreadsheet's "sep=" line; fields may be quoted,
// with separators, doubled quotes and line ends inside. The bytes read are bounded, and a long read
// reports its progress and can be stopped.
#pragma once

#include <QByteArray>
#include <QChar>
#include <QString>
#include <QStringList>
#include <QVector>
#include <deque>
#include <functional>

struct RekordCsv
{
    int linia = 0; // the line of the file the record starts on, from 1
    QStringList pola;
    bool zaDuzoPol = false;    // more than CzytnikCsv::NajwiecejPol; the rest were dropped
    bool niezamkniety = false; // a quoted field ran to the end of the file

    bool pusty() const; // every field blank
};

class CzytnikCsv
{
public:
    static constexpr int NajwiecejPol = 256;

    // The next piece of the file, empty at its end.
    using Zrodlo = std::function<QByteArray()>;
    // Bytes read so far and of how many; false stops the reading there.
    using Postep = std::function<bool(qint64 przeczytane, qint64 razem)>;
    // How many of a record's fields name a column the caller knows: decides the separator when the
    // first line is a header.
    using Rozpoznane = std::function<int(const QStringList &pola)>;

    // `rozmiar` is the size of the whole source when known (for the progress), else -1. At most
    // `najwiecejBajtow` bytes are taken; a line cut there is not read.
    CzytnikCsv(Zrodlo zrodlo, qint64 rozmiar, qint64 najwiecejBajtow, Postep postep = {});

    // Detects the separator from the first lines (with `rozpoznane` for a header) unless a "sep=" line
    // names it; a null QChar when none splits them into columns.
    QChar wykryjSeparator(const Rozpoznane &rozpoznane);
    QChar separator() const { return m_separator; }

    // The next record, blank ones included; false at the end of what is read.
    bool nastepny(RekordCsv &rekord);

    // "UTF-8", "Windows-1250", or both with the lines read as Windows-1250, for the lines read so far.
    QString kodowanie() const;
    QVector<int> linieCp1250() const { return m_linieCp1250; }
    // Reading stopped at najwiecejBajtow with more of the file left.
    bool uciety() const { return m_uciety; }
    // Reading stopped by the progress callback.
    bool przerwany() const { return m_przerwany; }

    // A source over bytes in memory, in pieces of `porcja`, so the progress sees them go.
    static Zrodlo ZBajtow(const QByteArray &dane, qint64 porcja = 64 * 1024);

private:
    struct Linia
    {
        int numer = 0;
        QString tekst;
        QString koniec; // the line end as it stands ("\n", "\r\n", "\r"), empty at the end of the file
    };
    bool dobierz();
    bool czytajLinie(Linia &linia);
    bool nastepnaLinia(Linia &linia);

    Zrodlo m_zrodlo;
    Postep m_postep;
    qint64 m_rozmiar, m_limit, m_przeczytane = 0;
    QByteArray m_bufor;
    qsizetype m_pozycja = 0;
    bool m_koniecZrodla = false, m_uciety = false, m_przerwany = false;
    int m_numer = 0;
    bool m_bom = false, m_utf8 = false;
    QVector<int> m_linieCp1250;
    std::deque<Linia> m_probka; // lines read ahead to detect the separator
    QChar m_separator;
};

// "średnik", "przecinek", "tabulator".
QString NazwaSeparatora(QChar separator);
