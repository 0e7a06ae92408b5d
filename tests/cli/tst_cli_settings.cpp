#include "tests/support/TestPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

class TestCliSettings : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    QString ini_;

    QStringList Args(QStringList words) const { return QStringList{QStringLiteral("-config"), ini_} + words; }

private slots:
    void init() { ini_ = dir_.filePath(QStringLiteral("%1.ini").arg(QTest::currentTestFunction())); }

    // A full disk (here: a file-size limit the write runs into): the settings file stays as it
    // was and the command says it failed.
    void fullDiskKeepsTheFile() {
        QCOMPARE(RunCli(Args({"settings", "set", "DatabaseFilename", "/daten/brivano.db3"})), 0);
        QFile file(ini_);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray before = file.readAll();
        file.close();
        QProcess limited;
        limited.start(QStringLiteral("sh"),
                      {QStringLiteral("-c"), QStringLiteral("trap '' XFSZ; ulimit -f 2; exec \"$0\" \"$@\""),
                       QStringLiteral(BRIVANO_CLI_PATH), QStringLiteral("-config"), ini_, QStringLiteral("settings"),
                       QStringLiteral("set"), QStringLiteral("UpdateURL"),
                       QStringLiteral("http://example.at/") + QString(8000, QLatin1Char('a'))});
        QVERIFY(limited.waitForFinished(60000));
        QCOMPARE(limited.exitCode(), 2);
        QVERIFY2(limited.readAllStandardError().contains("nicht geschrieben"), "no failure reported");
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), before);
        const QString part = QFileInfo(ini_).fileName() + QStringLiteral(".part-*");
        QVERIFY(QDir(dir_.path()).entryList({part}, QDir::Files | QDir::Hidden).isEmpty());
        // A part left by a writer that was stopped goes with the next write; a running one's stays.
        const QString dead = ini_ + QStringLiteral(".part-999999999");
        const QString running = ini_ + QStringLiteral(".part-%1").arg(QCoreApplication::applicationPid());
        for (const QString& path : {dead, running}) {
            QFile left(path);
            QVERIFY(left.open(QIODevice::WriteOnly));
        }
        QCOMPARE(RunCli(Args({"settings", "set", "DatabasePort", "5432"})), 0);
        QVERIFY(!QFile::exists(dead));
        QVERIFY(QFile::exists(running));
        QFile::remove(running);
    }

    void getPrintsDefaultsAndStoredValues() {
        QString out;
        QCOMPARE(RunCli(Args({"settings", "get", "DatabasePort"}), &out), 0);
        QCOMPARE(out, QStringLiteral("3050\n"));
        QCOMPARE(RunCli(Args({"settings", "get", "AutologinEnabled"}), &out), 0);
        QCOMPARE(out, QStringLiteral("true\n"));

        QSettings(ini_, QSettings::IniFormat).setValue(QStringLiteral("Settings/AutologinEnabled"), 2);
        QCOMPARE(RunCli(Args({"settings", "get", "AutologinEnabled"}), &out), 0);
        QCOMPARE(out, QStringLiteral("false\n"));
    }

    void setWritesWithTheKeysType() {
        QString out, err;
        QCOMPARE(RunCli(Args({"settings", "set", "DatabasePort", "5432"})), 0);
        QCOMPARE(RunCli(Args({"settings", "set", "UpdateOnStartup", "false"})), 0);
        QCOMPARE(RunCli(Args({"settings", "set", "DatabasePassword", "geheim"})), 0);
        QSettings raw(ini_, QSettings::IniFormat);
        QCOMPARE(raw.value(QStringLiteral("Settings/DatabasePort")).toString(), QStringLiteral("5432"));
        QCOMPARE(raw.value(QStringLiteral("Settings/UpdateOnStartup")).toString(), QStringLiteral("0"));
        QVERIFY(raw.value(QStringLiteral("Settings/DatabasePassword")).toString() != QStringLiteral("geheim"));
        QCOMPARE(RunCli(Args({"settings", "get", "DatabasePassword"}), &out), 0);
        QCOMPARE(out, QStringLiteral("geheim\n"));

        QCOMPARE(RunCli(Args({"settings", "set", "DatabasePort", "viele"}), &out, &err), 2);
        QVERIFY(!err.isEmpty());
    }

    void requestKeys() {
        QString out;
        QCOMPARE(RunCli(Args({"settings", "get", "__REQUEST_CONCLUDE"}), &out), 0);
        QCOMPARE(out, QStringLiteral("true\n"));
        QCOMPARE(RunCli(Args({"settings", "set", "__REQUEST_CONCLUDE", "0"})), 0);
        QCOMPARE(RunCli(Args({"settings", "get", "__REQUEST_CONCLUDE"}), &out), 0);
        QCOMPARE(out, QStringLiteral("false\n"));
    }

    void setFailsWhenNothingIsWritten_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QStringList>("words");
        QTest::newRow("folder is a file")
            << "blocker/settings.ini" << QStringList{"settings", "set", "LanguageCode", "EN"};
        QTest::newRow("file is a folder") << "folder" << QStringList{"settings", "set", "LanguageCode", "EN"};
        QTest::newRow("request key") << "blocker/settings.ini"
                                     << QStringList{"settings", "set", "__REQUEST_CONCLUDE", "0"};
    }

    void setFailsWhenNothingIsWritten() {
        QFETCH(QString, path);
        QFETCH(QStringList, words);
        QFile blocker(dir_.filePath(QStringLiteral("blocker")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        QDir(dir_.path()).mkpath(QStringLiteral("folder"));
        ini_ = dir_.filePath(path);
        QString out, err;
        QCOMPARE(RunCli(Args(words), &out, &err), 2);
        QVERIFY2(err.contains(QStringLiteral("nicht gespeichert")), qPrintable(err));
        QVERIFY(err.contains(words[2]));
    }

    void unknownKeyIsAnError() {
        QString out, err;
        QCOMPARE(RunCli(Args({"settings", "get", "NoSuchKey"}), &out, &err), 2);
        QVERIFY(out.isEmpty());
        QVERIFY(err.contains(QStringLiteral("NoSuchKey")));
        QCOMPARE(RunCli(Args({"settings", "set", "NoSuchKey", "1"}), &out, &err), 2);
        QVERIFY(!QFile::exists(ini_));
    }
};

QTEST_GUILESS_MAIN(TestCliSettings)
#include "tst_cli_settings.moc"
