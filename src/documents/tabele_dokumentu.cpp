#include "documents/tabele_dokumentu.h"

QVector<TabelaDokumentu> TabeleDokumentu(const NazwyTabel &nazwy)
{
    QVector<TabelaDokumentu> tabele;
    const QString handlowe = NazwaPrzyjaznaStawek(StawkiUrzedowe::Handlowe);
    for (int numer = 1; numer <= LiczbaTabel; ++numer) {
        if (numer == 2)
            continue;
        const QString nazwa = nazwy.nazwy[numer - 1].trimmed();
        tabele.append({nazwa.isEmpty() ? QStringLiteral("Tabela nr %1").arg(numer) : nazwa, numer,
                       std::nullopt, nazwa == handlowe});
    }
    for (StawkiUrzedowe rodzaj : {StawkiUrzedowe::UstawoweZaOpoznienie, StawkiUrzedowe::Handlowe})
        tabele.append({QStringLiteral("Urzędowa: ") + TytulStawek(rodzaj), 0, rodzaj,
                       rodzaj == StawkiUrzedowe::Handlowe});
    return tabele;
}

QVector<WierszTabeli> StawkiTabeliDokumentu(const TabelaDokumentu &t, const MagazynTabel &magazyn)
{
    const TabelaOdsetek tabela =
        t.urzedowa ? TabelaZeStawek(StawkiZDanych(*t.urzedowa)) : magazyn.CzytajTabele(t.numer);
    QVector<WierszTabeli> wiersze(LiczbaWierszyTabeli);
    for (int w = 1; w <= WierszeTabeli && w <= LiczbaWierszyTabeli; ++w)
        wiersze[w - 1] = {tabela.pole(0, w), tabela.pole(1, w), tabela.pole(2, w), tabela.pole(3, w)};
    return wiersze;
}
