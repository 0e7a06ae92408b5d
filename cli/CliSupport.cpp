#include "cli/CliSupport.h"

#include "core/Keys.h"
#include "data/RowSet.h"
#include "data/TDataModuleBase.h"
#include "database/ScriptRunner.h"
#include "database/TDatabase.h"
#include "settings/TSetting.h"

#include <QDate>
#include <QRegularExpression>
#include <QStringDecoder>
#include <iostream>
#include <string>
#include <termios.h>
#include <unistd.h>

bool ConnectDatabase(CliContext& context) {
    // A database newer than the program ends the tool with an error instead of a silent exit 0.
    TDatabase::GetInstance().SetNewerDatabaseHandler([] { std::exit(ExitUsage); });
    if (TDatabase::Connect())
        return true;
    context.err << "Die Datenbank " << TSettingDatabase::GetInstance().GetDatabaseFilename()
                << " konnte nicht geöffnet werden." << Qt::endl;
    return false;
}

int Refuse(CliContext& context, const QString& message) {
    context.err << message << Qt::endl;
    return ExitUsage;
}

QString CellText(const QVariant& value, const FieldDef& def) {
    if (!value.isValid() || value.isNull())
        return {};
    if (def.type == FieldType::Decimal) {
        const qint64 number = DecimalOf(value);
        const int decimals = def.size > 0 && def.size <= 4 ? def.size : 4;
        qint64 divisor = 1, unit = 1;
        for (int i = decimals; i < 4; ++i)
            divisor *= 10;
        for (int i = 0; i < decimals; ++i)
            unit *= 10;
        const qint64 magnitude = ((number < 0 ? -number : number) + divisor / 2) / divisor;
        return QStringLiteral("%1%2.%3")
            .arg(number < 0 && magnitude != 0 ? QStringLiteral("-") : QString())
            .arg(magnitude / unit)
            .arg(magnitude % unit, decimals, 10, QLatin1Char('0'));
    }
    QString text = value.toString();
    text.replace(QLatin1String("\r\n"), QLatin1String(" "));
    for (QChar& c : text)
        if (c == u'\t' || c == u'\n' || c == u'\r')
            c = u' ';
    return text;
}

QString CellText(const RowSet& rows, int position, int field) {
    return CellText(rows.ValueAt(position, field), rows.Fields()[field]);
}

void PrintTable(CliContext& context, const RowSet& rows, const QStringList& columns) {
    context.out << columns.join(u'\t') << '\n';
    std::vector<int> fields;
    for (const QString& column : columns)
        fields.push_back(rows.FieldIndex(column));
    QString line;
    for (int position = 0; position < rows.RecordCount(); ++position) {
        line.clear();
        for (std::size_t k = 0; k < fields.size(); ++k) {
            if (k > 0)
                line += u'\t';
            line += CellText(rows, position, fields[k]);
        }
        line += u'\n';
        context.out << line;
    }
    context.out.flush();
}

bool StreamTable(CliContext& context, TDataModuleBase& list, const QStringList& columns) {
    context.out << columns.join(u'\t') << '\n';
    const RowSet& rows = list.ClientDataSet();
    std::vector<const FieldDef*> fields;
    for (const QString& column : columns)
        fields.push_back(&rows.Fields()[rows.FieldIndex(column)]);
    // The statement's column of each printed field, found in the first row ("NAME::TYPE" is NAME).
    std::vector<int> at;
    QString line;
    const bool stepped = list.StreamRows([&](const QueryRow& row) {
        if (at.empty())
            for (const QString& column : columns) {
                int found = -1;
                for (int c = 0; c < row.Count() && found < 0; ++c)
                    if (row.Name(c).section(QStringLiteral("::"), 0, 0).compare(column, Qt::CaseInsensitive) == 0)
                        found = c;
                at.push_back(found);
            }
        line.clear();
        for (std::size_t k = 0; k < at.size(); ++k) {
            if (k > 0)
                line += u'\t';
            if (at[k] >= 0)
                line += CellText(row.Value(at[k]), *fields[k]);
        }
        line += u'\n';
        context.out << line;
    });
    context.out.flush();
    return stepped;
}

void PrintRecord(CliContext& context, const RowSet& rows, const QStringList& columns) {
    for (const QString& column : columns)
        context.out << column << '=' << CellText(rows, rows.RecNo(), rows.FieldIndex(column)) << '\n';
    context.out.flush();
}

QString OneLine(QString text) {
    return text.replace(u'\t', u' ').replace(u'\n', u' ');
}

bool ParseDate(const QString& text, QDate* date) {
    *date = QDate::fromString(text, QStringLiteral("yyyy-MM-dd"));
    return date->isValid();
}

bool ParseDecimal(const QString& text, qint64* tenThousandths) {
    static const QRegularExpression number(QStringLiteral("^(-?)(\\d{1,12})(?:\\.(\\d{1,4}))?$"));
    const QRegularExpressionMatch match = number.match(text.trimmed());
    if (!match.hasMatch())
        return false;
    const QString fraction = match.captured(3).leftJustified(4, QLatin1Char('0'));
    const qint64 value = match.captured(2).toLongLong() * 10000 + fraction.toLongLong();
    *tenThousandths = match.captured(1).isEmpty() ? value : -value;
    return true;
}

bool ParseSkonto(const QString& text, QVariant* percent, QVariant* days) {
    if (text == QLatin1String("auto")) {
        *percent = QVariant();
        *days = QVariant();
        return true;
    }
    if (text == QLatin1String("none")) {
        *percent = 0;
        *days = 0;
        return true;
    }
    static const QRegularExpression form(QStringLiteral("^(\\d{1,2}(?:\\.\\d{1,2})?):(\\d{1,3})$"));
    const QRegularExpressionMatch match = form.match(text.trimmed());
    if (!match.hasMatch() || match.captured(1).toDouble() <= 0 || match.captured(2).toInt() <= 0)
        return false;
    *percent = match.captured(1).toDouble();
    *days = match.captured(2).toInt();
    return true;
}

QString MoneyText(Currency amount) {
    const qint64 cents = amount.RoundedToCents().TenThousandths() / 100;
    return QStringLiteral("%1%2.%3")
        .arg(cents < 0 ? QStringLiteral("-") : QString())
        .arg(qAbs(cents) / 100)
        .arg(qAbs(cents) % 100, 2, 10, QLatin1Char('0'));
}

bool RowExists(const char* sql, const QString& value) {
    return QueryValue(TDatabase::GetInstance().Handle(), QString::fromLatin1(sql), {{QStringLiteral("VALUE"), value}})
        .isValid();
}

bool ReadDecimalOptions(CliContext& context, const QMap<QString, QString>& values,
                        const QList<std::pair<QString, qint64*>>& options) {
    for (const auto& [option, target] : options)
        if (values.contains(option) && !ParseDecimal(values.value(option), target)) {
            Refuse(context, QStringLiteral("Keine Zahl für %1: %2 (Dezimalpunkt, höchstens vier Stellen)")
                                .arg(option, values.value(option)));
            return false;
        }
    return true;
}

QString UnitIdOfCode(const QString& code) {
    return QueryValue(TDatabase::GetInstance().Handle(),
                      QStringLiteral("SELECT UNIT_ID FROM SYSTEM_UNIT WHERE UNIT_CODE = :CODE"),
                      {{QStringLiteral("CODE"), code.trimmed().toUpper()}})
        .toString();
}

QStringList WithOutputOption(QStringList words) {
    for (QString& word : words)
        if (word == QLatin1String("-o"))
            word = QStringLiteral("--output");
    return words;
}

bool ParseArguments(const QStringList& words, qsizetype from, const QStringList& withValue, const QStringList& plain,
                    CliArguments* arguments) {
    for (qsizetype i = from; i < words.size(); ++i) {
        const QString& word = words[i];
        if (!word.startsWith(QLatin1String("--"))) {
            arguments->positional << word;
        } else if (plain.contains(word)) {
            arguments->switches.insert(word);
        } else if (withValue.contains(word) && i + 1 < words.size() && !words[i + 1].trimmed().isEmpty()) {
            arguments->values.insert(word, words[++i].trimmed());
        } else {
            return false;
        }
    }
    return true;
}

bool CountryExists(const QString& code) {
    return RowExists("SELECT 1 FROM SYSTEM_COUNTRY WHERE COUNTRY_CODEISO2 = :VALUE", code);
}

int ConnectForAddress(CliContext& context, const CliArguments& arguments, QString* country) {
    const QString email = arguments.values.value("--email");
    if (!email.isEmpty() && !IsValidEmail(email))
        return Refuse(context, QStringLiteral("Ungültige E-Mail-Adresse: %1").arg(email));
    if (!ConnectDatabase(context))
        return ExitUsage;
    *country = arguments.values.value("--country").toUpper();
    if (!country->isEmpty() && !CountryExists(*country))
        return Refuse(context,
                      QStringLiteral("Unbekanntes Land: %1 (erwartet wird ein ISO-Code wie AT)").arg(*country));
    return ExitOk;
}

bool ConnectForPeriod(CliContext& context, const CliArguments& arguments, QDate* from, QDate* to, int* refused) {
    *from = QDate::fromString(arguments.values.value("--from"), QStringLiteral("yyyy-MM-dd"));
    *to = QDate::fromString(arguments.values.value("--to"), QStringLiteral("yyyy-MM-dd"));
    if (!from->isValid() || !to->isValid() || *to < *from) {
        *refused = Refuse(context, QStringLiteral("--from und --to erwarten einen Zeitraum (JJJJ-MM-TT)."));
        return false;
    }
    if (!ConnectDatabase(context)) {
        *refused = ExitUsage;
        return false;
    }
    return true;
}

// One line of standard input, never echoed when typed at a terminal; nothing when it is not
// UTF-8 (decoding would turn every invalid byte into the same replacement character, and so
// different passwords into one).
std::optional<QString> ReadPassword(CliContext& context) {
    const bool terminal = isatty(STDIN_FILENO);
    termios saved{};
    if (terminal) {
        context.err << "Kennwort: " << Qt::flush;
        tcgetattr(STDIN_FILENO, &saved);
        termios silent = saved;
        silent.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        tcsetattr(STDIN_FILENO, TCSANOW, &silent);
    }
    std::string line;
    std::getline(std::cin, line);
    if (terminal) {
        tcsetattr(STDIN_FILENO, TCSANOW, &saved);
        context.err << Qt::endl;
    }
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString password = utf8(QByteArrayView(line.data(), static_cast<qsizetype>(line.size())));
    if (utf8.hasError())
        return std::nullopt;
    return password;
}
