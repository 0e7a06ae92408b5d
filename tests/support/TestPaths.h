#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// Runs brivano-cli with the given arguments; returns the exit code and fills the outputs.
inline int RunCli(const QStringList& arguments, QString* out = nullptr, QString* err = nullptr,
                  const QByteArray& input = {}) {
    QProcess process;
    process.start(QStringLiteral(BRIVANO_CLI_PATH), arguments);
    process.waitForStarted();
    if (!input.isEmpty())
        process.write(input);
    process.closeWriteChannel();
    process.waitForFinished(300000);
    if (out)
        *out = QString::fromUtf8(process.readAllStandardOutput());
    if (err)
        *err = QString::fromUtf8(process.readAllStandardError());
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}
