// The lists of the command line as a script meets them: the whole process of `brivano-cli effort
// list` (100,000 efforts) and `brivano-cli invoice list` (20,000 invoices), against the sqlite3
// shell running the same statement with the same parameters and writing its rows as text, both
// into nothing. Fresh processes, interleaved, medians; the limit is 1.5 times the shell.
#include "bench/BenchSupport.h"
#include "bench/Fixtures.h"
#include "efforts/TEfforts.h"
#include "invoicing/TInvoices.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {
// With medians of 0.28 s for the program and 0.20 s for the shell the ratio is 1.4 and the limit
// holds; 0.32 s gives 1.6 and is reported as missed.
Comparison efforts{"effort list, 100,000", 1.5};
Comparison invoices{"invoice list, 20,000", 1.5};
Comparison million{"effort list, 1,000,000", 1.5};
// The peak resident memory of the listing against the effort table's size on disk.
Comparison millionMemory{"1,000,000: peak MiB / table", 2.0, 1};

// main fills these before RunAndReport starts; the benchmarks are plain function pointers without
// captures and read their paths from here.
QString ini, database, effortScript, invoiceScript;
QString millionIni, millionDatabase, millionScript;
double millionTable = 0; // MiB

// The lists as the command line makes them, not opened: their statement and what they bind.
class EffortList : public ListProbe<TEfforts> {
public:
    EffortList()
        : ListProbe(nullptr, QString(), QString(), true, true, -1, true) {
        // Set during construction, so it is in place before Parameters() runs BeforeOpen and
        // collects what the statement binds.
        PresetShowInactive(true);
    }
};

class InvoiceList : public ListProbe<TInvoices> {
public:
    InvoiceList()
        : ListProbe(nullptr, QString(), true) {
        SetShowInactive(true);
        SetStateMask(255);
    }
};

// The sqlite3 shell's input: the parameters, tab-separated rows under a header, the statement.
QString ShellScript(const QString& name, const QString& sql, const QMap<QString, QVariant>& parameters,
                    const QString& beside = database) {
    // Creates the shell's parameter table, from which the statement's named parameters are bound.
    QString script = QStringLiteral(".param init\n");
    for (auto it = parameters.cbegin(); it != parameters.cend(); ++it) {
        const QVariant& value = it.value();
        // The shell evaluates each value as an SQL expression: integers stay bare and keep their
        // type, other values become text literals with single quotes doubled, so O'Neil is written
        // as 'O''Neil'.
        const QString literal = value.isNull() ? QStringLiteral("NULL")
                                : value.typeId() == QMetaType::Int || value.typeId() == QMetaType::LongLong
                                    ? value.toString()
                                    : QLatin1Char('\'') + value.toString().replace('\'', "''") + QLatin1Char('\'');
        // The double quotes keep a value with spaces as one argument of the dot command. Both
        // texts go in with one arg call, so a "%1" inside a value is not taken for a placeholder.
        script += QStringLiteral(".param set :%1 \"%2\"\n").arg(it.key(), literal);
    }
    script += QStringLiteral(".mode tabs\n.headers on\n") + sql + QStringLiteral(";\n");
    // The script lies in the database's temporary folder and disappears with it. The default for
    // beside is read at each call, so database must be set first.
    const QString path = QFileInfo(beside).absolutePath() + QLatin1Char('/') + name;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(script.toUtf8()) < 0)
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

// Each iteration runs both sides once, one after the other, so a slow phase of the machine tends
// to touch both. It uses the smaller database's ini and file.
void Compare(benchmark::State& state, Comparison& comparison, const QStringList& words, const QString& script) {
    for (auto _ : state) {
        const double own =
            WholeProcess(QStringLiteral(BRIVANO_CLI), QStringList{QStringLiteral("-config"), ini} + words);
        // With -bail a failing statement ends the shell with an error code, which WholeProcess
        // turns into an abort, so a broken script cannot pass as a fast reference.
        const double shell = WholeProcess(QStringLiteral("sqlite3"),
                                          {QStringLiteral("-batch"), QStringLiteral("-bail"), database}, {}, script);
        state.SetIterationTime(own);
        comparison.Own(own);
        comparison.Reference(shell);
    }
}

void BM_EffortList(benchmark::State& state) {
    Compare(state, efforts, {QStringLiteral("effort"), QStringLiteral("list")}, effortScript);
}

// The peak resident memory in MiB of a whole process, as /usr/bin/time reports it.
double PeakMiB(const QStringList& command) {
    QTemporaryDir dir;
    // The figure goes through a file because WholeProcess discards standard output.
    const QString report = dir.filePath(QStringLiteral("time.txt"));
    WholeProcess(QStringLiteral("/usr/bin/time"),
                 QStringList{QStringLiteral("-f"), QStringLiteral("%M"), QStringLiteral("-o"), report} + command);
    QFile file(report);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("no memory report");
    // %M is in KiB, so 204800 becomes 200 MiB. Trimming removes the final newline, without which
    // the last piece would be empty and read as 0.
    return file.readAll().trimmed().split('\n').last().toDouble() / 1024;
}

void BM_MillionEfforts(benchmark::State& state) {
    const QStringList words{QStringLiteral("-config"), millionIni, QStringLiteral("effort"), QStringLiteral("list")};
    for (auto _ : state) {
        const double own = WholeProcess(QStringLiteral(BRIVANO_CLI), words);
        const double shell =
            WholeProcess(QStringLiteral("sqlite3"),
                         {QStringLiteral("-batch"), QStringLiteral("-bail"), millionDatabase}, {}, millionScript);
        state.SetIterationTime(own);
        million.Own(own);
        million.Reference(shell);
    }
    // Memory is taken in one extra run after the timed rounds, so the wrapper is not part of their
    // times; the median of a single value is that value.
    millionMemory.Own(PeakMiB(QStringList{QStringLiteral(BRIVANO_CLI)} + words));
    millionMemory.Reference(millionTable);
}

void BM_InvoiceList(benchmark::State& state) {
    Compare(state, invoices, {QStringLiteral("invoice"), QStringLiteral("list")}, invoiceScript);
}
} // namespace

int main(int argc, char** argv) {
    KeepLocalTimeZone();
    QCoreApplication application(argc, argv);
    // Must outlive RunAndReport, since its destructor deletes the database, settings and scripts
    // the child processes use.
    QTemporaryDir dir;
    MakeFilledDatabase(dir, QString::fromUtf8(InvoicesFixture));
    ini = dir.filePath(QStringLiteral("BRIVANO.db3.ini"));
    database = dir.filePath(QStringLiteral("BRIVANO.db3"));
    // Follows MakeFilledDatabase because that call selects this database's ini for the settings;
    // the second database needs it again for the same reason.
    TSettingSystem::GetInstance().SetStatusReportURL(QStringLiteral("http://127.0.0.1:9/status"));
    {
        EffortList effortList;
        effortScript =
            ShellScript(QStringLiteral("efforts.sql"), effortList.Provider().SelectSql, effortList.Parameters());
        InvoiceList invoiceList;
        invoiceScript =
            ShellScript(QStringLiteral("invoices.sql"), invoiceList.Provider().SelectSql, invoiceList.Parameters());
    }
    // The same data with ten times the efforts.
    QTemporaryDir big;
    // The replacement matches literally, so this text must stay identical to the bound in the
    // fixture; otherwise the data keeps its smaller size.
    MakeFilledDatabase(big, QString::fromUtf8(InvoicesFixture)
                                .replace(QStringLiteral("WHERE i < 100000)"), QStringLiteral("WHERE i < 1000000)")));
    millionIni = big.filePath(QStringLiteral("BRIVANO.db3.ini"));
    millionDatabase = big.filePath(QStringLiteral("BRIVANO.db3"));
    TSettingSystem::GetInstance().SetStatusReportURL(QStringLiteral("http://127.0.0.1:9/status"));
    {
        EffortList effortList;
        // The folder is passed explicitly, as the default would overwrite the first efforts.sql.
        millionScript = ShellScript(QStringLiteral("efforts.sql"), effortList.Provider().SelectSql,
                                    effortList.Parameters(), millionDatabase);
        TDatabase::GetInstance().SetDatabaseFilename(millionDatabase);
        if (!TDatabase::Connect())
            qFatal("no connection");
        // dbstat gives one row per page, and indexes appear under their own names, so this sums
        // the table's pages alone: 209715200 bytes give 200 MiB. SQLite must be built with dbstat.
        millionTable = QueryValue(TDatabase::GetInstance().Handle(),
                                  QStringLiteral("SELECT SUM(pgsize) FROM dbstat WHERE name = 'DATA_EFFORT'"))
                           .toDouble() /
                       (1024 * 1024);
        // Closes this process's connection before the measured processes open the file.
        TDatabase::GetInstance().Disconnect();
    }
    // Odd round counts make the median a measured time: of seven sorted values, index 7 / 2 = 3,
    // the fourth.
    return RunAndReport(&argc, argv,
                        {{"EffortList", BM_EffortList, 7},
                         {"InvoiceList", BM_InvoiceList, 7},
                         {"MillionEfforts", BM_MillionEfforts, 3}},
                        {&efforts, &invoices, &million, &millionMemory});
}
