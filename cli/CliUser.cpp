#include "cli/CliUser.h"

#include "users/TAuthentication.h"

#include "database/ScriptRunner.h"
#include "database/TDatabase.h"

namespace {
// The built-in system user records what the program does on its own, never what a person adds.
const char* SystemUserId = "B39381D8-1F01-4461-B463-DBA0F927E306";

struct Found {
    QString id;
    bool active = false;
};

// The first row of a statement (its id and active columns); ?1 is the name, ?2 the system user.
Found First(const char* sql, const QString& name) {
    Found found;
    const std::vector<QStringList> rows =
        QueryRows(TDatabase::GetInstance().Handle(), QString::fromLatin1(sql),
                  {{QStringLiteral("1"), name}, {QStringLiteral("2"), QString::fromLatin1(SystemUserId)}});
    if (!rows.empty()) {
        found.id = rows.front().value(0);
        found.active = rows.front().value(1).toInt() != 0;
    }
    return found;
}
} // namespace

QString CliUserId(const QString& name, QString* error) {
    if (!name.isEmpty()) {
        const Found user = First("SELECT AUTHENTICATION_ID, AUTHENTICATION_ACTIVE FROM USER_AUTHENTICATION\n"
                                 "WHERE AUTHENTICATION_ACRONYM = ?1 AND ROLE_CODE <> 'SYSTEM'\n"
                                 "AND AUTHENTICATION_ID <> ?2\n"
                                 "ORDER BY AUTHENTICATION_ACTIVE DESC, rowid",
                                 name);
        if (user.id.isEmpty())
            *error = QStringLiteral("Unbekannter Benutzer: %1").arg(name);
        else if (!user.active)
            *error = QStringLiteral("Der Benutzer %1 ist deaktiviert.").arg(name);
        return user.active ? user.id : QString();
    }
    const Found admin = First("SELECT AUTHENTICATION_ID, AUTHENTICATION_ACTIVE FROM USER_AUTHENTICATION\n"
                              "WHERE ROLE_CODE = 'ADMIN' AND AUTHENTICATION_ACTIVE = 1\n"
                              "AND AUTHENTICATION_ID <> ?2\n"
                              "ORDER BY rowid LIMIT 1",
                              name);
    if (admin.id.isEmpty())
        *error = QStringLiteral("Es gibt keinen aktiven Administrator; bitte mit --user NAME einen Benutzer angeben.");
    return admin.id;
}

bool ActAsCliUser(const QString& name, QString* error) {
    const QString author = CliUserId(name, error);
    if (author.isEmpty() && !name.isEmpty())
        return false;
    if (!author.isEmpty())
        TAuthentication::GetInstance().ActAs(author);
    return true;
}
