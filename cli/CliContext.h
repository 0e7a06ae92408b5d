#pragma once

#include <QStringList>
#include <QTextStream>

struct ImportTarget;

// What a command of the command-line tool works with: its words (the program name and any
// "-config FILE" removed) and the two output streams.
struct CliContext {
    QStringList words;
    QTextStream& out;
    QTextStream& err;
};

// Exit codes of the tool.
enum CliExit { ExitOk = 0, ExitFailure = 1, ExitUsage = 2 };

int RunSettingsCommand(CliContext& context);
int RunDatabaseCommand(CliContext& context);
int RunUserCommand(CliContext& context);
int RunJournalCommand(CliContext& context);
int RunTaxrateCommand(CliContext& context);
int RunCountryCommand(CliContext& context);
int RunCompanyCommand(CliContext& context);
int RunAccountCommand(CliContext& context);
int RunCustomerCommand(CliContext& context);
int RunEffortCommand(CliContext& context);
int RunInvoiceCommand(CliContext& context);
int RunPaymentCommand(CliContext& context);
int RunDunningCommand(CliContext& context);
int RunBankCommand(CliContext& context);
int RunExportCommand(CliContext& context);
int RunReportCommand(CliContext& context);
int RunCostcenterCommand(CliContext& context);
int RunOfferCommand(CliContext& context);
int RunRecurringCommand(CliContext& context);
// "update check", "update download", "update sign": the online update.
int RunUpdateCommand(CliContext& context);
// "pattern expand": needs no database.
int RunPatternCommand(CliContext& context);
// "customer import FILE [--mapping FILE] [--skip-first-line]".
int RunCustomerImport(CliContext& context);
// "NOUN import FILE [--mapping FILE] [--skip-first-line]" into the target's table, connected.
int RunImport(CliContext& context, const ImportTarget& target, const QString& noun);
// "article list", "article add", "article import".
int RunArticleCommand(CliContext& context);
