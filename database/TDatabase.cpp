#include "database/TDatabase.h"

#include "core/Clock.h"
#include "core/IPrompt.h"
#include "core/PasswordHash.h"
#include "database/LegacyPatterns.h"
#include "database/ScriptRunner.h"
#include "database/StatementPool.h"
#include "database/TVersion.h"
#include "settings/TSetting.h"

#include <QAction>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QUrl>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sqlite3.h>
#include <unistd.h>

namespace {
// Every connection is used by one thread at a time (one handed to a loading thread is left alone
// meanwhile), so SQLite need not lock around each call, nor count the memory it holds, which
// takes a lock on every allocation. Set before the engine starts, with the first connection.
const bool EngineConfigured = [] {
    sqlite3_config(SQLITE_CONFIG_MULTITHREAD);
    sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
    return true;
}();
} // namespace

namespace {
const QStringList SidecarSuffixes{QStringLiteral("-wal"), QStringLiteral("-shm"), QStringLiteral("-journal")};
const QString PartSuffix = QStringLiteral(".part");

const QString KnowledgeBase = QStringLiteral("https://www.olvesk.at");

// Databases and backups hold business data and password hashes: readable by the owner only.
constexpr QFile::Permissions OwnerFile = QFile::ReadOwner | QFile::WriteOwner;
constexpr QFile::Permissions OwnerFolder = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;

QString Native(const QString& path) {
    return QDir::toNativeSeparators(path);
}

// Creates the missing folders of a path, each readable by the owner only.
bool MakeFolder(const QString& folder) {
    const QString path = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    if (QFileInfo(path).isDir())
        return true;
    const QString parent = QFileInfo(path).absolutePath();
    if (parent != path && !MakeFolder(parent))
        return false;
    return QDir().mkdir(path, OwnerFolder) || QFileInfo(path).isDir();
}

// Creates an empty file readable by the owner only; the engine then gives its log files the
// same permissions.
bool CreateOwnerFile(const QString& path, QString* error) {
    QFile file(path);
    if (!MakeFolder(QFileInfo(path).absolutePath()) ||
        !file.open(QIODevice::WriteOnly | QIODevice::NewOnly, OwnerFile)) {
        *error = QCoreApplication::translate("TDatabase", "Die Datei %1 kann nicht angelegt werden: %2")
                     .arg(Native(path), file.errorString());
        return false;
    }
    return true;
}

void RemoveWithSidecars(const QString& path) {
    QFile::remove(path);
    for (const QString& suffix : SidecarSuffixes)
        QFile::remove(path + suffix);
}

bool HasLog(const QString& path) {
    return QFileInfo(path + QStringLiteral("-wal")).size() > 0 ||
           QFileInfo(path + QStringLiteral("-journal")).size() > 0;
}

// Writes every committed page of the log into the file itself and empties the log, so that the
// file alone holds all data. False when pages stay in the log (another connection reads).
bool CheckpointLog(sqlite3* db, QString* error) {
    sqlite3_stmt* statement = nullptr;
    bool ok = sqlite3_prepare_v2(db, "PRAGMA wal_checkpoint(TRUNCATE)", -1, &statement, nullptr) == SQLITE_OK &&
              sqlite3_step(statement) == SQLITE_ROW && sqlite3_column_int(statement, 0) == 0 &&
              sqlite3_column_int(statement, 1) <= 0;
    sqlite3_finalize(statement);
    if (!ok && error)
        *error = QCoreApplication::translate("TDatabase", "Das Protokoll der Datenbank kann nicht in die Datei "
                                                          "übernommen werden; ist sie noch in einem anderen Programm "
                                                          "geöffnet?");
    return ok;
}

// Settles a file before it is renamed or replaced: a pending log is applied (or a broken
// transaction rolled back) and nothing but the file itself is left. A file that is no database
// has no log and is left as it is.
bool SettleFile(const QString& path, QString* error) {
    if (!QFileInfo::exists(path))
        return true;
    sqlite3* db = nullptr;
    bool ok = sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK;
    int version = 0, code = SQLITE_OK;
    if (ok && TDatabase::ReadVersion(db, &version, &code))
        ok = CheckpointLog(db, error);
    sqlite3_close(db);
    if (ok && HasLog(path)) {
        ok = false;
        *error = QCoreApplication::translate("TDatabase", "Neben der Datei %1 liegt noch ein Protokoll mit Daten; "
                                                          "sie ist wohl noch in einem anderen Programm geöffnet.")
                     .arg(Native(path));
    }
    if (ok) {
        QFile::remove(path + QStringLiteral("-wal"));
        QFile::remove(path + QStringLiteral("-shm"));
        QFile::remove(path + QStringLiteral("-journal"));
    }
    return ok;
}

// Replaces target by source in one step: the target name always names a complete file.
bool ReplaceFile(const QString& source, const QString& target, QString* error) {
    if (std::rename(QFile::encodeName(source).constData(), QFile::encodeName(target).constData()) == 0)
        return true;
    *error = QCoreApplication::translate("TDatabase", "Die Datei %1 kann nicht durch %2 ersetzt werden: %3")
                 .arg(Native(target), Native(source), QString::fromLocal8Bit(std::strerror(errno)));
    return false;
}

// A copy of a settled file, written under a temporary name and renamed when complete. A file
// about to be replaced may get a second name (a hard link) instead, where the file system has them.
bool KeepCopy(const QString& path, const QString& copy, bool mayLink, QString* error) {
    if (mayLink && ::link(QFile::encodeName(path).constData(), QFile::encodeName(copy).constData()) == 0)
        return true;
    const QString part = copy + PartSuffix;
    QFile::remove(part);
    QFile source(path);
    if (!source.copy(part)) {
        *error = source.errorString();
        QFile::remove(part);
        return false;
    }
    QFile::setPermissions(part, OwnerFile);
    // On the disk before its name says it is complete.
    QFile written(part);
    if (written.open(QIODevice::ReadWrite))
        ::fsync(written.handle());
    written.close();
    return ReplaceFile(part, copy, error);
}

} // namespace

QString TDatabase::LockFileOf(const QString& databasePath) {
    return databasePath + QStringLiteral(".lock");
}

QString TDatabase::CannotOpenText(const QString& path, int engineCode) {
    QString reason;
    const QFileInfo file(path);
    switch (engineCode & 0xff) {
    case SQLITE_CORRUPT:
        reason = tr("Die Datei ist beschädigt (zum Beispiel unvollständig kopiert oder abgeschnitten).");
        break;
    case SQLITE_NOTADB:
        reason = tr("Die Datei ist keine Datenbank.");
        break;
    case SQLITE_READONLY:
        reason = tr("Die Datei oder ihr Ordner ist schreibgeschützt.");
        break;
    case SQLITE_CANTOPEN:
        if (!file.absoluteDir().exists())
            reason = tr("Der Ordner %1 ist nicht vorhanden (zum Beispiel ein nicht verbundenes Laufwerk).")
                         .arg(Native(file.absolutePath()));
        else if (file.isDir())
            reason = tr("Der Pfad ist ein Ordner, keine Datei.");
        else if (!file.exists())
            reason = tr("Die Datei ist nicht vorhanden.");
        else if (!QFileInfo(file.absolutePath()).isWritable() || !file.isWritable())
            reason = tr("Die Datei oder ihr Ordner ist schreibgeschützt; die Datenbank braucht dort Schreibrecht.");
        else
            reason = tr("Auf die Datei kann nicht zugegriffen werden.");
        break;
    case SQLITE_PERM:
    case SQLITE_AUTH:
        reason = tr("Der Zugriff auf die Datei wurde verweigert.");
        break;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        reason = tr("Die Datei ist von einem anderen Programm gesperrt.");
        break;
    case SQLITE_FULL:
        reason = tr("Der Datenträger ist voll.");
        break;
    case SQLITE_IOERR:
        reason = tr("Beim Lesen oder Schreiben der Datei ist ein Fehler aufgetreten.");
        break;
    case SQLITE_NOMEM:
        reason = tr("Zu wenig Speicher");
        break;
    default:
        reason = tr("Die Datenbank meldet den Fehler %1.").arg(engineCode);
    }
    return tr("Die Datenbank %1 kann nicht geöffnet werden.\n%2").arg(Native(path), reason);
}

sqlite3* TDatabase::OpenToRead(const QString& path, int* version, int* engineCode) {
    // A writable connection that only reads: as the last one to close it removes the log files it
    // opened, where a read-only one would leave them behind. A read-only folder gets a read-only one.
    sqlite3* db = nullptr;
    *version = 0;
    int code = sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    if (code == SQLITE_OK)
        code = sqlite3_exec(db, "PRAGMA query_only = ON", nullptr, nullptr, nullptr);
    if (code == SQLITE_OK)
        ReadVersion(db, version, &code);
    if (code != SQLITE_OK && (code & 0xff) != SQLITE_NOTADB && (code & 0xff) != SQLITE_CORRUPT) {
        sqlite3_close(db);
        db = nullptr;
        // Without a log beside it the file holds everything and may be read as unchanging, which
        // needs no shared-memory file in the folder.
        const QByteArray uri = QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()).toEncoded() +
                               (QFileInfo(path + QStringLiteral("-wal")).size() > 0 ? "?mode=ro" : "?immutable=1");
        code = sqlite3_open_v2(uri.constData(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
        if (code == SQLITE_OK)
            ReadVersion(db, version, &code);
    }
    *engineCode = code;
    if (code != SQLITE_OK) {
        sqlite3_close(db);
        return nullptr;
    }
    return db;
}

void TDatabase::CloseReading(sqlite3* db) {
    sqlite3_close(db);
}

bool TDatabase::ReadVersion(sqlite3* db, int* version, int* engineCode) {
    *version = 0;
    *engineCode = SQLITE_OK;
    auto query = [db](const char* sql, int* value) {
        sqlite3_stmt* statement = nullptr;
        int rc = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
        if (rc == SQLITE_OK) {
            rc = sqlite3_step(statement);
            if (rc == SQLITE_ROW)
                *value = sqlite3_column_int(statement, 0);
            if (rc == SQLITE_ROW || rc == SQLITE_DONE)
                rc = SQLITE_OK;
        }
        sqlite3_finalize(statement);
        return rc == SQLITE_OK ? rc : sqlite3_extended_errcode(db);
    };
    int tables = 0;
    *engineCode = query("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'SYSTEM_VERSION'", &tables);
    if (*engineCode == SQLITE_OK && tables > 0)
        *engineCode = query("SELECT VERSION_ID FROM SYSTEM_VERSION", version);
    return *engineCode == SQLITE_OK;
}

TDatabase& TDatabase::GetInstance() {
    static TDatabase instance;
    return instance;
}

TDatabase::TDatabase() {
    CurrentFilename = TSettingDatabase::GetInstance().GetDatabaseFilename();
}

TDatabase::~TDatabase() {
    CloseHandle();
}

bool TDatabase::Connect() {
    return GetInstance().Open();
}

void TDatabase::ToggleConnection() {
    TDatabase& database = GetInstance();
    if (database.IsConnected())
        database.Disconnect();
    else
        Connect();
}

void TDatabase::Reconnect() {
    Disconnect();
    Connect();
}

namespace {
// How long a lock file may stay empty while its maker writes its owner into it.
constexpr qint64 EmptyLockSeconds = 10;

// Held for a whole rebuild or backup; a lock left by a killed process is taken over, but never
// one of a process still running, however long it takes.
bool TakeLock(QLockFile& lock, const QString& databasePath, QString* error) {
    // A lock whose process no longer runs is taken over; so is an empty one that has stayed empty
    // for a while, left by a process killed between making the file and writing its owner.
    const QString path = TDatabase::LockFileOf(databasePath);
    const QFileInfo existing(path);
    if (existing.isFile() && existing.size() == 0 &&
        existing.lastModified().secsTo(QDateTime::currentDateTime()) > EmptyLockSeconds)
        QFile::remove(path);
    lock.setStaleLockTime(0);
    if (lock.tryLock(0)) {
        // It names this computer and process: for the owner's eyes only.
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        return true;
    }
    if (lock.error() == QLockFile::LockFailedError)
        *error = QCoreApplication::translate("TDatabase",
                                             "Die Datenbank %1 wird gerade von einem anderen Vorgang aktualisiert, "
                                             "gesichert oder neu angelegt. Versuchen Sie es nach dessen Ende noch "
                                             "einmal.")
                     .arg(Native(databasePath));
    else
        *error = QCoreApplication::translate("TDatabase", "Die Sperrdatei %1 kann nicht angelegt werden.")
                     .arg(Native(TDatabase::LockFileOf(databasePath)));
    return false;
}
} // namespace

bool TDatabase::Open() {
    if (IsConnected())
        return true;
    ReloadDatabaseFilename();
    if (!Restructuring && !DatabaseFileExists()) {
        const QString question =
            tr("Es scheint als könnte am erwarteten Pfad (%1) keine Datenbank gefunden werden. Falls Sie diese "
               "gelöscht haben, sollten Sie sie wiederherstellen. Wenn Sie die Datenbank verschoben haben, können Sie "
               "hier nach ihr suchen. Möchten Sie nun den Suchdialog starten?")
                .arg(Native(CurrentFilename));
        if (Prompt().Ask(question) == IPrompt::Answer::Yes) {
            const QString chosen = Prompt().OpenFileName(tr("Datenbank suchen"), DatabaseFolder(),
                                                         tr("SQLite Datenbankdateien (*.db3);;Alle Dateien (*)"));
            if (!chosen.isEmpty())
                SetDatabaseFilename(chosen);
        }
        if (!DatabaseFileExists()) {
            lastScriptError_ = CannotOpenText(CurrentFilename, SQLITE_CANTOPEN);
            Prompt().Error(lastScriptError_);
            return false;
        }
    }
    // What a stopped rebuild or backup left behind goes, unless one runs now.
    if (!Restructuring && HasLeftovers()) {
        QLockFile lock(LockFileOf(CurrentFilename));
        QString busy;
        if (TakeLock(lock, CurrentFilename, &busy))
            RemoveLeftovers();
    }
    // Only a rebuild may create a file: opening a missing file would leave an empty one behind
    // that is no database of this program.
    QString error;
    if (!OpenHandle(Restructuring, &error)) {
        lastScriptError_ = error;
        Prompt().Error(error);
        return false;
    }
    if (Restructuring)
        return true;
    return AfterConnect();
}

bool TDatabase::OpenHandle(bool create, QString* error) {
    if (db_)
        return true;
    if (create && !QFileInfo::exists(CurrentFilename) && !CreateOwnerFile(CurrentFilename, error))
        return false;
    sqlite3* db = nullptr;
    const int flags = SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0);
    const int rc = sqlite3_open_v2(QFile::encodeName(CurrentFilename).constData(), &db, flags, nullptr);
    if (rc != SQLITE_OK) {
        *error = CannotOpenText(CurrentFilename, db ? sqlite3_extended_errcode(db) : rc);
        sqlite3_close(db);
        return false;
    }
    sqlite3_busy_timeout(db, 5000);
    ExecuteStatement(db, QStringLiteral("PRAGMA foreign_keys = ON"));
    // Statement journals and sorts of a transaction stay in memory instead of temporary files.
    ExecuteStatement(db, QStringLiteral("PRAGMA temp_store = MEMORY"));
    db_ = db;
    // A new file is written in write-ahead-log mode from the start; an existing one only after
    // its version was accepted, so that a refused file stays as it was.
    if (create)
        ExecuteBatch(db_, QStringLiteral("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"), {}, nullptr);
    UpdateAction();
    emit ConnectionChanged(true);
    return true;
}

void TDatabase::CloseHandle() {
    if (!db_)
        return;
    StatementPool::Clear(db_);
    sqlite3_close_v2(db_);
    db_ = nullptr;
    UpdateAction();
    emit ConnectionChanged(false);
}

bool TDatabase::AfterConnect() {
    if (!UpgradeDatabase())
        return false;
    ExecuteBatch(db_, QStringLiteral("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"), {}, nullptr);
    AfterConnectObservers.Notify();
    if (upgraded_ && upgradeFinisher_ && IsConnected()) {
        upgraded_ = false;
        const QStringList report = upgradeFinisher_(db_);
        if (!report.isEmpty())
            Prompt().Information(tr("Bei der Aktualisierung der Datenbank ist Folgendes aufgefallen:") +
                                 QStringLiteral("\n") + report.join(QLatin1Char('\n')));
    }
    return IsConnected();
}

void TDatabase::Disconnect() {
    if (!db_)
        return;
    BeforeDisconnectObservers.Notify();
    CloseHandle();
    AfterDisconnectObservers.Notify();
}

void TDatabase::SetDatabaseFilename(const QString& path) {
    if (CurrentFilename == path && TSettingDatabase::GetInstance().GetDatabaseFilename() == path)
        return;
    Disconnect();
    CurrentFilename = path;
    TSettingDatabase::GetInstance().SetDatabaseFilename(path);
}

bool TDatabase::ReloadDatabaseFilename() {
    const bool wasConnected = IsConnected();
    Disconnect();
    SetDatabaseFilename(TSettingDatabase::GetInstance().GetDatabaseFilename());
    return wasConnected ? Connect() : true;
}

bool TDatabase::DatabaseFileExists() const {
    return QFileInfo(CurrentFilename).isFile();
}

QString TDatabase::DatabaseFolder() const {
    const QString folder = QFileInfo(TSettingDatabase::GetInstance().GetDatabaseFilename()).absolutePath();
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

QString TDatabase::NextBackupPath() const {
    // Beside the file in use, which is the configured one but while a new file is being made.
    const QString folder = QFileInfo(CurrentFilename).absolutePath() + QLatin1Char('/');
    const QString stamp = Now().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString path;
    for (int k = 1;; ++k) {
        path = folder + QStringLiteral("BRIVANO_BACKUP_%1_%2.db3").arg(stamp).arg(k);
        if (!QFileInfo::exists(path) && !QFileInfo::exists(path + PartSuffix))
            return path;
    }
}

QStringList TDatabase::LeftoverParts() const {
    // "BRIVANO_BACKUP_*.db3<part suffix>*", matched by hand: a name filter would compile a regular
    // expression on every start.
    const QString head = QStringLiteral("BRIVANO_BACKUP_");
    const QString middle = QStringLiteral(".db3") + PartSuffix;
    QStringList parts;
    for (const QString& name : QFileInfo(CurrentFilename).absoluteDir().entryList(QDir::Files)) {
        // As a name filter matches: regardless of case.
        const qsizetype at = name.indexOf(middle, head.size(), Qt::CaseInsensitive);
        if (name.startsWith(head, Qt::CaseInsensitive) && at >= head.size())
            parts << name;
    }
    return parts;
}

bool TDatabase::HasLeftovers() const {
    return QFileInfo::exists(BuildPath()) || !LeftoverParts().isEmpty();
}

void TDatabase::RemoveLeftovers() {
    RemoveWithSidecars(BuildPath());
    const QDir folder = QFileInfo(CurrentFilename).absoluteDir();
    for (const QString& name : LeftoverParts())
        QFile::remove(folder.filePath(name));
}

bool TDatabase::Backup(bool move, const BackupProgress& progress) {
    QString error;
    QLockFile lock(LockFileOf(CurrentFilename));
    if (!DatabaseFileExists()) {
        error = tr("Die Datenbankdatei %1 existiert nicht.").arg(Native(CurrentFilename));
    } else if (TakeLock(lock, CurrentFilename, &error)) {
        RemoveLeftovers();
        BackupTargetPath = NextBackupPath();
        if (move) {
            Disconnect();
            // Committed pages may still sit in the log: they go into the file before it moves.
            if (SettleFile(CurrentFilename, &error)) {
                QFile file(CurrentFilename);
                // A rename on the same volume; across volumes QFile copies and removes.
                if (!file.rename(BackupTargetPath))
                    error = file.errorString();
            }
        } else if (CopyTo(BackupTargetPath, &error, progress)) {
            TSettingPath::GetInstance().SetFileDatabaseBackup(BackupTargetPath);
        } else if (error.isEmpty()) {
            return false; // stopped by the user
        }
    }
    if (!error.isEmpty()) {
        lastScriptError_ = error;
        Prompt().Error(error);
        return false;
    }
    return true;
}

bool TDatabase::CopyTo(const QString& target, QString* error, const BackupProgress& progress) {
    // SQLite's online backup gives a consistent copy even while the open connection has
    // changes in its write-ahead log.
    sqlite3* source = db_;
    sqlite3* own = nullptr;
    if (!source) {
        const int rc =
            sqlite3_open_v2(QFile::encodeName(CurrentFilename).constData(), &own, SQLITE_OPEN_READONLY, nullptr);
        if (rc != SQLITE_OK) {
            *error = CannotOpenText(CurrentFilename, own ? sqlite3_extended_errcode(own) : rc);
            sqlite3_close(own);
            return false;
        }
        source = own;
    }
    // Only a database of this program is worth a backup: an empty or foreign file would leave a
    // copy that looks like one and holds nothing.
    int version = 0, code = SQLITE_OK;
    if (!ReadVersion(source, &version, &code) || version <= 0) {
        *error = code != SQLITE_OK ? CannotOpenText(CurrentFilename, code)
                                   : tr("Die Datei %1 ist keine Datenbank dieses Programms. Es wurde keine Sicherung "
                                        "angelegt.")
                                         .arg(Native(CurrentFilename));
        sqlite3_close(own);
        return false;
    }
    // A database of a newer program is this program's to touch in no way, a copy included.
    if (version > CurrentVersion) {
        *error = tr("Die Datenbank %1 hat die Version %2 und ist neuer als das Programm. Es wurde keine Sicherung "
                    "angelegt.")
                     .arg(Native(CurrentFilename))
                     .arg(version);
        sqlite3_close(own);
        return false;
    }
    // Written under a temporary name and renamed when complete, so that a file with a backup's
    // name is always a whole backup.
    const QString part = target + PartSuffix;
    RemoveWithSidecars(part);
    sqlite3* destination = nullptr;
    bool stopped = false;
    QString reason;
    bool ok = CreateOwnerFile(part, error);
    if (ok) {
        ok = sqlite3_open_v2(QFile::encodeName(part).constData(), &destination, SQLITE_OPEN_READWRITE, nullptr) ==
             SQLITE_OK;
        if (ok) {
            // In steps, so that a caller can show how far it is. Changes made meanwhile through
            // the same connection reach the copy; the engine restarts it after changes made by others.
            constexpr int PagesPerStep = 256;
            sqlite3_backup* backup = sqlite3_backup_init(destination, "main", source, "main");
            int rc = backup ? SQLITE_OK : SQLITE_ERROR;
            int waits = 0; // another program holding a lock is waited for, but not for ever
            while (backup && (rc == SQLITE_OK || ((rc == SQLITE_BUSY || rc == SQLITE_LOCKED) && ++waits < 100))) {
                rc = sqlite3_backup_step(backup, PagesPerStep);
                const int total = sqlite3_backup_pagecount(backup);
                if (progress && !progress(total - sqlite3_backup_remaining(backup), total)) {
                    stopped = true;
                    break;
                }
                if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED)
                    sqlite3_sleep(50);
            }
            if (backup)
                sqlite3_backup_finish(backup);
            ok = !stopped && rc == SQLITE_DONE && sqlite3_errcode(destination) == SQLITE_OK;
            if (!ok && sqlite3_errcode(destination) == SQLITE_OK)
                reason = QString::fromUtf8(sqlite3_errstr(rc));
        }
        if (ok)
            ok = CheckpointLog(destination, nullptr);
        if (!ok && !stopped)
            *error =
                tr("Die Sicherung %1 kann nicht geschrieben werden: %2")
                    .arg(Native(target), reason.isEmpty() ? QString::fromUtf8(sqlite3_errmsg(destination)) : reason);
        sqlite3_close(destination);
    }
    sqlite3_close(own);
    if (ok && HasLog(part)) {
        ok = false;
        *error = tr("Die Sicherung %1 kann nicht abgeschlossen werden.").arg(Native(target));
    }
    ok = ok && ReplaceFile(part, target, error);
    if (!ok)
        RemoveWithSidecars(part);
    return ok;
}

bool TDatabase::RunScript(const QString& name, bool import) {
    QString text, error;
    bool ok = LoadScript(name, &text, &error);
    sqlite3* target = nullptr;
    if (ok && building_) {
        target = build_;
    } else if (ok) {
        if (!import)
            ok = OpenHandle(true, &error);
        target = db_;
    }
    if (ok && !target) {
        ok = false;
        error = tr("Keine Verbindung zur Datenbank.");
    }
    if (ok) {
        QMap<QString, QVariant> parameters;
        if (import)
            parameters.insert(QStringLiteral("BackupTargetPath"), BackupTargetPath);
        ok = ExecuteBatch(target, text, parameters, &error);
        if (import) {
            ExecuteStatement(target, QStringLiteral("DETACH DATABASE OLD"));
            if (ok)
                Restructuring = false;
        }
    }
    if (!ok) {
        lastScriptError_ = error;
        Prompt().Error(error);
    }
    return ok;
}

bool TDatabase::RunDefinitionScript(int version) {
    Restructuring = true;
    return RunScript(QStringLiteral("DDL_%1").arg(version), false);
}

bool TDatabase::RunInitScript(int version) {
    return RunScript(QStringLiteral("INIT_%1").arg(version), false);
}

bool TDatabase::RunImportScript(int version) {
    return RunScript(QStringLiteral("IMPORT_%1").arg(version), true);
}

bool TDatabase::BeginBuild(QString* error) {
    DiscardBuild();
    if (!CreateOwnerFile(BuildPath(), error))
        return false;
    const int rc = sqlite3_open_v2(QFile::encodeName(BuildPath()).constData(), &build_, SQLITE_OPEN_READWRITE, nullptr);
    if (rc != SQLITE_OK) {
        *error = CannotOpenText(BuildPath(), build_ ? sqlite3_extended_errcode(build_) : rc);
        DiscardBuild();
        return false;
    }
    // Passwords are hashed after the import: the text they replace must not stay in free space.
    ExecuteBatch(build_,
                 QStringLiteral("PRAGMA foreign_keys = ON; PRAGMA secure_delete = ON; PRAGMA journal_mode = WAL;"), {},
                 nullptr);
    building_ = true;
    return true;
}

namespace {
// Passwords an older version kept as text become hashes, also of users who never log in again.
bool HashTextPasswords(sqlite3* db, QString* error) {
    QList<QPair<QString, QString>> users;
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db,
                       "SELECT AUTHENTICATION_ID, AUTHENTICATION_PASSWORD FROM USER_AUTHENTICATION "
                       "WHERE AUTHENTICATION_PASSWORD IS NOT NULL AND AUTHENTICATION_PASSWORD <> ''",
                       -1, &statement, nullptr);
    while (sqlite3_step(statement) == SQLITE_ROW) {
        const QString password = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 1)));
        if (!PasswordHash::IsHash(password))
            users.append(
                {QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0))), password});
    }
    if (sqlite3_finalize(statement) != SQLITE_OK) {
        *error = QString::fromUtf8(sqlite3_errmsg(db));
        return false;
    }
    for (const auto& [id, password] : users) {
        const QString hash = PasswordHash::Hash(password);
        if (hash.isEmpty()) {
            *error = QCoreApplication::translate("TDatabase", "Ein Kennwort konnte nicht verschlüsselt werden.");
            return false;
        }
        sqlite3_prepare_v2(db,
                           "UPDATE USER_AUTHENTICATION SET AUTHENTICATION_PASSWORD = ?1 WHERE AUTHENTICATION_ID = ?2",
                           -1, &statement, nullptr);
        BindValue(statement, 1, hash);
        BindValue(statement, 2, id);
        sqlite3_step(statement);
        if (sqlite3_finalize(statement) != SQLITE_OK) {
            *error = QString::fromUtf8(sqlite3_errmsg(db));
            return false;
        }
    }
    return true;
}
} // namespace

bool TDatabase::FinishBuild(int version, bool upgrade, QString* error) {
    bool ok = true;
    if (upgrade && version == 16)
        ok = ConvertLegacyPatterns(build_, error);
    if (ok && upgrade)
        ok = HashTextPasswords(build_, error);
    if (ok && QueryValue(build_, QStringLiteral("PRAGMA quick_check")).toString() != QLatin1String("ok")) {
        ok = false;
        *error = tr("Die neu aufgebaute Datenbank ist nicht in Ordnung.");
    }
    if (ok && QueryValue(build_, QStringLiteral("SELECT VERSION_ID FROM SYSTEM_VERSION")).toInt() != version) {
        ok = false;
        *error = tr("Die neu aufgebaute Datenbank trägt nicht die Version %1.").arg(version);
    }
    ok = ok && CheckpointLog(build_, error);
    sqlite3_close(build_);
    build_ = nullptr;
    building_ = false;
    if (ok && HasLog(BuildPath())) {
        ok = false;
        *error = tr("Die neu aufgebaute Datenbank kann nicht abgeschlossen werden.");
    }
    return ok;
}

void TDatabase::DiscardBuild() {
    if (build_)
        sqlite3_close(build_);
    build_ = nullptr;
    building_ = false;
    RemoveWithSidecars(BuildPath());
}

bool TDatabase::PutBuildInPlace(QString* error) {
    CloseHandle();
    // The old file's log must not outlive it: applied to the new file it would destroy it.
    return SettleFile(CurrentFilename, error) && ReplaceFile(BuildPath(), CurrentFilename, error);
}

bool TDatabase::CreateDatabase() {
    const bool wasConnected = IsConnected();
    Disconnect();
    Restructuring = true;
    QString error;
    bool ok = MakeFolder(QFileInfo(CurrentFilename).absolutePath());
    if (!ok)
        error = CannotOpenText(CurrentFilename, SQLITE_CANTOPEN);
    QLockFile lock(LockFileOf(CurrentFilename));
    ok = ok && TakeLock(lock, CurrentFilename, &error);
    if (ok) {
        RemoveLeftovers();
        // The scripts show their own errors.
        ok = BeginBuild(&error) && RunDefinitionScript(CurrentVersion) && RunInitScript(CurrentVersion) &&
             FinishBuild(CurrentVersion, false, &error);
        // An existing file keeps its data under a backup's name before the new one takes its place.
        QString kept;
        if (ok && DatabaseFileExists()) {
            BackupTargetPath = NextBackupPath();
            ok = SettleFile(CurrentFilename, &error) && KeepCopy(CurrentFilename, BackupTargetPath, true, &error);
            if (ok)
                kept = BackupTargetPath;
        }
        ok = ok && PutBuildInPlace(&error);
        if (!ok) {
            DiscardBuild();
            if (!kept.isEmpty())
                QFile::remove(kept); // the same file as the unchanged database
        }
    }
    if (!ok) {
        if (!error.isEmpty())
            lastScriptError_ = error;
        Prompt().Error(tr("Die neue Datenbank %1 konnte nicht angelegt werden:\n%2")
                           .arg(Native(CurrentFilename), lastScriptError_));
    }
    Restructuring = false;
    // Closed so that the next connect does the full after-connect work on the new file.
    Disconnect();
    if (ok && wasConnected)
        ok = Connect();
    return ok;
}

bool TDatabase::CreateDatabaseAt(const QString& path) {
    Disconnect();
    const QString previous = CurrentFilename;
    CurrentFilename = path;
    if (!CreateDatabase()) {
        CurrentFilename = previous;
        return false;
    }
    SetDatabaseFilename(path);
    return true;
}

bool TDatabase::UpgradeDatabase() {
    int version = 0, code = SQLITE_OK;
    QString error;
    QLockFile lock(LockFileOf(CurrentFilename));
    bool ok = ReadVersion(db_, &version, &code);
    if (ok && version >= OldestUpgradableVersion && version < CurrentVersion) {
        // Another process may have upgraded the file while this one waited for it: only a
        // connection opened under the lock sees the file that is there now.
        ok = TakeLock(lock, CurrentFilename, &error);
        CloseHandle();
        ok = ok && OpenHandle(false, &error) && ReadVersion(db_, &version, &code);
    }
    if (!ok) {
        Prompt().Error(error.isEmpty() ? CannotOpenText(CurrentFilename, code) : error);
        CloseHandle();
        return false;
    }
    if (version > CurrentVersion) {
        Prompt().Error(tr("Die Datenbank ist neuer als das Programm. Sie müssen unbedingt sicherstellen, dass Sie "
                          "eine aktuelle Programmversion ausführen. Brivano wird beendet."));
        CloseHandle();
        if (newerDatabaseHandler_)
            newerDatabaseHandler_();
        else
            std::exit(0);
        return false;
    }
    if (version == CurrentVersion)
        return true;
    if (version < OldestUpgradableVersion) {
        Prompt().Error(version == 0
                           ? tr("Die Datei %1 ist keine Datenbank dieses Programms. Sie wurde nicht verändert.")
                                 .arg(Native(CurrentFilename))
                           : tr("Die Datenbank hat die Version %1. Dieses Programm kann nur Datenbanken ab Version %2 "
                                "aktualisieren. Die Datei wurde nicht verändert.")
                                 .arg(version)
                                 .arg(OldestUpgradableVersion));
        CloseHandle();
        return false;
    }

    // Each step copies the file to a backup, builds the next version beside it from that copy
    // and then puts the new file in its place; the file in use is never half built.
    QString status = QStringLiteral("OK");
    Restructuring = true;
    RemoveLeftovers();
    int reached = version;
    for (int n = version + 1; n <= CurrentVersion; ++n) {
        error.clear();
        BackupTargetPath = NextBackupPath();
        // Committed pages still in the log go into the file before it is copied and replaced.
        CloseHandle();
        ok = SettleFile(CurrentFilename, &error) && KeepCopy(CurrentFilename, BackupTargetPath, false, &error);
        if (ok) {
            emit UpgradeStep(n, BackupTargetPath);
            ok = BeginBuild(&error) && RunDefinitionScript(n) && RunImportScript(n) && FinishBuild(n, true, &error) &&
                 PutBuildInPlace(&error);
            if (ok) {
                reached = n;
                ok = OpenHandle(false, &error);
            }
        }
        if (!ok) {
            DiscardBuild();
            const QString failure = error.isEmpty() ? lastScriptError_ : error;
            status = failure;
            const QString backup = QFileInfo::exists(BackupTargetPath) ? Native(BackupTargetPath) : tr("(keine)");
            // One pass over all values: an engine message may itself contain a percent sign.
            const QString text =
                reached == version
                    ? tr("Die Aktualisierung der Datenbank auf Version %1 ist fehlgeschlagen:\n%2\n\nDie Datenbank %3 "
                         "wurde nicht verändert und hat weiterhin die Version %4. Sicherung: %5")
                    : tr("Die Aktualisierung der Datenbank auf Version %1 ist fehlgeschlagen:\n%2\n\n"
                         "Die Schritte davor sind gelungen: die Datenbank %3 hat jetzt die Version %4. Sicherung: %5");
            Prompt().Error(
                text.arg(QString::number(n), failure, Native(CurrentFilename), QString::number(reached), backup));
            // The folder with the backup is opened, so that the user sees what there is to keep.
            if (QFileInfo::exists(BackupTargetPath))
                Prompt().ShowFolder(QFileInfo(BackupTargetPath).absolutePath());
            break;
        }
        reached = n;
        upgraded_ = true;
        ShowUpgradeNotice(n);
    }
    Restructuring = false;
    if (!ok) {
        QString ignored;
        OpenHandle(false, &ignored); // for the report's sender address
    }
    TVersion::GetInstance().ReportVersion(version, status);
    if (!ok)
        CloseHandle();
    return ok;
}

void TDatabase::ShowUpgradeNotice(int version) {
    QStringList lines;
    if (version == 16) {
        // The invoice-number patterns were converted while the step was built.
        lines
            << tr("Mit dem aktuellen Update wurde die Generierung von Rechnungsnummern um Zusatzfunktionen erweitert.")
            << QString()
            << tr("ACHTUNG: Sie müssen unbedingt überprüfen, ob die Rechnungsnummern immer noch ihrem erforderlichen "
                  "Muster entsprechen!")
            << QString()
            << tr("Für weitere Informationen besuchen Sie bitte ") + KnowledgeBase + "/kb/rechnungsnummern/";
    } else if (version == 17) {
        lines << QStringLiteral("-----------------")
              << tr("Ab sofort kann die MwSt. bei Leistungen auf zweierlei Arten berechnet werden.")
              << tr("Für weitere Informationen besuchen Sie bitte ") + KnowledgeBase +
                     "/kb/rundungsdifferenzen-bei-der-mwst-ust-berechnung/";
    }
    if (!lines.isEmpty())
        Prompt().Information(lines.join(QLatin1Char('\n')));
}

bool TDatabase::ResetData(int depth) {
    if (!db_ || depth < 1)
        return false;
    static const QStringList steps[] = {
        {QStringLiteral("DELETE FROM DATA_EFFORTTEMPLATE")},
        {QStringLiteral("DELETE FROM DATA_JOURNAL"), QStringLiteral("DELETE FROM DATA_EFFORT")},
        {QStringLiteral("DELETE FROM DATA_INVOICE")},
        {QStringLiteral("DELETE FROM DATA_CUSTOMER")},
    };
    QString error;
    bool ok = ExecuteStatement(db_, QStringLiteral("BEGIN"), &error);
    for (int i = 0; ok && i < std::min(depth, 4); ++i)
        for (const QString& statement : steps[i])
            if (ok)
                ok = ExecuteStatement(db_, statement, &error);
    ExecuteStatement(db_, ok ? QStringLiteral("COMMIT") : QStringLiteral("ROLLBACK"));
    if (!ok)
        Prompt().Error(error);
    Reconnect();
    return ok;
}

QString TDatabase::ToggleConnectionCaption() const {
    return IsConnected() ? tr("&Trennen") : tr("&Verbinden");
}

QAction* TDatabase::ActionToggleConnection() {
    if (!actionToggleConnection_) {
        actionToggleConnection_ = new QAction(this);
        actionToggleConnection_->setObjectName(QStringLiteral("ActionToggleConnection"));
        actionToggleConnection_->setStatusTip(
            tr("Eine Verbindung zur Datenbank herstellen oder eine bestehende Verbindung trennen"));
        connect(actionToggleConnection_, &QAction::triggered, this, [] { ToggleConnection(); });
        UpdateAction();
    }
    return actionToggleConnection_;
}

void TDatabase::UpdateAction() {
    if (actionToggleConnection_)
        actionToggleConnection_->setText(ToggleConnectionCaption());
}
