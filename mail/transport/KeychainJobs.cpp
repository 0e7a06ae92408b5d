/*
 * Reads, writes and removes one secret through QtKeychain and makes its asynchronous jobs look
 * like plain calls. Each function first checks for a session bus, then sets up its job and leaves
 * it to Run, which waits in a local event loop and turns the outcome into a Status. Other events
 * of the calling thread go on being handled during that wait.
 */
#include "mail/transport/TransportParts.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <qt6keychain/keychain.h>

namespace {
class Texts {
    Q_DECLARE_TR_FUNCTIONS(SecretStore)
};

// Half a minute, which also has to suffice for a user who must first unlock the keyring.
constexpr int StoreTimeoutMs = 30000;

// The keyring services are reached over the session bus; without one QtKeychain would only wait
// for a time-out.
bool HasSessionBus() {
    return !qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS");
}

ISecretStore::Status NoBus(QString* error) {
    if (error)
        *error = Texts::tr("Kein Schlüsselbund verfügbar (keine D-Bus-Sitzung).");
    return ISecretStore::Status::Unavailable;
}

// Runs the job to its end and maps its outcome.
ISecretStore::Status Run(QKeychain::Job& job, QString* error) {
    // The jobs live on the callers' stack, so QtKeychain must not delete them itself when they
    // finish.
    job.setAutoDelete(false);
    QEventLoop loop;
    bool finished = false;
    // The loop is the context object of both this connection and the timer: neither can fire once
    // Run has returned and its locals are gone.
    QObject::connect(&job, &QKeychain::Job::finished, &loop, [&finished, &loop] {
        finished = true;
        loop.quit();
    });
    // A store that never answers must not hang the program.
    QTimer::singleShot(StoreTimeoutMs, &loop, &QEventLoop::quit);
    job.start();
    // Some failures are reported within start() already.
    if (!finished)
        loop.exec();
    // The loop was left by the timer and not by the job, so the job has no outcome to read.
    if (!finished) {
        if (error)
            *error = Texts::tr("Der Schlüsselbund hat nicht geantwortet.");
        return ISecretStore::Status::Failed;
    }
    switch (job.error()) {
    case QKeychain::NoError:
        // Found stands for success of each job: a write or removal that worked reports it as well.
        return ISecretStore::Status::Found;
    case QKeychain::EntryNotFound:
        return ISecretStore::Status::Missing;
    case QKeychain::NoBackendAvailable:
    case QKeychain::NotImplemented:
        if (error)
            *error = Texts::tr("Kein Schlüsselbund verfügbar: %1").arg(job.errorString());
        return ISecretStore::Status::Unavailable;
    default:
        if (error)
            *error = Texts::tr("Der Schlüsselbund hat nicht geantwortet: %1").arg(job.errorString());
        return ISecretStore::Status::Failed;
    }
}
} // namespace

namespace Keychain {

ISecretStore::Status Read(const QString& service, const QString& key, QString* secret, QString* error) {
    if (!HasSessionBus())
        return NoBus(error);
    QKeychain::ReadPasswordJob job(service);
    job.setKey(key);
    const ISecretStore::Status status = Run(job, error);
    // The secret is copied only on success; otherwise the caller's string keeps its value.
    if (status == ISecretStore::Status::Found && secret)
        *secret = job.textData();
    return status;
}

ISecretStore::Status Write(const QString& service, const QString& key, const QString& secret, QString* error) {
    if (!HasSessionBus())
        return NoBus(error);
    QKeychain::WritePasswordJob job(service);
    job.setKey(key);
    job.setTextData(secret);
    return Run(job, error);
}

ISecretStore::Status Remove(const QString& service, const QString& key, QString* error) {
    if (!HasSessionBus())
        return NoBus(error);
    QKeychain::DeletePasswordJob job(service);
    job.setKey(key);
    return Run(job, error);
}

} // namespace Keychain
