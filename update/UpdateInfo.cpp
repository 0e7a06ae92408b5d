/*
 * Turns the JSON information file into a verified UpdateInfo and back, and wraps the libsodium
 * calls this needs. Parse and ToJson both build the signed text with SignedMessage, so signer and
 * reader agree on the bytes whatever the JSON layout. Parse checks each field first, then the
 * signature over all of them, and hands out a result only when both succeed. The helpers in
 * UpdateSignature report failure through empty values or false, which their callers must test.
 */
#include "update/UpdateInfo.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QVersionNumber>
#include <sodium.h>

namespace {
bool SodiumReady() {
    // sodium_init gives 0 on the first call, 1 when the library is already initialised and -1 on
    // failure, so both non-negative values count. The static keeps the answer, a failure included,
    // for the life of the process.
    static const bool ready = sodium_init() >= 0;
    return ready;
}

// A signature field: base64 of exactly 64 bytes, or empty.
QByteArray DecodeSignature(const QJsonValue& value) {
    if (!value.isString())
        return {};
    const auto decoded =
        QByteArray::fromBase64Encoding(value.toString().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    return decoded && decoded.decoded.size() == UpdateSignature::SignatureBytes ? decoded.decoded : QByteArray();
}

// A url such as "x" followed by a line break and "size=1" would add a line of its own to the
// signed text.
bool HasLineBreak(const QString& text) {
    return text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'));
}
} // namespace

// Order, labels and the final line break are part of what is signed: changing any of them makes
// existing signatures fail. The signature field is left out because it is computed from this text.
QByteArray UpdateInfo::SignedMessage() const {
    QByteArray message("BRIVANO-UPDATE-INFO-1\n");
    message += "version=" + version.toUtf8() + '\n';
    message += "url=" + url.toUtf8() + '\n';
    message += "size=" + QByteArray::number(size) + '\n';
    message += "sha256=" + sha256.toUtf8() + '\n';
    // Encoded again from the decoded bytes, which gives standard base64 with padding.
    message += "package_signature=" + packageSignature.toBase64() + '\n';
    return message;
}

std::optional<UpdateInfo> UpdateInfo::Parse(const QByteArray& bytes, const QByteArray& publicKey, QString* error) {
    // Returns nullopt, so that a refusal can set the message and leave Parse in one statement.
    auto fail = [error](const QString& text) {
        *error = text;
        return std::nullopt;
    };
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &parseError);
    // Valid JSON that is an array also ends here. The parser then has no error to report, and the
    // message says "kein JSON-Objekt" instead.
    if (!document.isObject())
        return fail(
            QCoreApplication::translate(
                "TUpdate", "Die Update-Informationsdatei ist nicht lesbar (%1). Das Update wird nicht ausgeführt.")
                .arg(parseError.error == QJsonParseError::NoError
                         ? QCoreApplication::translate("TUpdate", "kein JSON-Objekt")
                         : parseError.errorString()));
    const QJsonObject object = document.object();
    // Unsigned first: a file without a signature says so, whatever else is missing.
    if (!object.contains(QLatin1String("signature")))
        return fail(QCoreApplication::translate(
            "TUpdate", "Die Update-Informationsdatei ist nicht signiert. Das Update wird nicht ausgeführt."));

    UpdateInfo info;
    auto missing = [&](const char* field) {
        return fail(QCoreApplication::translate(
                        "TUpdate",
                        "Die Update-Informationsdatei ist unvollständig: das Feld „%1“ fehlt oder ist ungültig. Das "
                        "Update wird nicht ausgeführt.")
                        .arg(QLatin1String(field)));
    };
    info.version = object.value(QLatin1String("version")).toString();
    // Receives the index where number parsing stopped, which must be the end of the text: "1.1.0"
    // stops at 5 of 5 and passes, "1.1.0-beta" stops at 5 of 10 and is refused.
    qsizetype suffix = 0;
    if (QVersionNumber::fromString(info.version, &suffix).isNull() || suffix != info.version.size())
        return missing("version");
    info.url = object.value(QLatin1String("url")).toString();
    if (info.url.isEmpty() || HasLineBreak(info.url))
        return missing("url");
    const QJsonValue size = object.value(QLatin1String("size"));
    // The range is tested before the cast to qint64, since converting a double that does not fit
    // is undefined. The cast and back then exposes fractions: 12.5 becomes 12 and is refused.
    const double sizeValue = size.toDouble(-1);
    // Whole numbers up to 2^53 are exact in JSON readers.
    if (!size.isDouble() || sizeValue < 0 || sizeValue > 9007199254740992.0 ||
        sizeValue != static_cast<double>(static_cast<qint64>(sizeValue)))
        return missing("size");
    info.size = static_cast<qint64>(sizeValue);
    info.sha256 = object.value(QLatin1String("sha256")).toString();
    static const QRegularExpression hex(QStringLiteral("^[0-9a-fA-F]{64}$"));
    if (!hex.match(info.sha256).hasMatch())
        return missing("sha256");
    info.packageSignature = DecodeSignature(object.value(QLatin1String("package_signature")));
    if (info.packageSignature.isEmpty())
        return missing("package_signature");
    info.signature = DecodeSignature(object.value(QLatin1String("signature")));
    if (info.signature.isEmpty())
        return missing("signature");

    // Rebuilt from the parsed fields, so the signature vouches for exactly the values that are
    // returned.
    const QByteArray message = info.SignedMessage();
    if (!UpdateSignature::Verify(info.signature, reinterpret_cast<const uchar*>(message.constData()), message.size(),
                                 publicKey))
        return fail(QCoreApplication::translate(
            "TUpdate", "Die Signatur der Update-Informationsdatei ist ungültig: die Datei wurde verändert oder stammt "
                       "nicht vom Hersteller. Das Update wird nicht ausgeführt."));
    return info;
}

// Not const: the new signature is also stored in the object. With a key of the wrong length Sign
// returns nothing, and the file gets an empty signature that Parse refuses.
QByteArray UpdateInfo::ToJson(const QByteArray& secretKey) {
    const QByteArray message = SignedMessage();
    signature = UpdateSignature::Sign(reinterpret_cast<const uchar*>(message.constData()), message.size(), secretKey);
    QJsonObject object;
    object.insert(QLatin1String("version"), version);
    object.insert(QLatin1String("url"), url);
    // JSON numbers are doubles, exact for whole numbers up to 2^53, the same bound that Parse
    // sets.
    object.insert(QLatin1String("size"), static_cast<double>(size));
    object.insert(QLatin1String("sha256"), sha256);
    object.insert(QLatin1String("package_signature"), QString::fromLatin1(packageSignature.toBase64()));
    object.insert(QLatin1String("signature"), QString::fromLatin1(signature.toBase64()));
    return QJsonDocument(object).toJson(QJsonDocument::Indented);
}

namespace UpdateSignature {
// Blanks around the text are tolerated, but a single invalid character inside makes the whole key
// empty.
QByteArray DecodeKey(const QString& base64, int length) {
    const auto decoded =
        QByteArray::fromBase64Encoding(base64.trimmed().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    return decoded && decoded.decoded.size() == length ? decoded.decoded : QByteArray();
}

QByteArray Sign(const uchar* data, qint64 size, const QByteArray& secretKey) {
    if (!SodiumReady() || secretKey.size() != SecretKeyBytes)
        return {};
    QByteArray signature(SignatureBytes, '\0');
    // The length output is not needed, because a detached Ed25519 signature always fills the 64
    // bytes reserved above.
    crypto_sign_detached(reinterpret_cast<unsigned char*>(signature.data()), nullptr, data,
                         static_cast<unsigned long long>(size),
                         reinterpret_cast<const unsigned char*>(secretKey.constData()));
    return signature;
}

bool Verify(const QByteArray& signature, const uchar* data, qint64 size, const QByteArray& publicKey) {
    // libsodium takes bare pointers and reads 64 and 32 bytes from them, so the lengths must be
    // tested before the call. It returns 0 for a valid signature.
    return SodiumReady() && signature.size() == SignatureBytes && publicKey.size() == PublicKeyBytes &&
           crypto_sign_verify_detached(reinterpret_cast<const unsigned char*>(signature.constData()), data,
                                       static_cast<unsigned long long>(size),
                                       reinterpret_cast<const unsigned char*>(publicKey.constData())) == 0;
}

// Both arrays are empty when libsodium cannot be initialised.
std::pair<QByteArray, QByteArray> NewKeyPair() {
    if (!SodiumReady())
        return {};
    QByteArray publicKey(PublicKeyBytes, '\0');
    QByteArray secretKey(SecretKeyBytes, '\0');
    crypto_sign_keypair(reinterpret_cast<unsigned char*>(publicKey.data()),
                        reinterpret_cast<unsigned char*>(secretKey.data()));
    return {publicKey, secretKey};
}

QString Sha256Hex(const uchar* data, qint64 size) {
    unsigned char digest[crypto_hash_sha256_BYTES];
    // The empty text returned on failure can never equal the 64 digits Parse demands, so Download
    // then refuses the package.
    if (!SodiumReady())
        return {};
    crypto_hash_sha256(digest, data, static_cast<unsigned long long>(size));
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(digest), sizeof digest).toHex());
}
} // namespace UpdateSignature
