#include "customers/TCurrencies.h"

#include "data/Lookup.h"
#include "database/Columns.h"
#include "settings/TSetting.h"

namespace {
const QString Id = SYSTEM_CURRENCY::CURRENCY_ID;
const QString Symbol = SYSTEM_CURRENCY::CURRENCY_SYMBOL;
} // namespace

TCurrencies& TCurrencies::GetInstance() {
    static TCurrencies* instance = new TCurrencies; // lives until the process ends
    return *instance;
}

TCurrencies::TCurrencies()
    : TDataModuleBase(nullptr, false, Id, QString()) {
    setObjectName(QStringLiteral("Currencies"));
    NamesFollowLanguage = true;
    // The name in the interface language; a name written here is the one of that language.
    Provider().SelectSql = QStringLiteral(
        "SELECT SYSTEM_CURRENCY.CURRENCY_ID, SYSTEM_CURRENCY.CURRENCY_SYMBOL,\n"
        "COALESCE( N.CURRENCYNAME_ACRONYM, SYSTEM_CURRENCY.CURRENCY_ACRONYM ) AS CURRENCY_ACRONYM,\n"
        "SYSTEM_CURRENCY.CURRENCY_FRACTION, SYSTEM_CURRENCY.CURRENCY_ACTIVE, SYSTEM_CURRENCY.CURRENCY_ISDEFAULT,\n"
        ":LANGUAGE_CODE AS LANGUAGE_CODE\n"
        "FROM SYSTEM_CURRENCY\n"
        "LEFT JOIN SYSTEM_CURRENCYNAME AS N ON N.CURRENCY_ID = SYSTEM_CURRENCY.CURRENCY_ID AND N.LANGUAGE_CODE = "
        ":LANGUAGE_CODE");
    Provider().UpdateTable = QStringLiteral("SYSTEM_CURRENCY");
    Provider().InsertSql = QStringLiteral(
        "INSERT INTO SYSTEM_CURRENCY (CURRENCY_ID, CURRENCY_SYMBOL, CURRENCY_ACRONYM, CURRENCY_FRACTION, "
        "CURRENCY_ACTIVE, CURRENCY_ISDEFAULT) VALUES (:NEW_CURRENCY_ID, :NEW_CURRENCY_SYMBOL, :NEW_CURRENCY_ACRONYM, "
        ":NEW_CURRENCY_FRACTION, :NEW_CURRENCY_ACTIVE, :NEW_CURRENCY_ISDEFAULT);\n"
        "INSERT INTO SYSTEM_CURRENCYNAME (CURRENCY_ID, LANGUAGE_CODE, CURRENCYNAME_ACRONYM)\n"
        "SELECT :NEW_CURRENCY_ID, LANGUAGE_CODE, :NEW_CURRENCY_ACRONYM FROM SYSTEM_LANGUAGE;");
    Provider().UpdateSql = QStringLiteral(
        "UPDATE SYSTEM_CURRENCY SET CURRENCY_ID = :NEW_CURRENCY_ID, CURRENCY_SYMBOL = :NEW_CURRENCY_SYMBOL,\n"
        "CURRENCY_FRACTION = :NEW_CURRENCY_FRACTION, CURRENCY_ACTIVE = :NEW_CURRENCY_ACTIVE,\n"
        "CURRENCY_ISDEFAULT = :NEW_CURRENCY_ISDEFAULT\n"
        "WHERE CURRENCY_ID = :OLD_CURRENCY_ID;\n"
        "INSERT OR REPLACE INTO SYSTEM_CURRENCYNAME (CURRENCY_ID, LANGUAGE_CODE, CURRENCYNAME_ACRONYM)\n"
        "VALUES (:NEW_CURRENCY_ID, :NEW_LANGUAGE_CODE, :NEW_CURRENCY_ACRONYM);");
    RowSet& rows = ClientDataSet();
    rows.AddField(FieldDef::Of(Id, FieldType::String, 3).AsKey().WithLabel(tr("ID")));
    rows.AddField(FieldDef::Of(Symbol, FieldType::String, 10).WithLabel(tr("Symbol")));
    rows.AddField(FieldDef::Of(SYSTEM_CURRENCY::CURRENCY_ACRONYM, FieldType::String, 250).WithLabel(tr("Bezeichnung")));
    rows.AddField(
        FieldDef::Of(SYSTEM_CURRENCY::CURRENCY_FRACTION, FieldType::String, 250).WithLabel(tr("Bruchwertbezeichnung")));
    rows.AddField(
        FieldDef::Of(SYSTEM_CURRENCY::CURRENCY_ACTIVE, FieldType::Integer).AsRequired().WithLabel(tr("Aktiv")));
    rows.AddField(
        FieldDef::Of(SYSTEM_CURRENCY::CURRENCY_ISDEFAULT, FieldType::Integer).AsRequired().WithLabel(tr("Standard")));
    rows.AddField(FieldDef::Of(SYSTEM_LANGUAGE::LANGUAGE_CODE, FieldType::String, 2));
    rows.AddField(FieldDef::Of(QStringLiteral("CURRENCY_LONGTEXT"), FieldType::String, 255).AsCalculated());
    rows.AddField(FieldDef::Of(QStringLiteral("CURRENY_ABBREVIATION"), FieldType::String, 127).AsCalculated());
    rows.SetCalcHandler([](const RowRef& row, CalcValues& calculated) {
        calculated.Set(
            QStringLiteral("CURRENCY_LONGTEXT"),
            QStringLiteral("%1 - %2 (%3)")
                .arg(row.AsString(Id), row.AsString(SYSTEM_CURRENCY::CURRENCY_ACRONYM), row.AsString(Symbol)));
        calculated.Set(QStringLiteral("CURRENY_ABBREVIATION"),
                       QStringLiteral("%1 (%2)").arg(row.AsString(Symbol), row.AsString(Id)));
    });
    CompleteConstruction();
}

void TCurrencies::BeforeOpen(RowSet&, RowSetProvider& provider) {
    provider.Params.insert(SYSTEM_LANGUAGE::LANGUAGE_CODE, TSettingSystem::GetInstance().GetLanguageCode());
}

// A second cursor on the first default row, made once the rows are there.
RowSet* TCurrencies::DefaultCursor() {
    if (!defaultCursor_ && ClientDataSet().IsActive()) {
        defaultCursor_ = std::make_unique<RowSet>();
        defaultCursor_->CloneCursor(ClientDataSet());
        defaultCursor_->Locate(SYSTEM_CURRENCY::CURRENCY_ISDEFAULT, 1);
    }
    return defaultCursor_.get();
}

QString TCurrencies::GetDefaultCurrencyId() {
    RowSet* cursor = DefaultCursor();
    return cursor ? cursor->AsString(Id) : QString();
}

QString TCurrencies::GetDefaultCurrencySymbol() {
    if (defaultSymbol_.isEmpty())
        if (RowSet* cursor = DefaultCursor())
            defaultSymbol_ = cursor->AsString(Symbol);
    return defaultSymbol_;
}

QString TCurrencies::GetCurrencySymbolOf(const QString& currencyId) {
    const std::optional<QVariant> symbol = LookupValue(*this, Id, currencyId, Symbol);
    return symbol ? symbol->toString() : QStringLiteral("€");
}
