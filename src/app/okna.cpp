#include "app/okna.h"

#include "platform/bledy.h"

Tfirma_f::Tfirma_f() : OknoPomocnicze(QString(), QSize(688, 320)) {}
Tfont_f::Tfont_f() : OknoPomocnicze(QString(), QSize(100, 100)) {}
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

void OtworzNotatnik(const QString &plik, const QString &tytul)
{
    Tlogowania_f *notatnik = okna().logowania;
    if (!notatnik)
        return;
    // The notepad resolves the base folder itself and shows `plik` under it.
    Q_UNUSED(plik);
    notatnik->setWindowTitle(tytul);
    OtworzOkno(notatnik);
}
