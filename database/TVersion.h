#pragma once

#include <QDateTime>
#include <QObject>

// The schema version of the open database and the report of an upgrade's outcome to the update
// server.
class TVersion : public QObject {
    Q_OBJECT

public:
    static TVersion& GetInstance();

    // VERSION_ID of the open database; 0 when it has none or no database is open.
    int GetVersion() const;
    QString GetVersionDate() const;
    // Lowers the version by one (a developer's aid of the about box).
    bool DecrementVersion();

    // Posts the fields id, ver and err to the status address; errors of the post are ignored.
    // Waits at most timeoutMs for the server.
    void ReportVersion(int version, const QString& status, int timeoutMs = 10000);
};
