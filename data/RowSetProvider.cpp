#include "data/RowSetProvider.h"

#include "database/ScriptRunner.h"
#include "database/TDatabase.h"

#include <QCoreApplication>
#include <sqlite3.h>

namespace {
QString EngineError(sqlite3* db) {
    return QString::fromUtf8(sqlite3_errmsg(db));
}

// Prepared statements of one write-back, by their text.
class StatementCache {
public:
    explicit StatementCache(sqlite3* db)
        : db_(db) {}
    ~StatementCache() {
        for (sqlite3_stmt* statement : statements_)
            sqlite3_finalize(statement);
    }
    sqlite3_stmt* Get(const QString& sql) {
        sqlite3_stmt*& statement = statements_[sql];
        if (!statement) {
            const QByteArray text = sql.toUtf8();
            sqlite3_prepare_v2(db_, text.constData(), static_cast<int>(text.size()), &statement, nullptr);
        } else {
            sqlite3_reset(statement);
            sqlite3_clear_bindings(statement);
        }
        return statement;
    }

private:
    sqlite3* db_;
    QHash<QString, sqlite3_stmt*> statements_;
};

bool IsNull(const QVariant& value) {
    return !value.isValid() || value.isNull();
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
    sqlite3_stmt* statement = nullptr;
    const QByteArray sql = SelectSql.toUtf8();
    if (sqlite3_prepare_v2(db, sql.constData(), static_cast<int>(sql.size()), &statement, nullptr) != SQLITE_OK) {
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
    std::vector<int> target(columns, -1);
    for (int c = 0; c < columns; ++c) {
        const ColumnAlias alias = ParseColumnAlias(QString::fromUtf8(sqlite3_column_name(statement, c)));
        if (declare) {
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
        target[c] = rows.FieldIndex(alias.name);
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
        sqlite3_finalize(statement);
        return false;
    }
    sqlite3_finalize(statement);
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
    ExecuteStatement(db, ownTransaction ? QStringLiteral("BEGIN") : QStringLiteral("SAVEPOINT rowset_apply"));

    StatementCache cache(db);
    std::vector<Row*> written;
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
        sqlite3_stmt* statement = nullptr;
        if (!own->isEmpty()) {
            statement = cache.Get(*own);
            if (statement) {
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
            statement = cache.Get(sql);
            for (std::size_t i = 0; statement && i < values.size(); ++i)
                BindValue(statement, static_cast<int>(i) + 1, values[i]);
        }

        QString failure;
        if (!statement) {
            failure = EngineError(db);
        } else if (sqlite3_step(statement) != SQLITE_DONE) {
            failure = EngineError(db);
        } else if (row->status != Row::Inserted && sqlite3_changes(db) == 0) {
            failure = tr("Der Datensatz wurde nicht gefunden; er wurde inzwischen geändert oder gelöscht.");
        }
        if (statement)
            sqlite3_reset(statement);
        if (failure.isEmpty()) {
            written.push_back(row);
        } else {
            ++result.failed;
            result.errors << failure;
        }
    }

    QString error;
    const bool committed = ExecuteStatement(
        db, ownTransaction ? QStringLiteral("COMMIT") : QStringLiteral("RELEASE rowset_apply"), &error);
    if (!committed) {
        ExecuteStatement(db, ownTransaction ? QStringLiteral("ROLLBACK")
                                            : QStringLiteral("ROLLBACK TO rowset_apply; RELEASE rowset_apply"));
        result.failed = static_cast<int>(changed.size());
        result.errors << error;
        return result;
    }
    for (Row* row : written)
        rows.MergeChange(row);
    result.applied = static_cast<int>(written.size());
    return result;
}
