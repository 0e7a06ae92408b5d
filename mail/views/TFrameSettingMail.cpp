/*
 * Builds the settings page for outgoing mail and writes each edit to the settings as it is made,
 * except the password, which goes to the secret store when the user asks for it. The constructor
 * creates the controls, fills them from the settings and connects them; ShowTemplate and
 * Retranslate then run last, because they touch controls from the whole page. ShowStore asks the
 * secret store about the current account and enables the password field accordingly. SendTestMail
 * hands a mail to job_, whose Finished signal brings the outcome back to the page. While
 * ShowTemplate loads a template, showing_ keeps the change signals from writing it back.
 */
#include "mail/views/TFrameSettingMail.h"

#include "core/IPrompt.h"
#include "mail/Mailer.h"
#include "mail/SecretStore.h"

#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// The captions of the form's rows, top to bottom.
const char* const Captions[] = {
    QT_TRANSLATE_NOOP("TFrameSettingMail", "Mailserver (SMTP)"),
    QT_TRANSLATE_NOOP("TFrameSettingMail", "Port"),
    QT_TRANSLATE_NOOP("TFrameSettingMail", "Verschlüsselung"),
    QT_TRANSLATE_NOOP("TFrameSettingMail", "Benutzer"),
    QT_TRANSLATE_NOOP("TFrameSettingMail", "Kennwort"),
    QT_TRANSLATE_NOOP("TFrameSettingMail", "Absenderadresse"),
    QT_TRANSLATE_NOOP("TFrameSettingMail", "Zusätzliche CA-Datei"),
    QT_TRANSLATE_NOOP("TFrameSettingMail", "Dokument"),
    QT_TRANSLATE_NOOP("TFrameSettingMail", "Betreff"),
    QT_TRANSLATE_NOOP("TFrameSettingMail", "Text"),
};

TSettingMail& Settings() {
    return TSettingMail::GetInstance();
}
} // namespace

TFrameSettingMail::TFrameSettingMail(QWidget* parent)
    : TFrameTemplateSettingBase(parent)
    , job_(new Mail::TMailJob(this)) {
    setObjectName(QStringLiteral("TFrameSettingMail"));
    // Every change is written at once: the tool bar has nothing to add, save or delete.
    HideToolButton(ToolButtonAdd());
    HideToolButton(ToolButtonSave());
    HideToolButton(ToolButtonDelete());

    auto* layout = new QVBoxLayout(Content());
    auto* form = new QFormLayout;
    layout->addLayout(form);
    // The n-th call of row takes the n-th entry of Captions, since Retranslate pairs the two by
    // index. A new row therefore needs its caption at the same place in that array. Lines added
    // directly with form->addRow, such as store_ or testLine, have no entry and do not count.
    const auto row = [this, form](QWidget* control) {
        auto* caption = new QLabel(Content());
        caption->setBuddy(control);
        captions_ << caption;
        form->addRow(caption, control);
    };
    // Makes a line edit bound to one text setting. The signal textEdited comes from typing but not
    // from setText, so code that sets the text must write the setting itself, as ChooseCaFile
    // does. The lambda keeps a reference to key, so the key passed in must outlive the page; a
    // temporary would dangle.
    const auto text = [this](const char* name, const SettingKey& key) {
        auto* edit = new QLineEdit(Settings().ReadText(key), Content());
        edit->setObjectName(QString::fromLatin1(name));
        connect(edit, &QLineEdit::textEdited, this,
                [&key](const QString& value) { Settings().WriteText(key, value.trimmed()); });
        return edit;
    };
    host_ = text("EditSmtpHost", SettingKeys::SmtpHost);
    row(host_);
    port_ = new QSpinBox(Content());
    port_->setObjectName(QStringLiteral("EditSmtpPort"));
    // The range has to come before the value: a new spin box ends at 99 and would cut 587 down to
    // that.
    port_->setRange(1, 65535);
    port_->setValue(Settings().ReadInteger(SettingKeys::SmtpPort));
    // Connected after the stored value is set, so opening the page writes nothing. Later calls of
    // setValue do emit valueChanged and are written.
    connect(port_, &QSpinBox::valueChanged, this,
            [](int value) { Settings().WriteInteger(SettingKeys::SmtpPort, value); });
    row(port_);
    security_ = new QComboBox(Content());
    security_->setObjectName(QStringLiteral("ComboSmtpSecurity"));
    // Retranslate sets the texts of these items by position 0, 1 and 2, so this order and the one
    // there must match.
    for (const Smtp::Security security : {Smtp::Security::StartTls, Smtp::Security::Tls, Smtp::Security::None})
        security_->addItem(QString(), Smtp::SecurityName(security));
    // The choice is taken from the account the mail module builds, not from the raw setting text.
    security_->setCurrentIndex(security_->findData(Smtp::SecurityName(Mail::AccountOf().security)));
    connect(security_, &QComboBox::activated, this, [this] {
        const QString name = security_->currentData().toString();
        // A port changed below reaches the settings through the spin box's valueChanged. Choosing
        // "tls" turns 587 into 465, and leaving it turns 465 back into 587, while a port such as
        // 2525 stays.
        Settings().WriteText(SettingKeys::SmtpSecurity, name);
        // The usual port of the encryption, where the user kept the other usual one.
        if (name == QLatin1String("tls") && port_->value() == 587)
            port_->setValue(465);
        else if (name != QLatin1String("tls") && port_->value() == 465)
            port_->setValue(587);
    });
    row(security_);
    user_ = text("EditSmtpUser", SettingKeys::SmtpUser);
    // The store is asked once a name is complete, not at every key.
    connect(user_, &QLineEdit::editingFinished, this, &TFrameSettingMail::ShowStore);
    // The host counts as well as the user, because the store's key is made from the account. By
    // now textEdited has written the new name, so ShowStore reads the changed account.
    connect(host_, &QLineEdit::editingFinished, this, &TFrameSettingMail::ShowStore);
    row(user_);

    auto* passwordLine = new QWidget(Content());
    auto* passwordLayout = new QHBoxLayout(passwordLine);
    passwordLayout->setContentsMargins(0, 0, 0, 0);
    password_ = new QLineEdit(passwordLine);
    password_->setObjectName(QStringLiteral("EditSmtpPassword"));
    password_->setEchoMode(QLineEdit::Password);
    passwordLayout->addWidget(password_, 1);
    storePassword_ = new QPushButton(passwordLine);
    storePassword_->setObjectName(QStringLiteral("ButtonStorePassword"));
    passwordLayout->addWidget(storePassword_);
    connect(storePassword_, &QPushButton::clicked, this, &TFrameSettingMail::StorePassword);
    connect(password_, &QLineEdit::returnPressed, this, &TFrameSettingMail::StorePassword);
    row(passwordLine);
    store_ = new QLabel(Content());
    store_->setObjectName(QStringLiteral("LabelSecretStore"));
    store_->setWordWrap(true);
    form->addRow(QString(), store_);

    from_ = text("EditSmtpFrom", SettingKeys::SmtpFrom);
    row(from_);
    auto* caLine = new QWidget(Content());
    auto* caLayout = new QHBoxLayout(caLine);
    caLayout->setContentsMargins(0, 0, 0, 0);
    caFile_ = text("EditSmtpCaFile", SettingKeys::SmtpCaFile);
    // The helper made the field a child of Content(); here it moves into the line it shares with
    // the button.
    caFile_->setParent(caLine);
    caLayout->addWidget(caFile_, 1);
    chooseCa_ = new QToolButton(caLine);
    chooseCa_->setObjectName(QStringLiteral("ButtonChooseCaFile"));
    chooseCa_->setText(QStringLiteral("…"));
    caLayout->addWidget(chooseCa_);
    connect(chooseCa_, &QToolButton::clicked, this, &TFrameSettingMail::ChooseCaFile);
    row(caLine);

    auto* testLine = new QWidget(Content());
    auto* testLayout = new QHBoxLayout(testLine);
    testLayout->setContentsMargins(0, 0, 0, 0);
    test_ = new QPushButton(testLine);
    test_->setObjectName(QStringLiteral("ButtonTestMail"));
    testLayout->addWidget(test_);
    busy_ = new QProgressBar(testLine);
    busy_->setRange(0, 0);
    busy_->setTextVisible(false);
    busy_->setMaximumWidth(120);
    busy_->hide();
    testLayout->addWidget(busy_);
    testStatus_ = new QLabel(testLine);
    testStatus_->setObjectName(QStringLiteral("LabelTestMail"));
    testStatus_->setWordWrap(true);
    testStatus_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    testLayout->addWidget(testStatus_, 1);
    form->addRow(QString(), testLine);
    connect(test_, &QPushButton::clicked, this, &TFrameSettingMail::SendTestMail);
    // Undoes what SendTestMail set, whether the mail went out or not. An empty result list gives a
    // default Result, as front() must not be called on it.
    connect(job_, &Mail::TMailJob::Finished, this, [this] {
        busy_->hide();
        test_->setEnabled(true);
        const Smtp::Result result = job_->Results().empty() ? Smtp::Result() : job_->Results().front();
        testStatus_->setText(result.Ok() ? tr("Die Test-E-Mail an %1 wurde gesendet.").arg(from_->text().trimmed())
                                         : result.message);
    });

    templatesHeading_ = new QLabel(Content());
    templatesHeading_->setStyleSheet(QStringLiteral("QLabel { font-weight: bold; margin-top: 12px; }"));
    form->addRow(templatesHeading_);
    kind_ = new QComboBox(Content());
    kind_->setObjectName(QStringLiteral("ComboMailKind"));
    // The box is filled before its signal is connected: the first addItem makes item 0 current,
    // and ShowTemplate would then use subject_ and text_ before they exist. The explicit
    // ShowTemplate call at the end loads the first template instead.
    for (int kind = 0; kind < Mail::KindCount; ++kind)
        kind_->addItem(QString(), kind);
    connect(kind_, &QComboBox::currentIndexChanged, this, &TFrameSettingMail::ShowTemplate);
    row(kind_);
    subject_ = new QLineEdit(Content());
    subject_->setObjectName(QStringLiteral("EditMailSubject"));
    row(subject_);
    text_ = new QPlainTextEdit(Content());
    text_->setObjectName(QStringLiteral("EditMailText"));
    text_->setMinimumHeight(140);
    row(text_);
    // Both fields are stored together under the kind now selected, so an edit in one writes the
    // other along with it.
    const auto writeTemplate = [this] {
        if (!showing_)
            Mail::SetTemplate(Mail::Kind(kind_->currentData().toInt()), {subject_->text(), text_->toPlainText()});
    };
    connect(subject_, &QLineEdit::textEdited, this, writeTemplate);
    // QPlainTextEdit has no signal for typing alone, and textChanged also fires on setPlainText.
    // This is why writeTemplate checks showing_.
    connect(text_, &QPlainTextEdit::textChanged, this, writeTemplate);
    placeholders_ = new QLabel(Content());
    placeholders_->setObjectName(QStringLiteral("LabelPlaceholders"));
    placeholders_->setWordWrap(true);
    form->addRow(QString(), placeholders_);
    layout->addStretch(1);
    ShowTemplate();
    Retranslate();
}

TFrameSettingMail::~TFrameSettingMail() {
    // A test mail on its way ends without this page.
    disconnect(job_, nullptr, this, nullptr);
    // The job is a child of this page and is deleted by the base destructor, so its mail must have
    // ended before that.
    job_->Wait();
}

void TFrameSettingMail::ShowStore() {
    // Without a host or a user there is no account to look up, so the store is not asked and the
    // status is Missing.
    const Smtp::Account account = Mail::AccountOf();
    QString secret, error;
    const ISecretStore::Status status = account.host.isEmpty() || account.user.isEmpty()
                                            ? ISecretStore::Status::Missing
                                            : SecretStore().Read(Mail::PasswordKey(account), &secret, &error);
    // Found and Missing both mean that the store answers. With any other status nothing can be
    // saved, so the field and its button are disabled and the label gives the error.
    storeAvailable_ = status == ISecretStore::Status::Found || status == ISecretStore::Status::Missing;
    password_->setEnabled(storeAvailable_);
    storePassword_->setEnabled(storeAvailable_);
    // What is stored is never shown: the field only says whether there is one.
    password_->clear();
    password_->setPlaceholderText(status == ISecretStore::Status::Found ? tr("(im Schlüsselbund gespeichert)")
                                                                        : QString());
    store_->setText(storeAvailable_
                        ? tr("Das Kennwort wird im Schlüsselbund des Desktops gespeichert, nie in den Einstellungen.")
                        : error + QLatin1Char(' ') + tr("Das Kennwort wird daher bei jedem Versand abgefragt."));
}

// ShowStore runs after a failure too: it asks the store again, so the field is disabled if the
// store has become unavailable.
bool TFrameSettingMail::StorePassword() {
    QString error;
    if (!Mail::StorePassword(Mail::AccountOf(), password_->text(), &error)) {
        Prompt().Error(error);
        ShowStore();
        return false;
    }
    ShowStore();
    return true;
}

// Returns false if a test is already running or no session can be opened; the second reason
// appears beside the button.
bool TFrameSettingMail::SendTestMail() {
    if (job_->IsRunning())
        return false;
    Mail::Session session;
    QString error;
    if (!Mail::OpenSession(&session, &error)) {
        testStatus_->setText(error);
        return false;
    }
    Mail::Outgoing mail;
    // The mail goes to the sender's own address, taken from the session and so from the same
    // account that sends it.
    mail.to = session.account.from;
    mail.subject = tr("BRIVANO: Test-E-Mail");
    mail.text = tr("Diese E-Mail bestätigt die Einstellungen des Mailservers %1:%2.")
                    .arg(session.account.host)
                    .arg(session.account.port);
    // A test belongs to no document, so it is marked as a mail that is not to be noted.
    mail.noted = false;
    // The waiting state is set before Start, so that the Finished handler has the last word on the
    // button, the bar and the text.
    test_->setEnabled(false);
    busy_->show();
    testStatus_->setText(tr("Die Test-E-Mail wird gesendet …"));
    return job_->Start(session, {mail});
}

// An empty name means that the user cancelled, and the former file stays. The setting is written
// here because setText does not emit textEdited.
void TFrameSettingMail::ChooseCaFile() {
    const QString file = Prompt().OpenFileName(tr("CA-Datei des Mailservers"), caFile_->text(),
                                               tr("Zertifikate (*.pem *.crt *.cer);;Alle Dateien (*)"));
    if (file.isEmpty())
        return;
    caFile_->setText(file);
    Settings().WriteText(SettingKeys::SmtpCaFile, file);
}

void TFrameSettingMail::ShowTemplate() {
    const Mail::Template shown = Mail::TemplateOf(Mail::Kind(kind_->currentData().toInt()));
    // Without the flag, setPlainText would trigger writeTemplate and store the template that has
    // only just been read.
    showing_ = true;
    subject_->setText(shown.subject);
    text_->setPlainText(shown.text);
    showing_ = false;
}

// Sets each text in place and rebuilds no list, so the selected items stay and no change signal
// starts a write. It serves both the first display and a change of language.
void TFrameSettingMail::Retranslate() {
    for (int i = 0; i < captions_.size(); ++i)
        captions_[i]->setText(tr(Captions[i]));
    security_->setItemText(0, tr("STARTTLS (meist Port 587)"));
    security_->setItemText(1, tr("TLS (meist Port 465)"));
    security_->setItemText(2, tr("Keine (nur im eigenen Netz)"));
    storePassword_->setText(tr("Im Schlüsselbund speichern"));
    caFile_->setToolTip(tr("Nur für einen Server mit eigenem Zertifikat: die Datei seiner Zertifizierungsstelle "
                           "(PEM). Sie gilt zusätzlich zu den Zertifizierungsstellen des Systems; geprüft wird das "
                           "Zertifikat immer."));
    chooseCa_->setToolTip(tr("CA-Datei wählen"));
    test_->setText(tr("Test-E-Mail senden"));
    test_->setToolTip(tr("Sendet eine E-Mail ohne Anhang an die Absenderadresse"));
    templatesHeading_->setText(tr("Vorlagen"));
    // Item number and kind are equal because the constructor added the kinds from 0 upwards.
    for (int kind = 0; kind < Mail::KindCount; ++kind)
        kind_->setItemText(kind, Mail::KindCaption(Mail::Kind(kind)));
    const QString help = Mail::PlaceholderHelp();
    subject_->setToolTip(help);
    text_->setToolTip(help);
    kind_->setToolTip(help);
    // The tool tips keep the line breaks of the help text; the label joins its lines with two
    // spaces and wraps by itself.
    placeholders_->setText(QString(help).replace(QLatin1Char('\n'), QStringLiteral("  ")));
    // ShowStore sets translated texts as well, so it belongs to every language change, and each
    // time it asks the store again.
    ShowStore();
}

void TFrameSettingMail::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        Retranslate();
    TFrameTemplateSettingBase::changeEvent(event);
}
