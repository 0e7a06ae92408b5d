#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

// What needs libpq lives in a module of its own (brivano-postgres), loaded on the first use of a
// server: a desk working on its SQLite file does not load libpq and its TLS and Kerberos libraries
// at every start.
struct PostgresApi {
    int version;
    // Opens a connection from a "postgresql://" address. An empty password leaves it to libpq
    // (~/.pgpass, PGPASSFILE). Null with the server's or libpq's message; *needsPassword tells
    // that the server asked for a password that was not given.
    void* (*connect)(const QString& url, const QString& password, bool* needsPassword, QString* error);
    void (*close)(void* connection);
    // One statement with text parameters ($1, $2, ...; a null QString is NULL). The rows come as
    // texts, NULL as a null QString. False with the server's message.
    bool (*exec)(void* connection, const QString& sql, const QStringList& parameters, std::vector<QStringList>* rows,
                 QString* error);
    // A COPY ... FROM STDIN: next fills the following piece of data and returns false after the
    // last one.
    bool (*copyIn)(void* connection, const QString& sql, const std::function<bool(QByteArray*)>& next, QString* error);
};

// The version of the table above; a module of another version is not used.
inline constexpr int PostgresVersion = 1;

// The name of the function the module exports, which hands out its table.
inline constexpr char PostgresEntry[] = "BrivanoPostgres";

// The module's table; null with the reason in *error when it cannot be loaded.
const PostgresApi* Postgres(QString* error);

// Whether a text names a server database ("postgresql://" or "postgres://") rather than a file.
bool IsServerUrl(const QString& text);
// The address without its password, as it may be shown and used as the key of the secret store.
QString ShownServerUrl(const QString& url);

// A connection to a server database, closed with the object.
class PgConnection {
public:
    PgConnection() = default;
    ~PgConnection();
    PgConnection(const PgConnection&) = delete;
    PgConnection& operator=(const PgConnection&) = delete;

    // Opens the connection; false with a German message. *needsPassword (optional) tells that the
    // server wants a password that was not given or was wrong.
    bool Open(const QString& url, const QString& password, QString* error, bool* needsPassword = nullptr);
    bool IsOpen() const { return connection_ != nullptr; }

    bool Exec(const QString& sql, QString* error, const QStringList& parameters = {},
              std::vector<QStringList>* rows = nullptr);
    // The first column of the first row, or a null text.
    QString Value(const QString& sql, QString* error, const QStringList& parameters = {});
    bool CopyIn(const QString& sql, const std::function<bool(QByteArray*)>& next, QString* error);

private:
    const PostgresApi* api_ = nullptr;
    void* connection_ = nullptr;
};
