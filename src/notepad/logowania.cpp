/*
 * Loads a Windows-1250 text file into the window's editor and prints it from there. FormCreate
 * does the loading, and builds the form only when a file name is set, so the name has to be set
 * before it runs. Printing takes its lines from the editor through Linie, not from the file again,
 * and hands them to DrukujNotatnik.
 */
#include "notepad/logowania.h"

#include "platform/bledy.h"
#include "platform/dostepnosc.h"
#include "platform/platforma.h"
#include "platform/pliki.h"
#include "print/czcionki.h"
#include "print/rama.h"
#include "ui_logowania.h"

#include <QStringDecoder>

Tlogowania_f::Tlogowania_f() : OknoPomocnicze(QStringLiteral("Notatnik"), QSize(536, 476)) {}

Tlogowania_f::~Tlogowania_f() = default;

void Tlogowania_f::UtworzForme()
{
    m_ui = std::make_unique<Ui::Tlogowania_f>();
    m_ui->setupUi(this);
    setAutoFillBackground(true);
    QPalette paleta = palette();
    paleta.setColor(QPalette::Window, QColor(245, 245, 245));
    setPalette(paleta);
    // Each click runs inside ObsluzZdarzenie, so a program error ends in the error box and doesn't
    // travel through Qt's event loop.
    connect(m_ui->SpeedButton3, &QPushButton::clicked, this,
            [this] { ObsluzZdarzenie([this] { SpeedButton3Click(); }); });
    connect(m_ui->SpeedButton4, &QPushButton::clicked, this,
            [this] { ObsluzZdarzenie([this] { SpeedButton4Click(); }); });
    UstawDostepnoscOkna(this);
}

void Tlogowania_f::FormCreate()
{
    setWindowTitle(Tytul);
    KatalogBazy = UstalKatalogBazy ? UstalKatalogBazy() : FolderRoboczy();
    if (NazwaPliku.isEmpty())
        return;
    // A file to show: the window is being opened, and the text lives in its editor.
    ZbudujForme();

    CzytajFonty(PlikCzcionkiWydruku);
    const WybranaCzcionka czcionka = CzcionkaNaEkranie(BiezacaCzcionkaWydruku());
    m_ui->Memo1->setFont(czcionka.czcionka);
    QPalette paleta = m_ui->Memo1->palette();
    paleta.setColor(QPalette::Text, czcionka.kolor);
    m_ui->Memo1->setPalette(paleta);

    m_ui->Memo1->clear();
    const QString plik = Sciezka(KatalogBazy, NazwaPliku);
    // A missing file is created empty, so the read that follows finds one.
    if (!IstniejePlik(plik))
        ZapiszRekord(plik, QByteArray());
    QString tekst = QStringDecoder("windows-1250").decode(CzytajPlikTekstowy(plik));
    // The pairs go first; replacing lone carriage returns before them would turn each CR LF into
    // two line breaks.
    tekst.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    tekst.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    m_ui->Memo1->setPlainText(tekst);
}

QStringList Tlogowania_f::Linie() const
{
    // No form: no file was ever shown.
    if (!formaZbudowana())
        return {};
    const QString tekst = m_ui->Memo1->toPlainText();
    if (tekst.isEmpty())
        return {};
    // "a\nb\n" splits into "a", "b" and an empty text, which is dropped. A text of one line break
    // alone still gives one empty line.
    QStringList linie = tekst.split(QLatin1Char('\n'));
    // A final line break ends the last line; it does not open another.
    if (linie.size() > 1 && linie.constLast().isEmpty())
        linie.removeLast();
    return linie;
}

void Tlogowania_f::SpeedButton3Click()
{
    RamaWydruku r;
    if (!r.Rozpocznij(this))
        return;
    DrukujNotatnik(r, Tytul, Linie());
}

void Tlogowania_f::SpeedButton4Click()
{
    ZamknijOkno(this);
}

void DrukujNotatnik(RamaWydruku &r, const QString &tytul, const QStringList &linie)
{
    Strona &s = r.strona();
    int y = 5;
    r.Tytul(10, y + 1, tytul);
    y += 10;
    int c = 0;
    for (const QString &linia : linie) {
        // 51 lines a page; a new page only for a line that needs it, so none is left blank.
        if (c == 51) {
            c = 0;
            // The title isn't repeated, so later pages start at 5 where the first starts its lines
            // at 15. The 51st line is then written at 266 on the first page and at 256 on the
            // others.
            y = 5;
            s.zadanie().NowaStrona();
        }
        s.PiszTekst(10, y + 1, linia);
        y += 5;
        ++c;
    }
    r.Zakoncz();
}
