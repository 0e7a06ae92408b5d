#pragma once

#include "tests/support/DatabaseFixture.h"
#include "users/Secrets.h"
#include "users/TAuthentication.h"

#include <QHash>

// Writes a user row as stored, bypassing the modules: storedPassword is taken as it is, so a test
// can plant hashes, plain texts of older versions or unreadable values.
inline void AddUserRow(const QString& id, const QString& name, const QString& email, const QString& storedPassword,
                       const QString& role = QStringLiteral("EDITOR"), int active = 1) {
    QString error;
    const bool ok =
        ExecuteBatch(TDatabase::GetInstance().Handle(),
                     QStringLiteral("INSERT INTO USER_AUTHENTICATION (AUTHENTICATION_ID, AUTHENTICATION_ACRONYM, "
                                    "AUTHENTICATION_EMAIL, AUTHENTICATION_PASSWORD, AUTHENTICATION_ACTIVE, ROLE_CODE) "
                                    "VALUES (:ID, :NAME, :EMAIL, :PASSWORD, :ACTIVE, :ROLE)"),
                     {{"ID", id},
                      {"NAME", name},
                      {"EMAIL", email},
                      {"PASSWORD", storedPassword},
                      {"ACTIVE", active},
                      {"ROLE", role}},
                     &error);
    QVERIFY2(ok, qPrintable(error));
}

// A hash of the password, made once per test program: hashing is slow on purpose.
inline QString HashOf(const QString& password) {
    static QHash<QString, QString> hashes;
    QString& hash = hashes[password];
    if (hash.isEmpty())
        hash = Secrets::HashPassword(password);
    return hash;
}

inline void AddUser(const QString& id, const QString& name, const QString& email, const QString& password,
                    const QString& role = QStringLiteral("EDITOR"), int active = 1) {
    AddUserRow(id, name, email, HashOf(password), role, active);
}

inline QString StoredPassword(const QString& id) {
    return QueryValue(TDatabase::GetInstance().Handle(),
                      QStringLiteral("SELECT AUTHENTICATION_PASSWORD FROM USER_AUTHENTICATION "
                                     "WHERE AUTHENTICATION_ID = '%1'")
                          .arg(id))
        .toString();
}

inline int TokenRows() {
    return QueryValue(TDatabase::GetInstance().Handle(),
                      QStringLiteral("SELECT count(*) FROM SYSTEM_SETTING WHERE SETTING_KEY LIKE 'AUTOLOGIN_TOKEN_%'"))
        .toInt();
}

// Records who was logged in each time the observers were told.
class AuthenticationLog : public IAuthenticationObserver {
public:
    explicit AuthenticationLog(TAuthentication& authentication)
        : authentication_(authentication)
        , registration_(authentication.Observers(), this) {}
    void AuthenticationChanged() override { users << authentication_.CurrentUserId(); }
    QStringList users;

private:
    TAuthentication& authentication_;
    TObserverRegistration<TAuthentication, IAuthenticationObserver> registration_;
};
