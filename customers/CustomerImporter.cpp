#include "customers/CustomerImporter.h"

#include "core/Keys.h"
#include "core/Registries.h"
#include "customers/TCountries.h"
#include "customers/TCustomers.h"
#include "database/ScriptRunner.h"

#include <QDateTime>
#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSet>
#include <sqlite3.h>

namespace {
const QString IdColumn = QStringLiteral("CUSTOMER_ID");
const QString ActiveColumn = QStringLiteral("CUSTOMER_ACTIVE");
const QString CountryColumn = QStringLiteral("COUNTRY_CODEISO2");
const QString CostCentreColumn = QStringLiteral("COSTCENTER_ID");
// How often the progress is told: often enough for a smooth bar, seldom enough to cost nothing.
constexpr int ProgressStep = 500;

// One entry of the column list that receives a value.
struct Target {
    int position; // of the value in a record
    const FieldDef* field;
    const QSet<QString>* known = nullptr; // the values a referencing column may take
};

// Every value of the first column of a statement.
QSet<QString> Values(sqlite3* db, const char* sql) {
    QSet<QString> values;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK)
        while (sqlite3_step(statement) == SQLITE_ROW)
            values.insert(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0))));
    sqlite3_finalize(statement);
    return values;
}

// Dates as the user types them (the list shows "dd.mm.yyyy") or as programs write them.
QVariant DateTimeValue(const QString& text) {
    static const QStringList formats{"dd.MM.yyyy HH:mm:ss", "dd.MM.yyyy HH:mm", "dd.MM.yyyy", "yyyy-MM-dd HH:mm:ss",
                                     "yyyy-MM-ddTHH:mm:ss", "yyyy-MM-dd HH:mm", "yyyy-MM-dd"};
    for (const QString& format : formats) {
        const QDateTime moment = QDateTime::fromString(text, format);
        if (moment.isValid())
            return moment.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    }
    return {};
}

// The column named in an engine message such as "UNIQUE constraint failed: DATA_CUSTOMER.CUSTOMER_ID".
QString ColumnOfMessage(const QString& message, const QString& table) {
    const qsizetype at = message.indexOf(table + QLatin1Char('.'));
    if (at < 0)
        return {};
    QString column = message.mid(at + table.size() + 1);
    const qsizetype end = column.indexOf(QRegularExpression(QStringLiteral("[^A-Za-z0-9_]")));
    return end < 0 ? column : column.left(end);
}
} // namespace

QString CustomerImporter::Result::Text() const {
    if (Ok())
        return tr("%1 Kunden importiert.").arg(imported);
    if (line > 0)
        return tr("Zeile %1, Spalte %2: %3").arg(line).arg(column, problem);
    if (!column.isEmpty())
        return tr("Spalte %1: %2").arg(column, problem);
    return problem;
}

QStringList CustomerImporter::DataColumns(const RowSet& rows) {
    QStringList columns;
    for (const FieldDef& field : rows.Fields())
        if (!field.calculated)
            columns << field.name;
    return columns;
}

bool CustomerImporter::SaveMapping(const QString& path, const QStringList& columns, QString* error) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        *error = file.errorString();
        return false;
    }
    for (const QString& column : columns)
        file.write(column.toUtf8() + '\n');
    if (!file.commit()) {
        *error = file.errorString();
        return false;
    }
    return true;
}

bool CustomerImporter::LoadMapping(const QString& path, QStringList* columns, QString* error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return false;
    }
    QString text = CsvReader::Decode(file.readAll());
    columns->clear();
    if (text.isEmpty())
        return true;
    // The last line ends with a line break; a file of one line break holds one empty entry.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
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
    const QString text = CsvReader::Decode(file.readAll());
    int errorLine = 0;
    records->clear();
    if (!CsvReader::Parse(text, CsvReader::DetectDelimiter(text), records, &errorLine)) {
        *error = tr("Zeile %1: Das Anführungszeichen wird nicht geschlossen.").arg(errorLine);
        return false;
    }
    return true;
}

CustomerImporter::Result CustomerImporter::Import(TCustomers& list, const std::vector<CsvReader::Record>& records,
                                                  const QStringList& columns, bool skipFirstLine,
                                                  const Progress& progress) {
    Result result;
    const auto refuse = [&result](int line, const QString& column, const QString& problem) {
        result.line = line;
        result.column = column;
        result.problem = problem;
        return result;
    };
    const RowSet& rows = list.ClientDataSet();
    sqlite3* db = list.Provider().Connection();
    const QString table = list.Provider().UpdateTable;
    const QSet<QString> countries = Values(db, "SELECT COUNTRY_CODEISO2 FROM SYSTEM_COUNTRY");
    const QSet<QString> costCentres = Values(db, "SELECT COSTCENTER_ID FROM USER_COSTCENTER");

    // The entries: known, writable columns, each named once.
    std::vector<Target> targets;
    QSet<QString> mapped;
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
        mapped.insert(field.name);
        Target target{position, &field};
        if (field.name == CountryColumn)
            target.known = &countries;
        else if (field.name == CostCentreColumn)
            target.known = &costCentres;
        targets.push_back(target);
    }

    const std::size_t first = skipFirstLine && !records.empty() ? 1 : 0;
    const int count = static_cast<int>(records.size() - first);
    const int total = 2 * count;
    const auto tell = [&progress, total](int done) {
        if (progress && (done % ProgressStep == 0 || done == total))
            progress(done, total);
    };

    // Turns the value of a target in a record into what the column stores; an empty value is none.
    const auto convert = [&](const CsvReader::Record& record, const Target& target, QVariant* value) {
        const FieldDef& field = *target.field;
        if (target.position >= record.fields.size()) {
            refuse(record.line, field.name, tr("Die Zeile hat keinen %1. Wert.").arg(target.position + 1));
            return false;
        }
        const QString& text = record.fields[target.position];
        if (text.isEmpty()) {
            *value = QVariant();
            if (field.required) {
                refuse(record.line, field.name, tr("Diese Spalte braucht einen Wert."));
                return false;
            }
            return true;
        }
        switch (field.type) {
        case FieldType::Integer: {
            bool ok = false;
            const qlonglong number = text.trimmed().toLongLong(&ok);
            if (!ok) {
                refuse(record.line, field.name, tr("\"%1\" ist keine ganze Zahl.").arg(text));
                return false;
            }
            *value = number;
            return true;
        }
        case FieldType::Date:
        case FieldType::DateTime:
            *value = DateTimeValue(text.trimmed());
            if (!value->isValid()) {
                refuse(record.line, field.name, tr("\"%1\" ist kein Datum mit Uhrzeit.").arg(text));
                return false;
            }
            return true;
        default:
            if (field.size > 0 && text.size() > field.size) {
                refuse(record.line, field.name,
                       tr("Der Wert ist %1 Zeichen lang, die Spalte fasst %2.").arg(text.size()).arg(field.size));
                return false;
            }
            if (target.known) {
                // Country codes are kept in capitals.
                const QString code = field.name == CountryColumn ? text.toUpper() : text;
                if (!target.known->contains(code)) {
                    refuse(record.line, field.name, tr("\"%1\" ist nicht vorhanden.").arg(text));
                    return false;
                }
                *value = code;
                return true;
            }
            *value = text;
            return true;
        }
    };

    // Checking every record first: nothing is written while one of them is refused.
    const int idTarget = [&targets] {
        for (std::size_t i = 0; i < targets.size(); ++i)
            if (targets[i].field->name == IdColumn)
                return static_cast<int>(i);
        return -1;
    }();
    QSet<QString> ids;
    QVariant value;
    for (std::size_t i = first; i < records.size(); ++i) {
        const CsvReader::Record& record = records[i];
        for (std::size_t t = 0; t < targets.size(); ++t) {
            if (!convert(record, targets[t], &value))
                return result;
            if (static_cast<int>(t) == idTarget) {
                const QString id = value.toString();
                if (ids.contains(id))
                    return refuse(record.line, IdColumn, tr("Die Kennung \"%1\" kommt mehrfach vor.").arg(id));
                ids.insert(id);
            }
        }
        tell(static_cast<int>(i - first) + 1);
    }

    // Columns the entries leave out: what a row appended to the list gets, and the default country.
    QStringList names;
    for (const Target& target : targets)
        names << target.field->name;
    const bool newId = !mapped.contains(IdColumn);
    const bool defaultActive = !mapped.contains(ActiveColumn);
    const bool defaultCountry = !mapped.contains(CountryColumn);
    if (newId)
        names << IdColumn;
    if (defaultActive)
        names << ActiveColumn;
    if (defaultCountry)
        names << CountryColumn;
    const QVariant country = defaultCountry ? TCountries::GetInstance().GetDefaultCountryCode() : QVariant();

    TSavepoint savepoint(db, "customer_import");
    if (!savepoint.Begun())
        return refuse(0, {}, savepoint.Error());
    const QString sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                            .arg(table, names.join(QLatin1String(", ")),
                                 QStringList(names.size(), QStringLiteral("?")).join(QLatin1String(", ")));
    sqlite3_stmt* insert = nullptr;
    if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &insert, nullptr) != SQLITE_OK)
        return refuse(0, {}, QString::fromUtf8(sqlite3_errmsg(db)));
    for (std::size_t i = first; i < records.size(); ++i) {
        const CsvReader::Record& record = records[i];
        int parameter = 1;
        for (const Target& target : targets) {
            convert(record, target, &value);
            BindValue(insert, parameter++, value);
        }
        if (newId)
            BindValue(insert, parameter++, NewGuid());
        if (defaultActive)
            sqlite3_bind_int(insert, parameter++, 1);
        if (defaultCountry)
            BindValue(insert, parameter++, country);
        if (sqlite3_step(insert) != SQLITE_DONE) {
            const QString message = QString::fromUtf8(sqlite3_errmsg(db));
            sqlite3_finalize(insert);
            return refuse(record.line, ColumnOfMessage(message, table), message);
        }
        sqlite3_reset(insert);
        tell(count + static_cast<int>(i - first) + 1);
    }
    sqlite3_finalize(insert);
    QString error;
    if (!savepoint.Release(&error))
        return refuse(0, {}, error);
    result.imported = count;
    // One announcement for the whole file: the lists read the new rows once.
    if (count > 0)
        GetRegistry<CustomerSavedObserver>().Notify(static_cast<TCustomer*>(nullptr));
    return result;
}
