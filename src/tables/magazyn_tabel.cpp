/*
 * Maps table numbers to files under one base folder and moves whole records between those files
 * and the typed tables, colours and names. A read decodes the record with the type's zBajtow and
 * can hand back the state of the file as read; a save encodes with doBajtow and passes such a
 * state on for comparison. Callers therefore keep the state from a read and give it to the
 * matching save. The creators fill in missing files with default records, and the functions at the
 * end turn table rows into text for display.
 */
#include "tables/magazyn_tabel.h"

#include "platform/blokada.h"

#include <algorithm>

QString MagazynTabel::plik(const QString &wzgledna) const
{
    return Sciezka(m_katalog, wzgledna);
}

// Looks for missing files first without the lock, so when all of them exist the call returns
// without taking it. One lock, taken on the first missing path, serves the whole list because the
// relative names passed here all lie in the same RAZARAD folder. It is held until the function
// returns, covering both the second check and the writes.
void MagazynTabel::UtworzBrakujace(const QStringList &wzgledne, const QByteArray &rekord) const
{
    QStringList brakujace;
    for (const QString &wzgledna : wzgledne)
        if (!IstniejePlik(plik(wzgledna)))
            brakujace.append(plik(wzgledna));
    if (brakujace.isEmpty())
        return;
    // Looked at again under the lock: another workstation may have made one, or saved into it, since.
    const BlokadaZapisu blokada(brakujace.first());
    for (const QString &sciezka : brakujace)
        if (!IstniejePlik(sciezka))
            ZapiszRekord(sciezka, rekord);
}

void MagazynTabel::UtworzBrakujaceKolory() const
{
    QStringList pliki;
    for (int numer = 1; numer <= LiczbaTabel; ++numer)
        pliki.append(PlikKoloru(numer));
    UtworzBrakujace(pliki, KolorTabeli().doBajtow());
}

void MagazynTabel::UtworzBrakujaceNazwy() const
{
    UtworzBrakujace({PlikNazw()}, NazwyTabel().doBajtow());
}

void MagazynTabel::UtworzBrakujaceTabele() const
{
    QStringList pliki;
    for (int numer = 1; numer <= LiczbaTabel; ++numer)
        pliki.append(PlikTabeli(numer));
    UtworzBrakujace(pliki, TabelaOdsetek().doBajtow());
}

// The length of the new record is also passed as the record length for the comparison, so `rekord`
// must be a full record, as each doBajtow here produces.
WynikZapisu MagazynTabel::Zapisz(const QString &wzgledna, const QByteArray &rekord,
                                 const std::optional<StanPliku> &oczekiwany) const
{
    return ZapiszJesliNiezmieniony(plik(wzgledna), rekord, oczekiwany, int(rekord.size()));
}

bool MagazynTabel::IstniejeKolor(int numer) const
{
    return IstniejePlik(plik(PlikKoloru(numer)));
}

QColor MagazynTabel::CzytajKolor(int numer, StanPliku *stan) const
{
    // Read into a local because CzytajRekord needs somewhere to put the state while `stan` may be
    // null. The caller's state is set only after decoding, so an exception from the read leaves it
    // as it was.
    StanPliku odczytany;
    const QColor kolor =
        KolorTabeli::zBajtow(CzytajRekord(plik(PlikKoloru(numer)), KolorTabeli::RozmiarRekordu, odczytany))
            .kolor();
    if (stan)
        *stan = odczytany;
    return kolor;
}

WynikZapisu MagazynTabel::ZapiszKolor(int numer, const QColor &kolor,
                                      const std::optional<StanPliku> &oczekiwany) const
{
    return Zapisz(PlikKoloru(numer), KolorTabeli::zKoloru(kolor).doBajtow(), oczekiwany);
}

NazwyTabel MagazynTabel::CzytajNazwy(StanPliku *stan) const
{
    StanPliku odczytany;
    const NazwyTabel nazwy =
        NazwyTabel::zBajtow(CzytajRekord(plik(PlikNazw()), NazwyTabel::RozmiarRekordu, odczytany));
    if (stan)
        *stan = odczytany;
    return nazwy;
}

StanPliku MagazynTabel::StanNazw() const
{
    return StanPlikuTeraz(plik(PlikNazw()), NazwyTabel::RozmiarRekordu);
}

WynikZapisu MagazynTabel::ZapiszNazwy(const NazwyTabel &nazwy,
                                      const std::optional<StanPliku> &oczekiwany) const
{
    return Zapisz(PlikNazw(), nazwy.doBajtow(), oczekiwany);
}

TabelaOdsetek MagazynTabel::CzytajTabele(int numer, StanPliku *stan) const
{
    StanPliku odczytany;
    const TabelaOdsetek tabela = TabelaOdsetek::zBajtow(
        CzytajRekord(plik(PlikTabeli(numer)), TabelaOdsetek::RozmiarRekordu, odczytany));
    if (stan)
        *stan = odczytany;
    return tabela;
}

WynikZapisu MagazynTabel::ZapiszTabele(int numer, const TabelaOdsetek &tabela,
                                       const std::optional<StanPliku> &oczekiwany) const
{
    return Zapisz(PlikTabeli(numer), tabela.doBajtow(), oczekiwany);
}

// Without the flag only the length counts, not whether the text is a date: "2016-01-01" has 10
// characters and gets a number, "2016-1-1" has 8 and gets one only with the flag.
QString NumerWiersza(const TabelaOdsetek &tabela, int wiersz, bool lpDlaKazdejDaty)
{
    const QString &odDaty = tabela.pole(0, wiersz);
    const bool numer = lpDlaKazdejDaty ? !odDaty.isEmpty() : odDaty.size() == 10;
    return numer ? QString::number(wiersz) : QString();
}

namespace {

QStringList KomorkiWiersza(const TabelaOdsetek &tabela, int wiersz)
{
    QStringList komorki;
    for (int k = 0; k < 4; ++k)
        komorki.append(tabela.pole(k, wiersz));
    return komorki;
}

} // namespace

// Rows are compared by position and listed in rising order, so a row inserted near the top makes
// each shifted row count as changed. Equal tables give an empty list.
QStringList ZmienioneWiersze(const TabelaOdsetek &odczytana, const TabelaOdsetek &moja)
{
    QStringList wiersze;
    for (int w = 1; w <= WierszeTabeli; ++w) {
        const QStringList komorki = KomorkiWiersza(moja, w);
        if (komorki == KomorkiWiersza(odczytana, w))
            continue;
        // A row the user cleared would otherwise show as bare separators. The cell text is the
        // last argument put in, so a "%1" typed into a cell is not taken for a placeholder.
        const bool pusty =
            std::all_of(komorki.cbegin(), komorki.cend(), [](const QString &k) { return k.isEmpty(); });
        wiersze.append(QStringLiteral("wiersz %1: %2")
                           .arg(w)
                           .arg(pusty ? QStringLiteral("(pusty)") : komorki.join(QStringLiteral(" | "))));
    }
    return wiersze;
}
