#include "customers/TCountries.h"

#include "database/Columns.h"
#include "settings/TSetting.h"

namespace {
const QString Code = SYSTEM_COUNTRY::COUNTRY_CODEISO2;
const QString IsDefault = SYSTEM_COUNTRY::COUNTRY_ISDEFAULT;
} // namespace

TCountries& TCountries::GetInstance() {
    static TCountries* instance = new TCountries; // lives until the process ends
    return *instance;
}

TCountries::TCountries()
    : TDataModuleBase(nullptr, false, Code, SYSTEM_COUNTRYNAME::COUNTRYNAME_ACRONYM) {
    setObjectName(QStringLiteral("Countries"));
    NamesFollowLanguage = true;
    Provider().SelectSql = QStringLiteral("SELECT *\n"
                                          "FROM SYSTEM_COUNTRY\n"
                                          "JOIN SYSTEM_COUNTRYNAME \n"
                                          "ON SYSTEM_COUNTRY.COUNTRY_CODEISO2 = SYSTEM_COUNTRYNAME.COUNTRY_CODEISO2\n"
                                          "AND SYSTEM_COUNTRYNAME.LANGUAGE_CODE = :LANGUAGE_CODE");
    Provider().UpdateTable = QStringLiteral("SYSTEM_COUNTRY");
    // An edited name is stored as the German one, whatever language the list shows.
    Provider().UpdateSql = QStringLiteral("UPDATE SYSTEM_COUNTRY\n"
                                          "SET \n"
                                          "COUNTRY_CODEISO3 = :NEW_COUNTRY_CODEISO3,\n"
                                          "COUNTRY_CODEUN = :NEW_COUNTRY_CODEUN,\n"
                                          "COUNTRY_ISDEFAULT = :NEW_COUNTRY_ISDEFAULT,\n"
                                          "COUNTRY_SEQUENCE = :NEW_COUNTRY_SEQUENCE,\n"
                                          "COUNTRY_ACTIVE = :NEW_COUNTRY_ACTIVE\n"
                                          "WHERE COUNTRY_CODEISO2 = :OLD_COUNTRY_CODEISO2;\n"
                                          "UPDATE SYSTEM_COUNTRYNAME\n"
                                          "SET COUNTRYNAME_ACRONYM = :NEW_COUNTRYNAME_ACRONYM\n"
                                          "WHERE COUNTRY_CODEISO2 = :OLD_COUNTRY_CODEISO2\n"
                                          "AND LANGUAGE_CODE = 'DE';");
    RowSet& rows = ClientDataSet();
    rows.AddField(FieldDef::Of(Code, FieldType::String, 2).AsKey().WithLabel(tr("ISO 2")));
    rows.AddField(FieldDef::Of(SYSTEM_COUNTRY::COUNTRY_CODEISO3, FieldType::String, 3).WithLabel(tr("ISO 3")));
    rows.AddField(FieldDef::Of(SYSTEM_COUNTRY::COUNTRY_CODEUN, FieldType::String, 3).WithLabel(tr("KFZ / UN")));
    rows.AddField(FieldDef::Of(IsDefault, FieldType::Integer).AsRequired().WithLabel(tr("Default")));
    rows.AddField(FieldDef::Of(SYSTEM_COUNTRY::COUNTRY_ICON, FieldType::Integer));
    rows.AddField(
        FieldDef::Of(SYSTEM_COUNTRYNAME::COUNTRYNAME_ACRONYM, FieldType::String, 100).WithLabel(tr("Bezeichnung")));
    rows.AddField(FieldDef::Of(SYSTEM_LANGUAGE::LANGUAGE_CODE, FieldType::String, 2).AsLookup());
    rows.AddField(FieldDef::Of(QStringLiteral("COUNTRY_SEQUENCE"), FieldType::Integer).WithLabel(tr("Reihenfolge")));
    rows.AddField(FieldDef::Of(SYSTEM_COUNTRY::COUNTRY_ACTIVE, FieldType::Integer).AsRequired().WithLabel(tr("Aktiv")));
    KeepOneDefault(IsDefault);
    SetSortDirection(QStringLiteral("ASC"));
    SetSortField(SYSTEM_COUNTRYNAME::COUNTRYNAME_ACRONYM);
    CompleteConstruction();
}

void TCountries::BeforeOpen(RowSet&, RowSetProvider& provider) {
    provider.Params.insert(SYSTEM_LANGUAGE::LANGUAGE_CODE, TSettingSystem::GetInstance().GetLanguageCode());
}

QString TCountries::GetDefaultCountryCode() {
    if (defaultCode_.isEmpty()) {
        OpenData();
        defaultCode_ = GetDefaultRowValue(Code, IsDefault);
    }
    if (defaultCode_.isEmpty())
        defaultCode_ = QStringLiteral("DE");
    return defaultCode_;
}

bool TCountries::SetCurrentCountryAsDefault() {
    RowSet& rows = ClientDataSet();
    const QString code = rows.AsString(Code);
    if (!rows.SetValue(IsDefault, 1) || !ApplyChanges())
        return false;
    defaultCode_ = code;
    return true;
}

bool TCountries::SetDefaultCountry(const QString& code) {
    OpenData();
    RowSet& rows = ClientDataSet();
    for (int i = 0; i < rows.RecordCount(); ++i) {
        if (rows.ValueAt(i, rows.FieldIndex(Code)).toString().compare(code, Qt::CaseInsensitive) == 0) {
            rows.MoveTo(i);
            break;
        }
    }
    return SetCurrentCountryAsDefault();
}
