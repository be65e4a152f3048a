// The readers of the bank's two XML files of interest rates.
#include "tables/stopy_nbp.h"

#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>

#include <functional>

namespace {

// Walks one file, naming it and the line in every error.
class Czytnik
{
public:
    // The reader parses the bytes in place as the methods below advance it. The file name is kept
    // for error texts and is not used to open anything.
    Czytnik(const QByteArray &xml, const QString &plik) : m_xml(xml), m_plik(plik) {}

    // Does not return, so callers need neither a return nor a break after it. The line is where
    // the reader stands at that moment, so a fault should be reported before reading further.
    [[noreturn]] void Blad(const QString &opis) const
    {
        throw BladDanychStawek(
            QStringLiteral("%1, wiersz %2: %3").arg(m_plik).arg(m_xml.lineNumber()).arg(opis));
    }

    // The next start of an element inside the current one; false at its end. A document type
    // declaration is refused: the files have none, and it is how entity expansion gets in.
    bool NastepnyElement()
    {
        // Text, comments and the like fall to the default case and are passed over. The caller
        // must have consumed the previous child up to its end (see Pomin), or that child's end
        // would be taken for the end of the parent.
        while (!m_xml.atEnd()) {
            switch (m_xml.readNext()) {
            case QXmlStreamReader::StartElement:
                return true;
            case QXmlStreamReader::EndElement:
                return false;
            case QXmlStreamReader::DTD:
                Blad(QStringLiteral("plik zawiera deklarację typu dokumentu."));
            default:
                break;
            }
        }
        // The loop also ends on a parse error, because atEnd() is true then. Without this check a
        // broken or cut-off file would look like a normal end of the element.
        SprawdzBladXml();
        return false;
    }

    // The root element, which must be `nazwa`.
    void Korzen(const QString &nazwa)
    {
        if (!NastepnyElement())
            Blad(QStringLiteral("plik nie zawiera elementu %1.").arg(nazwa));
        if (m_xml.name() != nazwa)
            Blad(QStringLiteral("oczekiwano elementu %1, jest %2.").arg(nazwa, m_xml.name().toString()));
    }

    // Whatever follows the root must still be well-formed (a second root is not).
    void Koniec()
    {
        // Reads on although nothing more is wanted: the stream reader finds errors only as it
        // advances, so damage after the last element used would otherwise go unnoticed.
        while (!m_xml.atEnd())
            m_xml.readNext();
        SprawdzBladXml();
    }

    // A premature end gets its own message, as what was read so far is correct XML and the file is
    // merely cut short. Does nothing when there is no error.
    void SprawdzBladXml() const
    {
        if (m_xml.hasError() && m_xml.error() != QXmlStreamReader::PrematureEndOfDocumentError)
            Blad(QStringLiteral("to nie jest poprawny XML (%1).").arg(m_xml.errorString()));
        if (m_xml.hasError())
            Blad(QStringLiteral("plik jest niepełny."));
    }

    // Reads to the matching end tag, nested elements included. The element's name and attributes
    // are gone afterwards, so take them first.
    void Pomin() { m_xml.skipCurrentElement(); }

    // A view into the reader's own data, valid until the next read; make a QString of it to keep
    // it longer.
    QStringView Nazwa() const { return m_xml.name(); }

    // A missing attribute and an empty one both give an empty string, so callers that must tell
    // them apart ask MaAtrybut first.
    QString Atrybut(const QString &nazwa) const { return m_xml.attributes().value(nazwa).toString(); }
    bool MaAtrybut(const QString &nazwa) const { return m_xml.attributes().hasAttribute(nazwa); }

    // The date stays text. Year first and fixed width make plain string comparison chronological,
    // which the checks with < and > further down rely on.
    QString Data(const QString &atrybut)
    {
        if (!MaAtrybut(atrybut))
            Blad(QStringLiteral("brak atrybutu %1.").arg(atrybut));
        const QString tekst = Atrybut(atrybut);
        if (!JestDataStawki(tekst))
            Blad(QStringLiteral("%1=\"%2\" nie jest datą RRRR-MM-DD.").arg(atrybut, tekst));
        return tekst;
    }

    // A rate from 0 to 99.99 with a decimal comma and at most two decimals, in hundredths.
    int Oprocentowanie()
    {
        const QString atrybut = QStringLiteral("oprocentowanie");
        if (!MaAtrybut(atrybut))
            Blad(QStringLiteral("brak atrybutu oprocentowanie."));
        // Built once and shared by later calls. The decimals are optional, but a comma must be
        // followed by at least one digit, and a sign or a dot does not match.
        static const QRegularExpression wzor(QStringLiteral("^(\\d{1,2})(?:,(\\d{1,2}))?$"));
        const QString tekst = Atrybut(atrybut);
        const QRegularExpressionMatch m = wzor.match(tekst);
        if (!m.hasMatch())
            Blad(QStringLiteral("oprocentowanie=\"%1\" nie jest stopą od 0 do 100 z przecinkiem dziesiętnym "
                                "i najwyżej dwoma miejscami po nim.")
                     .arg(tekst));
        // Padding on the right makes one decimal count as tens: "5,5" gives 5 * 100 + 50 = 550,
        // "5,05" gives 505, and "5" has an empty second group that becomes "00", giving 500.
        return m.captured(1).toInt() * 100 + m.captured(2).leftJustified(2, QLatin1Char('0')).toInt();
    }

    // Each `pozycja` inside the current element with its `id`, which may stand once; other elements
    // are skipped.
    void Pozycje(const std::function<void(const QString &id)> &obsluz)
    {
        // Lives for one call, so the same id may stand again in another group, as it does for
        // successive changes in the archive.
        QSet<QString> widziane;
        while (NastepnyElement()) {
            if (Nazwa() == QLatin1String("pozycja")) {
                if (!MaAtrybut(QStringLiteral("id")))
                    Blad(QStringLiteral("pozycja bez atrybutu id."));
                const QString id = Atrybut(QStringLiteral("id"));
                if (widziane.contains(id))
                    Blad(QStringLiteral("powtórzona pozycja id=\"%1\".").arg(id));
                widziane.insert(id);
                // The handler runs while the reader is still on the item's start tag, so it can
                // read the attributes. It must not advance the reader, because Pomin below expects
                // to start from this element.
                obsluz(id);
            }
            Pomin();
        }
    }

private:
    QXmlStreamReader m_xml;
    QString m_plik;
};

const QString Ref = QStringLiteral("ref");
const QString Lom = QStringLiteral("lom");

// The archive's changes of one rate, ending with the current rate: a change of the archive on or
// after the current rate's day must give the same rate.
QVector<ZmianaStopy> Polacz(const QVector<ZmianaArchiwum> &archiwum,
                            std::optional<int> ZmianaArchiwum::*stopa, const ZmianaStopy &biezaca,
                            const QString &nazwa)
{
    // The member pointer selects which of the two rates is followed, so one function serves both.
    // The result keeps the archive's order, which CzytajArchiwumStop has checked to be ascending.
    QVector<ZmianaStopy> zmiany;
    for (const ZmianaArchiwum &z : archiwum) {
        // A change that does not name this rate leaves it as it was, so it adds no entry.
        if (!(z.*stopa))
            continue;
        // With a current rate of 575 from 2023-10-05, an archive entry of 600 from 2023-09-07 is
        // kept, one of 575 from 2023-10-05 is dropped as a repeat, and one of 600 from that day
        // throws.
        if (z.od < biezaca.od)
            zmiany.append({z.od, *(z.*stopa)});
        else if (*(z.*stopa) != biezaca.setne)
            throw BladDanychStawek(QStringLiteral("%1 podaje stopę %2 %3 od %4, a %5 stopę %6 od %7.")
                                       .arg(PlikArchiwumStop, nazwa, TekstStopy(*(z.*stopa)), z.od,
                                            PlikStopBiezacych, TekstStopy(biezaca.setne), biezaca.od));
    }
    // Appended last and unconditionally, so the list has at least one entry even when the archive
    // holds nothing for this rate.
    zmiany.append(biezaca);
    return zmiany;
}

} // namespace

StopyBiezace CzytajStopyBiezace(const QByteArray &xml)
{
    Czytnik c(xml, PlikStopBiezacych);
    c.Korzen(QStringLiteral("stopy_procentowe"));
    StopyBiezace stopy;
    // Must come straight after Korzen, while the reader is still on the root's start tag. The date
    // is also needed below to judge the items.
    stopy.dataPublikacji = c.Data(QStringLiteral("data_publikacji"));
    bool jestTabela = false;
    std::optional<ZmianaStopy> ref, lom;
    while (c.NastepnyElement()) {
        if (c.Nazwa() != QLatin1String("tabela") ||
            c.Atrybut(QStringLiteral("id")) != QLatin1String("stoproc")) {
            c.Pomin();
            continue;
        }
        if (jestTabela)
            c.Blad(QStringLiteral("powtórzona tabela stoproc."));
        jestTabela = true;
        c.Pozycje([&](const QString &id) {
            // Evaluated for items of other ids too, so a bad date or rate anywhere in this table
            // rejects the file. Inside the braces the date is read, and reported, before the rate.
            const ZmianaStopy zmiana{c.Data(QStringLiteral("obowiazuje_od")), c.Oprocentowanie()};
            if (zmiana.od > stopy.dataPublikacji)
                c.Blad(QStringLiteral("stopa obowiązuje od %1, po dniu publikacji %2.")
                           .arg(zmiana.od, stopy.dataPublikacji));
            if (id == Ref)
                ref = zmiana;
            else if (id == Lom)
                lom = zmiana;
        });
    }
    // Comes before the checks for missing data, so a truncated or malformed file is reported as
    // such and not as one lacking a table or a rate.
    c.Koniec();
    if (!jestTabela)
        c.Blad(QStringLiteral("brak tabeli stoproc."));
    // Names one rate at a time: when both are missing, the reference rate is the one reported.
    if (!ref || !lom)
        c.Blad(
            QStringLiteral("brak stopy %1 (pozycja id=\"%2\").")
                .arg(ref ? QStringLiteral("lombardowej") : QStringLiteral("referencyjnej"), ref ? Lom : Ref));
    stopy.referencyjna = *ref;
    stopy.lombardowa = *lom;
    return stopy;
}

QVector<ZmianaArchiwum> CzytajArchiwumStop(const QByteArray &xml)
{
    Czytnik c(xml, PlikArchiwumStop);
    c.Korzen(QStringLiteral("stopy_procentowe_archiwum"));
    QVector<ZmianaArchiwum> zmiany;
    while (c.NastepnyElement()) {
        if (c.Nazwa() != QLatin1String("pozycje")) {
            c.Pomin();
            continue;
        }
        ZmianaArchiwum zmiana;
        zmiana.od = c.Data(QStringLiteral("obowiazuje_od"));
        // Dates must rise strictly, so an equal date is refused as well. Polacz depends on this
        // order and does not sort.
        if (!zmiany.isEmpty() && zmiana.od <= zmiany.last().od)
            c.Blad(QStringLiteral("data %1 nie jest późniejsza od poprzedniej (%2).")
                       .arg(zmiana.od, zmiany.last().od));
        // An item of another id is checked for a valid rate and then ignored. A group with neither
        // known id leaves both optionals empty and is still appended; Polacz skips it.
        c.Pozycje([&](const QString &id) {
            const int stopa = c.Oprocentowanie();
            if (id == Ref)
                zmiana.referencyjna = stopa;
            else if (id == Lom)
                zmiana.lombardowa = stopa;
        });
        zmiany.append(zmiana);
    }
    c.Koniec();
    if (zmiany.isEmpty())
        c.Blad(QStringLiteral("archiwum nie zawiera żadnej zmiany stóp."));
    return zmiany;
}

StopyNbp PolaczStopyNbp(const StopyBiezace &biezace, const QVector<ZmianaArchiwum> &archiwum)
{
    // An archive newer than the current rates means the two files do not belong together, and
    // merging them would end the list with an outdated rate. A change on the publication day
    // itself is accepted.
    for (const ZmianaArchiwum &z : archiwum)
        if (z.od > biezace.dataPublikacji)
            throw BladDanychStawek(QStringLiteral("%1: zmiana stóp od %2 jest późniejsza niż publikacja "
                                                  "stóp bieżących (%3).")
                                       .arg(PlikArchiwumStop, z.od, biezace.dataPublikacji));
    StopyNbp stopy;
    stopy.dataPublikacji = biezace.dataPublikacji;
    stopy.referencyjna =
        Polacz(archiwum, &ZmianaArchiwum::referencyjna, biezace.referencyjna, QStringLiteral("referencyjną"));
    stopy.lombardowa =
        Polacz(archiwum, &ZmianaArchiwum::lombardowa, biezace.lombardowa, QStringLiteral("lombardową"));
    return stopy;
}
