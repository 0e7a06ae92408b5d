// The yardstick of the start-up figures: the least a Qt Widgets program does to show a main
// window. It ends as soon as the window is exposed on the display, or, with "--stay SECONDS",
// stays that long (for the resident memory) and ends then.
#include <QApplication>
#include <QMainWindow>
#include <QTimer>
#include <QWindow>
#include <cstdlib>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const int stay = arguments.size() > 2 && arguments[1] == QLatin1String("--stay") ? arguments[2].toInt() : 0;
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("BRIVANO"));
    window.resize(1100, 750);
    window.show();
    QTimer poll;
    poll.setInterval(1);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (!window.windowHandle() || !window.windowHandle()->isExposed())
            return;
        poll.stop();
        if (stay == 0)
            std::_Exit(0);
        QTimer::singleShot(stay * 1000, [] { std::_Exit(0); });
    });
    poll.start();
    return application.exec();
}
