#include "database/CsvReader.h"

#include <QStringDecoder>

namespace {
// Windows-1252 differs from Latin-1 only in 0x80 to 0x9F; five of those bytes are unassigned
// and read as the control characters of the same number, as Windows does.
constexpr char16_t Windows1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};
} // namespace

namespace {
// The length of the well-formed UTF-8 sequence at the start of the bytes, 0 when there is none.
qsizetype Utf8SequenceAt(QByteArrayView data) {
    const auto at = [&data](qsizetype i) {
        return static_cast<unsigned char>(data[i]);
    };
    const unsigned char lead = at(0);
    qsizetype length = 0;
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF)
        length = 3;
    else if (lead >= 0xF0 && lead <= 0xF4)
        length = 4;
    else
        return 0;
    if (data.size() < length)
        return 0;
    for (qsizetype i = 1; i < length; ++i)
        if ((at(i) & 0xC0) != 0x80)
            return 0;
    return length;
}

// Where the bytes stop being UTF-8 (-1 when they all are) and whether a multi-byte character came
// before: a file with some UTF-8 letters is a UTF-8 file, however broken.
qsizetype FirstInvalidUtf8(QByteArrayView data, bool* sawMultiByte) {
    *sawMultiByte = false;
    for (qsizetype i = 0; i < data.size();) {
        const qsizetype length = Utf8SequenceAt(data.sliced(i));
        if (length == 0) {
            // Look on for a UTF-8 letter after the broken byte too.
            for (qsizetype j = i + 1; j < data.size() && !*sawMultiByte; ++j)
                *sawMultiByte = static_cast<unsigned char>(data[j]) >= 0xC2 && Utf8SequenceAt(data.sliced(j)) > 1;
            return i;
        }
        *sawMultiByte = *sawMultiByte || length > 1;
        i += length;
    }
    return -1;
}
} // namespace

QString CsvReader::Decode(const QByteArray& bytes, int* badLine) {
    if (badLine)
        *badLine = 0;
    QByteArrayView data(bytes);
    // A byte-order mark names the encoding.
    if (data.startsWith("\xFF\xFE") || data.startsWith("\xFE\xFF")) {
        QStringDecoder utf16(data.startsWith("\xFF\xFE") ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE,
                             QStringDecoder::Flag::Stateless);
        return utf16.decode(data.sliced(2));
    }
    const bool markedUtf8 = data.startsWith("\xEF\xBB\xBF");
    if (markedUtf8)
        data = data.sliced(3);
    bool sawMultiByte = false;
    const qsizetype invalid = FirstInvalidUtf8(data, &sawMultiByte);
    if (invalid < 0) {
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        return utf8.decode(data);
    }
    // A UTF-8 file with a broken byte is refused rather than read as another encoding.
    if (markedUtf8 || sawMultiByte) {
        if (badLine)
            *badLine = int(data.first(invalid).count('\n')) + 1;
        return {};
    }
    QString text;
    text.reserve(data.size());
    for (const char c : data) {
        const auto byte = static_cast<unsigned char>(c);
        text += QChar(byte >= 0x80 && byte < 0xA0 ? Windows1252High[byte - 0x80] : char16_t(byte));
    }
    return text;
}

// "a;b,c;d" has two semicolons against one comma and gives a semicolon. A tie, including a line
// with neither, gives a comma. Delimiters inside quotes are counted too.
QChar CsvReader::DetectDelimiter(QStringView text) {
    qsizetype end = 0;
    while (end < text.size() && text[end] != u'\n' && text[end] != u'\r')
        ++end;
    const QStringView first = text.first(end);
    return first.count(u';') > first.count(u',') ? QChar(u';') : QChar(u',');
}

// Fails only when a quoted field is never closed: errorLine then names the line where it opened,
// and the records completed before it remain. On success errorLine is left untouched. Records may
// differ in their number of fields.
bool CsvReader::Parse(QStringView text, QChar delimiter, std::vector<Record>* records, int* errorLine) {
    records->clear();
    int line = 1;
    qsizetype i = 0;
    const qsizetype size = text.size();
    auto atLineEnd = [&](qsizetype at) {
        return at >= size || text[at] == u'\n' || text[at] == u'\r';
    };
    // Takes "\r\n", "\r" or "\n" as a single line end, so the line count is right for each style.
    auto skipLineEnd = [&] {
        if (i < size && text[i] == u'\r')
            ++i;
        if (i < size && text[i] == u'\n')
            ++i;
        ++line;
    };
    while (i < size) {
        if (atLineEnd(i)) { // an empty line
            skipLineEnd();
            continue;
        }
        // Keeps the line where the record starts, as quoted fields may carry it over several
        // lines.
        Record record{line, {}};
        for (;;) {
            QString field;
            // A quote is special only at the start of a field; later in an unquoted one it is
            // ordinary text. Reading text[i] is valid because each way into this loop has checked
            // for the end.
            if (text[i] == u'"') {
                const int start = line;
                ++i;
                for (;;) {
                    if (i >= size) {
                        *errorLine = start;
                        return false;
                    }
                    const QChar c = text[i];
                    if (c == u'"') {
                        // A doubled quote stands for one: "a""b" in quotes reads as a"b.
                        if (i + 1 < size && text[i + 1] == u'"') {
                            field += u'"';
                            i += 2;
                            continue;
                        }
                        ++i;
                        break;
                    }
                    if (c == u'\r' || c == u'\n') {
                        // A line break inside the field is kept as one line feed.
                        if (c == u'\r' && i + 1 < size && text[i + 1] == u'\n')
                            ++i;
                        field += u'\n';
                        ++line;
                        ++i;
                        continue;
                    }
                    field += c;
                    ++i;
                }
                // Text after the closing quote (not allowed, but written by some programs) is kept.
                while (!atLineEnd(i) && text[i] != delimiter)
                    field += text[i++];
            } else {
                const qsizetype from = i;
                while (!atLineEnd(i) && text[i] != delimiter)
                    ++i;
                field = text.sliced(from, i - from).toString();
            }
            record.fields << field;
            if (i < size && text[i] == delimiter) {
                ++i;
                // "a," therefore gives two fields, "a" and an empty one. The check also keeps the
                // next round from reading past the end.
                if (atLineEnd(i)) { // a delimiter at the end of the line: one more, empty field
                    record.fields << QString();
                    break;
                }
                continue;
            }
            break;
        }
        records->push_back(std::move(record));
        if (i < size)
            skipLineEnd();
    }
    return true;
}
