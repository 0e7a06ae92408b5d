#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class PgConnection;
struct sqlite3;

// A database file copied onto a PostgreSQL server: its schema translated, every row copied, and
// each table checked on both sides by its row count and a checksum over one canonical text per
// value (12.5 and 12.5000 are the same amount, a time keeps its milliseconds however it is
// written), so that nothing is lost or changed on the way.
namespace ServerCopy {

struct TableSum {
    QString table;
    qint64 rows = 0;
    QString checksum;
};

// The statements that make the file's tables, indexes and triggers on a server, in order: the
// tables first, their foreign keys after all of them (deferrable, so that a copy can fill the
// tables in any order), then indexes and triggers. False with a German message when a part of the
// schema has no translation.
bool ServerSchema(sqlite3* db, QStringList* statements, QString* error);

// The rows and checksum of every table of the file, as a copy must arrive.
bool FileSums(sqlite3* db, std::vector<TableSum>* sums, QString* error);

// Copies the whole file into the server database, which must be empty, in one transaction: the
// schema, every row, then the sums of both sides compared table by table. On any failure the
// transaction is rolled back and the server database stays empty. progress is told each table.
bool CopyToServer(sqlite3* source, PgConnection& target, std::vector<TableSum>* sums,
                  const std::function<void(const QString& table, qint64 rows)>& progress, QString* error);

// A new, empty database of the program's version on the server, which must be empty: made as a
// new file would be (in memory), then copied over and checked as CopyToServer does.
bool CreateOnServer(PgConnection& target, std::vector<TableSum>* sums, QString* error);

// Copies a whole server database of the program's version into a new file at path (which must
// not exist yet), read as one snapshot, and checks every table of the file against what the
// server sent. The file appears only when all of it is there and checked.
bool CopyToFile(PgConnection& source, const QString& path, std::vector<TableSum>* sums,
                const std::function<void(const QString& table, qint64 rows)>& progress, QString* error);

} // namespace ServerCopy
