// Todsetki_f, the main window. Its form (razarad.ui) holds the controls built with it, panele_ukryte.ui
// the overlay panels built at their first showing (razarad_panele.cpp); the handlers are split by
// concern: start-up (razarad_start.cpp), state refresh (razarad_odswiezanie.cpp), rate tables
// (razarad_tabele.cpp), calculations (razarad_wyliczenia.cpp), results memory and summaries
// (razarad_pamiec.cpp), printouts (razarad_wydruk.cpp) and closing (razarad_koniec.cpp). The logic behind
// them lives in the window-free libraries calc, tables, memory, location and history.
#pragma once

#include "calc/wyliczenia.h"
#include "memory/pamiec.h"
#include "platform/siatka.h"
#include "tables/magazyn_tabel.h"
#include "tables/pliki_tabel.h"
#include "tables/stawki_urzedowe.h"

#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <memory>
#include <optional>

namespace Ui {
class Todsetki_f;
}
class QTimer;
class QAbstractButton;
class QAction;
class QLabel;
class QLineEdit;
class QRadioButton;
class Trekompensata_f;
class Tstawkinbp_f;
class Twplaty_f;
class Tpodatkowe_f;
class Tdokumenty_f;

// Shown in a memory total that overflows.
inline const QString TekstSumyPrzepelnionej = QStringLiteral("błąd sumy");
// A memory total as shown and printed: two decimals in 10 characters, or the overflow text.
QString TekstSumy(double suma);

class Todsetki_f : public QMainWindow
{
    Q_OBJECT

public:
    explicit Todsetki_f(QWidget *rodzic = nullptr);
    ~Todsetki_f() override;

    // The controls, with the overlay panels built.
    Ui::Todsetki_f *ui()
    {
        ZbudujPanele();
        return m_ui.get();
    }
    // The controls as they stand: the panel pointers are null until the panels are built.
    Ui::Todsetki_f *kontrolki() const { return m_ui.get(); }
    // The hidden overlay panels (memory, help, names, about, contract picture) are built at their
    // first showing, not with the window. Once; later calls do nothing.
    void ZbudujPanele();
    bool panelePowstaly() const;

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

    // Rate tables: the store over KatalogBazy, and the window's side of it.
    MagazynTabel Magazyn() const;
    void UtworzBrakujaceKolory();
    void UtworzBrakujaceNazwy();
    void UtworzBrakujaceTabele();
    QColor CzytajKolor(int numer);
    void CzytajNazwy();
    // Writes the names of the grid `nazwy`. False when another workstation had changed the file and the
    // user kept that version: the grid then shows it, and the user's names are in a message and on the
    // clipboard.
    bool ZapiszNazwy();
    // The radio button of table `numer` with its friendly name.
    void NazwijTabele(int numer, const QString &nazwa);
    void CzytajTabele(int numer);
    // All 5 x 200 cells of `od`; Lp for a from-date of exactly 10 characters, or for any non-empty one.
    void WypelnijTabele(const TabelaOdsetek &tabela, bool lpTylkoDlaPelnejDaty);
    // Writes the grid as table `numer`; `potwierdz`: with the "saved" box of "Zapisz tabelę". False when
    // another workstation had changed the file and the user kept that version: the grid then shows it,
    // and the user's rows are in a message and on the clipboard.
    bool ZapiszTabele(int numer, bool potwierdz = true);
    // Reads table `numer` into the grid, after asking about unsaved edits of the table it held; on
    // Cancel the previous selection is checked again and the grid stays.
    void WybierzTabele(int numer);
    // The table the grid holds (0 before the first), and whether the grid differs from it as it was
    // read or last saved.
    int TabelaWSiatce() const { return m_tabelaWSiatce; }
    bool TabelaZmieniona() const;
    // "Zapisać zmiany w tabeli N?" when the grid has unsaved edits: Yes saves, No drops them; false on
    // Cancel (nothing changes) and when the save met another workstation's version and kept it.
    bool ZapytajOZmianyTabeli();
    int WybranaTabela() const; // 1..10, 0 when none is selected
    void sbClick();
    void sb7Click();
    void sb12Click();
    void BitBtn16Click();
    void sb20Click();
    void SpeedButton8Click();
    void Label45Click();
    // Official rates (razarad_stawki.cpp).
    void UtworzMenuStawek();
    void OdswiezMenuStawek();
    void WypelnijStawkamiUrzedowymi(StawkiUrzedowe rodzaj);
    // The menu line "stan na": the shipped day, or the later one of the rows downloaded.
    void OdswiezStanStawek();
    // "Aktualizuj z NBP…", a window created at its first use (stawki_nbp_okno.cpp).
    void AktualizujStawkiZNbp();
    Tstawkinbp_f *StawkiNbp = nullptr;

    // Calculations.
    // The user changed an input of the shown result (an edit, the table, its rows or the method): the
    // result edits and labels are cleared and nothing of it can be printed or stored any more.
    void DaneZmienione(QObject *pole);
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
    void SpeedButton17Click(); // "Do arkusza XLSX"
    Zestawienie ZestawienieZSiatki() const;
    void ZestawienieDoSiatki(const Zestawienie &z);

    // "Dodatki": the compensation for recovery costs, a window created at its first opening.
    void Rekompensata1Click();
    Trekompensata_f *Rekompensata = nullptr;
    // "Dodatki": partial payments, also created at its first opening (wplaty_okno.cpp).
    void Wplaty1Click();
    void DrukujWplaty(bool podglad = false);
    Twplaty_f *Wplaty = nullptr;
    // "Dodatki": tax-arrears and contribution interest, also created at its first opening
    // (podatkowe_okno.cpp).
    void Podatkowe1Click();
    void DrukujPodatkowe(bool podglad = false);
    Tpodatkowe_f *Podatkowe = nullptr;
    // "Dodatki": interest notes and payment demands, also created at its first opening
    // (dokumenty_okno.cpp); the issuer window's print mode 5 leads to DrukujDokument.
    void Dokumenty1Click();
    void DrukujDokument(bool podglad = false);
    Tdokumenty_f *Dokumenty = nullptr;
    // Secondary windows, help and companions.
    void Historia1Click();
    void Narzedziaadministratora1Click();
    void Ochronadanych1Click();
    void Ustawienia1Click();
    void Osieci1Click();
    void Opis1Click();
    void Pomocpodrczna1Click();
    void SpeedButton1Click(); // "Koniec pomocy"
    void Label21Click();
    void sb14Click();
    void SpeedButton11Click();
    void SpeedButton12Click();
    // Printouts and the print font.
    void sb18Click();
    void sb1Click();
    void podgladTabeliClick(); // "Podgląd wydruku" of the rate table
    void SpeedButton14Click();
    // Each through the print dialog, or first in the print preview.
    void Drukuj(bool podglad = false);
    void DrukujZestawienie(bool podglad = false);
    void DrukujTabele(bool podglad);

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
    void keyPressEvent(QKeyEvent *zdarzenie) override;

private:
    // A click on the button runs the handler as every event of the window runs.
    void Klik(QAbstractButton *przycisk, void (Todsetki_f::*obsluga)());
    void Polacz();
    void PolaczPanele();
    void PolaczDodatki();
    void Obsluz(void (Todsetki_f::*obsluga)());
    void UstawPrzyciskiPolecen(bool wlaczone, bool zPanelem5);
    QList<QAbstractButton *> PrzyciskiPolecen() const;
    QRadioButton *Radio(int numer) const;
    QString Plik(const QString &wzgledna) const;
    StanOkna CzytajStan() const;
    void ZapiszStan(const StanOkna &stan);
    QVector<WierszTabeli> TabelaZSiatki() const;
    TabelaOdsetek TabelaOdsetekZSiatki() const;
    void Wylicz(void (*operacja)(StanOkna &, WynikWyliczenia &, const QVector<WierszTabeli> &,
                                 const QString &, DialogiWyliczen &));
    bool ZamknijPoPytaniu(const QString &tytul);
    void UstawKlawiature();
    void UstawKlawiaturePaneli();
    // The close button of the overlay panel on top, null when none is open.
    QAbstractButton *ZamkniecieOtwartegoPanelu() const;
    void FokusDoPanelu(QWidget *panel);
    // Where the focus was when a panel opened; it goes back there when the panel closes.
    QPointer<QWidget> m_fokusPrzedPanelem;

    void PolaczZmianyDanych();
    void PrzywrocWybor();

    std::unique_ptr<Ui::Todsetki_f> m_ui;
    bool m_zapisujeWynik = false; // the calculation itself writes the edits
    int m_tabelaWSiatce = 0;
    TabelaOdsetek m_tabelaZachowana; // the grid's rows as read or last saved
    StanPliku m_stanTabeli;          // its file then
    NazwyTabel m_nazwyZachowane;     // the names grid as read or last saved
    StanPliku m_stanNazw;
    int m_wybor = 0; // the radio button checked last (2: contractual)
    bool m_przywracamWybor = false;
    // The colour dialog starts with the colour chosen last; before any, with the grid's own.
    std::optional<QColor> m_kolorDialogu;
    bool MoznaWypelnicStawkami() const;
    QList<QAction *> m_akcjeStawek; // the four items of "Stawki urzędowe"
    QAction *m_stanStawek = nullptr;
    // The memory totals of the last refresh, shown when the memory panel is built.
    QString m_sumy[3];
    bool m_sumyPoliczone = false;
};

// Small setters that touch a control only when the value differs, so an idle window does not repaint.
void UstawTekst(QLabel *etykieta, const QString &tekst);
void UstawTekst(QLineEdit *edycja, const QString &tekst);
void UstawWlaczenie(QWidget *kontrolka, bool wlaczona);
void UstawWidocznosc(QWidget *kontrolka, bool widoczna);
