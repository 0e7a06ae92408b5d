/*
 * Lets the user choose the database file, connect, back up and wipe business data. The operations
 * sit in QAction objects which buttons here or on a hosting page trigger, so each has one handler.
 * TDatabase and TAuthentication report changes through the observer methods, and the Update
 * methods then read the state afresh from the singletons. A reset runs from the check box chain
 * through ResetDepth to ResetData, which makes a backup before it deletes. In the constructor
 * every widget must exist before Retranslate runs, as it fills them all.
 */
#include "database/views/TFramePanelDatabase.h"

#include "core/IPrompt.h"
#include "database/TDatabase.h"
#include "database/TVersion.h"
#include "gui/TFieldBinder.h"
#include "gui/TIcons.h"
#include "settings/TSetting.h"
#include "users/TAuthentication.h"

#include <QAction>
#include <QCheckBox>
#include <QDesktopServices>
#include <QDir>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QSpinBox>
#include <QUrl>
#include <QVBoxLayout>

namespace {
// Built on first use, so the hook can be set before any panel exists. Until somebody sets it the
// function is empty, which ResetData takes as nothing to close.
std::function<bool()>& CloseEditingWindows() {
    static std::function<bool()> hook;
    return hook;
}

// The chain's boxes by object name, in chain order.
const char* const ChainNames[] = {"CheckBoxEfforttemplates", "CheckBoxEfforts", "CheckBoxInvoices",
                                  "CheckBoxCustomers"};

// The parent owns the button. It starts without a caption; the constructor or Retranslate supplies
// one.
QPushButton* Button(QWidget* parent, const char* name) {
    auto* button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    return button;
}

// A label whose text Retranslate sets, found again by its name.
QLabel* NamedLabel(QWidget* parent, const char* name) {
    auto* label = new QLabel(parent);
    // Retranslate uses the result of findChild directly, so a name passed here has to match the
    // one it looks up.
    label->setObjectName(QLatin1String(name));
    return label;
}
} // namespace

void TFramePanelDatabase::SetCloseEditingWindows(std::function<bool()> hook) {
    // The hook is shared by all panels, and setting it replaces the previous one. Passing an empty
    // function removes it.
    CloseEditingWindows() = std::move(hook);
}

TFramePanelDatabase::TFramePanelDatabase(QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("TFramePanelDatabase"));
    TDatabase& database = TDatabase::GetInstance();
    auto* layout = new QVBoxLayout(this);

    // The actions come before the buttons because the connection and reset buttons copy their
    // icons from them.
    toggle_ = new QAction(TIcons::GetInstance().ActiveImages(TIcons::Connect), QString(), this);
    toggle_->setObjectName(QStringLiteral("ActionToggleConnection"));
    backup_ = new QAction(this);
    backup_->setObjectName(QStringLiteral("ActionBackup"));
    save_ = new QAction(TIcons::GetInstance().ActiveImages(TIcons::Save), QString(), this);
    save_->setObjectName(QStringLiteral("ActionSave"));
    reset_ = new QAction(TIcons::GetInstance().ActiveImages(TIcons::Delete), QString(), this);
    reset_->setObjectName(QStringLiteral("ActionReset"));

    // The file.
    groupFile_ = new QGroupBox(this);
    groupFile_->setObjectName(QStringLiteral("GroupBoxDatabase"));
    auto* fileLayout = new QVBoxLayout(groupFile_);
    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(NamedLabel(groupFile_, "LabelDatabaseFilename"));
    filename_ = new QLineEdit(groupFile_);
    filename_->setObjectName(QStringLiteral("EditDatabaseFilename"));
    // Setting the text in code does not emit editingFinished, so filling the field never runs
    // ApplyFilename.
    filename_->setText(TSettingDatabase::GetInstance().GetDatabaseFilename());
    fileRow->addWidget(filename_, 1);
    select_ = Button(groupFile_, "ButtonSelectDatabase");
    select_->setText(QStringLiteral("..."));
    select_->setMaximumWidth(40);
    fileRow->addWidget(select_);
    fileLayout->addLayout(fileRow);
    auto* buttons = new QHBoxLayout;
    openPath_ = Button(groupFile_, "ButtonOpenPath");
    connection_ = Button(groupFile_, "ButtonConnection");
    connection_->setIcon(toggle_->icon());
    backupButton_ = Button(groupFile_, "ButtonBackup");
    buttons->addWidget(openPath_);
    buttons->addWidget(connection_);
    buttons->addWidget(backupButton_);
    buttons->addStretch(1);
    fileLayout->addLayout(buttons);
    lastBackup_ = NamedLabel(groupFile_, "LabelLastBackup");
    lastBackup_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    lastBackup_->setWordWrap(true);
    fileLayout->addWidget(lastBackup_);

    // The settings of a database server: shown to nobody, changing nothing.
    auto* server = new QWidget(groupFile_);
    server->setObjectName(QStringLiteral("PanelServer"));
    auto* serverForm = new QFormLayout(server);
    TSettingDatabase& settings = TSettingDatabase::GetInstance();
    auto* host = new QLineEdit(settings.GetDatabaseHostname(), server);
    host->setObjectName(QStringLiteral("EditHostname"));
    auto* user = new QLineEdit(settings.GetDatabaseUsername(), server);
    user->setObjectName(QStringLiteral("EditUsername"));
    auto* password = new QLineEdit(QString::fromLocal8Bit(settings.GetDatabasePassword()), server);
    password->setObjectName(QStringLiteral("EditPassword"));
    password->setEchoMode(QLineEdit::Password);
    auto* port = new QSpinBox(server);
    port->setObjectName(QStringLiteral("EditPort"));
    // The range goes first because setValue clamps to it: with the spin box's default of 0 to 99,
    // a port of 3306 would become 99.
    port->setRange(0, 65535);
    port->setValue(settings.GetDatabasePort());
    serverForm->addRow(NamedLabel(server, "LabelHostname"), host);
    serverForm->addRow(NamedLabel(server, "LabelUsername"), user);
    serverForm->addRow(NamedLabel(server, "LabelPassword"), password);
    serverForm->addRow(NamedLabel(server, "LabelPort"), port);
    server->setEnabled(false);
    // Hidden, but still part of the object tree: Retranslate finds the four labels in here by
    // name.
    server->setVisible(false);
    fileLayout->addWidget(server);
    layout->addWidget(groupFile_);

    // The version of the open database.
    groupVersion_ = new QGroupBox(this);
    groupVersion_->setObjectName(QStringLiteral("GroupBoxVersion"));
    auto* versionForm = new QFormLayout(groupVersion_);
    version_ = NamedLabel(groupVersion_, "LabelVersionValue");
    versionDate_ = NamedLabel(groupVersion_, "LabelVersionDateValue");
    versionForm->addRow(NamedLabel(groupVersion_, "LabelVersion"), version_);
    versionForm->addRow(NamedLabel(groupVersion_, "LabelVersionDate"), versionDate_);
    layout->addWidget(groupVersion_);

    // The reset chain: each box needs the one before it.
    groupReset_ = new QGroupBox(this);
    groupReset_->setObjectName(QStringLiteral("GroupBoxReset"));
    auto* resetLayout = new QVBoxLayout(groupReset_);
    for (const char* name : ChainNames) {
        auto* box = new QCheckBox(groupReset_);
        box->setObjectName(QLatin1String(name));
        // Taken before the box is appended, so it equals the box's position: 0 for the first, 3
        // for the last. The lambda keeps its own copy.
        const int index = static_cast<int>(chain_.size());
        connect(box, &QCheckBox::toggled, this, [this, index] { ChainClicked(index); });
        chain_ << box;
        resetLayout->addWidget(box);
    }
    resetHint_ = NamedLabel(groupReset_, "LabelResetHint");
    resetHint_->setWordWrap(true);
    resetLayout->addWidget(resetHint_);
    resetButton_ = Button(groupReset_, "ButtonReset");
    resetButton_->setIcon(reset_->icon());
    resetLayout->addWidget(resetButton_, 0, Qt::AlignLeft);
    layout->addWidget(groupReset_);

    // Making a new database in place of the configured one is left to the setup wizard.
    groupCreation_ = new QGroupBox(this);
    groupCreation_->setObjectName(QStringLiteral("GroupBoxCreation"));
    auto* creationLayout = new QVBoxLayout(groupCreation_);
    create_ = Button(groupCreation_, "ButtonCreateDatabase");
    creationLayout->addWidget(create_, 0, Qt::AlignLeft);
    groupCreation_->setVisible(false);
    layout->addWidget(groupCreation_);
    layout->addStretch(1);
    // Reaches UpdateConnection and UpdateReset as well, so it has to wait until the groups, the
    // chain and the actions all exist.
    Retranslate();

    // A typed path counts once the typing is done (Enter, or leaving the field): taken at every
    // keystroke, it closed the connection under the open windows and stored a half-typed path.
    connect(filename_, &QLineEdit::editingFinished, this, &TFramePanelDatabase::ApplyFilename);
    connect(select_, &QPushButton::clicked, this, &TFramePanelDatabase::ChooseFile);
    connect(openPath_, &QPushButton::clicked, this, &TFramePanelDatabase::OpenFolder);
    // This button only triggers the action; its caption is copied over by UpdateConnection.
    connect(connection_, &QPushButton::clicked, toggle_, &QAction::trigger);
    // The buttons follow their actions from the start, not only from the actions' first change.
    BindButton(backupButton_, backup_);
    BindButton(resetButton_, reset_);
    // The toggle works in both directions, so the state is read afterwards: only a toggle that
    // ends connected records the setup step, a disconnect records nothing.
    connect(toggle_, &QAction::triggered, this, [] {
        TDatabase::ToggleConnection();
        if (TDatabase::GetInstance().IsConnected())
            TSettingSetup::GetInstance().AddSetupProgress(SetupStep::Database);
    });
    connect(backup_, &QAction::triggered, this, [this] { Backup(); });
    // Writes the name to the settings object, whereas ApplyFilename hands it to TDatabase.
    connect(save_, &QAction::triggered, this,
            [this] { TSettingDatabase::GetInstance().SetDatabaseFilename(filename_->text()); });
    connect(reset_, &QAction::triggered, this, [this] { ResetData(); });
    connect(create_, &QPushButton::clicked, this, [] {
        if (TDatabase::GetInstance().CreateDatabase())
            TSettingSetup::GetInstance().AddSetupProgress(SetupStep::Database);
    });

    // Registered only now because the callbacks write to the widgets built above. The destructor
    // has to take both entries out again.
    database.AfterConnectObservers.Add(this);
    database.AfterDisconnectObservers.Add(this);
    // Held by a member and so released together with the panel; the destructor body deals only
    // with the two connection lists.
    authentication_ = std::make_unique<TObserverRegistration<TAuthentication, IAuthenticationObserver>>(
        TAuthentication::GetInstance().Observers(), this);

    // A first start: the database comes from the scripts the program carries.
    TSettingSetup& setup = TSettingSetup::GetInstance();
    if (!setup.IsSetupDone() && !database.IsConnected()) {
        // The file name is reloaded first so that the existence test looks at the configured file.
        // CreateDatabase runs only when that file is missing, and the step counts only when it
        // succeeds.
        database.ReloadDatabaseFilename();
        if (!database.DatabaseFileExists() && database.CreateDatabase())
            setup.AddSetupProgress(SetupStep::Database);
    }
    // From here on ApplyFilename takes effect; before this it ignores the field.
    created_ = true;
    // With no box checked yet, this disables boxes 1 to 3 and leaves only the first one open to
    // the user.
    ChainClicked(0);
    // Repeated after Retranslate because the first-start step may have changed the state in
    // between.
    UpdateConnection();
    UpdateLastBackup();
}

// The observer lists hold this panel's address, so an entry left behind would be called after the
// panel is gone.
TFramePanelDatabase::~TFramePanelDatabase() {
    TDatabase& database = TDatabase::GetInstance();
    database.AfterConnectObservers.Remove(this);
    database.AfterDisconnectObservers.Remove(this);
}

// Runs once from the constructor and again on each language change, so it may only set texts and
// must not create anything.
void TFramePanelDatabase::Retranslate() {
    groupFile_->setTitle(tr("Datenbank"));
    findChild<QLabel*>(QStringLiteral("LabelDatabaseFilename"))->setText(tr("Datei:"));
    select_->setToolTip(tr("Eine andere Datenbankdatei wählen"));
    openPath_->setText(tr("Im Explorer öffnen"));
    findChild<QLabel*>(QStringLiteral("LabelHostname"))->setText(tr("Hostname:"));
    findChild<QLabel*>(QStringLiteral("LabelUsername"))->setText(tr("Benutzername:"));
    findChild<QLabel*>(QStringLiteral("LabelPassword"))->setText(tr("Kennwort:"));
    findChild<QLabel*>(QStringLiteral("LabelPort"))->setText(tr("Port:"));
    toggle_->setStatusTip(tr("Eine Verbindung zur Datenbank herstellen oder eine bestehende Verbindung trennen"));
    backup_->setText(tr("&Sichern"));
    backup_->setStatusTip(tr("Eine Kopie der Datenbank im Datenbankordner anlegen"));
    backupButton_->setText(backup_->text());
    save_->setText(tr("&Speichern"));
    groupVersion_->setTitle(tr("Versionsinformationen"));
    findChild<QLabel*>(QStringLiteral("LabelVersion"))->setText(tr("Version:"));
    findChild<QLabel*>(QStringLiteral("LabelVersionDate"))->setText(tr("Datum:"));
    groupReset_->setTitle(tr("Daten zurücksetzen"));
    // The captions go by position and must keep the order of ChainNames: index 0 is the effort
    // templates, index 3 the customers.
    chain_[0]->setText(tr("Leistungsvorlagen löschen"));
    chain_[1]->setText(tr("Leistungen löschen"));
    chain_[2]->setText(tr("Rechnungen löschen"));
    chain_[3]->setText(tr("Kunden löschen"));
    reset_->setText(tr("Löschvorgang ausführen"));
    resetButton_->setText(reset_->text());
    groupCreation_->setTitle(tr("Neue Datenbank erstellen"));
    create_->setText(tr("Erstellen"));
    // These texts depend on the state as well as on the language, so the update methods build them
    // anew, including the caption of toggle_.
    UpdateConnection();
    UpdateLastBackup();
}

void TFramePanelDatabase::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        Retranslate();
    QWidget::changeEvent(event);
}

void TFramePanelDatabase::ChooseFile() {
    const QString chosen = Prompt().OpenFileName(tr("Datenbank wählen"), TDatabase::GetInstance().DatabaseFolder(),
                                                 tr("SQLite DB (*.db3)"));
    // An empty name means that no file was chosen; the field and the connection stay as they are.
    if (chosen.isEmpty())
        return;
    filename_->setText(chosen);
    // Needed because setText does not emit editingFinished: without this call the chosen file
    // would only be displayed.
    ApplyFilename();
}

void TFramePanelDatabase::ApplyFilename() {
    // editingFinished also fires when the focus merely leaves the field. The comparison keeps an
    // unchanged name from reaching SetDatabaseFilename and disturbing the connection.
    if (created_ && filename_->text() != TDatabase::GetInstance().GetCurrentFilename())
        TDatabase::GetInstance().SetDatabaseFilename(filename_->text());
}

void TFramePanelDatabase::OpenFolder() {
    const QString folder = TDatabase::GetInstance().DatabaseFolder();
    // fromLocalFile takes the folder as a plain path; parsed as a URL, a # in a folder name would
    // cut off the rest as a fragment.
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(folder)))
        Prompt().Error(tr("Der Ordner %1 kann nicht geöffnet werden.").arg(QDir::toNativeSeparators(folder)));
}

void TFramePanelDatabase::AfterConnect() {
    // The edit follows the file in use (one chosen in the connect's own file dialog, for example).
    const QString file = TDatabase::GetInstance().GetCurrentFilename();
    // setText moves the cursor to the end and clears the undo history, so a field that already
    // shows the file is left alone.
    if (filename_->text() != file) {
        const QSignalBlocker block(filename_);
        filename_->setText(file);
    }
    // The panel is brought up to date before the signal goes out, so receivers find its actions
    // and captions already matching the connection.
    UpdateConnection();
    emit ConnectionChanged(true);
}

void TFramePanelDatabase::AfterDisconnect() {
    UpdateConnection();
    emit ConnectionChanged(false);
}

// A change of user affects only the right to reset; connection, version and backup texts stay as
// they are.
void TFramePanelDatabase::AuthenticationChanged() {
    UpdateReset();
}

void TFramePanelDatabase::UpdateConnection() {
    const bool connected = TDatabase::GetInstance().IsConnected();
    // The caption names what a click will do, not the present state: a connected panel shows
    // "Trennen".
    toggle_->setText(connected ? tr("Trennen") : tr("Verbinden"));
    connection_->setText(toggle_->text());
    // Version and reset both depend on the connection, so each change of it refreshes them here.
    UpdateVersion();
    UpdateReset();
}

void TFramePanelDatabase::UpdateVersion() {
    TVersion& version = TVersion::GetInstance();
    const int number = version.GetVersion();
    // A number of 0 or below counts as no open database: 12 is shown as "12", 0 as the placeholder
    // text.
    version_->setText(number > 0 ? QString::number(number) : tr("(keine Verbindung)"));
    versionDate_->setText(version.GetVersionDate());
}

void TFramePanelDatabase::UpdateLastBackup() {
    const QString file = TSettingPath::GetInstance().GetFileDatabaseBackup();
    // Without a backup path the label is emptied and hidden, so it takes no space in the layout.
    lastBackup_->setText(file.isEmpty() ? QString() : tr("Letzte Sicherung: %1").arg(QDir::toNativeSeparators(file)));
    lastBackup_->setVisible(!file.isEmpty());
}

void TFramePanelDatabase::UpdateReset() {
    const bool connected = TDatabase::GetInstance().IsConnected();
    // Every table of business data goes: only an administrator may do that.
    const bool allowed = TAuthentication::GetInstance().MayResetData();
    // Visibility and enabling follow different rules: the group stays hidden until the setup is
    // done, and after that it is greyed out without a connection or the right to reset.
    groupReset_->setVisible(TSettingSetup::GetInstance().IsSetupDone());
    groupReset_->setEnabled(connected && allowed);
    resetHint_->setText(allowed ? QString() : tr("Nur ein angemeldeter Administrator kann Daten zurücksetzen."));
    resetHint_->setVisible(!allowed);
    // The action needs its own state, as disabling the group box does not disable a QAction. For a
    // connected administrator one checked box gives depth 1 and enables it; no checked box gives 0
    // and disables it.
    reset_->setEnabled(connected && allowed && ResetDepth() > 0);
}

// Example: with boxes 0, 1 and 2 checked, unchecking 0 calls this with index 0. Unchecking box 1
// in the loop emits toggled and so runs ChainClicked(1), which clears box 2; the outer loop then
// finds nothing left to uncheck. The recursion ends because the index rises and setChecked emits
// only on a real change.
void TFramePanelDatabase::ChainClicked(int index) {
    // Unchecking a box unchecks every later one; a box can be checked only after the one before.
    for (int i = index + 1; i < chain_.size(); ++i) {
        if (!chain_[i - 1]->isChecked())
            chain_[i]->setChecked(false);
        chain_[i]->setEnabled(chain_[i - 1]->isChecked());
    }
    // Also needed for the last box, where the loop has no round but the depth still changes.
    UpdateReset();
}

// Counts the unbroken run of checked boxes from the front, 0 to 4: boxes 0 and 1 checked give 2. A
// box checked behind a gap would not count.
int TFramePanelDatabase::ResetDepth() const {
    int depth = 0;
    // The size test must come first: with all four boxes checked the loop stops at depth 4, before
    // reading a fifth box.
    while (depth < chain_.size() && chain_[depth]->isChecked())
        ++depth;
    return depth;
}

bool TFramePanelDatabase::ResetData() {
    // Checked here as well as in UpdateReset, since this method is public and can be called
    // without going through the action.
    if (!TAuthentication::GetInstance().MayResetData()) {
        Prompt().Error(tr("Nur ein angemeldeter Administrator darf Daten zurücksetzen. Es wurde nichts gelöscht."));
        return false;
    }
    // Read once before the questions, so the depth confirmed by the user is the one passed on at
    // the end.
    const int depth = ResetDepth();
    if (depth == 0 || !TDatabase::GetInstance().IsConnected())
        return false;
    // Anything but a clear Yes ends the reset, before a window is closed or a backup made.
    if (Prompt().Ask(tr("Möchten Sie die Daten wirklich alle zurücksetzen? Es werden alle ausgewählten Daten "
                        "gelöscht!")) != IPrompt::Answer::Yes)
        return false;
    // No window may go on editing rows that are about to vanish.
    if (const auto& close = CloseEditingWindows(); close && !close()) {
        // Reached only when a hook is set and returns false; with an empty hook the reset goes on.
        Prompt().Warning(tr("Es ist noch ein Bearbeitungsfenster geöffnet. Schließen Sie zuerst alle Fenster; es "
                            "wurde nichts gelöscht."));
        return false;
    }
    // Deleted rows come back only from a copy: the reset makes one first.
    if (!Backup() && Prompt().Ask(tr("Vor dem Zurücksetzen konnte keine Sicherung der Datenbank erstellt werden. "
                                     "Möchten Sie die Daten trotzdem löschen?")) != IPrompt::Answer::Yes)
        return false;
    // Reached with a backup made, or after a second Yes without one. The depth is 1 to 4 here and
    // counts from the front of the chain: 2 stands for effort templates and efforts.
    return TDatabase::GetInstance().ResetData(depth);
}

bool TFramePanelDatabase::Backup() {
    // A range of 0 to 0 shows a busy bar until the first callback supplies a total. The dialog
    // lives on the stack, so the callback's reference to it holds only while this method runs.
    QProgressDialog progress(tr("Die Datenbank wird gesichert …"), tr("Abbrechen"), 0, 0, this);
    progress.setObjectName(QStringLiteral("ProgressBackup"));
    progress.setWindowTitle(tr("Sichern"));
    // The program waits for the copy: no other window may change or close the database meanwhile.
    progress.setWindowModality(Qt::ApplicationModal);
    // Keeps the dialog from flashing up for a copy expected to take less than 300 milliseconds.
    progress.setMinimumDuration(300);
    // By default the dialog resets and hides itself when the value reaches the maximum. With both
    // switched off it stays until the close() below.
    progress.setAutoReset(false);
    progress.setAutoClose(false);
    const bool ok = TDatabase::GetInstance().Backup(false, [&progress](int done, int total) {
        // The total arrives with each call, so the maximum is set before the value that is
        // measured against it.
        progress.setMaximum(total);
        progress.setValue(done); // keeps the windows painted
        // Asked after setValue, which processes events for a modal dialog and so lets a click on
        // "Abbrechen" register. False asks the copy to stop.
        return !progress.wasCanceled();
    });
    progress.close();
    // Runs after a failure too: the label shows the path held in the settings, not the outcome of
    // this run.
    UpdateLastBackup();
    return ok;
}
