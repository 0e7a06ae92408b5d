#include "app/TFormMain.h"
#include "core/Clock.h"
#include "core/IPrompt.h"
#include "database/TDatabase.h"
#include "gui/TIcons.h"
#include "gui/TWidgetPrompt.h"
#include "invoicing/Payments.h"
#include "users/views/TFormAuthentication.h"

#include <QApplication>
#include <QIcon>
#include <QLocale>
#include <QStandardPaths>
#include <QTimer>
#include <QWindow>
#include <cstdlib>

namespace {
// For the start-up benchmark (the environment variable BRIVANO_QUIT_AT_LOGIN): the process ends
// once the login window is on the display, or that many seconds later (for its resident memory).
void QuitAtLogin(QObject* owner, int seconds) {
    auto* poll = new QTimer(owner);
    poll->setInterval(1);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, seconds] {
        auto* login = qobject_cast<TFormAuthentication*>(QApplication::activeModalWidget());
        if (!login || !login->windowHandle() || !login->windowHandle()->isExposed())
            return;
        poll->stop();
        if (seconds <= 0)
            std::_Exit(0);
        QTimer::singleShot(seconds * 1000, [] { std::_Exit(0); });
    });
    poll->start();
}
} // namespace

int main(int argc, char* argv[]) {
    KeepLocalTimeZone();
    QApplication application(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Olvesk"));
    QApplication::setApplicationName(QStringLiteral("BRIVANO"));
    QApplication::setApplicationDisplayName(QStringLiteral("BRIVANO"));
    QApplication::setApplicationVersion(QStringLiteral(BRIVANO_VERSION));
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));

    // Outside a desktop session Qt finds no icon theme, sometimes not even the system's icon
    // folders; the program's icons come from Breeze.
    QStringList iconFolders = QIcon::themeSearchPaths();
    for (const QString& folder : QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, QStringLiteral("icons"),
                                                           QStandardPaths::LocateDirectory))
        if (!iconFolders.contains(folder))
            iconFolders << folder;
    QIcon::setThemeSearchPaths(iconFolders);
    if (QIcon::themeName().isEmpty() || QIcon::themeName() == QLatin1String("hicolor"))
        QIcon::setThemeName(QStringLiteral("breeze"));
    TIcons::GetInstance();
    // An upgraded database freezes the documents of invoices concluded before it kept them.
    TDatabase::GetInstance().SetUpgradeFinisher(&Payments::FinishUpgrade);
    {
        TWidgetPrompt setupPrompt;
        SetPrompt(&setupPrompt);
        const bool ready = TFormMain::SetupBeforeStart();
        SetPrompt(nullptr);
        if (!ready)
            return 0;
    }
    TFormMain window;
    TWidgetPrompt prompt(&window);
    SetPrompt(&prompt);
    if (const QByteArray quit = qgetenv("BRIVANO_QUIT_AT_LOGIN"); !quit.isEmpty())
        QuitAtLogin(&window, quit.toInt());
    window.show();
    const int result = application.exec();
    SetPrompt(nullptr);
    return result;
}
