#include "app/TFormMain.h"
#include "app/TFormSetting.h"
#include "customers/TCompanies.h"
#include "customers/TLanguages.h"
#include "customers/TUnitsDm.h"
#include "gui/TFrameTemplateSetting.h"
#include "tests/users/UserRows.h"
#include "update/views/TFrameSettingUpdate.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QToolButton>
#include <QTreeWidget>

class TestFormSetting : public QObject {
    Q_OBJECT

    std::unique_ptr<DatabaseFixture> f;
    std::unique_ptr<TFormMain> main;

    static QStringList ProxyNames(TFormSetting& dialog) {
        QStringList names;
        for (QAction* action : dialog.actions())
            names << action->objectName();
        return names;
    }

private slots:
    void initTestCase() {
        f = std::make_unique<DatabaseFixture>();
        main = std::make_unique<TFormMain>(); // registers the pages of the dialog
    }
    void init() {
        f = std::make_unique<DatabaseFixture>();
        QVERIFY(DatabaseFixture::CreateAndConnect());
    }
    void cleanup() { f.reset(); }
    void cleanupTestCase() { main.reset(); }

    void pagesNeedTheConnection() {
        // A configured file that is not there: the database page cannot connect by itself.
        TSettingSetup::GetInstance().SetSetupTimestamp(46000.5);
        TDatabase::GetInstance().SetDatabaseFilename(f->dir.filePath("fehlt.db3"));
        TFormSetting dialog;
        QCOMPARE(dialog.CurrentPage(), int(TFormSetting::Database));
        QCOMPARE(dialog.findChild<QLabel*>("PanelTop")->text(), QStringLiteral("Datenbank"));
        for (int i = 1; i < TFormSetting::PageCount; ++i)
            QVERIFY(dialog.Tree()->topLevelItem(i)->isDisabled());
        dialog.ShowPage(TFormSetting::Taxrates);
        QCOMPARE(dialog.CurrentPage(), int(TFormSetting::Database));
        TDatabase::GetInstance().SetDatabaseFilename(f->databaseFile);
        QVERIFY(TDatabase::Connect());
        QVERIFY(!dialog.Tree()->topLevelItem(TFormSetting::Taxrates)->isDisabled());
        dialog.ShowPage(TFormSetting::Taxrates);
        QCOMPARE(dialog.CurrentPage(), int(TFormSetting::Taxrates));
        // A page whose frame is not there says that it comes later.
        TFormSetting::RegisterPage(TFormSetting::Update, nullptr);
        dialog.ShowPage(TFormSetting::Update);
        QVERIFY(dialog.CurrentFrame()->findChild<QLabel*>("LabelNotAvailable"));
        dialog.ShowPage(TFormSetting::Database);
        TFormSetting::RegisterPage(TFormSetting::Update,
                                   [](QWidget* parent) { return new TFrameSettingUpdate(parent); });
    }

    // The shortcuts of a page's actions work while it is shown, and go with it.
    void shortcutsFollowThePage() {
        TFormSetting dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        dialog.ShowPage(TFormSetting::Taxrates);
        QPointer<TFrameTemplateSettingBase> page = dialog.CurrentFrame();
        QVERIFY(ProxyNames(dialog).contains("ActionAdd"));
        auto& module = static_cast<TFrameTemplateSettingAdvGrid*>(page.data())->Module();
        QTest::keyClick(&dialog, Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(module.ClientDataSet().GetState(), RowSet::State::Insert);
        module.ClientDataSet().Cancel();
        dialog.ShowPage(TFormSetting::Taxrates); // the same page again: not built anew
        QCOMPARE(dialog.CurrentFrame(), page.data());
        dialog.ShowPage(TFormSetting::Database);
        QVERIFY(page.isNull());
        QVERIFY(ProxyNames(dialog).isEmpty());
        QTest::keyClick(&dialog, Qt::Key_N, Qt::ControlModifier); // nothing left to run
        // Ctrl+Shift+F jumps to the application page, Esc closes.
        QTest::keyRelease(&dialog, Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(dialog.CurrentPage(), int(TFormSetting::Application));
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QVERIFY(!dialog.isVisible());
    }

    // The users page is an administrator's; the application page is everybody's.
    void userPagesFollowTheRole() {
        AddUser("A0000000-0000-4000-8000-000000000001", "anna", "anna@example.at", "geheim", "ADMIN");
        TFormSetting dialog;
        for (const bool administrator : {false, true}) {
            if (administrator)
                QVERIFY(TAuthentication::GetInstance().Login("anna", "geheim"));
            dialog.ShowPage(TFormSetting::Application);
            QCOMPARE(dialog.CurrentFrame()->objectName(), QStringLiteral("TFrameSettingApplication"));
            dialog.ShowPage(TFormSetting::User);
            QCOMPARE(dialog.CurrentFrame()->objectName(), administrator
                                                              ? QStringLiteral("TFrameSettingAuthentication")
                                                              : QStringLiteral("TFrameSettingAdministratorsOnly"));
        }
        TAuthentication::GetInstance().Logout();
    }

    // A unit's printed abbreviation is changed on its page and stored for the interface language.
    void unitsAreRenamed() {
        TFormSetting dialog;
        dialog.show();
        dialog.ShowPage(TFormSetting::Unit);
        auto* page = dialog.CurrentFrame();
        QCOMPARE(page->objectName(), QStringLiteral("TFrameSettingUnits"));
        QVERIFY(page->findChild<QToolButton*>("ToolButtonAdd")->isHidden());
        QVERIFY(TUnitsDm::GetInstance().ClientDataSet().Locate("UNIT_CODE", "PIECES"));
        auto* abbreviation = page->findChild<QLineEdit*>("Edit_UNITNAME_ABBREVIATION");
        QCOMPARE(abbreviation->text(), QStringLiteral("Stk."));
        abbreviation->selectAll();
        QTest::keyClicks(abbreviation, "St.");
        QTest::mouseClick(page->findChild<QToolButton*>("ToolButtonSave"), Qt::LeftButton);
        QVERIFY2(f->prompt.messages.isEmpty(), qPrintable(f->prompt.messages.join('\n')));
        TestConnection db(f->databaseFile);
        QCOMPARE(db.Value("SELECT UNITNAME_ABBREVIATION FROM SYSTEM_UNITNAME JOIN SYSTEM_UNIT USING (UNIT_ID) WHERE "
                          "UNIT_CODE = 'PIECES' AND LANGUAGE_CODE = 'DE'")
                     .toString(),
                 QStringLiteral("St."));
        QCOMPARE(db.Value("SELECT COUNT(*) FROM SYSTEM_UNITNAME").toInt(),
                 db.Value("SELECT COUNT(*) FROM SYSTEM_UNIT").toInt() * 2);
    }

    // Switched on the language page, the page speaks the new language too.
    void languagePageFollowsTheSwitch() {
        TFormSetting dialog;
        dialog.show();
        dialog.ShowPage(TFormSetting::Language);
        auto* grid = dialog.CurrentFrame()->findChild<QTableView*>();
        QVERIFY(grid);
        const auto header = [grid](int column) {
            return grid->model()->headerData(column, Qt::Horizontal).toString();
        };
        QCOMPARE(header(2), QStringLiteral("Aktiv"));
        TLanguages::GetInstance().ApplyLanguageByName(QStringLiteral("English"));
        QTRY_COMPARE(header(2), QStringLiteral("Active"));
        TLanguages::GetInstance().ApplyLanguageByName(QStringLiteral("Deutsch"));
        QTRY_COMPARE(header(2), QStringLiteral("Aktiv"));
    }

    void taxationType() {
        TFormSetting dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        dialog.ShowPage(TFormSetting::Taxationtype);
        auto* page = dialog.CurrentFrame();
        auto* save = page->findChild<QToolButton*>("ToolButtonSave");
        QVERIFY(!save->isEnabled());
        auto* check = page->findChild<QCheckBox*>("CheckBoxSmallBusiness");
        QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(5, check->height() / 2));
        QVERIFY(save->isEnabled());
        QTest::keyClick(&dialog, Qt::Key_S, Qt::ControlModifier);
        QVERIFY(!save->isEnabled());
        TestConnection db(f->databaseFile);
        QCOMPARE(db.Value("SELECT SETTING_VALUE FROM SYSTEM_SETTING WHERE SETTING_KEY = 'COMPANY_IS_SMALL_BUSINESS'")
                     .toString(),
                 QStringLiteral("TRUE"));
    }

    // A company typed into the page and saved, then its account marked as the default.
    void companyAndAccountThroughThePages() {
        AddUser("A0000000-0000-4000-8000-000000000001", "anna", "anna@example.at", "geheim", "ADMIN");
        QVERIFY(TAuthentication::GetInstance().Login("anna", "geheim"));
        TFormSetting dialog;
        dialog.show();
        dialog.ShowPage(TFormSetting::Company);
        auto* page = dialog.CurrentFrame();
        QTest::mouseClick(page->findChild<QToolButton*>("ToolButtonAdd"), Qt::LeftButton);
        auto* name = page->findChild<QLineEdit*>("Edit_COMPANY_ACRONYM");
        QTest::keyClicks(name, "Tischlerei Huber");
        QTest::keyClicks(page->findChild<QLineEdit*>("Edit_COMPANY_CITY"), "Graz");
        QTest::mouseClick(page->findChild<QToolButton*>("ToolButtonSave"), Qt::LeftButton);
        QVERIFY2(f->prompt.messages.isEmpty(), qPrintable(f->prompt.messages.join('\n')));
        TestConnection db(f->databaseFile);
        QCOMPARE(db.Value("SELECT COMPANY_ACRONYM || '/' || COMPANY_CITY || '/' || COUNTRY_CODEISO2 FROM USER_COMPANY")
                     .toString(),
                 QStringLiteral("Tischlerei Huber/Graz/AT"));

        dialog.ShowPage(TFormSetting::Account);
        page = dialog.CurrentFrame();
        for (const char* iban : {"AT611904300234573201", "AT483200000012345864"}) {
            QTest::mouseClick(page->findChild<QToolButton*>("ToolButtonAdd"), Qt::LeftButton);
            QTest::keyClicks(page->findChild<QLineEdit*>("Edit_ACCOUNT_IBAN"), iban);
            QTest::keyClicks(page->findChild<QLineEdit*>("Edit_ACCOUNT_BANKNAME"), "Bank");
            QTest::mouseClick(page->findChild<QToolButton*>("ToolButtonSave"), Qt::LeftButton);
        }
        // The second account becomes the default: the first one loses the mark.
        auto* check = page->findChild<QCheckBox*>("Check_ACCOUNT_ISDEFAULT");
        QVERIFY(!check->isChecked());
        QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(5, check->height() / 2));
        QTest::mouseClick(page->findChild<QToolButton*>("ToolButtonSave"), Qt::LeftButton);
        QCOMPARE(db.Value("SELECT group_concat(ACCOUNT_IBAN) FROM USER_ACCOUNT WHERE ACCOUNT_ISDEFAULT = 1").toString(),
                 QStringLiteral("AT483200000012345864"));
        QCOMPARE(db.Value("SELECT count(DISTINCT COMPANY_ID) FROM USER_ACCOUNT").toInt(), 1);
        TAuthentication::GetInstance().Logout();
    }
};

QTEST_MAIN(TestFormSetting)
#include "tst_formsetting.moc"
