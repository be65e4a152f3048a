// The application's style: Qt's own, except that a menu bar's extension arrow is read when first
// needed.
#include "app/styl_programu.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QStyleFactory>
#include <QToolButton>
#include <QtTest>

namespace {

// Counts how often the style under the program's one is asked for the extension arrow.
class LicznikStrzalek : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;
    QIcon standardIcon(StandardPixmap rodzaj, const QStyleOption *opcja, const QWidget *w) const override
    {
        if (rodzaj == SP_ToolBarHorizontalExtensionButton)
            ++odczyty;
        return QProxyStyle::standardIcon(rodzaj, opcja, w);
    }
    mutable int odczyty = 0;
};

QImage Obraz(const QIcon &ikona)
{
    return ikona.pixmap(16).toImage();
}

} // namespace

class TestStyluProgramu : public QObject
{
    Q_OBJECT

private slots:
    void strzalkaCzytanaPrzyPierwszymUzyciu();
};

void TestStyluProgramu::strzalkaCzytanaPrzyPierwszymUzyciu()
{
    auto *licznik = new LicznikStrzalek(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setStyle(new StylProgramu(licznik));
    // A bar too narrow for its menus, so that the button shows.
    QMainWindow okno;
    for (const char *nazwa : {"Dodatki", "Sieć", "Pomoc", "Narzędzia administratora"})
        okno.menuBar()->addMenu(QString::fromUtf8(nazwa));
    okno.setFixedWidth(60);
    auto *rozszerzenie = okno.menuBar()->findChild<QToolButton *>(QStringLiteral("qt_menubar_ext_button"));
    QVERIFY(rozszerzenie);
    QCOMPARE(licznik->odczyty, 0);

    // Drawn at last, it is the style's own arrow, read once.
    okno.show();
    QVERIFY(QTest::qWaitForWindowExposed(&okno));
    QVERIFY(rozszerzenie->isVisible());
    QTRY_COMPARE(licznik->odczyty, 1);
    std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    const QIcon wzor = fusion->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
    QCOMPARE(Obraz(rozszerzenie->icon()), Obraz(wzor));
    // On a screen of two device pixels to a point as well.
    QCOMPARE(rozszerzenie->icon().pixmap(QSize(16, 16), 2.0).toImage(), wzor.pixmap(QSize(16, 16), 2.0).toImage());
    QCOMPARE(licznik->odczyty, 1);

    // Every other picture is the style's own, read as before.
    for (QStyle::StandardPixmap rodzaj : {QStyle::SP_DialogOkButton, QStyle::SP_ArrowRight})
        QCOMPARE(Obraz(QApplication::style()->standardIcon(rodzaj)), Obraz(fusion->standardIcon(rodzaj)));
}

QTEST_MAIN(TestStyluProgramu)
#include "tst_styl_programu.moc"
