#pragma once

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// The test mail server (smtp_server.py on aiosmtpd, run with Debian's own Python) on a free port
// of 127.0.0.1: STARTTLS with a self-signed certificate made here, AUTH for User/Password, the
// address Refused refused. Stopped with the object.
class SmtpTestServer {
public:
    static inline const QString User = QStringLiteral("anna");
    static inline const QString Password = QStringLiteral("Sehr geheim 7");
    static inline const QString Refused = QStringLiteral("niemand@kunde.example");

    // Makes the certificate (for 127.0.0.1) and starts the server, with STARTTLS or TLS from the
    // first byte; false with a warning.
    bool Start(bool implicitTls = false) {
        const QString key = dir.filePath(QStringLiteral("key.pem"));
        caFile = dir.filePath(QStringLiteral("cert.pem"));
        QProcess openssl;
        openssl.setProcessChannelMode(QProcess::MergedChannels);
        openssl.start(QStringLiteral("openssl"),
                      {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", key, "-out", caFile, "-days", "2",
                       "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1"});
        if (!openssl.waitForFinished(60000) || openssl.exitCode() != 0) {
            qWarning("openssl made no certificate");
            return false;
        }
        folder = dir.filePath(QStringLiteral("mails"));
        QDir().mkpath(folder);
        server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QStringList arguments{QStringLiteral(BRIVANO_SOURCE_DIR "/tests/mail/smtp_server.py"),
                              "--cert",
                              caFile,
                              "--key",
                              key,
                              "--user",
                              User,
                              "--password",
                              Password,
                              "--refuse",
                              Refused,
                              "--out",
                              folder};
        if (implicitTls)
            arguments << QStringLiteral("--implicit-tls");
        server.start(QStringLiteral("/usr/bin/python3"), arguments);
        if (!server.waitForStarted() || !server.waitForReadyRead(20000)) {
            qWarning("the mail server did not start");
            return false;
        }
        const QByteArray line = server.readLine().trimmed();
        if (!line.startsWith("READY "))
            return false;
        port = line.mid(6).toInt();
        return port > 0;
    }
    ~SmtpTestServer() {
        server.closeWriteChannel();
        if (!server.waitForFinished(5000)) {
            server.kill();
            server.waitForFinished();
        }
    }

    // The mails received so far, in order, as the server summarized them.
    QList<QJsonObject> Mails() const {
        QList<QJsonObject> mails;
        for (int n = 1;; ++n) {
            QFile file(QDir(folder).filePath(QStringLiteral("%1.json").arg(n)));
            if (!file.open(QIODevice::ReadOnly))
                return mails;
            mails << QJsonDocument::fromJson(file.readAll()).object();
        }
    }
    // The bytes of an attachment of a summary.
    QByteArray Attachment(const QJsonObject& attachment) const {
        QFile file(QDir(folder).filePath(attachment.value(QStringLiteral("file")).toString()));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir dir;
    QProcess server;
    QString caFile, folder;
    int port = 0;
};
