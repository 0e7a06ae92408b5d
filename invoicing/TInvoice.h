#pragma once

#include "invoicing/Payments.h"

#include "data/TDataModuleBase.h"

#include <QDate>

class TCostcenters;
class TEfforts;
class TInvoicetax;
class TJournal;
class TSavepoint;

// One invoice, opened by identifier or made new for a customer (or none): its defaults, saving,
// conclusion with the next number of its cost centre, payment, resets of the printed and payment
// dates, moving to another customer and annulation. Every change it makes together with a journal
// entry is written in one transaction: both or neither.
class TInvoice : public TDataModuleBase {
    Q_OBJECT

public:
    // An empty invoice identifier makes a new invoice for the customer (which may be empty).
    TInvoice(QObject* owner, const QString& customerId, const QString& invoiceId);
    ~TInvoice() override;

    QString InvoiceId() const { return invoiceId_; }
    QString CustomerId() const { return customerId_; }
    bool IsConcluded();
    bool IsAnnulation();
    // The invoice number; empty for a draft.
    QString Number();

    // "Rechnung vom <heute> an <Kunde>", or "Storno/Korrektur vom ..." for an annulation.
    QString MakeDefaultInvoiceName();
    // Posts and writes the invoice; a new one gets its "CREATED" journal entry in the same
    // transaction. Tells the invoice receivers on success; a failure is shown.
    bool ExecuteSave() override;
    // Gives the invoice the next number of its cost centre for the invoice date (today when it
    // has none): counter, invoice and journal entry are written together or not at all. With ask
    // the user confirms the number first (unless that question was switched off).
    bool Conclude(bool ask = true);
    // Records a payment (today and the open amount unless given), with its journal entry; the one
    // that settles the invoice sets its payment date. Refused, with the reason shown, for a draft
    // or a paid invoice.
    bool RecordPayment(const Payments::Payment& payment = {});
    // After the invoice document of a concluded invoice was printed: the printed date becomes now,
    // the due date now plus the payment term, the invoice is saved and the journal entry written.
    // Any other document, and a draft, changes nothing.
    void RecordPrinted(const QString& masterId);
    // "Zurücksetzen" of the printed or the payment date: takes effect with the next save.
    void ResetDatePrinted();
    void ResetDatePayment();
    // Gives the invoice and all its efforts to another customer. Asks unless moveWithoutAsking is
    // set or the invoice has no customer; a confirmed move sets it, so a caller moving several
    // invoices asks until the first was confirmed. False when declined or already there.
    bool MoveToCustomer(const QString& customerId, bool& moveWithoutAsking);
    // The effort period follows the invoice date.
    // Chooses the tax treatment by its name (TaxTreatment::Name); an empty name lets it follow
    // from the company and the customer. The older flags follow, for files read by older versions.
    void SetTaxTreatment(const QString& name);
    void SetEffortPeriodFromDate();
    // Cancels the concluded invoice by a new draft invoice of negated efforts; the identifier of
    // that annulation, empty when declined or failed.
    QString Annulate(bool ask = true);

    TEfforts& Efforts();
    TJournal& Journal();
    TInvoicetax& Tax();
    TCostcenters& Costcenters();

protected:
    void BeforeOpen(RowSet& rows, RowSetProvider& provider) override;

private:
    void SetDefaults();
    void DataChange(int field);
    // Saves with a journal entry; readBack false leaves reading the record again to the caller,
    // which still writes in the same transaction.
    bool SaveWithJournal(const QString& kind, const QString& note, bool readBack = true);
    // Reads the saved record and its journal again and tells whoever watches invoices.
    void ReadBack();
    bool Fail(const QString& text);
    // Another process did it first: the work is undone, the record read again and the text shown.
    bool Outrun(TSavepoint& savepoint, const QString& text);

    QString customerId_;
    QString defaultName_; // the name the program gave a new invoice, while the user keeps it
    QString invoiceId_;
    TEfforts* efforts_ = nullptr;
    TJournal* journal_ = nullptr;
    TInvoicetax* tax_ = nullptr;
    TCostcenters* costcenters_ = nullptr;
};
