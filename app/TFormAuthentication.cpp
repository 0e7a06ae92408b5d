#include "app/TFormAuthentication.h"

#include "app/services/IPrompt.h"
#include "settings/TSetting.h"
#include "users/TAuthentication.h"

#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

TFormAuthentication::TFormAuthentication(QWidget* parent)
    : QDialog(parent)
    , labelTitle_(new QLabel(QStringLiteral("BRIVANO"), this))
    , editUserAcronym_(new QLineEdit(this))
    , editUserPassword_(new QLineEdit(this))
    , checkBoxAutologinEnabled_(new QCheckBox(this))
    , buttonLogin_(new QPushButton(this)) {
    setObjectName(QStringLiteral("FormAuthentication"));
    labelTitle_->setObjectName(QStringLiteral("LabelTitle"));
    editUserAcronym_->setObjectName(QStringLiteral("EditUserAcronym"));
    editUserPassword_->setObjectName(QStringLiteral("EditUserPassword"));
    checkBoxAutologinEnabled_->setObjectName(QStringLiteral("CheckBoxAutologinEnabled"));
    buttonLogin_->setObjectName(QStringLiteral("ButtonLogin"));

    QFont titleFont = labelTitle_->font();
    titleFont.setPointSizeF(titleFont.pointSizeF() * 2);
    titleFont.setBold(true);
    labelTitle_->setFont(titleFont);
    labelTitle_->setAlignment(Qt::AlignCenter);
    editUserPassword_->setEchoMode(QLineEdit::Password);
    buttonLogin_->setDefault(true);
    buttonLogin_->setAutoDefault(true);

    // Ticked while an earlier "remember" is still in force.
    TSettingAuthentication& settings = TSettingAuthentication::GetInstance();
    checkBoxAutologinEnabled_->setChecked(settings.GetAutologinEnabled() && !settings.GetAutologinUsername().isEmpty());

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(labelTitle_);
    layout->addSpacing(8);
    layout->addWidget(editUserAcronym_);
    layout->addWidget(editUserPassword_);
    layout->addWidget(checkBoxAutologinEnabled_);
    layout->addWidget(buttonLogin_);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(editUserAcronym_, &QLineEdit::textChanged, this, &TFormAuthentication::UpdateButtonLogin);
    connect(editUserPassword_, &QLineEdit::textChanged, this, &TFormAuthentication::UpdateButtonLogin);
    connect(buttonLogin_, &QPushButton::clicked, this, &TFormAuthentication::ButtonLoginClick);

    Retranslate();
    UpdateButtonLogin();
}

void TFormAuthentication::Retranslate() {
    setWindowTitle(tr("Authentifizierung"));
    editUserAcronym_->setPlaceholderText(tr("Benutzername"));
    editUserPassword_->setPlaceholderText(tr("Kennwort"));
    checkBoxAutologinEnabled_->setText(tr("Anmeldeinformation speichern"));
    buttonLogin_->setText(tr("Anmelden"));
}

void TFormAuthentication::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        Retranslate();
    QDialog::changeEvent(event);
}

void TFormAuthentication::ClearEdits() {
    editUserAcronym_->clear();
    editUserPassword_->clear();
}

void TFormAuthentication::UpdateButtonLogin() {
    buttonLogin_->setEnabled(!editUserAcronym_->text().isEmpty() && !editUserPassword_->text().isEmpty());
}

void TFormAuthentication::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (event->spontaneous())
        return; // the window system showing it again (restored), not the program opening it
    TAuthentication::GetInstance().Logout();
    TSettingAuthentication& settings = TSettingAuthentication::GetInstance();
    const QString initial = settings.GetInitialUsername();
    if (!initial.isEmpty()) {
        editUserAcronym_->setText(initial);
        settings.SetInitialUsername(QString());
    }
    editUserAcronym_->setFocus();
}

void TFormAuthentication::ButtonLoginClick() {
    TAuthentication& authentication = TAuthentication::GetInstance();
    const QString name = editUserAcronym_->text();
    const bool loggedIn = authentication.Login(name, editUserPassword_->text());
    if (!checkBoxAutologinEnabled_->isChecked())
        authentication.ForgetLogin();
    else if (loggedIn)
        authentication.RememberLogin(name);
    if (loggedIn) {
        accept();
        return;
    }
    TSettingDatabase& database = TSettingDatabase::GetInstance();
    Prompt().Error(tr("Fehler bei der Anmeldung an %1@%2. Benutzername oder Kennwort falsch")
                       .arg(database.GetDatabaseHostname(), database.GetDatabaseInstance()));
}

void TFormAuthentication::done(int) {
    QDialog::done(TAuthentication::GetInstance().IsLoggedIn() ? QDialog::Accepted : QDialog::Rejected);
}
