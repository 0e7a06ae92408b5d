#include "settings/SettingKeys.h"

#include <QDir>
#include <QStandardPaths>

namespace {
QVariant Empty() {
    return QString();
}
QVariant True() {
    return true;
}
QVariant Zero() {
    return 0;
}
QVariant ZeroDays() {
    return 0.0;
}
QVariant Localhost() {
    return QStringLiteral("localhost");
}
QVariant Port() {
    return 3050;
}
QVariant German() {
    return QStringLiteral("DE");
}
QVariant DefaultDatabaseFile() {
    return UserDataFolder() + QStringLiteral("/Database/BRIVANO.db3");
}
QVariant DefaultBackupFolder() {
    return UserDataFolder() + QStringLiteral("/Backup/");
}
// Any fixed 20-character key works as long as reads and writes use the same one; kept as a
// setting so that a deployment can choose its own.
QVariant DefaultScrambleKey() {
    return QStringLiteral("q7Vx2LmR9tBz4KcW8nHd");
}
// The password the setup page proposes for the first administrator.
QVariant AdministratorPassword() {
    return QStringLiteral("kestrila");
}
QVariant DefaultUpdateURL() {
    return QStringLiteral("https://update.olvesk.at/brivano/Brivano.INF");
}
// The public half of the publisher's Ed25519 key (base64): update information files and packages
// are accepted only when signed with its secret half, which never leaves the publisher.
QVariant DefaultUpdatePublicKey() {
    return QStringLiteral("qXHsx1u+jYAoeiD+YXJnLX0uPhGGKWI40T1jQSzein0=");
}
QVariant DefaultStatusReportURL() {
    return QStringLiteral("https://update.olvesk.at/brivano/status.php");
}
} // namespace

namespace SettingKeys {
const SettingKey AutologinEnabled{"AutologinEnabled", SettingType::Boolean, True};
const SettingKey AutologinUsername{"AutologinUsername", SettingType::WideText, Empty};
const SettingKey AutologinPassword{"AutologinPassword", SettingType::ScrambledText, Empty};
const SettingKey InitialUsername{"InitialUsername", SettingType::WideText, Empty};
const SettingKey DefaultAdministratorPassword{"DefaultAdministratorPassword", SettingType::WideText,
                                              AdministratorPassword};
const SettingKey CustomStateColorsEffort{"CustomStateColorsEffort", SettingType::WideText, Empty};
const SettingKey CustomStateColorsInvoice{"CustomStateColorsInvoice", SettingType::WideText, Empty};
const SettingKey DatabaseFilename{"DatabaseFilename", SettingType::WideText, DefaultDatabaseFile};
const SettingKey DatabaseHostname{"DatabaseHostname", SettingType::WideText, Localhost};
const SettingKey DatabaseInstance{"DatabaseInstance", SettingType::WideText, Empty};
const SettingKey DatabaseUsername{"DatabaseUsername", SettingType::WideText, Empty};
const SettingKey DatabasePassword{"DatabasePassword", SettingType::ScrambledText, Empty};
const SettingKey DatabasePort{"DatabasePort", SettingType::Integer, Port};
const SettingKey DatabaseDriverName{"DatabaseDriverName", SettingType::WideText, Empty};
const SettingKey FileDatabaseBackup{"FileDatabaseBackup", SettingType::WideText, Empty};
const SettingKey PathDatabaseBackup{"PathDatabaseBackup", SettingType::WideText, DefaultBackupFolder};
const SettingKey SetupTimestamp{"SetupTimestamp", SettingType::DateTime, ZeroDays};
const SettingKey SetupProgress{"SetupProgress", SettingType::Integer, Zero};
const SettingKey LanguageCode{"LanguageCode", SettingType::WideText, German};
const SettingKey ScrambleKey{"ScrambleKey", SettingType::NarrowText, DefaultScrambleKey};
const SettingKey StatusReportURL{"StatusReportURL", SettingType::WideText, DefaultStatusReportURL};
const SettingKey UpdateURL{"UpdateURL", SettingType::WideText, DefaultUpdateURL};
const SettingKey UpdateOnStartup{"UpdateOnStartup", SettingType::Boolean, True};
const SettingKey UpdatePublicKey{"UpdatePublicKey", SettingType::WideText, DefaultUpdatePublicKey};
} // namespace SettingKeys

const QList<const SettingKey*>& AllSettingKeys() {
    using namespace SettingKeys;
    static const QList<const SettingKey*> keys{&AutologinEnabled,
                                               &AutologinUsername,
                                               &AutologinPassword,
                                               &InitialUsername,
                                               &DefaultAdministratorPassword,
                                               &CustomStateColorsEffort,
                                               &CustomStateColorsInvoice,
                                               &DatabaseFilename,
                                               &DatabaseHostname,
                                               &DatabaseInstance,
                                               &DatabaseUsername,
                                               &DatabasePassword,
                                               &DatabasePort,
                                               &DatabaseDriverName,
                                               &FileDatabaseBackup,
                                               &PathDatabaseBackup,
                                               &SetupTimestamp,
                                               &SetupProgress,
                                               &LanguageCode,
                                               &ScrambleKey,
                                               &StatusReportURL,
                                               &UpdateURL,
                                               &UpdateOnStartup,
                                               &UpdatePublicKey};
    return keys;
}

const SettingKey* FindSettingKey(const QString& name) {
    for (const SettingKey* key : AllSettingKeys())
        if (key->Name() == name)
            return key;
    return nullptr;
}

QString UserDataFolder() {
    // Independent of the application name so that every tool of the suite finds the same files.
    return QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                           QStringLiteral("/Olvesk/BRIVANO"));
}
