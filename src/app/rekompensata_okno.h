// Trekompensata_f: the compensation for recovery costs of one late invoice, from the main window's
// amount and start date, with the rate the user adds for a month the program has no rate for.
#pragma once

#include "app/okna.h"
#include "calc/rekompensata.h"

#include <memory>

namespace Ui {
class Trekompensata_f;
}
class Todsetki_f;

// Saves EUR rates into the user's shared file. When another workstation has meanwhile saved another
// rate of one of the months (the file is no longer as `widziane`), asks whether to put these in its
// place; Enter keeps the other one. False when nothing was saved.
bool ZapiszKursyWspolne(QWidget *rodzic, const QString &plik, const QVector<KursEuro> &kursy,
                        QVector<KursEuro> widziane);

class Trekompensata_f : public OknoPomocnicze
{
    Q_OBJECT

public:
    explicit Trekompensata_f(Todsetki_f *glowne);
    ~Trekompensata_f() override;

    Ui::Trekompensata_f *ui() const { return m_ui.get(); }

    // Takes the amount and the due date from the main window and re-reads the user's rates.
    void FormCreate() override;
    void Przelicz();
    void sb1Click(); // "Zapisz kurs"
    void sb2Click(); // "Do pamięci"
    void sb3Click(); // "Zamknij"
    void sb4Click(); // "Pobierz kurs z NBP"

private:
    void Obsluz(void (Trekompensata_f::*obsluga)());
    // The bundled rates and the user's file, with what the file gave shown under them.
    void WczytajKursy();

    std::unique_ptr<Ui::Trekompensata_f> m_ui;
    Todsetki_f *m_glowne;
    KursyEuro m_kursy;
    QVector<KursEuro> m_kursyPliku;           // the user's file as it was read: what a save checks it against
    std::optional<WynikRekompensaty> m_wynik; // empty while an input or the rate is missing
    QString m_terminWyniku;
    bool m_wynikDoPamieci = false;
};
