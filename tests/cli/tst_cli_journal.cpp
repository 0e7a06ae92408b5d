#include "tests/support/DatabaseFixture.h"
#include "tests/support/TestPaths.h"

class TestCliJournal : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    QString ini_, file_;

    QStringList Args(QStringList words) const { return QStringList{QStringLiteral("-config"), ini_} + words; }

private slots:
    void initTestCase() {
        QVERIFY(MakeCliDatabase(dir_.path(), &ini_, &file_));
        TestConnection c(file_);
        QCOMPARE(c.Exec(R"SQL(
INSERT INTO USER_AUTHENTICATION (AUTHENTICATION_ID, AUTHENTICATION_ACRONYM, AUTHENTICATION_EMAIL,
  AUTHENTICATION_PASSWORD, ROLE_CODE) VALUES ('U1', 'anna', 'anna@example.at', '$argon2id$LOCKED', 'ADMIN');
INSERT INTO USER_COMPANY (COMPANY_ID, COMPANY_ACRONYM, COUNTRY_CODEISO2, AUTHENTICATION_ID)
  VALUES ('F1', 'Firma', 'AT', 'U1');
INSERT INTO USER_COSTCENTER (COSTCENTER_ID, COSTCENTER_ACRONYM, COSTCENTER_RESETINTERVAL, COMPANY_ID)
  VALUES ('K1', 'KS', 1, 'F1');
INSERT INTO DATA_CUSTOMER (CUSTOMER_ID, CUSTOMER_ACRONYM, CUSTOMER_CITY, CUSTOMER_ACTIVE, COUNTRY_CODEISO2)
  VALUES ('C1', 'Huber', 'Graz', 1, 'AT'), ('C2', 'Maier', NULL, 1, 'AT');
INSERT INTO DATA_INVOICE (INVOICE_ID, INVOICE_ACRONYM, INVOICE_NUMBER, CUSTOMER_ID, COSTCENTER_ID, CURRENCY_ID)
  VALUES ('I1', 'Fenster', 'RE-1', 'C1', 'K1', 'EUR'), ('I2', 'Türen', NULL, 'C2', 'K1', 'EUR');
INSERT INTO DATA_JOURNAL (JOURNAL_ID, JOURNAL_DATE, JOURNAL_NOTE, JOURNALTYPE_ID, AUTHENTICATION_ID, INVOICE_ID) VALUES
  ('J1', '2026-12-01 10:00:00', NULL, '51246136-7803-40DB-BD74-DF5ED0F092AC', 'U1', 'I1'),
  ('J2', '2026-12-02 10:00:00', 'Nummer	RE-1', '5552BBE4-509C-4BDE-A6B8-AF0FC878D047', 'U1', 'I1'),
  ('J3', '2026-12-03 10:00:00', NULL, '51246136-7803-40DB-BD74-DF5ED0F092AC', 'U1', 'I2');
)SQL"),
                 QString());
    }

    void lists_data() {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QStringList>("ids"); // JOURNAL notes or kinds, newest first
        QTest::newRow("all") << QStringList{} << QStringList{"I2", "I1", "I1"};
        QTest::newRow("one customer") << QStringList{"--customer", "C1"} << QStringList{"I1", "I1"};
        QTest::newRow("one invoice") << QStringList{"--invoice", "I2"} << QStringList{"I2"};
    }
    void lists() {
        QFETCH(QStringList, options);
        QFETCH(QStringList, ids);
        QString out, err;
        QCOMPARE(RunCli(Args(QStringList{"journal", "list"} + options), &out, &err), 0);
        QStringList lines = out.split('\n', Qt::SkipEmptyParts);
        const QStringList header = lines.takeFirst().split('\t');
        QCOMPARE(header.first(), QStringLiteral("JOURNAL_DATE"));
        const int invoice = header.indexOf("INVOICE_ID");
        QStringList found;
        for (const QString& line : lines) {
            const QStringList cells = line.split('\t');
            QCOMPARE(cells.size(), header.size()); // the tab in a note does not split it
            found << cells[invoice];
        }
        QCOMPARE(found, ids);
        if (options.isEmpty()) {
            QVERIFY(lines.first().contains("Die Rechnung wurde erstellt\t\tMaier\tTüren (I2)\tanna"));
            QVERIFY(lines[1].contains("Nummer RE-1"));
        }
    }

    void refusesBadArguments_data() {
        QTest::addColumn<QStringList>("words");
        QTest::newRow("empty id") << QStringList{"journal", "list", "--invoice", ""};
        QTest::newRow("unknown option") << QStringList{"journal", "list", "--user", "anna"};
        QTest::newRow("missing value") << QStringList{"journal", "list", "--customer"};
        QTest::newRow("no verb") << QStringList{"journal"};
    }
    void refusesBadArguments() {
        QFETCH(QStringList, words);
        QString out, err;
        QCOMPARE(RunCli(Args(words), &out, &err), 2);
        QVERIFY(out.isEmpty());
        QVERIFY(!err.isEmpty());
    }

    // What an invoice verb records is made by the user it names (else the first administrator),
    // and an entry without a user is listed all the same.
    void entriesOfTheCommandLineAreVisible() {
        QString out, err;
        QCOMPARE(RunCli(Args({"invoice", "pay", "I1", "--user", "nobody"}), &out, &err), 2);
        QVERIFY2(err.contains("Unbekannter Benutzer: nobody"), qPrintable(err));
        QCOMPARE(RunCli(Args({"invoice", "pay", "I1", "--user", "anna"}), &out, &err), 0);
        {
            TestConnection c(file_);
            QCOMPARE(c.Exec("INSERT INTO DATA_JOURNAL (JOURNAL_ID, JOURNAL_DATE, JOURNALTYPE_ID, INVOICE_ID) VALUES "
                            "('J9', '2026-11-30 10:00:00', '51246136-7803-40DB-BD74-DF5ED0F092AC', 'I1')"),
                     QString());
        }
        QCOMPARE(RunCli(Args({"journal", "list", "--invoice", "I1"}), &out, &err), 0);
        const QStringList lines = out.split('\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 1 + 4);
        QVERIFY2(lines[1].contains("\tPAYMENT\t") && lines[1].contains("\tanna\tI1\t"), qPrintable(out));
        QVERIFY2(lines[4].startsWith("2026-11-30") && lines[4].contains("\t\tI1\t"), qPrintable(out));
    }
};

QTEST_GUILESS_MAIN(TestCliJournal)
#include "tst_cli_journal.moc"
