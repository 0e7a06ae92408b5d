/*
 * Turns CSV records into rows of a database table, following a mapping that names a column for
 * each value position. ReadFile and LoadMapping supply the records and the mapping; Import,
 * steered by an ImportTarget such as the one CustomerTarget builds, converts and checks the
 * records in a first pass and inserts them in a second, inside one savepoint. Both passes use the
 * same conversion, so its outcome must depend only on the record, the target and the value sets
 * read beforehand. Problems travel in a Result, whose line and column Text turns into the message
 * for the user.
 */
#include "customers/CustomerImporter.h"

#include "core/FileWriting.h"
#include "database/Columns.h"

#include "core/Keys.h"
#include "core/Registries.h"
#include "customers/TCountries.h"
#include "customers/TCustomers.h"
#include "data/Field.h"
#include "data/TDataModuleBase.h"
#include "database/PreparedStatement.h"
#include "database/ScriptRunner.h"

#include <QDate>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTime>

namespace {
const QString CountryColumn = SYSTEM_COUNTRY::COUNTRY_CODEISO2;
// How often the progress is told: often enough for a smooth bar, seldom enough to cost nothing.
constexpr int ProgressStep = 500;

// One entry of the column list that receives a value.
struct Target {
    int position; // of the value in a record
    // Points into the fields of the list's row set, as known points into a local vector of Import:
    // neither may be rebuilt while targets are in use.
    const FieldDef* field;
    const QSet<QString>* known = nullptr; // the values a referencing column may take
    bool upperCase = false;               // the values are kept in capitals
};

// A number as users type it ("12,50", "1.234,50", "12.5"), as ten-thousandths; false for other
// texts and more than four decimals.
bool ParseNumber(QStringView typed, qint64* tenThousandths) {
    QString text = typed.trimmed().toString();
    // A comma decides how points are read. With one, points are grouping and go away: "1.234,50"
    // becomes "1234.50", that is 12345000 ten-thousandths. Without one, a point is the decimal
    // point, so "1.234" is a little more than one, not a thousand.
    if (text.contains(QLatin1Char(','))) {
        text.remove(QLatin1Char('.'));
        text.replace(QLatin1Char(','), QLatin1Char('.'));
    }
    // With at most 14 whole digits and four decimals the result stays below 10^18 ten-thousandths,
    // which a qint64 holds.
    static const QRegularExpression number(QStringLiteral("^-?[0-9]{1,14}(\\.[0-9]{1,4})?$"));
    if (!number.match(text).hasMatch())
        return false;
    *tenThousandths = DecimalOf(QVariant(text));
    return true;
}

// Ten-thousandths as the engine reads a number: "12.5", "20".
QString NumberText(qint64 tenThousandths) {
    // The sign is kept apart because the whole part may be zero: -5000 has the whole part 0 and
    // must still give "-0.5".
    const QString sign = tenThousandths < 0 ? QStringLiteral("-") : QString();
    const qint64 magnitude = tenThousandths < 0 ? -tenThousandths : tenThousandths;
    // The remainder is padded to four digits before trailing zeros go: 120500 leaves 500, padded
    // to "0500" and cut to "05", which gives "12.05". Without the padding it would read "12.5".
    QString places = QStringLiteral("%1").arg(magnitude % 10000, 4, 10, QLatin1Char('0'));
    while (places.endsWith(QLatin1Char('0')))
        places.chop(1);
    return sign + QString::number(magnitude / 10000) + (places.isEmpty() ? QString() : QLatin1Char('.') + places);
}

// A value as the unique column compares it.
QString UniqueKey(const QString& value) {
    // Blanks at the ends and letter case do not count: " Abc" and "ABC" both give "abc". Stored
    // values and file values must both pass through here before they are compared.
    return value.trimmed().toCaseFolded();
}

// Every value of the first column of a statement; numbers of a decimal column as NumberText
// writes them.
QSet<QString> Values(sqlite3* db, const QString& sql, bool decimal) {
    QSet<QString> values;
    ForEachRow(db, sql, {}, [&](const QueryRow& row) {
        const QString value = QString::fromUtf8(row.Text(0));
        // Decimals are brought to one spelling, so that a stored "19.00" and a typed "19,0" both
        // become "19" and match in a plain set lookup.
        values.insert(decimal ? NumberText(DecimalOf(QVariant(value))) : value);
    });
    return values;
}

// The digits of text[from, from + count), or -1.
int Digits(QStringView text, qsizetype from, qsizetype count) {
    if (from + count > text.size())
        return -1;
    int number = 0;
    for (qsizetype i = from; i < from + count; ++i) {
        if (!text[i].isDigit())
            return -1;
        number = number * 10 + text[i].digitValue();
    }
    return number;
}

// A date as the user types it (the list shows "dd.mm.yyyy") or as programs write it
// ("yyyy-mm-dd"), with an optional time "hh:mm" or "hh:mm:ss" after a blank or a "T"; as the
// table stores it, or an empty text. Read by hand: Qt's format parser and local times (which
// consult the time-zone files) cost more than the rest of an import line.
QString DateTimeText(QStringView text) {
    int year, month, day;
    qsizetype at;
    // The length is tested before the separators are indexed; a shorter text would be read past
    // its end.
    if (text.size() >= 10 && text[2] == u'.' && text[5] == u'.') {
        day = Digits(text, 0, 2), month = Digits(text, 3, 2), year = Digits(text, 6, 4);
        at = 10;
    } else if (text.size() >= 10 && text[4] == u'-' && text[7] == u'-') {
        year = Digits(text, 0, 4), month = Digits(text, 5, 2), day = Digits(text, 8, 2);
        at = 10;
    } else {
        return {};
    }
    int hour = 0, minute = 0, second = 0;
    if (at < text.size()) {
        // After the ten characters of the date, six more are "hh:mm" with its separator and nine
        // are "hh:mm:ss"; other lengths are refused. The length test comes before the colons are
        // looked at, which keeps those indexes inside the text. A time of "14:30" is stored as
        // "14:30:00", a missing one as "00:00:00".
        if ((text[at] != u' ' && text[at] != u'T') || (text.size() != at + 6 && text.size() != at + 9) ||
            text[at + 3] != u':' || (text.size() == at + 9 && text[at + 6] != u':'))
            return {};
        hour = Digits(text, at + 1, 2), minute = Digits(text, at + 4, 2);
        second = text.size() == at + 9 ? Digits(text, at + 7, 2) : 0;
    }
    // Digits returns -1 for a time part that is not a number, and QTime::isValid refuses it here.
    // Days that the month does not have are refused as well.
    if (!QDate::isValid(year, month, day) || !QTime::isValid(hour, minute, second))
        return {};
    return QStringLiteral("%1-%2-%3 %4:%5:%6")
        .arg(year, 4, 10, QLatin1Char('0'))
        .arg(month, 2, 10, QLatin1Char('0'))
        .arg(day, 2, 10, QLatin1Char('0'))
        .arg(hour, 2, 10, QLatin1Char('0'))
        .arg(minute, 2, 10, QLatin1Char('0'))
        .arg(second, 2, 10, QLatin1Char('0'));
}

// A value as the table takes it.
struct Value {
    enum Kind { Null, Integer, Text } kind = Null;
    qint64 integer = 0;
    QString text;
};

// Binds a value; the text stays where it is until the statement has run.
void Bind(PreparedStatement& statement, int index, const Value& value) {
    // Since text is bound in place, the caller must keep the Value alive and unchanged until the
    // statement has run and been reset.
    if (value.kind == Value::Null)
        statement.BindNull(index);
    else if (value.kind == Value::Integer)
        statement.Bind(index, value.integer);
    else
        statement.BindInPlace(index, value.text);
}

// The column named in an engine message such as "UNIQUE constraint failed: DATA_CUSTOMER.CUSTOMER_ID".
QString ColumnOfMessage(const QString& message, const QString& table) {
    // Takes what follows the first "table." up to the first character that cannot belong to a
    // name. A message that lists several columns thus yields the first one, and one that does not
    // mention the table yields an empty name.
    const qsizetype at = message.indexOf(table + QLatin1Char('.'));
    if (at < 0)
        return {};
    QString column = message.mid(at + table.size() + 1);
    const qsizetype end = column.indexOf(QRegularExpression(QStringLiteral("[^A-Za-z0-9_]")));
    return end < 0 ? column : column.left(end);
}
} // namespace

QString CustomerImporter::Result::Text() const {
    // A line of 0 means that the problem belongs to no record, as with a wrong mapping entry or a
    // failed savepoint; the message then names the column alone, or just the problem.
    if (Ok())
        return (importedText.isEmpty() ? tr("%1 Kunden importiert.") : importedText).arg(imported);
    // Column and problem go into one arg call, which fills both places at once: a "%3" inside the
    // column name would otherwise be taken for a place to fill.
    if (line > 0 && !column.isEmpty())
        return tr("Zeile %1, Spalte %2: %3").arg(line).arg(column, problem);
    if (line > 0)
        return tr("Zeile %1: %2").arg(line).arg(problem);
    if (!column.isEmpty())
        return tr("Spalte %1: %2").arg(column, problem);
    return problem;
}

QStringList CustomerImporter::DataColumns(const RowSet& rows) {
    QStringList columns;
    // Leaves out calculated fields only; Import applies its own, stricter test to the columns it
    // is given.
    for (const FieldDef& field : rows.Fields())
        if (!field.calculated)
            columns << field.name;
    return columns;
}

bool CustomerImporter::SaveMapping(const QString& path, const QStringList& columns, QString* error) {
    QByteArray text;
    // The line number is the value position, so an empty entry must be written as an empty line:
    // it stands for a value that is not imported. An empty list gives an empty file, a list of one
    // empty entry a single line break, and LoadMapping tells the two apart.
    for (const QString& column : columns)
        text += column.toUtf8() + '\n';
    return WriteWholeFile(path, text, error);
}

QString CustomerImporter::Undecodable(int line) {
    return tr("Zeile %1: Die Datei ist UTF-8-kodiert, enthält hier aber ein ungültiges Byte; bitte speichern Sie sie "
              "erneut als UTF-8.")
        .arg(line);
}

bool CustomerImporter::LoadMapping(const QString& path, QStringList* columns, QString* error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return false;
    }
    int badLine = 0;
    QString text = CsvReader::Decode(file.readAll(), &badLine);
    if (badLine > 0) {
        *error = Undecodable(badLine);
        return false;
    }
    // Cleared only after the file was read and decoded, so a failure up to here leaves the
    // caller's list as it was.
    columns->clear();
    if (text.isEmpty())
        return true;
    // The last line ends with a line break; a file of one line break holds one empty entry.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    // Just one line break is removed: "A\n\n" becomes "A\n" and splits into "A" and an empty
    // entry. Removing more would lose empty entries at the end.
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    for (const QString& line : text.split(QLatin1Char('\n')))
        *columns << line.trimmed();
    return true;
}

bool CustomerImporter::ReadFile(const QString& path, std::vector<CsvReader::Record>* records, QString* error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return false;
    }
    int badLine = 0;
    const QString text = CsvReader::Decode(file.readAll(), &badLine);
    if (badLine > 0) {
        *error = Undecodable(badLine);
        return false;
    }
    int errorLine = 0;
    // An open or decoding failure returns before this and leaves the records untouched; after a
    // failed parse the caller must not rely on their content.
    records->clear();
    if (!CsvReader::Parse(text, CsvReader::DetectDelimiter(text), records, &errorLine)) {
        *error = tr("Zeile %1: Das Anführungszeichen wird nicht geschlossen.").arg(errorLine);
        return false;
    }
    return true;
}

ImportTarget CustomerImporter::CustomerTarget(TCustomers& list) {
    ImportTarget target;
    // The target only refers to the list, which must live until the import is over.
    target.list = &list;
    target.idColumn = DATA_CUSTOMER::CUSTOMER_ID;
    target.defaults = {{DATA_CUSTOMER::CUSTOMER_ACTIVE, 1},
                       {CountryColumn, TCountries::GetInstance().GetDefaultCountryCode()}};
    // The queries supply the values these columns may take. The flag on the country makes convert
    // raise a typed "de" to "DE" before the lookup.
    target.references = {{CountryColumn, QStringLiteral("SELECT COUNTRY_CODEISO2 FROM SYSTEM_COUNTRY"), true},
                         {USER_COSTCENTER::COSTCENTER_ID, QStringLiteral("SELECT COSTCENTER_ID FROM USER_COSTCENTER")}};
    target.importedText = tr("%1 Kunden importiert.");
    target.announce = [] {
        // The sender is null because the announcement stands for many customers, not one;
        // receivers of this registry must cope with that.
        GetRegistry<CustomerSavedObserver>().Notify(static_cast<TCustomer*>(nullptr));
    };
    return target;
}

CustomerImporter::Result CustomerImporter::Import(TCustomers& list, const std::vector<CsvReader::Record>& records,
                                                  const QStringList& columns, bool skipFirstLine,
                                                  const Progress& progress) {
    return Import(CustomerTarget(list), records, columns, skipFirstLine, progress);
}

CustomerImporter::Result CustomerImporter::Import(const ImportTarget& importTarget,
                                                  const std::vector<CsvReader::Record>& records,
                                                  const QStringList& columns, bool skipFirstLine,
                                                  const Progress& progress) {
    Result result;
    result.importedText = importTarget.importedText;
    // Fills the shared result and also returns a copy of it. Import can thus leave with "return
    // refuse(...)", while convert drops the copy, returns false and has its caller return result.
    const auto refuse = [&result](int line, const QString& column, const QString& problem) {
        result.line = line;
        result.column = column;
        result.problem = problem;
        return result;
    };
    TDataModuleBase& list = *importTarget.list;
    const RowSet& rows = list.ClientDataSet();
    sqlite3* db = list.Provider().Connection();
    const QString table = list.Provider().UpdateTable;
    const QString& IdColumn = importTarget.idColumn;
    // The values each referencing column may take.
    std::vector<QSet<QString>> known(importTarget.references.size());
    // The vector has its final size before this loop, because targets later keep pointers to its
    // elements; growing it afterwards would leave them dangling.
    for (qsizetype i = 0; i < importTarget.references.size(); ++i) {
        const int field = rows.FieldIndex(importTarget.references[i].column);
        // Whether the values are normalised as decimals depends on the type of the column in the
        // list; a reference column the list does not have is read as plain text.
        known[i] =
            Values(db, importTarget.references[i].sql, field >= 0 && rows.Fields()[field].type == FieldType::Decimal);
    }
    // The values the unique column holds already.
    QSet<QString> taken;
    if (!importTarget.uniqueColumn.isEmpty())
        for (const QString& value :
             Values(db, QStringLiteral("SELECT %1 FROM %2 WHERE %1 IS NOT NULL").arg(importTarget.uniqueColumn, table),
                    false))
            taken.insert(UniqueKey(value));

    // The entries: known, writable columns, each named once.
    std::vector<Target> targets;
    QSet<QString> mapped;
    // Empty entries are skipped but still counted: the columns "A", "", "C" give targets at
    // positions 0 and 2, and the second value of each record is ignored.
    for (int position = 0; position < columns.size(); ++position) {
        const QString name = columns[position].trimmed();
        if (name.isEmpty())
            continue;
        const int index = rows.FieldIndex(name);
        if (index < 0)
            return refuse(0, name, tr("Diese Spalte gibt es nicht."));
        const FieldDef& field = rows.Fields()[index];
        if (field.readOnly || field.calculated || !field.writeBack)
            return refuse(0, field.name, tr("Diese Spalte wird nur gelesen: entfernen oder leeren Sie den Eintrag."));
        if (mapped.contains(field.name))
            return refuse(0, field.name, tr("Diese Spalte ist mehrfach zugeordnet."));
        // Stores the field's own name, not the entry as typed; the later tests for the identifier
        // and the defaults look for that name.
        mapped.insert(field.name);
        Target target{position, &field};
        for (qsizetype i = 0; i < importTarget.references.size(); ++i)
            if (field.name == importTarget.references[i].column) {
                target.known = &known[i];
                target.upperCase = importTarget.references[i].upperCase;
            }
        targets.push_back(target);
    }

    // The first line is skipped only when there is one, so the subtraction below cannot wrap
    // around for an empty file.
    const std::size_t first = skipFirstLine && !records.empty() ? 1 : 0;
    const int count = static_cast<int>(records.size() - first);
    // Checking and inserting count one step per record each. With 1200 records the total is 2400:
    // checking tells 500 and 1000, inserting 1500, 2000 and, as the last step, 2400.
    const int total = 2 * count;
    const auto tell = [&progress, total](int done) {
        if (progress && (done % ProgressStep == 0 || done == total))
            progress(done, total);
    };

    // Turns the value of a target in a record into what the column stores; an empty value is none.
    const auto convert = [&](const CsvReader::Record& record, const Target& target, Value* value) {
        const FieldDef& field = *target.field;
        // A line that ends early leaves its last columns empty: a file made before a column was
        // added still fits.
        static const QString none;
        const QString& text = target.position < record.fields.size() ? record.fields[target.position] : none;
        value->kind = Value::Text;
        if (text.isEmpty()) {
            value->kind = Value::Null;
            if (field.required) {
                refuse(record.line, field.name, tr("Diese Spalte braucht einen Wert."));
                return false;
            }
            return true;
        }
        // The lookup uses the converted text, while the message shows what the user typed. The
        // value must therefore be converted before this is called.
        const auto checkKnown = [&](const QString& shown) {
            if (target.known && !target.known->contains(value->text)) {
                refuse(record.line, field.name, tr("\"%1\" ist nicht vorhanden.").arg(shown));
                return false;
            }
            return true;
        };
        switch (field.type) {
        case FieldType::Integer: {
            bool ok = false;
            value->kind = Value::Integer;
            value->integer = QStringView(text).trimmed().toLongLong(&ok);
            if (!ok) {
                refuse(record.line, field.name, tr("\"%1\" ist keine ganze Zahl.").arg(text));
                return false;
            }
            return true;
        }
        case FieldType::Decimal: {
            qint64 number = 0;
            if (!ParseNumber(text, &number)) {
                refuse(record.line, field.name, tr("\"%1\" ist keine Zahl.").arg(text));
                return false;
            }
            value->text = NumberText(number);
            return checkKnown(text);
        }
        case FieldType::Date:
        case FieldType::DateTime:
            value->text = DateTimeText(QStringView(text).trimmed());
            if (value->text.isEmpty()) {
                refuse(record.line, field.name, tr("\"%1\" ist kein Datum mit Uhrzeit.").arg(text));
                return false;
            }
            return true;
        default:
            // The length is that of the text as it stands in the record, blanks included, since
            // text columns are not trimmed here.
            if (field.size > 0 && text.size() > field.size) {
                refuse(record.line, field.name,
                       tr("Der Wert ist %1 Zeichen lang, die Spalte fasst %2.").arg(text.size()).arg(field.size));
                return false;
            }
            value->text = target.upperCase && !text.isUpper() ? text.toUpper() : text;
            return checkKnown(text);
        }
    };

    // Checking every record first: nothing is written while one of them is refused.
    const auto targetOf = [&targets](const QString& column) {
        for (std::size_t i = 0; i < targets.size(); ++i)
            if (targets[i].field->name == column)
                return static_cast<int>(i);
        return -1;
    };
    // The position among the targets, or -1 when the mapping leaves the identifier out; new
    // identifiers are then made during the insert.
    const int idTarget = targetOf(IdColumn);
    const int uniqueTarget = importTarget.uniqueColumn.isEmpty() ? -1 : targetOf(importTarget.uniqueColumn);
    QSet<QString> ids;
    std::vector<Value> values(targets.size());
    for (std::size_t i = first; i < records.size(); ++i) {
        const CsvReader::Record& record = records[i];
        for (std::size_t t = 0; t < targets.size(); ++t)
            if (!convert(record, targets[t], &values[t]))
                return result;
        if (idTarget >= 0) {
            const QString& id = values[idTarget].text;
            // Finds only repeats within the file. An identifier the table already holds comes to
            // light at the insert, where ColumnOfMessage takes the column from the engine's
            // message.
            if (ids.contains(id))
                return refuse(record.line, IdColumn, tr("Die Kennung \"%1\" kommt mehrfach vor.").arg(id));
            ids.insert(id);
        }
        // Values of the file count as taken for the lines after them.
        if (uniqueTarget >= 0 && values[uniqueTarget].kind != Value::Null) {
            const QString key = UniqueKey(values[uniqueTarget].text);
            if (taken.contains(key))
                return refuse(record.line, importTarget.uniqueColumn,
                              importTarget.uniqueTaken.arg(values[uniqueTarget].text.trimmed()));
            taken.insert(key);
        }
        tell(static_cast<int>(i - first) + 1);
    }

    // Columns the entries leave out: a new identifier and the target's defaults.
    QStringList names;
    // The order of names fixes the order of the parameters: mapped columns, then a new identifier,
    // then defaults. The insert loop binds in the same order, so a change here needs the same
    // change there.
    for (const Target& target : targets)
        names << target.field->name;
    const bool newId = !IdColumn.isEmpty() && !mapped.contains(IdColumn);
    if (newId)
        names << IdColumn;
    std::vector<Value> defaults;
    for (const auto& [column, value] : importTarget.defaults) {
        // A mapped column gets no default, not even for records in which its value is empty: those
        // store NULL, or are refused if the column requires a value.
        if (mapped.contains(column))
            continue;
        names << column;
        Value fixed;
        if (value.isNull() || !value.isValid()) {
            fixed.kind = Value::Null;
        } else if (value.typeId() == QMetaType::Int || value.typeId() == QMetaType::LongLong) {
            fixed.kind = Value::Integer;
            fixed.integer = value.toLongLong();
        } else {
            fixed.kind = Value::Text;
            // A double goes through NumberText so that it is spelled like the decimals of the
            // file, for example "12.5".
            fixed.text = value.typeId() == QMetaType::Double ? NumberText(DecimalOf(value)) : value.toString();
        }
        defaults.push_back(fixed);
    }
    // Lives outside the insert loop because its text is bound in place and must still exist when
    // the statement runs.
    Value id;
    id.kind = Value::Text;

    // Begun only after all records passed, so a refused file never gets this far. It encloses all
    // inserts, and a failure among them leaves the function without Release.
    TSavepoint savepoint(db, "import");
    if (!savepoint.Begun())
        return refuse(0, {}, savepoint.Error());
    // Column names cannot be bound as parameters and are written into the statement; the values
    // are bound. Two names A and B give "(A, B) VALUES (?, ?)".
    const QString sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                            .arg(table, names.join(QLatin1String(", ")),
                                 QStringList(names.size(), QStringLiteral("?")).join(QLatin1String(", ")));
    // Declared after the savepoint, so on an early return the statement is destroyed before the
    // savepoint is.
    PreparedStatement insert(db, sql.toUtf8(), PreparedStatement::Keep::Once);
    if (!insert.Ok())
        return refuse(0, {}, insert.Error());
    for (std::size_t i = first; i < records.size(); ++i) {
        const CsvReader::Record& record = records[i];
        int parameter = 1;
        for (std::size_t t = 0; t < targets.size(); ++t) {
            // Converts again instead of keeping the values of all records from the first pass. The
            // return value needs no test, as the same record and target were accepted there.
            convert(record, targets[t], &values[t]);
            Bind(insert, parameter++, values[t]);
        }
        if (newId) {
            id.text = NewGuid();
            Bind(insert, parameter++, id);
        }
        for (const Value& fixed : defaults)
            Bind(insert, parameter++, fixed);
        if (insert.Next() != PreparedStatement::Step::Done) {
            // The message is copied before Reset, since later calls on the connection can replace
            // the engine's last error text.
            const QString message = insert.Error();
            insert.Reset();
            return refuse(record.line, ColumnOfMessage(message, table), message);
        }
        // Ends the run before the next round overwrites the values that are still bound in place.
        insert.Reset();
        // Continues after the count steps of the checking pass, so the progress does not start
        // over.
        tell(count + static_cast<int>(i - first) + 1);
    }
    QString error;
    if (!savepoint.Release(&error))
        return refuse(0, {}, error);
    // Set only after the release succeeded; the announcement follows for the same reason, as
    // receivers would otherwise read rows that may not stay.
    result.imported = count;
    // One announcement for the whole file: the lists read the new rows once.
    if (count > 0 && importTarget.announce)
        importTarget.announce();
    return result;
}
