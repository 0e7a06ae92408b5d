#pragma once

#include <QMap>
#include <QString>
#include <QVariant>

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

// The first column of the first row of a query, or an invalid value when there is none or the
// query fails.
QVariant QueryValue(sqlite3* db, const QString& sql);

// A script carried by the program ("DDL_19", "INIT_19", "IMPORT_17", ...) as text, without a
// leading byte-order mark; false when the program carries no such script.
bool LoadScript(const QString& name, QString* text, QString* error);
