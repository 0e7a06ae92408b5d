#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <vector>

struct InvoiceDocument;
class TInvoice;

// Every file format an invoice document is written as, registered in one place: the command line,
// the invoice window's export menu and the print tab list this registry. A new format is a writer
// and one entry in Formats.cpp.
namespace Formats {

// The context of the captions in the translation.
inline constexpr char Context[] = "Formats";

struct Format {
    QString name;        // the command line's name: "pdf", "xrechnung-cii", …
    const char* caption; // the menu entry, translated in Context
    const char* toolTip;
    const char* filter;         // the file dialog's filter, translated in Context
    bool eInvoice = false;      // offered in the "E-Rechnung exportieren" menu
    bool concludedOnly = false; // written of concluded invoices (and annulations) only
    // "Rechnung_<number>.pdf" and the like.
    std::function<QString(const QString& number)> proposal;
    // The bytes of the document, or empty with the reason.
    std::function<QByteArray(const InvoiceDocument& document, QString* error)> write;
};

const std::vector<Format>& All();
// The caption and the tool tip in the language of the program now.
QString Caption(const Format& format);
QString ToolTip(const Format& format);
// The format of that name, or nullptr.
const Format* Find(const QString& name);

// Writes the invoice's document (the frozen one of a concluded invoice) as the format to the file;
// a PDF is noted in the journal as an export. False with the reason.
bool Export(TInvoice& invoice, const Format& format, const QString& fileName, QString* error);
// Refuses (a draft where only concluded invoices count, a missing field) before asking where to,
// then writes; a refusal or failure is shown. False when no file was written.
bool ExportAsked(TInvoice& invoice, const Format& format);

} // namespace Formats
