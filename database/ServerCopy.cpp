/*
 * Moves a whole database between an SQLite file and a PostgreSQL server, in either direction, and
 * accepts the copy only when row counts and checksums agree table by table. The table list and
 * column kinds come from an SQLite catalogue in both directions: that of the source file, or that
 * of a new file just built from the program's script. Values travel as text, and Summer brings
 * each to a canonical form before hashing, so that two spellings of one value count as equal. The
 * server side runs inside a transaction, which the cursor reads and the deferred foreign keys
 * need. A failure rolls the server back or removes the partial file.
 */
#include "database/ServerCopy.h"

#include "database/Postgres.h"
#include "database/ScriptRunner.h"
#include "database/TDatabase.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <sqlite3.h>

namespace {
// Gives the free functions here a tr() under the translation context "ServerCopy", since they have
// no QObject class of their own.
class Texts {
    Q_DECLARE_TR_FUNCTIONS(ServerCopy)
};

// What a column holds, as far as its canonical text goes.
enum class Kind { Integer, Decimal, Real, Date, Timestamp, Blob, Text };

// The kind steers how a value is read, sent, bound and hashed, so a column put under the wrong
// kind can make equal tables look different.
struct Column {
    QString name;
    Kind kind = Kind::Text;
    // Places after the point; set from the declaration for Decimal and left at 0 for the other
    // kinds.
    int scale = 0;
};

// The sql is the CREATE TABLE text from the catalogue, which ServerSchema rewrites for the server.
// The order of columns fixes the order of values in each row that is passed around.
struct Table {
    QString name;
    QString sql;
    std::vector<Column> columns;
};

// The message belongs to the connection's latest call, so it has to be fetched before another call
// on the same connection replaces it.
QString EngineError(sqlite3* db) {
    return QString::fromUtf8(sqlite3_errmsg(db));
}

// Sorts a declared type by its beginning, in upper case: "INTEGER" and "INT" are both Integer. A
// type that matches no branch, such as VARCHAR(40) or an empty declaration, stays Text.
Column ColumnOf(const QString& name, const QString& declared) {
    Column column{name, Kind::Text, 0};
    const QString type = declared.trimmed().toUpper();
    if (type.startsWith(QLatin1String("INT")) || type.startsWith(QLatin1String("SMALLINT")) ||
        type.startsWith(QLatin1String("BIGINT")) || type.startsWith(QLatin1String("TINYINT"))) {
        column.kind = Kind::Integer;
    } else if (type.startsWith(QLatin1String("DECIMAL")) || type.startsWith(QLatin1String("NUMERIC"))) {
        column.kind = Kind::Decimal;
        const qsizetype comma = type.indexOf(QLatin1Char(','));
        // "DECIMAL(12,4)" leaves "4)" after the comma, so the scale is 4; "NUMERIC(10)" has no
        // comma and gets 0.
        column.scale = comma < 0 ? 0 : type.mid(comma + 1).remove(QLatin1Char(')')).trimmed().toInt();
    } else if (type.startsWith(QLatin1String("REAL")) || type.startsWith(QLatin1String("DOUBLE")) ||
               type.startsWith(QLatin1String("FLOAT"))) {
        column.kind = Kind::Real;
    } else if (type == QLatin1String("DATE")) {
        // Compared as a whole, not by its beginning, because "DATETIME" also starts with "DATE"
        // and belongs to the timestamp branch below.
        column.kind = Kind::Date;
    } else if (type.startsWith(QLatin1String("TIMESTAMP")) || type.startsWith(QLatin1String("DATETIME"))) {
        column.kind = Kind::Timestamp;
    } else if (type.startsWith(QLatin1String("BLOB"))) {
        column.kind = Kind::Blob;
    }
    return column;
}

bool ReadTables(sqlite3* db, std::vector<Table>* tables, QString* error) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db,
                           "SELECT name, sql FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%' "
                           "ORDER BY rowid",
                           -1, &statement, nullptr) != SQLITE_OK) {
        *error = EngineError(db);
        return false;
    }
    // The internal sqlite_ tables are filtered out by the query; SQLite makes them itself and they
    // have no place in a copy.
    while (sqlite3_step(statement) == SQLITE_ROW)
        tables->push_back({QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0))),
                           QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 1))),
                           {}});
    sqlite3_finalize(statement);
    for (Table& table : *tables) {
        const QByteArray sql = QStringLiteral("PRAGMA table_info(\"%1\")").arg(table.name).toUtf8();
        if (sqlite3_prepare_v2(db, sql.constData(), -1, &statement, nullptr) != SQLITE_OK) {
            *error = EngineError(db);
            return false;
        }
        // In a table_info row, column 1 is the name and column 2 the declared type.
        while (sqlite3_step(statement) == SQLITE_ROW)
            table.columns.push_back(
                ColumnOf(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 1))),
                         QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 2)))));
        sqlite3_finalize(statement);
    }
    return true;
}

// An exact decimal text rounded to the column's places (half away from nought), without the
// noughts at its end: "12.5000", "12.50" and "12.5" are one amount. A text that is no decimal
// keeps a mark, so that it never equals one.
QString CanonicalDecimal(QString text, int scale) {
    text = text.trimmed();
    // An exponent form goes through a double first, as the digit handling below knows only a sign,
    // digits and a point: "1.5e3" at scale 2 becomes "1500.00" and ends as "1500".
    if (text.contains(QLatin1Char('e'), Qt::CaseInsensitive))
        text = QString::number(text.toDouble(), 'f', scale);
    bool negative = false;
    if (text.startsWith(QLatin1Char('-')) || text.startsWith(QLatin1Char('+'))) {
        negative = text.startsWith(QLatin1Char('-'));
        text.remove(0, 1);
    }
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    const QString whole = point < 0 ? text : text.left(point);
    const QString places = point < 0 ? QString() : text.mid(point + 1);
    const auto digitsOnly = [](const QString& part) {
        // QChar::isDigit also accepts digits of other scripts, hence the additional limit to
        // ASCII.
        return std::all_of(part.cbegin(), part.cend(), [](QChar c) { return c.isDigit() && c.unicode() < 0x80; });
    };
    // Either side of the point may be empty, as in ".5" or "5.", but not both; an empty text or a
    // lone sign therefore gets the mark.
    if ((whole.isEmpty() && places.isEmpty()) || !digitsOnly(whole) || !digitsOnly(places))
        return QStringLiteral("?") + text;
    // Holds the number without its point, with exactly scale digits of fraction: "12.5" at scale 2
    // gives "1250", and "12.345" gives "1234" with the 5 left for rounding. A missing whole part
    // becomes "0", so there is at least one digit before the fraction.
    QString digits =
        (whole.isEmpty() ? QStringLiteral("0") : whole) + (places + QString(scale, QLatin1Char('0'))).left(scale);
    // Only the first dropped digit decides. "12.345" at scale 2 turns "1234" into "1235", that is
    // 12.35. Nines carry to the left: "9.996" starts as "999", becomes "000", gets a 1 in front
    // and reads "1000", that is 10.
    if (places.size() > scale && places[scale] >= QLatin1Char('5')) {
        qsizetype i = digits.size() - 1;
        for (; i >= 0 && digits[i] == QLatin1Char('9'); --i)
            digits[i] = QLatin1Char('0');
        if (i < 0)
            digits.prepend(QLatin1Char('1'));
        else
            digits[i] = QChar(digits[i].unicode() + 1);
    }
    QString integral = digits.left(digits.size() - scale);
    QString fraction = digits.right(scale);
    // Keeps the last digit, so that nought stays "0" and does not become an empty text.
    while (integral.size() > 1 && integral.startsWith(QLatin1Char('0')))
        integral.remove(0, 1);
    while (fraction.endsWith(QLatin1Char('0')))
        fraction.chop(1);
    QString canonical = fraction.isEmpty() ? integral : integral + QLatin1Char('.') + fraction;
    // A negative amount that rounds to nought loses its sign: "-0.001" at scale 2 is "0", equal to
    // a plain nought.
    if (negative && canonical != QLatin1String("0"))
        canonical.prepend(QLatin1Char('-'));
    return canonical;
}

// A date or a time as one text, to the millisecond, whether it was written with a blank or a
// "T", with or without its seconds.
QString CanonicalTime(QString text, bool dateOnly) {
    text = text.trimmed();
    // Position 10 is just behind "yyyy-MM-dd", where the blank or the "T" stands.
    if (text.size() > 10 && text[10] == QLatin1Char(' '))
        text[10] = QLatin1Char('T');
    // A bare date counts as midnight, so "2024-01-05" and "2024-01-05 00:00" give the same
    // timestamp text.
    if (text.size() == 10)
        text += QStringLiteral("T00:00:00");
    const QDateTime time = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!time.isValid())
        return QStringLiteral("?") + text;
    // For a date column the time of day is dropped, so "2024-01-05 10:30" becomes "2024-01-05"; as
    // a timestamp it becomes "2024-01-05T10:30:00.000".
    return dateOnly ? time.date().toString(Qt::ISODate) : time.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
}

// The form a value is hashed in, used for comparing and not for what is sent or stored. Both sides
// pass through it, so any change here has to bring the file's spelling and the server's to the
// same text.
QString Canonical(const Column& column, const QString& value) {
    switch (column.kind) {
    case Kind::Integer: {
        bool ok = false;
        const qint64 number = value.trimmed().toLongLong(&ok);
        // "007" and "7" both give "7". A text that is no 64-bit integer is kept as it stands, so
        // it still takes part in the comparison.
        return ok ? QString::number(number) : value;
    }
    case Kind::Decimal:
        return CanonicalDecimal(value, column.scale);
    case Kind::Real:
        // Fifteen significant digits hide differences in the last digits of a double's text:
        // "0.10000000000000001" and "0.1" both become "0.1".
        return QString::number(value.toDouble(), 'g', 15);
    case Kind::Date:
    case Kind::Timestamp:
        return CanonicalTime(value, column.kind == Kind::Date);
    case Kind::Blob:
        // The server writes a blob as "\x4f6b", FileValue as "4f6b"; without the prefix and in
        // lower case they are the same.
        return value.startsWith(QLatin1String("\\x")) ? value.mid(2).toLower() : value.toLower();
    case Kind::Text:
        break;
    }
    return value;
}

// The value of a file's column as the text it travels as (a blob as hex digits); null for NULL
// and for an empty date or time, which the server has no value for.
QString FileValue(sqlite3_stmt* statement, int index, const Column& column) {
    // Goes by the type the value is stored with, not by the column's declaration, because SQLite
    // lets a column hold values of other types.
    switch (sqlite3_column_type(statement, index)) {
    case SQLITE_NULL:
        return {};
    case SQLITE_INTEGER:
        return QString::number(sqlite3_column_int64(statement, index));
    case SQLITE_FLOAT: {
        const double value = sqlite3_column_double(statement, index);
        // A decimal held as a double is written to the column's places, so 0.1 at scale 2 travels
        // as "0.10" and not as "0.10000000000000001". For other columns 17 digits are enough to
        // get the same double back.
        return column.kind == Kind::Decimal ? QString::number(value, 'f', column.scale)
                                            : QString::number(value, 'g', 17);
    }
    case SQLITE_BLOB:
        return QString::fromLatin1(QByteArray(static_cast<const char*>(sqlite3_column_blob(statement, index)),
                                              sqlite3_column_bytes(statement, index))
                                       .toHex());
    default: {
        const QString text = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, index)),
                                               sqlite3_column_bytes(statement, index));
        if ((column.kind == Kind::Date || column.kind == Kind::Timestamp) && text.trimmed().isEmpty())
            return {};
        return text;
    }
    }
}

// Row count and checksum of a table: the sum of a hash per row, so that the order the rows come
// in does not matter.
class Summer {
public:
    // Keeps a reference to the columns, not a copy, so the table they belong to has to outlive the
    // Summer.
    explicit Summer(const std::vector<Column>& columns)
        : columns_(columns) {}
    // Expects one value per column, in the columns' order. A null QString stands for NULL and
    // differs from an empty text.
    void Add(const QStringList& values) {
        QCryptographicHash hash(QCryptographicHash::Sha256);
        for (std::size_t i = 0; i < columns_.size(); ++i) {
            const QString& value = values[qsizetype(i)];
            // The leading byte keeps NULL (1) apart from a value (2), so that a NULL and an empty
            // text hash differently. The byte 1f closes each column, so that "ab" and "c" do not
            // hash like "a" and "bc".
            if (value.isNull())
                hash.addData(QByteArrayView("\x01", 1));
            else
                hash.addData(QByteArray("\x02") + Canonical(columns_[i], value).toUtf8());
            hash.addData(QByteArrayView("\x1f", 1));
        }
        const QByteArray digest = hash.result();
        quint64 high = 0, low = 0;
        // Takes the first 16 bytes of the digest as two 64-bit numbers, highest byte first; the
        // rest of the digest is not used.
        for (int i = 0; i < 8; ++i) {
            high = (high << 8) | quint8(digest[i]);
            low = (low << 8) | quint8(digest[i + 8]);
        }
        // Unsigned addition wraps around at 2^64, which is well defined and still independent of
        // order. With a sum, two identical rows do not cancel each other as they would with an
        // exclusive or.
        high_ += high;
        low_ += low;
        ++rows_;
    }
    qint64 Rows() const { return rows_; }
    QString Checksum() const {
        // Each half is padded to 16 hex digits, so the checksum has 32 characters whatever the
        // sums are.
        return QStringLiteral("%1%2").arg(high_, 16, 16, QLatin1Char('0')).arg(low_, 16, 16, QLatin1Char('0'));
    }

private:
    const std::vector<Column>& columns_;
    quint64 high_ = 0, low_ = 0;
    qint64 rows_ = 0;
};

// The same list serves SELECT, INSERT and COPY, which keeps the position of a value equal to the
// position of its column everywhere.
QString ColumnList(const Table& table) {
    QStringList names;
    for (const Column& column : table.columns)
        names << column.name;
    return names.join(QStringLiteral(", "));
}

// Steps every row of a file's table; false with the engine's message.
bool ForEachFileRow(sqlite3* db, const Table& table, const std::function<void(const QStringList&)>& visit,
                    QString* error) {
    const QByteArray sql = QStringLiteral("SELECT %1 FROM %2").arg(ColumnList(table), table.name).toUtf8();
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql.constData(), -1, &statement, nullptr) != SQLITE_OK) {
        *error = EngineError(db);
        return false;
    }
    // The list is reused for each row, so a visitor that wants to keep a row has to copy it.
    QStringList values;
    int step;
    while ((step = sqlite3_step(statement)) == SQLITE_ROW) {
        values.clear();
        for (std::size_t c = 0; c < table.columns.size(); ++c)
            values << FileValue(statement, int(c), table.columns[c]);
        visit(values);
    }
    sqlite3_finalize(statement);
    // The loop ends on anything that is not a row; only SQLITE_DONE means that the table was read
    // to its end.
    if (step != SQLITE_DONE)
        *error = EngineError(db);
    return step == SQLITE_DONE;
}

// One value in COPY's text format.
void AppendCopyValue(QByteArray* out, const Column& column, const QString& value) {
    // NULL is written as a backslash and N. A text with these two characters stays distinct from
    // it, because its backslash is doubled below.
    if (value.isNull()) {
        out->append("\\N");
        return;
    }
    if (column.kind == Kind::Blob) {
        // This puts two backslashes and an x into the stream. COPY undoes one level of escaping,
        // and the server's bytea input then reads "\x" followed by the hex digits.
        out->append("\\\\x");
        out->append(value.toLatin1());
        return;
    }
    // Tab and line feed separate columns and rows in this format and the backslash starts an
    // escape, so they must not appear bare inside a value.
    for (const char c : value.toUtf8()) {
        switch (c) {
        case '\\':
            out->append("\\\\");
            break;
        case '\t':
            out->append("\\t");
            break;
        case '\n':
            out->append("\\n");
            break;
        case '\r':
            out->append("\\r");
            break;
        default:
            out->append(c);
        }
    }
}

// Every row of a table on the server, fetched through a cursor in pieces, never all at once;
// visit returns false to stop. False with the server's message, or when visit stopped.
bool ForEachServerRow(PgConnection& server, const Table& table, const std::function<bool(const QStringList&)>& visit,
                      QString* error) {
    // A cursor without WITH HOLD lives only within a transaction, so the caller must have one
    // open. The name is fixed: one such read at a time per connection, and the CLOSE at the end
    // frees the name for the next table.
    if (!server.Exec(QStringLiteral("DECLARE brivano_rows NO SCROLL CURSOR FOR SELECT %1 FROM %2")
                         .arg(ColumnList(table), table.name),
                     error))
        return false;
    for (;;) {
        std::vector<QStringList> rows;
        if (!server.Exec(QStringLiteral("FETCH 5000 FROM brivano_rows"), error, {}, &rows))
            return false;
        // When visit stops the walk the cursor stays open and no message is set here; the visitor
        // sets the message and the caller's ROLLBACK ends the cursor.
        for (const QStringList& row : rows)
            if (!visit(row))
                return false;
        // A short piece is the last one: 12000 rows come as 5000, 5000 and 2000. With exactly 5000
        // rows a second, empty fetch ends the loop.
        if (rows.size() < 5000)
            break;
    }
    return server.Exec(QStringLiteral("CLOSE brivano_rows"), error);
}

// Sums the table as the server holds it, read back through the cursor. Run on the connection that
// did the copying, it also sees rows not yet committed.
bool ServerSum(PgConnection& target, const Table& table, ServerCopy::TableSum* sum, QString* error) {
    Summer summer(table.columns);
    const auto add = [&summer](const QStringList& row) {
        summer.Add(row);
        return true;
    };
    if (!ForEachServerRow(target, table, add, error))
        return false;
    *sum = {table.name, summer.Rows(), summer.Checksum()};
    return true;
}

// A server's value into a file's column, as the program stores it: integers as integers, a blob
// as bytes, everything else as the text the server gave (a decimal column's affinity makes it a
// number).
void BindServerValue(sqlite3_stmt* statement, int index, const Column& column, const QString& value) {
    if (value.isNull()) {
        sqlite3_bind_null(statement, index);
        return;
    }
    if (column.kind == Kind::Integer) {
        bool ok = false;
        const qint64 number = value.toLongLong(&ok);
        // A text that is no integer is not lost: it falls through and is bound as text.
        if (ok) {
            sqlite3_bind_int64(statement, index, number);
            return;
        }
    }
    if (column.kind == Kind::Blob) {
        // "\x4f6b" loses its first two characters and becomes the bytes 4f 6b. SQLITE_TRANSIENT
        // makes SQLite take its own copy, which is needed because this array ends with the block
        // while the statement is stepped later.
        const QByteArray bytes =
            QByteArray::fromHex(value.mid(value.startsWith(QLatin1String("\\x")) ? 2 : 0).toLatin1());
        sqlite3_bind_blob(statement, index, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT);
        return;
    }
    const QByteArray text = value.toUtf8();
    sqlite3_bind_text(statement, index, text.constData(), int(text.size()), SQLITE_TRANSIENT);
}
} // namespace

namespace ServerCopy {

// Translates the SQLite catalogue by pattern, not by a full parser, and refuses what it does not
// recognise among triggers and the listed keywords. The result is in running order: tables, then
// foreign keys, then indexes and triggers. On failure the list may already hold some statements,
// so the caller must drop it.
bool ServerSchema(sqlite3* db, QStringList* statements, QString* error) {
    std::vector<Table> tables;
    if (!ReadTables(db, &tables, error))
        return false;
    // Matches a table-level clause together with the comma before it, so that cutting it out
    // leaves a valid column list. The groups are the own columns, the referenced table, its
    // columns and the ON DELETE or ON UPDATE actions with their leading blank.
    static const QRegularExpression foreignKey(
        QStringLiteral(",\\s*(?:CONSTRAINT\\s+\\w+\\s+)?FOREIGN\\s+KEY\\s*\\(([^)]*)\\)\\s*REFERENCES\\s+(\\w+)\\s*"
                       "\\(([^)]*)\\)((?:\\s+ON\\s+(?:DELETE|UPDATE)\\s+(?:CASCADE|SET\\s+NULL|SET\\s+DEFAULT|"
                       "RESTRICT|NO\\s+ACTION))*)"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression blob(QStringLiteral("\\bBLOB\\b"), QRegularExpression::CaseInsensitiveOption);
    // CHAR(n) would be padded with blanks on the server; the file keeps what was written.
    static const QRegularExpression fixed(QStringLiteral("(?<!VAR)\\bCHAR\\s*\\("),
                                          QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression unsupported(QStringLiteral("\\b(AUTOINCREMENT|WITHOUT\\s+ROWID|COLLATE)\\b"),
                                                QRegularExpression::CaseInsensitiveOption);
    QStringList keys;
    for (const Table& table : tables) {
        QString sql = table.sql;
        if (const QRegularExpressionMatch m = unsupported.match(sql); m.hasMatch()) {
            *error =
                Texts::tr("Die Tabelle %1 enthält \"%2\", was der Server nicht kennt.").arg(table.name, m.captured(1));
            return false;
        }
        // The keys are collected apart and added once all tables exist, so a table may refer to
        // one created later. In a table Y, ", FOREIGN KEY (A) REFERENCES X (B) ON DELETE CASCADE"
        // becomes "ALTER TABLE Y ADD FOREIGN KEY (A) REFERENCES X (B) ON DELETE CASCADE
        // DEFERRABLE". DEFERRABLE is what lets CopyToServer postpone the checks.
        for (QRegularExpressionMatchIterator it = foreignKey.globalMatch(sql); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            keys << QStringLiteral("ALTER TABLE %1 ADD FOREIGN KEY (%2) REFERENCES %3 (%4)%5 DEFERRABLE")
                        .arg(table.name, m.captured(1), m.captured(2), m.captured(3), m.captured(4));
        }
        sql.replace(foreignKey, QString());
        sql.replace(blob, QStringLiteral("BYTEA"));
        sql.replace(fixed, QStringLiteral("VARCHAR("));
        *statements << sql;
    }
    *statements << keys;

    sqlite3_stmt* statement = nullptr;
    // Indexes that SQLite makes by itself for PRIMARY KEY and UNIQUE have no sql and are left out;
    // the server builds its own from the same clauses in CREATE TABLE.
    if (sqlite3_prepare_v2(db,
                           "SELECT type, name, sql FROM sqlite_master WHERE type IN ('index', 'trigger') AND sql IS "
                           "NOT NULL ORDER BY rowid",
                           -1, &statement, nullptr) != SQLITE_OK) {
        *error = EngineError(db);
        return false;
    }
    // The only kind of trigger the schema has: one that refuses a change with a message.
    static const QRegularExpression refusing(
        QStringLiteral(
            "^\\s*CREATE\\s+TRIGGER\\s+(\\w+)\\s+BEFORE\\s+(UPDATE|DELETE|INSERT)\\s+ON\\s+(\\w+)\\s+BEGIN\\s+"
            "SELECT\\s+RAISE\\s*\\(\\s*ABORT\\s*,\\s*'((?:[^']|'')*)'\\s*\\)\\s*;\\s*END\\s*;?\\s*$"),
        QRegularExpression::CaseInsensitiveOption);
    bool ok = true;
    // PostgreSQL triggers call a function, so each refusing trigger becomes two statements, the
    // function first. The message is taken over with its quotes still doubled, as it goes straight
    // into another quoted literal.
    while (ok && sqlite3_step(statement) == SQLITE_ROW) {
        const QString type = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
        const QString name = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 1)));
        const QString sql = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 2)));
        if (unsupported.match(sql).hasMatch()) {
            *error = Texts::tr("%1 lässt sich nicht auf den Server übertragen.").arg(name);
            ok = false;
        } else if (type == QLatin1String("index")) {
            *statements << sql;
        } else if (const QRegularExpressionMatch m = refusing.match(sql); m.hasMatch()) {
            *statements << QStringLiteral("CREATE FUNCTION %1_REFUSE() RETURNS trigger LANGUAGE plpgsql AS "
                                          "$$BEGIN RAISE EXCEPTION '%2'; END$$")
                               .arg(m.captured(1), m.captured(4))
                        << QStringLiteral("CREATE TRIGGER %1 BEFORE %2 ON %3 FOR EACH ROW EXECUTE FUNCTION %1_REFUSE()")
                               .arg(m.captured(1), m.captured(2), m.captured(3));
        } else {
            *error = Texts::tr("Der Trigger %1 lässt sich nicht auf den Server übertragen.").arg(name);
            ok = false;
        }
    }
    sqlite3_finalize(statement);
    return ok;
}

// Sums the tables in catalogue order, appending to sums. CopyToFile relies on that order when it
// matches the results by position.
bool FileSums(sqlite3* db, std::vector<TableSum>* sums, QString* error) {
    std::vector<Table> tables;
    if (!ReadTables(db, &tables, error))
        return false;
    for (const Table& table : tables) {
        Summer summer(table.columns);
        if (!ForEachFileRow(
                db, table, [&summer](const QStringList& values) { summer.Add(values); }, error))
            return false;
        sums->push_back({table.name, summer.Rows(), summer.Checksum()});
    }
    return true;
}

// Schema and rows go into one server transaction. PostgreSQL rolls back CREATE statements too, so
// a failed run leaves no tables behind and the check for an empty database passes again on the
// next try.
bool CopyToServer(sqlite3* source, PgConnection& target, std::vector<TableSum>* sums,
                  const std::function<void(const QString& table, qint64 rows)>& progress, QString* error) {
    const QString existing = target.Value(
        QStringLiteral("SELECT count(*) FROM pg_catalog.pg_tables WHERE schemaname = current_schema()"), error);
    // A null value means the query failed, and the message is then already in error.
    if (existing.isNull())
        return false;
    if (existing != QLatin1String("0")) {
        *error = Texts::tr("Die Serverdatenbank ist nicht leer (%1 Tabellen); übernommen wird nur in eine leere "
                           "Datenbank.")
                     .arg(existing);
        return false;
    }
    std::vector<Table> tables;
    QStringList schema;
    if (!ReadTables(source, &tables, error) || !ServerSchema(source, &schema, error))
        return false;
    // The file is read as one snapshot: another desk writing meanwhile changes nothing of the copy.
    char* message = nullptr;
    // SQLite allocates the message of sqlite3_exec, which is why it is released with sqlite3_free
    // once copied.
    if (sqlite3_exec(source, "BEGIN", nullptr, nullptr, &message) != SQLITE_OK) {
        *error = QString::fromUtf8(message);
        sqlite3_free(message);
        return false;
    }
    // Ends both transactions and returns false, so that callers can write "return rollback()". The
    // ROLLBACK gets its own error text, since otherwise it could overwrite the reason for the
    // failure. The source was only read, so a COMMIT is enough to end its snapshot.
    const auto rollback = [&] {
        QString ignored;
        target.Exec(QStringLiteral("ROLLBACK"), &ignored);
        sqlite3_exec(source, "COMMIT", nullptr, nullptr, nullptr);
        return false;
    };
    if (!target.Exec(QStringLiteral("BEGIN"), error))
        return rollback();
    for (const QString& statement : schema) {
        if (!target.Exec(statement, error)) {
            *error = Texts::tr("Das Schema konnte auf dem Server nicht angelegt werden: %1").arg(*error);
            return rollback();
        }
    }
    // Foreign keys are checked at COMMIT and not per row, so tables can be filled in catalogue
    // order even when rows refer to tables that come later. The setting lasts for this
    // transaction.
    if (!target.Exec(QStringLiteral("SET CONSTRAINTS ALL DEFERRED"), error))
        return rollback();
    std::vector<TableSum> copied;
    for (const Table& table : tables) {
        Summer summer(table.columns);
        QString readError;
        // The rows are read and sent in pieces, never all at once.
        sqlite3_stmt* statement = nullptr;
        const QByteArray select = QStringLiteral("SELECT %1 FROM %2").arg(ColumnList(table), table.name).toUtf8();
        if (sqlite3_prepare_v2(source, select.constData(), -1, &statement, nullptr) != SQLITE_OK) {
            *error = EngineError(source);
            return rollback();
        }
        QStringList values;
        bool stepFailed = false;
        // Fills one piece for CopyIn and tells it whether more may follow; the piece that comes
        // with false can still hold the last rows. The sum is taken from the same values that are
        // sent, after an empty date has become NULL, so both sides count it alike.
        const auto next = [&](QByteArray* piece) {
            int step = SQLITE_ROW;
            // The size is tested before the step, so a row once fetched is always written out. A
            // piece can therefore pass 256 KB by its last row, and stopping on size leaves step at
            // SQLITE_ROW, meaning more to come.
            while (piece->size() < 256 * 1024 && (step = sqlite3_step(statement)) == SQLITE_ROW) {
                values.clear();
                for (std::size_t c = 0; c < table.columns.size(); ++c)
                    values << FileValue(statement, int(c), table.columns[c]);
                summer.Add(values);
                for (std::size_t c = 0; c < table.columns.size(); ++c) {
                    if (c > 0)
                        piece->append('\t');
                    AppendCopyValue(piece, table.columns[c], values[qsizetype(c)]);
                }
                piece->append('\n');
            }
            // For CopyIn a read error looks like the normal end of the rows, as next returns false
            // in both cases. The flag keeps a table cut short from passing as complete.
            if (step != SQLITE_ROW && step != SQLITE_DONE)
                stepFailed = true;
            return step == SQLITE_ROW;
        };
        const bool sent =
            target.CopyIn(QStringLiteral("COPY %1 (%2) FROM STDIN").arg(table.name, ColumnList(table)), next, error);
        // The source's own message replaces whatever CopyIn reported, as the failed read is the
        // actual cause.
        if (stepFailed)
            *error = EngineError(source);
        sqlite3_finalize(statement);
        if (!sent || stepFailed) {
            *error = Texts::tr("Die Tabelle %1 konnte nicht übertragen werden: %2").arg(table.name, *error);
            return rollback();
        }
        // Reads the table back and compares it in canonical form, so an amount the server shows as
        // "12.50" matches 12.5 in the file.
        TableSum arrived;
        if (!ServerSum(target, table, &arrived, error))
            return rollback();
        if (arrived.rows != summer.Rows() || arrived.checksum != summer.Checksum()) {
            *error = Texts::tr("Die Tabelle %1 ist auf dem Server nicht gleich angekommen (%2 statt %3 Zeilen, "
                               "Prüfsumme %4 statt %5).")
                         .arg(table.name)
                         .arg(arrived.rows)
                         .arg(summer.Rows())
                         .arg(arrived.checksum, summer.Checksum());
            return rollback();
        }
        copied.push_back(arrived);
        if (progress)
            progress(table.name, arrived.rows);
    }
    // The postponed foreign keys are checked here, so a row that refers to a missing one fails the
    // COMMIT and not its own table's copy.
    if (!target.Exec(QStringLiteral("COMMIT"), error)) {
        *error = Texts::tr("Die Übernahme konnte auf dem Server nicht abgeschlossen werden: %1").arg(*error);
        return rollback();
    }
    sqlite3_exec(source, "COMMIT", nullptr, nullptr, nullptr);
    // Filled only on success and only if the caller asked for it; after a failure the caller's
    // list is unchanged.
    if (sums)
        *sums = std::move(copied);
    return true;
}

// Builds a new database in memory from the program's scripts and sends it through CopyToServer, so
// a fresh server database gets the same translation and the same checks as a copied file.
bool CreateOnServer(PgConnection& target, std::vector<TableSum>* sums, QString* error) {
    sqlite3* fresh = nullptr;
    if (sqlite3_open(":memory:", &fresh) != SQLITE_OK) {
        *error = EngineError(fresh);
        // SQLite usually hands out a connection even when opening fails, and it has to be closed
        // all the same.
        sqlite3_close(fresh);
        return false;
    }
    QString definition, initial;
    // Each step needs the one before, and the chain stops at the first failure with its message.
    // Foreign keys are switched on before the definition and the initial rows, so that SQLite
    // checks those rows as they go in.
    const bool made = LoadScript(QStringLiteral("DDL_%1").arg(TDatabase::CurrentVersion), &definition, error) &&
                      LoadScript(QStringLiteral("INIT_%1").arg(TDatabase::CurrentVersion), &initial, error) &&
                      ExecuteBatch(fresh, QStringLiteral("PRAGMA foreign_keys = ON;") + definition, {}, error) &&
                      ExecuteBatch(fresh, initial, {}, error);
    const bool copied = made && CopyToServer(fresh, target, sums, {}, error);
    sqlite3_close(fresh);
    return copied;
}

// Writes to a side file and gives it the final name only after all checks, so path does not appear
// for a copy that failed. The tables and columns asked of the server are those of the program's
// own definition, hence the version check before anything is created.
bool CopyToFile(PgConnection& source, const QString& path, std::vector<TableSum>* sums,
                const std::function<void(const QString& table, qint64 rows)>& progress, QString* error) {
    if (QFileInfo::exists(path)) {
        *error = Texts::tr("Die Datei %1 gibt es schon; übernommen wird nur in eine neue Datei.").arg(path);
        return false;
    }
    // One snapshot of the server: what other desks write meanwhile is not half in the copy.
    if (!source.Exec(QStringLiteral("BEGIN ISOLATION LEVEL REPEATABLE READ READ ONLY"), error))
        return false;
    // The transaction only read, so a ROLLBACK is enough to end it; its message is kept away from
    // error.
    const auto endRead = [&source] {
        QString ignored;
        source.Exec(QStringLiteral("ROLLBACK"), &ignored);
    };
    const QString version = source.Value(QStringLiteral("SELECT max(VERSION_ID) FROM SYSTEM_VERSION"), error);
    // A null version converts to 0 and lands here too; the message from Value is then left as it
    // is.
    if (version.toInt() != TDatabase::CurrentVersion) {
        if (!version.isNull())
            *error = Texts::tr("Die Serverdatenbank hat Version %1, das Programm %2.")
                         .arg(version)
                         .arg(TDatabase::CurrentVersion);
        endRead();
        return false;
    }
    const QString part = path + QStringLiteral(".part");
    // Clears away what an interrupted earlier run may have left under this name, so that the
    // definition meets an empty file.
    QFile::remove(part);
    sqlite3* file = nullptr;
    bool ok = sqlite3_open_v2(QFile::encodeName(part).constData(), &file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                              nullptr) == SQLITE_OK;
    QString definition;
    // The rows of all tables go into one transaction in the file, begun after the definition has
    // run.
    ok = ok && LoadScript(QStringLiteral("DDL_%1").arg(TDatabase::CurrentVersion), &definition, error) &&
         ExecuteBatch(file, definition, {}, error) && ExecuteBatch(file, QStringLiteral("BEGIN"), {}, error);
    // Opening the file sets no message by itself, so it is fetched from the engine here; a message
    // already set by a script step stays.
    if (!ok && error->isEmpty())
        *error = EngineError(file);
    std::vector<Table> tables;
    ok = ok && ReadTables(file, &tables, error);
    std::vector<TableSum> sent;
    for (const Table& table : tables) {
        if (!ok)
            break;
        Summer summer(table.columns);
        QStringList marks;
        for (std::size_t c = 0; c < table.columns.size(); ++c)
            marks << QStringLiteral("?");
        const QByteArray insert = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                      .arg(table.name, ColumnList(table), marks.join(QStringLiteral(", ")))
                                      .toUtf8();
        sqlite3_stmt* statement = nullptr;
        ok = sqlite3_prepare_v2(file, insert.constData(), -1, &statement, nullptr) == SQLITE_OK;
        if (!ok)
            *error = EngineError(file);
        // Sums the row as the server sent it, before binding, so that the later comparison covers
        // the binding and SQLite's own conversions as well. SQLite counts parameters from 1, the
        // columns here from 0.
        const auto write = [&](const QStringList& row) {
            summer.Add(row);
            for (std::size_t c = 0; c < table.columns.size(); ++c)
                BindServerValue(statement, int(c) + 1, table.columns[c], row[qsizetype(c)]);
            const bool written = sqlite3_step(statement) == SQLITE_DONE;
            // The message is read before the reset, which is a further call on the connection. The
            // reset makes the statement ready for the next row, where every parameter is bound
            // anew.
            if (!written)
                *error = Texts::tr("Die Tabelle %1 konnte nicht in die Datei geschrieben werden: %2")
                             .arg(table.name, EngineError(file));
            sqlite3_reset(statement);
            return written;
        };
        // Skipped when the INSERT could not be prepared; the statement is then null, which
        // sqlite3_finalize accepts.
        ok = ok && ForEachServerRow(source, table, write, error);
        sqlite3_finalize(statement);
        if (ok) {
            sent.push_back({table.name, summer.Rows(), summer.Checksum()});
            if (progress)
                progress(table.name, summer.Rows());
        }
    }
    // Reached with or without an error, so the server's snapshot is not held during the checks of
    // the file.
    endRead();
    ok = ok && ExecuteBatch(file, QStringLiteral("COMMIT"), {}, error);
    // The file as written, read back and held against what the server sent.
    std::vector<TableSum> written;
    ok = ok && FileSums(file, &written, error);
    // Both lists follow the file's catalogue order, so equal positions mean the same table.
    for (std::size_t i = 0; ok && i < sent.size(); ++i) {
        if (i >= written.size() || written[i].rows != sent[i].rows || written[i].checksum != sent[i].checksum) {
            *error = Texts::tr("Die Tabelle %1 ist in der Datei nicht gleich angekommen.").arg(sent[i].table);
            ok = false;
        }
    }
    if (ok && QueryValue(file, QStringLiteral("PRAGMA integrity_check")).toString() != QLatin1String("ok")) {
        *error = Texts::tr("Die neue Datei ist nicht in Ordnung.");
        ok = false;
    }
    if (ok && !QueryRows(file, QStringLiteral("PRAGMA foreign_key_check")).empty()) {
        *error = Texts::tr("In der Serverdatenbank verweisen Zeilen auf fehlende Zeilen.");
        ok = false;
    }
    // Closed before the rename, because Windows does not rename a file that is still open in this
    // way. Closing also drops a transaction left open by a failure above.
    sqlite3_close(file);
    // QFile::rename does not overwrite, so a file that has appeared at path in the meantime is
    // kept and the copy fails.
    if (ok && !QFile::rename(part, path)) {
        *error = Texts::tr("Die Datei %1 konnte nicht angelegt werden.").arg(path);
        ok = false;
    }
    if (!ok) {
        QFile::remove(part);
        return false;
    }
    // Hands over the sums read back from the file, which by now equal those taken from the
    // server's rows.
    if (sums)
        *sums = std::move(written);
    return true;
}

} // namespace ServerCopy
