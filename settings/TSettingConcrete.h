#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

class QSettings;

// A settings back end with typed reads and writes. Reads never fail: a missing key or a value
// that cannot be read yields the default. Writes go to the store at once; nothing is cached.
class TSettingConcrete {
public:
    virtual ~TSettingConcrete() = default;

    QString ReadWideString(const QString& key, const QString& defaultValue);
    QByteArray ReadNarrowString(const QString& key, const QByteArray& defaultValue);
    QByteArray ReadScrambledString(const QString& key, const QByteArray& defaultValue);
    int ReadInteger(const QString& key, int defaultValue);
    bool ReadBool(const QString& key, bool defaultValue);
    // Days since 30 December 1899; the fraction is the time of day.
    double ReadDateTime(const QString& key, double defaultValue);

    void WriteWideString(const QString& key, const QString& value);
    void WriteNarrowString(const QString& key, const QByteArray& value);
    void WriteScrambledString(const QString& key, const QByteArray& value);
    void WriteInteger(const QString& key, int value);
    void WriteBool(const QString& key, bool value);
    void WriteDateTime(const QString& key, double value);

    // The reversible scrambling of the password keys: each byte XOR key[(i + 1) mod length],
    // written as upper-case hexadecimal.
    static QByteArray Scramble(const QByteArray& plain, const QByteArray& key);
    static QByteArray Unscramble(const QByteArray& scrambled, const QByteArray& key);

protected:
    // A settings object positioned where the keys live, opened for one operation.
    virtual std::unique_ptr<QSettings> Open() const = 0;
    virtual QByteArray ToNarrow(const QString& text) const = 0;
    virtual QString FromNarrow(const QByteArray& bytes) const = 0;

private:
    std::optional<QString> ReadRaw(const QString& key) const;
    void WriteRaw(const QString& key, const QString& value) const;
    QByteArray CurrentScrambleKey();
};

// The per-user store of the platform: the registry key "Software\Olvesk\BRIVANO" on Windows, the
// user's configuration file for organisation "Olvesk", application "BRIVANO" elsewhere. All
// values live directly under it.
class TSettingConcreteRegistry : public TSettingConcrete {
protected:
    std::unique_ptr<QSettings> Open() const override;
    // Narrow text is converted byte by byte.
    QByteArray ToNarrow(const QString& text) const override { return text.toLatin1(); }
    QString FromNarrow(const QByteArray& bytes) const override { return QString::fromLatin1(bytes); }
};

// An ini file named on the command line; all keys live in the section "Settings".
class TSettingConcreteIniFile : public TSettingConcrete {
public:
    explicit TSettingConcreteIniFile(QString path)
        : path_(std::move(path)) {}
    const QString& Path() const { return path_; }

protected:
    std::unique_ptr<QSettings> Open() const override;
    // Narrow text goes through the system's code page.
    QByteArray ToNarrow(const QString& text) const override { return text.toLocal8Bit(); }
    QString FromNarrow(const QByteArray& bytes) const override { return QString::fromLocal8Bit(bytes); }

private:
    QString path_;
};
