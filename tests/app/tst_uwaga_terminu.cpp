// The notice beside the dates of the main window when the deadline before `oddnia` was a day off.
#include "app/uwaga_terminu.h"
#include "okno_testowe.h"

#include <QtTest>

class TestUwagiTerminu : public QObject
{
    Q_OBJECT

private slots:
    void uwagaIKorekta();
};

void TestUwagiTerminu::uwagaIKorekta()
{
    OknoTestowe t;
    Todsetki_f &okno = t.uruchom();
    okno.show();
    QVERIFY(QTest::qWaitForWindowExposed(&okno));
    Ui::Todsetki_f &u = t.ui();
    auto *uwaga = okno.findChild<UwagaTerminu *>(QStringLiteral("UwagaTerminu"));
    QVERIFY(uwaga);
    QCOMPARE(uwaga->parentWidget(), u.Panel5);
    QVERIFY(!uwaga->isVisible());
    // Its place overlaps no other control of the calculator panel.
    for (QWidget *w : u.Panel5->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (w != uwaga)
            QVERIFY2(!w->geometry().intersects(uwaga->geometry()), qPrintable(w->objectName()));

    // Typed by hand: Saturday 2024-11-09 was the deadline.
    QTest::keyClicks(u.oddnia, QStringLiteral("2024-11-10"));
    QVERIFY(uwaga->isVisible());
    QCOMPARE(
        uwaga->text(),
        QStringLiteral("Termin (2024-11-09) przypadał w dzień wolny - odsetki od 2024-11-13 (art. 115 KC)"));
    // Nothing changes by itself, the state refresh included.
    okno.Timer1Timer();
    QCOMPARE(u.oddnia->text(), QStringLiteral("2024-11-10"));
    QVERIFY(uwaga->isVisible());

    QTest::mouseClick(uwaga, Qt::LeftButton);
    QCOMPARE(u.oddnia->text(), QStringLiteral("2024-11-13"));
    QVERIFY(!uwaga->isVisible());

    // Any change is judged again: a holiday deadline shows it, an ordinary one does not.
    u.oddnia->setText(QStringLiteral("2025-12-25"));
    QVERIFY(uwaga->isVisible());
    QCOMPARE(uwaga->poprawionaData(), QStringLiteral("2025-12-30"));
    u.oddnia->setText(QStringLiteral("2025-12-2"));
    QVERIFY(!uwaga->isVisible());
    u.oddnia->setText(QStringLiteral("2024-11-08"));
    QVERIFY(!uwaga->isVisible());
    QVERIFY(uwaga->poprawionaData().isEmpty());
}

QTEST_MAIN(TestUwagiTerminu)
#include "tst_uwaga_terminu.moc"
