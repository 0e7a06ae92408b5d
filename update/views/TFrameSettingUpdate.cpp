/*
 * Builds the settings page for updates and runs a check on demand through its own TUpdate. Edits
 * go straight from the widgets to TSettingUpdate, and the checker reads the address from there at
 * the start of each check, so a change applies without saving. During a check the checker's
 * Progress signal drives the bar, while CheckNow blocks until the check and any download are over.
 */
#include "update/views/TFrameSettingUpdate.h"

#include "core/IPrompt.h"
#include "gui/TFieldBinder.h"
#include "gui/TIcons.h"
#include "settings/TSetting.h"
#include "update/TUpdate.h"

#include <QAction>
#include <QCheckBox>
#include <QEvent>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

TFrameSettingUpdate::TFrameSettingUpdate(QWidget* parent)
    : TFrameTemplateSettingBase(parent)
    , update_(new TUpdate(this)) {
    setObjectName(QStringLiteral("TFrameSettingUpdate"));
    // Every change is written at once: the tool bar has nothing to add, save or delete.
    HideToolButton(ToolButtonAdd());
    HideToolButton(ToolButtonSave());
    HideToolButton(ToolButtonDelete());

    auto* layout = new QVBoxLayout(Content());
    auto* form = new QFormLayout;
    layout->addLayout(form);
    TSettingUpdate& settings = TSettingUpdate::GetInstance();
    url_ = new QLineEdit(settings.GetUpdateURL(), Content());
    url_->setObjectName(QStringLiteral("EditUpdateURL"));
    urlLabel_ = new QLabel(Content());
    urlLabel_->setBuddy(url_);
    form->addRow(urlLabel_, url_);
    // textEdited comes only from typing, not from setText, so filling the field in code does not
    // write the setting.
    connect(url_, &QLineEdit::textEdited, this,
            [](const QString& text) { TSettingUpdate::GetInstance().SetUpdateURL(text); });

    onStartup_ = new QCheckBox(Content());
    onStartup_->setObjectName(QStringLiteral("CheckBoxUpdateOnStartup"));
    onStartup_->setChecked(settings.GetUpdateOnStartup());
    form->addRow(onStartup_);
    connect(onStartup_, &QCheckBox::clicked, this,
            [](bool checked) { TSettingUpdate::GetInstance().SetUpdateOnStartup(checked); });

    check_ = new QAction(this);
    check_->setObjectName(QStringLiteral("ActionCheckForUpdate"));
    check_->setIcon(TIcons::GetInstance().ActiveImages(434));
    connect(check_, &QAction::triggered, this, &TFrameSettingUpdate::CheckNow);
    button_ = new QPushButton(Content());
    button_->setObjectName(QStringLiteral("ButtonCheckForUpdate"));
    button_->setIcon(check_->icon());
    BindButton(button_, check_);
    form->addRow(button_);

    progress_ = new QProgressBar(Content());
    progress_->setObjectName(QStringLiteral("ProgressBar"));
    progress_->setTextVisible(false);
    progress_->hide();
    form->addRow(progress_);
    connect(update_, &TUpdate::Progress, this, [this](qint64 received, qint64 total) {
        // The extra 1 keeps a small total from giving the range 0 to 0, which Qt shows as a busy
        // bar. 500 bytes give 0 to 1, 3000000 bytes give 0 to 2930.
        if (total > 0) {
            // In kilobytes, so that large packages stay within the bar's int range.
            progress_->setRange(0, static_cast<int>(total / 1024 + 1));
            progress_->setValue(static_cast<int>(received / 1024));
        } else {
            // Without a known total the bar only shows activity.
            progress_->setRange(0, 0);
        }
    });
    layout->addStretch(1);
    // Has to come after all widgets and the action are created, since it sets their texts through
    // the members.
    Retranslate();
}

void TFrameSettingUpdate::CheckNow() {
    // The check runs a nested event loop, so the action is disabled to keep it from being
    // triggered again meanwhile.
    check_->setEnabled(false);
    progress_->setRange(0, 0);
    progress_->show();
    // Paints at once, because the blocking check starts before control returns to the main event
    // loop.
    repaint();
    // A failed check has no branch below, because the checker reports its refusals itself.
    const TUpdate::Check found = update_->FindNewerVersion();
    if (found == TUpdate::Check::NewerVersion)
        update_->RunWizard(true);
    else if (found == TUpdate::Check::NoNewerVersion)
        Prompt().Information(tr("Es wurde keine neuere Version gefunden"));
    progress_->hide();
    check_->setEnabled(true);
}

void TFrameSettingUpdate::Retranslate() {
    urlLabel_->setText(tr("Update URL"));
    onStartup_->setText(tr("Beim Programmstart nach Updates suchen"));
    check_->setText(tr("Jetzt nach Updates suchen..."));
    button_->setText(check_->text());
}

void TFrameSettingUpdate::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        Retranslate();
    TFrameTemplateSettingBase::changeEvent(event);
}
