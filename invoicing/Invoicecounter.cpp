/*
 * Keeps the running number of a cost centre for one period: it finds the period's counter row,
 * takes its reading and writes a new one, inserting the row when the period has none. The
 * statements are written once with the invoice names and renamed by prefix_ for the offer counter.
 * Read and Store go through the record's query and typed parameters; Advance does both steps on
 * the connection's kept statements inside one savepoint and leaves the result in advanced_. Both
 * ways depend on the same rule for which period columns are NULL, so the select, the update and
 * the two parameter builders have to change together.
 */
#include "invoicing/Invoicecounter.h"

#include "database/Columns.h"
#include "database/ScriptRunner.h"

#include <optional>
#include <sqlite3.h>

using namespace SQLiteDB;

namespace {
// The line break after each piece separates it from the next, so pieces that end without a blank,
// such as the last column before a bracket, do not run into the following one.
QString Lines(std::initializer_list<const char*> lines) {
    QString text;
    for (const char* line : lines)
        text += QLatin1String(line) + QLatin1Char('\n');
    return text;
}

const QString Costcenter = QStringLiteral("USER_COSTCENTER");
} // namespace

// The body and the SQL methods call Named, which reads prefix_; it is therefore set in the
// initialiser list, before the first field name is built.
Invoicecounter::Invoicecounter(const QString& costcenterId, int resetInterval, const QDate& date, Range range)
    : costcenterId_(costcenterId)
    , resetInterval_(resetInterval)
    , prefix_(range == Range::Offers ? QStringLiteral("OFFERCOUNTER") : QStringLiteral("INVOICECOUNTER"))
    , date_(date) {
    const QString Reading = Named(QStringLiteral("INVOICECOUNTER_READING"));
    const QString Counter = Named(QStringLiteral("USER_INVOICECOUNTER"));
    SLQuery& query = Query();
    query.AddField(std::make_unique<StringField>(USER_COSTCENTER::COSTCENTER_ID, Costcenter));
    query.AddField(std::make_unique<StringField>(USER_COSTCENTER::COSTCENTER_INVOICENUMBERPATTERN, Costcenter));
    query.AddField(std::make_unique<StringField>(USER_COSTCENTER::COSTCENTER_ACRONYM, Costcenter));
    query.AddField(std::make_unique<IntegerField>(USER_COSTCENTER::COSTCENTER_RESETINTERVAL, Costcenter));
    query.AddField(std::make_unique<IntegerField>(USER_COSTCENTER::COSTCENTER_ISDEFAULT, Costcenter));
    query.AddField(std::make_unique<IntegerField>(Reading, Counter));
    query.AddField(std::make_unique<IntegerField>(Named(QStringLiteral("INVOICECOUNTER_YEAR")), Counter));
    query.AddField(std::make_unique<IntegerField>(Named(QStringLiteral("INVOICECOUNTER_MONTH")), Counter));
    query.AddField(std::make_unique<IntegerField>(Named(QStringLiteral("INVOICECOUNTER_DAY")), Counter));
}

// Works on a copy, because replace changes the string in place. Each occurrence is exchanged:
// USER_INVOICECOUNTER.INVOICECOUNTER_YEAR becomes USER_OFFERCOUNTER.OFFERCOUNTER_YEAR.
// COSTCENTER_INVOICENUMBERPATTERN does not contain the word and would stay as it is.
QString Invoicecounter::Named(const QString& text) const {
    return QString(text).replace(QLatin1String("INVOICECOUNTER"), prefix_);
}

// Which columns must match is decided by the interval stored with the cost centre, not by
// resetInterval_. With a stored interval of 2, a date of 14 March 2024 finds the row 2024, 3,
// NULL. The static text keeps the invoice names and is renamed on each call, because objects of
// both ranges share it.
QString Invoicecounter::SelectSQL() const {
    static const QString text = Lines({
        "SELECT USER_INVOICECOUNTER.* ",
        "FROM USER_INVOICECOUNTER ",
        "LEFT JOIN USER_COSTCENTER ON USER_COSTCENTER.COSTCENTER_ID = USER_INVOICECOUNTER.COSTCENTER_ID ",
        "WHERE USER_INVOICECOUNTER.COSTCENTER_ID = :COSTCENTER_ID ",
        "AND ( ",
        "( ",
        "USER_COSTCENTER.COSTCENTER_RESETINTERVAL = 0 AND ",
        "USER_INVOICECOUNTER.INVOICECOUNTER_YEAR IS NULL ",
        ") OR (",
        "USER_COSTCENTER.COSTCENTER_RESETINTERVAL = 1 AND ",
        "USER_INVOICECOUNTER.INVOICECOUNTER_YEAR = :INVOICECOUNTER_YEAR AND ",
        "USER_INVOICECOUNTER.INVOICECOUNTER_MONTH IS NULL ",
        " ) OR (",
        "USER_COSTCENTER.COSTCENTER_RESETINTERVAL = 2 AND ",
        "USER_INVOICECOUNTER.INVOICECOUNTER_YEAR = :INVOICECOUNTER_YEAR AND ",
        "USER_INVOICECOUNTER.INVOICECOUNTER_MONTH = :INVOICECOUNTER_MONTH AND ",
        "USER_INVOICECOUNTER.INVOICECOUNTER_DAY IS NULL ",
        " ) OR (",
        "USER_COSTCENTER.COSTCENTER_RESETINTERVAL = 3 AND ",
        "USER_INVOICECOUNTER.INVOICECOUNTER_YEAR = :INVOICECOUNTER_YEAR AND ",
        "USER_INVOICECOUNTER.INVOICECOUNTER_MONTH = :INVOICECOUNTER_MONTH AND ",
        "USER_INVOICECOUNTER.INVOICECOUNTER_DAY = :INVOICECOUNTER_DAY ",
        " ) )",
    });
    return Named(text);
}

QString Invoicecounter::InsertSQL() const {
    static const QString text = Lines({
        "INSERT INTO USER_INVOICECOUNTER ( ",
        "COSTCENTER_ID, ",
        "INVOICECOUNTER_READING, ",
        "INVOICECOUNTER_YEAR, ",
        "INVOICECOUNTER_MONTH, ",
        "INVOICECOUNTER_DAY",
        ") VALUES (",
        ":COSTCENTER_ID, ",
        ":INVOICECOUNTER_READING, ",
        ":INVOICECOUNTER_YEAR, ",
        ":INVOICECOUNTER_MONTH, ",
        ":INVOICECOUNTER_DAY",
        ")",
    });
    return Named(text);
}

// A comparison with NULL is never true in SQL, hence the second half of each condition. Without it
// the row of a yearly counter, whose month and day are NULL, would never be updated. Unlike the
// select, this goes by the bound values alone.
QString Invoicecounter::UpdateSQL() const {
    static const QString text = Lines({
        "UPDATE USER_INVOICECOUNTER SET ",
        "INVOICECOUNTER_READING = :INVOICECOUNTER_READING ",
        "WHERE ( INVOICECOUNTER_YEAR = :INVOICECOUNTER_YEAR OR ( :INVOICECOUNTER_YEAR IS NULL AND "
        "INVOICECOUNTER_YEAR IS NULL ) ) ",
        "AND ( INVOICECOUNTER_MONTH = :INVOICECOUNTER_MONTH OR ( :INVOICECOUNTER_MONTH IS NULL AND "
        "INVOICECOUNTER_MONTH IS NULL ) )",
        "AND ( INVOICECOUNTER_DAY = :INVOICECOUNTER_DAY OR ( :INVOICECOUNTER_DAY IS NULL AND "
        "INVOICECOUNTER_DAY IS NULL ) ) ",
        "AND COSTCENTER_ID = :COSTCENTER_ID ",
    });
    return Named(text);
}

// Period parts the interval does not use are bound as NULL.
void Invoicecounter::AddPeriodParams(SLQuery& query) const {
    // fromInterval is the smallest reset interval that uses the part. With interval 2 the year (1)
    // and the month (2) are bound as numbers and the day (3) as NULL; with interval 0 all three
    // are NULL.
    auto part = [&](const QString& name, int value, int fromInterval) {
        query.AddParam(
            std::make_unique<IntegerParam>(name, value, resetInterval_ < fromInterval ? ParamBase::Null : 0));
    };
    query.AddParam(std::make_unique<StringParam>(USER_COSTCENTER::COSTCENTER_ID, costcenterId_));
    part(Named(QStringLiteral("INVOICECOUNTER_YEAR")), date_.year(), 1);
    part(Named(QStringLiteral("INVOICECOUNTER_MONTH")), date_.month(), 2);
    part(Named(QStringLiteral("INVOICECOUNTER_DAY")), date_.day(), 3);
}

// Leaves its result in the record's query, where Read picks the reading and Store looks at the row
// count.
bool Invoicecounter::RunSelect() {
    SLQuery& query = Query();
    query.SetSQL(SelectSQL());
    AddPeriodParams(query);
    return query.Execute();
}

int Invoicecounter::Read(bool addOne) {
    if (!RunSelect())
        throw Error(Query().LastError());
    int reading = 0;
    if (Query().First())
        if (const FieldBase* field = Query().FindCurrentField(Named(QStringLiteral("INVOICECOUNTER_READING")),
                                                              Named(QStringLiteral("USER_INVOICECOUNTER"))))
            reading = field->AsInteger();
    return addOne ? reading + 1 : reading;
}

// The select only decides between insert and update. The write uses a query of its own, so the
// record's row count is still there when the statement is chosen. Errors raised on the way are
// turned into false.
bool Invoicecounter::Store(int reading) {
    try {
        if (!RunSelect())
            return false;
        SLQuery writer(this, TableText(), &SLConnection::Shared());
        AddPeriodParams(writer);
        writer.AddParam(std::make_unique<IntegerParam>(Named(QStringLiteral("INVOICECOUNTER_READING")), reading));
        const QString text = Query().RowCount() == 0 ? InsertSQL() : UpdateSQL();
        // SQLITE_DONE is the engine's code for a statement that ran to its end without giving a
        // row, which is success for an insert or update.
        if (writer.ExecuteDirect(text) != SQLITE_DONE)
            return false;
        // The update can miss the row the select found (the period layout of the cost centre
        // and the interval given here differ): then nothing was counted.
        return ChangedRows(writer.Connection()->Handle()) > 0;
    } catch (const Error&) {
        return false;
    }
}

// Has to use the same thresholds as AddPeriodParams; an empty QVariant takes the place of the Null
// flag there. The names are converted inside the helper, so it is called with the invoice names.
QMap<QString, QVariant> Invoicecounter::PeriodValues() const {
    QMap<QString, QVariant> values{{USER_COSTCENTER::COSTCENTER_ID, costcenterId_}};
    const auto part = [&](const QString& name, int value, int fromInterval) {
        values.insert(Named(name), resetInterval_ < fromInterval ? QVariant() : QVariant(value));
    };
    part(QStringLiteral("INVOICECOUNTER_YEAR"), date_.year(), 1);
    part(QStringLiteral("INVOICECOUNTER_MONTH"), date_.month(), 2);
    part(QStringLiteral("INVOICECOUNTER_DAY"), date_.day(), 3);
    return values;
}

// Read and store are one savepoint: a writer that changes the reading in between makes the store
// fail (the engine refuses to write on an outdated snapshot) instead of handing out a number twice.
// It runs with every conclusion, so its statements are the connection's kept ones.
bool Invoicecounter::Advance() {
    sqlite3* db = SLConnection::Shared().Handle();
    if (!db) {
        // The query tells the user why there is no connection.
        try {
            return Store(Read(false) + 1);
        } catch (const Error&) {
            return false;
        }
    }
    TSavepoint savepoint(db, "invoicecounter_advance");
    if (!savepoint.Begun())
        return false;
    QMap<QString, QVariant> values = PeriodValues();
    const QString readingName = Named(QStringLiteral("INVOICECOUNTER_READING"));
    // Stays empty when the period has no row, which is different from a stored reading of 0: the
    // first leads to the insert, the second to the update.
    std::optional<qint64> stored;
    // The select returns all columns of the table, so the reading is looked up by name. Once it is
    // found, the loop skips further columns and rows.
    const bool read = ForEachRow(db, SelectSQL(), values, [&](const QueryRow& row) {
        for (int c = 0; c < row.Count() && !stored; ++c)
            if (row.Name(c).compare(readingName, Qt::CaseInsensitive) == 0)
                stored = row.Integer(c);
    });
    if (!read)
        return false;
    // Without a row this gives 0 + 1 = 1, which is inserted; a stored 41 gives 42, which is
    // updated.
    const int reading = static_cast<int>(stored.value_or(0)) + 1;
    // The same map serves both steps: the select needs only the period, the write needs the period
    // and the reading.
    values.insert(readingName, reading);
    if (!ExecuteBatch(db, stored ? UpdateSQL() : InsertSQL(), values, nullptr))
        return false;
    // The update can miss the row the select found (the period layout of the cost centre and the
    // interval given here differ): then nothing was counted.
    if (ChangedRows(db) == 0 || !savepoint.Release())
        return false;
    // Set after the release only, so a failed attempt leaves the previous value in place.
    advanced_ = reading;
    return true;
}
