#include "app/TFormMain.h"

#include "app/TAboutBox.h"
#include "app/TFormDebug.h"
#include "app/TFormHelp.h"
#include "app/Views.h"
#include "core/IPrompt.h"
#include "customers/TLanguages.h"
#include "data/TDataModuleBase.h"
#include "database/TDatabase.h"
#include "database/wizard/TFormSetup.h"
#include "gui/TChildFormBase.h"
#include "gui/TIcons.h"
#include "settings/TSetting.h"
#include "update/TUpdate.h"
#include "users/TAuthentication.h"
#include "users/views/TFormAuthentication.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDate>
#include <QDir>
#include <QDockWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPainter>
#include <QSplashScreen>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>
#include <iterator>

namespace {
TFormMain* mainWindow = nullptr;

struct ActionDefinition {
    const char* name;
    const char* caption;
    QKeySequence shortcut;
    bool standard; // a clipboard, window or file action of the platform
};

// Every action of the main window, with its German caption and shortcut.
const ActionDefinition ActionDefinitions[] = {
    {"ActionFileNew", QT_TRANSLATE_NOOP("TFormMain", "&Neu"), QKeySequence(Qt::CTRL | Qt::Key_N), false},
    {"ActionFileOpen", QT_TRANSLATE_NOOP("TFormMain", "Ö&ffnen..."), QKeySequence(Qt::CTRL | Qt::Key_O), true},
    {"ActionFileSave", QT_TRANSLATE_NOOP("TFormMain", "&Speichern"), QKeySequence(Qt::CTRL | Qt::Key_S), false},
    {"ActionFileSaveAll", QT_TRANSLATE_NOOP("TFormMain", "&Alles speichern"),
     QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_S), false},
    {"ActionFileSaveAs", QT_TRANSLATE_NOOP("TFormMain", "Speichern &unter..."), {}, true},
    {"ActionWindowClose", QT_TRANSLATE_NOOP("TFormMain", "&Schließen"), {}, true},
    {"ActionFileExit", QT_TRANSLATE_NOOP("TFormMain", "&Beenden"), {}, true},
    {"ActionClose", QT_TRANSLATE_NOOP("TFormMain", "&Programm beenden"), QKeySequence(Qt::CTRL | Qt::Key_Q), false},
    {"ActionEditCut", QT_TRANSLATE_NOOP("TFormMain", "&Ausschneiden"), QKeySequence(Qt::CTRL | Qt::Key_X), true},
    {"ActionEditCopy", QT_TRANSLATE_NOOP("TFormMain", "&Kopieren"), QKeySequence(Qt::CTRL | Qt::Key_C), true},
    {"ActionEditPaste", QT_TRANSLATE_NOOP("TFormMain", "&Einfügen"), QKeySequence(Qt::CTRL | Qt::Key_V), true},
    {"WindowCascade", QT_TRANSLATE_NOOP("TFormMain", "Ü&berlappend"), {}, true},
    {"WindowTileHorizontal", QT_TRANSLATE_NOOP("TFormMain", "Hori&zontal anordnen"), {}, true},
    {"WindowTileVertical", QT_TRANSLATE_NOOP("TFormMain", "&Vertikal anordnen"), {}, true},
    {"WindowMinimizeAll", QT_TRANSLATE_NOOP("TFormMain", "&Alle verkleinern"), {}, true},
    {"WindowArrange", QT_TRANSLATE_NOOP("TFormMain", "Alle an&ordnen"), {}, true},
    {"ActionSettings", QT_TRANSLATE_NOOP("TFormMain", "&Einstellungen"), QKeySequence(Qt::Key_F4), false},
    {"ActionEffortsShow", QT_TRANSLATE_NOOP("TFormMain", "&Leistungsübersicht"), QKeySequence(Qt::Key_F7), false},
    {"ActionInvoicesShow", QT_TRANSLATE_NOOP("TFormMain", "&Rechnungsübersicht"), QKeySequence(Qt::Key_F8), false},
    {"ActionRecurringShow", QT_TRANSLATE_NOOP("TFormMain", "&Wiederkehrende Rechnungen"), {}, false},
    {"ActionOpenItemsShow", QT_TRANSLATE_NOOP("TFormMain", "&Offene Posten"), QKeySequence(Qt::CTRL | Qt::Key_F8),
     false},
    {"ActionOffersShow", QT_TRANSLATE_NOOP("TFormMain", "An&gebote"), QKeySequence(Qt::SHIFT | Qt::Key_F8), false},
    {"ActionDunningShow", QT_TRANSLATE_NOOP("TFormMain", "&Mahnlauf"), {}, false},
    {"ActionBankImportShow", QT_TRANSLATE_NOOP("TFormMain", "Kontoauszug &importieren"), {}, false},
    {"ActionOverviewShow", QT_TRANSLATE_NOOP("TFormMain", "Ü&bersicht"), QKeySequence(Qt::CTRL | Qt::Key_F9), false},
    {"ActionAccountingShow", QT_TRANSLATE_NOOP("TFormMain", "Buchh&altung"), {}, false},
    {"ActionCustomersShow", QT_TRANSLATE_NOOP("TFormMain", "&Kundenübersicht"), QKeySequence(Qt::Key_F10), false},
    {"ActionEfforttemplatesShow", QT_TRANSLATE_NOOP("TFormMain", "Leistungsvorlagen"),
     QKeySequence(Qt::CTRL | Qt::Key_F7), false},
    {"ActionArticlesShow", QT_TRANSLATE_NOOP("TFormMain", "&Artikel"), QKeySequence(Qt::CTRL | Qt::Key_F10), false},
    {"ActionJournalsShow", QT_TRANSLATE_NOOP("TFormMain", "&Journal"), QKeySequence(Qt::Key_F11), false},
    {"ActionEffortAdd", QT_TRANSLATE_NOOP("TFormMain", "&Leistung"), {}, false},
    {"ActionEffortFromTemplate", QT_TRANSLATE_NOOP("TFormMain", "Leistung aus &Vorlage"), {}, false},
    {"ActionInvoiceAdd", QT_TRANSLATE_NOOP("TFormMain", "&Rechnung"), {}, false},
    {"ActionOfferAdd", QT_TRANSLATE_NOOP("TFormMain", "&Angebot"), {}, false},
    {"ActionCustomerAdd", QT_TRANSLATE_NOOP("TFormMain", "&Kunde"), {}, false},
    {"ActionSetup", QT_TRANSLATE_NOOP("TFormMain", "&Setup"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F4), false},
    {"ActionPrintEnvelopeC5", QT_TRANSLATE_NOOP("TFormMain", "Kuvert C5"), {}, false},
    {"ActionAuthenticate", QT_TRANSLATE_NOOP("TFormMain", "Benutzer wechseln / abmelden"), QKeySequence(Qt::Key_F12),
     false},
    {"ActionOpenDebugForm", QT_TRANSLATE_NOOP("TFormMain", "Debugger"), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_D),
     false},
    {"ActionCheckForUpdate", QT_TRANSLATE_NOOP("TFormMain", "Nach &Updates suchen..."), {}, false},
    {"ActionHelpFirstSteps", QT_TRANSLATE_NOOP("TFormMain", "&Erste Schritte"), QKeySequence(Qt::Key_F1), true},
    {"ActionHelpAbout", QT_TRANSLATE_NOOP("TFormMain", "&Info..."), {}, true},
};

// The actions that open the window of a view; each stays disabled until its view registers.
const char* const ViewActions[] = {"ActionSettings",
                                   "ActionEffortsShow",
                                   "ActionInvoicesShow",
                                   "ActionOpenItemsShow",
                                   "ActionDunningShow",
                                   "ActionBankImportShow",
                                   "ActionOverviewShow",
                                   "ActionAccountingShow",
                                   "ActionCustomersShow",
                                   "ActionEfforttemplatesShow",
                                   "ActionJournalsShow",
                                   "ActionEffortAdd",
                                   "ActionInvoiceAdd",
                                   "ActionCustomerAdd",
                                   "ActionSetup",
                                   "ActionPrintEnvelopeC5",
                                   "ActionCheckForUpdate",
                                   "ActionArticlesShow",
                                   "ActionEffortFromTemplate",
                                   "ActionOffersShow",
                                   "ActionOfferAdd",
                                   "ActionRecurringShow"};

// The small picture tiled over the empty area behind the child windows.
QPixmap BackgroundTile() {
    QPixmap tile(37, 33);
    tile.fill(QColor(0xE8, 0xEC, 0xF1));
    QPainter painter(&tile);
    painter.setPen(QColor(0xDC, 0xE2, 0xE9));
    painter.drawLine(0, 32, 36, 0);
    painter.drawLine(0, 16, 18, 0);
    return tile;
}

QPixmap SplashPicture() {
    QPixmap picture(572, 425);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    QFont font(QStringLiteral("Arial"), 40, QFont::Bold);
    painter.setFont(font);
    painter.setPen(QColor(0x1F, 0x4E, 0x79));
    painter.drawText(picture.rect(), Qt::AlignCenter, QStringLiteral("BRIVANO"));
    return picture;
}
} // namespace

TFormMain* TFormMain::Instance() {
    return mainWindow;
}

TFormMain::TFormMain(QWidget* parent)
    : QMainWindow(parent) {
    // The connection is opened by the start-up sequence, never before the main window exists.
    Q_ASSERT(!TDatabase::GetInstance().IsConnected());
    mainWindow = this;
    setObjectName(QStringLiteral("FormMain"));
    mdiArea_ = new QMdiArea(this);
    mdiArea_->setObjectName(QStringLiteral("MdiArea"));
    mdiArea_->setBackground(QBrush(BackgroundTile()));
    setCentralWidget(mdiArea_);
    CreateActions();
    RegisterViews(*this);

    statusTimer_ = new QTimer(this);
    statusTimer_->setObjectName(QStringLiteral("TimerClearStatusBar"));
    statusTimer_->setInterval(10000);
    statusTimer_->setSingleShot(true);
    connect(statusTimer_, &QTimer::timeout, this, [this] { statusBar()->clearMessage(); });

    TAuthentication::GetInstance().Observers().Add(this);
    GetRegistry<CustomersCountObserver>().Add(this);
    loginWindow_ = new TFormAuthentication(this);
    loginWindow_->setObjectName(QStringLiteral("FormAuthentication"));
    resize(1100, 750);
    Retranslate();
    AuthenticationChanged();
}

TFormMain::~TFormMain() {
    Closing = true;
    TAuthentication::GetInstance().Observers().Remove(this);
    GetRegistry<CustomersCountObserver>().Remove(this);
    delete splash_;
    if (mainWindow == this)
        mainWindow = nullptr;
}

void TFormMain::CreateActions() {
    for (const ActionDefinition& definition : ActionDefinitions) {
        auto* action = new QAction(this);
        action->setObjectName(QString::fromLatin1(definition.name));
        action->setShortcut(definition.shortcut);
        action->setProperty("standard", definition.standard);
        actions_.insert(action->objectName(), action);
    }
    Action("ActionFileSave")->setEnabled(false);

    auto on = [this](const char* name, auto slot) {
        connect(Action(QString::fromLatin1(name)), &QAction::triggered, this, slot);
    };
    on("ActionFileSave", [this] {
        if (QMdiSubWindow* active = mdiArea_->activeSubWindow())
            if (auto* child = qobject_cast<TChildFormBase*>(active->widget()))
                child->Save();
    });
    on("ActionFileSaveAll", [this] {
        for (TChildFormBase* child : Children())
            child->Save();
    });
    on("ActionWindowClose", [this] { mdiArea_->closeActiveSubWindow(); });
    on("ActionFileExit", [this] { close(); });
    on("ActionClose", [this] { close(); });
    on("ActionEditCut", [this] { ClipboardAction("cut"); });
    on("ActionEditCopy", [this] { ClipboardAction("copy"); });
    on("ActionEditPaste", [this] { ClipboardAction("paste"); });
    on("WindowCascade", [this] { mdiArea_->cascadeSubWindows(); });
    on("WindowTileHorizontal", [this] { TileChildren(Qt::Horizontal); });
    on("WindowTileVertical", [this] { TileChildren(Qt::Vertical); });
    on("WindowMinimizeAll", [this] {
        for (QMdiSubWindow* window : mdiArea_->subWindowList())
            window->showMinimized();
    });
    on("WindowArrange", [this] { mdiArea_->tileSubWindows(); });
    for (const char* view : ViewActions)
        on(view, [this, view] { ShowView(QString::fromLatin1(view)); });
    on("ActionAuthenticate", [this] {
        TAuthentication& authentication = TAuthentication::GetInstance();
        if (!authentication.IsLoggedIn()) {
            ShowLogin();
            return;
        }
        // Each window may ask to save its changes first, as on quitting; "Abbrechen" keeps the user.
        if (!CloseChildWindows())
            return;
        authentication.LogoutByUser();
        // The next user logs in once the log-out has run its course.
        QTimer::singleShot(0, this, [this] {
            if (!TAuthentication::GetInstance().IsLoggedIn())
                ShowLogin();
        });
    });
    on("ActionOpenDebugForm", [this] {
        auto* debug = new TFormDebug(this);
        debug->show();
    });
    on("ActionHelpAbout", [this] { ShowAbout(); });
    on("ActionHelpFirstSteps", [this] {
        TFormHelp help(this);
        help.exec();
    });
}

// The menus come after the login window, which is modal: while it is open nothing can be chosen
// from them. A login that is cancelled finds them made.
void TFormMain::CreateMenus() {
    if (!menus_.isEmpty())
        return;
    auto menu = [this](const char* name) {
        QMenu* m = menuBar()->addMenu(QString());
        m->setObjectName(QString::fromLatin1(name));
        menus_.insert(m->objectName(), m);
        return m;
    };
    QMenu* file = menu("MenuFile");
    QMenu* fileNew = file->addMenu(QString());
    fileNew->setObjectName(QStringLiteral("MenuFileNew"));
    menus_.insert(fileNew->objectName(), fileNew);
    fileNew->addAction(Action("ActionEffortAdd"));
    fileNew->addAction(Action("ActionEffortFromTemplate"));
    fileNew->addAction(Action("ActionInvoiceAdd"));
    fileNew->addAction(Action("ActionOfferAdd"));
    fileNew->addAction(Action("ActionCustomerAdd"));
    file->addAction(Action("ActionFileOpen"));
    file->addAction(Action("ActionFileSave"));
    file->addAction(Action("ActionFileSaveAll"));
    file->addAction(Action("ActionFileSaveAs"));
    file->addSeparator();
    file->addAction(Action("ActionAuthenticate"));
    file->addSeparator();
    file->addAction(Action("ActionClose"));

    QMenu* edit = menu("MenuEdit");
    edit->addAction(Action("ActionEditCut"));
    edit->addAction(Action("ActionEditCopy"));
    edit->addAction(Action("ActionEditPaste"));

    QMenu* view = menu("MenuView");
    view->addAction(Action("ActionEffortsShow"));
    view->addAction(Action("ActionInvoicesShow"));
    view->addAction(Action("ActionOffersShow"));
    view->addAction(Action("ActionRecurringShow"));
    view->addAction(Action("ActionOpenItemsShow"));
    view->addAction(Action("ActionDunningShow"));
    view->addAction(Action("ActionBankImportShow"));
    view->addSeparator();
    view->addAction(Action("ActionOverviewShow"));
    view->addAction(Action("ActionAccountingShow"));
    view->addSeparator();
    view->addAction(Action("ActionCustomersShow"));
    view->addAction(Action("ActionEfforttemplatesShow"));
    view->addAction(Action("ActionArticlesShow"));
    view->addSeparator();
    view->addAction(Action("ActionJournalsShow"));
    // The language, switched at once; each name in its own language.
    view->addSeparator();
    QMenu* language = view->addMenu(QString());
    language->setObjectName(QStringLiteral("MenuLanguage"));
    menus_.insert(language->objectName(), language);
    auto* languages = new QActionGroup(language);
    for (const auto& [code, name] : {std::pair{"DE", "Deutsch"}, std::pair{"EN", "English"}}) {
        QAction* action = language->addAction(QString::fromUtf8(name));
        action->setObjectName(QStringLiteral("ActionLanguage") + QLatin1String(code));
        action->setCheckable(true);
        languages->addAction(action);
        const QString languageCode = QString::fromLatin1(code);
        connect(action, &QAction::triggered, this,
                [languageCode] { TLanguages::GetInstance().SwitchTo(languageCode); });
    }
    connect(language, &QMenu::aboutToShow, this, [language] {
        const QString current = TSettingSystem::GetInstance().GetLanguageCode();
        for (QAction* action : language->actions())
            action->setChecked(action->objectName().endsWith(current));
    });

    QMenu* extras = menu("MenuExtras");
    extras->addAction(Action("ActionSettings"));
    // Setup and debugger have no menu entry, yet their shortcuts work: they are not hidden (Qt
    // disables a hidden action's shortcut) but kept out of the menus, and the window itself
    // listens to them.
    addAction(Action("ActionSetup"));
    addAction(Action("ActionOpenDebugForm"));
    addAction(Action("ActionWindowClose"));

    QMenu* window = menu("MenuWindow");
    for (const char* name :
         {"WindowCascade", "WindowTileHorizontal", "WindowTileVertical", "WindowMinimizeAll", "WindowArrange"})
        window->addAction(Action(QString::fromLatin1(name)));
    window->addSeparator();
    connect(window, &QMenu::aboutToShow, this, [this, window] {
        // The list of open windows below the arrangement entries.
        const QList<QAction*> entries = window->actions();
        for (QAction* entry : entries)
            if (entry->property("windowEntry").toBool())
                window->removeAction(entry), entry->deleteLater();
        for (QMdiSubWindow* child : mdiArea_->subWindowList()) {
            // A "&" in a customer's name is a letter, not a shortcut mark.
            QAction* entry =
                window->addAction(QString(child->windowTitle()).replace(QLatin1Char('&'), QStringLiteral("&&")));
            entry->setProperty("windowEntry", true);
            connect(entry, &QAction::triggered, mdiArea_, [this, child] { mdiArea_->setActiveSubWindow(child); });
        }
    });

    QMenu* help = menu("MenuHelp");
    help->addAction(Action("ActionHelpFirstSteps"));
    help->addAction(Action("ActionCheckForUpdate"));
    help->addAction(Action("ActionHelpAbout"));
    RetranslateMenus();
}

// The tool bar and the actions' pictures come with the first login: the login window needs
// neither, and the icon theme is the dearest part of the window to make.
void TFormMain::CreateToolBar() {
    if (toolBar_)
        return;
    const struct {
        const char* name;
        int icon;
    } icons[] = {{"ActionFileSave", TIcons::Save}, {"ActionCustomerAdd", TIcons::Add}};
    for (const auto& [name, icon] : icons)
        Action(QString::fromLatin1(name))->setIcon(TIcons::GetInstance().ActiveImages(icon));
    Action("ActionFileNew")->setIcon(QIcon::fromTheme(QStringLiteral("document-new")));
    Action("ActionFileOpen")->setIcon(QIcon::fromTheme(QStringLiteral("document-open")));
    Action("ActionFileSaveAll")->setIcon(QIcon::fromTheme(QStringLiteral("document-save-all")));
    Action("ActionEditCut")->setIcon(QIcon::fromTheme(QStringLiteral("edit-cut")));
    Action("ActionEditCopy")->setIcon(QIcon::fromTheme(QStringLiteral("edit-copy")));
    Action("ActionEditPaste")->setIcon(QIcon::fromTheme(QStringLiteral("edit-paste")));
    Action("WindowCascade")->setIcon(QIcon::fromTheme(QStringLiteral("window-duplicate")));
    Action("WindowTileHorizontal")->setIcon(QIcon::fromTheme(QStringLiteral("view-split-top-bottom")));
    Action("WindowTileVertical")->setIcon(QIcon::fromTheme(QStringLiteral("view-split-left-right")));
    toolBar_ = addToolBar(QString());
    toolBar_->setObjectName(QStringLiteral("ToolBar"));
    for (const char* name : {"ActionFileNew", "ActionFileOpen", "ActionFileSave", "ActionFileSaveAll"})
        toolBar_->addAction(Action(QString::fromLatin1(name)));
    toolBar_->addSeparator();
    for (const char* name : {"ActionEditCut", "ActionEditCopy", "ActionEditPaste"})
        toolBar_->addAction(Action(QString::fromLatin1(name)));
    toolBar_->addSeparator();
    for (const char* name : {"WindowCascade", "WindowTileHorizontal", "WindowTileVertical"})
        toolBar_->addAction(Action(QString::fromLatin1(name)));
    toolBar_->addSeparator();
    // Icons only, but for the three buttons that create a record, which carry their caption.
    toolBar_->setToolButtonStyle(Qt::ToolButtonIconOnly);
    for (const char* name : {"ActionCustomerAdd", "ActionInvoiceAdd", "ActionEffortAdd"}) {
        toolBar_->addAction(Action(QString::fromLatin1(name)));
        if (auto* button = qobject_cast<QToolButton*>(toolBar_->widgetForAction(Action(QString::fromLatin1(name)))))
            button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    }
    toolBar_->setWindowTitle(tr("Werkzeugleiste"));
}

QTabWidget* TFormMain::NavigationPages() {
    CreateNavigationPane();
    return navigationPages_;
}

// The navigation is hidden until a login, so it is made then, not before the login window.
void TFormMain::CreateNavigationPane() {
    if (navigation_)
        return;
    navigation_ = new QDockWidget(this);
    navigation_->setObjectName(QStringLiteral("NavigationPane"));
    navigation_->setFeatures(QDockWidget::NoDockWidgetFeatures);
    navigation_->setTitleBarWidget(new QWidget(navigation_));
    navigationPages_ = new QTabWidget(navigation_);
    navigationPages_->setObjectName(QStringLiteral("PageControlNavigation"));
    navigationPages_->setTabPosition(QTabWidget::South);
    // Every tab is seen at once: the pane is as wide as its tabs need.
    navigationPages_->setUsesScrollButtons(false);
    // A template dragged over the customers' tab opens it, so that it can be dropped on a customer.
    navigationPages_->tabBar()->setChangeCurrentOnDrag(true);
    navigationPages_->tabBar()->setAcceptDrops(true);
    auto* customers = new QWidget;
    customers->setObjectName(QStringLiteral("TabSheetCustomers"));
    auto* templates = new QWidget;
    templates->setObjectName(QStringLiteral("TabSheetEfforttemplates"));
    auto* openItems = new QWidget;
    openItems->setObjectName(QStringLiteral("TabSheetOpenItems"));
    navigationPages_->addTab(customers, QString());
    navigationPages_->addTab(templates, QString());
    navigationPages_->addTab(openItems, QString());
    navigation_->setWidget(navigationPages_);
    navigation_->setMinimumWidth(313);
    navigation_->setVisible(TAuthentication::GetInstance().IsLoggedIn());
    addDockWidget(Qt::LeftDockWidgetArea, navigation_);
    RetranslateNavigation();
}

void TFormMain::RetranslateMenus() {
    if (menus_.isEmpty())
        return;
    menus_["MenuFile"]->setTitle(tr("&Datei"));
    menus_["MenuFileNew"]->setTitle(tr("&Neu"));
    menus_["MenuEdit"]->setTitle(tr("&Bearbeiten"));
    menus_["MenuView"]->setTitle(tr("&Ansicht"));
    menus_["MenuLanguage"]->setTitle(tr("&Sprache / Language"));
    menus_["MenuExtras"]->setTitle(tr("&Extras"));
    menus_["MenuWindow"]->setTitle(tr("&Fenster"));
    menus_["MenuHelp"]->setTitle(tr("&Hilfe"));
}

void TFormMain::RetranslateNavigation() {
    if (!navigationPages_)
        return;
    CountChanged(nullptr);
    navigationPages_->setTabText(1, tr("Leistungsvorlagen"));
    navigationPages_->setTabText(2, tr("Offene Posten"));
}

void TFormMain::Retranslate() {
    for (const ActionDefinition& definition : ActionDefinitions)
        Action(QString::fromLatin1(definition.name))->setText(tr(definition.caption));
    const bool loggedIn = TAuthentication::GetInstance().IsLoggedIn();
    Action("ActionAuthenticate")->setText(loggedIn ? tr("Abmelden, Benutzer wechseln") : tr("Anmelden"));
    RetranslateMenus();
    if (toolBar_)
        toolBar_->setWindowTitle(tr("Werkzeugleiste"));
    UpdateViewHints();
    RetranslateNavigation();
    if (startupDone_)
        SetApplicationCaption();
}

void TFormMain::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        Retranslate();
    QMainWindow::changeEvent(event);
}

QAction* TFormMain::Action(const QString& name) const {
    return actions_.value(name);
}

void TFormMain::SetApplicationCaption() {
    setWindowTitle(tr("BRIVANO %1 - Version %2%3")
                       .arg(QDate::currentDate().year())
                       .arg(QCoreApplication::applicationVersion(), QString()));
}

void TFormMain::SetFileSaveEnabled(bool enabled) {
    if (!Closing)
        Action("ActionFileSave")->setEnabled(enabled);
}

void TFormMain::EnableActions(bool enabled) {
    actionsEnabled_ = enabled;
    for (QAction* action : actions_)
        if (!action->property("standard").toBool() && action->objectName() != QLatin1String("ActionAuthenticate"))
            action->setEnabled(enabled &&
                               (!IsViewAction(action->objectName()) || views_.contains(action->objectName())));
}

bool TFormMain::IsViewAction(const QString& name) {
    return std::any_of(std::begin(ViewActions), std::end(ViewActions),
                       [&](const char* view) { return name == QLatin1String(view); });
}

void TFormMain::UpdateViewHints() {
    // An entry whose window does not exist yet says so instead of doing nothing.
    for (const char* view : ViewActions) {
        QAction* action = Action(QString::fromLatin1(view));
        const QString hint = views_.contains(action->objectName()) ? QString() : tr("Noch nicht verfügbar");
        action->setStatusTip(hint);
        action->setToolTip(hint);
    }
}

QList<TChildFormBase*> TFormMain::Children() const {
    QList<TChildFormBase*> children;
    for (QMdiSubWindow* window : mdiArea_->subWindowList(QMdiArea::CreationOrder))
        if (auto* child = qobject_cast<TChildFormBase*>(window->widget()))
            children << child;
    return children;
}

void TFormMain::CloseAllChildren() {
    for (QMdiSubWindow* window : mdiArea_->subWindowList(QMdiArea::CreationOrder))
        window->close();
}

bool TFormMain::CloseChildWindows() {
    for (QMdiSubWindow* window : mdiArea_->subWindowList(QMdiArea::CreationOrder))
        if (!window->close())
            return false;
    return true;
}

void TFormMain::RefreshOpenInvoiceWindows() {
    for (TChildFormBase* child : Children())
        child->RefreshPrintout();
}

QMdiSubWindow* TFormMain::AddChild(TChildFormBase* child) {
    QMdiSubWindow* window = mdiArea_->addSubWindow(child);
    window->setAttribute(Qt::WA_DeleteOnClose);
    connect(child, &TChildFormBase::SaveEnabled, this, &TFormMain::SetFileSaveEnabled);
    child->show();
    return window;
}

void TFormMain::RegisterView(const QString& actionName, std::function<TChildFormBase*()> factory) {
    views_.insert(actionName, std::move(factory));
    UpdateViewHints();
    EnableActions(actionsEnabled_);
}

void TFormMain::ShowView(const QString& actionName) {
    const auto factory = views_.constFind(actionName);
    if (factory == views_.cend())
        return;
    if (TChildFormBase* child = (*factory)())
        AddChild(child);
}

void TFormMain::ShowLogin() {
    // What the window shows after a login (menus, tool bar, navigation) is made with the login:
    // a desk left waiting at the login window holds nothing it does not show.
    loginWindow_->exec();
}

void TFormMain::ShowAbout() {
    TAboutBox about(this);
    about.exec();
}

void TFormMain::ClipboardAction(const char* method) {
    if (QWidget* focus = QApplication::focusWidget())
        QMetaObject::invokeMethod(focus, method);
}

void TFormMain::TileChildren(Qt::Orientation orientation) {
    const QList<QMdiSubWindow*> windows = mdiArea_->subWindowList(QMdiArea::CreationOrder);
    if (windows.isEmpty())
        return;
    const QRect area = mdiArea_->viewport()->rect();
    const int count = static_cast<int>(windows.size());
    for (int i = 0; i < count; ++i) {
        windows[i]->showNormal();
        if (orientation == Qt::Horizontal)
            windows[i]->setGeometry(0, area.height() * i / count, area.width(), area.height() / count);
        else
            windows[i]->setGeometry(area.width() * i / count, 0, area.width() / count, area.height());
    }
}

void TFormMain::AuthenticationChanged() {
    const bool loggedIn = TAuthentication::GetInstance().IsLoggedIn();
    if (loggedIn) {
        CreateMenus();
        CreateToolBar();
        CreateNavigationPane();
    }
    if (navigation_)
        navigation_->setVisible(loggedIn);
    if (toolBar_)
        toolBar_->setVisible(loggedIn);
    Action("ActionAuthenticate")->setText(loggedIn ? tr("Abmelden, Benutzer wechseln") : tr("Anmelden"));
    EnableActions(loggedIn);
    // Only a log-out ends the session; a mistyped password leaves the login window as typed.
    if (!loggedIn && wasLoggedIn_) {
        TDatabase::GetInstance().Disconnect();
        CloseAllChildren();
        loginWindow_->ClearEdits();
    }
    wasLoggedIn_ = loggedIn;
    if (loggedIn)
        CountChanged(nullptr);
}

void TFormMain::CountChanged(TCustomers*) {
    if (!navigationPages_)
        return;
    // The navigation shows only after a login; the shared customer list is read for it then.
    const int count = customerCount_ && TAuthentication::GetInstance().IsLoggedIn() ? customerCount_() : 0;
    navigationPages_->setTabText(0, tr("Kunden (%1)").arg(count));
}

void TFormMain::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!startupStarted_) {
        startupStarted_ = true;
        QTimer::singleShot(0, this, &TFormMain::RunStartup);
    }
}

void TFormMain::RunStartup() {
    SetApplicationCaption();
    Action("ActionFileNew")->setVisible(false);
    Action("ActionFileOpen")->setVisible(false);
    Action("ActionFileSaveAs")->setVisible(false);

    // The program's entry runs the wizard before this window exists; a window started otherwise
    // meets it here.
    if (!TSettingSetup::GetInstance().IsSetupDone()) {
        if (!SetupBeforeStart(this)) {
            close();
            return;
        }
    }
    // The splash shows while an upgrade makes opening the database take a while; an ordinary
    // start is past it before it could be seen.
    const QMetaObject::Connection upgrading = connect(&TDatabase::GetInstance(), &TDatabase::UpgradeStep, this, [this] {
        if (!splash_)
            splash_ = new QSplashScreen(SplashPicture());
        if (!splash_->isVisible()) {
            splash_->show();
            QCoreApplication::processEvents();
        }
    });
    if (!TDatabase::Connect())
        OpenDatabaseSettings();
    disconnect(upgrading);
    if (splash_)
        splash_->close();
    TLanguages::GetInstance().ApplyStoredLanguage();
    // Whoever the setup wizard has just logged in is not asked again.
    TAuthentication& authentication = TAuthentication::GetInstance();
    if (!authentication.IsLoggedIn() && !authentication.AutoLogin())
        ShowLogin();
    // Menus and status bar after the login window (it is modal), also when it was cancelled.
    CreateMenus();
    statusBar()->setObjectName(QStringLiteral("StatusBar"));
    CreateDockedFrames();
    if (authentication.IsLoggedIn())
        for (const std::function<void()>& check : startupChecks_)
            check();
    CheckForUpdate();
    startupDone_ = true;
    emit StartupFinished();
}

bool TFormMain::SetupBeforeStart(QWidget* owner) {
    if (TSettingSetup::GetInstance().IsSetupDone())
        return true;
    TFormSetup wizard(owner);
    if (wizard.exec() != QDialog::Accepted)
        return false;
    // The main window's start-up sequence opens the connection; whoever the wizard logged in stays.
    TDatabase::GetInstance().Disconnect();
    return true;
}

void TFormMain::OpenDatabaseSettings() {
    // Stands in for the settings dialog's database page: the connect has said what is wrong with
    // which file; the user may make a new database where one is missing or choose another file.
    TDatabase& database = TDatabase::GetInstance();
    for (int attempt = 0; attempt < 5 && !database.IsConnected(); ++attempt) {
        const QString path = QDir::toNativeSeparators(database.GetCurrentFilename());
        if (!database.DatabaseFileExists() &&
            Prompt().Ask(tr("Unter %1 ist keine Datenbank vorhanden. Möchten Sie dort eine neue, leere Datenbank "
                            "anlegen?")
                             .arg(path)) == IPrompt::Answer::Yes) {
            if (database.CreateDatabase())
                TDatabase::Connect();
            continue;
        }
        if (Prompt().Ask(tr("Es besteht keine Verbindung zur Datenbank %1. Möchten Sie eine andere Datenbankdatei "
                            "wählen?")
                             .arg(path)) != IPrompt::Answer::Yes)
            return;
        const QString chosen = Prompt().OpenFileName(tr("Datenbank wählen"), database.DatabaseFolder(),
                                                     tr("SQLite Datenbankdateien (*.db3);;Alle Dateien (*)"));
        if (chosen.isEmpty())
            return;
        database.SetDatabaseFilename(chosen);
        TDatabase::Connect();
    }
}

void TFormMain::RegisterStartupCheck(std::function<void()> check) {
    startupChecks_.push_back(std::move(check));
}

void TFormMain::RegisterDockedFrame(const QString& pageName, std::function<QWidget*(QWidget* page)> factory) {
    dockedFrames_.insert(pageName, std::move(factory));
}

void TFormMain::CreateDockedFrames() {
    QTabWidget* pages = NavigationPages();
    for (int index = 0; index < pages->count(); ++index) {
        QWidget* page = pages->widget(index);
        const auto factory = dockedFrames_.constFind(page->objectName());
        // Made once: a second start-up sequence (after a new login) finds the page filled.
        if (factory != dockedFrames_.cend() && !page->layout())
            (*factory)(page);
    }
}

void TFormMain::CheckForUpdate() {
    if (!TSettingUpdate::GetInstance().GetUpdateOnStartup())
        return;
    TUpdate update(this);
    // An offline computer would otherwise meet a message box at every start, and a silent
    // server would hold the user's input for the full stall time.
    update.SetQuietWhenUnreachable(true);
    update.SetInformationTimeout(5000);
    connect(&update, &TUpdate::Progress, this, [this](qint64 received, qint64 total) {
        statusBar()->showMessage(total > 0 ? tr("Dateidownload: %1 %").arg(received * 100 / total)
                                           : tr("Dateidownload: %1 KB").arg(received / 1024));
    });
    const bool newer = update.CheckForUpdate();
    statusBar()->clearMessage();
    // A newer version has been dealt with; a refused or unreachable check has been reported and
    // is no "no newer version".
    if (update.Unreachable()) {
        // One short line; what exactly went wrong is in its tool tip.
        statusBar()->showMessage(tr("Nicht nach Updates gesucht: der Update-Server ist nicht erreichbar."));
        statusBar()->setToolTip(update.LastError());
        connect(
            statusBar(), &QStatusBar::messageChanged, this,
            [this](const QString& message) {
                if (message.isEmpty())
                    statusBar()->setToolTip(QString());
            },
            Qt::SingleShotConnection);
        statusTimer_->start();
        return;
    }
    if (newer || !update.LastError().isEmpty())
        return;
    statusBar()->showMessage(tr("Keine neuere Version verfügbar"));
    statusTimer_->start();
}

void TFormMain::closeEvent(QCloseEvent* event) {
    if (!CloseChildWindows()) {
        event->ignore();
        return;
    }
    Closing = true;
    TDataModuleBase::SetApplicationClosing(true);
    event->accept();
}
