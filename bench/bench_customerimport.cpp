// Importing a text file of 100,000 customers into an empty customer table, against the sqlite3
// shell's ".import" of the same file into the same table. The file holds every column of the
// table in the table's order, so the shell needs no mapping; the program gets the mapping that
// says the same. Both connections check foreign keys and sync alike. The program's time covers
// reading, checking, writing and the open customer list showing the new rows; the shell's covers
// its whole process.
#include "bench/BenchSupport.h"
#include "customers/CustomerImporter.h"
#include "customers/TCustomers.h"
#include "database/ScriptRunner.h"
#include "database/TDatabase.h"
#include "settings/TSetting.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace {
constexpr int Lines = 100000;
const QString CostCentre = QStringLiteral("CC000000-1111-4222-8333-444455556666");

QTemporaryDir* work = nullptr;
QString emptyDatabase; // copied before every run
QString dataFile;
QString mappingFile;
Comparison import{"import 100000 customers", 2.0};

void MakeFiles() {
    emptyDatabase = work->filePath("empty.db3");
    TDatabase& database = TDatabase::GetInstance();
    database.SetDatabaseFilename(emptyDatabase);
    if (!database.CreateDatabase())
        qFatal("no database");
    database.Disconnect();
    sqlite3* db = nullptr;
    sqlite3_open(QFile::encodeName(emptyDatabase).constData(), &db);
    QString error;
    if (!ExecuteBatch(db,
                      QStringLiteral("INSERT INTO USER_COSTCENTER (COSTCENTER_ID, COMPANY_ID) VALUES ('%1', '%1')")
                          .arg(CostCentre),
                      {}, &error))
        qFatal("%s", qPrintable(error));
    sqlite3_close(db);

    dataFile = work->filePath("customers.csv");
    QFile data(dataFile);
    data.open(QIODevice::WriteOnly);
    QByteArray text;
    for (int i = 1; i <= Lines; ++i)
        text += QStringLiteral("C0000000-0000-4000-8000-%1,K-%2,Firma,Kunde %2,Maria Muster %2,\"c/o Einkauf, "
                               "Stock %3\",Hauptstraße %2,Wien,1%3,ATU%1,kunde%2@example.at,+43 1 %2,1,"
                               "Stammkunde seit %4,2024-03-15 10:30:00,AT,%5\n")
                    .arg(i, 12, 10, QLatin1Char('0'))
                    .arg(i)
                    .arg(i % 1000, 3, 10, QLatin1Char('0'))
                    .arg(2000 + i % 25)
                    .arg(CostCentre)
                    .toUtf8();
    data.write(text);
    data.close();

    // The table's columns in its order; the list has no CUSTOMER_NUMBER, so that value is skipped.
    mappingFile = work->filePath("ImportCustomerFields.txt");
    QString error2;
    if (!CustomerImporter::SaveMapping(
            mappingFile,
            {"CUSTOMER_ID", "", "CUSTOMER_SALUTATION", "CUSTOMER_ACRONYM", "CUSTOMER_CONTACT", "CUSTOMER_ADDRESS",
             "CUSTOMER_STREET", "CUSTOMER_CITY", "CUSTOMER_ZIPCODE", "CUSTOMER_UID", "CUSTOMER_EMAIL", "CUSTOMER_PHONE",
             "CUSTOMER_ACTIVE", "CUSTOMER_DESCRIPTION", "CUSTOMER_DATECREATED", "COUNTRY_CODEISO2", "COSTCENTER_ID"},
            &error2))
        qFatal("%s", qPrintable(error2));
}

// A fresh copy of the empty database.
QString FreshDatabase(const QString& name) {
    const QString folder = work->filePath(name);
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    const QString file = folder + "/BRIVANO.db3";
    QFile::copy(emptyDatabase, file);
    return file;
}

qlonglong CustomerCount(const QString& file) {
    sqlite3* db = nullptr;
    sqlite3_open(QFile::encodeName(file).constData(), &db);
    const qlonglong count = QueryValue(db, "SELECT COUNT(*) FROM DATA_CUSTOMER").toLongLong();
    sqlite3_close(db);
    return count;
}

void BM_ImportThroughProgram(benchmark::State& state) {
    for (auto _ : state) {
        const QString file = FreshDatabase("program");
        TDatabase& database = TDatabase::GetInstance();
        database.SetDatabaseFilename(file);
        if (!TDatabase::Connect())
            qFatal("no connection");
        {
            TCustomers list; // open, as the shared list is in the program
            const double seconds = SecondsOf([&list] {
                QStringList columns;
                std::vector<CsvReader::Record> records;
                QString error;
                if (!CustomerImporter::LoadMapping(mappingFile, &columns, &error) ||
                    !CustomerImporter::ReadFile(dataFile, &records, &error))
                    qFatal("%s", qPrintable(error));
                const CustomerImporter::Result result = CustomerImporter::Import(list, records, columns, false);
                if (!result.Ok())
                    qFatal("%s", qPrintable(result.Text()));
            });
            if (list.RecordCount() != Lines)
                qFatal("the list shows %d rows", list.RecordCount());
            state.SetIterationTime(seconds);
            import.Own(seconds);
        }
        database.Disconnect();
        if (CustomerCount(file) != Lines)
            qFatal("program imported %lld rows", CustomerCount(file));
    }
}

void BM_ImportThroughShell(benchmark::State& state) {
    for (auto _ : state) {
        const QString file = FreshDatabase("shell");
        const double seconds = SecondsOf([&file] {
            RunSqliteShell(file, QStringLiteral("PRAGMA foreign_keys = ON;\nPRAGMA synchronous = NORMAL;\n"
                                                ".import --csv '%1' DATA_CUSTOMER\n")
                                     .arg(dataFile));
        });
        if (CustomerCount(file) != Lines)
            qFatal("shell imported %lld rows", CustomerCount(file));
        state.SetIterationTime(seconds);
        import.Reference(seconds);
    }
}
} // namespace

int main(int argc, char** argv) {
    KeepLocalTimeZone();
    QCoreApplication application(argc, argv);
    QTemporaryDir dir;
    work = &dir;
    UseBenchSettings(dir);
    MakeFiles();

    // own: the program's import; reference: the sqlite3 shell's .import of the same file.
    return RunAndReport(
        &argc, argv,
        {{"ImportThroughShell", BM_ImportThroughShell, 3}, {"ImportThroughProgram", BM_ImportThroughProgram, 3}},
        {&import});
}
