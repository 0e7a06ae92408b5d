#include "users/views/TFrameSettingApplication.h"

#include "core/IPrompt.h"
#include "settings/TSetting.h"
#include "users/TAuthentication.h"

#include <QCheckBox>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
bool TokenKept() {
    TSettingAuthentication& settings = TSettingAuthentication::GetInstance();
    return settings.GetAutologinEnabled() && !settings.GetAutologinPassword().isEmpty();
}
} // namespace

TFrameSettingApplication::TFrameSettingApplication(QWidget* parent)
    : TFrameTemplateSettingBase(parent)
    , group_(new QGroupBox(Content()))
    , checkBoxAutologin_(new QCheckBox(group_))
    , labelUsername_(new QLabel(group_))
    , editAutologinUsername_(new QLineEdit(group_))
    , labelPassword_(new QLabel(group_))
    , editAutologinPassword_(new QLineEdit(group_))
    , labelNote_(new QLabel(group_)) {
    setObjectName(QStringLiteral("TFrameSettingApplication"));
    group_->setObjectName(QStringLiteral("GroupBoxAutologin"));
    checkBoxAutologin_->setObjectName(QStringLiteral("CheckBoxAutologin"));
    editAutologinUsername_->setObjectName(QStringLiteral("EditAutologinUsername"));
    editAutologinPassword_->setObjectName(QStringLiteral("EditAutologinPassword"));
    editAutologinPassword_->setEchoMode(QLineEdit::Password);
    labelNote_->setObjectName(QStringLiteral("LabelAutologinNote"));
    labelNote_->setWordWrap(true);
    labelUsername_->setBuddy(editAutologinUsername_);
    labelPassword_->setBuddy(editAutologinPassword_);

    auto* form = new QFormLayout(group_);
    form->addRow(checkBoxAutologin_);
    form->addRow(labelUsername_, editAutologinUsername_);
    form->addRow(labelPassword_, editAutologinPassword_);
    form->addRow(labelNote_);
    auto* layout = new QVBoxLayout(Content());
    group_->setMaximumWidth(480);
    layout->addWidget(group_);
    layout->addStretch(1);

    // The page has nothing to add or delete.
    HideToolButton(ToolButtonAdd());
    HideToolButton(ToolButtonDelete());
    connect(ToolButtonSave(), &QToolButton::clicked, this, &TFrameSettingApplication::ToolButtonSaveClick);
    Retranslate();
    ShowSettings();
}

void TFrameSettingApplication::Retranslate() {
    group_->setTitle(tr("Automatische Anmeldung"));
    checkBoxAutologin_->setText(tr("Automatische Anmeldung aktiv"));
    labelUsername_->setText(tr("Benutzername"));
    labelPassword_->setText(tr("Kennwort"));
    labelNote_->setText(tr("Das Kennwort wird nicht gespeichert. Beim Speichern wird es geprüft; danach merkt sich "
                           "das Programm nur einen Anmeldeschlüssel, der mit dem Abmelden oder einer Änderung des "
                           "Kennworts verfällt."));
    editAutologinPassword_->setPlaceholderText(TokenKept() ? tr("unverändert") : QString());
}

void TFrameSettingApplication::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        Retranslate();
    TFrameTemplateSettingBase::changeEvent(event);
}

void TFrameSettingApplication::ShowSettings() {
    checkBoxAutologin_->setChecked(TokenKept());
    editAutologinUsername_->setText(TSettingAuthentication::GetInstance().GetAutologinUsername());
    editAutologinPassword_->clear();
    editAutologinPassword_->setPlaceholderText(TokenKept() ? tr("unverändert") : QString());
}

void TFrameSettingApplication::ToolButtonSaveClick() {
    TAuthentication& authentication = TAuthentication::GetInstance();
    TSettingAuthentication& settings = TSettingAuthentication::GetInstance();
    const QString name = editAutologinUsername_->text();
    const QString password = editAutologinPassword_->text();
    editAutologinPassword_->clear();
    if (!checkBoxAutologin_->isChecked()) {
        authentication.ForgetLogin();
        settings.SetAutologinUsername(name);
        ShowSettings();
        return;
    }
    if (name.trimmed().isEmpty()) {
        Prompt().Error(
            tr("Geben Sie den Benutzernamen für die automatische Anmeldung ein; es wurde nichts gespeichert."));
        return;
    }
    if (password.isEmpty()) {
        // The token kept for this user stays; anything else needs the password.
        if (!(TokenKept() && name == settings.GetAutologinUsername()))
            Prompt().Error(tr("Geben Sie das Kennwort von '%1' ein, um die automatische Anmeldung einzuschalten; es "
                              "wurde nichts gespeichert.")
                               .arg(name));
        return;
    }
    if (!authentication.RememberLogin(name, password)) {
        Prompt().Error(tr("Benutzername oder Kennwort falsch; die automatische Anmeldung wurde nicht geändert."));
        return;
    }
    ShowSettings();
}
