/*
 * Checks which statements the database accepts, refuses or carries on into dependent rows, by
 * running raw SQL against a private copy of one prepared database. The data is built once: the
 * DDL_16 script and the sample rows are loaded, TDatabase opens and closes the file, and the
 * result is kept as a template. Before each test the template is copied to a new fixture's path
 * and opened through a plain connection, so a test may delete freely without affecting the next.
 * The expected row counts depend on the sample data.
 */
#include "tests/support/DatabaseFixture.h"

namespace {
const char* Invoice1 = "E1000000-1234-4567-89AB-CDEF00000001";
const char* CostCentreMain = "CC000000-1111-4222-8333-444455556666";
const char* Customer2 = "D1000000-AAAA-4BBB-8CCC-DDDDEEEEFFF2";
} // namespace

// The rules the schema itself enforces, on a current database holding the sample business data.
class TestSchema : public QObject {
    Q_OBJECT

    QTemporaryDir templateDir_;
    // Points into templateDir_, whose destructor removes the folder, so the path is good for the
    // lifetime of the test object.
    QString template_;
    std::unique_ptr<DatabaseFixture> f;
    std::unique_ptr<TestConnection> c;

    // Success is turned into a text that holds none of the searched words, so a statement that
    // unexpectedly works fails the contains() check.
    QString Fails(const QString& sql) {
        const QString error = c->Exec(sql);
        return error.isEmpty() ? QStringLiteral("(no error)") : error;
    }

private slots:
    void initTestCase() {
        DatabaseFixture setup;
        {
            // The inner block ends this connection before TDatabase opens the same file.
            TestConnection old(setup.databaseFile);
            QCOMPARE(old.RunScript("DDL_16"), QString());
            QCOMPARE(old.RunFile(FixturePath("v16_data.sql")), QString());
        }
        QVERIFY(TDatabase::Connect());
        TDatabase::GetInstance().Disconnect();
        // Copied after Disconnect(), so the template is taken from a file that TDatabase no longer
        // has open.
        template_ = templateDir_.filePath("current.db3");
        QVERIFY(QFile::copy(setup.databaseFile, template_));
    }

    void init() {
        f = std::make_unique<DatabaseFixture>();
        // QFile::copy never overwrites: with a file already at the target it returns false, so the
        // path is cleared first.
        QFile::remove(f->databaseFile);
        QVERIFY(QFile::copy(template_, f->databaseFile));
        // The copy takes over the permissions of its source; setting them here keeps the file
        // writable for the tests.
        QFile::setPermissions(f->databaseFile, QFile::ReadOwner | QFile::WriteOwner);
        c = std::make_unique<TestConnection>(f->databaseFile);
    }

    void cleanup() {
        // The connection goes before the fixture whose database file it uses.
        c.reset();
        f.reset();
    }

    void templateNetFlagAcceptsNull() {
        QCOMPARE(c->Count("DATA_EFFORTTEMPLATE WHERE EFFORTTEMPLATE_PRICEISNET IS NULL"), 1);
    }

    void taxRates() {
        // An article's rate cannot be deleted: the key says SET NULL, the column says NOT NULL.
        QCOMPARE(c->Exec("INSERT INTO USER_TAXRATE (TAXRATE_VALUE, TAXRATE_ACRONYM, TAXRATE_ISDEFAULT) VALUES (5.0, "
                         "'Fünf', 0); UPDATE DATA_ARTICLE SET TAXRATE_VALUE = 5.0"),
                 QString());
        // The UPDATE above has no WHERE, so the articles all hold 5.0 and the delete must touch
        // them.
        QVERIFY(Fails("DELETE FROM USER_TAXRATE WHERE TAXRATE_VALUE = 5.0").contains("NOT NULL"));
        // An effort's rate cannot be deleted either.
        QVERIFY(Fails("DELETE FROM USER_TAXRATE WHERE TAXRATE_VALUE = 0.0").contains("FOREIGN KEY"));
        // Changing a percentage follows into every effort, article and template using it.
        QCOMPARE(c->Exec("UPDATE USER_TAXRATE SET TAXRATE_VALUE = 21.0 WHERE TAXRATE_VALUE = 20.0"), QString());
        QCOMPARE(c->Count("DATA_EFFORT WHERE TAXRATE_VALUE = 20.0"), 0);
        QCOMPARE(c->Count("DATA_EFFORT WHERE TAXRATE_VALUE = 21.0"), 2);
        QCOMPARE(c->Count("DATA_EFFORTTEMPLATE WHERE TAXRATE_VALUE = 21.0"), 1);
        // Works because the refused delete above left the 5.0 row in place; the article count of 1
        // shows the change arriving there.
        QCOMPARE(c->Exec("UPDATE USER_TAXRATE SET TAXRATE_VALUE = 6.0 WHERE TAXRATE_VALUE = 5.0"), QString());
        QCOMPARE(c->Count("DATA_ARTICLE WHERE TAXRATE_VALUE = 6.0"), 1);
        // One row per percentage, and per percentage and country among the proposals.
        QVERIFY(Fails("INSERT INTO USER_TAXRATE (TAXRATE_VALUE, TAXRATE_ACRONYM, TAXRATE_ISDEFAULT) VALUES (13.0, "
                      "'doppelt', 0)")
                    .contains("UNIQUE"));
        const QString proposal = "INSERT INTO SETUP_TAXRATE (TAXRATE_VALUE, TAXRATE_ACRONYM, TAXRATE_ISDEFAULT, "
                                 "COUNTRY_CODEISO2) VALUES (20.0, 'Normal', 1, 'AT')";
        // The same insert runs twice: the first must succeed, so that the second can fail only
        // through the row just added.
        QCOMPARE(c->Exec(proposal), QString());
        QVERIFY(Fails(proposal).contains("UNIQUE"));
    }

    void costCentres() {
        const QString unused = QStringLiteral("CC-UNUSED");
        // The SELECT borrows the company id from the sample company, and arg() with two values
        // fills both placeholders in one pass, leaving '{counter}' as it is.
        QCOMPARE(
            c->Exec(QStringLiteral("INSERT INTO USER_COSTCENTER (COSTCENTER_ID, COSTCENTER_CODE, "
                                   "COSTCENTER_INVOICENUMBERPATTERN, COSTCENTER_ACRONYM, COSTCENTER_RESETINTERVAL, "
                                   "COSTCENTER_ISDEFAULT, COMPANY_ID) SELECT '%1', '0001', '{counter}', 'Neu', 0, 0, "
                                   "COMPANY_ID FROM USER_COMPANY; "
                                   "INSERT INTO USER_INVOICECOUNTER (INVOICECOUNTER_READING, COSTCENTER_ID) "
                                   "VALUES (7, '%1'), (7, '%1'); UPDATE DATA_CUSTOMER SET COSTCENTER_ID = '%1' "
                                   "WHERE CUSTOMER_ID = '%2'")
                        .arg(unused, Customer2)),
            QString()); // duplicate counter rows are accepted
        // Deleting an unused centre has two effects: its two counter rows disappear, while the
        // customer stays and loses its reference. The main centre further down is still referenced
        // in a way that blocks the delete.
        QCOMPARE(c->Exec(QStringLiteral("DELETE FROM USER_COSTCENTER WHERE COSTCENTER_ID = '%1'").arg(unused)),
                 QString());
        QCOMPARE(c->Count(QStringLiteral("USER_INVOICECOUNTER WHERE COSTCENTER_ID = '%1'").arg(unused)), 0);
        QVERIFY(
            c->Value(QStringLiteral("SELECT COSTCENTER_ID FROM DATA_CUSTOMER WHERE CUSTOMER_ID = '%1'").arg(Customer2))
                .isNull());
        QVERIFY(Fails(QStringLiteral("DELETE FROM USER_COSTCENTER WHERE COSTCENTER_ID = '%1'").arg(CostCentreMain))
                    .contains("FOREIGN KEY"));
        QVERIFY(Fails("DELETE FROM USER_COMPANY").contains("FOREIGN KEY"));
    }

    void deletingAnInvoice() {
        // Both checks make sure there is something to lose; without them the zero counts after the
        // delete would prove nothing.
        QVERIFY(c->Count(QStringLiteral("DATA_PRINTOUT WHERE INVOICE_ID = '%1'").arg(Invoice1)) > 0);
        QVERIFY(c->Count(QStringLiteral("DATA_JOURNAL WHERE INVOICE_ID = '%1'").arg(Invoice1)) > 0);
        const qlonglong efforts = c->Count("DATA_EFFORT");
        const qlonglong unassigned = c->Count("DATA_EFFORT WHERE INVOICE_ID IS NULL");
        QCOMPARE(c->Exec(QStringLiteral("DELETE FROM DATA_INVOICE WHERE INVOICE_ID = '%1'").arg(Invoice1)), QString());
        QCOMPARE(c->Count(QStringLiteral("DATA_PRINTOUT WHERE INVOICE_ID = '%1'").arg(Invoice1)), 0);
        QCOMPARE(c->Count(QStringLiteral("DATA_JOURNAL WHERE INVOICE_ID = '%1'").arg(Invoice1)), 0);
        QCOMPARE(c->Count("DATA_EFFORT"), efforts);
        // The two efforts of this invoice survive and become unassigned: the total stays the same
        // while the unassigned count rises by 2.
        QCOMPARE(c->Count("DATA_EFFORT WHERE INVOICE_ID IS NULL"), unassigned + 2);
    }

    void deletingACompanyTakesItsAccounts() {
        QCOMPARE(
            c->Exec("INSERT INTO USER_COMPANY (COMPANY_ID, COMPANY_ACRONYM, COMPANY_ACTIVE, COMPANY_ISDEFAULT, "
                    "COUNTRY_CODEISO2, AUTHENTICATION_ID) SELECT 'C2', 'Zweitfirma', 1, 0, 'AT', AUTHENTICATION_ID "
                    "FROM USER_COMPANY; INSERT INTO USER_ACCOUNT (ACCOUNT_ID, ACCOUNT_BANKNAME, ACCOUNT_ACTIVE, "
                    "ACCOUNT_ISDEFAULT, COMPANY_ID) VALUES ('K2', 'Bank', 1, 0, 'C2')"),
            QString());
        // Unlike the sample company in costCentres, this one has nothing that blocks the delete,
        // so its account goes with it.
        QCOMPARE(c->Exec("DELETE FROM USER_COMPANY WHERE COMPANY_ID = 'C2'"), QString());
        QCOMPARE(c->Count("USER_ACCOUNT WHERE ACCOUNT_ID = 'K2'"), 0);
    }

    void countryLanguagesAcceptDuplicates() {
        QCOMPARE(c->Exec("INSERT INTO SYSTEM_COUNTRYLANGUAGE (COUNTRY_CODEISO2, LANGUAGE_CODE) VALUES ('AT', 'DE'), "
                         "('AT', 'DE')"),
                 QString());
    }

    void todaysTimestampIsAfterCurrentDate() {
        // Compares text: both sides start with the same YYYY-MM-DD, and the longer string sorts
        // after its own prefix. A timestamp at midnight today therefore counts as greater than
        // CURRENT_DATE, not equal to it.
        QCOMPARE(c->Value("SELECT date('now') || ' 00:00:00' > CURRENT_DATE").toInt(), 1);
    }
};

QTEST_GUILESS_MAIN(TestSchema)
#include "tst_schema.moc"
