#pragma once

#include <QByteArray>

struct sqlite3;
struct sqlite3_stmt;

// Prepared statements of the program's connection (TDatabase's), kept by their text for the
// statements that run again and again: list selects, single values, the invoice counter. A
// statement is taken out while it runs and given back reset and unbound. Statements of other
// connections are not kept. TDatabase finalizes every kept statement before it closes the
// connection, so that none outlives it.
namespace StatementPool {

// A statement for the text: a kept one when there is one, else a newly prepared one. Nullptr
// when the text cannot be prepared (the engine's message is on the connection) or holds no
// statement. Only the first statement of the text is prepared.
sqlite3_stmt* Take(sqlite3* db, const QByteArray& sql);
// Gives a statement taken for the text back: reset, unbound and kept for the next Take (when
// enough are kept, the one given back longest ago is finalized), or finalized at once when its
// connection is not the program's or it ended in an error.
void Give(sqlite3* db, const QByteArray& sql, sqlite3_stmt* statement);
// A kept statement for the text, or nullptr when none is kept (nothing is prepared).
sqlite3_stmt* TakeKept(sqlite3* db, const QByteArray& sql);
// Finalizes every kept statement of the connection.
void Clear(sqlite3* db);

} // namespace StatementPool
