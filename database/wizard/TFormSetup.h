#pragma once

#include "core/Observers.h"
#include "database/wizard/TFrameTemplateSetup.h"

#include <QDialog>
#include <QPointer>

class QAction;
class QLabel;
class QPushButton;
class QStackedWidget;
class QTreeWidget;
class QTreeWidgetItem;

// The setup wizard of the first start: language, database, country and tax rates, first
// administrator, taxation type, company, bank account and the closing page. Every finished step
// is recorded in "SetupProgress", so a wizard left half-way opens again with its done steps
// marked and reachable through the tree; "Fertigstellen" records the completion time.
class TFormSetup : public QDialog, public IConnectionObserver {
    Q_OBJECT

public:
    enum Page { Language, Database, Country, Authentication, Taxationtype, Company, Account, Finished, PageCount };

    explicit TFormSetup(QWidget* owner = nullptr);
    ~TFormSetup() override;

    // The bit of "SetupProgress" a page's step sets (none for the closing page).
    static int StepBit(int page);
    static bool IsStepDone(int page);

    int ActivePage() const { return active_; }
    TFrameTemplateSetup* Frame() const { return frame_; }
    QTreeWidget* Tree() const { return tree_; }
    QAction* ActionProceed() const { return proceed_; }
    QAction* ActionRecede() const { return recede_; }
    QAction* ActionCancel() const { return cancel_; }
    QAction* ActionToggleConnection() const { return toggleConnection_; }

    void AfterConnect() override;
    void AfterDisconnect() override;

    // Closing asks first while the account step is not done.
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void GoToPage(int page);
    TFrameTemplateSetup* MakeFrame(int page);
    void Proceed();
    void Recede();
    void Cancel();
    void ToggleConnection();
    void NodeChanged(QTreeWidgetItem* current, QTreeWidgetItem* previous);
    // The tree icons, "Weiter" and "Zurück" for the active page.
    void Refresh();
    void RefreshTreeIcons();
    void RefreshStatus();
    bool AskCancellation();
    void Retranslate();

    QTreeWidget* tree_;
    QLabel* heading_;
    QStackedWidget* pages_;
    QPushButton* buttonRecede_;
    QPushButton* buttonProceed_;
    QPushButton* buttonCancel_;
    QLabel* statusIcon_;
    QLabel* statusText_;
    QAction* proceed_;
    QAction* recede_;
    QAction* cancel_;
    QAction* toggleConnection_;
    QPointer<TFrameTemplateSetup> frame_;
    int active_ = -1;
    bool shown_ = false;
    bool closing_ = false;
};
