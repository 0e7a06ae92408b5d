#include "tests/support/DatabaseFixture.h"
#include "tests/support/TestPaths.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QLockFile>

namespace {
QByteArray Digest(const QString& path) {
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}
} // namespace

class TestCliDatabase : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    QString ini_, file_;
    int runs_ = 0; // a folder of its own for every run, also of every data row

    QStringList Args(QStringList words) const { return QStringList{QStringLiteral("-config"), ini_} + words; }

    QString Folder() const { return QFileInfo(file_).absolutePath(); }
    QStringList Files() const { return QDir(Folder()).entryList(QDir::Files | QDir::Hidden, QDir::Name); }

    // A version-16 database with data at the configured path.
    void MakeVersion16() {
        {
            TestConnection c(file_);
            QCOMPARE(c.RunScript("DDL_16"), QString());
            QCOMPARE(c.RunFile(FixturePath("v16_data.sql")), QString());
        }
        QCOMPARE(RunCli(Args({"settings", "set", "DatabaseFilename", file_})), 0);
    }

private slots:
    void init() {
        const QString folder = dir_.filePath(QStringLiteral("%1-%2").arg(QTest::currentTestFunction()).arg(++runs_));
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
        QVERIFY2(out.contains("Version: 26\n"), qPrintable(out + err));
        QVERIFY(out.contains("SYSTEM_COUNTRY\t252\n"));
        QVERIFY(out.contains("SYSTEM_CURRENCY\t157\n"));
        QCOMPARE(out.count(QLatin1Char('\t')), 43);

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
            // Concluded but never printed: no due date was stamped.
            QCOMPARE(
                c.Exec("UPDATE DATA_INVOICE SET INVOICE_DATEDESIREDRESPITE = NULL WHERE INVOICE_NUMBER IS NOT NULL"),
                QString());
        }
        QCOMPARE(RunCli(Args({"settings", "set", "DatabaseFilename", file_})), 0);
        QString out, err;
        QCOMPARE(RunCli(Args({"db", "upgrade"}), &out, &err), 0);
        QVERIFY2(out.contains("Version 17") && out.contains("Version 18") && out.contains("Version 19") &&
                     out.contains("Version 20") && out.contains("Version 21") && out.contains("Version 22") &&
                     out.contains("Version 25") && out.contains("Version 26"),
                 qPrintable(out + err));
        QVERIFY(out.contains("Datenbank auf Version 26"));
        QVERIFY(err.contains("zweierlei Arten")); // the notice of step 17
        // The invoices concluded before version 21 got their documents, in one whole chain.
        {
            TestConnection c(file_);
            QVERIFY(c.Value("SELECT COUNT(*) FROM DATA_INVOICE WHERE INVOICE_NUMBER IS NOT NULL").toInt() > 0);
            QCOMPARE(c.Value("SELECT COUNT(*) FROM DATA_INVOICE WHERE INVOICE_NUMBER IS NOT NULL AND INVOICE_ID NOT "
                             "IN (SELECT INVOICE_ID FROM DATA_INVOICEDOCUMENT)")
                         .toInt(),
                     0);
            // Version 22: the due date follows from the invoice date and the payment term, the tax
            // treatment from the flags; the initial texts and unit names are spelt right.
            QCOMPARE(c.Value("SELECT INVOICE_DATEDESIREDRESPITE FROM DATA_INVOICE WHERE INVOICE_NUMBER = '0000000042'")
                         .toString(),
                     QStringLiteral("2021-04-14 00:00:00"));
            QCOMPARE(c.Value("SELECT GROUP_CONCAT(COALESCE(INVOICE_TAX_TREATMENT, '-'), ',') FROM ( SELECT "
                             "INVOICE_TAX_TREATMENT FROM DATA_INVOICE ORDER BY INVOICE_ID )")
                         .toString(),
                     QStringLiteral("domestic,ic-supply,-"));
            QCOMPARE(c.Value("SELECT SETTING_VALUE FROM SYSTEM_SETTING WHERE SETTING_KEY = "
                             "'INVOICE_TEXT_TAXFREE_DELIVERY'")
                         .toString(),
                     QStringLiteral("Steuerfreie innergemeinschaftliche Lieferung"));
            QCOMPARE(
                c.Value("SELECT COUNT(*) FROM SYSTEM_UNITNAME WHERE UNITNAME_ABBREVIATION IN ('std.', 'stk.')").toInt(),
                0);
            // Version 24: each paid invoice became one payment of its payable amount on its date.
            const int paid = c.Value("SELECT COUNT(*) FROM DATA_INVOICE WHERE INVOICE_NUMBER IS NOT NULL AND "
                                     "INVOICE_DATEPAYMENT IS NOT NULL")
                                 .toInt();
            QVERIFY(paid > 0);
            QCOMPARE(c.Value("SELECT COUNT(*) FROM DATA_PAYMENT AS P JOIN DATA_INVOICE AS I ON I.INVOICE_ID = "
                             "P.INVOICE_ID JOIN DATA_INVOICEDOCUMENT AS D ON D.INVOICE_ID = I.INVOICE_ID WHERE "
                             "P.PAYMENT_DATE = I.INVOICE_DATEPAYMENT AND P.PAYMENT_AMOUNT = D.DOCUMENT_PAYABLE")
                         .toInt(),
                     paid);
            QCOMPARE(c.Count("DATA_PAYMENT"), paid);
            // Version 23: currencies are named in both languages, the colour marks have names.
            QCOMPARE(c.Value("SELECT GROUP_CONCAT(CURRENCYNAME_ACRONYM, '|') FROM ( SELECT CURRENCYNAME_ACRONYM FROM "
                             "SYSTEM_CURRENCYNAME WHERE CURRENCY_ID = 'EUR' ORDER BY LANGUAGE_CODE )")
                         .toString(),
                     QStringLiteral("Euro|Euro"));
            QCOMPARE(c.Value("SELECT COUNT(*) FROM SYSTEM_INVOICESTATE WHERE INVOICESTATE_DESCRIPTION LIKE '%Rechung%' "
                             "OR INVOICESTATE_DESCRIPTION LIKE '%Zahlungserinngerung%'")
                         .toInt(),
                     0);
            QVERIFY(c.Value("SELECT MASTER_HEADER FROM SYSTEM_MASTER WHERE MASTER_ID = 'INVOICE'")
                        .toString()
                        .endsWith(QStringLiteral("in Rechnung.")));
            QCOMPARE(c.Value("SELECT JOURNALTYPENAME_TEXT FROM SYSTEM_JOURNALTYPENAME WHERE JOURNALTYPE_ID = "
                             "'48DE50D4-AB77-4528-A41B-2FEDFDD6D078' AND LANGUAGE_CODE = 'DE'")
                         .toString(),
                     QStringLiteral("Markierung grün"));
        }
        QCOMPARE(RunCli(Args({"invoice", "verify", "--all"}), &out, &err), 0);
        QCOMPARE(out.trimmed(), QStringLiteral("OK"));
        QCOMPARE(RunCli(Args({"db", "upgrade"}), &out, &err), 0);
        QVERIFY(!out.contains("Aktualisierung"));
    }

    void errorsGoToStandardError() {
        QString out, err;
        QCOMPARE(RunCli(Args({"settings", "set", "DatabaseFilename", file_})), 0);
        QVERIFY(RunCli(Args({"db", "info"}), &out, &err) != 0); // missing file
        QVERIFY2(err.contains(QDir::toNativeSeparators(file_)) && err.contains("nicht vorhanden"), qPrintable(err));
        QVERIFY(!QFile::exists(file_));

        QCOMPARE(RunCli(Args({"db", "create"}), &out, &err), 0);
        {
            TestConnection c(file_);
            c.Exec("UPDATE SYSTEM_VERSION SET VERSION_ID = 27");
        }
        QVERIFY(RunCli(Args({"db", "upgrade"}), &out, &err) != 0);
        QVERIFY(err.contains("neuer als das Programm"));
        QCOMPARE(RunCli(Args({"db", "frobnicate"}), &out, &err), 2);
    }

    void infoOnlyReads_data() {
        QTest::addColumn<int>("version");
        QTest::newRow("older version") << 16;
        QTest::newRow("current, write-ahead log") << 26;
    }

    void infoOnlyReads() {
        QFETCH(int, version);
        MakeVersion16();
        if (version == 26)
            QCOMPARE(RunCli(Args({"db", "upgrade"})), 0);
        const QByteArray before = Digest(file_);
        const QStringList files = Files();
        QString out, err;
        QCOMPARE(RunCli(Args({"db", "info"}), &out, &err), 0);
        QVERIFY2(out.contains(QStringLiteral("Version: %1\n").arg(version)), qPrintable(out + err));
        QVERIFY(out.contains("DATA_CUSTOMER\t"));
        QVERIFY(!out.contains("DATA_CUSTOMER\t0\n"));
        QCOMPARE(Digest(file_), before);
        QCOMPARE(Files(), files); // no backup, no lock, no log left behind
    }

    void backupRefusesWhatIsNoDatabaseOfTheProgram_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("sql");
        QTest::newRow("empty file") << QByteArray() << QString();
        QTest::newRow("text file") << QByteArray("Rechnung 1\n") << QString();
        QTest::newRow("other database") << QByteArray() << "CREATE TABLE KUNDEN (NAME TEXT)";
        QTest::newRow("newer version") << QByteArray()
                                       << "CREATE TABLE SYSTEM_VERSION (VERSION_ID INTEGER, VERSION_DATE TEXT); "
                                          "INSERT INTO SYSTEM_VERSION VALUES (99, NULL)";
    }

    void backupRefusesWhatIsNoDatabaseOfTheProgram() {
        QFETCH(QByteArray, content);
        QFETCH(QString, sql);
        {
            QFile file(file_);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        if (!sql.isEmpty()) {
            TestConnection c(file_);
            QCOMPARE(c.Exec(sql), QString());
        }
        QCOMPARE(RunCli(Args({"settings", "set", "DatabaseFilename", file_})), 0);
        const QStringList files = Files();
        QString out, err;
        QCOMPARE(RunCli(Args({"db", "backup"}), &out, &err), 2);
        QVERIFY2(err.contains(QDir::toNativeSeparators(file_)), qPrintable(err));
        QCOMPARE(Files(), files);
        // Nor does it report a version it does not have.
        if (!sql.contains(QStringLiteral("99"))) {
            QCOMPARE(RunCli(Args({"db", "info"}), &out, &err), 2);
            QVERIFY2(err.contains(QDir::toNativeSeparators(file_)), qPrintable(err));
        }
    }

    // A lock left empty by a process killed while making it is taken over once it has stayed
    // empty a while; a fresh one is respected.
    void staleEmptyLockIsTakenOver() {
        QCOMPARE(RunCli(Args({"db", "create", file_})), 0);
        const QString lock = TDatabase::LockFileOf(file_);
        QString out, err;
        {
            QFile empty(lock);
            QVERIFY(empty.open(QIODevice::WriteOnly));
        }
        QCOMPARE(RunCli(Args({"db", "backup"}), &out, &err), 2);
        QVERIFY2(err.contains("anderen Vorgang"), qPrintable(err));
        {
            QFile empty(lock);
            QVERIFY(empty.open(QIODevice::ReadWrite));
            QVERIFY(empty.setFileTime(QDateTime::currentDateTime().addSecs(-60), QFileDevice::FileModificationTime));
        }
        QCOMPARE(RunCli(Args({"db", "backup"}), &out, &err), 0);
        QVERIFY(!QFile::exists(lock));
    }

    void oneRebuildAtATime() {
        MakeVersion16();
        const QByteArray before = Digest(file_);
        QString out, err;
        {
            QLockFile other(TDatabase::LockFileOf(file_));
            QVERIFY(other.tryLock(0));
            QCOMPARE(RunCli(Args({"db", "upgrade"}), &out, &err), 2);
            QVERIFY2(err.contains("anderen Vorgang"), qPrintable(err));
            QCOMPARE(RunCli(Args({"db", "backup"}), &out, &err), 2);
            QVERIFY2(err.contains("anderen Vorgang"), qPrintable(err));
            QCOMPARE(RunCli(Args({"db", "create"}), &out, &err), 2);
            QCOMPARE(Digest(file_), before);
            QVERIFY(QDir(Folder()).entryList({"BRIVANO_BACKUP_*"}).isEmpty());
        }
        QCOMPARE(RunCli(Args({"db", "upgrade"}), &out, &err), 0);
        QVERIFY(out.contains("Datenbank auf Version 26"));
    }

    void createStoresThePathOnlyWhenMade_data() {
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("settingsWritable");
        QTest::addColumn<QString>("message");
        // A regular file where a folder would have to be stands for any place that cannot be
        // written, also for the superuser.
        QTest::newRow("database cannot be made") << "blocked/Database/NEU.db3" << true << "NEU.db3";
        QTest::newRow("path cannot be stored") << "Database/NEU.db3" << false << "Einstellungen";
    }

    void createStoresThePathOnlyWhenMade() {
        QFETCH(QString, target);
        QFETCH(bool, settingsWritable);
        QFETCH(QString, message);
        const QString root = QFileInfo(ini_).absolutePath();
        {
            QFile blocker(root + "/blocked");
            QVERIFY(blocker.open(QIODevice::WriteOnly));
        }
        if (!settingsWritable)
            ini_ = root + "/blocked/settings.ini";
        else
            QCOMPARE(RunCli(Args({"settings", "set", "DatabaseFilename", file_})), 0);
        QString out, err;
        QCOMPARE(RunCli(Args({"db", "create", root + "/" + target}), &out, &err), 2);
        QVERIFY2(err.contains(message), qPrintable(err));
        if (settingsWritable) {
            QCOMPARE(RunCli(Args({"settings", "get", "DatabaseFilename"}), &out), 0);
            QCOMPARE(out.trimmed(), file_);
        }
    }
};

QTEST_GUILESS_MAIN(TestCliDatabase)
#include "tst_cli_database.moc"
