#pragma once

#include "mail/SecretStore.h"
#include "mail/Smtp.h"

// What needs libcurl and QtKeychain lives in a module of its own (brivano-mailtransport), loaded on
// the first mail or secret: a process that sends nothing does not load those libraries and their
// dozens of dependencies at every start, which every start of the program and of each command
// would otherwise pay for.
struct MailTransportApi {
    int version;
    Smtp::Result (*send)(const Smtp::Account& account, const QString& password, const Smtp::Message& message);
    QString (*systemCaPath)();
    ISecretStore::Status (*read)(const QString& service, const QString& key, QString* secret, QString* error);
    ISecretStore::Status (*write)(const QString& service, const QString& key, const QString& secret, QString* error);
    ISecretStore::Status (*remove)(const QString& service, const QString& key, QString* error);
};

// The version of the table above; a module of another version is not used.
inline constexpr int MailTransportVersion = 1;

// The name of the function the module exports, which hands out its table.
inline constexpr char MailTransportEntry[] = "BrivanoMailTransport";

// The module's table; null with the reason in *error when it cannot be loaded.
const MailTransportApi* MailTransport(QString* error);
