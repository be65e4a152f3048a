// The calculator's buttons: the window copies its edits into the engine and the results back.
#include "app/pudelko_postepu.h"
#include "app/razarad.h"
#include "app/razarad_ui.h"
#include "platform/kursor.h"
#include "platform/platforma.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProgressDialog>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QTableWidget>
#include <functional>

namespace {

// A run that takes longer shows its progress and can be stopped.
constexpr qint64 ProgPostepuMs = 500;

// Each box opens over a window that already shows what the run has done so far: the engine works on
// a copy of the edits, which is written into the window before the box.
class DialogiOkna : public DialogiWyliczen
{
public:
    DialogiOkna(QWidget *rodzic, std::function<void()> pokazStan)
        : m_rodzic(rodzic), m_pokazStan(std::move(pokazStan)),
          m_postep(rodzic, TekstyWyliczen::TrwaWyliczanie, TekstyWyliczen::TytulPostepu,
                   QStringLiteral("PostepWyliczenia"))
    {}

    std::optional<QString> PytajStawke() override
    {
        m_pokazStan();
        return platforma().PoleWprowadzania(m_rodzic, TekstyWyliczen::TytulStawki,
                                            TekstyWyliczen::ZachetaStawki);
    }
    bool PotwierdzStawke(const QString &pytanie) override
    {
        m_pokazStan();
        return platforma().Komunikat(m_rodzic, TekstyWyliczen::TytulPytania, pytanie, Przyciski::TakNie) ==
               Odpowiedz::Tak;
    }
    std::optional<QString> PytajKwoteSymulacji() override
    {
        m_pokazStan();
        return platforma().PoleWprowadzania(m_rodzic, TekstyWyliczen::TytulSymulacji,
                                            TekstyWyliczen::ZachetaSymulacji);
    }
    void Uwaga(const QString &tekst) override
    {
        m_pokazStan();
        platforma().Komunikat(m_rodzic, TekstyWyliczen::TytulUwaga, tekst, Przyciski::OK);
    }
    void Raport(const QString &tekst) override
    {
        m_pokazStan();
        platforma().Komunikat(m_rodzic, TekstyWyliczen::TytulRaportu, tekst, Przyciski::OK);
    }
    bool Postep(qint64 zrobione, qint64 razem) override
    {
        return m_postep.krok(zrobione, razem, ProgPostepuMs);
    }

private:
    QWidget *m_rodzic;
    std::function<void()> m_pokazStan;
    PudelkoPostepu m_postep;
};

} // namespace

StanOkna Todsetki_f::CzytajStan() const
{
    const Ui::Todsetki_f &u = *m_ui;
    StanOkna s;
    s.kwota = u.kwota->text();
    s.oddnia = u.oddnia->text();
    s.dodnia = u.dodnia->text();
    s.naleznoscgl = u.naleznoscgl->text();
    s.kwotaodsetek = u.kwotaodsetek->text();
    s.razem = u.razem->text();
    s.Label11 = u.Label11->text();
    s.Label12 = u.Label12->text();
    s.Label13 = u.Label13->text();
    s.Label14 = u.Label14->text();
    s.umowne = u.r2->isChecked();
    s.kapitalizacja = u.kp2->isChecked();
    return s;
}

void Todsetki_f::ZapiszStan(const StanOkna &s)
{
    const QScopedValueRollback wynik(m_zapisujeWynik, true);
    Ui::Todsetki_f &u = *m_ui;
    UstawTekst(u.kwota, s.kwota);
    UstawTekst(u.oddnia, s.oddnia);
    UstawTekst(u.dodnia, s.dodnia);
    UstawTekst(u.naleznoscgl, s.naleznoscgl);
    UstawTekst(u.kwotaodsetek, s.kwotaodsetek);
    UstawTekst(u.razem, s.razem);
    UstawTekst(u.Label11, s.Label11);
    UstawTekst(u.Label12, s.Label12);
    UstawTekst(u.Label13, s.Label13);
    UstawTekst(u.Label14, s.Label14);
}

QVector<WierszTabeli> Todsetki_f::TabelaZSiatki() const
{
    QVector<WierszTabeli> tabela(LiczbaWierszyTabeli);
    for (int w = 0; w < LiczbaWierszyTabeli; ++w)
        tabela[w] = {od.komorka(0, w), od.komorka(1, w), od.komorka(2, w), od.komorka(3, w)};
    return tabela;
}

void Todsetki_f::Wylicz(void (*operacja)(StanOkna &, WynikWyliczenia &, const QVector<WierszTabeli> &,
                                         const QString &, DialogiWyliczen &))
{
    const KursorZajety kursor; // a wide table can take seconds
    StanOkna stan = CzytajStan();
    const StanOkna przed = stan;
    const WynikWyliczenia wynikPrzed = Wynik;
    DialogiOkna dialogi(this, [this, &stan] { ZapiszStan(stan); });
    try {
        operacja(stan, Wynik, TabelaZSiatki(), DataDzisiejsza, dialogi);
    } catch (const WyliczeniePrzerwane &) {
        // Stopped by the user: as if the button had not been pressed.
        Wynik = wynikPrzed;
        ZapiszStan(przed);
        return;
    } catch (...) {
        // An arithmetic error ends the action; the window still shows what the run had written.
        ZapiszStan(stan);
        throw;
    }
    ZapiszStan(stan);
}

void Todsetki_f::sb16Click()
{
    Wylicz(&WyliczRazaradOdKwoty);
}

void Todsetki_f::sb17Click()
{
    Wylicz(&WyliczKwoteZOdsetek);
}

void Todsetki_f::sb13Click()
{
    Wylicz(&SymulujSplate);
}

void Todsetki_f::PolaczZmianyDanych()
{
    for (QLineEdit *pole : {m_ui->kwota, m_ui->oddnia, m_ui->dodnia, m_ui->razem})
        connect(pole, &QLineEdit::textChanged, this, [this, pole] { DaneZmienione(pole); });
    for (QRadioButton *radio : findChildren<QRadioButton *>())
        connect(radio, &QRadioButton::toggled, this, [this, radio](bool zaznaczony) {
            if (zaznaczony)
                DaneZmienione(radio);
        });
    connect(m_ui->od, &QTableWidget::itemChanged, this, [this] { DaneZmienione(m_ui->od); });
}

void Todsetki_f::DaneZmienione(QObject *pole)
{
    if (m_zapisujeWynik)
        return;
    Ui::Todsetki_f &u = *m_ui;
    const bool byl = Wynik.WynikDostepny;
    Wynik.WynikDostepny = false;
    Wynik.WynikDoPamieci = false;
    if (byl)
        for (PozycjaWyliczenia &pozycja : Wynik.RozbicieWyliczenia)
            pozycja = PozycjaWyliczenia{};
    // The total is the result of a calculation from the principal and the principal that of one from
    // the total; the field the user is typing into stays as typed.
    if (byl && Wynik.RodzajWyliczenia == 1 && pole != u.razem)
        UstawTekst(u.razem, QString());
    else if (byl && Wynik.RodzajWyliczenia == 2 && pole != u.kwota)
        UstawTekst(u.kwota, QString());
    UstawTekst(u.naleznoscgl, QString());
    UstawTekst(u.kwotaodsetek, QString());
    UstawTekst(u.Label11, QStringLiteral("Za .... dni zwłoki"));
    UstawTekst(u.Label12, QStringLiteral("Przedziały dat"));
    UstawTekst(u.Label13, QStringLiteral("Pozycja początkowa"));
    UstawTekst(u.Label14, QStringLiteral("Pozycja końcowa"));
}
