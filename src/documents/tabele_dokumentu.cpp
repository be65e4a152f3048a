/*
 * Lists the interest tables a document can use, fetches the rows of a chosen one and words its
 * interest with the legal basis. An entry stands either for a table of the program, by numer, or
 * for official rates, by urzedowa, and that decides where StawkiTabeliDokumentu reads. The flag
 * handlowa, set when the list is built, decides the wording first.
 */
#include "documents/tabele_dokumentu.h"

QVector<TabelaDokumentu> TabeleDokumentu(const NazwyTabel &nazwy)
{
    QVector<TabelaDokumentu> tabele;
    const QString handlowe = NazwaPrzyjaznaStawek(StawkiUrzedowe::Handlowe);
    for (int numer = 1; numer <= LiczbaTabel; ++numer) {
        // Number 2 is left out, so a place in the list does not tell the table's number; use
        // numer.
        if (numer == 2)
            continue;
        const QString nazwa = nazwy.nazwy[numer - 1].trimmed();
        tabele.append({nazwa.isEmpty() ? QStringLiteral("Tabela nr %1").arg(numer) : nazwa, numer,
                       std::nullopt, nazwa == handlowe});
    }
    // Official entries carry the number 0, which belongs to no stored table, and are told apart by
    // urzedowa.
    for (StawkiUrzedowe rodzaj : {StawkiUrzedowe::UstawoweZaOpoznienie, StawkiUrzedowe::Handlowe})
        tabele.append({QStringLiteral("Urzędowa: ") + TytulStawek(rodzaj), 0, rodzaj,
                       rodzaj == StawkiUrzedowe::Handlowe});
    return tabele;
}

QVector<WierszTabeli> StawkiTabeliDokumentu(const TabelaDokumentu &t, const MagazynTabel &magazyn)
{
    const TabelaOdsetek tabela =
        t.urzedowa ? TabelaZeStawek(StawkiZDanych(*t.urzedowa)) : magazyn.CzytajTabele(t.numer);
    // The result has LiczbaWierszyTabeli rows whatever the table holds; rows the loop does not
    // reach stay empty.
    QVector<WierszTabeli> wiersze(LiczbaWierszyTabeli);
    for (int w = 1; w <= WierszeTabeli && w <= LiczbaWierszyTabeli; ++w)
        wiersze[w - 1] = {tabela.pole(0, w), tabela.pole(1, w), tabela.pole(2, w), tabela.pole(3, w)};
    return wiersze;
}

namespace {

// "art. 481 § 1": the article's and the paragraph's numbers stay with their signs on a line.
QString Niepodzielne(QString podstawa)
{
    // Only the blank after the sign is replaced, so "art. 481 § 1" can still break before "§".
    for (const char *znak : {"art. ", "§ ", "ust. "})
        podstawa.replace(QString::fromUtf8(znak), QString::fromUtf8(znak).trimmed() + QChar(u'\u00A0'));
    return podstawa;
}

OdsetkiDokumentu Odsetki(const TabelaDokumentu &t)
{
    if (t.handlowa)
        return {QStringLiteral("odsetki ustawowe za opóźnienie w transakcjach handlowych"),
                QStringLiteral("odsetkami ustawowymi za opóźnienie w transakcjach handlowych"),
                QStringLiteral("art. 7 ust. 1 (a gdy dłużnikiem jest podmiot publiczny – art. 8 ust. 1) "
                               "ustawy z dnia 8 marca 2013 r. o przeciwdziałaniu nadmiernym opóźnieniom w "
                               "transakcjach handlowych"),
                QString()};
    const StawkiUrzedowe ustawowe = StawkiUrzedowe::UstawoweZaOpoznienie;
    // A table without official rates counts as statutory only when its name matches exactly. Any
    // other falls through to the general wording, which also passes on the table's name.
    if (t.urzedowa == ustawowe || (!t.urzedowa && t.nazwa == NazwaPrzyjaznaStawek(ustawowe)))
        return {QStringLiteral("odsetki ustawowe za opóźnienie"),
                QStringLiteral("odsetkami ustawowymi za opóźnienie"),
                QStringLiteral("art. 481 § 1 i 2 Kodeksu cywilnego"), QString()};
    return {QStringLiteral("odsetki za opóźnienie"), QStringLiteral("odsetkami za opóźnienie"),
            QStringLiteral("art. 481 § 1 Kodeksu cywilnego"), t.nazwa};
}

} // namespace

OdsetkiDokumentu OdsetkiTabeli(const TabelaDokumentu &t)
{
    OdsetkiDokumentu o = Odsetki(t);
    o.podstawa = Niepodzielne(o.podstawa);
    return o;
}
