#include "folder_testowy.h"

#include <QDir>
#include <QFile>
#include <QtPlugin>

// The tests have the plugins' code linked in instead of the plugins beside the program.
Q_IMPORT_PLUGIN(PobieranieQt)
Q_IMPORT_PLUGIN(SkoroszytXlsxQt)

FolderTestowy::FolderTestowy(bool zPodfolderami) : m_poprzedni(QDir::currentPath())
{
    // Resolve symlinks so the path matches what the process reports as its current directory.
    const QString sciezka = QDir(m_dir.path()).canonicalPath();
    if (zPodfolderami) {
        QDir d(sciezka);
        d.mkdir(QStringLiteral("Admini"));
        d.mkdir(QStringLiteral("RAZARAD"));
        d.mkdir(QStringLiteral("FONT"));
    }
    QDir::setCurrent(sciezka);
}

FolderTestowy::~FolderTestowy()
{
    QDir::setCurrent(m_poprzedni);
}

QByteArray OczekiwanePole(int n, const QByteArray &tekstCp1250)
{
    QByteArray pole(n + 1, '\0');
    const int dl = qMin<int>(n, tekstCp1250.size());
    pole[0] = char(dl);
    for (int i = 0; i < dl; ++i)
        pole[1 + i] = tekstCp1250.at(i);
    return pole;
}

QByteArray CzytajPlik(const QString &sciezka)
{
    QFile f(sciezka);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

void ZapiszPlik(const QString &sciezka, const QByteArray &dane)
{
    QFile f(sciezka);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(dane);
}
