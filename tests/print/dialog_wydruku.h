// Qt's real print dialog played as a user without a printer plays it (the PDF choice, a typed file
// name, "Print"), and the PDF read back with poppler's tools.
#pragma once

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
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
    QString nazwaPoczatkowa; // the file the dialog offered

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
        nazwaPoczatkowa = nazwa->text();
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

// Plays the user at Qt's print preview: waits for its pages, then presses its print button.
class UzytkownikPodgladu : public QObject
{
public:
    UzytkownikPodgladu()
    {
        QTimer::singleShot(20, this, [this] { Krok(); });
    }
    int strony = -1;

private:
    void Krok()
    {
        auto *podglad = qobject_cast<QPrintPreviewDialog *>(QApplication::activeModalWidget());
        auto *widok = podglad ? podglad->findChild<QPrintPreviewWidget *>() : nullptr;
        if (!widok || widok->pageCount() == 0) {
            if (++m_proby < 500)
                QTimer::singleShot(20, this, [this] { Krok(); });
            return;
        }
        strony = widok->pageCount();
        if (!qEnvironmentVariableIsEmpty("RAZARAD_ZRZUT_PODGLADU"))
            podglad->grab().save(qEnvironmentVariable("RAZARAD_ZRZUT_PODGLADU"));
        const QString drukuj = QCoreApplication::translate("QPrintPreviewDialog", "Print");
        const auto akcje = podglad->findChildren<QAction *>();
        for (QAction *akcja : akcje)
            if (akcja->text() == drukuj)
                akcja->trigger();
    }
    int m_proby = 0;
};
