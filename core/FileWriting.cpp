#include "core/FileWriting.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <signal.h>
#include <unistd.h>

namespace {
bool Fail(const QString& path, const QString& reason, QString* error) {
    if (error)
        *error = QCoreApplication::translate("FileWriting", "Die Datei %1 konnte nicht geschrieben werden: %2")
                     .arg(path, reason);
    return false;
}

// The part a process writes before it takes the file's place: "<file>.part-<process>".
QString PartPrefix(const QString& path) {
    return QFileInfo(path).fileName() + QStringLiteral(".part-");
}

// Parts left by processes that were stopped while writing; those of running ones stay.
void RemoveDeadParts(const QString& path) {
    const QDir folder = QFileInfo(path).absoluteDir();
    const QString prefix = PartPrefix(path);
    for (const QString& name : folder.entryList({prefix + QLatin1Char('*')}, QDir::Files | QDir::Hidden)) {
        bool number = false;
        const qint64 process = name.mid(prefix.size()).toLongLong(&number);
        if (number && process > 0 && ::kill(static_cast<pid_t>(process), 0) == -1 && errno == ESRCH)
            QFile::remove(folder.filePath(name));
    }
}
} // namespace

bool WriteWholeFile(const QString& path, const QByteArray& bytes, QString* error,
                    QFileDevice::Permissions newFilePermissions) {
    const QFileInfo target(path);
    if (target.exists() && !target.isFile()) {
        QFile device(path);
        if (!device.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return Fail(path, device.errorString(), error);
        if (device.write(bytes) != bytes.size() || !device.flush()) {
            const QString reason = device.errorString();
            device.close();
            return Fail(path, reason, error);
        }
        device.close();
        return device.error() == QFileDevice::NoError || Fail(path, device.errorString(), error);
    }
    RemoveDeadParts(path);
    const QString part = target.absoluteDir().filePath(PartPrefix(path) + QString::number(::getpid()));
    QFile file(part);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return Fail(path, file.errorString(), error);
    // The new file keeps the old one's permissions; a file made anew gets those asked for.
    if (target.exists())
        file.setPermissions(target.permissions());
    else if (newFilePermissions)
        file.setPermissions(newFilePermissions);
    // Every byte must have reached the disk before the part takes the old file's place.
    const bool written = file.write(bytes) == bytes.size() && file.flush() && ::fsync(file.handle()) == 0;
    const QString reason = file.errorString();
    file.close();
    if (!written || file.error() != QFileDevice::NoError) {
        QFile::remove(part);
        return Fail(path, written ? file.errorString() : reason, error);
    }
    // A rename within the folder replaces the old file in one step.
    if (std::rename(QFile::encodeName(part).constData(), QFile::encodeName(path).constData()) != 0) {
        const QString why = QString::fromLocal8Bit(std::strerror(errno));
        QFile::remove(part);
        return Fail(path, why, error);
    }
    return true;
}
