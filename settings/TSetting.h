#pragma once

#include "settings/SettingKeys.h"
#include "settings/TSettingConcrete.h"

#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

// Base of every settings group: chooses the back end from the command line when constructed and
// keeps it for its lifetime.
class TSetting {
public:
    // Uses the program's command line (see SetCommandLine).
    TSetting();
    explicit TSetting(const QStringList& arguments);
    virtual ~TSetting();

    // The ini file named by the last "-config" argument that has a path after it, or empty.
    static QString ConfigFileFromArguments(const QStringList& arguments);

    // The command line the groups choose their back end from: the application's arguments unless
    // set here. Setting it drops the shared group instances so that the next access builds them
    // on the new choice (tools and tests use this).
    static void SetCommandLine(const QStringList& arguments);
    static QStringList CommandLine();

    TSettingConcrete& Store() { return *concrete_; }
    bool UsesIniFile() const;
    // Why this group's last write did not reach the store; empty when it did.
    const QString& LastWriteError() const { return concrete_->LastWriteError(); }

    // Typed access through the key table, with the key's default.
    QString ReadText(const SettingKey& key);
    QByteArray ReadNarrow(const SettingKey& key);
    QByteArray ReadScrambled(const SettingKey& key);
    int ReadInteger(const SettingKey& key);
    bool ReadBool(const SettingKey& key);
    double ReadDateTime(const SettingKey& key);
    void WriteText(const SettingKey& key, const QString& value);
    void WriteNarrow(const SettingKey& key, const QByteArray& value);
    void WriteScrambled(const SettingKey& key, const QByteArray& value);
    void WriteInteger(const SettingKey& key, int value);
    void WriteBool(const SettingKey& key, bool value);
    void WriteDateTime(const SettingKey& key, double value);

    // Any key read as its type (texts as QString, integers as int, booleans as bool, date-times
    // as double).
    QVariant Read(const SettingKey& key);
    // Writes a value given as text with the key's type; false when the text does not fit it.
    bool WriteFromText(const SettingKey& key, const QString& text);
    // "1", "true", "ja", "yes" or "0", "false", "nein", "no", in any case.
    static std::optional<bool> ParseBool(const QString& text);

protected:
    // The shared instance of a group, created on first use.
    template <typename Group> static Group& Instance() {
        static std::unique_ptr<Group> instance;
        if (!instance) {
            instance = std::make_unique<Group>();
            RegisterReset([] { instance.reset(); });
        }
        return *instance;
    }

private:
    static void RegisterReset(std::function<void()> reset);
    std::unique_ptr<TSettingConcrete> concrete_;
};

class TSettingAuthentication : public TSetting {
public:
    using TSetting::TSetting;
    static TSettingAuthentication& GetInstance() { return Instance<TSettingAuthentication>(); }

    bool GetAutologinEnabled() { return ReadBool(SettingKeys::AutologinEnabled); }
    void SetAutologinEnabled(bool value) { WriteBool(SettingKeys::AutologinEnabled, value); }
    QString GetAutologinUsername() { return ReadText(SettingKeys::AutologinUsername); }
    void SetAutologinUsername(const QString& value) { WriteText(SettingKeys::AutologinUsername, value); }
    QByteArray GetAutologinPassword() { return ReadScrambled(SettingKeys::AutologinPassword); }
    void SetAutologinPassword(const QByteArray& value) { WriteScrambled(SettingKeys::AutologinPassword, value); }
    QString GetInitialUsername() { return ReadText(SettingKeys::InitialUsername); }
    void SetInitialUsername(const QString& value) { WriteText(SettingKeys::InitialUsername, value); }
    QString GetDefaultAdministratorPassword() { return ReadText(SettingKeys::DefaultAdministratorPassword); }
};

class TSettingCustomStateColors : public TSetting {
public:
    using TSetting::TSetting;
    static TSettingCustomStateColors& GetInstance() { return Instance<TSettingCustomStateColors>(); }

    QString GetCustomStateColorsEffort() { return ReadText(SettingKeys::CustomStateColorsEffort); }
    void SetCustomStateColorsEffort(const QString& value) { WriteText(SettingKeys::CustomStateColorsEffort, value); }
    QString GetCustomStateColorsInvoice() { return ReadText(SettingKeys::CustomStateColorsInvoice); }
    void SetCustomStateColorsInvoice(const QString& value) { WriteText(SettingKeys::CustomStateColorsInvoice, value); }
};

class TSettingDatabase : public TSetting {
public:
    using TSetting::TSetting;
    static TSettingDatabase& GetInstance() { return Instance<TSettingDatabase>(); }

    QString GetDatabaseFilename() { return ReadText(SettingKeys::DatabaseFilename); }
    void SetDatabaseFilename(const QString& value) { WriteText(SettingKeys::DatabaseFilename, value); }
    QString GetDatabaseHostname() { return ReadText(SettingKeys::DatabaseHostname); }
    QString GetDatabaseInstance() { return ReadText(SettingKeys::DatabaseInstance); }
    QString GetDatabaseUsername() { return ReadText(SettingKeys::DatabaseUsername); }
    QByteArray GetDatabasePassword() { return ReadScrambled(SettingKeys::DatabasePassword); }
    int GetDatabasePort() { return ReadInteger(SettingKeys::DatabasePort); }
};

class TSettingPath : public TSetting {
public:
    using TSetting::TSetting;
    static TSettingPath& GetInstance() { return Instance<TSettingPath>(); }

    QString GetFileDatabaseBackup() { return ReadText(SettingKeys::FileDatabaseBackup); }
    void SetFileDatabaseBackup(const QString& value) { WriteText(SettingKeys::FileDatabaseBackup, value); }
    QString GetPathDatabaseBackup() { return ReadText(SettingKeys::PathDatabaseBackup); }
};

// Confirmation questions the user may switch off, one key "__REQUEST_" + name each.
class TSettingRequest : public TSetting {
public:
    using TSetting::TSetting;
    static TSettingRequest& GetInstance() { return Instance<TSettingRequest>(); }

    static QString KeyOf(const QString& requestName);
    bool IsRequestEnabled(const QString& requestName);
    void SetRequestEnabled(const QString& requestName, bool enabled);
};

// The folder a file dialog was last used in, per kind of file ("pdf", "xml", "folder" …).
class TSettingFolders : public TSetting {
public:
    using TSetting::TSetting;
    static TSettingFolders& GetInstance() { return Instance<TSettingFolders>(); }

    QString LastFolder(const QString& kind);
    void SetLastFolder(const QString& kind, const QString& folder);
};

// The bits of "SetupProgress", one per step of the wizard.
namespace SetupStep {
constexpr int Language = 1;
constexpr int Database = 2;
constexpr int Country = 4;
constexpr int Authentication = 8;
constexpr int Taxationtype = 16;
constexpr int Company = 32;
constexpr int Account = 64;
} // namespace SetupStep

class TSettingSetup : public TSetting {
public:
    using TSetting::TSetting;
    static TSettingSetup& GetInstance() { return Instance<TSettingSetup>(); }

    double GetSetupTimestamp() { return ReadDateTime(SettingKeys::SetupTimestamp); }
    void SetSetupTimestamp(double value) { WriteDateTime(SettingKeys::SetupTimestamp, value); }
    int GetSetupProgress() { return ReadInteger(SettingKeys::SetupProgress); }
    void SetSetupProgress(int value) { WriteInteger(SettingKeys::SetupProgress, value); }

    // True when the whole-day part of the completion time is not 0.
    bool IsSetupDone();
    // Adds the bits of a completed setup step.
    void AddSetupProgress(int bits);
    // Whether every bit of the mask has been recorded.
    bool HasSetupProgress(int mask);
};

class TSettingSystem : public TSetting {
public:
    using TSetting::TSetting;
    static TSettingSystem& GetInstance() { return Instance<TSettingSystem>(); }

    // Read once per process and kept: every list and document names things in it, and the
    // program switches it itself (SetLanguageCode); another process's change shows after a restart,
    // as the interface language does.
    QString GetLanguageCode() {
        if (!languageCode_)
            languageCode_ = ReadText(SettingKeys::LanguageCode);
        return *languageCode_;
    }
    void SetLanguageCode(const QString& value) {
        WriteText(SettingKeys::LanguageCode, value);
        languageCode_.reset();
    }
    QByteArray GetScrambleKey() { return ReadNarrow(SettingKeys::ScrambleKey); }
    void SetScrambleKey(const QByteArray& value) { WriteNarrow(SettingKeys::ScrambleKey, value); }
    QString GetStatusReportURL() { return ReadText(SettingKeys::StatusReportURL); }
    void SetStatusReportURL(const QString& value) { WriteText(SettingKeys::StatusReportURL, value); }

private:
    std::optional<QString> languageCode_;
};

class TSettingUpdate : public TSetting {
public:
    using TSetting::TSetting;
    static TSettingUpdate& GetInstance() { return Instance<TSettingUpdate>(); }

    QString GetUpdateURL() { return ReadText(SettingKeys::UpdateURL); }
    void SetUpdateURL(const QString& value) { WriteText(SettingKeys::UpdateURL, value); }
    bool GetUpdateOnStartup() { return ReadBool(SettingKeys::UpdateOnStartup); }
    void SetUpdateOnStartup(bool value) { WriteBool(SettingKeys::UpdateOnStartup, value); }
    // The publisher's Ed25519 public key in base64.
    QString GetUpdatePublicKey() { return ReadText(SettingKeys::UpdatePublicKey); }
    void SetUpdatePublicKey(const QString& value) { WriteText(SettingKeys::UpdatePublicKey, value); }
};
