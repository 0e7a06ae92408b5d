#pragma once

#include "data/TDataModuleBase.h"

// The efforts of one invoice grouped by tax rate: per rate the tax each effort's calculation type
// selects, the net amount taxed and the number of efforts. Read-only; amounts keep all four
// decimals of the efforts, the printout rounds them for display.
class TInvoicetax : public TDataModuleBase {
    Q_OBJECT

public:
    // An empty customer counts the efforts of every customer on the invoice.
    TInvoicetax(QObject* owner, const QString& invoiceId, const QString& customerId);

    void SetInvoice(const QString& invoiceId, const QString& customerId);

protected:
    void BeforeOpen(RowSet& rows, RowSetProvider& provider) override;

private:
    QString invoiceId_;
    QString customerId_;
};
