#include "cli/CliSupport.h"

#include "customers/CustomerImporter.h"
#include "database/TDatabase.h"
#include "efforts/TArticles.h"

namespace {
int ArticleUsage(CliContext& context) {
    return Refuse(context, QStringLiteral("Aufruf: brivano-cli [-config DATEI] article list [--search TEXT] "
                                          "[--all|--inactive] | article add CODE NAME (--net PREIS | --gross PREIS) "
                                          "--tax SATZ [--unit CODE] [--description TEXT] | article import DATEI "
                                          "[--mapping DATEI] [--skip-first-line]"));
}

int ListArticles(CliContext& context) {
    CliArguments arguments;
    if (!ParseArguments(context.words, 2, {"--search"}, {"--all", "--inactive"}, &arguments) ||
        !arguments.positional.isEmpty() || arguments.switches.size() > 1)
        return ArticleUsage(context);
    if (!ConnectDatabase(context))
        return ExitUsage;
    TArticles articles(nullptr, true);
    articles.SetFilterMode(arguments.switches.contains("--all")        ? TArticles::ShowAll
                           : arguments.switches.contains("--inactive") ? TArticles::ShowInactive
                                                                       : TArticles::ShowActive);
    articles.OpenData();
    articles.ApplySearchText(arguments.values.value("--search"));
    PrintTable(context, articles.ClientDataSet(),
               {"ARTICLE_ID", "ARTICLE_CODE", "ARTICLE_ACRONYM", "UNIT_CODE", "ARTICLE_PRICE", "ARTICLE_PRICEISNET",
                "TAXRATE_VALUE", "ARTICLE_ACTIVE", "COUNTER_EFFORT"});
    return ExitOk;
}

int AddArticle(CliContext& context) {
    CliArguments arguments;
    if (!ParseArguments(context.words, 2, {"--net", "--gross", "--tax", "--unit", "--description"}, {}, &arguments) ||
        arguments.positional.size() != 2)
        return ArticleUsage(context);
    const auto& values = arguments.values;
    const bool net = values.contains("--net");
    if (net == values.contains("--gross") || !values.contains("--tax"))
        return ArticleUsage(context);
    qint64 price = 0, tax = 0;
    if (!ReadDecimalOptions(context, values, {{net ? "--net" : "--gross", &price}, {"--tax", &tax}}))
        return ExitUsage;
    if (!ConnectDatabase(context))
        return ExitUsage;
    if (!RowExists("SELECT 1 FROM USER_TAXRATE WHERE TAXRATE_VALUE = :VALUE", values.value("--tax")))
        return Refuse(context, QStringLiteral("Unbekannter Steuersatz: %1").arg(values.value("--tax")));
    QString unitId;
    if (values.contains("--unit")) {
        unitId = UnitIdOfCode(values.value("--unit"));
        if (unitId.isEmpty())
            return Refuse(context, QStringLiteral("Unbekannte Einheit: %1").arg(values.value("--unit")));
    }
    TArticle article(nullptr, QString());
    RowSet& rows = article.ClientDataSet();
    if (!rows.IsActive())
        return Refuse(context, QStringLiteral("Der Artikel konnte nicht angelegt werden."));
    rows.SetValue("ARTICLE_CODE", arguments.positional[0]);
    rows.SetValue("ARTICLE_ACRONYM", arguments.positional[1]);
    rows.SetDecimal("ARTICLE_PRICE", price);
    rows.SetValue("ARTICLE_PRICEISNET", net ? 1 : 0);
    rows.SetDecimal("TAXRATE_VALUE", tax);
    if (!unitId.isEmpty())
        rows.SetValue("UNIT_ID", unitId);
    if (values.contains("--description"))
        rows.SetValue("ARTICLE_DESCRIPTION", values.value("--description"));
    QString error;
    if (!article.Save(&error))
        return Refuse(context, error);
    context.out << "ARTICLE_ID=" << article.ArticleId() << Qt::endl;
    return ExitOk;
}

int ImportArticles(CliContext& context) {
    if (!ConnectDatabase(context))
        return ExitUsage;
    TArticles list(nullptr, true);
    return RunImport(context, list.MakeImportTarget(), QStringLiteral("article"));
}
} // namespace

int RunArticleCommand(CliContext& context) {
    const QString verb = context.words.value(1);
    if (verb == QLatin1String("list"))
        return ListArticles(context);
    if (verb == QLatin1String("add"))
        return AddArticle(context);
    if (verb == QLatin1String("import"))
        return ImportArticles(context);
    return ArticleUsage(context);
}
