#pragma once

#include "core/Observers.h"
#include "gui/TFrameTemplateSetting.h"

#include <QDialog>
#include <QList>
#include <QPointer>
#include <functional>

class QAction;
class QLabel;
class QStackedWidget;
class QTreeWidget;
class QTreeWidgetItem;

// The settings dialog: a tree of pages on the left, the chosen page under its heading on the
// right. Pages are built when shown and freed when left; without a database connection only the
// database page can be chosen. The shortcuts of the shown page's actions work in the dialog.
class TFormSetting : public QDialog, public IConnectionObserver {
    Q_OBJECT

public:
    enum Page {
        Database,
        Company,
        Costcenter,
        Account,
        Taxrates,
        Unit,
        Country,
        Currency,
        Application,
        Taxationtype,
        User,
        Effortstate,
        Invoicestate,
        InvoiceLayout,
        Master,
        Update,
        Language,
        Journaltype,
        Dunning,
        Accounting,
        Mail,
        PageCount
    };
    using PageFactory = std::function<TFrameTemplateSettingBase*(QWidget* parent)>;

    explicit TFormSetting(QWidget* owner = nullptr);
    ~TFormSetting() override;

    // The page shown for a node; a node without a factory shows "not available yet".
    static void RegisterPage(Page page, PageFactory factory);
    void ShowPage(Page page);
    int CurrentPage() const { return currentIndex_; }
    TFrameTemplateSettingBase* CurrentFrame() const { return frame_; }
    QTreeWidget* Tree() const { return tree_; }

    void AfterConnect() override;
    void BeforeDisconnect() override;

protected:
    void keyReleaseEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void EnableNodes(bool connected);
    void NodeChanged(QTreeWidgetItem* current, QTreeWidgetItem* previous);
    void MergeActions(const QList<QAction*>& actions);
    void Retranslate();

    QTreeWidget* tree_;
    QLabel* heading_;
    QStackedWidget* pages_;
    int currentIndex_ = -1;
    QPointer<TFrameTemplateSettingBase> frame_;
    QList<QAction*> proxies_;
};
