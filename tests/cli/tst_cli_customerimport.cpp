/*
 * Imports customers from CSV files with and without a mapping file and checks the printed count,
 * the messages and the table. The database is made once and shared, so imported rows stay for
 * later tests: importsAllOrNothing compares the whole table and has to run before the other
 * import.
 */
#include "tests/support/DatabaseFixture.h"
#include "tests/support/TestPaths.h"

class TestCliCustomerImport : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    QString ini_, file_;

    QString Write(const QString& name, const QByteArray& bytes) {
        const QString path = dir_.filePath(name);
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        // The data is complete on disk when the function returns, because the destructor of QFile
        // closes the file.
        file.write(bytes);
        return path;
    }
    QString Customers() {
        TestConnection c(file_);
        // group_concat over no rows gives NULL; IFNULL turns it into an empty text that can be
        // compared.
        return c
            .Value("SELECT IFNULL(group_concat(CUSTOMER_ACRONYM || '|' || CUSTOMER_ACTIVE || '|' || "
                   "COUNTRY_CODEISO2, ';'), '') FROM (SELECT * FROM DATA_CUSTOMER ORDER BY CUSTOMER_ACRONYM)")
            .toString();
    }

private slots:
    void initTestCase() { QVERIFY(MakeCliDatabase(dir_.path(), &ini_, &file_)); }

    void importsAllOrNothing() {
        // Each line names the target of one CSV column. The empty second line skips Ort, so Wien
        // and Graz are not imported.
        const QString mapping = Write("ImportCustomerFields.txt", "CUSTOMER_ACRONYM\n\nCUSTOMER_ACTIVE\n");
        const QString broken = Write("broken.csv", "Name;Ort;Aktiv\nMuster GmbH;Wien;1\nHuber KG;Graz;ja\n");
        QString out, err;
        QCOMPARE(RunCli({"-config", ini_, "customer", "import", broken, "--mapping", mapping, "--skip-first-line"},
                        &out, &err),
                 2);
        QCOMPARE(err.trimmed(), "Zeile 3, Spalte CUSTOMER_ACTIVE: \"ja\" ist keine ganze Zahl.");
        // The Muster row before the faulty one was valid and must not stay either.
        QCOMPARE(Customers(), QString());

        const QString good = Write("good.csv", "Name;Ort;Aktiv\nMuster GmbH;Wien;1\nHuber KG;Graz;0\n");
        QCOMPARE(RunCli({"-config", ini_, "customer", "import", good, "--mapping", mapping, "--skip-first-line"}, &out,
                        &err),
                 0);
        QCOMPARE(out.trimmed(), "2");
        // Neither file nor mapping gives a country, so AT is the default.
        QCOMPARE(Customers(), "Huber KG|0|AT;Muster GmbH|1|AT");
    }

    void withoutMappingTheTablesColumnsAreUsed() {
        // The table's own columns in their order, the cost centre last and empty.
        const QString file = Write("plain.csv", "C0000000-0000-4000-8000-000000000001,Plain AG,,,,,,,,,,1,,,DE,\n");
        QString out, err;
        QCOMPARE(RunCli({"-config", ini_, "customer", "import", file}, &out, &err), 0);
        QCOMPARE(out.trimmed(), "1");
        // Only a part is compared, because the customers of the test before are still there.
        QVERIFY(Customers().contains("Plain AG|1|DE"));
    }

    void refusesWrongCalls() {
        QString err;
        QCOMPARE(RunCli({"-config", ini_, "customer", "import"}, nullptr, &err), 2);
        QVERIFY(err.contains("customer import DATEI"));
        QCOMPARE(RunCli({"-config", ini_, "customer", "import", dir_.filePath("missing.csv")}, nullptr, &err), 2);
        QVERIFY(err.contains("missing.csv"));
    }
};

QTEST_GUILESS_MAIN(TestCliCustomerImport)
#include "tst_cli_customerimport.moc"
