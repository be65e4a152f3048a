// Tdokumenty_f: interest notes and payment demands for one debtor's invoices. The window copies its
// grid and fields into the window-free library of documents/ (the computation, the CSV import with its
// preview, the debtor's file, the account check and the printout) and shows, stores, prints and saves
// what it gives. The printout goes through the issuer window as its fifth print mode, or straight into a
// PDF file.
#pragma once

#include "documents/dluznicy.h"
#include "documents/faktury.h"
#include "documents/import_faktur.h"
#include "documents/tabele_dokumentu.h"
#include "documents/wydruk_dokumentu.h"
#include "platform/okno_pomocnicze.h"
#include "platform/siatka.h"

#include <memory>
#include <optional>

namespace Ui {
class Tdokumenty_f;
}
class Todsetki_f;
class PodgladImportu;

// The grid's columns: the five of the invoice, then the result.
inline constexpr int KolumnyFaktury = 5;
inline constexpr int KolumnySiatkiFaktur = 11;

class Tdokumenty_f : public OknoPomocnicze
{
    Q_OBJECT

public:
    explicit Tdokumenty_f(Todsetki_f *glowne);
    ~Tdokumenty_f() override;

    Ui::Tdokumenty_f *ui() const { return m_ui.get(); }

    // The rate tables by their names and the saved debtors again; today as the document's date when
    // it has none; the account from the issuer's bank lines when none is typed.
    void FormCreate() override;
    void sb1Click(); // "Wylicz"
    void sb2Click(); // "Do pamięci"
    void sb3Click(); // "Drukuj": the issuer window, then Drukuj
    void sb4Click(); // "Zapisz PDF"
    void sb5Click(); // "Importuj CSV": the preview
    void sb6Click(); // "Zapisz dłużnika"
    void sb7Click(); // "Nowy dłużnik"
    void sb8Click(); // "Zamknij"
    void sb9Click(); // "Do arkusza XLSX": the computed list
    void dodajimportClick();
    void anulujimportClick();
    // A debtor picked from the list: its file is read into the window.
    void dluznikActivated(int indeks);
    void Drukuj(bool podglad = false);

    QVector<Faktura> Faktury() const;
    Dluznik DluznikZOkna() const;
    // Whether the debtor's data or list changed since they were read or saved.
    bool Zmieniony() const { return m_zmieniony; }
    // "Zapisać zmiany danych dłużnika X?": Yes saves, No drops them; false on Cancel (and when a list
    // without a debtor's name is not to be dropped). Nothing is asked while the window holds nothing to
    // save: no list read from a file, and no invoice, address or NIP typed.
    bool ZapytajOZmiany();

    SiatkaTekstowa faktury;

private:
    void Obsluz(void (Tdokumenty_f::*obsluga)());
    void WyczyscWynik();
    void DluznikDoOkna(const Dluznik &d);
    void OdswiezDluznikow();
    // The debtor's name in the edit, with the list's item of exactly that name (if any) current.
    void PokazNazweDluznika(const QString &nazwa);
    // "Zapisz dłużnika", with its confirmation when `potwierdz`. The list goes over the debtor's file
    // only as this window read or saved it last, or as the user has seen it asked about; a file another
    // workstation changed meanwhile is asked about, and kept on the default answer. True when saved.
    bool ZapiszDluznikaZOkna(bool potwierdz);
    // The version another workstation saved, read into the window in place of the user's `moj`; the
    // user's unsaved invoices that it lacks are listed and offered back (or put on the clipboard).
    void PokazInnaListe(const Dluznik &moj, const QString &plik);
    bool NicDoZapisania() const;
    // Checks before a printout; the document, or nothing after a message.
    std::optional<DokumentDoDruku> Dokument(bool zWierzycielem, const std::array<QString, 6> &wierzyciel);
    RodzajDokumentu Rodzaj() const;
    void PokazSumy();
    void Uwaga(const QString &tekst);

    std::unique_ptr<Ui::Tdokumenty_f> m_ui;
    Todsetki_f *m_glowne;
    PodgladImportu *m_podglad = nullptr;
    QVector<TabelaDokumentu> m_tabele;
    std::optional<QVector<PozycjaFaktury>>
        m_pozycje;            // empty until "Wylicz" and after any change of the inputs
    QString m_doDnia;         // what the result was computed to
    TabelaDokumentu m_tabela; // and from
    bool m_zRekompensata = false;
    bool m_doPamieci = false;
    bool m_zmieniony = false;
    bool m_wypelniam = false; // the window itself writes the grid
    QString m_nazwaWOknie;    // the debtor whose list the window holds: as read, saved or typed
    QString m_wczytany;       // the debtor whose file the list was read from or saved to last
    Dluznik m_zachowany;      // that list as read or saved
    StanPliku m_stanPliku;    // and its file then
};
