#pragma once

#include "data/RowSet.h"

#include <QCoreApplication>
#include <QMap>
#include <QStringList>

struct sqlite3;

// Fills a row set from a select statement and writes its change log back to the module's
// update table, either with generated statements or with the module's own ones, whose
// parameters ":NEW_<column>" and ":OLD_<column>" take the new and the previous value.
class RowSetProvider {
    Q_DECLARE_TR_FUNCTIONS(RowSetProvider)

public:
    // How a changed or deleted row is found in the update table: its key columns together with
    // the previous values of every written-back column, of the changed ones only, or the key only.
    enum class Locate { KeyAndWritten, KeyAndChanged, KeyOnly };

    struct ApplyResult {
        int applied = 0;
        int failed = 0;
        QStringList errors; // one text per failed row
    };

    QString SelectSql;
    QMap<QString, QVariant> Params; // names without the colon
    QString UpdateTable;
    Locate LocateBy = Locate::KeyAndWritten;
    QString InsertSql, UpdateSql, DeleteSql;

    // The connection used; the program's database connection unless set.
    void SetConnection(sqlite3* db) { db_ = db; }
    sqlite3* Connection() const;

    // Runs the select statement and loads its rows. A row set without declared fields takes
    // one field per result column (types from "NAME::TYPE" aliases or the column's declared type).
    bool Open(RowSet& rows, QString* error);

    // Writes the change log in one transaction (a savepoint inside a caller's transaction).
    // Rows written are merged; a row that fails or is not found stays in the log and is counted.
    ApplyResult Apply(RowSet& rows);

private:
    sqlite3* db_ = nullptr;
    // The select as last run, in the engine's encoding: a record read again needs no conversion.
    QString selectRun_;
    QByteArray selectUtf8_;
};
