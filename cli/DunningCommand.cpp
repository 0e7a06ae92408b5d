#include "cli/CliSupport.h"
#include "cli/CliUser.h"

#include "database/TDatabase.h"
#include "invoicing/Dunning.h"
#include "output/InvoicePrintout.h"

#include <QDate>

namespace {
int Usage(CliContext& context) {
    return Refuse(context,
                  QStringLiteral("Aufruf: brivano-cli [-config DATEI] dunning run --date JJJJ-MM-TT "
                                 "[--dry-run] [-o DATEI.pdf] [--user NAME] | dunning settings [--days-first N] "
                                 "[--days-next N] [--fee1 BETRAG] [--fee2 BETRAG] [--fee3 BETRAG] "
                                 "[--interest yes|no]"));
}

// Shows the settings of the run, after changing those given.
int DunningSettings(CliContext& context) {
    CliArguments arguments;
    if (!ParseArguments(context.words, 2, {"--days-first", "--days-next", "--fee1", "--fee2", "--fee3", "--interest"},
                        {}, &arguments) ||
        !arguments.positional.isEmpty())
        return Usage(context);
    if (!ConnectDatabase(context))
        return ExitUsage;
    sqlite3* db = TDatabase::GetInstance().Handle();
    Dunning::Settings settings = Dunning::ReadSettings(db);
    bool ok = true;
    for (const auto& [option, days] : {std::pair<const char*, int*>{"--days-first", &settings.daysFirst},
                                       std::pair<const char*, int*>{"--days-next", &settings.daysNext}})
        if (arguments.values.contains(option)) {
            *days = arguments.values.value(option).toInt(&ok);
            if (!ok || *days < (QLatin1String(option) == QLatin1String("--days-next") ? 1 : 0) || *days > 3650)
                return Refuse(context, QStringLiteral("%1 erwartet eine Zahl von Tagen: %2")
                                           .arg(QString::fromLatin1(option), arguments.values.value(option)));
        }
    for (int level = 1; level <= 3; ++level) {
        const QString option = QStringLiteral("--fee%1").arg(level);
        if (!arguments.values.contains(option))
            continue;
        qint64 fee = 0;
        if (!ParseDecimal(arguments.values.value(option), &fee) || fee < 0)
            return Refuse(context, QStringLiteral("%1 erwartet einen Betrag (Dezimalpunkt): %2")
                                       .arg(option, arguments.values.value(option)));
        settings.fees[level - 1] = Currency::FromTenThousandths(fee);
    }
    if (arguments.values.contains("--interest")) {
        const QString value = arguments.values.value("--interest");
        if (value != QLatin1String("yes") && value != QLatin1String("no"))
            return Refuse(context, QStringLiteral("--interest erwartet yes oder no: %1").arg(value));
        settings.interest = value == QLatin1String("yes");
    }
    QString error;
    if (!arguments.values.isEmpty() && !Dunning::WriteSettings(db, settings, &error))
        return Refuse(context, error);
    context.out << "DAYS_FIRST=" << settings.daysFirst << "\nDAYS_NEXT=" << settings.daysNext << '\n';
    for (int level = 1; level <= 3; ++level)
        context.out << "FEE_" << level << '=' << MoneyText(settings.fees[level - 1]) << '\n';
    context.out << "INTEREST=" << (settings.interest ? "yes" : "no") << Qt::endl;
    return ExitOk;
}
} // namespace

int RunDunningCommand(CliContext& context) {
    if (context.words.value(1) == QLatin1String("settings"))
        return DunningSettings(context);
    CliArguments arguments;
    if (context.words.value(1) != QLatin1String("run") ||
        !ParseArguments(WithOutputOption(context.words), 2, {"--date", "--output", "--user"}, {"--dry-run"},
                        &arguments) ||
        !arguments.positional.isEmpty() || !arguments.values.contains("--date"))
        return Usage(context);
    const QDate day = QDate::fromString(arguments.values.value("--date"), QStringLiteral("yyyy-MM-dd"));
    if (!day.isValid())
        return Refuse(context, QStringLiteral("Kein Datum (JJJJ-MM-TT): %1").arg(arguments.values.value("--date")));
    const bool dryRun = arguments.switches.contains("--dry-run");
    if (!ConnectDatabase(context))
        return ExitUsage;
    sqlite3* db = TDatabase::GetInstance().Handle();
    QString error;
    if (!dryRun) {
        // The journal entries are made by --user NAME, else by the first active administrator.
        const QString userName = arguments.values.value("--user");
        if (!ActAsCliUser(userName, &error))
            return Refuse(context, error);
    }
    const std::vector<Dunning::Proposal> proposals = Dunning::Propose(db, day);
    context.out << "INVOICE_NUMBER\tCUSTOMER_ACRONYM\tLEVEL\tFEE\tINTEREST\tFLAT_FEE\tOPEN\tTOTAL\n";
    for (const Dunning::Proposal& p : proposals)
        context.out << QStringList{p.number,
                                   QString(p.customer).replace(u'\t', u' '),
                                   QString::number(p.level),
                                   MoneyText(p.fee),
                                   MoneyText(p.interest),
                                   MoneyText(p.flatFee),
                                   MoneyText(p.open),
                                   MoneyText(p.total)}
                           .join(u'\t')
                    << '\n';
    context.out.flush();
    if (dryRun || proposals.empty())
        return ExitOk;
    QStringList report;
    if (!Dunning::Record(db, proposals, day, &report, &error))
        return Refuse(context, error);
    for (const QString& line : report)
        context.err << line << Qt::endl;
    if (arguments.values.contains("--output")) {
        std::vector<std::pair<QString, int>> letters;
        for (const Dunning::Proposal& p : proposals)
            letters.emplace_back(p.invoiceId, p.level);
        if (!InvoicePrintout::WriteReminders(letters, arguments.values.value("--output"), &error))
            return Refuse(
                context,
                QStringLiteral("Die Mahnungen sind erfasst, aber die Datei wurde nicht geschrieben: %1").arg(error));
    }
    return ExitOk;
}
