/*
 * Runs the setup wizard: a tree of steps, one live page at a time, and actions for forward, back
 * and cancel that shortcuts and buttons share. GoToPage is the hub: it commits the page being left
 * when moving forward, deletes it, builds the next one and lets Refresh and then the page's own
 * Check decide on the proceed action. Progress is kept as bits in TSettingSetup, which drive the
 * tree icons, the tree navigation and the question on closing. Connection events run through the
 * same refresh path until closing_ shuts it off.
 */
#include "database/wizard/TFormSetup.h"

#include "core/Clock.h"
#include "core/IPrompt.h"
#include "customers/TAccounts.h"
#include "customers/TCompanies.h"
#include "customers/TLanguages.h"
#include "database/TDatabase.h"
#include "database/wizard/TFrameSetupPages.h"
#include "gui/TIcons.h"
#include "settings/TSetting.h"
#include "users/TUsers.h"

#include <QAction>
#include <QDir>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <array>

namespace {
// The tree's texts, which are also the page titles.
const std::array<const char*, TFormSetup::PageCount> NodeTexts{{
    QT_TRANSLATE_NOOP("TFormSetup", "Sprache"),
    QT_TRANSLATE_NOOP("TFormSetup", "Datenbank"),
    QT_TRANSLATE_NOOP("TFormSetup", "Ländereinstellungen"),
    QT_TRANSLATE_NOOP("TFormSetup", "Anmeldung"),
    QT_TRANSLATE_NOOP("TFormSetup", "Abrechnungsart"),
    QT_TRANSLATE_NOOP("TFormSetup", "Unternehmensdaten"),
    QT_TRANSLATE_NOOP("TFormSetup", "Kontodaten"),
    QT_TRANSLATE_NOOP("TFormSetup", "Fertigstellung"),
}};

// The same pair of icons also shows connected and not connected in the status bar.
constexpr int IconDone = 141;
constexpr int IconOpen = 147;

// Days since 30 December 1899, the fraction being the time of day: the form of "SetupTimestamp".
double DayNumber(const QDateTime& moment) {
    static const QDate dayZero(1899, 12, 30);
    // 1 January 1900 at 06:00 gives 2 + 21600000 / 86400000 = 2.25. Date and clock time are taken
    // as the moment states them, without converting the time zone.
    return static_cast<double>(dayZero.daysTo(moment.date())) + moment.time().msecsSinceStartOfDay() / 86400000.0;
}
} // namespace

TFormSetup::TFormSetup(QWidget* owner)
    : QDialog(owner) {
    setObjectName(QStringLiteral("TFormSetup"));
    resize(860, 600);

    proceed_ = new QAction(this);
    proceed_->setObjectName(QStringLiteral("SetupProceed"));
    proceed_->setShortcut(QKeySequence(Qt::Key_Right));
    recede_ = new QAction(this);
    recede_->setObjectName(QStringLiteral("SetupRecede"));
    recede_->setShortcut(QKeySequence(Qt::Key_Left));
    cancel_ = new QAction(this);
    cancel_->setObjectName(QStringLiteral("ActionCancel"));
    cancel_->setShortcut(QKeySequence(Qt::Key_Escape));
    toggleConnection_ = new QAction(this);
    toggleConnection_->setObjectName(QStringLiteral("ActionToggleConnection"));
    toggleConnection_->setIcon(TIcons::GetInstance().ActiveImages(TIcons::Connect));
    // Added to the dialog itself so that the shortcuts work; the push buttons below only trigger
    // the actions.
    for (QAction* action : {proceed_, recede_, cancel_})
        addAction(action);
    connect(proceed_, &QAction::triggered, this, &TFormSetup::Proceed);
    connect(recede_, &QAction::triggered, this, &TFormSetup::Recede);
    connect(cancel_, &QAction::triggered, this, &TFormSetup::Cancel);
    connect(toggleConnection_, &QAction::triggered, this, &TFormSetup::ToggleConnection);

    tree_ = new QTreeWidget(this);
    tree_->setObjectName(QStringLiteral("TreeView"));
    tree_->setHeaderHidden(true);
    tree_->setRootIsDecorated(false);
    tree_->setFixedWidth(200);
    tree_->setIconSize(QSize(16, 16));
    // The tree items and the stacked sheets are made in the order of the Page values, so one index
    // serves as node, sheet and page number.
    for (int i = 0; i < PageCount; ++i)
        new QTreeWidgetItem(tree_);
    heading_ = new QLabel(this);
    heading_->setObjectName(QStringLiteral("PanelTop"));
    heading_->setFixedHeight(41);
    heading_->setContentsMargins(10, 0, 10, 0);
    // Coloured through its palette: a style sheet would bring the style-sheet machinery into the
    // first start.
    heading_->setAutoFillBackground(true);
    QPalette palette = heading_->palette();
    palette.setColor(QPalette::Window, QColor(0x3c, 0x6e, 0x9f));
    palette.setColor(QPalette::WindowText, Qt::white);
    heading_->setPalette(palette);
    QFont font = heading_->font();
    font.setPixelSize(24);
    heading_->setFont(font);
    // The pages are reached through the tree and the buttons only; there are no tabs.
    pages_ = new QStackedWidget(this);
    pages_->setObjectName(QStringLiteral("PageControl"));
    // Only empty sheets for now. GoToPage builds a page's frame when the page is entered, so later
    // pages load nothing before their turn.
    for (int i = 0; i < PageCount; ++i)
        pages_->addWidget(new QWidget(pages_));

    buttonRecede_ = new QPushButton(this);
    buttonRecede_->setObjectName(QStringLiteral("ButtonRecede"));
    buttonProceed_ = new QPushButton(this);
    buttonProceed_->setObjectName(QStringLiteral("ButtonProceed"));
    buttonProceed_->setDefault(true);
    buttonCancel_ = new QPushButton(this);
    buttonCancel_->setObjectName(QStringLiteral("ButtonCancel"));
    const std::pair<QPushButton*, QAction*> bindings[] = {
        {buttonRecede_, recede_}, {buttonProceed_, proceed_}, {buttonCancel_, cancel_}};
    // A QPushButton does not follow a QAction by itself, so each change of the action is copied to
    // its button. The buttons get their first texts this way too, when Retranslate sets those of
    // the actions.
    for (const auto& [button, action] : bindings) {
        connect(button, &QPushButton::clicked, action, &QAction::trigger);
        connect(action, &QAction::changed, button, [button, action] {
            button->setEnabled(action->isEnabled());
            button->setText(action->text());
        });
    }

    auto* status = new QStatusBar(this);
    status->setObjectName(QStringLiteral("StatusBar"));
    status->setSizeGripEnabled(false);
    statusIcon_ = new QLabel(status);
    statusIcon_->setObjectName(QStringLiteral("StatusConnectionIcon"));
    statusIcon_->setFixedSize(20, 20);
    statusText_ = new QLabel(status);
    statusText_->setObjectName(QStringLiteral("StatusConnectionText"));
    status->addWidget(statusIcon_);
    status->addWidget(statusText_, 1);

    auto* right = new QVBoxLayout;
    right->addWidget(heading_);
    right->addWidget(pages_, 1);
    auto* body = new QHBoxLayout;
    body->addWidget(tree_);
    body->addLayout(right, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(buttonRecede_);
    buttons->addWidget(buttonProceed_);
    buttons->addSpacing(12);
    buttons->addWidget(buttonCancel_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 0);
    layout->addLayout(body, 1);
    layout->addLayout(buttons);
    layout->addWidget(status);

    // Registered only now that all widgets exist, because AfterConnect writes to the status bar,
    // the tree and the actions.
    TDatabase& database = TDatabase::GetInstance();
    database.AfterConnectObservers.Add(this);
    database.BeforeDisconnectObservers.Add(this);
    database.AfterDisconnectObservers.Add(this);
    Retranslate();
    connect(tree_, &QTreeWidget::currentItemChanged, this, &TFormSetup::NodeChanged);

    // A wizard that got past the database before opens it again, made anew when it is missing.
    if (IsStepDone(Database) && !database.IsConnected()) {
        // AfterConnect can run during these calls, before the first page has been made; that is
        // one reason why it tests frame_.
        database.ReloadDatabaseFilename();
        if (!database.DatabaseFileExists())
            database.CreateDatabase();
        TDatabase::Connect();
    }
    // A resumed wizard also starts on the first page; its done steps are a click in the tree away.
    GoToPage(Language);
}

// closing_ comes first, so that a connection event arriving while the page is deleted no longer
// touches the dialog. The observers must be removed because the database object outlives the
// dialog and would otherwise call into freed memory.
TFormSetup::~TFormSetup() {
    closing_ = true;
    delete frame_;
    TDatabase& database = TDatabase::GetInstance();
    database.AfterConnectObservers.Remove(this);
    database.BeforeDisconnectObservers.Remove(this);
    database.AfterDisconnectObservers.Remove(this);
}

// Language (0) gives 1 << 0 = 1 and Account (6) gives 1 << 6 = 64; Finished and numbers outside
// the range give 0. The pages record their steps as SetupStep values, which have to agree with
// these bits. Reordering the enum therefore changes the meaning of stored progress.
int TFormSetup::StepBit(int page) {
    return page >= Language && page < Finished ? 1 << page : 0;
}

bool TFormSetup::IsStepDone(int page) {
    const int bit = StepBit(page);
    // The test for 0 makes sure that the closing page never counts as done.
    return bit != 0 && TSettingSetup::GetInstance().HasSetupProgress(bit);
}

void TFormSetup::Retranslate() {
    setWindowTitle(tr("Setup"));
    proceed_->setText(active_ == Finished ? tr("Fertigstellen") : tr("&Weiter >>"));
    recede_->setText(tr("<< &Zurück"));
    cancel_->setText(tr("&Abbrechen"));
    toggleConnection_->setText(TDatabase::GetInstance().IsConnected() ? tr("Trennen") : tr("Verbinden"));
    for (int i = 0; i < PageCount; ++i)
        tree_->topLevelItem(i)->setText(0, tr(NodeTexts[i]));
    // Must follow the loop above, since the heading copies the freshly translated text of the tree
    // item. During construction there is no current item yet.
    if (QTreeWidgetItem* current = tree_->currentItem())
        heading_->setText(current->text(0));
    RefreshStatus();
}

void TFormSetup::changeEvent(QEvent* event) {
    // Qt sends this event when a translator is installed or removed, which can happen while the
    // wizard is open because the language page applies a choice at once.
    if (event->type() == QEvent::LanguageChange)
        Retranslate();
    QDialog::changeEvent(event);
}

void TFormSetup::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (shown_)
        return;
    shown_ = true;
    // For an owner centred at (500, 400) and a dialog of 860 by 600, rect().center() is (429,
    // 299), so the dialog moves to (71, 101).
    if (parentWidget()) // centred on its owner
        move(parentWidget()->window()->frameGeometry().center() - rect().center());
    // Repeated here because the constructor's GoToPage ran with shown_ still false, when Refresh
    // leaves the focus alone. Check comes after it so that the page's own rule wins.
    Refresh();
    if (frame_)
        frame_->Check();
    RefreshStatus();
}

// Each frame becomes a child of its sheet and receives the proceed action, which it enables or
// disables itself. The default branch stands for Finished, as GoToPage has already refused numbers
// outside the range.
TFrameTemplateSetup* TFormSetup::MakeFrame(int page) {
    QWidget* sheet = pages_->widget(page);
    switch (page) {
    case Language:
        return new TFrameSetupLanguage(proceed_, sheet);
    case Database:
        return new TFrameSetupDatabase(proceed_, sheet);
    case Country:
        return new TFrameSetupCountry(proceed_, sheet);
    case Authentication:
        return new TFrameSetupAuthentication(proceed_, sheet);
    case Taxationtype:
        return new TFrameSetupTaxationtype(proceed_, sheet);
    case Company:
        return new TFrameSetupCompany(proceed_, sheet);
    case Account:
        return new TFrameSetupAccount(proceed_, sheet);
    default:
        return new TFrameSetupFinished(proceed_, sheet);
    }
}

// Leaves the current page and opens the given one; a number outside the pages is ignored. Only a
// move forward commits, so going back drops input that has not been stored.
void TFormSetup::GoToPage(int page) {
    if (page < 0 || page >= PageCount)
        return;
    if (frame_) {
        // The wizard moves on even when the page could not store its data; its step stays open.
        if (page > active_)
            frame_->CommitPage();
        // Deleted at once, so the old page's signal connections are gone before the next page
        // loads its data. The QPointer turns null with it, and an event arriving in between finds
        // no page.
        delete frame_;
    }
    active_ = page;
    pages_->setCurrentIndex(page);
    {
        // Unblocked, the selection would reach NodeChanged, which refuses steps not done yet and
        // would jump back, for example on the first move to Database.
        const QSignalBlocker block(tree_);
        tree_->setCurrentItem(tree_->topLevelItem(page));
    }
    heading_->setText(tree_->topLevelItem(page)->text(0));
    // This step counts as done as soon as its page opens, because the page's CommitPage records no
    // progress.
    if (page == Taxationtype)
        TSettingSetup::GetInstance().AddSetupProgress(StepBit(Taxationtype));
    QWidget* sheet = pages_->widget(page);
    // The layout stays with the sheet and is used again when the user returns; only the frame
    // inside it is replaced.
    if (!sheet->layout()) {
        auto* layout = new QVBoxLayout(sheet);
        layout->setContentsMargins(0, 0, 0, 0);
    }
    frame_ = MakeFrame(page);
    sheet->layout()->addWidget(frame_);
    frame_->show();
    // Before Refresh, which on the administrator page counts the rows that ActivatePage has
    // loaded.
    frame_->ActivatePage();
    Refresh();
    // The page's own check has the last word on "Weiter".
    if (frame_)
        frame_->Check();
}

void TFormSetup::RefreshTreeIcons() {
    for (int i = Language; i < Finished; ++i) {
        const QIcon icon = TIcons::GetInstance().ActiveImages(IsStepDone(i) ? IconDone : IconOpen);
        tree_->topLevelItem(i)->setIcon(0, icon);
    }
}

// Sets a first answer for the proceed action from stored data; the callers run the page's Check
// afterwards, which may overrule it. Database, Country and Taxationtype need just a connection,
// while Language and Finished do not depend on one. On a first pass through Company no record is
// saved yet, so the answer is no until Check finds the fields filled.
void TFormSetup::Refresh() {
    RefreshTreeIcons();
    const bool connected = TDatabase::GetInstance().IsConnected();
    bool proceed = connected;
    switch (active_) {
    case Language:
        proceed = TLanguages::GetInstance().HasLanguage();
        break;
    case Authentication:
        // Without a live administrator page the cast gives null and the connection alone decides.
        if (auto* page = qobject_cast<TFrameSetupAuthentication*>(frame_))
            proceed = page->Administrators().RecordCount() > 0;
        break;
    case Company:
        proceed = TCompanies::GetInstance().HasSavedRecord();
        break;
    case Account:
        proceed = TAccounts::GetInstance().HasSavedRecord();
        break;
    case Finished:
        proceed = true;
        break;
    default:
        break;
    }
    proceed_->setEnabled(proceed);
    proceed_->setText(active_ == Finished ? tr("Fertigstellen") : tr("&Weiter >>"));
    // The focus goes where the work is: "Weiter" when it may be pressed, else the page's first
    // field, never "Abbrechen".
    if (shown_ && !closing_ && proceed && buttonProceed_->isVisible())
        buttonProceed_->setFocus();
    else if (shown_ && !closing_ && !proceed &&
             (!focusWidget() || focusWidget() == buttonProceed_ || focusWidget() == buttonCancel_))
        if (QWidget* page = pages_->currentWidget())
            for (QWidget* control : page->findChildren<QWidget*>())
                if (control->isVisible() && control->isEnabled() && (control->focusPolicy() & Qt::TabFocus)) {
                    control->setFocus();
                    break;
                }
    recede_->setEnabled(active_ > Language);
    RefreshTreeIcons();
}

void TFormSetup::RefreshStatus() {
    if (closing_)
        return;
    TDatabase& database = TDatabase::GetInstance();
    const bool connected = database.IsConnected();
    const int size = statusIcon_->height();
    statusIcon_->setPixmap(TIcons::GetInstance().ActiveImages(connected ? IconDone : IconOpen).pixmap(size, size));
    statusText_->setText(connected ? tr("Verbunden mit %1").arg(QDir::toNativeSeparators(database.GetCurrentFilename()))
                                   : tr("Keine Verbindung zur Datenbank"));
    toggleConnection_->setText(connected ? tr("Trennen") : tr("Verbinden"));
}

void TFormSetup::AfterConnect() {
    if (closing_)
        return;
    RefreshStatus();
    Refresh();
    if (frame_)
        frame_->Check();
}

// The same path serves both events, because each step asks IsConnected anew instead of assuming an
// outcome.
void TFormSetup::AfterDisconnect() {
    AfterConnect();
}

// Moves on, or finishes from the last page. That page can be reached with the account step still
// open, since a failed save does not stop GoToPage, hence the question below.
void TFormSetup::Proceed() {
    if (active_ < Finished) {
        GoToPage(active_ + 1);
        return;
    }
    // Asked before the setup counts as done: "Nein" keeps the wizard open and the setup unfinished.
    if (!IsStepDone(Account) && !AskCancellation())
        return;
    // Set before done, which would otherwise ask the same question again.
    closing_ = true;
    TSettingSetup::GetInstance().SetSetupTimestamp(DayNumber(Now()));
    done(QDialog::Accepted);
}

void TFormSetup::Recede() {
    if (active_ > Language)
        GoToPage(active_ - 1);
}

bool TFormSetup::AskCancellation() {
    return Prompt().Ask(tr("Möchten Sie das unvollständige Setup wirklich abbrechen?")) == IPrompt::Answer::Yes;
}

// With the account step open the user is asked here and again in done; with it done, only here.
void TFormSetup::Cancel() {
    if (AskCancellation())
        done(QDialog::Rejected);
}

// Also reached by closing the window, because QDialog turns that into reject and then done.
// Returning early keeps the dialog open.
void TFormSetup::done(int result) {
    if (!closing_) {
        // Without the account the setup is not complete: every way out asks (once more).
        if (!IsStepDone(Account) && !AskCancellation())
            return;
        closing_ = true;
    }
    QDialog::done(result);
}

void TFormSetup::ToggleConnection() {
    TDatabase::ToggleConnection();
    // Only a connection that exists after toggling in the visible wizard records the step;
    // disconnecting takes no progress back.
    if (shown_ && TDatabase::GetInstance().IsConnected()) {
        TSettingSetup::GetInstance().AddSetupProgress(StepBit(Database));
        RefreshTreeIcons();
    }
}

void TFormSetup::NodeChanged(QTreeWidgetItem* current, QTreeWidgetItem* previous) {
    if (!current)
        return;
    // With Language (0) active, a click on a done Country (2) goes forward and needs the proceed
    // action enabled; the way back from 2 to 0 does not.
    const int node = tree_->indexOfTopLevelItem(current);
    // Only steps already done can be opened; the closing page never.
    // Forward through the tree stores the page like "Weiter", so it needs what "Weiter" needs.
    if (node == Finished || !IsStepDone(node) || (node > active_ && !ActionProceed()->isEnabled())) {
        // The tree has already moved its selection, so it is put back, with signals blocked to
        // keep this method from running again.
        const QSignalBlocker block(tree_);
        tree_->setCurrentItem(previous);
        return;
    }
    heading_->setText(current->text(0));
    if (node != active_)
        GoToPage(node);
}
