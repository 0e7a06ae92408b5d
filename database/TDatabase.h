#pragma once

#include "core/Registries.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

struct sqlite3;
class QAction;

// Owns the program's one connection to its database file: finds the file through the settings,
// opens and closes it, creates new databases from the scripts the program carries, brings older
// databases up to the current schema, and makes backups. Connection observers hear when the
// connection opens and closes.
class TDatabase : public QObject {
    Q_OBJECT

public:
    static constexpr int CurrentVersion = 26;
    static constexpr int OldestUpgradableVersion = 15;

    static TDatabase& GetInstance();
    ~TDatabase() override;

    // Opens the connection: asks for the file when it is missing, then upgrades an older
    // database and tells the after-connect observers. True when connected afterwards.
    static bool Connect();
    static void ToggleConnection();
    void Disconnect();
    void Reconnect();
    bool IsConnected() const { return db_ != nullptr; }
    // The open connection, or nullptr.
    sqlite3* Handle() const { return db_; }

    void SetDatabaseFilename(const QString& path);
    bool ReloadDatabaseFilename();
    bool DatabaseFileExists() const;
    const QString& GetCurrentFilename() const { return CurrentFilename; }
    // The folder of the configured database file, with a trailing separator.
    QString DatabaseFolder() const;

    bool CreateDatabase();
    // Creates a new database at path and, only once it is made, stores path as the database file.
    bool CreateDatabaseAt(const QString& path);
    // Told, while a copy is written, how many of its pages are done; returning false stops the
    // copy, which then leaves no file behind.
    using BackupProgress = std::function<bool(int done, int total)>;
    // Moves (true) or copies (false) the database file to a new numbered backup file in the
    // database folder; the path is kept in BackupTargetPath. A copy is written in steps and
    // reports them to progress; a stopped copy returns false without a message.
    bool Backup(bool move, const BackupProgress& progress = {});
    const QString& GetBackupTargetPath() const { return BackupTargetPath; }

    // The lock file that keeps two processes from rebuilding or copying the same database at once.
    static QString LockFileOf(const QString& databasePath);
    // A German sentence naming the file and what is wrong with it, for an engine result code.
    static QString CannotOpenText(const QString& path, int engineCode);
    // Reads VERSION_ID of an open file: 0 for a readable database without a version row; false
    // with the engine's code when the file cannot be read (damaged, not a database, no access).
    static bool ReadVersion(sqlite3* db, int* version, int* engineCode);
    // A connection to a database file that only reads it and changes nothing, with its schema
    // version; null with the engine's code when it cannot be opened. CloseReading ends it.
    static sqlite3* OpenToRead(const QString& path, int* version, int* engineCode);
    static void CloseReading(sqlite3* db);

    bool RunDefinitionScript(int version);
    bool RunInitScript(int version);
    bool RunImportScript(int version);

    // Brings the open database to the current version; false when the connection had to be
    // given up (a newer or unsupported database, a failed step).
    bool UpgradeDatabase();
    void ShowUpgradeNotice(int version);

    // Deletes business data in chain order: 1 effort templates, 2 also efforts and the whole
    // journal, 3 also invoices, 4 also customers; then reconnects.
    bool ResetData(int depth);

    // "&Verbinden" while disconnected, "&Trennen" while connected.
    QString ToggleConnectionCaption() const;
    // The shared action that connects or disconnects; created on first use.
    QAction* ActionToggleConnection();

    // Work of a layer above that an upgrade leaves for the open connection (the documents of
    // invoices concluded before a version kept them); its report lines are shown once it ran.
    using UpgradeFinisher = std::function<QStringList(sqlite3* db)>;
    void SetUpgradeFinisher(UpgradeFinisher finisher) { upgradeFinisher_ = std::move(finisher); }

    // Called instead of ending the program after a database newer than the program was refused
    // (tests and tools replace it).
    void SetNewerDatabaseHandler(std::function<void()> handler) { newerDatabaseHandler_ = std::move(handler); }

    TConnectionObservers BeforeConnectObservers{&IConnectionObserver::BeforeConnect};
    TConnectionObservers AfterConnectObservers{&IConnectionObserver::AfterConnect};
    TConnectionObservers BeforeDisconnectObservers{&IConnectionObserver::BeforeDisconnect};
    TConnectionObservers AfterDisconnectObservers{&IConnectionObserver::AfterDisconnect};

signals:
    // One upgrade step from version-1 to version begins; its data lies in backupPath.
    void UpgradeStep(int version, const QString& backupPath);
    void ConnectionChanged(bool connected);

private:
    TDatabase();
    bool Open();
    bool OpenHandle(bool create, QString* error);
    void CloseHandle();
    bool AfterConnect();
    bool RunScript(const QString& name, bool import);
    QString NextBackupPath() const;
    bool CopyTo(const QString& target, QString* error, const BackupProgress& progress = {});
    void UpdateAction();
    // A new version is built in a file beside the database and takes its place only when it is
    // complete and checked, so the configured file is always either the old or the new one.
    QString BuildPath() const { return CurrentFilename + QStringLiteral(".new"); }
    bool BeginBuild(QString* error);
    bool FinishBuild(int version, bool upgrade, QString* error);
    void DiscardBuild();
    bool PutBuildInPlace(QString* error);
    // Removes what an interrupted rebuild or backup left behind; only while holding the lock.
    void RemoveLeftovers();
    bool HasLeftovers() const;
    // The parts of backups that were not finished.
    QStringList LeftoverParts() const;

    sqlite3* db_ = nullptr;
    sqlite3* build_ = nullptr;
    bool building_ = false;
    QString CurrentFilename;
    QString BackupTargetPath;
    bool Restructuring = false;
    QString lastScriptError_;
    QAction* actionToggleConnection_ = nullptr;
    std::function<void()> newerDatabaseHandler_;
    UpgradeFinisher upgradeFinisher_;
    bool upgraded_ = false;
};
