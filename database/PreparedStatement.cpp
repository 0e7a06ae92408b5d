/*
 * Binds, steps and reads one SQLite statement, borrowed from the connection's pool or prepared
 * here. After Ok, the user binds the values, calls Next and reads columns while it answers Row;
 * Reset comes before binding for another run. The destructor gives the statement back or finalizes
 * it, as keep_ says.
 */
#include "database/PreparedStatement.h"

#include "database/StatementPool.h"

#include <sqlite3.h>

PreparedStatement::PreparedStatement(sqlite3* db, const QByteArray& sql, Keep keep)
    : db_(db)
    , sql_(sql)
    , keep_(keep) {
    if (keep_ == Keep::Pooled) {
        statement_ = StatementPool::Take(db_, sql_);
    } else if (sqlite3_prepare_v2(db_, sql_.constData(), int(sql_.size()), &statement_, nullptr) != SQLITE_OK) {
        sqlite3_finalize(statement_);
        statement_ = nullptr;
    }
}

PreparedStatement::~PreparedStatement() {
    if (!statement_)
        return;
    // The pool gets the statement back under the text it was taken with, which is why sql_ is
    // kept.
    if (keep_ == Keep::Pooled)
        StatementPool::Give(db_, sql_, statement_);
    else
        sqlite3_finalize(statement_);
}

void PreparedStatement::Bind(int index, const QByteArray& utf8) {
    sqlite3_bind_text(statement_, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
}

void PreparedStatement::Bind(int index, const QString& text) {
    Bind(index, text.toUtf8());
}

void PreparedStatement::Bind(int index, qint64 value) {
    sqlite3_bind_int64(statement_, index, value);
}

void PreparedStatement::BindNull(int index) {
    sqlite3_bind_null(statement_, index);
}

void PreparedStatement::BindInPlace(int index, const QString& text) {
    // The length is in bytes, two for each UTF-16 unit: "Konto" has 5 units and passes 10.
    // SQLITE_STATIC makes SQLite keep only the pointer.
    sqlite3_bind_text16(statement_, index, text.utf16(), int(text.size() * 2), SQLITE_STATIC);
}

PreparedStatement::Step PreparedStatement::Next() {
    switch (sqlite3_step(statement_)) {
    case SQLITE_ROW:
        return Step::Row;
    case SQLITE_DONE:
        return Step::Done;
    default:
        return Step::Failed;
    }
}

// The bound values survive a reset, so a parameter not bound again keeps its last one.
void PreparedStatement::Reset() {
    sqlite3_reset(statement_);
}

QByteArray PreparedStatement::Bytes(int column) const {
    return QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(statement_, column)),
                      sqlite3_column_bytes(statement_, column));
}

QString PreparedStatement::Text(int column) const {
    return QString::fromUtf8(Bytes(column));
}

qint64 PreparedStatement::Integer(int column) const {
    return sqlite3_column_int64(statement_, column);
}

QString PreparedStatement::Error() const {
    return QString::fromUtf8(sqlite3_errmsg(db_));
}
