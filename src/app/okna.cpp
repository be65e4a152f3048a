#include "app/okna.h"

#include "platform/bledy.h"

OknoPomocnicze::OknoPomocnicze(const QString &tytul, QSize rozmiar)
    : QWidget(nullptr, Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint)
{
    setWindowTitle(tytul);
    setFixedSize(rozmiar);
}

Tfirma_f::Tfirma_f() : OknoPomocnicze(QString(), QSize(688, 320)) {}
Tform3::Tform3() : OknoPomocnicze(QString(), QSize(400, 300)) {}
Thisto_f::Thisto_f() : OknoPomocnicze(QStringLiteral("Historia"), QSize(347, 231)) {}
Tfont_f::Tfont_f() : OknoPomocnicze(QString(), QSize(100, 100)) {}
Tnarzedzia_f::Tnarzedzia_f() : OknoPomocnicze(QStringLiteral("Narzędzia administratora"), QSize(385, 383)) {}
Tsiec_f::Tsiec_f() : OknoPomocnicze(QStringLiteral("Definiowanie baz danych"), QSize(428, 243)) {}
Tlogowania_f::Tlogowania_f() : OknoPomocnicze(QStringLiteral("Notatnik"), QSize(600, 450)) {}

Okna &okna()
{
    static Okna o;
    return o;
}

template<class T>
static T *Utworz()
{
    T *okno = new T;
    ObsluzZdarzenie([okno] { okno->FormCreate(); });
    return okno;
}

void UtworzOknaPomocnicze(Okna &o)
{
    // The order is the program's: each window's creation handler runs as it is created.
    o.firma = Utworz<Tfirma_f>();
    o.form3 = Utworz<Tform3>();
    o.histo = Utworz<Thisto_f>();
    o.font = Utworz<Tfont_f>();
    o.narzedzia = Utworz<Tnarzedzia_f>();
    o.siec = Utworz<Tsiec_f>();
    o.logowania = Utworz<Tlogowania_f>();
}

void OtworzOkno(OknoPomocnicze *okno)
{
    if (!okno)
        return;
    okno->setEnabled(true);
    okno->FormCreate();
    okno->show();
    okno->raise();
}
