// Two workstations over one shared folder: two main windows started in network mode over the folder
// "serwer" of the test. A save meets the other workstation's version with a question whose Enter keeps
// it, and the user's rows are then in a message and on the clipboard (a debtor's invoices are offered
// back into the list); a save that cannot get the folder's lock keeps the rows on screen.
#include "app/rekompensata_okno.h"
#include "okno_testowe.h"
#include "platform/blokada.h"
#include "ui_rekompensata_okno.h"

#include "app/dokumenty_okno.h"
#include "ui_dokumenty_okno.h"

#include <QClipboard>
#include <QDir>
#include <QLockFile>
#include <QRadioButton>
#include <QtTest>

namespace {

const QString PytanieTabeli = QStringLiteral(
    "Tabela 1 została w międzyczasie zmieniona na innym stanowisku. Zapisać Twoją wersję w jej miejsce?");
const QString Zapisana = QStringLiteral("Aktualna tabela odsetkowa została zapisana.");

QByteArray Slot(int n, const QString &tekst)
{
    return OczekiwanePole(n, tekst.toLatin1());
}

void UstawWiersz(Todsetki_f &okno, int wiersz, const QStringList &komorki)
{
    for (int k = 0; k < komorki.size(); ++k)
        okno.od.ustawKomorke(k, wiersz, komorki.at(k));
}

struct DwieStacje
{
    DwieStacje()
    {
        siec = t.folder.plik("serwer");
        QDir(t.folder.sciezka()).mkpath("serwer/Admini");
        QDir(t.folder.sciezka()).mkpath("serwer/RAZARAD");
        ZapiszPlik(siec + "/Admini/siec.dat", QByteArray(403, '\0'));
        ZapiszPlik(t.folder.plik("Admini/siec.dat"),
                   QByteArray(1, '\2') + Slot(200, t.folder.sciezka()) + Slot(200, siec));
        a = &t.uruchom();
        b = std::make_unique<Todsetki_f>();
        t.skrypt.komunikaty.clear();
    }
    ~DwieStacje() { b.reset(); }

    Ui::Todsetki_f &uiA() { return *a->ui(); }
    Ui::Todsetki_f &uiB() { return *b->ui(); }
    // The rate of row `wiersz` (1..200) of the shared table 1, as its file holds it.
    QString stawka(int wiersz) const
    {
        const QByteArray pole =
            CzytajPlik(siec + "/RAZARAD/razarad1.dat").mid(3 * 2400 + (wiersz - 1) * 12, 12);
        return QString::fromLatin1(pole.mid(1, quint8(pole.at(0))));
    }
    QStringList teksty() const
    {
        QStringList wynik;
        for (const PlatformaSkryptowa::Pokazany &k : t.skrypt.komunikaty)
            wynik << k.tekst;
        return wynik;
    }

    OknoTestowe t;
    QString siec;
    Todsetki_f *a = nullptr;
    std::unique_ptr<Todsetki_f> b;
};

} // namespace

class TestWspolnegoFolderu : public QObject
{
    Q_OBJECT

private slots:
    void tabelaZmienionaGdzieIndziej_data();
    void tabelaZmienionaGdzieIndziej();
    void zmianaPodczasPytania();
    void bezWlasnychZmian();
    void zmianaPrzyOpuszczeniuTabeli_data();
    void zmianaPrzyOpuszczeniuTabeli();
    void nazwyIKolor();
    void dluznikZmienionyGdzieIndziej_data();
    void dluznikZmienionyGdzieIndziej();
    void zajetaBlokada();
    void kursEuroZmienionyGdzieIndziej_data();
    void kursEuroZmienionyGdzieIndziej();
    void porzuconePlikiTymczasowe_data();
    void porzuconePlikiTymczasowe();
};

void TestWspolnegoFolderu::tabelaZmienionaGdzieIndziej_data()
{
    QTest::addColumn<bool>("czytaPoZapisieA");  // B shows table 1 read again after A's save
    QTest::addColumn<QList<int>>("odpowiedzi"); // empty: Enter, the default
    QTest::addColumn<bool>("pytanie");
    QTest::addColumn<QString>("wiersz1"); // rate of row 1 in the file afterwards: A's
    QTest::addColumn<QString>("wiersz2"); // rate of row 2 in the file afterwards: B's
    QTest::newRow("read before A saved, Enter keeps A's change") << false << QList<int>{} << true << "11.25"
                                                                 << "";
    QTest::newRow("read before A saved, Yes overwrites it")
        << false << QList<int>{int(Odpowiedz::Tak)} << true << ""
        << "9";
    QTest::newRow("read after A saved: no question") << true << QList<int>{} << false << "11.25"
                                                     << "9";
}

void TestWspolnegoFolderu::tabelaZmienionaGdzieIndziej()
{
    QFETCH(bool, czytaPoZapisieA);
    QFETCH(QList<int>, odpowiedzi);
    QFETCH(bool, pytanie);
    QFETCH(QString, wiersz1);
    QFETCH(QString, wiersz2);
    DwieStacje s;
    PlatformaSkryptowa &skrypt = s.t.skrypt;
    UstawWiersz(*s.a, 0, {"2024-01-01", "", "365", "11.25"});
    s.uiA().sb->click();
    QCOMPARE(s.teksty(), QStringList{Zapisana});
    if (czytaPoZapisieA) {
        s.uiB().r3->click();
        s.uiB().r1->click();
    }
    UstawWiersz(*s.b, 1, {"2024-07-01", "", "365", "9"});
    skrypt.komunikaty.clear();
    for (const int o : odpowiedzi)
        skrypt.odpowiedzi.append(Odpowiedz(o));
    s.uiB().sb->click();
    QVERIFY2(skrypt.bledy.isEmpty(), qPrintable(skrypt.bledy.join('\n')));
    QCOMPARE(s.stawka(1), wiersz1);
    QCOMPARE(s.stawka(2), wiersz2);
    QVERIFY(!s.b->TabelaZmieniona()); // saved, or replaced by what the file holds
    QCOMPARE(s.b->od.komorka(3, 0), wiersz1);
    QCOMPARE(s.b->od.komorka(3, 1), wiersz2);
    if (!pytanie) {
        QCOMPARE(s.teksty(), QStringList{Zapisana});
        return;
    }
    const PlatformaSkryptowa::Pokazany zapytanie = skrypt.komunikaty.value(0);
    QCOMPARE(zapytanie.tytul, QStringLiteral("Pytanie"));
    QCOMPARE(zapytanie.tekst, PytanieTabeli);
    QCOMPARE(zapytanie.przyciski, Przyciski::TakNie);
    QCOMPARE(zapytanie.domyslna, Odpowiedz::Nie); // Enter loses nothing
    if (!odpowiedzi.isEmpty()) {
        QCOMPARE(s.teksty(), (QStringList{PytanieTabeli, Zapisana}));
        return;
    }

    // B's row lost nothing: it is in the message and, with B's whole table, on the clipboard.
    QCOMPARE(skrypt.komunikaty.size(), 2);
    QCOMPARE(skrypt.komunikaty[1].tytul, QStringLiteral("Informacja"));
    QCOMPARE(skrypt.komunikaty[1].tekst,
             QStringLiteral("Pokazano tabelę 1 w wersji zapisanej na innym stanowisku.\rTwoją wersję tabeli "
                            "skopiowano do schowka: Ctrl+V w pierwszej komórce tabeli wstawi ją z "
                            "powrotem.\r\rTwoje niezapisane wiersze:\rwiersz 2: 2024-07-01 |  | 365 | 9"));
    const QStringList schowek = QGuiApplication::clipboard()->text().split(QLatin1Char('\n'));
    QCOMPARE(schowek.size(), 200);
    QCOMPARE(schowek[0], QStringLiteral("\t\t\t\t"));
    QCOMPARE(schowek[1], QStringLiteral("2024-07-01\t\t365\t9\t"));

    // As the message says: Ctrl+V in the first cell puts B's version back, and B, having read A's,
    // saves it without a question (here over A's row, B's own choice).
    s.uiB().od->setCurrentCell(0, 0);
    QKeyEvent ctrlV(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
    QApplication::sendEvent(s.uiB().od, &ctrlV);
    QCOMPARE(s.b->od.komorka(3, 0), QString());
    QCOMPARE(s.b->od.komorka(4, 0), QString()); // A's row number goes with A's row
    QCOMPARE(s.b->od.komorka(3, 1), QStringLiteral("9"));
    skrypt.komunikaty.clear();
    s.uiB().sb->click();
    QCOMPARE(s.teksty(), QStringList{Zapisana});
    QCOMPARE(s.stawka(2), QStringLiteral("9"));
}

// The file changes again while B is being asked: Yes overwrites only the version B was asked about,
// so B is asked once more.
void TestWspolnegoFolderu::zmianaPodczasPytania()
{
    DwieStacje s;
    PlatformaSkryptowa &skrypt = s.t.skrypt;
    UstawWiersz(*s.a, 0, {"2024-01-01", "", "365", "11.25"});
    s.uiA().sb->click();
    int pytania = 0;
    skrypt.przyOknie = [&] {
        if (skrypt.komunikaty.constLast().tekst == PytanieTabeli && ++pytania == 1) {
            s.a->od.ustawKomorke(3, 0, QStringLiteral("12"));
            s.uiA().sb->click();
        }
    };
    UstawWiersz(*s.b, 1, {"2024-07-01", "", "365", "9"});
    skrypt.komunikaty.clear();
    skrypt.odpowiedzi = {Odpowiedz::Tak, Odpowiedz::Tak};
    s.uiB().sb->click();
    QCOMPARE(s.teksty(), (QStringList{PytanieTabeli, Zapisana, PytanieTabeli, Zapisana}));
    QCOMPARE(s.stawka(1), QString());
    QCOMPARE(s.stawka(2), QStringLiteral("9"));
}

// "Zapisz tabelę" with nothing typed, after A saved: Enter shows A's version and leaves the clipboard
// alone, as B has nothing of its own to keep.
void TestWspolnegoFolderu::bezWlasnychZmian()
{
    DwieStacje s;
    UstawWiersz(*s.a, 0, {"2024-01-01", "", "365", "11.25"});
    s.uiA().sb->click();
    QGuiApplication::clipboard()->setText(QStringLiteral("poprzedni"));
    s.t.skrypt.komunikaty.clear();
    s.uiB().sb->click();
    QCOMPARE(s.teksty(),
             (QStringList{PytanieTabeli,
                          QStringLiteral("Pokazano tabelę 1 w wersji zapisanej na innym stanowisku.")}));
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("poprzedni"));
    QCOMPARE(s.b->od.komorka(3, 0), QStringLiteral("11.25"));
    QCOMPARE(s.stawka(1), QStringLiteral("11.25"));
}

void TestWspolnegoFolderu::zmianaPrzyOpuszczeniuTabeli_data()
{
    QTest::addColumn<QString>("akcja");
    QTest::newRow("switching to table 3") << "r3";
    QTest::newRow("closing") << "sb8";
}

// Leaving a table with unsaved edits: "Zapisać zmiany w tabeli 1?" Yes meets A's version; Enter keeps
// it and B stays where it was, showing it.
void TestWspolnegoFolderu::zmianaPrzyOpuszczeniuTabeli()
{
    QFETCH(QString, akcja);
    DwieStacje s;
    PlatformaSkryptowa &skrypt = s.t.skrypt;
    UstawWiersz(*s.a, 0, {"2024-01-01", "", "365", "11.25"});
    s.uiA().sb->click();
    UstawWiersz(*s.b, 1, {"2024-07-01", "", "365", "9"});
    skrypt.komunikaty.clear();
    const QString zmiany = QStringLiteral("Zapisać zmiany w tabeli 1?");
    QStringList pytania{zmiany, PytanieTabeli};
    if (akcja == QLatin1String("sb8")) {
        skrypt.odpowiedzi = {Odpowiedz::Tak, Odpowiedz::Tak}; // "Koniec pracy ?", then save the changes
        pytania.prepend(QStringLiteral("Koniec pracy ?"));
    } else {
        skrypt.odpowiedzi = {Odpowiedz::Tak};
    }
    s.b->findChild<QAbstractButton *>(akcja)->click();
    QCOMPARE(s.teksty().mid(0, pytania.size()), pytania);
    QCOMPARE(skrypt.komunikaty.size(), pytania.size() + 1); // and the message with B's rows
    QVERIFY(!skrypt.zakonczono);
    QVERIFY(s.uiB().r1->isChecked());
    QCOMPARE(s.b->TabelaWSiatce(), 1);
    QCOMPARE(s.b->od.komorka(3, 0), QStringLiteral("11.25"));
    QCOMPARE(s.stawka(1), QStringLiteral("11.25"));
    QCOMPARE(s.stawka(2), QString());
}

void TestWspolnegoFolderu::nazwyIKolor()
{
    DwieStacje s;
    PlatformaSkryptowa &skrypt = s.t.skrypt;
    // A saves a name while B has the names panel open.
    s.uiB().sb12->click();
    s.uiA().sb12->click();
    s.a->nazwy.ustawKomorke(1, 4, QStringLiteral("handlowe"));
    s.uiA().BitBtn16->click();
    QCOMPARE(s.uiA().r4->text(), QStringLiteral("handlowe"));

    // B's own name meets A's: asked, and Enter keeps A's names on the panel, still open.
    s.b->nazwy.ustawKomorke(1, 5, QStringLiteral("ustawowe"));
    skrypt.komunikaty.clear();
    s.uiB().BitBtn16->click();
    QCOMPARE(skrypt.komunikaty.value(0).tekst,
             QStringLiteral("Nazwy przyjazne tabel zostały w międzyczasie zmienione na innym stanowisku. "
                            "Zapisać Twoją wersję w ich miejsce?"));
    QCOMPARE(skrypt.komunikaty.value(0).domyslna, Odpowiedz::Nie);
    QCOMPARE(
        skrypt.komunikaty.value(1).tekst,
        QStringLiteral("Pokazano nazwy przyjazne tabel w wersji zapisanej na innym stanowisku.\rTwoje "
                       "nazwy skopiowano do schowka.\r\rTwoje niezapisane nazwy:\rOpcja nr 5: ustawowe"));
    QCOMPARE(QGuiApplication::clipboard()->text().split(QLatin1Char('\n')).value(4),
             QStringLiteral("ustawowe"));
    QVERIFY(!s.uiB().Panel18->isHidden());
    QCOMPARE(s.b->nazwy.komorka(1, 4), QStringLiteral("handlowe"));
    QCOMPARE(s.b->nazwy.komorka(1, 5), QString());
    QCOMPARE(s.uiB().r4->text(), QStringLiteral("handlowe"));
    // Typed again over the names now shown: saved without a question, A's name kept.
    s.b->nazwy.ustawKomorke(1, 5, QStringLiteral("ustawowe"));
    skrypt.komunikaty.clear();
    s.uiB().BitBtn16->click();
    QVERIFY(skrypt.komunikaty.isEmpty());
    QVERIFY(s.uiB().Panel18->isHidden());
    QCOMPARE(s.b->Magazyn().CzytajNazwy().nazwy[3], QStringLiteral("handlowe"));
    QCOMPARE(s.b->Magazyn().CzytajNazwy().nazwy[4], QStringLiteral("ustawowe"));

    // Names saved elsewhere before the panel opens are the ones it shows, so Powrót asks nothing.
    s.uiA().sb12->click(); // A still shows its own save: B's name comes with the opening
    QCOMPARE(s.a->nazwy.komorka(1, 5), QStringLiteral("ustawowe"));
    s.a->nazwy.ustawKomorke(1, 6, QStringLiteral("podatkowe"));
    s.uiA().BitBtn16->click();
    s.uiB().sb12->click();
    QCOMPARE(s.b->nazwy.komorka(1, 6), QStringLiteral("podatkowe"));
    skrypt.komunikaty.clear();
    s.uiB().BitBtn16->click();
    QVERIFY(skrypt.komunikaty.isEmpty());
    QCOMPARE(s.b->Magazyn().CzytajNazwy().nazwy[5], QStringLiteral("podatkowe"));

    // A colour A stores while B's colour dialog is open: Enter keeps A's colour, shown in B's grid.
    skrypt.przyOknie = [&] {
        skrypt.przyOknie = nullptr;
        skrypt.kolory = {QColor(0x11, 0x22, 0x33)};
        s.uiA().sb7->click();
        skrypt.kolory = {QColor(0xAA, 0xBB, 0xCC)};
    };
    skrypt.komunikaty.clear();
    s.uiB().sb7->click();
    QCOMPARE(s.teksty(), QStringList{QStringLiteral("Kolor tabeli 1 został w międzyczasie zmieniony na innym "
                                                    "stanowisku. Zapisać Twój kolor w jego miejsce?")});
    QCOMPARE(skrypt.komunikaty.value(0).domyslna, Odpowiedz::Nie);
    QCOMPARE(s.b->od.kolorTekstu(), QColor(0x11, 0x22, 0x33));
    QCOMPARE(CzytajPlik(s.siec + "/RAZARAD/kolor1.dat"), QByteArray("\x11\x22\x33\x00", 4));
}

void TestWspolnegoFolderu::dluznikZmienionyGdzieIndziej_data()
{
    QTest::addColumn<QList<int>>("odpowiedzi");
    QTest::addColumn<QStringList>("wPliku");  // the shared debtor's invoices afterwards
    QTest::addColumn<QStringList>("wOknieB"); // and B's list
    QTest::addColumn<QString>("schowek");
    const int tak = int(Odpowiedz::Tak), nie = int(Odpowiedz::Nie);
    QTest::newRow("Enter keeps A's list and adds B's invoice back")
        << QList<int>{nie, tak} << QStringList{"FV/1", "FV/2"} << QStringList{"FV/1", "FV/2", "FV/3"}
        << "poprzedni";
    QTest::newRow("B's invoice not added back: on the clipboard")
        << QList<int>{nie, nie} << QStringList{"FV/1", "FV/2"} << QStringList{"FV/1", "FV/2"}
        << "FV/3\t300\t2024-01-20\t\t";
    QTest::newRow("Yes overwrites A's list")
        << QList<int>{tak} << QStringList{"FV/1", "FV/3"} << QStringList{"FV/1", "FV/3"} << "poprzedni";
}

// A and B open one debtor; A adds an invoice and saves, then B adds another and saves.
void TestWspolnegoFolderu::dluznikZmienionyGdzieIndziej()
{
    QFETCH(QList<int>, odpowiedzi);
    QFETCH(QStringList, wPliku);
    QFETCH(QStringList, wOknieB);
    QFETCH(QString, schowek);
    DwieStacje s;
    PlatformaSkryptowa &skrypt = s.t.skrypt;
    const auto wpisz = [](Tdokumenty_f &okno, int wiersz, const QStringList &pola) {
        for (int k = 0; k < pola.size(); ++k)
            okno.faktury.ustawKomorke(k, wiersz, pola[k]);
    };
    const auto numery = [](const QVector<Faktura> &faktury) {
        QStringList n;
        for (const Faktura &f : faktury)
            if (!f.pusta())
                n << f.numer;
        return n;
    };
    const QString plik = PlikDluznika(s.siec, QStringLiteral("Sklep"));
    s.uiA().Dokumenty1->trigger();
    Tdokumenty_f &a = *s.a->Dokumenty;
    a.ui()->dluznik->setEditText(QStringLiteral("Sklep"));
    wpisz(a, 0, {"FV/1", "100", "2024-01-10"});
    a.ui()->sb6->click();
    QVERIFY(QFileInfo::exists(plik));
    s.uiB().Dokumenty1->trigger();
    Tdokumenty_f &b = *s.b->Dokumenty;
    QCOMPARE(b.ui()->dluznik->itemText(0), QStringLiteral("Sklep"));
    emit b.ui()->dluznik->activated(0);
    QCOMPARE(numery(b.Faktury()), QStringList{"FV/1"});

    wpisz(a, 1, {"FV/2", "200", "2024-01-15"});
    a.ui()->sb6->click();
    wpisz(b, 1, {"FV/3", "300", "2024-01-20"});
    QGuiApplication::clipboard()->setText(QStringLiteral("poprzedni"));
    skrypt.komunikaty.clear();
    for (const int o : odpowiedzi)
        skrypt.odpowiedzi.append(Odpowiedz(o));
    b.ui()->sb6->click();
    QVERIFY2(skrypt.bledy.isEmpty(), qPrintable(skrypt.bledy.join('\n')));
    const PlatformaSkryptowa::Pokazany pytanie = skrypt.komunikaty.value(0);
    QCOMPARE(pytanie.tytul, QStringLiteral("Pytanie"));
    QCOMPARE(pytanie.tekst,
             QStringLiteral("Lista faktur dłużnika „Sklep” została w międzyczasie zmieniona na "
                            "innym stanowisku. Zapisać Twoją wersję w jej miejsce?"));
    QCOMPARE(pytanie.przyciski, Przyciski::TakNie);
    QCOMPARE(pytanie.domyslna, Odpowiedz::Nie); // Enter loses nothing
    QCOMPARE(numery(CzytajDluznika(plik).faktury), wPliku);
    QCOMPARE(numery(b.Faktury()), wOknieB);
    QCOMPARE(QGuiApplication::clipboard()->text(), schowek);
    if (odpowiedzi.value(0) == int(Odpowiedz::Tak)) {
        QCOMPARE(skrypt.komunikaty.size(), 2); // and the confirmation
        QVERIFY(!b.Zmieniony());
        return;
    }
    // A's list shown, and B's invoice offered back; Enter (Yes) adds it.
    QCOMPARE(skrypt.komunikaty.size(), 2);
    const PlatformaSkryptowa::Pokazany zwrot = skrypt.komunikaty[1];
    QCOMPARE(zwrot.przyciski, Przyciski::TakNie);
    QCOMPARE(zwrot.domyslna, Odpowiedz::Tak);
    QCOMPARE(
        zwrot.tekst,
        QStringLiteral("Pokazano listę faktur dłużnika „Sklep” w wersji zapisanej na innym stanowisku.\r\r"
                       "Twoje niezapisane faktury, których w niej nie ma:\rFV/3 | 300 | 2024-01-20 |  | "
                       "\r\rDodać je na końcu pokazanej listy? (Nie: zostaną skopiowane do schowka; Ctrl+V "
                       "w pierwszej komórce pustego wiersza listy wstawi je z powrotem.)"));
    QCOMPARE(b.Zmieniony(), wOknieB.size() == 3);
    // Saved again over A's version, now read: no question, both invoices kept.
    skrypt.komunikaty.clear();
    b.ui()->sb6->click();
    QCOMPARE(skrypt.komunikaty.size(), 1);
    QCOMPARE(skrypt.komunikaty[0].tytul, QStringLiteral("Informacja"));
    QCOMPARE(numery(CzytajDluznika(plik).faktury), wOknieB);
}

// Another workstation holds the folder's lock past the wait: the save says so and the rows stay.
void TestWspolnegoFolderu::zajetaBlokada()
{
    DwieStacje s;
    PlatformaSkryptowa &skrypt = s.t.skrypt;
    const QString plikBlokady = s.siec + "/RAZARAD/" + BlokadaZapisu::NazwaPliku;
    QLockFile inna(plikBlokady);
    QVERIFY(inna.tryLock());
    UstawWiersz(*s.b, 1, {"2024-07-01", "", "365", "9"});
    s.uiB().sb->click();
    QCOMPARE(skrypt.bledy, QStringList{BlokadaZapisu::TekstZajetej(plikBlokady)});
    QCOMPARE(s.b->od.komorka(3, 1), QStringLiteral("9"));
    QVERIFY(s.b->TabelaZmieniona());
    QCOMPARE(s.stawka(2), QString());
    // Once it is free the same rows are saved.
    inna.unlock();
    skrypt.komunikaty.clear();
    s.uiB().sb->click();
    QCOMPARE(s.teksty(), QStringList{Zapisana});
    QCOMPARE(s.stawka(2), QStringLiteral("9"));
}

void TestWspolnegoFolderu::kursEuroZmienionyGdzieIndziej_data()
{
    QTest::addColumn<QList<int>>("odpowiedzi"); // empty: Enter, the default
    QTest::addColumn<QString>("kurs");          // the month's rate in the file afterwards
    QTest::newRow("Enter keeps A's rate") << QList<int>{} << "4.2000";
    QTest::newRow("Yes puts B's in its place") << QList<int>{int(Odpowiedz::Tak)} << "4.3000";
}

// Both workstations open the compensation window for a month without a rate; A saves its rate first.
void TestWspolnegoFolderu::kursEuroZmienionyGdzieIndziej()
{
    QFETCH(QList<int>, odpowiedzi);
    QFETCH(QString, kurs);
    DwieStacje s;
    PlatformaSkryptowa &skrypt = s.t.skrypt;
    const auto otworz = [](Todsetki_f &okno, Ui::Todsetki_f &ui) -> Ui::Trekompensata_f & {
        ui.kwota->setText(QStringLiteral("2000"));
        ui.oddnia->setText(QStringLiteral("2026-06-11"));
        ui.Rekompensata1->trigger();
        Ui::Trekompensata_f &u = *okno.Rekompensata->ui();
        u.datatransakcji->setText(QStringLiteral("2025-01-01"));
        return u;
    };
    Ui::Trekompensata_f &a = otworz(*s.a, s.uiA());
    Ui::Trekompensata_f &b = otworz(*s.b, s.uiB());
    QVERIFY(!b.brakkursu->isHidden());
    a.kursreczny->setText(QStringLiteral("4.2000"));
    a.sb1->click();
    QCOMPARE(a.zlote->text(), QStringLiteral("168.00"));
    QVERIFY(skrypt.komunikaty.isEmpty());

    for (const int o : odpowiedzi)
        skrypt.odpowiedzi.append(Odpowiedz(o));
    b.kursreczny->setText(QStringLiteral("4.3000"));
    b.sb1->click();
    QCOMPARE(s.teksty(), QStringList{QStringLiteral(
                             "Kurs EUR za 05/2026 został w międzyczasie zapisany na innym stanowisku (Kurs "
                             "średni NBP: 1 EUR = 4.2000 zł z dnia 2026-05-29). Zapisać Twoją wersję w jego "
                             "miejsce?")});
    QCOMPARE(skrypt.komunikaty.at(0).domyslna, Odpowiedz::Nie);
    const PlikKursow plik = CzytajPlikKursow(s.siec + "/RAZARAD/kursy_eur.tsv");
    QCOMPARE(plik.odczyt.kursy.size(), 1);
    QCOMPARE(KursTekst(plik.odczyt.kursy.first().kurs), kurs);
    // B's window shows the rate the file holds; a rate kept out stays typed in its field.
    QCOMPARE(b.zlote->text(),
             kurs == QLatin1String("4.2000") ? QStringLiteral("168.00") : QStringLiteral("172.00"));
    QCOMPARE(b.kursreczny->text(), odpowiedzi.isEmpty() ? QStringLiteral("4.3000") : QString());
}

void TestWspolnegoFolderu::porzuconePlikiTymczasowe_data()
{
    QTest::addColumn<QString>("plik");  // under the shared folder
    QTest::addColumn<bool>("stary");    // older than any save lasts
    QTest::addColumn<bool>("zajeta");   // another workstation holds the folder's lock
    QTest::addColumn<bool>("usuniety"); // gone after the start

    // Saved only under the lock: a free lock says no one is writing it.
    QTest::newRow("table, fresh") << "RAZARAD/razarad1.dat.AbCdEf" << false << false << true;
    QTest::newRow("names, spelt otherwise") << "RAZARAD/NAZWY.DAT.qWeRtY" << false << false << true;
    QTest::newRow("EUR rates, fresh") << "RAZARAD/kursy_eur.tsv.XyZabc" << false << false << true;
    QTest::newRow("debtor, fresh") << "RAZARAD/jan-kowalski-0a1b2c3d.dluznik.KlMnOp" << false << false
                                   << true;
    QTest::newRow("table while another saves") << "RAZARAD/razarad1.dat.AbCdEf" << false << true << false;
    QTest::newRow("table, old, while another saves") << "RAZARAD/razarad1.dat.AbCdEf" << true << true << true;
    // Saved without the lock: only an old one is surely abandoned.
    QTest::newRow("issuer, fresh") << "RAZARAD/firma.dat.AbCdEf" << false << false << false;
    QTest::newRow("issuer, old") << "RAZARAD/firma.dat.AbCdEf" << true << false << true;
    QTest::newRow("summary, old") << "RAZARAD/sprawa.zes.AbCdEf" << true << false << true;
    QTest::newRow("history, old") << "Admini/historia.dat.AbCdEf" << true << false << true;
    QTest::newRow("history, fresh") << "Admini/historia.dat.AbCdEf" << false << false << false;
    // Not the program's pattern: never touched.
    QTest::newRow("user's file") << "RAZARAD/notatki.txt.AbCdEf" << true << false << false;
    QTest::newRow("a backup") << "RAZARAD/razarad1.dat.bak" << true << false << false;
    QTest::newRow("a backup of six small letters") << "RAZARAD/razarad1.dat.backup" << true << false << false;
    QTest::newRow("a backup of six capitals") << "RAZARAD/kursy_eur.tsv.KOPIAX" << true << false << false;
    QTest::newRow("digits") << "RAZARAD/razarad1.dat.123456" << true << false << false;
    QTest::newRow("the table itself") << "RAZARAD/razarad1.dat" << true << false << false;
}

// A save killed midway on a share leaves QSaveFile's named temporary file; the next start clears it.
void TestWspolnegoFolderu::porzuconePlikiTymczasowe()
{
    QFETCH(QString, plik);
    QFETCH(bool, stary);
    QFETCH(bool, zajeta);
    QFETCH(bool, usuniety);
    DwieStacje s;
    const QString sciezka = s.siec + '/' + plik;
    ZapiszPlik(sciezka, "polowa zapisu");
    if (stary) {
        QFile f(sciezka);
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(
            f.setFileTime(QDateTime::currentDateTime().addSecs(-11 * 60), QFileDevice::FileModificationTime));
    }
    QLockFile inna(s.siec + "/RAZARAD/" + BlokadaZapisu::NazwaPliku);
    if (zajeta)
        QVERIFY(inna.tryLock());
    // Workstation B starts again.
    s.b = std::make_unique<Todsetki_f>();
    QCOMPARE(QFileInfo::exists(sciezka), !usuniety);
    QCOMPARE(QFileInfo::exists(s.siec + "/RAZARAD/" + BlokadaZapisu::NazwaPliku), zajeta);
}

QTEST_MAIN(TestWspolnegoFolderu)
#include "tst_wspolny_folder.moc"
