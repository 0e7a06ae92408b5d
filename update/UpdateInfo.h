#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <optional>

// The update information file ("Brivano.INF") that the publisher puts beside each release: a
// JSON object
//
//   {"version": "1.1.0",
//    "url": "https://update.olvesk.at/brivano/brivano-1.1.0.tar.gz",
//    "size": 1234567,
//    "sha256": "<64 hexadecimal digits>",
//    "package_signature": "<base64>",
//    "signature": "<base64>"}
//
// Both signatures are Ed25519 (libsodium, detached, 64 bytes) made with the publisher's secret
// key. "package_signature" covers the package's bytes as downloaded. "signature" covers the UTF-8
// bytes of these lines, each ending in "\n", with the values exactly as they stand in the file
// (size in decimal digits, package_signature in standard base64 with padding):
//
//   BRIVANO-UPDATE-INFO-1
//   version=<version>
//   url=<url>
//   size=<size>
//   sha256=<sha256>
//   package_signature=<package_signature>
//
// A fixed text rather than the JSON itself, so that the signed bytes do not depend on how a tool
// spaces or orders the JSON; no value may contain a line break, so the lines cannot be shifted.
struct UpdateInfo {
    QString version;
    QString url;
    qint64 size = 0;
    QString sha256;
    QByteArray packageSignature; // 64 bytes
    QByteArray signature;        // 64 bytes

    // The bytes "signature" is made over.
    QByteArray SignedMessage() const;

    // Reads and checks a file: every field present and well formed, "signature" valid for
    // publicKey (32 bytes). On failure a German sentence for the user in *error.
    static std::optional<UpdateInfo> Parse(const QByteArray& bytes, const QByteArray& publicKey, QString* error);
    // The file's text with "signature" made with secretKey (64 bytes); the publisher's side,
    // used by "brivano-cli update sign" and the tests.
    QByteArray ToJson(const QByteArray& secretKey);
};

// Ed25519 helpers over libsodium.
namespace UpdateSignature {
// A key given as base64 text, or empty when the text is not a key of that length.
QByteArray DecodeKey(const QString& base64, int length);
// An Ed25519 public key is 32 bytes, a secret key 64.
constexpr int PublicKeyBytes = 32;
constexpr int SecretKeyBytes = 64;
constexpr int SignatureBytes = 64;
QByteArray Sign(const uchar* data, qint64 size, const QByteArray& secretKey);
bool Verify(const QByteArray& signature, const uchar* data, qint64 size, const QByteArray& publicKey);
// A new key pair (public, secret), for the publisher and for tests.
std::pair<QByteArray, QByteArray> NewKeyPair();
// The SHA-256 of data in lower-case hexadecimal.
QString Sha256Hex(const uchar* data, qint64 size);
} // namespace UpdateSignature
