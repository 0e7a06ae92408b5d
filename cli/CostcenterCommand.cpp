#include "cli/CliSupport.h"

#include "invoicing/InvoiceNumberPattern.h"
#include "invoicing/TCostcenters.h"

#include <QRegularExpression>

namespace {
int CostcenterUsage(CliContext& context) {
    return Refuse(context,
                  QStringLiteral("Aufruf: brivano-cli [-config DATEI] costcenter list | costcenter add NAME "
                                 "--pattern MUSTER [--reset 0|1|2|3] [--company ID] [--offer-pattern MUSTER]"));
}

int PatternUsage(CliContext& context) {
    return Refuse(context, QStringLiteral("Aufruf: brivano-cli pattern expand MUSTER --counter N --date JJJJ-MM-TT"));
}

int ListCostcenters(CliContext& context) {
    if (context.words.size() != 2)
        return CostcenterUsage(context);
    if (!ConnectDatabase(context))
        return ExitUsage;
    TCostcenters& costcenters = TCostcenters::GetInstance();
    costcenters.OpenData();
    PrintTable(context, costcenters.ClientDataSet(),
               {"COSTCENTER_ID", "COSTCENTER_CODE", "COSTCENTER_ACRONYM", "COSTCENTER_INVOICENUMBERPATTERN",
                "COSTCENTER_RESETINTERVAL", "COSTCENTER_ISDEFAULT", "COMPANY_ID", "INVOICE_COUNT"});
    return ExitOk;
}

int AddCostcenter(CliContext& context) {
    CliArguments arguments;
    if (!ParseArguments(context.words, 2, {"--pattern", "--reset", "--company", "--offer-pattern"}, {}, &arguments) ||
        arguments.positional.size() != 1 || !arguments.values.contains("--pattern"))
        return CostcenterUsage(context);
    const QString name = arguments.positional.first().trimmed();
    if (name.isEmpty())
        return Refuse(context, QStringLiteral("Der Name der Kostenstelle darf nicht leer sein."));
    if (name.size() > 250)
        return Refuse(context, QStringLiteral("Der Name der Kostenstelle ist länger als 250 Zeichen."));
    const QString reset = arguments.values.value("--reset", QStringLiteral("0"));
    static const QRegularExpression interval(QStringLiteral("^[0-3]$"));
    if (!interval.match(reset).hasMatch())
        return Refuse(context, QStringLiteral("Ungültiges Rückstellungsintervall: %1 (0 nie, 1 jährlich, 2 monatlich, "
                                              "3 täglich)")
                                   .arg(reset));
    const QString pattern = arguments.values.value("--pattern");
    if (pattern.size() > TCostcenters::MaxPatternLength)
        return Refuse(
            context,
            QStringLiteral("Die Mustervorlage ist länger als %1 Zeichen.").arg(TCostcenters::MaxPatternLength));
    // A pattern that gives every invoice of a period the same number is refused here; the
    // settings page only advises.
    QString advice;
    if (!PatternShowsCounter(pattern))
        return Refuse(context,
                      QStringLiteral("Ungültige Mustervorlage: %1 (sie braucht einen Platzhalter {counter} für den "
                                     "Rechnungszähler)")
                          .arg(pattern));
    if (!TCostcenters::CheckPatternPlaceholders(pattern, reset.toInt(), &advice))
        return Refuse(context, QStringLiteral("Ungültige Mustervorlage: %1\n%2").arg(pattern, advice.trimmed()));
    const QString offerPattern =
        arguments.values.value("--offer-pattern", QString::fromLatin1(TCostcenters::DefaultOfferPattern));
    if (offerPattern.size() > TCostcenters::MaxPatternLength || !PatternShowsCounter(offerPattern))
        return Refuse(context, QStringLiteral("Ungültige Mustervorlage der Angebote: %1 (sie braucht einen Platzhalter "
                                              "{counter} und höchstens %2 Zeichen)")
                                   .arg(offerPattern)
                                   .arg(TCostcenters::MaxPatternLength));
    if (!ConnectDatabase(context))
        return ExitUsage;
    QString companyId = arguments.values.value("--company").toUpper();
    if (companyId.isEmpty()) {
        companyId = TCostcenters::DefaultCompanyId();
        if (companyId.isEmpty())
            return Refuse(context, QStringLiteral("Es gibt noch keine Firma; bitte zuerst eine anlegen "
                                                  "(company add)."));
    } else if (!RowExists("SELECT 1 FROM USER_COMPANY WHERE COMPANY_ID = :VALUE", companyId)) {
        return Refuse(context, QStringLiteral("Firma nicht gefunden: %1").arg(companyId));
    }

    TCostcenters& costcenters = TCostcenters::GetInstance();
    costcenters.OpenData();
    costcenters.AppendRecord();
    RowSet& rows = costcenters.ClientDataSet();
    if (rows.GetState() != RowSet::State::Insert)
        return Refuse(context, QStringLiteral("Die Kostenstelle konnte nicht angelegt werden."));
    const QString id = rows.AsString("COSTCENTER_ID");
    rows.SetValue("COSTCENTER_ACRONYM", name);
    rows.SetValue("COSTCENTER_INVOICENUMBERPATTERN", pattern);
    rows.SetValue("COSTCENTER_OFFERNUMBERPATTERN", offerPattern);
    rows.SetValue("COSTCENTER_RESETINTERVAL", reset.toInt());
    rows.SetValue("COMPANY_ID", companyId);
    if (!costcenters.ExecuteSave())
        return Refuse(context, QStringLiteral("Die Kostenstelle wurde nicht gespeichert."));
    costcenters.RefreshData(false);
    if (!costcenters.Locate(id))
        return Refuse(context, QStringLiteral("Die gespeicherte Kostenstelle wurde nicht gefunden."));
    PrintRecord(context, rows,
                {"COSTCENTER_ID", "COSTCENTER_ACRONYM", "COSTCENTER_INVOICENUMBERPATTERN", "COSTCENTER_RESETINTERVAL",
                 "COSTCENTER_ISDEFAULT", "COMPANY_ID"});
    // Advice only: a pattern may show a date part and still count on.
    if (!TCostcenters::SuggestResetInterval(pattern, reset.toInt(), &advice))
        context.err << "Hinweis: " << advice.trimmed().replace(u'\n', QLatin1String("\nHinweis: ")) << Qt::endl;
    return ExitOk;
}

int ExpandPattern(CliContext& context) {
    CliArguments arguments;
    if (!ParseArguments(context.words, 2, {"--counter", "--date"}, {}, &arguments) ||
        arguments.positional.size() != 1 || !arguments.values.contains("--counter") ||
        !arguments.values.contains("--date"))
        return PatternUsage(context);
    static const QRegularExpression digits(QStringLiteral("^\\d{1,12}$"));
    const QString counter = arguments.values.value("--counter");
    if (!digits.match(counter).hasMatch())
        return Refuse(context,
                      QStringLiteral("Ungültiger Zählerstand: %1 (erwartet wird eine ganze Zahl ab 0)").arg(counter));
    const QString dateText = arguments.values.value("--date");
    const QDate date = QDate::fromString(dateText, QStringLiteral("yyyy-MM-dd"));
    if (!date.isValid())
        return Refuse(context, QStringLiteral("Ungültiges Datum: %1 (erwartet wird JJJJ-MM-TT)").arg(dateText));
    context.out << ExpandInvoiceNumberPattern(arguments.positional.first(), counter.toLongLong(), date) << Qt::endl;
    return ExitOk;
}
} // namespace

int RunCostcenterCommand(CliContext& context) {
    const QString verb = context.words.value(1);
    if (verb == QLatin1String("list"))
        return ListCostcenters(context);
    if (verb == QLatin1String("add"))
        return AddCostcenter(context);
    return CostcenterUsage(context);
}

int RunPatternCommand(CliContext& context) {
    if (context.words.value(1) == QLatin1String("expand"))
        return ExpandPattern(context);
    return PatternUsage(context);
}
