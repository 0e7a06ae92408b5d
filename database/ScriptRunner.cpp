#include "database/ScriptRunner.h"

#include "database/StatementPool.h"

#include <QCoreApplication>
#include <QFile>
#include <sqlite3.h>

namespace {
QString ErrorOf(sqlite3* db) {
    return QString::fromUtf8(sqlite3_errmsg(db));
}

void BindParameters(sqlite3_stmt* statement, const QMap<QString, QVariant>& parameters) {
    for (int i = 1; i <= sqlite3_bind_parameter_count(statement); ++i) {
        const char* name = sqlite3_bind_parameter_name(statement, i);
        if (name && name[0])
            BindValue(statement, i, parameters.value(QString::fromUtf8(name + 1)));
    }
}
} // namespace

bool ExecuteBatch(sqlite3* db, const QString& sql, const QMap<QString, QVariant>& parameters, QString* error) {
    const QByteArray text = sql.toUtf8();
    const char* tail = text.constData();
    const char* end = tail + text.size();
    // A text of one statement (a savepoint, a single write) runs again and again: it is kept
    // prepared. Texts of several statements are prepared piece by piece each time.
    sqlite3_stmt* kept = StatementPool::TakeKept(db, text);
    bool single = kept != nullptr;
    while (kept || tail < end) {
        sqlite3_stmt* statement = kept;
        kept = nullptr;
        if (!statement) {
            const char* next = nullptr;
            if (sqlite3_prepare_v2(db, tail, static_cast<int>(end - tail), &statement, &next) != SQLITE_OK) {
                if (error)
                    *error = ErrorOf(db);
                return false;
            }
            single = statement && tail == text.constData() &&
                     std::all_of(next, end, [](char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; });
            tail = single ? end : next;
            if (!statement) // only white space or comments were left
                continue;
        }
        BindParameters(statement, parameters);
        int rc;
        while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
        }
        if (rc != SQLITE_DONE) {
            if (error)
                *error = ErrorOf(db);
            sqlite3_finalize(statement);
            return false;
        }
        if (single) {
            StatementPool::Give(db, text, statement);
            return true;
        }
        sqlite3_finalize(statement);
    }
    return true;
}

int ChangedRows(sqlite3* db) {
    return sqlite3_changes(db);
}

QString LastEngineError(sqlite3* db) {
    return ErrorOf(db);
}

bool ExecuteStatement(sqlite3* db, const QString& sql, QString* error) {
    return ExecuteBatch(db, sql, {}, error);
}

QVariant QueryValue(sqlite3* db, const QString& sql, const QMap<QString, QVariant>& parameters) {
    const QByteArray text = sql.toUtf8();
    sqlite3_stmt* statement = StatementPool::Take(db, text);
    if (!statement)
        return {};
    BindParameters(statement, parameters);
    QVariant value;
    if (sqlite3_step(statement) == SQLITE_ROW) {
        switch (sqlite3_column_type(statement, 0)) {
        case SQLITE_INTEGER:
            value = static_cast<qlonglong>(sqlite3_column_int64(statement, 0));
            break;
        case SQLITE_FLOAT:
            value = sqlite3_column_double(statement, 0);
            break;
        case SQLITE_NULL:
            value = QVariant(QMetaType::fromType<QString>());
            break;
        default:
            value = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
        }
    }
    StatementPool::Give(db, text, statement);
    return value;
}

QByteArrayView QueryRow::Text(int column) const {
    return QByteArrayView(reinterpret_cast<const char*>(sqlite3_column_text(statement_, column)),
                          sqlite3_column_bytes(statement_, column));
}

qint64 QueryRow::Integer(int column) const {
    return sqlite3_column_int64(statement_, column);
}

double QueryRow::Real(int column) const {
    return sqlite3_column_double(statement_, column);
}

QVariant QueryRow::Value(int column) const {
    switch (sqlite3_column_type(statement_, column)) {
    case SQLITE_INTEGER:
        return QVariant(qlonglong(sqlite3_column_int64(statement_, column)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(statement_, column));
    case SQLITE_TEXT:
        return QVariant(QString::fromUtf8(Text(column)));
    case SQLITE_BLOB:
        return QVariant(QByteArray(static_cast<const char*>(sqlite3_column_blob(statement_, column)),
                                   sqlite3_column_bytes(statement_, column)));
    default:
        return QVariant();
    }
}

int QueryRow::Count() const {
    return sqlite3_column_count(statement_);
}

QString QueryRow::Name(int column) const {
    return QString::fromUtf8(sqlite3_column_name(statement_, column));
}

bool ForEachRow(sqlite3* db, const QString& sql, const QMap<QString, QVariant>& parameters,
                const std::function<void(const QueryRow&)>& visit) {
    const QByteArray text = sql.toUtf8();
    sqlite3_stmt* statement = db ? StatementPool::Take(db, text) : nullptr;
    if (!statement)
        return false;
    BindParameters(statement, parameters);
    const QueryRow row(statement);
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(statement)) == SQLITE_ROW)
        visit(row);
    StatementPool::Give(db, text, statement);
    return step == SQLITE_DONE;
}

bool ConnectionsMoveBetweenThreads() {
    return sqlite3_threadsafe() != 0;
}

std::vector<QStringList> QueryRows(sqlite3* db, const QString& sql, const QMap<QString, QVariant>& parameters) {
    std::vector<QStringList> rows;
    const QByteArray text = sql.toUtf8();
    sqlite3_stmt* statement = db ? StatementPool::Take(db, text) : nullptr;
    if (!statement)
        return rows;
    BindParameters(statement, parameters);
    const int columns = sqlite3_column_count(statement);
    while (sqlite3_step(statement) == SQLITE_ROW) {
        QStringList row;
        for (int c = 0; c < columns; ++c)
            row << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, c)),
                                     sqlite3_column_bytes(statement, c));
        rows.push_back(row);
    }
    StatementPool::Give(db, text, statement);
    return rows;
}

bool LoadScript(const QString& name, QString* text, QString* error) {
    QFile file(QStringLiteral(":/sql/%1.sql").arg(name));
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error =
                QCoreApplication::translate("ScriptRunner", "Das Skript %1 ist im Programm nicht enthalten.").arg(name);
        return false;
    }
    *text = QString::fromUtf8(file.readAll());
    if (text->startsWith(QChar(0xFEFF)))
        text->remove(0, 1);
    return true;
}

void BindValue(sqlite3_stmt* statement, int index, const QVariant& value) {
    if (!value.isValid() || value.isNull()) {
        sqlite3_bind_null(statement, index);
        return;
    }
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::Bool:
        sqlite3_bind_int64(statement, index, value.toLongLong());
        break;
    case QMetaType::Double:
        sqlite3_bind_double(statement, index, value.toDouble());
        break;
    case QMetaType::QByteArray: {
        const QByteArray bytes = value.toByteArray();
        sqlite3_bind_blob(statement, index, bytes.constData(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
        break;
    }
    default: {
        const QByteArray text = value.toString().toUtf8();
        sqlite3_bind_text(statement, index, text.constData(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    }
    }
}

TSavepoint::TSavepoint(sqlite3* db, const char* name)
    : db_(db)
    , name_(QString::fromLatin1(name)) {
    outermost_ = db_ && sqlite3_get_autocommit(db_);
    // A unit of work writes: the transaction it opens takes the write lock at once, waiting up to
    // the busy timeout while another process writes. Deferred, a transaction that has read could
    // not become a writer once another one had committed, and would fail at once.
    if (outermost_ && !ExecuteBatch(db_, QStringLiteral("BEGIN IMMEDIATE"), {}, &error_)) {
        if (sqlite3_errcode(db_) == SQLITE_BUSY || sqlite3_errcode(db_) == SQLITE_LOCKED)
            error_ = QCoreApplication::translate("TSavepoint",
                                                 "Die Datenbank wird gerade von einem anderen Vorgang verändert; bitte "
                                                 "versuchen Sie es in einem Augenblick noch einmal. (%1)")
                         .arg(error_);
        return;
    }
    begun_ = db_ && ExecuteBatch(db_, QStringLiteral("SAVEPOINT ") + name_, {}, &error_);
    if (!begun_ && outermost_)
        ExecuteStatement(db_, QStringLiteral("ROLLBACK"));
}

TSavepoint::~TSavepoint() {
    Undo();
}

bool TSavepoint::Release(QString* error) {
    if (!begun_)
        return true;
    if (ExecuteBatch(db_, QStringLiteral("RELEASE ") + name_, {}, error) &&
        (!outermost_ || ExecuteBatch(db_, QStringLiteral("COMMIT"), {}, error))) {
        begun_ = false;
        return true;
    }
    Undo();
    return false;
}

void TSavepoint::Undo() {
    if (!begun_)
        return;
    begun_ = false;
    if (sqlite3_get_autocommit(db_))
        return;
    // A transaction this savepoint opened ends as a rollback, which the engine's rollback hook
    // sees (row sets give written rows back to their change log then).
    ExecuteStatement(db_,
                     outermost_ ? QStringLiteral("ROLLBACK") : QStringLiteral("ROLLBACK TO %1; RELEASE %1").arg(name_));
}
