#pragma once

#include "core/Clock.h"
#include "data/RowSet.h"
#include "data/RowSetProvider.h"
#include "database/ScriptRunner.h"
#include "database/TDatabase.h"
#include "settings/TSetting.h"

#include <QCoreApplication>
#include <QMap>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <sqlite3.h>
#include <vector>

// Before the application object: without a display server the offscreen platform stands in. The
// process is prepared as the programs prepare theirs.
inline void UseOffscreenWithoutDisplay() {
    KeepLocalTimeZone();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

// Wall-clock seconds of a callable.
template <typename F> double SecondsOf(F&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Runs this benchmark program again as a fresh process, so that a figure is what a user meets on
// the first use in a process: `program --<mode> KIND DATABASE -config DATABASE.ini`. Returns the
// numbers the child printed on one line; a failed child ends the benchmark.
inline QList<double> RunFreshProcess(const QString& mode, const QString& kind, const QString& database) {
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(
        QCoreApplication::applicationFilePath(),
        {QStringLiteral("--") + mode, kind, database, QStringLiteral("-config"), database + QStringLiteral(".ini")});
    if (!child.waitForFinished(120000) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
        qFatal("%s child %s failed", qPrintable(mode), qPrintable(kind));
    QList<double> figures;
    for (const QByteArray& word : child.readAllStandardOutput().trimmed().split(' '))
        figures << word.toDouble();
    return figures;
}

// Starts a program and waits until it ends by itself: its wall-clock seconds from the start, the
// figure a user meets. Its standard output goes to nothing unless asked for; the environment may
// add variables. A failure ends the benchmark.
inline double WholeProcess(const QString& program, const QStringList& arguments,
                           const QMap<QString, QString>& environment = {}, const QString& inputFile = {}) {
    QProcess child;
    QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
    for (auto it = environment.cbegin(); it != environment.cend(); ++it)
        variables.insert(it.key(), it.value());
    child.setProcessEnvironment(variables);
    child.setStandardOutputFile(QProcess::nullDevice());
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    if (!inputFile.isEmpty())
        child.setStandardInputFile(inputFile);
    const auto start = std::chrono::steady_clock::now();
    child.start(program, arguments);
    if (!child.waitForFinished(300000) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
        qFatal("%s %s failed", qPrintable(program), qPrintable(arguments.join(' ')));
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The folder of the project's sources, for fixtures.
inline QString SourceDir() {
    return QStringLiteral(BRIVANO_SOURCE_DIR);
}

// The times of a measurement and of the reference it is held against, round by round; their
// medians are printed side by side. Memory figures print as they are given (scale 1).
struct Comparison {
    const char* name;
    double limit;        // the largest allowed ratio own / reference
    double scale = 1000; // printed value per unit given (seconds as milliseconds)
    std::vector<double> owns = {};
    std::vector<double> references = {};

    void Own(double value) { owns.push_back(value); }
    void Reference(double value) { references.push_back(value); }
    static double Median(std::vector<double> values) {
        if (values.empty())
            return 0;
        std::sort(values.begin(), values.end());
        const std::size_t middle = values.size() / 2;
        return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
    }
    double OwnMedian() const { return Median(owns); }
    double ReferenceMedian() const { return Median(references); }
    double Ratio() const { return ReferenceMedian() > 0 ? OwnMedian() / ReferenceMedian() : 0; }
    bool Holds() const { return Ratio() <= limit; }
};

// Prints every comparison; the exit code says whether all held.
inline int Report(const std::vector<Comparison*>& comparisons) {
    std::printf("\n%-28s %12s %12s %8s %8s\n", "measurement", "own [ms]", "reference", "ratio", "limit");
    bool all = true;
    for (const Comparison* c : comparisons) {
        std::printf("%-28s %12.3f %12.3f %8.3f %8.3f %s\n", c->name, c->OwnMedian() * c->scale,
                    c->ReferenceMedian() * c->scale, c->Ratio(), c->limit, c->Holds() ? "ok" : "MISSED");
        all = all && c->Holds();
    }
    return all ? 0 : 1;
}

// The reference of a list's first load: its statement with the same named parameters, stepped
// through the C API, each result column that keeps one of the fields (the first of each name;
// "NAME::TYPE" counts as NAME) read as it is stored. Returns the seconds; counts the rows.
inline double StepStatement(sqlite3* db, const QString& sql, const QMap<QString, QVariant>& parameters,
                            const QStringList& fields, int* rowCount) {
    qint64 sum = 0;
    int rows = 0;
    const double seconds = SecondsOf([&] {
        sqlite3_stmt* statement = nullptr;
        const QByteArray text = sql.toUtf8();
        if (sqlite3_prepare_v2(db, text.constData(), -1, &statement, nullptr) != SQLITE_OK)
            qFatal("%s", sqlite3_errmsg(db));
        for (int i = 1; i <= sqlite3_bind_parameter_count(statement); ++i)
            BindValue(statement, i, parameters.value(QString::fromUtf8(sqlite3_bind_parameter_name(statement, i) + 1)));
        std::vector<int> columns;
        QStringList seen;
        for (int c = 0, n = sqlite3_column_count(statement); c < n; ++c) {
            const QString name =
                QString::fromUtf8(sqlite3_column_name(statement, c)).section(QStringLiteral("::"), 0, 0);
            if (fields.contains(name, Qt::CaseInsensitive) && !seen.contains(name, Qt::CaseInsensitive)) {
                seen << name;
                columns.push_back(c);
            }
        }
        while (sqlite3_step(statement) == SQLITE_ROW) {
            ++rows;
            for (int c : columns) {
                switch (sqlite3_column_type(statement, c)) {
                case SQLITE_INTEGER:
                    sum += sqlite3_column_int64(statement, c);
                    break;
                case SQLITE_TEXT:
                    sum += sqlite3_column_bytes(statement, c) + *sqlite3_column_text(statement, c);
                    break;
                default:
                    break;
                }
            }
        }
        sqlite3_finalize(statement);
    });
    benchmark::DoNotOptimize(sum);
    *rowCount = rows;
    return seconds;
}

// Whether this run is a child started by RunFreshProcess with that mode; its settings then come
// from the database's ini file, and kind and database are filled.
inline bool IsFreshProcessChild(const QString& mode, QString* kind, QString* database) {
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 4 || arguments[1] != QStringLiteral("--") + mode)
        return false;
    *kind = arguments[2];
    *database = arguments[3];
    TSetting::SetCommandLine({"bench", "-config", *database + ".ini"});
    return true;
}

// A new database "BRIVANO.db3" in the folder (settings beside it), filled by the script with the
// foreign keys off, checkpointed and left disconnected as the current database.
inline void MakeFilledDatabase(const QTemporaryDir& dir, const QString& script) {
    TSetting::SetCommandLine({"bench", "-config", dir.filePath("BRIVANO.db3.ini")});
    TDatabase& database = TDatabase::GetInstance();
    database.SetDatabaseFilename(dir.filePath("BRIVANO.db3"));
    if (!database.CreateDatabase() || !TDatabase::Connect())
        qFatal("no database");
    QString error;
    if (!ExecuteBatch(database.Handle(), "PRAGMA foreign_keys = OFF;" + script, {}, &error))
        qFatal("%s", qPrintable(error));
    ExecuteStatement(database.Handle(), "PRAGMA foreign_keys = ON; PRAGMA wal_checkpoint(TRUNCATE)");
    database.Disconnect();
}

// A list made without opening, which hands out what it would bind: the reference of a list's
// benchmark runs the list's statement with these.
template <class List> class ListProbe : public List {
public:
    using List::List;
    QMap<QString, QVariant> Parameters() {
        this->BeforeOpen(this->ClientDataSet(), this->Provider());
        return this->Provider().Params;
    }
};

// The fields a statement fills (the calculated ones are the program's own work).
inline QStringList StoredFields(const RowSet& rows) {
    QStringList fields;
    for (const FieldDef& field : rows.Fields())
        if (!field.calculated)
            fields << field.name;
    return fields;
}

// The child of a first-open comparison for a list: "own" times making the list as the program
// does; the reference steps the list's statement with the same parameters and fields. Probe: a
// subclass of the list made without opening, whose Parameters() hands out what it would bind;
// only the reference makes one, so that the program side meets the module first in the timer.
template <class Probe, class Make> int FirstOpenChild(const QString& kind, const QString& path, Make make) {
    QString sql;
    QStringList fields;
    QMap<QString, QVariant> parameters;
    TDatabase& database = TDatabase::GetInstance();
    database.SetDatabaseFilename(path);
    if (kind != QLatin1String("own")) {
        Probe probe;
        sql = probe.Provider().SelectSql;
        fields = StoredFields(probe.ClientDataSet());
        parameters = probe.Parameters();
    }
    if (!TDatabase::Connect())
        return 2;
    int rows = 0;
    double seconds = 0;
    if (kind == QLatin1String("own")) {
        decltype(make()) list;
        seconds = SecondsOf([&] {
            list = make();
            rows = list->RecordCount();
        });
    } else {
        seconds = StepStatement(database.Handle(), sql, parameters, fields, &rows);
    }
    std::printf("%.6f %d\n", seconds, rows);
    return 0;
}

// One measurement of a benchmark program and how many rounds it runs.
struct Measurement {
    const char* name;
    void (*run)(benchmark::State&);
    int rounds = 5;
};

// Runs the measurements (manual time, milliseconds), then prints the comparisons; the exit code
// says whether all held.
inline int RunAndReport(int* argc, char** argv, const std::vector<Measurement>& measurements,
                        const std::vector<Comparison*>& comparisons) {
    for (const Measurement& measurement : measurements)
        benchmark::RegisterBenchmark(measurement.name, measurement.run)
            ->UseManualTime()
            ->Iterations(measurement.rounds)
            ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return Report(comparisons);
}

// Feeds commands to the sqlite3 shell on a database file; a failure ends the benchmark.
inline void RunSqliteShell(const QString& database, const QString& commands) {
    QProcess shell;
    shell.start("sqlite3", {"-batch", "-bail", database});
    shell.write(commands.toUtf8());
    shell.closeWriteChannel();
    shell.waitForFinished(-1);
    if (shell.exitCode() != 0)
        qFatal("sqlite3: %s", shell.readAllStandardError().constData());
}

// One round of a first-open comparison: the program ("own") and the reference, each in a fresh
// process on the current database; both must see the expected number of rows.
inline void CompareFirstOpen(benchmark::State& state, Comparison& comparison, int expectedRows) {
    const QString path = TDatabase::GetInstance().GetCurrentFilename();
    const QList<double> own = RunFreshProcess("first-open", "own", path);
    const QList<double> reference = RunFreshProcess("first-open", "reference", path);
    if (own.value(1) != expectedRows || reference.value(1) != expectedRows)
        qFatal("expected %d rows on both sides, got %.0f and %.0f", expectedRows, own.value(1), reference.value(1));
    state.SetIterationTime(own[0]);
    comparison.Own(own[0]);
    comparison.Reference(reference[0]);
}

// Settings of a benchmark run in the folder; no report server is asked (a closed port answers
// at once).
inline void UseBenchSettings(const QTemporaryDir& dir) {
    TSetting::SetCommandLine({"bench", "-config", dir.filePath("settings.ini")});
    TSettingSystem::GetInstance().SetStatusReportURL("http://127.0.0.1:9/status");
}
