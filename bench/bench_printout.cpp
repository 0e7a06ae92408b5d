// The PDF of a concluded 100-line invoice as a user meets it from a script: the whole process of
// `brivano-cli invoice pdf` (start, database, frozen document, band layout, file), against the
// whole process of a minimal Qt program writing the same texts with QPdfWriter (plain_pdf).
// Fresh processes, interleaved, medians; the limit is 1.5 times the minimal program.
#include "bench/BenchSupport.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace {
Comparison whole{"invoice pdf, 100 lines", 1.5};

QString ini;
QString invoiceId;
QString folder;

// A brivano-cli command that must succeed; its standard output.
QString Cli(const QStringList& words, const QByteArray& input = {}) {
    QProcess cli;
    cli.start(QStringLiteral(BRIVANO_CLI), QStringList{QStringLiteral("-config"), ini} + words);
    cli.write(input);
    cli.closeWriteChannel();
    if (!cli.waitForFinished(120000) || cli.exitCode() != 0)
        qFatal("brivano-cli %s: %s", qPrintable(words.join(' ')), cli.readAllStandardError().constData());
    return QString::fromUtf8(cli.readAllStandardOutput());
}

QString ValueOf(const QString& out, const QString& key) {
    for (const QString& line : out.split('\n'))
        if (line.startsWith(key + '='))
            return line.mid(key.size() + 1).trimmed();
    qFatal("no %s in %s", qPrintable(key), qPrintable(out));
}

// A database with a company, a customer and the concluded invoice of 100 lines.
void Prepare() {
    ini = folder + QStringLiteral("/settings.ini");
    const QString database = folder + QStringLiteral("/BRIVANO.db3");
    Cli({"settings", "set", "DatabaseFilename", database});
    Cli({"settings", "set", "StatusReportURL", "http://127.0.0.1:9/status"});
    Cli({"db", "create", database});
    Cli({"user", "add", "anna", "anna@example.at", "--role", "ADMIN"}, "Apfel-123\n");
    Cli({"taxrate", "add", "20", "--name", "Normal", "--default"});
    Cli({"company", "add", "Muster Handwerk e.U.", "--street", "Hauptstraße 1", "--zip", "1010", "--city", "Wien",
         "--country", "AT", "--uid", "ATU12345678"});
    Cli({"costcenter", "add", "Haupt", "--pattern", "RE{counter.4}"});
    const QString customer = ValueOf(Cli({"customer", "add", "Kunde GmbH", "--street", "Kundenplatz 5", "--zip", "8010",
                                          "--city", "Graz", "--country", "AT"}),
                                     "CUSTOMER_ID");
    invoiceId = ValueOf(Cli({"invoice", "new", "--customer", customer, "--date", "2026-12-14"}), "INVOICE_ID");
    for (int i = 1; i <= 100; ++i)
        Cli({"effort", "add", "--customer", customer, "--invoice", invoiceId, "--name",
             QStringLiteral("Leistung %1").arg(i), "--quantity", "2", "--unit", "HOURS", "--net", "95", "--tax", "20"});
    Cli({"invoice", "conclude", invoiceId});
}

void BM_InvoicePdf(benchmark::State& state) {
    const QString own = folder + QStringLiteral("/own.pdf");
    const QString plain = folder + QStringLiteral("/plain.pdf");
    for (auto _ : state) {
        const double program =
            WholeProcess(QStringLiteral(BRIVANO_CLI), {QStringLiteral("-config"), ini, QStringLiteral("invoice"),
                                                       QStringLiteral("pdf"), invoiceId, QStringLiteral("-o"), own});
        const double reference = WholeProcess(QStringLiteral(PLAIN_PDF), {plain});
        if (QFile(own).size() == 0 || QFile(plain).size() == 0)
            qFatal("a PDF is empty");
        state.SetIterationTime(program);
        whole.Own(program);
        whole.Reference(reference);
    }
}
} // namespace

int main(int argc, char** argv) {
    KeepLocalTimeZone();
    QCoreApplication application(argc, argv);
    QTemporaryDir dir;
    folder = dir.path();
    Prepare();
    return RunAndReport(&argc, argv, {{"InvoicePdf", BM_InvoicePdf, 9}}, {&whole});
}
