// Every record file of the program: the bytes written follow the layout (expected bytes are built
// here from offsets), read back equals written, a short file fails, a longer one is accepted.
#include "admin/wersja.h"
#include "app/konfiguracja_brevin.h"
#include "folder_testowy.h"
#include "history/historia.h"
#include "location/lokalizacja.h"
#include "platform/bledy.h"
#include "platform/pliki.h"
#include "print/czcionka.h"
#include "tables/pliki_tabel.h"

#include <QtTest>

namespace {

// Overwrites exactly as many bytes as it inserts, so the record keeps its length as long as
// position plus field size stays within the buffer.
void Wstaw(QByteArray &rekord, int pozycja, const QByteArray &bajty)
{
    rekord.replace(pozycja, bajty.size(), bajty);
}

// Least significant byte first, whatever the host byte order: 0x00123456 gives 56 34 12 00.
QByteArray Int32LE(quint32 w)
{
    QByteArray b(4, '\0');
    for (int i = 0; i < 4; ++i)
        b[i] = char((w >> (8 * i)) & 0xFF);
    return b;
}

// Writes through the file layer, compares with the expected bytes, reads back, then checks the
// short and the longer file. Returns the record read back.
template <class R> R SprawdzPlik(const R &rekord, const QByteArray &oczekiwane)
{
    FolderTestowy folder;
    const QString plik = folder.plik(QStringLiteral("Admini/rekord.dat"));
    // QCOMPARE and QVERIFY2 leave the enclosing function with a bare return, which would not
    // compile in a function returning R. Inside a lambda they leave only the lambda, so a failure
    // is recorded and the remaining steps still run.
    [&] { QCOMPARE(oczekiwane.size(), R::RozmiarRekordu); }();
    ZapiszPlikRekordu(plik, rekord);
    const QByteArray zapisane = CzytajPlik(plik);
    if (zapisane != oczekiwane) {
        // Only diagnostic output: records can be thousands of bytes long, and the offset tells
        // which field differs. If one array is merely a prefix of the other, nothing is printed
        // here and the comparison below reports the failure.
        for (int i = 0; i < qMin(zapisane.size(), oczekiwane.size()); ++i)
            if (zapisane[i] != oczekiwane[i]) {
                qWarning("first difference at offset %d", i);
                break;
            }
    }
    [&] { QCOMPARE(zapisane, oczekiwane); }();

    // Overwrites the file with the record plus 11 trailing bytes. The record returned to the
    // caller comes from this longer file, so the callers' field checks also show that the tail is
    // ignored.
    ZapiszPlik(plik, oczekiwane + QByteArray("extra bytes"));
    const R odczytany = CzytajPlikRekordu<R>(plik);
    [&] { QCOMPARE(odczytany.doBajtow(), oczekiwane); }();

    ZapiszPlik(plik, oczekiwane.left(R::RozmiarRekordu - 1));
    bool blad = false;
    try {
        CzytajPlikRekordu<R>(plik);
    } catch (const BladWeWy &e) {
        // The message must match too: a BladWeWy with another description leaves blad false and
        // fails the check below.
        blad = e.opis() == QLatin1String("Read beyond end of file");
    }
    [&] { QVERIFY2(blad, "a file one byte short must fail with Read beyond end of file"); }();
    return odczytany;
}

} // namespace

// Qt Test runs each private slot as a separate test, except kolor_data, which supplies the rows
// for kolor.
class TestRekordow : public QObject
{
    Q_OBJECT

private slots:
    void tabela();
    void kolor_data();
    void kolor();
    void nazwy();
    void konfiguracjaBrevin();
    void lokalizacja();
    void historia();
    void wersja();
    void czcionka();
    void wystawca();
};

void TestRekordow::tabela()
{
    // The table is stored column by column: 4 columns of 200 rows, 12 bytes per cell, 9600 in all.
    // Columns count from 0 and rows from 1, so pole(c, r) starts at c * 2400 + (r - 1) * 12.
    TabelaOdsetek t;
    t.pole(0, 1) = QStringLiteral("2007-01-01");
    t.pole(1, 1) = QStringLiteral("2007-06-30");
    t.pole(2, 1) = QStringLiteral("365");
    t.pole(3, 1) = QStringLiteral("10");
    t.pole(0, 200) = QStringLiteral("2007-07-011X"); // 12 characters: stored as 11
    t.pole(3, 200) = QStringLiteral("12.5");
    QByteArray oczekiwane(9600, '\0');
    Wstaw(oczekiwane, 0, OczekiwanePole(11, "2007-01-01"));
    Wstaw(oczekiwane, 2400, OczekiwanePole(11, "2007-06-30"));
    Wstaw(oczekiwane, 4800, OczekiwanePole(11, "365"));
    Wstaw(oczekiwane, 7200, OczekiwanePole(11, "10"));
    // Row 200 is the last cell of its column: 199 * 12 = 2388, ending just where the next column
    // starts at 2400.
    Wstaw(oczekiwane, 199 * 12, OczekiwanePole(11, "2007-07-011"));
    Wstaw(oczekiwane, 7200 + 199 * 12, OczekiwanePole(11, "12.5"));
    const TabelaOdsetek odczytana = SprawdzPlik(t, oczekiwane);
    QCOMPARE(odczytana.pole(0, 200), QStringLiteral("2007-07-011"));
    QCOMPARE(odczytana.pole(2, 1), QStringLiteral("365"));
    // A cell that was never set is written as zeros and reads back as an empty string.
    QCOMPARE(odczytana.pole(1, 2), QString());
}

void TestRekordow::kolor_data()
{
    // The column names and types must match the QFETCH calls in kolor.
    QTest::addColumn<QColor>("kolor");
    QTest::addColumn<quint32>("wartosc");
    QTest::newRow("black") << QColor(0, 0, 0) << 0u;
    QTest::newRow("red") << QColor(255, 0, 0) << 0x0000FFu;
    // Three different components expose a swapped order: red is the lowest byte and blue the
    // third, so the file holds 12 34 56 00.
    QTest::newRow("mixed") << QColor(0x12, 0x34, 0x56) << 0x563412u;
}

void TestRekordow::kolor()
{
    QFETCH(QColor, kolor);
    QFETCH(quint32, wartosc);
    const KolorTabeli k = KolorTabeli::zKoloru(kolor);
    QCOMPARE(SprawdzPlik(k, Int32LE(wartosc)).kolor(), kolor);
}

void TestRekordow::nazwy()
{
    NazwyTabel n;
    n.nazwy[0] = QStringLiteral("ustawowe");
    n.nazwy[1] = QStringLiteral("cokolwiek wpisane");
    n.nazwy[9] = QStringLiteral("Odsetki podatkowe od zaległości"); // 31 characters, cut to 30
    QByteArray oczekiwane(310, '\0');
    Wstaw(oczekiwane, 0, OczekiwanePole(30, "ustawowe"));
    Wstaw(oczekiwane, 31, OczekiwanePole(30, "Razarad umowne"));
    // Slot 1 holds a fixed name whatever was assigned to it. In slot 9 the literal is split
    // because a hex escape takes in every hex digit that follows, and "c" is one.
    Wstaw(oczekiwane, 9 * 31,
          OczekiwanePole(30, "Odsetki podatkowe od zaleg\xB3o\x9C"
                             "c"));
    const NazwyTabel odczytane = SprawdzPlik(n, oczekiwane);
    QCOMPARE(odczytane.nazwy[1], QStringLiteral("Razarad umowne"));
    QCOMPARE(odczytane.nazwy[9], QStringLiteral("Odsetki podatkowe od zaległośc"));
}

void TestRekordow::konfiguracjaBrevin()
{
    KonfiguracjaBrevin k{QStringLiteral("/home/ksiegowa/razarad")};
    // 52 slots of 201 bytes. The first five and the last (51 * 201 = 10251) are filled; those
    // between stay zero. The first path ends with a slash, the last does not.
    QByteArray oczekiwane(10452, '\0');
    Wstaw(oczekiwane, 0, OczekiwanePole(200, "/home/ksiegowa/razarad/"));
    Wstaw(oczekiwane, 201, OczekiwanePole(200, "/home/ksiegowa/razarad/Admini/*.*"));
    Wstaw(oczekiwane, 402, OczekiwanePole(200, "/home/ksiegowa/razarad/Notatki/*.*"));
    Wstaw(oczekiwane, 603, OczekiwanePole(200, "/home/ksiegowa/razarad/Razarad/*.*"));
    Wstaw(oczekiwane, 804, OczekiwanePole(200, "/home/ksiegowa/razarad/Terminarz/*.*"));
    Wstaw(oczekiwane, 10251, OczekiwanePole(200, "/home/ksiegowa/razarad"));
    SprawdzPlik(k, oczekiwane);

    // A folder longer than 200 characters is cut in every slot.
    const QString dlugi = QStringLiteral("/") + QString(220, QLatin1Char('d'));
    const QByteArray bajty = KonfiguracjaBrevin{dlugi}.doBajtow();
    QCOMPARE(bajty.mid(10251, 201), OczekiwanePole(200, dlugi.left(200).toLatin1()));
    // The cut comes after the subfolder and mask are appended, so with a 221-character folder the
    // suffix is lost and this slot equals the last one.
    QCOMPARE(bajty.mid(201, 201), OczekiwanePole(200, dlugi.left(200).toLatin1()));
}

void TestRekordow::lokalizacja()
{
    LokalizacjaBaz l;
    l.Tryb = 2;
    l.SciezkaLokalna = QStringLiteral("/home/biuro/odsetki");
    l.SciezkaSieciowa = QStringLiteral("/mnt/serwer/księgowość");
    // One mode byte, then two path slots of 201 bytes, starting at 1 and 202. Polish letters take
    // one byte each, in Windows-1250.
    QByteArray oczekiwane(403, '\0');
    oczekiwane[0] = 2;
    Wstaw(oczekiwane, 1, OczekiwanePole(200, "/home/biuro/odsetki"));
    Wstaw(oczekiwane, 202, OczekiwanePole(200, "/mnt/serwer/ksi\xEAgowo\x9C\xE6"));
    const LokalizacjaBaz o = SprawdzPlik(l, oczekiwane);
    QCOMPARE(o.Tryb, quint8(2));
    QCOMPARE(o.SciezkaSieciowa, l.SciezkaSieciowa);
}

void TestRekordow::historia()
{
    // Reserved bytes are written back as last read.
    QByteArray oczekiwane(79, '\0');
    Wstaw(oczekiwane, 0, OczekiwanePole(15, "05/03/2024"));
    Wstaw(oczekiwane, 16, OczekiwanePole(15, "10:15:00"));
    Wstaw(oczekiwane, 32, OczekiwanePole(15, "17"));
    Wstaw(oczekiwane, 48, QByteArray(31, '\x5A'));
    // Starts from bytes rather than from fields so that the reserved area at 48 to 78 holds a
    // nonzero pattern; zeros could not show whether it was kept.
    WpisHistorii w = WpisHistorii::zBajtow(oczekiwane);
    QCOMPARE(w.LicznikUruchomien, QStringLiteral("17"));
    SprawdzPlik(w, oczekiwane);

    w.LicznikUruchomien = QStringLiteral("12345678901234567"); // cut to 15
    QCOMPARE(w.doBajtow().mid(32, 16), OczekiwanePole(15, "123456789012345"));
    QCOMPARE(w.doBajtow().mid(48), QByteArray(31, '\x5A'));
    // An entry that was never read has zeros in the reserved area as well.
    QCOMPARE(WpisHistorii().doBajtow(), QByteArray(79, '\0'));
}

void TestRekordow::wersja()
{
    QCOMPARE(SprawdzPlik(ZnacznikWersji{QStringLiteral("1.61")}, OczekiwanePole(10, "1.61")).stempel,
             QStringLiteral("1.61"));
}

void TestRekordow::czcionka()
{
    CzcionkaWydruku c;
    c.Kolor = 0x00123456;
    c.Nazwa = QStringLiteral("Liberation Serif");
    c.Rozmiar = 11;
    c.Styl = 1 | 2;
    // The name field occupies 4 to 64, three filler bytes bring the size to offset 68, and three
    // more after the style byte at 72 complete the 76 bytes.
    QByteArray oczekiwane(76, '\0');
    Wstaw(oczekiwane, 0, Int32LE(0x00123456));
    Wstaw(oczekiwane, 4, OczekiwanePole(60, "Liberation Serif"));
    Wstaw(oczekiwane, 68, Int32LE(11));
    oczekiwane[72] = 3;
    const CzcionkaWydruku o = SprawdzPlik(c, oczekiwane);
    QCOMPARE(o.Nazwa, c.Nazwa);
    QCOMPARE(o.Rozmiar, 11);
    QCOMPARE(o.Styl, quint8(3));

    // Fillers are ignored on reading.
    QByteArray zFillerami = oczekiwane;
    // The fillers are set to nonzero values, yet writing the record again must give zeros there,
    // unlike the reserved bytes of WpisHistorii.
    Wstaw(zFillerami, 65, "\x01\x02\x03");
    Wstaw(zFillerami, 73, "\x04\x05\x06");
    QCOMPARE(CzcionkaWydruku::zBajtow(zFillerami).doBajtow(), oczekiwane);
}

void TestRekordow::wystawca()
{
    DaneWystawcy d;
    d.linie[0] = QStringLiteral("Przedsiębiorstwo Handlowe „Żuraw” sp. z o.o.");
    d.linie[3] = QStringLiteral("NIP 123-456-32-18");
    d.linie[5] = QString(60, QLatin1Char('9'));
    QByteArray oczekiwane(306, '\0');
    Wstaw(oczekiwane, 0,
          OczekiwanePole(50, "Przedsi\xEA"
                             "biorstwo Handlowe \x84\xAFuraw\x94 sp. z o.o."));
    Wstaw(oczekiwane, 153, OczekiwanePole(50, "NIP 123-456-32-18"));
    Wstaw(oczekiwane, 255, OczekiwanePole(50, QByteArray(50, '9')));
    const DaneWystawcy o = SprawdzPlik(d, oczekiwane);
    QCOMPARE(o.linie[0], d.linie[0]);
    QCOMPARE(o.linie[5], QString(50, QLatin1Char('9')));
}

// Runs without a GUI application object, so no display is needed; QColor works without one.
QTEST_GUILESS_MAIN(TestRekordow)
#include "tst_rekordy.moc"
