#include "core/Keys.h"
#include "data/TSettingDB.h"
#include "tests/users/UserRows.h"
#include "users/TUsers.h"

#include <QAction>
#include <QRegularExpression>

namespace {
const QString Anna = QStringLiteral("ID-ANNA");
const QString Bert = QStringLiteral("ID-BERT");
const QString Carl = QStringLiteral("ID-CARL");
const QString Dora = QStringLiteral("ID-DORA");
const QString SystemId = QStringLiteral("B39381D8-1F01-4461-B463-DBA0F927E306");
} // namespace

class TestAuthentication : public QObject {
    Q_OBJECT

    std::unique_ptr<DatabaseFixture> f;
    TAuthentication& auth = TAuthentication::GetInstance();
    TSettingAuthentication& Settings() { return TSettingAuthentication::GetInstance(); }

    // Everything the program wrote to disk: database, its log, and the settings file.
    QByteArray Disk() {
        QByteArray bytes;
        for (const QString& path : {f->databaseFile, f->databaseFile + "-wal", f->dir.filePath("settings.ini")}) {
            QFile file(path);
            if (file.open(QIODevice::ReadOnly))
                bytes += file.readAll();
        }
        return bytes;
    }

private slots:
    void init() {
        f = std::make_unique<DatabaseFixture>();
        QVERIFY(DatabaseFixture::CreateAndConnect());
        auth.Logout();
        AddUser(Anna, "anna", "anna@example.com", "Apfel-1", "ADMIN");
        AddUser(Bert, "bert", "bert@example.com", "Birne-2");
        AddUser(Carl, "carl", "carl@example.com", "Chili-3", "ADMIN", 0);
        AddUserRow(Dora, "dora", "dora@example.com", "$argon2id$LOCKED");
        // The built-in user gets a real password: its role alone must keep it out.
        ExecuteStatement(TDatabase::GetInstance().Handle(),
                         QStringLiteral("UPDATE USER_AUTHENTICATION SET AUTHENTICATION_PASSWORD = '%1' "
                                        "WHERE ROLE_CODE = 'SYSTEM'")
                             .arg(HashOf("kestrila")));
    }
    void cleanup() {
        auth.Logout();
        f.reset();
    }

    void login_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("email");
        QTest::addColumn<bool>("admin");
        QTest::newRow("by name") << "anna"
                                 << "Apfel-1" << Anna << "anna@example.com" << true;
        QTest::newRow("by e-mail") << "bert@example.com"
                                   << "Birne-2" << Bert << "bert@example.com" << false;
        QTest::newRow("wrong password") << "anna"
                                        << "Birne-2"
                                        << ""
                                        << "" << false;
        QTest::newRow("name in other case") << "Anna"
                                            << "Apfel-1"
                                            << ""
                                            << "" << false;
        QTest::newRow("unknown user") << "emil"
                                      << "Apfel-1"
                                      << ""
                                      << "" << false;
        QTest::newRow("empty password") << "anna"
                                        << ""
                                        << ""
                                        << "" << false;
        QTest::newRow("inactive") << "carl"
                                  << "Chili-3"
                                  << ""
                                  << "" << false;
        QTest::newRow("system user") << "System"
                                     << "kestrila"
                                     << ""
                                     << "" << false;
        QTest::newRow("unreadable hash typed") << "dora"
                                               << "$argon2id$LOCKED"
                                               << ""
                                               << "" << false;
    }

    void login() {
        QFETCH(QString, name);
        QFETCH(QString, password);
        QFETCH(QString, user);
        QFETCH(QString, email);
        QFETCH(bool, admin);
        QVERIFY(auth.Login("bert", "Birne-2"));
        // Closed connections are opened by the login itself.
        TDatabase::GetInstance().Disconnect();
        QCOMPARE(auth.Login(name, password), !user.isEmpty());
        QCOMPARE(auth.CurrentUserId(), user);
        QCOMPARE(auth.CurrentUserEmail(), email);
        QCOMPARE(auth.IsAdministrator(), admin);
        QCOMPARE(auth.MayAdministerUsers(), admin);
        QCOMPARE(auth.MayResetData(), admin);
        QCOMPARE(auth.CurrentRoleCode(), user.isEmpty() ? QString() : admin ? "ADMIN" : "EDITOR");
        QVERIFY(f->prompt.messages.isEmpty());
    }

    void firstMatchingRowWins_data() {
        QTest::addColumn<QString>("sharedName");
        QTest::addColumn<QString>("sharedEmail");
        QTest::addColumn<QString>("firstPassword");
        QTest::addColumn<QString>("expected");
        QTest::newRow("same name") << "eva"
                                   << ""
                                   << "Gleich-9"
                                   << "ID-Z-FIRST";
        QTest::newRow("same e-mail") << ""
                                     << "eva@example.com"
                                     << "Gleich-9"
                                     << "ID-Z-FIRST";
        QTest::newRow("first has another password") << "eva"
                                                    << ""
                                                    << "Anders-8"
                                                    << "ID-A-SECOND";
    }

    void firstMatchingRowWins() {
        QFETCH(QString, sharedName);
        QFETCH(QString, sharedEmail);
        QFETCH(QString, firstPassword);
        QFETCH(QString, expected);
        // Ids sort the other way round than the rows were written.
        AddUser("ID-Z-FIRST", sharedName.isEmpty() ? "eva1" : sharedName,
                sharedEmail.isEmpty() ? "eva1@example.com" : sharedEmail, firstPassword);
        AddUser("ID-A-SECOND", sharedName.isEmpty() ? "eva2" : sharedName,
                sharedEmail.isEmpty() ? "eva2@example.com" : sharedEmail, "Gleich-9");
        QVERIFY(auth.Login(sharedName.isEmpty() ? sharedEmail : sharedName, "Gleich-9"));
        QCOMPARE(auth.CurrentUserId(), expected);
    }

    void plainTextPasswordIsAcceptedOnceAndHashed() {
        AddUserRow("ID-OLD", "olga", "olga@example.com", "Sommer 2019");
        QVERIFY(!auth.Login("olga", "sommer 2019"));
        QCOMPARE(StoredPassword("ID-OLD"), QStringLiteral("Sommer 2019"));
        QVERIFY(auth.Login("olga", "Sommer 2019"));
        const QString stored = StoredPassword("ID-OLD");
        QVERIFY2(stored.startsWith("$argon2id$"), qPrintable(stored));
        QVERIFY(auth.Login("olga", "Sommer 2019")); // now through the hash
        QCOMPARE(StoredPassword("ID-OLD"), stored);
        QVERIFY(!auth.Login("olga", stored)); // the hash itself is no password
    }

    void observersHearEverySetting() {
        AuthenticationLog log(auth);
        auth.Login("anna", "Apfel-1");
        auth.Login("anna", "Apfel-1");
        auth.Login("anna", "falsch");
        auth.Logout();
        auth.Logout();
        Settings().SetAutologinEnabled(false);
        QVERIFY(!auth.AutoLogin()); // switched off: nobody is set
        auth.Login("bert@example.com", "Birne-2");
        auth.LogoutByUser();
        QCOMPARE(log.users, (QStringList{Anna, Anna, "", "", "", Bert, ""}));
    }

    void autoLogin_data() {
        QTest::addColumn<QString>("remembered");
        QTest::addColumn<QString>("afterwards");
        QTest::addColumn<bool>("succeeds");
        QTest::newRow("by name") << "anna"
                                 << "" << true;
        QTest::newRow("by e-mail") << "anna@example.com"
                                   << "" << true;
        QTest::newRow("login without remember") << "anna"
                                                << "forget" << false;
        QTest::newRow("logout by the user") << "anna"
                                            << "user logout" << false;
        QTest::newRow("password changed") << "anna"
                                          << "password" << false;
        QTest::newRow("user deactivated") << "anna"
                                          << "deactivate" << false;
        QTest::newRow("another user's name") << "anna"
                                             << "other name" << false;
        QTest::newRow("plain logout keeps it") << "anna"
                                               << "logout" << true;
    }

    void autoLogin() {
        QFETCH(QString, remembered);
        QFETCH(QString, afterwards);
        QFETCH(bool, succeeds);
        QVERIFY(auth.Login(remembered, "Apfel-1"));
        QVERIFY(auth.RememberLogin(remembered));
        QCOMPARE(Settings().GetAutologinUsername(), remembered);
        const QByteArray token = Settings().GetAutologinPassword();
        QCOMPARE(token.size(), 64);
        QCOMPARE(TokenRows(), 1);

        QString name = remembered;
        if (afterwards == "forget") {
            auth.ForgetLogin();
            QVERIFY(!Settings().GetAutologinEnabled());
            QCOMPARE(Settings().GetAutologinUsername(), QString());
        } else if (afterwards == "user logout") {
            auth.LogoutByUser();
        } else if (afterwards == "password") {
            QVERIFY(auth.SetPassword(Anna, "Apfel-neu"));
            QVERIFY(auth.Login("anna", "Apfel-neu"));
        } else if (afterwards == "deactivate") {
            ExecuteStatement(TDatabase::GetInstance().Handle(),
                             "UPDATE USER_AUTHENTICATION SET AUTHENTICATION_ACTIVE = 0 WHERE AUTHENTICATION_ID = "
                             "'ID-ANNA'");
        } else if (afterwards == "other name") {
            name = "bert";
        } else if (afterwards == "logout") {
            auth.Logout();
        }
        if (!succeeds && afterwards != "deactivate" && afterwards != "other name") {
            QCOMPARE(Settings().GetAutologinPassword(), QByteArray());
            QCOMPARE(TokenRows(), 0);
        }
        // A copy of the old settings must not bring the token back to life.
        Settings().SetAutologinEnabled(true);
        Settings().SetAutologinUsername(name);
        Settings().SetAutologinPassword(token);
        auth.Logout();
        TDatabase::GetInstance().Disconnect();

        QCOMPARE(auth.AutoLogin(), succeeds);
        QCOMPARE(auth.CurrentUserId(), succeeds ? Anna : QString());
        QCOMPARE(Settings().GetAutologinEnabled(), succeeds);
        if (!succeeds)
            QCOMPARE(Settings().GetAutologinPassword(), QByteArray());
    }

    // A new password shorter than the setting says (8 unless set) is refused, with nothing saved.
    void shortPasswordsAreRefused() {
        QVERIFY(auth.Login("anna", "Apfel-1"));
        TUsers users;
        users.AppendRecord();
        users.ClientDataSet().SetValue("AUTHENTICATION_ACRONYM", "frieda");
        users.ClientDataSet().SetValue("AUTHENTICATION_EMAIL", "frieda@example.com");
        users.ClientDataSet().SetValue("AUTHENTICATION_PASSWORD", "Feige-5");
        users.ClientDataSet().SetValue("ROLE_CODE", "EDITOR");
        QVERIFY(!users.ApplyChanges());
        QVERIFY2(f->prompt.messages.value(0).contains(QStringLiteral("mindestens 8 Zeichen")),
                 qPrintable(f->prompt.messages.join('|')));
        QVERIFY(!auth.SetPassword(QStringLiteral("ID-ANNA"), QStringLiteral("kurz")));
        QVERIFY(auth.Login("anna", "Apfel-1"));
        TSettingDB::GetInstance()
            .GetSetting(QStringLiteral("PASSWORD_MINIMUM_LENGTH"), QStringLiteral("8"))
            ->SetValue("4");
        QVERIFY(auth.SetPassword(QStringLiteral("ID-ANNA"), QStringLiteral("kurz")));
        QVERIFY(auth.Login("anna", "kurz"));
    }

    void onlyHashesReachTheDisk() {
        QVERIFY(auth.Login("anna", "Apfel-1"));
        QVERIFY(auth.RememberLogin("anna"));
        const QByteArray token = Settings().GetAutologinPassword();
        QCOMPARE(QueryValue(TDatabase::GetInstance().Handle(),
                            "SELECT SETTING_VALUE FROM SYSTEM_SETTING WHERE SETTING_KEY = 'AUTOLOGIN_TOKEN_ID-ANNA'")
                     .toString(),
                 Secrets::TokenHash(token));

        TUsers users;
        users.AppendRecord();
        users.ClientDataSet().SetValue("AUTHENTICATION_ACRONYM", "frieda");
        users.ClientDataSet().SetValue("AUTHENTICATION_EMAIL", "frieda@example.com");
        users.ClientDataSet().SetValue("AUTHENTICATION_PASSWORD", "Feige-567");
        users.ClientDataSet().SetValue("ROLE_CODE", "EDITOR");
        QVERIFY(users.ApplyChanges());
        const QString frieda = users.ClientDataSet().AsString("AUTHENTICATION_ID");
        QVERIFY(StoredPassword(frieda).startsWith("$argon2id$"));
        QVERIFY(auth.Login("frieda", "Feige-567"));
        ExecuteStatement(TDatabase::GetInstance().Handle(), "PRAGMA wal_checkpoint(TRUNCATE)");

        const QByteArray disk = Disk();
        for (const QByteArray& secret : {QByteArray("Apfel-1"), QByteArray("Feige-567"), token})
            QVERIFY2(!disk.contains(secret), secret.constData());
        QVERIFY(disk.contains(Secrets::TokenHash(token).toLatin1()));
    }

    void moduleSavesChangedPasswordsAsHashes() {
        QVERIFY(auth.Login("anna", "Apfel-1"));
        QVERIFY(auth.RememberLogin("anna"));
        const QString before = StoredPassword(Anna);
        TUsers users;
        QVERIFY(users.ClientDataSet().Locate("AUTHENTICATION_ID", Anna));
        users.ClientDataSet().SetValue("AUTHENTICATION_FIRSTNAME", "Anna");
        QVERIFY(users.ApplyChanges());
        QCOMPARE(StoredPassword(Anna), before); // other fields leave the hash alone
        QCOMPARE(TokenRows(), 1);

        users.ClientDataSet().SetValue("AUTHENTICATION_PASSWORD", "Apfel-neu");
        QVERIFY(users.ApplyChanges());
        QVERIFY(StoredPassword(Anna).startsWith("$argon2id$"));
        QCOMPARE(TokenRows(), 0);
        QCOMPARE(Settings().GetAutologinPassword(), QByteArray());
        QVERIFY(!auth.Login("anna", "Apfel-1"));
        QVERIFY(auth.Login("anna", "Apfel-neu"));
    }

    void setPasswordRefusals_data() {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::newRow("empty") << Anna << "";
        QTest::newRow("system user") << SystemId << "neu";
        QTest::newRow("unknown id") << "ID-NOBODY"
                                    << "neu";
    }

    void setPasswordRefusals() {
        QFETCH(QString, user);
        QFETCH(QString, password);
        const QString before = StoredPassword(user);
        QVERIFY(!auth.SetPassword(user, password));
        QCOMPARE(StoredPassword(user), before);
    }

    void userLists() {
        TUsers users;
        TAdministrators administrators;
        TRoles roles;
        // The statements fix no order.
        auto rowsOf = [](RowSet& rows, const QString& first, const QString& second) {
            QStringList values;
            for (bool more = rows.First(); more; more = rows.Next())
                values << rows.AsString(first) + " " + rows.AsString(second);
            values.sort();
            return values;
        };
        QCOMPARE(rowsOf(users.ClientDataSet(), "AUTHENTICATION_ACRONYM", "ROLE_ACRONYM"),
                 (QStringList{"anna Administrator", "bert Editor", "carl Administrator", "dora Editor"}));
        QCOMPARE(rowsOf(administrators.ClientDataSet(), "AUTHENTICATION_ACRONYM", "ROLE_CODE"),
                 (QStringList{"anna ADMIN", "carl ADMIN"}));
        QCOMPARE(rowsOf(roles.ClientDataSet(), "ROLE_CODE", "ROLE_ACRONYM"),
                 (QStringList{"ADMIN Administrator", "EDITOR Editor"}));

        const QRegularExpression guid("^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$");
        for (auto [module, role] : {std::pair<TUsersBase*, QString>{&users, ""}, {&administrators, "ADMIN"}}) {
            module->AppendRecord();
            RowSet& rows = module->ClientDataSet();
            QVERIFY(guid.match(rows.AsString("AUTHENTICATION_ID")).hasMatch());
            QCOMPARE(rows.AsInteger("AUTHENTICATION_ACTIVE"), 1);
            QCOMPARE(rows.AsString("ROLE_CODE"), role);
        }
        users.AppendRecord();
        QVERIFY(users.ClientDataSet().AsString("AUTHENTICATION_ID") !=
                administrators.ClientDataSet().AsString("AUTHENTICATION_ID"));
    }

    void firstAdministratorContinues() {
        Settings().WriteText(SettingKeys::DefaultAdministratorPassword, "Start-123");
        TAdministrators administrators;
        administrators.AppendRecord();
        administrators.FillEmptyFields();
        RowSet& rows = administrators.ClientDataSet();
        QCOMPARE(rows.AsString("AUTHENTICATION_ACRONYM"), QStringLiteral("Administrator"));
        QVERIFY(IsValidEmail(rows.AsString("AUTHENTICATION_EMAIL")));
        QCOMPARE(rows.AsString("AUTHENTICATION_PASSWORD"), QStringLiteral("Start-123"));

        QAction* next = administrators.ActionSaveAndContinue();
        QCOMPARE(next->text(), QStringLiteral("Weiter"));
        next->trigger();
        QVERIFY(auth.IsLoggedIn());
        QCOMPARE(auth.CurrentUserId(), rows.AsString("AUTHENTICATION_ID"));
        QVERIFY(auth.MayAdministerUsers());
        QVERIFY(TSettingSetup::GetInstance().HasSetupProgress(8));
        QVERIFY(StoredPassword(auth.CurrentUserId()).startsWith("$argon2id$"));

        // Shown again with the password kept: the logged-in administrator goes on.
        QVERIFY(administrators.SaveAndContinue());
        QVERIFY(auth.IsLoggedIn());
    }

    void defaultAdministratorPassword() {
        QCOMPARE(Settings().GetDefaultAdministratorPassword(), QStringLiteral("kestrila"));
        QCOMPARE(FindSettingKey("DefaultAdministratorPassword"), &SettingKeys::DefaultAdministratorPassword);
    }
};

QTEST_MAIN(TestAuthentication)
#include "tst_authentication.moc"
