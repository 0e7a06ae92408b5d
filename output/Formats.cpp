/*
 * Holds the table of export formats and runs each export through the same three steps. Read checks
 * that the format may be used for this invoice and fetches its document, Written turns that into
 * bytes, and Store writes the file and journals PDFs. Export runs the steps in one go, while
 * ExportAsked puts the question for the file name between the second and the third. A step that
 * fails ends the export, and empty bytes count as failure.
 */
#include "output/Formats.h"

#include "database/TDatabase.h"
#include "invoicing/FrozenDocuments.h"
#include "invoicing/TInvoice.h"
#include "journal/TJournal.h"
#include "output/EbInterface.h"
#include "output/FileNames.h"
#include "output/InvoiceFacts.h"
#include "output/InvoicePrintout.h"
#include "output/XRechnung.h"

#include <QCoreApplication>

namespace {
// Gives the free functions here a tr() whose context is "Formats", the same one that
// Formats::Context names for the captions.
class Texts {
    Q_DECLARE_TR_FUNCTIONS(Formats)
};

// Builds the table that All keeps. The entries are filled by position, so their values must follow
// the order of the fields in Format: name, caption, tool tip, filter, eInvoice, concludedOnly,
// proposal, write.
std::vector<Formats::Format> Registered() {
    using Formats::Format;
    // QT_TRANSLATE_NOOP only marks the text for translation and leaves the German source in the
    // table. The translation happens at each use, so a table built once still follows a change of
    // language.
    const char* const pdf = QT_TRANSLATE_NOOP("Formats", "PDF-Dateien (*.pdf)");
    const char* const xml = QT_TRANSLATE_NOOP("Formats", "XML-Dateien (*.xml)");
    // The returned function holds copies of pattern and fallback because it outlives this call.
    // The number is put in before cleaning: "2024/7" in the 4.3 pattern gives
    // "ebInterface_2024_7_4.3.xml".
    const auto named = [](const QString& pattern, const QString& fallback) {
        return [pattern, fallback](const QString& number) {
            return SafeFileName(pattern.arg(number), fallback);
        };
    };
    // Binds the version, so that one writer serves several entries through the common signature of
    // Format::write; xRechnung does the same with the syntax.
    const auto ebInterface = [](EbInterface::Version version) {
        return [version](const InvoiceDocument& d, QString* error) {
            return EbInterface::Document(d, version, error);
        };
    };
    const auto xRechnung = [](XRechnung::Syntax syntax) {
        return [syntax](const InvoiceDocument& d, QString* error) {
            return XRechnung::Document(d, syntax, error);
        };
    };
    return {
        {QStringLiteral("pdf"), QT_TRANSLATE_NOOP("Formats", "PDF …"),
         QT_TRANSLATE_NOOP("Formats", "Das Rechnungsdokument als PDF"), pdf, false, false,
         [](const QString& number) { return InvoicePrintout::ProposedFileName(number); },
         [](const InvoiceDocument& d, QString* error) {
             // The three PDF entries share this writer and differ in what the PDF carries:
             // nothing, the EN 16931 invoice or the XRechnung.
             return InvoicePrintout::Pdf(d, InvoicePrintout::Carried::Nothing, error);
         }},
        {QStringLiteral("zugferd"), QT_TRANSLATE_NOOP("Formats", "ZUGFeRD-PDF …"),
         QT_TRANSLATE_NOOP("Formats", "Das Rechnungs-PDF mit eingebetteter E-Rechnung (Factur-X, EN 16931)"), pdf, true,
         true, [](const QString& number) { return InvoicePrintout::ProposedFileName(number); },
         [](const InvoiceDocument& d, QString* error) {
             return InvoicePrintout::Pdf(d, InvoicePrintout::Carried::En16931, error);
         }},
        {QStringLiteral("zugferd-xrechnung"), QT_TRANSLATE_NOOP("Formats", "ZUGFeRD-PDF (XRechnung) …"),
         QT_TRANSLATE_NOOP("Formats", "Das Rechnungs-PDF mit eingebetteter XRechnung, für öffentliche Auftraggeber"),
         pdf, true, true, [](const QString& number) { return InvoicePrintout::ProposedFileName(number); },
         [](const InvoiceDocument& d, QString* error) {
             return InvoicePrintout::Pdf(d, InvoicePrintout::Carried::XRechnung, error);
         }},
        {QStringLiteral("xrechnung-cii"), QT_TRANSLATE_NOOP("Formats", "XRechnung (CII) …"),
         QT_TRANSLATE_NOOP("Formats", "XRechnung in der Syntax UN/CEFACT CII"), xml, true, true,
         [](const QString& number) { return XRechnung::ProposedFileName(number, XRechnung::Syntax::Cii); },
         xRechnung(XRechnung::Syntax::Cii)},
        {QStringLiteral("xrechnung-ubl"), QT_TRANSLATE_NOOP("Formats", "XRechnung (UBL) …"),
         QT_TRANSLATE_NOOP("Formats", "XRechnung in der Syntax OASIS UBL"), xml, true, true,
         [](const QString& number) { return XRechnung::ProposedFileName(number, XRechnung::Syntax::Ubl); },
         xRechnung(XRechnung::Syntax::Ubl)},
        {QStringLiteral("ebinterface-4.3"), QT_TRANSLATE_NOOP("Formats", "ebInterface 4.3 …"),
         QT_TRANSLATE_NOOP("Formats", "Die österreichische E-Rechnung ebInterface, Version 4.3"), xml, true, true,
         named(QStringLiteral("ebInterface_%1_4.3.xml"), QStringLiteral("ebInterface.xml")),
         ebInterface(EbInterface::Version::V4p3)},
        {QStringLiteral("ebinterface-6.1"), QT_TRANSLATE_NOOP("Formats", "ebInterface 6.1 …"),
         QT_TRANSLATE_NOOP("Formats", "Die österreichische E-Rechnung ebInterface, Version 6.1"), xml, true, true,
         named(QStringLiteral("ebInterface_%1_6.1.xml"), QStringLiteral("ebInterface.xml")),
         ebInterface(EbInterface::Version::V6p1)},
    };
}

// The draft check comes first, so a refused draft never gets as far as having its document read.
// Formats without concludedOnly, here the plain PDF, let drafts through. The message drops the
// menu's ellipsis: "XRechnung (CII) …" is named as "XRechnung (CII)". A translated caption must
// keep the same blank and ellipsis for this to work.
bool Read(TInvoice& invoice, const Formats::Format& format, InvoiceDocument* document, QString* error) {
    if (format.concludedOnly && !invoice.IsConcluded()) {
        if (error)
            *error = Texts::tr("Nur abgeschlossene Rechnungen werden als %1 exportiert; diese Rechnung hat noch keine "
                               "Rechnungsnummer.")
                         .arg(Formats::Caption(format).remove(QStringLiteral(" …")));
        return false;
    }
    return FrozenDocuments::Of(invoice, QString(), document, error);
}

// The format's bytes; a refusal of an issued invoice says how to issue it anew.
QByteArray Written(TInvoice& invoice, const Formats::Format& format, const InvoiceDocument& document, QString* error) {
    const QByteArray bytes = format.write(document, error);
    // Runs after the writer, when *error already holds its reason. Drafts keep that reason as it
    // is, since there is no issued invoice to replace.
    if (bytes.isEmpty() && invoice.IsConcluded())
        InvoiceFacts::RefuseIssued(document.number, error);
    return bytes;
}
} // namespace

namespace Formats {

// Built at the first call and never changed afterwards, so references to the entries and the
// pointers from Find stay valid while the program runs.
const std::vector<Format>& All() {
    static const std::vector<Format> formats = Registered();
    return formats;
}

QString Caption(const Format& format) {
    return QCoreApplication::translate(Context, format.caption);
}

QString ToolTip(const Format& format) {
    return QCoreApplication::translate(Context, format.toolTip);
}

// The comparison is exact and case-sensitive: "pdf" is found, "PDF" is not.
const Format* Find(const QString& name) {
    for (const Format& format : All())
        if (format.name == name)
            return &format;
    return nullptr;
}

namespace {
// Writes the bytes of the format as the file; a PDF export is noted in the journal, as the print
// tab's is.
bool Store(TInvoice& invoice, const Format& format, const InvoiceDocument& document, const QByteArray& bytes,
           const QString& fileName, QString* error) {
    if (!InvoiceFacts::WriteDocument(fileName, bytes, error))
        return false;
    // Tests the untranslated filter, so the language has no influence. It holds for the plain PDF
    // and both ZUGFeRD entries, not for the XML formats. The entry follows the write, so a file
    // that could not be written is not journalled as exported.
    if (QString::fromLatin1(format.filter).contains(QStringLiteral("*.pdf")))
        return TJournal::WriteEntry(TDatabase::GetInstance().Handle(), invoice.InvoiceId(),
                                    QStringLiteral("EXPORT_INVOICE"), document.master.id, QString());
    return true;
}
} // namespace

bool Export(TInvoice& invoice, const Format& format, const QString& fileName, QString* error) {
    InvoiceDocument document;
    if (!Read(invoice, format, &document, error))
        return false;
    const QByteArray bytes = Written(invoice, format, document, error);
    // Store is reached only with bytes in hand, so a refused document leaves the target file
    // untouched.
    return !bytes.isEmpty() && Store(invoice, format, document, bytes, fileName, error);
}

bool ExportAsked(TInvoice& invoice, const Format& format) {
    // The bytes made to find out whether the format can be written at all are the ones written.
    InvoiceDocument document;
    // Both callbacks below capture the document and the bytes by reference: the first fills them,
    // the second stores them. InvoiceFacts::ExportAsked therefore has to run them in that order
    // and before it returns.
    QByteArray bytes;
    // The title, the proposed name and the filter are worked out before the first callback runs,
    // so format.proposal must also cope with the number of an invoice that Read then refuses.
    return InvoiceFacts::ExportAsked(
        [&](QString* error) {
            if (!Read(invoice, format, &document, error))
                return false;
            bytes = Written(invoice, format, document, error);
            return !bytes.isEmpty();
        },
        Texts::tr("%1 exportieren").arg(Caption(format).remove(QStringLiteral(" …"))),
        format.proposal(invoice.Number()), QCoreApplication::translate(Context, format.filter),
        [&](const QString& fileName, QString* error) {
            return Store(invoice, format, document, bytes, fileName, error);
        });
}

} // namespace Formats
