/*
 * Drives the main window from login to shutdown against a scratch database and checks what a user
 * would see: enabled actions, menus, titles, child windows, dialogs and stored settings. A test
 * either logs in directly through the authentication singleton or shows the window and lets its
 * start-up run in the event loop. Handlers passed to WhenModal then operate the modal dialogs that
 * come up, while plain questions take scripted answers from the fixture's prompt and are recorded
 * there. Authentication, database, settings and language are singletons that outlive a test, so
 * the set-up and clean-up around the tests must bring them back to a known state.
 */
#include "app/TFormDebug.h"
#include "app/TFormHelp.h"
#include "app/TFormMain.h"
#include "core/Keys.h"
#include "customers/TCustomers.h"
#include "customers/TLanguages.h"
#include "data/RowSet.h"
#include "data/TDataModuleBase.h"
#include "database/wizard/TFormSetup.h"
#include "efforts/TEfforttemplates.h"
#include "gui/TChildFormBase.h"
#include "gui/TRequestDialog.h"
#include "gui/TWidgetPrompt.h"
#include "journal/views/TFormJournals.h"
#include "journal/views/TFrameJournals.h"
#include "tests/support/ChildWindows.h"
#include "tests/users/UserRows.h"
#include "users/views/TFormAuthentication.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDockWidget>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

namespace {
// A child window that records what is asked of it.
class ProbeChild : public TChildFormBase {
public:
    // The log is kept by reference, so the caller's list must outlive the window. The number goes
    // into the log entries and the field names, which lets a test tell several children apart.
    ProbeChild(int number, QStringList& log)
        : number_(number)
        , log_(log) {
        // Number 1 gives the title "Probe: [1]"; the last argument leaves out the asterisk of a
        // modified record.
        setWindowTitle(Caption(QStringLiteral("Probe"), QString::number(number), false));
        auto* choice = new QComboBox;
        choice->setObjectName(QStringLiteral("ProbeChoice%1").arg(number));
        // Both entries begin with S, so a Ctrl+S that reached the combo box as a plain letter
        // would have something to find.
        choice->addItems({QStringLiteral("Stück"), QStringLiteral("Stunde")});
        ContentLayout()->addWidget(choice);
        auto* text = new QLineEdit;
        text->setObjectName(QStringLiteral("ProbeText%1").arg(number));
        ContentLayout()->addWidget(text);
        // The shortcut belongs to an action of the child and leads to Save(), so one key press
        // must leave exactly one log entry.
        connect(MakeAction("ProbeSave", {}, QKeySequence(Qt::CTRL | Qt::Key_S)), &QAction::triggered, this,
                [this] { Save(); });
    }
    void Save() override { log_ << QStringLiteral("save %1").arg(number_); }
    void AddNew() override {}
    void ModifiedChanged(bool) override {}
    bool modified = false;

protected:
    // An unmodified child leaves canClose as the caller set it and asks nothing. A modified one
    // hands the decision to the base class: Cancel in the prompt keeps the window, Yes runs Save()
    // and lets it close.
    void QueryClose(bool& canClose) override {
        if (!modified)
            return;
        RowSet rows; // stands for the window's record being edited
        rows.AddField(FieldDef::Of("X", FieldType::Integer));
        rows.Load({});
        // The appended, unposted row is what makes the record count as being edited; the local row
        // set exists for this one question.
        rows.Append();
        QueryCloseDataset(rows, canClose);
    }

private:
    int number_;
    // Belongs to the test function, not to the window.
    QStringList& log_;
};

} // namespace

// Qt Test runs init() before and cleanup() after every test function, and for a data-driven one
// around every data row, so no test may rely on what another left behind.
class TestFormMain : public QObject {
    Q_OBJECT

    std::unique_ptr<DatabaseFixture> f;
    // Declared after the fixture and reset before it, because the window works on the fixture's
    // database and prompt.
    std::unique_ptr<TFormMain> window;
    TAuthentication& auth = TAuthentication::GetInstance();

    // Asks the action itself, so it also works for actions that appear in no menu or tool bar.
    bool Enabled(const char* action) { return window->Action(QString::fromLatin1(action))->isEnabled(); }

private slots:
    // Leaves every test with one administrator in the database, nobody logged in, the connection
    // closed and the window built but not shown. Tests that touch the database directly must
    // connect first.
    void init() {
        f = std::make_unique<DatabaseFixture>();
        TDataModuleBase::SetApplicationClosing(false); // a test may have closed its main window
        QVERIFY(DatabaseFixture::CreateAndConnect());
        // The tests log in as this user, by acronym or by e-mail address; the ADMIN role is what
        // later opens the setup to her.
        AddUser("ID-ANNA", "anna", "anna@example.com", "Apfel-1", "ADMIN");
        auth.Logout();
        // Users can be added only while connected; closing again lets the tests see the program
        // open the database by itself.
        TDatabase::GetInstance().Disconnect();
        // The setup is done unless a test says otherwise.
        TSettingSetup::GetInstance().SetSetupTimestamp(46000.5);
        // Built last, so that it finds the user, the settings and the logged-out state already in
        // place.
        window = std::make_unique<TFormMain>();
    }
    // The window goes first, while the fixture it works on still exists. The language is put back
    // because the tests compare German texts and a failed test may have stopped while English was
    // active.
    void cleanup() {
        window.reset();
        auth.Logout();
        TLanguages::GetInstance().ApplyLanguageByName("Deutsch");
        f.reset();
    }

    void actionsFollowTheLogin() {
        // These need a logged-in user; the second list holds editing and window commands that stay
        // enabled without one.
        const QStringList plain{"ActionCustomerAdd",  "ActionInvoiceAdd",    "ActionEffortAdd", "ActionEffortsShow",
                                "ActionInvoicesShow", "ActionCustomersShow", "ActionSettings"};
        const QStringList standard{"ActionEditCut", "ActionEditCopy",       "ActionEditPaste",
                                   "WindowCascade", "WindowTileHorizontal", "WindowTileVertical"};
        // Gives every name a view, so that the login alone decides whether the action is enabled.
        // The factories are not called here, as none of these actions is triggered.
        for (const QString& name : plain)
            window->RegisterView(name, [] { return nullptr; });
        for (const QString& name : plain)
            QVERIFY2(!window->Action(name)->isEnabled(), qPrintable(name));
        for (const QString& name : standard)
            QVERIFY2(window->Action(name)->isEnabled(), qPrintable(name));
        // One action serves both directions: it must be usable while logged out, and its text
        // tells which way it will go.
        QVERIFY(Enabled("ActionAuthenticate"));
        QCOMPARE(window->Action("ActionAuthenticate")->text(), QStringLiteral("Anmelden"));
        // Navigation and tool bar come with the first login: the login window needs neither.
        QVERIFY(!window->findChild<QDockWidget*>("NavigationPane"));
        QVERIFY(!window->findChild<QToolBar*>("ToolBar"));

        // Nothing is called on the window between the login and the checks: it has to follow the
        // authentication state on its own.
        QVERIFY(auth.Login("anna@example.com", "Apfel-1"));
        for (const QString& name : plain)
            QVERIFY2(window->Action(name)->isEnabled(), qPrintable(name));
        QCOMPARE(window->Action("ActionAuthenticate")->text(), QStringLiteral("Abmelden, Benutzer wechseln"));
        QVERIFY(!window->findChild<QDockWidget*>("NavigationPane")->isHidden());
        QVERIFY(!window->findChild<QToolBar*>("ToolBar")->isHidden());
        // The count in the tab title is 0 because the test has added no customers.
        QCOMPARE(window->NavigationPages()->tabText(0), QStringLiteral("Kunden (0)"));

        // The same action that offered the login now ends it, and the database connection is
        // closed along with it.
        window->Action("ActionAuthenticate")->trigger(); // logs out
        QVERIFY(!auth.IsLoggedIn());
        QVERIFY(!TDatabase::GetInstance().IsConnected());
        QVERIFY(!Enabled("ActionCustomerAdd"));
        QCOMPARE(window->Action("ActionAuthenticate")->text(), QStringLiteral("Anmelden"));
        // Then the login window asks for the next user.
        auto* login = window->findChild<QDialog*>(QStringLiteral("FormAuthentication"));
        QVERIFY(login);
        // The dialog is rejected from the event loop, which the waiting check below keeps running.
        // With the dialog as context object the call is dropped should the dialog be gone by then.
        QTimer::singleShot(0, login, [login] { login->reject(); });
        QTRY_VERIFY(!login->isVisible());
    }

    void menusAndShortcuts() {
        // The login window is modal: the menus come after it, with the first login.
        QVERIFY(window->menuBar()->actions().isEmpty());
        // Saving stays off at first, as no child window is open.
        QVERIFY(!window->Action("ActionFileSave")->isEnabled());
        QVERIFY(auth.Login("anna@example.com", "Apfel-1"));
        QStringList titles;
        for (QAction* menu : window->menuBar()->actions())
            titles << menu->text();
        // The ampersands mark the keyboard mnemonics and are part of the text, so the comparison
        // covers them too, along with the order of the menus.
        QCOMPARE(titles, (QStringList{"&Datei", "&Bearbeiten", "&Ansicht", "&Extras", "&Fenster", "&Hilfe"}));
        const QList<std::pair<const char*, QKeySequence>> shortcuts{
            {"ActionFileSaveAll", QKeySequence("Ctrl+Alt+S")},
            {"ActionClose", QKeySequence("Ctrl+Q")},
            {"ActionSettings", QKeySequence("F4")},
            {"ActionCustomersShow", QKeySequence("F10")},
            {"ActionAuthenticate", QKeySequence("F12")},
            {"ActionOpenDebugForm", QKeySequence("Ctrl+Alt+D")}};
        // The actions are looked up by object name, so a renamed action fails here even if its key
        // still works.
        for (const auto& [name, shortcut] : shortcuts)
            QCOMPARE(window->Action(name)->shortcut(), shortcut);
        // Setup and debugger are in no menu.
        for (QMenu* menu : window->findChildren<QMenu*>())
            for (const char* name : {"ActionSetup", "ActionOpenDebugForm"})
                QVERIFY2(!menu->actions().contains(window->Action(name)), name);
    }

    // Their shortcuts work all the same, pressed on the shown window.
    void actionsWithoutMenuEntryWorkByTheirKeys() {
        // Showing the window starts the start-up, but the login window comes up only once events
        // run. That leaves time to set the handler after show() and before the wait.
        window->show();
        WhenModal<TFormAuthentication>([](TFormAuthentication* login) {
            QTest::keyClicks(login->findChild<QLineEdit*>("EditUserAcronym"), "anna");
            QTest::keyClicks(login->findChild<QLineEdit*>("EditUserPassword"), "Apfel-1");
            login->findChild<QPushButton*>("ButtonLogin")->click();
        });
        QTRY_VERIFY(window->StartupDone());
        // Qt delivers a window's shortcuts only while that window is active, so the test waits for
        // the activation before pressing keys.
        window->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), window.get());
        // Makes sure the debug window does not exist yet; finding one afterwards then proves that
        // the key created it.
        QVERIFY(!window->findChild<TFormDebug*>());
        QTest::keyClick(window.get(), Qt::Key_D, Qt::ControlModifier | Qt::AltModifier);
        QTRY_VERIFY(window->findChild<TFormDebug*>());
        QTRY_VERIFY(window->findChild<TFormDebug*>()->isVisible());

        QStringList log;
        // A probe takes the place of the setup view, so the shortcut opens a simple child instead
        // of a modal wizard that would need its own handler.
        window->RegisterView("ActionSetup", [&] { return new ProbeChild(1, log); });
        window->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), window.get());
        QTest::keyClick(window.get(), Qt::Key_F4, Qt::ControlModifier | Qt::ShiftModifier);
        QTRY_COMPARE(window->Children().size(), 1);

        // A child's Ctrl+S saves it once, whichever of its fields has the focus: a choice field
        // would otherwise take the key as a letter to search for.
        window->AddChild(new ProbeChild(2, log));
        // The names end in 2 because the second child is the one in front; the first child also
        // has a Ctrl+S action and must stay silent.
        for (const char* name : {"ProbeChoice2", "ProbeText2"}) {
            auto* field = window->findChild<QWidget*>(QString::fromLatin1(name));
            QVERIFY2(field, name);
            // Starting from an empty log, the exact comparison below catches a double save as well
            // as a save of the wrong child.
            log.clear();
            field->setFocus();
            QTRY_VERIFY(field->hasFocus());
            QTest::keyClick(field, Qt::Key_S, Qt::ControlModifier);
            QCOMPARE(log, QStringList{"save 2"});
        }
    }

    void journalOpensWithF11() {
        window->show();
        WhenModal<TFormAuthentication>([](TFormAuthentication* login) {
            QTest::keyClicks(login->findChild<QLineEdit*>("EditUserAcronym"), "anna");
            QTest::keyClicks(login->findChild<QLineEdit*>("EditUserPassword"), "Apfel-1");
            login->findChild<QPushButton*>("ButtonLogin")->click();
        });
        QTRY_VERIFY(window->StartupDone());
        QVERIFY(Enabled("ActionJournalsShow"));
        // An empty status tip means that the entry is not marked as unavailable.
        QCOMPARE(window->Action("ActionJournalsShow")->statusTip(), QString());
        window->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), window.get());
        QTest::keyClick(window.get(), Qt::Key_F11);
        // The window opens as a child of the main window, so the child list grows from 0 to 1.
        QTRY_COMPARE(window->Children().size(), 1);
        // The cast gives null for any other class, so the check below proves the kind of window
        // and not merely that one opened.
        auto* journal = qobject_cast<TFormJournals*>(window->Children().first());
        QVERIFY(journal);
        QCOMPARE(journal->windowTitle(), QStringLiteral("Journal"));
        QTRY_VERIFY(journal->isVisible());
        QVERIFY(journal->findChild<TFrameJournals*>("FrameJournals"));
    }

    // An entry whose window does not exist yet is disabled and says so; once its view registers
    // it is an ordinary entry. Every entry has its window by now.
    void entriesWithoutTheirWindowAreDisabled() {
        QVERIFY(auth.Login("anna", "Apfel-1"));
        // Goes through all actions of the window instead of a fixed list, so it covers later
        // entries too. It also holds when no action carries the tip.
        for (QAction* action : window->findChildren<QAction*>()) {
            if (action->statusTip() == QStringLiteral("Noch nicht verfügbar"))
                QVERIFY2(!action->isEnabled(), qPrintable(action->objectName()));
        }
        QVERIFY(Enabled("ActionSetup"));
        QCOMPARE(window->Action("ActionSetup")->statusTip(), QString());
        QCOMPARE(window->Action("ActionSetup")->toolTip(), QStringLiteral("Setup"));
        auto* toolBar = window->findChild<QToolBar*>("ToolBar");
        // Looks at the button in the tool bar, which the user clicks, and not just at the action
        // behind it.
        QVERIFY(toolBar->widgetForAction(window->Action("ActionInvoiceAdd"))->isEnabled()); // registered
        QVERIFY(Enabled("ActionFileSaveAll")); // the others stay as they were
        // A registered view does not outrank the login: the entries go off with the log-out and
        // come back with the next login.
        auth.Logout();                         // the ordinary rules from here on
        QVERIFY(!Enabled("ActionInvoiceAdd"));
        QVERIFY(!Enabled("ActionSetup"));
        QVERIFY(auth.Login("anna", "Apfel-1"));
        QVERIFY(Enabled("ActionInvoiceAdd"));
        QVERIFY(Enabled("ActionSetup"));
    }

    void viewsSaveAndSaveAll() {
        QVERIFY(auth.Login("anna", "Apfel-1"));
        QStringList log;
        // Captured by reference and raised at every opening, so the three windows get the numbers
        // 1, 2 and 3.
        int opened = 0;
        window->RegisterView("ActionCustomersShow", [&] { return new ProbeChild(++opened, log); });
        window->Action("ActionFileSave")->trigger(); // no child window: nothing happens
        for (int i = 0; i < 3; ++i)
            window->Action("ActionCustomersShow")->trigger(); // a new window every time
        QCOMPARE(window->MdiArea()->subWindowList().size(), 3);
        // All children are saved in the order they were opened, whichever is active.
        window->Action("ActionFileSaveAll")->trigger();
        QCOMPARE(log, (QStringList{"save 1", "save 2", "save 3"}));
        log.clear();
        // In creation order index 1 is the second window, the probe numbered 2. The default order
        // would do as well until a window is activated, but this choice does not depend on it.
        window->MdiArea()->setActiveSubWindow(window->MdiArea()->subWindowList(QMdiArea::CreationOrder)[1]);
        window->Action("ActionFileSave")->trigger();
        QCOMPARE(log, QStringList{"save 2"});
        window->SetFileSaveEnabled(true);
        QVERIFY(Enabled("ActionFileSave"));

        // Esc closes a child window.
        QTest::keyClick(window->Children().first(), Qt::Key_Escape);
        // Waits because the subwindow may leave the area only when events are handled; three
        // windows become two.
        QTRY_COMPARE(window->MdiArea()->subWindowList().size(), 2);
    }

    // Closes the main window twice with the same modified child. Cancel must stop the closing and
    // leave no trace of it, so that the second attempt asks again and, on Yes, saves and closes.
    void closingAsksEveryChild() {
        QVERIFY(auth.Login("anna", "Apfel-1"));
        QStringList log;
        auto* child = new ProbeChild(1, log);
        // Without this the probe returns early from QueryClose and no question would be asked.
        child->modified = true;
        window->AddChild(child);
        f->prompt.answers << IPrompt::Answer::Cancel;
        QVERIFY(!window->close());
        QCOMPARE(f->prompt.questions, QStringList{"Wollen Sie die Änderungen speichern?"});
        // A refused closing must also take back the closing state, or the program would go on as
        // if it were ending.
        QVERIFY(!window->IsClosing());
        f->prompt.answers << IPrompt::Answer::Yes;
        QVERIFY(window->close());
        QCOMPARE(log, QStringList{"save 1"});
        QVERIFY(window->IsClosing());
        // The flag belongs to the application, not to this window, so it would still be set for
        // whatever runs next.
        TDataModuleBase::SetApplicationClosing(false);
    }

    // A mistyped password is no log-out: the login window keeps the name, the database stays open.
    void failedLoginKeepsTheName() {
        // Starts from the logged-out state but with an open connection, which is what a rejected
        // password must leave untouched.
        auth.Logout();
        QVERIFY(TDatabase::Connect());
        auto* login = window->findChild<QDialog*>(QStringLiteral("FormAuthentication"));
        auto* name = login->findChild<QLineEdit*>(QStringLiteral("EditUserAcronym"));
        QVERIFY(name);
        // Typed into the login window although the login below is called directly: the failure
        // alone must not clear the field.
        name->setText(QStringLiteral("anna"));
        QVERIFY(!auth.Login("anna", "falsch"));
        QCOMPARE(name->text(), QStringLiteral("anna"));
        QVERIFY(TDatabase::GetInstance().IsConnected());
    }

    // Logging out asks every child as closing does: "Abbrechen" keeps the user and the window.
    void loggingOutAsksEveryChild() {
        QVERIFY(auth.Login("anna", "Apfel-1"));
        QStringList log;
        auto* child = new ProbeChild(1, log);
        child->modified = true;
        window->AddChild(child);
        // With Cancel the user, the child and the connection to the login all stay; the log-out is
        // given up as a whole.
        f->prompt.answers << IPrompt::Answer::Cancel;
        window->Action("ActionAuthenticate")->trigger();
        QCOMPARE(f->prompt.questions, QStringList{"Wollen Sie die Änderungen speichern?"});
        QVERIFY(auth.IsLoggedIn());
        QCOMPARE(window->MdiArea()->subWindowList().size(), 1);
        // The same action is triggered again: the probe saves itself once, and this time the
        // log-out goes through.
        f->prompt.answers << IPrompt::Answer::Yes;
        window->Action("ActionAuthenticate")->trigger();
        QCOMPARE(log, QStringList{"save 1"});
        QVERIFY(!auth.IsLoggedIn());
        // The login window comes up for the next user.
        auto* login = window->findChild<QDialog*>(QStringLiteral("FormAuthentication"));
        // Read inside the timer call, before the dialog is rejected, since afterwards it would be
        // hidden again. The waits below keep the variable alive until the call has run.
        bool shown = false;
        QTimer::singleShot(0, login, [login, &shown] {
            shown = login->isVisible();
            login->reject();
        });
        QTRY_VERIFY(shown);
        QTRY_VERIFY(window->MdiArea()->subWindowList().isEmpty());
    }

    void caption() {
        // An empty name turns into "[neu]", and true as the last argument adds the asterisk.
        QCOMPARE(TChildFormBase::Caption("Kunde", "", true), QStringLiteral("Kunde: [neu]*"));
        QCOMPARE(TChildFormBase::Caption("Kunde", "Gasthof Seewirt", false),
                 QStringLiteral("Kunde: [Gasthof Seewirt]"));
        QStringList log;
        ProbeChild child(1, log);
        RowSet rows;
        rows.AddField(FieldDef::Of("X", FieldType::Integer));
        rows.Load({});
        rows.Append();
        // Here the asterisk comes from the row set: the appended row counts as a change, and after
        // Cancel() it is gone, while "[neu]" stays because the name is still empty.
        child.SetCaption("Kunde", "", &rows);
        QCOMPARE(child.windowTitle(), QStringLiteral("Kunde: [neu]*"));
        rows.Cancel();
        child.SetCaption("Kunde", "", &rows);
        QCOMPARE(child.windowTitle(), QStringLiteral("Kunde: [neu]"));
    }

    // Answers a request once with its check box ticked, then asks the same key again. The default
    // (No) differs from the clicked answer (Yes), so the second result shows that the default is
    // returned and not the remembered answer.
    void requestWithSuppression() {
        TRequestDialog& requests = TRequestDialog::GetInstance();
        // Set before the call, as ShowRequest does not return until the box is closed. The second
        // request has no handler, because no box may appear.
        WhenModal<QMessageBox>([](QMessageBox* box) {
            box->checkBox()->setChecked(true);
            box->button(QMessageBox::Yes)->click();
        });
        QCOMPARE(requests.ShowRequest("INVOICE_CONCLUDE", "Abschließen?", QMessageBox::No, QMessageBox::Question,
                                      QMessageBox::Yes | QMessageBox::No),
                 QMessageBox::Yes);
        // The box was ticked under this key, and the choice is kept in the settings.
        QVERIFY(!TSettingRequest::GetInstance().IsRequestEnabled("INVOICE_CONCLUDE"));
        // Switched off: the default comes back at once, without a dialog.
        QCOMPARE(requests.ShowRequest("INVOICE_CONCLUDE", "Abschließen?", QMessageBox::No, QMessageBox::Question,
                                      QMessageBox::Yes | QMessageBox::No),
                 QMessageBox::No);
    }

    // The rows pair an address with the expected verdict; the rejected ones cover the domain,
    // blanks, the length of the last part and line breaks at either end.
    void keysAndAddresses_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("valid");
        QTest::newRow("plain") << "anna@example.com" << true;
        QTest::newRow("dots and hyphens") << "a.b-c@mail-server.co.at" << true;
        QTest::newRow("no dot after @") << "anna@localhost" << false;
        QTest::newRow("blank") << "anna huber@example.com" << false;
        // The part after the dot runs from a to u, which is 21 letters.
        QTest::newRow("top level too long") << "a@b.abcdefghijklmnopqrstu" << false;
        // In a regular expression $ also matches just before a final line break, so this row
        // catches a check that relies on it.
        QTest::newRow("final line break") << "anna@example.com\n" << false;
        QTest::newRow("line break first") << "\nanna@example.com" << false;
    }

    // The key checks do not depend on the address; they simply run again with every row.
    void keysAndAddresses() {
        QFETCH(QString, address);
        QFETCH(bool, valid);
        QCOMPARE(IsValidEmail(address), valid);
        const QString key = NewGuid();
        QCOMPARE(key.size(), 36);
        // The positions count from one, hence the - 1: hyphens at indexes 8, 13, 18 and 23 split
        // the key into groups of 8, 4, 4, 4 and 12, which makes 32 digits and 4 hyphens, 36
        // characters in all.
        for (int position : {9, 14, 19, 24})
            QCOMPARE(key[position - 1], QLatin1Char('-'));
        // Qt's default text form of a UUID is lower case and in braces; keys have neither.
        QCOMPARE(key, key.toUpper());
        QVERIFY(!key.contains('{'));
        QVERIFY(NewGuid() != key);
    }

    // Compares the listing without a main window, with the empty lists shown, and with a new main
    // window. Any observer that is registered and not removed by its owner changes the counts.
    void debugListing() {
        window.reset(); // its customer-count receiver would show
        // The shared customer and template lists live as long as the program once a start-up has
        // made them; they are made here so that the listing does not depend on which tests ran before.
        TCustomers::GetInstance();
        TEfforttemplates::GetInstance();
        // The exact text, including the order of the lines, that the two shared lists alone
        // produce.
        const QString shared{"CustomerSavedObserver: 1\nInvoiceSavedObserver: 1\nInvoicesSavedObserver: 1\n"
                             "EffortSavedObserver: 1\nEffortsSavedObserver: 1\nEfforttemplateSavedObserver: 1"};
        TFormDebug debug;
        debug.PrintObservers();
        QCOMPARE(debug.Listing(), shared); // nothing else registered anywhere
        // Ticking the box is followed by a new PrintObservers(), since the test reads the listing
        // that this call builds.
        debug.findChild<QCheckBox*>("CheckBoxShowEmptyLists")->setChecked(true);
        debug.PrintObservers();
        const QStringList lines = debug.Listing().split('\n');
        // All lists are shown now, those without observers too: 17 lines instead of the 6 above.
        QCOMPARE(lines.size(), 17);
        QVERIFY(lines.contains("EffortsChangedObserver: 0"));
        QCOMPARE(lines.first(), QStringLiteral("CustomerChangedObserver: 0"));
        window = std::make_unique<TFormMain>();
        debug.findChild<QCheckBox*>("CheckBoxShowEmptyLists")->setChecked(false);
        debug.PrintObservers();
        // The six shared lines plus the customer-count observer of the new window make 7.
        QCOMPARE(debug.Listing().split('\n').size(), 7);
        QVERIFY(debug.Listing().contains("CustomersCountObserver: 1"));
    }

    void languageSwitch() {
        QVERIFY(TDatabase::Connect());
        QVERIFY(auth.Login("anna@example.com", "Apfel-1")); // the menus come with the login
        TLanguages& languages = TLanguages::GetInstance();
        languages.ApplyLanguageByName("English");
        // Waits, because the open window may take over the new texts only when events are handled.
        QTRY_COMPARE(window->menuBar()->actions().first()->text(), QStringLiteral("&File"));
        QCOMPARE(window->Action("ActionAuthenticate")->text(), QStringLiteral("Log out, switch user"));
        languages.ApplyLanguageByName("Deutsch");
        QTRY_COMPARE(window->menuBar()->actions().first()->text(), QStringLiteral("&Datei"));
        QVERIFY(languages.HasLanguage());
        // The stored code decides at start-up.
        TSettingSystem::GetInstance().SetLanguageCode("EN");
        QVERIFY(TDatabase::Connect());
        // Takes the language from the stored code, so the EN set above must give English although
        // German was active until now.
        languages.ApplyStoredLanguage();
        QCOMPARE(languages.CurrentLanguage(), QStringLiteral("English"));
        // The view menu switches at once and stores the choice.
        TestConnection c(f->databaseFile);
        // Reads through a connection of its own what is really stored. All active codes are joined
        // with commas, so a plain "EN" also proves that no other language is still marked active.
        const auto active = [&c] {
            return c.Value("SELECT GROUP_CONCAT(LANGUAGE_CODE) FROM SYSTEM_LANGUAGE WHERE LANGUAGE_ACTIVE = 1")
                .toString();
        };
        window->findChild<QAction*>("ActionLanguageEN")->trigger();
        QCOMPARE(active(), QStringLiteral("EN"));
        window->findChild<QAction*>("ActionLanguageDE")->trigger();
        QCOMPARE(languages.CurrentLanguage(), QStringLiteral("Deutsch"));
        QCOMPARE(TSettingSystem::GetInstance().GetLanguageCode(), QStringLiteral("DE"));
        QTRY_COMPARE(window->menuBar()->actions().first()->text(), QStringLiteral("&Datei"));
        QCOMPARE(active(), QStringLiteral("DE"));
    }

    // Help → Erste Schritte shows the walk to the first invoice in the interface language.
    void firstStepsHelp() {
        // Sets the language code for each pass and looks for a phrase that occurs in the help text
        // of that language.
        for (const auto& [code, heading] :
             {std::pair{"DE", "Ihre erste Rechnung"}, std::pair{"EN", "your first invoice"}}) {
            TSettingSystem::GetInstance().SetLanguageCode(QString::fromLatin1(code));
            QString text;
            // The help window is modal, so its text is fetched in the handler, set before the
            // action is triggered, and the window is closed there to let the trigger return.
            WhenModal<TFormHelp>([&text](TFormHelp* help) {
                text = help->Browser()->toPlainText();
                help->reject();
            });
            window->Action("ActionHelpFirstSteps")->trigger();
            QVERIFY2(text.contains(QString::fromUtf8(heading)), qPrintable(text.left(200)));
        }
        // Goes back to German in the settings, as the loop ended with EN.
        TSettingSystem::GetInstance().SetLanguageCode(QStringLiteral("DE"));
    }

    // A file dialog opens where files of its kind were chosen last, else in the documents folder.
    void fileDialogsRememberTheirFolder() {
        // The real prompt is needed here: the scripted one of the fixture opens no file dialog.
        TWidgetPrompt prompt;
        const QString pdfs = f->dir.filePath(QStringLiteral("pdfs"));
        QVERIFY(QDir().mkpath(pdfs));
        const QString pdf = QStringLiteral("PDF-Dateien (*.pdf)");
        WhenModal<QFileDialog>([&](QFileDialog* dialog) {
            dialog->setDirectory(pdfs);
            dialog->selectFile(QStringLiteral("a.pdf"));
            // Invoked by name because accept() is protected in QFileDialog; as a slot it can still
            // be reached through the meta-object.
            QMetaObject::invokeMethod(dialog, "accept");
        });
        // Accepting returns the full path and makes the dialog's folder the remembered one for
        // this kind of file.
        QCOMPARE(prompt.SaveFileName(QStringLiteral("PDF"), QStringLiteral("a.pdf"), pdf), pdfs + "/a.pdf");
        QString seen;
        WhenModal<QFileDialog>([&](QFileDialog* dialog) {
            seen = dialog->directory().absolutePath();
            dialog->reject();
        });
        // A rejected dialog gives an empty name. It still opened in the folder of the first call,
        // which is what the next line checks.
        QCOMPARE(prompt.SaveFileName(QStringLiteral("PDF"), QStringLiteral("b.pdf"), pdf), QString());
        QCOMPARE(seen, pdfs);
        WhenModal<QFileDialog>([&](QFileDialog* dialog) {
            seen = dialog->directory().absolutePath();
            dialog->reject();
        });
        // The folder is remembered per kind: XML files have not been chosen yet, so the PDF folder
        // must not show up here.
        prompt.OpenFileName(QStringLiteral("XML"), QString(), QStringLiteral("XML-Dateien (*.xml)"));
        QVERIFY2(seen != pdfs, qPrintable(seen));

        // A kind never chosen before opens in the documents folder; a fresh home has none, and
        // then the home folder stands in, not the folder the program was started in.
        const QByteArray home = qgetenv("HOME"), config = qgetenv("XDG_CONFIG_HOME");
        // On Linux Qt finds the documents folder through HOME and the configuration folder. Both
        // are redirected, so that the real user's folders have no influence.
        const QString freshHome = f->dir.filePath(QStringLiteral("home"));
        QVERIFY(QDir().mkpath(freshHome));
        qputenv("HOME", freshHome.toUtf8());
        qunsetenv("XDG_CONFIG_HOME");
        // The order matters: in the first pass only the home folder exists and is expected, the
        // second pass creates Documents and expects that. The dialogs are rejected, so no CSV
        // folder is remembered between the passes.
        for (const QString& expected : {freshHome, freshHome + "/Documents"}) {
            QVERIFY(QDir().mkpath(expected));
            WhenModal<QFileDialog>([&](QFileDialog* dialog) {
                seen = dialog->directory().absolutePath();
                dialog->reject();
            });
            prompt.SaveFileName(QStringLiteral("CSV"), QStringLiteral("a.csv"), QStringLiteral("CSV-Dateien (*.csv)"));
            QCOMPARE(seen, expected);
        }
        // The environment belongs to the whole process, so the old values are put back for the
        // tests that follow.
        qputenv("HOME", home);
        if (!config.isEmpty())
            qputenv("XDG_CONFIG_HOME", config);
    }

    // Qt's own dialogs (file, print, buttons) speak the language of the program.
    void qtDialogsFollowTheLanguage() {
        TLanguages& languages = TLanguages::GetInstance();
        languages.ApplyLanguageByName("Deutsch");
        // Context and source text must be exactly those used by Qt, as translate() returns the
        // source text unchanged when it finds no entry.
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
        QCOMPARE(QCoreApplication::translate("QFileDialog", "File &name:"), QStringLiteral("Datei&name:"));
        languages.ApplyLanguageByName("English");
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
        // Switching back checks that the German texts return after English has replaced them.
        languages.ApplyLanguageByName("Deutsch");
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
    }

    // Follows the ordinary start: show the window, type name and password into the modal login
    // window, and end logged in, connected and with the navigation filled.
    void startupLogsInThroughTheLoginWindow() {
        window->show();
        WhenModal<TFormAuthentication>([](TFormAuthentication* login) {
            QTest::keyClicks(login->findChild<QLineEdit*>("EditUserAcronym"), "anna");
            QTest::keyClicks(login->findChild<QLineEdit*>("EditUserPassword"), "Apfel-1");
            login->findChild<QPushButton*>("ButtonLogin")->click();
        });
        QTRY_VERIFY(window->StartupDone());
        QVERIFY(auth.IsLoggedIn());
        QVERIFY(TDatabase::GetInstance().IsConnected());
        // The title begins with the program name and the current year, for example "BRIVANO 2031"
        // in the year 2031.
        QVERIFY(window->windowTitle().startsWith("BRIVANO " + QString::number(QDate::currentDate().year())));
        QVERIFY(Enabled("ActionFileSaveAll"));
        QCOMPARE(window->NavigationPages()->tabText(0), QStringLiteral("Kunden (0)"));
        QVERIFY(window->NavigationPages()->findChild<QWidget*>("FrameCustomers")); // the docked list
    }

    void startupWithoutUsersSaysHowToMakeOne() {
        QVERIFY(TDatabase::Connect());
        // Removes anna but keeps users with the role SYSTEM, so these alone must not count as
        // somebody who can log in.
        ExecuteStatement(TDatabase::GetInstance().Handle(),
                         "DELETE FROM USER_AUTHENTICATION WHERE ROLE_CODE <> 'SYSTEM'");
        // Closed again so that the start-up opens the database by itself, as in a normal start.
        TDatabase::GetInstance().Disconnect();
        window->show();
        QString hint;
        WhenModal<TFormAuthentication>([&hint](TFormAuthentication* login) {
            auto* label = login->findChild<QLabel*>("LabelHint");
            // Visibility has to be read while the dialog is open. The substitute text makes a
            // missing or hidden label show up in the failure message below.
            hint = label && label->isVisible() ? label->text() : QStringLiteral("(no hint)");
            login->reject();
        });
        QTRY_VERIFY(window->StartupDone());
        QVERIFY2(hint.contains("brivano-cli user add NAME E-MAIL --role ADMIN"), qPrintable(hint));
    }

    // The very first start: no settings at all. The wizard makes the database at the default
    // place; cancelling it ends the program before any login.
    void firstRunMakesTheDatabase() {
        // Deleting the settings also takes away the setup timestamp written in init(), so the
        // program sees a first start again.
        QVERIFY(QFile::remove(f->dir.filePath("settings.ini")));
        const QString file = TSettingDatabase::GetInstance().GetDatabaseFilename();
        // The default place lies outside the fixture's folder, where the fixture cannot clean up;
        // the test therefore deletes this file itself, before and at the end.
        QVERIFY(!file.startsWith(f->dir.path()));
        QFile::remove(file);
        bool loginShown = false;
        // A login window must not appear. Should one come up, the handler notes it and closes it,
        // so the test fails at the check instead of hanging.
        WhenModal<TFormAuthentication>([&loginShown](TFormAuthentication* login) {
            loginShown = true;
            login->reject();
        });
        WhenModal<TFormSetup>([this](TFormSetup* wizard) {
            wizard->ActionProceed()->trigger(); // to the database page
            // Both questions on cancelling get a Yes. They must be scripted before the cancel
            // action is triggered, which asks them at once.
            f->prompt.answers << IPrompt::Answer::Yes << IPrompt::Answer::Yes;
            wizard->ActionCancel()->trigger();
        });
        window->show();
        QTRY_VERIFY(!window->isVisible());
        QVERIFY(!window->StartupDone());
        QVERIFY(!loginShown);
        QCOMPARE(f->prompt.questions.size(), 2); // cancel? really? - no question about a missing file
        QVERIFY(QFile::exists(file));
        // The progress is a set of bits: 1 | 2 = 3 stands for the steps taken before the cancel.
        // The setup as a whole still counts as not done.
        QVERIFY(TSettingSetup::GetInstance().HasSetupProgress(1 | 2));
        QVERIFY(!TSettingSetup::GetInstance().IsSetupDone());
        QVERIFY(!auth.IsLoggedIn());
        {
            // The block closes this connection before the file is deleted; with the program's own
            // connection closed as well, nothing holds the file open.
            TestConnection c(file);
            QCOMPARE(c.Value("SELECT VERSION_ID FROM SYSTEM_VERSION").toInt(), TDatabase::CurrentVersion);
        }
        TDatabase::GetInstance().Disconnect();
        QFile::remove(file);
    }

    // A newcomer meets the wizard before any main window, as the program starts, goes through it
    // by its buttons and ends logged in on the main window, without being asked to log in again.
    void newcomerEndsLoggedIn() {
        // No database file and a setup timestamp of 0 make up the newcomer's state; the settings
        // file itself stays.
        QVERIFY(QFile::remove(f->databaseFile));
        TSettingSetup::GetInstance().SetSetupTimestamp(0);
        // The wizard has to run without a main window, so the one built in init() must go.
        window.reset();
        bool loginShown = false;
        WhenModal<TFormAuthentication>([&loginShown](TFormAuthentication* login) {
            loginShown = true;
            login->reject();
        });
        int pages = 0;
        // Starts as true so that the check below also fails if the wizard never appears.
        bool mainWindowFirst = true;
        WhenModal<TFormSetup>([&pages, &mainWindowFirst](TFormSetup* wizard) {
            mainWindowFirst = TFormMain::Instance() != nullptr;
            // Looks for the field in the wizard's current frame. A missing field ends the run with
            // its name and the page, because QVERIFY in a lambda would leave only the lambda and
            // the typing would go on with a null pointer.
            auto type = [wizard](const char* edit, const char* text) {
                auto* line = wizard->Frame()->findChild<QLineEdit*>(QString::fromLatin1(edit));
                if (!line)
                    qFatal("no %s on page %d", edit, wizard->ActivePage());
                QTest::keyClicks(line, text);
            };
            // Counts the click before making it, so the total includes the last page, whose click
            // ends the wizard.
            auto next = [wizard, &pages] {
                ++pages;
                QTest::mouseClick(wizard->findChild<QPushButton*>("ButtonProceed"), Qt::LeftButton);
            };
            next(); // language
            next(); // database, made here
            next(); // country: the proposal stands
            next(); // the administrator with the proposals and the automatic login
            next(); // taxation type
            type("Edit_COMPANY_ACRONYM", "Muster GmbH");
            type("Edit_COMPANY_STREET", "Hauptstraße 1");
            type("Edit_COMPANY_ZIPCODE", "1010");
            type("Edit_COMPANY_CITY", "Wien");
            next();
            type("Edit_ACCOUNT_BANKNAME", "Musterbank");
            type("Edit_ACCOUNT_IBAN", "AT611904300234573201");
            next();
            next(); // "Fertigstellen"
        });
        // Returns once the wizard is closed, so the handlers above had to be set first.
        QVERIFY(TFormMain::SetupBeforeStart());
        QVERIFY(!mainWindowFirst);
        QCOMPARE(pages, 8);
        // Created only now: the start-up must find the user logged in by the wizard and therefore
        // open no login window.
        window = std::make_unique<TFormMain>();
        window->show();
        QTRY_VERIFY(window->StartupDone());
        QVERIFY(!loginShown);
        QVERIFY(f->prompt.questions.isEmpty());
        QVERIFY(auth.IsLoggedIn());
        QVERIFY(auth.IsAdministrator());
        QVERIFY(TDatabase::GetInstance().IsConnected());
        QVERIFY(TSettingSetup::GetInstance().IsSetupDone());
        // 127 is 1 + 2 + 4 + 8 + 16 + 32 + 64, so all seven progress bits are set.
        QCOMPARE(TSettingSetup::GetInstance().GetSetupProgress(), 127);
        QVERIFY(window->isVisible());
        QVERIFY(!window->findChild<QDockWidget*>("NavigationPane")->isHidden());
        // Reads the tables through a separate connection, which proves that the typed values were
        // really stored.
        TestConnection c(f->databaseFile);
        QCOMPARE(c.Value("SELECT COMPANY_ACRONYM FROM USER_COMPANY").toString(), QStringLiteral("Muster GmbH"));
        QCOMPARE(c.Value("SELECT ACCOUNT_BANKNAME FROM USER_ACCOUNT").toString(), QStringLiteral("Musterbank"));
        QCOMPARE(c.Count("USER_TAXRATE"), 3); // Austria's
    }

    // The wizard edits the administrator and may switch the database: Ctrl+Shift+F4 opens it for
    // administrators only.
    void setupIsForAdministrators() {
        QVERIFY(TDatabase::Connect());
        // A second user with a role other than ADMIN, to try the shortcut without the right to use
        // it.
        AddUser("ID-BERT", "bert", "bert@example.com", "Birne-1", "EDITOR");
        // Logged in before the window is shown, so the start-up finishes without a login window
        // and needs no handler.
        QVERIFY(auth.Login("bert", "Birne-1"));
        window->show();
        QTRY_VERIFY(window->StartupDone());
        window->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), window.get());
        QTest::keyClick(window.get(), Qt::Key_F4, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(f->prompt.messages, QStringList{"Das Setup steht nur Administratoren zur Verfügung."});
        // Logs in over the current user, with no log-out in between; the same key press must now
        // open the wizard.
        QVERIFY(auth.Login("anna", "Apfel-1"));
        bool shown = false;
        WhenModal<TFormSetup>([&shown](TFormSetup* wizard) {
            shown = true;
            wizard->done(QDialog::Rejected);
        });
        f->prompt.answers << IPrompt::Answer::Yes; // the account step is not done
        QTest::keyClick(window.get(), Qt::Key_F4, Qt::ControlModifier | Qt::ShiftModifier);
        // Needs no wait: the wizard runs modally within the key press, so the handler has finished
        // when that returns.
        QVERIFY(shown);
    }

    // Starts with a configured file whose folder does not exist. The program must ask and report,
    // and must not create the folder or a new database on its own.
    void missingConfiguredDatabaseIsReportedNotReplaced() {
        // A database was configured: its folder is an unmounted drive.
        const QString file = f->dir.filePath("Laufwerk/Database/BRIVANO.db3");
        TDatabase::GetInstance().SetDatabaseFilename(file);
        window->show();
        WhenModal<TFormAuthentication>([](TFormAuthentication* login) { login->reject(); });
        QTRY_VERIFY(window->StartupDone());
        // Even the topmost missing folder must still be absent after the start.
        QVERIFY(!QFileInfo::exists(f->dir.filePath("Laufwerk")));
        // Questions and messages show the path with the separators of the platform, so the test
        // compares that form.
        const QString native = QDir::toNativeSeparators(file);
        QCOMPARE(f->prompt.questions.size(), 3); // search? create? another file?
        QVERIFY(f->prompt.questions[0].contains(native));
        QVERIFY2(f->prompt.questions[1].contains(native) && f->prompt.questions[1].contains("neue, leere Datenbank"),
                 qPrintable(f->prompt.questions[1]));
        QVERIFY(!f->prompt.messages.isEmpty());
        QVERIFY2(f->prompt.messages.first().contains(native) && f->prompt.messages.first().contains("nicht vorhanden"),
                 qPrintable(f->prompt.messages.first()));
    }

    void unopenableDatabaseOffersAnotherFile() {
        const QString good = f->databaseFile;
        const QString other = f->dir.filePath("Notizen.db3"); // a text file, no database
        {
            QFile text(other);
            QVERIFY(text.open(QIODevice::WriteOnly));
            // 4096 bytes of x do not begin with the header of an SQLite file, so opening it as a
            // database must fail. The block closes the file before the program tries it.
            text.write(QByteArray(4096, 'x'));
        }
        TDatabase::GetInstance().SetDatabaseFilename(other);
        // The prompt first gets the Yes to choosing another file, then the name that its file
        // dialog would have returned.
        f->prompt.answers << IPrompt::Answer::Yes; // choose another file
        f->prompt.fileNames << good;
        window->show();
        WhenModal<TFormAuthentication>([](TFormAuthentication* login) { login->reject(); });
        QTRY_VERIFY(window->StartupDone());
        // One message for the bad file and none after it: the chosen database opens without
        // further complaint.
        QCOMPARE(f->prompt.messages.size(), 1);
        const QString message = f->prompt.messages.first();
        QVERIFY2(message.contains(QDir::toNativeSeparators(other)) && message.contains("keine Datenbank"),
                 qPrintable(message));
        // The library's own English error text must not reach the user; the message says it in
        // German.
        QVERIFY2(!message.contains("file is not a database"), qPrintable(message));
        QVERIFY(f->prompt.questions.first().contains("andere Datenbankdatei"));
        // The new choice has to be stored for the next start as well as used for the present
        // connection.
        QCOMPARE(TSettingDatabase::GetInstance().GetDatabaseFilename(), good);
        QCOMPARE(TDatabase::GetInstance().GetCurrentFilename(), good);
    }

    // Remembers the login, logs out and disconnects, then starts the window. There is no handler
    // for a login window, because the start-up has to finish without one.
    void startupWithAutomaticLogin() {
        QVERIFY(TDatabase::Connect());
        QVERIFY(auth.Login("anna", "Apfel-1"));
        QVERIFY(auth.RememberLogin("anna"));
        // Logging out must not delete the remembered login, or the start-up below would have
        // nothing to use.
        auth.Logout();
        TDatabase::GetInstance().Disconnect();
        window->show();
        QTRY_VERIFY(window->StartupDone());
        QVERIFY(auth.IsLoggedIn());
        QCOMPARE(auth.CurrentUserId(), QStringLiteral("ID-ANNA"));
    }
};

// Supplies main() with a QApplication, which the widgets need. The moc output is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestFormMain)
#include "tst_formmain.moc"
