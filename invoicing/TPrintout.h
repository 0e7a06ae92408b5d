#pragma once

#include "data/TDataModuleBase.h"

class QAction;

// The header and footer texts one invoice carries per print master, each row joined with its
// invoice and its master. Opened for one master, or for every master when the master identifier
// is empty. Opening an invoice that has no printouts yet gives it one per master, with the
// master's texts.
class TPrintout : public TDataModuleBase {
    Q_OBJECT

public:
    TPrintout(QObject* owner, const QString& masterId, const QString& invoiceId);

    const QString& MasterId() const { return masterId_; }
    const QString& InvoiceId() const { return invoiceId_; }
    bool IsInvoiceMaster() const;
    // The invoice master of an invoice that has its number.
    bool IsConcludedInvoiceMaster();

    // "Text &löschen" and "Standard &übernehmen" of the header and the footer.
    QAction* ActionHeaderClear();
    QAction* ActionFooterClear();
    QAction* ActionHeaderApplyStandard();
    QAction* ActionFooterApplyStandard();

    // The master's caption with the invoice number, or "Entwurf" while the invoice has none.
    static QString Caption(const QString& masterCaption, const QString& invoiceNumber);

protected:
    void BeforeOpen(RowSet& rows, RowSetProvider& provider) override;
    bool event(QEvent* event) override;

private:
    void NameActions();
    // Gives the invoice its printouts when it has none.
    void CreateMissingRows();
    void SetText(const QString& field, const QString& text);
    void UpdateActions();

    QString masterId_;
    QString invoiceId_;
    bool creating_ = false;
    QAction* headerClear_ = nullptr;
    QAction* footerClear_ = nullptr;
    QAction* headerStandard_ = nullptr;
    QAction* footerStandard_ = nullptr;
};
