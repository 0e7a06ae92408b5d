#include "database/TDatabase.h"

#include "core/Clock.h"
#include "core/IPrompt.h"
#include "database/LegacyPatterns.h"
#include "database/ScriptRunner.h"
#include "database/TVersion.h"
#include "settings/TSetting.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdlib>
#include <sqlite3.h>

namespace {
const QStringList SidecarSuffixes{QStringLiteral("-wal"), QStringLiteral("-shm"), QStringLiteral("-journal")};

const QString KnowledgeBase = QStringLiteral("https://www.olvesk.at");
} // namespace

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

bool TDatabase::Open() {
    if (IsConnected())
        return true;
    ReloadDatabaseFilename();
    if (!Restructuring && !DatabaseFileExists()) {
        const QString question =
            tr("Es scheint als könnte am erwarteten Pfad (%1) keine Datenbank gefunden werden. Falls Sie diese "
               "gelöscht haben, sollten Sie sie wiederherstellen. Wenn Sie die Datenbank verschoben haben, können Sie "
               "hier nach ihr suchen. Möchten Sie nun den Suchdialog starten?")
                .arg(QDir::toNativeSeparators(CurrentFilename));
        if (Prompt().Ask(question) == IPrompt::Answer::Yes) {
            const QString chosen = Prompt().OpenFileName(tr("Datenbank suchen"), DatabaseFolder(),
                                                         tr("SQLite Databankfiles (*.db3);;Alle Dateien (*)"));
            if (!chosen.isEmpty())
                SetDatabaseFilename(chosen);
        }
    }
    // Only a rebuild may create a file: opening a missing file would leave an empty one behind
    // that is no database of this program.
    QString error;
    if (!OpenHandle(Restructuring, &error)) {
        Prompt().Error(
            QStringLiteral("TDatabase::Connect: %1\n%2").arg(error, QDir::toNativeSeparators(CurrentFilename)));
        return false;
    }
    if (Restructuring)
        return true;
    return AfterConnect();
}

bool TDatabase::OpenHandle(bool create, QString* error) {
    if (db_)
        return true;
    if (create)
        QDir().mkpath(QFileInfo(CurrentFilename).absolutePath());
    sqlite3* db = nullptr;
    const int flags = SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0);
    if (sqlite3_open_v2(QFile::encodeName(CurrentFilename).constData(), &db, flags, nullptr) != SQLITE_OK) {
        *error = db ? QString::fromUtf8(sqlite3_errmsg(db)) : tr("Zu wenig Speicher");
        sqlite3_close(db);
        return false;
    }
    sqlite3_busy_timeout(db, 5000);
    ExecuteStatement(db, QStringLiteral("PRAGMA foreign_keys = ON"));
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
    const QString stamp = Now().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString path;
    for (int k = 1;; ++k) {
        path = DatabaseFolder() + QStringLiteral("BRIVANO_BACKUP_%1_%2.db3").arg(stamp).arg(k);
        if (!QFileInfo::exists(path))
            return path;
    }
}

bool TDatabase::Backup(bool move) {
    QString error;
    if (!DatabaseFileExists()) {
        error = tr("Die Datenbankdatei %1 existiert nicht.").arg(QDir::toNativeSeparators(CurrentFilename));
    } else {
        BackupTargetPath = NextBackupPath();
        if (move) {
            Disconnect();
            for (const QString& suffix : SidecarSuffixes)
                if (QFileInfo::exists(CurrentFilename + suffix))
                    QFile::rename(CurrentFilename + suffix, BackupTargetPath + suffix);
            QFile file(CurrentFilename);
            // A rename on the same volume; across volumes QFile copies and removes.
            if (!file.rename(BackupTargetPath))
                error = file.errorString();
        } else if (CopyTo(BackupTargetPath, &error)) {
            TSettingPath::GetInstance().SetFileDatabaseBackup(BackupTargetPath);
        }
    }
    if (!error.isEmpty()) {
        lastScriptError_ = error;
        Prompt().Error(error);
        return false;
    }
    return true;
}

bool TDatabase::CopyTo(const QString& target, QString* error) {
    // SQLite's online backup gives a consistent copy even while the open connection has
    // changes in its write-ahead log.
    sqlite3* source = db_;
    sqlite3* own = nullptr;
    if (!source) {
        if (sqlite3_open_v2(QFile::encodeName(CurrentFilename).constData(), &own, SQLITE_OPEN_READONLY, nullptr) !=
            SQLITE_OK) {
            *error = QString::fromUtf8(sqlite3_errmsg(own));
            sqlite3_close(own);
            return false;
        }
        source = own;
    }
    sqlite3* destination = nullptr;
    bool ok = sqlite3_open_v2(QFile::encodeName(target).constData(), &destination,
                              SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) == SQLITE_OK;
    if (ok) {
        sqlite3_backup* backup = sqlite3_backup_init(destination, "main", source, "main");
        if (backup) {
            sqlite3_backup_step(backup, -1);
            sqlite3_backup_finish(backup);
        }
        ok = sqlite3_errcode(destination) == SQLITE_OK;
    }
    if (!ok)
        *error = QString::fromUtf8(sqlite3_errmsg(destination));
    sqlite3_close(destination);
    sqlite3_close(own);
    if (!ok)
        QFile::remove(target);
    return ok;
}

bool TDatabase::RunScript(const QString& name, bool import) {
    QString text, error;
    bool ok = LoadScript(name, &text, &error);
    if (ok && !import)
        ok = OpenHandle(true, &error);
    if (ok && import && !db_) {
        ok = false;
        error = tr("Keine Verbindung zur Datenbank.");
    }
    if (ok) {
        QMap<QString, QVariant> parameters;
        if (import)
            parameters.insert(QStringLiteral("BackupTargetPath"), BackupTargetPath);
        ok = ExecuteBatch(db_, text, parameters, &error);
        if (import) {
            ExecuteStatement(db_, QStringLiteral("DETACH DATABASE OLD"));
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

bool TDatabase::RestoreStep(int version, const QString& backupPath, const QString& failure) {
    // The half-built file goes; the data of the step's backup comes back in its place. The
    // backup itself stays, so the user keeps it whatever happens.
    Disconnect();
    QFile::remove(CurrentFilename);
    for (const QString& suffix : SidecarSuffixes)
        QFile::remove(CurrentFilename + suffix);
    bool restored = true;
    if (!backupPath.isEmpty())
        restored = QFile::copy(backupPath, CurrentFilename);
    const QString where = QDir::toNativeSeparators(backupPath);
    if (version > 0) {
        Prompt().Error(
            restored
                ? tr("Die Aktualisierung der Datenbank auf Version %1 ist fehlgeschlagen:\n%2\n\nDie Datenbank wurde "
                     "aus der Sicherung %3 wiederhergestellt und ist unverändert.")
                      .arg(version)
                      .arg(failure, where)
                : tr("Die Aktualisierung der Datenbank auf Version %1 ist fehlgeschlagen:\n%2\n\nIhre Daten liegen "
                     "unverändert in der Sicherung %3.")
                      .arg(version)
                      .arg(failure, where));
    }
    return restored;
}

bool TDatabase::CreateDatabase() {
    const bool wasConnected = IsConnected();
    Restructuring = true;
    bool ok = true;
    QString previous;
    if (DatabaseFileExists()) {
        ok = Backup(true);
        previous = BackupTargetPath;
    } else {
        Disconnect();
    }
    if (ok) {
        ok = RunDefinitionScript(CurrentVersion) && RunInitScript(CurrentVersion);
        if (!ok)
            RestoreStep(0, previous, lastScriptError_);
    }
    Restructuring = false;
    // Closed so that the next connect does the full after-connect work on the new file.
    Disconnect();
    if (ok && wasConnected)
        ok = Connect();
    return ok;
}

bool TDatabase::UpgradeDatabase() {
    const int version = TVersion::GetInstance().GetVersion();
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
                                 .arg(QDir::toNativeSeparators(CurrentFilename))
                           : tr("Die Datenbank hat die Version %1. Dieses Programm kann nur Datenbanken ab Version %2 "
                                "aktualisieren. Die Datei wurde nicht verändert.")
                                 .arg(version)
                                 .arg(OldestUpgradableVersion));
        CloseHandle();
        return false;
    }

    QString status = QStringLiteral("OK");
    bool ok = true;
    Restructuring = true;
    for (int n = version + 1; n <= CurrentVersion; ++n) {
        if (!Backup(true)) {
            status = lastScriptError_;
            ok = false;
            break;
        }
        const QString stepBackup = BackupTargetPath;
        emit UpgradeStep(n, stepBackup);
        if (!RunDefinitionScript(n) || !RunImportScript(n)) {
            status = lastScriptError_;
            RestoreStep(n, stepBackup, status);
            ok = false;
            break;
        }
        ShowUpgradeNotice(n);
    }
    Restructuring = false;
    TVersion::GetInstance().ReportVersion(version, status);
    return ok;
}

void TDatabase::ShowUpgradeNotice(int version) {
    QStringList lines;
    if (version == 16) {
        QString error;
        if (db_ && !ConvertLegacyPatterns(db_, &error))
            Prompt().Error(error);
        lines << tr("Mit dem aktellen Update wurde die Generierung von Rechnungsnummern um Zusatzfunktionen erweitert.")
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
