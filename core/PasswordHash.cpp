/*
 * Makes and checks password hashes with libsodium, which each path initialises through SodiumReady
 * before its first use. The hash string carries its own salt and cost settings, so Verify needs
 * nothing but that string and the password. Because the salt is random, hashing one password twice
 * gives different strings: compare through Verify, not by text.
 */
#include "core/PasswordHash.h"

#include <sodium.h>

namespace {
bool SodiumReady() {
    // sodium_init returns 1 when the library was already initialised, which counts as ready too;
    // only a negative result is a failure.
    static const bool ready = sodium_init() >= 0;
    return ready;
}
} // namespace

namespace PasswordHash {

QString Hash(const QString& password) {
    if (!SodiumReady())
        return {};
    const QByteArray plain = password.toUtf8();
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(hash, plain.constData(), static_cast<unsigned long long>(plain.size()),
                          crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        return {};
    return QString::fromLatin1(hash);
}

bool IsHash(const QString& stored) {
    return stored.startsWith(QLatin1String("$argon2"));
}

bool Verify(const QString& stored, const QString& password) {
    if (!SodiumReady() || !IsHash(stored))
        return false;
    const QByteArray hash = stored.toLatin1();
    const QByteArray plain = password.toUtf8();
    return crypto_pwhash_str_verify(hash.constData(), plain.constData(),
                                    static_cast<unsigned long long>(plain.size())) == 0;
}

} // namespace PasswordHash
