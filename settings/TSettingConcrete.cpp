/*
 * Stores settings as text under a key, either in Qt's native store or in an ini file. The typed
 * methods turn numbers, booleans, date-times and scrambled bytes into text and back, and reach the
 * store through the back end's ReadRaw and WriteRaw. A missing value gives the caller's default,
 * as does a number or date-time that does not parse; a failed write leaves its reason in
 * lastWriteError_, which the next success clears. The ini back end loads the file anew for every
 * read and write and changes only the lines of the key concerned, so comments, order and other
 * sections survive.
 */
#include "settings/TSettingConcrete.h"

#include "core/FileWriting.h"

#include "settings/SettingKeys.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSettings>
#include <QStringDecoder>
#include <QStringList>

namespace {
constexpr QFile::Permissions OwnerOnlyFile = QFile::ReadOwner | QFile::WriteOwner;
constexpr QFile::Permissions OwnerOnlyFolder = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;

// Creates the missing folders of a path, each readable by the owner only: the settings file
// keeps the automatic-login token. Returns why not, or empty.
QString MakeFolders(const QString& folder) {
    // Walks up to the nearest path that exists and collects the missing ones outermost first, so
    // that each mkdir finds its parent: with only /a present, /a/b/c gives /a/b, then /a/b/c.
    QStringList missing;
    QFileInfo info(QDir::cleanPath(QDir(folder).absolutePath()));
    while (!info.exists()) {
        missing.prepend(info.absoluteFilePath());
        const QString parent = info.absolutePath();
        // The root is its own parent; without this stop a missing drive would loop forever.
        if (parent == info.absoluteFilePath())
            break;
        info = QFileInfo(parent);
    }
    if (info.exists() && !info.isDir())
        return QStringLiteral("%1 ist kein Ordner").arg(QDir::toNativeSeparators(info.absoluteFilePath()));
    // A mkdir that fails because another process has just made the folder is no error. Folders
    // that existed before keep their mode.
    for (const QString& path : std::as_const(missing))
        if (!QDir().mkdir(path, OwnerOnlyFolder) && !QFileInfo(path).isDir())
            return QStringLiteral("Der Ordner %1 kann nicht angelegt werden").arg(QDir::toNativeSeparators(path));
    return {};
}

// Days since 30 December 1899 from a stored number ("46005.5", "46005,5") or a date-time typed
// as text (ISO "2024-05-01 18:00:00", German "01.05.2024 18:00").
std::optional<double> DaysFromText(const QString& stored) {
    const QString text = stored.trimmed();
    bool ok = false;
    // The decimal point is tried before the German comma, so 1.234 is a little over one day and
    // not 1234.
    double days = text.toDouble(&ok);
    if (!ok)
        days = QLocale(QLocale::German).toDouble(text, &ok);
    if (ok)
        return days;
    // The date gives whole days and the time the fraction: 1 May 2024 18:00 is 45413 days plus
    // 64800000 / 86400000, that is 45413.75.
    static const QDate dayZero(1899, 12, 30);
    for (const char* format : {"yyyy-MM-dd HH:mm:ss", "yyyy-MM-ddTHH:mm:ss", "yyyy-MM-dd HH:mm", "yyyy-MM-ddTHH:mm",
                               "d.M.yyyy H:mm:ss", "d.M.yyyy H:mm"}) {
        const QDateTime time = QDateTime::fromString(text, QString::fromLatin1(format));
        if (time.isValid())
            return dayZero.daysTo(time.date()) + time.time().msecsSinceStartOfDay() / 86400000.0;
    }
    for (const char* format : {"yyyy-MM-dd", "d.M.yyyy"}) {
        const QDate date = QDate::fromString(text, QString::fromLatin1(format));
        if (date.isValid())
            return static_cast<double>(dayZero.daysTo(date));
    }
    return std::nullopt;
}

bool IsHexDigit(QChar c) {
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

// The lines of an ini file, kept as they are so that a write changes one line only.
struct IniText {
    QStringList lines;
    QString newline = QStringLiteral("\n");

    // The file's text; a file that is not UTF-8 is taken as Latin-1, as an editor of the
    // system's code page writes it.
    static std::optional<IniText> Load(const QString& path) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return std::nullopt;
        QByteArray bytes = file.readAll();
        // The byte order mark is not written back; in the Latin-1 fallback it would turn into
        // three characters before the first line.
        if (bytes.startsWith("\xEF\xBB\xBF"))
            bytes.remove(0, 3);
        QStringDecoder utf8(QStringDecoder::Utf8);
        QString text = utf8(bytes);
        // A lone byte FC, the Latin-1 ü, is invalid UTF-8 and leads here. ToUtf8 writes UTF-8, so
        // such a file changes its encoding with the first write.
        if (utf8.hasError())
            text = QString::fromLatin1(bytes);
        IniText ini;
        if (text.contains(QLatin1String("\r\n")))
            ini.newline = QStringLiteral("\r\n");
        if (text.isEmpty())
            return ini;
        ini.lines = text.split(QLatin1Char('\n'));
        // A final line break leaves an empty last piece; kept, it would add a blank line with
        // every write.
        if (ini.lines.last().isEmpty())
            ini.lines.removeLast();
        for (QString& line : ini.lines)
            if (line.endsWith(QLatin1Char('\r')))
                line.chop(1);
        return ini;
    }

    QByteArray ToUtf8() const {
        QString text;
        for (const QString& line : lines)
            text += line + newline;
        return text.toUtf8();
    }

    static bool IsSection(const QString& line, bool* settings) {
        const QString t = line.trimmed();
        if (!t.startsWith(QLatin1Char('[')) || !t.endsWith(QLatin1Char(']')))
            return false;
        *settings = t.mid(1, t.size() - 2).trimmed().compare(QLatin1String("Settings"), Qt::CaseInsensitive) == 0;
        return true;
    }

    // The key and the stored value of a "key=value" line; comments and other lines give nothing.
    static std::optional<std::pair<QString, QString>> KeyLine(const QString& line) {
        const QString t = line.trimmed();
        if (t.startsWith(QLatin1Char(';')) || t.startsWith(QLatin1Char('#')))
            return std::nullopt;
        // The first equals sign separates, so "a=b=c" is key a with value b=c; a line without one,
        // or with nothing before it, is no key line.
        const qsizetype equals = t.indexOf(QLatin1Char('='));
        if (equals <= 0)
            return std::nullopt;
        return std::pair{t.left(equals).trimmed(), t.mid(equals + 1).trimmed()};
    }

    // Indexes of the key's lines in the "Settings" section, first one first.
    QList<qsizetype> Find(const QString& key, qsizetype* lastKeyLine, qsizetype* sectionLine) const {
        // Callers pass both positions as -1, and they stay so when there is no Settings section. A
        // header sets both to its own line, so a new key goes directly below it while the section
        // is empty. With several such sections the positions belong to the last, while the result
        // covers all of them.
        QList<qsizetype> found;
        bool inSettings = false;
        for (qsizetype i = 0; i < lines.size(); ++i) {
            bool settings = false;
            if (IsSection(lines[i], &settings)) {
                inSettings = settings;
                if (settings)
                    *sectionLine = *lastKeyLine = i;
                continue;
            }
            if (!inSettings)
                continue;
            if (const auto keyLine = KeyLine(lines[i])) {
                *lastKeyLine = i;
                if (keyLine->first.compare(key, Qt::CaseInsensitive) == 0)
                    found << i;
            }
        }
        return found;
    }
};
} // namespace

void TSettingConcrete::Write(const QString& key, const QString& value) {
    lastWriteError_ = WriteRaw(key, value);
}

QString TSettingConcrete::ReadWideString(const QString& key, const QString& defaultValue) {
    // The default stands in for a missing key only; a stored empty text is returned as empty.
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
    // Text such as "abc", an empty value or a number beyond the range of int gives the default.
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
    return DaysFromText(*raw).value_or(defaultValue);
}

void TSettingConcrete::WriteWideString(const QString& key, const QString& value) {
    Write(key, value);
}

void TSettingConcrete::WriteNarrowString(const QString& key, const QByteArray& value) {
    Write(key, FromNarrow(value));
}

void TSettingConcrete::WriteInteger(const QString& key, int value) {
    Write(key, QString::number(value));
}

void TSettingConcrete::WriteBool(const QString& key, bool value) {
    WriteInteger(key, value ? 1 : 0);
}

void TSettingConcrete::WriteDateTime(const QString& key, double value) {
    // Seventeen significant digits bring the same double back on reading, and the decimal point
    // does not depend on the locale.
    Write(key, QString::number(value, 'g', 17));
}

QByteArray TSettingConcrete::CurrentScrambleKey() {
    const QByteArray fallback = SettingKeys::ScrambleKey.Default().toString().toLatin1();
    // The key is itself a setting, stored as narrow text without scrambling. Scramble and
    // Unscramble index it modulo its size, so an empty stored key must give way to the default.
    // Values written under a previous key are not converted and read wrongly after a change.
    const QByteArray key = ReadNarrowString(SettingKeys::ScrambleKey.Name(), fallback);
    return key.isEmpty() ? fallback : key;
}

QByteArray TSettingConcrete::ReadScrambledString(const QString& key, const QByteArray& defaultValue) {
    // The default is handed out as it is; only a stored value goes through Unscramble.
    const auto raw = ReadRaw(key);
    if (!raw)
        return defaultValue;
    return Unscramble(ToNarrow(*raw), CurrentScrambleKey());
}

void TSettingConcrete::WriteScrambledString(const QString& key, const QByteArray& value) {
    WriteNarrowString(key, Scramble(value, CurrentScrambleKey()));
}

// XORs byte i with key byte i + 1, wrapping round, and writes two hex digits for each. With key
// "abc", "Hi" becomes 48 ^ 62 = 2A and 69 ^ 63 = 0A (hexadecimal), stored as 2A0A. The key must
// not be empty.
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
    // pos steps over digit pairs while i counts bytes, which keeps the key offset equal to that in
    // Scramble. An odd last digit is read as a pair of its own.
    for (qsizetype pos = 0, i = 0; pos < scrambled.size(); pos += 2, ++i) {
        const int byte = LeadingHexValue(scrambled.mid(pos, 2));
        plain.append(static_cast<char>(byte ^ static_cast<unsigned char>(key[(i + 1) % key.size()])));
    }
    return plain;
}

namespace {
std::unique_ptr<QSettings> OpenRegistry() {
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Olvesk"),
                                       QStringLiteral("BRIVANO"));
}
} // namespace

std::optional<QString> TSettingConcreteRegistry::ReadRaw(const QString& key) const {
    const QVariant value = OpenRegistry()->value(key);
    if (!value.isValid())
        return std::nullopt;
    // Where the native store is a text file, Qt splits an unquoted value at its commas. toString
    // on a list of several parts would give an empty text, so the parts of a,b are joined again.
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(QLatin1Char(','));
    return value.toString();
}

QString TSettingConcreteRegistry::WriteRaw(const QString& key, const QString& value) const {
    auto settings = OpenRegistry();
    const QString path = settings->fileName();
    // Folder and file are made for the owner only before Qt writes; Qt keeps the file's mode.
    if (QString error = MakeFolders(QFileInfo(path).absolutePath()); !error.isEmpty())
        return error;
    if (!QFileInfo::exists(path)) {
        QFile file(path);
        file.open(QIODevice::WriteOnly | QIODevice::NewOnly, OwnerOnlyFile);
    }
    settings->setValue(key, value);
    // Without it the value may be written out only later, and status could not yet report a
    // failure.
    settings->sync();
    if (settings->status() != QSettings::NoError)
        return QStringLiteral("%1 kann nicht geschrieben werden").arg(QDir::toNativeSeparators(path));
    return {};
}

std::optional<QString> TSettingConcreteIniFile::ReadRaw(const QString& key) const {
    const auto ini = IniText::Load(path_);
    if (!ini)
        return std::nullopt;
    qsizetype lastKeyLine = -1, sectionLine = -1;
    const QList<qsizetype> found = ini->Find(key, &lastKeyLine, &sectionLine);
    if (found.isEmpty())
        return std::nullopt;
    // Find lists only lines that KeyLine accepts, so the result can be dereferenced. The first of
    // several lines counts.
    return DecodeValue(IniText::KeyLine(ini->lines[found.first()])->second);
}

QString TSettingConcreteIniFile::WriteRaw(const QString& key, const QString& value) const {
    const QFileInfo info(path_);
    const bool exists = info.exists();
    if (exists && info.isDir())
        return QStringLiteral("%1 ist ein Ordner").arg(QDir::toNativeSeparators(path_));
    std::optional<IniText> ini = exists ? IniText::Load(path_) : IniText();
    if (!ini) // never replace a file that could not be read with one that has this key only
        return QStringLiteral("%1 kann nicht gelesen werden").arg(QDir::toNativeSeparators(path_));

    const QString line = key + QLatin1Char('=') + EncodeValue(value);
    qsizetype lastKeyLine = -1, sectionLine = -1;
    const QList<qsizetype> found = ini->Find(key, &lastKeyLine, &sectionLine);
    if (!found.isEmpty()) {
        // Replaced in place, with the key spelled as the caller gives it. The duplicates go from
        // the last to the first, because removing a line shifts the indexes after it.
        ini->lines[found.first()] = line;
        // Later lines of the same key would disagree with the first, which is the one read.
        for (qsizetype i = found.size() - 1; i > 0; --i)
            ini->lines.removeAt(found[i]);
    } else if (sectionLine >= 0) {
        // Goes after the last key of the section, ahead of blank lines or comments that close it.
        ini->lines.insert(lastKeyLine + 1, line);
    } else {
        if (!ini->lines.isEmpty() && !ini->lines.last().trimmed().isEmpty())
            ini->lines << QString();
        ini->lines << QStringLiteral("[Settings]") << line;
    }

    if (QString error = MakeFolders(info.absolutePath()); !error.isEmpty())
        return error;
    // Written beside and renamed over the file, so that a failure (a full disk) leaves the old file whole.
    QString error;
    if (!WriteWholeFile(path_, ini->ToUtf8(), &error, exists ? QFileDevice::Permissions() : OwnerOnlyFile))
        return error;
    return {};
}

QString TSettingConcreteIniFile::DecodeValue(QStringView stored) {
    // Qt's ini format doubles the "@" that begins a text.
    if (stored.startsWith(QLatin1String("@@")))
        return stored.mid(1).toString();
    // The size test keeps a lone quote from counting as both ends. Unquoted text is returned
    // untouched, so the backslash in C:\temp is no escape.
    if (stored.size() < 2 || !stored.startsWith(u'"') || !stored.endsWith(u'"'))
        return stored.toString();
    // Quoted: the escapes of Qt's ini format.
    const QStringView inner = stored.mid(1, stored.size() - 2);
    QString text;
    text.reserve(inner.size());
    for (qsizetype i = 0; i < inner.size(); ++i) {
        const QChar c = inner[i];
        if (c != u'\\') {
            text += c;
            continue;
        }
        if (++i >= inner.size())
            break;
        const QChar e = inner[i];
        // An x starts a hexadecimal number, a digit 0 to 7 an octal one: both \x41 and \101 give
        // 65, the letter A.
        const int base = e == u'x' ? 16 : (e >= u'0' && e <= u'7') ? 8 : 0;
        if (base) {
            qsizetype j = e == u'x' ? i + 1 : i;
            char32_t code = 0;
            while (j < inner.size() && (base == 16 ? IsHexDigit(inner[j]) : inner[j] >= u'0' && inner[j] <= u'7') &&
                   code < 0x110000) {
                code = code * base + static_cast<char32_t>(QStringView(inner.mid(j, 1)).toInt(nullptr, 16));
                ++j;
            }
            if (j > (e == u'x' ? i + 1 : i))
                text += QString::fromUcs4(&code, 1);
            // The loop's own ++i then moves on to the first character after the number.
            i = j - 1;
            continue;
        }
        switch (e.unicode()) {
        case u'a':
            text += u'\a';
            break;
        case u'b':
            text += u'\b';
            break;
        case u'f':
            text += u'\f';
            break;
        case u'n':
            text += u'\n';
            break;
        case u'r':
            text += u'\r';
            break;
        case u't':
            text += u'\t';
            break;
        case u'v':
            text += u'\v';
            break;
        default: // \\, \", \' and any other character stand for themselves
            text += e;
        }
    }
    if (text.startsWith(QLatin1String("@@")))
        text.remove(0, 1);
    return text;
}

QString TSettingConcreteIniFile::EncodeValue(const QString& text) {
    // "@@" at the start reads as one "@" (see DecodeValue).
    const QString value = text.startsWith(QLatin1String("@@")) ? QLatin1Char('@') + text : text;
    // Plain text must survive the trimming in KeyLine and must not look quoted to DecodeValue, so
    // outer spaces and a leading quote force quoting. Backslashes or equals signs alone do not.
    bool plain = value.isEmpty() || (!value.front().isSpace() && !value.back().isSpace() && !value.startsWith(u'"'));
    // A control character forces it too: a raw line break would split the entry into two lines.
    for (const QChar c : value)
        plain = plain && c.unicode() >= 0x20;
    if (plain)
        return value;
    QString stored = QStringLiteral("\"");
    // Stays set across a run of hex digits: the characters 01, A, G are stored as \x1\x41G, since
    // \x1AG would read back as 1A and G.
    bool hexFollows = false;
    for (const QChar c : value) {
        // A digit after a \x escape would extend its number.
        if (hexFollows && IsHexDigit(c)) {
            stored += QStringLiteral("\\x") + QString::number(c.unicode(), 16);
            continue;
        }
        hexFollows = false;
        switch (c.unicode()) {
        case u'\\':
            stored += QStringLiteral("\\\\");
            break;
        case u'"':
            stored += QStringLiteral("\\\"");
            break;
        case u'\n':
            stored += QStringLiteral("\\n");
            break;
        case u'\r':
            stored += QStringLiteral("\\r");
            break;
        case u'\t':
            stored += QStringLiteral("\\t");
            break;
        default:
            if (c.unicode() < 0x20) {
                stored += QStringLiteral("\\x") + QString::number(c.unicode(), 16);
                hexFollows = true;
            } else {
                stored += c;
            }
        }
    }
    return stored + QLatin1Char('"');
}
