#include "core/PasswordHash.h"
#include "database/Columns.h"
#include "database/LegacyPatterns.h"
#include "database/StatementPool.h"
#include "database/TVersion.h"
#include "tests/support/DatabaseFixture.h"
#include "tests/support/HttpTestServer.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QLockFile>
#include <sys/stat.h>
#include <unistd.h>

namespace {
const char* SystemUser = "B39381D8-1F01-4461-B463-DBA0F927E306";

// Every connection the engine opens on a file whose name ends so gets this much room, as on a
// nearly full disk; 0 leaves them alone.
int roomInPages = 0;
QByteArray roomedSuffix = ".new";

int LimitRoom(sqlite3* db, char**, const void*) {
    const char* name = sqlite3_db_filename(db, "main");
    if (roomInPages > 0 && name && QByteArray(name).endsWith(roomedSuffix))
        sqlite3_exec(db, QByteArray("PRAGMA max_page_count = " + QByteArray::number(roomInPages)).constData(), nullptr,
                     nullptr, nullptr);
    return SQLITE_OK;
}

// Opens a file read-only: true with its version when it is a whole database.
bool Intact(const QString& path, int* version) {
    sqlite3* db = nullptr;
    bool ok = sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
              QueryValue(db, QStringLiteral("PRAGMA quick_check")).toString() == QLatin1String("ok");
    *version = ok ? QueryValue(db, QStringLiteral("SELECT VERSION_ID FROM SYSTEM_VERSION")).toInt() : 0;
    sqlite3_close(db);
    return ok;
}

int Mode(const QString& path) {
    struct stat status {};
    return stat(QFile::encodeName(path).constData(), &status) == 0 ? int(status.st_mode & 0777) : -1;
}

QByteArray Digest(const QString& path) {
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

QStringList Columns(TestConnection& c, const QString& schema, const QString& table) {
    QStringList columns;
    sqlite3_stmt* statement = nullptr;
    const QByteArray sql = QStringLiteral("PRAGMA %1.table_info(%2)").arg(schema, table).toUtf8();
    sqlite3_prepare_v2(c.db, sql.constData(), -1, &statement, nullptr);
    while (sqlite3_step(statement) == SQLITE_ROW)
        columns << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 1)));
    sqlite3_finalize(statement);
    return columns;
}
} // namespace

class TestDatabase : public QObject {
    Q_OBJECT

    std::unique_ptr<DatabaseFixture> f;
    TDatabase& db = TDatabase::GetInstance();

    // A version-16 database holding a row in every table, at the configured path.
    void MakeVersion16(const QString& extraSql = {}) {
        TestConnection c(f->databaseFile);
        QCOMPARE(c.RunScript(QStringLiteral("DDL_16")), QString());
        QCOMPARE(c.RunFile(FixturePath(QStringLiteral("v16_data.sql"))), QString());
        if (!extraSql.isEmpty())
            QCOMPARE(c.Exec(extraSql), QString());
    }

    int VersionOf(const QString& path) {
        TestConnection c(path);
        return c.Value(QStringLiteral("SELECT VERSION_ID FROM SYSTEM_VERSION")).toInt();
    }

private slots:
    void initTestCase() { sqlite3_auto_extension(reinterpret_cast<void (*)()>(&LimitRoom)); }
    void init() { f = std::make_unique<DatabaseFixture>(); }
    void cleanup() {
        roomInPages = 0;
        f.reset();
    }

    void createdDatabaseHoldsSchemaAndInitialData() {
        QVERIFY(db.CreateDatabase());
        QVERIFY(!db.IsConnected());
        QVERIFY(f->prompt.messages.isEmpty());
        TestConnection c(f->databaseFile);
        QCOMPARE(c.Value("SELECT count(*) FROM sqlite_master WHERE type = 'table'").toInt(), 43);
        QCOMPARE(
            c.Value("SELECT count(*) FROM sqlite_master WHERE type = 'index' AND name NOT LIKE 'sqlite_%'").toInt(),
            85);
        QCOMPARE(c.Value("SELECT VERSION_ID FROM SYSTEM_VERSION").toInt(), TDatabase::CurrentVersion);
        // Every column name the code keeps as a constant is a column of its table.
        for (const auto& [table, names] : Schema::All) {
            const QStringList columns = Columns(c, QStringLiteral("main"), table);
            for (const QString& name : names)
                QVERIFY2(columns.contains(name), qPrintable(table + QLatin1Char('.') + name));
        }
        const QList<QPair<const char*, int>> counts{{"SYSTEM_SETTING", 3},
                                                    {"SYSTEM_EFFORTSTATE", 5},
                                                    {"SYSTEM_INVOICESTATE", 8},
                                                    {"SYSTEM_MASTER", 6},
                                                    {"USER_ROLE", 3},
                                                    {"USER_AUTHENTICATION", 1},
                                                    {"SYSTEM_LANGUAGE", 2},
                                                    {"SYSTEM_COUNTRY", 252},
                                                    {"SYSTEM_COUNTRYNAME", 504},
                                                    {"SYSTEM_COUNTRYLANGUAGE", 11},
                                                    {"SYSTEM_UNIT", 12},
                                                    {"SYSTEM_UNITNAME", 24},
                                                    {"SYSTEM_CURRENCY", 157},
                                                    {"SETUP_TAXRATE", 150},
                                                    {"SYSTEM_JOURNALGROUP", 5},
                                                    {"SYSTEM_JOURNALTYPE", 28},
                                                    {"SYSTEM_JOURNALTYPENAME", 56},
                                                    {"SYSTEM_LABEL", 12},
                                                    {"SYSTEM_LABELNAME", 24},
                                                    {"USER_COMPANY", 0},
                                                    {"DATA_CUSTOMER", 0},
                                                    {"USER_TAXRATE", 0},
                                                    {"DATA_EFFORT", 0}};
        for (const auto& [table, rows] : counts)
            QVERIFY2(c.Count(table) == rows, table);
        QCOMPARE(
            c.Value("SELECT group_concat(COUNTRY_CODEISO2) FROM SYSTEM_COUNTRY WHERE COUNTRY_ISDEFAULT = 1").toString(),
            QStringLiteral("AT"));
        QCOMPARE(
            c.Value("SELECT group_concat(CURRENCY_ID) FROM SYSTEM_CURRENCY WHERE CURRENCY_ISDEFAULT = 1").toString(),
            QStringLiteral("EUR"));
        QCOMPARE(c.Value("SELECT COUNTRYNAME_ACRONYM FROM SYSTEM_COUNTRYNAME WHERE COUNTRY_CODEISO2 = 'AT' AND "
                         "LANGUAGE_CODE = 'DE'")
                     .toString(),
                 QStringLiteral("Österreich"));
        // The built-in user is no login: its stored value matches no password.
        const QString password = c.Value("SELECT AUTHENTICATION_PASSWORD FROM USER_AUTHENTICATION").toString();
        QVERIFY(password != QStringLiteral("kestrila"));
        QVERIFY(password.startsWith(QStringLiteral("$argon2id$")));
        QCOMPARE(c.Value("PRAGMA journal_mode").toString(), QStringLiteral("wal"));
    }

    void currentDatabaseOpensWithoutBackupOrReport() {
        HttpTestServer server;
        TSettingSystem::GetInstance().SetStatusReportURL(server.Url(QStringLiteral("/status")));
        QVERIFY(db.CreateDatabase());
        QVERIFY(TDatabase::Connect());
        QVERIFY(db.IsConnected());
        QCOMPARE(db.ToggleConnectionCaption(), QStringLiteral("&Trennen"));
        QCoreApplication::processEvents();
        QVERIFY(f->Backups().isEmpty());
        QVERIFY(server.requests.isEmpty());
        QVERIFY(f->prompt.messages.isEmpty());
        QCOMPARE(TVersion::GetInstance().GetVersion(), TDatabase::CurrentVersion);
        db.Disconnect();
        QCOMPARE(db.ToggleConnectionCaption(), QStringLiteral("&Verbinden"));
    }

    void createMovesAnExistingFileAside() {
        QVERIFY(db.CreateDatabase());
        {
            TestConnection c(f->databaseFile);
            QCOMPARE(c.Exec("INSERT INTO SYSTEM_SETTING (SETTING_KEY, SETTING_VALUE) VALUES ('OLD', 'kept')"),
                     QString());
        }
        QVERIFY(db.CreateDatabase());
        QCOMPARE(f->Backups().size(), 1);
        TestConnection backup(f->Folder() + "/" + f->Backups().first());
        QCOMPARE(backup.Value("SELECT SETTING_VALUE FROM SYSTEM_SETTING WHERE SETTING_KEY = 'OLD'").toString(),
                 QStringLiteral("kept"));
        TestConnection fresh(f->databaseFile);
        QCOMPARE(fresh.Count("SYSTEM_SETTING"), 3);
    }

    void backupsInOneSecondAreNumberedAndConsistent() {
        QVERIFY(db.CreateDatabase());
        QVERIFY(TDatabase::Connect());
        QCOMPARE(ExecuteStatement(db.Handle(), "INSERT INTO SYSTEM_SETTING (SETTING_KEY, SETTING_VALUE) VALUES "
                                               "('WAL_ONLY', 'x')"),
                 true);
        QVERIFY(db.Backup(false));
        QVERIFY(db.Backup(false));
        QVERIFY(db.IsConnected());
        QCOMPARE(f->Backups(),
                 (QStringList{"BRIVANO_BACKUP_20261214-093000_1.db3", "BRIVANO_BACKUP_20261214-093000_2.db3"}));
        QCOMPARE(TSettingPath::GetInstance().GetFileDatabaseBackup(), db.GetBackupTargetPath());
        QVERIFY(db.GetBackupTargetPath().endsWith(QStringLiteral("_2.db3")));
        // The row still lives only in the write-ahead log of the open connection.
        for (const QString& name : f->Backups()) {
            TestConnection copy(f->Folder() + "/" + name);
            QCOMPARE(copy.Value("PRAGMA integrity_check").toString(), QStringLiteral("ok"));
            QCOMPARE(copy.Value("SELECT SETTING_VALUE FROM SYSTEM_SETTING WHERE SETTING_KEY = 'WAL_ONLY'").toString(),
                     QStringLiteral("x"));
        }
        // The clock moves on: a new stamp starts again at 1.
        f->clock.AddSecs(1);
        QVERIFY(db.Backup(true));
        QVERIFY(!db.IsConnected());
        QVERIFY(!db.DatabaseFileExists());
        QVERIFY(db.GetBackupTargetPath().endsWith(QStringLiteral("BRIVANO_BACKUP_20261214-093001_1.db3")));
    }

    void upgradeFromVersion16CarriesEveryRow() {
        MakeVersion16(
            QStringLiteral(
                "INSERT INTO DATA_JOURNAL (JOURNAL_ID, JOURNAL_DATE, JOURNAL_NOTE, JOURNALTYPE_ID, AUTHENTICATION_ID, "
                "INVOICE_ID) SELECT '20000000-0000-4000-8000-000000000001', '2021-06-01 12:00:00', 'vom System', "
                "JOURNALTYPE_ID, '%1', INVOICE_ID FROM DATA_JOURNAL LIMIT 1")
                .arg(SystemUser));
        const QString original = f->dir.filePath(QStringLiteral("original16.db3"));
        QVERIFY(QFile::copy(f->databaseFile, original));
        HttpTestServer server;
        TSettingSystem::GetInstance().SetStatusReportURL(server.Url(QStringLiteral("/status")));
        QList<int> steps;
        auto connection =
            connect(&db, &TDatabase::UpgradeStep, this, [&steps](int version, const QString&) { steps << version; });

        QVERIFY(TDatabase::Connect());
        disconnect(connection);
        QCOMPARE(steps, (QList<int>{17, 18, 19, 20, 21, 22, 23, 24, 25, 26}));
        QVERIFY(db.IsConnected());
        QCOMPARE(TVersion::GetInstance().GetVersion(), TDatabase::CurrentVersion);

        const QStringList backups = f->Backups();
        QCOMPARE(backups.size(), 10);
        for (int i = 0; i < 10; ++i)
            QCOMPARE(VersionOf(f->Folder() + "/" + backups[i]), 16 + i);

        QCOMPARE(f->prompt.messages.size(), 1);
        QVERIFY(f->prompt.messages.first().contains(QStringLiteral("zweierlei Arten")));

        QCOMPARE(server.requests.size(), 1);
        const QUrlQuery form = server.requests.first().Form();
        QCOMPARE(server.requests.first().path, QByteArray("/status"));
        QCOMPARE(form.queryItemValue("ver"), QStringLiteral("16"));
        QCOMPARE(form.queryItemValue("err"), QStringLiteral("OK"));
        QCOMPARE(QUrl::fromPercentEncoding(form.queryItemValue("id").toLatin1()),
                 QStringLiteral("anna.huber@example.at"));

        db.Disconnect();
        TestConnection c(f->databaseFile);
        QCOMPARE(c.Exec(QStringLiteral("ATTACH '%1' AS OLD").arg(original)), QString());
        QCOMPARE(c.Count("USER_AUTHENTICATION WHERE AUTHENTICATION_ACRONYM = 'System'"), 0);
        QCOMPARE(c.Count("SETUP_TAXRATE"), 0);
        QCOMPARE(c.Value("PRAGMA foreign_key_check").isValid(), false);
        QVERIFY(
            c.Value("SELECT JOURNAL_ID FROM DATA_JOURNAL WHERE JOURNAL_NOTE = 'vom System' AND AUTHENTICATION_ID IS "
                    "NULL")
                .isValid());

        const QMap<QString, QString> renamed{
            {"EFFORT_PRICENET", "EFFORT_PRICE_NET"},           {"EFFORT_PRICEGROSS", "EFFORT_PRICE_GROSS"},
            {"EFFORT_PRICETAX", "EFFORT_PRICE_TAX"},           {"EFFORT_PRICESUMNET", "EFFORT_TOTAL_NET"},
            {"EFFORT_PRICESUMGROSS", "EFFORT_TOTAL_GROSS_AS"}, {"EFFORT_PRICESUMTAX", "EFFORT_TOTAL_TAX_AS"}};
        const QString mailTypes =
            QStringLiteral("JOURNALTYPE_ID NOT IN (SELECT JOURNALTYPE_ID FROM main.SYSTEM_JOURNALTYPE "
                           "WHERE JOURNALGROUP_ID = 'E5A1C3F0-2B7D-4C59-9E14-6D0B8A7F3C21')");
        const QMap<QString, QString> skipRows{
            {"USER_AUTHENTICATION", QStringLiteral("AUTHENTICATION_ACRONYM <> 'System'")},
            {"DATA_JOURNAL", QStringLiteral("JOURNAL_NOTE <> 'vom System'")},
            // The initial wording the upgrade to version 22 mends.
            {"SYSTEM_SETTING", QStringLiteral("SETTING_KEY <> 'INVOICE_TEXT_TAXFREE_DELIVERY'")},
            {"SYSTEM_UNITNAME", QStringLiteral("LANGUAGE_CODE <> 'DE'")},
            // and the upgrade to version 23.
            {"SYSTEM_INVOICESTATE", QStringLiteral("INVOICESTATE_DESCRIPTION NOT LIKE '%Rechung%' AND "
                                                   "INVOICESTATE_DESCRIPTION NOT LIKE '%Rechnung%'")},
            {"SYSTEM_MASTER", QStringLiteral("MASTER_ID <> 'INVOICE'")},
            {"SYSTEM_JOURNALTYPENAME", QStringLiteral("JOURNALTYPE_ID NOT IN ('48DE50D4-AB77-4528-A41B-2FEDFDD6D078', "
                                                      "'D5E11204-DC4F-4443-8B0E-1B9194399E93') AND ") +
                                           mailTypes},
            // The journal entries of sent mails come with version 26.
            {"SYSTEM_JOURNALGROUP", QStringLiteral("JOURNALGROUP_CODE <> 'MAIL'")},
            {"SYSTEM_JOURNALTYPE", mailTypes}};
        int tables = 0;
        sqlite3_stmt* list = nullptr;
        sqlite3_prepare_v2(c.db,
                           "SELECT name FROM OLD.sqlite_master WHERE type = 'table' AND name <> 'SYSTEM_VERSION' "
                           "AND name <> 'SETUP_TAXRATE'",
                           -1, &list, nullptr);
        while (sqlite3_step(list) == SQLITE_ROW) {
            const QString table = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(list, 0)));
            const QStringList newColumns = Columns(c, "main", table);
            QStringList oldSide, newSide;
            for (const QString& column : Columns(c, "OLD", table)) {
                if (column == QLatin1String("AUTHENTICATION_PASSWORD"))
                    continue; // hashed on the way, checked below
                const QString target = renamed.value(column, column);
                QVERIFY2(newColumns.contains(target), qPrintable(table + "." + column));
                oldSide << "quote(" + column + ")";
                newSide << "quote(" + target + ")";
            }
            const QString where = skipRows.contains(table) ? " WHERE " + skipRows[table] : QString();
            const QString oldRows = "SELECT " + oldSide.join(",") + " FROM OLD." + table + where;
            const QString newRows = "SELECT " + newSide.join(",") + " FROM main." + table + where;
            QVERIFY2(c.Value("SELECT count(*) FROM OLD." + table + where).toInt() > 0, qPrintable(table));
            QVERIFY2(!c.Value(oldRows + " EXCEPT " + newRows).isValid(), qPrintable(table + ": rows lost or changed"));
            QVERIFY2(!c.Value(newRows + " EXCEPT " + oldRows).isValid(), qPrintable(table + ": rows added"));
            ++tables;
        }
        sqlite3_finalize(list);
        QCOMPARE(tables, 30);
        // Passwords kept as text become hashes of the same passwords, also of inactive users who
        // never log in again.
        sqlite3_stmt* users = nullptr;
        sqlite3_prepare_v2(c.db,
                           "SELECT o.AUTHENTICATION_PASSWORD, n.AUTHENTICATION_PASSWORD, o.AUTHENTICATION_ACTIVE FROM "
                           "OLD.USER_AUTHENTICATION o JOIN main.USER_AUTHENTICATION n USING (AUTHENTICATION_ID)",
                           -1, &users, nullptr);
        int hashed = 0, inactive = 0;
        while (sqlite3_step(users) == SQLITE_ROW) {
            const QString plain = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(users, 0)));
            const QString stored = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(users, 1)));
            QVERIFY2(!PasswordHash::IsHash(plain), qPrintable(plain));
            QVERIFY2(stored.startsWith(QStringLiteral("$argon2id$")), qPrintable(stored));
            QVERIFY(PasswordHash::Verify(stored, plain));
            ++hashed;
            inactive += sqlite3_column_int(users, 2) == 0;
        }
        sqlite3_finalize(users);
        QVERIFY(hashed >= 2);
        QVERIFY(inactive >= 1);
        QFile upgraded(f->databaseFile);
        QVERIFY(upgraded.open(QIODevice::ReadOnly));
        QVERIFY(!upgraded.readAll().contains("geheim123")); // not even in free space
        QCOMPARE(c.Value("SELECT count(*) FROM DATA_EFFORT WHERE EFFORT_TOTAL_CALC_TYPE = 0").toLongLong(),
                 c.Count("DATA_EFFORT"));
        QCOMPARE(c.Count("DATA_INVOICE WHERE INVOICE_NUMBER_MANUAL = 0"), c.Count("DATA_INVOICE"));
        // The upgraded file has the indexes of a new one, among them those of the last step.
        QCOMPARE(c.Count("main.sqlite_master WHERE type = 'index' AND name NOT LIKE 'sqlite_%'"), 85);
        QCOMPARE(c.Count("main.sqlite_master WHERE type = 'index' AND name IN ('IX_D_EF_INVOICE_ID', "
                         "'IX_D_EF_CUSTOMER_ID', 'IX_D_JO_INVOICE_ID')"),
                 3);
    }

    // An issued document is never rebuilt by an upgrade: the steps from every version that has
    // them carry the documents over byte for byte, chain included.
    void upgradesKeepTheIssuedDocuments_data() {
        QTest::addColumn<int>("version");
        for (int version = 21; version < TDatabase::CurrentVersion; ++version)
            QTest::newRow(qPrintable(QStringLiteral("from %1").arg(version))) << version;
    }
    void upgradesKeepTheIssuedDocuments() {
        QFETCH(int, version);
        const QString document = QStringLiteral("'R1', 1, 1, 'frozen text', NULL, '%1', '%2', '100.0000', '120.0000', "
                                                "'120.0000', '2026-11-30 10:00:00'")
                                     .arg(QString(64, QLatin1Char('a')), QString(64, QLatin1Char('0')));
        {
            TestConnection c(f->databaseFile);
            QCOMPARE(c.RunScript(QStringLiteral("DDL_%1").arg(version)), QString());
            QCOMPARE(c.RunScript(QStringLiteral("INIT_%1").arg(version)), QString());
            QCOMPARE(
                c.Exec(
                    QStringLiteral(
                        "INSERT INTO USER_AUTHENTICATION (AUTHENTICATION_ID, AUTHENTICATION_ACRONYM, "
                        "AUTHENTICATION_EMAIL, AUTHENTICATION_PASSWORD, ROLE_CODE) VALUES ('U1', 'anna', "
                        "'a@example.at', 'x', 'ADMIN');"
                        "INSERT INTO USER_COMPANY (COMPANY_ID, COUNTRY_CODEISO2, AUTHENTICATION_ID) VALUES "
                        "('F1', 'AT', 'U1');"
                        "INSERT INTO USER_COSTCENTER (COSTCENTER_ID, COSTCENTER_ACRONYM, COMPANY_ID) VALUES "
                        "('K1', 'Haupt', 'F1');"
                        "INSERT INTO DATA_INVOICE (INVOICE_ID, INVOICE_ACRONYM, INVOICE_NUMBER, INVOICE_DATEPAYMENT, "
                        "COSTCENTER_ID, CURRENCY_ID) VALUES ('R1', 'Fenster', 'RE-1', '2026-12-05 00:00:00', 'K1', "
                        "'EUR');"
                        "INSERT INTO DATA_INVOICEDOCUMENT (INVOICE_ID, DOCUMENT_SEQUENCE, DOCUMENT_FORMAT, "
                        "DOCUMENT_TEXT, DOCUMENT_NOTE, DOCUMENT_SHA256, DOCUMENT_PREVIOUS_SHA256, "
                        "DOCUMENT_TOTAL_NET, DOCUMENT_TOTAL_GROSS, DOCUMENT_PAYABLE, DOCUMENT_DATECREATED) VALUES "
                        "(%1)")
                        .arg(document)),
                QString());
        }
        QVERIFY(TDatabase::Connect());
        db.Disconnect();
        TestConnection c(f->databaseFile);
        QCOMPARE(c.Value("SELECT VERSION_ID FROM SYSTEM_VERSION").toInt(), TDatabase::CurrentVersion);
        QCOMPARE(c.Value("SELECT DOCUMENT_TEXT || '|' || DOCUMENT_SHA256 || '|' || DOCUMENT_PAYABLE FROM "
                         "DATA_INVOICEDOCUMENT WHERE INVOICE_ID = 'R1'")
                     .toString(),
                 QStringLiteral("frozen text|%1|120").arg(QString(64, QLatin1Char('a'))));
        QCOMPARE(c.Count("DATA_INVOICEDOCUMENT"), 1);
    }

    void failedStepPutsTheBackupBack() {
        MakeVersion16(QStringLiteral("DROP TABLE DATA_ARTICLE"));
        const QByteArray before = Digest(f->databaseFile);
        HttpTestServer server;
        TSettingSystem::GetInstance().SetStatusReportURL(server.Url(QStringLiteral("/status")));

        QVERIFY(!TDatabase::Connect());
        QVERIFY(!db.IsConnected());
        QCOMPARE(f->Backups().size(), 1);
        const QString backup = f->Folder() + "/" + f->Backups().first();
        QCOMPARE(Digest(backup), before);
        QCOMPARE(Digest(f->databaseFile), before);
        QCOMPARE(VersionOf(f->databaseFile), 16);
        QVERIFY(f->prompt.messages.size() >= 1);
        const QString last = f->prompt.messages.last();
        QVERIFY(last.contains(QStringLiteral("Version 17")));
        QVERIFY(last.contains(QDir::toNativeSeparators(backup)));
        QVERIFY(last.contains(QStringLiteral("DATA_ARTICLE")));
        QCOMPARE(f->prompt.shownFolders, QStringList{QFileInfo(backup).absolutePath()});
        QCOMPARE(server.requests.size(), 1);
        QCOMPARE(server.requests.first().Form().queryItemValue("ver"), QStringLiteral("16"));
        QVERIFY(server.requests.first().Form().queryItemValue("err") != QStringLiteral("OK"));
    }

    void stepsNeverTouchTheFileInUse() {
        MakeVersion16();
        QStringList seen;
        auto connection = connect(&db, &TDatabase::UpgradeStep, this, [&](int version, const QString& backup) {
            int live = 0, kept = 0;
            const bool log = QFileInfo::exists(backup + "-wal");
            const bool liveIntact = Intact(f->databaseFile, &live);
            const bool backupIntact = Intact(backup, &kept);
            seen << QStringLiteral("%1:%2:%3:%4")
                        .arg(version)
                        .arg(liveIntact ? live : -1)
                        .arg(backupIntact ? kept : -1)
                        .arg(log);
        });
        QVERIFY(TDatabase::Connect());
        disconnect(connection);
        // While a step is built the file in use keeps the previous version, whole, and the
        // step's backup is a whole database without a log beside it.
        QCOMPARE(seen, (QStringList{"17:16:16:0", "18:17:17:0", "19:18:18:0", "20:19:19:0", "21:20:20:0", "22:21:21:0",
                                    "23:22:22:0", "24:23:23:0", "25:24:24:0", "26:25:25:0"}));
        QCOMPARE(QDir(f->Folder()).entryList({"*.new*", "*.part*"}, QDir::Files), QStringList());
    }

    void failedLaterStepKeepsTheStepsBefore() {
        MakeVersion16();
        connect(&db, &TDatabase::UpgradeStep, this, [](int version, const QString&) {
            roomInPages = version == 18 ? 40 : 0; // the disk fills up in step 18
        });
        QVERIFY(!TDatabase::Connect());
        disconnect(&db, &TDatabase::UpgradeStep, this, nullptr);
        QVERIFY(!db.IsConnected());
        int version = 0;
        QVERIFY(Intact(f->databaseFile, &version));
        QCOMPARE(version, 17);
        const QString last = f->prompt.messages.last();
        QVERIFY2(last.contains("Version 18") && last.contains("database or disk is full") &&
                     last.contains("Version 17") && last.contains(QDir::toNativeSeparators(f->databaseFile)),
                 qPrintable(last));
        // Every backup is whole on its own, nothing half-built is left.
        const QStringList backups = f->Backups();
        QCOMPARE(backups.size(), 2);
        for (int i = 0; i < 2; ++i) {
            QVERIFY(!QFileInfo::exists(f->Folder() + "/" + backups[i] + "-wal"));
            QVERIFY(Intact(f->Folder() + "/" + backups[i], &version));
            QCOMPARE(version, 16 + i);
        }
        QCOMPARE(QDir(f->Folder()).entryList({"*.new*", "*.part*"}, QDir::Files), QStringList());
        // The next start goes on from version 17.
        roomInPages = 0;
        QVERIFY(TDatabase::Connect());
        QCOMPARE(TVersion::GetInstance().GetVersion(), TDatabase::CurrentVersion);
    }

    void createFailingKeepsTheOldFile() {
        QVERIFY(db.CreateDatabase());
        {
            TestConnection c(f->databaseFile);
            QCOMPARE(c.Exec("INSERT INTO SYSTEM_SETTING (SETTING_KEY, SETTING_VALUE) VALUES ('OLD', 'kept')"),
                     QString());
        }
        roomInPages = 40;
        QVERIFY(!db.CreateDatabase());
        QVERIFY(f->prompt.messages.last().contains("database or disk is full"));
        TestConnection c(f->databaseFile);
        QCOMPARE(c.Value("SELECT SETTING_VALUE FROM SYSTEM_SETTING WHERE SETTING_KEY = 'OLD'").toString(),
                 QStringLiteral("kept"));
        QCOMPARE(QDir(f->Folder()).entryList({"*.new*", "BRIVANO_BACKUP_*"}, QDir::Files), QStringList());
    }

    void leftoversOfAnInterruptedRunAreCleared() {
        QVERIFY(db.CreateDatabase());
        const QStringList leftovers{f->databaseFile + ".new", f->databaseFile + ".new-wal",
                                    f->Folder() + "/BRIVANO_BACKUP_20261214-093000_1.db3.part"};
        for (const QString& path : leftovers) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("halb");
        }
        {
            // A lock of a process that was killed: its number names no running process.
            QFile lock(TDatabase::LockFileOf(f->databaseFile));
            QVERIFY(lock.open(QIODevice::WriteOnly));
            lock.write("999999999\nbrivano-cli\n\n");
        }
        QVERIFY(TDatabase::Connect());
        for (const QString& path : leftovers)
            QVERIFY2(!QFileInfo::exists(path), qPrintable(path));
        QVERIFY(f->prompt.messages.isEmpty());
        QCOMPARE(TVersion::GetInstance().GetVersion(), TDatabase::CurrentVersion);
        db.Disconnect();
        // The part of a stopped backup alone goes as well.
        const QString part = f->Folder() + "/BRIVANO_BACKUP_20261214-093000_2.db3.part-journal";
        {
            QFile file(part);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        QVERIFY(TDatabase::Connect());
        QVERIFY(!QFileInfo::exists(part));
    }

    void unreadableFilesNameTheCause_data() {
        QTest::addColumn<QString>("damage");
        QTest::addColumn<QString>("cause");
        QTest::newRow("truncated") << "truncate"
                                   << "beschädigt";
        QTest::newRow("not a database") << "text"
                                        << "keine Datenbank.";
        QTest::newRow("read-only folder") << "read-only"
                                          << "schreibgeschützt";
    }

    void unreadableFilesNameTheCause() {
        QFETCH(QString, damage);
        QFETCH(QString, cause);
        if (damage == "read-only" && geteuid() == 0)
            QSKIP("the superuser writes into read-only folders");
        MakeVersion16();
        QVERIFY(TDatabase::Connect());
        db.Disconnect(); // now version 21 in write-ahead-log mode
        f->prompt.messages.clear();
        QFile file(f->databaseFile);
        if (damage == "truncate") {
            QVERIFY(file.resize(file.size() / 3));
        } else if (damage == "text") {
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(QByteArray(4096, 'x'));
            file.close();
        } else {
            QVERIFY(QFile::setPermissions(f->Folder(), QFile::ReadOwner | QFile::ExeOwner));
        }
        const bool connected = TDatabase::Connect();
        QFile::setPermissions(f->Folder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QVERIFY(!connected);
        QCOMPARE(f->prompt.messages.size(), 1);
        const QString message = f->prompt.messages.first();
        QVERIFY2(message.contains(cause) && message.contains(QDir::toNativeSeparators(f->databaseFile)),
                 qPrintable(message));
        QVERIFY2(!message.contains("dieses Programms"), qPrintable(message));
    }

    void keptStatementsCloseWithTheConnection() {
        QVERIFY(db.CreateDatabase());
        QVERIFY(TDatabase::Connect());
        const QByteArray sql = "SELECT COUNT(*) FROM SYSTEM_COUNTRY";
        sqlite3_stmt* statement = StatementPool::Take(db.Handle(), sql);
        QVERIFY(statement);
        StatementPool::Give(db.Handle(), sql, statement);
        QCOMPARE(StatementPool::Take(db.Handle(), sql), statement); // kept, not prepared again
        StatementPool::Give(db.Handle(), sql, statement);
        QCOMPARE(QueryValue(db.Handle(), QString::fromUtf8(sql)).toInt(), 252);
        // Kept statements would leave the connection open behind the close, with its log.
        db.Disconnect();
        QVERIFY(!QFileInfo::exists(f->databaseFile + "-wal"));
        QVERIFY(QFile::remove(f->databaseFile));
        QVERIFY(db.CreateDatabase());
        QVERIFY(TDatabase::Connect());
        QCOMPARE(QueryValue(db.Handle(), QString::fromUtf8(sql)).toInt(), 252);
    }

    void filesAreForTheOwnerOnly() {
        const mode_t previous = umask(022);
        const QString folder = f->dir.filePath("Neu/Daten");
        db.SetDatabaseFilename(folder + "/BRIVANO.db3");
        const bool created = db.CreateDatabase() && TDatabase::Connect();
        umask(previous);
        QVERIFY(created);
        QVERIFY(
            ExecuteStatement(db.Handle(), "INSERT INTO SYSTEM_SETTING (SETTING_KEY, SETTING_VALUE) VALUES ('X', 'y')"));
        QVERIFY(db.Backup(false));
        QCOMPARE(Mode(f->dir.filePath("Neu")), 0700);
        QCOMPARE(Mode(folder), 0700);
        for (const QString& path : {db.GetCurrentFilename(), db.GetCurrentFilename() + "-wal",
                                    db.GetCurrentFilename() + "-shm", db.GetBackupTargetPath()})
            QVERIFY2(Mode(path) == 0600, qPrintable(path + ": " + QString::number(Mode(path), 8)));
    }

    void newerDatabaseIsRefusedUntouched() {
        QVERIFY(db.CreateDatabase());
        {
            TestConnection c(f->databaseFile);
            c.Exec("UPDATE SYSTEM_VERSION SET VERSION_ID = 27");
            c.Exec("PRAGMA journal_mode = DELETE");
        }
        const QByteArray before = Digest(f->databaseFile);
        const QStringList files = QDir(f->Folder()).entryList(QDir::Files);

        QVERIFY(!TDatabase::Connect());
        QCOMPARE(f->terminations, 1);
        QVERIFY(!db.IsConnected());
        QCOMPARE(f->prompt.messages.size(), 1);
        QVERIFY(f->prompt.messages.first().contains(QStringLiteral("neuer als das Programm")));
        QCOMPARE(Digest(f->databaseFile), before);
        QCOMPARE(QDir(f->Folder()).entryList(QDir::Files), files);
    }

    void unsupportedFilesAreRefusedUntouched_data() {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("message");
        QTest::newRow("version 14") << "UPDATE SYSTEM_VERSION SET VERSION_ID = 14"
                                    << "Version 14";
        QTest::newRow("no version row") << "DELETE FROM SYSTEM_VERSION"
                                        << "keine Datenbank dieses Programms";
    }

    void unsupportedFilesAreRefusedUntouched() {
        QFETCH(QString, sql);
        QFETCH(QString, message);
        QVERIFY(db.CreateDatabase());
        {
            TestConnection c(f->databaseFile);
            c.Exec(sql);
            c.Exec("PRAGMA journal_mode = DELETE");
        }
        const QByteArray before = Digest(f->databaseFile);
        QVERIFY(!TDatabase::Connect());
        QVERIFY(!db.IsConnected());
        QCOMPARE(f->terminations, 0);
        QCOMPARE(f->prompt.messages.size(), 1);
        QVERIFY2(f->prompt.messages.first().contains(message), qPrintable(f->prompt.messages.first()));
        QCOMPARE(Digest(f->databaseFile), before);
        QVERIFY(f->Backups().isEmpty());
    }

    void missingFileAsksWhereItWent() {
        QVERIFY(!TDatabase::Connect()); // answered No
        QCOMPARE(f->prompt.questions.size(), 1);
        QVERIFY(f->prompt.questions.first().contains(QDir::toNativeSeparators(f->databaseFile)));
        QVERIFY(!QFile::exists(f->databaseFile));

        const QString moved = f->dir.filePath(QStringLiteral("moved/BRIVANO.db3"));
        {
            QDir().mkpath(f->dir.filePath(QStringLiteral("moved")));
            TestConnection c(moved);
            QCOMPARE(c.RunScript("DDL_22"), QString());
            QCOMPARE(c.RunScript("INIT_22"), QString());
        }
        f->prompt.answers << IPrompt::Answer::Yes;
        f->prompt.fileNames << moved;
        QVERIFY(TDatabase::Connect());
        QCOMPARE(db.GetCurrentFilename(), moved);
        QCOMPARE(TSettingDatabase::GetInstance().GetDatabaseFilename(), moved);
    }

    void changingTheFileNameCloses() {
        QVERIFY(db.CreateDatabase());
        QVERIFY(TDatabase::Connect());
        db.SetDatabaseFilename(f->dir.filePath(QStringLiteral("other.db3")));
        QVERIFY(!db.IsConnected());
        QCOMPARE(TSettingDatabase::GetInstance().GetDatabaseFilename(), f->dir.filePath(QStringLiteral("other.db3")));
    }

    void legacyPatterns_data() {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("expected");
        QTest::newRow("code and six digits") << "%s%0.6d"
                                             << "0000"
                                             << "0000{counter.6.0}";
        QTest::newRow("text around") << "RE-%s-%0.4d/X"
                                     << "01"
                                     << "RE-01-{counter.4.0}/X";
        QTest::newRow("counter before code") << "%0.8d-%s"
                                             << "A"
                                             << "{counter.8.0}-A";
        QTest::newRow("width without dot") << "%06d"
                                           << "0000"
                                           << "{counter.6.0}";
        QTest::newRow("no width") << "R%d"
                                  << "0000"
                                  << "R{counter}";
        QTest::newRow("already new") << "00{counter.8}"
                                     << "0000"
                                     << "00{counter.8}";
    }

    void legacyPatterns() {
        QFETCH(QString, pattern);
        QFETCH(QString, code);
        QFETCH(QString, expected);
        QCOMPARE(ConvertLegacyPattern(pattern, code), expected);
    }

    void legacyPatternsOfEveryCostCentre() {
        MakeVersion16();
        TestConnection c(f->databaseFile);
        QString error;
        QVERIFY(ConvertLegacyPatterns(c.db, &error));
        QCOMPARE(c.Value("SELECT group_concat(COSTCENTER_INVOICENUMBERPATTERN, ' ') FROM (SELECT "
                         "COSTCENTER_INVOICENUMBERPATTERN FROM USER_COSTCENTER ORDER BY 1)")
                     .toString(),
                 QStringLiteral("0000{counter.6.0} RE-WART-{counter.4.0}"));
    }

    void resetDeletesInChainOrder() {
        MakeVersion16();
        QVERIFY(TDatabase::Connect());
        QVERIFY(db.ResetData(2));
        QVERIFY(db.IsConnected());
        TestConnection c(f->databaseFile);
        QCOMPARE(c.Count("DATA_EFFORTTEMPLATE"), 0);
        QCOMPARE(c.Count("DATA_EFFORT"), 0);
        QCOMPARE(c.Count("DATA_JOURNAL"), 0);
        QVERIFY(c.Count("DATA_INVOICE") > 0);
        QVERIFY(c.Count("DATA_CUSTOMER") > 0);
        QVERIFY(db.ResetData(4));
        QCOMPARE(c.Count("DATA_INVOICE"), 0);
        QCOMPARE(c.Count("DATA_CUSTOMER"), 0);
        QVERIFY(c.Count("USER_COMPANY") > 0);
    }
};

QTEST_GUILESS_MAIN(TestDatabase)
#include "tst_database.moc"
