#include "customers/TTaxrates.h"

#include "database/Columns.h"
#include "database/ScriptRunner.h"
#include "database/TDatabase.h"

#include <QAction>
#include <QLocale>

namespace {
const QString Value = USER_TAXRATE::TAXRATE_VALUE;
const QString Acronym = USER_TAXRATE::TAXRATE_ACRONYM;
const QString IsDefault = USER_TAXRATE::TAXRATE_ISDEFAULT;
} // namespace

TTaxrates::TTaxrates(QObject* owner, bool doNotOpen)
    : TDataModuleBase(owner, doNotOpen, Value, Acronym) {
    setObjectName(QStringLiteral("Taxrates"));
    Provider().SelectSql =
        QStringLiteral("SELECT \n"
                       "USER_TAXRATE.TAXRATE_VALUE,\n"
                       "USER_TAXRATE.TAXRATE_ACRONYM,\n"
                       "USER_TAXRATE.TAXRATE_ISDEFAULT,\n"
                       "USER_TAXRATE.TAXRATE_DESCRIPTION,\n"
                       "COUNT( DATA_EFFORT.EFFORT_ID ) AS EFFORT_COUNTER\n"
                       "FROM USER_TAXRATE\n"
                       "LEFT JOIN DATA_EFFORT ON DATA_EFFORT.TAXRATE_VALUE = USER_TAXRATE.TAXRATE_VALUE\n"
                       "GROUP BY\n"
                       "USER_TAXRATE.TAXRATE_ACRONYM,\n"
                       "USER_TAXRATE.TAXRATE_VALUE,\n"
                       "USER_TAXRATE.TAXRATE_ISDEFAULT,\n"
                       "USER_TAXRATE.TAXRATE_DESCRIPTION");
    Provider().UpdateTable = QStringLiteral("USER_TAXRATE");
    Provider().LocateBy = RowSetProvider::Locate::KeyOnly;
    RowSet& rows = ClientDataSet();
    rows.AddField(
        FieldDef::Of(QStringLiteral("EFFORT_COUNTER"), FieldType::Integer).AsLookup().WithLabel(tr("Häufigkeit")));
    FieldDef value = FieldDef::Of(Value, FieldType::Decimal, 2).AsKey().WithLabel(tr("Satz"));
    value.displayFormat = QStringLiteral("#0.00");
    rows.AddField(value);
    rows.AddField(FieldDef::Of(Acronym, FieldType::String, 250).AsRequired().WithLabel(tr("Bezeichnung")));
    rows.AddField(FieldDef::Of(IsDefault, FieldType::Integer).AsRequired().WithLabel(tr("Std.")));
    rows.AddField(FieldDef::Of(USER_TAXRATE::TAXRATE_DESCRIPTION, FieldType::Memo, 4095).WithLabel(tr("Beschreibung")));
    rows.AddField(FieldDef::Of(QStringLiteral("TAXRATE_LONGNAME"), FieldType::String, 255)
                      .AsCalculated()
                      .WithLabel(tr("Darstellung")));
    rows.SetCalcHandler([](const RowRef& row, CalcValues& calculated) {
        // The rate as plain text in the user's number format: 20 for 20.00, 5,5 for 5.50.
        const double rate = static_cast<double>(row.AsDecimal(Value)) / 10000.0;
        QLocale locale;
        locale.setNumberOptions(QLocale::OmitGroupSeparator);
        calculated.Set(QStringLiteral("TAXRATE_LONGNAME"),
                       QStringLiteral("%1 [%2%]").arg(row.AsString(Acronym), locale.toString(rate, 'g', 15)));
    });
    connect(&rows, &RowSet::NewRecord, this, &TTaxrates::SetDefaults);
    connect(&rows, &RowSet::DataChanged, this, &TTaxrates::UpdateActions);
    connect(&rows, &RowSet::StateChanged, this, &TTaxrates::UpdateActions);
    SetSortDirection(QStringLiteral("ASC"));
    SetSortField(Value);
    CompleteConstruction();
}

void TTaxrates::SetDefaults() {
    RowSet& rows = ClientDataSet();
    rows.SetDecimal(Value, 0);
    rows.SetValue(IsDefault, 0);
    rows.SetValue(Acronym, tr("Neuer Steuersatz"));
}

void TTaxrates::UpdateActions() {
    if (!HasActions())
        return;
    ActionDelete()->setEnabled(ClientDataSet().HasCurrentRow() &&
                               ClientDataSet().AsInteger(QStringLiteral("EFFORT_COUNTER")) == 0);
    ActionSave()->setEnabled(HasChanges());
}

bool TTaxrates::LocateDefaultTaxrate() {
    OpenData();
    return ClientDataSet().Locate(IsDefault, 1);
}

bool TTaxrates::InstallCountryRates(const QString& countryCode, QString* error) {
    sqlite3* db = TDatabase::GetInstance().Handle();
    if (!db) {
        *error = tr("Keine Verbindung zur Datenbank.");
        return false;
    }
    const QString install =
        // A rate stays while anything uses it: deleting it would empty the rate of every template
        // (even when the country brings the same rate again) and is refused for an article.
        QStringLiteral("DELETE FROM USER_TAXRATE\n"
                       "WHERE NOT EXISTS (SELECT 1 FROM DATA_EFFORT\n"
                       "WHERE DATA_EFFORT.TAXRATE_VALUE = USER_TAXRATE.TAXRATE_VALUE)\n"
                       "AND NOT EXISTS (SELECT 1 FROM DATA_EFFORTTEMPLATE\n"
                       "WHERE DATA_EFFORTTEMPLATE.TAXRATE_VALUE = USER_TAXRATE.TAXRATE_VALUE)\n"
                       "AND NOT EXISTS (SELECT 1 FROM DATA_ARTICLE\n"
                       "WHERE DATA_ARTICLE.TAXRATE_VALUE = USER_TAXRATE.TAXRATE_VALUE);\n"
                       "INSERT INTO USER_TAXRATE (\n"
                       "TAXRATE_VALUE, \n"
                       "TAXRATE_ACRONYM,\n"
                       "TAXRATE_ISDEFAULT\n"
                       ")\n"
                       "SELECT \n"
                       "TAXRATE_VALUE, \n"
                       "TAXRATE_ACRONYM,\n"
                       "TAXRATE_ISDEFAULT\n"
                       "FROM SETUP_TAXRATE\n"
                       "WHERE COUNTRY_CODEISO2 = :COUNTRY_CODEISO2\n"
                       "AND SETUP_TAXRATE.TAXRATE_VALUE NOT IN (\n"
                       "SELECT TAXRATE_VALUE\n"
                       "FROM USER_TAXRATE\n"
                       ");");
    TSavepoint savepoint(db, "taxrate_install");
    return ExecuteBatch(db, install, {{SYSTEM_COUNTRY::COUNTRY_CODEISO2, countryCode}}, error) &&
           savepoint.Release(error);
}
