#include "notepad/logowania.h"

#include "platform/bledy.h"
#include "platform/platforma.h"
#include "platform/pliki.h"
#include "print/czcionki.h"
#include "print/rama.h"
#include "ui_logowania.h"

#include <QFile>
#include <QStringDecoder>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The whole of a regular file; a folder, a FIFO or a device is refused without blocking.
QByteArray CzytajCalyPlik(const QString &sciezka)
{
    const QByteArray nazwa = QFile::encodeName(sciezka);
    const int fd = ::open(nazwa.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        throw BladWeWy::zErrno(errno, sciezka);
    struct stat st
    {
    };
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        throw BladWeWy::zErrno(EACCES, sciezka);
    }
    QByteArray dane;
    char bufor[65536];
    for (;;) {
        const ssize_t n = ::read(fd, bufor, sizeof bufor);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            const int numer = errno;
            ::close(fd);
            throw BladWeWy::zErrno(numer, sciezka);
        }
        if (n == 0)
            break;
        dane.append(bufor, n);
    }
    ::close(fd);
    return dane;
}

} // namespace

Tlogowania_f::Tlogowania_f()
    : OknoPomocnicze(QStringLiteral("Notatnik"), QSize(536, 476)), m_ui(std::make_unique<Ui::Tlogowania_f>())
{
    m_ui->setupUi(this);
    setAutoFillBackground(true);
    QPalette paleta = palette();
    paleta.setColor(QPalette::Window, QColor(245, 245, 245));
    setPalette(paleta);
    Wysrodkuj();
    connect(m_ui->SpeedButton3, &QPushButton::clicked, this,
            [this] { ObsluzZdarzenie([this] { SpeedButton3Click(); }); });
    connect(m_ui->SpeedButton4, &QPushButton::clicked, this,
            [this] { ObsluzZdarzenie([this] { SpeedButton4Click(); }); });
}

Tlogowania_f::~Tlogowania_f() = default;

void Tlogowania_f::FormCreate()
{
    setWindowTitle(Tytul);
    KatalogBazy = UstalKatalogBazy ? UstalKatalogBazy() : FolderRoboczy();
    if (NazwaPliku.isEmpty())
        return;

    CzytajFonty(PlikCzcionkiWydruku);
    const CzcionkaWydruku &c = BiezacaCzcionkaWydruku();
    QFont font(c.Nazwa);
    if (c.Rozmiar > 0)
        font.setPointSize(c.Rozmiar);
    font.setBold(c.Styl & 1);
    font.setItalic(c.Styl & 2);
    font.setUnderline(c.Styl & 4);
    font.setStrikeOut(c.Styl & 8);
    m_ui->Memo1->setFont(font);
    QPalette paleta = m_ui->Memo1->palette();
    paleta.setColor(QPalette::Text, KolorZWindows(c.Kolor));
    m_ui->Memo1->setPalette(paleta);

    m_ui->Memo1->clear();
    const QString plik = Sciezka(KatalogBazy, NazwaPliku);
    if (!IstniejePlik(plik))
        ZapiszRekord(plik, QByteArray());
    QString tekst = QStringDecoder("windows-1250").decode(CzytajCalyPlik(plik));
    tekst.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    tekst.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    m_ui->Memo1->setPlainText(tekst);
}

QStringList Tlogowania_f::Linie() const
{
    const QString tekst = m_ui->Memo1->toPlainText();
    if (tekst.isEmpty())
        return {};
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
        s.PiszTekst(10, y + 1, linia);
        y += 5;
        if (++c > 50) {
            c = 0;
            y = 5;
            s.zadanie().NowaStrona();
        }
    }
    r.Zakoncz();
}
