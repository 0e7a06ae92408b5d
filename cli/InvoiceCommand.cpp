/*
 * Carries out the "invoice" verbs of the command line, from creating and changing drafts to
 * concluding, paying, annulling, listing, exporting and mailing. RunInvoiceCommand takes --user
 * out of the words, connects and sets the acting user for the verbs that record something, then
 * hands the context to one function per verb. Those functions share a pattern: parse the words,
 * open the invoice through OpenInvoice, check its state, then leave the work to the invoicing,
 * output or mail code. Results go to context.out as plain lines or tab-separated tables, while a
 * refusal ends the verb with a message and the exit status that Refuse returns.
 */
#include "cli/CliSupport.h"
#include "cli/CliUser.h"

#include "core/BuyerReference.h"
#include "core/Clock.h"
#include "database/TDatabase.h"
#include "efforts/TEffort.h"
#include "invoicing/DocumentBuilder.h"
#include "invoicing/FrozenDocuments.h"
#include "invoicing/Payments.h"
#include "invoicing/TInvoice.h"
#include "invoicing/TInvoices.h"
#include "invoicing/TaxTreatment.h"
#include "mail/InvoiceMail.h"
#include "output/EbInterface.h"
#include "output/Formats.h"
#include "output/InvoicePrintout.h"
#include "output/XRechnung.h"
#include "users/TAuthentication.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <functional>
#include <sqlite3.h>

namespace {
// Hands back the status of Refuse, so a verb can end with "return InvoiceUsage(context)" for a
// malformed call. The text is one literal for the whole command, so a verb or option added below
// has to be written in here by hand.
int InvoiceUsage(CliContext& context) {
    return Refuse(context,
                  QStringLiteral("Aufruf: brivano-cli [-config DATEI] invoice new --customer ID [--costcenter ID] "
                                 "[--date JJJJ-MM-TT] [--service-from JJJJ-MM-TT [--service-to JJJJ-MM-TT]] "
                                 "[--order-ref R] [--buyer-reference R] [--tax-treatment domestic|small-business|"
                                 "ic-supply|reverse-charge|export|not-taxable|auto] | invoice set ID [dieselben "
                                 "Angaben] | invoice add-effort RECHNUNG "
                                 "LEISTUNG | invoice conclude ID | "
                                 "invoice pay ID [--date JJJJ-MM-TT] [--amount BETRAG] [--method transfer|cash|card|"
                                 "offset] [--reference R] [--note TEXT] | invoice open [--as-of JJJJ-MM-TT] "
                                 "[--overdue] [--customer ID] | invoice annulate ID | invoice show ID | "
                                 "invoice list [--state MASKE] | invoice ebinterface ID --version 4.3|6.1 -o DATEI | "
                                 "invoice xrechnung ID --syntax cii|ubl -o DATEI | "
                                 "invoice pdf ID [--master VORLAGE] [--zugferd] -o DATEI | "
                                 "invoice document ID | invoice verify ID|--all | invoice formats | "
                                 "invoice export ID --format NAME -o DATEI | "
                                 "invoice mail ID [--to ADRESSE] [--format pdf|zugferd|xrechnung-cii|xrechnung-ubl]"));
}

// The invoice of the first argument, or a refusal.
std::unique_ptr<TInvoice> OpenInvoice(CliContext& context, const QString& id, int* refused) {
    // Each path that returns nullptr sets *refused first, and the callers return that value
    // unchanged. A new early exit here must do the same, because the callers start with ExitOk and
    // would otherwise report success without having an invoice.
    if (!ConnectDatabase(context)) {
        *refused = ExitUsage;
        return nullptr;
    }
    // The existence query comes before loading so that an unknown ID and an invoice that cannot be
    // read get different messages. The ID is compared as passed; the verbs turn it into upper case
    // before they call.
    if (!RowExists("SELECT 1 FROM DATA_INVOICE WHERE INVOICE_ID = :VALUE", id)) {
        *refused = Refuse(context, QStringLiteral("Rechnung nicht gefunden: %1").arg(id));
        return nullptr;
    }
    // An empty customer and a given ID load a stored invoice. NewInvoice passes them the other way
    // round, a customer and an empty ID, to start a new one.
    auto invoice = std::make_unique<TInvoice>(nullptr, QString(), id);
    if (invoice->IsEmpty()) {
        *refused = Refuse(context, QStringLiteral("Rechnung nicht lesbar: %1").arg(id));
        return nullptr;
    }
    return invoice;
}

// The options of a draft: invoice date, service date or period, order reference; false with the
// reason when a date is not one or the period runs backwards.
bool ApplyDraftOptions(const CliArguments& arguments, TInvoice& invoice, QString* reason) {
    // The values go straight into the invoice's row set, option by option. If a later option
    // fails, the earlier ones are already set in this object, so a caller must not call
    // ExecuteSave after false; NewInvoice and SetInvoice both return at that point.
    RowSet& rows = invoice.ClientDataSet();
    QDate date, from, to;
    // An absent option counts as success and leaves the target an invalid QDate. That is why the
    // code below asks isValid() to learn whether a date was given.
    const auto day = [&](const char* option, QDate* target) {
        if (!arguments.values.contains(option))
            return true;
        if (ParseDate(arguments.values.value(option), target))
            return true;
        *reason = QStringLiteral("Kein Datum (JJJJ-MM-TT): %1").arg(arguments.values.value(option));
        return false;
    };
    // The || stops at the first date that does not parse, so the reason names that option's value
    // and is not overwritten by a later one.
    if (!day("--date", &date) || !day("--service-from", &from) || !day("--service-to", &to))
        return false;
    // A period needs its beginning. With --service-to alone the block below, which writes the
    // period from "from", would not run and the given end would be dropped without a word.
    if (to.isValid() && !from.isValid()) {
        *reason = QStringLiteral("--service-to verlangt --service-from.");
        return false;
    }
    // Equal dates pass: they make a single service day, not a period.
    if (to.isValid() && to < from) {
        *reason = QStringLiteral("Der Leistungszeitraum endet vor seinem Beginn.");
        return false;
    }
    // The invoice may already be in edit mode when it arrives here, so EditCurrent is called just
    // when it is not.
    if (!invoice.IsEditing())
        invoice.EditCurrent();
    if (date.isValid()) {
        rows.SetValue("INVOICE_DATE", date.toString(QStringLiteral("yyyy-MM-dd")));
        // The service period follows the invoice date unless the invoice is marked as having a
        // period of its own. Changing --date on a draft whose divergent flag is 1 therefore keeps
        // the period that was entered before.
        if (rows.AsInteger("INVOICE_EFFORTPERIOD_DIVERGENT") != 1)
            invoice.SetEffortPeriodFromDate();
    }
    if (from.isValid()) {
        // A service date or period of its own: the invoice says it differs from the invoice date.
        const QString first = from.toString(QStringLiteral("dd.MM.yyyy"));
        // This runs after the --date block on purpose: with both options given, the period derived
        // from the invoice date is replaced by the explicit one and the flag is set to 1.
        rows.SetValue("INVOICE_EFFORTPERIOD_DIVERGENT", 1);
        // The period is stored as display text, not as dates. From 2024-03-01 to 2024-03-31 gives
        // "01.03.2024 - 31.03.2024"; without an end, or with an end equal to the start, it is just
        // "01.03.2024".
        rows.SetValue("INVOICE_EFFORTPERIOD", to.isValid() && to != from ? first + QStringLiteral(" - ") +
                                                                               to.toString(QStringLiteral("dd.MM.yyyy"))
                                                                         : first);
    }
    if (arguments.values.contains("--order-ref"))
        rows.SetValue("INVOICE_ORDER_CODE", arguments.values.value("--order-ref"));
    if (arguments.values.contains("--buyer-reference")) {
        // Trimmed before the check, so the value that is checked is the value that is stored, and
        // a reference made of blanks counts as empty.
        const QString reference = arguments.values.value("--buyer-reference").trimmed();
        if (const QString problem = BuyerReference::Problem(reference); !problem.isEmpty()) {
            *reason = problem;
            return false;
        }
        // An empty reference that passes the check is written as a null QVariant, not as an empty
        // string. This is how "--buyer-reference" with an empty value clears the field of a draft.
        rows.SetValue("INVOICE_BUYER_REFERENCE", reference.isEmpty() ? QVariant() : QVariant(reference));
    }
    if (arguments.values.contains("--tax-treatment")) {
        const QString name = arguments.values.value("--tax-treatment");
        // "auto" is not one of the TaxTreatment names, so it is let through here by hand and added
        // by hand to the list in the message.
        if (name != QLatin1String("auto") && !TaxTreatment::FromName(name)) {
            *reason = QStringLiteral("Unbekannter Steuerfall: %1 (bekannt: %2, auto)")
                          .arg(name, TaxTreatment::Names().join(QStringLiteral(", ")));
            return false;
        }
        // "auto" is passed on as an empty name, which takes a treatment set earlier off the
        // invoice; a known name is passed as typed, in the spelling FromName accepted.
        invoice.SetTaxTreatment(name == QLatin1String("auto") ? QString() : name);
    }
    if (arguments.values.contains("--skonto")) {
        QVariant percent, days;
        // "2:7" stands for 2 percent within 7 days. The words none and auto are accepted as well,
        // and ParseSkonto expresses them through the same two QVariants, so both fields are
        // written together and never one without the other.
        if (!ParseSkonto(arguments.values.value("--skonto"), &percent, &days)) {
            *reason = QStringLiteral("Skonto als PROZENT:TAGE (z. B. 2:7), none oder auto: %1")
                          .arg(arguments.values.value("--skonto"));
            return false;
        }
        rows.SetValue("INVOICE_DISCOUNT_PERCENT", percent);
        rows.SetValue("INVOICE_DISCOUNT_DAYS", days);
    }
    return true;
}

// The options that NewInvoice and SetInvoice have in common; ApplyDraftOptions reads them. A name
// added here is accepted by the parser of both verbs but has no effect until ApplyDraftOptions
// handles it too.
const QStringList DraftOptions = {
    "--date", "--service-from", "--service-to", "--order-ref", "--buyer-reference", "--tax-treatment", "--skonto"};

// Creates a draft and prints its ID. Customer and cost centre are looked up before the TInvoice is
// built, so a mistyped ID ends with a message of its own and not with a failed save.
int NewInvoice(CliContext& context) {
    CliArguments arguments;
    // Parsing starts at word 2, after "invoice" and "new". A stray word without an option is
    // refused, since this verb takes no positional argument.
    if (!ParseArguments(context.words, 2, QStringList{"--customer", "--costcenter"} + DraftOptions, {}, &arguments) ||
        !arguments.positional.isEmpty() || !arguments.values.contains("--customer"))
        return InvoiceUsage(context);
    if (!ConnectDatabase(context))
        return ExitUsage;
    const QString customerId = arguments.values.value("--customer").toUpper();
    const QString costcenterId = arguments.values.value("--costcenter").toUpper();
    if (!RowExists("SELECT 1 FROM DATA_CUSTOMER WHERE CUSTOMER_ID = :VALUE", customerId))
        return Refuse(context, QStringLiteral("Kunde nicht gefunden: %1").arg(customerId));
    // Checked just when --costcenter was given; without it the ID is empty and the question is
    // left to the test on the row set below.
    if (!costcenterId.isEmpty() &&
        !RowExists("SELECT 1 FROM USER_COSTCENTER WHERE COSTCENTER_ID = :VALUE", costcenterId))
        return Refuse(context, QStringLiteral("Kostenstelle nicht gefunden: %1").arg(costcenterId));
    TInvoice invoice(nullptr, customerId, QString());
    RowSet& rows = invoice.ClientDataSet();
    if (!costcenterId.isEmpty())
        rows.SetValue("COSTCENTER_ID", costcenterId);
    // Asked after the option has been applied. If the field is still empty, neither the option nor
    // the freshly built invoice has supplied a cost centre, and the draft is refused before
    // anything is saved.
    if (rows.AsString("COSTCENTER_ID").isEmpty())
        return Refuse(context,
                      QStringLiteral("Es gibt keine Kostenstelle; legen Sie zuerst eine an (costcenter add)."));
    QString reason;
    if (!ApplyDraftOptions(arguments, invoice, &reason))
        return Refuse(context, reason);
    // The save comes after every option has been accepted, so a refused option leaves no
    // half-filled draft behind.
    if (!invoice.ExecuteSave())
        return Refuse(context, QStringLiteral("Die Rechnung wurde nicht gespeichert."));
    // Printed as NAME=value so that a script can pick up the ID for the following add-effort or
    // conclude.
    context.out << "INVOICE_ID=" << invoice.InvoiceId() << Qt::endl;
    return ExitOk;
}

// Changes a draft; an issued invoice stays as it was issued.
int SetInvoice(CliContext& context) {
    // Parsing starts at word 3 here because word 2 is the invoice ID; RunInvoiceCommand calls this
    // with at least three words. A call without any option has nothing to change and gets the
    // usage text.
    CliArguments arguments;
    if (!ParseArguments(context.words, 3, DraftOptions, {}, &arguments) || !arguments.positional.isEmpty() ||
        arguments.values.isEmpty())
        return InvoiceUsage(context);
    int refused = ExitOk;
    const std::unique_ptr<TInvoice> invoice = OpenInvoice(context, context.words.value(2).toUpper(), &refused);
    if (!invoice)
        return refused;
    // Must stay ahead of ApplyDraftOptions, which writes to the invoice without asking whether it
    // is concluded.
    if (invoice->IsConcluded())
        return Refuse(context,
                      QStringLiteral("Die Rechnung %1 ist abgeschlossen; sie bleibt, wie sie ausgestellt wurde.")
                          .arg(invoice->Number()));
    QString reason;
    if (!ApplyDraftOptions(arguments, *invoice, &reason))
        return Refuse(context, reason);
    if (!invoice->ExecuteSave())
        return Refuse(context, QStringLiteral("Die Rechnung wurde nicht gespeichert."));
    return ExitOk;
}

// Puts an effort on a draft. The link is the INVOICE_ID in the effort's own row, so it is the
// effort that is edited and saved here, while the invoice is just read.
int AddEffortToInvoice(CliContext& context) {
    CliArguments arguments;
    if (!ParseArguments(context.words, 2, {}, {}, &arguments) || arguments.positional.size() != 2)
        return InvoiceUsage(context);
    int refused = ExitOk;
    const std::unique_ptr<TInvoice> invoice = OpenInvoice(context, arguments.positional[0].toUpper(), &refused);
    if (!invoice)
        return refused;
    const QString effortId = arguments.positional[1].toUpper();
    if (!RowExists("SELECT 1 FROM DATA_EFFORT WHERE EFFORT_ID = :VALUE", effortId))
        return Refuse(context, QStringLiteral("Leistung nicht gefunden: %1").arg(effortId));
    // Both IDs are known to exist by now. This test has to come before the effort is edited,
    // because the save below goes through TEffort and not through the invoice.
    if (invoice->IsConcluded())
        return Refuse(context, QStringLiteral("Die Rechnung ist abgeschlossen; sie nimmt keine Leistungen mehr auf."));
    TEffort effort(nullptr, QString(), QString(), effortId);
    RowSet& rows = effort.ClientDataSet();
    // The customer is taken from the invoice and compared with the effort's, so that one
    // customer's work cannot end up on another's invoice.
    const QString customerId = invoice->ClientDataSet().AsString("CUSTOMER_ID");
    if (rows.AsString("CUSTOMER_ID") != customerId)
        return Refuse(context, QStringLiteral("Die Leistung gehört einem anderen Kunden als die Rechnung."));
    // EditCurrent precedes SetValue: the row is opened for editing, changed, then saved.
    effort.EditCurrent();
    rows.SetValue("INVOICE_ID", invoice->InvoiceId());
    if (!effort.ExecuteSave())
        return Refuse(context, QStringLiteral("Die Leistung wurde nicht auf die Rechnung gelegt."));
    return ExitOk;
}

// Turns a draft into an issued invoice and prints the number. The tests run from the cheapest
// answer on: already concluded, then without efforts, then the attempt itself.
int ConcludeInvoice(CliContext& context, const QString& id) {
    int refused = ExitOk;
    const std::unique_ptr<TInvoice> invoice = OpenInvoice(context, id, &refused);
    if (!invoice)
        return refused;
    if (invoice->IsConcluded())
        return Refuse(context, QStringLiteral("Die Rechnung ist bereits abgeschlossen: %1")
                                   .arg(invoice->ClientDataSet().AsString("INVOICE_NUMBER")));
    // The counter comes from the loaded invoice, so efforts added by an earlier add-effort call
    // are seen once the invoice is opened again, as it is here.
    if (invoice->ClientDataSet().AsInteger("EFFORTS_COUNTER") <= 0)
        return Refuse(context, QStringLiteral("Eine Rechnung ohne Leistungen wird nicht abgeschlossen."));
    if (!invoice->Conclude(false))
        return Refuse(context, QStringLiteral("Die Rechnung wurde nicht abgeschlossen."));
    // The number is read from the row set after Conclude has succeeded; reading it earlier would
    // show the state of the draft.
    context.out << invoice->ClientDataSet().AsString("INVOICE_NUMBER") << Qt::endl;
    return ExitOk;
}

// Records a payment on a concluded invoice. All options are parsed into the Payment before the
// database is opened, so a typing error is reported without touching any invoice.
int PayInvoice(CliContext& context) {
    CliArguments arguments;
    if (!ParseArguments(context.words, 2, {"--date", "--amount", "--method", "--reference", "--note"}, {},
                        &arguments) ||
        arguments.positional.size() != 1)
        return InvoiceUsage(context);
    // Without --date or --amount the members keep the defaults of Payments::Payment and go to
    // RecordPayment that way; no date and no sum is made up here.
    Payments::Payment payment;
    if (arguments.values.contains("--date") && !ParseDate(arguments.values.value("--date"), &payment.date))
        return Refuse(context, QStringLiteral("Kein Datum (JJJJ-MM-TT): %1").arg(arguments.values.value("--date")));
    if (arguments.values.contains("--amount")) {
        qint64 amount = 0;
        // ParseDecimal delivers ten-thousandths as an integer, which keeps money free of floating
        // point: 10.50 becomes 105000. A zero amount is refused like an unreadable one.
        if (!ParseDecimal(arguments.values.value("--amount"), &amount) || amount == 0)
            return Refuse(
                context,
                QStringLiteral("Kein Betrag (Dezimalpunkt, nicht 0): %1").arg(arguments.values.value("--amount")));
        payment.amount = Currency::FromTenThousandths(amount);
    }
    // The default is put in before the check, so "transfer" has to remain one of
    // Payments::MethodNames, or each payment without --method would be refused.
    payment.method = arguments.values.value("--method", QStringLiteral("transfer"));
    if (!Payments::MethodNames().contains(payment.method))
        return Refuse(context,
                      QStringLiteral("Unbekannte Zahlungsart: %1 (transfer, cash, card, offset)").arg(payment.method));
    payment.reference = arguments.values.value("--reference");
    payment.note = arguments.values.value("--note");
    int refused = ExitOk;
    const std::unique_ptr<TInvoice> invoice = OpenInvoice(context, arguments.positional[0].toUpper(), &refused);
    if (!invoice)
        return refused;
    // A draft is turned away here, before RecordPayment is asked.
    if (!invoice->IsConcluded())
        return Refuse(context, QStringLiteral("Nur abgeschlossene Rechnungen werden bezahlt."));
    // The refusal's reason (already paid, written meanwhile by another process) goes to stderr.
    if (!invoice->RecordPayment(payment))
        return ExitUsage;
    return ExitOk;
}

// The open items, tab-separated under a header line.
int ListOpenItems(CliContext& context) {
    CliArguments arguments;
    if (!ParseArguments(context.words, 2, {"--as-of", "--customer"}, {"--overdue"}, &arguments) ||
        !arguments.positional.isEmpty())
        return InvoiceUsage(context);
    // Today is the default reference day, taken from Now(); ParseDate overwrites it when --as-of
    // is given. The days overdue are worked out for this day, so an older date gives the list as
    // seen from then.
    QDate asOf = Now().date();
    if (arguments.values.contains("--as-of") && !ParseDate(arguments.values.value("--as-of"), &asOf))
        return Refuse(context, QStringLiteral("Kein Datum (JJJJ-MM-TT): %1").arg(arguments.values.value("--as-of")));
    if (!ConnectDatabase(context))
        return ExitUsage;
    // Without --customer this stays empty, the lookup is skipped and the empty ID is passed to
    // OpenItems.
    const QString customer = arguments.values.value("--customer").toUpper();
    if (!customer.isEmpty() && !RowExists("SELECT 1 FROM DATA_CUSTOMER WHERE CUSTOMER_ID = :VALUE", customer))
        return Refuse(context, QStringLiteral("Kunde nicht gefunden: %1").arg(customer));
    // Eleven column names in the same order as the eleven values joined below. A column added to
    // one must be added to the other at the same place, or readers of the table take the wrong
    // field.
    context.out << "INVOICE_ID\tINVOICE_NUMBER\tINVOICE_DATE\tINVOICE_DATEDESIREDRESPITE\tCUSTOMER_ID\t"
                   "CUSTOMER_ACRONYM\tDAYS_OVERDUE\tGROSS\tPAID\tOPEN\tREMINDER_LEVEL\n";
    for (const Payments::OpenItem& item : Payments::OpenItems(TDatabase::GetInstance().Handle(), asOf, customer,
                                                              arguments.switches.contains("--overdue")))
        context.out << QStringList{item.invoiceId,
                                   item.number,
                                   item.date.toString(Qt::ISODate),
                                   item.dueDate.toString(Qt::ISODate),
                                   item.customerId,
                                   QString(item.customer).replace(u'\t', u' ').replace(u'\n', u' '),
                                   QString::number(item.daysOverdue),
                                   MoneyText(item.gross),
                                   MoneyText(item.paid),
                                   MoneyText(item.open),
                                   QString::number(item.reminderLevel)}
                           .join(u'\t')
                    << '\n';
    // The rows end in '\n', which does not flush a QTextStream, so the whole table is pushed out
    // once here.
    context.out.flush();
    return ExitOk;
}

// Creates the annulling invoice for a concluded one and prints the new invoice's ID, not the ID it
// was called with.
int AnnulateInvoice(CliContext& context, const QString& id) {
    int refused = ExitOk;
    const std::unique_ptr<TInvoice> invoice = OpenInvoice(context, id, &refused);
    if (!invoice)
        return refused;
    RowSet& rows = invoice->ClientDataSet();
    // Tested first so that an invoice annulled before gets the message with its number and not the
    // general one below.
    if (!rows.AsString("ANNULATION_INVOICE_ID").isEmpty())
        return Refuse(context, QStringLiteral("Die Rechnung %1 ist bereits storniert.").arg(invoice->Number()));
    // Drafts are refused, and so are invoices that are annulments themselves: an annulment cannot
    // be annulled in turn.
    if (!invoice->IsConcluded() || invoice->IsAnnulation())
        return Refuse(context,
                      QStringLiteral("Storniert werden nur abgeschlossene, noch nicht stornierte Rechnungen."));
    // An empty ID is the sign of failure; there is no separate error text to pass on.
    const QString annulationId = invoice->Annulate(false);
    if (annulationId.isEmpty())
        return Refuse(context, QStringLiteral("Die Stornorechnung wurde nicht angelegt."));
    context.out << "INVOICE_ID=" << annulationId << Qt::endl;
    return ExitOk;
}

// The electronic invoices are made of concluded invoices only: opens the invoice named first and
// writes it to the --output file with save.
int ExportConcluded(CliContext& context, const CliArguments& arguments,
                    const std::function<bool(TInvoice&, const QString&, QString*)>& save) {
    // arguments.positional[0] is read without a size check. ExportEbInterface and ExportXRechnung
    // make sure that there is exactly one positional argument and an --output value before they
    // call.
    int refused = ExitOk;
    const std::unique_ptr<TInvoice> invoice = OpenInvoice(context, arguments.positional[0].toUpper(), &refused);
    if (!invoice)
        return refused;
    if (!invoice->IsConcluded())
        return Refuse(context, QStringLiteral("Die Rechnung ist ein Entwurf; exportiert werden nur abgeschlossene "
                                              "Rechnungen (invoice conclude)."));
    QString error;
    // The save function gets the open invoice, the file name and a place for its error text. It
    // must fill that text when it returns false, since it is the whole message the user sees.
    if (!save(*invoice, arguments.values.value("--output"), &error))
        return Refuse(context, error);
    return ExitOk;
}

// Checks the options of this format, then leaves opening, state check and error handling to
// ExportConcluded. The version is parsed first, so an unknown one is refused before the database
// is opened.
int ExportEbInterface(CliContext& context) {
    // The usage text offers -o, while the parser below knows --output; WithOutputOption prepares
    // the words so that both work.
    const QStringList words = WithOutputOption(context.words);
    CliArguments arguments;
    if (!ParseArguments(words, 2, {"--version", "--output"}, {}, &arguments) || arguments.positional.size() != 1 ||
        !arguments.values.contains("--version") || !arguments.values.contains("--output"))
        return InvoiceUsage(context);
    EbInterface::Version version;
    if (!EbInterface::ParseVersion(arguments.values.value("--version"), &version))
        return Refuse(context, QStringLiteral("Unbekannte ebInterface-Version: %1 (4.3 oder 6.1)")
                                   .arg(arguments.values.value("--version")));
    // The version is captured by value and the lambda is run within the call, which fits
    // ExportConcluded's common signature to a Save that needs one more argument.
    return ExportConcluded(context, arguments, [version](TInvoice& invoice, const QString& file, QString* error) {
        return EbInterface::Save(invoice, version, file, error);
    });
}

// Built like ExportEbInterface, with the syntax in place of the version: "cii" or "ubl" is settled
// before the invoice is opened, and ExportConcluded turns drafts away.
int ExportXRechnung(CliContext& context) {
    const QStringList words = WithOutputOption(context.words);
    CliArguments arguments;
    if (!ParseArguments(words, 2, {"--syntax", "--output"}, {}, &arguments) || arguments.positional.size() != 1 ||
        !arguments.values.contains("--syntax") || !arguments.values.contains("--output"))
        return InvoiceUsage(context);
    XRechnung::Syntax syntax;
    if (!XRechnung::ParseSyntax(arguments.values.value("--syntax"), &syntax))
        return Refuse(context,
                      QStringLiteral("Unbekannte Syntax: %1 (cii oder ubl)").arg(arguments.values.value("--syntax")));
    return ExportConcluded(context, arguments, [syntax](TInvoice& invoice, const QString& file, QString* error) {
        return XRechnung::Save(invoice, syntax, file, error);
    });
}

// The document of a print master as PDF; the journal notes the export as the window's does.
// --zugferd makes it carry the e-invoice whatever the layout setting says.
int ExportPdf(CliContext& context) {
    // Drafts are not refused here, in contrast to ExportConcluded: no IsConcluded test stands
    // between opening the invoice and printing it.
    const QStringList words = WithOutputOption(context.words);
    CliArguments arguments;
    if (!ParseArguments(words, 2, {"--master", "--output"}, {"--zugferd"}, &arguments) ||
        arguments.positional.size() != 1 || !arguments.values.contains("--output"))
        return InvoiceUsage(context);
    // Upper case, so "--master reminder_1" finds REMINDER_1. An empty name is let through the
    // check below and filled in once the invoice is open, because the right master depends on the
    // invoice.
    QString master = arguments.values.value("--master").toUpper();
    static const QStringList masters = {QStringLiteral("INVOICE"),    QStringLiteral("OFFER"),
                                        QStringLiteral("ANNULATION"), QStringLiteral("REMINDER_1"),
                                        QStringLiteral("REMINDER_2"), QStringLiteral("REMINDER_3")};
    if (!master.isEmpty() && !masters.contains(master))
        return Refuse(context,
                      QStringLiteral("Unbekannte Druckvorlage: %1 (%2)").arg(master, masters.join(QLatin1Char('|'))));
    int refused = ExitOk;
    const std::unique_ptr<TInvoice> invoice = OpenInvoice(context, arguments.positional[0].toUpper(), &refused);
    if (!invoice)
        return refused;
    // Without --master the invoice's own document: an annulation prints as one.
    if (master.isEmpty())
        master = DocumentBuilder::OwnMaster(*invoice);
    QString error;
    // The switch can just turn the e-invoice on. Without it AsSet leaves the decision to the
    // layout setting; there is no option that forces it off.
    const auto carrier =
        arguments.switches.contains("--zugferd") ? InvoicePrintout::EInvoice::Always : InvoicePrintout::EInvoice::AsSet;
    if (!InvoicePrintout::ExportPdf(*invoice, master, arguments.values.value("--output"), &error, carrier))
        return Refuse(context, error);
    return ExitOk;
}

// The document as JSON: a concluded invoice's frozen one as it was stored, with its hash; a draft's
// as it would be issued now.
int PrintDocument(CliContext& context, const QString& id) {
    // Connects by itself because the handle is needed before OpenInvoice, which connects for the
    // other verbs, is reached.
    if (!ConnectDatabase(context))
        return ExitUsage;
    sqlite3* db = TDatabase::GetInstance().Handle();
    QByteArray json;
    QString error;
    // The stored text is looked for first and printed as it is, without being parsed and written
    // again, since another serialisation could differ from the bytes that were hashed. An unknown
    // ID falls under None and is refused by OpenInvoice below.
    switch (FrozenDocuments::FrozenJson(db, id, &json, &error)) {
    case FrozenDocuments::JsonResult::Found:
        context.out << QString::fromUtf8(json) << Qt::endl;
        return ExitOk;
    // A damaged document ends the verb. Going on would build a new one from the current data and
    // hide the damage.
    case FrozenDocuments::JsonResult::Damaged:
        return Refuse(context, error);
    case FrozenDocuments::JsonResult::None:
        break;
    }
    int refused = ExitOk;
    const std::unique_ptr<TInvoice> invoice = OpenInvoice(context, id, &refused);
    if (!invoice)
        return refused;
    InvoiceDocument document;
    // Of sets this when the document it returned is a frozen one; it stays false for a draft.
    bool frozen = false;
    if (!FrozenDocuments::Of(*invoice, QString(), &document, &error, nullptr, &frozen))
        return Refuse(context, error);
    // A concluded invoice of an older version was frozen just now.
    if (frozen && FrozenDocuments::FrozenJson(db, id, &json, &error) == FrozenDocuments::JsonResult::Found) {
        // Read back from the database and not serialised from "document", so the first call prints
        // the same text as each later one.
        context.out << QString::fromUtf8(json) << Qt::endl;
        return ExitOk;
    }
    // What is left here is a document that is not stored. It is marked with "frozen": false so
    // that a reader of the JSON does not take it for an issued invoice, and printed compactly on
    // one line.
    QJsonObject object = QJsonDocument::fromJson(document.Serialize()).object();
    object.insert(QStringLiteral("frozen"), false);
    context.out << QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact)) << Qt::endl;
    return ExitOk;
}

// Recomputes the frozen documents' hashes and links: OK, or each fault and exit status 2.
int VerifyDocuments(CliContext& context) {
    // Kept as typed, because "--all" has to be compared before anything is turned into upper case;
    // an ID is converted at the Verify call.
    const QString which = context.words.value(2);
    if (context.words.size() != 3 || which.isEmpty())
        return InvoiceUsage(context);
    if (!ConnectDatabase(context))
        return ExitUsage;
    sqlite3* db = TDatabase::GetInstance().Handle();
    QStringList faults;
    if (which == QLatin1String("--all"))
        faults = FrozenDocuments::VerifyAll(db);
    else if (const QString fault = FrozenDocuments::Verify(db, which.toUpper()); !fault.isEmpty())
        faults << fault;
    // "OK" goes to standard output and the faults go to standard error, one to a line, so a script
    // can rely on the exit status and still collect the faults separately.
    if (faults.isEmpty()) {
        context.out << "OK" << Qt::endl;
        return ExitOk;
    }
    for (const QString& fault : faults)
        context.err << fault << Qt::endl;
    return ExitUsage;
}

// Lists what "invoice export --format" accepts. It needs neither a database connection nor an
// acting user, since Formats::All describes the program and not its data.
int ListFormats(CliContext& context) {
    if (context.words.size() != 2)
        return InvoiceUsage(context);
    context.out << "NAME\tCAPTION\tCONCLUDED_ONLY\tFILTER" << Qt::endl;
    // The captions are made for menus, so the " …" is taken out for the table. The filter text is
    // translated at this point, in the context of Formats, so it appears in the program's
    // language.
    for (const Formats::Format& format : Formats::All())
        context.out << format.name << '\t' << Formats::Caption(format).remove(QStringLiteral(" …")) << '\t'
                    << (format.concludedOnly ? 1 : 0) << '\t'
                    << QCoreApplication::translate(Formats::Context, format.filter) << Qt::endl;
    return ExitOk;
}

// Exports through the format table: a format that Formats::All lists is available here by its name
// without any change to this function.
int ExportAs(CliContext& context) {
    const QStringList words = WithOutputOption(context.words);
    CliArguments arguments;
    if (!ParseArguments(words, 2, {"--format", "--output"}, {}, &arguments) || arguments.positional.size() != 1 ||
        !arguments.values.contains("--format") || !arguments.values.contains("--output"))
        return InvoiceUsage(context);
    const QString name = arguments.values.value("--format").toLower();
    const Formats::Format* format = Formats::Find(name);
    // The message is built from the same table that Find searches, so it names the formats that
    // really exist. Find's pointer is dereferenced further down and must not get past this test
    // when null.
    if (!format) {
        QStringList names;
        for (const Formats::Format& f : Formats::All())
            names << f.name;
        return Refuse(context, QStringLiteral("Unbekanntes Format: %1 (%2)").arg(name, names.join(QLatin1Char('|'))));
    }
    int refused = ExitOk;
    const std::unique_ptr<TInvoice> invoice = OpenInvoice(context, arguments.positional[0].toUpper(), &refused);
    if (!invoice)
        return refused;
    QString error;
    if (!Formats::Export(*invoice, *format, arguments.values.value("--output"), &error))
        return Refuse(context, error);
    return ExitOk;
}

// Sends the invoice (its frozen document) by e-mail in the format the customer prefers, to the
// customer's address unless --to names another. Without a secret store the SMTP password is one
// line of standard input.
int MailInvoice(CliContext& context) {
    CliArguments arguments;
    if (!ParseArguments(context.words, 2, {"--to", "--format"}, {}, &arguments) || arguments.positional.size() != 1)
        return InvoiceUsage(context);
    // Pdf is a starting value. It is replaced by --format right below, or by the customer's
    // preference once the invoice is open.
    InvoiceMail::Format format = InvoiceMail::Format::Pdf;
    // Remembered separately because the format alone cannot tell "--format pdf" from no option; an
    // explicit pdf must win over the preference.
    const bool formatGiven = arguments.values.contains("--format");
    if (formatGiven && !InvoiceMail::ParseFormat(arguments.values.value("--format"), &format))
        return Refuse(context,
                      QStringLiteral("Unbekanntes Format: %1 (%2)")
                          .arg(arguments.values.value("--format"), InvoiceMail::FormatNames().join(QLatin1Char('|'))));
    int refused = ExitOk;
    const std::unique_ptr<TInvoice> invoice = OpenInvoice(context, arguments.positional[0].toUpper(), &refused);
    if (!invoice)
        return refused;
    if (!formatGiven)
        format = InvoiceMail::PreferenceOfInvoice(invoice->InvoiceId()).format;
    Mail::Outgoing mail;
    QString error;
    // Compose fills in the recipient together with the rest of the mail, which is why --to is
    // applied after it. Set earlier, the address would be at risk of being overwritten.
    if (!InvoiceMail::Compose(*invoice, format, &mail, &error))
        return Refuse(context, error);
    if (arguments.values.contains("--to"))
        mail.to = arguments.values.value("--to").trimmed();
    // Catches both cases: a customer without an address and a --to that consists of blanks.
    if (mail.to.isEmpty())
        return Refuse(context,
                      QStringLiteral("Der Kunde hat keine E-Mail-Adresse; nennen Sie den Empfänger mit --to."));
    // The function returns false when no password could be read, so that the sender can tell this
    // from an empty password. The reason is written to standard error and stays out of the result
    // lines.
    Mail::SetPasswordAsker([&context](const QString& reason, QString* password) {
        context.err << reason << Qt::endl;
        const std::optional<QString> typed = ReadPassword(context);
        if (typed)
            *password = *typed;
        return typed.has_value();
    });
    const bool sent = Mail::SendDocument(mail, &error);
    // The asker holds a reference to this context, so it is taken away right after sending and
    // before the result is looked at. Returning earlier would leave a function behind that refers
    // to a context which may be gone.
    Mail::SetPasswordAsker(nullptr);
    if (!sent)
        return Refuse(context, error);
    context.out << "TO=" << mail.to << '\n'
                << "FILE=" << mail.fileName << '\n'
                << "FORMAT=" << InvoiceMail::FormatName(format) << Qt::endl;
    return ExitOk;
}

// Prints every field of the row set in its own order. The names come from Fields(), so a new
// column shows up here without a change.
int ShowInvoice(CliContext& context, const QString& id) {
    int refused = ExitOk;
    const std::unique_ptr<TInvoice> invoice = OpenInvoice(context, id, &refused);
    if (!invoice)
        return refused;
    QStringList columns;
    for (const FieldDef& field : invoice->ClientDataSet().Fields())
        columns << field.name;
    PrintRecord(context, invoice->ClientDataSet(), columns);
    return ExitOk;
}

int ListInvoices(CliContext& context) {
    CliArguments arguments;
    if (!ParseArguments(context.words, 2, {"--state"}, {}, &arguments) || !arguments.positional.isEmpty())
        return InvoiceUsage(context);
    // Starts as true because toInt runs, and sets it, just when --state is given.
    bool ok = true;
    // The mask is a sum of state values: 3 lets through the states 1 and 2, and the default 255 is
    // the sum of all eight from 1 to 128. Zero would match nothing and is refused together with
    // text and larger numbers.
    const int mask = arguments.values.contains("--state") ? arguments.values.value("--state").toInt(&ok) : 255;
    if (!ok || mask <= 0 || mask > 255)
        return Refuse(context, QStringLiteral("Die Statusmaske muss eine Zahl von 1 bis 255 sein (Summe der "
                                              "Statuswerte 1, 2, 4, 8, 16, 32, 64, 128)."));
    if (!ConnectDatabase(context))
        return ExitUsage;
    // Every invoice the mask lets through, those of inactive customers too.
    TInvoices invoices(nullptr, QString(), true);
    invoices.SetShowInactive(true);
    // The mask is set before PrintTable reads the row set, so the table holds the filtered
    // invoices.
    invoices.SetStateMask(mask);
    PrintTable(context, invoices.ClientDataSet(),
               {"INVOICE_ID", "INVOICE_ACRONYM", "INVOICE_NUMBER", "INVOICE_DATE", "CUSTOMER_ID", "CUSTOMER_ACRONYM",
                "INVOICESTATE_ID", "INVOICESTATE_ACRONYM", "EFFORTS_COUNTER", "EFFORTS_TOTAL_NET",
                "EFFORTS_TOTAL_GROSS", "INVOICE_PAID_AMOUNT", "INVOICE_OPEN_AMOUNT", "INVOICE_DATEPAYMENT",
                "ANNULATED_INVOICE_ID", "ANNULATION_INVOICE_ID"});
    return ExitOk;
}
} // namespace

// Entry of the "invoice" command; word 0 is the command and word 1 the verb. The words are changed
// in place when --user is removed, so the verbs below, which parse the same context, never see
// that option.
int RunInvoiceCommand(CliContext& context) {
    // What a verb records in the journal is made by --user NAME, else by the first active administrator.
    const qsizetype user = context.words.indexOf(QStringLiteral("--user"));
    QString userName;
    // The option counts from word 2 on, behind the verb. In "invoice --user NAME list" it stands
    // at word 1, is taken for the verb and ends in the usage text.
    if (user >= 2) {
        // "invoice list --user" has three words with --user at index 2, so there is no name after
        // it and the usage text is shown.
        if (user + 1 >= context.words.size())
            return InvoiceUsage(context);
        userName = context.words.value(user + 1);
        context.words.remove(user, 2);
    }
    // The verbs that get an acting user before they run. A new verb that writes to the journal
    // belongs in this list; for the others a given name is removed from the words but not looked
    // up.
    static const QStringList recording = {
        QStringLiteral("new"),      QStringLiteral("add-effort"), QStringLiteral("conclude"), QStringLiteral("pay"),
        QStringLiteral("annulate"), QStringLiteral("pdf"),        QStringLiteral("export"),   QStringLiteral("mail")};
    if (recording.contains(context.words.value(1))) {
        // The user is looked up in the database, so the connection comes first, and both come
        // before the verb parses its own arguments.
        if (!ConnectDatabase(context))
            return ExitUsage;
        QString error;
        if (!ActAsCliUser(userName, &error))
            return Refuse(context, error);
    }
    const QString verb = context.words.value(1);
    const QString id = context.words.value(2).toUpper();
    // Counted after --user has been removed, so "invoice show ID --user NAME" still has three
    // words. The "--" test keeps a lone option from being taken for an ID; a failed test falls
    // through to the usage text at the end.
    const bool oneId = context.words.size() == 3 && !id.startsWith(QLatin1String("--"));
    if (verb == QLatin1String("new"))
        return NewInvoice(context);
    // At least three words are demanded because SetInvoice takes word 2 as the ID and starts
    // parsing behind it.
    if (verb == QLatin1String("set") && context.words.size() >= 3)
        return SetInvoice(context);
    if (verb == QLatin1String("add-effort"))
        return AddEffortToInvoice(context);
    if (verb == QLatin1String("conclude") && oneId)
        return ConcludeInvoice(context, id);
    if (verb == QLatin1String("pay"))
        return PayInvoice(context);
    if (verb == QLatin1String("open"))
        return ListOpenItems(context);
    if (verb == QLatin1String("annulate") && oneId)
        return AnnulateInvoice(context, id);
    if (verb == QLatin1String("show") && oneId)
        return ShowInvoice(context, id);
    if (verb == QLatin1String("list"))
        return ListInvoices(context);
    if (verb == QLatin1String("ebinterface"))
        return ExportEbInterface(context);
    if (verb == QLatin1String("xrechnung"))
        return ExportXRechnung(context);
    if (verb == QLatin1String("pdf"))
        return ExportPdf(context);
    if (verb == QLatin1String("document") && oneId)
        return PrintDocument(context, id);
    if (verb == QLatin1String("verify"))
        return VerifyDocuments(context);
    if (verb == QLatin1String("formats"))
        return ListFormats(context);
    if (verb == QLatin1String("export"))
        return ExportAs(context);
    if (verb == QLatin1String("mail"))
        return MailInvoice(context);
    // Reached by an unknown or absent verb, and by a known one whose condition on the number of
    // words was not met.
    return InvoiceUsage(context);
}
