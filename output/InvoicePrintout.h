#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

class QPagedPaintDevice;
struct InvoiceDocument;
class TInvoice;
class TPrintout;

// The printed documents of an invoice (invoice, offer, annulation, reminders): a fixed A4 layout
// of bands drawn with QPainter, so that the preview, the printer and the PDF file show the same
// pages.
namespace InvoicePrintout {

struct EffortLine {
    int number = 0;
    QString name, quantity, rate, price, total, description;
    qint64 totalCents = 0; // the printed total, which a page break carries over
};

// A line of the totals: the rate (or the rounding line's label) and its amount.
struct TaxLine {
    QString rate, amount;
};

// Everything one document shows, with the print rules already applied: an empty text is a block
// that is not printed.
struct Document {
    QString caption;
    QString barcodeDigits; // empty: no barcode
    QString companyBlock, contactBlock, senderLine, customerAddress;
    QString dateLine, effortPeriodLine, customerUidLine, orderLine, annulationLine, reminderLine, header;
    QStringList headings; // position, description, quantity, tax, unit price, line amount
    bool showTax = true;
    std::vector<EffortLine> lines;
    // The net total is the sum of the lines in cents, as the e-invoice carries it; where the
    // four-decimal amounts round to another total, the rounding line takes the difference.
    QString netLabel, netTotal;
    bool netBold = false;
    std::vector<TaxLine> taxes;
    TaxLine rounding; // empty amount: no rounding line
    QString grossLabel, grossTotal;
    QString taxfreeText, smallBusinessText, paymentTerm, footer;
    QString dunningBlock;      // a reminder: what was paid, what it charges, what is owed
    QStringList footerColumns; // the visible columns of the page footer, left to right
    QString logoPath;
    bool logoStretch = false;
    QString backgroundPath;
    bool backgroundStretch = true;
    QString paymentCode; // EPC credit-transfer text of the QR code; empty: no code
    QString currencySymbol;
};

// What the page shows of an issued (or draft) invoice document; nothing else is read.
void FromDocument(const InvoiceDocument& document, Document* printed);
// The document of the invoice for the print master (INVOICE, OFFER, ANNULATION, REMINDER_1..3):
// the frozen one of a concluded invoice, else the one built now. False with the reason in *error
// when the invoice has no customer or the master is unknown.
bool Build(TInvoice& invoice, const QString& masterId, Document* document, QString* error);
// The same with the header and footer texts of an open printout, saved or not (they count only
// where the document is not frozen, or for another master than the invoice's own).
bool Build(TInvoice& invoice, TPrintout& printout, Document* document, QString* error);

// Draws the pages onto the device (a QPdfWriter, a QPrinter); the number of pages.
int Paint(const Document& document, QPagedPaintDevice& device);
// Several documents one after the other, each from a new page (the dunning run's letters).
int PaintAll(const std::vector<Document>& documents, QPagedPaintDevice& device);

// 1234.5 as "1.234,50" followed by a blank and the currency symbol (when there is one).
QString Amount(qint64 tenThousandths, const QString& symbol);

// The digits of the invoice number: Interleaved 2 of 5 encodes digits only, so an invoice number
// with letters or separators shows its digits, and one without digits shows no barcode.
QString BarcodeDigits(const QString& invoiceNumber);

// The text of a SEPA credit-transfer QR code (EPC069-12, version 002, UTF-8).
QString EpcPayload(const QString& bic, const QString& beneficiary, const QString& iban, qint64 tenThousandths,
                   const QString& remittance);

// "Rechnung_<number>.pdf", made safe as a file name.
QString ProposedFileName(const QString& number);
QString ProposedFileName(TInvoice& invoice);

// The e-invoice a PDF carries: none, the CII of the EN 16931 profile (ZUGFeRD/Factur-X), or the
// XRechnung CII for public-sector buyers (ZUGFeRD's XRECHNUNG profile).
enum class Carried { Nothing, En16931, XRechnung };
// The document as PDF bytes, a PDF/A-3 carrying its CII where asked; empty with the reason.
QByteArray Pdf(const InvoiceDocument& document, Carried carried, QString* error);

// Whether an exported PDF carries the e-invoice (ZUGFeRD/Factur-X): as the layout setting
// "INVOICE_PDF_ZUGFERD" says, for the invoice document of a concluded invoice or annulation; or always.
enum class EInvoice { AsSet, Always };

// The layout key that switches the e-invoice in exported PDFs on.
inline constexpr char ZugferdSetting[] = "INVOICE_PDF_ZUGFERD";

// Writes the document as a PDF file and, on success, the journal entry of the export. A PDF that
// is to carry the e-invoice is a PDF/A-3 with the CII XML attached; when the invoice lacks what an
// e-invoice needs, nothing is written and *error names the missing field.
bool ExportPdf(TInvoice& invoice, const QString& masterId, const QString& fileName, QString* error,
               EInvoice carrier = EInvoice::AsSet);
// The same with the texts of an open printout, saved or not.
bool ExportPdf(TInvoice& invoice, TPrintout& printout, const QString& fileName, QString* error,
               EInvoice carrier = EInvoice::AsSet);
// The same for a document already read.
bool ExportPdf(TInvoice& invoice, const InvoiceDocument& document, const QString& fileName, QString* error,
               EInvoice carrier = EInvoice::AsSet);

// After the invoice document of a concluded invoice was printed: the printed date becomes now,
// the due date now plus the payment term, the invoice is saved and the journal entry written.
// Any other document, and a draft, changes nothing.
void RecordPrinted(TInvoice& invoice, const QString& masterId);

// The letters of a dunning run, each reminder (invoice, level) from a new page, as one PDF file.
bool WriteReminders(const std::vector<std::pair<QString, int>>& reminders, const QString& fileName, QString* error);

} // namespace InvoicePrintout
