#pragma once

#include "core/Registries.h"

#include <QHash>
#include <QMainWindow>
#include <functional>
#include <vector>

class QAction;
class QDockWidget;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QSplashScreen;
class QTabWidget;
class QTimer;
class QToolBar;
class TChildFormBase;
class TFormAuthentication;

// The main window: menus, tool bar, the navigation pane with the customer and effort-template
// pages, the status bar, and the child windows of every view. Its first show runs the start-up
// sequence: settings, database, language, login, views.
class TFormMain : public QMainWindow,
                  public IAuthenticationObserver,
                  public IObservationReceiverCountChanged<TCustomers> {
    Q_OBJECT

public:
    explicit TFormMain(QWidget* parent = nullptr);
    ~TFormMain() override;

    // The application's main window, while one exists.
    static TFormMain* Instance();
    // A first start (or a setup left half-way) meets the setup wizard before the main window is
    // built; true when the setup is done, false when the user left the wizard.
    static bool SetupBeforeStart(QWidget* owner = nullptr);

    void SetApplicationCaption();
    // Editing windows report their modified state; ignored while the window closes.
    void SetFileSaveEnabled(bool enabled);
    // Enables or disables every plain action but "ActionAuthenticate"; the clipboard, window and
    // file actions of the platform stay as they are.
    void EnableActions(bool enabled);
    void CloseAllChildren();
    // Closes the child windows in the order they were opened, each asking to save its changes;
    // false, with the rest left open, when one stays open.
    bool CloseChildWindows();
    void RefreshOpenInvoiceWindows();

    // Shows a child window inside the main window.
    QMdiSubWindow* AddChild(TChildFormBase* child);
    QList<TChildFormBase*> Children() const;
    // The factory of the child window a "show" action opens (a new window every time).
    void RegisterView(const QString& actionName, std::function<TChildFormBase*()> factory);
    // The frame that fills a navigation page ("TabSheetCustomers", ...), made once the user is in.
    void RegisterDockedFrame(const QString& pageName, std::function<QWidget*(QWidget* page)> factory);
    // What the start-up sequence does once the user is in (the due recurring invoices), in order.
    void RegisterStartupCheck(std::function<void()> check);
    // The number of customers shown on the "Kunden" page.
    void SetCustomerCounter(std::function<int()> counter) { customerCount_ = std::move(counter); }

    QAction* Action(const QString& name) const;
    QMdiArea* MdiArea() const { return mdiArea_; }
    TFormAuthentication* LoginWindow() const { return loginWindow_; }
    // The navigation's pages, made with the first login (or when first asked for).
    QTabWidget* NavigationPages();
    bool IsClosing() const { return Closing; }
    // Whether the start-up sequence has run.
    bool StartupDone() const { return startupDone_; }

    void AuthenticationChanged() override;
    void CountChanged(TCustomers* sender) override;

signals:
    void StartupFinished();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void CreateActions();
    void CreateMenus();
    void CreateToolBar();
    void CreateNavigationPane();
    void RetranslateNavigation();
    void RetranslateMenus();
    void Retranslate();
    void RunStartup();
    // Steps of the start-up sequence that later parts of the program take over.
    void OpenDatabaseSettings();
    void CreateDockedFrames();
    void CheckForUpdate();

    void ShowView(const QString& actionName);
    static bool IsViewAction(const QString& name);
    void UpdateViewHints();
    void ShowLogin();
    void ShowAbout();
    void ClipboardAction(const char* method);
    void TileChildren(Qt::Orientation orientation);

    bool Closing = false;
    bool startupDone_ = false;
    bool startupStarted_ = false;
    bool wasLoggedIn_ = false; // a failed login of nobody logged in is no log-out
    bool actionsEnabled_ = false;
    QMdiArea* mdiArea_;
    QDockWidget* navigation_ = nullptr;
    QTabWidget* navigationPages_ = nullptr;
    QToolBar* toolBar_ = nullptr;
    QHash<QString, QAction*> actions_;
    QHash<QString, QMenu*> menus_;
    QHash<QString, std::function<TChildFormBase*()>> views_;
    QHash<QString, std::function<QWidget*(QWidget*)>> dockedFrames_;
    std::vector<std::function<void()>> startupChecks_;
    std::function<int()> customerCount_;
    TFormAuthentication* loginWindow_;
    QSplashScreen* splash_ = nullptr; // made when an upgrade takes its time
    QTimer* statusTimer_;
};
