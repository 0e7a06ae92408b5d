#include "output/En16931.h"

#include "invoicing/FrozenDocuments.h"
#include "invoicing/TInvoice.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace {
// The context of the messages in the translation.
class Texts {
    Q_DECLARE_TR_FUNCTIONS(En16931)
};

using Taxation = InvoiceDocument::Taxation;

QString Missing(const QString& field, const QString& where) {
    return Texts::tr("Für die E-Rechnung fehlt %1; bitte ergänzen Sie die Angabe %2.").arg(field, where);
}

} // namespace

namespace En16931 {

bool Map(TInvoice& invoice, bool xrechnung, Invoice* out, QString* error) {
    if (!invoice.IsConcluded()) {
        if (error)
            *error = Texts::tr("Nur abgeschlossene Rechnungen werden als E-Rechnung exportiert; diese Rechnung hat "
                               "noch keine Rechnungsnummer.");
        return false;
    }
    InvoiceDocument document;
    bool frozen = false;
    if (!FrozenDocuments::Of(invoice, QString(), &document, error, nullptr, &frozen))
        return false;
    return Map(document, xrechnung, out, error) || (frozen && InvoiceFacts::RefuseIssued(document.number, error));
}

bool Map(const InvoiceDocument& doc, bool xrechnung, Invoice* out, QString* error) {
    const auto refuse = [error](const QString& text) {
        if (error)
            *error = text;
        return false;
    };
    *out = Invoice();
    Invoice& d = *out;
    if (doc.number.isEmpty())
        return refuse(Texts::tr("Nur abgeschlossene Rechnungen werden als E-Rechnung exportiert; diese Rechnung hat "
                                "noch keine Rechnungsnummer."));
    const QString invoicePlace = Texts::tr("in der Rechnung unter „Rechnungsdaten“");
    d.number = doc.number;
    d.issueDate = doc.issueDate;
    if (!d.issueDate.isValid())
        return refuse(Missing(Texts::tr("das Rechnungsdatum"), invoicePlace));
    // An annulation, and any invoice whose total is negative, is a credit note: it states the
    // amounts it holds negated as credited.
    d.creditNote = doc.IsCreditNote() || doc.payable < Currency();
    const qint64 sign = d.creditNote ? -1 : 1;
    d.currency = doc.currency;
    if (d.creditNote) {
        d.precedingNumber = doc.precedingNumber;
        d.precedingDate = doc.precedingDate;
    }
    const Taxation taxation = doc.taxation;

    // The seller: the company of the invoice's cost centre.
    const QString companyPlace = Texts::tr("in den Einstellungen unter „Firmendaten“");
    const InvoiceDocument::Party& seller = doc.seller;
    Party& s = d.seller;
    s.name = seller.name;
    s.street = seller.street;
    s.addition = seller.addition;
    s.zip = seller.zip;
    s.city = seller.city;
    s.country = seller.country;
    s.vatId = seller.vatId;
    s.taxNumber = seller.taxNumber;
    s.legalId = seller.registerNumber;
    if (s.name.isEmpty())
        return refuse(Missing(Texts::tr("der Name Ihrer Firma"), companyPlace));
    if (s.street.isEmpty())
        return refuse(Missing(Texts::tr("die Straße Ihrer Firma"), companyPlace));
    if (s.zip.isEmpty())
        return refuse(Missing(Texts::tr("die Postleitzahl Ihrer Firma"), companyPlace));
    if (s.city.isEmpty())
        return refuse(Missing(Texts::tr("der Ort Ihrer Firma"), companyPlace));
    if (s.country.isEmpty())
        return refuse(Missing(Texts::tr("das Land Ihrer Firma"), companyPlace));
    // An intra-community supply and the reverse charge rest on the VAT numbers of both sides, an
    // export on the seller's; a supply not taxable here names none (BR-O-02), so the tax number
    // stands for the seller. Otherwise the tax number serves where there is no VAT number, and it
    // identifies the seller where nothing else does.
    const bool bothVatIds = taxation == Taxation::TaxfreeDelivery || taxation == Taxation::ReverseCharge;
    if (taxation == Taxation::NotTaxable)
        s.vatId.clear();
    if ((bothVatIds || taxation == Taxation::Export) && s.vatId.isEmpty())
        return refuse(Missing(Texts::tr("die UID-Nummer Ihrer Firma"), companyPlace));
    if (taxation == Taxation::NotTaxable && s.taxNumber.isEmpty())
        return refuse(Missing(Texts::tr("die Steuernummer Ihrer Firma"), companyPlace));
    if (s.vatId.isEmpty() && s.taxNumber.isEmpty())
        return refuse(Missing(Texts::tr("die UID-Nummer oder die Steuernummer Ihrer Firma"), companyPlace));
    if (s.vatId.isEmpty() && s.legalId.isEmpty())
        s.identifier = s.taxNumber;
    // The seller's contact (BG-6) is the company's contact person, else the one who issued it.
    s.contactName = seller.contactName;
    if (s.contactName.isEmpty())
        s.contactName = doc.sellerPersonName;
    if (s.contactName.isEmpty())
        s.contactName = s.name;
    s.contactPhone = seller.phone;
    s.contactEmail = seller.email.isEmpty() ? doc.sellerPersonEmail : seller.email;
    s.endpoint = seller.email.isEmpty() ? s.contactEmail : seller.email;
    if (xrechnung) {
        static const QRegularExpression threeDigits(QStringLiteral("\\d.*\\d.*\\d"));
        if (!threeDigits.match(s.contactPhone).hasMatch())
            return refuse(Missing(Texts::tr("die Telefonnummer Ihrer Firma"), companyPlace));
        if (s.contactEmail.count(QLatin1Char('@')) != 1)
            return refuse(Missing(Texts::tr("die E-Mail-Adresse Ihrer Firma"), companyPlace));
    }

    // The buyer: the invoice's customer.
    const QString customerPlace = Texts::tr("im Kundenfenster");
    const InvoiceDocument::Party& buyer = doc.buyer;
    Party& b = d.buyer;
    b.name = buyer.name;
    b.street = buyer.street;
    b.addition = buyer.addition;
    b.zip = buyer.zip;
    b.city = buyer.city;
    b.country = buyer.country;
    b.vatId = buyer.vatId;
    b.endpoint = buyer.email;
    b.contactName = buyer.contactName;
    b.identifier = buyer.identifier;
    if (b.name.isEmpty())
        return refuse(Missing(Texts::tr("der Name des Kunden"), customerPlace));
    if (b.zip.isEmpty())
        return refuse(Missing(Texts::tr("die Postleitzahl des Kunden"), customerPlace));
    if (b.city.isEmpty())
        return refuse(Missing(Texts::tr("der Ort des Kunden"), customerPlace));
    if (b.country.isEmpty())
        return refuse(Missing(Texts::tr("das Land des Kunden"), customerPlace));
    if (taxation == Taxation::NotTaxable)
        b.vatId.clear();
    if (bothVatIds && b.vatId.isEmpty())
        return refuse(Missing(Texts::tr("die UID-Nummer des Kunden"), customerPlace));
    if (xrechnung && b.endpoint.count(QLatin1Char('@')) != 1)
        return refuse(Missing(Texts::tr("die E-Mail-Adresse des Kunden"), customerPlace));

    // The buyer's reference is required: the buyer's own (a Leitweg-ID), else the order code, else
    // the customer number, else the invoice number.
    d.orderReference = doc.orderReference;
    d.buyerReference = doc.buyerReference;
    if (d.buyerReference.isEmpty())
        d.buyerReference = d.orderReference;
    if (d.buyerReference.isEmpty())
        d.buyerReference = b.identifier;
    if (d.buyerReference.isEmpty())
        d.buyerReference = d.number;

    if (doc.serviceTo.isValid()) {
        d.periodStart = doc.serviceFrom;
        d.periodEnd = doc.serviceTo;
    } else {
        d.deliveryDate = doc.serviceFrom;
    }
    if (taxation == Taxation::TaxfreeDelivery)
        d.deliverToBuyer = true;

    // The lines and the breakdown are the document's own cents.
    for (const InvoiceDocument::Line& source : doc.lines) {
        Line line;
        line.id = QString::number(source.position);
        line.name = source.name.trimmed();
        if (line.name.isEmpty())
            line.name = QStringLiteral("-");
        line.description = source.description.trimmed();
        line.unitCode = source.unitCode;
        // Quantity times price makes the line amount; the price is never negative, so a credit
        // shows in the quantity.
        line.quantity = source.quantity.TenThousandths();
        line.price = sign * source.unitNet.TenThousandths();
        if (line.price < 0) {
            line.price = -line.price;
            line.quantity = -line.quantity;
        }
        line.net = sign * source.net.TenThousandths();
        line.rate = source.rate.TenThousandths();
        line.category = source.category;
        d.lineTotal += line.net;
        d.lines.push_back(line);
    }
    if (d.lines.empty())
        return refuse(
            Texts::tr("Die Rechnung hat keine Leistungen; eine E-Rechnung verlangt mindestens eine Position."));
    for (const InvoiceDocument::VatGroup& group : doc.vat) {
        VatBreakdown v;
        v.category = group.category;
        v.rate = group.rate.TenThousandths();
        v.taxable = sign * group.base.TenThousandths();
        v.tax = sign * group.tax.TenThousandths();
        v.exemptionReason = group.exemptionReason;
        v.exemptionCode = group.exemptionCode;
        d.vat.push_back(v);
    }
    d.taxExclusive = sign * doc.totalNet.TenThousandths();
    d.taxTotal = sign * doc.totalTax.TenThousandths();
    d.taxInclusive = sign * doc.totalGross.TenThousandths();
    d.payable = sign * doc.payable.TenThousandths();
    d.rounding = d.payable - d.taxInclusive;

    // Payment: an invoice by SEPA transfer to the invoice's account; a credit note asks for none.
    d.remittance = d.number;
    const QString iban = doc.account.iban;
    // The texts are the document's, German, whatever language the program shows.
    if (d.creditNote || d.payable == 0) {
        d.paymentMeans = QStringLiteral("1");
        d.paymentTerms = d.creditNote ? QStringLiteral("Der Betrag wird Ihnen gutgeschrieben.")
                                      : QStringLiteral("Es ist nichts zu zahlen.");
    } else {
        const QString accountPlace = Texts::tr("in den Einstellungen unter „Bankverbindung“");
        if (iban.isEmpty())
            return refuse(Missing(Texts::tr("die IBAN eines aktiven Bankkontos Ihrer Firma"), accountPlace));
        if (iban.size() > 34)
            return refuse(Texts::tr("Die IBAN %1 ist länger als 34 Zeichen; bitte korrigieren Sie sie %2.")
                              .arg(iban, accountPlace));
        d.paymentMeans = QStringLiteral("58");
        d.iban = iban;
        d.accountName = doc.account.owner.isEmpty() ? s.name : doc.account.owner;
        static const QRegularExpression bicForm(QStringLiteral("^[0-9A-Z]{8}([0-9A-Z]{3})?$"));
        if (bicForm.match(doc.account.bic).hasMatch())
            d.bic = doc.account.bic;
        d.dueDate = doc.dueDate.isValid() ? doc.dueDate : d.issueDate;
        if (d.dueDate < d.issueDate)
            d.dueDate = d.issueDate;
        d.paymentTerms =
            d.dueDate > d.issueDate
                ? QStringLiteral("Zahlbar bis zum %1 ohne Abzug.").arg(d.dueDate.toString(QStringLiteral("dd.MM.yyyy")))
                : QStringLiteral("Zahlbar sofort ohne Abzug.");
        // Skonto in the form the German rules read (BR-DE-18): one line per term, each ended by a
        // line break, the percentage with a point and two decimals.
        if (doc.discountDays > 0 && doc.discountPercent > Currency()) {
            const qint64 hundredths = doc.discountPercent.TenThousandths() / 100;
            d.paymentTerms = QStringLiteral("Zahlbar bis zum %1 ohne Abzug.\n#SKONTO#TAGE=%2#PROZENT=%3.%4#\n")
                                 .arg(d.dueDate.toString(QStringLiteral("dd.MM.yyyy")))
                                 .arg(doc.discountDays)
                                 .arg(hundredths / 100)
                                 .arg(hundredths % 100, 2, 10, QLatin1Char('0'));
        }
    }
    return true;
}

} // namespace En16931
