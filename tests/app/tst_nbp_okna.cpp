// "Dodatki" → "Stawki urzędowe" → "Aktualizuj z NBP…" and the compensation window's "Pobierz kurs z NBP"
// against a real HTTP server on 127.0.0.1: the build's addresses are asked for, the answers read and
// the rows shown and applied; on any failure one message and no file changed.
#include "okno_testowe.h"

#include "app/rekompensata_okno.h"
#include "app/stawki_nbp_okno.h"
#include "platform/platforma_qt.h"
#include "serwer_http.h"
#include "ui_rekompensata_okno.h"
#include "ui_stawki_nbp_okno.h"
#include "ustawienia.h"

#include <QDirIterator>
#include <QFile>
#include <QMenu>
#include <QNetworkProxy>
#include <QRegularExpression>
#include <QUrl>
#include <QtTest>

namespace {

// The two example files are read while static objects are built, before QTEST_MAIN runs, so no
// test exists yet that could report a failure. A file that cannot be opened therefore ends the
// process with qFatal, which names the file.
QByteArray Plik(const QString &nazwa)
{
    QFile plik(QStringLiteral(KATALOG_NBP "/") + nazwa);
    if (!plik.open(QIODevice::ReadOnly))
        qFatal("missing %s", qPrintable(nazwa));
    return plik.readAll();
}

// These are the shared originals for the server's default answers and for every altered answer
// below. Changes go to a copy, so one test cannot alter the input of the next.
const QByteArray PrzykladBiezacy = Plik("przyklad_stopy_procentowe.xml");
const QByteArray PrzykladArchiwum = Plik("przyklad_stopy_procentowe_archiwum.xml");

// The current rates of the example with a decision: ref 3.50 and lombard 4.00 from `od`, published then.
QByteArray Decyzja(const QByteArray &od = "2027-01-14")
{
    // QByteArray::replace changes the object it is called on, hence the temporary copy. It also
    // replaces every occurrence, so the publication day 2026-12-03 and the effective day
    // 2026-03-05 both become `od`. The rates keep the decimal comma the bank writes.
    return QByteArray(PrzykladBiezacy)
        .replace("2026-12-03", od)
        .replace("2026-03-05", od)
        .replace("3,75", "3,50")
        .replace("4,25", "4,00");
}

QByteArray Sciezka(const char *adres)
{
    // The server sees a request without scheme and host, so its handler can be matched against the
    // build's addresses by path alone.
    return QUrl(QString::fromUtf8(adres)).path().toUtf8();
}

const QString AdresStop = QString::fromUtf8(Ustawienia::AdresStopNbp);
const QString AdresArchiwum = QString::fromUtf8(Ustawienia::AdresArchiwumStopNbp);
const QString Nieudane = QStringLiteral("Nie udało się pobrać stóp procentowych NBP: ");
const QString NieudaneKursy = QStringLiteral("Nie udało się pobrać kursu EUR z NBP: ");

QString AdresKursow(const QString &od, const QString &doDnia)
{
    // Both days go in as ISO text, in place of the {od} and {do} marks of the build's address. The
    // expected addresses thus follow the setting when it changes.
    return QString::fromUtf8(Ustawienia::AdresKursowEur).replace("{od}", od).replace("{do}", doDnia);
}

// The month-end rate this server gives a month, as the table writes it, and its table number.
QString KursMiesiaca(const QDate &ostatni)
{
    // Whole ten-thousandths are computed first and the point is put in afterwards, so no binary
    // rounding enters. May 2026 gives 42000 + 5 * 101 + 0 = 42505, written "4.2505"; May 2027
    // would give "4.2512". The value must stay five digits long for the point to fall after the
    // first one; December 2026 gives 43212.
    return QString::number(42000 + ostatni.month() * 101 + (ostatni.year() - 2026) * 7).insert(1, '.');
}
QString NumerTabeli(const QDate &dzien)
{
    // The number is the day of the year padded to three digits, so 2026-05-29, day 149, gives
    // "149/A/NBP/2026". It does not count the tables published, but it differs from day to day,
    // which is enough to show which day's row was taken.
    return QStringLiteral("%1/A/NBP/%2").arg(dzien.dayOfYear(), 3, 10, QLatin1Char('0')).arg(dzien.year());
}

QDate OstatniPowszedni(const QDate &wMiesiacu)
{
    // Going back from the last day of the month skips Sunday (7) and Saturday (6): 2026-05-31 is a
    // Sunday, so the result is Friday 2026-05-29. Public holidays are not considered.
    QDate d(wMiesiacu.year(), wMiesiacu.month(), wMiesiacu.daysInMonth());
    while (d.dayOfWeek() > 5)
        d = d.addDays(-1);
    return d;
}

// The bank's API for the days od..do: the last two weekdays of each month, the rate of the day before the
// last 0.0001 lower.
QByteArray KursyJson(const QDate &od, const QDate &doDnia, bool zKursem = true)
{
    QStringList kursy;
    // The loop runs on the first days of months, so a month counts as soon as its first day is not
    // after `doDnia`. The range 2026-05-01 to 2026-07-31 gives three months and six entries,
    // oldest first.
    for (QDate m(od.year(), od.month(), 1); m <= doDnia; m = m.addMonths(1)) {
        const QDate ostatni = OstatniPowszedni(m);
        QDate przedostatni = ostatni.addDays(-1);
        // When the month ends on a Monday, the day before is a Sunday and the search goes on to
        // Friday: for 2026-08-31 it stops at 2026-08-28.
        while (przedostatni.dayOfWeek() > 5)
            przedostatni = przedostatni.addDays(-1);
        const QString kurs = KursMiesiaca(ostatni);
        // Two days a month make the choice of the day visible: a reader that took the earlier
        // entry of May 2026 would get 4.2504 instead of 4.2505. Formatting with four decimals
        // removes the binary error of the subtraction. Without `zKursem` the "mid" key is left out
        // of both entries, while the rest stays well formed.
        for (const auto &[dzien, mid] :
             {std::pair{przedostatni, QString::number(kurs.toDouble() - 0.0001, 'f', 4)},
              std::pair{ostatni, kurs}})
            kursy << QStringLiteral(R"({"no":"%1","effectiveDate":"%2"%3})")
                         .arg(NumerTabeli(dzien), dzien.toString(Qt::ISODate),
                              zKursem ? QStringLiteral(",\"mid\":") + mid : QString());
    }
    return QStringLiteral(R"({"table":"A","currency":"euro","code":"EUR","rates":[%1]})")
        .arg(kursy.join(','))
        .toUtf8();
}

// The bank's three addresses on one local server.
struct SerwerNbp
{
    SerwerNbp()
    {
        // The handler captures `this` and reads the members at the time of the request. A test can
        // therefore change an answer while the window is running, but the object must stay where
        // it was built.
        http.obsluga = [this](const QByteArray &cel) {
            if (cel == Sciezka(Ustawienia::AdresStopNbp))
                return biezace;
            if (cel == Sciezka(Ustawienia::AdresArchiwumStopNbp))
                return archiwum;
            // No address of the build leads here; a request for this path shows that the client
            // followed the redirect set up in nowaDecyzja.
            if (cel == "/przeniesione/stopy_procentowe.xml")
                return SerwerHttp::Odpowiedz{"200 OK", Decyzja(), {}, false};
            // The pattern is tied to the start of the path but not to its end, so a query after
            // the second day does not matter. An address of another shape falls through to the 404
            // below and makes the download fail.
            const QRegularExpressionMatch dni =
                QRegularExpression(
                    "^/api/exchangerates/rates/a/eur/(\\d{4}-\\d\\d-\\d\\d)/(\\d{4}-\\d\\d-\\d\\d)/")
                    .match(QString::fromUtf8(cel));
            if (dni.hasMatch()) {
                // An answer set by the test takes the place of the computed one, whatever days
                // were asked for.
                if (kursy)
                    return *kursy;
                return SerwerHttp::Odpowiedz{"200 OK",
                                             KursyJson(QDate::fromString(dni.captured(1), Qt::ISODate),
                                                       QDate::fromString(dni.captured(2), Qt::ISODate)),
                                             {},
                                             false};
            }
            return SerwerHttp::Odpowiedz{"404 Not Found", "Brak danych", {}, false};
        };
    }
    SerwerHttp http;
    // The fields are the status, the body, further header lines with their line ends, and a flag
    // that makes the server stay silent. A test replaces the whole answer or just its body.
    SerwerHttp::Odpowiedz biezace{"200 OK", PrzykladBiezacy, {}, false};
    SerwerHttp::Odpowiedz archiwum{"200 OK", PrzykladArchiwum, {}, false};
    // Empty means that the rates are computed from the days in the request.
    std::optional<SerwerHttp::Odpowiedz> kursy;
};

// Every file under the working folder with its bytes.
QMap<QString, QByteArray> Pliki(const FolderTestowy &f)
{
    // Keys are paths relative to the working folder, so two snapshots compare names and contents
    // at once: an added, deleted or altered file makes them differ. Hidden files count too, so a
    // leftover temporary file would be noticed. Folders themselves are not recorded.
    QMap<QString, QByteArray> pliki;
    QDirIterator it(f.sciezka(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString plik = it.next();
        pliki.insert(plik.mid(f.sciezka().size() + 1), CzytajPlik(plik));
    }
    return pliki;
}

QStringList Wiersz(QTableWidget *tabela, int wiersz)
{
    // A cell without an item reads as empty text, so the comparisons do not depend on whether an
    // empty cell holds an item.
    QStringList komorki;
    for (int k = 0; k < tabela->columnCount(); ++k)
        komorki << (tabela->item(wiersz, k) ? tabela->item(wiersz, k)->text() : QString());
    return komorki;
}

// The user's EUR file holding every month from 2026-05 to the one before `do`.
QByteArray KursyUzytkownika(const QDate &doMiesiaca)
{
    // The month passed in is left out: 2026-12-01 gives the seven rows May to November and
    // 2026-06-01 gives May alone. The heading has no row count, unlike the heading the program
    // writes itself, which the end of kursDlaRekompensaty checks.
    QByteArray tsv = "miesiac\tdata_tabeli\tnr_tabeli\tkurs\tzrodlo\n";
    for (QDate m(2026, 5, 1); m < doMiesiaca; m = m.addMonths(1))
        tsv += QStringLiteral("%1\t%2\t%3\t%4\twpisany\n")
                   .arg(m.toString("yyyy-MM"), OstatniPowszedni(m).toString(Qt::ISODate),
                        NumerTabeli(OstatniPowszedni(m)), KursMiesiaca(OstatniPowszedni(m)))
                   .toUtf8();
    return tsv;
}

} // namespace

// Each test sets the clock through its own OknoTestowe, prepares its own SerwerNbp and starts the
// window with Uruchom. It then takes a snapshot with Pliki, so that what the start itself writes
// is not taken for an effect of the download.
class TestNbpOkien : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy); }

    void nowaDecyzja_data();
    void nowaDecyzja();
    void stawkiAktualne();
    void sprzecznoscZeStawkaProgramu();
    void uszkodzonyPlikStawek();
    void niepowodzenie_data();
    void niepowodzenie();
    void kursDlaRekompensaty_data();
    void kursDlaRekompensaty();

private:
    // The main window on `dzis`, its downloads sent to `serwer`; the override cursor of each download.
    Todsetki_f &Uruchom(OknoTestowe &t, SerwerNbp &serwer, QList<int> *kursory = nullptr);
    // The real download code, kept for the whole run. Uruchom sets its time limit again for every
    // window.
    PlatformaQt m_qt;
};

Todsetki_f &TestNbpOkien::Uruchom(OknoTestowe &t, SerwerNbp &serwer, QList<int> *kursory)
{
    // The case of the silent server expects "1.5 s" in its message, so this value and that text
    // must change together. The limit also bounds how long that case waits.
    m_qt.czasPobieraniaMs = 1500;
    // The function holds `serwer` by reference, so the server must live as long as downloads can
    // be started. It stands between the window and the real download: the window hands over the
    // build's address, which is why `pobrane` and the messages show that address and not the local
    // one.
    t.skrypt.pobieranieDanych = [this, &serwer, kursory](const QString &adres, QString *blad) {
        // The cursor can be seen just while a download is being asked for, so its shape is noted
        // here; -1 stands for no override cursor.
        if (kursory)
            kursory->append(
                QGuiApplication::overrideCursor() ? int(QGuiApplication::overrideCursor()->shape()) : -1);
        // Scheme, host and port are exchanged, while the path and any query stay as the window
        // asked for them. A wrong path in the build's address would still reach the handler as
        // wrong.
        QUrl url(adres);
        url.setScheme(QStringLiteral("http"));
        url.setHost(QStringLiteral("127.0.0.1"));
        url.setPort(serwer.http.port());
        return m_qt.PobierzDane(url.toString(), blad);
    };
    return t.uruchom();
}

void TestNbpOkien::nowaDecyzja_data()
{
    // Both rows share the path up to the filled window and part at the button: one applies the
    // changes, the other cancels them.
    QTest::addColumn<bool>("zastosuj");
    QTest::newRow("Zastosuj") << true;
    QTest::newRow("Anuluj") << false;
}

void TestNbpOkien::nowaDecyzja()
{
    QFETCH(bool, zastosuj);
    // The clock stands six days after the publication of 2027-01-14, so a date taken from the
    // clock cannot pass for one taken from the bank.
    OknoTestowe t(QDateTime(QDate(2027, 1, 20), QTime(9, 0)));
    SerwerNbp serwer;
    // The bank moved its file: a redirect on the same server is followed.
    serwer.biezace = {"301 Moved Permanently", {}, "Location: /przeniesione/stopy_procentowe.xml\r\n", false};
    QList<int> kursory;
    Todsetki_f &glowne = Uruchom(t, serwer, &kursory);
    QAction *pozycja = glowne.findChild<QAction *>(QStringLiteral("AktualizujZNbp1"));
    QVERIFY(pozycja);
    QCOMPARE(pozycja->text(), QStringLiteral("Aktualizuj z NBP…"));
    QCOMPARE(serwer.http.zapytan, 0); // nothing is sent before the user asks
    const QMap<QString, QByteArray> przed = Pliki(t.folder);

    pozycja->trigger();
    QVERIFY2(t.skrypt.komunikaty.isEmpty(), qPrintable(t.skrypt.bledy.join('\n')));
    // The eight months without a rate, May to December 2026, are asked for in ranges of at most
    // three months, the last cut short at December. January 2027 is not over on the clock's day
    // and is not asked for.
    QCOMPARE(t.skrypt.pobrane,
             (QStringList{AdresStop, AdresArchiwum, AdresKursow("2026-05-01", "2026-07-31"),
                          AdresKursow("2026-08-01", "2026-10-31"), AdresKursow("2026-11-01", "2026-12-31")}));
    // The redirect costs a second request on the server, yet `pobrane` holds a single address for
    // it, because it is followed inside the download.
    QCOMPARE(serwer.http.zadania.at(1), QByteArray("/przeniesione/stopy_procentowe.xml"));
    // All five downloads ran under the wait cursor, and the next check shows that it was taken
    // away again.
    QCOMPARE(kursory, QList<int>(5, int(Qt::WaitCursor)));
    QVERIFY(!QGuiApplication::overrideCursor());

    Tstawkinbp_f *okno = glowne.StawkiNbp;
    QVERIFY(okno && okno->isVisible());
    Ui::Tstawkinbp_f &u = *okno->ui();
    QCOMPARE(okno->windowTitle(), QStringLiteral("Aktualizacja stawek z NBP"));
    QCOMPARE(u.opis->text(),
             QStringLiteral("Stopy procentowe NBP opublikowane 2027-01-14. Stawki programu: stan na "
                            "2026-12-17, po zastosowaniu: stan na 2027-01-14."));
    // Four interest tables come first, then the eight months May to December 2026.
    QCOMPARE(u.zmiany->rowCount(), 4 + 8);
    // A row holds the name, the day and value in force now, the day and value from the bank, and
    // the state. The delay rate is the reference rate plus 5.5: 3.75 gives 9.25 and 3.50 gives 9.
    QCOMPARE(Wiersz(u.zmiany, 0), (QStringList{"Odsetki ustawowe za opóźnienie", "2026-03-05", "9.25",
                                               "2027-01-14", "9", "nowa"}));
    QCOMPARE(Wiersz(u.zmiany, 1),
             (QStringList{"Odsetki ustawowe (kapitałowe)", "2026-03-05", "7.25", "2027-01-14", "7", "nowa"}));
    // The commercial rate is fixed for half a year by the reference rate in force on its first
    // day. On 2027-01-01 that was still 3.75, as the decision took effect on 14 January. The row
    // is therefore new although its rate stays 3.75 + 10 = 13.75.
    QCOMPARE(Wiersz(u.zmiany, 2),
             (QStringList{"Odsetki handlowe", "2026-07-01", "13.75", "2027-01-01", "13.75", "nowa"}));
    // This rate follows the lombard rate, doubled plus 2: 4.25 gives 10.5 and 4.00 gives 10.
    QCOMPARE(Wiersz(u.zmiany, 3),
             (QStringList{"Odsetki podatkowe", "2026-03-05", "10.5", "2027-01-14", "10", "nowa"}));
    const QDate maj = OstatniPowszedni(QDate(2026, 5, 1));
    QCOMPARE(Wiersz(u.zmiany, 4), (QStringList{"Kurs EUR za 05/2026", "brak", "", maj.toString(Qt::ISODate),
                                               KursMiesiaca(maj), "nowy, tabela " + NumerTabeli(maj)}));
    // Row 11 is the last of the twelve, so the months run in order from May to December.
    QCOMPARE(Wiersz(u.zmiany, 11).at(0), QStringLiteral("Kurs EUR za 12/2026"));
    QVERIFY(u.uwagi->text().isEmpty());
    QVERIFY(u.sb1->isEnabled());
    QCOMPARE(Pliki(t.folder), przed); // nothing kept before "Zastosuj"

    QMenu *menu = glowne.findChild<QMenu *>(QStringLiteral("StawkiUrzedowe1"));
    // The entry with the state is found as the one directly above the update entry, so entries
    // added higher up do not break the check.
    QAction *stan = menu->actions().at(menu->actions().indexOf(pozycja) - 1);
    QCOMPARE(stan->text(), QStringLiteral("stan na 2026-12-17"));
    if (!zastosuj) {
        u.sb2->click();
        QVERIFY(!okno->isVisible());
        QCOMPARE(Pliki(t.folder), przed);
        QCOMPARE(stan->text(), QStringLiteral("stan na 2026-12-17"));
        // Asked again while the window is open, a failure closes it: nothing stale is left to apply.
        pozycja->trigger();
        QVERIFY(okno->isVisible());
        // The handler reads this member at the next request, so the running server starts to fail
        // from here on.
        serwer.biezace = {"404 Not Found", {}, {}, false};
        pozycja->trigger();
        QVERIFY(!okno->isVisible());
        QCOMPARE(t.skrypt.komunikaty.size(), 1);
        QCOMPARE(Pliki(t.folder), przed);
        return;
    }

    u.sb1->click();
    QVERIFY2(t.skrypt.bledy.isEmpty(), qPrintable(t.skrypt.bledy.join('\n')));
    QVERIFY(!okno->isVisible());
    QCOMPARE(t.skrypt.komunikaty.size(), 1);
    QCOMPARE(t.skrypt.komunikaty.at(0).tytul, QStringLiteral("Informacja"));
    QCOMPARE(t.skrypt.komunikaty.at(0).tekst,
             QStringLiteral(
                 "Stawki urzędowe: stan na 2027-01-14. Tabela odsetek zmieni się po wypełnieniu jej "
                 "stawkami urzędowymi i zapisaniu.\rKursy EUR zapisano w pliku RAZARAD/kursy_eur.tsv."));
    // The day the bank's publication covers, not the day of the clock (2027-01-20).
    QCOMPARE(stan->text(), QStringLiteral("stan na 2027-01-14"));

    // The split gives two heading lines, four rows and an empty piece after the last line end,
    // seven in all. A missing final line end or a further row would change the count.
    const QList<QByteArray> stawki = CzytajPlik(t.folder.plik("Admini/stawki_nbp.tsv")).split('\n');
    QCOMPARE(stawki.size(), 2 + 4 + 1);
    QCOMPARE(stawki.at(0), QByteArray("stan\t2027-01-14\topublikowano\t2027-01-14\twierszy\t4"));
    // The source text names the reference rate the row was computed from, 3.75 with its own day,
    // and not the 3.50 of the new decision.
    QCOMPARE(stawki.at(4),
             QStringLiteral("odsetki_handlowe.tsv\t2027-01-01\t13.75\twzór, art. 4 pkt 3 ustawy o "
                            "przeciwdziałaniu nadmiernym opóźnieniom w transakcjach handlowych: stopa "
                            "referencyjna NBP 3.75 (od 2026-03-05) + 10; stopy NBP opublikowane 2027-01-14")
                 .toUtf8());
    // The day of the download comes from the clock, 2027-01-20, unlike the state of the rates,
    // which comes from the publication.
    QCOMPARE(CzytajPlik(t.folder.plik("RAZARAD/kursy_eur.tsv")).split('\n').at(1),
             QStringLiteral("2026-05\t%1\t%2\t%3\tAPI NBP, tabela A, pobrany 2027-01-20")
                 .arg(maj.toString(Qt::ISODate), NumerTabeli(maj), KursMiesiaca(maj))
                 .toUtf8());
    // One heading line and eight months, each ended by a line end.
    QCOMPARE(CzytajPlik(t.folder.plik("RAZARAD/kursy_eur.tsv")).count('\n'), 1 + 8);

    // The fill of the official table now ends with the downloaded row.
    t.skrypt.komunikaty.clear();
    // The entry is picked by its text; the messages were cleared above, so what follows counts
    // from here.
    for (QAction *a : menu->actions())
        if (a->text() == QStringLiteral("Odsetki ustawowe za opóźnienie"))
            a->trigger();
    QVERIFY2(t.skrypt.bledy.isEmpty(), qPrintable(t.skrypt.bledy.join('\n')));
    int ostatni = 0;
    // Rows are filled from the top, so the first empty start day ends the search and `ostatni` is
    // the last filled row.
    while (!glowne.od.komorka(0, ostatni + 1).isEmpty())
        ++ostatni;
    // The former last row now ends on 2027-01-13, the day before the downloaded row begins, and
    // the new last row has no end day. Without this the two periods would overlap or leave a gap.
    QCOMPARE(glowne.od.komorka(0, ostatni - 1), QStringLiteral("2026-03-05"));
    QCOMPARE(glowne.od.komorka(1, ostatni - 1), QStringLiteral("2027-01-13"));
    QCOMPARE(glowne.od.komorka(3, ostatni - 1), QStringLiteral("9.25"));
    QCOMPARE((QStringList{glowne.od.komorka(0, ostatni), glowne.od.komorka(1, ostatni),
                          glowne.od.komorka(3, ostatni)}),
             (QStringList{"2027-01-14", "", "9"}));

    // Asked again, the bank's rates give nothing more.
    serwer.biezace = {"200 OK", Decyzja(), {}, false};
    // This time the file comes without a redirect. The rates just applied are compared with the
    // same publication, so a message takes the place of the window.
    pozycja->trigger();
    QCOMPARE(t.skrypt.komunikaty.size(), 1);
    QCOMPARE(t.skrypt.komunikaty.at(0).tekst,
             QStringLiteral(
                 "Stawki są aktualne (stan na 2027-01-14; stopy procentowe NBP opublikowane 2027-01-14)."));
}

void TestNbpOkien::stawkiAktualne()
{
    OknoTestowe t(QDateTime(QDate(2026, 12, 20), QTime(9, 0)));
    // The user's file covers May to November and December is not over on 2026-12-20. No EUR rate
    // is missing, which is why just the two files of interest rates are asked for below.
    ZapiszPlik(t.folder.plik("RAZARAD/kursy_eur.tsv"), KursyUzytkownika(QDate(2026, 12, 1)));
    SerwerNbp serwer;
    Todsetki_f &glowne = Uruchom(t, serwer);
    const QMap<QString, QByteArray> przed = Pliki(t.folder);
    glowne.findChild<QAction *>(QStringLiteral("AktualizujZNbp1"))->trigger();
    QCOMPARE(t.skrypt.pobrane, (QStringList{AdresStop, AdresArchiwum}));
    QCOMPARE(t.skrypt.komunikaty.size(), 1);
    QCOMPARE(t.skrypt.komunikaty.at(0).tytul, QStringLiteral("Informacja"));
    // The state stays at the program's own day, 2026-12-17, which is later than the publication of
    // 2026-12-03: an older publication does not move it back.
    QCOMPARE(t.skrypt.komunikaty.at(0).tekst,
             QStringLiteral(
                 "Stawki są aktualne (stan na 2026-12-17; stopy procentowe NBP opublikowane 2026-12-03)."));
    QVERIFY(!glowne.StawkiNbp->isVisible());
    QCOMPARE(Pliki(t.folder), przed);
}

void TestNbpOkien::sprzecznoscZeStawkaProgramu()
{
    OknoTestowe t(QDateTime(QDate(2026, 12, 20), QTime(9, 0)));
    ZapiszPlik(t.folder.plik("RAZARAD/kursy_eur.tsv"), KursyUzytkownika(QDate(2026, 12, 1)));
    SerwerNbp serwer;
    // Both files give a reference rate of 3.50 from 2026-03-05, where the shipped rows have 3.75.
    QByteArray archiwum = PrzykladArchiwum;
    // Just the last "3,75" in the archive is changed, four characters long, because the same rate
    // may also stand at an earlier period. The current file gets the same value, so the two
    // answers agree with each other and contradict the program alone.
    archiwum.replace(archiwum.lastIndexOf("3,75"), 4, "3,50");
    serwer.archiwum.cialo = archiwum;
    serwer.biezace.cialo = QByteArray(PrzykladBiezacy).replace("3,75", "3,50");
    Todsetki_f &glowne = Uruchom(t, serwer);
    const QMap<QString, QByteArray> przed = Pliki(t.folder);
    glowne.findChild<QAction *>(QStringLiteral("AktualizujZNbp1"))->trigger();
    QVERIFY(t.skrypt.komunikaty.isEmpty());

    Ui::Tstawkinbp_f &u = *glowne.StawkiNbp->ui();
    QVERIFY(glowne.StawkiNbp->isVisible());
    QStringList sprzeczne;
    // The state is in the last column; the five cells before it are joined into one text for
    // comparison. The colour is checked for each conflicting row, since the note below the table
    // refers to the red rows.
    for (int w = 0; w < u.zmiany->rowCount(); ++w)
        if (Wiersz(u.zmiany, w).last() == QStringLiteral("sprzeczna, bez zmiany")) {
            sprzeczne << Wiersz(u.zmiany, w).mid(0, 5).join('|');
            QCOMPARE(u.zmiany->item(w, 0)->foreground().color(), QColor(192, 0, 0));
        }
    // With 3.50 the bank's figures give 3.50 + 5.5 = 9, 3.50 + 3.5 = 7 and 3.50 + 10 = 13.5. The
    // tax rate is not in the list because the lombard rate was left at 4.25.
    QCOMPARE(sprzeczne, (QStringList{"Odsetki ustawowe za opóźnienie|2026-03-05|9.25|2026-03-05|9",
                                     "Odsetki ustawowe (kapitałowe)|2026-03-05|7.25|2026-03-05|7",
                                     "Odsetki handlowe|2026-07-01|13.75|2026-07-01|13.5"}));
    QCOMPARE(u.uwagi->text(),
             QStringLiteral("Stopy NBP przeczą stawkom programu w wierszach czerwonych. Tych stawek "
                            "program nie zmienia: sprawdź je w ogłoszeniach (Monitor Polski).\n"
                            "Nie ma nowych stawek do zastosowania."));
    QVERIFY(!u.sb1->isEnabled());
    // A disabled button ignores click(), so neither button may leave a trace in the files.
    u.sb1->click();
    u.sb2->click();
    QCOMPARE(Pliki(t.folder), przed);
}

void TestNbpOkien::uszkodzonyPlikStawek()
{
    OknoTestowe t(QDateTime(QDate(2026, 12, 20), QTime(9, 0)));
    ZapiszPlik(t.folder.plik("RAZARAD/kursy_eur.tsv"), KursyUzytkownika(QDate(2026, 12, 1)));
    // The first line breaks off after the day. That day is later than the program's own, so the
    // menu showing 2026-12-17 proves that nothing was taken from the damaged file.
    ZapiszPlik(t.folder.plik("Admini/stawki_nbp.tsv"), "stan\t2026-12-20\n");
    SerwerNbp serwer;
    Todsetki_f &glowne = Uruchom(t, serwer);
    QMenu *menu = glowne.findChild<QMenu *>(QStringLiteral("StawkiUrzedowe1"));
    QCOMPARE(menu->actions().at(5)->text(), QStringLiteral("stan na 2026-12-17"));

    // The fill names the file and the way out, and fills nothing.
    menu->actions().at(0)->trigger();
    QCOMPARE(t.skrypt.bledy.size(), 1);
    QVERIFY2(
        t.skrypt.bledy.at(0).startsWith("Plik " + t.folder.plik("Admini/stawki_nbp.tsv") + ", wiersz 1: ") &&
            t.skrypt.bledy.at(0).endsWith("\nPobierz stawki ponownie: Stawki urzędowe → Aktualizuj z NBP…"),
        qPrintable(t.skrypt.bledy.at(0)));
    QVERIFY(glowne.od.komorka(0, 0).isEmpty());

    // With nothing new the update still offers to write the file anew.
    glowne.findChild<QAction *>(QStringLiteral("AktualizujZNbp1"))->trigger();
    Ui::Tstawkinbp_f &u = *glowne.StawkiNbp->ui();
    QVERIFY(glowne.StawkiNbp->isVisible());
    // The reason in the brackets comes from reading the file, so just the beginning and the end of
    // the note are fixed here.
    QVERIFY2(u.uwagi->text().startsWith("Plik Admini/stawki_nbp.tsv jest uszkodzony (Plik "),
             qPrintable(u.uwagi->text()));
    QVERIFY(u.uwagi->text().endsWith("); „Zastosuj” zapisze go od nowa."));
    QVERIFY(u.sb1->isEnabled());
    u.sb1->click();
    // The bank has nothing beyond the program's own rates, so the new file holds its headings and
    // a count of 0 rows. It is a valid file all the same, and the fill that failed above works
    // again after it.
    QCOMPARE(
        CzytajPlik(t.folder.plik("Admini/stawki_nbp.tsv")),
        QByteArray("stan\t2026-12-17\topublikowano\t2026-12-03\twierszy\t0\ntabela\tod\tstawka\tzrodlo\n"));
    QCOMPARE(menu->actions().at(5)->text(), QStringLiteral("stan na 2026-12-17"));
    // The error of the first attempt is removed, so that the check below sees the second attempt
    // alone.
    t.skrypt.bledy.clear();
    menu->actions().at(0)->trigger();
    QVERIFY(t.skrypt.bledy.isEmpty());
    QCOMPARE(glowne.od.komorka(0, 0), QStringLiteral("1992-08-15"));
}

void TestNbpOkien::niepowodzenie_data()
{
    QTest::addColumn<QByteArray>("sciezka"); // the answer that fails, by path; empty: the EUR API
    QTest::addColumn<QByteArray>("status");
    QTest::addColumn<QByteArray>("cialo");
    QTest::addColumn<QByteArray>("naglowki"); // "{inny}": the port of another server
    QTest::addColumn<bool>("milczenie");
    QTest::addColumn<QString>("komunikat"); // "*" at the end: the text begins so

    const QByteArray stopy = Sciezka(Ustawienia::AdresStopNbp);
    const QByteArray archiwum = Sciezka(Ustawienia::AdresArchiwumStopNbp);
    const QString wAdresie = " (" + AdresStop + ").";
    QTest::newRow("404") << stopy << QByteArray("404 Not Found") << QByteArray() << QByteArray() << false
                         << Nieudane + "serwer odpowiedział: 404 Not Found" + wAdresie;
    QTest::newRow("500 for the archive")
        << archiwum << QByteArray("500 Internal Server Error") << QByteArray() << QByteArray() << false
        << Nieudane + "serwer odpowiedział: 500 Internal Server Error (" + AdresArchiwum + ").";
    QTest::newRow("a server that never answers")
        << stopy << QByteArray() << QByteArray() << QByteArray() << true
        << Nieudane + "serwer nie odpowiedział w ciągu 1.5 s" + wAdresie;
    // 5 << 20 is 5,242,880 bytes, well over the 1024 KiB limit named in the message. The body is
    // refused for its size before its content could matter.
    QTest::newRow("5 MiB") << stopy << QByteArray("200 OK") << QByteArray(5 << 20, ' ') << QByteArray()
                           << false << Nieudane + "odpowiedź jest większa niż 1024 KiB" + wAdresie;
    // The closing tag no longer matches its opening one. The parser's own wording follows the
    // bracket, so the expected text stops there with "*".
    QTest::newRow("malformed XML") << stopy << QByteArray("200 OK")
                                   << Decyzja().replace("</tabela>", "</tabel>") << QByteArray() << false
                                   << Nieudane +
                                          "stopy_procentowe.xml, wiersz 6: to nie jest poprawny XML (*";
    QTest::newRow("a decimal point")
        << stopy << QByteArray("200 OK") << Decyzja().replace("3,50", "3.50") << QByteArray() << false
        << Nieudane + "stopy_procentowe.xml, wiersz 4: oprocentowanie=\"3.50\" nie jest "
                      "stopą od 0 do 100 z przecinkiem dziesiętnym i najwyżej dwoma "
                      "miejscami po nim.";
    // The effective day is moved one day past the publication day, the smallest step that breaks
    // the rule.
    QTest::newRow("a date in the future")
        << stopy << QByteArray("200 OK")
        << Decyzja().replace("obowiazuje_od=\"2027-01-14\"", "obowiazuje_od=\"2027-01-15\"") << QByteArray()
        << false
        << Nieudane + "stopy_procentowe.xml, wiersz 4: stopa obowiązuje od 2027-01-15, po dniu publikacji "
                      "2027-01-14.";
    // The clock says 2027-01-20: a publication after it is no answer of the bank's.
    for (const char *dzien : {"2027-01-21", "2099-12-31"})
        QTest::addRow("a publication on %s", dzien)
            << stopy << QByteArray("200 OK") << Decyzja(dzien) << QByteArray() << false
            << Nieudane + "stopy_procentowe.xml: data publikacji " + dzien +
                   " jest późniejsza niż dzisiejsza (2027-01-20).";
    // The current file served with this archive is Decyzja(), published 2027-01-14. The added
    // entry of 2027-02-01 makes the archive newer than that publication, although it is
    // well-formed XML.
    QTest::newRow("an archive day after the publication")
        << archiwum << QByteArray("200 OK")
        << QByteArray(PrzykladArchiwum)
               .replace("</stopy_procentowe_archiwum>",
                        "<pozycje obowiazuje_od=\"2027-02-01\"/></stopy_procentowe_archiwum>")
        << QByteArray() << false
        << Nieudane +
               "stopy_procentowe_archiwum.xml: zmiana stóp od 2027-02-01 jest późniejsza niż publikacja stóp "
               "bieżących (2027-01-14).";
    // The host is the same and just the port differs; that already counts as another server.
    QTest::newRow("a redirect to another port")
        << stopy << QByteArray("302 Found") << QByteArray()
        << QByteArray("Location: http://127.0.0.1:{inny}/dane/stopy/stopy_procentowe.xml\r\n") << false
        << Nieudane +
               "przekierowanie na inny serwer odrzucone "
               "(http://127.0.0.1:{inny}/dane/stopy/stopy_procentowe.xml)" +
               wAdresie;
    // This names the same machine and the same port by another host name. Following it would reach
    // `serwer` and not `inny`, so here the message is what shows the refusal.
    QTest::newRow("a redirect to another host")
        << stopy << QByteArray("302 Found") << QByteArray()
        << QByteArray("Location: http://localhost:{port}/dane/stopy/stopy_procentowe.xml\r\n") << false
        << Nieudane +
               "przekierowanie na inny serwer odrzucone "
               "(http://localhost:{port}/dane/stopy/stopy_procentowe.xml)" +
               wAdresie;
    // The user's file holds May 2026: the first range asked is June to August.
    const QString wKursach = " (" + AdresKursow("2026-06-01", "2026-08-31") + ").";
    QTest::newRow("JSON without mid")
        << QByteArray() << QByteArray("200 OK") << KursyJson(QDate(2026, 6, 1), QDate(2026, 8, 31), false)
        << QByteArray() << false << NieudaneKursy + "pozycja 1: brak kursu (\"mid\")" + wKursach;
    QTest::newRow("EUR: no data") << QByteArray() << QByteArray("404 Not Found")
                                  << QByteArray("404 NotFound - Brak danych") << QByteArray() << false
                                  << NieudaneKursy + "serwer odpowiedział: 404 Not Found" + wKursach;
    // The quotes in the search text limit the change to the currency code; the name "euro" and the
    // table letter stay right.
    QTest::newRow("EUR: another currency")
        << QByteArray() << QByteArray("200 OK")
        << KursyJson(QDate(2026, 6, 1), QDate(2026, 8, 31)).replace("\"EUR\"", "\"USD\"") << QByteArray()
        << false << NieudaneKursy + "odpowiedź nie jest tabelą A kursów EUR" + wKursach;
}

void TestNbpOkien::niepowodzenie()
{
    QFETCH(QByteArray, sciezka);
    QFETCH(QByteArray, status);
    QFETCH(QByteArray, cialo);
    QFETCH(QByteArray, naglowki);
    QFETCH(bool, milczenie);
    QFETCH(QString, komunikat);

    OknoTestowe t(QDateTime(QDate(2027, 1, 20), QTime(9, 0)));
    ZapiszPlik(t.folder.plik("RAZARAD/kursy_eur.tsv"), KursyUzytkownika(QDate(2026, 6, 1)));
    // Both files exist before the download, so the comparison at the end would also show a file
    // rewritten or emptied by a failed update.
    ZapiszPlik(t.folder.plik("Admini/stawki_nbp.tsv"),
               "stan\t2026-12-20\topublikowano\t2026-12-03\ntabela\tod\tstawka\tzrodlo\n");
    SerwerNbp serwer;
    SerwerNbp inny; // where the redirect points: it must see nothing
    serwer.biezace.cialo = Decyzja();
    // The ports are known once the servers run, after the data rows were made, so the rows carry
    // marks instead. The same replacement is used for the header sent and the message expected;
    // text without marks passes unchanged.
    const auto porty = [&](QString tekst) {
        return tekst.replace("{inny}", QString::number(inny.http.port()))
            .replace("{port}", QString::number(serwer.http.port()));
    };
    const SerwerHttp::Odpowiedz zla{status, cialo, porty(QString::fromUtf8(naglowki)).toUtf8(), milczenie};
    // The EUR path contains the days asked for, so it cannot be compared as a fixed text; the
    // empty path stands for it. The other answers remain good, so a single download is at fault in
    // each row.
    if (sciezka.isEmpty())
        serwer.kursy = zla;
    else if (sciezka == Sciezka(Ustawienia::AdresStopNbp))
        serwer.biezace = zla;
    else
        serwer.archiwum = zla;

    Todsetki_f &glowne = Uruchom(t, serwer);
    const QMap<QString, QByteArray> przed = Pliki(t.folder);
    glowne.findChild<QAction *>(QStringLiteral("AktualizujZNbp1"))->trigger();

    QVERIFY2(t.skrypt.bledy.isEmpty(), qPrintable(t.skrypt.bledy.join('\n')));
    // A failed download is reported once, as a warning, and not through the list of errors checked
    // above.
    QCOMPARE(t.skrypt.komunikaty.size(), 1);
    QCOMPARE(t.skrypt.komunikaty.at(0).tytul, QStringLiteral("Uwaga !"));
    const QString tekst = t.skrypt.komunikaty.at(0).tekst;
    if (komunikat.endsWith('*'))
        QVERIFY2(tekst.startsWith(porty(komunikat.chopped(1))), qPrintable(tekst));
    else
        QCOMPARE(tekst, porty(komunikat));
    // In the EUR rows both interest files were read without fault before the failure, and still
    // nothing is shown: the update counts as a whole or not at all.
    QVERIFY(!glowne.StawkiNbp->isVisible());
    QCOMPARE(inny.http.zapytan, 0);
    QCOMPARE(Pliki(t.folder), przed);
    // The wait cursor must go on the failing path too, or it would stay over the whole
    // application.
    QVERIFY(!QGuiApplication::overrideCursor());
}

void TestNbpOkien::kursDlaRekompensaty_data()
{
    QTest::addColumn<QString>("oddnia");    // the day after the payment fell due
    QTest::addColumn<bool>("zKursem");      // the API's answer holds "mid"
    QTest::addColumn<QString>("komunikat"); // empty: the rate is kept and the compensation shown
    // The rate needed is that of the month before the one in which the payment fell due. With
    // interest from 2026-06-11 the due day is 10 June, so May 2026 is asked for.
    QTest::newRow("fetched") << "2026-06-11" << true << "";
    QTest::newRow("JSON without mid") << "2026-06-11" << false
                                      << NieudaneKursy + "pozycja 1: brak kursu (\"mid\") (" +
                                             AdresKursow("2026-05-01", "2026-05-31") + ").";
    // The due day is 2027-01-04, so December 2026 is needed, and on the clock's day, 2026-12-20,
    // that month still runs. The server would give a rate, so the refusal comes from the program
    // itself.
    QTest::newRow("a month not over yet")
        << "2027-01-05" << true
        << "Miesiąc 12/2026 jeszcze się nie skończył: kursu z jego ostatniego dnia roboczego jeszcze nie ma.";
}

void TestNbpOkien::kursDlaRekompensaty()
{
    QFETCH(QString, oddnia);
    QFETCH(bool, zKursem);
    QFETCH(QString, komunikat);
    OknoTestowe t(QDateTime(QDate(2026, 12, 20), QTime(9, 0)));
    SerwerNbp serwer;
    if (!zKursem)
        serwer.kursy = SerwerHttp::Odpowiedz{
            "200 OK", KursyJson(QDate(2026, 5, 1), QDate(2026, 5, 31), false), {}, false};
    QList<int> kursory;
    Uruchom(t, serwer, &kursory);
    // The amount of 12000.00 falls in the 70 EUR band of the compensation, which the result
    // further down relies on.
    t.ui().kwota->setText("12000.00");
    t.ui().oddnia->setText(oddnia);
    t.ui().Rekompensata1->trigger();
    Trekompensata_f &okno = *t.okno->Rekompensata;
    Ui::Trekompensata_f &u = *okno.ui();
    u.datatransakcji->setText("2024-01-10");
    QVERIFY(u.brakkursu->isVisible());
    QCOMPARE(u.sb4->text(), QStringLiteral("Pobierz kurs z NBP"));
    QCOMPARE(serwer.http.zapytan, 0); // nothing is sent before the click
    // The snapshot is taken after the compensation window is filled in, so that just the click on
    // the download button can make a difference.
    const QMap<QString, QByteArray> przed = Pliki(t.folder);

    u.sb4->click();
    QVERIFY2(t.skrypt.bledy.isEmpty(), qPrintable(t.skrypt.bledy.join('\n')));
    if (!komunikat.isEmpty()) {
        QCOMPARE(t.skrypt.komunikaty.size(), 1);
        QCOMPARE(t.skrypt.komunikaty.at(0).tytul, QStringLiteral("Uwaga !"));
        QCOMPARE(t.skrypt.komunikaty.at(0).tekst, komunikat);
        QCOMPARE(Pliki(t.folder), przed);
        QVERIFY(u.brakkursu->isVisible());
        // A failure leaves the window as it was: the notice of the missing rate stays and no
        // amount in złoty appears.
        QVERIFY(u.zlote->text().isEmpty());
        return;
    }
    QVERIFY(t.skrypt.komunikaty.isEmpty());
    // One rate is missing here, so the range is that single month and not the longer ranges of the
    // full update.
    QCOMPARE(t.skrypt.pobrane, QStringList{AdresKursow("2026-05-01", "2026-05-31")});
    QCOMPARE(kursory, QList<int>{int(Qt::WaitCursor)});
    // The last business day of May 2026 is Friday the 29th; 70 EUR at its rate, rounded half up.
    const QDate dzien(2026, 5, 29);
    const QString kurs = KursMiesiaca(dzien);
    QCOMPARE(kurs, QStringLiteral("4.2505"));
    QVERIFY(!u.brakkursu->isVisible());
    QCOMPARE(u.zlote->text(), QStringLiteral("297.54")); // 70 x 4.2505 = 297.535
    QCOMPARE(u.kurs->text(),
             QStringLiteral("Kurs średni NBP: 1 EUR = 4.2505 zł, tabela %1 z dnia 2026-05-29.")
                 .arg(NumerTabeli(dzien)));
    // The whole file is compared, so the row count in the heading, the table number
    // "149/A/NBP/2026" and the day of the clock as the day of the download are all fixed.
    QCOMPARE(CzytajPlik(t.folder.plik("RAZARAD/kursy_eur.tsv")),
             QStringLiteral("miesiac\tdata_tabeli\tnr_tabeli\tkurs\tzrodlo\twierszy\t1\n2026-05\t2026-05-"
                            "29\t%1\t4.2505\tAPI NBP, "
                            "tabela A, pobrany 2026-12-20\n")
                 .arg(NumerTabeli(dzien))
                 .toUtf8());
}

// The windows need an application object, which this macro creates before it runs the slots. The
// class with Q_OBJECT is defined in this source file, so the moc output is included below it.
QTEST_MAIN(TestNbpOkien)
#include "tst_nbp_okna.moc"
