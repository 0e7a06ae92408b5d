#pragma once

#include "output/En16931.h"

#include <QByteArray>
#include <QString>

class TInvoice;

// German e-invoices: a concluded invoice (an annulation as a credit note) as XRechnung in either
// syntax, UN/CEFACT CII D16B or OASIS UBL 2.1, and as the CII of a ZUGFeRD/Factur-X PDF (profile
// EN 16931). All of them are written from the one reading in En16931::Map.
namespace XRechnung {

enum class Syntax { Cii, Ubl };

// "cii" or "ubl"; false for any other text.
bool ParseSyntax(const QString& text, Syntax* syntax);

// The document in the syntax. Cii with xrechnung false is the EN 16931 profile of Factur-X.
QByteArray Cii(const En16931::Invoice& invoice, bool xrechnung);
QByteArray Ubl(const En16931::Invoice& invoice);

// The XRechnung of an issued document, or empty with the reason in *error (German, naming the
// missing field and where to fill it in).
QByteArray Document(const InvoiceDocument& document, Syntax syntax, QString* error);
// The CII to embed in a ZUGFeRD/Factur-X PDF as factur-x.xml, or empty with the reason.
QByteArray FacturX(const InvoiceDocument& document, QString* error);
// The same for the invoice's frozen document.
QByteArray Document(TInvoice& invoice, Syntax syntax, QString* error);
QByteArray FacturX(TInvoice& invoice, QString* error);

// Writes the XRechnung to the file the user chose; false with the reason in *error.
bool Save(TInvoice& invoice, Syntax syntax, const QString& fileName, QString* error);

// "XRechnung_<number>_CII.xml" (or _UBL), made safe as a file name.
QString ProposedFileName(const QString& number, Syntax syntax);

} // namespace XRechnung
