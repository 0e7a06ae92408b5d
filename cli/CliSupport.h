#pragma once

#include "cli/CliContext.h"
#include "core/Currency.h"

#include <QMap>
#include <QSet>
#include <QVariant>
#include <optional>

class QDate;
class RowSet;
class TDataModuleBase;
struct FieldDef;

// One line of standard input (a password), not echoed at a terminal, where "Kennwort: " is asked on
// stderr; nothing when it is not UTF-8.
std::optional<QString> ReadPassword(CliContext& context);
// Opens the configured database; false after a message on stderr.
bool ConnectDatabase(CliContext& context);
// A refusal: the message on stderr, the exit code for errors.
int Refuse(CliContext& context, const QString& message);
// A field's value as a script reads it: decimals with a point and the field's decimals, texts
// without tabs and line breaks, NULL as nothing.
QString CellText(const RowSet& rows, int position, int field);
QString CellText(const QVariant& value, const FieldDef& def);
// The shown rows as tab-separated values under a header line of the column names.
void PrintTable(CliContext& context, const RowSet& rows, const QStringList& columns);
// The same for a list too long to hold, made not to open: its statement's rows are printed as they
// come, formatted by the list's fields, and none is kept. False when the statement fails.
bool StreamTable(CliContext& context, TDataModuleBase& list, const QStringList& columns);
// The current row as COLUMN=value lines.
void PrintRecord(CliContext& context, const RowSet& rows, const QStringList& columns);
// A number typed on the command line ("20", "5.5", "-3.25") in ten-thousandths; false for any
// other text (a comma included) or more than four decimals.
bool ParseDecimal(const QString& text, qint64* tenThousandths);
// Reads the options as numbers (ParseDecimal) into their targets; an option not given leaves its
// target as it is. False after a message naming the first option whose value is no number.
bool ReadDecimalOptions(CliContext& context, const QMap<QString, QString>& values,
                        const QList<std::pair<QString, qint64*>>& options);
// Skonto terms as typed: "2:7" (2 % within 7 days, the percentage with a point), "none" (no Skonto:
// 0 and 0) or "auto" (taken from elsewhere: both null). False for anything else.
bool ParseSkonto(const QString& text, QVariant* percent, QVariant* days);
// A text for one cell of a tab-separated list: tabs and line breaks become blanks.
QString OneLine(QString text);
// A date typed on the command line (JJJJ-MM-TT); false for any other text.
bool ParseDate(const QString& text, QDate* date);
// An amount with a point and two decimals ("-12.50"), as the lists print money.
QString MoneyText(Currency amount);
// The identifier of the unit with that code (HOURS, PIECES, … in any case), empty when none.
QString UnitIdOfCode(const QString& code);
// Whether a statement with one parameter, bound to the value, finds a row.
bool RowExists(const char* sql, const QString& value);

// The words after the verb: positional arguments, options with a value and switches without.
struct CliArguments {
    QStringList positional;
    QMap<QString, QString> values;
    QSet<QString> switches;
};
// Reads the words from position from on; false when an option is unknown or its value is missing
// or empty.
bool ParseArguments(const QStringList& words, qsizetype from, const QStringList& withValue, const QStringList& plain,
                    CliArguments* arguments);
// The words with "-o FILE" spelt "--output FILE": the short form every command that writes a file
// takes, as compilers spell it.
QStringList WithOutputOption(QStringList words);
// The period of --from and --to (JJJJ-MM-TT), then the connection; false with *refused set to the
// exit code when either fails.
bool ConnectForPeriod(CliContext& context, const CliArguments& arguments, QDate* from, QDate* to, int* refused);
// Whether the country code is known.
bool CountryExists(const QString& code);
// For a command that writes an address: checks --email, connects, checks --country and hands out
// its upper-case code (empty when not given). ExitOk, or the exit code after a message.
int ConnectForAddress(CliContext& context, const CliArguments& arguments, QString* country);
