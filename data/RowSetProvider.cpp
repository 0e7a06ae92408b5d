#include "data/RowSetProvider.h"

#include "database/ScriptRunner.h"
#include "database/StatementPool.h"
#include "database/TDatabase.h"

#include <QCoreApplication>
#include <QHash>
#include <algorithm>
#include <sqlite3.h>

namespace {
QString EngineError(sqlite3* db) {
    return QString::fromUtf8(sqlite3_errmsg(db));
}

// The result columns of a statement, named and typed by their aliases. A module reads its row
// again and again with the same statement, so they are parsed once per statement text.
const std::vector<ColumnAlias>& AliasesOf(const QByteArray& sql, sqlite3_stmt* statement) {
    thread_local QHash<QByteArray, std::vector<ColumnAlias>> parsed;
    std::vector<ColumnAlias>& aliases = parsed[sql];
    const int columns = sqlite3_column_count(statement);
    if (static_cast<int>(aliases.size()) != columns) {
        aliases.clear();
        aliases.reserve(columns);
        for (int c = 0; c < columns; ++c)
            aliases.push_back(ParseColumnAlias(QString::fromUtf8(sqlite3_column_name(statement, c))));
    }
    return aliases;
}

// Prepared statements of one write-back, by their text; a module's own text may hold several
// statements, run one after the other. The single statements the write-back makes itself come
// from the connection's pool and go back to it.
class StatementCache {
public:
    explicit StatementCache(sqlite3* db)
        : db_(db) {}
    ~StatementCache() {
        for (const auto& statements : std::as_const(statements_))
            for (sqlite3_stmt* statement : statements)
                sqlite3_finalize(statement);
        for (auto kept = single_.cbegin(); kept != single_.cend(); ++kept)
            StatementPool::Give(db_, kept.key(), kept.value());
    }
    // Every statement of the text, reset and unbound; empty when one cannot be prepared.
    const std::vector<sqlite3_stmt*>& All(const QString& sql) {
        auto found = statements_.find(sql);
        if (found == statements_.end()) {
            std::vector<sqlite3_stmt*> prepared;
            const QByteArray text = sql.toUtf8();
            const char* tail = text.constData();
            const char* const end = tail + text.size();
            while (tail < end) {
                sqlite3_stmt* statement = nullptr;
                if (sqlite3_prepare_v2(db_, tail, static_cast<int>(end - tail), &statement, &tail) != SQLITE_OK) {
                    for (sqlite3_stmt* made : prepared)
                        sqlite3_finalize(made);
                    prepared.clear();
                    break;
                }
                if (statement) // white space or a comment at the end makes none
                    prepared.push_back(statement);
            }
            return *statements_.insert(sql, std::move(prepared));
        }
        for (sqlite3_stmt* statement : *found) {
            sqlite3_reset(statement);
            sqlite3_clear_bindings(statement);
        }
        return *found;
    }
    // The one statement of a text, reset and unbound; nullptr when it cannot be prepared.
    sqlite3_stmt* Get(const QString& sql) {
        // Rows changed alike ask for the same text again: found by it before any conversion.
        if (const auto known = byText_.constFind(sql); known != byText_.cend()) {
            sqlite3_reset(*known);
            sqlite3_clear_bindings(*known);
            return *known;
        }
        const QByteArray text = sql.toUtf8();
        sqlite3_stmt* statement = StatementPool::Take(db_, text);
        if (statement) {
            single_.insert(text, statement);
            byText_.insert(sql, statement);
        }
        return statement;
    }

private:
    sqlite3* db_;
    QHash<QString, std::vector<sqlite3_stmt*>> statements_;
    QHash<QByteArray, sqlite3_stmt*> single_;
    QHash<QString, sqlite3_stmt*> byText_; // the same statements by the text they were asked for
};

bool IsNull(const QVariant& value) {
    return !value.isValid() || value.isNull();
}

// Row sets written inside a caller's transaction, per connection, until it commits or rolls back.
// The engine's hooks see every end of a transaction, also one forced by an error.
class OpenTransactions {
public:
    static void Add(sqlite3* db, std::weak_ptr<void> token) {
        auto& tokens = Waiting()[db];
        tokens.push_back(std::move(token));
        sqlite3_commit_hook(db, &OpenTransactions::Committed, db);
        sqlite3_rollback_hook(db, &OpenTransactions::RolledBack, db);
    }

private:
    static QHash<sqlite3*, std::vector<std::weak_ptr<void>>>& Waiting() {
        static QHash<sqlite3*, std::vector<std::weak_ptr<void>>> waiting;
        return waiting;
    }
    static void End(void* db, bool committed) {
        const std::vector<std::weak_ptr<void>> tokens = Waiting().take(static_cast<sqlite3*>(db));
        for (const auto& token : tokens)
            RowSet::EndTransaction(token, committed);
    }
    static int Committed(void* db) {
        End(db, true);
        return 0;
    }
    static void RolledBack(void* db) { End(db, false); }
};

// What the database stored for an inserted row: by its key, or by the row id the insert gave.
std::vector<QVariant> ReadBack(sqlite3* db, StatementCache& cache, const QString& table,
                               const std::vector<FieldDef>& fields, std::vector<QVariant> values) {
    QStringList columns, keys;
    std::vector<QVariant> keyValues;
    std::vector<std::size_t> targets;
    for (std::size_t f = 0; f < fields.size(); ++f) {
        if (fields[f].calculated || !fields[f].writeBack)
            continue;
        columns << fields[f].name;
        targets.push_back(f);
        if (fields[f].key) {
            keys << fields[f].name + QStringLiteral(" IS ?");
            keyValues.push_back(values[f]);
        }
    }
    const bool byKey = !keys.isEmpty() && std::none_of(keyValues.begin(), keyValues.end(), IsNull);
    if (columns.isEmpty())
        return values;
    const QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE %3")
                            .arg(columns.join(QStringLiteral(", ")), table,
                                 byKey ? keys.join(QStringLiteral(" AND ")) : QStringLiteral("rowid = ?"));
    sqlite3_stmt* statement = cache.Get(sql);
    if (!statement)
        return values;
    if (byKey) {
        for (std::size_t i = 0; i < keyValues.size(); ++i)
            BindValue(statement, static_cast<int>(i) + 1, keyValues[i]);
    } else {
        sqlite3_bind_int64(statement, 1, sqlite3_last_insert_rowid(db));
    }
    if (sqlite3_step(statement) == SQLITE_ROW) {
        for (std::size_t c = 0; c < targets.size(); ++c) {
            const int column = static_cast<int>(c);
            QVariant& value = values[targets[c]];
            switch (sqlite3_column_type(statement, column)) {
            case SQLITE_INTEGER:
                value = QVariant(static_cast<qlonglong>(sqlite3_column_int64(statement, column)));
                break;
            case SQLITE_FLOAT:
                value = QVariant(sqlite3_column_double(statement, column));
                break;
            case SQLITE_TEXT:
                value =
                    QVariant(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, column)),
                                               sqlite3_column_bytes(statement, column)));
                break;
            case SQLITE_BLOB:
                value = QVariant(QByteArray(static_cast<const char*>(sqlite3_column_blob(statement, column)),
                                            sqlite3_column_bytes(statement, column)));
                break;
            default:
                value = QVariant();
            }
        }
    }
    sqlite3_reset(statement);
    return values;
}
} // namespace

sqlite3* RowSetProvider::Connection() const {
    return db_ ? db_ : TDatabase::GetInstance().Handle();
}

bool RowSetProvider::Open(RowSet& rows, QString* error) {
    sqlite3* db = Connection();
    if (!db) {
        *error = tr("Keine Verbindung zur Datenbank.");
        return false;
    }
    if (selectRun_.isNull() || selectRun_ != SelectSql) {
        selectRun_ = SelectSql;
        selectUtf8_ = SelectSql.toUtf8();
    }
    const QByteArray& sql = selectUtf8_;
    sqlite3_stmt* statement = StatementPool::Take(db, sql);
    if (!statement) {
        *error = EngineError(db);
        return false;
    }
    for (int i = 1; i <= sqlite3_bind_parameter_count(statement); ++i) {
        const char* name = sqlite3_bind_parameter_name(statement, i);
        if (name && name[0])
            BindValue(statement, i, Params.value(QString::fromUtf8(name + 1)));
    }

    // Result column -> field position; columns no field asks for are left out.
    const int columns = sqlite3_column_count(statement);
    const bool declare = rows.FieldCount() == 0;
    const std::vector<ColumnAlias>& aliases = AliasesOf(sql, statement);
    std::vector<int> target(columns, -1);
    for (int c = 0; c < columns; ++c) {
        const ColumnAlias& alias = aliases[c];
        if (declare && rows.FieldIndex(alias.name) < 0) {
            FieldDef field;
            field.name = alias.name;
            if (alias.hasType) {
                field.type = alias.type;
                field.size = alias.size;
            } else if (const char* declared = sqlite3_column_decltype(statement, c)) {
                field.type = FieldTypeOfSql(QString::fromUtf8(declared), &field.size);
            }
            rows.AddField(field);
        }
        // With "SELECT *" over joins a name can come twice: the first table's column wins.
        const int field = rows.FieldIndex(alias.name);
        if (field >= 0 && std::find(target.begin(), target.begin() + c, field) == target.begin() + c)
            target[c] = field;
    }

    std::vector<RowPtr> loaded;
    auto arena = std::make_unique<CellArena>();
    const int fieldCount = rows.FieldCount();
    Cells::Builder builder;
    int rc;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
        builder.Reset(fieldCount);
        for (int c = 0; c < columns; ++c) {
            const int field = target[c];
            if (field < 0)
                continue;
            switch (sqlite3_column_type(statement, c)) {
            case SQLITE_INTEGER:
                builder.SetInteger(field, sqlite3_column_int64(statement, c));
                break;
            case SQLITE_FLOAT:
                builder.SetReal(field, sqlite3_column_double(statement, c));
                break;
            case SQLITE_TEXT:
                builder.SetText(field, reinterpret_cast<const char*>(sqlite3_column_text(statement, c)),
                                sqlite3_column_bytes(statement, c));
                break;
            case SQLITE_BLOB:
                builder.SetBlob(field, sqlite3_column_blob(statement, c), sqlite3_column_bytes(statement, c));
                break;
            default:
                break;
            }
        }
        RowPtr row = NewRow(arena.get());
        row->values = builder.Build(arena.get());
        loaded.push_back(std::move(row));
    }
    if (rc != SQLITE_DONE) {
        *error = EngineError(db);
        StatementPool::Give(db, sql, statement);
        return false;
    }
    StatementPool::Give(db, sql, statement);
    rows.Load(std::move(loaded), std::move(arena));
    return true;
}

RowSetProvider::ApplyResult RowSetProvider::Apply(RowSet& rows) {
    ApplyResult result;
    const std::vector<Row*> changed = rows.ChangedRows();
    if (changed.empty())
        return result;
    sqlite3* db = Connection();
    if (!db) {
        result.failed = static_cast<int>(changed.size());
        result.errors << tr("Keine Verbindung zur Datenbank.");
        return result;
    }
    const std::vector<FieldDef>& fields = rows.Fields();
    const bool ownTransaction = sqlite3_get_autocommit(db) != 0;
    TSavepoint savepoint(db, "rowset_apply");

    StatementCache cache(db);
    std::vector<Row*> written;
    std::vector<std::pair<Row*, std::vector<QVariant>>> stored; // inserted rows as the database holds them
    QString sql;
    std::vector<QVariant> values;
    for (Row* row : changed) {
        const std::vector<QVariant> current = row->values.ToVector();
        const std::vector<QVariant>& previous = row->original ? *row->original : current;
        sql.clear();
        values.clear();
        const QString* own = row->status == Row::Inserted  ? &InsertSql
                             : row->status == Row::Deleted ? &DeleteSql
                                                           : &UpdateSql;
        std::vector<sqlite3_stmt*> statements;
        if (!own->isEmpty()) {
            statements = cache.All(*own);
            for (sqlite3_stmt* statement : statements) {
                for (int i = 1; i <= sqlite3_bind_parameter_count(statement); ++i) {
                    const char* raw = sqlite3_bind_parameter_name(statement, i);
                    if (!raw || !raw[0])
                        continue;
                    QString name = QString::fromUtf8(raw + 1);
                    bool old = false;
                    if (name.startsWith(QLatin1String("NEW_"), Qt::CaseInsensitive)) {
                        name = name.mid(4);
                    } else if (name.startsWith(QLatin1String("OLD_"), Qt::CaseInsensitive)) {
                        name = name.mid(4);
                        old = true;
                    }
                    const int field = rows.FieldIndex(name);
                    BindValue(statement, i, field < 0 ? Params.value(name) : (old ? previous : current)[field]);
                }
            }
        } else {
            // The WHERE clause that finds the row as it was loaded.
            auto locate = [&](QString& text) {
                QStringList conditions;
                for (std::size_t f = 0; f < fields.size(); ++f) {
                    const FieldDef& def = fields[f];
                    if (def.calculated || def.type == FieldType::Blob || (!def.key && !def.writeBack))
                        continue;
                    const bool take = def.key || LocateBy == Locate::KeyAndWritten ||
                                      (LocateBy == Locate::KeyAndChanged && row->original &&
                                       !(IsNull(previous[f]) && IsNull(current[f])) && previous[f] != current[f]);
                    if (!take)
                        continue;
                    conditions << def.name + QStringLiteral(" IS ?");
                    values.push_back(previous[f]);
                }
                text += QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND "));
            };
            if (row->status == Row::Inserted) {
                QStringList columns, marks;
                for (std::size_t f = 0; f < fields.size(); ++f) {
                    // Empty columns are left to the table's defaults.
                    if (fields[f].calculated || !fields[f].writeBack || IsNull(current[f]))
                        continue;
                    columns << fields[f].name;
                    marks << QStringLiteral("?");
                    values.push_back(current[f]);
                }
                sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                          .arg(UpdateTable, columns.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")));
            } else if (row->status == Row::Deleted) {
                sql = QStringLiteral("DELETE FROM ") + UpdateTable;
                locate(sql);
            } else {
                QStringList assignments;
                for (std::size_t f = 0; f < fields.size(); ++f) {
                    if (fields[f].calculated || !fields[f].writeBack)
                        continue;
                    if ((IsNull(previous[f]) && IsNull(current[f])) ||
                        (!IsNull(previous[f]) && !IsNull(current[f]) && previous[f] == current[f]))
                        continue;
                    assignments << fields[f].name + QStringLiteral(" = ?");
                    values.push_back(current[f]);
                }
                if (assignments.isEmpty()) {
                    written.push_back(row);
                    continue;
                }
                sql = QStringLiteral("UPDATE %1 SET %2").arg(UpdateTable, assignments.join(QStringLiteral(", ")));
                locate(sql);
            }
            if (sqlite3_stmt* statement = cache.Get(sql)) {
                for (std::size_t i = 0; i < values.size(); ++i)
                    BindValue(statement, static_cast<int>(i) + 1, values[i]);
                statements.push_back(statement);
            }
        }

        QString failure;
        int changes = 0;
        if (statements.empty())
            failure = EngineError(db);
        for (sqlite3_stmt* statement : statements) {
            const int step = sqlite3_step(statement);
            if (step != SQLITE_DONE)
                failure = EngineError(db);
            sqlite3_reset(statement);
            if (step != SQLITE_DONE)
                break;
            changes += sqlite3_changes(db);
        }
        if (failure.isEmpty() && row->status != Row::Inserted && changes == 0)
            failure = tr("Der Datensatz wurde nicht gefunden; er wurde inzwischen geändert oder gelöscht.");
        if (failure.isEmpty()) {
            written.push_back(row);
            if (row->status == Row::Inserted)
                stored.emplace_back(row, ReadBack(db, cache, UpdateTable, fields, current));
            continue;
        }
        ++result.failed;
        result.errors << failure;
        if (sqlite3_get_autocommit(db)) {
            // The engine rolled the whole transaction back (a trigger's RAISE(ROLLBACK), a full
            // disk): nothing of this write-back is in the database, and later rows must not be
            // written on their own.
            result.failed = static_cast<int>(changed.size());
            return result;
        }
    }

    QString error;
    if (!savepoint.Release(&error)) {
        result.failed = static_cast<int>(changed.size());
        result.errors << error;
        return result;
    }
    for (const auto& [row, values] : stored)
        rows.SetStoredValues(row, values);
    for (Row* row : written) {
        if (ownTransaction)
            rows.MergeChange(row);
        else
            rows.MergeChangeInTransaction(row);
    }
    if (!ownTransaction && !written.empty())
        OpenTransactions::Add(db, rows.TransactionToken());
    if (!stored.empty())
        rows.ValuesWritten();
    result.applied = static_cast<int>(written.size());
    return result;
}
