#include "customers/TLabels.h"

#include "core/IPrompt.h"
#include "database/Columns.h"
#include "settings/TSetting.h"

#include <QAction>

namespace {
const QString Text = SYSTEM_LABELNAME::LABELNAME_ACRONYM;
} // namespace

TLabels& TLabels::GetInstance() {
    static TLabels* instance = new TLabels; // lives until the process ends
    return *instance;
}

TLabels::TLabels()
    : TDataModuleBase(nullptr, false, SYSTEM_LABEL::LABEL_ID, QString()) {
    setObjectName(QStringLiteral("Labels"));
    Provider().SelectSql = QStringLiteral("SELECT \n"
                                          "SYSTEM_LABEL.*,\n"
                                          "SYSTEM_LABELNAME.*\n"
                                          "FROM SYSTEM_LABELNAME, SYSTEM_LABEL\n"
                                          "WHERE SYSTEM_LABEL.LABEL_ID = SYSTEM_LABELNAME.LABEL_ID\n"
                                          "AND SYSTEM_LABELNAME.LANGUAGE_CODE = :LANGUAGE_CODE");
    Provider().UpdateTable = QStringLiteral("SYSTEM_LABELNAME");
    Provider().UpdateSql = QStringLiteral("UPDATE SYSTEM_LABELNAME\n"
                                          "SET \n"
                                          "LABELNAME_ACRONYM = :LABELNAME_ACRONYM\n"
                                          "WHERE LABEL_ID = :OLD_LABEL_ID \n"
                                          "AND LANGUAGE_CODE = :OLD_LANGUAGE_CODE");
    RowSet& rows = ClientDataSet();
    FieldDef id = FieldDef::Of(SYSTEM_LABEL::LABEL_ID, FieldType::String, 50).AsKey().WithLabel(tr("ID"));
    id.readOnly = true;
    rows.AddField(id);
    rows.AddField(FieldDef::Of(QStringLiteral("LABEL_PARAMS"), FieldType::Integer).AsRequired());
    rows.AddField(FieldDef::Of(Text, FieldType::String, 100).WithLabel(tr("Text")));
    rows.AddField(FieldDef::Of(QStringLiteral("LABELNAME_DESCRIPTION"), FieldType::String, 255)
                      .AsLookup()
                      .WithLabel(tr("Beschreibung")));
    rows.AddField(FieldDef::Of(SYSTEM_LANGUAGE::LANGUAGE_CODE, FieldType::String, 2).AsLookup());
    rows.SetBeforePost([this](RowSet& edited) { CheckPlaceholder(edited); });
    connect(&rows, &RowSet::DataChanged, this, &TLabels::UpdateActions);
    connect(&rows, &RowSet::StateChanged, this, &TLabels::UpdateActions);
    CompleteConstruction();
}

void TLabels::BeforeOpen(RowSet&, RowSetProvider& provider) {
    provider.Params.insert(SYSTEM_LANGUAGE::LANGUAGE_CODE, TSettingSystem::GetInstance().GetLanguageCode());
}

// The printout puts the value where "%s" stands: without it the invoice cannot be printed.
void TLabels::CheckPlaceholder(RowSet& rows) {
    if (rows.AsInteger(QStringLiteral("LABEL_PARAMS")) < 1 || rows.AsString(Text).contains(QLatin1String("%s")))
        return;
    Prompt().Warning(tr("Im Text von %1 fehlt der Platzhalter (%s) für den zu ersetzenden Wert. Damit die Rechnung "
                        "erfolgreich gedruckt werden kann muss dieser Platzhalter unbedingt gesetzt werden")
                         .arg(rows.AsString(SYSTEM_LABEL::LABEL_ID)));
    rows.SetValue(Text, rows.AsString(Text) + QStringLiteral(" %s"));
}

QString TLabels::GetLabelText(const QString& labelId) {
    OpenData();
    RowSet& rows = ClientDataSet();
    return rows.Locate(SYSTEM_LABEL::LABEL_ID, labelId) ? rows.AsString(Text) : QString();
}

void TLabels::UpdateActions() {
    if (HasActions())
        ActionSave()->setEnabled(HasChanges());
}
