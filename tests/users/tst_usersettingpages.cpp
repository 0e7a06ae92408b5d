/*
 * Tests the two settings pages that deal with users, and the user module behind the second one.
 * The application page turns a name and password into an autologin token, and the tests compare
 * the settings file, the token rows and the session before and after a save. The authentication
 * page and TUsers edit the user table: there the tests check who may change it, that passwords are
 * stored as hashes, and that one active administrator is always left. Every test starts logged in
 * as anna on a new copy of the database, next to bert and the inactive administrator carl.
 */
#include "tests/users/UserRows.h"
#include "users/TUsers.h"
#include "users/views/TFrameSettingApplication.h"
#include "users/views/TFrameSettingAuthentication.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QToolButton>

namespace {
const QString Anna = QStringLiteral("ID-ANNA");
const QString Bert = QStringLiteral("ID-BERT");
const QString Carl = QStringLiteral("ID-CARL");
} // namespace

class TestUserSettingPages : public QObject {
    Q_OBJECT

    std::unique_ptr<DatabaseFixture> f;
    TAuthentication& auth = TAuthentication::GetInstance();

    static TSettingAuthentication& Settings() { return TSettingAuthentication::GetInstance(); }
    // Reads the file from disk instead of asking the settings object, so that tests can search or
    // compare the bytes really stored. A file that cannot be opened gives an empty array.
    QByteArray SettingsFile() {
        QFile file(f->dir.filePath("settings.ini"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Fills in the application page and saves it.
    static void SaveApplicationPage(TFrameSettingApplication& page, bool on, const QString& name,
                                    const QString& password) {
        auto* box = page.findChild<QCheckBox*>("CheckBoxAutologin");
        // A click toggles the box, so it is sent only when the state differs. It goes near the
        // left edge, on the indicator, because the default position is the centre of the widget,
        // which can lie beyond the clickable part of a wide check box.
        if (box->isChecked() != on)
            QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
        auto* user = page.findChild<QLineEdit*>("EditAutologinUsername");
        // Only the name needs clearing: the page fills it from the settings but opens with an
        // empty password edit.
        user->clear();
        QTest::keyClicks(user, name);
        QTest::keyClicks(page.findChild<QLineEdit*>("EditAutologinPassword"), password);
        QTest::mouseClick(page.ToolButtonSave(), Qt::LeftButton);
    }
    // Adds to the edit's present text without clearing it, so callers use it on empty edits. A
    // failed QVERIFY leaves only this helper; the test is marked as failed but its caller carries
    // on.
    static void Type(QWidget& page, const char* edit, const QString& text) {
        auto* line = page.findChild<QLineEdit*>(edit);
        QVERIFY(line);
        line->setFocus();
        QTest::keyClicks(line, text);
    }
    static int Scalar(const QString& sql) { return QueryValue(TDatabase::GetInstance().Handle(), sql).toInt(); }

private slots:
    // The users are added before the login that depends on them. Carl is an administrator but
    // inactive, which makes anna the only active one; lastAdministratorIsKept builds on that, and
    // the user module needs her role to accept changes.
    void init() {
        f = std::make_unique<DatabaseFixture>();
        QVERIFY(f->CopyOfNewDatabase());
        AddUser(Anna, "anna", "anna@example.com", "Apfel-1", "ADMIN");
        AddUser(Bert, "bert", "bert@example.com", "Birne-2");
        AddUser(Carl, "carl", "carl@example.com", "Chili-3", "ADMIN", 0);
        QVERIFY(auth.Login("anna", "Apfel-1"));
    }
    void cleanup() {
        auth.Logout();
        f.reset();
    }

    // The right password issues a token for the user on the page, without logging anybody in or
    // out; the settings keep the token only, and it logs that user in at the next start.
    void applicationPageIssuesAToken() {
        TFrameSettingApplication page;
        QCOMPARE(page.findChild<QLineEdit*>("EditAutologinPassword")->echoMode(), QLineEdit::Password);
        // Created after the login in init, so an empty log means that saving the page caused
        // neither a login nor a logout.
        AuthenticationLog log(auth);
        // Uses bert while anna is logged in, to tell the user named on the page apart from the
        // user of the session.
        SaveApplicationPage(page, true, "bert", "Birne-2");
        QCOMPARE(f->prompt.messages, QStringList());
        QVERIFY(log.users.isEmpty());
        QCOMPARE(auth.CurrentUserId(), Anna);
        QCOMPARE(TokenRows(), 1);
        QVERIFY(Settings().GetAutologinEnabled());
        QCOMPARE(Settings().GetAutologinUsername(), QStringLiteral("bert"));
        QCOMPARE(Settings().GetAutologinPassword().size(), 64);
        QCOMPARE(page.findChild<QLineEdit*>("EditAutologinPassword")->text(), QString());

        // No key of the settings holds the password, neither as typed nor scrambled.
        const QByteArray file = SettingsFile();
        QVERIFY(!file.contains("Birne-2"));
        // The search above cannot recognise a scrambled value, so the name in front of each equals
        // sign is also read back through the unscrambling reader. Blank lines and section headers
        // are skipped.
        for (const QByteArray& line : file.split('\n')) {
            const QString key = QString::fromUtf8(line.left(line.indexOf('=')));
            if (!key.isEmpty() && !key.startsWith('['))
                QVERIFY2(Settings().Store().ReadScrambledString(key, {}) != "Birne-2", qPrintable(key));
        }

        // Anna is logged out first, so that finding bert as the current user can only be the work
        // of AutoLogin.
        auth.Logout();
        QVERIFY(auth.AutoLogin());
        QCOMPARE(auth.CurrentUserId(), Bert);
        // Shown again: ticked, with the name, and the password field empty.
        TFrameSettingApplication again;
        QVERIFY(again.findChild<QCheckBox*>("CheckBoxAutologin")->isChecked());
        QCOMPARE(again.findChild<QLineEdit*>("EditAutologinUsername")->text(), QStringLiteral("bert"));
        QCOMPARE(again.findChild<QLineEdit*>("EditAutologinPassword")->text(), QString());
    }

    void applicationPageRefusesWithoutTheRightPassword_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("message");
        const QString wrong = "Benutzername oder Kennwort falsch; die automatische Anmeldung wurde nicht geändert.";
        QTest::newRow("wrong password") << "anna"
                                        << "Apfel-2" << wrong;
        // "Chili-3" is carl's right password, yet the page gives the same answer as for a wrong
        // one, unlike the login dialog, which names the deactivation.
        QTest::newRow("deactivated user") << "carl"
                                          << "Chili-3" << wrong;
        // The stored token belongs to anna, so it cannot stand in for bert's password; an empty
        // password edit is refused with a message of its own.
        QTest::newRow("other user, no password")
            << "bert"
            << ""
            << "Geben Sie das Kennwort von 'bert' ein, um die automatische Anmeldung einzuschalten; es wurde "
               "nichts gespeichert.";
    }

    // Starts with a valid token for anna, so that a refused save has something to damage. The file
    // must stay the same byte for byte, with the same token and still one token row.
    void applicationPageRefusesWithoutTheRightPassword() {
        QFETCH(QString, name);
        QFETCH(QString, password);
        QFETCH(QString, message);
        QVERIFY(auth.RememberLogin("anna"));
        const QByteArray token = Settings().GetAutologinPassword();
        // Taken before the page is built, so the comparison also covers anything that opening the
        // page might write.
        const QByteArray before = SettingsFile();
        TFrameSettingApplication page;
        SaveApplicationPage(page, true, name, password);
        QCOMPARE(f->prompt.messages, QStringList{message});
        QCOMPARE(SettingsFile(), before);
        QCOMPARE(Settings().GetAutologinPassword(), token);
        QCOMPARE(TokenRows(), 1);
        QCOMPARE(auth.CurrentUserId(), Anna);
    }

    void applicationPageSwitchedOffVoidsTheToken() {
        QVERIFY(auth.RememberLogin("anna"));
        TFrameSettingApplication page;
        QVERIFY(page.findChild<QCheckBox*>("CheckBoxAutologin")->isChecked());
        // Switching off needs no password. It removes the token from both the settings and the
        // database but keeps the name, ready for the next time the box is ticked.
        SaveApplicationPage(page, false, "anna", "");
        QCOMPARE(f->prompt.messages, QStringList());
        QCOMPARE(TokenRows(), 0);
        QVERIFY(!Settings().GetAutologinEnabled());
        QCOMPARE(Settings().GetAutologinPassword(), QByteArray());
        QCOMPARE(Settings().GetAutologinUsername(), QStringLiteral("anna"));
        auth.Logout();
        QVERIFY(!auth.AutoLogin());
    }

    // An editor gets a note instead of the list, and the user module refuses the editor's changes.
    void editorSeesNoUserList() {
        // Logging in as bert replaces anna's session without a logout in between.
        QVERIFY(auth.Login("bert", "Birne-2"));
        // Created without a parent, so the unique_ptr is the sole owner of the page.
        std::unique_ptr<TFrameTemplateSettingBase> page(TFrameSettingAuthentication::Create(nullptr));
        QVERIFY(!page->findChild<QTableView*>());
        QVERIFY(!page->findChild<QLineEdit*>());
        auto* note = page->findChild<QLabel*>("LabelAdministratorsOnly");
        QVERIFY(note && note->text().startsWith("Die Benutzerverwaltung steht nur Administratoren zur Verfügung."));
        QVERIFY(page->ModuleActions().isEmpty());

        // Goes to the module directly, past the page, to show that the refusal does not depend on
        // the missing controls. One refused ApplyChanges and one refused DeleteCurrent give the
        // same message twice.
        TUsers users;
        QVERIFY(users.ClientDataSet().Locate("AUTHENTICATION_ID", Bert));
        users.ClientDataSet().SetValue("ROLE_CODE", "ADMIN");
        QVERIFY(!users.ApplyChanges());
        QVERIFY(users.ClientDataSet().Locate("AUTHENTICATION_ID", Anna));
        users.DeleteCurrent();
        QCOMPARE(f->prompt.messages,
                 QStringList(2, "Nur Administratoren dürfen Benutzer anlegen, ändern oder löschen."));
        // The two are anna and carl; this count does not ask whether an administrator is active.
        QCOMPARE(Scalar("SELECT count(*) FROM USER_AUTHENTICATION WHERE ROLE_CODE = 'ADMIN'"), 2);
    }

    // An administrator adds a user on the page: the password is kept as a hash that logs in; a
    // later change of another field leaves the hash alone, and a password typed later replaces it.
    void administratorAddsAUser() {
        std::unique_ptr<TFrameTemplateSettingBase> created(TFrameSettingAuthentication::Create(nullptr));
        // Create returns the base type, and the grid and the module are reached through the
        // derived class. The cast gives null if the factory chose another page.
        auto* page = qobject_cast<TFrameSettingAuthentication*>(created.get());
        QVERIFY(page);
        page->show();
        // Focus and input need a window that is really on screen, so the test waits for it before
        // it types.
        QVERIFY(QTest::qWaitForWindowExposed(page));
        QStringList titles;
        for (int c = 0; c < page->Grid()->model()->columnCount(); ++c)
            titles << page->Grid()->model()->headerData(c, Qt::Horizontal).toString();
        QCOMPARE(titles, (QStringList{"Benutzername", "E-Mail", "Vorname", "Zuname", "Aktiv", "Rolle"}));
        QCOMPARE(page->findChild<QLineEdit*>("Edit_AUTHENTICATION_PASSWORD")->echoMode(), QLineEdit::Password);
        // A stored password is not shown, not even masked.
        QCOMPARE(page->findChild<QLineEdit*>("Edit_AUTHENTICATION_PASSWORD")->text(), QString());

        QTest::mouseClick(page->ToolButtonAdd(), Qt::LeftButton);
        QAction* save = page->Module().ActionSave();
        Type(*page, "Edit_AUTHENTICATION_ACRONYM", "dora");
        Type(*page, "Edit_AUTHENTICATION_EMAIL", "dora@example.com");
        auto* role = page->findChild<QComboBox*>("Combo_ROLE_CODE");
        role->setCurrentIndex(role->findData("EDITOR"));
        // setCurrentIndex does not emit activated, which Qt reserves for a choice made by the
        // user, so the test emits it itself. The next check confirms that the choice reached the
        // data set.
        emit role->activated(role->currentIndex());
        QCOMPARE(page->Module().ClientDataSet().AsString("ROLE_CODE"), QStringLiteral("EDITOR"));
        QVERIFY(!save->isEnabled()); // no password yet
        Type(*page, "Edit_AUTHENTICATION_PASSWORD", "Dattel-4");
        QVERIFY(save->isEnabled());
        QTest::mouseClick(page->ToolButtonSave(), Qt::LeftButton);
        QCOMPARE(f->prompt.messages, QStringList());
        // The test never sets an id for the new row, so it looks the id up by the acronym it
        // typed.
        const QString dora =
            QueryValue(TDatabase::GetInstance().Handle(),
                       "SELECT AUTHENTICATION_ID FROM USER_AUTHENTICATION WHERE AUTHENTICATION_ACRONYM = 'dora'")
                .toString();
        const QString hash = StoredPassword(dora);
        // This prefix marks an encoded Argon2id hash, so it also proves that the typed text was
        // not stored as it is.
        QVERIFY(hash.startsWith("$argon2id$"));
        QCOMPARE(page->findChild<QLineEdit*>("Edit_AUTHENTICATION_PASSWORD")->text(), QString());

        // Saves with the password edit left empty, which must mean "unchanged". Comparing the full
        // hash is strict enough to notice a rehash, as a new salt alone would give a different
        // string.
        Type(*page, "Edit_AUTHENTICATION_FIRSTNAME", "Dora");
        QTest::mouseClick(page->ToolButtonSave(), Qt::LeftButton);
        QCOMPARE(StoredPassword(dora), hash);
        Type(*page, "Edit_AUTHENTICATION_PASSWORD", "Dattel-5");
        QTest::mouseClick(page->ToolButtonSave(), Qt::LeftButton);
        QCOMPARE(f->prompt.messages, QStringList());
        QVERIFY(StoredPassword(dora).startsWith("$argon2id$"));
        // The old password is tried first and must fail; the login after it shows that the new
        // hash belongs to "Dattel-5".
        QVERIFY(!auth.Login("dora", "Dattel-4"));
        QVERIFY(auth.Login("dora", "Dattel-5"));
    }

    // A delete writes the other rows' pending changes too: a password typed there goes as a hash.
    void deletingKeepsPendingPasswordsHashed() {
        TUsers users;
        QVERIFY(users.ClientDataSet().Locate("AUTHENTICATION_ID", Bert));
        users.ClientDataSet().SetValue("AUTHENTICATION_PASSWORD", "Birne-neu");
        // Posts bert's edit to the data set before moving on to carl, so that it is still pending
        // when the delete writes to the database.
        users.PostCurrent();
        QVERIFY(users.ClientDataSet().Locate("AUTHENTICATION_ID", Carl));
        // Deleting carl does not touch the rule about the last administrator, because he is
        // inactive and anna remains.
        users.DeleteCurrent();
        QCOMPARE(f->prompt.messages, QStringList());
        QCOMPARE(Scalar("SELECT count(*) FROM USER_AUTHENTICATION WHERE AUTHENTICATION_ID = 'ID-CARL'"), 0);
        QVERIFY(StoredPassword(Bert).startsWith("$argon2id$"));
        QVERIFY(auth.Login("bert", "Birne-neu"));
    }

    // The last active administrator cannot be deleted, deactivated or demoted; with a second one
    // the same change goes through.
    void lastAdministratorIsKept_data() {
        QTest::addColumn<QString>("change");
        QTest::newRow("delete") << "delete";
        QTest::newRow("deactivate") << "deactivate";
        QTest::newRow("demote") << "demote";
    }

    void lastAdministratorIsKept() {
        QFETCH(QString, change);
        const QString countAdmins =
            "SELECT count(*) FROM USER_AUTHENTICATION WHERE ROLE_CODE = 'ADMIN' AND AUTHENTICATION_ACTIVE <> 0";
        // Both passes share one database: the first must be refused and leave anna as she was, or
        // the second would not start from the expected rows. Before the second, carl is activated.
        for (const bool second : {false, true}) {
            if (second)
                ExecuteStatement(TDatabase::GetInstance().Handle(),
                                 "UPDATE USER_AUTHENTICATION SET AUTHENTICATION_ACTIVE = 1 WHERE AUTHENTICATION_ID = "
                                 "'ID-CARL'");
            f->prompt.messages.clear();
            // A new module for each pass drops the change refused in the first one and sees carl's
            // new state.
            TUsers users;
            users.ActionDelete(); // the actions as the page has them
            QVERIFY(users.ClientDataSet().Locate("AUTHENTICATION_ID", Anna));
            bool done = false;
            if (change == "delete") {
                // The delete action asks for confirmation, so the answer must be queued before the
                // trigger. The trigger returns no result, so success is read from the table.
                f->prompt.answers << IPrompt::Answer::Yes;
                users.ActionDelete()->trigger();
                done = Scalar("SELECT count(*) FROM USER_AUTHENTICATION WHERE AUTHENTICATION_ID = 'ID-ANNA'") == 0;
            } else {
                // "deactivate" sets AUTHENTICATION_ACTIVE to 0, "demote" sets ROLE_CODE to EDITOR;
                // either one would take anna out of the count of active administrators.
                users.ClientDataSet().SetValue(change == "deactivate" ? "AUTHENTICATION_ACTIVE" : "ROLE_CODE",
                                               change == "deactivate" ? QVariant(0) : QVariant("EDITOR"));
                done = users.ApplyChanges();
            }
            QCOMPARE(done, second);
            // The count is 1 in both passes for different reasons: first anna is kept, then she
            // drops out and carl takes her place.
            QCOMPARE(Scalar(countAdmins), 1);
            if (!second)
                QVERIFY(f->prompt.messages.contains("Der letzte aktive Administrator kann nicht gelöscht, deaktiviert "
                                                    "oder einer anderen Rolle zugeordnet werden; es wurde nichts "
                                                    "gespeichert."));
        }
    }
};

QTEST_MAIN(TestUserSettingPages)
#include "tst_usersettingpages.moc"
