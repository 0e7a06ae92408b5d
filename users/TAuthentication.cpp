/*
 * Decides who is logged in and manages the token for automatic login. Login, AutoLogin and ActAs
 * look a user up in the database and end in SetCurrentUser, which holds the current id, e-mail and
 * role and notifies the observers. The token exists in two halves: the token itself in the local
 * settings and its hash in SYSTEM_SETTING under a key made from the user id. IssueToken writes
 * both, AutoLogin compares them, and the methods that void or forget a login remove them.
 */
#include "users/TAuthentication.h"

#include "data/TSettingDB.h"

#include <QCoreApplication>

#include "database/ScriptRunner.h"
#include "database/TDatabase.h"
#include "settings/TSetting.h"
#include "users/Secrets.h"

#include <QMap>
#include <algorithm>
#include <optional>
#include <sqlite3.h>

namespace {
// The user id completes the key: id "7" gives "AUTOLOGIN_TOKEN_7". One key per user means a new
// token replaces that user's former one. VoidStoredToken spells the prefix out again in its LIKE
// pattern, so both must change together.
const QLatin1String TokenKeyPrefix("AUTOLOGIN_TOKEN_");

sqlite3* Db() {
    return TDatabase::GetInstance().Handle();
}

bool EnsureConnected() {
    return TDatabase::GetInstance().IsConnected() || TDatabase::Connect();
}

// False for a missing handle as well as for failing SQL; the error text is dropped.
bool Execute(const QString& sql, const QMap<QString, QVariant>& parameters) {
    sqlite3* db = Db();
    QString error;
    return db && ExecuteBatch(db, sql, parameters, &error);
}

// A user without a token gives an empty string.
QString StoredTokenHash(const QString& userId) {
    const auto rows =
        QueryRows(Db(), QStringLiteral("SELECT SETTING_VALUE FROM SYSTEM_SETTING WHERE SETTING_KEY = :KEY"),
                  {{QStringLiteral("KEY"), TAuthentication::TokenKey(userId)}});
    return rows.empty() ? QString() : rows.front().value(0);
}
} // namespace

TAuthentication& TAuthentication::GetInstance() {
    static TAuthentication instance;
    return instance;
}

QString TAuthentication::TokenKey(const QString& userId) {
    return TokenKeyPrefix + userId;
}

std::vector<TAuthentication::Candidate> TAuthentication::Candidates(const QString& name, bool active) {
    std::vector<Candidate> candidates;
    // An empty name would otherwise match users whose acronym or e-mail is blank.
    if (name.isEmpty())
        return candidates;
    // Table order decides between users that share a name or an e-mail address.
    const auto rows =
        QueryRows(Db(),
                  QStringLiteral("SELECT AUTHENTICATION_ID, AUTHENTICATION_EMAIL, ROLE_CODE, AUTHENTICATION_PASSWORD\n"
                                 "FROM USER_AUTHENTICATION\n"
                                 "WHERE (AUTHENTICATION_ACRONYM = :NAME OR AUTHENTICATION_EMAIL = :NAME)\n"
                                 "AND ROLE_CODE <> 'SYSTEM' AND AUTHENTICATION_ACTIVE %1 0\n"
                                 "ORDER BY USER_AUTHENTICATION.ROWID")
                      .arg(active ? QStringLiteral("<>") : QStringLiteral("=")),
                  {{QStringLiteral("NAME"), name}});
    for (const QStringList& row : rows)
        candidates.push_back({row.value(0), row.value(1), row.value(2), row.value(3)});
    return candidates;
}

// The stored form picks the comparison. A hash goes to VerifyPassword alone, so entering the hash
// text itself does not match.
bool TAuthentication::PasswordMatches(const Candidate& candidate, const QString& password) {
    if (Secrets::IsPasswordHash(candidate.password))
        return Secrets::VerifyPassword(candidate.password, password);
    return candidate.password == password;
}

// Returns -1 when the number cannot be determined, which callers must keep apart from 0, meaning
// that nobody can log in.
int TAuthentication::UsersWhoCanLogIn() {
    TDatabase& database = TDatabase::GetInstance();
    if (!database.IsConnected()) {
        // An existing file is opened (the next login opens it anyway); a missing one is not
        // asked about here.
        database.ReloadDatabaseFilename();
        if (!database.DatabaseFileExists() || !TDatabase::Connect())
            return -1;
    }
    // Users with an empty password are not counted because Login refuses an empty password.
    const auto rows = QueryRows(Db(),
                                QStringLiteral("SELECT count(*) FROM USER_AUTHENTICATION\n"
                                               "WHERE ROLE_CODE <> 'SYSTEM' AND AUTHENTICATION_ACTIVE <> 0\n"
                                               "AND AUTHENTICATION_PASSWORD <> ''"),
                                {});
    return rows.empty() ? -1 : rows.front().value(0).toInt();
}

// Null clears the user. The values are copied, so the pointer need only last for the call.
// Observers are told after all three fields are set and never see a mix of two users.
void TAuthentication::SetCurrentUser(const Candidate* user) {
    currentUserId_ = user ? user->id : QString();
    currentUserEmail_ = user ? user->email : QString();
    currentRoleCode_ = user ? user->role : QString();
    observers_.Notify();
}

bool TAuthentication::Login(const QString& name, const QString& password) {
    std::optional<Candidate> found;
    // An empty password keeps this result and does not even open the database.
    LoginResult result = LoginResult::WrongCredentials;
    if (!password.isEmpty() && !EnsureConnected()) {
        result = LoginResult::NotConnected;
    } else if (!password.isEmpty()) {
        for (const Candidate& candidate : Candidates(name)) {
            // Several users can share a name, so a wrong password moves on to the next candidate;
            // the first match in table order wins.
            if (!PasswordMatches(candidate, password))
                continue;
            if (!Secrets::IsPasswordHash(candidate.password)) {
                // A password kept as text by an older version: accepted once, then kept as a hash.
                const QString hash = Secrets::HashPassword(password);
                // If hashing fails, the text stays and the login still succeeds. The :OLD
                // condition keeps this from overwriting a password that was changed since the row
                // was read.
                if (!hash.isEmpty())
                    Execute(QStringLiteral("UPDATE USER_AUTHENTICATION SET AUTHENTICATION_PASSWORD = :HASH "
                                           "WHERE AUTHENTICATION_ID = :ID AND AUTHENTICATION_PASSWORD = :OLD"),
                            {{QStringLiteral("HASH"), hash},
                             {QStringLiteral("ID"), candidate.id},
                             {QStringLiteral("OLD"), candidate.password}});
            }
            found = candidate;
            break;
        }
        if (found) {
            // The order of cases matters: a match wins, then an installation without usable
            // accounts is reported, and only then are switched-off accounts tried. An unknown
            // count of -1 falls through to that last case.
            result = LoginResult::LoggedIn;
        } else if (UsersWhoCanLogIn() == 0) {
            result = LoginResult::NoUsers;
        } else {
            // Only who knows the password learns that the account exists but is switched off.
            const auto inactive = Candidates(name, false);
            if (std::any_of(inactive.begin(), inactive.end(),
                            [&](const Candidate& candidate) { return PasswordMatches(candidate, password); }))
                result = LoginResult::Deactivated;
        }
    }
    // Set before SetCurrentUser, so that observers notified there can already read the new result.
    lastLoginResult_ = result;
    // A failed attempt also clears a user who was logged in before.
    SetCurrentUser(found ? &*found : nullptr);
    return IsLoggedIn();
}

bool TAuthentication::AutoLogin() {
    TSettingAuthentication& settings = TSettingAuthentication::GetInstance();
    // With automatic login switched off the current user is left as it is; past this point a
    // failure clears it.
    if (!settings.GetAutologinEnabled())
        return false;
    std::optional<Candidate> found;
    const QByteArray token = settings.GetAutologinPassword();
    if (!token.isEmpty() && EnsureConnected()) {
        const QString hash = Secrets::TokenHash(token);
        // The remembered name only narrows the search; the token decides. Its hash must equal the
        // one stored for that candidate's id.
        for (const Candidate& candidate : Candidates(settings.GetAutologinUsername())) {
            if (Secrets::SameHash(StoredTokenHash(candidate.id), hash)) {
                found = candidate;
                break;
            }
        }
    }
    SetCurrentUser(found ? &*found : nullptr);
    // Also reached when the token is empty or the database cannot be opened. Automatic login then
    // stays off until IssueToken turns it on again.
    if (!found) {
        settings.SetAutologinEnabled(false);
        // Whatever was kept (a void token, or a password an older version stored) is of no use.
        settings.SetAutologinPassword({});
    }
    return IsLoggedIn();
}

void TAuthentication::Logout() {
    SetCurrentUser(nullptr);
}

// Switches to an active user by id without a password. An unknown or inactive id returns false and
// leaves the current user in place.
bool TAuthentication::ActAs(const QString& userId) {
    const auto rows = QueryRows(Db(),
                                QStringLiteral("SELECT AUTHENTICATION_ID, AUTHENTICATION_EMAIL, ROLE_CODE FROM "
                                               "USER_AUTHENTICATION WHERE AUTHENTICATION_ID = :ID AND "
                                               "AUTHENTICATION_ACTIVE <> 0"),
                                {{QStringLiteral("ID"), userId}});
    if (rows.empty())
        return false;
    // The password stays empty because SetCurrentUser does not read it.
    const Candidate user{rows.front().value(0), rows.front().value(1), rows.front().value(2), QString()};
    SetCurrentUser(&user);
    return true;
}

void TAuthentication::LogoutByUser() {
    // Logout alone would leave the token valid, and the next AutoLogin would log the same user in
    // again.
    VoidStoredToken();
    Logout();
}

void TAuthentication::VoidStoredToken() {
    TSettingAuthentication& settings = TSettingAuthentication::GetInstance();
    const QByteArray token = settings.GetAutologinPassword();
    // The row is found by the token's hash because the settings hold a name but no user id. In
    // LIKE an underscore stands for any character, hence the escapes that make it literal.
    if (!token.isEmpty())
        Execute(QStringLiteral("DELETE FROM SYSTEM_SETTING WHERE SETTING_KEY LIKE 'AUTOLOGIN\\_TOKEN\\_%' ESCAPE '\\' "
                               "AND SETTING_VALUE = :HASH"),
                {{QStringLiteral("HASH"), Secrets::TokenHash(token)}});
    settings.SetAutologinPassword({});
}

bool TAuthentication::RememberLogin(const QString& name) {
    // The name is stored only for AutoLogin's later search, so it must be one by which Candidates
    // finds the current user.
    return IsLoggedIn() && IssueToken(currentUserId_, name);
}

// Checks the password and issues a token without logging anybody in: the current user and the last
// login result stay unchanged.
bool TAuthentication::RememberLogin(const QString& name, const QString& password) {
    if (password.isEmpty() || !EnsureConnected())
        return false;
    for (const Candidate& candidate : Candidates(name))
        if (PasswordMatches(candidate, password))
            return IssueToken(candidate.id, name);
    return false;
}

bool TAuthentication::IssueToken(const QString& userId, const QString& name) {
    // Tested before the old token is voided, so that without a database the existing one is kept.
    if (!Db())
        return false;
    VoidStoredToken();
    const QByteArray token = Secrets::NewToken();
    // The hash goes into the database before the settings receive the token. If either step here
    // fails, the settings hold no token that the database does not know.
    if (token.isEmpty() ||
        !Execute(
            QStringLiteral("INSERT OR REPLACE INTO SYSTEM_SETTING (SETTING_KEY, SETTING_VALUE) VALUES (:KEY, :HASH)"),
            {{QStringLiteral("KEY"), TokenKey(userId)}, {QStringLiteral("HASH"), Secrets::TokenHash(token)}}))
        return false;
    TSettingAuthentication& settings = TSettingAuthentication::GetInstance();
    settings.SetAutologinEnabled(true);
    settings.SetAutologinUsername(name);
    settings.SetAutologinPassword(token);
    return true;
}

// Goes further than LogoutByUser, which keeps the switch and the remembered name.
void TAuthentication::ForgetLogin() {
    VoidStoredToken();
    TSettingAuthentication& settings = TSettingAuthentication::GetInstance();
    settings.SetAutologinEnabled(false);
    settings.SetAutologinUsername({});
}

int TAuthentication::PasswordMinimumLength() {
    bool ok = false;
    const int length = TSettingDB::GetInstance()
                           .GetSetting(QStringLiteral("PASSWORD_MINIMUM_LENGTH"), QStringLiteral("8"))
                           ->Value()
                           .toInt(&ok);
    // A setting of "12" gives 12, while "abc", "0" and "-3" all fall back to 8.
    return ok && length > 0 ? length : 8;
}

QString TAuthentication::PasswordRefusal(const QString& newPassword) {
    const int minimum = PasswordMinimumLength();
    // An empty result means accepted. With a minimum of 8, seven characters are refused and eight
    // pass; size() counts UTF-16 units, so an emoji counts as two.
    if (newPassword.size() >= minimum)
        return {};
    return QCoreApplication::translate("TAuthentication", "Das Kennwort muss mindestens %1 Zeichen lang sein.")
        .arg(minimum);
}

bool TAuthentication::SetPassword(const QString& userId, const QString& newPassword) {
    sqlite3* db = Db();
    if (!db || newPassword.isEmpty() || !PasswordRefusal(newPassword).isEmpty())
        return false;
    const QString hash = Secrets::HashPassword(newPassword);
    if (hash.isEmpty() || !Execute(QStringLiteral("UPDATE USER_AUTHENTICATION SET AUTHENTICATION_PASSWORD = :HASH "
                                                  "WHERE AUTHENTICATION_ID = :ID AND ROLE_CODE <> 'SYSTEM'"),
                                   {{QStringLiteral("HASH"), hash}, {QStringLiteral("ID"), userId}}))
        return false;
    // An UPDATE that matches no row is no SQL error, so an unknown id or a SYSTEM account shows
    // only in this count. It must be read before VoidAutologinToken runs further statements.
    if (ChangedRows(db) != 1)
        return false;
    VoidAutologinToken(userId);
    return true;
}

void TAuthentication::VoidAutologinToken(const QString& userId) {
    TSettingAuthentication& settings = TSettingAuthentication::GetInstance();
    const QByteArray token = settings.GetAutologinPassword();
    // Compared before the row is deleted, since afterwards there would be no stored hash to match.
    // A local token that belongs to another user stays in the settings.
    if (!token.isEmpty() && Secrets::SameHash(StoredTokenHash(userId), Secrets::TokenHash(token)))
        settings.SetAutologinPassword({});
    Execute(QStringLiteral("DELETE FROM SYSTEM_SETTING WHERE SETTING_KEY = :KEY"),
            {{QStringLiteral("KEY"), TokenKey(userId)}});
}
