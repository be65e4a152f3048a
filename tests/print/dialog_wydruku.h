// Qt's real print dialog played as a user without a printer plays it (the PDF choice, a typed file
// name, "Print"), and the PDF read back with poppler's tools.
#pragma once

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPrintDialog>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <QtTest>

// Plays the user at the print dialog once it is open.
class UzytkownikDialogu : public QObject
{
public:
    explicit UzytkownikDialogu(const QString &plik) : m_plik(plik)
    {
        QTimer::singleShot(20, this, [this] { Krok(); });
    }
    bool widzial = false;

private:
    void Krok()
    {
        auto *dialog = qobject_cast<QPrintDialog *>(QApplication::activeModalWidget());
        if (!dialog) {
            if (++m_proby < 500)
                QTimer::singleShot(20, this, [this] { Krok(); });
            return;
        }
        widzial = true;
        auto *drukarki = dialog->findChild<QComboBox *>(QStringLiteral("printers"));
        drukarki->setCurrentIndex(drukarki->findText(QStringLiteral("PDF"), Qt::MatchContains));
        auto *nazwa = dialog->findChild<QLineEdit *>(QStringLiteral("filename"));
        nazwa->clear();
        QTest::keyClicks(nazwa, m_plik);
        QPushButton *drukuj = dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok);
        QTest::mouseClick(drukuj, Qt::LeftButton);
    }
    QString m_plik;
    int m_proby = 0;
};

inline QString Polecenie(const QString &program, const QStringList &argumenty)
{
    QProcess p;
    p.start(program, argumenty);
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return QStringLiteral("<%1 failed: %2>").arg(program, QString::fromUtf8(p.readAllStandardError()));
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The text of every page, pages parted by a form feed.
inline QString Tekst(const QString &pdf)
{
    return Polecenie(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
}

inline int Strony(const QString &pdf)
{
    const QString info = Polecenie(QStringLiteral("pdfinfo"), {pdf});
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}
