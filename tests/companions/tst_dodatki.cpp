/*
 * Tests what surrounds the interest calculation in the main window: the help panel, companion
 * programs, menu windows, the PDF manual, the business card, a shared data folder and the late
 * building of forms. The tests build a real window, click its widgets or trigger its menu actions,
 * and then compare widgets, files and what the scripted platform has recorded. The platform is
 * reached through one pointer set by UstawPlatforme, so a test that installs its own has to do it
 * before the window starts and replace it before that object is destroyed.
 */
#include "app/okna.h"
#include "app/razarad_ui.h"
#include "okno_testowe.h"
#include "platform/platforma_qt.h"
#include "platform/pliki.h"
#include "ui_firma.h"
#include "ui_modul_hist.h"
#include "ui_narzedzia_admini.h"
#include "ui_siec.h"
#include "ui_wizyt.h"
#include "ustawienia.h"

#include <QAction>
#include <QDir>
#include <QPointer>
#include <QTextEdit>
#include <QtTest>

namespace {

// The scripted platform, except that companion programs really start.
class PlatformaZProgramami : public PlatformaSkryptowa
{
public:
    // The base class gets the line first and its result is dropped; the caller sees the result of
    // the real start. So uruchomione lists attempts, failed ones included, which brakujacyProgram
    // relies on, while a failed start still leads the window to its message.
    bool UruchomProgram(const QString &linia) override
    {
        PlatformaSkryptowa::UruchomProgram(linia);
        return m_qt.UruchomProgram(linia);
    }

private:
    // Used for starting programs only. Messages, the clock and opened addresses stay with the
    // scripted base class, so no dialog can stop the test.
    PlatformaQt m_qt;
};

// Each element is one line of the memo, as pomocPodreczna splits the text at line feeds and
// compares the two lists exactly. Trailing spaces, spelling and the places where lines break all
// count, so a change to the help text in the form has to be repeated here character by character.
const QStringList LiniePomocy{
    "Moduł tabeli odsetek umożliwia zapamiętywanie stawek procentowych odsetek z podziałem na ",
    "okresy ich obowiązywania. Tabela odsetek jest podstawą do wyliczania odsetek od należności ",
    "głównej.",
    "Tabelę odsetek należy wypełnić zgodnie z przeznaczeniem poszczególnych kolumn, ",
    "podając datę rozpoczynającą obowiązywanie stawki, datę końcową, przelicznik zwany ilością dni w ",
    "roku oraz wartośc stawki procentowej. W trakcie wpisywania daty należy pamiętać o ",
    "obowiązującym formacie RRRR-MM-DD. Data powinna zawierać 10 znaków i zaczynać się od ",
    "wpisanego roku. ",
    "Wypełniona tabela odsetek zostanie zapamiętana po opuszczeniu modułu. ",
    "Wypełniona tabela odsetek umożliwia wyliczenia odsetek od podanej kwoty. Wyliczenia może ",
    "odbywać się bez kapitalizacji lub z kapitalizacją. Decyduje o tym stan przełącznika w prawej górnej ",
    "części formatki. Po wpisaniu kwoty należności głównej oraz zakresu dat należy uruchomić przycisk ",
    "WYLICZ  RAZARAD. Nastąpi sprawdzenie poprawności wpisanych dat oraz ich występowanie w ",
    "tabeli odsetek. O ile dane są poprawne, nastąpi wyliczenie kwoty odsetek.Tabelę odsetek można ",
    "drukować po uruchomieniu przycisku DRUKUJ.Możne też dokonać operacji odwrotnej - po podaniu ",
    "kwoty RAZEM i uruchomieniu przycisku WYLICZ KWOTĘ nastąpi wyliczenie kwoty zaległości oraz ",
    "kwoty odsetek.Po przełączeniu rodzaju odsetek na umowne następuje wyliczenie kwot w oparciu o ",
    "podaną stawkę procentową odsetek.",
    "Kolejne wyliczenia można umieszczeć w pamięci, a następnie je wywoływać w postaci ",
    "zestawienia.Przycisk SYMULACJA umożliwia wyliczenie, na ile dni wystarcza podana kwota do ",
    "zapłacenia odsetek.Program umożliwia rejestracje do 10 tabel odsetkowych.Tabele wybiera się ",
    "przez wskazanie odpowiedniej opcji. Dla każdej z dziesięciu tabel możliwe jest zdefiniowanie nazw ",
    "przyjaznych. Tabel można zapamiętywać lub drukować ( przyciski realizujące te funkcje znajdują się ",
    "u dołu tabeli). Dla każdej tabeli można zdefiniować indywidualny kolor.",
};

// Sends a real press and release to the widget. Labels are not buttons and have no click() of
// their own, so the tests reach their handlers through mouse events.
void Kliknij(QWidget *etykieta)
{
    QTest::mouseClick(etykieta, Qt::LeftButton);
}

} // namespace

// Every test creates its own window and test folder, so the slots do not depend on the order in
// which Qt Test runs them.
class TestDodatkow : public QObject
{
    Q_OBJECT

private slots:
    void pomocPodreczna();
    void programTowarzyszacy();
    void brakujacyProgram();
    void menuOknaIOpis();
    void opisProgramu_data();
    void opisProgramu();
    void wizytowka();
    void drugieStanowisko();
    void formyPowstajaPrzyPierwszejPotrzebie();
};

void TestDodatkow::pomocPodreczna()
{
    OknoTestowe t;
    t.uruchom();
    Ui::Todsetki_f &u = t.ui();
    // The widgets that must be disabled while the help is shown and enabled again afterwards. The
    // menu is left out on purpose and checked separately, because it has to stay usable.
    const QList<QWidget *> wylaczane{u.sb14,          u.sb13,          u.sb12,  u.sb,
                                     u.sb1,           u.sb7,           u.sb20,  u.sb10,
                                     u.sb9,           u.sb11,          u.sb8,   u.SpeedButton11,
                                     u.SpeedButton12, u.SpeedButton14, u.Panel5};
    QCOMPARE(wylaczane.size(), 15);
    QCOMPARE(u.Memo1->toPlainText().split(QLatin1Char('\n')), LiniePomocy);
    QVERIFY(u.Memo1->isReadOnly());
    QVERIFY(!u.Memo1->isEnabled());

    // Twice in a row: the panel stays in place, and one "Koniec pomocy" restores everything.
    for (int i = 0; i < 2; ++i) {
        u.Pomocpodrczna1->trigger();
        // isVisibleTo() asks whether the panel would show if the central widget did, so the check
        // also works when the window itself is not on the screen. isVisible() would be false for
        // each child of a hidden window.
        QVERIFY(u.Panel10->isVisibleTo(u.centralwidget));
        QCOMPARE(u.Panel10->geometry(), QRect(8, 76, 789, 562));
        for (QWidget *w : wylaczane)
            QVERIFY2(!w->isEnabled(), qPrintable(w->objectName()));
        QVERIFY(u.Pomocpodrczna1->isEnabled());
        QVERIFY(u.MainMenu1->isEnabled());
    }
    // One click has to undo two openings. A handler that saved the widgets' states at every
    // opening would save "disabled" the second time and then restore that, and the loop below
    // would catch it.
    u.SpeedButton1->click();
    QVERIFY(!u.Panel10->isVisibleTo(u.centralwidget));
    for (QWidget *w : wylaczane)
        QVERIFY2(w->isEnabled(), qPrintable(w->objectName()));
}

void TestDodatkow::programTowarzyszacy()
{
    // The window must not start until its platform is in place: t brings the scripted platform
    // t.skrypt, this test swaps in its own, and only then calls uruchom().
    OknoTestowe t;
    PlatformaZProgramami platforma;
    UstawPlatforme(&platforma);
    t.uruchom();

    // A stand-in for the task list on PATH, writing each argument on its own line.
    const QString bin = t.folder.plik("bin");
    QVERIFY(QDir().mkpath(bin));
    const QString zapis = t.folder.plik("argumenty.txt");
    // The script appends, so the runs add up in one file, and the line "---" ends each run. An
    // argument passed whole gives "Moje zadania" on one line; split at the space it would give two
    // lines. The path stands between apostrophes in the script, so it must contain none itself.
    ZapiszPlik(bin + "/quessa", "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done >> '" +
                                    zapis.toUtf8() + "'\nprintf '%s\\n' --- >> '" + zapis.toUtf8() + "'\n");
    // Without the execute permission the script could not be started as a program.
    QVERIFY(QFile::setPermissions(bin + "/quessa", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    const QByteArray sciezka = qgetenv("PATH");
    // The test's folder goes in front of the old value, so this script is found before any program
    // of the same name installed on the machine.
    qputenv("PATH", bin.toUtf8() + ':' + sciezka);

    // Each click starts a further instance with one argument of two words.
    t.ui().SpeedButton12->click();
    // The started program runs on its own and may finish after click() has returned, so the file
    // is polled for up to five seconds. Waiting here before the second click also keeps the two
    // runs from mixing their lines.
    QTRY_COMPARE_WITH_TIMEOUT(CzytajPlik(zapis), QByteArray("Moje zadania\n---\n"), 5000);
    t.ui().SpeedButton12->click();
    QTRY_COMPARE_WITH_TIMEOUT(CzytajPlik(zapis), QByteArray("Moje zadania\n---\nMoje zadania\n---\n"), 5000);
    qputenv("PATH", sciezka);
    // The recorded line still has its quotation marks: the window passes one command line and the
    // real platform splits it into program and argument.
    QCOMPARE(platforma.uruchomione, QStringList(2, QStringLiteral("quessa \"Moje zadania\"")));
    QVERIFY(platforma.komunikaty.isEmpty());
    // Locals are destroyed in reverse order, so platforma goes before t and its window. The
    // pointer is set back to the platform owned by t while both still exist.
    UstawPlatforme(&t.skrypt);
}

void TestDodatkow::brakujacyProgram()
{
    OknoTestowe t;
    PlatformaZProgramami platforma;
    UstawPlatforme(&platforma);
    t.uruchom();
    const QByteArray sciezka = qgetenv("PATH");
    // PATH is replaced here, not extended, and names a single place where the test puts nothing.
    // Programs installed on the machine, calculators above all, are thus out of reach and the
    // result is the same everywhere.
    qputenv("PATH", t.folder.plik("pusty").toUtf8());
    t.ui().SpeedButton11->click();
    t.ui().sb14->click();
    t.ui().Ochronadanych1->trigger();
    t.ui().SpeedButton12->click();
    qputenv("PATH", sciezka);
    // The order is that of the four clicks, and each line is listed although its start failed. The
    // extra parentheses keep the commas inside the braces from being read as separate macro
    // arguments.
    QCOMPARE(platforma.uruchomione, (QStringList{QString::fromUtf8(Ustawienia::LiniaNotatki),
                                                 QString::fromUtf8(Ustawienia::LiniaKalkulator),
                                                 QString::fromUtf8(Ustawienia::LiniaBrevin),
                                                 QString::fromUtf8(Ustawienia::LiniaZadania)}));
    // One word each, naming what was looked for.
    QStringList teksty;
    // as_const makes the loop use constant iterators, so the list is not detached and copied.
    for (const PlatformaSkryptowa::Pokazany &k : std::as_const(platforma.komunikaty)) {
        QCOMPARE(k.tytul, QStringLiteral("Informacja"));
        QCOMPARE(k.przyciski, Przyciski::OK);
        teksty << k.tekst;
    }
    // The ending shared by three of the messages. The calculator has a text of its own, since
    // several programs are tried for it and the message names them all.
    const QString gdzie =
        QStringLiteral("”.\rNie ma go w folderze programu, w folderze danych ani w ścieżce PATH.");
    QCOMPARE(teksty,
             (QStringList{QStringLiteral("Nie można uruchomić programu „tolmar") + gdzie,
                          QStringLiteral("Nie znaleziono kalkulatora.\rZainstaluj jeden z programów: "
                                         "gnome-calculator, kcalc, mate-calc, galculator, qalculate-gtk, "
                                         "xcalc."),
                          QStringLiteral("Nie można uruchomić programu „brevin") + gdzie,
                          QStringLiteral("Nie można uruchomić programu „quessa") + gdzie}));
    UstawPlatforme(&t.skrypt);
}

void TestDodatkow::menuOknaIOpis()
{
    ProgramTestowy p;
    Ui::Todsetki_f &u = p.ui();
    QVERIFY(p.skrypt.komunikaty.isEmpty());

    const QList<QPair<QAction *, QWidget *>> pozycje{{u.Historia1, okna().histo},
                                                     {u.Narzedziaadministratora1, okna().narzedzia},
                                                     {u.Ustawienia1, okna().siec}};
    for (const auto &[pozycja, okno] : pozycje) {
        // Windows are enabled from the start, so the check after the trigger would prove nothing
        // by itself. Disabling the window first shows that the menu handler enables it.
        okno->setEnabled(false);
        QVERIFY(!okno->isVisible());
        pozycja->trigger();
        QVERIFY2(okno->isVisible() && okno->isEnabled(), qPrintable(pozycja->objectName()));
        // The opened window must not block the main one, which stays enabled beside it.
        QVERIFY(p.okno->isEnabled());
    }
    // Opened from the menu, the windows must work on the folder the program was started in; one
    // shows it through a member, the other in a tool tip.
    QCOMPARE(okna().narzedzia->FolderBazowy, p.folder.sciezka());
    QCOMPARE(okna().histo->ui()->Label8->toolTip(), p.folder.sciezka());

    u.Osieci1->trigger();
    QCOMPARE(okna().logowania->windowTitle(), QStringLiteral("Informacje o wersji sieciowej."));
    QVERIFY(p.skrypt.komunikaty.isEmpty());
}

void TestDodatkow::opisProgramu_data()
{
    QTest::addColumn<bool>("jest");       // the manual is in the working folder
    QTest::addColumn<bool>("otwieralny"); // the desktop has a program that opens it
    QTest::addColumn<QString>("tekst");   // the message; %1 the manual's path

    // An empty text means that no message is expected.
    QTest::newRow("opened") << true << true << QString();
    QTest::newRow("no viewer")
        << true << false
        << "Nie można otworzyć opisu programu:\r%1\rŻaden program tego nie potrafi: zainstaluj przeglądarkę "
           "plików PDF albo otwórz ten plik samodzielnie.";
    QTest::newRow("no manual") << false << true << "Nie znaleziono opisu programu:\r%1";
}

void TestDodatkow::opisProgramu()
{
    QFETCH(bool, jest);
    QFETCH(bool, otwieralny);
    QFETCH(QString, tekst);
    ProgramTestowy p;
    const QString podrecznik = p.folder.sciezka() + QStringLiteral("/razarad.pdf");
    // The file only has to exist: the scripted platform records the address instead of showing the
    // document.
    if (jest)
        ZapiszPlik(podrecznik, "%PDF-1.4\n");
    if (!otwieralny)
        p.skrypt.nieotwieralneAdresy = {podrecznik};

    p.ui().Opis1->trigger();
    // An address is recorded even when opening it fails, so "no viewer" expects the path here and
    // also a message. With no manual the list stays empty, because the file is looked for before
    // the platform is asked.
    QCOMPARE(p.skrypt.otwarte, jest ? QStringList{podrecznik} : QStringList());
    if (tekst.isEmpty()) {
        QVERIFY(p.skrypt.komunikaty.isEmpty());
        return;
    }
    QCOMPARE(p.skrypt.komunikaty.size(), 1);
    QCOMPARE(p.skrypt.komunikaty.value(0).tytul, QStringLiteral("Informacja"));
    QCOMPARE(p.skrypt.komunikaty.value(0).tekst, tekst.arg(podrecznik));
}

void TestDodatkow::wizytowka()
{
    for (const char *etykieta : {"Label21", "Label22", "Label23"}) {
        // A new program for each label, so that every click starts from a hidden card.
        ProgramTestowy p;
        Tform3 *karta = okna().form3;
        QVERIFY(!karta->isVisible());
        Kliknij(p.okno->findChild<QLabel *>(QLatin1String(etykieta)));
        QVERIFY2(karta->isVisible() && karta->isEnabled(), etykieta);
    }
    ProgramTestowy p;
    Tform3 *karta = okna().form3;
    PokazWizytowke(karta);
    Ui::Tform3 &u = *karta->ui();
    QCOMPARE(karta->size(), QSize(349, 175));
    // Listed from the top of the card down, where Label6 comes before Label4; the order of the
    // numbers is not the order of the lines.
    const QStringList linie{u.Label1->text(), u.Label2->text(), u.Label3->text(),
                            u.Label6->text(), u.Label4->text(), u.Label5->text()};
    QCOMPARE(linie, (QStringList{Ustawienia::AutorNazwa, Ustawienia::AutorUlica, Ustawienia::AutorMiasto,
                                 Ustawienia::AutorTelefon, Ustawienia::AutorWww, Ustawienia::AutorEmail}));
    QVERIFY(!u.Image1->pixmap().isNull());

    p.skrypt.teraz = QDateTime(QDate(2024, 3, 5), QTime(23, 59, 58));
    // A timer fills the label, hence the waiting. The scripted clock stands still, so every tick
    // in that second writes the same time and the comparison cannot miss it.
    QTRY_COMPARE_WITH_TIMEOUT(u.Label7->text(), QStringLiteral("23:59:58"), 1000);
    u.SpeedButton1->click();
    u.SpeedButton2->click();
    QCOMPARE(p.skrypt.otwarte, (QStringList{QStringLiteral("http://") + Ustawienia::AutorWww,
                                            QStringLiteral("mailto:") + Ustawienia::AutorEmail}));
    u.SpeedButton3->click();
    QVERIFY(!karta->isVisible());
}

void TestDodatkow::drugieStanowisko()
{
    PlatformaSkryptowa skrypt;
    UstawPlatforme(&skrypt);
    // The first workstation keeps the data in its own working folder.
    FolderTestowy pierwsze;
    const QString wspolny = pierwsze.sciezka();
    {
        // The inner block destroys the first window before the second folder and window are made,
        // so the second one can learn of the rate from the file only.
        Todsetki_f okno;
        okno.od.ustawKomorke(0, 0, QStringLiteral("2020-01-01"));
        okno.ui()->sb->click();
    }
    // The second one's settings point at the first folder.
    FolderTestowy drugie;
    // The record is one byte of value 2 and two text fields of capacity 200: first the station's
    // own folder, then the shared one, which the window must take as KatalogBazy.
    ZapiszPlik(drugie.plik("Admini/siec.dat"), QByteArray(1, '\2') +
                                                   OczekiwanePole(200, drugie.sciezka().toUtf8()) +
                                                   OczekiwanePole(200, wspolny.toUtf8()));
    {
        Todsetki_f okno;
        QCOMPARE(okno.KatalogBazy, wspolny);
        QCOMPARE(okno.ui()->Label28->text(), QStringLiteral("Podłączono bazy sieciowe"));
        QCOMPARE(okno.od.komorka(0, 0), QStringLiteral("2020-01-01"));
        okno.od.ustawKomorke(0, 1, QStringLiteral("2021-01-01"));
        okno.ui()->sb->click();
        // This window is made directly, not through the program's start, so its handler has to be
        // called by hand.
        Thisto_f historia;
        historia.FormCreate();
        QCOMPARE(historia.ui()->Label8->toolTip(), wspolny);
    }
    // No question and no error: only the two confirmations of the saves.
    QVERIFY2(skrypt.bledy.isEmpty(), qPrintable(skrypt.bledy.join('\n')));
    QCOMPARE(skrypt.komunikaty.size(), 2);
    QCOMPARE(skrypt.komunikaty.at(1).tekst, QStringLiteral("Aktualna tabela odsetkowa została zapisana."));
    // A field of capacity 11 takes 12 bytes, so cell (0, 0) fills bytes 0 to 11 and the cell (0,
    // 1) set by the second station bytes 12 to 23.
    QCOMPARE(CzytajPlik(wspolny + "/RAZARAD/razarad1.dat").mid(12, 12), OczekiwanePole(11, "2021-01-01"));
    // The save must go to the shared folder alone and leave no copy in the station's own.
    QVERIFY(!QFile::exists(drugie.plik("RAZARAD/razarad1.dat")));
    // The pointer would outlive the local platform, so it is cleared before the test returns.
    UstawPlatforme(nullptr);
}

void TestDodatkow::formyPowstajaPrzyPierwszejPotrzebie()
{
    // okna() is read anew at each call, because the test runs one program, ends it and starts
    // another with other windows.
    const auto pomocnicze = [] {
        const Okna &o = okna();
        return QList<OknoPomocnicze *>{o.firma, o.form3, o.histo, o.font, o.narzedzia, o.siec, o.logowania};
    };
    // Returns the class name of the first window that has a form, or an empty array when none has.
    // Comparing it with an empty array makes a failed check print which window was built too
    // early.
    const auto bezForm = [&] {
        for (OknoPomocnicze *okno : pomocnicze()) {
            const char *nazwa = okno->metaObject()->className();
            // The flag alone could be wrong, so the window is also searched for child widgets.
            if (okno->formaZbudowana() || !okno->findChildren<QWidget *>().isEmpty())
                return QByteArray(nazwa);
        }
        return QByteArray();
    };
    {
        // A first start: the issuer file is written by the handler, no form is built.
        ProgramTestowy p;
        QCOMPARE(bezForm(), QByteArray());
        QCOMPARE(CzytajPlik(p.folder.plik("RAZARAD/firma.dat")).size(), DaneWystawcy::RozmiarRekordu);
        // Titles and sizes are read from the windows themselves, without ui(), as that call would
        // build the form.
        QCOMPARE(okna().firma->windowTitle(), QString());
        QCOMPARE(okna().histo->windowTitle(), QStringLiteral("Historia"));
        QCOMPARE(okna().siec->size(), QSize(428, 243));
    }

    DaneWystawcy wystawca;
    // Only the first and the last of the six lines are filled, so a shift by one place would show
    // at either end.
    wystawca.linie[0] = QStringLiteral("Wystawca sp. z o.o.");
    wystawca.linie[5] = QStringLiteral("PL 11 2222");
    // The function receives the test folder before the program starts, so the issuer file is
    // already there when the window's handler reads it.
    ProgramTestowy p([&](FolderTestowy &f) { ZapiszPlikRekordu(f.plik("RAZARAD/firma.dat"), wystawca); });
    Okna &o = okna();

    // The clocks tick from start without building a form; what the handlers read is in members.
    p.skrypt.teraz = QDateTime(QDate(2024, 3, 5), QTime(11, 22, 33));
    o.form3->Timer1Timer();
    o.histo->Timer1Timer();
    o.siec->Timer1Timer();
    QCOMPARE(bezForm(), QByteArray());
    QCOMPARE(o.narzedzia->FolderBazowy, p.folder.sciezka());
    QCOMPARE(o.siec->FolderUstawien, p.folder.sciezka());
    QCOMPARE(o.logowania->KatalogBazy, p.folder.sciezka());
    QVERIFY(o.logowania->Linie().isEmpty());
    // A printout reads the issuer window as the handler left it.
    const NaglowekDokumentu n = o.firma->Naglowek();
    QVERIFY(n.dr1 && n.dr2);
    QCOMPARE(n.wystawca, wystawca.linie);
    QCOMPARE(n.odbiorca, (std::array<QString, 6>{}));
    QCOMPARE(bezForm(), QByteArray());

    // Built on first reading, without the handler running again: the form shows the members.
    p.skrypt.teraz = QDateTime(QDate(2024, 3, 5), QTime(12, 0, 0));
    Ui::Tfirma_f &f = *o.firma->ui();
    QVERIFY(f.dr1->isChecked() && f.dr2->isChecked());
    QCOMPARE(f.firma1->text(), wystawca.linie[0]);
    QCOMPARE(f.firma6->text(), wystawca.linie[5]);
    QVERIFY(f.odbiorca1->text().isEmpty());
    Ui::Thisto_f &h = *o.histo->ui();
    QCOMPARE(h.Label8->toolTip(), p.folder.sciezka());
    // The scripted clock has moved on to 12:00:00, yet 11:22:33 is expected: the form shows the
    // time stored at the last tick and does not ask for a new one while it is being built.
    QCOMPARE(h.Label13->text(), QStringLiteral("11:22:33"));
    Ui::Tsiec_f &s = *o.siec->ui();
    QVERIFY(s.we1->isChecked());
    QCOMPARE(s.sciezka_l->text(), p.folder.sciezka());
    QVERIFY(s.sciezka_l->isEnabled() && !s.sciezka->isEnabled());
    PokazWizytowke(o.form3);
    QCOMPARE(o.form3->ui()->Label7->text(), QStringLiteral("11:22:33"));
    QCOMPARE(o.form3->ui()->Label1->text(), QString::fromUtf8(Ustawienia::AutorNazwa));

    // Opening builds once: the same widgets on every later opening, the handler refilling them.
    OtworzOkno(o.narzedzia);
    QVERIFY(o.narzedzia->formaZbudowana());
    // A QPointer becomes null when its object is deleted. A plain pointer could still match if a
    // rebuilt button got the same address.
    const QPointer<QAbstractButton> przycisk = o.narzedzia->ui()->SpeedButton1;
    // Building the form a second time would add to the child widgets, so their number has to stay
    // the same after the reopening.
    const qsizetype dzieci = o.narzedzia->findChildren<QWidget *>().size();
    QVERIFY(dzieci > 0);
    przycisk->click();
    QVERIFY(!o.narzedzia->isVisible());
    OtworzOkno(o.narzedzia);
    QVERIFY(o.narzedzia->isVisible());
    QCOMPARE(o.narzedzia->ui()->SpeedButton1, przycisk.data());
    QCOMPARE(o.narzedzia->findChildren<QWidget *>().size(), dzieci);
    // A value typed by hand must be gone after reopening, since the handler fills the fields
    // again. The reference f stays usable because the form object is the same one, as the
    // comparison of ui() with &f confirms.
    f.firma1->setText(QStringLiteral("zmienione"));
    OtworzOkno(o.firma);
    QCOMPARE(f.firma1->text(), wystawca.linie[0]);
    QCOMPARE(o.firma->ui(), &f);
    QVERIFY(p.skrypt.komunikaty.isEmpty());
    QVERIFY(p.skrypt.bledy.isEmpty());
}

// These tests use widgets, so the macro has to create a full QApplication. The moc file is
// included below because the class with Q_OBJECT is declared in this source file and not in a
// header.
QTEST_MAIN(TestDodatkow)
#include "tst_dodatki.moc"
