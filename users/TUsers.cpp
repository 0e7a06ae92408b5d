#include "users/TUsers.h"

#include "core/IPrompt.h"
#include "core/Keys.h"
#include "database/Columns.h"
#include "database/ScriptRunner.h"
#include "settings/TSetting.h"
#include "users/Secrets.h"
#include "users/TAuthentication.h"

#include <QAction>
#include <QEvent>
#include <QSet>

namespace {
const QString Id = USER_AUTHENTICATION::AUTHENTICATION_ID;
const QString Acronym = USER_AUTHENTICATION::AUTHENTICATION_ACRONYM;
const QString Email = USER_AUTHENTICATION::AUTHENTICATION_EMAIL;
const QString Password = USER_AUTHENTICATION::AUTHENTICATION_PASSWORD;
const QString Active = USER_AUTHENTICATION::AUTHENTICATION_ACTIVE;
const QString Role = USER_ROLE::ROLE_CODE;
} // namespace

TUsersBase::TUsersBase(QObject* owner, bool doNotOpen, QString defaultRole)
    : TDataModuleBase(owner, doNotOpen, Id, Acronym)
    , defaultRole_(std::move(defaultRole)) {
    Provider().SelectSql = QStringLiteral("SELECT *\n"
                                          "FROM USER_AUTHENTICATION\n"
                                          "JOIN USER_ROLE ON USER_ROLE.ROLE_CODE = USER_AUTHENTICATION.ROLE_CODE\n"
                                          "WHERE USER_AUTHENTICATION.ROLE_CODE <> 'SYSTEM'");
    Provider().UpdateTable = QStringLiteral("USER_AUTHENTICATION");
    RowSet& rows = ClientDataSet();
    rows.AddField(FieldDef::Of(Id, FieldType::String, 36).AsKey());
    rows.AddField(FieldDef::Of(Acronym, FieldType::String, 250).AsRequired().WithLabel(tr("Benutzername")));
    rows.AddField(FieldDef::Of(Email, FieldType::String, 250).AsRequired().WithLabel(tr("E-Mail")));
    rows.AddField(
        FieldDef::Of(USER_AUTHENTICATION::AUTHENTICATION_FIRSTNAME, FieldType::String, 250).WithLabel(tr("Vorname")));
    rows.AddField(
        FieldDef::Of(USER_AUTHENTICATION::AUTHENTICATION_LASTNAME, FieldType::String, 250).WithLabel(tr("Zuname")));
    rows.AddField(FieldDef::Of(Password, FieldType::String, 250).AsRequired().WithLabel(tr("Kennwort")));
    rows.AddField(FieldDef::Of(Active, FieldType::Integer).WithLabel(tr("Aktiv")));
    rows.AddField(FieldDef::Of(USER_AUTHENTICATION::AUTHENTICATION_DESCRIPTION, FieldType::Memo, 4095)
                      .WithLabel(tr("Beschreibung")));
    rows.AddField(FieldDef::Of(QStringLiteral("AUTHENTICATION_IMAGE"), FieldType::Blob));
    rows.AddField(FieldDef::Of(Role, FieldType::String, 10).AsRequired().WithLabel(tr("Rolle, Funktion")));
    rows.AddField(FieldDef::Of(USER_ROLE::ROLE_ACRONYM, FieldType::String, 250).AsLookup().WithLabel(tr("Rolle")));
    connect(&rows, &RowSet::NewRecord, this, &TUsersBase::SetDefaults);
    connect(&rows, &RowSet::DataChanged, this, &TUsersBase::UpdateActions);
    connect(&rows, &RowSet::StateChanged, this, &TUsersBase::UpdateActions);
}

void TUsersBase::UpdateActions() {
    // The row set's signals are connected in the constructor and can arrive before there are any
    // actions to switch.
    if (!HasActions())
        return;
    RowSet& rows = ClientDataSet();
    // A row being inserted counts as well, even while the row set reports no current row.
    const bool hasRow = rows.IsActive() && (rows.HasCurrentRow() || rows.GetState() == RowSet::State::Insert);
    ActionDelete()->setEnabled(hasRow && !IsEmpty());
    ActionSave()->setEnabled(HasChanges() && hasRow && !rows.AsString(Acronym).isEmpty() &&
                             !rows.AsString(Email).isEmpty() && !rows.AsString(Password).isEmpty());
}

// The role was read at login. A change to the logged-in user's own role in the table therefore
// takes effect here at the next login.
bool TUsersBase::MayChangeUsers() {
    const TAuthentication& authentication = TAuthentication::GetInstance();
    if (!authentication.IsLoggedIn() || authentication.MayAdministerUsers())
        return true;
    Prompt().Error(tr("Nur Administratoren dürfen Benutzer anlegen, ändern oder löschen."));
    return false;
}

// Works out who would be an active administrator after the save: start with those in the database,
// take out each changed row, and put it back if it still qualifies. With A and B in the database,
// deactivating A and deleting B leaves nobody and is refused; if a new active administrator C is
// pending too, C remains and the save may go on.
bool TUsersBase::KeepsAnAdministrator(const QString& deletedId) {
    sqlite3* db = Provider().Connection();
    if (!db)
        return true; // nothing is written without a connection anyway
    // Read from the database, because the row set already contains the pending edits.
    QSet<QString> administrators;
    for (const QStringList& row :
         QueryRows(db, QStringLiteral("SELECT AUTHENTICATION_ID FROM USER_AUTHENTICATION "
                                      "WHERE ROLE_CODE = 'ADMIN' AND AUTHENTICATION_ACTIVE <> 0")))
        administrators.insert(row.value(0));
    // Where there was no administrator before, none can be lost; without this return an ordinary
    // user could not be saved into such a database.
    if (administrators.isEmpty())
        return true;
    QSet<QString> after = administrators;
    RowSet& rows = ClientDataSet();
    const int id = rows.FieldIndex(Id);
    const int role = rows.FieldIndex(Role);
    const int active = rows.FieldIndex(Active);
    for (const Row* row : rows.ChangedRows()) {
        const QString rowId = row->values.Get(id).toString();
        after.remove(rowId);
        if (row->status != Row::Deleted && row->values.Get(role).toString() == QLatin1String("ADMIN") &&
            row->values.Get(active).toLongLong() != 0)
            after.insert(rowId);
    }
    // Done after the loop, so that a pending edit of the same row cannot put the deleted user back
    // into the set.
    if (!deletedId.isEmpty())
        after.remove(deletedId);
    if (!after.isEmpty())
        return true;
    Prompt().Error(tr("Der letzte aktive Administrator kann nicht gelöscht, deaktiviert oder einer anderen Rolle "
                      "zugeordnet werden; es wurde nichts gespeichert."));
    return false;
}

bool TUsersBase::BeforeDelete() {
    // Deleting writes the whole change log: a password typed into another row is hashed first.
    return MayChangeUsers() && KeepsAnAdministrator(ClientDataSet().AsString(Id)) && HashTypedPasswords();
}

// After a failed save the list is not read again, which would replace the pending edits with the
// stored rows.
bool TUsersBase::ExecuteSave() {
    if (!ApplyChanges())
        return false;
    RefreshData(false);
    return true;
}

// The id is made here and not by the database, so a new row can be identified before it is saved.
// Without a default role the required role field stays open for the user to fill.
void TUsersBase::SetDefaults() {
    RowSet& rows = ClientDataSet();
    rows.SetValue(Id, NewGuid());
    rows.SetValue(Active, 1);
    if (!defaultRole_.isEmpty())
        rows.SetValue(Role, defaultRole_);
}

// Hashing comes last because it alone alters the rows: a save refused by one of the checks leaves
// the typed passwords as they are.
bool TUsersBase::BeforeApply() {
    return MayChangeUsers() && KeepsAnAdministrator() && HashTypedPasswords();
}

bool TUsersBase::HashTypedPasswords() {
    changedPasswords_.clear();
    // A second cursor, so that the user's current row stays where it is.
    RowSet cursor;
    cursor.CloneCursor(ClientDataSet());
    const int password = cursor.FieldIndex(Password);
    for (bool more = cursor.First(); more; more = cursor.Next()) {
        const Row* row = cursor.CurrentRow();
        if (row->status != Row::Inserted && row->status != Row::Modified)
            continue;
        const QString typed = cursor.Value(password).toString();
        // A row keeps the stored hash until a password is typed; whatever is typed is hashed,
        // even a text that looks like a hash.
        const bool kept = row->status == Row::Modified && row->original &&
                          row->original->at(static_cast<size_t>(password)).toString() == typed;
        if (typed.isEmpty() || (kept && Secrets::IsPasswordHash(typed)))
            continue;
        if (const QString refusal = TAuthentication::PasswordRefusal(typed); !refusal.isEmpty()) {
            Prompt().Error(
                tr("Das Kennwort von '%1' wurde nicht gespeichert: %2").arg(cursor.AsString(Acronym), refusal));
            return false;
        }
        const QString hash = Secrets::HashPassword(typed);
        if (hash.isEmpty()) {
            Prompt().Error(tr("Das Kennwort von '%1' konnte nicht verschlüsselt werden; es wurde nichts gespeichert.")
                               .arg(cursor.AsString(Acronym)));
            return false;
        }
        cursor.SetValue(password, hash);
        cursor.Post();
        if (row->status == Row::Modified)
            changedPasswords_ << cursor.AsString(Id);
    }
    return true;
}

// The tokens are voided here and not while hashing, so that a save stopped before this point
// leaves automatic logins in force.
void TUsersBase::AfterApply() {
    for (const QString& id : std::as_const(changedPasswords_))
        TAuthentication::GetInstance().VoidAutologinToken(id);
    changedPasswords_.clear();
}

QAction* TUsersBase::ActionSaveAndContinue() {
    if (!actionSaveAndContinue_) {
        actionSaveAndContinue_ = new QAction(this);
        actionSaveAndContinue_->setObjectName(QStringLiteral("ActionSaveAndContinue"));
        // The member is set before RetranslateActions runs, because that method passes over a null
        // action.
        connect(actionSaveAndContinue_, &QAction::triggered, this, &TUsersBase::SaveAndContinue);
        RetranslateActions();
    }
    return actionSaveAndContinue_;
}

void TUsersBase::RetranslateActions() {
    if (actionSaveAndContinue_)
        actionSaveAndContinue_->setText(tr("Weiter"));
}

bool TUsersBase::event(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        RetranslateActions();
    return TDataModuleBase::event(event);
}

bool TUsersBase::SaveAndContinue() {
    RowSet& rows = ClientDataSet();
    // Read before ApplyChanges: saving replaces the typed password by its hash, and Login below
    // needs the text.
    const QString id = rows.AsString(Id);
    const QString name = rows.AsString(Acronym);
    const QString password = rows.AsString(Password);
    if (!ApplyChanges())
        return false;
    // Recorded as soon as the user is saved, even if the login that follows fails.
    TSettingSetup::GetInstance().AddSetupProgress(SetupStep::Authentication);
    TAuthentication& authentication = TAuthentication::GetInstance();
    // A kept password is only a hash here: the user continues when already logged in.
    if (Secrets::IsPasswordHash(password))
        return authentication.CurrentUserId() == id;
    return authentication.Login(name, password);
}

TUsers::TUsers(QObject* owner, bool doNotOpen)
    : TUsersBase(owner, doNotOpen, QString()) {
    setObjectName(QStringLiteral("Users"));
    CompleteConstruction();
}

TAdministrators::TAdministrators(QObject* owner, bool doNotOpen)
    : TUsersBase(owner, doNotOpen, QStringLiteral("ADMIN")) {
    setObjectName(QStringLiteral("Administrators"));
    ClientDataSet().SetFilter(
        [](const RowRef& row) { return row.AsString(USER_ROLE::ROLE_CODE) == QLatin1String("ADMIN"); });
    CompleteConstruction();
}

// Filled fields keep what they hold. The proposed password enters as text and is hashed by the
// save like a typed one.
void TAdministrators::FillEmptyFields() {
    RowSet& rows = ClientDataSet();
    const std::pair<QString, QString> proposals[] = {
        {Acronym, tr("Administrator")},
        {Email, QStringLiteral("administrator@localhost.invalid")},
        {Password, TSettingAuthentication::GetInstance().GetDefaultAdministratorPassword()}};
    for (const auto& [field, value] : proposals)
        if (rows.AsString(field).isEmpty())
            rows.SetValue(field, value);
}

TRoles::TRoles(QObject* owner, bool doNotOpen)
    : TDataModuleBase(owner, doNotOpen, USER_ROLE::ROLE_CODE, USER_ROLE::ROLE_ACRONYM) {
    setObjectName(QStringLiteral("Roles"));
    Provider().SelectSql = QStringLiteral("SELECT *\n"
                                          "FROM USER_ROLE\n"
                                          "WHERE USER_ROLE.ROLE_CODE <> 'SYSTEM'");
    Provider().UpdateTable = QStringLiteral("USER_ROLE");
    ClientDataSet().AddField(FieldDef::Of(USER_ROLE::ROLE_CODE, FieldType::String, 10).AsKey());
    ClientDataSet().AddField(
        FieldDef::Of(USER_ROLE::ROLE_ACRONYM, FieldType::String, 250).AsRequired().WithLabel(tr("Rolle")));
    CompleteConstruction();
}
