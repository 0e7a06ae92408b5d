#include "app/TFormMain.h"
#include "app/TIcons.h"
#include "app/TWidgetPrompt.h"
#include "app/services/IPrompt.h"

#include <QApplication>
#include <QLocale>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Olvesk"));
    QApplication::setApplicationName(QStringLiteral("BRIVANO"));
    QApplication::setApplicationDisplayName(QStringLiteral("BRIVANO"));
    QApplication::setApplicationVersion(QStringLiteral(BRIVANO_VERSION));
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));

    TIcons::GetInstance();
    TFormMain window;
    TWidgetPrompt prompt(&window);
    SetPrompt(&prompt);
    window.show();
    const int result = application.exec();
    SetPrompt(nullptr);
    return result;
}
