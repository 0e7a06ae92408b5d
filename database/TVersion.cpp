#include "database/TVersion.h"

#include "database/ScriptRunner.h"
#include "database/TDatabase.h"
#include "net/Http.h"
#include "settings/TSetting.h"

#include <QUrl>

TVersion& TVersion::GetInstance() {
    static TVersion instance;
    return instance;
}

int TVersion::GetVersion() const {
    sqlite3* db = TDatabase::GetInstance().Handle();
    if (!db)
        return 0;
    return QueryValue(db, QStringLiteral("SELECT VERSION_ID FROM SYSTEM_VERSION")).toInt();
}

QString TVersion::GetVersionDate() const {
    sqlite3* db = TDatabase::GetInstance().Handle();
    if (!db)
        return {};
    return QueryValue(db, QStringLiteral("SELECT VERSION_DATE FROM SYSTEM_VERSION")).toString();
}

bool TVersion::DecrementVersion() {
    sqlite3* db = TDatabase::GetInstance().Handle();
    return db && ExecuteStatement(db, QStringLiteral("UPDATE SYSTEM_VERSION SET VERSION_ID = VERSION_ID - 1"));
}

void TVersion::ReportVersion(int version, const QString& status, int timeoutMs) {
    QString id;
    if (sqlite3* db = TDatabase::GetInstance().Handle())
        id = QueryValue(db, QStringLiteral("SELECT AUTHENTICATION_EMAIL \n"
                                           "FROM USER_AUTHENTICATION\n"
                                           "WHERE AUTHENTICATION_ACRONYM <> 'System'\n"
                                           "LIMIT 1"))
                 .toString();
    if (id.isEmpty())
        id = QStringLiteral("dummy");

    // The form fields travel as 8-bit text.
    QByteArray body;
    auto add = [&body](const char* name, const QString& value) {
        if (!body.isEmpty())
            body += '&';
        body += name;
        body += '=';
        body += value.toLatin1().toPercentEncoding();
    };
    add("id", id);
    add("ver", QString::number(version));
    add("err", status);

    Http::Request request;
    request.method = Http::Method::Post;
    request.url = QUrl(TSettingSystem::GetInstance().GetStatusReportURL());
    request.headers = {{"Content-Type", "application/x-www-form-urlencoded"}, {"User-Agent", "WebPost"}};
    request.body = body;
    request.deadlineMs = timeoutMs;
    Http::Exchange(request);
}
