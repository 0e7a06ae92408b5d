/*
 * Loads the kinds of journal entries with their group and one name, the one in the current
 * language, and keeps a second module with the names of the current kind in every language. The
 * kinds' DataChanged signal with field -1 hands the current id to that second module, which
 * applies its own pending edits and reads again. The second module is made on first demand, so
 * code that only looks up an id never reads it. Saving runs through the kinds first and the names
 * after them.
 */
#include "journal/TJournaltype.h"

#include "database/Columns.h"
#include "settings/TSetting.h"

namespace {
const QString TypeId = SYSTEM_JOURNALTYPE::JOURNALTYPE_ID;
} // namespace

TJournaltype::TJournaltype(QObject* owner, bool doNotOpen)
    : TDataModuleBase(owner, doNotOpen, TypeId, SYSTEM_JOURNALTYPE::JOURNALTYPE_CODE) {
    setObjectName(QStringLiteral("Journaltype"));
    // The joins are inner joins: a kind without a name in the bound language is not in the list,
    // and LookupId does not find it either.
    Provider().SelectSql = QStringLiteral(
        "SELECT *\n"
        "FROM SYSTEM_JOURNALTYPE\n"
        "JOIN SYSTEM_JOURNALGROUP ON SYSTEM_JOURNALGROUP.JOURNALGROUP_ID = SYSTEM_JOURNALTYPE.JOURNALGROUP_ID\n"
        "JOIN SYSTEM_JOURNALTYPENAME \n"
        "ON SYSTEM_JOURNALTYPENAME.JOURNALTYPE_ID = SYSTEM_JOURNALTYPE.JOURNALTYPE_ID\n"
        "AND SYSTEM_JOURNALTYPENAME.LANGUAGE_CODE = :LANGUAGE_CODE");
    // The query reads three tables but changes go to this one; the joined columns are therefore
    // marked as lookups below.
    Provider().UpdateTable = QStringLiteral("SYSTEM_JOURNALTYPE");
    RowSet& rows = ClientDataSet();
    rows.AddField(FieldDef::Of(TypeId, FieldType::String, 36).AsKey());
    rows.AddField(FieldDef::Of(SYSTEM_JOURNALTYPE::JOURNALTYPE_CODE, FieldType::String, 255).WithLabel(tr("Code")));
    rows.AddField(FieldDef::Of(QStringLiteral("JOURNALGROUP_ID"), FieldType::String, 255));
    rows.AddField(FieldDef::Of(SYSTEM_JOURNALTYPE::JOURNALTYPE_ICON, FieldType::Integer));
    rows.AddField(FieldDef::Of(SYSTEM_JOURNALTYPE::JOURNALTYPE_COLOR, FieldType::Integer));
    rows.AddField(FieldDef::Of(SYSTEM_JOURNALGROUP::JOURNALGROUP_CODE, FieldType::String, 255)
                      .AsLookup()
                      .WithLabel(tr("Gruppierung")));
    rows.AddField(FieldDef::Of(SYSTEM_JOURNALGROUP::JOURNALGROUP_ICON, FieldType::Integer).AsLookup());
    rows.AddField(FieldDef::Of(SYSTEM_JOURNALTYPENAME::JOURNALTYPENAME_TEXT, FieldType::String, 4095)
                      .AsLookup()
                      .WithLabel(tr("Bezeichnung")));
    // A change of a single field carries that field's index and is ignored here. Until Localized()
    // has been called there is nothing to follow.
    connect(&rows, &RowSet::DataChanged, this, [this](int field) {
        if (field == -1 && localized_)
            localized_->FollowKind(ClientDataSet().AsString(TypeId));
    });
    CompleteConstruction();
}

// Runs before the query is opened, so the language in force at that moment picks the names.
void TJournaltype::BeforeOpen(RowSet&, RowSetProvider& provider) {
    provider.Params.insert(SYSTEM_LANGUAGE::LANGUAGE_CODE, TSettingSystem::GetInstance().GetLanguageCode());
}

QString TJournaltype::LookupId(const QString& groupCode, const QString& kindCode) {
    OpenData();
    // A second cursor, so that a window showing the kinds keeps its row.
    RowSet cursor;
    cursor.CloneCursor(ClientDataSet());
    // Both codes must match exactly, including case; the first match in list order wins.
    for (bool more = cursor.First(); more; more = cursor.Next())
        if (cursor.AsString(SYSTEM_JOURNALGROUP::JOURNALGROUP_CODE) == groupCode &&
            cursor.AsString(SYSTEM_JOURNALTYPE::JOURNALTYPE_CODE) == kindCode)
            return cursor.AsString(TypeId);
    return {};
}

void TJournaltype::SetColor(int color) {
    ClientDataSet().SetValue(SYSTEM_JOURNALTYPE::JOURNALTYPE_COLOR, color);
}

TJournaltypeLocalized& TJournaltype::Localized() {
    if (!localized_) {
        localized_ = new TJournaltypeLocalized(this);
        // The kind may have become current before this module existed, so it is bound by hand
        // once.
        localized_->FollowKind(ClientDataSet().AsString(TypeId));
    }
    return *localized_;
}

bool TJournaltype::ExecuteSave() {
    if (!ApplyChanges())
        return false;
    // Names that were never asked for cannot have changed and count as saved. When the names fail,
    // the result is false although the kinds have already been applied.
    return !localized_ || localized_->ApplyChanges();
}

// Does not open by itself, because the query needs a kind's id; FollowKind opens it.
TJournaltypeLocalized::TJournaltypeLocalized(QObject* owner)
    : TDataModuleBase(owner, true, TypeId, SYSTEM_LANGUAGE::LANGUAGE_NAME) {
    setObjectName(QStringLiteral("JournaltypeLocalized"));
    Provider().SelectSql =
        QStringLiteral("SELECT * \n"
                       "FROM SYSTEM_JOURNALTYPENAME \n"
                       "JOIN SYSTEM_LANGUAGE ON SYSTEM_LANGUAGE.LANGUAGE_CODE = SYSTEM_JOURNALTYPENAME.LANGUAGE_CODE\n"
                       "WHERE SYSTEM_JOURNALTYPENAME.JOURNALTYPE_ID = :JOURNALTYPE_ID");
    Provider().UpdateTable = QStringLiteral("SYSTEM_JOURNALTYPENAME");
    RowSet& rows = ClientDataSet();
    // A name is identified by kind and language together, so both fields are keys.
    rows.AddField(FieldDef::Of(TypeId, FieldType::String, 36).AsKey());
    rows.AddField(FieldDef::Of(SYSTEM_LANGUAGE::LANGUAGE_CODE, FieldType::String, 2).AsKey());
    rows.AddField(
        FieldDef::Of(SYSTEM_JOURNALTYPENAME::JOURNALTYPENAME_TEXT, FieldType::Memo, 4095).WithLabel(tr("Journaltext")));
    rows.AddField(
        FieldDef::Of(SYSTEM_LANGUAGE::LANGUAGE_NAME, FieldType::String, 255).AsLookup().WithLabel(tr("Sprache")));
    CompleteConstruction();
}

void TJournaltypeLocalized::FollowKind(const QString& journaltypeId) {
    // The same kind can be announced repeatedly; without this check each announcement would read
    // the names again.
    if (journaltypeId == bound_ && ClientDataSet().IsActive())
        return;
    bound_ = journaltypeId;
    Provider().Params.insert(TypeId, journaltypeId);
    // Names typed for the kind being left are kept, as leaving a row of a grid keeps it.
    if (HasChanges())
        ApplyChanges();
    if (ClientDataSet().IsActive())
        RefreshData(false);
    else
        OpenData();
}
