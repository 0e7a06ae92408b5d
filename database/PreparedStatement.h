#pragma once

#include <QByteArray>
#include <QString>

struct sqlite3;
struct sqlite3_stmt;

// One prepared statement of a connection for code that binds and steps it itself (a loop of
// inserts, a document written as its bytes): a kept statement of the connection's pool, given
// back when done, or one made for this use only and finalized with the object.
class PreparedStatement {
public:
    enum class Keep { Pooled, Once };
    enum class Step { Row, Done, Failed };

    PreparedStatement(sqlite3* db, const QByteArray& sql, Keep keep = Keep::Pooled);
    ~PreparedStatement();
    PreparedStatement(const PreparedStatement&) = delete;
    PreparedStatement& operator=(const PreparedStatement&) = delete;

    // Whether the text could be prepared; else Error() says why.
    bool Ok() const { return statement_ != nullptr; }
    // The parameters, counted from 1. Texts and bytes are copied.
    void Bind(int index, const QByteArray& utf8);
    void Bind(int index, const QString& text);
    void Bind(int index, qint64 value);
    void BindNull(int index);
    // A text bound where it lies: it must stay unchanged until the statement has run.
    void BindInPlace(int index, const QString& text);

    Step Next();
    // Ready to run again with new values.
    void Reset();

    QByteArray Bytes(int column) const;
    QString Text(int column) const;
    qint64 Integer(int column) const;
    // The engine's message of the connection's last failure.
    QString Error() const;

private:
    sqlite3* db_;
    QByteArray sql_;
    Keep keep_;
    sqlite3_stmt* statement_ = nullptr;
};
