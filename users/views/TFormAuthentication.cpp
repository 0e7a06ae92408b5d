/*
 * Shows the login dialog and passes the name and password to TAuthentication, which decides.
 * Opening the dialog logs the current user out, so closing it without a login leaves nobody logged
 * in. A click on the button logs in, then remembers or forgets the login according to the check
 * box, and finally closes the dialog or explains the failure from LastLoginResult. The dialog's
 * result is taken from the login state, not from the button that closed it.
 */
#include "users/views/TFormAuthentication.h"

#include "core/IPrompt.h"
#include "settings/TSetting.h"
#include "users/TAuthentication.h"

#include <QCheckBox>
#include <QDir>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

// The widgets are children of the dialog, which deletes them. Their translated texts come from
// Retranslate, so the first display and a later change of language take the same path.
TFormAuthentication::TFormAuthentication(QWidget* parent)
    : QDialog(parent)
    , labelTitle_(new QLabel(QStringLiteral("BRIVANO"), this))
    , labelHint_(new QLabel(this))
    , editUserAcronym_(new QLineEdit(this))
    , editUserPassword_(new QLineEdit(this))
    , checkBoxAutologinEnabled_(new QCheckBox(this))
    , buttonLogin_(new QPushButton(this)) {
    setObjectName(QStringLiteral("FormAuthentication"));
    labelTitle_->setObjectName(QStringLiteral("LabelTitle"));
    labelHint_->setObjectName(QStringLiteral("LabelHint"));
    editUserAcronym_->setObjectName(QStringLiteral("EditUserAcronym"));
    editUserPassword_->setObjectName(QStringLiteral("EditUserPassword"));
    checkBoxAutologinEnabled_->setObjectName(QStringLiteral("CheckBoxAutologinEnabled"));
    buttonLogin_->setObjectName(QStringLiteral("ButtonLogin"));

    QFont titleFont = labelTitle_->font();
    titleFont.setPointSizeF(titleFont.pointSizeF() * 2);
    titleFont.setBold(true);
    labelTitle_->setFont(titleFont);
    labelTitle_->setAlignment(Qt::AlignCenter);
    labelHint_->setWordWrap(true);
    labelHint_->setMinimumWidth(360);
    labelHint_->setTextInteractionFlags(Qt::TextSelectableByMouse); // the command can be copied
    // Stays hidden until the user count is 0 or a login ends with NoUsers.
    labelHint_->hide();
    editUserPassword_->setEchoMode(QLineEdit::Password);
    // Return in an edit field presses the default button, but has no effect while
    // UpdateButtonLogin keeps it disabled.
    buttonLogin_->setDefault(true);
    buttonLogin_->setAutoDefault(true);

    // Ticked while an earlier "remember" is still in force.
    TSettingAuthentication& settings = TSettingAuthentication::GetInstance();
    checkBoxAutologinEnabled_->setChecked(settings.GetAutologinEnabled() && !settings.GetAutologinUsername().isEmpty());

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(labelTitle_);
    layout->addSpacing(8);
    layout->addWidget(labelHint_);
    layout->addWidget(editUserAcronym_);
    layout->addWidget(editUserPassword_);
    layout->addWidget(checkBoxAutologinEnabled_);
    layout->addWidget(buttonLogin_);
    // Ties the dialog to its size hint: it grows when the hint label appears and cannot be resized
    // by hand.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Unlike textEdited, textChanged is also sent when the program sets or clears the text, so the
    // button follows a name filled in by showEvent.
    connect(editUserAcronym_, &QLineEdit::textChanged, this, &TFormAuthentication::UpdateButtonLogin);
    connect(editUserPassword_, &QLineEdit::textChanged, this, &TFormAuthentication::UpdateButtonLogin);
    connect(buttonLogin_, &QPushButton::clicked, this, &TFormAuthentication::ButtonLoginClick);

    Retranslate();
    // No text has changed yet, so the button's first, disabled state has to be set directly.
    UpdateButtonLogin();
}

void TFormAuthentication::Retranslate() {
    setWindowTitle(tr("Authentifizierung"));
    editUserAcronym_->setPlaceholderText(tr("Benutzername"));
    editUserPassword_->setPlaceholderText(tr("Kennwort"));
    checkBoxAutologinEnabled_->setText(tr("Anmeldeinformation speichern"));
    buttonLogin_->setText(tr("Anmelden"));
    labelHint_->setText(NoUserText());
}

// The command is inserted after the translation, so translators cannot alter it by accident.
QString TFormAuthentication::NoUserText() {
    // Until the setup wizard makes the first user, the command-line tool does.
    return tr("Es gibt noch keinen Benutzer, der sich anmelden kann. Legen Sie den ersten mit dem Befehl\n"
              "%1\nan.")
        .arg(QStringLiteral("brivano-cli user add NAME E-MAIL --role ADMIN"));
}

void TFormAuthentication::ShowNoUserHint(bool show) {
    labelHint_->setVisible(show);
}

void TFormAuthentication::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        Retranslate();
    QDialog::changeEvent(event);
}

// Clearing the fields also disables the button through their textChanged signals.
void TFormAuthentication::ClearEdits() {
    editUserAcronym_->clear();
    editUserPassword_->clear();
}

void TFormAuthentication::UpdateButtonLogin() {
    buttonLogin_->setEnabled(!editUserAcronym_->text().isEmpty() && !editUserPassword_->text().isEmpty());
}

// The user count shows the hint only when it is 0; -1, for a database that could not be opened,
// hides it.
void TFormAuthentication::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Without this return, restoring a minimised dialog would log out and query the database
    // again.
    if (event->spontaneous())
        return; // the window system showing it again (restored), not the program opening it
    // Asked before the logout, after which the main window closes the connection.
    ShowNoUserHint(TAuthentication::UsersWhoCanLogIn() == 0);
    // A plain logout, not LogoutByUser: the stored token stays valid, so merely opening the dialog
    // does not undo a remembered login.
    TAuthentication::GetInstance().Logout();
    TSettingAuthentication& settings = TSettingAuthentication::GetInstance();
    const QString initial = settings.GetInitialUsername();
    if (!initial.isEmpty()) {
        editUserAcronym_->setText(initial);
        // Emptied after use, so that the name is proposed once and a later opening keeps what the
        // field contains.
        settings.SetInitialUsername(QString());
    }
    editUserAcronym_->setFocus();
}

void TFormAuthentication::ButtonLoginClick() {
    TAuthentication& authentication = TAuthentication::GetInstance();
    const QString name = editUserAcronym_->text();
    const bool loggedIn = authentication.Login(name, editUserPassword_->text());
    // An unticked box drops the remembered login even when this attempt failed, while a ticked one
    // needs a success. Neither call changes LastLoginResult, so the switch below still sees the
    // outcome of this attempt.
    if (!checkBoxAutologinEnabled_->isChecked())
        authentication.ForgetLogin();
    else if (loggedIn)
        authentication.RememberLogin(name);
    if (loggedIn) {
        accept();
        return;
    }
    TSettingDatabase& database = TSettingDatabase::GetInstance();
    // LoggedIn has already returned above, which leaves WrongCredentials for the default branch.
    // An unknown name and a wrong password therefore get the same message.
    switch (authentication.LastLoginResult()) {
    case TAuthentication::LoginResult::NotConnected:
        Prompt().Error(tr("Die Anmeldung ist nicht möglich: keine Verbindung zur Datenbank %1.")
                           .arg(QDir::toNativeSeparators(database.GetDatabaseFilename())));
        return;
    case TAuthentication::LoginResult::Deactivated:
        Prompt().Error(tr("Das Benutzerkonto %1 ist deaktiviert.").arg(name));
        return;
    case TAuthentication::LoginResult::NoUsers:
        // The label keeps the command visible and selectable after the message is closed.
        ShowNoUserHint(true);
        Prompt().Error(NoUserText());
        return;
    default:
        Prompt().Error(tr("Fehler bei der Anmeldung an %1@%2. Benutzername oder Kennwort falsch")
                           .arg(database.GetDatabaseHostname(), database.GetDatabaseInstance()));
    }
}

// accept and reject, and with them Escape and the window's close button, all end here. The code
// passed in is ignored: closing the dialog without a login gives Rejected, and a successful login
// gives Accepted.
void TFormAuthentication::done(int) {
    QDialog::done(TAuthentication::GetInstance().IsLoggedIn() ? QDialog::Accepted : QDialog::Rejected);
}
