#pragma once

#include "core/Registries.h"

#include <QString>
#include <vector>

// Who is logged in: performs the login by name or e-mail and password, the automatic login by a
// stored token, and the logout, and tells its observers every time the current user is set.
// Passwords are kept as Argon2id hashes; the automatic login keeps only a token, and the
// database only the token's hash.
class TAuthentication {
public:
    static TAuthentication& GetInstance();

    // Why the last Login ended as it did.
    enum class LoginResult { LoggedIn, WrongCredentials, NotConnected, Deactivated, NoUsers };

    // Logs in the first active, non-system user whose name or e-mail is the name and whose
    // password matches; nobody otherwise. Opens the connection when it is closed.
    bool Login(const QString& name, const QString& password);
    LoginResult LastLoginResult() const { return lastLoginResult_; }
    // How many users could log in (active, with a password, not the system user); opens the
    // connection when the database file exists; -1 when it cannot be opened.
    static int UsersWhoCanLogIn();
    // Logs in with the stored name and token when automatic login is switched on; any failure
    // switches it off.
    bool AutoLogin();
    // Nobody is logged in afterwards.
    void Logout();
    // The command-line tool records what it does as made by the active user it names (--user, or
    // its first administrator): that user becomes the current one without a password, as the tool
    // works on the file its caller may open anyway. False when there is no such active user.
    bool ActAs(const QString& userId);
    // The user's own logout: the stored automatic login is voided first.
    void LogoutByUser();

    // After a successful login: keeps the name and a new token for the next automatic login.
    bool RememberLogin(const QString& name);
    // Checks the password of the active user of that name without logging anyone in or out; when
    // it matches, keeps the name and a new token as above. Nothing changes when it does not.
    bool RememberLogin(const QString& name, const QString& password);
    // Switches automatic login off and voids its token.
    void ForgetLogin();

    // Stores the password's hash and voids the user's automatic-login token. Refused for an
    // empty password and for the built-in system user.
    bool SetPassword(const QString& userId, const QString& newPassword);
    // Why a new password is refused (shorter than the database-held setting
    // "PASSWORD_MINIMUM_LENGTH", 8 unless set otherwise); empty when it may be used.
    static QString PasswordRefusal(const QString& newPassword);
    static int PasswordMinimumLength();
    // Deletes the user's automatic-login token; the settings store forgets it when it was this one.
    void VoidAutologinToken(const QString& userId);

    bool IsLoggedIn() const { return !currentUserId_.isEmpty(); }
    const QString& CurrentUserId() const { return currentUserId_; }
    const QString& CurrentUserEmail() const { return currentUserEmail_; }
    const QString& CurrentRoleCode() const { return currentRoleCode_; }
    bool IsAdministrator() const { return currentRoleCode_ == QLatin1String("ADMIN"); }
    bool MayAdministerUsers() const { return IsLoggedIn() && IsAdministrator(); }
    bool MayResetData() const { return IsLoggedIn() && IsAdministrator(); }

    AuthenticationObservers& Observers() { return observers_; }

    // The SYSTEM_SETTING key of a user's automatic-login token hash.
    static QString TokenKey(const QString& userId);

private:
    struct Candidate {
        QString id, email, role, password;
    };

    TAuthentication() = default;
    // Active (or else deactivated) users other than the system user whose name or e-mail is the
    // name, in table order.
    static std::vector<Candidate> Candidates(const QString& name, bool active = true);
    static bool PasswordMatches(const Candidate& candidate, const QString& password);
    void SetCurrentUser(const Candidate* user);
    // Deletes the database row of the token kept in the settings store and forgets the token.
    void VoidStoredToken();
    // Keeps the name and a new token of the user for the next automatic login.
    bool IssueToken(const QString& userId, const QString& name);

    QString currentUserId_;
    QString currentUserEmail_;
    QString currentRoleCode_;
    LoginResult lastLoginResult_ = LoginResult::WrongCredentials;
    AuthenticationObservers observers_;
};
