#include "database/wizard/TSetupCountries.h"

#include "core/IPrompt.h"
#include "customers/TTaxrates.h"
#include "database/Columns.h"
#include "settings/TSetting.h"

namespace {
const QString Code = SYSTEM_COUNTRY::COUNTRY_CODEISO2;
} // namespace

TSetupCountries::TSetupCountries(QObject* owner)
    : TDataModuleBase(owner, false, Code, SYSTEM_COUNTRYNAME::COUNTRYNAME_ACRONYM) {
    setObjectName(QStringLiteral("SetupCountries"));
    Provider().SelectSql =
        QStringLiteral("SELECT *\n"
                       "FROM SYSTEM_COUNTRY\n"
                       "JOIN SYSTEM_COUNTRYNAME \n"
                       "ON SYSTEM_COUNTRY.COUNTRY_CODEISO2 = SYSTEM_COUNTRYNAME.COUNTRY_CODEISO2\n"
                       "AND SYSTEM_COUNTRYNAME.LANGUAGE_CODE = :LANGUAGE_CODE\n"
                       "LEFT JOIN SYSTEM_COUNTRYLANGUAGE ON SYSTEM_COUNTRYLANGUAGE.COUNTRY_CODEISO2 = "
                       "SYSTEM_COUNTRY.COUNTRY_CODEISO2 \n"
                       "AND SYSTEM_COUNTRYLANGUAGE.LANGUAGE_CODE = :LANGUAGE_CODE\n"
                       "WHERE EXISTS (\n"
                       "SELECT 1 FROM SETUP_TAXRATE\n"
                       "WHERE SETUP_TAXRATE.COUNTRY_CODEISO2 = SYSTEM_COUNTRY.COUNTRY_CODEISO2\n"
                       ")\n"
                       "ORDER BY\n"
                       "SYSTEM_COUNTRYLANGUAGE.LANGUAGE_CODE DESC,\n"
                       "SYSTEM_COUNTRYNAME.COUNTRYNAME_ACRONYM ASC");
    RowSet& rows = ClientDataSet();
    rows.AddField(FieldDef::Of(Code, FieldType::String, 2).AsKey());
    rows.AddField(FieldDef::Of(SYSTEM_COUNTRY::COUNTRY_ICON, FieldType::Integer).AsLookup());
    rows.AddField(
        FieldDef::Of(SYSTEM_COUNTRYNAME::COUNTRYNAME_ACRONYM, FieldType::String, 100).AsLookup().WithLabel(tr("Land")));
    connect(&rows, &RowSet::DataChanged, this, [this](int) { PassCountry(); });
    connect(&rows, &RowSet::RowsReset, this, &TSetupCountries::PassCountry);
    CompleteConstruction();
}

TSetupCountries::~TSetupCountries() = default;

void TSetupCountries::BeforeOpen(RowSet&, RowSetProvider& provider) {
    provider.Params.insert(SYSTEM_LANGUAGE::LANGUAGE_CODE, TSettingSystem::GetInstance().GetLanguageCode());
}

TSetupTaxrates& TSetupCountries::Taxrates() {
    if (!taxrates_) {
        taxrates_ = new TSetupTaxrates(this);
        PassCountry();
    }
    return *taxrates_;
}

QString TSetupCountries::CurrentCode() const {
    const RowSet& rows = const_cast<TSetupCountries*>(this)->ClientDataSet();
    return rows.IsActive() && rows.HasCurrentRow() ? rows.AsString(Code) : QString();
}

bool TSetupCountries::LocateCountry(const QString& code) {
    OpenData();
    RowSet& rows = ClientDataSet();
    for (int i = 0; i < rows.RecordCount(); ++i)
        if (rows.ValueAt(i, rows.FieldIndex(Code)).toString().compare(code, Qt::CaseInsensitive) == 0)
            return rows.MoveTo(i);
    return false;
}

void TSetupCountries::PassCountry() {
    if (taxrates_)
        taxrates_->SetCountryCode(CurrentCode());
}

TSetupTaxrates::TSetupTaxrates(QObject* owner)
    : TDataModuleBase(owner, true, USER_TAXRATE::TAXRATE_VALUE, USER_TAXRATE::TAXRATE_ACRONYM) {
    setObjectName(QStringLiteral("SetupTaxrates"));
    Provider().SelectSql = QStringLiteral(
        "SELECT *\n"
        "FROM SETUP_TAXRATE\n"
        "JOIN SYSTEM_COUNTRY ON SYSTEM_COUNTRY.COUNTRY_CODEISO2 = SETUP_TAXRATE.COUNTRY_CODEISO2\n"
        "JOIN SYSTEM_COUNTRYNAME ON SYSTEM_COUNTRYNAME.COUNTRY_CODEISO2 = SETUP_TAXRATE.COUNTRY_CODEISO2 AND "
        "SYSTEM_COUNTRYNAME.LANGUAGE_CODE = :LANGUAGE_CODE\n"
        "WHERE (\n"
        ":COUNTRY_CODEISO2 IS NULL OR\n"
        "SYSTEM_COUNTRY.COUNTRY_CODEISO2 = :COUNTRY_CODEISO2\n"
        ")");
    RowSet& rows = ClientDataSet();
    rows.AddField(
        FieldDef::Of(USER_TAXRATE::TAXRATE_VALUE, FieldType::Decimal, 2).AsLookup().WithLabel(tr("Steuersatz")));
    rows.AddField(
        FieldDef::Of(USER_TAXRATE::TAXRATE_ACRONYM, FieldType::String, 250).AsLookup().WithLabel(tr("Bezeichnung")));
    rows.AddField(
        FieldDef::Of(USER_TAXRATE::TAXRATE_ISDEFAULT, FieldType::Integer).AsLookup().WithLabel(tr("Standard")));
    rows.AddField(FieldDef::Of(Code, FieldType::String, 2).AsLookup());
    rows.AddField(FieldDef::Of(SYSTEM_COUNTRYNAME::COUNTRYNAME_ACRONYM, FieldType::String, 100).AsLookup());
    CompleteConstruction();
}

void TSetupTaxrates::BeforeOpen(RowSet&, RowSetProvider& provider) {
    provider.Params.insert(SYSTEM_LANGUAGE::LANGUAGE_CODE, TSettingSystem::GetInstance().GetLanguageCode());
    // NULL lists the proposals of every country.
    provider.Params.insert(Code, countryCode_.isEmpty() ? QVariant() : QVariant(countryCode_));
}

void TSetupTaxrates::SetCountryCode(const QString& code) {
    if (code == countryCode_ && ClientDataSet().IsActive())
        return;
    countryCode_ = code;
    DoNotOpen = false;
    if (ClientDataSet().IsActive())
        RefreshData(false);
    else
        OpenData();
}

bool TSetupTaxrates::Install() {
    QString error;
    if (countryCode_.isEmpty())
        return false;
    if (TTaxrates::InstallCountryRates(countryCode_, &error))
        return true;
    // The rates stay as they were; the user learns why the country's rates are missing.
    Prompt().Error(tr("Die Steuersätze des Landes konnten nicht übernommen werden: %1").arg(error));
    return false;
}
