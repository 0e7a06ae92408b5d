#include "cli/CliContext.h"

#include "database/TDatabase.h"
#include "journal/TJournal.h"

namespace {
int Usage(CliContext& context) {
    context.err << "Aufruf: brivano-cli [-config DATEI] journal list [--invoice ID] [--customer ID]" << Qt::endl;
    return ExitUsage;
}

// A value for one tab-separated cell: tabs and line breaks would split it.
QString Cell(const QString& value) {
    QString cell = value;
    cell.replace(QLatin1String("\r\n"), QLatin1String(" "));
    for (QChar& c : cell)
        if (c == u'\t' || c == u'\n' || c == u'\r')
            c = u' ';
    return cell;
}

int List(CliContext& context, const QString& invoiceId, const QString& customerId) {
    TDatabase::GetInstance().SetNewerDatabaseHandler([] { std::exit(ExitUsage); });
    if (!TDatabase::Connect()) {
        context.err << "Die Datenbank konnte nicht geöffnet werden." << Qt::endl;
        return ExitUsage;
    }
    TJournal journal(nullptr, invoiceId, customerId);
    RowSet& rows = journal.ClientDataSet();
    const QStringList columns{"JOURNAL_DATE", "JOURNALGROUP_CODE", "JOURNALTYPE_CODE", "JOURNALTYPENAME_TEXT",
                              "JOURNAL_NOTE", "CUSTOMER_ACRONYM",  "INVOICE_OUTLINE",  "AUTHENTICATION_ACRONYM",
                              "INVOICE_ID",   "CUSTOMER_ID"};
    context.out << columns.join(u'\t') << '\n';
    for (bool more = rows.First(); more; more = rows.Next()) {
        QStringList cells;
        for (const QString& column : columns)
            cells << Cell(rows.AsString(column));
        context.out << cells.join(u'\t') << '\n';
    }
    context.out.flush();
    return ExitOk;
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
    return List(context, invoiceId, customerId);
}
