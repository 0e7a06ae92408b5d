#pragma once

#include "invoicing/InvoiceDocument.h"

#include <QString>

class TInvoice;
class TPrintout;

// The one place that reads an invoice's rows (the invoice, its efforts, customer, company, bank
// account, print master, layout settings and labels) into an InvoiceDocument. Every output of a
// concluded invoice reads its frozen document instead (FrozenDocuments::Of).
namespace DocumentBuilder {

// The document of the invoice as it would be issued now, with the texts of the print master
// (empty: the invoice's own, INVOICE or ANNULATION). With printout, its header and footer as
// they stand, saved or not. False with a German message when the invoice has no customer, an
// unknown master or a total out of range.
bool Build(TInvoice& invoice, const QString& masterId, InvoiceDocument* document, QString* error,
           TPrintout* printout = nullptr);

// The document of an offer as it would be issued now: its lines, its customer and the company of
// its cost centre, the offer master's caption and texts (the offer's own header and footer where
// it has them), its date and validity. False with a German message when the offer or its customer
// is missing or a total is out of range.
bool BuildOffer(const QString& offerId, InvoiceDocument* document, QString* error);

// The print master of the invoice document itself: ANNULATION for an annulation, else INVOICE.
QString OwnMaster(TInvoice& invoice);

// The master part of a document for another master of the same invoice (a reminder, an offer),
// read as it stands now; with printout its unsaved texts.
bool ReadMaster(TInvoice& invoice, const QString& masterId, InvoiceDocument::Master* master, QString* error,
                TPrintout* printout = nullptr);

// What the document is when printed with the master: an offer, a reminder of its level dated
// today, else the invoice or, for an annulation, the credit note.
void SetKind(InvoiceDocument* document, const QString& masterId, bool annulation);

// The tax treatment of the invoice: the one chosen for it, else what its flags said (older
// invoices), else the one that follows from the company and the document's buyer and lines.
InvoiceDocument::Taxation TaxationOf(TInvoice& invoice, const InvoiceDocument& document);

// Empty when the document may be issued, else a German message on what is wrong: a service
// period that names no date, a Leitweg-ID with wrong check digits, a tax treatment whose
// requirements are missing.
QString IssueProblem(const InvoiceDocument& document);

// The UN/ECE Recommendation 20 code of a unit code of SYSTEM_UNIT (HOURS: HUR, PIECES: H87, …);
// a unit without a code of its own, and no unit, count as one (C62).
QString UnitCodeOf(const QString& unitCode);

// The effort period is free text; only a date or two dates ("01.03.2024 - 31.03.2024") can
// become the delivery date or period, else the invoice date stands in. *to stays invalid for a
// single date.
void DeliveryDates(const QString& period, const QDate& invoiceDate, QDate* from, QDate* to);

} // namespace DocumentBuilder
