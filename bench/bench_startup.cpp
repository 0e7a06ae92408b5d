// Start-up of the main window on a database of 10,000 customers: from the start to the login
// window, and from the login to the main window being ready, against a bare QMainWindow start.
#include "app/TFormMain.h"
#include "bench/BenchSupport.h"
#include "database/ScriptRunner.h"
#include "database/TDatabase.h"
#include "settings/TSetting.h"
#include "users/Secrets.h"
#include "users/TAuthentication.h"
#include "users/views/TFormAuthentication.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>

namespace {
// Only the window's own work after the login is held to a limit; the password check is slow on
// purpose (Argon2id) and is shown for information, as is the way to the login window.
Comparison toLogin{"start to login window", 1e9};
Comparison toReady{"logged in to window ready", 2.0};
Comparison withCheck{"login click to ready", 1e9};

// Notes when the login has gone through.
class LoginWatch : public IAuthenticationObserver {
public:
    explicit LoginWatch(QElapsedTimer& clock)
        : clock_(clock) {
        TAuthentication::GetInstance().Observers().Add(this);
    }
    ~LoginWatch() override { TAuthentication::GetInstance().Observers().Remove(this); }
    void AuthenticationChanged() override {
        if (TAuthentication::GetInstance().IsLoggedIn())
            loggedIn = clock_.nsecsElapsed() / 1e9;
    }
    double loggedIn = 0;

private:
    QElapsedTimer& clock_;
};

// Waits, handling events, until the condition holds.
template <typename F> void WaitFor(F&& condition) {
    while (!condition())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

double BareMainWindow() {
    return SecondsOf([] {
        QMainWindow window;
        window.resize(1100, 750);
        window.show();
        WaitFor([&] { return window.isVisible(); });
        QCoreApplication::processEvents();
    });
}

void BM_Startup(benchmark::State& state) {
    for (auto _ : state) {
        TAuthentication::GetInstance().Logout();
        TDatabase::GetInstance().Disconnect();
        QElapsedTimer clock;
        clock.start();
        double login = 0;
        double ready = 0;
        LoginWatch watch(clock);
        {
            TFormMain window;
            QObject::connect(&window, &TFormMain::StartupFinished, [&] { ready = clock.nsecsElapsed() / 1e9; });
            QTimer poll;
            poll.setInterval(1);
            QObject::connect(&poll, &QTimer::timeout, [&] {
                auto* dialog = qobject_cast<TFormAuthentication*>(QApplication::activeModalWidget());
                if (!dialog)
                    return;
                poll.stop();
                login = clock.nsecsElapsed() / 1e9;
                dialog->findChild<QLineEdit*>("EditUserAcronym")->setText("anna");
                dialog->findChild<QLineEdit*>("EditUserPassword")->setText("Apfel-1");
                dialog->findChild<QPushButton*>("ButtonLogin")->click();
            });
            poll.start();
            window.show();
            WaitFor([&] { return window.StartupDone(); });
            window.close();
        }
        state.SetIterationTime(ready);
        toLogin.Own(login);
        toReady.Own(ready - watch.loggedIn);
        withCheck.Own(ready - login);
        const double bare = BareMainWindow();
        for (Comparison* c : {&toLogin, &toReady, &withCheck})
            c->Reference(bare);
    }
}
} // namespace

int main(int argc, char** argv) {
    // A bare window costs next to nothing without a display server, which makes it no yardstick:
    // run this under a display (xvfb-run) for figures that mean something.
    UseOffscreenWithoutDisplay();
    QApplication application(argc, argv);
    QTemporaryDir dir;
    TSetting::SetCommandLine({"bench", "-config", dir.filePath("settings.ini")});
    TSettingSetup::GetInstance().SetSetupTimestamp(46000);
    TSettingUpdate::GetInstance().SetUpdateOnStartup(false);
    TDatabase& database = TDatabase::GetInstance();
    database.SetDatabaseFilename(dir.filePath("BRIVANO.db3"));
    if (!database.CreateDatabase() || !TDatabase::Connect())
        return 2;
    QString error;
    const QString users = QStringLiteral("INSERT INTO USER_AUTHENTICATION (AUTHENTICATION_ID, AUTHENTICATION_ACRONYM, "
                                         "AUTHENTICATION_EMAIL, AUTHENTICATION_PASSWORD, AUTHENTICATION_ACTIVE, "
                                         "ROLE_CODE) VALUES ('ID-ANNA', 'anna', 'anna@example.com', :HASH, 1, 'ADMIN');"
                                         "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < "
                                         "10000) INSERT INTO DATA_CUSTOMER (CUSTOMER_ID, CUSTOMER_ACRONYM, "
                                         "CUSTOMER_CITY, CUSTOMER_ACTIVE, COUNTRY_CODEISO2) SELECT "
                                         "printf('C0000000-0000-4000-8000-%012d', i), 'Kunde ' || i, 'Wien', 1, 'AT' "
                                         "FROM n;");
    if (!ExecuteBatch(database.Handle(), users, {{"HASH", Secrets::HashPassword("Apfel-1")}}, &error))
        qFatal("%s", qPrintable(error));
    database.Disconnect();
    BareMainWindow(); // the platform's first window costs extra once

    // own: the program's main window; reference: a bare QMainWindow shown on the same machine.
    return RunAndReport(&argc, argv, {{"Startup", BM_Startup}}, {&toLogin, &toReady, &withCheck});
}
