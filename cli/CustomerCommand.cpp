#include "cli/CliSupport.h"

#include "core/Keys.h"
#include "customers/TCustomer.h"
#include "customers/TCustomers.h"
#include "output/Envelope.h"

namespace {
int CustomerUsage(CliContext& context) {
    return Refuse(context,
                  QStringLiteral("Aufruf: brivano-cli [-config DATEI] customer add NAME [--salutation S] [--contact K] "
                                 "[--street S] [--zip Z] [--city C] [--country ISO2] [--email E] [--phone P] | "
                                 "customer list [--search TEXT] [--all|--inactive] | customer deactivate ID | "
                                 "customer delete ID | customer import DATEI [--mapping DATEI] [--skip-first-line] | "
                                 "customer envelope ID --format C5|DL [--company ID] -o DATEI"));
}

int AddCustomer(CliContext& context) {
    CliArguments arguments;
    const QMap<QString, QString> columns{{"--salutation", "CUSTOMER_SALUTATION"},
                                         {"--contact", "CUSTOMER_CONTACT"},
                                         {"--street", "CUSTOMER_STREET"},
                                         {"--zip", "CUSTOMER_ZIPCODE"},
                                         {"--city", "CUSTOMER_CITY"},
                                         {"--email", "CUSTOMER_EMAIL"},
                                         {"--phone", "CUSTOMER_PHONE"}};
    if (!ParseArguments(context.words, 2, QStringList(columns.keys()) << "--country", {}, &arguments) ||
        arguments.positional.size() != 1)
        return CustomerUsage(context);
    const QString name = arguments.positional.first().trimmed();
    if (name.isEmpty())
        return Refuse(context, QStringLiteral("Der Kundenname darf nicht leer sein."));
    QString country;
    if (const int refused = ConnectForAddress(context, arguments, &country))
        return refused;

    TCustomer customer(nullptr, QString(), name);
    RowSet& rows = customer.ClientDataSet();
    if (!rows.IsActive())
        return Refuse(context, QStringLiteral("Der Kunde konnte nicht angelegt werden."));
    if (!country.isEmpty())
        rows.SetValue("COUNTRY_CODEISO2", country);
    for (auto it = columns.begin(); it != columns.end(); ++it)
        if (arguments.values.contains(it.key()))
            rows.SetValue(it.value(), arguments.values.value(it.key()));
    if (!customer.ExecuteSave())
        return Refuse(context, QStringLiteral("Der Kunde wurde nicht gespeichert."));
    context.out << "CUSTOMER_ID=" << customer.CustomerId() << Qt::endl;
    return ExitOk;
}

int ListCustomers(CliContext& context) {
    CliArguments arguments;
    if (!ParseArguments(context.words, 2, {"--search"}, {"--all", "--inactive"}, &arguments) ||
        !arguments.positional.isEmpty() || arguments.switches.size() > 1)
        return CustomerUsage(context);
    if (!ConnectDatabase(context))
        return ExitUsage;
    TCustomers customers(nullptr, true);
    customers.SetFilterMode(arguments.switches.contains("--all")        ? TCustomers::ShowAll
                            : arguments.switches.contains("--inactive") ? TCustomers::ShowInactive
                                                                        : TCustomers::ShowActive);
    customers.OpenData();
    customers.ApplySearchText(arguments.values.value("--search"));
    PrintTable(context, customers.ClientDataSet(),
               {"CUSTOMER_ID", "CUSTOMER_ACRONYM", "CUSTOMER_STREET", "CUSTOMER_ZIPCODE", "CUSTOMER_CITY",
                "COUNTRY_CODEISO2", "CUSTOMER_UID", "CUSTOMER_EMAIL", "CUSTOMER_PHONE", "CUSTOMER_ACTIVE",
                "COUNTER_EFFORT", "COUNTER_INVOICE", "COUNTER_INVOICEDISP", "COUNTER_INVOICEBILL"});
    return ExitOk;
}

// Runs the work on the whole customer list, its cursor on the customer named by the command's
// identifier; refused when there is none.
template <typename Work> int OnCustomer(CliContext& context, Work work) {
    if (context.words.size() != 3)
        return CustomerUsage(context);
    if (!ConnectDatabase(context))
        return ExitUsage;
    TCustomers customers(nullptr, true);
    customers.SetFilterMode(TCustomers::ShowAll);
    customers.OpenData();
    if (!customers.ClientDataSet().Locate("CUSTOMER_ID", context.words[2].trimmed().toUpper()))
        return Refuse(context, QStringLiteral("Kunde nicht gefunden: %1").arg(context.words[2]));
    return work(customers);
}

int DeactivateCustomer(CliContext& context) {
    return OnCustomer(context, [&context](TCustomers& customers) {
        if (customers.IsActive() && !customers.ToggleActivity())
            return Refuse(context, QStringLiteral("Der Kunde wurde nicht gespeichert."));
        return int(ExitOk);
    });
}

int DeleteCustomer(CliContext& context) {
    return OnCustomer(context, [&context](TCustomers& customers) {
        QString error;
        if (!customers.DeleteCustomer(customers.ClientDataSet().AsString("CUSTOMER_ID"), &error))
            return Refuse(context, error);
        return int(ExitOk);
    });
}

int WriteEnvelope(CliContext& context) {
    const QStringList words = WithOutputOption(context.words);
    CliArguments arguments;
    if (!ParseArguments(words, 2, {"--format", "--output", "--company"}, {}, &arguments) ||
        arguments.positional.size() != 1 || !arguments.values.contains("--format") ||
        !arguments.values.contains("--output"))
        return CustomerUsage(context);
    EnvelopeFormat format;
    if (!ParseEnvelopeFormat(arguments.values.value("--format"), &format))
        return Refuse(context,
                      QStringLiteral("Unbekanntes Kuvert: %1 (C5 oder DL)").arg(arguments.values.value("--format")));
    if (!ConnectDatabase(context))
        return ExitUsage;
    EnvelopeTexts texts;
    if (!CustomerAddressee(arguments.positional.first(), &texts.addressee))
        return Refuse(context, QStringLiteral("Kunde nicht gefunden: %1").arg(arguments.positional.first()));
    const QString company = arguments.values.value("--company").trimmed().toUpper();
    texts.sender = CompanySender(company);
    if (!company.isEmpty() && texts.sender.isEmpty())
        return Refuse(context, QStringLiteral("Firma nicht gefunden: %1").arg(company));
    QString error;
    if (!WriteEnvelopePdf(arguments.values.value("--output"), format, texts, &error))
        return Refuse(context, error);
    return ExitOk;
}
} // namespace

int RunCustomerCommand(CliContext& context) {
    const QString verb = context.words.value(1);
    if (verb == QLatin1String("add"))
        return AddCustomer(context);
    if (verb == QLatin1String("list"))
        return ListCustomers(context);
    if (verb == QLatin1String("deactivate"))
        return DeactivateCustomer(context);
    if (verb == QLatin1String("delete"))
        return DeleteCustomer(context);
    if (verb == QLatin1String("import"))
        return RunCustomerImport(context);
    if (verb == QLatin1String("envelope"))
        return WriteEnvelope(context);
    return CustomerUsage(context);
}
