#pragma once

#include "core/Registries.h"
#include "data/TDataModuleBase.h"
#include "efforts/EffortAmounts.h"

#include <QDate>
#include <functional>
#include <utility>

// What the effort lists ask of the windows, which live in a layer above them; the views set it
// once. A hook left empty does nothing.
struct EffortWindowHooks {
    // Opens a window for a new effort of the customer and invoice (each may be empty).
    std::function<void(const QString& customerId, const QString& invoiceId)> openNew;
    // Brings the open window of the effort to the front, or opens one.
    std::function<void(const QString& effortId, const QString& customerId, const QString& invoiceId)> show;
    // Closes every window showing the effort (before it is deleted).
    std::function<void(const QString& effortId)> closeAll;
    // Brings the window of the invoice to the front, or opens one ("&Rechnung anzeigen").
    std::function<void(const QString& invoiceId, const QString& customerId)> showInvoice = {};
    // The customer's invoices not yet concluded, as identifier and caption, for "Auf Rechnung
    // disponieren...".
    std::function<QList<std::pair<QString, QString>>(const QString& customerId)> openInvoices = {};
};

// A list of efforts: all of them, those of one customer, of one invoice, or the orphans, narrowed
// by a state mask, a creation date window and the activity of their customers; with the sums,
// the list's actions, and the move of efforts to another customer or invoice. The amount
// calculation of every effort record runs here, under one busy flag for the process.
class TEfforts : public TDataModuleBase,
                 public IObservationReceiverSaved<TEffort>,
                 public IObservationReceiverSaved<TEfforts>,
                 public IObservationReceiverSaved<TEffortOrphans>,
                 public IObservationReceiverSaved<TCustomer> {
    Q_OBJECT

public:
    // anyCustomer: without a bound customer, list the efforts of every customer besides the
    // orphans (else the orphans only); anyInvoice: without a bound invoice, list efforts on any
    // or no invoice (else on none). stateMask: the EFFORTSTATE_VALUE bits listed, -1 for all.
    TEfforts(QObject* owner, const QString& customerId, const QString& invoiceId, bool anyCustomer, bool anyInvoice,
             int stateMask = -1, bool doNotOpen = false);
    ~TEfforts() override;

    // The list of the whole program (every effort, every state), made on first use; new-effort
    // windows work with it.
    static TEfforts& GetInstance();
    static void SetWindowHooks(EffortWindowHooks hooks);
    static const EffortWindowHooks& WindowHooks();

    // Recalculates the amounts of the current row of any row set with the effort columns, when it
    // is edited or new; the results are written while the process-wide busy flag turns away the
    // requests their writes make.
    static AmountCalculator::Outcome CalculateAmounts(RowSet& rows, bool priceIsNet);

    QString CustomerId() const { return customerId_; }
    QString InvoiceId() const { return invoiceId_; }

    int StateMask() const { return stateMask_; }
    // Takes effect at once (the list is read again).
    void SetStateMask(int mask);
    // The date window: both bounds inclusive, a null date leaves its side open. Takes effect with
    // the next refresh.
    void SetDateBegin(const QDate& begin) { dateBegin_ = begin; }
    void SetDateEnd(const QDate& end) { dateEnd_ = end; }
    QDate DateBegin() const { return dateBegin_; }
    QDate DateEnd() const { return dateEnd_; }
    bool DateWindowOn() const { return dateWindowOn_; }
    // "&Zeitspanne eingrenzen": switches the window and reads the list again.
    void SetDateWindowOn(bool on);
    bool ShowInactive() const { return showInactive_; }
    // "Deaktivierte anzeigen": the efforts of inactive customers too; reads the list again.
    void SetShowInactive(bool show);
    // The same for a list made not to open, without opening it: its first open or stream uses it.
    void PresetShowInactive(bool show) {
        showInactive_ = show;
        inactiveToggled_ = true;
    }

    // The sums over the rows shown; none when a sum leaves Currency's range.
    std::optional<Currency> TotalGross() const;
    std::optional<Currency> TotalNet() const;
    QString TotalGrossText() const;
    QString TotalNetText() const;

    // Asks once, then deletes the efforts (the current one when none are given).
    bool DeleteEfforts(const QStringList& effortIds = {});
    // Deletes one effort, asking by its name first when confirm is set; closes its windows.
    bool DeleteEffort(const QString& effortId, bool confirm);
    // Whether the list is bound to an invoice that has its number (such a list takes no efforts).
    bool IsBoundToConcludedInvoice();
    // Asks, then takes the current effort off its open invoice; it stays with its customer.
    bool Unlink();
    // A new effort like the current one; see TEffort::CopyFrom.
    bool Duplicate();
    // Gives the efforts the target's customer and invoice together (a drop onto a customer takes
    // them off any invoice), in one transaction; asks once when the current row's customer is not
    // the target. Efforts on a concluded invoice never move, and none joins one. False with a
    // reason in *error when refused or failed (nothing is changed then); false without one when
    // the user said no.
    bool Move(const QStringList& effortIds, const QString& targetCustomerId, const QString& targetInvoiceId,
              QString* error);

    // The invoices the current effort can be put on: the open invoices of the list's customer, or
    // of the current effort's for a list without one; none while the list is empty, the current
    // effort lies on an invoice or no one tells the open invoices. Without reread the last
    // reading, if it was for the same customer and the list was not read again since (else none).
    // The action is enabled when there is one.
    QList<std::pair<QString, QString>> InvoiceChoices(bool reread = true);
    // Puts the current effort on the invoice; a refusal is shown as a warning.
    bool PutOnInvoice(const QString& invoiceId);

    // Where the grid's selected efforts come from (the view sets it); the current row otherwise.
    void SetSelection(std::function<QStringList()> selection) { selection_ = std::move(selection); }

    QAction* ActionEdit();
    QAction* ActionDuplicate();
    QAction* ActionPutOnInvoice();
    QAction* ActionUnlink();
    QAction* ActionShowInvoice();
    QAction* ActionDateWindow();
    QAction* ActionShowInactive();
    // The list's own actions, in the order of its popup menu.
    QList<QAction*> Actions();

    void Saved(TEffort*) override { RefreshData(false); }
    void Saved(TEfforts*) override { RefreshData(false); }
    void Saved(TEffortOrphans* sender) override;
    void Saved(TCustomer*) override { RefreshData(false); }

protected:
    void BeforeOpen(RowSet& rows, RowSetProvider& provider) override;
    bool BeforeApply() override;
    void AfterApply() override;
    void RecordCountHook(int count) override;
    bool event(QEvent* event) override;

private:
    std::optional<Currency> Sum(const QString& field) const;
    void CreateEffortActions();
    void Retranslate();
    void UpdateActions();
    bool IsCurrentBilled() const;
    // The customer whose open invoices the current effort may go on, empty when it may go on none.
    QString PutOnInvoiceCustomer() const;
    // Marks one effort deleted (after closing its windows); false when the row set refused.
    bool RemoveRow(const QString& effortId);
    // Writes the deletions, or brings the refused rows back.
    bool ApplyDeletes();

    QString customerId_;
    QString invoiceId_;
    bool anyCustomer_;
    bool anyInvoice_;
    int stateMask_;
    QDate dateBegin_;
    QDate dateEnd_;
    bool dateWindowOn_ = false;
    bool showInactive_ = false;
    bool inactiveToggled_ = false;
    int lastCount_ = -1;
    std::function<QStringList()> selection_;
    QList<std::pair<QString, QString>> invoiceChoices_;
    QString choicesCustomer_;
    bool choicesRead_ = false;
    bool actionsMade_ = false;
    QAction* actionEdit_ = nullptr;
    QAction* actionDuplicate_ = nullptr;
    QAction* actionPutOnInvoice_ = nullptr;
    QAction* actionUnlink_ = nullptr;
    QAction* actionShowInvoice_ = nullptr;
    QAction* actionDateWindow_ = nullptr;
    QAction* actionShowInactive_ = nullptr;
};
