// A debtor's invoice list kept in the base folder, one file per debtor: "RAZARAD/<name>-<hash>.dluznik",
// UTF-8 lines of tab-separated fields with tabs, line ends and backslashes escaped, closed by a line
// that counts the invoices, so that every text reads back exactly and a cut or altered file is told
// from a whole one. Written atomically.
#pragma once

#include "documents/faktury.h"
#include "platform/bledy.h"
#include "platform/blokada.h"

#include <QByteArray>
#include <QString>
#include <QVector>
#include <optional>

struct Dluznik
{
    QString nazwa, adres1, adres2, nip;
    QString rachunek;         // the creditor's account this debtor pays into
    QVector<Faktura> faktury; // as given: the window keeps its rows up to the last one in use

    bool operator==(const Dluznik &) const = default;
};

// A file that is not a debtor's list as the program writes it.
class BladPlikuDluznika : public BladProgramu
{
public:
    using BladProgramu::BladProgramu;
};

inline constexpr qint64 NajwiekszyPlikDluznika = 1024 * 1024;

QByteArray DluznikDoBajtow(const Dluznik &d);
// Throws BladPlikuDluznika naming the first line that is not as written; `sciezka` goes into the text.
Dluznik DluznikZBajtow(const QByteArray &dane, const QString &sciezka = QString());

// The file's name for a debtor's name: its letters and digits (Polish letters without their marks),
// other runs of characters as "-", at most 40 of them, then 8 hexadecimal digits of a hash of the whole
// name, so that no name reaches outside the folder and two names hardly ever share a file.
QString NazwaPlikuDluznika(const QString &nazwa);
QString PlikDluznika(const QString &katalogBazy, const QString &nazwa);

// Throws BladWeWy when the file cannot be read (a folder or a FIFO counts as missing) and
// BladPlikuDluznika when it is damaged or larger than NajwiekszyPlikDluznika. `stan`, when given, is
// the file as read, set before its contents are judged (a damaged file has one too).
Dluznik CzytajDluznika(const QString &sciezka, StanPliku *stan = nullptr);
// The file as it is now, judged as CzytajDluznika judges it; missing when there is none.
StanPliku StanPlikuDluznika(const QString &sciezka);
// Writes under the folder's lock only when the file is still `oczekiwany` (nullopt: whatever it is):
// another workstation may have saved the same debtor since it was read. Throws BladWeWy; a failed write
// leaves the previous file whole.
WynikZapisu ZapiszDluznika(const QString &sciezka, const Dluznik &d,
                           const std::optional<StanPliku> &oczekiwany = std::nullopt);

struct ZapisanyDluznik
{
    QString nazwa, plik;
};
// The debtors whose files begin as written, by name; damaged files are left out (reading one names it).
QVector<ZapisanyDluznik> ListaDluznikow(const QString &katalogBazy);
