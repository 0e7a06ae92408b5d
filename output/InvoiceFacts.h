#pragma once

#include <QString>
#include <functional>

// What the electronic invoices (ebInterface, XRechnung, ZUGFeRD) share: amounts as decimal text,
// writing the file and asking where to.
namespace InvoiceFacts {

// Decimal text of ten-thousandths with the given places (2 or 4), halves away from zero, as the
// documents' own InvoiceDocuments::Decimal.
QString Decimal(qint64 tenThousandths, int places);
// A unit price keeps its four places only where it needs them.
QString Price(qint64 tenThousandths);

// A refusal of an issued invoice's document: what it lacks stays missing, so *error also says how
// the invoice is issued anew. Returns false.
bool RefuseIssued(const QString& number, QString* error);

// Writes a document whole or not at all; false with the reason when the file cannot be written.
bool WriteDocument(const QString& fileName, const QByteArray& document, QString* error);

// "E-Rechnung exportieren": ready refuses (a draft, a missing field) before the user is asked where
// to; write then writes the file. A refusal or failure is shown. False when no file was written.
bool ExportAsked(const std::function<bool(QString* error)>& ready, const QString& caption, const QString& proposal,
                 const QString& filter, const std::function<bool(const QString& fileName, QString* error)>& write);

} // namespace InvoiceFacts
