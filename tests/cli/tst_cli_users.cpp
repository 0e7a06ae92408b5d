#include "tests/support/DatabaseFixture.h"
#include "tests/support/TestPaths.h"
#include "users/Secrets.h"

class TestCliUsers : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    QString ini_, file_;
    int runs_ = 0;

    QStringList Args(QStringList words) const { return QStringList{QStringLiteral("-config"), ini_} + words; }
    QString List() {
        QString out, err;
        [&] {
            QCOMPARE(RunCli(Args({"user", "list"}), &out, &err), 0);
        }();
        return out;
    }
    QString Stored(const QString& name) {
        TestConnection c(file_);
        return c
            .Value(QStringLiteral("SELECT AUTHENTICATION_PASSWORD FROM USER_AUTHENTICATION "
                                  "WHERE AUTHENTICATION_ACRONYM = '%1'")
                       .arg(name))
            .toString();
    }

private slots:
    void init() { QVERIFY(MakeCliDatabase(dir_.filePath(QString::number(++runs_)), &ini_, &file_)); }

    void addThenList() {
        QString out, err;
        QCOMPARE(
            RunCli(Args({"user", "add", "anna", "anna@example.com", "--role", "ADMIN"}), &out, &err, "Apfel 123\n"), 0);
        QVERIFY2(out.contains("anna"), qPrintable(out + err));
        QCOMPARE(RunCli(Args({"user", "add", "bert", "bert@example.at", "--role", "EDITOR"}), &out, &err, "Birne-234"),
                 0);
        {
            TestConnection c(file_);
            c.Exec("UPDATE USER_AUTHENTICATION SET AUTHENTICATION_ACTIVE = 0 WHERE AUTHENTICATION_ACRONYM = 'bert'");
        }
        const QString list = List();
        QStringList lines = list.split('\n', Qt::SkipEmptyParts);
        lines.sort();
        QCOMPARE(lines,
                 (QStringList{"anna\tanna@example.com\tADMIN\taktiv", "bert\tbert@example.at\tEDITOR\tinaktiv"}));
        QVERIFY(Secrets::VerifyPassword(Stored("anna"), "Apfel 123"));
        QVERIFY(Secrets::VerifyPassword(Stored("bert"), "Birne-234"));
    }

    void passwd() {
        QCOMPARE(RunCli(Args({"user", "add", "anna", "anna@example.com", "--role", "ADMIN"}), nullptr, nullptr,
                        "alt und lang\n"),
                 0);
        QString out, err;
        QCOMPARE(RunCli(Args({"user", "passwd", "anna"}), &out, &err, "Neu und lang\n"), 0);
        QVERIFY(Secrets::VerifyPassword(Stored("anna"), "Neu und lang"));
        QVERIFY(!Secrets::VerifyPassword(Stored("anna"), "alt und lang"));

        const QString before = Stored("System");
        for (const QString name : {"emil", "System"}) {
            QCOMPARE(RunCli(Args({"user", "passwd", name}), &out, &err, "xxxxxxxx\n"), 2);
            QVERIFY2(err.contains("Benutzer nicht gefunden: " + name), qPrintable(err));
        }
        QCOMPARE(RunCli(Args({"user", "passwd", "anna"}), &out, &err, "\n"), 2);
        QVERIFY(err.contains("Kennwort darf nicht leer"));
        QVERIFY(Secrets::VerifyPassword(Stored("anna"), "Neu und lang"));
        QCOMPARE(Stored("System"), before);
    }

    void typedPasswordsAreAlwaysHashed_data() {
        QTest::addColumn<bool>("passwd");
        QTest::newRow("user add") << false;
        QTest::newRow("user passwd") << true;
    }

    void typedPasswordsAreAlwaysHashed() {
        QFETCH(bool, passwd);
        // A password that looks like a stored hash is a password like any other.
        const QString typed = Secrets::HashPassword("x");
        const QStringList add{"user", "add", "anna", "anna@example.com", "--role", "ADMIN"};
        QCOMPARE(RunCli(Args(add), nullptr, nullptr, (passwd ? QString("alt und lang") : typed).toUtf8() + "\n"), 0);
        if (passwd)
            QCOMPARE(RunCli(Args({"user", "passwd", "anna"}), nullptr, nullptr, typed.toUtf8() + "\n"), 0);
        QVERIFY(Stored("anna") != typed);
        QVERIFY(Secrets::VerifyPassword(Stored("anna"), typed));
        QVERIFY(!Secrets::VerifyPassword(Stored("anna"), "x"));
    }

    void passwordsMustBeUtf8() {
        QString out, err;
        // Latin-1 bytes are not UTF-8: refused, not turned into replacement characters.
        QCOMPARE(
            RunCli(Args({"user", "add", "anna", "anna@example.com", "--role", "ADMIN"}), &out, &err, "Gr\xfc\xdf\n"),
            2);
        QVERIFY2(err.contains("kein gültiger UTF-8-Text"), qPrintable(err));
        QCOMPARE(List(), QString());
        QCOMPARE(
            RunCli(Args({"user", "add", "anna", "anna@example.com", "--role", "ADMIN"}), &out, &err, "Grüß Gott\n"), 0);
        QVERIFY(Secrets::VerifyPassword(Stored("anna"), "Grüß Gott"));
        QCOMPARE(RunCli(Args({"user", "passwd", "anna"}), &out, &err, "\xff\xfe\n"), 2);
        QVERIFY2(err.contains("kein gültiger UTF-8-Text"), qPrintable(err));
        QVERIFY(Secrets::VerifyPassword(Stored("anna"), "Grüß Gott"));
    }

    // Tools started at the same moment with the same name: exactly one of them adds the user.
    void concurrentAddsOfOneName() {
        std::vector<std::unique_ptr<QProcess>> tools;
        for (int i = 0; i < 6; ++i) {
            auto tool = std::make_unique<QProcess>();
            tool->start(QStringLiteral(BRIVANO_CLI_PATH),
                        Args({"user", "add", "anna", QStringLiteral("anna%1@example.com").arg(i), "--role", "EDITOR"}));
            tools.push_back(std::move(tool));
        }
        for (auto& tool : tools) {
            QVERIFY(tool->waitForStarted());
            tool->write("Apfel-123\n");
            tool->closeWriteChannel();
        }
        int added = 0;
        for (auto& tool : tools) {
            QVERIFY(tool->waitForFinished(120000));
            const QString err = QString::fromUtf8(tool->readAllStandardError());
            if (tool->exitCode() == 0)
                ++added;
            else
                QVERIFY2(err.contains("existiert bereits"), qPrintable(err));
        }
        QCOMPARE(added, 1);
        QCOMPARE(List().count("anna\t"), 1);
    }

    void refusals_data() {
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("error");
        const QStringList add{"user", "add"};
        QTest::newRow("duplicate name") << add + QStringList{"anna", "other@example.com", "--role", "EDITOR"}
                                        << QByteArray("xxxxxxxx\n") << 2 << "existiert bereits";
        QTest::newRow("built-in name") << add + QStringList{"System", "sys@example.com", "--role", "ADMIN"}
                                       << QByteArray("xxxxxxxx\n") << 2 << "existiert bereits";
        QTest::newRow("no dot in domain") << add + QStringList{"bert", "bert@example", "--role", "EDITOR"}
                                          << QByteArray("xxxxxxxx\n") << 2 << "Ungültige E-Mail-Adresse: bert@example";
        QTest::newRow("final line break in address")
            << add + QStringList{"bert", "bert@example.com\n", "--role", "EDITOR"} << QByteArray("xxxxxxxx\n") << 2
            << "Ungültige E-Mail-Adresse";
        QTest::newRow("no at sign") << add + QStringList{"bert", "bert.example.com", "--role", "EDITOR"}
                                    << QByteArray("xxxxxxxx\n") << 2 << "Ungültige E-Mail-Adresse";
        QTest::newRow("empty line") << add + QStringList{"bert", "bert@example.com", "--role", "EDITOR"}
                                    << QByteArray("\n") << 2 << "Kennwort darf nicht leer";
        QTest::newRow("no input") << add + QStringList{"bert", "bert@example.com", "--role", "EDITOR"} << QByteArray()
                                  << 2 << "Kennwort darf nicht leer";
        QTest::newRow("short password") << add + QStringList{"bert", "bert@example.com", "--role", "EDITOR"}
                                        << QByteArray("sieben7\n") << 2 << "mindestens 8 Zeichen";
        QTest::newRow("system role") << add + QStringList{"bert", "bert@example.com", "--role", "SYSTEM"}
                                     << QByteArray("xxxxxxxx\n") << 2 << "Unbekannte Rolle: SYSTEM";
        QTest::newRow("no role") << add + QStringList{"bert", "bert@example.com"} << QByteArray("xxxxxxxx\n") << 2
                                 << "Aufruf:";
    }

    void refusals() {
        QFETCH(QStringList, words);
        QFETCH(QByteArray, input);
        QFETCH(int, exitCode);
        QFETCH(QString, error);
        QCOMPARE(RunCli(Args({"user", "add", "anna", "anna@example.com", "--role", "ADMIN"}), nullptr, nullptr,
                        "aaaaaaaa\n"),
                 0);
        const QString before = List();
        QString out, err;
        QCOMPARE(RunCli(Args(words), &out, &err, input), exitCode);
        QVERIFY2(err.contains(error), qPrintable(err));
        QCOMPARE(List(), before);
    }
};

QTEST_GUILESS_MAIN(TestCliUsers)
#include "tst_cli_users.moc"
