#pragma once

#include <QByteArray>
#include <QString>
#include <memory>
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

    // Why the last write did not reach the store (folder is a file, no permission, ...); empty
    // when it did. Writes stay silent otherwise: callers that must know ask here.
    const QString& LastWriteError() const { return lastWriteError_; }

    // The reversible scrambling of the password keys: each byte XOR key[(i + 1) mod length],
    // written as upper-case hexadecimal.
    static QByteArray Scramble(const QByteArray& plain, const QByteArray& key);
    static QByteArray Unscramble(const QByteArray& scrambled, const QByteArray& key);

protected:
    // The stored text of a key; nothing when it is missing or the store cannot be read.
    virtual std::optional<QString> ReadRaw(const QString& key) const = 0;
    // Stores the text of a key; the reason when it could not be stored, empty otherwise.
    virtual QString WriteRaw(const QString& key, const QString& value) const = 0;
    virtual QByteArray ToNarrow(const QString& text) const = 0;
    virtual QString FromNarrow(const QByteArray& bytes) const = 0;

private:
    void Write(const QString& key, const QString& value);
    QByteArray CurrentScrambleKey();

    QString lastWriteError_;
};

// The per-user store of the platform: the registry key "Software\Olvesk\BRIVANO" on Windows, the
// user's configuration file for organisation "Olvesk", application "BRIVANO" elsewhere. All
// values live directly under it.
class TSettingConcreteRegistry : public TSettingConcrete {
protected:
    std::optional<QString> ReadRaw(const QString& key) const override;
    QString WriteRaw(const QString& key, const QString& value) const override;
    // Narrow text is converted byte by byte.
    QByteArray ToNarrow(const QString& text) const override { return text.toLatin1(); }
    QString FromNarrow(const QByteArray& bytes) const override { return QString::fromLatin1(bytes); }
};

// An ini file named on the command line; all keys live in the section "Settings". The file is
// read and written by the program itself, not by QSettings, so that a value a user typed into it
// reads back as typed: everything after the equals sign, trimmed, with no escapes, list commas or
// comments inside. Only a value in double quotes has escapes (\\, \", \n, ...); the program
// writes such a value where the plain form would not read back (blanks at the ends, line breaks),
// and Qt's own ini format, which earlier versions wrote, quotes the same way. Writing replaces the
// key's line and keeps every other line of the file.
class TSettingConcreteIniFile : public TSettingConcrete {
public:
    explicit TSettingConcreteIniFile(QString path)
        : path_(std::move(path)) {}
    const QString& Path() const { return path_; }

    // The text of a value as the file holds it, and back.
    static QString DecodeValue(QStringView stored);
    static QString EncodeValue(const QString& text);

protected:
    std::optional<QString> ReadRaw(const QString& key) const override;
    QString WriteRaw(const QString& key, const QString& value) const override;
    // Narrow text goes through the system's code page.
    QByteArray ToNarrow(const QString& text) const override { return text.toLocal8Bit(); }
    QString FromNarrow(const QByteArray& bytes) const override { return QString::fromLocal8Bit(bytes); }

private:
    QString path_;
};
