#pragma once

#include "data/TDataModuleBase.h"

// One customer, opened by identifier or made new, with its printable address. Opening an existing
// customer re-attaches efforts that lie on one of its invoices but name another customer.
class TCustomer : public TDataModuleBase {
    Q_OBJECT

public:
    // An empty identifier makes a new customer named initialName (the default name when empty).
    TCustomer(QObject* owner, const QString& customerId, const QString& initialName = {});

    QString CustomerId() const { return customerId_; }
    // Posts and writes the record; tells the customer receivers on success.
    bool ExecuteSave() override;
    // A country is set and there is something to save.
    bool CanSave() const;
    // How many efforts the check on opening found on this customer's invoices under another customer.
    int RepairedCount() const { return repaired_; }

protected:
    void BeforeOpen(RowSet& rows, RowSetProvider& provider) override;

private:
    void SetDefaults();
    void Repair();
    void DataChange();

    QString customerId_;
    QString initialName_;
    bool lastHasChanges_ = false;
    int repaired_ = 0;
};
