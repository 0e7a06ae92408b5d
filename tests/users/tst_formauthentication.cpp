/*
 * Drives the login dialog as a user would, with key presses and mouse clicks on child widgets
 * found by object name, and reads the outcome from the dialog, the login session, the recorded
 * prompts, the settings and the stored token rows. Every test, and every data row, starts with a
 * new fixture, one administrator called anna, nobody logged in and a form that has not been shown
 * yet. The session and settings objects are singletons that outlive a test, so init and cleanup
 * both log out. Expected messages are compared as the German text the user sees.
 */
#include "tests/users/UserRows.h"
#include "users/views/TFormAuthentication.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

class TestFormAuthentication : public QObject {
    Q_OBJECT

    std::unique_ptr<DatabaseFixture> f;
    std::unique_ptr<TFormAuthentication> form;
    TAuthentication& auth = TAuthentication::GetInstance();

    // These object names are the contract between form and tests: findChild returns null for an
    // unknown name, and the tests use the result directly.
    QLineEdit* Name() { return form->findChild<QLineEdit*>("EditUserAcronym"); }
    QLineEdit* Password() { return form->findChild<QLineEdit*>("EditUserPassword"); }
    QCheckBox* Remember() { return form->findChild<QCheckBox*>("CheckBoxAutologinEnabled"); }
    QPushButton* Button() { return form->findChild<QPushButton*>("ButtonLogin"); }

    // Key clicks add to what an edit already holds, and showing the form can preset the name, so
    // both edits are emptied first. An empty string sends no keys and leaves its edit empty.
    void Type(const QString& name, const QString& password) {
        Name()->clear();
        Password()->clear();
        QTest::keyClicks(Name(), name);
        QTest::keyClicks(Password(), password);
    }

private slots:
    // The order matters: the fixture and its database must exist before a user can be added, and
    // the form comes last because its constructor already reads the remembered autologin choice
    // (successAccepts checks this on a dialog it never shows).
    void init() {
        f = std::make_unique<DatabaseFixture>();
        QVERIFY(DatabaseFixture::CreateAndConnect());
        AddUser("ID-ANNA", "anna", "anna@example.com", "Apfel-1", "ADMIN");
        auth.Logout();
        form = std::make_unique<TFormAuthentication>();
    }
    // Tears down in reverse: the form goes while the database still exists, and the logout happens
    // before the fixture is released.
    void cleanup() {
        form.reset();
        auth.Logout();
        f.reset();
    }

    void layout() {
        QCOMPARE(form->windowTitle(), QStringLiteral("Authentifizierung"));
        // Without a name, findChild returns the first label it meets, so the caption has to come
        // before LabelHint in the form.
        QVERIFY(form->findChild<QLabel*>() && form->findChild<QLabel*>()->text() == QStringLiteral("BRIVANO"));
        QCOMPARE(Name()->placeholderText(), QStringLiteral("Benutzername"));
        QCOMPARE(Password()->placeholderText(), QStringLiteral("Kennwort"));
        QCOMPARE(Password()->echoMode(), QLineEdit::Password);
        QCOMPARE(Remember()->text(), QStringLiteral("Anmeldeinformation speichern"));
        QCOMPARE(Button()->text(), QStringLiteral("Anmelden"));
        QVERIFY(Button()->isDefault());
    }

    void buttonNeedsBothEdits_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("both empty") << ""
                                    << "" << false;
        QTest::newRow("name only") << "anna"
                                   << "" << false;
        QTest::newRow("password only") << ""
                                       << "x" << false;
        QTest::newRow("both") << "a"
                              << "x" << true;
    }

    // Takes the enabled state through a full cycle. In the row "both", typing "a" and "x" enables
    // the button, and clearing the name disables it again although "x" is still in the password
    // edit.
    void buttonNeedsBothEdits() {
        QFETCH(QString, name);
        QFETCH(QString, password);
        QFETCH(bool, enabled);
        QVERIFY(!Button()->isEnabled()); // as created
        Type(name, password);
        QCOMPARE(Button()->isEnabled(), enabled);
        Name()->clear();
        QVERIFY(!Button()->isEnabled());
    }

    void showingLogsOutAndPresetsTheInitialNameOnce() {
        // The log has to exist before the login, since the comparison below expects both events:
        // "ID-ANNA" for the login and an empty id for the logout that show() causes.
        AuthenticationLog log(auth);
        QVERIFY(auth.Login("anna", "Apfel-1"));
        TSettingAuthentication::GetInstance().SetInitialUsername("anna");
        form->show();
        QVERIFY(!auth.IsLoggedIn());
        QCOMPARE(log.users, (QStringList{"ID-ANNA", ""}));
        QCOMPARE(Name()->text(), QStringLiteral("anna"));
        QCOMPARE(form->focusWidget(), Name());
        // Showing the form used up the initial name: it is now in the edit and gone from the
        // settings.
        QCOMPARE(TSettingAuthentication::GetInstance().GetInitialUsername(), QString());

        QTest::keyClick(form.get(), Qt::Key_Escape);
        QVERIFY(!form->isVisible());
        QCOMPARE(form->result(), int(QDialog::Rejected));
        // Escape only hides the dialog, so the edit would still hold "anna". Emptying it first
        // lets the second show() prove that the name is not preset again.
        form->ClearEdits();
        QCOMPARE(Name()->text(), QString());
        form->show();
        QCOMPARE(Name()->text(), QString());
    }

    void failureKeepsTheDialogOpen_data() {
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("instance");
        QTest::addColumn<QString>("message");
        // With neither key written, the host falls back to localhost and the instance stays empty,
        // which gives "localhost@" in the message; the second row gives "server@BRIVANO".
        QTest::newRow("defaults") << ""
                                  << ""
                                  << "Fehler bei der Anmeldung an localhost@. Benutzername oder Kennwort falsch";
        QTest::newRow("configured") << "server"
                                    << "BRIVANO"
                                    << "Fehler bei der Anmeldung an server@BRIVANO. Benutzername oder Kennwort falsch";
    }

    void failureKeepsTheDialogOpen() {
        QFETCH(QString, host);
        QFETCH(QString, instance);
        QFETCH(QString, message);
        TSetting settings;
        if (!host.isEmpty())
            settings.WriteText(SettingKeys::DatabaseHostname, host);
        if (!instance.isEmpty())
            settings.WriteText(SettingKeys::DatabaseInstance, instance);
        form->show();
        Type("anna", "Apfel-2");
        QTest::mouseClick(Button(), Qt::LeftButton);
        // Comparing the whole list also checks that one failed attempt produces exactly one
        // message.
        QCOMPARE(f->prompt.messages, QStringList{message});
        QVERIFY(form->isVisible());
        QVERIFY(!auth.IsLoggedIn());
    }

    // Who cannot log in is told why: not a wrong password when there is no database, nobody to
    // log in as, or a deactivated account.
    void refusalsSayWhy_data() {
        QTest::addColumn<QString>("situation");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("message");
        const QString wrong = "Benutzername oder Kennwort falsch";
        QTest::newRow("wrong password") << ""
                                        << "anna"
                                        << "Apfel-2" << wrong;
        QTest::newRow("deactivated") << ""
                                     << "carl"
                                     << "Chili-3"
                                     << "Das Benutzerkonto carl ist deaktiviert.";
        // The deactivation is mentioned only when the password is right: "Chili-3" gets the
        // specific text, "Chili-4" the general one. The state of an account thus shows only to
        // someone who knows its password.
        QTest::newRow("deactivated, wrong password") << ""
                                                     << "carl"
                                                     << "Chili-4" << wrong;
        QTest::newRow("nobody can log in") << "no users"
                                           << "anna"
                                           << "Apfel-1"
                                           << "brivano-cli user add NAME E-MAIL --role ADMIN";
        QTest::newRow("no database") << "no database"
                                     << "anna"
                                     << "Apfel-1"
                                     << "keine Verbindung zur Datenbank";
    }

    void refusalsSayWhy() {
        QFETCH(QString, situation);
        QFETCH(QString, name);
        QFETCH(QString, password);
        QFETCH(QString, message);
        // The final 0 makes carl inactive. He is added for every row, so in "no users" the table
        // is not empty: the DELETE takes anna and leaves carl and any SYSTEM row, none of which
        // counts as somebody who can log in.
        AddUser("ID-CARL", "carl", "carl@example.com", "Chili-3", "EDITOR", 0);
        if (situation == "no users")
            ExecuteStatement(
                TDatabase::GetInstance().Handle(),
                "DELETE FROM USER_AUTHENTICATION WHERE AUTHENTICATION_ACTIVE <> 0 AND ROLE_CODE <> 'SYSTEM'");
        // The open connection is dropped first, then the file name is pointed into a folder the
        // test never creates, so the login attempt cannot reconnect.
        if (situation == "no database") {
            TDatabase::GetInstance().Disconnect();
            TDatabase::GetInstance().SetDatabaseFilename(f->dir.filePath("fehlt/BRIVANO.db3"));
        }
        form->show();
        Type(name, password);
        QTest::mouseClick(Button(), Qt::LeftButton);
        // last() needs a non-empty list, so this check must come before the next one. That one
        // looks for a fragment, because some rows give only the telling part of the message.
        QVERIFY(!f->prompt.messages.isEmpty());
        QVERIFY2(f->prompt.messages.last().contains(message), qPrintable(f->prompt.messages.last()));
        QVERIFY(form->isVisible());
        QVERIFY(!auth.IsLoggedIn());
    }

    void hintWhenNobodyCanLogIn() {
        auto* hint = form->findChild<QLabel*>("LabelHint");
        QVERIFY(hint);
        form->show();
        // isHidden() reports the label's own state, whereas isVisible() would also be false
        // whenever the form itself is not on screen.
        QVERIFY(hint->isHidden());
        // The form must be hidden before the second show(), because showing a visible dialog again
        // would not repeat the check for users.
        form->hide();
        ExecuteStatement(TDatabase::GetInstance().Handle(), "UPDATE USER_AUTHENTICATION SET AUTHENTICATION_ACTIVE = 0");
        TDatabase::GetInstance().Disconnect(); // as after a logout
        form->show();
        QVERIFY(!hint->isHidden());
        QVERIFY2(hint->text().contains("brivano-cli user add NAME E-MAIL --role ADMIN"), qPrintable(hint->text()));
    }

    void successAccepts_data() {
        QTest::addColumn<bool>("remember");
        QTest::newRow("remember") << true;
        QTest::newRow("do not remember") << false;
    }

    void successAccepts() {
        QFETCH(bool, remember);
        TSettingAuthentication& settings = TSettingAuthentication::GetInstance();
        form->show();
        Remember()->setChecked(remember);
        // Logs in with the e-mail address instead of the short name; the settings must then
        // remember the text as typed, not the user's acronym.
        Type("anna@example.com", "Apfel-1");
        QTest::keyClick(Password(), Qt::Key_Return); // the default button
        QVERIFY(!form->isVisible());
        QCOMPARE(form->result(), int(QDialog::Accepted));
        QCOMPARE(auth.CurrentUserId(), QStringLiteral("ID-ANNA"));
        QVERIFY(f->prompt.messages.isEmpty());
        QCOMPARE(settings.GetAutologinEnabled(), remember);
        QCOMPARE(settings.GetAutologinUsername(), remember ? QStringLiteral("anna@example.com") : QString());
        // What is kept as the autologin password is a token of 64 bytes, matched by one token row;
        // without the tick both are absent.
        QCOMPARE(settings.GetAutologinPassword().size(), remember ? 64 : 0);
        QCOMPARE(TokenRows(), remember ? 1 : 0);

        // The next dialog remembers the choice; logging in there without it voids the token.
        TFormAuthentication next;
        QCOMPARE(next.findChild<QCheckBox*>("CheckBoxAutologinEnabled")->isChecked(), remember);
        // The token has to survive a logout, so AutoLogin succeeds afterwards exactly when the box
        // was ticked.
        auth.Logout();
        QCOMPARE(auth.AutoLogin(), remember);
    }
};

// The Q_OBJECT class is defined in a source file, so its moc output must be included here, after
// the class definition.
QTEST_MAIN(TestFormAuthentication)
#include "tst_formauthentication.moc"
