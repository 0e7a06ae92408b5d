#include "data/Field.h"

#include <QDateTime>
#include <QLocale>
#include <cmath>

ColumnAlias ParseColumnAlias(const QString& column) {
    ColumnAlias alias;
    const qsizetype separator = column.indexOf(QLatin1String("::"));
    if (separator < 0) {
        alias.name = column;
        return alias;
    }
    alias.name = column.left(separator).trimmed();
    alias.hasType = true;
    alias.type = FieldTypeOfSql(column.mid(separator + 2), &alias.size);
    return alias;
}

FieldType FieldTypeOfSql(const QString& sqlType, int* size) {
    const QString t = sqlType.trimmed().toUpper();
    auto argument = [&t](int which) {
        const qsizetype open = t.indexOf(QLatin1Char('('));
        if (open < 0)
            return 0;
        const QStringList parts = t.mid(open + 1).remove(QLatin1Char(')')).split(QLatin1Char(','));
        return parts.value(which).trimmed().toInt();
    };
    int s = 0;
    FieldType type = FieldType::String;
    if (t.startsWith(QLatin1String("INT")) || t.startsWith(QLatin1String("SMALLINT")) ||
        t.startsWith(QLatin1String("BIGINT")) || t.startsWith(QLatin1String("TINYINT"))) {
        type = FieldType::Integer;
    } else if (t.startsWith(QLatin1String("DECIMAL")) || t.startsWith(QLatin1String("NUMERIC"))) {
        type = FieldType::Decimal;
        s = t.contains(QLatin1Char(',')) ? argument(1) : 0;
    } else if (t.startsWith(QLatin1String("FLOAT")) || t.startsWith(QLatin1String("DOUBLE")) ||
               t.startsWith(QLatin1String("REAL"))) {
        type = FieldType::Float;
    } else if (t.startsWith(QLatin1String("TIMESTAMP")) || t.startsWith(QLatin1String("DATETIME"))) {
        type = FieldType::DateTime;
    } else if (t.startsWith(QLatin1String("DATE"))) {
        type = FieldType::Date;
    } else if (t.startsWith(QLatin1String("BOOL"))) {
        type = FieldType::Boolean;
    } else if (t.startsWith(QLatin1String("BLOB"))) {
        type = FieldType::Blob;
    } else if (t.startsWith(QLatin1String("MEMO")) || t == QLatin1String("TEXT")) {
        type = FieldType::Memo;
    } else {
        s = argument(0);
    }
    if (size)
        *size = s;
    return type;
}

namespace {
// Exact for a decimal text: whole part and up to four places, the fifth rounding; blanks around
// it are ignored, and a part that is not a number counts as nought.
template <typename Iterator> qint64 ParseDecimal(Iterator begin, Iterator end) {
    const auto blank = [](auto c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r';
    };
    while (begin != end && blank(*begin))
        ++begin;
    while (begin != end && blank(*(end - 1)))
        --end;
    const bool negative = begin != end && *begin == '-';
    if (negative)
        ++begin;
    Iterator point = begin;
    while (point != end && *point != '.')
        ++point;
    // The whole part as a signed number: an optional plus, then only digits, at most 18 of them.
    qint64 whole = 0;
    Iterator digit = begin;
    if (digit != point && *digit == '+')
        ++digit;
    bool valid = digit != point && point - digit <= 18;
    for (; valid && digit != point; ++digit) {
        if (*digit < '0' || *digit > '9')
            valid = false;
        else
            whole = whole * 10 + (*digit - '0');
    }
    if (!valid)
        whole = 0;
    qint64 places = 0;
    bool roundUp = false;
    if (point != end) {
        const Iterator first = point + 1;
        bool digits = true;
        for (int i = 0; i < 4; ++i) {
            const bool present = first + i < end;
            const auto c = present ? *(first + i) : '0';
            digits = digits && c >= '0' && c <= '9';
            places = places * 10 + (c - '0');
        }
        if (!digits)
            places = 0;
        roundUp = end - first > 4 && *(first + 4) >= '5';
    }
    const qint64 result = whole * 10000 + places + (roundUp ? 1 : 0);
    return negative ? -result : result;
}
} // namespace

qint64 DecimalOfText(std::string_view text) {
    return ParseDecimal(text.begin(), text.end());
}

qint64 DecimalOf(const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::LongLong:
    case QMetaType::Int:
        return value.toLongLong() * 10000;
    case QMetaType::Double:
        return std::llround(value.toDouble() * 10000.0);
    case QMetaType::QString: {
        const QString text = value.toString();
        const char16_t* chars = QStringView(text).utf16();
        return ParseDecimal(chars, chars + text.size());
    }
    default:
        return 0;
    }
}

QVariant DecimalValue(qint64 tenThousandths) {
    if (tenThousandths % 10000 == 0)
        return QVariant(static_cast<qlonglong>(tenThousandths / 10000));
    return QVariant(static_cast<double>(tenThousandths) / 10000.0);
}

QString FormatDecimal(qint64 tenThousandths, const QString& pattern) {
    // Text around the number's pattern ("#0.00 €") is shown as it stands.
    const auto numeric = [](QChar c) {
        return QStringLiteral("#0,.").contains(c);
    };
    qsizetype first = 0;
    while (first < pattern.size() && !numeric(pattern[first]))
        ++first;
    qsizetype last = pattern.size();
    while (last > first && !numeric(pattern[last - 1]))
        --last;
    const QString prefix = pattern.left(first);
    const QString suffix = pattern.mid(last);
    const QString format = pattern.mid(first, last - first);
    const qsizetype point = format.indexOf(QLatin1Char('.'));
    const int places = point < 0 ? 0 : static_cast<int>(format.size() - point - 1);
    const bool grouping = format.contains(QLatin1Char(','));
    // Round half away from zero to the shown places.
    qint64 divisor = 1;
    for (int i = places; i < 4; ++i)
        divisor *= 10;
    qint64 magnitude = tenThousandths < 0 ? -tenThousandths : tenThousandths;
    qint64 shown = places >= 4 ? magnitude : (magnitude + divisor / 2) / divisor;
    qint64 scale = 1;
    for (int i = 0; i < std::min(places, 4); ++i)
        scale *= 10;
    const QLocale locale;
    QString whole = QString::number(shown / scale);
    if (grouping) {
        for (qsizetype i = whole.size() - 3; i > 0; i -= 3)
            whole.insert(i, locale.groupSeparator());
    }
    QString text = whole;
    if (places > 0)
        text += locale.decimalPoint() +
                QStringLiteral("%1").arg(shown % scale, std::min(places, 4), 10, QLatin1Char('0')) +
                QString(std::max(0, places - 4), QLatin1Char('0'));
    return prefix + (tenThousandths < 0 && shown != 0 ? QLatin1Char('-') + text : text) + suffix;
}

QString QtDateFormat(const QString& format) {
    // "mm" after "hh" means minutes, "nn" always does; otherwise "m" is the month.
    QString result;
    bool afterHour = false;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format[i].toLower();
        if (c == QLatin1Char('h')) {
            afterHour = true;
            result += QLatin1Char('H');
        } else if (c == QLatin1Char('n')) {
            result += QLatin1Char('m');
        } else if (c == QLatin1Char('m')) {
            result += afterHour ? QLatin1Char('m') : QLatin1Char('M');
        } else if (c == QLatin1Char('d') || c == QLatin1Char('y') || c == QLatin1Char('s')) {
            if (c == QLatin1Char('d') || c == QLatin1Char('y'))
                afterHour = false;
            result += c;
        } else {
            result += format[i];
        }
    }
    return result;
}

QString DisplayText(const FieldDef& field, const QVariant& value) {
    if (!value.isValid() || value.isNull())
        return {};
    switch (field.type) {
    case FieldType::Decimal: {
        QString format = field.displayFormat;
        if (format.isEmpty())
            format =
                field.size > 0 ? QStringLiteral("0.") + QString(field.size, QLatin1Char('0')) : QStringLiteral("0");
        return FormatDecimal(DecimalOf(value), format);
    }
    case FieldType::Date:
    case FieldType::DateTime: {
        const QString text = value.toString();
        if (field.displayFormat.isEmpty())
            return text;
        // Read by hand and shown without time zone: lists format a date for every row they paint.
        const auto number = [&text](int from, int length) {
            int value = 0;
            for (int i = from; i < from + length; ++i) {
                const int digit = i < text.size() ? text[i].digitValue() : -1;
                if (digit < 0)
                    return -1;
                value = value * 10 + digit;
            }
            return value;
        };
        const QDate date(number(0, 4), number(5, 2), number(8, 2));
        if (!date.isValid() || text.size() < 10 || text[4] != QLatin1Char('-') || text[7] != QLatin1Char('-'))
            return text;
        QTime time(0, 0);
        if (text.size() >= 19)
            time = QTime(number(11, 2), number(14, 2), number(17, 2));
        if (!time.isValid())
            time = QTime(0, 0);
        return QDateTime(date, time, Qt::UTC).toString(QtDateFormat(field.displayFormat));
    }
    case FieldType::Boolean:
        return value.toLongLong() != 0 ? QStringLiteral("1") : QStringLiteral("0");
    default:
        return field.shownText ? field.shownText(value.toString()) : value.toString();
    }
}
