#include "data/TDataModuleBase.h"

#include "core/IPrompt.h"
#include "core/LanguageDispatcher.h"
#include "data/TSettingDB.h"
#include "database/ScriptRunner.h"
#include "database/TDatabase.h"

#include <QAction>
#include <QEvent>
#include <QIcon>
#include <QSet>
#include <optional>

namespace {
// Shared by every module in the process. While it is set, ToggleConnections neither opens nor
// closes a row set.
bool applicationClosing = false;
const char* UnitName = "DataModule\\UnitDataModuleBase";
} // namespace

// Registers the object with the language dispatcher and three database observer lists, but loads
// nothing; opening is left to CompleteConstruction or the first OpenData. The main row set is
// entered in rowSets_ first, so ToggleConnections handles it before sets added through AddRowSet.
TDataModuleBase::TDataModuleBase(QObject* owner, bool doNotOpen, QString keyField, QString nameField)
    : QObject(owner)
    , NameField(std::move(nameField))
    , KeyField(std::move(keyField))
    , DoNotOpen(doNotOpen)
    , clientDataSet_(new RowSet(this)) {
    clientDataSet_->setObjectName(QStringLiteral("ClientDataSet"));
    rowSets_.emplace_back(clientDataSet_, &provider_);

    connect(clientDataSet_, &RowSet::NewRecord, this, [this] { NewRecordPending = true; });
    connect(clientDataSet_, &RowSet::RowsReset, this, [this] { RecordCountHook(RecordCount()); });
    connect(clientDataSet_, &RowSet::EditCancelled, this, &TDataModuleBase::ReportCancelledEdit);

    JoinLanguageDispatcher(this);
    TDatabase& database = TDatabase::GetInstance();
    database.AfterConnectObservers.Add(this);
    database.BeforeDisconnectObservers.Add(this);
    database.AfterDisconnectObservers.Add(this);
}

// Undoes each registration of the constructor. The lists were given a plain pointer to this
// object, so an entry left behind would dangle.
TDataModuleBase::~TDataModuleBase() {
    LeaveLanguageDispatcher(this);
    TDatabase& database = TDatabase::GetInstance();
    database.AfterConnectObservers.Remove(this);
    database.BeforeDisconnectObservers.Remove(this);
    database.AfterDisconnectObservers.Remove(this);
}

QAction* TDataModuleBase::MakeAction(const char* name, const char* themeIcon) {
    auto* action = new QAction(QIcon::fromTheme(QString::fromLatin1(themeIcon)), QString(), this);
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

// Builds the four standard actions together on first request, so actionAdd_ being set means the
// other three exist too. Further calls return at once, which keeps the signals from being
// connected twice.
void TDataModuleBase::CreateActions() {
    if (actionAdd_)
        return;
    // Icons come from the desktop theme until the shared icon lists take them over.
    actionAdd_ = new QAction(QIcon::fromTheme(QStringLiteral("list-add")), QString(), this);
    actionAdd_->setObjectName(QStringLiteral("ActionAdd"));
    actionAdd_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    actionSave_ = new QAction(QIcon::fromTheme(QStringLiteral("document-save")), QString(), this);
    actionSave_->setObjectName(QStringLiteral("ActionSave"));
    actionSave_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    actionDelete_ = new QAction(QIcon::fromTheme(QStringLiteral("edit-delete")), QString(), this);
    actionDelete_->setObjectName(QStringLiteral("ActionDelete"));
    actionDelete_->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Delete));
    actionRefresh_ = new QAction(QIcon::fromTheme(QStringLiteral("view-refresh")), QString(), this);
    actionRefresh_->setObjectName(QStringLiteral("ActionRefresh"));
    actionRefresh_->setShortcut(QKeySequence(Qt::Key_F5));
    connect(actionAdd_, &QAction::triggered, this, &TDataModuleBase::AppendRecord);
    connect(actionSave_, &QAction::triggered, this, &TDataModuleBase::ExecuteSave);
    connect(actionDelete_, &QAction::triggered, this, &TDataModuleBase::DeleteWithConfirmation);
    // The refresh action passes false, so it does not save. With changes pending, RefreshData then
    // returns without reloading and the edits stay as they are.
    connect(actionRefresh_, &QAction::triggered, this, [this] { RefreshData(false); });

    RetranslateActions();
}

QAction* TDataModuleBase::ActionAdd() {
    CreateActions();
    return actionAdd_;
}

QAction* TDataModuleBase::ActionSave() {
    CreateActions();
    return actionSave_;
}

QAction* TDataModuleBase::ActionDelete() {
    CreateActions();
    return actionDelete_;
}

QAction* TDataModuleBase::ActionRefresh() {
    CreateActions();
    return actionRefresh_;
}

// Has to run after a derived class has declared its fields and row sets, because the base
// constructor runs before any of that exists. It opens the data only when the database is already
// connected and the module was not created with doNotOpen.
void TDataModuleBase::CompleteConstruction() {
    ApplyDisplayFormats();
    if (TDatabase::GetInstance().IsConnected() && !DoNotOpen)
        ToggleConnections(true);
}

void TDataModuleBase::AddRowSet(RowSet* rows, RowSetProvider* provider) {
    rowSets_.emplace_back(rows, provider);
}

void TDataModuleBase::SetApplicationClosing(bool closing) {
    applicationClosing = closing;
}

// Fills in formats for decimal and date fields of the main row set. A field that already has a
// format keeps it, so formats set earlier win and a second call changes nothing.
void TDataModuleBase::ApplyDisplayFormats() {
    for (RowSet* rows : {clientDataSet_}) {
        for (int i = 0; i < rows->FieldCount(); ++i) {
            FieldDef& field = rows->FieldAt(i);
            if (!field.displayFormat.isEmpty())
                continue;
            if (field.type == FieldType::Decimal)
                field.displayFormat = QStringLiteral("#,##0.00");
            else if (field.type == FieldType::DateTime || field.type == FieldType::Date)
                field.displayFormat = tr("dd.mm.yyyy");
        }
    }
}

void TDataModuleBase::RetranslateActions() {
    actionAdd_->setText(tr("&Hinzufügen"));
    actionSave_->setText(tr("&Speichern"));
    actionDelete_->setText(tr("&Löschen"));
    actionRefresh_->setText(tr("&Aktualisieren"));
}

bool TDataModuleBase::event(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        if (actionAdd_)
            RetranslateActions();
        if (NamesFollowLanguage && clientDataSet_->IsActive() && !HasChanges())
            RefreshData(false);
    }
    return QObject::event(event);
}

void TDataModuleBase::ReportDatabaseError(const QString& handler, const QString& text) {
    Prompt().Error(QStringLiteral("Database Error: %1 - %2").arg(handler, text));
}

// Tests only the main row set, but opens the added ones with it. The set can still be inactive
// afterwards, when the application is closing or the provider fails, so callers that depend on it
// check again.
void TDataModuleBase::OpenData() {
    if (!clientDataSet_->IsActive())
        ToggleConnections(true);
}

bool TDataModuleBase::StreamRows(const std::function<void(const QueryRow&)>& visit) {
    BeforeOpen(*clientDataSet_, provider_);
    return ForEachRow(provider_.Connection(), provider_.SelectSql, provider_.Params, visit);
}

// Brings the row sets into the wanted state in the order they were added and skips those already
// there. The first failed open is reported and ends the loop: sets opened before it stay open,
// later ones are not tried.
void TDataModuleBase::ToggleConnections(bool active) {
    if (applicationClosing)
        return;
    for (auto& [rows, provider] : rowSets_) {
        if (rows->IsActive() == active)
            continue;
        if (!active) {
            rows->Close();
            continue;
        }
        QString error;
        // Runs right before the provider reads, for each set that is about to be opened;
        // RefreshData makes the same call before its own reload.
        BeforeOpen(*rows, *provider);
        if (!provider->Open(*rows, &error)) {
            Prompt().Error(QStringLiteral("%1 (%2): %3")
                               .arg(QStringLiteral("TDataModuleBase::ToggleConnections"), objectName(), error));
            return;
        }
        // Only the main row set has a sort order, and a field chosen while it was closed takes
        // effect here.
        if (rows == clientDataSet_ && !sortField_.isEmpty())
            ApplySort();
    }
}

void TDataModuleBase::AppendRecord() {
    QString error;
    if (!clientDataSet_->Append(&error))
        Prompt().Error(tr("%1: Fehler beim Anfügen eines Eintrags: %2").arg(QString::fromLatin1(UnitName), error));
}

void TDataModuleBase::EditCurrent() {
    QString error;
    if (!clientDataSet_->Edit(&error))
        ReportDatabaseError(QStringLiteral("TDataModuleBase::ClientDataSetEditError"), error);
}

void TDataModuleBase::PostCurrent() {
    QString error;
    if (!clientDataSet_->Post(&error))
        ReportDatabaseError(QStringLiteral("TDataModuleBase::ClientDataSetPostError"), error);
}

bool TDataModuleBase::DeleteAndApply(TSavepoint& savepoint, QString* error) {
    RowSet& rows = *clientDataSet_;
    if (!rows.Delete(error))
        return false;
    const RowSetProvider::ApplyResult result = provider_.Apply(rows);
    if (result.failed == 0 && savepoint.Release(error))
        return true;
    if (result.failed > 0)
        *error = result.errors.join(QLatin1Char('\n'));
    for (Row* row : rows.ChangedRows())
        if (row->status == Row::Deleted)
            rows.RevertRow(row);
    return false;
}

// Posts the current edit, then writes the pending rows; false means something was refused and has
// been reported, or BeforeApply declined. Posting comes first because the change count is read
// next and an edit still open would not be part of it.
bool TDataModuleBase::ApplyChanges() {
    QString error;
    if (!clientDataSet_->Post(&error)) {
        ReportDatabaseError(QStringLiteral("TDataModuleBase::ClientDataSetPostError"), error);
        return false;
    }
    // Nothing to write counts as success and is decided before the connection check, so an
    // unchanged module reports no error while disconnected.
    if (clientDataSet_->ChangeCount() == 0) {
        NewRecordPending = false;
        return true;
    }
    if (!provider_.Connection()) {
        Prompt().Error(tr("%1: Fehler beim Speichern eines Eintrags: %2")
                           .arg(QString::fromLatin1(UnitName), tr("Keine Verbindung zur Datenbank.")));
        return false;
    }
    if (!BeforeApply())
        return false;
    // A row newly marked as the default clears the mark of the others in the same transaction,
    // so that a cancelled edit or a failed save leaves the old default in place.
    const std::vector<QMap<QString, QVariant>> marked = NewlyMarkedDefaults();
    // The savepoint is opened only when a row was newly marked as default. It encloses the resets
    // and the provider's writes, so both take effect or neither does.
    sqlite3* db = provider_.Connection();
    std::optional<TSavepoint> savepoint;
    if (!marked.empty())
        savepoint.emplace(db, "module_default");
    bool resetFailed = false;
    for (const auto& row : marked) {
        QString failure;
        // Runs once per newly marked row, with that row's key and group as parameters. The first
        // failure stops the loop, and the rows themselves are then not written.
        if (!ExecuteBatch(db, DefaultResetSql(), row, &failure)) {
            ReportDatabaseError(QStringLiteral("TDataModuleBase::ClientDataSetReconcileError"), failure);
            resetFailed = true;
            break;
        }
    }
    RowSetProvider::ApplyResult result;
    if (!resetFailed) {
        result = provider_.Apply(*clientDataSet_);
        for (const QString& failure : result.errors)
            ReportDatabaseError(QStringLiteral("TDataModuleBase::ClientDataSetReconcileError"), failure);
    }
    // When a reset failed, Apply never ran and result holds no failures, so resetFailed has to be
    // tested as well.
    bool saved = !resetFailed && result.failed == 0;
    if (savepoint) {
        QString failure;
        // Releasing can fail although every row was written; the save then counts as failed, and
        // the changes are not reported as stored.
        if (saved && !savepoint->Release(&failure)) {
            ReportDatabaseError(QStringLiteral("TDataModuleBase::ClientDataSetReconcileError"), failure);
            saved = false;
        }
        savepoint.reset(); // a failed save is undone
    }
    // Sent after success and failure alike, and only once the savepoint has ended.
    emit clientDataSet_->DataChanged(-1);
    if (!saved)
        return false;
    NewRecordPending = false;
    if (!marked.empty())
        RefreshData(false); // the other rows show their cleared marks
    AfterApply();
    return true;
}

// Switches on the single-default rule used by ApplyChanges. An empty groupField makes the rule
// span the whole table; otherwise there is one default per value of that field. Without a flag
// field, NewlyMarkedDefaults returns an empty list and no reset runs.
void TDataModuleBase::KeepOneDefault(const QString& flagField, const QString& groupField) {
    defaultFlag_ = flagField;
    defaultGroup_ = groupField;
}

// Builds the statement that clears the flag on the other rows. Table and column names cannot be
// bound as SQL parameters, so they are put into the text, while the key and group values stay
// placeholders. For flag F, key K and group G in table T it gives "UPDATE T SET F = 0 WHERE K <>
// :KEY AND G IS :GROUP". IS is used instead of = because it also matches when both sides are NULL,
// so rows without a group form a group of their own.
QString TDataModuleBase::DefaultResetSql() const {
    QString sql =
        QStringLiteral("UPDATE %1 SET %2 = 0 WHERE %3 <> :KEY").arg(provider_.UpdateTable, defaultFlag_, KeyField);
    if (!defaultGroup_.isEmpty())
        sql += QStringLiteral(" AND %1 IS :GROUP").arg(defaultGroup_);
    return sql;
}

// Collects parameters for DefaultResetSql, one map per inserted or modified row whose flag went to
// 1 in this edit. A flag changed from 0 to 1 counts, as does a new row with 1; a row that was 1
// before and still is does not, so editing the existing default triggers no reset.
std::vector<QMap<QString, QVariant>> TDataModuleBase::NewlyMarkedDefaults() const {
    std::vector<QMap<QString, QVariant>> marked;
    const int flag = clientDataSet_->FieldIndex(defaultFlag_);
    const int key = clientDataSet_->FieldIndex(KeyField);
    const int group = clientDataSet_->FieldIndex(defaultGroup_);
    if (defaultFlag_.isEmpty() || flag < 0 || key < 0)
        return marked;
    for (Row* row : clientDataSet_->ChangedRows()) {
        if (row->status != Row::Inserted && row->status != Row::Modified)
            continue;
        const bool markedNow = row->values.Get(flag).toLongLong() == 1;
        // A row without original values was not marked before; testing the pointer first also
        // keeps it from being dereferenced when null.
        const bool markedBefore = row->original && (*row->original)[flag].toLongLong() == 1;
        if (!markedNow || markedBefore)
            continue;
        // The map keys KEY and GROUP have to match the placeholder names in DefaultResetSql.
        QMap<QString, QVariant> values{{QStringLiteral("KEY"), row->values.Get(key)}};
        if (group >= 0)
            values.insert(QStringLiteral("GROUP"), row->values.Get(group));
        marked.push_back(values);
    }
    return marked;
}

// Deletes the current row in memory and writes it at once, without asking; DeleteWithConfirmation
// is the variant that asks first. BeforeDelete can veto while the row is still untouched.
void TDataModuleBase::DeleteCurrent() {
    OpenData();
    if (!BeforeDelete())
        return;
    QString error;
    if (!clientDataSet_->Delete(&error)) {
        ReportDatabaseError(QStringLiteral("TDataModuleBase::ClientDataSetDeleteError"), error);
        return;
    }
    if (!provider_.Connection())
        return;
    // Apply receives the whole row set, so other pending changes are written along with the
    // deletion, and a failure among them also keeps AfterApply from running.
    const RowSetProvider::ApplyResult result = provider_.Apply(*clientDataSet_);
    for (const QString& failure : result.errors)
        Prompt().Error(tr("%1: Fehler beim Löschen eines Eintrags: %2").arg(QString::fromLatin1(UnitName), failure));
    // A row the database refused to delete comes back.
    for (Row* row : clientDataSet_->ChangedRows())
        if (row->status == Row::Deleted)
            clientDataSet_->RevertRow(row);
    if (result.failed == 0)
        AfterApply();
}

void TDataModuleBase::MarkNotAvailable(QAction* action) {
    action->setToolTip(tr("Noch nicht verfügbar"));
    action->setStatusTip(tr("Noch nicht verfügbar"));
}

// Clears the tips only if the status tip is the "not available" text set by MarkNotAvailable, so
// an action's own tips survive a call with available set to true.
void TDataModuleBase::ShowAvailability(QAction* action, bool available) {
    if (!available) {
        MarkNotAvailable(action);
    } else if (action->statusTip() == tr("Noch nicht verfügbar")) {
        action->setToolTip(QString());
        action->setStatusTip(QString());
    }
}

// Serves the clone class as well, whose constructor connects its own row set to this same
// function.
void TDataModuleBase::ReportCancelledEdit() {
    Prompt().Warning(tr("Der bearbeitete Datensatz wurde an anderer Stelle verworfen; die Änderungen daran "
                        "wurden nicht übernommen."));
}

void TDataModuleBase::DeleteWithConfirmation() {
    if (Prompt().Ask(tr("Möchten sie den Datensatz '%1' wirklich löschen?").arg(GetDisplayName())) ==
        IPrompt::Answer::Yes)
        DeleteCurrent();
}

void TDataModuleBase::RefreshData(bool saveFirst) {
    // A list not open yet reads its rows as it opens, once: there is nothing to read again.
    if (!clientDataSet_->IsActive()) {
        OpenData();
        return;
    }
    if (HasChanges() && saveFirst)
        ApplyChanges();
    if (HasChanges() || !clientDataSet_->IsActive())
        return;
    const int key = clientDataSet_->FieldIndex(KeyField);
    const QVariant current = key >= 0 ? clientDataSet_->Value(key) : QVariant();
    const int position = clientDataSet_->RecNo();
    QString error;
    BeforeOpen(*clientDataSet_, provider_);
    if (!provider_.Open(*clientDataSet_, &error)) {
        Prompt().Error(
            QStringLiteral("%1 (%2): %3").arg(QStringLiteral("TDataModuleBase::RefreshData"), objectName(), error));
        return;
    }
    if (!(current.isValid() && clientDataSet_->Locate(KeyField, current)))
        clientDataSet_->MoveTo(std::min(position, clientDataSet_->RecordCount() - 1));
}

int TDataModuleBase::RecordCount() const {
    return clientDataSet_->IsActive() ? clientDataSet_->RecordCount() : 0;
}

bool TDataModuleBase::IsEditing() const {
    const RowSet::State state = clientDataSet_->GetState();
    return state == RowSet::State::Edit || state == RowSet::State::Insert;
}

// An edit in progress counts as a change even before it is posted, when ChangeCount can still be
// 0.
bool TDataModuleBase::HasChanges() const {
    return clientDataSet_->ChangeCount() > 0 || IsEditing();
}

// Yields the text shown in the delete prompt: the current row's name field, or the module's object
// name when no such field is set or found.
QString TDataModuleBase::GetDisplayName() const {
    if (!NameField.isEmpty() && clientDataSet_->FieldIndex(NameField) >= 0)
        return clientDataSet_->Value(NameField).toString();
    return objectName();
}

// The name encodes field and direction, for example "Idx_3_DESC", so ApplySort can tell from the
// name alone whether the wanted order is already active or its index already exists.
QString TDataModuleBase::SortIndexName(int fieldNumber, const QString& direction) {
    return QStringLiteral("Idx_%1_%2").arg(fieldNumber).arg(direction);
}

// The name is turned into a field number here, and ApplySort works with that number, so the two
// have to be kept in step wherever either is set.
void TDataModuleBase::SetSortField(const QString& name) {
    if (name == sortField_)
        return;
    sortField_ = name;
    sortFieldNo_ = clientDataSet_->FieldIndex(name);
    ApplySort();
}

// A number outside the field range leaves the stored name alone, and ApplySort then returns
// without touching the current order.
void TDataModuleBase::SetSortFieldNo(int number) {
    if (number == sortFieldNo_)
        return;
    sortFieldNo_ = number;
    if (number >= 0 && number < clientDataSet_->FieldCount())
        sortField_ = clientDataSet_->Fields()[number].name;
    ApplySort();
}

// Selects the index for the stored field and direction, creating it the first time that pair is
// needed and reusing it later. Calculated fields and invalid numbers are ignored, leaving the
// present order.
void TDataModuleBase::ApplySort() {
    if (sortField_.isEmpty() || sortFieldNo_ < 0 || sortFieldNo_ >= clientDataSet_->FieldCount() ||
        clientDataSet_->Fields()[sortFieldNo_].calculated)
        return;
    const QString name = SortIndexName(sortFieldNo_, sortDirection_);
    if (clientDataSet_->IndexName() == name)
        return;
    if (!clientDataSet_->HasIndex(name))
        clientDataSet_->AddIndex(name, sortFieldNo_, sortDirection_ == QLatin1String("DESC"), true);
    clientDataSet_->SetIndexName(name);
}

void TDataModuleBase::SortByColumn(int column) {
    if (column < 0 || column >= clientDataSet_->FieldCount())
        return;
    // The direction flips on every valid call, including one that moves to another column: after a
    // descending sort on column 2, choosing column 5 sorts it ascending.
    sortDirection_ = sortDirection_ == QLatin1String("DESC") ? QStringLiteral("ASC") : QStringLiteral("DESC");
    const QString name = clientDataSet_->Fields()[column].name;
    if (name != sortField_) {
        sortField_ = name;
        sortFieldNo_ = column;
    }
    ApplySort();
}

// Returns resultField of the first row whose flag is 1, or an empty text if none is. The search
// runs on a cloned cursor, so the module's current row does not move.
QString TDataModuleBase::GetDefaultRowValue(const QString& resultField, const QString& flagField) {
    RowSet cursor;
    cursor.CloneCursor(*clientDataSet_);
    const int flag = cursor.FieldIndex(flagField);
    const int result = cursor.FieldIndex(resultField);
    if (flag < 0 || result < 0) {
        Prompt().Error(tr("Unbekanntes Feld: %1").arg(flag < 0 ? flagField : resultField));
        return {};
    }
    for (bool more = cursor.First(); more; more = cursor.Next())
        if (cursor.Value(flag).toLongLong() == 1)
            return cursor.Value(result).toString();
    return {};
}

// Returns base if it is not in use, else base plus the first free number. With "Item" and "Item
// (1)" taken and the suffix " (%d)", n = 1 is rejected and n = 2 gives "Item (2)". The suffix has
// to contain "%d", because otherwise each round builds the same text. An unknown field leaves the
// set of taken values empty, so base is returned.
QString TDataModuleBase::UniqueValue(TDataModuleBase& list, const QString& base, const QString& fieldName,
                                     const QString& suffixFormat) {
    list.OpenData();
    RowSet cursor;
    cursor.CloneCursor(list.ClientDataSet());
    QSet<QString> taken;
    const int field = cursor.FieldIndex(fieldName);
    for (bool more = cursor.First(); more && field >= 0; more = cursor.Next())
        taken.insert(cursor.Value(field).toString());
    QString candidate = base;
    // replace changes the string in place, so each round works on a fresh copy that still contains
    // "%d".
    for (int n = 1; taken.contains(candidate); ++n)
        candidate = base + QString(suffixFormat).replace(QLatin1String("%d"), QString::number(n));
    return candidate;
}

QString TDataModuleBase::FieldLabel(const QString& fieldName) const {
    const int field = clientDataSet_->FieldIndex(fieldName);
    return field < 0 ? fieldName : clientDataSet_->Fields()[field].Label();
}

// Gives one printable line, such as "Label: value" with a line break, or an empty text so that
// callers can simply join the results. Unknown fields and empty values are left out.
QString TDataModuleBase::GetPrintField(const QString& fieldName) {
    const int field = clientDataSet_->FieldIndex(fieldName);
    if (field < 0)
        return {};
    const QString value = clientDataSet_->Value(field).toString();
    if (value.isEmpty())
        return {};
    TSettingDB& settings = TSettingDB::GetInstance();
    // The default "TRUE" means a field is printed unless its own PRINT_FIELD_ setting says
    // otherwise.
    if (!TSettingDB::IsTrue(settings.GetSetting(QStringLiteral("PRINT_FIELD_") + fieldName, QStringLiteral("TRUE"))))
        return {};
    return QStringLiteral("%1: %2\r\n").arg(FieldLabel(fieldName), value);
}

// Reads the default currency's symbol on first use and keeps it, so later calls need no query. An
// empty result, for instance while the database is closed, is not kept as an answer and the next
// call tries again.
QString TDataModuleBase::GetCurrencySymbol() {
    if (currencySymbol_.isEmpty()) {
        if (sqlite3* db = TDatabase::GetInstance().Handle())
            currencySymbol_ =
                QueryValue(db,
                           QStringLiteral("SELECT CURRENCY_SYMBOL FROM SYSTEM_CURRENCY WHERE CURRENCY_ISDEFAULT = 1"))
                    .toString();
    }
    return currencySymbol_;
}

TDataModuleCloneBase::TDataModuleCloneBase(QObject* owner)
    : QObject(owner)
    , clientDataSet_(new RowSet(this)) {
    clientDataSet_->setObjectName(QStringLiteral("ClientDataSet"));
    connect(clientDataSet_, &RowSet::EditCancelled, this, &TDataModuleBase::ReportCancelledEdit);
}

// Formats are set after cloning, since the loop walks the fields the clone then has. Unlike
// ApplyDisplayFormats it replaces existing formats, and decimals get no thousands separator:
// 1234.5 has the pattern "#0.00" here instead of "#,##0.00".
void TDataModuleCloneBase::CloneFrom(RowSet& source) {
    clientDataSet_->CloneCursor(source);
    for (int i = 0; i < clientDataSet_->FieldCount(); ++i) {
        const FieldType type = clientDataSet_->Fields()[i].type;
        if (type == FieldType::Decimal)
            clientDataSet_->SetDisplayFormat(i, QStringLiteral("#0.00"));
        else if (type == FieldType::DateTime || type == FieldType::Date)
            clientDataSet_->SetDisplayFormat(i, tr("dd.mm.yyyy"));
    }
}
