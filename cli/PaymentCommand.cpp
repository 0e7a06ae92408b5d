/*
 * Lists and deletes payments, and shows or changes the default Skonto terms. RunPaymentCommand
 * picks the handler by the second command word and passes its return value back as the exit code.
 * The three handlers check their words first and connect afterwards, so a malformed call gets the
 * usage line without a connection being made. They reach the data through the one TDatabase
 * instance, which ConnectDatabase must have connected before Handle() is used.
 */
#include "cli/CliSupport.h"
#include "cli/CliUser.h"

#include "data/TSettingDB.h"
#include "database/TDatabase.h"
#include "invoicing/Payments.h"

namespace {
int Usage(CliContext& context) {
    return Refuse(context, QStringLiteral("Aufruf: brivano-cli [-config DATEI] payment list [--invoice ID] | "
                                          "payment delete ZAHLUNG [--user NAME] | payment terms [--skonto "
                                          "PROZENT:TAGE|none]"));
}

int ListPayments(CliContext& context) {
    CliArguments arguments;
    if (!ParseArguments(context.words, 2, {"--invoice"}, {}, &arguments) || !arguments.positional.isEmpty())
        return Usage(context);
    if (!ConnectDatabase(context))
        return ExitUsage;
    // Without --invoice the value is empty: the existence check is skipped and the empty text goes
    // on to Payments::List.
    const QString invoice = arguments.values.value("--invoice").toUpper();
    if (!invoice.isEmpty() && !RowExists("SELECT 1 FROM DATA_INVOICE WHERE INVOICE_ID = :VALUE", invoice))
        return Refuse(context, QStringLiteral("Rechnung nicht gefunden: %1").arg(invoice));
    context.out << "PAYMENT_ID\tINVOICE_ID\tINVOICE_NUMBER\tPAYMENT_DATE\tPAYMENT_AMOUNT\tPAYMENT_METHOD\t"
                   "PAYMENT_REFERENCE\tPAYMENT_NOTE\tPAYMENT_DISCOUNT\tPAYMENT_BANK_REFERENCE\n";
    // A tab or line break inside free text would shift the columns or split the row, so both
    // become spaces. The text is taken by value because replace() changes it in place.
    const auto flat = [](QString text) {
        return text.replace(u'\t', u' ').replace(u'\n', u' ');
    };
    for (const Payments::Payment& p : Payments::List(TDatabase::GetInstance().Handle(), invoice))
        context.out << QStringList{p.id,
                                   p.invoiceId,
                                   p.invoiceNumber,
                                   p.date.toString(Qt::ISODate),
                                   MoneyText(p.amount),
                                   p.method,
                                   flat(p.reference),
                                   flat(p.note),
                                   MoneyText(p.discount),
                                   p.bankReference}
                           .join(u'\t')
                    << '\n';
    context.out.flush();
    return ExitOk;
}

// The Skonto every invoice gets unless it or its customer names one; shown after a change.
int PaymentTerms(CliContext& context) {
    CliArguments arguments;
    if (!ParseArguments(context.words, 2, {"--skonto"}, {}, &arguments) || !arguments.positional.isEmpty())
        return Usage(context);
    if (!ConnectDatabase(context))
        return ExitUsage;
    sqlite3* db = TDatabase::GetInstance().Handle();
    if (arguments.values.contains("--skonto")) {
        QVariant percent, days;
        // Both settings are written from this one pair, so text that parses but leaves days unset
        // is refused too. With 2:7 the 2 belongs to DISCOUNT_PERCENT and the 7 to DISCOUNT_DAYS.
        if (!ParseSkonto(arguments.values.value("--skonto"), &percent, &days) || !days.isValid())
            return Refuse(context, QStringLiteral("Skonto als PROZENT:TAGE (z. B. 2:7) oder none: %1")
                                       .arg(arguments.values.value("--skonto")));
        QString error;
        for (const auto& [key, value] : {std::pair<QString, QVariant>{QStringLiteral("DISCOUNT_PERCENT"), percent},
                                         std::pair<QString, QVariant>{QStringLiteral("DISCOUNT_DAYS"), days}})
            if (!StoreSetting(db, key, value.toString(), &error))
                return Refuse(context, error);
    }
    // Read back from the store, not taken from the arguments, so the same lines also serve a call
    // without --skonto, which just shows the current terms.
    context.out << "DISCOUNT_PERCENT=" << StoredSetting(db, QStringLiteral("DISCOUNT_PERCENT"))
                << "\nDISCOUNT_DAYS=" << StoredSetting(db, QStringLiteral("DISCOUNT_DAYS")) << Qt::endl;
    return ExitOk;
}

int DeletePayment(CliContext& context) {
    CliArguments arguments;
    if (!ParseArguments(context.words, 2, {"--user"}, {}, &arguments) || arguments.positional.size() != 1)
        return Usage(context);
    if (!ConnectDatabase(context))
        return ExitUsage;
    // The journal entry is made by --user NAME, else by the first active administrator.
    const QString userName = arguments.values.value("--user");
    // The acting user must be set before Remove runs, because the journal entry is made in that
    // user's name.
    QString error;
    if (!ActAsCliUser(userName, &error))
        return Refuse(context, error);
    if (!Payments::Remove(TDatabase::GetInstance().Handle(), arguments.positional[0].toUpper(), &error))
        return Refuse(context, error);
    return ExitOk;
}
} // namespace

int RunPaymentCommand(CliContext& context) {
    // value(1) gives an empty string when the word is missing, so a bare "payment" falls through
    // to the usage line.
    const QString verb = context.words.value(1);
    if (verb == QLatin1String("list"))
        return ListPayments(context);
    if (verb == QLatin1String("delete"))
        return DeletePayment(context);
    if (verb == QLatin1String("terms"))
        return PaymentTerms(context);
    return Usage(context);
}
