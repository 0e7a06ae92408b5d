#include "cli/CliContext.h"

#include "database/ScriptRunner.h"
#include "database/TDatabase.h"
#include "database/TVersion.h"

#include <QDir>
#include <QFileInfo>
#include <sqlite3.h>

namespace {
int Usage(CliContext& context) {
    context.err << "Aufruf: brivano-cli [-config DATEI] db create [PFAD] | db info | db upgrade | db backup"
                << Qt::endl;
    return ExitUsage;
}

// A database newer than the program ends the tool with an error instead of a silent exit 0.
void RefuseNewerDatabases() {
    TDatabase::GetInstance().SetNewerDatabaseHandler([] { std::exit(ExitFailure); });
}

int Create(CliContext& context) {
    TDatabase& database = TDatabase::GetInstance();
    if (context.words.size() == 3)
        database.SetDatabaseFilename(QFileInfo(context.words[2]).absoluteFilePath());
    else
        database.ReloadDatabaseFilename();
    const bool existed = database.DatabaseFileExists();
    if (!database.CreateDatabase())
        return ExitFailure;
    if (existed)
        context.out << "Bisherige Datei gesichert: " << QDir::toNativeSeparators(database.GetBackupTargetPath())
                    << Qt::endl;
    context.out << "Datenbank erstellt: " << QDir::toNativeSeparators(database.GetCurrentFilename()) << Qt::endl;
    return ExitOk;
}

int Info(CliContext& context) {
    TDatabase& database = TDatabase::GetInstance();
    RefuseNewerDatabases();
    if (!TDatabase::Connect())
        return ExitFailure;
    context.out << "Datei: " << QDir::toNativeSeparators(database.GetCurrentFilename()) << "\n"
                << "Version: " << TVersion::GetInstance().GetVersion() << "\n";
    sqlite3* db = database.Handle();
    sqlite3_stmt* tables = nullptr;
    sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name", -1, &tables, nullptr);
    while (sqlite3_step(tables) == SQLITE_ROW) {
        const QString name = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(tables, 0)));
        QString quoted = name;
        quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
        const QVariant rows = QueryValue(db, QStringLiteral("SELECT count(*) FROM \"%1\"").arg(quoted));
        context.out << name << "\t" << rows.toLongLong() << "\n";
    }
    sqlite3_finalize(tables);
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
        return ExitFailure;
    context.out << "Datenbank auf Version " << TVersion::GetInstance().GetVersion() << ": "
                << QDir::toNativeSeparators(database.GetCurrentFilename()) << Qt::endl;
    return ExitOk;
}

int Backup(CliContext& context) {
    TDatabase& database = TDatabase::GetInstance();
    database.ReloadDatabaseFilename();
    if (!database.Backup(false))
        return ExitFailure;
    context.out << QDir::toNativeSeparators(database.GetBackupTargetPath()) << Qt::endl;
    return ExitOk;
}
} // namespace

int RunDatabaseCommand(CliContext& context) {
    const QStringList& w = context.words;
    const QString sub = w.value(1);
    if (sub == QLatin1String("create") && w.size() <= 3)
        return Create(context);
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
