/*
 * Passes each access to a secret on to the transport module, with the service name added to the
 * key. SecretStore picks the store in use: an installed one goes before the desktop's. When the
 * module cannot be loaded, a call ends as Unavailable with the loader's reason.
 */
#include "mail/SecretStore.h"

#include "mail/Transport.h"

namespace {
// Not owned: whoever installs a store keeps it alive until another one or nullptr replaces it.
ISecretStore* installed = nullptr;

// Without the transport module there is no store to reach: the secret is asked each time.
ISecretStore::Status WithoutModule(const QString& reason, QString* error) {
    if (error)
        *error = reason;
    return ISecretStore::Status::Unavailable;
}
} // namespace

TKeychainStore::TKeychainStore(QString service)
    : service_(std::move(service)) {}

ISecretStore::Status TKeychainStore::Read(const QString& key, QString* secret, QString* error) {
    QString reason;
    const MailTransportApi* transport = MailTransport(&reason);
    return transport ? transport->read(service_, key, secret, error) : WithoutModule(reason, error);
}

ISecretStore::Status TKeychainStore::Write(const QString& key, const QString& secret, QString* error) {
    QString reason;
    const MailTransportApi* transport = MailTransport(&reason);
    return transport ? transport->write(service_, key, secret, error) : WithoutModule(reason, error);
}

ISecretStore::Status TKeychainStore::Remove(const QString& key, QString* error) {
    QString reason;
    const MailTransportApi* transport = MailTransport(&reason);
    return transport ? transport->remove(service_, key, error) : WithoutModule(reason, error);
}

ISecretStore& SecretStore() {
    // Built on the first call, even when an installed store is the one returned.
    static TKeychainStore desktop;
    return installed ? *installed : desktop;
}

void SetSecretStore(ISecretStore* store) {
    installed = store;
}
