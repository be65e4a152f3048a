/*
 * Keeps the print font in one static object that callers share by reference, and converts it
 * between the stored record, the screen font and the dialog's choice. CzytajFonty replaces it from
 * disk; ZapiszFonty reads the file, shows the dialog, writes the choice and only then replaces the
 * font in memory. A second static remembers the dialog's last choice, which matters only while no
 * font file exists.
 */
#include "print/czcionki.h"

#include "platform/platforma.h"
#include "platform/pliki.h"

#include <QFont>

namespace {

// The dialog starts with its own font, or with the one chosen last in this run.
WybranaCzcionka &OstatniaZDialogu()
{
    static WybranaCzcionka wybrana{QFont(QStringLiteral("Tahoma"), 8), QColor(Qt::black)};
    return wybrana;
}

CzcionkaWydruku ZDialogu(const WybranaCzcionka &w)
{
    CzcionkaWydruku c;
    c.Kolor = KolorDoWindows(w.kolor.isValid() ? w.kolor : QColor(Qt::black));
    c.Nazwa = w.czcionka.family().left(CzcionkaWydruku::DlugoscNazwy);
    c.Rozmiar = w.czcionka.pointSize() > 0 ? w.czcionka.pointSize() : qRound(w.czcionka.pointSizeF());
    // The same bits that CzcionkaNaEkranie tests: bold with underline gives 1 | 4 = 5.
    c.Styl = (w.czcionka.bold() ? 1 : 0) | (w.czcionka.italic() ? 2 : 0) | (w.czcionka.underline() ? 4 : 0) |
             (w.czcionka.strikeOut() ? 8 : 0);
    return c;
}

} // namespace

WybranaCzcionka CzcionkaNaEkranie(const CzcionkaWydruku &c)
{
    QFont font(c.Nazwa);
    // QFont refuses a size of zero or less, so such a record keeps the default size.
    if (c.Rozmiar > 0)
        font.setPointSize(c.Rozmiar);
    font.setBold(c.Styl & 1);
    font.setItalic(c.Styl & 2);
    font.setUnderline(c.Styl & 4);
    font.setStrikeOut(c.Styl & 8);
    return {font, KolorZWindows(c.Kolor)};
}

CzcionkaWydruku DomyslnaCzcionkaWydruku()
{
    CzcionkaWydruku c;
    c.Nazwa = QStringLiteral("Arial");
    c.Rozmiar = 10;
    return c;
}

CzcionkaWydruku &BiezacaCzcionkaWydruku()
{
    static CzcionkaWydruku czcionka = DomyslnaCzcionkaWydruku();
    return czcionka;
}

QColor KolorZWindows(qint32 kolor)
{
    // Red is the lowest byte: 0x00FF8000 gives red 0, green 128, blue 255. The top byte is
    // ignored.
    const quint32 k = quint32(kolor);
    return QColor(int(k & 0xFF), int((k >> 8) & 0xFF), int((k >> 16) & 0xFF));
}

qint32 KolorDoWindows(const QColor &kolor)
{
    return qint32(quint32(kolor.red()) | (quint32(kolor.green()) << 8) | (quint32(kolor.blue()) << 16));
}

QString SciezkaCzcionki(const QString &plik)
{
    return Sciezka(FolderRoboczy(), QStringLiteral("FONT\\") + plik);
}

void CzytajFonty(const QString &plik)
{
    const QString sciezka = SciezkaCzcionki(plik);
    if (IstniejePlik(sciezka))
        BiezacaCzcionkaWydruku() = CzytajPlikRekordu<CzcionkaWydruku>(sciezka);
}

void ZapiszFonty(QWidget *rodzic, const QString &plik)
{
    const QString sciezka = SciezkaCzcionki(plik);
    WybranaCzcionka poczatkowa = OstatniaZDialogu();
    if (IstniejePlik(sciezka)) {
        // Done before the dialog opens, so even after a cancel the font in memory matches the
        // file.
        BiezacaCzcionkaWydruku() = CzytajPlikRekordu<CzcionkaWydruku>(sciezka);
        poczatkowa = CzcionkaNaEkranie(BiezacaCzcionkaWydruku());
    }
    const std::optional<WybranaCzcionka> wybrana = platforma().WybierzCzcionke(rodzic, poczatkowa);
    if (!wybrana)
        return;
    // Kept before the write, so the choice is remembered even when writing the file fails.
    OstatniaZDialogu() = *wybrana;
    const CzcionkaWydruku nowa = ZDialogu(*wybrana);
    // Written first, so a failed write leaves the font in memory as it was.
    ZapiszPlikRekordu(sciezka, nowa);
    BiezacaCzcionkaWydruku() = nowa;
}

Tfont_f::Tfont_f() : OknoPomocnicze(QString(), QSize(100, 100)) {}
