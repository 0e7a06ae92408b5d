#include "tests/support/HttpTestServer.h"
#include "tests/support/TestPaths.h"
#include "update/UpdateInfo.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Runs brivano-cli while this process keeps serving: the update server lives in the test.
int RunServed(const QStringList& arguments, QString* out = nullptr, QString* err = nullptr) {
    QProcess process;
    process.start(QStringLiteral(BRIVANO_CLI_PATH), arguments);
    if (!process.waitForStarted())
        return -1;
    process.closeWriteChannel();
    for (int waited = 0; process.state() != QProcess::NotRunning && waited < 60000; waited += 10)
        QTest::qWait(10);
    if (out)
        *out = QString::fromUtf8(process.readAllStandardOutput());
    if (err)
        *err = QString::fromUtf8(process.readAllStandardError());
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}
} // namespace

// The publisher signs a package with "update sign"; "update check" and "update download" accept
// only what that key signed.
class TestCliUpdate : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    QString ini_;
    HttpTestServer server_{"not found"};
    QByteArray package_ = QByteArray("BRIVANO 99.0.0\n").repeated(500);

    QStringList Args(QStringList words) const { return QStringList{QStringLiteral("-config"), ini_} + words; }

    // Signs the test's package as the given version with a key file written for it.
    QByteArray Signed(const QString& version, const QByteArray& secretKey) {
        const QString keyFile = dir_.filePath(QStringLiteral("publisher.key"));
        const QString packageFile = dir_.filePath(QStringLiteral("brivano.tar.gz"));
        QFile key(keyFile);
        key.open(QIODevice::WriteOnly);
        key.write("secret " + secretKey.toBase64() + '\n');
        key.close();
        QFile package(packageFile);
        package.open(QIODevice::WriteOnly);
        package.write(package_);
        package.close();
        QString out;
        const int code = RunCli(Args({"update", "sign", packageFile, "--version", version, "--url",
                                      "packages/brivano-99.0.0.tar.gz", "--key", keyFile}),
                                &out);
        return code == 0 ? out.toUtf8() : QByteArray();
    }

private slots:
    void init() {
        ini_ = dir_.filePath(QStringLiteral("%1.ini").arg(QTest::currentTestFunction()));
        QCOMPARE(RunCli(Args({"settings", "set", "StatusReportURL", server_.Url("/status")})), 0);
        QCOMPARE(RunCli(Args({"settings", "set", "UpdateURL", server_.Url("/Brivano.INF")})), 0);
        server_.responses.insert("/packages/brivano-99.0.0.tar.gz", package_);
    }

    void signCheckAndDownload_data() {
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("trustedKey");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("output");
        QTest::newRow("newer") << "99.0.0" << true << 0
                               << "VERSION=99.0.0\nURL=" + server_.Url("/packages/brivano-99.0.0.tar.gz") + "\n";
        QTest::newRow("equal") << QStringLiteral(BRIVANO_VERSION) << true << 0 << "Keine neuere Version verfügbar\n";
        QTest::newRow("another key") << "99.0.0" << false << 2 << QString();
    }
    void signCheckAndDownload() {
        QFETCH(QString, version);
        QFETCH(bool, trustedKey);
        QFETCH(int, code);
        QFETCH(QString, output);
        const auto [publicKey, secretKey] = UpdateSignature::NewKeyPair();
        const QByteArray otherSecretKey = UpdateSignature::NewKeyPair().second;
        QCOMPARE(RunCli(Args({"settings", "set", "UpdatePublicKey", QString::fromLatin1(publicKey.toBase64())})), 0);
        const QByteArray info = Signed(version, trustedKey ? secretKey : otherSecretKey);
        QVERIFY(!info.isEmpty());
        server_.responses.insert("/Brivano.INF", info);

        QString out, err;
        QCOMPARE(RunServed(Args({"update", "check"}), &out, &err), code);
        QCOMPARE(out, output);
        if (code != 0)
            QVERIFY2(err.contains(QStringLiteral("Die Signatur der Update-Informationsdatei ist ungültig")),
                     qPrintable(err));
        if (output.startsWith(QLatin1String("VERSION="))) {
            const QString folder = dir_.filePath(QStringLiteral("downloads"));
            QCOMPARE(RunServed(Args({"update", "download", "--folder", folder}), &out, &err), 0);
            QCOMPARE(out, QDir(folder).filePath(QStringLiteral("brivano-99.0.0.tar.gz")) + '\n');
            QFile saved(out.trimmed());
            QVERIFY(saved.open(QIODevice::ReadOnly));
            QCOMPARE(saved.readAll(), package_);
        }
    }
};

QTEST_GUILESS_MAIN(TestCliUpdate)
#include "tst_cli_update.moc"
