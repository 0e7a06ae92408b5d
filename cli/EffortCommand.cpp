#include "cli/CliSupport.h"

#include "data/Field.h"
#include "database/ScriptRunner.h"
#include "database/TDatabase.h"
#include "efforts/EffortAmounts.h"
#include "efforts/TArticles.h"
#include "efforts/TEffort.h"
#include "efforts/TEfforts.h"

namespace {
int EffortUsage(CliContext& context) {
    return Refuse(context,
                  QStringLiteral("Aufruf: brivano-cli [-config DATEI] effort add --customer ID [--invoice ID] "
                                 "--name TEXT --quantity MENGE (--net PREIS | --gross PREIS) --tax SATZ "
                                 "[--calc single|total] [--description TEXT] [--unit CODE] [--date JJJJ-MM-TT] "
                                 "| effort add --customer ID --article CODE --quantity MENGE [wie oben] "
                                 "| effort list [--customer ID] [--invoice ID] "
                                 "[--orphans]"));
}

// The stored columns of the effort table, in its order.
QStringList StoredColumns(const RowSet& rows) {
    QStringList columns;
    for (const FieldDef& field : rows.Fields())
        if (field.writeBack && !field.calculated)
            columns << field.name;
    return columns;
}

int AddEffort(CliContext& context) {
    CliArguments arguments;
    if (!ParseArguments(context.words, 2,
                        {"--customer", "--invoice", "--name", "--quantity", "--net", "--gross", "--tax", "--calc",
                         "--description", "--unit", "--date", "--article"},
                        {}, &arguments) ||
        !arguments.positional.isEmpty())
        return EffortUsage(context);
    const auto& values = arguments.values;
    // An article gives the name, the price and its mode, the tax rate and the unit that are not given.
    const bool fromArticle = values.contains("--article");
    if (!values.contains("--customer") || !values.contains("--quantity") ||
        (values.contains("--net") && values.contains("--gross")) ||
        (!fromArticle && (!values.contains("--name") || !values.contains("--tax") ||
                          values.contains("--net") == values.contains("--gross"))))
        return EffortUsage(context);
    const QString calc = values.value("--calc", QStringLiteral("total"));
    if (calc != QLatin1String("single") && calc != QLatin1String("total"))
        return EffortUsage(context);
    std::optional<ArticleValues> article;
    if (fromArticle) {
        if (!ConnectDatabase(context))
            return ExitUsage;
        article = ReadArticleByCode(values.value("--article"));
        if (!article)
            return Refuse(context, QStringLiteral("Unbekannter Artikel: %1").arg(values.value("--article")));
        if (!article->active)
            return Refuse(context, QStringLiteral("Der Artikel %1 ist nicht aktiv.").arg(article->code));
    }
    const bool net = values.contains("--net") || (!values.contains("--gross") && article && article->priceIsNet);
    const QString priceOption = net ? QStringLiteral("--net") : QStringLiteral("--gross");
    qint64 quantity = 0;
    qint64 price = article ? article->price.TenThousandths() : 0;
    qint64 tax = article ? DecimalOf(article->taxRate) : 0;
    if (!ReadDecimalOptions(context, values, {{"--quantity", &quantity}, {"--tax", &tax}, {priceOption, &price}}))
        return ExitUsage;
    EffortAmounts entered;
    entered.quantity = Currency::FromTenThousandths(quantity);
    entered.taxRate = Currency::FromTenThousandths(tax);
    (net ? entered.priceNet : entered.priceGross) = Currency::FromTenThousandths(price);
    QString refusal;
    if (!CalculateAmounts(entered, net, &refusal))
        return Refuse(context, refusal);
    if (!fromArticle && !ConnectDatabase(context))
        return ExitUsage;
    const QString customerId = values.value("--customer").toUpper();
    const QString invoiceId = values.value("--invoice").toUpper();
    if (!RowExists("SELECT 1 FROM DATA_CUSTOMER WHERE CUSTOMER_ID = :VALUE", customerId))
        return Refuse(context, QStringLiteral("Kunde nicht gefunden: %1").arg(customerId));
    if (!invoiceId.isEmpty() && !RowExists("SELECT 1 FROM DATA_INVOICE WHERE INVOICE_ID = :VALUE", invoiceId))
        return Refuse(context, QStringLiteral("Rechnung nicht gefunden: %1").arg(invoiceId));
    if (values.contains("--tax") &&
        !RowExists("SELECT 1 FROM USER_TAXRATE WHERE TAXRATE_VALUE = :VALUE", values.value("--tax")))
        return Refuse(context, QStringLiteral("Unbekannter Steuersatz: %1").arg(values.value("--tax")));
    // The unit by its code (HOURS, PIECES, …), the day the work was done.
    QString unitId;
    if (values.contains("--unit")) {
        unitId = UnitIdOfCode(values.value("--unit"));
        if (unitId.isEmpty())
            return Refuse(context, QStringLiteral("Unbekannte Einheit: %1").arg(values.value("--unit")));
    }
    const QDate day = QDate::fromString(values.value("--date"), QStringLiteral("yyyy-MM-dd"));
    if (values.contains("--date") && !day.isValid())
        return Refuse(context, QStringLiteral("Kein Datum (JJJJ-MM-TT): %1").arg(values.value("--date")));

    TEffort effort(nullptr, customerId, invoiceId, QString());
    RowSet& rows = effort.ClientDataSet();
    if (!rows.IsActive())
        return Refuse(context, QStringLiteral("Die Leistung konnte nicht angelegt werden."));
    if (article)
        effort.TakeArticle(*article);
    effort.SetPriceIsNet(net);
    if (values.contains("--name"))
        rows.SetValue("EFFORT_ACRONYM", values.value("--name"));
    rows.SetValue("EFFORT_TOTAL_CALC_TYPE", calc == QLatin1String("single") ? 0 : 1);
    rows.SetDecimal("TAXRATE_VALUE", tax);
    rows.SetDecimal("EFFORT_QUANTITY", quantity);
    rows.SetDecimal(net ? "EFFORT_PRICE_NET" : "EFFORT_PRICE_GROSS", price);
    if (values.contains("--description")) {
        rows.SetValue("EFFORT_DESCRIPTION", values.value("--description"));
        rows.SetValue("EFFORT_DESCRIPTION_VISIBILITY", 1);
    }
    if (!unitId.isEmpty())
        rows.SetValue("UNIT_ID", unitId);
    if (day.isValid())
        rows.SetValue("EFFORT_DATECREATED", day.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" 00:00:00"));
    if (!effort.ExecuteSave())
        return Refuse(context, QStringLiteral("Die Leistung wurde nicht gespeichert."));
    // What the database holds now.
    TEffort stored(nullptr, QString(), QString(), effort.EffortId());
    if (stored.ClientDataSet().RecordCount() != 1)
        return Refuse(context, QStringLiteral("Die gespeicherte Leistung wurde nicht gefunden."));
    PrintRecord(context, stored.ClientDataSet(), StoredColumns(stored.ClientDataSet()));
    return ExitOk;
}

int ListEfforts(CliContext& context) {
    CliArguments arguments;
    if (!ParseArguments(context.words, 2, {"--customer", "--invoice"}, {"--orphans"}, &arguments) ||
        !arguments.positional.isEmpty())
        return EffortUsage(context);
    const bool orphans = arguments.switches.contains("--orphans");
    const QString customerId = arguments.values.value("--customer").toUpper();
    const QString invoiceId = arguments.values.value("--invoice").toUpper();
    // Unassigned efforts lie on no invoice.
    if (orphans && !invoiceId.isEmpty())
        return EffortUsage(context);
    if (!ConnectDatabase(context))
        return ExitUsage;
    // Without --orphans every effort counts, those of inactive customers too; with it, the efforts
    // without customer (or, for a customer, its efforts on no invoice).
    TEfforts efforts(nullptr, customerId, invoiceId, !orphans, !orphans, -1, true);
    efforts.PresetShowInactive(true);
    // Streamed: a list of a million efforts is printed without being held.
    if (!StreamTable(context, efforts,
                     {"EFFORT_ID", "EFFORT_ACRONYM", "CUSTOMER_ID", "CUSTOMER_ACRONYM", "INVOICE_ID", "INVOICE_NUMBER",
                      "EFFORTSTATE_ID", "EFFORT_QUANTITY", "TAXRATE_VALUE", "EFFORT_PRICE_NET", "EFFORT_PRICE_GROSS",
                      "EFFORT_TOTAL_CALC_TYPE", "EFFORT_TOTAL_NET", "EFFORT_TOTAL_TAX", "EFFORT_TOTAL_GROSS",
                      "EFFORT_DATECREATED"}))
        return Refuse(context, QStringLiteral("Die Leistungen konnten nicht gelesen werden."));
    return ExitOk;
}
} // namespace

int RunEffortCommand(CliContext& context) {
    const QString verb = context.words.value(1);
    if (verb == QLatin1String("add"))
        return AddEffort(context);
    if (verb == QLatin1String("list"))
        return ListEfforts(context);
    return EffortUsage(context);
}
