// The files of the ten rate tables: the table itself, its text colour and the friendly names.
#pragma once

#include <QByteArray>
#include <QColor>
#include <QString>
#include <array>

inline constexpr int LiczbaTabel = 10;
inline constexpr int WierszeTabeli = 200;

// Column by column: OdDaty, DoDaty, LiczbaDni, StawkaProcentowa of rows 1..200, each PoleTekstowe 11.
struct TabelaOdsetek
{
    static constexpr int RozmiarRekordu = 9600;
    static constexpr int DlugoscPola = 11;

    std::array<std::array<QString, WierszeTabeli>, 4> pola;

    // kolumna 0..3, wiersz 1..200
    QString &pole(int kolumna, int wiersz) { return pola[kolumna][wiersz - 1]; }
    const QString &pole(int kolumna, int wiersz) const { return pola[kolumna][wiersz - 1]; }

    bool operator==(const TabelaOdsetek &) const = default;
    static TabelaOdsetek zBajtow(const QByteArray &rekord);
    QByteArray doBajtow() const;
};

// A 32-bit colour value 0x00BBGGRR.
struct KolorTabeli
{
    static constexpr int RozmiarRekordu = 4;
    qint32 wartosc = 0;

    QColor kolor() const;
    static KolorTabeli zKoloru(const QColor &kolor);
    static KolorTabeli zBajtow(const QByteArray &rekord);
    QByteArray doBajtow() const;
};

// Ten PoleTekstowe 30; slot 2 always holds the name of the contractual option when written.
struct NazwyTabel
{
    static constexpr int RozmiarRekordu = 310;
    static constexpr int DlugoscPola = 30;
    static inline const QString NazwaUmowne = QStringLiteral("Razarad umowne");

    std::array<QString, LiczbaTabel> nazwy; // nazwy[k - 1] is table k

    static NazwyTabel zBajtow(const QByteArray &rekord);
    QByteArray doBajtow() const;
    // The names as the file keeps them: cut to 30 characters, slot 2 fixed.
    NazwyTabel jakZapisane() const { return zBajtow(doBajtow()); }
};

// Relative names under KatalogBazy.
QString PlikTabeli(int numer);
QString PlikKoloru(int numer);
QString PlikNazw();
