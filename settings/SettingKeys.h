#pragma once

#include <QList>
#include <QString>
#include <QVariant>

// The type a key is stored and read with.
enum class SettingType { WideText, NarrowText, ScrambledText, Integer, Boolean, DateTime };

// One key of the settings store: its name, type and default, declared once here and used by the
// settings groups and the command-line tool alike.
struct SettingKey {
    const char* name;
    SettingType type;
    QVariant (*defaultValue)();

    QString Name() const { return QString::fromLatin1(name); }
    QVariant Default() const { return defaultValue(); }
};

namespace SettingKeys {
// TSettingAuthentication
extern const SettingKey AutologinEnabled;
extern const SettingKey AutologinUsername;
extern const SettingKey AutologinPassword;
extern const SettingKey InitialUsername;
extern const SettingKey DefaultAdministratorPassword;
// TSettingCustomStateColors
extern const SettingKey CustomStateColorsEffort;
extern const SettingKey CustomStateColorsInvoice;
// TSettingDatabase
extern const SettingKey DatabaseFilename;
extern const SettingKey DatabaseHostname;
extern const SettingKey DatabaseInstance;
extern const SettingKey DatabaseUsername;
extern const SettingKey DatabasePassword;
extern const SettingKey DatabasePort;
extern const SettingKey DatabaseDriverName;
// TSettingPath
extern const SettingKey FileDatabaseBackup;
extern const SettingKey PathDatabaseBackup;
// TSettingSetup
extern const SettingKey SetupTimestamp;
extern const SettingKey SetupProgress;
// TSettingSystem
extern const SettingKey LanguageCode;
extern const SettingKey ScrambleKey;
extern const SettingKey StatusReportURL;
// TSettingUpdate
extern const SettingKey UpdateURL;
extern const SettingKey UpdateOnStartup;
extern const SettingKey UpdatePublicKey;
// TSettingMail: the SMTP server (its password lives in the desktop's secret store) and the mail
// templates per kind of document
extern const SettingKey SmtpHost;
extern const SettingKey SmtpPort;
extern const SettingKey SmtpSecurity;
extern const SettingKey SmtpUser;
extern const SettingKey SmtpFrom;
extern const SettingKey SmtpCaFile;
extern const SettingKey MailSubjectInvoice;
extern const SettingKey MailTextInvoice;
extern const SettingKey MailSubjectAnnulation;
extern const SettingKey MailTextAnnulation;
extern const SettingKey MailSubjectOffer;
extern const SettingKey MailTextOffer;
extern const SettingKey MailSubjectReminder1;
extern const SettingKey MailTextReminder1;
extern const SettingKey MailSubjectReminder2;
extern const SettingKey MailTextReminder2;
extern const SettingKey MailSubjectReminder3;
extern const SettingKey MailTextReminder3;

// Prefix of the per-request confirmation keys of TSettingRequest.
inline constexpr const char* RequestPrefix = "__REQUEST_";
} // namespace SettingKeys

// Every fixed key, for tools that address keys by name.
const QList<const SettingKey*>& AllSettingKeys();
// The key of that name (exact spelling), or nullptr.
const SettingKey* FindSettingKey(const QString& name);

// Folder for per-user data: the database and its backups live below it.
QString UserDataFolder();
