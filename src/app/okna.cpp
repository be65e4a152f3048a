#include "app/okna.h"

#include "app/razarad.h"
#include "platform/bledy.h"
#include "platform/pliki.h"

Tform3::Tform3() : OknoPomocnicze(QString(), QSize(400, 300)) {}
Thisto_f::Thisto_f() : OknoPomocnicze(QStringLiteral("Historia"), QSize(347, 231)) {}
Tnarzedzia_f::Tnarzedzia_f() : OknoPomocnicze(QStringLiteral("Narzędzia administratora"), QSize(385, 383)) {}
Tsiec_f::Tsiec_f() : OknoPomocnicze(QStringLiteral("Definiowanie baz danych"), QSize(428, 243)) {}

Okna &okna()
{
    static Okna o;
    return o;
}

template <class T> static void Utworz(Okna &o, T *&okno)
{
    okno = new T;
    PodlaczOkna(o);
    T *utworzone = okno;
    ObsluzZdarzenie([utworzone] { utworzone->FormCreate(); });
}

void UtworzOknaPomocnicze(Okna &o)
{
    // The order is the program's: each window's creation handler runs as it is created.
    Utworz(o, o.firma);
    Utworz(o, o.form3);
    Utworz(o, o.histo);
    Utworz(o, o.font);
    Utworz(o, o.narzedzia);
    Utworz(o, o.siec);
    Utworz(o, o.logowania);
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

void PodlaczOkna(Okna &o)
{
    Todsetki_f *glowne = o.glowne;
    if (o.firma) {
        o.firma->TrybWydruku = [glowne] { return glowne ? glowne->TrybWydruku : quint8(0); };
        o.firma->Wydruk = [glowne](quint8 tryb) {
            if (!glowne)
                return;
            if (tryb == 1)
                glowne->Drukuj();
            else
                glowne->DrukujZestawienie();
        };
    }
    if (o.logowania) {
        // The local answer: the base folder the start-up chose.
        o.logowania->UstalKatalogBazy = [glowne] { return glowne ? glowne->KatalogBazy : FolderRoboczy(); };
    }
}
