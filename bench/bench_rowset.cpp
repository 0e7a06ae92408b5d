// The row set against the engine it sits on, on ten years of efforts and a customer list:
// loading 100,000 efforts (the first load of a fresh process, as a user meets it when a list
// opens), sorting them by a text, a three-word search over 10,000 customers (the first one after
// a load, and repeated ones) and writing back 10,000 changed efforts.
#include "bench/BenchSupport.h"
#include "data/RowSetProvider.h"
#include "data/WordSearch.h"
#include "database/ScriptRunner.h"
#include "database/TDatabase.h"
#include "settings/TSetting.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace {
const char* Generate = R"SQL(
INSERT INTO USER_TAXRATE (TAXRATE_VALUE, TAXRATE_ACRONYM, TAXRATE_ISDEFAULT) VALUES (20.0, 'Normal', 1);
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 10000)
INSERT INTO DATA_CUSTOMER (CUSTOMER_ID, CUSTOMER_NUMBER, CUSTOMER_ACRONYM, CUSTOMER_STREET, CUSTOMER_CITY,
  CUSTOMER_ZIPCODE, CUSTOMER_UID, CUSTOMER_EMAIL, CUSTOMER_DESCRIPTION, CUSTOMER_ACTIVE, COUNTRY_CODEISO2)
SELECT printf('C0000000-0000-4000-8000-%012d', i), 'K-' || i,
  CASE i % 4 WHEN 0 THEN 'Gasthof ' WHEN 1 THEN 'Tischlerei ' WHEN 2 THEN 'Kanzlei ' ELSE 'Bäckerei ' END ||
  'Huber-' || (i * 7919 % 10007),
  'Hauptstraße ' || i, CASE i % 3 WHEN 0 THEN 'Wien' WHEN 1 THEN 'Graz' ELSE 'Salzburg' END,
  printf('%04d', 1000 + i % 9000), printf('ATU%08d', i), 'kunde' || i || '@example.at',
  'Stammkunde seit ' || (2000 + i % 25), 1, 'AT' FROM n;
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 100000)
INSERT INTO DATA_EFFORT (EFFORT_ID, EFFORT_ACRONYM, EFFORT_PRICE_NET, EFFORT_PRICE_GROSS, EFFORT_PRICE_TAX,
  EFFORT_TOTAL_NET, EFFORT_TOTAL_GROSS_AS, EFFORT_TOTAL_TAX_AS, EFFORT_TOTAL_CALC_TYPE, EFFORT_QUANTITY,
  EFFORT_DATECREATED, EFFORT_DESCRIPTION, EFFORT_DESCRIPTION_VISIBILITY, TAXRATE_VALUE, CUSTOMER_ID)
SELECT printf('E0000000-0000-4000-8000-%012d', i), 'Leistung ' || (i * 7919 % 100003), 85.5, 102.6, 17.1,
  85.5 * (i % 7 + 1), 102.6 * (i % 7 + 1), 17.1 * (i % 7 + 1), 0, i % 7 + 1,
  datetime('2016-01-01', '+' || (i % 3650) || ' days'), 'Beschreibung der Leistung ' || i, 0, 20.0,
  printf('C0000000-0000-4000-8000-%012d', i % 10000 + 1) FROM n;
)SQL";

const char* EffortColumns =
    "EFFORT_ID, EFFORT_ACRONYM, EFFORT_PRICE_NET, EFFORT_PRICE_GROSS, EFFORT_PRICE_TAX, EFFORT_TOTAL_NET, "
    "EFFORT_TOTAL_GROSS_AS, EFFORT_TOTAL_TAX_AS, EFFORT_TOTAL_GROSS_PS, EFFORT_TOTAL_TAX_PS, EFFORT_TOTAL_CALC_TYPE, "
    "EFFORT_ORDERPOSITION, EFFORT_QUANTITY, EFFORT_DATECREATED, EFFORT_DATEBILLED, EFFORT_DESCRIPTION, "
    "EFFORT_DESCRIPTION_VISIBILITY, TAXRATE_VALUE, CUSTOMER_ID, INVOICE_ID, ARTICLE_ID, UNIT_ID";
const QStringList SearchColumns{"CUSTOMER_ACRONYM", "CUSTOMER_CITY",        "CUSTOMER_ZIPCODE",
                                "CUSTOMER_UID",     "CUSTOMER_DESCRIPTION", "CUSTOMER_EMAIL"};
const char* SearchText = "huber wien 2007";

Comparison load{"first load 100,000 efforts", 1.5};
Comparison sorting{"first sort by text, no case", 1.0};
Comparison firstSearch{"first three-word search", 1.0};
Comparison search{"repeated three-word search", 0.1};
Comparison apply{"write back 10,000 rows", 2.0};

// Peak memory of the load in the fresh process, and the size of the values it loaded.
double loadPeakMiB = 0;
double loadDataMiB = 0;

sqlite3* Db() {
    return TDatabase::GetInstance().Handle();
}

QString EffortSelect() {
    return QStringLiteral("SELECT %1 FROM DATA_EFFORT").arg(EffortColumns);
}

// Steps through a statement reading every column as the row set would, without keeping it.
// Adds the size of the values read to bytes when given.
qint64 StepAll(sqlite3_stmt* statement, qint64* bytes = nullptr) {
    qint64 sum = 0;
    qint64 size = 0;
    while (sqlite3_step(statement) == SQLITE_ROW) {
        for (int c = 0, n = sqlite3_column_count(statement); c < n; ++c) {
            switch (sqlite3_column_type(statement, c)) {
            case SQLITE_INTEGER:
                sum += sqlite3_column_int64(statement, c);
                size += 8;
                break;
            case SQLITE_FLOAT:
                sum += static_cast<qint64>(sqlite3_column_double(statement, c));
                size += 8;
                break;
            case SQLITE_TEXT:
                sum += sqlite3_column_bytes(statement, c) + *sqlite3_column_text(statement, c);
                size += sqlite3_column_bytes(statement, c);
                break;
            default:
                break;
            }
        }
    }
    if (bytes)
        *bytes += size;
    return sum;
}

qint64 RunQuery(const QString& sql, const QStringList& texts = {}, qint64* bytes = nullptr) {
    sqlite3_stmt* statement = nullptr;
    const QByteArray text = sql.toUtf8();
    sqlite3_prepare_v2(Db(), text.constData(), -1, &statement, nullptr);
    for (int i = 0; i < texts.size(); ++i) {
        const QByteArray value = texts[i].toUtf8();
        sqlite3_bind_text(statement, i + 1, value.constData(), -1, SQLITE_TRANSIENT);
    }
    const qint64 sum = StepAll(statement, bytes);
    sqlite3_finalize(statement);
    return sum;
}

void LoadEfforts(RowSet& rows) {
    RowSetProvider provider;
    provider.SelectSql = EffortSelect();
    QString error;
    if (!provider.Open(rows, &error))
        qFatal("%s", qPrintable(error));
}

// A value of /proc/self/status in KiB ("VmRSS", "VmHWM").
double StatusKiB(const char* key) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(line.indexOf(':') + 1).trimmed().split(' ').value(0).toDouble();
    return 0;
}

// In a fresh process: connects to the database (like for both), then loads the efforts into a
// row set ("own") or steps through the same statement ("reference"). Prints the seconds, the
// peak memory the work added (MiB) and the size of the values read (MiB).
int FirstLoadChild(const QString& kind, const QString& path) {
    TDatabase& database = TDatabase::GetInstance();
    database.SetDatabaseFilename(path);
    if (!TDatabase::Connect())
        return 2;
    const double before = StatusKiB("VmRSS");
    qint64 bytes = 0;
    double seconds;
    RowSet rows;
    if (kind == QLatin1String("own"))
        seconds = SecondsOf([&] { LoadEfforts(rows); });
    else
        seconds = SecondsOf([&] { benchmark::DoNotOptimize(RunQuery(EffortSelect(), {}, &bytes)); });
    std::printf("%.6f %.3f %.3f\n", seconds, (StatusKiB("VmHWM") - before) / 1024, bytes / 1048576.0);
    return 0;
}

void BM_Load(benchmark::State& state) {
    const QString path = TDatabase::GetInstance().GetCurrentFilename();
    ExecuteStatement(Db(), "PRAGMA wal_checkpoint(TRUNCATE)");
    for (auto _ : state) {
        const QList<double> own = RunFreshProcess("first-load", "own", path);
        const QList<double> reference = RunFreshProcess("first-load", "reference", path);
        state.SetIterationTime(own[0]);
        load.Own(own[0]);
        load.Reference(reference[0]);
        loadPeakMiB = own[1];
        loadDataMiB = reference[2];
    }
}

// The first sort of a freshly loaded list by a column, against SQLite sorting the same key.
void BM_Sort(benchmark::State& state) {
    for (auto _ : state) {
        RowSet rows;
        LoadEfforts(rows);
        const int field = rows.FieldIndex("EFFORT_ACRONYM");
        const double seconds = SecondsOf([&] {
            rows.AddIndex("Idx_2_ASC", field, false, true);
            rows.SetIndexName("Idx_2_ASC");
        });
        state.SetIterationTime(seconds);
        sorting.Own(seconds);
        sorting.Reference(SecondsOf([] {
            benchmark::DoNotOptimize(RunQuery("SELECT rowid FROM DATA_EFFORT ORDER BY EFFORT_ACRONYM COLLATE NOCASE"));
        }));
    }
}

void LoadCustomers(RowSet& rows) {
    RowSetProvider provider;
    provider.SelectSql = "SELECT * FROM DATA_CUSTOMER";
    QString error;
    if (!provider.Open(rows, &error))
        qFatal("%s", qPrintable(error));
}

// The first search after a load (the folded text is built then) and repeated searches on the
// same rows, both against the LIKE query a search box would otherwise run.
void BM_Search(benchmark::State& state) {
    QStringList clauses, patterns;
    for (const QString& word : WordSearch::Words(SearchText)) {
        QStringList columns;
        for (const QString& column : SearchColumns) {
            columns << column + " LIKE ?";
            patterns << "%" + word + "%";
        }
        clauses << "(" + columns.join(" OR ") + ")";
    }
    const QString like = "SELECT * FROM DATA_CUSTOMER WHERE " + clauses.join(" AND ");
    for (auto _ : state) {
        RowSet rows;
        LoadCustomers(rows);
        WordSearch words(rows, SearchColumns);
        const double first = SecondsOf([&] { rows.SetFilter(words.FilterFor(SearchText)); });
        const int found = rows.RecordCount();
        double again = 0;
        for (int round = 0; round < 5; ++round) {
            rows.ClearFilter();
            const double seconds = SecondsOf([&] { rows.SetFilter(words.FilterFor(SearchText)); });
            again = round == 0 ? seconds : std::min(again, seconds);
        }
        if (rows.RecordCount() != found)
            qFatal("repeated search found another result");
        const double reference = SecondsOf([&] { benchmark::DoNotOptimize(RunQuery(like, patterns)); });
        state.SetIterationTime(first);
        firstSearch.Own(first);
        firstSearch.Reference(reference);
        search.Own(again);
        search.Reference(reference);
    }
}

void BM_Apply(benchmark::State& state) {
    int round = 0;
    for (auto _ : state) {
        ++round;
        RowSet rows;
        RowSetProvider provider;
        provider.SelectSql = EffortSelect();
        provider.UpdateTable = "DATA_EFFORT";
        QString error;
        provider.Open(rows, &error);
        rows.FieldAt(0).key = true;

        // The same statements through the C API: one UPDATE of the text, the row found by its key
        // and the previous value of every column, in one transaction.
        std::vector<std::vector<QVariant>> previous;
        for (bool more = rows.MoveTo(50000); more && previous.size() < 10000; more = rows.Next())
            previous.push_back(rows.CurrentRow()->values.ToVector());
        QStringList conditions;
        for (const FieldDef& field : rows.Fields())
            conditions << field.name + " IS ?";
        const QByteArray sql = ("UPDATE DATA_EFFORT SET EFFORT_ACRONYM = ? WHERE " + conditions.join(" AND ")).toUtf8();
        const QString referenceText = QStringLiteral("Referenz %1").arg(round);
        apply.Reference(SecondsOf([&] {
            ExecuteStatement(Db(), "BEGIN");
            sqlite3_stmt* statement = nullptr;
            sqlite3_prepare_v2(Db(), sql.constData(), -1, &statement, nullptr);
            const QByteArray text = referenceText.toUtf8();
            for (const auto& values : previous) {
                sqlite3_bind_text(statement, 1, text.constData(), -1, SQLITE_TRANSIENT);
                for (std::size_t i = 0; i < values.size(); ++i) {
                    const QVariant& v = values[i];
                    const int index = static_cast<int>(i) + 2;
                    if (v.isNull() || !v.isValid())
                        sqlite3_bind_null(statement, index);
                    else if (v.typeId() == QMetaType::LongLong)
                        sqlite3_bind_int64(statement, index, v.toLongLong());
                    else if (v.typeId() == QMetaType::Double)
                        sqlite3_bind_double(statement, index, v.toDouble());
                    else {
                        const QByteArray t = v.toString().toUtf8();
                        sqlite3_bind_text(statement, index, t.constData(), -1, SQLITE_TRANSIENT);
                    }
                }
                if (sqlite3_step(statement) != SQLITE_DONE || sqlite3_changes(Db()) != 1)
                    qFatal("reference update failed");
                sqlite3_reset(statement);
            }
            sqlite3_finalize(statement);
            ExecuteStatement(Db(), "COMMIT");
        }));

        provider.Open(rows, &error); // the rows as they are now
        for (bool more = rows.MoveTo(50000); more && rows.ChangeCount() < 10000; more = rows.Next())
            rows.SetValue(1, QStringLiteral("Geändert %1").arg(round));
        rows.Post();
        RowSetProvider::ApplyResult result;
        const double seconds = SecondsOf([&] { result = provider.Apply(rows); });
        if (result.failed != 0 || result.applied != 10000)
            qFatal("write-back failed: %s", qPrintable(result.errors.value(0)));
        state.SetIterationTime(seconds);
        apply.Own(seconds);
    }
}
} // namespace

int main(int argc, char** argv) {
    KeepLocalTimeZone();
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() >= 4 && arguments[1] == QLatin1String("--first-load")) {
        TSetting::SetCommandLine({"bench", "-config", arguments[3] + ".ini"});
        return FirstLoadChild(arguments[2], arguments[3]);
    }
    QTemporaryDir dir;
    TSetting::SetCommandLine({"bench", "-config", dir.filePath("settings.ini")});
    TDatabase& database = TDatabase::GetInstance();
    database.SetDatabaseFilename(dir.filePath("BRIVANO.db3"));
    if (!database.CreateDatabase() || !TDatabase::Connect())
        return 2;
    QString error;
    if (!ExecuteBatch(Db(), Generate, {}, &error))
        qFatal("%s", qPrintable(error));

    // own: the row set; reference: the same work in SQLite through its C API.
    const int result =
        RunAndReport(&argc, argv, {{"Load", BM_Load}, {"Sort", BM_Sort}, {"Search", BM_Search}, {"Apply", BM_Apply}},
                     {&load, &sorting, &firstSearch, &search, &apply});
    std::printf("\npeak memory of the first load: %.1f MiB for %.1f MiB of values\n", loadPeakMiB, loadDataMiB);
    return result;
}
