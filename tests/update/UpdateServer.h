#pragma once

#include "settings/TSetting.h"
#include "tests/support/HttpTestServer.h"
#include "update/UpdateInfo.h"

#include <QDir>
#include <QTemporaryDir>

// The test program's own publisher key pair, and a second secret key the program does not trust.
struct PublisherKeys {
    QByteArray publicKey, secretKey, otherSecretKey;
    static const PublisherKeys& Get() {
        static const PublisherKeys keys = [] {
            PublisherKeys made;
            std::tie(made.publicKey, made.secretKey) = UpdateSignature::NewKeyPair();
            made.otherSecretKey = UpdateSignature::NewKeyPair().second;
            return made;
        }();
        return keys;
    }
};

// An update server on 127.0.0.1 whose publisher key the program trusts: the test signs
// information files and packages with its secret half.
class UpdateServer {
public:
    UpdateServer() {
        TSettingUpdate::GetInstance().SetUpdatePublicKey(
            QString::fromLatin1(PublisherKeys::Get().publicKey.toBase64()));
        TSettingUpdate::GetInstance().SetUpdateURL(http.Url(QStringLiteral("/brivano/Brivano.INF")));
        TSettingSystem::GetInstance().SetStatusReportURL(http.Url(QStringLiteral("/status")));
    }

    static QByteArray Package() { return QByteArray("BRIVANO 99.0.0 package\n").repeated(3000); }

    // The information of a package, both signatures made with the given secret key.
    static UpdateInfo InfoOf(const QString& version, const QByteArray& package, const QByteArray& packageKey) {
        UpdateInfo info;
        info.version = version;
        info.url = QStringLiteral("packages/brivano-%1.tar.gz").arg(version);
        info.size = package.size();
        const auto* bytes = reinterpret_cast<const uchar*>(package.constData());
        info.sha256 = UpdateSignature::Sha256Hex(bytes, package.size());
        info.packageSignature = UpdateSignature::Sign(bytes, package.size(), packageKey);
        return info;
    }
    static QByteArray SignedInfo(const QString& version, const QByteArray& package = Package()) {
        const QByteArray& key = PublisherKeys::Get().secretKey;
        return InfoOf(version, package, key).ToJson(key);
    }

    // Serves the information file and, at the address it names, the package.
    void Serve(const QByteArray& info, const QByteArray& package = Package()) {
        http.responses.insert("/brivano/Brivano.INF", info);
        http.responses.insert("/brivano/packages/brivano-99.0.0.tar.gz", package);
    }

    QList<QByteArray> Paths() const {
        QList<QByteArray> paths;
        for (const HttpTestServer::Request& request : http.requests)
            paths << request.path;
        return paths;
    }
    bool Reported(const QString& status) const {
        for (const HttpTestServer::Request& request : http.requests)
            if (request.path == "/status" &&
                request.Form().queryItemValue(QStringLiteral("err"), QUrl::FullyDecoded) == status)
                return true;
        return false;
    }

    HttpTestServer http{"not found"};
};

// Every file in a folder, hidden ones too.
inline QStringList FilesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}
