#include "users/views/TFrameSettingAuthentication.h"

#include "database/Columns.h"
#include "gui/TFieldBinder.h"
#include "users/Secrets.h"
#include "users/TAuthentication.h"
#include "users/TUsers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace {
const QString Id = USER_AUTHENTICATION::AUTHENTICATION_ID;
const QString Password = USER_AUTHENTICATION::AUTHENTICATION_PASSWORD;
} // namespace

TFrameTemplateSettingBase* TFrameSettingAuthentication::Create(QWidget* parent) {
    if (TAuthentication::GetInstance().MayAdministerUsers())
        return new TFrameSettingAuthentication(parent);
    return new TFrameSettingAdministratorsOnly(parent);
}

TFrameSettingAuthentication::TFrameSettingAuthentication(QWidget* parent)
    : TFrameSettingAuthentication(std::make_unique<TUsers>(), parent) {}

TFrameSettingAuthentication::TFrameSettingAuthentication(std::unique_ptr<TUsers> users, QWidget* parent)
    : TFrameTemplateSettingAdvGrid(*users, parent)
    , users_(std::move(users))
    , roles_(std::make_unique<TRoles>()) {
    setObjectName(QStringLiteral("TFrameSettingAuthentication"));
    auto edit = [this](const QString& caption, const QString& field) {
        auto* line = new QLineEdit(this);
        line->setObjectName(QStringLiteral("Edit_") + field);
        Form()->addRow(caption, line);
        Binder().Bind(line, field);
        return line;
    };
    edit(tr("Benutzername"), USER_AUTHENTICATION::AUTHENTICATION_ACRONYM);
    // Not bound: the stored hash is never shown, and typing replaces it instead of adding to it.
    editPassword_ = new QLineEdit(this);
    editPassword_->setObjectName(QStringLiteral("Edit_") + Password);
    editPassword_->setEchoMode(QLineEdit::Password);
    Form()->addRow(tr("Kennwort"), editPassword_);
    RowSet& rows = users_->ClientDataSet();
    connect(editPassword_, &QLineEdit::textEdited, this, [this, &rows](const QString& text) {
        rows.SetValue(Password, text.isEmpty() ? QVariant(keptHash_) : QVariant(text));
    });
    connect(&rows, &RowSet::DataChanged, this, &TFrameSettingAuthentication::ShowPassword);
    connect(&rows, &RowSet::StateChanged, this, &TFrameSettingAuthentication::ShowPassword);
    connect(&rows, &RowSet::RowsReset, this, &TFrameSettingAuthentication::ShowPassword);

    auto* role = new QComboBox(this);
    role->setObjectName(QStringLiteral("Combo_ROLE_CODE"));
    Form()->addRow(tr("Rolle, Funktion"), role);
    Binder().Bind(role, USER_ROLE::ROLE_CODE, *roles_, USER_ROLE::ROLE_ACRONYM, USER_ROLE::ROLE_CODE);
    edit(tr("E-Mail"), USER_AUTHENTICATION::AUTHENTICATION_EMAIL);
    edit(tr("Vorname"), USER_AUTHENTICATION::AUTHENTICATION_FIRSTNAME);
    edit(tr("Zuname"), USER_AUTHENTICATION::AUTHENTICATION_LASTNAME);
    auto* active = new QCheckBox(tr("Aktiv"), this);
    active->setObjectName(QStringLiteral("Check_AUTHENTICATION_ACTIVE"));
    Form()->addRow(QString(), active);
    Binder().Bind(active, USER_AUTHENTICATION::AUTHENTICATION_ACTIVE);
    auto* description = new QPlainTextEdit(this);
    description->setObjectName(QStringLiteral("Memo_AUTHENTICATION_DESCRIPTION"));
    description->setMaximumHeight(80);
    Form()->addRow(tr("Beschreibung"), description);
    Binder().Bind(description, USER_AUTHENTICATION::AUTHENTICATION_DESCRIPTION);

    SetColumns({{USER_AUTHENTICATION::AUTHENTICATION_ACRONYM, tr("Benutzername"), 110},
                {USER_AUTHENTICATION::AUTHENTICATION_EMAIL, tr("E-Mail"), 160},
                {USER_AUTHENTICATION::AUTHENTICATION_FIRSTNAME, tr("Vorname"), 90},
                {USER_AUTHENTICATION::AUTHENTICATION_LASTNAME, tr("Zuname"), 90},
                {USER_AUTHENTICATION::AUTHENTICATION_ACTIVE, tr("Aktiv"), 40},
                {USER_ROLE::ROLE_ACRONYM, tr("Rolle"), 90}});
    ShowPassword();
}

TFrameSettingAuthentication::~TFrameSettingAuthentication() {
    // The widgets refer to the modules: they go first.
    qDeleteAll(findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly));
}

void TFrameSettingAuthentication::ShowPassword() {
    RowSet& rows = users_->ClientDataSet();
    const bool hasRow = rows.IsActive() && (rows.HasCurrentRow() || rows.GetState() == RowSet::State::Insert);
    editPassword_->setEnabled(hasRow);
    const QString id = hasRow ? rows.AsString(Id) : QString();
    const QString value = hasRow ? rows.AsString(Password) : QString();
    if (id != shownId_) {
        shownId_ = id;
        keptHash_.clear();
    }
    const bool hash = Secrets::IsPasswordHash(value);
    if (hash)
        keptHash_ = value;
    const QString text = hash ? QString() : value;
    if (editPassword_->text() != text)
        editPassword_->setText(text);
    editPassword_->setPlaceholderText(keptHash_.isEmpty() ? QString() : tr("unverändert"));
}

TFrameSettingAdministratorsOnly::TFrameSettingAdministratorsOnly(QWidget* parent)
    : TFrameTemplateSettingBase(parent) {
    setObjectName(QStringLiteral("TFrameSettingAdministratorsOnly"));
    auto* layout = new QVBoxLayout(Content());
    auto* note = new QLabel(tr("Die Benutzerverwaltung steht nur Administratoren zur Verfügung. Melden Sie sich als "
                               "Administrator an, um Benutzer anzulegen, zu ändern oder zu löschen."),
                            Content());
    note->setObjectName(QStringLiteral("LabelAdministratorsOnly"));
    note->setWordWrap(true);
    note->setAlignment(Qt::AlignCenter);
    layout->addWidget(note);
    HideToolButton(ToolButtonAdd());
    HideToolButton(ToolButtonSave());
    HideToolButton(ToolButtonDelete());
}
