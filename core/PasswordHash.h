#pragma once

#include <QString>

// Argon2id password hashes (libsodium), shared by the users module and the database upgrade,
// which hashes passwords that older versions kept as text.
namespace PasswordHash {

// An Argon2id hash string of the password; empty when libsodium cannot make one.
QString Hash(const QString& password);
// Whether a stored password value is a hash (and so never compared as text).
bool IsHash(const QString& stored);
// Whether the password matches a stored hash; a hash libsodium cannot read never matches.
bool Verify(const QString& stored, const QString& password);

} // namespace PasswordHash
