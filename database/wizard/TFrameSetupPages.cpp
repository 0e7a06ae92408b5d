/*
 * Builds the wizard's pages, from the choice of language to the closing text. Where a page has
 * these methods, ActivatePage loads its data, Check marks the fields and sets the proceed action,
 * and CommitPage stores the input and records the step in TSettingSetup. The company and account
 * pages edit the row sets of shared modules through a TFieldBinder, while the administrator page
 * copies between its edits and its own TAdministrators by hand. Later pages build on earlier ones:
 * a new company takes the default country, and a new account takes the company.
 */
#include "database/wizard/TFrameSetupPages.h"

#include "core/IPrompt.h"
#include "core/Keys.h"
#include "customers/TAccounts.h"
#include "customers/TCompanies.h"
#include "customers/TCountries.h"
#include "customers/TLanguages.h"
#include "customers/views/TFramePanelTaxationtype.h"
#include "data/RowSetTableModel.h"
#include "data/TSettingDB.h"
#include "database/Columns.h"
#include "database/TDatabase.h"
#include "database/views/TFramePanelDatabase.h"
#include "database/wizard/TSetupCountries.h"
#include "gui/TFieldBinder.h"
#include "gui/TIcons.h"
#include "invoicing/TCostcenters.h"
#include "settings/TSetting.h"
#include "users/Secrets.h"
#include "users/TAuthentication.h"
#include "users/TUsers.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace {
const QString CompanyId = USER_COMPANY::COMPANY_ID;
const QString CompanyName = USER_COMPANY::COMPANY_ACRONYM;
const QString Country = SYSTEM_COUNTRY::COUNTRY_CODEISO2;
const QString Bankname = USER_ACCOUNT::ACCOUNT_BANKNAME;
const QString Iban = USER_ACCOUNT::ACCOUNT_IBAN;
const QString UserName = USER_AUTHENTICATION::AUTHENTICATION_ACRONYM;
const QString UserEmail = USER_AUTHENTICATION::AUTHENTICATION_EMAIL;
const QString UserPassword = USER_AUTHENTICATION::AUTHENTICATION_PASSWORD;
// The name a skipped company or account is saved with.
const QString SkippedName = QStringLiteral("default");

// An edit bound to a field, named after the field for tests.
QLineEdit* BoundEdit(QWidget* parent, TFieldBinder& binder, const QString& field) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QStringLiteral("Edit_") + field);
    binder.Bind(edit, field);
    return edit;
}

QLabel* ValidityImage(QWidget* parent, const QString& name) {
    auto* image = new QLabel(parent);
    image->setObjectName(name);
    // The fixed size keeps the place of the mark free, so the grid does not shift when an image
    // appears.
    image->setFixedSize(20, 20);
    return image;
}

// Whether the row set has a row to show: the current one or a new one not yet posted.
bool OnRow(const RowSet& rows) {
    return rows.IsActive() && (rows.HasCurrentRow() || rows.GetState() == RowSet::State::Insert);
}

bool Filled(const QString& text) {
    // Blanks alone do not count as input.
    return !text.trimmed().isEmpty();
}
} // namespace

// ---------------------------------------------------------------------------------------------

TFrameSetupLanguage::TFrameSetupLanguage(QAction* proceed, QWidget* parent)
    : TFrameTemplateSetup(proceed, parent) {
    setObjectName(QStringLiteral("TFrameSetupLanguage"));
    SetRemembersOnly();
    auto* layout = new QVBoxLayout(Content());
    // Both languages at once: whoever reads neither of them yet finds the list.
    auto* label = new QLabel(QStringLiteral("Sprache / Language"), Content());
    label->setObjectName(QStringLiteral("LabelLanguage"));
    list_ = new QListWidget(Content());
    list_->setObjectName(QStringLiteral("ListLanguage"));
    list_->addItems(TLanguages::LanguageNames());
    list_->setMaximumHeight(list_->sizeHintForRow(0) * 4);
    // A current language that is not in the list gives -1, and the first row is selected instead.
    const int current = TLanguages::LanguageNames().indexOf(TLanguages::GetInstance().CurrentLanguage());
    list_->setCurrentRow(current < 0 ? 0 : current);
    layout->addWidget(label);
    layout->addWidget(list_);
    layout->addStretch(1);
    // Connected after the first selection, so merely opening the page applies no language. A
    // choice takes effect immediately and does not wait for CommitPage. The name is empty when the
    // list has no current item, and then nothing is applied.
    connect(list_, &QListWidget::currentTextChanged, this, [](const QString& name) {
        if (!name.isEmpty())
            TLanguages::GetInstance().ApplyLanguageByName(name);
    });
    Translate();
}

void TFrameSetupLanguage::Retranslate() {
    SetHint({tr("Wählen Sie bitte die Sprache, mit welcher Sie die Installation fortsetzen möchten."),
             tr("Die Systemsprache können Sie später immer noch umstellen.")});
}

// Only the step is recorded here; the language itself was applied when it was selected.
void TFrameSetupLanguage::CommitPage() {
    TSettingSetup::GetInstance().AddSetupProgress(SetupStep::Language);
}

// ---------------------------------------------------------------------------------------------

TFrameSetupDatabase::TFrameSetupDatabase(QAction* proceed, QWidget* parent)
    : TFrameTemplateSetup(proceed, parent) {
    setObjectName(QStringLiteral("TFrameSetupDatabase"));
    SetRemembersOnly();
    auto* layout = new QVBoxLayout(Content());
    layout->setContentsMargins(0, 0, 0, 0);
    // The panel makes a missing database while the setup has never finished.
    panel_ = new TFramePanelDatabase(Content());
    layout->addWidget(panel_);
    Translate();
    // The action is a toggle, so it may be triggered only while disconnected; otherwise opening
    // this page would cut a working connection. Without a database file nothing is connected here.
    TDatabase& database = TDatabase::GetInstance();
    if (!database.IsConnected() && database.DatabaseFileExists())
        panel_->ActionToggleConnection()->trigger();
}

void TFrameSetupDatabase::Retranslate() {
    SetHint({tr("BRIVANO benötigt eine Datenbank. Sie können die mitgelieferte Datenbank verwenden (empfohlen) oder "
                "Sie können eine andere bestehende Datenbank wählen."),
             tr("Im Normalfall müssen Sie hier keine Änderungen vornehmen und können einfach auf \"Weiter\" "
                "klicken.")});
}

// ---------------------------------------------------------------------------------------------

TFrameSetupCountry::TFrameSetupCountry(QAction* proceed, QWidget* parent)
    : TFrameTemplateSetup(proceed, parent)
    , countries_(new TSetupCountries(this)) {
    setObjectName(QStringLiteral("TFrameSetupCountry"));
    auto* layout = new QVBoxLayout(Content());
    auto* group = Captioned(new QGroupBox(Content()), QT_TR_NOOP("Ländereinstellungen"));
    group->setObjectName(QStringLiteral("GroupBoxCountry"));
    auto* grid = new QGridLayout(group);
    combo_ = new QComboBox(group);
    combo_->setObjectName(QStringLiteral("ComboCountry"));
    grid_ = new QTableView(group);
    grid_->setObjectName(QStringLiteral("GridTaxrates"));
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->verticalHeader()->hide();
    grid->addWidget(Captioned(new QLabel(group), QT_TR_NOOP("Land")), 0, 0);
    grid->addWidget(combo_, 0, 1);
    grid->addWidget(Captioned(new QLabel(group), QT_TR_NOOP("Steuersätze")), 1, 0, Qt::AlignTop);
    grid->addWidget(grid_, 1, 1);
    grid->setColumnStretch(1, 1);
    layout->addWidget(group);

    countries_->OpenData();
    RowSet& rows = countries_->ClientDataSet();
    // The entries are added in the order of the row set, so a combo index is also a row number.
    // Both the initial selection and MoveTo below rely on that; sorting or filtering the combo box
    // alone would pick the wrong country.
    for (int i = 0; i < rows.RecordCount(); ++i) {
        const QString code = rows.ValueAt(i, rows.FieldIndex(Country)).toString();
        combo_->addItem(TIcons::CountryFlag(code),
                        rows.ValueAt(i, rows.FieldIndex(SYSTEM_COUNTRYNAME::COUNTRYNAME_ACRONYM)).toString(), code);
    }
    TSetupTaxrates& taxrates = countries_->Taxrates();
    auto* model = new RowSetTableModel(taxrates.ClientDataSet(), &taxrates, grid_);
    model->SetColumns({USER_TAXRATE::TAXRATE_VALUE, USER_TAXRATE::TAXRATE_ACRONYM, USER_TAXRATE::TAXRATE_ISDEFAULT});
    model->SetCheckColumns({USER_TAXRATE::TAXRATE_ISDEFAULT});
    grid_->setModel(model);
    // The name is the long column; rate and flag keep their width.
    grid_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    // The row set is placed on the default country first and the combo box follows it. The signal
    // is connected only afterwards, so this first selection does not move the row set again. An
    // inactive row set leaves the box without a selection.
    countries_->LocateCountry(TCountries::GetInstance().GetDefaultCountryCode());
    combo_->setCurrentIndex(rows.IsActive() ? rows.RecNo() : -1);
    // The choice is kept nowhere but in the current row of the row set, from which CommitPage
    // takes its code. An index of -1 means no selection and leaves the row where it is.
    connect(combo_, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0)
            countries_->ClientDataSet().MoveTo(index);
    });
    Translate();
}

TFrameSetupCountry::~TFrameSetupCountry() = default;

void TFrameSetupCountry::Retranslate() {
    SetHint({tr("Wählen Sie bitte das Land, dessen Steuersätze Sie importieren möchten."),
             tr("Die Steuersätze können jederzeit angepasst werden.")});
}

void TFrameSetupCountry::CommitPage() {
    // Without a current country no default is set and no tax rates are installed, yet the step is
    // recorded all the same.
    const QString code = countries_->CurrentCode();
    if (!code.isEmpty()) {
        // The company page reads this default for its country box and for a new company, so it has
        // to be set before that page is built.
        TCountries::GetInstance().SetDefaultCountry(code);
        // A failed installation is rolled back as a whole and shown; the step still counts as done.
        countries_->Taxrates().Install();
    }
    TSettingSetup::GetInstance().AddSetupProgress(SetupStep::Country);
}

// ---------------------------------------------------------------------------------------------

TFrameSetupAuthentication::TFrameSetupAuthentication(QAction* proceed, QWidget* parent)
    : TFrameTemplateSetup(proceed, parent)
    , administrators_(new TAdministrators(this, true)) {
    setObjectName(QStringLiteral("TFrameSetupAuthentication"));
    auto* layout = new QVBoxLayout(Content());
    auto* start = Captioned(new QGroupBox(Content()), QT_TR_NOOP("Programmstart"));
    start->setObjectName(QStringLiteral("GroupBoxStart"));
    auto* startLayout = new QVBoxLayout(start);
    autologin_ = Captioned(new QCheckBox(start), QT_TR_NOOP("Automatische Anmeldung aktivieren"));
    autologin_->setObjectName(QStringLiteral("CheckBoxAutologin"));
    startLayout->addWidget(autologin_);
    layout->addWidget(start);

    auto* group = Captioned(new QGroupBox(Content()), QT_TR_NOOP("Anmeldedaten"));
    group->setObjectName(QStringLiteral("GroupBoxCredentials"));
    credentials_ = group;
    auto* grid = new QGridLayout(group);
    // Makes one line of the form and stores the new edit and its mark in the members passed by
    // reference. Each edit is connected to Check as soon as it exists, and Check reads all four
    // edits and marks. No text may therefore be set before the last line has been made.
    const auto row = [&](int line, const char* caption, const QString& name, QLineEdit*& edit, QLabel*& image) {
        edit = new QLineEdit(group);
        edit->setObjectName(QStringLiteral("Edit") + name);
        image = ValidityImage(group, QStringLiteral("Image") + name);
        grid->addWidget(Captioned(new QLabel(group), caption), line, 0);
        grid->addWidget(edit, line, 1);
        grid->addWidget(image, line, 2);
        connect(edit, &QLineEdit::textChanged, this, &TFrameSetupAuthentication::Check);
    };
    row(0, QT_TR_NOOP("Benutzername"), QStringLiteral("UserAcronym"), name_, imageName_);
    row(1, QT_TR_NOOP("E-Mail"), QStringLiteral("Email"), email_, imageEmail_);
    row(2, QT_TR_NOOP("Kennwort"), QStringLiteral("Password"), password_, imagePassword_);
    row(3, QT_TR_NOOP("Kennwort wiederholen"), QStringLiteral("PasswordRepetition"), repetition_, imageRepetition_);
    showPassword_ = Captioned(new QCheckBox(group), QT_TR_NOOP("Kennwort anzeigen"));
    showPassword_->setObjectName(QStringLiteral("CheckBoxShowPassword"));
    grid->addWidget(showPassword_, 4, 1);
    // Stays hidden until ActivatePage finds a stored password; its text comes from Retranslate.
    passwordHint_ = new QLabel(group);
    passwordHint_->setObjectName(QStringLiteral("LabelPasswordHint"));
    passwordHint_->setWordWrap(true);
    passwordHint_->hide();
    grid->addWidget(passwordHint_, 5, 0, 1, 3);
    grid->setColumnStretch(1, 1);
    layout->addWidget(group);
    layout->addStretch(1);

    connect(autologin_, &QCheckBox::toggled, this, &TFrameSetupAuthentication::UpdateEditsEnabled);
    // Password and repetition change together, so the user sees either both texts or neither.
    connect(showPassword_, &QCheckBox::toggled, this, [this](bool show) {
        const QLineEdit::EchoMode mode = show ? QLineEdit::Normal : QLineEdit::Password;
        password_->setEchoMode(mode);
        repetition_->setEchoMode(mode);
    });
    Translate();
}

TFrameSetupAuthentication::~TFrameSetupAuthentication() = default;

void TFrameSetupAuthentication::Retranslate() {
    SetHint({tr("Legen Sie hier den ersten Administrator an. Mit ihm melden Sie sich nach dem Setup an."),
             tr("Wenn die automatische Anmeldung aktiviert ist, meldet BRIVANO Sie beim Programmstart ohne "
                "Nachfrage an.")});
    // This text depends on the login state as well as on the language, which is why ActivatePage
    // calls Retranslate again once the row is loaded.
    passwordHint_->setText(MayKeepPassword()
                               ? tr("Das gespeicherte Kennwort bleibt, solange Sie die Kennwortfelder leer lassen.")
                               : tr("Geben Sie das Kennwort dieses Administrators ein."));
}

// Tells whether empty password fields may stand for the stored password. That takes a stored hash
// and a login as the very administrator in the row; being logged in as somebody else is not
// enough. The answer can change while the page is open, so the callers ask again instead of
// keeping it.
bool TFrameSetupAuthentication::MayKeepPassword() const {
    const TAuthentication& authentication = TAuthentication::GetInstance();
    return storedPassword_ && authentication.IsLoggedIn() &&
           authentication.CurrentUserId() ==
               administrators_->ClientDataSet().AsString(USER_AUTHENTICATION::AUTHENTICATION_ID);
}

// Loads the first administrator, or starts a new one, and fills the edits by hand. The order
// matters: the login is tried before the row is edited, storedPassword_ is set before anything
// that asks MayKeepPassword, and Check comes last, when all edits hold their final text.
void TFrameSetupAuthentication::ActivatePage() {
    TAdministrators& list = *administrators_;
    list.DoNotOpen = false;
    list.OpenData();
    RowSet& rows = list.ClientDataSet();
    if (!rows.IsActive())
        return; // the module has said why
    if (!rows.IsEmpty() || list.IsEditing()) {
        // Passwords are kept as hashes: the stored login of an earlier run logs in, not the row.
        TAuthentication& authentication = TAuthentication::GetInstance();
        TSettingAuthentication& settings = TSettingAuthentication::GetInstance();
        // The conditions are tested from left to right, so AutoLogin runs only when nobody is
        // logged in, the automatic login is enabled and no edit is under way. The reconnect
        // follows only when that login fails and the connection is closed afterwards. A login as
        // the owner of the row lets MayKeepPassword hold, and the password fields may then stay
        // empty.
        if (!authentication.IsLoggedIn() && settings.GetAutologinEnabled() && !list.IsEditing() &&
            !authentication.AutoLogin() && !TDatabase::GetInstance().IsConnected())
            TDatabase::Connect(); // nobody logged in: the main window has let the connection go
        list.EditCurrent();
    } else {
        list.AppendRecord();
    }
    // Read from the row as loaded, before FillEmptyFields supplies proposals. From here on it
    // decides whether the page keeps, verifies or writes a password.
    storedPassword_ = Secrets::IsPasswordHash(rows.AsString(UserPassword));
    list.FillEmptyFields();
    name_->setText(rows.AsString(UserName));
    email_->setText(rows.AsString(UserEmail));
    // A hash is never put into the edits, where it would pass for a typed password. A password
    // that is no hash goes into both fields, so that the repetition matches from the start.
    const QString password = storedPassword_ ? QString() : rows.AsString(UserPassword);
    password_->setText(password);
    repetition_->setText(password);
    passwordHint_->setVisible(storedPassword_);
    autologin_->setChecked(TSettingAuthentication::GetInstance().GetAutologinEnabled());
    showPassword_->setChecked(true);
    // Called explicitly because setChecked sends toggled only when the state changes. If the box
    // already had the right state, the group would otherwise keep an outdated one.
    UpdateEditsEnabled();
    Retranslate();
    Check();
}

// With the automatic login off, the fields are open. With it on, they are closed for a fresh
// proposal and for the logged-in owner of a stored password, but open for anyone else facing a
// stored password.
void TFrameSetupAuthentication::UpdateEditsEnabled() {
    // While the automatic login is on, the proposals stand; a stored password must still be typed
    // by whoever is not logged in as its owner.
    credentials_->setEnabled(!autologin_->isChecked() || (storedPassword_ && !MayKeepPassword()));
}

// Judges the form only, after each keystroke and at the end of ActivatePage. Whether a typed
// password matches a stored one is not tested here but in CommitPage, so the proceed action can be
// enabled and the commit still be refused.
void TFrameSetupAuthentication::Check() {
    const bool nameValid = !name_->text().isEmpty();
    const bool emailValid = IsValidEmail(email_->text());
    // Both fields must be empty to keep the stored password. A single character in either of them
    // means a new password, and then the rules for password and repetition apply.
    const bool keep = MayKeepPassword() && password_->text().isEmpty() && repetition_->text().isEmpty();
    // PasswordRefusal returns the reason for a refusal, so an empty text means that the password
    // is accepted.
    const bool passwordValid = keep || TAuthentication::PasswordRefusal(password_->text()).isEmpty();
    const bool repetitionValid = keep || (!password_->text().isEmpty() && password_->text() == repetition_->text());
    SetValidityImage(imageName_, nameValid);
    SetValidityImage(imageEmail_, emailValid);
    SetValidityImage(imagePassword_, passwordValid);
    SetValidityImage(imageRepetition_, repetitionValid);
    SetProceedEnabled(nameValid && emailValid && passwordValid && repetitionValid);
}

// Treats the password in one of three ways. The logged-in owner who typed nothing keeps the stored
// one. Anyone else facing a stored password must type the right one, and the row's password is
// left untouched. In the remaining cases, a new administrator or an owner who typed something, the
// typed text is written to the row. Each early return leaves the step unrecorded, though the
// wizard itself moves on.
void TFrameSetupAuthentication::CommitPage() {
    TAdministrators& list = *administrators_;
    RowSet& rows = list.ClientDataSet();
    if (!OnRow(rows))
        return;
    TAuthentication& authentication = TAuthentication::GetInstance();
    // Read before saving, for the comparison with the logged-in user further down.
    const QString id = rows.AsString(USER_AUTHENTICATION::AUTHENTICATION_ID);
    const QString typed = password_->text();
    const bool keep = MayKeepPassword() && typed.isEmpty();
    if (storedPassword_ && !MayKeepPassword()) {
        // Only who knows the administrator's password goes on as that administrator.
        const QString stored = rows.AsString(UserPassword);
        if (!Secrets::VerifyPassword(stored, typed)) {
            Prompt().Error(tr("Das Kennwort des Administrators %1 ist nicht richtig; es wurde nichts gespeichert.")
                               .arg(name_->text()));
            list.RefreshData(false);
            return;
        }
    } else if (!keep) {
        rows.SetValue(UserPassword, typed);
    }
    rows.SetValue(UserName, name_->text());
    rows.SetValue(UserEmail, email_->text());
    if (!list.ApplyChanges())
        return; // the module has reported it
    // A kept password leaves nothing typed to log in with, so the existing login of the same user
    // has to do. Otherwise Login is called with the name and password just saved, which proves
    // that they work before the step counts as done.
    const bool loggedIn = (authentication.IsLoggedIn() && authentication.CurrentUserId() == id && keep) ||
                          authentication.Login(name_->text(), typed);
    // The row is saved by now, but without a working login the step stays open and the login
    // settings stay as they were.
    if (!loggedIn)
        return;
    TSettingSetup::GetInstance().AddSetupProgress(SetupStep::Authentication);
    TSettingAuthentication::GetInstance().SetInitialUsername(name_->text());
    // The box decides both ways: clearing it also removes a login remembered by an earlier run.
    if (autologin_->isChecked())
        authentication.RememberLogin(name_->text());
    else
        authentication.ForgetLogin();
}

// ---------------------------------------------------------------------------------------------

TFrameSetupTaxationtype::TFrameSetupTaxationtype(QAction* proceed, QWidget* parent)
    : TFrameTemplateSetup(proceed, parent) {
    setObjectName(QStringLiteral("TFrameSetupTaxationtype"));
    auto* layout = new QVBoxLayout(Content());
    // The panel does the work of this page, including saving; the page adds the hint and triggers
    // the save action when the wizard moves on.
    panel_ = new TFramePanelTaxationtype(Content());
    layout->addWidget(panel_);
    Translate();
}

void TFrameSetupTaxationtype::Retranslate() {
    SetHint({tr("Als Kleinunternehmer gelten Sie, wenn Sie eine bestimmte Umsatzhöhe nicht überschreiten. Als "
                "solcher verrechnen Sie keine Umsatzsteuer."),
             tr("Wenn Sie sich nicht sicher sind, dann können Sie diese Einstellung später noch ändern.")});
}

void TFrameSetupTaxationtype::CommitPage() {
    // Like the other pages, this one keeps what the user chose when the wizard moves on.
    if (panel_->ActionSave()->isEnabled())
        panel_->ActionSave()->trigger();
}

// ---------------------------------------------------------------------------------------------

TFrameSetupCompany::TFrameSetupCompany(QAction* proceed, QWidget* parent)
    : TFrameTemplateSetup(proceed, parent) {
    setObjectName(QStringLiteral("TFrameSetupCompany"));
    TCompanies& companies = TCompanies::GetInstance();
    TCountries::GetInstance().OpenData(); // the country box lists it
    // Bound to the row set of the shared companies module, so input here changes the same rows
    // that ActivatePage, Skip, Check and CommitPage use.
    binder_ = new TFieldBinder(companies.ClientDataSet(), this);
    auto* layout = new QVBoxLayout(Content());

    auto* master = Captioned(new QGroupBox(Content()), QT_TR_NOOP("Stammdaten"));
    master->setObjectName(QStringLiteral("GroupBoxMaster"));
    auto* grid = new QGridLayout(master);
    name_ = BoundEdit(master, *binder_, CompanyName);
    street_ = BoundEdit(master, *binder_, USER_COMPANY::COMPANY_STREET);
    zip_ = BoundEdit(master, *binder_, USER_COMPANY::COMPANY_ZIPCODE);
    zip_->setMaximumWidth(80);
    city_ = BoundEdit(master, *binder_, USER_COMPANY::COMPANY_CITY);
    country_ = new QComboBox(master);
    country_->setObjectName(QStringLiteral("Combo_COUNTRY_CODEISO2"));
    binder_->Bind(country_, Country, TCountries::GetInstance(), SYSTEM_COUNTRYNAME::COUNTRYNAME_ACRONYM, Country,
                  {true, TCountries::GetInstance().GetDefaultCountryCode()});
    auto* uid = BoundEdit(master, *binder_, USER_COMPANY::COMPANY_UID);
    // What an e-invoice asks of its seller besides the address.
    auto* taxNumber = BoundEdit(master, *binder_, USER_COMPANY::COMPANY_TAXNUMBER);
    auto* phone = BoundEdit(master, *binder_, USER_COMPANY::COMPANY_PHONE);
    auto* email = BoundEdit(master, *binder_, USER_COMPANY::COMPANY_EMAIL);
    auto* zipCity = new QHBoxLayout;
    zipCity->addWidget(zip_);
    zipCity->addWidget(city_, 1);
    // An entry has either a control or a layout; postal code and city share a line and therefore
    // come as a layout. An entry without an image name is optional input: it gets no mark, and
    // Check does not ask for it.
    const struct {
        const char* caption;
        QWidget* control;
        QLayout* layout;
        const char* image;
    } lines[] = {{QT_TR_NOOP("Firmenbezeichnung"), name_, nullptr, "ImageName"},
                 {QT_TR_NOOP("Straße"), street_, nullptr, "ImageStreet"},
                 {QT_TR_NOOP("PLZ, Ort"), nullptr, zipCity, "ImageZipCity"},
                 {QT_TR_NOOP("Land"), country_, nullptr, "ImageCountry"},
                 {QT_TR_NOOP("UID"), uid, nullptr, nullptr},
                 {QT_TR_NOOP("Steuernummer"), taxNumber, nullptr, nullptr},
                 {QT_TR_NOOP("Telefon"), phone, nullptr, nullptr},
                 {QT_TR_NOOP("E-Mail"), email, nullptr, nullptr}};
    int line = 0;
    for (const auto& entry : lines) {
        grid->addWidget(Captioned(new QLabel(master), entry.caption), line, 0);
        if (entry.control)
            grid->addWidget(entry.control, line, 1);
        else
            grid->addLayout(entry.layout, line, 1);
        if (entry.image) {
            QLabel* image = ValidityImage(master, QString::fromLatin1(entry.image));
            grid->addWidget(image, line, 2);
            // The marks are collected in line order: name, street, postal code with city, country.
            // Check assigns its results by this position, so a new line with a mark needs a
            // matching entry in its valid array.
            images_ << image;
        }
        ++line;
    }
    grid->setColumnStretch(1, 1);
    // Lists the inputs that Skip disables. Postal code and city are entered one by one, as their
    // shared layout cannot be disabled as a widget.
    controls_ << name_ << street_ << zip_ << city_ << country_ << uid << taxNumber << phone << email;
    layout->addWidget(master);

    auto* registerGroup = Captioned(new QGroupBox(Content()), QT_TR_NOOP("Angaben gem. § 14 UGB"));
    registerGroup->setObjectName(QStringLiteral("GroupBoxRegister"));
    auto* registerGrid = new QGridLayout(registerGroup);
    const struct {
        const char* caption;
        // The texts are column names that go to the binder as they stand, so each must match a
        // field of the company row set.
        const char* field;
    } registerLines[] = {{QT_TR_NOOP("Firma / Rechtsform"), "COMPANY_LEGALFORM"},
                         {QT_TR_NOOP("Sitz"), "COMPANY_PRINCIPALOFFICE"},
                         {QT_TR_NOOP("FB-Gericht"), "COMPANY_REGISTER_COURT"},
                         {QT_TR_NOOP("FB-Nummer"), "COMPANY_REGISTER_NUMBER"}};
    line = 0;
    for (const auto& entry : registerLines) {
        QLineEdit* edit = BoundEdit(registerGroup, *binder_, QString::fromLatin1(entry.field));
        registerGrid->addWidget(Captioned(new QLabel(registerGroup), entry.caption), line, 0);
        registerGrid->addWidget(edit, line, 1);
        controls_ << edit;
        ++line;
    }
    registerGrid->setColumnStretch(1, 1);
    layout->addWidget(registerGroup);

    skip_ = Captioned(new QCheckBox(Content()), QT_TR_NOOP("Dateneingabe überspringen und später nachholen"));
    skip_->setObjectName(QStringLiteral("CheckBoxSkip"));
    layout->addWidget(skip_);
    layout->addStretch(1);
    connect(skip_, &QCheckBox::toggled, this, &TFrameSetupCompany::Skip);
    // Typing through the binder and values set by code both change the row set, so this one signal
    // keeps the marks current. Giving the page as context ends the connection when the page is
    // deleted, while the row set lives on in TCompanies.
    connect(&companies.ClientDataSet(), &RowSet::DataChanged, this, [this](int) { Check(); });
    Translate();
}

namespace {
// Skipping a step leaves its row with a name it can be saved under and takes the step's edits and
// validity marks out of play; unskipping brings them back.
void ApplySkip(bool skip, RowSet& rows, const QString& nameField, const QList<QWidget*>& controls,
               const QList<QLabel*>& images) {
    // Only a null name is replaced, so a name already entered survives skipping. Unskipping does
    // not take the substitute out again; the user then finds "default" in the field and can
    // overwrite it.
    if (skip && OnRow(rows) && rows.IsNull(nameField))
        rows.SetValue(nameField, SkippedName);
    for (QWidget* control : controls)
        control->setEnabled(!skip);
    // The marks are hidden rather than cleared, so they still hold the latest result of Check when
    // they come back.
    for (QLabel* image : images)
        image->setVisible(!skip);
}
} // namespace

void TFrameSetupCompany::Retranslate() {
    SetHint({tr("Die hier angegebenen Unternehmensdaten scheinen auf der Rechnung als Rechnungsleger auf. Sie "
                "können später noch weitere Unternehmen hinzufügen."),
             tr("Telefon und E-Mail-Adresse verlangt jede deutsche E-Rechnung (XRechnung) vom Rechnungsleger.")});
}

// Opens the countries before the companies and makes sure there is a row to fill in. A new row is
// appended only when the table is empty, so coming back to the page does not add a second company.
void TFrameSetupCompany::ActivatePage() {
    TCompanies& companies = TCompanies::GetInstance();
    TCountries::GetInstance().OpenData();
    companies.OpenData();
    RowSet& rows = companies.ClientDataSet();
    if (rows.IsActive() && rows.IsEmpty()) {
        companies.AppendRecord();
        // The row is the only company at this point, so it becomes the default one.
        rows.SetValue(USER_COMPANY::COMPANY_ISDEFAULT, 1);
        rows.SetValue(Country, TCountries::GetInstance().GetDefaultCountryCode());
    }
    // Brings the values set by code above into the edits before they are checked.
    binder_->Refresh();
    Check();
    name_->setFocus();
}

// Check is called directly, because skipping changes the row only when the name was null and would
// otherwise send no DataChanged.
void TFrameSetupCompany::Skip(bool skip) {
    ApplySkip(skip, TCompanies::GetInstance().ClientDataSet(), CompanyName, controls_, images_);
    Check();
}

// Reads the row set rather than the edits, and without a usable row no field counts as filled.
// Postal code and city share one result: "1010" with an empty city leaves their common mark
// invalid.
void TFrameSetupCompany::Check() {
    const RowSet& rows = TCompanies::GetInstance().ClientDataSet();
    const bool current = OnRow(rows);
    const bool name = current && Filled(rows.AsString(CompanyName));
    const bool street = current && Filled(rows.AsString(USER_COMPANY::COMPANY_STREET));
    const bool zipCity = current && Filled(rows.AsString(USER_COMPANY::COMPANY_ZIPCODE)) &&
                         Filled(rows.AsString(USER_COMPANY::COMPANY_CITY));
    const bool country = current && Filled(rows.AsString(Country));
    // In the same order as images_, which the constructor fills line by line.
    const bool valid[] = {name, street, zipCity, country};
    for (int i = 0; i < images_.size(); ++i)
        SetValidityImage(images_[i], valid[i]);
    // Skipping overrides the fields, so the wizard can move on with nothing but the substitute
    // name.
    SetProceedEnabled(skip_->isChecked() || (name && street && zipCity && country));
}

void TFrameSetupCompany::CommitPage() {
    TCompanies& companies = TCompanies::GetInstance();
    RowSet& rows = companies.ClientDataSet();
    if (!rows.IsActive())
        return;
    // Moves input still waiting in the controls into the row; without it, the last edit could be
    // missing from what is saved.
    binder_->Commit();
    // Read before saving, so the cost centre below goes to this company whatever saving does to
    // the current row.
    const QString company = rows.AsString(CompanyId);
    if (!companies.ExecuteSave())
        return; // reported by the module; the step stays open
    TSettingSetup::GetInstance().AddSetupProgress(SetupStep::Company);
    // Only while there is no cost centre yet, so a second pass adds none.
    TCostcenters costcenters(nullptr, false);
    costcenters.AddDefaultCostcenter(company);
}

// ---------------------------------------------------------------------------------------------

TFrameSetupAccount::TFrameSetupAccount(QAction* proceed, QWidget* parent)
    : TFrameTemplateSetup(proceed, parent) {
    setObjectName(QStringLiteral("TFrameSetupAccount"));
    TAccounts& accounts = TAccounts::GetInstance();
    // The company box is bound a few lines below and takes its entries from this row set, so it
    // has to be open by then.
    TCompanies::GetInstance().OpenData(); // the company box lists it
    binder_ = new TFieldBinder(accounts.ClientDataSet(), this);
    auto* layout = new QVBoxLayout(Content());
    auto* grid = new QGridLayout;
    company_ = new QComboBox(Content());
    company_->setObjectName(QStringLiteral("Combo_COMPANY_ID"));
    binder_->Bind(company_, CompanyId, TCompanies::GetInstance(), CompanyName, CompanyId);
    bank_ = BoundEdit(Content(), *binder_, Bankname);
    iban_ = BoundEdit(Content(), *binder_, Iban);
    bic_ = BoundEdit(Content(), *binder_, USER_ACCOUNT::ACCOUNT_BIC);
    // The BIC has no image name: it is saved when given but is not required to go on.
    const struct {
        const char* caption;
        QWidget* control;
        const char* image;
    } lines[] = {{QT_TR_NOOP("Das Konto ist folgender Firma zugeordnet"), company_, "ImageCompany"},
                 {QT_TR_NOOP("Bank, Bezeichnung"), bank_, "ImageBankname"},
                 {QT_TR_NOOP("IBAN"), iban_, "ImageIban"},
                 {QT_TR_NOOP("BIC"), bic_, nullptr}};
    int line = 0;
    for (const auto& entry : lines) {
        grid->addWidget(Captioned(new QLabel(Content()), entry.caption), line, 0);
        grid->addWidget(entry.control, line, 1);
        if (entry.image) {
            QLabel* image = ValidityImage(Content(), QString::fromLatin1(entry.image));
            grid->addWidget(image, line, 2);
            // Collected as company, bank and IBAN, the order of the valid array in Check.
            images_ << image;
        }
        ++line;
    }
    grid->setColumnStretch(1, 1);
    controls_ << company_ << bank_ << iban_ << bic_;
    layout->addLayout(grid);
    skip_ = Captioned(new QCheckBox(Content()), QT_TR_NOOP("Dateneingabe überspringen und später nachholen"));
    skip_->setObjectName(QStringLiteral("CheckBoxSkip"));
    layout->addWidget(skip_);
    layout->addStretch(1);
    connect(skip_, &QCheckBox::toggled, this, &TFrameSetupAccount::Skip);
    // Check also reads the company box, but it is run by changes of the account row, by Skip and
    // by ActivatePage, not by the box itself.
    connect(&accounts.ClientDataSet(), &RowSet::DataChanged, this, [this](int) { Check(); });
    Translate();
}

void TFrameSetupAccount::Retranslate() {
    SetHint({tr("Die hier angeführte Kontoinformation wird auf der Rechnung als Ihr Unternehmenskonto ausgewiesen. "
                "Sie können später noch weitere Konten hinzufügen.")});
}

// Opens the companies first, because both the box and the value for a new account come from them.
// An empty table gets a new row and an existing account is put into edit mode, so the company id
// can be set in either case.
void TFrameSetupAccount::ActivatePage() {
    TAccounts& accounts = TAccounts::GetInstance();
    TCompanies& companies = TCompanies::GetInstance();
    companies.OpenData();
    accounts.OpenData();
    RowSet& rows = accounts.ClientDataSet();
    if (rows.IsActive()) {
        if (rows.IsEmpty())
            accounts.AppendRecord();
        else
            accounts.EditCurrent();
        // A new account belongs to the company of the page before; an existing one keeps its own
        // (the box above changes it).
        const RowSet& company = companies.ClientDataSet();
        // The tests on the company side prevent an empty id from being written when the company
        // page stored nothing or no row is current.
        if (rows.AsString(CompanyId).isEmpty() && company.IsActive() && company.HasCurrentRow() &&
            !company.AsString(CompanyId).isEmpty())
            rows.SetValue(CompanyId, company.AsString(CompanyId));
    }
    binder_->Refresh();
    Check();
}

// Shares ApplySkip with the company page; here the name that receives the substitute is the bank
// name.
void TFrameSetupAccount::Skip(bool skip) {
    ApplySkip(skip, TAccounts::GetInstance().ClientDataSet(), Bankname, controls_, images_);
    Check();
}

void TFrameSetupAccount::Check() {
    const RowSet& rows = TAccounts::GetInstance().ClientDataSet();
    const bool current = OnRow(rows);
    // Taken from the box instead of the row, so the company must be one the box can show; an id in
    // the row without a matching entry does not count.
    const bool company = company_->currentIndex() >= 0 && !company_->currentText().isEmpty();
    const bool bank = current && Filled(rows.AsString(Bankname));
    // Length alone decides: 16 characters pass and 15 do not. Blanks are counted, and the check
    // digits are not examined here.
    const bool iban = current && rows.AsString(Iban).size() > 15;
    const bool valid[] = {company, bank, iban};
    for (int i = 0; i < images_.size(); ++i)
        SetValidityImage(images_[i], valid[i]);
    SetProceedEnabled(skip_->isChecked() || (company && bank && iban));
}

// Without an open row set there is nothing to store and the step stays open. This is the step
// TFormSetup looks at when it closes: as long as it is not recorded, finishing or leaving the
// wizard asks for confirmation.
void TFrameSetupAccount::CommitPage() {
    TAccounts& accounts = TAccounts::GetInstance();
    if (!accounts.ClientDataSet().IsActive())
        return;
    binder_->Commit();
    if (accounts.ExecuteSave())
        TSettingSetup::GetInstance().AddSetupProgress(SetupStep::Account);
}

// ---------------------------------------------------------------------------------------------

TFrameSetupFinished::TFrameSetupFinished(QAction* proceed, QWidget* parent)
    : TFrameTemplateSetup(proceed, parent) {
    setObjectName(QStringLiteral("TFrameSetupFinished"));
    HideTopPanel();
    auto* layout = new QVBoxLayout(Content());
    heading_ = new QLabel(Content());
    heading_->setObjectName(QStringLiteral("LabelHeading"));
    QFont font = heading_->font();
    // Scales with the user's default font: 10 points become 18.
    font.setPointSizeF(font.pointSizeF() * 1.8);
    font.setBold(true);
    heading_->setFont(font);
    text_ = new QLabel(Content());
    text_->setObjectName(QStringLiteral("LabelText"));
    text_->setWordWrap(true);
    // Opens a clicked link in the system's browser; the interaction flags below make links usable
    // by mouse and keyboard and the text selectable.
    text_->setOpenExternalLinks(true);
    text_->setTextInteractionFlags(Qt::TextBrowserInteraction);
    layout->addWidget(heading_);
    layout->addWidget(text_);
    layout->addStretch(1);
    Translate();
}

void TFrameSetupFinished::Retranslate() {
    heading_->setText(tr("Herzlichen Glückwunsch!"));
    const QString site = QStringLiteral("https://www.olvesk.at");
    // Each text is escaped before the link is put in its place. The other way round, the tags of
    // the link would be escaped too and appear as plain characters. Escaping leaves the %1 intact,
    // so arg still finds it.
    const QStringList lines{
        tr("Sie haben die Installation erfolgreich abgeschlossen und können mit der Erzeugung von Rechnungen "
           "beginnen. ")
            .toHtmlEscaped(),
        QString(),
        tr("Weitere Informationen finden Sie auf unserer Website %1.")
            .toHtmlEscaped()
            .arg(QStringLiteral("<a href=\"%1\">%1</a>").arg(site)),
        QString(), tr("Herzlichst – Ihr BRIVANO-Team").toHtmlEscaped()};
    // The empty entries become blank lines, since joining puts two breaks in a row. The label
    // recognises the breaks as markup and shows rich text.
    text_->setText(lines.join(QStringLiteral("<br>")));
}
