#include "output/EbInterface.h"

#include "invoicing/FrozenDocuments.h"
#include "invoicing/TInvoice.h"
#include "output/InvoiceFacts.h"

#include <QCoreApplication>
#include <QDate>
#include <QRegularExpression>
#include <QXmlStreamWriter>
#include <map>
#include <vector>

namespace {
// The context of the messages in the translation.
class Texts {
    Q_DECLARE_TR_FUNCTIONS(EbInterface)
};

using InvoiceFacts::Decimal;
using InvoiceFacts::Price;
using Taxation = InvoiceDocument::Taxation;

struct Address {
    QString name, street, zip, town, countryCode, country, email;
};

// Elements and attributes in the version's form: 4.3 qualifies attributes with the prefix, 6.1
// leaves them unqualified in a default namespace.
class Writer {
public:
    Writer(QByteArray* out, EbInterface::Version version)
        : x_(out)
        , v43_(version == EbInterface::Version::V4p3)
        , ns_(v43_ ? QStringLiteral("http://www.ebinterface.at/schema/4p3/")
                   : QStringLiteral("http://www.ebinterface.at/schema/6p1/")) {
        x_.setAutoFormatting(true);
        x_.writeStartDocument(QStringLiteral("1.0"));
        if (v43_)
            x_.writeNamespace(ns_, QStringLiteral("eb"));
        else
            x_.writeDefaultNamespace(ns_);
    }
    bool V43() const { return v43_; }
    void Start(const QString& name) { x_.writeStartElement(ns_, name); }
    void End() { x_.writeEndElement(); }
    void Attribute(const QString& name, const QString& value) {
        if (v43_)
            x_.writeAttribute(ns_, name, value);
        else
            x_.writeAttribute(name, value);
    }
    void Text(const QString& name, const QString& value) { x_.writeTextElement(ns_, name, value); }
    void Text(const QString& name, const QString& attribute, const QString& attributeValue, const QString& value) {
        Start(name);
        if (!attributeValue.isEmpty())
            Attribute(attribute, attributeValue);
        x_.writeCharacters(value);
        End();
    }
    void Finish() { x_.writeEndDocument(); }

private:
    QXmlStreamWriter x_;
    bool v43_;
    QString ns_;
};

void WriteAddress(Writer& w, const Address& a) {
    w.Start(QStringLiteral("Address"));
    w.Text(QStringLiteral("Name"), a.name);
    if (!a.street.isEmpty())
        w.Text(QStringLiteral("Street"), a.street);
    w.Text(QStringLiteral("Town"), a.town);
    w.Text(QStringLiteral("ZIP"), a.zip);
    w.Text(QStringLiteral("Country"), QStringLiteral("CountryCode"), a.countryCode,
           a.country.isEmpty() ? a.countryCode : a.country);
    if (!a.email.isEmpty())
        w.Text(QStringLiteral("Email"), a.email);
    w.End();
}

// The tax of a line or of the summary: 4.3 names a rate or an exemption, 6.1 a percentage with
// its category and, for an exemption, the reason as comment.
void WriteTax(Writer& w, Taxation taxation, qint64 standardRate, qint64 rate, qint64 taxable, qint64 tax,
              const QString& exemption, bool summary) {
    if (w.V43()) {
        if (summary)
            w.Text(QStringLiteral("TaxedAmount"), Decimal(taxable, 2));
        if (taxation == Taxation::Rates) {
            const QString code = rate == 200000   ? QStringLiteral("AT022")
                                 : rate == 100000 ? QStringLiteral("AT029")
                                                  : QString();
            w.Text(QStringLiteral("VATRate"), QStringLiteral("TaxCode"), code, Decimal(rate, 2));
        } else {
            // The format's codes name the small business, the intra-community supply and the reverse
            // charge; an export or a supply not taxable here is named by its text alone.
            QString code;
            if (taxation == Taxation::SmallBusiness)
                code = QStringLiteral("S67");
            else if (taxation == Taxation::TaxfreeDelivery)
                code = QStringLiteral("IGL");
            else if (taxation == Taxation::ReverseCharge)
                code = QStringLiteral("RCH");
            w.Text(QStringLiteral("TaxExemption"), QStringLiteral("TaxExemptionCode"), code, exemption);
        }
        if (summary)
            w.Text(QStringLiteral("Amount"), Decimal(tax, 2));
        return;
    }
    w.Start(QStringLiteral("TaxItem"));
    w.Text(QStringLiteral("TaxableAmount"), Decimal(taxable, 2));
    QString category = QStringLiteral("S");
    if (taxation != Taxation::Rates)
        category = InvoiceDocuments::CategoryCode(InvoiceDocuments::CategoryOf(taxation, Currency()));
    else if (rate == 0)
        category = QStringLiteral("Z");
    else if (rate != standardRate)
        category = QStringLiteral("AA");
    w.Text(QStringLiteral("TaxPercent"), QStringLiteral("TaxCategoryCode"), category,
           Decimal(taxation == Taxation::Rates ? rate : 0, 2));
    // Line taxes are left to the summary: rounded per line they need not add up to it.
    if (summary)
        w.Text(QStringLiteral("TaxAmount"), Decimal(tax, 2));
    if (taxation != Taxation::Rates)
        w.Text(QStringLiteral("Comment"), exemption);
    w.End();
}

QString Missing(const QString& field, const QString& where) {
    return Texts::tr("Für den ebInterface-Export fehlt %1; bitte ergänzen Sie die Angabe %2.").arg(field, where);
}
} // namespace

namespace EbInterface {

bool ParseVersion(const QString& text, Version* version) {
    if (text == QLatin1String("4.3"))
        *version = Version::V4p3;
    else if (text == QLatin1String("6.1"))
        *version = Version::V6p1;
    else
        return false;
    return true;
}

QByteArray Document(TInvoice& invoice, Version version, QString* error) {
    if (!invoice.IsConcluded()) {
        if (error)
            *error = Texts::tr("Nur abgeschlossene Rechnungen werden als ebInterface exportiert; diese Rechnung hat "
                               "noch keine Rechnungsnummer.");
        return {};
    }
    InvoiceDocument document;
    bool frozen = false;
    if (!FrozenDocuments::Of(invoice, QString(), &document, error, nullptr, &frozen))
        return {};
    QByteArray written = Document(document, version, error);
    if (written.isEmpty() && frozen)
        InvoiceFacts::RefuseIssued(document.number, error);
    return written;
}

QByteArray Document(const InvoiceDocument& doc, Version version, QString* error) {
    const auto refuse = [error](const QString& text) {
        if (error)
            *error = text;
        return QByteArray();
    };
    const bool v43 = version == Version::V4p3;
    if (doc.number.isEmpty())
        return refuse(Texts::tr("Nur abgeschlossene Rechnungen werden als ebInterface exportiert; diese Rechnung hat "
                                "noch keine Rechnungsnummer."));
    // An annulation, and any invoice whose total is negative, asks for no payment: a credit memo.
    const bool creditMemo = doc.IsCreditNote() || doc.payable < Currency();
    const QString& number = doc.number;
    const QDate invoiceDate = doc.issueDate;
    if (!invoiceDate.isValid())
        return refuse(Missing(Texts::tr("das Rechnungsdatum"), Texts::tr("in der Rechnung unter „Rechnungsdaten“")));
    const QString& exemption = doc.exemptionText;
    const Taxation taxation = doc.taxation;

    // The biller: the company of the invoice's cost centre.
    const QString companyPlace = Texts::tr("in den Einstellungen unter „Firmendaten“");
    const InvoiceDocument::Party& seller = doc.seller;
    Address biller{seller.name,    seller.street,      seller.zip,  seller.city,
                   seller.country, seller.countryName, seller.email};
    if (biller.name.isEmpty())
        return refuse(Missing(Texts::tr("der Name Ihrer Firma"), companyPlace));
    if (biller.street.isEmpty())
        return refuse(Missing(Texts::tr("die Straße Ihrer Firma"), companyPlace));
    if (biller.zip.isEmpty())
        return refuse(Missing(Texts::tr("die Postleitzahl Ihrer Firma"), companyPlace));
    if (biller.town.isEmpty())
        return refuse(Missing(Texts::tr("der Ort Ihrer Firma"), companyPlace));
    // A biller without a VAT number (a small business, a supply not taxable here) is named by its
    // tax number, which the format's free text takes; the format's Austrian stand-in for "none"
    // would claim a number the business does not have.
    const QString noUid = v43 ? QStringLiteral("00000000") : QStringLiteral("ATU00000000");
    QString billerUid = taxation == Taxation::NotTaxable ? QString() : seller.vatId;
    if (billerUid.isEmpty()) {
        if (taxation != Taxation::SmallBusiness && taxation != Taxation::NotTaxable)
            return refuse(Missing(Texts::tr("die UID-Nummer Ihrer Firma"), companyPlace));
        if (seller.taxNumber.isEmpty())
            return refuse(Missing(Texts::tr("die Steuernummer Ihrer Firma"), companyPlace));
        billerUid = seller.taxNumber;
    }

    // The recipient: the invoice's customer.
    const QString customerPlace = Texts::tr("im Kundenfenster");
    const InvoiceDocument::Party& buyer = doc.buyer;
    Address recipient{buyer.name, buyer.street, buyer.zip, buyer.city, buyer.country, buyer.countryName, buyer.email};
    if (recipient.name.isEmpty())
        return refuse(Missing(Texts::tr("der Name des Kunden"), customerPlace));
    if (v43 && recipient.street.isEmpty())
        return refuse(Missing(Texts::tr("die Straße des Kunden"), customerPlace));
    if (recipient.zip.isEmpty())
        return refuse(Missing(Texts::tr("die Postleitzahl des Kunden"), customerPlace));
    if (recipient.town.isEmpty())
        return refuse(Missing(Texts::tr("der Ort des Kunden"), customerPlace));
    QString recipientUid = buyer.vatId;
    if (recipientUid.isEmpty()) {
        // An intra-community supply and the reverse charge rest on the VAT numbers of both sides.
        if (taxation == Taxation::TaxfreeDelivery || taxation == Taxation::ReverseCharge)
            return refuse(Missing(Texts::tr("die UID-Nummer des Kunden"), customerPlace));
        recipientUid = noUid;
    }

    // A credit memo asks for no payment; an invoice is paid by transfer to the company's account.
    const QString& iban = doc.account.iban;
    if (!creditMemo && iban.isEmpty())
        return refuse(Missing(Texts::tr("die IBAN eines aktiven Bankkontos Ihrer Firma"),
                              Texts::tr("in den Einstellungen unter „Bankverbindung“")));
    if (iban.size() > 34)
        return refuse(Texts::tr("Die IBAN %1 ist länger als 34 Zeichen; bitte korrigieren Sie sie in den "
                                "Einstellungen unter „Bankverbindung“.")
                          .arg(iban));
    if (doc.lines.empty())
        return refuse(Texts::tr("Die Rechnung hat keine Leistungen; ebInterface verlangt mindestens eine Position."));

    // The standard rate of the seller's country is S, its reduced rates AA; in a country the program
    // knows no rates of, the highest rate of the invoice counts as the standard one.
    static const std::map<QString, qint64> standardRates = {{QStringLiteral("AT"), 200000},
                                                            {QStringLiteral("DE"), 190000}};
    qint64 standardRate = 0;
    if (const auto known = standardRates.find(seller.country); known != standardRates.end())
        standardRate = known->second;
    else
        for (const InvoiceDocument::VatGroup& g : doc.vat)
            standardRate = std::max(standardRate, g.rate.TenThousandths());

    QByteArray out;
    Writer w(&out, version);
    w.Start(QStringLiteral("Invoice"));
    w.Attribute(QStringLiteral("GeneratingSystem"), QStringLiteral("BRIVANO"));
    w.Attribute(QStringLiteral("DocumentType"), creditMemo ? QStringLiteral("CreditMemo") : QStringLiteral("Invoice"));
    w.Attribute(QStringLiteral("InvoiceCurrency"), doc.currency);
    w.Attribute(QStringLiteral("Language"), v43 ? QStringLiteral("ger") : QStringLiteral("de"));
    w.Text(QStringLiteral("InvoiceNumber"), number);
    w.Text(QStringLiteral("InvoiceDate"), invoiceDate.toString(Qt::ISODate));
    if (creditMemo && doc.precedingDate.isValid() && !doc.precedingNumber.isEmpty()) {
        w.Start(QStringLiteral("CancelledOriginalDocument"));
        w.Text(QStringLiteral("InvoiceNumber"), doc.precedingNumber);
        w.Text(QStringLiteral("InvoiceDate"), doc.precedingDate.toString(Qt::ISODate));
        w.Text(QStringLiteral("DocumentType"), QStringLiteral("Invoice"));
        w.End();
    }

    w.Start(QStringLiteral("Delivery"));
    if (doc.serviceTo.isValid()) {
        w.Start(QStringLiteral("Period"));
        w.Text(QStringLiteral("FromDate"), doc.serviceFrom.toString(Qt::ISODate));
        w.Text(QStringLiteral("ToDate"), doc.serviceTo.toString(Qt::ISODate));
        w.End();
    } else {
        w.Text(QStringLiteral("Date"), doc.serviceFrom.toString(Qt::ISODate));
    }
    WriteAddress(w, recipient);
    w.End();

    w.Start(QStringLiteral("Biller"));
    w.Text(QStringLiteral("VATIdentificationNumber"), billerUid);
    WriteAddress(w, biller);
    w.End();

    w.Start(QStringLiteral("InvoiceRecipient"));
    w.Text(QStringLiteral("VATIdentificationNumber"), recipientUid);
    if (!doc.orderReference.isEmpty()) {
        w.Start(QStringLiteral("OrderReference"));
        w.Text(QStringLiteral("OrderID"), doc.orderReference);
        if (!doc.orderDescription.isEmpty())
            w.Text(QStringLiteral("Description"), doc.orderDescription);
        w.End();
    }
    WriteAddress(w, recipient);
    w.End();

    // The lines and the summary are the document's own cents.
    w.Start(QStringLiteral("Details"));
    w.Start(QStringLiteral("ItemList"));
    for (const InvoiceDocument::Line& line : doc.lines) {
        w.Start(QStringLiteral("ListLineItem"));
        const QString description = line.name.trimmed();
        w.Text(QStringLiteral("Description"), description.isEmpty() ? QStringLiteral("-") : description);
        w.Text(QStringLiteral("Quantity"), QStringLiteral("Unit"), line.unitCode,
               Decimal(line.quantity.TenThousandths(), 4));
        w.Text(QStringLiteral("UnitPrice"), Price(line.unitNet.TenThousandths()));
        WriteTax(w, taxation, standardRate, line.rate.TenThousandths(), line.net.TenThousandths(),
                 line.tax.TenThousandths(), exemption, false);
        w.Text(QStringLiteral("LineItemAmount"), Decimal(line.net.TenThousandths(), 2));
        w.End();
    }
    w.End();
    w.End();

    w.Start(QStringLiteral("Tax"));
    if (v43)
        w.Start(QStringLiteral("VAT"));
    for (const InvoiceDocument::VatGroup& g : doc.vat) {
        if (v43)
            w.Start(QStringLiteral("VATItem"));
        WriteTax(w, taxation, standardRate, g.rate.TenThousandths(), g.base.TenThousandths(), g.tax.TenThousandths(),
                 exemption, true);
        if (v43)
            w.End();
    }
    if (v43)
        w.End();
    w.End();

    w.Text(QStringLiteral("TotalGrossAmount"), Decimal(doc.totalGross.TenThousandths(), 2));
    w.Text(QStringLiteral("PayableAmount"), Decimal(doc.payable.TenThousandths(), 2));

    w.Start(QStringLiteral("PaymentMethod"));
    if (creditMemo) {
        w.Start(QStringLiteral("NoPayment"));
        w.End();
    } else {
        w.Start(QStringLiteral("UniversalBankTransaction"));
        w.Start(QStringLiteral("BeneficiaryAccount"));
        if (!doc.account.bankName.isEmpty())
            w.Text(QStringLiteral("BankName"), doc.account.bankName);
        static const QRegularExpression bicForm(QStringLiteral("^[0-9A-Za-z]{8}([0-9A-Za-z]{3})?$"));
        if (bicForm.match(doc.account.bic).hasMatch())
            w.Text(QStringLiteral("BIC"), doc.account.bic);
        w.Text(QStringLiteral("IBAN"), iban);
        w.Text(QStringLiteral("BankAccountOwner"), doc.account.owner.isEmpty() ? biller.name : doc.account.owner);
        w.End();
        // The reference holds at most 35 characters.
        w.Text(QStringLiteral("PaymentReference"), number.left(35));
        w.End();
    }
    w.End();

    if (!creditMemo) {
        w.Start(QStringLiteral("PaymentConditions"));
        w.Text(QStringLiteral("DueDate"), doc.dueDate.toString(Qt::ISODate));
        if (doc.discountDays > 0 && doc.discountPercent > Currency()) {
            const qint64 hundredths = doc.discountPercent.TenThousandths() / 100;
            w.Start(QStringLiteral("Discount"));
            w.Text(QStringLiteral("PaymentDate"), doc.DiscountDate().toString(Qt::ISODate));
            w.Text(QStringLiteral("Percentage"),
                   QStringLiteral("%1.%2").arg(hundredths / 100).arg(hundredths % 100, 2, 10, QLatin1Char('0')));
            w.End();
        }
        w.End();
    }
    w.End();
    w.Finish();
    return out;
}

bool Save(TInvoice& invoice, Version version, const QString& fileName, QString* error) {
    const QByteArray document = Document(invoice, version, error);
    if (document.isEmpty())
        return false;
    return InvoiceFacts::WriteDocument(fileName, document, error);
}

} // namespace EbInterface
