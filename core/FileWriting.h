#pragma once

#include <QByteArray>
#include <QFileDevice>
#include <QString>

// Writes the bytes as the whole file at path, or leaves the file as it was: a regular file is
// written beside it ("<file>.part-<process>") and renamed over it only once every byte reached the
// disk; the parts of processes stopped while writing are removed. A target that exists and is no
// regular file (a device, a pipe) is written directly, never replaced. False with a German message
// naming the file when any step fails (a full disk included). A new regular file gets the
// permissions given, when there are any; an existing one keeps its own.
bool WriteWholeFile(const QString& path, const QByteArray& bytes, QString* error,
                    QFileDevice::Permissions newFilePermissions = {});
