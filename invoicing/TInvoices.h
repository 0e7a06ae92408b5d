#pragma once

#include "core/Registries.h"
#include "data/TDataModuleBase.h"
#include "invoicing/Payments.h"

#include <QDate>
#include <QStringList>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class TInvoicestates;

// A file format the invoice windows offer for export, as the program's format registry lists it:
// its name and its caption and tool tip as source texts of the translation context.
struct ExportFormat {
    QString name;
    const char* context;
    const char* caption;
    const char* toolTip;
};

// What the invoice lists ask of the windows, which live in a layer above them; the views set it
// once. A hook left empty does nothing.
struct InvoiceWindowHooks {
    // Opens a window for a new invoice of the customer (which may be empty).
    std::function<void(const QString& customerId)> openNew;
    // Brings the open window of the invoice to the front, or opens one.
    std::function<void(const QString& invoiceId, const QString& customerId)> show;
    // Closes every window showing the invoice (before it is deleted).
    std::function<void(const QString& invoiceId)> closeAll;
    // The electronic invoices offered in the export menu.
    std::vector<ExportFormat> eInvoiceFormats;
    // Asks where to and writes the invoice in the format of that name.
    std::function<void(const QString& invoiceId, const QString& format)> exportEInvoice;
    // Asks for a payment of the invoice (date, amount, method, ...); false when cancelled. Left
    // empty, the open amount is recorded for today.
    std::function<bool(const QString& invoiceId, Payments::Payment* payment)> askPayment;
};

// A list of invoices: all of them or those of one customer, with their derived state, effort
// count and totals, narrowed by a state filter, a creation date window and the activity of their
// customers; deletion of drafts.
class TInvoices : public TDataModuleBase,
                  public IObservationReceiverSaved<TInvoices>,
                  public IObservationReceiverSaved<TInvoice>,
                  public IObservationReceiverSaved<TEffort>,
                  public IObservationReceiverSaved<TEffortOrphans>,
                  public IObservationReceiverSaved<TEfforts> {
    Q_OBJECT

public:
    // An empty customer lists the invoices of every customer and those without one.
    explicit TInvoices(QObject* owner, const QString& customerId = QString(), bool doNotOpen = false);
    ~TInvoices() override;

    static void SetWindowHooks(InvoiceWindowHooks hooks);
    static const InvoiceWindowHooks& WindowHooks();

    QString CustomerId() const { return customerId_; }

    // One checkable action per state (all checked at first); a customer's list has none for
    // "Empfängerlos". Toggling one reads the list again. Made only in a program with windows.
    QList<QAction*> StateFilterActions() const;
    // The bitwise OR of the states listed (-1 for all).
    int StateMask() const { return stateMask_; }
    // Lists the states of the mask (checking their actions) and reads the list again.
    void SetStateMask(int mask);
    // Only the states of invoices not yet concluded ("Empfängerlos", "Neu", "Abschließbar").
    void SelectOpenStates();
    // The date window on creation dates, both days inclusive; a null date leaves its side open.
    // Takes effect with the next ApplyFilter.
    void SetUseDates(bool use) { useDates_ = use; }
    void SetDateBegin(const QDate& begin) { dateBegin_ = begin; }
    void SetDateEnd(const QDate& end) { dateEnd_ = end; }
    // The invoices of inactive customers too ("Deaktivierte anzeigen").
    void SetShowInactive(bool show) { showInactive_ = show; }
    bool ShowInactive() const { return showInactive_; }
    // Reads the list again with the filter as it stands.
    void ApplyFilter();
    // The open invoices of the customer (those SelectOpenStates lists, of an inactive customer
    // too) as identifier and "<creation date> <name>", for the lists that put efforts on them.
    static QList<std::pair<QString, QString>> OpenInvoicesOf(const QString& customerId);

    // Gives the invoices, in the order given, and their efforts to the customer. The user is asked
    // until one move was confirmed; a move that fails or is declined leaves the others alone, and
    // the names of the invoices not moved are shown afterwards. True when every invoice moved.
    bool MoveInvoicesToCustomer(const QStringList& invoiceIds, const QString& customerId);

    // Deletes the current invoice when it has no number, asking by its name when ask is set.
    // An annulation that goes frees the invoice it annulled; the invoice's efforts stay with
    // their customer, on no invoice.
    bool DeleteInvoice(bool ask);

    // The list's actions besides add and delete, made where windows exist; their enabling follows
    // the current row.
    QAction* ActionEdit();
    QAction* ActionPrint();
    QAction* ActionConclude();
    QAction* ActionPayment();
    QAction* ActionAnnulate();
    QAction* ActionShowInactive();
    QAction* ActionDateWindow();

    void Saved(TInvoices*) override { ApplyFilter(); }
    void Saved(TInvoice*) override { ApplyFilter(); }
    void Saved(TEffort*) override { ApplyFilter(); }
    void Saved(TEffortOrphans*) override { ApplyFilter(); }
    void Saved(TEfforts* sender) override;

protected:
    void BeforeOpen(RowSet& rows, RowSetProvider& provider) override;
    bool event(QEvent* event) override;

private:
    void CreateInvoiceActions();
    void UpdateActions();
    void Retranslate();
    // The record of the current row, for the actions that work on one invoice.
    std::unique_ptr<TInvoice> CurrentInvoice();

    QString customerId_;
    TInvoicestates* states_;
    bool useDates_ = false;
    QDate dateBegin_;
    QDate dateEnd_;
    bool showInactive_ = false;
    int stateMask_ = -1;
    QAction* actionEdit_ = nullptr;
    QAction* actionPrint_ = nullptr;
    QAction* actionConclude_ = nullptr;
    QAction* actionPayment_ = nullptr;
    QAction* actionAnnulate_ = nullptr;
    QAction* actionShowInactive_ = nullptr;
    QAction* actionDateWindow_ = nullptr;
};
