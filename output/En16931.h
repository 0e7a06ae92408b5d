#pragma once

#include "invoicing/InvoiceDocument.h"
#include "output/InvoiceFacts.h"

#include <QDate>
#include <QString>
#include <vector>

class TInvoice;

// An issued invoice document in the terms of the European e-invoice standard EN 16931 (the
// business terms BT-n and groups BG-n), written out by the syntaxes in XRechnung.h. Amounts are
// ten-thousandths; those the standard carries with two decimals are already whole cents.
namespace En16931 {

using Category = InvoiceDocument::Category;
using InvoiceDocuments::CategoryCode;

struct Party {
    QString name, street, addition, zip, city, country; // BT-27/44, BT-35/50, BT-36/51, BT-38/53, BT-37/52, BT-40/55
    QString identifier;                                 // BT-29 / BT-46
    QString legalId;                                    // BT-30 (register number)
    QString vatId;                                      // BT-31 / BT-48
    QString taxNumber;                                  // BT-32
    QString endpoint;                                   // BT-34 / BT-49, an e-mail address (scheme EM)
    QString contactName, contactPhone, contactEmail;    // BG-6 / BG-9
};

struct Line {
    QString id, name, description;
    qint64 quantity = 0; // BT-129, four places
    QString unitCode;    // BT-130
    qint64 price = 0;    // BT-146, never negative
    qint64 net = 0;      // BT-131, cents
    Category category = Category::Standard;
    qint64 rate = 0; // BT-152
};

struct VatBreakdown {
    Category category = Category::Standard;
    qint64 rate = 0;
    qint64 taxable = 0, tax = 0; // BT-116, BT-117
    QString exemptionReason;     // BT-120
    QString exemptionCode;       // BT-121
};

struct Invoice {
    QString number;               // BT-1
    QDate issueDate;              // BT-2
    bool creditNote = false;      // BT-3: 381, else 380
    QString currency;             // BT-5
    QString buyerReference;       // BT-10
    QString orderReference;       // BT-13
    QString precedingNumber;      // BT-25
    QDate precedingDate;          // BT-26
    QDate deliveryDate;           // BT-72 (when there is no period)
    QDate periodStart, periodEnd; // BG-14
    bool deliverToBuyer = false;  // BG-13/BG-15 with BT-80: the buyer's address, for an intra-community delivery
    Party seller, buyer;
    std::vector<Line> lines;
    std::vector<VatBreakdown> vat;
    qint64 lineTotal = 0;           // BT-106
    qint64 taxExclusive = 0;        // BT-109
    qint64 taxTotal = 0;            // BT-110
    qint64 taxInclusive = 0;        // BT-112
    qint64 rounding = 0;            // BT-114
    qint64 payable = 0;             // BT-115
    QString paymentMeans;           // BT-81: 58 SEPA credit transfer; 1 for a credit note (not defined)
    QString remittance;             // BT-83
    QString iban, bic, accountName; // BT-84, BT-86, BT-85
    QString paymentTerms;           // BT-20
    QDate dueDate;                  // BT-9
    QString note;                   // BT-22
};

// The issued document (an annulation as a credit note naming the invoice it cancels), with the
// document's own totals. False, with a German message naming the missing field and where to fill
// it in, when the document has no number or lacks what the rules of the format demand; with
// xrechnung the stricter German rules apply (seller contact, buyer e-mail address).
bool Map(const InvoiceDocument& document, bool xrechnung, Invoice* out, QString* error);
// The same for the invoice's frozen document.
bool Map(TInvoice& invoice, bool xrechnung, Invoice* out, QString* error);

} // namespace En16931
