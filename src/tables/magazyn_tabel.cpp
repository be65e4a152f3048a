#include "tables/magazyn_tabel.h"

#include "platform/pliki.h"

QString MagazynTabel::plik(const QString &wzgledna) const
{
    return Sciezka(m_katalog, wzgledna);
}

void MagazynTabel::UtworzBrakujaceKolory() const
{
    for (int numer = 1; numer <= LiczbaTabel; ++numer)
        if (!IstniejeKolor(numer))
            ZapiszPlikRekordu(plik(PlikKoloru(numer)), KolorTabeli());
}

void MagazynTabel::UtworzBrakujaceNazwy() const
{
    if (!IstniejePlik(plik(PlikNazw())))
        ZapiszPlikRekordu(plik(PlikNazw()), NazwyTabel());
}

void MagazynTabel::UtworzBrakujaceTabele() const
{
    for (int numer = 1; numer <= LiczbaTabel; ++numer)
        if (!IstniejePlik(plik(PlikTabeli(numer))))
            ZapiszPlikRekordu(plik(PlikTabeli(numer)), TabelaOdsetek());
}

bool MagazynTabel::IstniejeKolor(int numer) const
{
    return IstniejePlik(plik(PlikKoloru(numer)));
}

QColor MagazynTabel::CzytajKolor(int numer) const
{
    return CzytajPlikRekordu<KolorTabeli>(plik(PlikKoloru(numer))).kolor();
}

void MagazynTabel::ZapiszKolor(int numer, const QColor &kolor) const
{
    ZapiszPlikRekordu(plik(PlikKoloru(numer)), KolorTabeli::zKoloru(kolor));
}

NazwyTabel MagazynTabel::CzytajNazwy() const
{
    return CzytajPlikRekordu<NazwyTabel>(plik(PlikNazw()));
}

NazwyTabel MagazynTabel::ZapiszNazwy(const NazwyTabel &nazwy) const
{
    const QByteArray rekord = nazwy.doBajtow();
    ZapiszRekord(plik(PlikNazw()), rekord);
    return NazwyTabel::zBajtow(rekord);
}

TabelaOdsetek MagazynTabel::CzytajTabele(int numer) const
{
    return CzytajPlikRekordu<TabelaOdsetek>(plik(PlikTabeli(numer)));
}

void MagazynTabel::ZapiszTabele(int numer, const TabelaOdsetek &tabela) const
{
    ZapiszPlikRekordu(plik(PlikTabeli(numer)), tabela);
}

QString NumerWiersza(const TabelaOdsetek &tabela, int wiersz, bool lpDlaKazdejDaty)
{
    const QString &odDaty = tabela.pole(0, wiersz);
    const bool numer = lpDlaKazdejDaty ? !odDaty.isEmpty() : odDaty.size() == 10;
    return numer ? QString::number(wiersz) : QString();
}
