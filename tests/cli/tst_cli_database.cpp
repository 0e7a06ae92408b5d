#include "tests/support/DatabaseFixture.h"
#include "tests/support/TestPaths.h"

class TestCliDatabase : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    QString ini_, file_;

    QStringList Args(QStringList words) const { return QStringList{QStringLiteral("-config"), ini_} + words; }

private slots:
    void init() {
        const QString folder = dir_.filePath(QTest::currentTestFunction());
        QDir().mkpath(folder + "/Database");
        ini_ = folder + "/settings.ini";
        file_ = folder + "/Database/BRIVANO.db3";
        // No report server in these runs: a closed port fails at once.
        QCOMPARE(RunCli(Args({"settings", "set", "StatusReportURL", "http://127.0.0.1:9/status"})), 0);
    }

    void createInfoBackup() {
        QString out, err;
        QCOMPARE(RunCli(Args({"db", "create", file_}), &out, &err), 0);
        QVERIFY2(out.contains(file_), qPrintable(out + err));
        QCOMPARE(RunCli(Args({"settings", "get", "DatabaseFilename"}), &out), 0);
        QCOMPARE(out.trimmed(), file_);

        QCOMPARE(RunCli(Args({"db", "info"}), &out, &err), 0);
        QVERIFY2(out.contains("Version: 19\n"), qPrintable(out + err));
        QVERIFY(out.contains("SYSTEM_COUNTRY\t252\n"));
        QVERIFY(out.contains("SYSTEM_CURRENCY\t157\n"));
        QCOMPARE(out.count('\t'), 32);

        QCOMPARE(RunCli(Args({"db", "backup"}), &out, &err), 0);
        QVERIFY(QFile::exists(out.trimmed()));
        QVERIFY(QFileInfo(out.trimmed()).fileName().startsWith("BRIVANO_BACKUP_"));

        // A second create keeps the first file as a backup.
        QCOMPARE(RunCli(Args({"db", "create"}), &out, &err), 0);
        QVERIFY(out.contains("gesichert"));
        QCOMPARE(QDir(QFileInfo(file_).absolutePath()).entryList({"BRIVANO_BACKUP_*.db3"}).size(), 2);
    }

    void upgradePrintsEachStep() {
        {
            TestConnection c(file_);
            QCOMPARE(c.RunScript("DDL_16"), QString());
            QCOMPARE(c.RunFile(FixturePath("v16_data.sql")), QString());
        }
        QCOMPARE(RunCli(Args({"settings", "set", "DatabaseFilename", file_})), 0);
        QString out, err;
        QCOMPARE(RunCli(Args({"db", "upgrade"}), &out, &err), 0);
        QVERIFY2(out.contains("Version 17") && out.contains("Version 18") && out.contains("Version 19"),
                 qPrintable(out + err));
        QVERIFY(out.contains("Datenbank auf Version 19"));
        QVERIFY(err.contains("zweierlei Arten")); // the notice of step 17
        QCOMPARE(RunCli(Args({"db", "upgrade"}), &out, &err), 0);
        QVERIFY(!out.contains("Aktualisierung"));
    }

    void errorsGoToStandardError() {
        QString out, err;
        QCOMPARE(RunCli(Args({"settings", "set", "DatabaseFilename", file_})), 0);
        QVERIFY(RunCli(Args({"db", "info"}), &out, &err) != 0); // missing file
        QVERIFY(err.contains("TDatabase::Connect"));
        QVERIFY(!QFile::exists(file_));

        QCOMPARE(RunCli(Args({"db", "create"}), &out, &err), 0);
        {
            TestConnection c(file_);
            c.Exec("UPDATE SYSTEM_VERSION SET VERSION_ID = 20");
        }
        QVERIFY(RunCli(Args({"db", "upgrade"}), &out, &err) != 0);
        QVERIFY(err.contains("neuer als das Programm"));
        QCOMPARE(RunCli(Args({"db", "frobnicate"}), &out, &err), 2);
    }
};

QTEST_GUILESS_MAIN(TestCliDatabase)
#include "tst_cli_database.moc"
