#pragma once

#include <QByteArray>
#include <QString>

// Password hashes and automatic-login tokens (libsodium).
namespace Secrets {

// An Argon2id hash string of the password; empty when libsodium cannot make one.
QString HashPassword(const QString& password);
// Whether a stored password value is a hash (and so never compared as text).
bool IsPasswordHash(const QString& stored);
// Whether the password matches a stored hash; a hash libsodium cannot read never matches.
bool VerifyPassword(const QString& stored, const QString& password);

// 32 random bytes as 64 lower-case hexadecimal digits.
QByteArray NewToken();
// The hexadecimal BLAKE2b hash of a token, the only form the database keeps.
QString TokenHash(const QByteArray& token);
// Compares two hashes without leaking where they differ.
bool SameHash(const QString& a, const QString& b);

} // namespace Secrets
