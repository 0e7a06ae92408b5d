/*
 * Carries out the "offer" and "recurring" commands of the command line. The two Run functions at
 * the end pick a function by the second word; each checks its options, connects to the database
 * and leaves the rules to Offers or Recurring. Those report failure through an error text, which
 * is passed to Refuse. IDs and tables are written to context.out, and free text in a table goes
 * through OneLine so that a row stays on one line.
 */
#include "cli/CliSupport.h"

#include "core/FileWriting.h"
#include "database/ScriptRunner.h"
#include "database/TDatabase.h"
#include "efforts/Effortbase.h"
#include "efforts/TArticles.h"
#include "invoicing/InvoiceDocument.h"
#include "invoicing/Offers.h"
#include "invoicing/Recurring.h"
#include "output/InvoicePrintout.h"

#include <QDate>

namespace {
// Returns the status of Refuse, like RecurringUsage below, so a malformed call can end with a
// single return.
int OfferUsage(CliContext& context) {
    return Refuse(
        context,
        QStringLiteral(
            "Aufruf: brivano-cli [-config DATEI] offer new --customer ID [--date JJJJ-MM-TT] "
            "[--valid-until JJJJ-MM-TT] [--costcenter ID] | offer add-line ANGEBOT (--article CODE | --name TEXT "
            "(--net PREIS|--gross PREIS) --tax SATZ) [--quantity MENGE] [--unit CODE] | offer issue "
            "ID | offer pdf ID -o DATEI | offer accept ID | offer decline ID | offer list "
            "[--state open|accepted|declined|expired|draft]"));
}

// The recurring command has a usage text of its own, because its verbs share nothing with those of
// an offer.
int RecurringUsage(CliContext& context) {
    return Refuse(context, QStringLiteral("Aufruf: brivano-cli [-config DATEI] recurring add --from-invoice ID --every "
                                          "month|quarter|halfyear|year --start JJJJ-MM-TT [--end JJJJ-MM-TT] "
                                          "[--conclude] | recurring run --date JJJJ-MM-TT | recurring list"));
}

using Effortbase::DayText;

// An optional date option; false after the message when it is given and no date.
bool DateOption(CliContext& context, const CliArguments& arguments, const char* option, QDate* day) {
    // An absent option leaves *day untouched. NewOffer and RecurringAdd thereby keep an invalid
    // QDate, and RecurringRun keeps today's date.
    if (!arguments.values.contains(QLatin1String(option)))
        return true;
    if (ParseDate(arguments.values.value(QLatin1String(option)), day))
        return true;
    // The status that Refuse returns is dropped here, since the function answers yes or no; the
    // callers return ExitFailure themselves and must not print a second message.
    Refuse(context, QStringLiteral("Kein Datum (JJJJ-MM-TT): %1").arg(arguments.values.value(QLatin1String(option))));
    return false;
}

// Creates an offer and prints its ID. Dates that were not given are passed to Offers::Create as
// invalid QDates and a missing cost centre as an empty ID; nothing is filled in here.
int NewOffer(CliContext& context) {
    CliArguments arguments;
    if (!ParseArguments(context.words, 2, {"--customer", "--date", "--valid-until", "--costcenter"}, {}, &arguments) ||
        !arguments.positional.isEmpty() || !arguments.values.contains("--customer"))
        return OfferUsage(context);
    QDate date, until;
    if (!DateOption(context, arguments, "--date", &date) || !DateOption(context, arguments, "--valid-until", &until))
        return ExitFailure;
    if (!ConnectDatabase(context))
        return ExitUsage;
    QString id, error;
    if (!Offers::Create(arguments.values.value("--customer").toUpper(), date, until,
                        arguments.values.value("--costcenter").toUpper(), &id, &error))
        return Refuse(context, error);
    context.out << "OFFER_ID=" << id << Qt::endl;
    return ExitOk;
}

// Adds one line to an offer, either from an article or described in full by options. The values
// are collected in a Line first and handed over once, so a bad option leaves the offer as it was.
int AddLine(CliContext& context) {
    CliArguments arguments;
    // --net and --gross exclude each other, because a line has one price and one flag that says
    // which kind it is.
    if (!ParseArguments(context.words, 2, {"--name", "--quantity", "--net", "--gross", "--tax", "--unit", "--article"},
                        {}, &arguments) ||
        arguments.positional.size() != 1 ||
        (arguments.values.contains("--net") && arguments.values.contains("--gross")))
        return OfferUsage(context);
    const bool fromArticle = arguments.values.contains("--article");
    // Without an article there is nothing to fall back on, so name, tax rate and one of the two
    // prices are required.
    if (!fromArticle && (!arguments.values.contains("--name") || !arguments.values.contains("--tax") ||
                         (!arguments.values.contains("--net") && !arguments.values.contains("--gross"))))
        return OfferUsage(context);
    if (!ConnectDatabase(context))
        return ExitUsage;
    // An article gives what is not given on the line.
    Offers::Line line;
    if (fromArticle) {
        const std::optional<ArticleValues> article = ReadArticleByCode(arguments.values.value("--article"));
        // An article that exists but is no longer active is refused with the same message as an
        // unknown code.
        if (!article || !article->active)
            return Refuse(context, QStringLiteral("Kein aktiver Artikel: %1").arg(arguments.values.value("--article")));
        line = Offers::LineOf(*article);
    }
    if (arguments.values.contains("--name"))
        line.name = arguments.values.value("--name");
    // Values in ten-thousandths: "--quantity 2.5" gives 25000. Without the option the quantity
    // stays at Currency::Unit, while price and rate are used further down just when their option
    // was given.
    qint64 quantity = Currency::Unit, price = 0, rate = 0;
    // Tells a price typed on the line from one that comes with the article, which the zero in
    // "price" could not do.
    const bool pricedHere = arguments.values.contains("--net") || arguments.values.contains("--gross");
    if ((arguments.values.contains("--quantity") && !ParseDecimal(arguments.values.value("--quantity"), &quantity)) ||
        (pricedHere &&
         !ParseDecimal(arguments.values.value(arguments.values.contains("--net") ? "--net" : "--gross"), &price)) ||
        (arguments.values.contains("--tax") && !ParseDecimal(arguments.values.value("--tax"), &rate)))
        return Refuse(context, QStringLiteral("Menge, Preis und Steuersatz als Zahl mit Dezimalpunkt."));
    // Written in every case, so the quantity comes from the option or the default and not from the
    // article.
    line.quantity = Currency::FromTenThousandths(quantity);
    if (pricedHere) {
        // Flag and price change together. With "--article CODE --gross 12" the line keeps the
        // article's tax rate, but its price becomes 12 and counts as gross even if the article's
        // own price is net.
        line.priceIsNet = arguments.values.contains("--net");
        line.price = Currency::FromTenThousandths(price);
    }
    // Decided by the option and not by the value, since "--tax 0" is a valid rate that must
    // replace the article's.
    if (arguments.values.contains("--tax"))
        line.taxRate = Currency::FromTenThousandths(rate);
    if (arguments.values.contains("--unit")) {
        line.unitId = UnitIdOfCode(arguments.values.value("--unit"));
        // An empty ID means the code is unknown. It is refused here, so a mistyped unit does not
        // turn into a line without one.
        if (line.unitId.isEmpty())
            return Refuse(context, QStringLiteral("Unbekannte Einheit: %1").arg(arguments.values.value("--unit")));
    }
    QString error, lineId;
    if (!Offers::AddLine(arguments.positional[0].toUpper(), line, &error, &lineId))
        return Refuse(context, error);
    context.out << "LINE_ID=" << lineId << Qt::endl;
    return ExitOk;
}

// Writes the offer as PDF, with no e-invoice carried inside. The usage text's -o is turned into
// --output before parsing.
int OfferPdf(CliContext& context) {
    CliArguments arguments;
    if (!ParseArguments(WithOutputOption(context.words), 2, {"--output"}, {}, &arguments) ||
        arguments.positional.size() != 1 || !arguments.values.contains("--output"))
        return OfferUsage(context);
    if (!ConnectDatabase(context))
        return ExitUsage;
    InvoiceDocument document;
    QString error;
    if (!Offers::Document(arguments.positional[0].toUpper(), &document, &error))
        return Refuse(context, error);
    const QByteArray pdf = InvoicePrintout::Pdf(document, InvoicePrintout::Carried::Nothing, &error);
    // The PDF is complete in memory before the file is touched, so a failure while rendering
    // leaves an existing file of that name alone. Both failures report through the same error
    // text.
    if (pdf.isEmpty() || !WriteWholeFile(arguments.values.value("--output"), pdf, &error))
        return Refuse(context, error);
    return ExitOk;
}

int OfferList(CliContext& context) {
    CliArguments arguments;
    if (!ParseArguments(context.words, 2, {"--state", "--customer"}, {}, &arguments) || !arguments.positional.isEmpty())
        return OfferUsage(context);
    // Holds one state at most; without --state it stays empty and is passed to Offers::List like
    // that, as is an empty customer ID.
    std::vector<Offers::State> states;
    if (arguments.values.contains("--state")) {
        Offers::State state;
        if (!Offers::StateFromName(arguments.values.value("--state"), &state))
            return OfferUsage(context);
        states.push_back(state);
    }
    if (!ConnectDatabase(context))
        return ExitUsage;
    // Nine names in the order of the nine values written below; both must be changed together.
    context.out << "OFFER_ID\tNUMBER\tDATE\tVALID_UNTIL\tSTATE\tCUSTOMER\tNET\tGROSS\tINVOICE_ID\n";
    for (const Offers::Offer& o : Offers::List(arguments.values.value("--customer").toUpper(), states))
        context.out << o.id << '\t' << o.number << '\t' << DayText(o.date) << '\t' << DayText(o.validUntil) << '\t'
                    << Offers::StateName(o.state) << '\t' << OneLine(o.customerName) << '\t' << MoneyText(o.net) << '\t'
                    << MoneyText(o.gross) << '\t' << o.invoiceId << '\n';
    context.out.flush();
    return ExitOk;
}

// Makes a plan that repeats an existing invoice. Source invoice, interval and start are required,
// whereas a missing --end stays an invalid date and is passed on as such.
int RecurringAdd(CliContext& context) {
    CliArguments arguments;
    if (!ParseArguments(context.words, 2, {"--from-invoice", "--every", "--start", "--end"}, {"--conclude"},
                        &arguments) ||
        !arguments.positional.isEmpty() || !arguments.values.contains("--from-invoice") ||
        !arguments.values.contains("--every") || !arguments.values.contains("--start"))
        return RecurringUsage(context);
    Recurring::Interval interval;
    if (!Recurring::IntervalFromName(arguments.values.value("--every"), &interval))
        return RecurringUsage(context);
    QDate start, end;
    if (!DateOption(context, arguments, "--start", &start) || !DateOption(context, arguments, "--end", &end))
        return ExitFailure;
    if (!ConnectDatabase(context))
        return ExitUsage;
    QString id, error;
    if (!Recurring::Create(arguments.values.value("--from-invoice").toUpper(), interval, start, end,
                           arguments.switches.contains("--conclude"), &id, &error))
        return Refuse(context, error);
    context.out << "RECURRING_ID=" << id << Qt::endl;
    return ExitOk;
}

// Makes the invoices that are due on the given day, today by default, and prints a row for each
// one as it is made.
int RecurringRun(CliContext& context) {
    CliArguments arguments;
    if (!ParseArguments(context.words, 2, {"--date"}, {}, &arguments) || !arguments.positional.isEmpty())
        return RecurringUsage(context);
    QDate day = QDate::currentDate();
    if (!DateOption(context, arguments, "--date", &day))
        return ExitFailure;
    if (!ConnectDatabase(context))
        return ExitUsage;
    QStringList errors;
    // Called by Run for each invoice made. Qt::endl flushes the row at once, so what has been made
    // is already visible if the run breaks off later.
    Recurring::Run(day, &errors, [&context](const Recurring::Made& made) {
        context.out << made.planId << '\t' << DayText(made.from) << '\t' << DayText(made.to) << '\t' << made.invoiceId
                    << '\t' << made.number << Qt::endl;
        // A problem with an invoice that was made goes to standard error next to its row. It does
        // not change the exit status here, which depends on "errors" alone.
        if (!made.problem.isEmpty())
            context.err << made.problem << Qt::endl;
    });
    for (const QString& error : errors)
        context.err << error << Qt::endl;
    return errors.isEmpty() ? ExitOk : ExitFailure;
}

// Takes no options, hence exactly two words. The last two columns are written as 1 or 0, and the
// ten names in the header follow the order of the values.
int RecurringList(CliContext& context) {
    if (context.words.size() != 2)
        return RecurringUsage(context);
    if (!ConnectDatabase(context))
        return ExitUsage;
    context.out << "RECURRING_ID\tNAME\tCUSTOMER\tEVERY\tSTART\tEND\tNEXT\tMADE\tCONCLUDE\tACTIVE\n";
    for (const Recurring::Plan& p : Recurring::List())
        context.out << p.id << '\t' << OneLine(p.name) << '\t' << OneLine(p.customerName) << '\t'
                    << Recurring::IntervalName(p.interval) << '\t' << DayText(p.start) << '\t' << DayText(p.end) << '\t'
                    << DayText(p.next) << '\t' << p.made << '\t' << (p.conclude ? 1 : 0) << '\t' << (p.active ? 1 : 0)
                    << '\n';
    context.out.flush();
    return ExitOk;
}

// The verbs taking just the offer: issue, accept, decline, delete.
int OnOffer(CliContext& context, const QString& verb) {
    if (context.words.size() != 3)
        return OfferUsage(context);
    if (!ConnectDatabase(context))
        return ExitUsage;
    const QString id = context.words[2].toUpper();
    // "result" is filled by Issue and Accept; Decline and Remove are not given it, so it stays
    // empty and nothing is printed for them.
    QString error, result;
    // The final else of the chain below deletes the offer for any verb not named before it. A verb
    // added to the list in RunOfferCommand therefore needs its own branch here first.
    bool done = false;
    if (verb == QLatin1String("issue"))
        done = Offers::Issue(id, &result, &error);
    else if (verb == QLatin1String("accept"))
        done = Offers::Accept(id, &result, &error);
    else if (verb == QLatin1String("decline"))
        done = Offers::Decline(id, &error);
    else
        done = Offers::Remove(id, &error);
    if (!done)
        return Refuse(context, error);
    // Accepting yields an invoice, so its ID is labelled; the result of issuing is printed bare.
    if (verb == QLatin1String("accept"))
        context.out << "INVOICE_ID=" << result << Qt::endl;
    else if (!result.isEmpty())
        context.out << result << Qt::endl;
    return ExitOk;
}
} // namespace

// Entry of the "offer" command. value(1) gives an empty string when no verb was typed, which
// matches nothing and ends in the usage text.
int RunOfferCommand(CliContext& context) {
    const QString verb = context.words.value(1);
    if (verb == QLatin1String("new"))
        return NewOffer(context);
    if (verb == QLatin1String("add-line"))
        return AddLine(context);
    if (verb == QLatin1String("pdf"))
        return OfferPdf(context);
    if (verb == QLatin1String("list"))
        return OfferList(context);
    // The list keeps other words away from OnOffer, which would treat an unknown verb as a
    // deletion.
    if (QStringList{"issue", "accept", "decline", "delete"}.contains(verb))
        return OnOffer(context, verb);
    return OfferUsage(context);
}

// Entry of the "recurring" command, built like RunOfferCommand but answering with its own usage
// text.
int RunRecurringCommand(CliContext& context) {
    const QString verb = context.words.value(1);
    if (verb == QLatin1String("add"))
        return RecurringAdd(context);
    if (verb == QLatin1String("run"))
        return RecurringRun(context);
    if (verb == QLatin1String("list"))
        return RecurringList(context);
    return RecurringUsage(context);
}
