#pragma once

#include "data/TDataModuleBase.h"

#include <QHash>
#include <memory>
#include <vector>

class TSettingDB;
struct sqlite3;

// One database-held setting: a second cursor on the settings table restricted to its key's row.
// Edits through the cursor are saved by saving the TSettingDB module.
class TSettingDBBase {
public:
    TSettingDBBase(TSettingDB& owner, QString key, QString defaultValue);

    const QString& Key() const { return key_; }
    const QString& Default() const { return default_; }
    // The cursor over the setting's row; controls bind to its SETTING_VALUE.
    RowSet& Cursor() { return cursor_; }
    // SETTING_VALUE of the row; the default while there is none (no database open).
    QString Value() const;
    // Edits SETTING_VALUE; saving the module writes it.
    bool SetValue(const QString& value);
    // Appends the row with the default and writes it when the table has none for the key.
    void EnsureRow();

private:
    TSettingDB& owner_;
    QString key_;
    QString default_;
    RowSet cursor_;
};

// The business settings kept in table SYSTEM_SETTING, one object per key.
class TSettingDB : public TDataModuleBase {
    Q_OBJECT

public:
    static TSettingDB& GetInstance();

    // The setting object of a key, created (and its default stored) on first request; a later
    // request's default is ignored.
    TSettingDBBase* GetSetting(const QString& key, const QString& defaultValue);
    // The setting when it was asked for before, else nullptr.
    TSettingDBBase* FindSetting(const QString& key) const { return byKey_.value(key, nullptr); }
    // Exactly "TRUE" counts as true.
    static bool IsTrue(const TSettingDBBase* setting);

    TSettingDBBase* CompanyIsSmallBusiness = nullptr;
    TSettingDBBase* InvoiceTextSmallBusiness = nullptr;
    TSettingDBBase* InvoicePrintSmallBusinessRules = nullptr;

    void AfterConnect() override;

private:
    TSettingDB();
    std::vector<std::unique_ptr<TSettingDBBase>> settings_;
    QHash<QString, TSettingDBBase*> byKey_; // the same settings by key: documents ask for dozens
};

// One database-held setting read or written straight on a connection, inside whatever transaction
// it has open (the dunning and Skonto settings, which no settings object holds). Empty when unset.
QString StoredSetting(sqlite3* db, const QString& key);
bool StoreSetting(sqlite3* db, const QString& key, const QString& value, QString* error);
