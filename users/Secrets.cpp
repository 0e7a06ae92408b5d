/*
 * Hands password hashing to PasswordHash, and creates, hashes and compares random tokens with
 * libsodium.
 */
#include "users/Secrets.h"

#include "core/PasswordHash.h"

#include <sodium.h>

namespace {
bool SodiumReady() {
    static const bool ready = sodium_init() >= 0;
    return ready;
}
} // namespace

namespace Secrets {

QString HashPassword(const QString& password) {
    return PasswordHash::Hash(password);
}

bool IsPasswordHash(const QString& stored) {
    return PasswordHash::IsHash(stored);
}

bool VerifyPassword(const QString& stored, const QString& password) {
    return PasswordHash::Verify(stored, password);
}

QByteArray NewToken() {
    if (!SodiumReady())
        return {};
    // 32 random bytes become 64 hexadecimal characters.
    QByteArray bytes(32, '\0');
    randombytes_buf(bytes.data(), static_cast<size_t>(bytes.size()));
    return bytes.toHex();
}

QString TokenHash(const QByteArray& token) {
    if (!SodiumReady())
        return {};
    // An unkeyed BLAKE2b hash, so the same token always gives the same text and can be found by
    // it.
    QByteArray hash(crypto_generichash_BYTES, '\0');
    crypto_generichash(reinterpret_cast<unsigned char*>(hash.data()), static_cast<size_t>(hash.size()),
                       reinterpret_cast<const unsigned char*>(token.constData()),
                       static_cast<unsigned long long>(token.size()), nullptr, 0);
    return QString::fromLatin1(hash.toHex());
}

// Empty texts never match, so two failed TokenHash calls do not count as equal. Lengths are
// compared first because sodium_memcmp, whose time does not depend on where the bytes differ,
// takes one size for both.
bool SameHash(const QString& a, const QString& b) {
    const QByteArray x = a.toLatin1();
    const QByteArray y = b.toLatin1();
    return !x.isEmpty() && x.size() == y.size() && sodium_memcmp(x.constData(), y.constData(), x.size()) == 0;
}

} // namespace Secrets
