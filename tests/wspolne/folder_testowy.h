// A temporary working folder with the sub-folders the program expects; the process works inside
// it while the fixture lives, so no test touches the user's files.
#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

class FolderTestowy
{
public:
    explicit FolderTestowy(bool zPodfolderami = true);
    ~FolderTestowy();
    FolderTestowy(const FolderTestowy &) = delete;
    FolderTestowy &operator=(const FolderTestowy &) = delete;

    QString sciezka() const { return m_dir.path(); }
    QString plik(const QString &wzgledna) const { return m_dir.path() + QLatin1Char('/') + wzgledna; }

private:
    QTemporaryDir m_dir;
    QString m_poprzedni;
};

// Expected bytes of a text field, built independently of the code under test.
QByteArray OczekiwanePole(int n, const QByteArray &tekstCp1250);
QByteArray CzytajPlik(const QString &sciezka);
void ZapiszPlik(const QString &sciezka, const QByteArray &dane);
