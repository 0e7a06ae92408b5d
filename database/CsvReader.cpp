/*
 * Turns the bytes of a CSV file into records. Decode makes text of the bytes, DetectDelimiter
 * guesses the separator from the first line, and Parse splits the text with it. The steps share no
 * state, so a caller can also supply its own delimiter.
 */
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

QString CsvReader::Decode(const QByteArray& bytes) {
    QByteArrayView data(bytes);
    if (data.startsWith("\xEF\xBB\xBF"))
        data = data.sliced(3);
    // Stateless makes a sequence cut off at the end count as an error, so such bytes also fall
    // through to Windows-1252. Plain ASCII reads the same either way.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(data);
    if (!utf8.hasError())
        return text;
    text.clear();
    text.reserve(data.size());
    for (const char c : data) {
        const auto byte = static_cast<unsigned char>(c);
        // Byte 0x80 takes table entry 0, the euro sign; 0xE4 lies above the table's range and
        // becomes U+00E4 directly.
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
