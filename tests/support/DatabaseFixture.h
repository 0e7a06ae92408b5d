#pragma once

#include "core/Clock.h"
#include "database/ScriptRunner.h"
#include "database/TDatabase.h"
#include "settings/TSetting.h"
#include "tests/support/ScriptedPrompt.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <memory>
#include <sqlite3.h>

// A fresh folder, settings file, prompt and fixed clock per test; the database module points at
// "<folder>/Database/BRIVANO.db3".
class DatabaseFixture {
public:
    DatabaseFixture()
        : clock(QDateTime(QDate(2026, 12, 14), QTime(9, 30, 0))) {
        TDatabase::GetInstance().Disconnect();
        TSetting::SetCommandLine({QStringLiteral("test"), QStringLiteral("-config"), dir.filePath("settings.ini")});
        SetClock(&clock);
        databaseFile = dir.filePath(QStringLiteral("Database/BRIVANO.db3"));
        QDir().mkpath(dir.filePath(QStringLiteral("Database")));
        TDatabase::GetInstance().SetDatabaseFilename(databaseFile);
        TDatabase::GetInstance().SetNewerDatabaseHandler([this] { ++terminations; });
        TSettingSystem::GetInstance().SetStatusReportURL(QStringLiteral("http://127.0.0.1:9/unused"));
        // No test asks the real update server; the update tests switch the start-up check on.
        TSettingUpdate::GetInstance().SetUpdateURL(QStringLiteral("http://127.0.0.1:9/Brivano.INF"));
        TSettingUpdate::GetInstance().SetUpdateOnStartup(false);
    }
    ~DatabaseFixture() {
        TDatabase::GetInstance().Disconnect();
        SetClock(nullptr);
    }

    // A new current database at the configured place, connected.
    static bool CreateAndConnect() { return TDatabase::GetInstance().CreateDatabase() && TDatabase::Connect(); }
    // The same, but after the first test of a program each starts from a copy of the database the
    // first one made: making one takes a while.
    bool CopyOfNewDatabase(bool connect = true) {
        static QTemporaryDir made;
        const QString copy = made.filePath(QStringLiteral("new.db3"));
        if (!QFile::exists(copy)) {
            if (!CreateAndConnect())
                return false;
            TDatabase::GetInstance().Disconnect();
            if (!QFile::copy(databaseFile, copy))
                return false;
        } else if (!QFile::remove(databaseFile) && QFile::exists(databaseFile)) {
            return false;
        } else if (!QFile::copy(copy, databaseFile)) {
            return false;
        }
        return !connect || TDatabase::Connect();
    }

    QString Folder() const { return QFileInfo(databaseFile).absolutePath(); }
    // In the order they were taken: "_10" after "_9" within one second.
    QStringList Backups() const {
        QStringList names = QDir(Folder()).entryList({QStringLiteral("BRIVANO_BACKUP_*.db3")}, QDir::Files);
        const auto key = [](const QString& name) {
            const qsizetype cut = name.lastIndexOf(QLatin1Char('_'));
            return std::make_pair(name.left(cut), name.mid(cut + 1).chopped(4).toInt());
        };
        std::sort(names.begin(), names.end(), [&key](const QString& a, const QString& b) { return key(a) < key(b); });
        return names;
    }

    QTemporaryDir dir;
    TFixedClock clock;
    ScriptedPrompt prompt;
    QString databaseFile;
    int terminations = 0;
};

// A connection of the test's own to a database file, closed with the object.
class TestConnection {
public:
    explicit TestConnection(const QString& path) {
        sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        Exec(QStringLiteral("PRAGMA foreign_keys = ON"));
    }
    ~TestConnection() { sqlite3_close(db); }

    // Runs statements; returns the engine's message, empty on success.
    QString Exec(const QString& sql) {
        QString error;
        return ExecuteBatch(db, sql, {}, &error) ? QString() : error;
    }
    QVariant Value(const QString& sql) { return QueryValue(db, sql); }
    // Inserts one row, its values bound by column name; the engine's message, empty on success.
    QString Insert(const QString& table, const QMap<QString, QVariant>& row) {
        QStringList names;
        for (const QString& column : row.keys())
            names << QLatin1Char(':') + column;
        QString error;
        return ExecuteBatch(db,
                            QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                .arg(table, QStringList(row.keys()).join(','), names.join(',')),
                            row, &error)
                   ? QString()
                   : error;
    }
    qlonglong Count(const QString& table) {
        return Value(QStringLiteral("SELECT count(*) FROM %1").arg(table)).toLongLong();
    }
    // Runs a carried script ("DDL_16", ...) and returns the engine's message, empty on success.
    QString RunScript(const QString& name) {
        QString text, error;
        if (!LoadScript(name, &text, &error))
            return error;
        return Exec(text);
    }
    QString RunFile(const QString& path) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return file.errorString();
        return Exec(QString::fromUtf8(file.readAll()));
    }

    sqlite3* db = nullptr;
};

inline QString FixturePath(const QString& name) {
    return QStringLiteral(BRIVANO_SOURCE_DIR "/tests/fixtures/") + name;
}
