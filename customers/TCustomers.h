#pragma once

#include "core/Registries.h"
#include "data/TDataModuleBase.h"
#include "data/WordSearch.h"

#include <QHash>
#include <functional>
#include <memory>
#include <optional>

class QActionGroup;

// What the customer list asks of the windows, which live in a layer above it; the views set it
// once. A hook left empty does nothing.
struct CustomerWindowHooks {
    // Opens a window for a new customer, named initialName (the default name when empty).
    std::function<void(const QString& initialName)> openNew;
    // Brings the open window of the customer to the front, or opens one.
    std::function<void(const QString& customerId)> show;
    // Closes every window showing the customer (before it is deleted).
    std::function<void(const QString& customerId)> closeAll;
    // The text-file importer, modal.
    std::function<void()> openImporter;
    // Opens a window for a new invoice of the customer ("&Rechnung hinzufügen").
    std::function<void(const QString& customerId)> addInvoice = {};
    // Opens a window for a new effort of the customer ("&Leistung hinzufügen").
    std::function<void(const QString& customerId)> addEffort = {};
};

// All customers, filtered by activity, with the actions of the customer list, a word search over
// the loaded rows and a cache of customer names. One list is shared by the whole program (the
// lookups of the effort and invoice windows, default names, name look-ups); views make their own.
class TCustomers : public TDataModuleBase,
                   public IObservationReceiverSaved<TCustomer>,
                   public IObservationReceiverSaved<TEffort>,
                   public IObservationReceiverSaved<TEfforts>,
                   public IObservationReceiverSaved<TInvoice>,
                   public IObservationReceiverSaved<TInvoices> {
    Q_OBJECT

public:
    enum FilterMode { ShowAll = 0, ShowActive = 1, ShowInactive = 2 };

    explicit TCustomers(QObject* owner = nullptr, bool doNotOpen = false);
    ~TCustomers() override;

    // The shared list, made on first use.
    static TCustomers& GetInstance();
    static void SetWindowHooks(CustomerWindowHooks hooks);
    static const CustomerWindowHooks& WindowHooks();

    FilterMode GetFilterMode() const { return filterMode_; }
    void SetFilterMode(int mode);

    // The cached name, or "unknown customer".
    QString NameOf(const QString& customerId) const;
    // The name for a new customer: "Neuer Kunde", then "Neuer Kunde (1)", ... as the shared list,
    // loaded and filtered as it is, does not hold it yet.
    static QString DefaultName();

    bool CanDelete() const;
    bool IsActive() const;
    // Asks, closes the customer's windows and deletes the current customer. Refused with a message
    // while an effort or an invoice in the database refers to it.
    bool DeleteCurrentCustomer();
    // Deletes a customer without asking; false with a reason when efforts or invoices refer to it.
    bool DeleteCustomer(const QString& customerId, QString* error);
    // Flips the current customer between active and inactive and saves.
    bool ToggleActivity();
    bool ExecuteSave() override;

    // Narrows the loaded rows to those holding every word of the text (empty: all loaded rows).
    void ApplySearchText(const QString& text);
    QString SearchText() const { return searchText_; }
    // Switches the search on or off; the search text stays set.
    void SetSearchEnabled(bool enabled);
    bool SearchEnabled() const { return searchEnabled_; }

    QAction* ActionEdit();
    QAction* ActionAddInvoice();
    QAction* ActionAddEffort();
    QAction* ActionImport();
    QAction* ActionShowInactive();
    QAction* ActionShowActive();
    QAction* ActionShowAll();
    QAction* ActionToggleActivity();
    // The list's own actions, in the order of its popup menu.
    QList<QAction*> Actions();

    void Saved(TCustomer* sender) override;
    void Saved(TEffort*) override { RefreshData(false); }
    void Saved(TEfforts*) override { RefreshData(false); }
    void Saved(TInvoice*) override { RefreshData(false); }
    void Saved(TInvoices*) override { RefreshData(false); }

protected:
    void BeforeOpen(RowSet& rows, RowSetProvider& provider) override;
    void RecordCountHook(int count) override;

private:
    void CreateCustomerActions();
    void Retranslate();
    void UpdateActions();
    void FillNameCache();
    void ApplyFilter();
    bool event(QEvent* event) override;

    FilterMode filterMode_ = ShowActive;
    int lastCount_ = -1;
    QHash<QString, QString> names_;
    quint64 namesVersion_ = 0;
    std::optional<WordSearch> search_; // made once the fields are declared
    QString searchText_;
    bool searchEnabled_ = true;
    bool actionsMade_ = false;
    QAction* actionEdit_ = nullptr;
    QAction* actionAddInvoice_ = nullptr;
    QAction* actionAddEffort_ = nullptr;
    QAction* actionImport_ = nullptr;
    QAction* actionShowInactive_ = nullptr;
    QAction* actionShowActive_ = nullptr;
    QAction* actionShowAll_ = nullptr;
    QAction* actionToggleActivity_ = nullptr;
    QActionGroup* filterGroup_ = nullptr;
};
