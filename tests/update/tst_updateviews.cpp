#include "app/TFormMain.h"
#include "app/TFormSetting.h"
#include "tests/update/UpdateServer.h"
#include "tests/users/UserRows.h"
#include "update/TUpdate.h"
#include "update/views/TFrameSettingUpdate.h"
#include "users/views/TFormAuthentication.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTcpServer>
#include <QTimer>

namespace {
// Logs in as a user would once the login window is up.
void LoginWhenAsked() {
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer] {
        if (auto* login = qobject_cast<TFormAuthentication*>(QApplication::activeModalWidget())) {
            timer->stop();
            timer->deleteLater();
            QTest::keyClicks(login->findChild<QLineEdit*>("EditUserAcronym"), "anna");
            QTest::keyClicks(login->findChild<QLineEdit*>("EditUserPassword"), "Apfel-1");
            login->findChild<QPushButton*>("ButtonLogin")->click();
        }
    });
    timer->start();
}
} // namespace

class TestUpdateViews : public QObject {
    Q_OBJECT

    std::unique_ptr<DatabaseFixture> f;
    std::unique_ptr<UpdateServer> server;
    QTemporaryDir downloads;

    // Starts the main window as the program does and waits for the start-up sequence.
    std::unique_ptr<TFormMain> Start() {
        auto window = std::make_unique<TFormMain>();
        LoginWhenAsked();
        window->show();
        [&] {
            QTRY_VERIFY_WITH_TIMEOUT(window->StartupDone(), 20000);
        }();
        return window;
    }

private slots:
    void init() {
        f = std::make_unique<DatabaseFixture>();
        QVERIFY(f->CopyOfNewDatabase());
        AddUser("ID-ANNA", "anna", "anna@example.com", "Apfel-1", "ADMIN");
        TDatabase::GetInstance().Disconnect();
        TSettingSetup::GetInstance().SetSetupTimestamp(46000);
        server = std::make_unique<UpdateServer>();
    }
    void cleanup() {
        TAuthentication::GetInstance().Logout();
        server.reset();
        f.reset();
    }

    void noCheckAtStartupWhenSwitchedOff() {
        TSettingUpdate::GetInstance().SetUpdateOnStartup(false);
        server->Serve(UpdateServer::SignedInfo(TUpdate::ProgramVersion()));
        auto window = Start();
        QVERIFY(server->Paths().isEmpty());
        QCOMPARE(window->statusBar()->currentMessage(), QString());
        QVERIFY(f->prompt.messages.isEmpty());
    }

    // "Keine neuere Version verfügbar" stands in the status bar for 10 seconds.
    void noNewerVersionAtStartup() {
        TSettingUpdate::GetInstance().SetUpdateOnStartup(true);
        server->Serve(UpdateServer::SignedInfo(TUpdate::ProgramVersion()));
        auto window = Start();
        QCOMPARE(server->Paths(), QList<QByteArray>{"/brivano/Brivano.INF"});
        QCOMPARE(window->statusBar()->currentMessage(), QStringLiteral("Keine neuere Version verfügbar"));
        auto* timer = window->findChild<QTimer*>("TimerClearStatusBar");
        QVERIFY(timer->isActive());
        QCOMPARE(timer->interval(), 10000);
        // Sooner than 10 seconds, to see what it does when it fires.
        timer->start(1);
        QTRY_COMPARE(window->statusBar()->currentMessage(), QString());
        QVERIFY(f->prompt.questions.isEmpty());
    }

    // A server out of reach at start-up (an offline computer) is named in the status bar, without
    // a message box; a check the user asks for still shows it.
    void unreachableServerAtStartup() {
        TSettingUpdate::GetInstance().SetUpdateOnStartup(true);
        TSettingUpdate::GetInstance().SetUpdateURL(QStringLiteral("http://127.0.0.1:9/Brivano.INF"));
        auto window = Start();
        QVERIFY2(f->prompt.messages.isEmpty(), qPrintable(f->prompt.messages.join('|')));
        QCOMPARE(window->statusBar()->currentMessage(),
                 QStringLiteral("Nicht nach Updates gesucht: der Update-Server ist nicht erreichbar."));
        QVERIFY2(window->statusBar()->toolTip().contains(
                     QStringLiteral("http://127.0.0.1:9/Brivano.INF konnte nicht geladen werden")),
                 qPrintable(window->statusBar()->toolTip()));
        QVERIFY(window->findChild<QTimer*>("TimerClearStatusBar")->isActive());
    }

    // A server that takes the connection and never answers holds the start-up for 5 seconds, not
    // for the 30 seconds a download may stall.
    void silentServerAtStartup() {
        QTcpServer silent;
        QVERIFY(silent.listen(QHostAddress::LocalHost, 0));
        TSettingUpdate::GetInstance().SetUpdateOnStartup(true);
        TSettingUpdate::GetInstance().SetUpdateURL(
            QStringLiteral("http://127.0.0.1:%1/Brivano.INF").arg(silent.serverPort()));
        auto window = Start(); // gives up after 20 seconds
        QVERIFY(f->prompt.messages.isEmpty());
        QVERIFY2(window->statusBar()->currentMessage().startsWith(QStringLiteral("Nicht nach Updates gesucht")),
                 qPrintable(window->statusBar()->currentMessage()));
    }

    // A refused file is reported and is no "no newer version".
    void refusedFileAtStartup() {
        TSettingUpdate::GetInstance().SetUpdateOnStartup(true);
        server->Serve(UpdateServer::SignedInfo(QStringLiteral("99.0.0")).replace("99.0.0", "99.0.1"));
        auto window = Start();
        QCOMPARE(f->prompt.messages.size(), 1);
        QVERIFY(
            f->prompt.messages[0].startsWith(QStringLiteral("Die Signatur der Update-Informationsdatei ist ungültig")));
        QVERIFY(f->prompt.questions.isEmpty());
        QCOMPARE(window->statusBar()->currentMessage(), QString());
    }

    // The page writes its settings as they change and checks on demand.
    void settingsPage() {
        auto window = std::make_unique<TFormMain>();
        QVERIFY(TDatabase::Connect());
        TFormSetting dialog(window.get());
        dialog.ShowPage(TFormSetting::Update);
        auto* page = qobject_cast<TFrameSettingUpdate*>(dialog.CurrentFrame());
        QVERIFY(page);
        page->Update().SetPackageFolder(downloads.path());
        QCOMPARE(page->EditUpdateURL()->text(), server->http.Url(QStringLiteral("/brivano/Brivano.INF")));
        QVERIFY(page->ProgressBar()->isHidden());
        QCOMPARE(page->ActionCheckForUpdate()->text(), QStringLiteral("Jetzt nach Updates suchen..."));
        QCOMPARE(page->CheckBoxUpdateOnStartup()->text(), QStringLiteral("Beim Programmstart nach Updates suchen"));

        page->EditUpdateURL()->selectAll();
        QTest::keyClicks(page->EditUpdateURL(), server->http.Url(QStringLiteral("/other/Brivano.INF")));
        QCOMPARE(TSettingUpdate::GetInstance().GetUpdateURL(), server->http.Url(QStringLiteral("/other/Brivano.INF")));
        QVERIFY(!page->CheckBoxUpdateOnStartup()->isChecked());
        page->CheckBoxUpdateOnStartup()->click();
        QVERIFY(TSettingUpdate::GetInstance().GetUpdateOnStartup());

        // The address just typed is the one asked.
        server->http.responses.insert("/other/Brivano.INF", UpdateServer::SignedInfo(TUpdate::ProgramVersion()));
        page->ActionCheckForUpdate()->trigger();
        QCOMPARE(server->Paths(), QList<QByteArray>{"/other/Brivano.INF"});
        QCOMPARE(f->prompt.messages, QStringList{QStringLiteral("Es wurde keine neuere Version gefunden")});
        QVERIFY(page->ProgressBar()->isHidden());

        // A newer version is offered at once, without the start-up question and without a backup.
        f->prompt.messages.clear();
        server->http.responses.insert("/other/Brivano.INF", UpdateServer::SignedInfo(QStringLiteral("99.0.0")));
        server->http.responses.insert("/other/packages/brivano-99.0.0.tar.gz", UpdateServer::Package());
        f->prompt.answers << IPrompt::Answer::Yes;
        int progressShown = 0;
        connect(&page->Update(), &TUpdate::Progress, this,
                [&] { progressShown += page->ProgressBar()->isHidden() ? 0 : 1; });
        page->findChild<QPushButton*>("ButtonCheckForUpdate")->click();
        QCOMPARE(f->prompt.questions.size(), 1);
        QVERIFY(f->prompt.questions[0].startsWith(QStringLiteral("Eine neuere Version wurde gefunden.")));
        QVERIFY(progressShown > 0);
        QVERIFY(page->ProgressBar()->isHidden());
        QVERIFY(f->Backups().isEmpty());
        QCOMPARE(FilesIn(downloads.path()), QStringList{QStringLiteral("brivano-99.0.0.tar.gz")});
        QCOMPARE(f->prompt.messages.size(), 1);
        QVERIFY(f->prompt.messages[0].contains(QDir::toNativeSeparators(downloads.filePath("brivano-99.0.0.tar.gz"))));
    }
};

QTEST_MAIN(TestUpdateViews)
#include "tst_updateviews.moc"
