#pragma once

#include "mail/Mailer.h"

#include <QStringList>

struct InvoiceDocument;
class TInvoice;

// Invoices, annulations and reminders as mails: the document (a concluded invoice's frozen one) in
// the format the customer prefers, subject and text from the kind's template.
namespace InvoiceMail {

// How the invoice travels: a PDF, a ZUGFeRD PDF (PDF/A-3 carrying the CII) or XRechnung XML.
enum class Format { Pdf, Zugferd, XRechnungCii, XRechnungUbl };
// pdf, zugferd, xrechnung-cii, xrechnung-ubl (as DATA_CUSTOMER.CUSTOMER_EINVOICE_FORMAT stores them).
QString FormatName(Format format);
QStringList FormatNames();
// One of FormatNames in any case; false for any other text.
bool ParseFormat(const QString& text, Format* format);
// "PDF", "ZUGFeRD-PDF" …, for choices.
QString FormatCaption(Format format);

// The customer's address and format for invoices: the e-invoice address, else the e-mail address;
// the preferred format, else PDF.
struct Preference {
    QString address;
    Format format = Format::Pdf;
};
Preference PreferenceOf(const QString& customerId);
// The same for the invoice's customer.
Preference PreferenceOfInvoice(const QString& invoiceId);

// The placeholders of a document: its number, issue date, amount (a reminder's: what is owed),
// due date and the buyer's name.
Mail::Placeholders PlaceholdersOf(const InvoiceDocument& document);

// The mail of a concluded invoice (or annulation) in the format, to the customer's address: the
// attachment from the frozen document, subject and text from the template. False with the reason
// (a draft, an e-invoice field missing).
bool Compose(TInvoice& invoice, Format format, Mail::Outgoing* mail, QString* error);
// The mail of a recorded reminder of the level (1 to 3), its letter as PDF.
bool ComposeReminder(TInvoice& invoice, int level, Mail::Outgoing* mail, QString* error);

} // namespace InvoiceMail
