#include "cli/CliContext.h"
#include "cli/CliSupport.h"

#include "database/Postgres.h"
#include "database/ScriptRunner.h"
#include "database/ServerCopy.h"
#include "database/TDatabase.h"
#include "database/TVersion.h"
#include "invoicing/FrozenDocuments.h"
#include "mail/SecretStore.h"
#include "settings/TSetting.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QUrl>
#include <memory>
#include <sqlite3.h>

namespace {
int Usage(CliContext& context) {
    context.err << "Aufruf: brivano-cli [-config DATEI] db create [PFAD|postgresql://BENUTZER@HOST:PORT/DB] | "
                   "db info [postgresql://BENUTZER@HOST:PORT/DB] | "
                   "db upgrade | db backup | db migrate --to postgresql://BENUTZER@HOST:PORT/DB | "
                   "db migrate --from postgresql://BENUTZER@HOST:PORT/DB --to DATEI"
                << Qt::endl;
    return ExitUsage;
}

// A database newer than the program ends the tool with an error instead of a silent exit 0.
void RefuseNewerDatabases() {
    TDatabase::GetInstance().SetNewerDatabaseHandler([] { std::exit(ExitUsage); });
}

// The settings store does not report failed writes: the same value goes once more into the same
// file, and Qt's status after the sync tells whether it arrived.
bool PathStored(const QString& path) {
    const QString ini = TSetting::ConfigFileFromArguments(TSetting::CommandLine());
    std::unique_ptr<QSettings> settings;
    if (ini.isEmpty()) {
        settings = std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Olvesk"),
                                               QStringLiteral("BRIVANO"));
    } else {
        settings = std::make_unique<QSettings>(ini, QSettings::IniFormat);
        settings->beginGroup(QStringLiteral("Settings"));
    }
    settings->setValue(SettingKeys::DatabaseFilename.Name(), path);
    settings->sync();
    return settings->status() == QSettings::NoError && TSettingDatabase::GetInstance().GetDatabaseFilename() == path;
}

// Opens a server database: with libpq's own sources first (~/.pgpass), then with the password the
// desktop's secret store keeps for the address, then with one line of standard input.
bool OpenServer(CliContext& context, const QString& url, PgConnection* connection) {
    QString error;
    bool needsPassword = false;
    if (connection->Open(url, QString(), &error, &needsPassword))
        return true;
    if (needsPassword) {
        QString secret, storeError;
        if (SecretStore().Read(ShownServerUrl(url), &secret, &storeError) == ISecretStore::Status::Found &&
            connection->Open(url, secret, &error))
            return true;
        const std::optional<QString> typed = ReadPassword(context);
        if (typed && connection->Open(url, *typed, &error))
            return true;
    }
    context.err << error << Qt::endl;
    return false;
}

// The configured file opened to be read and left unchanged; null after saying why.
sqlite3* OpenConfigured(CliContext& context, const QString& path, int* version) {
    int code = SQLITE_CANTOPEN;
    sqlite3* db = QFileInfo(path).isFile() ? TDatabase::OpenToRead(path, version, &code) : nullptr;
    if (!db)
        context.err << TDatabase::CannotOpenText(path, code) << Qt::endl;
    return db;
}

// Each table copied with its rows and checksum, then what was copied where.
int PrintSums(CliContext& context, const std::vector<ServerCopy::TableSum>& sums, const QString& target) {
    qint64 rows = 0;
    for (const ServerCopy::TableSum& sum : sums) {
        context.out << sum.table << "\t" << sum.rows << "\t" << sum.checksum << "\n";
        rows += sum.rows;
    }
    context.out
        << QStringLiteral("%1 Tabellen mit %2 Zeilen übertragen und geprüft: %3").arg(sums.size()).arg(rows).arg(target)
        << Qt::endl;
    return ExitOk;
}

// Copies a file database onto the server and reports each table with its rows and checksum.
int CopyOnto(CliContext& context, sqlite3* source, const QString& url) {
    PgConnection server;
    if (!OpenServer(context, url, &server))
        return ExitUsage;
    std::vector<ServerCopy::TableSum> sums;
    QString error;
    if (!ServerCopy::CopyToServer(source, server, &sums, {}, &error)) {
        context.err << error << Qt::endl;
        return ExitUsage;
    }
    return PrintSums(context, sums, ShownServerUrl(url));
}

// A new, empty database of the program on a server: made as a new file would be, then copied.
int CreateOnServer(CliContext& context, const QString& url) {
    PgConnection server;
    if (!OpenServer(context, url, &server))
        return ExitUsage;
    std::vector<ServerCopy::TableSum> sums;
    QString error;
    if (!ServerCopy::CreateOnServer(server, &sums, &error)) {
        context.err << error << Qt::endl;
        return ExitUsage;
    }
    PrintSums(context, sums, ShownServerUrl(url));
    context.out << QStringLiteral("Datenbank auf dem Server angelegt (Version %1): %2")
                       .arg(TDatabase::CurrentVersion)
                       .arg(ShownServerUrl(url))
                << Qt::endl;
    return ExitOk;
}

// A server database, whole, into a new file; the server database stays as it is.
int MigrateToFile(CliContext& context, const QString& source, const QString& target) {
    PgConnection server;
    if (!OpenServer(context, source, &server))
        return ExitUsage;
    const QString path = QFileInfo(target).absoluteFilePath();
    std::vector<ServerCopy::TableSum> sums;
    QString error;
    if (!ServerCopy::CopyToFile(server, path, &sums, {}, &error)) {
        context.err << error << Qt::endl;
        return ExitUsage;
    }
    return PrintSums(context, sums, QDir::toNativeSeparators(path));
}

int Migrate(CliContext& context, const QString& target) {
    if (!IsServerUrl(target)) {
        context.err << "Aus einer Serverdatenbank in eine Datei: db migrate --from postgresql://… --to DATEI"
                    << Qt::endl;
        return ExitUsage;
    }
    const QString path = TSettingDatabase::GetInstance().GetDatabaseFilename();
    int version = 0;
    sqlite3* source = OpenConfigured(context, path, &version);
    if (!source)
        return ExitUsage;
    // Only a database of this program's version has the schema the server gets.
    if (version != TDatabase::CurrentVersion) {
        context.err << QStringLiteral("Die Datei %1 hat Version %2, das Programm %3: übernommen wird nur eine "
                                      "Datenbank dieser Version (zuerst \"db upgrade\").")
                           .arg(QDir::toNativeSeparators(path))
                           .arg(version)
                           .arg(TDatabase::CurrentVersion)
                    << Qt::endl;
        TDatabase::CloseReading(source);
        return ExitUsage;
    }
    const int result = CopyOnto(context, source, target);
    TDatabase::CloseReading(source);
    return result;
}

int Create(CliContext& context) {
    TDatabase& database = TDatabase::GetInstance();
    bool ok;
    bool existed;
    if (context.words.size() == 3) {
        // The path becomes the configured database only once there is a database at it.
        const QString path = QFileInfo(context.words[2]).absoluteFilePath();
        existed = QFileInfo(path).isFile();
        ok = database.CreateDatabaseAt(path);
        if (ok && !PathStored(path)) {
            context.err << "Datenbank erstellt: " << QDir::toNativeSeparators(path)
                        << ", aber der Pfad konnte nicht in den Einstellungen gespeichert werden." << Qt::endl;
            return ExitUsage;
        }
    } else {
        database.ReloadDatabaseFilename();
        existed = database.DatabaseFileExists();
        ok = database.CreateDatabase();
    }
    if (!ok)
        return ExitUsage;
    if (existed)
        context.out << "Bisherige Datei gesichert: " << QDir::toNativeSeparators(database.GetBackupTargetPath())
                    << Qt::endl;
    context.out << "Datenbank erstellt: " << QDir::toNativeSeparators(database.GetCurrentFilename()) << Qt::endl;
    return ExitOk;
}

// Reads the configured file without changing it: no upgrade, no backup, no report.
int Info(CliContext& context) {
    const QString path = TSettingDatabase::GetInstance().GetDatabaseFilename();
    int version = 0;
    sqlite3* db = OpenConfigured(context, path, &version);
    if (!db)
        return ExitUsage;
    // An empty or foreign file opens as a database without a version: it is none of the program's.
    if (version <= 0) {
        context.err
            << QStringLiteral("Die Datei %1 ist keine Datenbank dieses Programms.").arg(QDir::toNativeSeparators(path))
            << Qt::endl;
        TDatabase::CloseReading(db);
        return ExitUsage;
    }
    context.out << "Art: SQLite-Datei\n"
                << "Datei: " << QDir::toNativeSeparators(path) << "\n"
                << "Version: " << version << "\n";
    for (const QStringList& table :
         QueryRows(db, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"))) {
        QString quoted = table.value(0);
        quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
        const QVariant rows = QueryValue(db, QStringLiteral("SELECT count(*) FROM \"%1\"").arg(quoted));
        context.out << table.value(0) << "\t" << rows.toLongLong() << "\n";
    }
    TDatabase::CloseReading(db);
    context.out.flush();
    return ExitOk;
}

// A server database as db info shows a file: its engine, address, version and rows per table.
int ServerInfo(CliContext& context, const QString& url) {
    PgConnection server;
    if (!OpenServer(context, url, &server))
        return ExitUsage;
    QString error;
    std::vector<QStringList> tables;
    if (!server.Exec(QStringLiteral("SELECT upper(tablename) FROM pg_catalog.pg_tables WHERE schemaname = "
                                    "current_schema() ORDER BY 1"),
                     &error, {}, &tables)) {
        context.err << error << Qt::endl;
        return ExitUsage;
    }
    const QString version =
        tables.empty() ? QString() : server.Value(QStringLiteral("SELECT max(VERSION_ID) FROM SYSTEM_VERSION"), &error);
    if (version.isEmpty()) {
        context.err
            << QStringLiteral("Die Serverdatenbank %1 ist keine Datenbank dieses Programms.").arg(ShownServerUrl(url))
            << Qt::endl;
        return ExitUsage;
    }
    context.out << "Art: PostgreSQL-Server\n"
                << "Server: " << ShownServerUrl(url) << "\n"
                << "Version: " << version << "\n";
    for (const QStringList& table : tables)
        context.out << table.value(0) << "\t"
                    << server.Value(QStringLiteral("SELECT count(*) FROM %1").arg(table.value(0)), &error) << "\n";
    context.out.flush();
    return ExitOk;
}

int Upgrade(CliContext& context) {
    TDatabase& database = TDatabase::GetInstance();
    RefuseNewerDatabases();
    QObject::connect(&database, &TDatabase::UpgradeStep, [&context](int version, const QString& backup) {
        context.out << "Aktualisierung auf Version " << version << " (Sicherung: " << QDir::toNativeSeparators(backup)
                    << ")" << Qt::endl;
    });
    if (!TDatabase::Connect())
        return ExitUsage;
    // Also catches up on an upgrade stopped before the older invoices' documents were frozen.
    for (const QString& line : FrozenDocuments::FreezeMissing(database.Handle()))
        context.err << line << Qt::endl;
    context.out << "Datenbank auf Version " << TVersion::GetInstance().GetVersion() << ": "
                << QDir::toNativeSeparators(database.GetCurrentFilename()) << Qt::endl;
    return ExitOk;
}

int Backup(CliContext& context) {
    TDatabase& database = TDatabase::GetInstance();
    database.ReloadDatabaseFilename();
    if (!database.Backup(false))
        return ExitUsage;
    context.out << QDir::toNativeSeparators(database.GetBackupTargetPath()) << Qt::endl;
    return ExitOk;
}
} // namespace

int RunDatabaseCommand(CliContext& context) {
    const QStringList& w = context.words;
    const QString sub = w.value(1);
    if (sub == QLatin1String("create") && w.size() == 3 && IsServerUrl(w[2]))
        return CreateOnServer(context, w[2]);
    if (sub == QLatin1String("create") && w.size() <= 3)
        return Create(context);
    if (sub == QLatin1String("migrate") && w.size() == 4 && w[2] == QLatin1String("--to"))
        return Migrate(context, w[3]);
    if (sub == QLatin1String("migrate") && w.size() == 6 && w[2] == QLatin1String("--from") &&
        w[4] == QLatin1String("--to") && IsServerUrl(w[3]) && !IsServerUrl(w[5]))
        return MigrateToFile(context, w[3], w[5]);
    if (sub == QLatin1String("info") && w.size() == 3 && IsServerUrl(w[2]))
        return ServerInfo(context, w[2]);
    if (w.size() != 2)
        return Usage(context);
    if (sub == QLatin1String("info"))
        return Info(context);
    if (sub == QLatin1String("upgrade"))
        return Upgrade(context);
    if (sub == QLatin1String("backup"))
        return Backup(context);
    return Usage(context);
}
