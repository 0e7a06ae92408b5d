#include "data/TSettingDB.h"

#include "database/ScriptRunner.h"

TSettingDBBase::TSettingDBBase(TSettingDB& owner, QString key, QString defaultValue)
    : owner_(owner)
    , key_(std::move(key))
    , default_(std::move(defaultValue)) {
    cursor_.CloneCursor(owner.ClientDataSet());
    const QString wanted = key_;
    cursor_.SetFilter([wanted](const RowRef& row) { return row.AsString(QStringLiteral("SETTING_KEY")) == wanted; });
    EnsureRow();
}

QString TSettingDBBase::Value() const {
    return cursor_.HasCurrentRow() ? cursor_.AsString(QStringLiteral("SETTING_VALUE")) : default_;
}

bool TSettingDBBase::SetValue(const QString& value) {
    if (!cursor_.HasCurrentRow())
        return false;
    return cursor_.SetValue(QStringLiteral("SETTING_VALUE"), value) && cursor_.Post();
}

void TSettingDBBase::EnsureRow() {
    if (!cursor_.IsActive() || cursor_.HasCurrentRow())
        return;
    cursor_.Append();
    cursor_.SetValue(QStringLiteral("SETTING_KEY"), key_);
    cursor_.SetValue(QStringLiteral("SETTING_VALUE"), default_);
    cursor_.Post();
    owner_.ApplyChanges();
}

TSettingDB& TSettingDB::GetInstance() {
    static TSettingDB* instance = new TSettingDB; // lives until the process ends
    return *instance;
}

TSettingDB::TSettingDB()
    : TDataModuleBase(nullptr, false, QStringLiteral("SETTING_KEY"), QStringLiteral("SETTING_KEY")) {
    setObjectName(QStringLiteral("SettingDB"));
    Provider().SelectSql = QStringLiteral("SELECT SETTING_KEY, SETTING_VALUE FROM SYSTEM_SETTING ORDER BY SETTING_KEY");
    Provider().UpdateTable = QStringLiteral("SYSTEM_SETTING");
    Provider().LocateBy = RowSetProvider::Locate::KeyOnly;
    ClientDataSet().AddField(FieldDef::Of(QStringLiteral("SETTING_KEY"), FieldType::String, 100).AsKey());
    ClientDataSet().AddField(FieldDef::Of(QStringLiteral("SETTING_VALUE"), FieldType::Memo, 16000));
    CompleteConstruction();
    CompanyIsSmallBusiness = GetSetting(QStringLiteral("COMPANY_IS_SMALL_BUSINESS"), QStringLiteral("FALSE"));
    InvoiceTextSmallBusiness = GetSetting(QStringLiteral("INVOICE_TEXT_SMALL_BUSINESS"), QString());
    InvoicePrintSmallBusinessRules =
        GetSetting(QStringLiteral("INVOICE_PRINT_SMALL_BUSINESS_RULES"), QStringLiteral("FALSE"));
}

TSettingDBBase* TSettingDB::GetSetting(const QString& key, const QString& defaultValue) {
    if (TSettingDBBase* known = FindSetting(key))
        return known;
    settings_.push_back(std::make_unique<TSettingDBBase>(*this, key, defaultValue));
    byKey_.insert(key, settings_.back().get());
    return settings_.back().get();
}

bool TSettingDB::IsTrue(const TSettingDBBase* setting) {
    return setting && setting->Value() == QLatin1String("TRUE");
}

void TSettingDB::AfterConnect() {
    TDataModuleBase::AfterConnect();
    // Every database gets the defaults of the settings asked for so far.
    for (const auto& setting : settings_)
        setting->EnsureRow();
}

QString StoredSetting(sqlite3* db, const QString& key) {
    return QueryValue(db, QStringLiteral("SELECT SETTING_VALUE FROM SYSTEM_SETTING WHERE SETTING_KEY = :KEY"),
                      {{QStringLiteral("KEY"), key}})
        .toString();
}

bool StoreSetting(sqlite3* db, const QString& key, const QString& value, QString* error) {
    return ExecuteBatch(
        db,
        QStringLiteral("INSERT INTO SYSTEM_SETTING (SETTING_KEY, SETTING_VALUE) VALUES (:KEY, :VALUE) "
                       "ON CONFLICT (SETTING_KEY) DO UPDATE SET SETTING_VALUE = excluded.SETTING_VALUE"),
        {{QStringLiteral("KEY"), key}, {QStringLiteral("VALUE"), value}}, error);
}
