/*
 * Tests the company list and its bank accounts against a real database: composed address and
 * contact texts, print switches, defaults of new rows, the one default account per company, and
 * the announcement after a save. Rows are added through the program's own lists with AppendRecord,
 * SetValue and ExecuteSave, then read back from the list's cursor row or directly by SQL. The
 * lists are singletons shared by all tests, so the fixture has to be connected before they are
 * used, and a test that leaves an unsaved row has to cancel it.
 */
#include "core/Registries.h"
#include "customers/TAccounts.h"
#include "customers/TCompanies.h"
#include "data/TSettingDB.h"
#include "tests/support/DatabaseFixture.h"
#include "tests/users/UserRows.h"

using Fields = QMap<QString, QString>;
// Lets QTest carry the map in a data column. The alias is needed because the comma in
// QMap<QString, QString> would split the macro's argument.
Q_DECLARE_METATYPE(Fields)

namespace {
// Owner of the companies made by AddCompany. init inserts this user first, as a company naming an
// unknown user cannot be saved.
const QString UserId = QStringLiteral("5D1B0E6C-9A0B-4C7E-8F1A-2B3C4D5E6F70");

// Counts the announcements of the company list.
class SavedLog : public IObservationReceiverSaved<TCompanies> {
public:
    // Keeps the sender pointer without following it, as it may be null.
    void Saved(TCompanies* sender) override {
        ++count;
        senders << sender;
    }
    int count = 0;
    QList<TCompanies*> senders;
};

void SetSwitch(const QString& key, const QString& value) {
    TSettingDB& settings = TSettingDB::GetInstance();
    // A failing QVERIFY returns from this helper only; the running test is marked as failed but
    // carries on after the call.
    QVERIFY(settings.GetSetting(key, QStringLiteral("TRUE"))->SetValue(value));
    QVERIFY(settings.ApplyChanges());
}
} // namespace

// The lists live for the whole program; each test starts from a fresh database they follow.
class TestCompanies : public QObject {
    Q_OBJECT

    std::unique_ptr<DatabaseFixture> f;

    // Adds and saves a company with the fields given; the cursor stays on it.
    QString AddCompany(const Fields& fields) {
        TCompanies& companies = TCompanies::GetInstance();
        companies.AppendRecord();
        RowSet& rows = companies.ClientDataSet();
        // The new row has its identifier already before it is saved. It is read now because the
        // cursor need not be on this row after the save.
        const QString id = rows.AsString("COMPANY_ID");
        rows.SetValue("AUTHENTICATION_ID", UserId);
        // The map hands out the fields sorted by name, not in the order written by the caller. As
        // they are set after the owner, a caller could replace AUTHENTICATION_ID too.
        for (auto it = fields.begin(); it != fields.end(); ++it)
            rows.SetValue(it.key(), it.value());
        // An empty result means the save failed; callers check it with isEmpty().
        if (!companies.ExecuteSave())
            return {};
        rows.Locate("COMPANY_ID", id);
        return id;
    }
    // Adds and saves an account of the company; returns its identifier.
    QString AddAccount(const QString& companyId, const QString& bank, bool markDefault = false) {
        TAccounts& accounts = TAccounts::GetInstance();
        accounts.AppendRecord();
        RowSet& rows = accounts.ClientDataSet();
        const QString id = rows.AsString("ACCOUNT_ID");
        rows.SetValue("COMPANY_ID", companyId);
        rows.SetValue("ACCOUNT_BANKNAME", bank);
        // Without the mark the value proposed by the list is left alone, so tests can see which
        // account becomes the default by itself.
        if (markDefault)
            rows.SetValue("ACCOUNT_ISDEFAULT", 1);
        return accounts.ExecuteSave() ? id : QString();
    }
    // Joins the names of all accounts marked as default in the table, bypassing the list. Two
    // marks would give a text such as "a1,a3" and none an empty one, so comparing with a single
    // name also proves that there is exactly one default.
    QString Defaults(const QString& companyId) {
        return QueryValue(TDatabase::GetInstance().Handle(),
                          QStringLiteral("SELECT group_concat(ACCOUNT_BANKNAME) FROM USER_ACCOUNT "
                                         "WHERE ACCOUNT_ISDEFAULT = 1 AND COMPANY_ID = '%1'")
                              .arg(companyId))
            .toString();
    }

private slots:
    // Runs before each test function and each data row. The user row can only be written once the
    // database is connected, and the language is set again because one test changes it.
    void init() {
        f = std::make_unique<DatabaseFixture>();
        QVERIFY(DatabaseFixture::CreateAndConnect());
        TSettingSystem::GetInstance().SetLanguageCode("DE");
        AddUserRow(UserId, "anna", "anna@example.at", "$argon2id$LOCKED", "ADMIN");
    }
    void cleanup() {
        // Ends the login made by newCompanyDefaults while the database is still there; QTest calls
        // cleanup after a failed test as well.
        TAuthentication::GetInstance().Logout();
        f.reset();
    }

    void addressTexts_data() {
        QTest::addColumn<Fields>("fields");
        QTest::addColumn<QString>("zipCity");
        QTest::addColumn<QString>("printable");
        QTest::addColumn<QString>("printableUid");
        QTest::addColumn<QString>("inlineText");
        // A missing street leaves no line, but postcode and city are always joined by a blank.
        // With both empty that gives " ", hence the line with one blank and the two commas with
        // two blanks between them in the inline text.
        QTest::newRow("name and country only")
            << Fields{{"COMPANY_ACRONYM", "Muster GmbH"}, {"COUNTRY_CODEISO2", "AT"}} << " "
            << "Muster GmbH\r\n \r\nÖSTERREICH\r\n"
            << "Muster GmbH\r\n \r\nÖSTERREICH\r\n"
            << "Muster GmbH,  , ÖSTERREICH";
        // The UID shows up only in the text made for it, on a line of its own after the country.
        QTest::newRow("with UID") << Fields{{"COMPANY_ACRONYM", "Muster GmbH"}, {"COMPANY_STREET", "Hauptstraße 1"},
                                            {"COMPANY_ZIPCODE", "1010"},        {"COMPANY_CITY", "Wien"},
                                            {"COMPANY_UID", "ATU12345678"},     {"COUNTRY_CODEISO2", "AT"}}
                                  << "1010 Wien"
                                  << "Muster GmbH\r\nHauptstraße 1\r\n1010 Wien\r\nÖSTERREICH\r\n"
                                  << "Muster GmbH\r\nHauptstraße 1\r\n1010 Wien\r\nÖSTERREICH\r\nUID: ATU12345678\r\n"
                                  << "Muster GmbH, Hauptstraße 1, 1010 Wien, ÖSTERREICH";
        // COMPANY_ADDRESS takes the place of the street here, and the tax number comes before the
        // UID.
        QTest::newRow("UID and tax number, address line")
            << Fields{{"COMPANY_ACRONYM", "Huber KG"},
                      {"COMPANY_ADDRESS", "Hof 2"},
                      {"COMPANY_ZIPCODE", "80331"},
                      {"COMPANY_CITY", "München"},
                      {"COMPANY_TAXNUMBER", "12/345/6789"},
                      {"COMPANY_UID", "DE123456789"},
                      {"COUNTRY_CODEISO2", "DE"}}
            << "80331 München"
            << "Huber KG\r\nHof 2\r\n80331 München\r\nDEUTSCHLAND\r\n"
            << "Huber KG\r\nHof 2\r\n80331 München\r\nDEUTSCHLAND\r\nSteuernr: 12/345/6789\r\nUID: DE123456789\r\n"
            << "Huber KG, Hof 2, 80331 München, DEUTSCHLAND";
    }
    void addressTexts() {
        QFETCH(Fields, fields);
        // The texts below are read from the cursor row, which AddCompany has left on the new
        // company.
        QVERIFY(!AddCompany(fields).isEmpty());
        RowSet& rows = TCompanies::GetInstance().ClientDataSet();
        QFETCH(QString, zipCity);
        QFETCH(QString, printable);
        QFETCH(QString, printableUid);
        QFETCH(QString, inlineText);
        QCOMPARE(rows.AsString("COMPANY_ZIPCITY"), zipCity);
        QCOMPARE(rows.AsString("COMPANY_ADDRESSPRINTABLE"), printable);
        QCOMPARE(rows.AsString("COMPANY_ADDRESSPRINTABLE_UID"), printableUid);
        QCOMPARE(rows.AsString("COMPANY_ADDRESSINLINE"), inlineText);
    }

    void countryNameStaysGerman() {
        // The country in the printed address must not follow the program language.
        TSettingSystem::GetInstance().SetLanguageCode("EN");
        QVERIFY(!AddCompany({{"COMPANY_ACRONYM", "Muster GmbH"}, {"COUNTRY_CODEISO2", "AT"}}).isEmpty());
        QVERIFY(
            TCompanies::GetInstance().ClientDataSet().AsString("COMPANY_ADDRESSPRINTABLE").endsWith("ÖSTERREICH\r\n"));
    }

    void printFields_data() {
        // Switching a field off must drop exactly its own line and leave the others, with their
        // order, as they are.
        QTest::addColumn<QString>("off"); // the field whose print switch is "FALSE", if any
        QTest::addColumn<QString>("contact");
        QTest::addColumn<QString>("registerText");
        QTest::addColumn<QString>("account");
        const QString phone = "Telefon: 01 234\r\n", email = "E-Mail: office@muster.at\r\n",
                      web = "Website: muster.at\r\n";
        const QString legal = "Firma / Rechtsform: Muster GmbH\r\n", office = "Firmensitz: Wien\r\n",
                      court = "FB-Gericht: HG Wien\r\n", number = "FB-Nummer: FN 12345a\r\n";
        const QString bank = "Bankverbindung: Musterbank\r\n", holder = "Kontoinhaber: Muster GmbH\r\n",
                      iban = "IBAN: AT001234567890123456\r\n", bic = "BIC: TESTATW1\r\n";
        QTest::newRow("all on") << "" << phone + email + web << legal + office + court + number
                                << bank + holder + iban + bic;
        QTest::newRow("e-mail off") << "COMPANY_EMAIL" << phone + web << legal + office + court + number
                                    << bank + holder + iban + bic;
        QTest::newRow("court off") << "COMPANY_REGISTER_COURT" << phone + email + web << legal + office + number
                                   << bank + holder + iban + bic;
        // The account holder is printed from the company's name, so the switch of a company field
        // removes a line from the account text.
        QTest::newRow("holder off") << "COMPANY_ACRONYM" << phone + email + web << legal + office + court + number
                                    << bank + iban + bic;
        QTest::newRow("BIC off") << "ACCOUNT_BIC" << phone + email + web << legal + office + court + number
                                 << bank + holder + iban;
    }
    void printFields() {
        QFETCH(QString, off);
        // The column holds only the end of the key: COMPANY_EMAIL becomes
        // PRINT_FIELD_COMPANY_EMAIL.
        if (!off.isEmpty())
            SetSwitch("PRINT_FIELD_" + off, "FALSE");
        const QString company = AddCompany({{"COMPANY_ACRONYM", "Muster GmbH"},
                                            {"COUNTRY_CODEISO2", "AT"},
                                            {"COMPANY_PHONE", "01 234"},
                                            {"COMPANY_EMAIL", "office@muster.at"},
                                            {"COMPANY_WEBSITE", "muster.at"},
                                            {"COMPANY_LEGALFORM", "Muster GmbH"},
                                            {"COMPANY_PRINCIPALOFFICE", "Wien"},
                                            {"COMPANY_REGISTER_COURT", "HG Wien"},
                                            {"COMPANY_REGISTER_NUMBER", "FN 12345a"}});
        RowSet& rows = TCompanies::GetInstance().ClientDataSet();
        QTEST(rows.AsString("COMPANY_CONTACTPRINTABLE"), "contact");
        QTEST(rows.AsString("COMPANY_REGISTERPRINTABLE"), "registerText");

        TAccounts& accounts = TAccounts::GetInstance();
        // Filled by hand because AddAccount sets neither IBAN nor BIC.
        accounts.AppendRecord();
        RowSet& account = accounts.ClientDataSet();
        const QString id = account.AsString("ACCOUNT_ID");
        account.SetValue("COMPANY_ID", company);
        account.SetValue("ACCOUNT_BANKNAME", "Musterbank");
        account.SetValue("ACCOUNT_IBAN", "AT001234567890123456");
        account.SetValue("ACCOUNT_BIC", "TESTATW1");
        QVERIFY(accounts.ExecuteSave());
        accounts.RefreshData(false); // the holder's name comes with the list
        // The refresh reads the list anew, so the row has to be found again by its identifier.
        QVERIFY(account.Locate("ACCOUNT_ID", id));
        QTEST(account.AsString("ACCOUNT_PRINTABLE"), "account");
    }

    void printSwitches() {
        // In a fresh database all five switches are on.
        QVERIFY(TCompanies::PrintCompanyAddressFooter());
        QVERIFY(TCompanies::PrintContactFooter());
        QVERIFY(TCompanies::PrintContactHeaderRight());
        QVERIFY(TCompanies::PrintRegisterFooter());
        QVERIFY(TAccounts::PrintAccountPositionFooter());
        // Reads the table over a connection of its own, which shows that the TRUE is really stored
        // and not just assumed by the function.
        TestConnection db(f->databaseFile);
        QCOMPARE(db.Value("SELECT SETTING_VALUE FROM SYSTEM_SETTING WHERE SETTING_KEY = "
                          "'INVOICE_PRINT_CONTACT_HEADER_RIGHT'")
                     .toString(),
                 QStringLiteral("TRUE"));
        SetSwitch("INVOICE_PRINT_CONTACT_HEADER_RIGHT", "FALSE");
        SetSwitch("INVOICE_PRINT_ACCOUNT_POSITION_FOOTER", "true"); // only "TRUE" counts
        QVERIFY(!TCompanies::PrintContactHeaderRight());
        QVERIFY(!TAccounts::PrintAccountPositionFooter());
        // A switch that was not touched keeps its value.
        QVERIFY(TCompanies::PrintRegisterFooter());
    }

    void newCompanyDefaults() {
        // A second user with a password is created and logged in, so that the owner proposed below
        // can be told apart from UserId.
        AddUser("6E2C1F7D-0B1C-4D8F-9A2B-3C4D5E6F7081", "bert", "bert@example.at", "Birne-2");
        QVERIFY(TAuthentication::GetInstance().Login("bert", "Birne-2"));
        TCompanies& companies = TCompanies::GetInstance();
        companies.AppendRecord();
        RowSet& rows = companies.ClientDataSet();
        QCOMPARE(rows.AsString("COMPANY_ID").size(), 36);
        QCOMPARE(rows.AsString("COMPANY_SALUTATION"), QStringLiteral("Firma"));
        QCOMPARE(rows.AsInteger("COMPANY_ACTIVE"), 1);
        QCOMPARE(rows.AsInteger("COMPANY_ISDEFAULT"), 0);
        QCOMPARE(rows.AsString("AUTHENTICATION_ID"), QStringLiteral("6E2C1F7D-0B1C-4D8F-9A2B-3C4D5E6F7081"));
        QCOMPARE(rows.AsString("COUNTRY_CODEISO2"), QStringLiteral("AT"));
        // The row was never saved. It has to go, as the list outlives this test.
        rows.Cancel();
    }

    void firstAccountOfACompanyIsItsDefault() {
        const QString a = AddCompany({{"COMPANY_ACRONYM", "A"}});
        const QString b = AddCompany({{"COMPANY_ACRONYM", "B"}});
        TAccounts& accounts = TAccounts::GetInstance();
        // Proposed on the new row of an empty list already.
        accounts.AppendRecord();
        QCOMPARE(accounts.ClientDataSet().AsInteger("ACCOUNT_ISDEFAULT"), 1);
        // Drops the trial row, so that a1 is really the first account to be saved.
        accounts.ClientDataSet().Cancel();

        QVERIFY(!AddAccount(a, "a1").isEmpty());
        QVERIFY(!AddAccount(a, "a2").isEmpty());
        // a1 got the mark as the first account, a2 was added without taking it over.
        QCOMPARE(Defaults(a), QStringLiteral("a1"));
        // The list is not empty any more, but b has no account yet.
        QVERIFY(!AddAccount(b, "b1").isEmpty());
        QCOMPARE(Defaults(b), QStringLiteral("b1"));
        // Marking another one moves the company's default, and only that company's.
        QVERIFY(!AddAccount(a, "a3", true).isEmpty());
        // Saving a3 with the mark took it from a1; two marks would read "a1,a3" in some order.
        QCOMPARE(Defaults(a), QStringLiteral("a3"));
        QCOMPARE(Defaults(b), QStringLiteral("b1"));
        RowSet& rows = accounts.ClientDataSet();
        QVERIFY(rows.Locate("ACCOUNT_BANKNAME", "a1"));
        QCOMPARE(rows.AsInteger("ACCOUNT_ISDEFAULT"), 0); // the list shows the cleared mark
        // The default also moves when an existing row is marked, not only when a new one is added.
        QVERIFY(rows.SetValue("ACCOUNT_ISDEFAULT", 1));
        QVERIFY(accounts.ExecuteSave());
        QCOMPARE(Defaults(a), QStringLiteral("a1"));
        QCOMPARE(Defaults(b), QStringLiteral("b1"));
    }

    void savedIsAnnounced() {
        SavedLog log;
        // Declared after the log, so it is destroyed first and the registry never keeps a pointer
        // to a dead receiver.
        TObserverRegistration<TCompanies, IObservationReceiverSaved<TCompanies>> registration(
            GetRegistry<CompanySavedObserver>(), &log);
        QVERIFY(!AddCompany({{"COMPANY_ACRONYM", "A"}}).isEmpty());
        QCOMPARE(log.count, 1);
        // The announcement carries no sender, so a receiver must not dereference it and has to get
        // the list through GetInstance().
        QCOMPARE(log.senders, QList<TCompanies*>{nullptr});
        // A save that fails is announced too.
        TCompanies& companies = TCompanies::GetInstance();
        companies.AppendRecord();
        companies.ClientDataSet().SetValue("AUTHENTICATION_ID", "NOBODY"); // no such user
        QVERIFY(!companies.ExecuteSave());
        QCOMPARE(log.count, 2);
        // The failure also reaches the user as a message, which the fixture's prompt collects.
        QVERIFY(!f->prompt.messages.isEmpty());
        // The refused row is still pending in the list and would be part of the next save.
        companies.ClientDataSet().CancelUpdates();
    }
};

QTEST_GUILESS_MAIN(TestCompanies)
#include "tst_companies.moc"
