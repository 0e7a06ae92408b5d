#include "tests/support/DatabaseFixture.h"
#include "tests/support/TestPaths.h"

class TestCliReferenceData : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    QString ini_, file_;
    int runs_ = 0;

    QStringList Args(QStringList words) const { return QStringList{QStringLiteral("-config"), ini_} + words; }
    QString Run(const QStringList& words, int expected = 0) {
        QString out, err;
        const int code = RunCli(Args(words), &out, &err);
        [&] {
            QVERIFY2(code == expected, qPrintable(QString::number(code) + ": " + err));
        }();
        return out;
    }
    // The rates as "value:name:default" in order.
    QString Rates() {
        QStringList rates;
        QStringList lines = Run({"taxrate", "list"}).split('\n', Qt::SkipEmptyParts);
        lines.removeFirst();
        for (const QString& line : lines) {
            const QStringList cells = line.split('\t');
            rates << cells[0] + ":" + cells[1] + ":" + cells[2];
        }
        return rates.join(',');
    }

private slots:
    void init() { QVERIFY(MakeCliDatabase(dir_.filePath(QString::number(++runs_)), &ini_, &file_)); }

    void installAddAndList() {
        Run({"taxrate", "install", "at"});
        QCOMPARE(Rates(), QStringLiteral("10.00:Ermäßigt:0,13.00:Zwischensatz:0,20.00:Normalsteuersatz:1"));
        // A rate an effort uses stays when another country's rates come in.
        {
            TestConnection c(file_);
            QCOMPARE(c.Exec("INSERT INTO DATA_CUSTOMER (CUSTOMER_ID, CUSTOMER_ACRONYM, CUSTOMER_ACTIVE, "
                            "COUNTRY_CODEISO2) VALUES ('C1', 'Huber', 1, 'AT'); INSERT INTO DATA_EFFORT (EFFORT_ID, "
                            "EFFORT_ACRONYM, TAXRATE_VALUE, CUSTOMER_ID) VALUES ('E1', 'Arbeit', 13.0, 'C1')"),
                     QString());
        }
        Run({"taxrate", "install", "DE"});
        QCOMPARE(Rates(), QStringLiteral("7.00:Ermäßigt:0,13.00:Zwischensatz:0,19.00:Normalsteuersatz:1"));

        const QString added = Run({"taxrate", "add", "5.5", "--name", "Sonder", "--default"});
        QVERIFY2(added.contains("TAXRATE_VALUE=5.50\n"), qPrintable(added));
        QVERIFY(added.contains("TAXRATE_LONGNAME=Sonder [5.5%]\n"));
        Run({"taxrate", "add", "100"});
        QCOMPARE(Rates(), QStringLiteral("5.50:Sonder:1,7.00:Ermäßigt:0,13.00:Zwischensatz:0,19.00:"
                                         "Normalsteuersatz:0,100.00:Neuer Steuersatz:0"));
    }

    void refusals_data() {
        QTest::addColumn<QStringList>("words");
        QTest::newRow("comma") << QStringList{"taxrate", "add", "5,5"};
        QTest::newRow("three decimals") << QStringList{"taxrate", "add", "5.555"};
        QTest::newRow("negative") << QStringList{"taxrate", "add", "-1"};
        QTest::newRow("present") << QStringList{"taxrate", "add", "20"};
        QTest::newRow("empty name") << QStringList{"taxrate", "add", "8", "--name", ""};
        QTest::newRow("country without rates") << QStringList{"taxrate", "install", "AQ"};
        QTest::newRow("unknown country") << QStringList{"country", "default", "XX"};
        QTest::newRow("empty country") << QStringList{"country", "default", ""};
    }
    void refusals() {
        QFETCH(QStringList, words);
        Run({"taxrate", "install", "AT"});
        const QString before = Rates();
        QString out, err;
        QCOMPARE(RunCli(Args(words), &out, &err), 2);
        QVERIFY(!err.isEmpty());
        QCOMPARE(Rates(), before);
    }

    void defaultCountry() {
        QCOMPARE(Run({"country", "default"}), QStringLiteral("COUNTRY_CODEISO2=AT\nCOUNTRYNAME_ACRONYM=Österreich\n"));
        QCOMPARE(Run({"country", "default", "ch"}),
                 QStringLiteral("COUNTRY_CODEISO2=CH\nCOUNTRYNAME_ACRONYM=Schweiz (Confoederatio Helvetica)\n"));
        TestConnection c(file_);
        QCOMPARE(
            c.Value("SELECT group_concat(COUNTRY_CODEISO2) FROM SYSTEM_COUNTRY WHERE COUNTRY_ISDEFAULT = 1").toString(),
            QStringLiteral("CH"));
    }
};

QTEST_GUILESS_MAIN(TestCliReferenceData)
#include "tst_cli_referencedata.moc"
