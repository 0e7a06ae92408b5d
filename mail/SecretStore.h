#pragma once

#include <QString>

// Where secrets such as the SMTP password are kept: the desktop's secret store, never the
// settings file or the database. Behind this interface so that tests can use a store of their own.
class ISecretStore {
public:
    // Unavailable: there is no secret store at all (no D-Bus session, no keyring service); the
    // caller then asks for the secret each time it needs it.
    enum class Status { Found, Missing, Unavailable, Failed };

    virtual ~ISecretStore() = default;
    virtual Status Read(const QString& key, QString* secret, QString* error) = 0;
    virtual Status Write(const QString& key, const QString& secret, QString* error) = 0;
    virtual Status Remove(const QString& key, QString* error) = 0;
};

// The desktop's secret store through QtKeychain (Secret Service, KWallet), without its plain-text
// fallback. Each call waits for the store's answer in a local event loop.
class TKeychainStore : public ISecretStore {
public:
    explicit TKeychainStore(QString service = QStringLiteral("BRIVANO"));

    Status Read(const QString& key, QString* secret, QString* error) override;
    Status Write(const QString& key, const QString& secret, QString* error) override;
    Status Remove(const QString& key, QString* error) override;

private:
    QString service_;
};

// The store in use: the desktop's unless one is installed (not owned; nullptr returns to it).
ISecretStore& SecretStore();
void SetSecretStore(ISecretStore* store);
