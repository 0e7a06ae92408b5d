#pragma once

#include <QByteArray>
#include <QString>

struct InvoiceDocument;

class TInvoice;

// The Austrian e-invoice format ebInterface: a concluded invoice (an annulation as a credit memo)
// as a document that validates against the official schema of the chosen version.
namespace EbInterface {

enum class Version { V4p3, V6p1 };

// "4.3" or "6.1"; false for any other text.
bool ParseVersion(const QString& text, Version* version);

// The document of the invoice, or empty with the reason in *error (German, naming the missing
// field and where to fill it in) when the invoice is a draft or lacks what the schema requires.
QByteArray Document(TInvoice& invoice, Version version, QString* error);
// The same for an issued document.
QByteArray Document(const InvoiceDocument& document, Version version, QString* error);

// Writes the document to the file the user chose; false with the reason in *error.
bool Save(TInvoice& invoice, Version version, const QString& fileName, QString* error);

} // namespace EbInterface
