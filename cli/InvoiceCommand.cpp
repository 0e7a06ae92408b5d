#include "cli/CliSupport.h"

#include "invoicing/TInvoices.h"

namespace {
int InvoiceUsage(CliContext& context) {
    return Refuse(context, QStringLiteral("Aufruf: brivano-cli [-config DATEI] invoice list [--state MASKE]"));
}

int ListInvoices(CliContext& context) {
    CliArguments arguments;
    if (!ParseArguments(context.words, 2, {"--state"}, {}, &arguments) || !arguments.positional.isEmpty())
        return InvoiceUsage(context);
    bool ok = true;
    const int mask = arguments.values.contains("--state") ? arguments.values.value("--state").toInt(&ok) : 127;
    if (!ok || mask <= 0 || mask > 127)
        return Refuse(context, QStringLiteral("Die Statusmaske muss eine Zahl von 1 bis 127 sein (Summe der "
                                              "Statuswerte 1, 2, 4, 8, 16, 32, 64)."));
    if (!ConnectDatabase(context))
        return ExitUsage;
    // Every invoice the mask lets through, those of inactive customers too.
    TInvoices invoices(nullptr, QString(), true);
    invoices.SetShowInactive(true);
    invoices.SetStateMask(mask);
    PrintTable(context, invoices.ClientDataSet(),
               {"INVOICE_ID", "INVOICE_ACRONYM", "INVOICE_NUMBER", "INVOICE_DATE", "CUSTOMER_ID", "CUSTOMER_ACRONYM",
                "INVOICESTATE_ID", "INVOICESTATE_ACRONYM", "EFFORTS_COUNTER", "EFFORTS_TOTAL_NET",
                "EFFORTS_TOTAL_GROSS", "INVOICE_DATEPAYMENT", "ANNULATED_INVOICE_ID", "ANNULATION_INVOICE_ID"});
    return ExitOk;
}
} // namespace

int RunInvoiceCommand(CliContext& context) {
    if (context.words.value(1) == QLatin1String("list"))
        return ListInvoices(context);
    return InvoiceUsage(context);
}
