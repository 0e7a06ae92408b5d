#include "cli/CliSupport.h"

#include "core/Keys.h"
#include "customers/TCustomer.h"
#include "customers/TCustomers.h"
#include "database/ScriptRunner.h"
#include "database/TDatabase.h"
#include "mail/InvoiceMail.h"
#include "output/Envelope.h"

namespace {
int CustomerUsage(CliContext& context) {
    return Refuse(
        context,
        QStringLiteral("Aufruf: brivano-cli [-config DATEI] customer add NAME [--salutation S] [--contact K] "
                       "[--address A] [--street S] [--zip Z] [--city C] [--country ISO2] [--email E] [--phone P] "
                       "[--uid UID] [--number NR] [--buyer-reference R] [--consumer yes|no] [--skonto "
                       "PROZENT:TAGE|none|auto] [--einvoice-format pdf|zugferd|xrechnung-cii|xrechnung-ubl] "
                       "[--einvoice-email E] | customer set ID [--name "
                       "NAME] [dieselben Angaben] | "
                       "customer list [--search TEXT] [--all|--inactive] | customer deactivate ID | "
                       "customer delete ID | customer import DATEI [--mapping DATEI] [--skip-first-line] | "
                       "customer envelope ID --format C5|DL [--company ID] -o DATEI"));
}

// The options that write a customer's columns, for add and set alike.
const QMap<QString, QString>& CustomerColumns() {
    static const QMap<QString, QString> columns{{"--salutation", "CUSTOMER_SALUTATION"},
                                                {"--contact", "CUSTOMER_CONTACT"},
                                                {"--address", "CUSTOMER_ADDRESS"},
                                                {"--street", "CUSTOMER_STREET"},
                                                {"--zip", "CUSTOMER_ZIPCODE"},
                                                {"--city", "CUSTOMER_CITY"},
                                                {"--email", "CUSTOMER_EMAIL"},
                                                {"--phone", "CUSTOMER_PHONE"},
                                                {"--uid", "CUSTOMER_UID"},
                                                {"--number", "CUSTOMER_NUMBER"},
                                                {"--buyer-reference", "CUSTOMER_BUYER_REFERENCE"},
                                                {"--einvoice-email", "CUSTOMER_EINVOICE_EMAIL"}};
    return columns;
}

// Writes the customer (a new one for an empty id) with the options given; prints its id.
int WriteCustomer(CliContext& context, const QString& id) {
    CliArguments arguments;
    QStringList options = QStringList(CustomerColumns().keys()) << "--country"
                                                                << "--number"
                                                                << "--consumer"
                                                                << "--skonto"
                                                                << "--einvoice-format";
    if (!id.isEmpty())
        options << "--name";
    if (!ParseArguments(context.words, id.isEmpty() ? 2 : 3, options, {}, &arguments) ||
        arguments.positional.size() != (id.isEmpty() ? 1 : 0))
        return CustomerUsage(context);
    const QString name = id.isEmpty() ? arguments.positional.first().trimmed()
                                      : arguments.values.value("--name", QStringLiteral("-")).trimmed();
    if (name.isEmpty())
        return Refuse(context, QStringLiteral("Der Kundenname darf nicht leer sein."));
    const QString consumer = arguments.values.value("--consumer");
    if (!consumer.isEmpty() && consumer != QLatin1String("yes") && consumer != QLatin1String("no"))
        return Refuse(context, QStringLiteral("--consumer erwartet yes oder no: %1").arg(consumer));
    const QString mailFormat = arguments.values.value("--einvoice-format").trimmed().toLower();
    InvoiceMail::Format format;
    if (!mailFormat.isEmpty() && !InvoiceMail::ParseFormat(mailFormat, &format))
        return Refuse(context, QStringLiteral("--einvoice-format erwartet %1: %2")
                                   .arg(InvoiceMail::FormatNames().join(QLatin1Char('|')), mailFormat));
    QString country;
    if (const int refused = ConnectForAddress(context, arguments, &country))
        return refused;
    if (!id.isEmpty() && !RowExists("SELECT 1 FROM DATA_CUSTOMER WHERE CUSTOMER_ID = :VALUE", id))
        return Refuse(context, QStringLiteral("Kunde nicht gefunden: %1").arg(id));

    TCustomer customer(nullptr, id, id.isEmpty() ? name : QString());
    RowSet& rows = customer.ClientDataSet();
    if (!rows.IsActive() || (!id.isEmpty() && customer.IsEmpty()))
        return Refuse(context, QStringLiteral("Der Kunde konnte nicht gelesen werden."));
    if (!id.isEmpty())
        customer.EditCurrent();
    if (!id.isEmpty() && arguments.values.contains("--name"))
        rows.SetValue("CUSTOMER_ACRONYM", name);
    if (!country.isEmpty())
        rows.SetValue("COUNTRY_CODEISO2", country);
    for (auto it = CustomerColumns().begin(); it != CustomerColumns().end(); ++it)
        if (arguments.values.contains(it.key()))
            rows.SetValue(it.value(), arguments.values.value(it.key()));
    if (!mailFormat.isEmpty())
        rows.SetValue("CUSTOMER_EINVOICE_FORMAT", mailFormat);
    if (!consumer.isEmpty())
        rows.SetValue("CUSTOMER_IS_CONSUMER", consumer == QLatin1String("yes") ? 1 : 0);
    if (arguments.values.contains("--skonto")) {
        QVariant percent, days;
        if (!ParseSkonto(arguments.values.value("--skonto"), &percent, &days))
            return Refuse(context, QStringLiteral("Skonto als PROZENT:TAGE (z. B. 2:7), none oder auto: %1")
                                       .arg(arguments.values.value("--skonto")));
        rows.SetValue("CUSTOMER_DISCOUNT_PERCENT", percent);
        rows.SetValue("CUSTOMER_DISCOUNT_DAYS", days);
    }
    if (!customer.ExecuteSave())
        return Refuse(context, QStringLiteral("Der Kunde wurde nicht gespeichert."));
    // The customer number is no column of the customer lists (nor of their import): written apart.
    QString error;
    if (arguments.values.contains("--number") &&
        !ExecuteBatch(TDatabase::GetInstance().Handle(),
                      QStringLiteral("UPDATE DATA_CUSTOMER SET CUSTOMER_NUMBER = :NUMBER WHERE CUSTOMER_ID = :ID"),
                      {{QStringLiteral("NUMBER"), arguments.values.value("--number")},
                       {QStringLiteral("ID"), customer.CustomerId()}},
                      &error))
        return Refuse(context, error);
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
        return WriteCustomer(context, QString());
    if (verb == QLatin1String("set") && context.words.size() >= 3)
        return WriteCustomer(context, context.words.value(2).toUpper());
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
