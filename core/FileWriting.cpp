#include "core/FileWriting.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSaveFile>

namespace {
bool Fail(const QString& path, const QString& reason, QString* error) {
    if (error)
        *error = QCoreApplication::translate("FileWriting", "Die Datei %1 konnte nicht geschrieben werden: %2")
                     .arg(path, reason);
    return false;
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
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return Fail(path, file.errorString(), error);
    if (!target.exists() && newFilePermissions)
        file.setPermissions(newFilePermissions);
    // Every byte must have reached the file before it takes the old one's place.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        file.commit();
        return Fail(path, reason, error);
    }
    if (!file.commit())
        return Fail(path, file.errorString(), error);
    if (QFileInfo(path).size() != bytes.size())
        return Fail(path, QCoreApplication::translate("FileWriting", "die Datei ist unvollständig"), error);
    return true;
}
