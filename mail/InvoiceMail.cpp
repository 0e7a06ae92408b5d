/*
 * Turns an issued invoice, credit note or reminder into a mail ready to send. The frozen document
 * is fetched first, the attachment is made from it, and the mail is then composed from the
 * document's placeholders, the customer's address and that attachment. The first step that fails
 * ends the work with false and passes the error text on. The same code names and parses the
 * attachment formats and reads which one a customer prefers.
 */
#include "mail/InvoiceMail.h"

#include "database/ScriptRunner.h"
#include "database/TDatabase.h"
#include "invoicing/DocumentBuilder.h"
#include "invoicing/FrozenDocuments.h"
#include "invoicing/InvoiceDocument.h"
#include "invoicing/TInvoice.h"
#include "output/FileNames.h"
#include "output/InvoiceFacts.h"
#include "output/InvoicePrintout.h"
#include "output/XRechnung.h"

#include <QCoreApplication>
#include <array>

namespace {
// Gives tr() the context InvoiceMail, the same one the captions in the table below are marked
// with, so their translations are found.
class Texts {
    Q_DECLARE_TR_FUNCTIONS(InvoiceMail)
};

struct FormatInfo {
    const char* name;
    const char* caption;
};

// Indexed by the value of Format, so the order must follow the enumeration. The names are also
// what a customer's stored preference is compared with; a renamed one would no longer be
// recognised there and fall back to PDF.
const std::array<FormatInfo, 4> FormatTable{{
    {"pdf", QT_TRANSLATE_NOOP("InvoiceMail", "PDF")},
    {"zugferd", QT_TRANSLATE_NOOP("InvoiceMail", "ZUGFeRD-PDF (mit E-Rechnung)")},
    {"xrechnung-cii", QT_TRANSLATE_NOOP("InvoiceMail", "XRechnung (CII)")},
    {"xrechnung-ubl", QT_TRANSLATE_NOOP("InvoiceMail", "XRechnung (UBL)")},
}};

// An invalid date becomes an empty text; 5 March 2024 becomes 05.03.2024.
QString Day(const QDate& date) {
    return date.isValid() ? date.toString(QStringLiteral("dd.MM.yyyy")) : QString();
}

// The attachment of the document in the format.
bool Attach(const InvoiceDocument& document, InvoiceMail::Format format, Mail::Outgoing* mail, QString* error) {
    using InvoiceMail::Format;
    QByteArray bytes;
    switch (format) {
    case Format::Pdf:
    case Format::Zugferd:
        // Both formats produce a PDF file and differ only in whether the electronic invoice is
        // carried inside.
        bytes = InvoicePrintout::Pdf(
            document, format == Format::Zugferd ? InvoicePrintout::Carried::En16931 : InvoicePrintout::Carried::Nothing,
            error);
        mail->mimeType = QStringLiteral("application/pdf");
        mail->fileName = InvoicePrintout::ProposedFileName(document.number);
        break;
    case Format::XRechnungCii:
    case Format::XRechnungUbl: {
        const auto syntax = format == Format::XRechnungCii ? XRechnung::Syntax::Cii : XRechnung::Syntax::Ubl;
        bytes = XRechnung::Document(document, syntax, error);
        mail->mimeType = QStringLiteral("application/xml");
        mail->fileName = XRechnung::ProposedFileName(document.number, syntax);
        break;
    }
    }
    // Empty bytes are the sign of failure. Type and file name are already set by then, so the mail
    // is usable only when the result is true.
    if (bytes.isEmpty()) {
        InvoiceFacts::RefuseIssued(document.number, error);
        return false;
    }
    mail->attachment = bytes;
    return true;
}

// The mail of the document of the kind, its attachment as made, to the customer's address.
void Address(TInvoice& invoice, Mail::Kind kind, const InvoiceDocument& document, Mail::Outgoing* mail) {
    *mail = Mail::Compose(kind, InvoiceMail::PlaceholdersOf(document),
                          InvoiceMail::PreferenceOfInvoice(invoice.InvoiceId()).address, mail->attachment,
                          mail->fileName, mail->mimeType, invoice.InvoiceId());
}
} // namespace

namespace InvoiceMail {

QString FormatName(Format format) {
    return QString::fromLatin1(FormatTable[std::size_t(format)].name);
}

QStringList FormatNames() {
    QStringList names;
    for (const FormatInfo& info : FormatTable)
        names << QString::fromLatin1(info.name);
    return names;
}

bool ParseFormat(const QString& text, Format* format) {
    // The position in the list is the format's value: " ZUGFeRD " is trimmed and lowered to
    // "zugferd", found at 1, and becomes Format(1). For an unknown text *format keeps its value.
    const qsizetype index = FormatNames().indexOf(text.trimmed().toLower());
    if (index < 0)
        return false;
    *format = Format(index);
    return true;
}

QString FormatCaption(Format format) {
    return Texts::tr(FormatTable[std::size_t(format)].caption);
}

Preference PreferenceOf(const QString& customerId) {
    Preference preference;
    // The address for electronic invoices comes first; if it is null or only blanks, NULLIF and
    // COALESCE fall back to the customer's general address.
    const std::vector<QStringList> rows =
        QueryRows(TDatabase::GetInstance().Handle(),
                  QStringLiteral("SELECT COALESCE(NULLIF(TRIM(CUSTOMER_EINVOICE_EMAIL), ''), CUSTOMER_EMAIL), "
                                 "CUSTOMER_EINVOICE_FORMAT FROM DATA_CUSTOMER WHERE CUSTOMER_ID = :ID"),
                  {{QStringLiteral("ID"), customerId}});
    // An unknown customer gets the default preference.
    if (rows.empty() || rows.front().size() < 2)
        return preference;
    preference.address = rows.front()[0].trimmed();
    // An empty or unknown format name means PDF.
    if (!ParseFormat(rows.front()[1], &preference.format))
        preference.format = Format::Pdf;
    return preference;
}

Preference PreferenceOfInvoice(const QString& invoiceId) {
    // Goes through the invoice to its customer as stored now, so a changed address also applies to
    // invoices issued earlier.
    return PreferenceOf(QueryValue(TDatabase::GetInstance().Handle(),
                                   QStringLiteral("SELECT CUSTOMER_ID FROM DATA_INVOICE WHERE INVOICE_ID = :ID"),
                                   {{QStringLiteral("ID"), invoiceId}})
                            .toString());
}

Mail::Placeholders PlaceholdersOf(const InvoiceDocument& document) {
    Mail::Placeholders values;
    values.number = document.number;
    values.date = Day(document.issueDate);
    // A reminder names the amount owed under its dunning, other documents their payable amount.
    const Currency amount =
        document.kind == InvoiceDocument::Kind::Reminder ? document.dunned.Owed(document.payable) : document.payable;
    // The currency's own code stands in when the document has no symbol.
    values.amount = InvoicePrintout::Amount(
        amount.TenThousandths(), document.currencySymbol.isEmpty() ? document.currency : document.currencySymbol);
    values.dueDate = Day(document.dueDate);
    values.customer = document.buyer.name;
    return values;
}

bool Compose(TInvoice& invoice, Format format, Mail::Outgoing* mail, QString* error) {
    // Checked before anything is built, so a refused invoice leaves *mail untouched.
    if (!invoice.IsConcluded()) {
        if (error)
            *error = Texts::tr("Nur abgeschlossene Rechnungen werden per E-Mail gesendet; diese Rechnung hat noch "
                               "keine Rechnungsnummer.");
        return false;
    }
    // A concluded invoice is always the document it was issued as.
    InvoiceDocument document;
    if (!FrozenDocuments::Of(invoice, QString(), &document, error))
        return false;
    // Must come before Address, which composes the whole mail anew and takes the attachment, file
    // name and type from what is set here.
    if (!Attach(document, format, mail, error))
        return false;
    // A credit note is issued like an invoice but gets the wording for annulments.
    Address(invoice, document.IsCreditNote() ? Mail::Kind::Annulation : Mail::Kind::Invoice, document, mail);
    return true;
}

bool ComposeReminder(TInvoice& invoice, int level, Mail::Outgoing* mail, QString* error) {
    InvoiceDocument document;
    // Each level has its own frozen document: level 2 is looked up as REMINDER_2.
    if (!FrozenDocuments::Of(invoice, QStringLiteral("REMINDER_%1").arg(level), &document, error))
        return false;
    if (!Attach(document, Format::Pdf, mail, error))
        return false;
    // Replaces the invoice's file name proposed by Attach, and has to do so before Address copies
    // it. Number 1017 at level 2 gives Mahnung_1017_2.pdf when untranslated.
    mail->fileName = SafeFileName(Texts::tr("Mahnung_%1_%2.pdf").arg(document.number).arg(level));
    Address(invoice, Mail::ReminderKind(level), document, mail);
    return true;
}

} // namespace InvoiceMail
