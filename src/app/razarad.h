// Todsetki_f, the main window. Its form (razarad.ui) holds every control; the handlers are split by
// concern: start-up (razarad_start.cpp), state refresh (razarad_odswiezanie.cpp), rate tables
// (razarad_tabele.cpp), calculations (razarad_wyliczenia.cpp), results memory and summaries
// (razarad_pamiec.cpp) and closing (razarad_koniec.cpp). The logic behind them lives in the
// window-free libraries calc, tables, memory, location and history.
#pragma once

#include "calc/wyliczenia.h"
#include "memory/pamiec.h"
#include "platform/siatka.h"
#include "tables/pliki_tabel.h"

#include <QMainWindow>
#include <memory>

namespace Ui {
class Todsetki_f;
}
class QTimer;
class QAbstractButton;
class QLabel;
class QLineEdit;
class QRadioButton;

// Shown in a memory total that overflows.
inline const QString TekstSumyPrzepelnionej = QStringLiteral("błąd sumy");

class Todsetki_f : public QMainWindow
{
    Q_OBJECT

public:
    explicit Todsetki_f(QWidget *rodzic = nullptr);
    ~Todsetki_f() override;

    Ui::Todsetki_f *ui() const { return m_ui.get(); }

    // Shared state of the window, read by the other windows and by tests.
    QString KatalogBazy;
    QString DataDzisiejsza;
    WynikWyliczenia Wynik;
    PamiecWynikow Pamiec;
    quint8 TrybWydruku = 0;

    // Start-up.
    void FormCreate();
    void NaglowekKalendarza();

    // State refresh, every 100 ms.
    void Timer1Timer();

    // Rate tables.
    void UtworzBrakujaceKolory();
    void UtworzBrakujaceNazwy();
    void UtworzBrakujaceTabele();
    QColor CzytajKolor(int numer);
    void ZapiszKolor(int numer, const QColor &kolor);
    void CzytajNazwy();
    void ZapiszNazwy();
    void CzytajTabele(int numer);
    // All 5 x 200 cells of `od`; Lp for a from-date of exactly 10 characters, or for any non-empty one.
    void WypelnijTabele(const TabelaOdsetek &tabela, bool lpTylkoDlaPelnejDaty);
    void ZapiszTabele(int numer);
    void WybierzTabele(int numer);
    int WybranaTabela() const; // 1..10, 0 when none is selected
    void sbClick();
    void sb7Click();
    void sb12Click();
    void BitBtn16Click();
    void sb20Click();
    void SpeedButton8Click();
    void Label45Click();

    // Calculations.
    void sb16Click();
    void sb17Click();
    void sb13Click();

    // Results memory and summaries.
    void sb10Click();
    void sb9Click();
    void sb11Click();
    void SpeedButton5Click();
    void SpeedButton6Click();
    void SpeedButton4Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void SpeedButton16Click();
    void SpeedButton15Click();
    void SpeedButton9Click();
    Zestawienie ZestawienieZSiatki() const;
    void ZestawienieDoSiatki(const Zestawienie &z);

    // Closing.
    void sb8Click();
    void Wygaszaj();

    SiatkaTekstowa od;
    SiatkaTekstowa pam;
    SiatkaTekstowa nazwy;
    QTimer *Timer1 = nullptr;

protected:
    void closeEvent(QCloseEvent *zdarzenie) override;
    bool eventFilter(QObject *obiekt, QEvent *zdarzenie) override;

private:
    void Polacz();
    void Obsluz(void (Todsetki_f::*obsluga)());
    void UstawPrzyciskiPolecen(bool wlaczone, bool zPanelem5);
    QList<QAbstractButton *> PrzyciskiPolecen() const;
    QRadioButton *Radio(int numer) const;
    QString Plik(const QString &wzgledna) const;
    StanOkna CzytajStan() const;
    void ZapiszStan(const StanOkna &stan);
    QVector<WierszTabeli> TabelaZSiatki() const;
    void Wylicz(void (*operacja)(StanOkna &, WynikWyliczenia &, const QVector<WierszTabeli> &,
                                 const QString &, DialogiWyliczen &));
    bool ZamknijPoPytaniu(const QString &tytul);

    std::unique_ptr<Ui::Todsetki_f> m_ui;
    QColor m_kolorDialogu = Qt::white; // the colour dialog starts with the colour chosen last
};

// Small setters that touch a control only when the value differs, so an idle window does not repaint.
void UstawTekst(QLabel *etykieta, const QString &tekst);
void UstawTekst(QLineEdit *edycja, const QString &tekst);
void UstawWlaczenie(QWidget *kontrolka, bool wlaczona);
void UstawWidocznosc(QWidget *kontrolka, bool widoczna);
