#include "customers/TUnitsDm.h"

#include "core/Keys.h"
#include "database/Columns.h"
#include "settings/TSetting.h"

#include <QAction>

TUnitsDm& TUnitsDm::GetInstance() {
    static TUnitsDm* instance = new TUnitsDm; // lives until the process ends
    return *instance;
}

TUnitsDm::TUnitsDm()
    : TDataModuleBase(nullptr, false, SYSTEM_UNIT::UNIT_ID, QString()) {
    setObjectName(QStringLiteral("Units"));
    NamesFollowLanguage = true;
    Provider().SelectSql =
        QStringLiteral("SELECT \n"
                       "SYSTEM_UNIT.*,\n"
                       "SYSTEM_UNITNAME.*,\n"
                       "(SELECT COUNT(DATA_EFFORT.EFFORT_ID)\n"
                       "FROM DATA_EFFORT\n"
                       "WHERE DATA_EFFORT.UNIT_ID = SYSTEM_UNIT.UNIT_ID) AS \"COUNTER_EFFORT::INT\",\n"
                       "(SELECT COUNT(DATA_EFFORTTEMPLATE.EFFORTTEMPLATE_ID)\n"
                       "FROM DATA_EFFORTTEMPLATE\n"
                       "WHERE DATA_EFFORTTEMPLATE.UNIT_ID = SYSTEM_UNIT.UNIT_ID) AS "
                       "\"COUNTER_EFFORTTEMPLATE::INT\"\n"
                       "FROM SYSTEM_UNIT\n"
                       "LEFT JOIN SYSTEM_UNITNAME \n"
                       "ON SYSTEM_UNIT.UNIT_ID = SYSTEM_UNITNAME.UNIT_ID\n"
                       "AND SYSTEM_UNITNAME.LANGUAGE_CODE = :LANGUAGE_CODE");
    Provider().UpdateTable = QStringLiteral("SYSTEM_UNIT");
    Provider().InsertSql = QStringLiteral("INSERT INTO SYSTEM_UNIT (\n"
                                          "UNIT_ID,\n"
                                          "UNIT_CODE,\n"
                                          "UNIT_ACTIVE,\n"
                                          "UNIT_ISDEFAULT\n"
                                          ") VALUES (\n"
                                          ":NEW_UNIT_ID,\n"
                                          ":NEW_UNIT_CODE,\n"
                                          ":NEW_UNIT_ACTIVE,\n"
                                          ":NEW_UNIT_ISDEFAULT\n"
                                          ");\n"
                                          "INSERT INTO SYSTEM_UNITNAME (\n"
                                          "UNITNAME_ACRONYM,\n"
                                          "UNITNAME_ABBREVIATION,\n"
                                          "UNIT_ID,\n"
                                          "LANGUAGE_CODE)\n"
                                          "SELECT\n"
                                          ":NEW_UNITNAME_ACRONYM,\n"
                                          ":NEW_UNITNAME_ABBREVIATION,\n"
                                          ":NEW_UNIT_ID,\n"
                                          "LANGUAGE_CODE\n"
                                          "FROM SYSTEM_LANGUAGE;");
    Provider().UpdateSql = QStringLiteral("UPDATE SYSTEM_UNIT\n"
                                          "SET\n"
                                          "UNIT_CODE = :NEW_UNIT_CODE,\n"
                                          "UNIT_ACTIVE = :NEW_UNIT_ACTIVE,\n"
                                          "UNIT_ISDEFAULT = :NEW_UNIT_ISDEFAULT\n"
                                          "WHERE UNIT_ID = :OLD_UNIT_ID;\n"
                                          "INSERT OR REPLACE INTO SYSTEM_UNITNAME (\n"
                                          "UNITNAME_ACRONYM,\n"
                                          "UNITNAME_ABBREVIATION,\n"
                                          "UNIT_ID,\n"
                                          "LANGUAGE_CODE) VALUES (\n"
                                          ":NEW_UNITNAME_ACRONYM,\n"
                                          ":NEW_UNITNAME_ABBREVIATION,\n"
                                          ":OLD_UNIT_ID,\n"
                                          ":NEW_LANGUAGE_CODE);");
    RowSet& rows = ClientDataSet();
    rows.AddField(FieldDef::Of(SYSTEM_UNIT::UNIT_ID, FieldType::String, 36).AsKey());
    rows.AddField(FieldDef::Of(SYSTEM_UNIT::UNIT_CODE, FieldType::String, 20).WithLabel(tr("Code")));
    rows.AddField(FieldDef::Of(SYSTEM_UNIT::UNIT_ACTIVE, FieldType::Integer).AsRequired().WithLabel(tr("Aktiv")));
    rows.AddField(FieldDef::Of(SYSTEM_UNIT::UNIT_ISDEFAULT, FieldType::Integer).AsRequired().WithLabel(tr("Standard")));
    rows.AddField(FieldDef::Of(SYSTEM_UNITNAME::UNITNAME_ACRONYM, FieldType::String, 250).WithLabel(tr("Bezeichnung")));
    rows.AddField(
        FieldDef::Of(SYSTEM_UNITNAME::UNITNAME_ABBREVIATION, FieldType::String, 10).WithLabel(tr("Abkürzung")));
    rows.AddField(FieldDef::Of(SYSTEM_LANGUAGE::LANGUAGE_CODE, FieldType::String, 2));
    rows.AddField(FieldDef::Of(QStringLiteral("COUNTER_EFFORT"), FieldType::Integer).AsLookup());
    rows.AddField(FieldDef::Of(QStringLiteral("COUNTER_EFFORTTEMPLATE"), FieldType::Integer).AsLookup());
    rows.AddField(FieldDef::Of(QStringLiteral("UNIT_ISUSED"), FieldType::Integer).AsCalculated());
    rows.SetCalcHandler([](const RowRef& row, CalcValues& calculated) {
        calculated.Set(QStringLiteral("UNIT_ISUSED"),
                       row.AsInteger(QStringLiteral("COUNTER_EFFORT")) > 0 ||
                               row.AsInteger(QStringLiteral("COUNTER_EFFORTTEMPLATE")) >= 1
                           ? 1
                           : 0);
    });
    // A unit without a name in the interface language gets one in that language when edited;
    // the name statement needs the language it writes.
    rows.SetBeforePost([](RowSet& edited) {
        if (edited.IsNull(SYSTEM_LANGUAGE::LANGUAGE_CODE))
            edited.SetValue(SYSTEM_LANGUAGE::LANGUAGE_CODE, TSettingSystem::GetInstance().GetLanguageCode());
    });
    connect(&rows, &RowSet::NewRecord, this, &TUnitsDm::SetDefaults);
    connect(&rows, &RowSet::DataChanged, this, &TUnitsDm::UpdateActions);
    connect(&rows, &RowSet::StateChanged, this, &TUnitsDm::UpdateActions);
    SetSortDirection(QStringLiteral("ASC"));
    SetSortField(SYSTEM_UNITNAME::UNITNAME_ACRONYM);
    CompleteConstruction();
}

void TUnitsDm::BeforeOpen(RowSet&, RowSetProvider& provider) {
    provider.Params.insert(SYSTEM_LANGUAGE::LANGUAGE_CODE, TSettingSystem::GetInstance().GetLanguageCode());
}

void TUnitsDm::SetDefaults() {
    RowSet& rows = ClientDataSet();
    rows.SetValue(SYSTEM_UNIT::UNIT_ID, NewGuid());
    rows.SetValue(SYSTEM_UNIT::UNIT_ACTIVE, 1);
    rows.SetValue(SYSTEM_UNIT::UNIT_ISDEFAULT, 0);
    rows.SetValue(SYSTEM_UNIT::UNIT_CODE, QStringLiteral("CODE"));
    rows.SetValue(SYSTEM_LANGUAGE::LANGUAGE_CODE, TSettingSystem::GetInstance().GetLanguageCode());
}

void TUnitsDm::UpdateActions() {
    if (!HasActions())
        return;
    ActionSave()->setEnabled(HasChanges());
    ActionDelete()->setEnabled(ClientDataSet().HasCurrentRow() &&
                               ClientDataSet().AsInteger(QStringLiteral("UNIT_ISUSED")) == 0);
}
