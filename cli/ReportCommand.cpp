/*
 * Prints three reports as tab-separated text: revenue per month or quarter, the figures of the VAT
 * return, and the supplies and services per VAT ID. RunReportCommand chooses by the second word.
 * The handlers check their options, connect, let Reports do the calculation and only format the
 * rows it returns. Column headers are written even when there are no rows, so a reader of the
 * output can rely on them.
 */
#include "cli/CliSupport.h"

#include "database/TDatabase.h"
#include "invoicing/Reports.h"

#include <QDate>

namespace {
int Usage(CliContext& context) {
    return Refuse(context, QStringLiteral("Aufruf: brivano-cli [-config DATEI] report revenue --year JAHR [--by "
                                          "month|quarter] | report vat --from JJJJ-MM-TT --to JJJJ-MM-TT [--basis "
                                          "accrual|cash] | report ic --from JJJJ-MM-TT --to JJJJ-MM-TT"));
}

int ReportRevenue(CliContext& context) {
    CliArguments arguments;
    if (!ParseArguments(context.words, 2, {"--year", "--by"}, {}, &arguments) || !arguments.positional.isEmpty())
        return Usage(context);
    bool ok = false;
    // A missing --year gives an empty string, which toInt rejects, so the option is mandatory
    // without a check of its own. --by falls back to month.
    const int year = arguments.values.value("--year").toInt(&ok);
    const QString by = arguments.values.value("--by", QStringLiteral("month"));
    if (!ok || year < 1900 || year > 9999 || (by != QLatin1String("month") && by != QLatin1String("quarter")))
        return Usage(context);
    if (!ConnectDatabase(context))
        return ExitUsage;
    context.out << "PERIOD\tNET\tTAX\tDOCUMENTS\n";
    // The last argument selects quarters. The check above leaves just two spellings, so false here
    // means month.
    for (const Reports::Revenue& r :
         Reports::RevenueOf(TDatabase::GetInstance().Handle(), year, by == QLatin1String("quarter")))
        context.out << r.period << '\t' << MoneyText(r.net) << '\t' << MoneyText(r.tax) << '\t' << r.documents << '\n';
    context.out.flush();
    return ExitOk;
}

int ReportVat(CliContext& context) {
    CliArguments arguments;
    if (!ParseArguments(context.words, 2, {"--from", "--to", "--basis"}, {}, &arguments) ||
        !arguments.positional.isEmpty())
        return Usage(context);
    // The spelling is checked before connecting, but an omitted basis stays empty for now, because
    // its default is a setting in the database and can be read only after the connection is made.
    const QString basis = arguments.values.value("--basis");
    if (!basis.isEmpty() && basis != QLatin1String("accrual") && basis != QLatin1String("cash"))
        return Usage(context);
    QDate from, to;
    // ConnectForPeriod does two jobs, filling the dates and connecting. When it returns false, the
    // exit code to pass on is in refused.
    int refused = ExitOk;
    if (!ConnectForPeriod(context, arguments, &from, &to, &refused))
        return refused;
    sqlite3* db = TDatabase::GetInstance().Handle();
    const Reports::Basis chosen = basis.isEmpty()                  ? Reports::BasisSetting(db)
                                  : basis == QLatin1String("cash") ? Reports::Basis::Cash
                                                                   : Reports::Basis::Accrual;
    Reports::VatReturn result;
    QString error;
    // All figures are calculated before the first line is printed, so a refusal leaves no
    // half-written report on the output.
    if (!Reports::VatFigures(db, from, to, chosen, &result, &error))
        return Refuse(context, error);
    context.out << "FORM=" << result.form << "\nBASIS=" << (chosen == Reports::Basis::Cash ? "cash" : "accrual")
                << "\nKENNZAHL\tTEXT\tBASE\tTAX\n";
    // A figure without a tax amount gets an empty last column instead of a zero. The tab before it
    // is still written, so the row keeps its four columns.
    for (const Reports::Figure& f : result.figures)
        context.out << f.number << '\t' << OneLine(f.text) << '\t' << MoneyText(f.base) << '\t'
                    << (f.hasTax ? MoneyText(f.tax) : QString()) << '\n';
    // Notes follow the table with a leading "# ", which sets them apart from the figure rows.
    for (const QString& note : result.notes)
        context.out << "# " << OneLine(note) << '\n';
    context.out.flush();
    return ExitOk;
}

int ReportIc(CliContext& context) {
    CliArguments arguments;
    if (!ParseArguments(context.words, 2, {"--from", "--to"}, {}, &arguments) || !arguments.positional.isEmpty())
        return Usage(context);
    QDate from, to;
    int refused = ExitOk;
    if (!ConnectForPeriod(context, arguments, &from, &to, &refused))
        return refused;
    context.out << "VAT_ID\tBUYER\tSUPPLIES\tSERVICES\n";
    // The buyer's name is free text and goes through OneLine, as the texts of the VAT report do,
    // to keep one record on one line.
    for (const Reports::IcLine& line : Reports::IcFigures(TDatabase::GetInstance().Handle(), from, to))
        context.out << line.vatId << '\t' << OneLine(line.buyer) << '\t' << MoneyText(line.supplies) << '\t'
                    << MoneyText(line.services) << '\n';
    context.out.flush();
    return ExitOk;
}
} // namespace

int RunReportCommand(CliContext& context) {
    const QString verb = context.words.value(1);
    if (verb == QLatin1String("revenue"))
        return ReportRevenue(context);
    if (verb == QLatin1String("vat"))
        return ReportVat(context);
    if (verb == QLatin1String("ic"))
        return ReportIc(context);
    return Usage(context);
}
