/*
 * Carries typed access to the program's settings from the key table down to one of two stores. A
 * group picks its store once, when constructed: an ini file if the command line names one,
 * otherwise the registry back end. Reads and writes then pass the key's name, and for reads its
 * default, to that store. Shared group instances register a reset when created, and replacing the
 * command line runs these resets, so a reference to a shared group taken earlier is no longer
 * valid afterwards.
 */
#include "settings/TSetting.h"

#include <QCoreApplication>
#include <cmath>
#include <vector>

namespace {
// Has no value until SetCommandLine is called; an empty list set there still counts as an
// override.
std::optional<QStringList>& CommandLineOverride() {
    static std::optional<QStringList> arguments;
    return arguments;
}

std::vector<std::function<void()>>& Resets() {
    static std::vector<std::function<void()>> resets;
    return resets;
}

std::unique_ptr<TSettingConcrete> ChooseBackEnd(const QStringList& arguments) {
    const QString path = TSetting::ConfigFileFromArguments(arguments);
    if (path.isEmpty())
        return std::make_unique<TSettingConcreteRegistry>();
    return std::make_unique<TSettingConcreteIniFile>(path);
}
} // namespace

std::optional<bool> TSetting::ParseBool(const QString& text) {
    const QString t = text.trimmed().toLower();
    if (t == QLatin1String("1") || t == QLatin1String("true") || t == QLatin1String("ja") || t == QLatin1String("yes"))
        return true;
    if (t == QLatin1String("0") || t == QLatin1String("false") || t == QLatin1String("nein") ||
        t == QLatin1String("no"))
        return false;
    return std::nullopt;
}

TSetting::TSetting()
    : TSetting(CommandLine()) {}

TSetting::TSetting(const QStringList& arguments)
    : concrete_(ChooseBackEnd(arguments)) {}

TSetting::~TSetting() = default;

QString TSetting::ConfigFileFromArguments(const QStringList& arguments) {
    QString path;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        // The search runs to the end, so a later pair wins, and a trailing -config without a value
        // changes nothing: "-config a.ini -config" gives a.ini.
        if (arguments[i].trimmed().toLower() == QLatin1String("-config") && i + 1 < arguments.size())
            path = arguments[i + 1].trimmed();
    }
    return path;
}

void TSetting::SetCommandLine(const QStringList& arguments) {
    CommandLineOverride() = arguments;
    // The list is emptied before the resets run, because a group created later registers itself
    // anew. The override is already in place, so such a group is built on it.
    auto resets = std::move(Resets());
    Resets().clear();
    for (auto& reset : resets)
        reset();
}

QStringList TSetting::CommandLine() {
    if (CommandLineOverride())
        return *CommandLineOverride();
    // Without an application object the list is empty, which leads to the registry back end; a
    // group built that early keeps it.
    return QCoreApplication::instance() ? QCoreApplication::arguments() : QStringList();
}

void TSetting::RegisterReset(std::function<void()> reset) {
    Resets().push_back(std::move(reset));
}

bool TSetting::UsesIniFile() const {
    return dynamic_cast<const TSettingConcreteIniFile*>(concrete_.get());
}

QString TSetting::ReadText(const SettingKey& key) {
    return concrete_->ReadWideString(key.Name(), key.Default().toString());
}
QByteArray TSetting::ReadNarrow(const SettingKey& key) {
    return concrete_->ReadNarrowString(key.Name(), key.Default().toString().toLatin1());
}
QByteArray TSetting::ReadScrambled(const SettingKey& key) {
    return concrete_->ReadScrambledString(key.Name(), key.Default().toString().toLatin1());
}
int TSetting::ReadInteger(const SettingKey& key) {
    return concrete_->ReadInteger(key.Name(), key.Default().toInt());
}
bool TSetting::ReadBool(const SettingKey& key) {
    return concrete_->ReadBool(key.Name(), key.Default().toBool());
}
double TSetting::ReadDateTime(const SettingKey& key) {
    return concrete_->ReadDateTime(key.Name(), key.Default().toDouble());
}
void TSetting::WriteText(const SettingKey& key, const QString& value) {
    concrete_->WriteWideString(key.Name(), value);
}
void TSetting::WriteNarrow(const SettingKey& key, const QByteArray& value) {
    concrete_->WriteNarrowString(key.Name(), value);
}
void TSetting::WriteScrambled(const SettingKey& key, const QByteArray& value) {
    concrete_->WriteScrambledString(key.Name(), value);
}
void TSetting::WriteInteger(const SettingKey& key, int value) {
    concrete_->WriteInteger(key.Name(), value);
}
void TSetting::WriteBool(const SettingKey& key, bool value) {
    concrete_->WriteBool(key.Name(), value);
}
void TSetting::WriteDateTime(const SettingKey& key, double value) {
    concrete_->WriteDateTime(key.Name(), value);
}

QVariant TSetting::Read(const SettingKey& key) {
    switch (key.type) {
    case SettingType::WideText:
        return ReadText(key);
    case SettingType::NarrowText:
        return QString::fromLatin1(ReadNarrow(key));
    case SettingType::ScrambledText:
        return QString::fromLatin1(ReadScrambled(key));
    case SettingType::Integer:
        return ReadInteger(key);
    case SettingType::Boolean:
        return ReadBool(key);
    case SettingType::DateTime:
        return ReadDateTime(key);
    }
    return {};
}

// True says only that the text fitted the type; whether the value reached the store is told by
// LastWriteError.
bool TSetting::WriteFromText(const SettingKey& key, const QString& text) {
    switch (key.type) {
    case SettingType::WideText:
        WriteText(key, text);
        return true;
    case SettingType::NarrowText:
        WriteNarrow(key, text.toLatin1());
        return true;
    case SettingType::ScrambledText:
        WriteScrambled(key, text.toLatin1());
        return true;
    case SettingType::Integer: {
        bool ok = false;
        const int value = text.trimmed().toInt(&ok);
        if (ok)
            WriteInteger(key, value);
        return ok;
    }
    case SettingType::Boolean: {
        const auto value = ParseBool(text);
        if (value)
            WriteBool(key, *value);
        return value.has_value();
    }
    // Only a number of days with a decimal point is taken, such as 45413.75; a typed date is
    // refused here, although ReadDateTime understands one in the store.
    case SettingType::DateTime: {
        bool ok = false;
        const double value = text.trimmed().toDouble(&ok);
        if (ok)
            WriteDateTime(key, value);
        return ok;
    }
    }
    return false;
}

// The key is built from the kind and is not in the key table, so the default is given here: empty
// when nothing is stored.
QString TSettingFolders::LastFolder(const QString& kind) {
    return Store().ReadWideString(QStringLiteral("LastFolder_") + kind, QString());
}

void TSettingFolders::SetLastFolder(const QString& kind, const QString& folder) {
    Store().WriteWideString(QStringLiteral("LastFolder_") + kind, folder);
}

QString TSettingRequest::KeyOf(const QString& requestName) {
    return QString::fromLatin1(SettingKeys::RequestPrefix) + requestName;
}

// A question that was never switched off has no stored key and counts as enabled.
bool TSettingRequest::IsRequestEnabled(const QString& requestName) {
    return Store().ReadBool(KeyOf(requestName), true);
}

void TSettingRequest::SetRequestEnabled(const QString& requestName, bool enabled) {
    Store().WriteBool(KeyOf(requestName), enabled);
}

bool TSettingSetup::IsSetupDone() {
    // A time on day zero is not enough: 0.75 truncates to 0 and means not done, while 45413.75
    // gives 45413 and means done.
    return std::trunc(GetSetupTimestamp()) != 0.0;
}

void TSettingSetup::AddSetupProgress(int bits) {
    // Steps already recorded stay set: progress 3 with bits 4 becomes 7, and adding 4 again
    // changes nothing.
    SetSetupProgress(GetSetupProgress() | bits);
}

bool TSettingSetup::HasSetupProgress(int mask) {
    // Progress 5 with mask 3 leaves 1, so the answer is false; a mask of 0 is always met.
    return (GetSetupProgress() & mask) == mask;
}
