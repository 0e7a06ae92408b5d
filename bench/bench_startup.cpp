// Start-up of the program on a database of 10,000 customers, against a bare QMainWindow program:
// the whole process from its start until the login window is on the display, its resident
// memory 8 s after the start (both fresh processes, interleaved, medians), and the main window's
// own work from the login, typed in a third of a second, to being ready (in this process).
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
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <benchmark/benchmark.h>

namespace {
Comparison toLogin{"start to login window", 1.5};
Comparison memory{"resident memory 8 s [MiB]", 1.5, 1};
Comparison toReady{"logged in to window ready", 2.0};
QString settingsFile;

// The resident memory of a program in MiB, 8 s after its start (it ends by itself after 10 s).
double ResidentAfter8s(const QString& program, const QStringList& arguments) {
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("BRIVANO_QUIT_AT_LOGIN"), QStringLiteral("10"));
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    child.start(program, arguments);
    if (!child.waitForStarted())
        qFatal("%s did not start", qPrintable(program));
    QThread::msleep(8000);
    QFile status(QStringLiteral("/proc/%1/status").arg(child.processId()));
    double mib = 0;
    if (status.open(QIODevice::ReadOnly))
        for (const QByteArray& line : status.readAll().split('\n'))
            if (line.startsWith("VmRSS:"))
                mib = line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024;
    child.waitForFinished(30000);
    if (mib == 0)
        qFatal("no resident memory of %s", qPrintable(program));
    return mib;
}

void BM_StartToLogin(benchmark::State& state) {
    for (auto _ : state) {
        const QMap<QString, QString> quitAtLogin{{QStringLiteral("BRIVANO_QUIT_AT_LOGIN"), QStringLiteral("0")}};
        const double own =
            WholeProcess(QStringLiteral(BRIVANO_APP), {QStringLiteral("-config"), settingsFile}, quitAtLogin);
        const double bare = WholeProcess(QStringLiteral(BARE_WINDOW), {});
        state.SetIterationTime(own);
        toLogin.Own(own);
        toLogin.Reference(bare);
    }
}

void BM_Memory(benchmark::State& state) {
    for (auto _ : state) {
        const double own = ResidentAfter8s(QStringLiteral(BRIVANO_APP), {QStringLiteral("-config"), settingsFile});
        const double bare =
            ResidentAfter8s(QStringLiteral(BARE_WINDOW), {QStringLiteral("--stay"), QStringLiteral("10")});
        state.SetIterationTime(own / 1000);
        memory.Own(own);
        memory.Reference(bare);
    }
}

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
        double ready = 0;
        LoginWatch watch(clock);
        {
            TFormMain window;
            QObject::connect(&window, &TFormMain::StartupFinished, [&] { ready = clock.nsecsElapsed() / 1e9; });
            QTimer poll;
            QElapsedTimer typing;
            poll.setInterval(1);
            QObject::connect(&poll, &QTimer::timeout, [&] {
                auto* dialog = qobject_cast<TFormAuthentication*>(QApplication::activeModalWidget());
                if (!dialog)
                    return;
                // Nobody types a name and a password in less than a third of a second.
                if (!typing.isValid())
                    typing.start();
                if (typing.elapsed() < 300)
                    return;
                poll.stop();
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
        toReady.Own(ready - watch.loggedIn);
        toReady.Reference(BareMainWindow());
    }
}
} // namespace

int main(int argc, char** argv) {
    // A bare window costs next to nothing without a display server, which makes it no yardstick:
    // run this under a display (xvfb-run) for figures that mean something.
    UseOffscreenWithoutDisplay();
    QApplication application(argc, argv);
    QTemporaryDir dir;
    settingsFile = dir.filePath("settings.ini");
    TSetting::SetCommandLine({"bench", "-config", settingsFile});
    TSettingSetup::GetInstance().SetSetupTimestamp(46000);
    TSettingSystem::GetInstance().SetStatusReportURL("http://127.0.0.1:9/status");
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

    // own: the program; reference: a bare QMainWindow shown on the same machine.
    return RunAndReport(&argc, argv,
                        {{"StartToLogin", BM_StartToLogin, 7}, {"Memory", BM_Memory, 3}, {"Startup", BM_Startup}},
                        {&toLogin, &memory, &toReady});
}
