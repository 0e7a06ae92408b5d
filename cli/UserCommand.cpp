/*
 * Creates users, changes their passwords and lists them. RunUserCommand checks the number of words
 * before it calls a handler, so the handlers index into the words without checks of their own.
 * Passwords are not accepted as arguments: TypedPassword reads them through ReadPassword, after
 * the checks that could make typing one pointless. Errors go to the error stream with ExitUsage as
 * the result, while results go to the normal output.
 */
#include "cli/CliContext.h"
#include "cli/CliSupport.h"
#include "core/Keys.h"
#include "database/Columns.h"

#include "database/ScriptRunner.h"
#include "database/TDatabase.h"
#include "users/TAuthentication.h"
#include "users/TUsers.h"

#include <optional>
#include <variant>

namespace {
const QString Acronym = USER_AUTHENTICATION::AUTHENTICATION_ACRONYM;

int Usage(CliContext& context) {
    context.err << "Aufruf: brivano-cli [-config DATEI] user add NAME E-MAIL --role ADMIN|EDITOR | user passwd NAME | "
                   "user list"
                << Qt::endl;
    return ExitUsage;
}

// Prints the message and returns the exit code, so that a refusal can be written as a single
// return statement.
int Fail(CliContext& context, const QString& message) {
    context.err << message << Qt::endl;
    return ExitUsage;
}

bool Connect() {
    // A database newer than the program ends the tool with an error instead of a silent exit 0.
    TDatabase::GetInstance().SetNewerDatabaseHandler([] { std::exit(ExitUsage); });
    // The handler has to be in place before this call, since connecting is when the database is
    // opened and a newer one can be noticed.
    return TDatabase::Connect();
}

// The password for the user, or the exit code of the refusal.
std::variant<QString, int> TypedPassword(CliContext& context) {
    // An absent value means the input was not valid UTF-8, which is kept apart from an empty
    // password so that each gets its own message.
    const std::optional<QString> password = ReadPassword(context);
    if (!password)
        return Fail(context, QStringLiteral("Das Kennwort ist kein gültiger UTF-8-Text; es wurde nichts gespeichert."));
    if (password->isEmpty())
        return Fail(context, QStringLiteral("Das Kennwort darf nicht leer sein."));
    // PasswordRefusal answers with the reason for the refusal, and an empty string means that the
    // password is accepted.
    if (const QString refusal = TAuthentication::PasswordRefusal(*password); !refusal.isEmpty())
        return Fail(context, refusal + QStringLiteral(" Es wurde nichts gespeichert."));
    return *password;
}

// Whether any user, the built-in system user included, has that name.
bool NameTaken(const QString& name) {
    // The query yields 1 when a row exists. Without a row the value is invalid, and that is what
    // tells a free name from a taken one.
    return QueryValue(TDatabase::GetInstance().Handle(),
                      QStringLiteral("SELECT 1 FROM USER_AUTHENTICATION WHERE AUTHENTICATION_ACRONYM = :NAME"),
                      {{QStringLiteral("NAME"), name}})
        .isValid();
}

// Moves the list to the user of that name; false when there is none.
bool LocateUser(TUsers& users, const QString& name) {
    return users.ClientDataSet().Locate(Acronym, name);
}

int Add(CliContext& context) {
    const QStringList& w = context.words;
    // Fixed positions are enough because RunUserCommand lets through exactly six words with --role
    // as the fifth. The name is stored as typed; trimming serves only the test for a blank one.
    const QString name = w[2];
    const QString email = w[3];
    const QString role = w[5];
    if (name.trimmed().isEmpty())
        return Fail(context, QStringLiteral("Der Benutzername darf nicht leer sein."));
    if (!IsValidEmail(email))
        return Fail(context, QStringLiteral("Ungültige E-Mail-Adresse: %1").arg(email));
    if (!Connect())
        return ExitUsage;
    TRoles roles;
    // The role is looked up in the role table, so what counts as valid is decided by the data and
    // not by a list in the code.
    if (!roles.ClientDataSet().Locate(USER_ROLE::ROLE_CODE, role))
        return Fail(context, QStringLiteral("Unbekannte Rolle: %1 (erlaubt: ADMIN, EDITOR)").arg(role));
    // Checked again below; here so that nobody types a password for a name that is taken.
    if (NameTaken(name))
        return Fail(context, QStringLiteral("Ein Benutzer namens %1 existiert bereits.").arg(name));
    const auto password = TypedPassword(context);
    // The variant holds an int only when the password was refused. The message is already printed
    // by then, and just the exit code is passed on.
    if (const int* refused = std::get_if<int>(&password))
        return *refused;

    TUsers users;
    // The name check and the insert in one write transaction: of two tools adding the same name
    // at once, the second waits and then finds the first one's user.
    sqlite3* db = TDatabase::GetInstance().Handle();
    QString error;
    // The password has been read by now, so the write lock is not held while somebody is typing.
    // IMMEDIATE takes the lock at once; a plain BEGIN would take it only at the first write, after
    // the name check.
    if (!ExecuteStatement(db, QStringLiteral("BEGIN IMMEDIATE"), &error))
        return Fail(context, QStringLiteral("Die Datenbank ist nicht beschreibbar: %1").arg(error));
    if (NameTaken(name)) {
        // The transaction must be ended before returning, or the write lock would stay held.
        ExecuteStatement(db, QStringLiteral("ROLLBACK"));
        return Fail(context, QStringLiteral("Ein Benutzer namens %1 existiert bereits.").arg(name));
    }
    users.AppendRecord();
    RowSet& rows = users.ClientDataSet();
    rows.SetValue(Acronym, name);
    rows.SetValue(USER_AUTHENTICATION::AUTHENTICATION_EMAIL, email);
    rows.SetValue(USER_AUTHENTICATION::AUTHENTICATION_PASSWORD, std::get<QString>(password));
    rows.SetValue(USER_ROLE::ROLE_CODE, role);
    // COMMIT runs only if ApplyChanges succeeded, and a failure of either one ends in the
    // rollback. The error text can come only from COMMIT here, so it is empty when ApplyChanges
    // failed.
    if (!users.ApplyChanges() || !ExecuteStatement(db, QStringLiteral("COMMIT"), &error)) {
        ExecuteStatement(db, QStringLiteral("ROLLBACK"));
        if (!error.isEmpty())
            context.err << error << Qt::endl;
        return ExitUsage;
    }
    context.out << "Benutzer angelegt: " << name << Qt::endl;
    return ExitOk;
}

int Passwd(CliContext& context) {
    const QString name = context.words[2];
    if (!Connect())
        return ExitUsage;
    TUsers users;
    if (!LocateUser(users, name))
        return Fail(context, QStringLiteral("Benutzer nicht gefunden: %1").arg(name));
    const auto password = TypedPassword(context);
    if (const int* refused = std::get_if<int>(&password))
        return *refused;
    // The ID is read from the row that LocateUser found, so nothing between the two calls may move
    // the list to another row.
    if (!TAuthentication::GetInstance().SetPassword(
            users.ClientDataSet().AsString(USER_AUTHENTICATION::AUTHENTICATION_ID), std::get<QString>(password)))
        return Fail(context, QStringLiteral("Das Kennwort von %1 konnte nicht gespeichert werden.").arg(name));
    context.out << "Kennwort geändert: " << name << Qt::endl;
    return ExitOk;
}

int List(CliContext& context) {
    if (!Connect())
        return ExitUsage;
    TUsers users;
    RowSet& rows = users.ClientDataSet();
    // Writes one line per user without a header. A nonzero active flag prints as "aktiv".
    for (bool more = rows.First(); more; more = rows.Next())
        context.out << rows.AsString(Acronym) << "\t" << rows.AsString(USER_AUTHENTICATION::AUTHENTICATION_EMAIL)
                    << "\t" << rows.AsString(USER_ROLE::ROLE_CODE) << "\t"
                    << (rows.AsInteger(USER_AUTHENTICATION::AUTHENTICATION_ACTIVE) != 0 ? "aktiv" : "inaktiv") << "\n";
    context.out.flush();
    return ExitOk;
}
} // namespace

int RunUserCommand(CliContext& context) {
    const QStringList& w = context.words;
    const QString sub = w.value(1);
    // The form is strict: "user add NAME E-MAIL --role ADMIN" makes six words counting "user"
    // itself, so --role cannot stand anywhere else. A wrong count falls through to the usage text.
    if (sub == QLatin1String("add") && w.size() == 6 && w[4] == QLatin1String("--role"))
        return Add(context);
    if (sub == QLatin1String("passwd") && w.size() == 3)
        return Passwd(context);
    if (sub == QLatin1String("list") && w.size() == 2)
        return List(context);
    return Usage(context);
}
