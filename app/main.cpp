#include "app/TWidgetPrompt.h"
#include "app/services/IPrompt.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Olvesk"));
    QApplication::setApplicationName(QStringLiteral("BRIVANO"));
    QApplication::setApplicationDisplayName(QStringLiteral("BRIVANO"));

    QMainWindow window;
    TWidgetPrompt prompt(&window);
    SetPrompt(&prompt);
    window.setWindowTitle(QStringLiteral("BRIVANO"));
    window.resize(1024, 700);
    window.show();
    const int result = application.exec();
    SetPrompt(nullptr);
    return result;
}
