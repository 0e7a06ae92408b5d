#include "settings/TSettingConcrete.h"

#include "settings/SettingKeys.h"

#include <QSettings>
#include <QStringList>

std::optional<QString> TSettingConcrete::ReadRaw(const QString& key) const {
    auto settings = Open();
    const QVariant value = settings->value(key);
    if (!value.isValid())
        return std::nullopt;
    // A hand-written ini value with commas comes back as a list; it is still one text.
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(QLatin1Char(','));
    return value.toString();
}

void TSettingConcrete::WriteRaw(const QString& key, const QString& value) const {
    auto settings = Open();
    settings->setValue(key, value);
    settings->sync();
}

QString TSettingConcrete::ReadWideString(const QString& key, const QString& defaultValue) {
    return ReadRaw(key).value_or(defaultValue);
}

QByteArray TSettingConcrete::ReadNarrowString(const QString& key, const QByteArray& defaultValue) {
    const auto raw = ReadRaw(key);
    return raw ? ToNarrow(*raw) : defaultValue;
}

int TSettingConcrete::ReadInteger(const QString& key, int defaultValue) {
    const auto raw = ReadRaw(key);
    if (!raw)
        return defaultValue;
    bool ok = false;
    const int value = raw->trimmed().toInt(&ok);
    return ok ? value : defaultValue;
}

bool TSettingConcrete::ReadBool(const QString& key, bool defaultValue) {
    // Only a stored 1 is true; any other number, 2 included, is false.
    return ReadInteger(key, defaultValue ? 1 : 0) == 1;
}

double TSettingConcrete::ReadDateTime(const QString& key, double defaultValue) {
    const auto raw = ReadRaw(key);
    if (!raw)
        return defaultValue;
    bool ok = false;
    const double value = raw->trimmed().toDouble(&ok);
    return ok ? value : defaultValue;
}

void TSettingConcrete::WriteWideString(const QString& key, const QString& value) {
    WriteRaw(key, value);
}

void TSettingConcrete::WriteNarrowString(const QString& key, const QByteArray& value) {
    WriteRaw(key, FromNarrow(value));
}

void TSettingConcrete::WriteInteger(const QString& key, int value) {
    WriteRaw(key, QString::number(value));
}

void TSettingConcrete::WriteBool(const QString& key, bool value) {
    WriteInteger(key, value ? 1 : 0);
}

void TSettingConcrete::WriteDateTime(const QString& key, double value) {
    WriteRaw(key, QString::number(value, 'g', 17));
}

QByteArray TSettingConcrete::CurrentScrambleKey() {
    const QByteArray fallback = SettingKeys::ScrambleKey.Default().toString().toLatin1();
    const QByteArray key = ReadNarrowString(SettingKeys::ScrambleKey.Name(), fallback);
    return key.isEmpty() ? fallback : key;
}

QByteArray TSettingConcrete::ReadScrambledString(const QString& key, const QByteArray& defaultValue) {
    const auto raw = ReadRaw(key);
    if (!raw)
        return defaultValue;
    return Unscramble(ToNarrow(*raw), CurrentScrambleKey());
}

void TSettingConcrete::WriteScrambledString(const QString& key, const QByteArray& value) {
    WriteNarrowString(key, Scramble(value, CurrentScrambleKey()));
}

QByteArray TSettingConcrete::Scramble(const QByteArray& plain, const QByteArray& key) {
    QByteArray mixed(plain.size(), '\0');
    for (qsizetype i = 0; i < plain.size(); ++i)
        mixed[i] = static_cast<char>(plain[i] ^ key[(i + 1) % key.size()]);
    return mixed.toHex().toUpper();
}

namespace {
// The value of the leading hexadecimal digits of a pair: "4G" gives 4, "G4" gives 0.
int LeadingHexValue(const QByteArray& pair) {
    int value = 0;
    for (char c : pair) {
        int digit;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        else
            break;
        value = value * 16 + digit;
    }
    return value;
}
} // namespace

QByteArray TSettingConcrete::Unscramble(const QByteArray& scrambled, const QByteArray& key) {
    QByteArray plain;
    plain.reserve(scrambled.size() / 2 + 1);
    for (qsizetype pos = 0, i = 0; pos < scrambled.size(); pos += 2, ++i) {
        const int byte = LeadingHexValue(scrambled.mid(pos, 2));
        plain.append(static_cast<char>(byte ^ static_cast<unsigned char>(key[(i + 1) % key.size()])));
    }
    return plain;
}

std::unique_ptr<QSettings> TSettingConcreteRegistry::Open() const {
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Olvesk"),
                                       QStringLiteral("BRIVANO"));
}

std::unique_ptr<QSettings> TSettingConcreteIniFile::Open() const {
    auto settings = std::make_unique<QSettings>(path_, QSettings::IniFormat);
    settings->beginGroup(QStringLiteral("Settings"));
    return settings;
}
