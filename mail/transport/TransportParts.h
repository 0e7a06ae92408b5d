#pragma once

#include "mail/SecretStore.h"
#include "mail/Smtp.h"

// The transport module's own functions; its table (Module.cpp) is all it exports.
namespace Smtp {
Result CurlSend(const Account& account, const QString& password, const Message& message);
QString CurlCaPath();
} // namespace Smtp

namespace Keychain {
ISecretStore::Status Read(const QString& service, const QString& key, QString* secret, QString* error);
ISecretStore::Status Write(const QString& service, const QString& key, const QString& secret, QString* error);
ISecretStore::Status Remove(const QString& service, const QString& key, QString* error);
} // namespace Keychain
