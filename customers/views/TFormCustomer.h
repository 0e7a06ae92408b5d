#pragma once

#include "core/Registries.h"
#include "gui/TChildFormBase.h"

#include <QList>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QTabWidget;
class QToolButton;
class TCustomer;
class TFieldBinder;
class TFrameEfforts;
class TFrameInvoices;

// One customer in a child window: its master data, its journal, and the pages its efforts,
// invoices and envelopes will fill. A new customer gets its identifier at once, so every page
// refers to it before the first save.
class TFormCustomer : public TChildFormBase, public IObservationReceiverRestated<TCustomer> {
    Q_OBJECT

public:
    enum Page { PageMasterData, PageEffortsInvoices, PagePrint, PageJournal };

    // An empty identifier makes a new customer named initialName (the default name when empty).
    TFormCustomer(const QString& customerId, const QString& initialName, QWidget* parent = nullptr);
    ~TFormCustomer() override;

    // The window, or null when the customer could not be opened (the user has been told why).
    static TFormCustomer* Open(const QString& customerId, const QString& initialName);

    TCustomer& Customer() const { return *customer_; }
    QString CustomerId() const;
    QTabWidget* Tabs() const { return tabs_; }
    // The customer's effort list, made when its page is first shown.
    TFrameEfforts* Efforts() const { return efforts_; }
    // The customer's invoice list, made with the effort list.
    TFrameInvoices* Invoices() const { return invoices_; }
    QAction* ActionDelete() const { return actionDelete_; }
    QAction* ActionDeleteAsking() const { return actionDeleteAsking_; }
    QAction* ActionSave() const { return actionSave_; }
    QAction* ActionAdd() const { return actionAdd_; }

    void Save() override;
    void AddNew() override;
    void ModifiedChanged(bool) override {}
    void Restated(TCustomer* sender) override;
    // Closes without the question to save: the customer is going away.
    void CloseWithoutQuestion();
    QSize sizeHint() const override { return {960, 680}; }

protected:
    void QueryClose(bool& canClose) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateMasterData(QWidget* page);
    void PageShown(int index);
    // Alt+Del (asking false) and Ctrl+Del on the current row of the focused list.
    void DeleteInFocusedList(bool asking);
    void AskDefaultCountry();
    void UpdateCaption();
    void Retranslate();

    TCustomer* customer_;
    TFieldBinder* binder_ = nullptr;
    QTabWidget* tabs_;
    QWidget* journalPage_ = nullptr;
    TFrameEfforts* efforts_ = nullptr;
    TFrameInvoices* invoices_ = nullptr;
    QList<QLabel*> captions_;
    QList<QLabel*> placeholders_;
    QLineEdit* acronym_ = nullptr;
    QComboBox* country_ = nullptr;
    QToolButton* defaultCountry_ = nullptr;
    QComboBox* costcenter_ = nullptr;
    QLabel* customerId_;
    QAction* actionSave_;
    QAction* actionAdd_;
    QAction* actionDelete_;
    QAction* actionDeleteAsking_;
    bool closeWithoutQuestion_ = false;
};
