#pragma once

#include <QCoreApplication>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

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

// The folder of the project's sources, for fixtures.
inline QString SourceDir() {
    return QStringLiteral(BRIVANO_SOURCE_DIR);
}

// Best times of a measurement and of the reference it is held against, printed side by side.
struct Comparison {
    const char* name;
    double limit; // the largest allowed ratio own / reference
    double own = 0;
    double reference = 0;

    void Own(double seconds) { own = own == 0 ? seconds : std::min(own, seconds); }
    void Reference(double seconds) { reference = reference == 0 ? seconds : std::min(reference, seconds); }
    double Ratio() const { return reference > 0 ? own / reference : 0; }
    bool Holds() const { return Ratio() <= limit; }
};

// Prints every comparison; the exit code says whether all held.
inline int Report(const std::vector<Comparison*>& comparisons) {
    std::printf("\n%-28s %12s %12s %8s %8s\n", "measurement", "own [ms]", "reference", "ratio", "limit");
    bool all = true;
    for (const Comparison* c : comparisons) {
        std::printf("%-28s %12.3f %12.3f %8.3f %8.3f %s\n", c->name, c->own * 1000, c->reference * 1000, c->Ratio(),
                    c->limit, c->Holds() ? "ok" : "MISSED");
        all = all && c->Holds();
    }
    return all ? 0 : 1;
}
