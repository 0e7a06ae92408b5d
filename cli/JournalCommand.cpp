#include "cli/CliSupport.h"

#include "journal/TJournal.h"

namespace {
int Usage(CliContext& context) {
    return Refuse(context, "Aufruf: brivano-cli [-config DATEI] journal list [--invoice ID] [--customer ID]");
}
} // namespace

int RunJournalCommand(CliContext& context) {
    const QStringList& words = context.words;
    if (words.size() < 2 || words[1] != QLatin1String("list"))
        return Usage(context);
    QString invoiceId, customerId;
    for (qsizetype i = 2; i < words.size(); ++i) {
        const QString& option = words[i];
        if ((option != QLatin1String("--invoice") && option != QLatin1String("--customer")) || i + 1 >= words.size() ||
            words[i + 1].trimmed().isEmpty())
            return Usage(context);
        (option == QLatin1String("--invoice") ? invoiceId : customerId) = words[++i].trimmed();
    }
    if (!ConnectDatabase(context))
        return ExitUsage;
    TJournal journal(nullptr, invoiceId, customerId);
    PrintTable(context, journal.ClientDataSet(),
               {"JOURNAL_DATE", "JOURNALGROUP_CODE", "JOURNALTYPE_CODE", "JOURNALTYPENAME_TEXT", "JOURNAL_NOTE",
                "CUSTOMER_ACRONYM", "INVOICE_OUTLINE", "AUTHENTICATION_ACRONYM", "INVOICE_ID", "CUSTOMER_ID"});
    return ExitOk;
}
