// The yardstick: an empty Qt main window of the program's size with a menu bar and a 100 ms timer.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QTimer>

int main(int argc, char *argv[])
{
    QApplication aplikacja(argc, argv);
    QMainWindow okno;
    okno.setWindowTitle(QStringLiteral("Puste okno"));
    for (const char *menu : {"Plik", "Dodatki", "Pomoc"})
        okno.menuBar()->addMenu(QString::fromLatin1(menu))->addAction(QStringLiteral("Pozycja"));
    okno.setCentralWidget(new QWidget);
    okno.setFixedSize(argc > 2 ? atoi(argv[1]) : 994, argc > 2 ? atoi(argv[2]) : 664);
    QTimer zegar;
    int tykniecia = 0;
    QObject::connect(&zegar, &QTimer::timeout, [&tykniecia] { ++tykniecia; });
    zegar.start(100);
    okno.show();
    return aplikacja.exec();
}
