/*
 * Runs the company and account commands and compares exit code, output and stored rows. Before
 * each run init makes a database in a new folder and inserts an administrator and an editor; Args
 * puts the matching settings file in front of the command words, which ties the call to that
 * database. Commands that have to succeed go through Ok, which returns their output as a map,
 * while refusals call RunCli directly to look at the code and the error text. Value reads the
 * tables over a connection that lives for one query.
 */
#include "tests/support/DatabaseFixture.h"
#include "tests/support/TestPaths.h"

namespace {
// The ids are fixed so that a test can tell which of the two users a company was recorded for.
const QString Anna = QStringLiteral("A0000000-0000-4000-8000-000000000001");
const QString Bert = QStringLiteral("B0000000-0000-4000-8000-000000000002");
// Written with blanks, it is the number that iban_data expects to be stored as
// AT611904300234573201.
const QString Goodiban = QStringLiteral("AT61 1904 3002 3457 3201");
} // namespace

class TestCliCompanies : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    QString ini_, file_;
    // Counts on through the whole run, because init also runs before each data row: the rows use
    // folders 1, 2, 3 and so on inside one temporary directory.
    int runs_ = 0;

    QStringList Args(QStringList words) const { return QStringList{QStringLiteral("-config"), ini_} + words; }
    QVariant Value(const QString& sql) {
        TestConnection c(file_);
        return c.Value(sql);
    }
    // The COLUMN=value lines of one record.
    static QMap<QString, QString> Record(const QString& out) {
        QMap<QString, QString> record;
        // Only the first equals sign separates: A=b=c gives the key A and the value b=c.
        for (const QString& line : out.split('\n', Qt::SkipEmptyParts))
            record.insert(line.section('=', 0, 0), line.section('=', 1));
        return record;
    }
    // Runs a command that must succeed and returns its record.
    QMap<QString, QString> Ok(const QStringList& words) {
        QString out, err;
        const int code = RunCli(Args(words), &out, &err);
        // QVERIFY2 leaves with a plain return, which a function with a result cannot contain, so
        // it sits in a lambda. After a failure Ok still goes on and returns whatever record the
        // output gives.
        [&] {
            QVERIFY2(code == 0, qPrintable(err));
        }();
        return Record(out);
    }

private slots:
    void init() {
        QVERIFY(MakeCliDatabase(dir_.filePath(QString::number(++runs_)), &ini_, &file_));
        TestConnection c(file_);
        // Exec returns an error text, and the empty string means that the insert worked.
        QCOMPARE(c.Exec(QStringLiteral("INSERT INTO USER_AUTHENTICATION (AUTHENTICATION_ID, AUTHENTICATION_ACRONYM, "
                                       "AUTHENTICATION_EMAIL, AUTHENTICATION_PASSWORD, ROLE_CODE) VALUES "
                                       "('%1', 'anna', 'anna@example.at', '$argon2id$LOCKED', 'ADMIN'), "
                                       "('%2', 'bert', 'bert@example.at', '$argon2id$LOCKED', 'EDITOR')")
                            .arg(Anna, Bert)),
                 QString());
    }

    void addThenList() {
        const auto added =
            Ok({"company", "add", "Muster GmbH", "--street", "Hauptstraße 1", "--zip", "1010", "--city", "Wien",
                "--country", "at", "--uid", "ATU12345678", "--email", "office@muster.at", "--phone", "01 234"});
        const QString id = added.value("COMPANY_ID");
        // 32 hexadecimal digits and 4 hyphens make the 36 characters of an id.
        QCOMPARE(id.size(), 36);
        const QString other = Ok({"company", "add", "Huber KG", "--user", "bert"}).value("COMPANY_ID");
        QString out, err;
        QCOMPARE(RunCli(Args({"company", "list"}), &out, &err), 0);
        QStringList lines = out.split('\n', Qt::SkipEmptyParts);
        // One header line and the two companies.
        QCOMPARE(lines.size(), 3);
        const QStringList header = lines.takeFirst().split('\t');
        QCOMPARE(header.first(), QStringLiteral("COMPANY_ID"));
        // Keyed by company id and then by column name, so the checks below depend neither on the
        // order of the rows nor on that of the columns after the first.
        QMap<QString, QMap<QString, QString>> rows;
        for (const QString& line : lines) {
            const QStringList cells = line.split('\t');
            // Has to hold before the loop, which uses the cell index for the header as well.
            QCOMPARE(cells.size(), header.size());
            for (int i = 0; i < cells.size(); ++i)
                rows[cells[0]][header[i]] = cells[i];
        }
        QCOMPARE(rows[id]["COMPANY_ACRONYM"], QStringLiteral("Muster GmbH"));
        QCOMPARE(rows[id]["COMPANY_CITY"], QStringLiteral("Wien"));
        // Typed as "at" above, so the code is stored in capitals.
        QCOMPARE(rows[id]["COUNTRY_CODEISO2"], QStringLiteral("AT"));
        QCOMPARE(rows[id]["COMPANY_UID"], QStringLiteral("ATU12345678"));
        QCOMPARE(rows[other]["COUNTRY_CODEISO2"], QStringLiteral("AT")); // the default country
        // The first active administrator records, unless a user is named.
        QCOMPARE(Value(QStringLiteral("SELECT AUTHENTICATION_ID FROM USER_COMPANY WHERE COMPANY_ID = '%1'").arg(id))
                     .toString(),
                 Anna);
        QCOMPARE(Value(QStringLiteral("SELECT AUTHENTICATION_ID FROM USER_COMPANY WHERE COMPANY_ID = '%1'").arg(other))
                     .toString(),
                 Bert);
    }

    void iban_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored"); // empty: refused
        QTest::newRow("with blanks, lower case") << "at61 1904 3002 3457 3201"
                                                 << "AT611904300234573201";
        // Letters inside the account part count as numbers in the check sum (W is 32), so WEST
        // must neither be refused nor dropped.
        QTest::newRow("letters in the account") << "GB82WEST12345698765432"
                                                << "GB82WEST12345698765432";
        // For the check the first four characters move to the end, letters become numbers and the
        // whole is taken modulo 97. AT61 leaves the required 1; with 62 in the same place the
        // remainder is 2.
        QTest::newRow("wrong check digits") << "AT62 1904 3002 3457 3201"
                                            << "";
        // The check digits 89 belong to the number ending in 00. The final 1 adds 1000000, which
        // is 27 modulo 97, so the remainder is 28 instead of 1.
        QTest::newRow("one digit changed") << "DE89 3704 0044 0532 0130 01"
                                           << "";
        QTest::newRow("too short") << "AT61 1904"
                                   << "";
        // Starts with digits where the two letters of the country are required.
        QTest::newRow("no country") << "6119043002345732011"
                                    << "";
    }
    void iban() {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        // The company has to exist, otherwise a refusal could come from the missing company and
        // not from the IBAN.
        Ok({"company", "add", "Muster GmbH"});
        QString out, err;
        const int code =
            RunCli(Args({"account", "add", "Muster GmbH", "--iban", typed, "--bic", "bkauatww"}), &out, &err);
        if (stored.isEmpty()) {
            // A refusal is exit code 2 with nothing on standard output, a message that names the
            // IBAN, and no row left behind.
            QCOMPARE(code, 2);
            QVERIFY(out.isEmpty());
            QVERIFY2(err.contains("IBAN"), qPrintable(err));
            QCOMPARE(Value("SELECT count(*) FROM USER_ACCOUNT").toInt(), 0);
            return;
        }
        QVERIFY2(code == 0, qPrintable(err));
        QCOMPARE(Record(out).value("ACCOUNT_IBAN"), stored);
        // The BIC was typed in small letters and is stored in capitals.
        QCOMPARE(Value("SELECT ACCOUNT_IBAN || ' ' || ACCOUNT_BIC FROM USER_ACCOUNT").toString(), stored + " BKAUATWW");
    }

    void defaultAccountPerCompany() {
        const QString a = Ok({"company", "add", "A"}).value("COMPANY_ID");
        const QString b = Ok({"company", "add", "B"}).value("COMPANY_ID");
        // The first account of a company becomes its default without being asked; the company is
        // found by its name here.
        QCOMPARE(Ok({"account", "add", "A", "--iban", Goodiban, "--bank", "a1"}).value("ACCOUNT_ISDEFAULT"), "1");
        // The id works in place of the name, also in small letters. The same IBAN is accepted
        // again, and a2 gets no mark because a1 has it.
        QCOMPARE(Ok({"account", "add", a.toLower(), "--iban", Goodiban, "--bank", "a2"}).value("ACCOUNT_ISDEFAULT"),
                 "0");
        // The mark is kept per company: b1 is the first account of B and becomes default although
        // A already has one.
        QCOMPARE(Ok({"account", "add", b, "--iban", Goodiban, "--bank", "b1"}).value("ACCOUNT_ISDEFAULT"), "1");
        QCOMPARE(
            Ok({"account", "add", "A", "--iban", Goodiban, "--bank", "a3", "--default"}).value("ACCOUNT_ISDEFAULT"),
            "1");
        // Of a1, a2, a3 and b1 only a3 and b1 may be left: --default has taken the mark from a1
        // and not touched company B. The inner ORDER BY sorts the names before they are joined.
        QCOMPARE(Value("SELECT group_concat(NAME) FROM (SELECT ACCOUNT_BANKNAME AS NAME FROM USER_ACCOUNT "
                       "WHERE ACCOUNT_ISDEFAULT = 1 ORDER BY NAME)")
                     .toString(),
                 QStringLiteral("a3,b1"));
    }

    void refusals_data() {
        QTest::addColumn<QStringList>("words");
        QTest::newRow("empty company name") << QStringList{"company", "add", ""};
        QTest::newRow("blank company name") << QStringList{"company", "add", "  "};
        QTest::newRow("unknown user") << QStringList{"company", "add", "X", "--user", "nobody"};
        QTest::newRow("system user") << QStringList{"company", "add", "X", "--user", "System"};
        QTest::newRow("unknown country") << QStringList{"company", "add", "X", "--country", "XX"};
        // An option with an empty value is an error, not the same as leaving the option out.
        QTest::newRow("empty option value") << QStringList{"company", "add", "X", "--city", ""};
        QTest::newRow("unknown option") << QStringList{"company", "add", "X", "--fax", "1"};
        QTest::newRow("list with extra words") << QStringList{"company", "list", "X"};
        QTest::newRow("unknown company") << QStringList{"account", "add", "Niemand", "--iban", Goodiban};
        QTest::newRow("empty company") << QStringList{"account", "add", "", "--iban", Goodiban};
        QTest::newRow("no IBAN") << QStringList{"account", "add", "Muster GmbH"};
        QTest::newRow("account, unknown user")
            << QStringList{"account", "add", "Muster GmbH", "--iban", Goodiban, "--user", "nobody"};
        QTest::newRow("no verb") << QStringList{"account"};
    }
    void refusals() {
        QFETCH(QStringList, words);
        // With this company in place the account rows fail for the reason in their name, and a
        // company count of 1 at the end shows that nothing was added.
        Ok({"company", "add", "Muster GmbH"});
        QString out, err;
        QCOMPARE(RunCli(Args(words), &out, &err), 2);
        QVERIFY(out.isEmpty());
        QVERIFY(!err.isEmpty());
        QCOMPARE(Value("SELECT count(*) FROM USER_COMPANY").toInt(), 1);
        QCOMPARE(Value("SELECT count(*) FROM USER_ACCOUNT").toInt(), 0);
    }

    void noAdministrator() {
        {
            // The inner block closes this connection before the program opens the same file.
            TestConnection c(file_);
            QCOMPARE(c.Exec("UPDATE USER_AUTHENTICATION SET AUTHENTICATION_ACTIVE = 0 WHERE ROLE_CODE = 'ADMIN'"),
                     QString());
        }
        QString out, err;
        QCOMPARE(RunCli(Args({"company", "add", "X"}), &out, &err), 2);
        QVERIFY(err.contains("Administrator"));
        QCOMPARE(RunCli(Args({"company", "add", "X", "--user", "anna"}), &out, &err), 2); // deactivated
        QCOMPARE(Value("SELECT count(*) FROM USER_COMPANY").toInt(), 0);
        // A named active user still records.
        Ok({"company", "add", "X", "--user", "bert"});
        // Bert is an editor, so the update above left him active; his company is the only one
        // after two refused attempts.
        QCOMPARE(Value("SELECT count(*) FROM USER_COMPANY").toInt(), 1);
    }
};

QTEST_GUILESS_MAIN(TestCliCompanies)
#include "tst_cli_companies.moc"
