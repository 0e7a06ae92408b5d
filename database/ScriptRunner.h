#pragma once

#include <QByteArrayView>
#include <functional>

#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

// Runs a batch of SQL statements one after another in text order, as the engine splits them.
// Named parameters (":Name") are bound from the map wherever a statement uses them; a parameter
// the map does not hold stays NULL. No transaction is opened around the batch.
// Returns false at the first failing statement, with the engine's message in *error.
bool ExecuteBatch(sqlite3* db, const QString& sql, const QMap<QString, QVariant>& parameters, QString* error);

// Binds a value by its type: NULL, an integer, a double, bytes as a blob, anything else as text.
void BindValue(sqlite3_stmt* statement, int index, const QVariant& value);

// Runs one statement without parameters and without rows; false with the engine's message.
bool ExecuteStatement(sqlite3* db, const QString& sql, QString* error = nullptr);
// The rows the last insert, update or delete of the connection changed.
int ChangedRows(sqlite3* db);
// The engine's message of the connection's last failure.
QString LastEngineError(sqlite3* db);

// One unit of work on a connection: a savepoint, which opens a transaction when none is open (one
// that takes the write lock at once, waiting up to the busy timeout for another writer) and
// otherwise nests in the caller's. Release keeps the work (committing it when the savepoint opened
// the transaction); leaving the scope without it undoes the work, unless the engine has already
// rolled back the whole transaction (a trigger's RAISE(ROLLBACK), a full disk). A null connection
// makes a savepoint that does nothing.
class TSavepoint {
public:
    TSavepoint(sqlite3* db, const char* name);
    ~TSavepoint();
    TSavepoint(const TSavepoint&) = delete;
    TSavepoint& operator=(const TSavepoint&) = delete;

    bool Begun() const { return begun_; }
    // False, with the engine's message, when the work could not be kept; it is undone then.
    bool Release(QString* error = nullptr);
    // Undoes the work now, so that no lock is held while the caller tells the user why.
    void Cancel() { Undo(); }
    // The engine's message when the savepoint could not be begun.
    const QString& Error() const { return error_; }

private:
    void Undo();

    sqlite3* db_;
    QString name_;
    QString error_;
    bool begun_ = false;
    bool outermost_ = false;
};

// The first column of the first row of a query, or an invalid value when there is none or the
// query fails.
QVariant QueryValue(sqlite3* db, const QString& sql, const QMap<QString, QVariant>& parameters = {});
// Every row of a query, each column as text; empty when there is none or the query fails.
std::vector<QStringList> QueryRows(sqlite3* db, const QString& sql, const QMap<QString, QVariant>& parameters = {});
// One row of a query being stepped, its columns read as stored, without copies.
class QueryRow {
public:
    explicit QueryRow(sqlite3_stmt* statement)
        : statement_(statement) {}
    QByteArrayView Text(int column) const; // UTF-8
    qint64 Integer(int column) const;
    double Real(int column) const;
    int Count() const;
    QString Name(int column) const;
    // The value as a row set holds it: NULL invalid, an integer, a double, a text or bytes.
    QVariant Value(int column) const;

private:
    sqlite3_stmt* statement_;
};
// Steps a query and hands each row to visit, for rows too many to hold; false when it fails.
bool ForEachRow(sqlite3* db, const QString& sql, const QMap<QString, QVariant>& parameters,
                const std::function<void(const QueryRow&)>& visit);
// Whether a connection may be handed to another thread while this one leaves it alone.
bool ConnectionsMoveBetweenThreads();

// A script carried by the program ("DDL_19", "INIT_19", "IMPORT_17", ...) as text, without a
// leading byte-order mark; false when the program carries no such script.
bool LoadScript(const QString& name, QString* text, QString* error);
