// Upgrading a version-16 database of ten years' size (5,000 customers, 20,000 invoices,
// 100,000 efforts) to the current version, against the sqlite3 shell doing the same work:
// ".backup" of the file, then the schema and import script of each step.
#include "bench/BenchSupport.h"
#include "database/ScriptRunner.h"
#include "database/TDatabase.h"
#include "settings/TSetting.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace {
// Keys are computed from the counter, so rows can point at each other without a lookup. Effort 1
// gets invoice 1 % 20000 + 1 = 2 and customer 2 % 5000 + 1 = 3, the same customer invoice 2
// computes for itself; keep both formulas in step. That makes four invoices per customer and five
// efforts per invoice. Sums follow the quantity: i = 13 gives 7 pieces, 595 net, 119 tax and 714
// gross.
const char* Generate = R"SQL(
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 5000)
INSERT INTO DATA_CUSTOMER (CUSTOMER_ID, CUSTOMER_NUMBER, CUSTOMER_ACRONYM, CUSTOMER_STREET, CUSTOMER_CITY,
  CUSTOMER_ZIPCODE, CUSTOMER_EMAIL, CUSTOMER_ACTIVE, COUNTRY_CODEISO2, COSTCENTER_ID)
SELECT printf('C0000000-0000-4000-8000-%012d', i), 'K-' || i, 'Kunde ' || i, 'Hauptstraße ' || i, 'Wien', '1010',
  'kunde' || i || '@example.at', 1, 'AT', 'CC000000-1111-4222-8333-444455556666' FROM n;
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 20000)
INSERT INTO DATA_INVOICE (INVOICE_ID, INVOICE_ACRONYM, INVOICE_DATE, INVOICE_NUMBER, INVOICE_DATECREATED,
  INVOICE_DESIREDRESPITE, CUSTOMER_ID, COSTCENTER_ID, CURRENCY_ID)
SELECT printf('I0000000-0000-4000-8000-%012d', i), 'Rechnung ' || i, date('2016-01-01', '+' || (i % 3650) || ' days'),
  printf('%010d', i), datetime('2016-01-01', '+' || (i % 3650) || ' days'), 14,
  printf('C0000000-0000-4000-8000-%012d', i % 5000 + 1), 'CC000000-1111-4222-8333-444455556666', 'EUR' FROM n;
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 100000)
INSERT INTO DATA_EFFORT (EFFORT_ID, EFFORT_ACRONYM, EFFORT_PRICENET, EFFORT_PRICEGROSS, EFFORT_PRICETAX,
  EFFORT_PRICESUMNET, EFFORT_PRICESUMGROSS, EFFORT_PRICESUMTAX, EFFORT_QUANTITY, EFFORT_DATECREATED,
  EFFORT_DESCRIPTION, EFFORT_DESCRIPTION_VISIBILITY, TAXRATE_VALUE, CUSTOMER_ID, INVOICE_ID)
SELECT printf('E0000000-0000-4000-8000-%012d', i), 'Leistung ' || i, 85.0, 102.0, 17.0, 85.0 * (i % 7 + 1),
  102.0 * (i % 7 + 1), 17.0 * (i % 7 + 1), i % 7 + 1, datetime('2016-01-01', '+' || (i % 3650) || ' days'),
  'Beschreibung der Leistung ' || i, 0, 20.0, printf('C0000000-0000-4000-8000-%012d', (i % 20000 + 1) % 5000 + 1),
  printf('I0000000-0000-4000-8000-%012d', i % 20000 + 1) FROM n;
)SQL";

// Points to a local of main, which sets it before MakeSource and outlives the benchmark runs.
QTemporaryDir* work = nullptr;
QString source16; // the generated version-16 file, copied before every run
// Filled by two separate benchmarks: the program's run supplies the own times, the shell's run the
// reference times.
Comparison upgrade{"upgrade 16 -> 20", 3.0};

// A failing script ends the process in qFatal, so callers need not look at the result.
bool Exec(sqlite3* db, const QString& sql) {
    QString error;
    if (!ExecuteBatch(db, sql, {}, &error)) {
        qFatal("%s", qPrintable(error));
        return false;
    }
    return true;
}

// The schema has to come first, as the other scripts insert into its tables. The generated rows
// name a cost centre and a currency that Generate does not insert itself, so it runs last.
void MakeSource() {
    source16 = work->filePath("source16.db3");
    sqlite3* db = nullptr;
    sqlite3_open(QFile::encodeName(source16).constData(), &db);
    QString ddl, error;
    LoadScript("DDL_16", &ddl, &error);
    QFile fixture(SourceDir() + "/tests/fixtures/v16_data.sql");
    fixture.open(QIODevice::ReadOnly);
    // One transaction around all scripts; otherwise SQLite would commit each statement on its own.
    Exec(db, "BEGIN");
    Exec(db, ddl);
    Exec(db, QString::fromUtf8(fixture.readAll()));
    Exec(db, QString::fromUtf8(Generate));
    Exec(db, "COMMIT");
    sqlite3_close(db);
}

// Writes the script out on the first request for a name and returns the existing file afterwards,
// since the shell's .read needs a path.
QString ScriptFile(const QString& name) {
    const QString path = work->filePath(name + ".sql");
    if (!QFile::exists(path)) {
        QString text, error;
        LoadScript(name, &text, &error);
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(text.toUtf8());
    }
    return path;
}

void BM_UpgradeThroughProgram(benchmark::State& state) {
    const QString folder = work->filePath("program");
    for (auto _ : state) {
        // QFile::copy does not overwrite, so without clearing the folder a later run would meet
        // the already upgraded file.
        QDir(folder).removeRecursively();
        QDir().mkpath(folder);
        const QString file = folder + "/BRIVANO.db3";
        QFile::copy(source16, file);
        TDatabase& database = TDatabase::GetInstance();
        database.SetDatabaseFilename(file);
        // Connect does the upgrade as part of opening the file; the copy before and the Disconnect
        // after stay out of the time.
        const double seconds = SecondsOf([] {
            if (!TDatabase::Connect())
                qFatal("upgrade failed");
        });
        // Closes the file before the next iteration deletes its folder.
        database.Disconnect();
        state.SetIterationTime(seconds);
        upgrade.Own(seconds);
    }
}

void BM_UpgradeThroughShell(benchmark::State& state) {
    const QString folder = work->filePath("shell");
    for (auto _ : state) {
        QDir(folder).removeRecursively();
        QDir().mkpath(folder);
        const QString file = folder + "/BRIVANO.db3";
        QFile::copy(source16, file);
        const double seconds = SecondsOf([&] {
            // Each step moves the data up one version: for n = 17 the file goes to backup16.db3,
            // DDL_17 builds a new one and IMPORT_17 fills it from that backup.
            for (int n = 17; n <= TDatabase::CurrentVersion; ++n) {
                const QString backup = folder + QStringLiteral("/backup%1.db3").arg(n - 1);
                RunSqliteShell(file, QStringLiteral(".backup '%1'\n").arg(backup));
                // With the old file gone, the next shell call starts on an empty database, where
                // the DDL script can create its tables.
                QFile::remove(file);
                // All three commands share one shell session, because the parameter lasts only as
                // long as the connection and the import script needs it. The shell evaluates the
                // value as SQL: the inner single quotes make the path a string, the outer double
                // quotes keep it one argument.
                RunSqliteShell(file,
                               QStringLiteral(".read '%1'\n.parameter set :BackupTargetPath \"'%2'\"\n.read '%3'\n")
                                   .arg(ScriptFile(QStringLiteral("DDL_%1").arg(n)), backup,
                                        ScriptFile(QStringLiteral("IMPORT_%1").arg(n))));
            }
        });
        state.SetIterationTime(seconds);
        upgrade.Reference(seconds);
    }
}
} // namespace

int main(int argc, char** argv) {
    KeepLocalTimeZone();
    QCoreApplication application(argc, argv);
    QTemporaryDir dir;
    work = &dir;
    UseBenchSettings(dir);
    // Generated once, outside the timed runs; each iteration only copies the result.
    MakeSource();

    // own: the program's upgrade; reference: the sqlite3 shell's .backup and scripts.
    return RunAndReport(
        &argc, argv,
        {{"UpgradeThroughProgram", BM_UpgradeThroughProgram, 3}, {"UpgradeThroughShell", BM_UpgradeThroughShell, 3}},
        {&upgrade});
}
