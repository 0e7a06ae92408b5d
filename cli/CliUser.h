#pragma once

#include <QString>

// The user the tool records as owner or author of what it adds: the active user of that name
// (from "--user NAME"), or, when no name is given, the first active administrator other than the
// built-in system user. Empty, with the reason in *error, when there is none.
QString CliUserId(const QString& name, QString* error);

// Makes the user of "--user NAME" (without a name: the first active administrator) the author of
// what the command records; false, with the reason in *error, when the name is no active user.
bool ActAsCliUser(const QString& name, QString* error);
