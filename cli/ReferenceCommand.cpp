#include "cli/CliSupport.h"

#include "customers/TCountries.h"
#include "customers/TTaxrates.h"
#include "database/ScriptRunner.h"
#include "database/TDatabase.h"

#include <sqlite3.h>

namespace {
const QStringList TaxrateColumns{"TAXRATE_VALUE",  "TAXRATE_ACRONYM",  "TAXRATE_ISDEFAULT",
                                 "EFFORT_COUNTER", "TAXRATE_LONGNAME", "TAXRATE_DESCRIPTION"};

int TaxrateUsage(CliContext& context) {
    return Refuse(context, "Aufruf: brivano-cli [-config DATEI] taxrate list | taxrate add SATZ [--name TEXT] "
                           "[--default] | taxrate install ISO2");
}

int AddTaxrate(CliContext& context, const QStringList& words) {
    qint64 value = 0;
    QString name;
    bool makeDefault = false;
    if (words.size() < 3 || !ParseDecimal(words[2], &value))
        return Refuse(context, QStringLiteral("Der Steuersatz '%1' ist keine Zahl (Dezimalpunkt, zum Beispiel 20 "
                                              "oder 5.5).")
                                   .arg(words.value(2)));
    if (value < 0 || value >= 10000000 || value % 100 != 0)
        return Refuse(context, "Der Steuersatz muss zwischen 0 und 999.99 liegen und höchstens zwei Dezimalstellen "
                               "haben.");
    for (qsizetype i = 3; i < words.size(); ++i) {
        if (words[i] == QLatin1String("--default"))
            makeDefault = true;
        else if (words[i] == QLatin1String("--name") && i + 1 < words.size() && !words[i + 1].trimmed().isEmpty())
            name = words[++i].trimmed();
        else
            return TaxrateUsage(context);
    }
    if (!ConnectDatabase(context))
        return ExitUsage;
    TTaxrates rates;
    RowSet& rows = rates.ClientDataSet();
    for (bool more = rows.First(); more; more = rows.Next())
        if (rows.AsDecimal("TAXRATE_VALUE") == value)
            return Refuse(context, QStringLiteral("Den Steuersatz %1 gibt es schon.").arg(words[2]));
    sqlite3* db = TDatabase::GetInstance().Handle();
    TSavepoint savepoint(db, "taxrate_add");
    // "--default" makes the new rate the one that new efforts take.
    if (makeDefault)
        ExecuteStatement(db, QStringLiteral("UPDATE USER_TAXRATE SET TAXRATE_ISDEFAULT = 0"));
    rates.AppendRecord();
    rows.SetDecimal("TAXRATE_VALUE", value);
    if (!name.isEmpty())
        rows.SetValue("TAXRATE_ACRONYM", name);
    rows.SetValue("TAXRATE_ISDEFAULT", makeDefault ? 1 : 0);
    if (!rates.ApplyChanges())
        return ExitUsage; // the module has said why; the savepoint undoes the rest
    QString error;
    if (!savepoint.Release(&error))
        return Refuse(context, QStringLiteral("Der Steuersatz wurde nicht gespeichert: %1").arg(error));
    rates.RefreshData(false);
    rows.Locate("TAXRATE_VALUE", rows.Value("TAXRATE_VALUE"));
    PrintRecord(context, rows, TaxrateColumns);
    return ExitOk;
}

int Taxrate(CliContext& context) {
    const QStringList& words = context.words;
    const QString verb = words.value(1);
    if (verb == QLatin1String("add"))
        return AddTaxrate(context, words);
    if (verb == QLatin1String("install")) {
        const QString code = words.value(2).trimmed().toUpper();
        if (words.size() != 3 || code.size() != 2)
            return TaxrateUsage(context);
        if (!ConnectDatabase(context))
            return ExitUsage;
        if (!RowExists("SELECT 1 FROM SETUP_TAXRATE WHERE COUNTRY_CODEISO2 = :VALUE", code))
            return Refuse(context,
                          QStringLiteral("Für das Land '%1' gibt es keine Steuersätze zum Übernehmen.").arg(code));
        QString error;
        if (!TTaxrates::InstallCountryRates(code, &error))
            return Refuse(context, QStringLiteral("Die Steuersätze wurden nicht übernommen: %1").arg(error));
    } else if (verb != QLatin1String("list") || words.size() != 2) {
        return TaxrateUsage(context);
    } else if (!ConnectDatabase(context)) {
        return ExitUsage;
    }
    TTaxrates rates;
    PrintTable(context, rates.ClientDataSet(), TaxrateColumns);
    return ExitOk;
}
} // namespace

int RunTaxrateCommand(CliContext& context) {
    return Taxrate(context);
}

int RunCountryCommand(CliContext& context) {
    const QStringList& words = context.words;
    if (words.value(1) != QLatin1String("default") || words.size() > 3)
        return Refuse(context, "Aufruf: brivano-cli [-config DATEI] country default [ISO2]");
    if (!ConnectDatabase(context))
        return ExitUsage;
    TCountries& countries = TCountries::GetInstance();
    countries.OpenData();
    if (words.size() == 3) {
        const QString code = words[2].trimmed();
        // Only a country the list knows: the module would make the current row the default.
        if (code.isEmpty() || !countries.ClientDataSet().Locate("COUNTRY_CODEISO2", code.toUpper()))
            return Refuse(context, QStringLiteral("Das Land '%1' ist nicht bekannt.").arg(code));
        if (!countries.SetDefaultCountry(code))
            return ExitUsage;
    }
    const QString code = countries.GetDefaultCountryCode();
    countries.ClientDataSet().Locate("COUNTRY_CODEISO2", code);
    PrintRecord(context, countries.ClientDataSet(), {"COUNTRY_CODEISO2", "COUNTRYNAME_ACRONYM"});
    return ExitOk;
}
