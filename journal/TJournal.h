#pragma once

#include "data/TDataModuleBase.h"

class TJournaltype;
struct sqlite3;

// The history of invoices: the entries of one invoice, of one customer's invoices, or of all
// (an empty id binds nothing), newest first. Entries are only ever appended.
class TJournal : public TDataModuleBase {
    Q_OBJECT

public:
    TJournal(QObject* owner, QString invoiceId, QString customerId);

    const QString& InvoiceId() const { return invoiceId_; }
    const QString& CustomerId() const { return customerId_; }

    // Appends an entry of the kind (group code, kind code) with a note, saves it and reads the
    // list again. False, with a message, when the kind is unknown or the entry was not saved.
    bool AddEntry(const QString& groupCode, const QString& kindCode, const QString& note);

    // Writes one entry of the kind (group code, kind code) for the invoice (none when empty) with a
    // single bound INSERT, inside whatever transaction the connection has open; no list is read.
    // The new entry's identifier goes to *entryId. False, with a message, when the kind is unknown
    // or the row was not written.
    static bool WriteEntry(sqlite3* db, const QString& invoiceId, const QString& groupCode, const QString& kindCode,
                           const QString& note, QString* entryId = nullptr);

    // The kinds of entries, made on first use.
    TJournaltype& Journaltypes();

protected:
    void BeforeOpen(RowSet& rows, RowSetProvider& provider) override;

private:
    void SetDefaults();
    void Calculate(const RowRef& row, CalcValues& calculated) const;

    QString invoiceId_;
    QString customerId_;
    TJournaltype* journaltypes_ = nullptr;
    bool constructed_ = false;
};
