#include "core/Keys.h"
#include "customers/TAccounts.h"
#include "customers/TCompanies.h"
#include "customers/TCountries.h"
#include "customers/TLanguages.h"
#include "database/wizard/TFormSetup.h"
#include "database/wizard/TFrameSetupPages.h"
#include "database/wizard/TSetupCountries.h"
#include "gui/TIcons.h"
#include "tests/support/DatabaseFixture.h"
#include "users/TAuthentication.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTreeWidget>

using Rates = QList<QPair<double, int>>;
Q_DECLARE_METATYPE(Rates)

namespace {
// USER_TAXRATE as (rate, default flag), ascending.
Rates StoredRates() {
    Rates rates;
    sqlite3* db = TDatabase::GetInstance().Handle();
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, "SELECT TAXRATE_VALUE, TAXRATE_ISDEFAULT FROM USER_TAXRATE ORDER BY TAXRATE_VALUE", -1,
                       &statement, nullptr);
    while (sqlite3_step(statement) == SQLITE_ROW)
        rates << qMakePair(sqlite3_column_double(statement, 0), sqlite3_column_int(statement, 1));
    sqlite3_finalize(statement);
    return rates;
}

QVariant Value(const QString& sql) {
    return QueryValue(TDatabase::GetInstance().Handle(), sql);
}
} // namespace

// The wizard runs against a real database file in a fresh folder; questions are answered by the
// scripted prompt.
class TestSetupWizard : public QObject {
    Q_OBJECT

    std::unique_ptr<DatabaseFixture> f;
    std::unique_ptr<TFormSetup> wizard;

    TSettingSetup& Setup() { return TSettingSetup::GetInstance(); }

    void Open() {
        wizard = std::make_unique<TFormSetup>();
        wizard->show();
        QVERIFY(QTest::qWaitForWindowExposed(wizard.get()));
    }
    // Presses "Weiter" as often as needed to reach the page; false when it stays disabled.
    bool ProceedTo(int page) {
        while (wizard->ActivePage() < page) {
            if (!wizard->ActionProceed()->isEnabled())
                return false;
            wizard->ActionProceed()->trigger();
        }
        return wizard->ActivePage() == page;
    }
    template <class T> T* Page() { return qobject_cast<T*>(wizard->Frame()); }
    QLineEdit* Edit(const char* name) { return wizard->Frame()->findChild<QLineEdit*>(QString::fromLatin1(name)); }
    void ChooseCountry(const QString& code) {
        QComboBox* box = Page<TFrameSetupCountry>()->ComboCountry();
        box->setCurrentIndex(box->findData(code));
        QCOMPARE(Page<TFrameSetupCountry>()->Countries().CurrentCode(), code);
    }
    void FillCompany() {
        QTest::keyClicks(Edit("Edit_COMPANY_ACRONYM"), "Muster GmbH");
        QTest::keyClicks(Edit("Edit_COMPANY_STREET"), "Hauptstraße 1");
        QTest::keyClicks(Edit("Edit_COMPANY_ZIPCODE"), "1010");
        QTest::keyClicks(Edit("Edit_COMPANY_CITY"), "Wien");
    }

private slots:
    void init() {
        f = std::make_unique<DatabaseFixture>();
        TAuthentication::GetInstance().Logout();
    }
    void cleanup() {
        wizard.reset();
        TAuthentication::GetInstance().Logout();
        TLanguages::GetInstance().ApplyLanguageByName("Deutsch");
        f.reset();
    }

    void firstStartCreatesTheDatabase() {
        QVERIFY(!QFile::exists(f->databaseFile));
        Open();
        QCOMPARE(wizard->ActivePage(), int(TFormSetup::Language));
        QVERIFY(!wizard->ActionRecede()->isEnabled());
        // By the keyboard: right arrow on, left arrow back.
        QTest::keyClick(wizard.get(), Qt::Key_Right);
        QCOMPARE(wizard->ActivePage(), int(TFormSetup::Database));
        QTest::keyClick(wizard.get(), Qt::Key_Left);
        QCOMPARE(wizard->ActivePage(), int(TFormSetup::Language));
        QTest::keyClick(wizard.get(), Qt::Key_Right);
        QCOMPARE(wizard->ActivePage(), int(TFormSetup::Database));
        QVERIFY(QFile::exists(f->databaseFile));
        QVERIFY(TDatabase::GetInstance().IsConnected());
        QCOMPARE(Setup().GetSetupProgress(), 1 | 2);
        QVERIFY(f->prompt.questions.isEmpty());
        QCOMPARE(wizard->findChild<QLabel*>("StatusConnectionText")->text(),
                 "Verbunden mit " + QDir::toNativeSeparators(f->databaseFile));
        QVERIFY(wizard->ActionProceed()->isEnabled());
        QVERIFY(wizard->ActionRecede()->isEnabled());
        QCOMPARE(Value("SELECT VERSION_ID FROM SYSTEM_VERSION").toInt(), TDatabase::CurrentVersion);
    }

    // A wizard left half-way opens the database of its done step at once, made anew when missing.
    void resumedWizardOpensItsDatabase() {
        Setup().AddSetupProgress(1 | 2);
        Open();
        QVERIFY(TDatabase::GetInstance().IsConnected());
        QVERIFY(QFile::exists(f->databaseFile));
        const QTreeWidget* tree = wizard->Tree();
        QCOMPARE(tree->topLevelItem(1)->icon(0).cacheKey(), TIcons::GetInstance().ActiveImages(141).cacheKey());
        QCOMPARE(tree->topLevelItem(2)->icon(0).cacheKey(), TIcons::GetInstance().ActiveImages(147).cacheKey());
    }

    void taxRates_data() {
        QTest::addColumn<QStringList>("countries");
        QTest::addColumn<QString>("user"); // a row of this table at the rate after the first country
        QTest::addColumn<double>("usedRate");
        QTest::addColumn<Rates>("rates");
        QTest::newRow("Austria") << QStringList{"AT"} << QString() << 0.0 << Rates{{10, 0}, {13, 0}, {20, 1}};
        QTest::newRow("Austria, then Germany") << QStringList{"AT", "DE"} << QString() << 0.0 << Rates{{7, 0}, {19, 1}};
        QTest::newRow("an effort keeps its rate")
            << QStringList{"AT", "DE"} << "DATA_EFFORT" << 13.0 << Rates{{7, 0}, {13, 0}, {19, 1}};
        QTest::newRow("a template keeps its rate")
            << QStringList{"AT", "DE"} << "DATA_EFFORTTEMPLATE" << 13.0 << Rates{{7, 0}, {13, 0}, {19, 1}};
        QTest::newRow("a template keeps its rate, the same country again")
            << QStringList{"AT", "AT"} << "DATA_EFFORTTEMPLATE" << 20.0 << Rates{{10, 0}, {13, 0}, {20, 1}};
        QTest::newRow("an article keeps its rate")
            << QStringList{"AT", "DE"} << "DATA_ARTICLE" << 10.0 << Rates{{7, 0}, {10, 0}, {19, 1}};
    }
    void taxRates() {
        QFETCH(QStringList, countries);
        QFETCH(QString, user);
        QFETCH(double, usedRate);
        QFETCH(Rates, rates);
        QVERIFY(f->CopyOfNewDatabase(false));
        Open();
        QVERIFY(ProceedTo(TFormSetup::Country));
        // The default rate is marked by a check box, not by a number.
        {
            auto* grid = wizard->Frame()->findChild<QTableView*>();
            QVERIFY(grid && grid->model()->rowCount() > 0);
            bool checked = false;
            for (int row = 0; row < grid->model()->rowCount(); ++row) {
                const QModelIndex flag = grid->model()->index(row, 2);
                QCOMPARE(flag.data(Qt::DisplayRole), QVariant());
                checked = checked || flag.data(Qt::CheckStateRole).toInt() == Qt::Checked;
            }
            QVERIFY(checked);
        }
        const QString id = user == QLatin1String("DATA_EFFORTTEMPLATE") ? QStringLiteral("EFFORTTEMPLATE_ID")
                           : user == QLatin1String("DATA_ARTICLE")      ? QStringLiteral("ARTICLE_ID")
                                                                        : QStringLiteral("EFFORT_ID");
        for (int i = 0; i < countries.size(); ++i) {
            if (wizard->ActivePage() != TFormSetup::Country)
                wizard->ActionRecede()->trigger();
            ChooseCountry(countries[i]);
            QVERIFY(ProceedTo(TFormSetup::Authentication));
            QCOMPARE(TCountries::GetInstance().GetDefaultCountryCode(), countries[i]);
            QCOMPARE(Value("SELECT COUNTRY_CODEISO2 FROM SYSTEM_COUNTRY WHERE COUNTRY_ISDEFAULT = 1").toString(),
                     countries[i]);
            if (!user.isEmpty() && i == 0) {
                QString error;
                QVERIFY2(
                    ExecuteBatch(TDatabase::GetInstance().Handle(),
                                 QStringLiteral("INSERT INTO %1 (%2, TAXRATE_VALUE) VALUES (:ID, :RATE)").arg(user, id),
                                 {{"ID", QVariant(NewGuid())}, {"RATE", QVariant(usedRate)}}, &error),
                    qPrintable(error));
            }
        }
        QCOMPARE(StoredRates(), rates);
        if (!user.isEmpty())
            QCOMPARE(Value(QStringLiteral("SELECT TAXRATE_VALUE FROM %1").arg(user)).toDouble(), usedRate);
        QVERIFY(Setup().HasSetupProgress(4));
    }

    void countriesOfTheLanguageComeFirst() {
        QVERIFY(f->CopyOfNewDatabase());
        TSetupCountries countries;
        countries.OpenData();
        QStringList first;
        for (int i = 0; i < 5; ++i)
            first << countries.ClientDataSet().ValueAt(i, 0).toString();
        QCOMPARE(first, QStringList({"DE", "LI", "CH", "AT", "AL"})); // by their German names, as the engine orders
        QVERIFY(countries.LocateCountry("ch"));
        QCOMPARE(countries.Taxrates().RecordCount(), 3);
    }

    // The tree opens only steps already done, never the closing page; forward through the tree
    // the page left is stored like with "Weiter".
    void treeOpensOnlyDoneSteps_data() {
        QTest::addColumn<int>("node");
        QTest::addColumn<int>("page");
        QTest::newRow("done: language") << 0 << int(TFormSetup::Language);
        QTest::newRow("done: database") << 1 << int(TFormSetup::Database);
        QTest::newRow("not done: country") << 2 << int(TFormSetup::Country);
        QTest::newRow("not done: taxation") << 4 << int(TFormSetup::Country);
        QTest::newRow("closing page") << 7 << int(TFormSetup::Country);
    }
    void treeOpensOnlyDoneSteps() {
        QFETCH(int, node);
        QFETCH(int, page);
        QVERIFY(f->CopyOfNewDatabase(false));
        Open();
        QVERIFY(ProceedTo(TFormSetup::Country));
        QTreeWidget* tree = wizard->Tree();
        tree->setCurrentItem(tree->topLevelItem(node));
        QCOMPARE(wizard->ActivePage(), page);
        QCOMPARE(tree->currentItem(), tree->topLevelItem(page));
        QCOMPARE(wizard->findChild<QLabel*>("PanelTop")->text(), tree->topLevelItem(page)->text(0));
    }

    // Forward through the tree stores the page like "Weiter": a page whose check fails is not left
    // that way; back is always open.
    void treeForwardNeedsWhatProceedNeeds() {
        QVERIFY(f->CopyOfNewDatabase(false));
        Setup().AddSetupProgress(1 | 2 | 4 | 8 | 16 | 32 | 64);
        Open();
        QTreeWidget* tree = wizard->Tree();
        tree->setCurrentItem(tree->topLevelItem(TFormSetup::Company));
        QCOMPARE(wizard->ActivePage(), int(TFormSetup::Company));
        QVERIFY(!wizard->ActionProceed()->isEnabled()); // no company yet
        tree->setCurrentItem(tree->topLevelItem(TFormSetup::Account));
        QCOMPARE(wizard->ActivePage(), int(TFormSetup::Company));
        QCOMPARE(tree->currentItem(), tree->topLevelItem(TFormSetup::Company));
        tree->setCurrentItem(tree->topLevelItem(TFormSetup::Country));
        QCOMPARE(wizard->ActivePage(), int(TFormSetup::Country));
    }

    // Cancelling asks; while the account step is not done, closing asks once more.
    void cancelAsks_data() {
        QTest::addColumn<bool>("accountDone");
        QTest::addColumn<QList<IPrompt::Answer>>("answers");
        QTest::addColumn<int>("questions");
        QTest::addColumn<bool>("closed");
        using A = IPrompt::Answer;
        QTest::newRow("twice, yes, yes") << false << QList<A>{A::Yes, A::Yes} << 2 << true;
        QTest::newRow("twice, yes, no") << false << QList<A>{A::Yes, A::No} << 2 << false;
        QTest::newRow("no") << false << QList<A>{A::No} << 1 << false;
        QTest::newRow("account done: once") << true << QList<A>{A::Yes} << 1 << true;
    }
    void cancelAsks() {
        QFETCH(bool, accountDone);
        QFETCH(QList<IPrompt::Answer>, answers);
        QFETCH(int, questions);
        QFETCH(bool, closed);
        if (accountDone)
            Setup().AddSetupProgress(64);
        Open();
        f->prompt.answers.append(answers);
        QTest::keyClick(wizard.get(), Qt::Key_Escape);
        QCOMPARE(f->prompt.questions.size(), questions);
        for (const QString& question : std::as_const(f->prompt.questions))
            QCOMPARE(question, QStringLiteral("Möchten Sie das unvollständige Setup wirklich abbrechen?"));
        QCOMPARE(wizard->isVisible(), !closed);
        if (closed)
            QCOMPARE(wizard->result(), int(QDialog::Rejected));
        QVERIFY(!Setup().IsSetupDone());
    }

    // The account could not be saved: "Fertigstellen" asks before it records the completion.
    void accomplishWithoutAccountAsks() {
        QVERIFY(f->CopyOfNewDatabase(false));
        Setup().AddSetupProgress(1 | 2 | 4 | 8 | 16 | 32);
        Open();
        wizard->Tree()->setCurrentItem(wizard->Tree()->topLevelItem(TFormSetup::Company));
        QCOMPARE(wizard->ActivePage(), int(TFormSetup::Company));
        Page<TFrameSetupCompany>()->CheckBoxSkip()->click();
        QVERIFY(ProceedTo(TFormSetup::Account));
        Page<TFrameSetupAccount>()->CheckBoxSkip()->click();
        QVERIFY(wizard->ActionProceed()->isEnabled());
        // A company without an identifier cannot own an account: the save fails.
        TAccounts::GetInstance().ClientDataSet().SetValue("COMPANY_ID", QString());
        QVERIFY(ProceedTo(TFormSetup::Finished));
        QVERIFY(!Setup().HasSetupProgress(64));
        QCOMPARE(wizard->ActionProceed()->text(), QStringLiteral("Fertigstellen"));
        // "Nein" stays in the wizard with the setup unfinished; "Ja" finishes it without the account.
        f->prompt.answers << IPrompt::Answer::No << IPrompt::Answer::Yes;
        wizard->ActionProceed()->trigger();
        QVERIFY(!Setup().IsSetupDone());
        QCOMPARE(f->prompt.questions.size(), 1);
        QVERIFY(wizard->isVisible());
        wizard->ActionProceed()->trigger();
        QVERIFY(Setup().IsSetupDone());
        QCOMPARE(f->prompt.questions.size(), 2);
        QCOMPARE(wizard->result(), int(QDialog::Accepted));
    }

    void secondPassAddsNoSecondCostcenter() {
        QVERIFY(f->CopyOfNewDatabase(false));
        Open();
        QVERIFY(ProceedTo(TFormSetup::Company));
        QVERIFY(!wizard->ActionProceed()->isEnabled());
        FillCompany();
        QVERIFY(wizard->ActionProceed()->isEnabled());
        QVERIFY(ProceedTo(TFormSetup::Account));
        wizard->ActionRecede()->trigger();
        QCOMPARE(wizard->ActivePage(), int(TFormSetup::Company));
        QCOMPARE(Edit("Edit_COMPANY_ACRONYM")->text(), QStringLiteral("Muster GmbH"));
        QTest::keyClicks(Edit("Edit_COMPANY_ACRONYM"), " & Co KG");
        QVERIFY(ProceedTo(TFormSetup::Account));
        QCOMPARE(Value("SELECT count(*) FROM USER_COMPANY").toInt(), 1);
        QCOMPARE(Value("SELECT COMPANY_ACRONYM FROM USER_COMPANY").toString(), QStringLiteral("Muster GmbH & Co KG"));
        QCOMPARE(Value("SELECT count(*) FROM USER_COSTCENTER").toInt(), 1);
        QCOMPARE(Value("SELECT COSTCENTER_ACRONYM FROM USER_COSTCENTER").toString(), QStringLiteral("Standard"));
        QVERIFY(Setup().HasSetupProgress(32));
    }

    // A wizard run again leaves an existing account with the company it belongs to.
    void accountKeepsItsCompany() {
        QVERIFY(f->CopyOfNewDatabase(false));
        Open();
        QVERIFY(ProceedTo(TFormSetup::Taxationtype)); // the administrator is saved
        QString error;
        QVERIFY2(
            ExecuteBatch(TDatabase::GetInstance().Handle(),
                         "INSERT INTO USER_COMPANY (COMPANY_ID, COMPANY_ACRONYM, COMPANY_STREET, COMPANY_ZIPCODE, "
                         "COMPANY_CITY, COUNTRY_CODEISO2, COMPANY_ISDEFAULT, AUTHENTICATION_ID) VALUES ('A', "
                         "'Erste GmbH', 'Weg 1', '1010', 'Wien', 'AT', 1, :USER), ('B', 'Zweite GmbH', 'Weg 2', "
                         "'8010', 'Graz', 'AT', 0, :USER);"
                         "INSERT INTO USER_ACCOUNT (ACCOUNT_ID, ACCOUNT_BANKNAME, ACCOUNT_IBAN, COMPANY_ID) VALUES "
                         "('X', 'Bank der Zweiten', 'AT611904300234573201', 'B')",
                         {{"USER", TAuthentication::GetInstance().CurrentUserId()}}, &error),
            qPrintable(error));
        // As if they had been there when the wizard started.
        TCompanies::GetInstance().RefreshData(false);
        TAccounts::GetInstance().RefreshData(false);
        QVERIFY(ProceedTo(TFormSetup::Account));
        QCOMPARE(wizard->Frame()->findChild<QComboBox*>("Combo_COMPANY_ID")->currentText(),
                 QStringLiteral("Zweite GmbH"));
        QVERIFY(ProceedTo(TFormSetup::Finished));
        QCOMPARE(Value("SELECT COMPANY_ID FROM USER_ACCOUNT WHERE ACCOUNT_ID = 'X'").toString(), QStringLiteral("B"));
    }

    // Ticking "skip" with an empty name saves the record as "default".
    void skipStoresDefault_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("query");
        QTest::newRow("company") << int(TFormSetup::Company) << "SELECT COMPANY_ACRONYM FROM USER_COMPANY";
        QTest::newRow("account") << int(TFormSetup::Account) << "SELECT ACCOUNT_BANKNAME FROM USER_ACCOUNT";
    }
    void skipStoresDefault() {
        QFETCH(int, page);
        QFETCH(QString, query);
        QVERIFY(f->CopyOfNewDatabase(false));
        Open();
        QVERIFY(ProceedTo(TFormSetup::Company));
        if (page == TFormSetup::Account) {
            FillCompany();
            QVERIFY(ProceedTo(TFormSetup::Account));
        }
        QVERIFY(!wizard->ActionProceed()->isEnabled());
        auto* skip = wizard->Frame()->findChild<QCheckBox*>("CheckBoxSkip");
        skip->click();
        QVERIFY(wizard->ActionProceed()->isEnabled());
        for (QLabel* image : wizard->Frame()->findChildren<QLabel*>(
                 QRegularExpression("^Image(Name|Street|ZipCity|Country|Company|Bankname|Iban)$")))
            QVERIFY2(image->isHidden(), qPrintable(image->objectName()));
        QVERIFY(ProceedTo(page + 1));
        QCOMPARE(Value(query).toString(), QStringLiteral("default"));
    }

    // The administrator page: proposals, checks, and on "Weiter" the saved and logged-in user.
    void administratorIsSavedAndLoggedIn() {
        QVERIFY(f->CopyOfNewDatabase(false));
        Open();
        QVERIFY(ProceedTo(TFormSetup::Authentication));
        QCOMPARE(Edit("EditUserAcronym")->text(), QStringLiteral("Administrator"));
        auto* autologin = wizard->Frame()->findChild<QCheckBox*>("CheckBoxAutologin");
        QVERIFY(autologin->isChecked());
        autologin->click(); // the credentials can be typed now
        QVERIFY(Edit("EditPassword")->isEnabled());
        Edit("EditPassword")->clear();
        Edit("EditPasswordRepetition")->clear();
        QTest::keyClicks(Edit("EditPassword"), "abcdefg"); // seven characters are too few
        QTest::keyClicks(Edit("EditPasswordRepetition"), "abcdefg");
        QVERIFY(!wizard->ActionProceed()->isEnabled());
        QTest::keyClicks(Edit("EditPassword"), "h");
        QTest::keyClicks(Edit("EditPasswordRepetition"), "h");
        QVERIFY(wizard->ActionProceed()->isEnabled());
        Edit("EditEmail")->setText("admin@firma"); // no dot after the "@"
        QVERIFY(!wizard->ActionProceed()->isEnabled());
        Edit("EditEmail")->setText("admin@firma.at");
        QVERIFY(ProceedTo(TFormSetup::Taxationtype));
        TAuthentication& authentication = TAuthentication::GetInstance();
        QVERIFY(authentication.IsLoggedIn());
        QVERIFY(authentication.IsAdministrator());
        QVERIFY(Setup().HasSetupProgress(8 | 16));
        QCOMPARE(TSettingAuthentication::GetInstance().GetInitialUsername(), QStringLiteral("Administrator"));
        QVERIFY(!TSettingAuthentication::GetInstance().GetAutologinEnabled());
        // Back on the page, the stored password stays unless a new one is typed.
        wizard->ActionRecede()->trigger();
        QVERIFY(Edit("EditPassword")->text().isEmpty());
        QVERIFY(wizard->ActionProceed()->isEnabled());
        QVERIFY(ProceedTo(TFormSetup::Taxationtype));
        QVERIFY(authentication.IsLoggedIn());
        QCOMPARE(Value("SELECT count(*) FROM USER_AUTHENTICATION WHERE ROLE_CODE = 'ADMIN'").toInt(), 1);
        authentication.Logout();
        QVERIFY(authentication.Login("admin@firma.at", "abcdefgh"));
    }

    // A wizard opened again without a login: only the administrator's password lets it go on as
    // that administrator, and a wrong one changes nothing.
    void resumedAdministratorNeedsThePassword() {
        QVERIFY(f->CopyOfNewDatabase(false));
        Open();
        QVERIFY(ProceedTo(TFormSetup::Authentication));
        wizard->Frame()->findChild<QCheckBox*>("CheckBoxAutologin")->click();
        QVERIFY(ProceedTo(TFormSetup::Taxationtype)); // saved with the proposed password
        wizard.reset();
        TAuthentication::GetInstance().Logout();
        QVERIFY(TDatabase::Connect());

        Open();
        wizard->Tree()->setCurrentItem(wizard->Tree()->topLevelItem(TFormSetup::Authentication));
        QCOMPARE(wizard->ActivePage(), int(TFormSetup::Authentication));
        QVERIFY(Edit("EditPassword")->isEnabled());
        QVERIFY(Edit("EditPassword")->text().isEmpty());
        QVERIFY(!wizard->ActionProceed()->isEnabled());
        QTest::keyClicks(Edit("EditPassword"), "falsches");
        QTest::keyClicks(Edit("EditPasswordRepetition"), "falsches");
        QVERIFY(ProceedTo(TFormSetup::Taxationtype));
        QVERIFY(!TAuthentication::GetInstance().IsLoggedIn());
        QCOMPARE(f->prompt.messages.size(), 1);
        QVERIFY(TAuthentication::GetInstance().Login("Administrator", "kestrila"));
    }
};

QTEST_MAIN(TestSetupWizard)
#include "tst_setupwizard.moc"
