// The preview of an invoice import in the document window's panel: what was read and what was refused,
// with its line; a box per field that assigns it any column of the file (and whether the first row is a
// header), the file read again at each change; the assignment kept per header once the rows are added.
// A long read shows its progress with "Przerwij".
#pragma once

#include "documents/import_faktur.h"

#include <QObject>
#include <QVector>
#include <optional>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QListWidget;
class QPushButton;
class QTableView;
class QWidget;
class ModelPodgladu;

class PodgladImportu : public QObject
{
    Q_OBJECT

public:
    struct Kontrolki
    {
        QFrame *panel;
        QLabel *opis;
        QTableView *podglad;
        QListWidget *bledy;
        QPushButton *dodaj;
    };
    // A read shorter than this shows no progress box.
    static inline int ProgPostepuMs = 500;

    PodgladImportu(const Kontrolki &k, QObject *rodzic);

    // Reads the file into the preview; false after a message, or when the user stopped the reading.
    bool Wczytaj(QWidget *okno, const QString &plik, const QString &katalogBazy);
    // The rows to add, nullopt when no preview is open.
    const std::optional<WynikImportu> &Wynik() const { return m_wynik; }
    // Keeps the user's assignment for this header, when there is one; a failed write is said.
    void Zapamietaj(QWidget *okno);
    void Wyczysc();

    QComboBox *Przypisanie(int pole) const { return m_pola[pole]; }
    QCheckBox *Naglowek() const { return m_naglowek; }

private:
    std::optional<WynikImportu> Importuj(QWidget *okno, const OpcjeImportu &opcje);
    void Pokaz();
    // After a change of the assignment or the header: the file read again, the preview shown.
    void CzytajPonownie(OpcjeImportu opcje);

    Kontrolki m_k;
    ModelPodgladu *m_model;
    QVector<QComboBox *> m_pola;
    QCheckBox *m_naglowek;
    QString m_plik, m_katalogBazy;
    PrzypisaniaKolumn m_zapamietane;
    std::optional<WynikImportu> m_wynik;
    bool m_wypelniam = false;
    bool m_wybrane = false; // the user changed the assignment or the header in this preview
};
