/*
 * Puts libpq behind a table of plain functions, so that the loading program reaches PostgreSQL
 * through one exported accessor and an opaque handle instead of libpq types. Connect creates the
 * handle, Exec and CopyIn cast it back to a connection, and Close frees it. A failure comes back
 * as null or false, with libpq's message copied into the optional error string. Nothing is
 * remembered here between calls, so a handle must come from Connect and is dead after Close.
 */
#include "database/Postgres.h"

#include <libpq-fe.h>
#include <memory>

namespace {
QString MessageOf(PGconn* connection) {
    return QString::fromUtf8(PQerrorMessage(connection)).trimmed();
}

void* Connect(const QString& url, const QString& password, bool* needsPassword, QString* error) {
    const QByteArray address = url.toUtf8();
    const QByteArray secret = password.toUtf8();
    // The address is expanded by libpq itself (host, port, database, user, sslmode, ...); what is
    // given here comes on top of it.
    const char* keywords[] = {"dbname", "password", "connect_timeout", "application_name", "client_encoding", nullptr};
    // The order counts: libpq works through the arrays from the front, so entries after "dbname"
    // override the same setting in the address. A null value is skipped, which leaves a password
    // contained in the address in force when none is given here.
    const char* values[] = {
        address.constData(), password.isEmpty() ? nullptr : secret.constData(), "10", "BRIVANO", "UTF8", nullptr};
    PGconn* connection = PQconnectdbParams(keywords, values, 1);
    // Asked before the failure branch below, because PQfinish destroys the connection that holds
    // the answer.
    if (needsPassword)
        *needsPassword = connection && PQconnectionNeedsPassword(connection);
    if (!connection || PQstatus(connection) != CONNECTION_OK) {
        if (error)
            *error = connection ? MessageOf(connection) : QStringLiteral("out of memory");
        // A failed attempt still leaves an object to free; its message has been copied into error
        // by now.
        PQfinish(connection);
        return nullptr;
    }
    // Dates and times as the file holds them.
    PQclear(PQexec(connection, "SET DateStyle = 'ISO, YMD'; SET TimeZone = 'UTC'"));
    return connection;
}

void Close(void* connection) {
    PQfinish(static_cast<PGconn*>(connection));
}

bool Exec(void* handle, const QString& sql, const QStringList& parameters, std::vector<QStringList>* rows,
          QString* error) {
    auto* connection = static_cast<PGconn*>(handle);
    // Owns the UTF-8 bytes that values points into, so it must live until PQexecParams has
    // returned.
    std::vector<QByteArray> texts;
    std::vector<const char*> values;
    texts.reserve(std::size_t(parameters.size()));
    for (const QString& parameter : parameters) {
        texts.push_back(parameter.toUtf8());
        // A null string is sent as SQL NULL, an empty but non-null one as empty text.
        values.push_back(parameter.isNull() ? nullptr : texts.back().constData());
    }
    const QByteArray statement = sql.toUtf8();
    // Without given types the server infers them from the statement. The final 0 asks for text
    // results, which the UTF-8 decoding below relies on.
    std::unique_ptr<PGresult, decltype(&PQclear)> result(PQexecParams(connection, statement.constData(),
                                                                      int(values.size()), nullptr, values.data(),
                                                                      nullptr, nullptr, 0),
                                                         &PQclear);
    const ExecStatusType status = result ? PQresultStatus(result.get()) : PGRES_FATAL_ERROR;
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
        if (error)
            *error = result ? QString::fromUtf8(PQresultErrorMessage(result.get())).trimmed() : MessageOf(connection);
        return false;
    }
    if (rows) {
        const int count = PQntuples(result.get());
        const int columns = PQnfields(result.get());
        // Rows are appended; what the caller's vector already holds stays.
        rows->reserve(rows->size() + std::size_t(count));
        for (int r = 0; r < count; ++r) {
            QStringList row;
            row.reserve(columns);
            for (int c = 0; c < columns; ++c)
                row << (PQgetisnull(result.get(), r, c)
                            ? QString()
                            : QString::fromUtf8(PQgetvalue(result.get(), r, c), PQgetlength(result.get(), r, c)));
            rows->push_back(std::move(row));
        }
    }
    return true;
}

bool CopyIn(void* handle, const QString& sql, const std::function<bool(QByteArray*)>& next, QString* error) {
    auto* connection = static_cast<PGconn*>(handle);
    const QByteArray statement = sql.toUtf8();
    std::unique_ptr<PGresult, decltype(&PQclear)> started(PQexec(connection, statement.constData()), &PQclear);
    if (!started || PQresultStatus(started.get()) != PGRES_COPY_IN) {
        if (error)
            *error = started ? QString::fromUtf8(PQresultErrorMessage(started.get())).trimmed() : MessageOf(connection);
        return false;
    }
    QByteArray piece;
    bool more = true;
    while (more) {
        piece.clear();
        // A piece filled together with a false return is still sent, and an empty piece with true
        // merely continues the loop.
        more = next(&piece);
        if (!piece.isEmpty() && PQputCopyData(connection, piece.constData(), int(piece.size())) != 1) {
            if (error)
                *error = MessageOf(connection);
            // Ending with an error text makes the server fail the COPY. The results must then be
            // read until null, or the connection accepts no further command.
            PQputCopyEnd(connection, "aborted");
            while (PGresult* rest = PQgetResult(connection))
                PQclear(rest);
            return false;
        }
    }
    if (PQputCopyEnd(connection, nullptr) != 1) {
        if (error)
            *error = MessageOf(connection);
        return false;
    }
    bool ok = true;
    // Bad data may be reported only here, after everything was sent, so the COPY has succeeded
    // only if its final results say so.
    while (PGresult* result = PQgetResult(connection)) {
        if (PQresultStatus(result) != PGRES_COMMAND_OK) {
            ok = false;
            if (error)
                *error = QString::fromUtf8(PQresultErrorMessage(result)).trimmed();
        }
        PQclear(result);
    }
    return ok;
}
} // namespace

// The module's one exported symbol: everything else is hidden, so that nothing in it binds to
// a function of the program that loads it.
extern "C" Q_DECL_EXPORT const PostgresApi* BrivanoPostgres() {
    // Filled by position: the functions must stand in the order PostgresApi expects.
    static const PostgresApi api{PostgresVersion, &Connect, &Close, &Exec, &CopyIn};
    return &api;
}
