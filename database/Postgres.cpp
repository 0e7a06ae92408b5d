/*
 * Talks to a server database through the function table that a separately loaded module hands out.
 * Open comes first: it stores the table and an opaque connection handle, which Exec and CopyIn
 * pass on; without a handle both fail with a German message. Value runs through Exec, and the
 * destructor closes the handle through the same table.
 */
#include "database/Postgres.h"

#include "core/Modules.h"

#include <QCoreApplication>
#include <QUrl>

namespace {
class Texts {
    Q_DECLARE_TR_FUNCTIONS(PgConnection)
};
} // namespace

const PostgresApi* Postgres(QString* error) {
    return ModuleTableOf<PostgresApi>("brivano-postgres", PostgresEntry, PostgresVersion, error);
}

bool IsServerUrl(const QString& text) {
    return text.startsWith(QLatin1String("postgresql://"), Qt::CaseInsensitive) ||
           text.startsWith(QLatin1String("postgres://"), Qt::CaseInsensitive);
}

QString ShownServerUrl(const QString& url) {
    // A null password drops the part between the user name and the @, its colon included.
    QUrl parsed(url);
    parsed.setPassword(QString());
    return parsed.toString();
}

PgConnection::~PgConnection() {
    if (connection_)
        api_->close(connection_);
}

bool PgConnection::Open(const QString& url, const QString& password, QString* error, bool* needsPassword) {
    QString reason;
    api_ = Postgres(&reason);
    if (!api_) {
        *error = reason;
        return false;
    }
    // The module always gets a real place for its answer, while the caller may pass null for
    // needsPassword.
    bool asked = false;
    connection_ = api_->connect(url, password, &asked, &reason);
    if (needsPassword)
        *needsPassword = asked;
    if (!connection_)
        *error = Texts::tr("Keine Verbindung zum Datenbankserver %1: %2").arg(ShownServerUrl(url), reason);
    return connection_ != nullptr;
}

bool PgConnection::Exec(const QString& sql, QString* error, const QStringList& parameters,
                        std::vector<QStringList>* rows) {
    if (!connection_) {
        *error = Texts::tr("Keine Verbindung zum Datenbankserver.");
        return false;
    }
    return api_->exec(connection_, sql, parameters, rows, error);
}

QString PgConnection::Value(const QString& sql, QString* error, const QStringList& parameters) {
    std::vector<QStringList> rows;
    // A failed statement, an empty result and a row without columns all give a null text, as does
    // a NULL value. The two emptiness tests must precede front(), which needs an element.
    if (!Exec(sql, error, parameters, &rows) || rows.empty() || rows.front().isEmpty())
        return {};
    return rows.front().front();
}

bool PgConnection::CopyIn(const QString& sql, const std::function<bool(QByteArray*)>& next, QString* error) {
    if (!connection_) {
        *error = Texts::tr("Keine Verbindung zum Datenbankserver.");
        return false;
    }
    return api_->copyIn(connection_, sql, next, error);
}
