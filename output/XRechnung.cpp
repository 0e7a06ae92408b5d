#include "output/XRechnung.h"

#include "invoicing/TInvoice.h"
#include "output/FileNames.h"

#include <QCoreApplication>
#include <QXmlStreamWriter>

namespace {
// The context of the messages in the translation.
class Texts {
    Q_DECLARE_TR_FUNCTIONS(XRechnung)
};

using En16931::Category;
using InvoiceFacts::Decimal;

const QString XRechnungId = QStringLiteral("urn:cen.eu:en16931:2017#compliant#urn:xeinkauf.de:kosit:xrechnung_3.0");
const QString En16931Id = QStringLiteral("urn:cen.eu:en16931:2017");
const QString PeppolProcess = QStringLiteral("urn:fdc:peppol.eu:2017:poacc:billing:01:1.0");

QString Amount(qint64 tenThousandths) {
    return Decimal(tenThousandths, 2);
}

// Quantities keep what places they need, at most four.
QString Quantity(qint64 tenThousandths) {
    QString text = Decimal(tenThousandths, 4);
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text;
}

// A rate as the rules compare it: 19, 7, 5.5, 0.
QString Rate(qint64 tenThousandths) {
    return Quantity(tenThousandths);
}

// Elements in one namespace each, by prefix; empty values are left out, as the rules forbid
// empty elements.
class Xml {
public:
    explicit Xml(QByteArray* out)
        : x_(out) {
        x_.setAutoFormatting(true);
        x_.setAutoFormattingIndent(2);
        x_.writeStartDocument(QStringLiteral("1.0"));
    }
    void Namespace(const QString& prefix, const QString& uri) {
        uris_.insert(prefix, uri);
        pending_ << prefix;
    }
    // The declared namespaces go onto the root element.
    void Start(const QString& prefix, const QString& name) {
        for (const QString& p : std::as_const(pending_))
            x_.writeNamespace(uris_.value(p), p);
        pending_.clear();
        x_.writeStartElement(uris_.value(prefix), name);
    }
    void End() { x_.writeEndElement(); }
    void Attribute(const QString& name, const QString& value) { x_.writeAttribute(name, value); }
    void Text(const QString& prefix, const QString& name, const QString& value) {
        if (!value.isEmpty())
            x_.writeTextElement(uris_.value(prefix), name, value);
    }
    void Text(const QString& prefix, const QString& name, const QString& attribute, const QString& attributeValue,
              const QString& value) {
        if (value.isEmpty())
            return;
        Start(prefix, name);
        x_.writeAttribute(attribute, attributeValue);
        x_.writeCharacters(value);
        End();
    }
    void Finish() { x_.writeEndDocument(); }

private:
    QXmlStreamWriter x_;
    QMap<QString, QString> uris_;
    QStringList pending_;
};

// ---- UN/CEFACT CII D16B ----

const QString Rsm = QStringLiteral("rsm");
const QString Ram = QStringLiteral("ram");
const QString Udt = QStringLiteral("udt");
const QString Qdt = QStringLiteral("qdt");

void CiiDate(Xml& x, const QString& element, const QDate& date, const QString& prefix = Udt,
             const QString& inner = QStringLiteral("DateTimeString")) {
    if (!date.isValid())
        return;
    x.Start(Ram, element);
    x.Text(prefix, inner, QStringLiteral("format"), QStringLiteral("102"), date.toString(QStringLiteral("yyyyMMdd")));
    x.End();
}

void CiiAddress(Xml& x, const En16931::Party& p) {
    x.Start(Ram, QStringLiteral("PostalTradeAddress"));
    x.Text(Ram, QStringLiteral("PostcodeCode"), p.zip);
    x.Text(Ram, QStringLiteral("LineOne"), p.street);
    x.Text(Ram, QStringLiteral("LineTwo"), p.addition);
    x.Text(Ram, QStringLiteral("CityName"), p.city);
    x.Text(Ram, QStringLiteral("CountryID"), p.country);
    x.End();
}

void CiiParty(Xml& x, const QString& element, const En16931::Party& p, bool seller) {
    x.Start(Ram, element);
    x.Text(Ram, QStringLiteral("ID"), p.identifier);
    x.Text(Ram, QStringLiteral("Name"), p.name);
    if (!p.legalId.isEmpty()) {
        x.Start(Ram, QStringLiteral("SpecifiedLegalOrganization"));
        x.Text(Ram, QStringLiteral("ID"), p.legalId);
        x.End();
    }
    if (!p.contactName.isEmpty() || !p.contactPhone.isEmpty() || !p.contactEmail.isEmpty()) {
        x.Start(Ram, QStringLiteral("DefinedTradeContact"));
        x.Text(Ram, QStringLiteral("PersonName"), p.contactName);
        if (!p.contactPhone.isEmpty()) {
            x.Start(Ram, QStringLiteral("TelephoneUniversalCommunication"));
            x.Text(Ram, QStringLiteral("CompleteNumber"), p.contactPhone);
            x.End();
        }
        if (!p.contactEmail.isEmpty()) {
            x.Start(Ram, QStringLiteral("EmailURIUniversalCommunication"));
            x.Text(Ram, QStringLiteral("URIID"), p.contactEmail);
            x.End();
        }
        x.End();
    }
    CiiAddress(x, p);
    if (!p.endpoint.isEmpty()) {
        x.Start(Ram, QStringLiteral("URIUniversalCommunication"));
        x.Text(Ram, QStringLiteral("URIID"), QStringLiteral("schemeID"), QStringLiteral("EM"), p.endpoint);
        x.End();
    }
    const auto registration = [&x](const QString& scheme, const QString& id) {
        if (id.isEmpty())
            return;
        x.Start(Ram, QStringLiteral("SpecifiedTaxRegistration"));
        x.Text(Ram, QStringLiteral("ID"), QStringLiteral("schemeID"), scheme, id);
        x.End();
    };
    registration(QStringLiteral("VA"), p.vatId);
    if (seller)
        registration(QStringLiteral("FC"), p.taxNumber);
    x.End();
}

// A line's rate as written; a line not subject to VAT states none (BR-O-05). The breakdown
// keeps its rate of zero, which the German rules ask for (BR-DE-14).
QString RateOf(Category category, qint64 rate) {
    return category == Category::NotTaxable ? QString() : Rate(rate);
}

void CiiTax(Xml& x, Category category, qint64 rate) {
    x.Text(Ram, QStringLiteral("TypeCode"), QStringLiteral("VAT"));
    x.Text(Ram, QStringLiteral("CategoryCode"), En16931::CategoryCode(category));
    x.Text(Ram, QStringLiteral("RateApplicablePercent"), RateOf(category, rate));
}

// ---- OASIS UBL 2.1 ----

const QString Cac = QStringLiteral("cac");
const QString Cbc = QStringLiteral("cbc");
// The OASIS namespace names of UBL 2.1, letter for letter as every UBL reader expects them.
const QString UblSchemas = QStringLiteral("urn:oasis:names:specification:ubl:schema:xsd:");

void UblAmount(Xml& x, const QString& name, const QString& currency, qint64 amount) {
    x.Text(Cbc, name, QStringLiteral("currencyID"), currency, Amount(amount));
}

void UblTaxCategory(Xml& x, const QString& element, Category category, qint64 rate, const QString& reasonCode,
                    const QString& reason) {
    x.Start(Cac, element);
    x.Text(Cbc, QStringLiteral("ID"), En16931::CategoryCode(category));
    x.Text(Cbc, QStringLiteral("Percent"),
           element == QLatin1String("ClassifiedTaxCategory") ? RateOf(category, rate) : Rate(rate));
    x.Text(Cbc, QStringLiteral("TaxExemptionReasonCode"), reasonCode);
    x.Text(Cbc, QStringLiteral("TaxExemptionReason"), reason);
    x.Start(Cac, QStringLiteral("TaxScheme"));
    x.Text(Cbc, QStringLiteral("ID"), QStringLiteral("VAT"));
    x.End();
    x.End();
}

void UblAddress(Xml& x, const QString& element, const En16931::Party& p) {
    x.Start(Cac, element);
    x.Text(Cbc, QStringLiteral("StreetName"), p.street);
    x.Text(Cbc, QStringLiteral("AdditionalStreetName"), p.addition);
    x.Text(Cbc, QStringLiteral("CityName"), p.city);
    x.Text(Cbc, QStringLiteral("PostalZone"), p.zip);
    x.Start(Cac, QStringLiteral("Country"));
    x.Text(Cbc, QStringLiteral("IdentificationCode"), p.country);
    x.End();
    x.End();
}

void UblParty(Xml& x, const QString& element, const En16931::Party& p, bool seller) {
    x.Start(Cac, element);
    x.Start(Cac, QStringLiteral("Party"));
    x.Text(Cbc, QStringLiteral("EndpointID"), QStringLiteral("schemeID"), QStringLiteral("EM"), p.endpoint);
    if (!p.identifier.isEmpty()) {
        x.Start(Cac, QStringLiteral("PartyIdentification"));
        x.Text(Cbc, QStringLiteral("ID"), p.identifier);
        x.End();
    }
    UblAddress(x, QStringLiteral("PostalAddress"), p);
    const auto scheme = [&x](const QString& id, const QString& scheme) {
        if (id.isEmpty())
            return;
        x.Start(Cac, QStringLiteral("PartyTaxScheme"));
        x.Text(Cbc, QStringLiteral("CompanyID"), id);
        x.Start(Cac, QStringLiteral("TaxScheme"));
        x.Text(Cbc, QStringLiteral("ID"), scheme);
        x.End();
        x.End();
    };
    scheme(p.vatId, QStringLiteral("VAT"));
    if (seller)
        scheme(p.taxNumber, QStringLiteral("FC"));
    x.Start(Cac, QStringLiteral("PartyLegalEntity"));
    x.Text(Cbc, QStringLiteral("RegistrationName"), p.name);
    x.Text(Cbc, QStringLiteral("CompanyID"), p.legalId);
    x.End();
    if (!p.contactName.isEmpty() || !p.contactPhone.isEmpty() || !p.contactEmail.isEmpty()) {
        x.Start(Cac, QStringLiteral("Contact"));
        x.Text(Cbc, QStringLiteral("Name"), p.contactName);
        x.Text(Cbc, QStringLiteral("Telephone"), p.contactPhone);
        x.Text(Cbc, QStringLiteral("ElectronicMail"), p.contactEmail);
        x.End();
    }
    x.End();
    x.End();
}

QString Iso(const QDate& date) {
    return date.isValid() ? date.toString(Qt::ISODate) : QString();
}
} // namespace

namespace XRechnung {

bool ParseSyntax(const QString& text, Syntax* syntax) {
    if (text.compare(QLatin1String("cii"), Qt::CaseInsensitive) == 0)
        *syntax = Syntax::Cii;
    else if (text.compare(QLatin1String("ubl"), Qt::CaseInsensitive) == 0)
        *syntax = Syntax::Ubl;
    else
        return false;
    return true;
}

QByteArray Cii(const En16931::Invoice& d, bool xrechnung) {
    QByteArray out;
    Xml x(&out);
    x.Namespace(Rsm, QStringLiteral("urn:un:unece:uncefact:data:standard:CrossIndustryInvoice:100"));
    x.Namespace(Ram,
                QStringLiteral("urn:un:unece:uncefact:data:standard:ReusableAggregateBusinessInformationEntity:100"));
    x.Namespace(Qdt, QStringLiteral("urn:un:unece:uncefact:data:standard:QualifiedDataType:100"));
    x.Namespace(Udt, QStringLiteral("urn:un:unece:uncefact:data:standard:UnqualifiedDataType:100"));
    x.Start(Rsm, QStringLiteral("CrossIndustryInvoice"));

    x.Start(Rsm, QStringLiteral("ExchangedDocumentContext"));
    if (xrechnung) {
        x.Start(Ram, QStringLiteral("BusinessProcessSpecifiedDocumentContextParameter"));
        x.Text(Ram, QStringLiteral("ID"), PeppolProcess);
        x.End();
    }
    x.Start(Ram, QStringLiteral("GuidelineSpecifiedDocumentContextParameter"));
    x.Text(Ram, QStringLiteral("ID"), xrechnung ? XRechnungId : En16931Id);
    x.End();
    x.End();

    x.Start(Rsm, QStringLiteral("ExchangedDocument"));
    x.Text(Ram, QStringLiteral("ID"), d.number);
    x.Text(Ram, QStringLiteral("TypeCode"), d.creditNote ? QStringLiteral("381") : QStringLiteral("380"));
    CiiDate(x, QStringLiteral("IssueDateTime"), d.issueDate);
    if (!d.note.isEmpty()) {
        x.Start(Ram, QStringLiteral("IncludedNote"));
        x.Text(Ram, QStringLiteral("Content"), d.note);
        x.End();
    }
    x.End();

    x.Start(Rsm, QStringLiteral("SupplyChainTradeTransaction"));
    for (const En16931::Line& line : d.lines) {
        x.Start(Ram, QStringLiteral("IncludedSupplyChainTradeLineItem"));
        x.Start(Ram, QStringLiteral("AssociatedDocumentLineDocument"));
        x.Text(Ram, QStringLiteral("LineID"), line.id);
        x.End();
        x.Start(Ram, QStringLiteral("SpecifiedTradeProduct"));
        x.Text(Ram, QStringLiteral("Name"), line.name);
        x.Text(Ram, QStringLiteral("Description"), line.description);
        x.End();
        x.Start(Ram, QStringLiteral("SpecifiedLineTradeAgreement"));
        x.Start(Ram, QStringLiteral("NetPriceProductTradePrice"));
        x.Text(Ram, QStringLiteral("ChargeAmount"), InvoiceFacts::Price(line.price));
        x.End();
        x.End();
        x.Start(Ram, QStringLiteral("SpecifiedLineTradeDelivery"));
        x.Text(Ram, QStringLiteral("BilledQuantity"), QStringLiteral("unitCode"), line.unitCode,
               Quantity(line.quantity));
        x.End();
        x.Start(Ram, QStringLiteral("SpecifiedLineTradeSettlement"));
        x.Start(Ram, QStringLiteral("ApplicableTradeTax"));
        CiiTax(x, line.category, line.rate);
        x.End();
        x.Start(Ram, QStringLiteral("SpecifiedTradeSettlementLineMonetarySummation"));
        x.Text(Ram, QStringLiteral("LineTotalAmount"), Amount(line.net));
        x.End();
        x.End();
        x.End();
    }

    x.Start(Ram, QStringLiteral("ApplicableHeaderTradeAgreement"));
    x.Text(Ram, QStringLiteral("BuyerReference"), d.buyerReference);
    CiiParty(x, QStringLiteral("SellerTradeParty"), d.seller, true);
    CiiParty(x, QStringLiteral("BuyerTradeParty"), d.buyer, false);
    if (!d.orderReference.isEmpty()) {
        x.Start(Ram, QStringLiteral("BuyerOrderReferencedDocument"));
        x.Text(Ram, QStringLiteral("IssuerAssignedID"), d.orderReference);
        x.End();
    }
    x.End();

    x.Start(Ram, QStringLiteral("ApplicableHeaderTradeDelivery"));
    if (d.deliverToBuyer) {
        x.Start(Ram, QStringLiteral("ShipToTradeParty"));
        x.Text(Ram, QStringLiteral("Name"), d.buyer.name);
        CiiAddress(x, d.buyer);
        x.End();
    }
    if (d.deliveryDate.isValid()) {
        x.Start(Ram, QStringLiteral("ActualDeliverySupplyChainEvent"));
        CiiDate(x, QStringLiteral("OccurrenceDateTime"), d.deliveryDate);
        x.End();
    }
    x.End();

    x.Start(Ram, QStringLiteral("ApplicableHeaderTradeSettlement"));
    x.Text(Ram, QStringLiteral("PaymentReference"), d.remittance);
    x.Text(Ram, QStringLiteral("InvoiceCurrencyCode"), d.currency);
    x.Start(Ram, QStringLiteral("SpecifiedTradeSettlementPaymentMeans"));
    x.Text(Ram, QStringLiteral("TypeCode"), d.paymentMeans);
    if (!d.iban.isEmpty()) {
        x.Start(Ram, QStringLiteral("PayeePartyCreditorFinancialAccount"));
        x.Text(Ram, QStringLiteral("IBANID"), d.iban);
        x.Text(Ram, QStringLiteral("AccountName"), d.accountName);
        x.End();
        if (!d.bic.isEmpty()) {
            x.Start(Ram, QStringLiteral("PayeeSpecifiedCreditorFinancialInstitution"));
            x.Text(Ram, QStringLiteral("BICID"), d.bic);
            x.End();
        }
    }
    x.End();
    for (const En16931::VatBreakdown& v : d.vat) {
        x.Start(Ram, QStringLiteral("ApplicableTradeTax"));
        x.Text(Ram, QStringLiteral("CalculatedAmount"), Amount(v.tax));
        x.Text(Ram, QStringLiteral("TypeCode"), QStringLiteral("VAT"));
        x.Text(Ram, QStringLiteral("ExemptionReason"), v.exemptionReason);
        x.Text(Ram, QStringLiteral("BasisAmount"), Amount(v.taxable));
        x.Text(Ram, QStringLiteral("CategoryCode"), En16931::CategoryCode(v.category));
        x.Text(Ram, QStringLiteral("ExemptionReasonCode"), v.exemptionCode);
        x.Text(Ram, QStringLiteral("RateApplicablePercent"), Rate(v.rate));
        x.End();
    }
    if (d.periodStart.isValid()) {
        x.Start(Ram, QStringLiteral("BillingSpecifiedPeriod"));
        CiiDate(x, QStringLiteral("StartDateTime"), d.periodStart);
        CiiDate(x, QStringLiteral("EndDateTime"), d.periodEnd);
        x.End();
    }
    x.Start(Ram, QStringLiteral("SpecifiedTradePaymentTerms"));
    x.Text(Ram, QStringLiteral("Description"), d.paymentTerms);
    CiiDate(x, QStringLiteral("DueDateDateTime"), d.dueDate);
    x.End();
    x.Start(Ram, QStringLiteral("SpecifiedTradeSettlementHeaderMonetarySummation"));
    x.Text(Ram, QStringLiteral("LineTotalAmount"), Amount(d.lineTotal));
    x.Text(Ram, QStringLiteral("TaxBasisTotalAmount"), Amount(d.taxExclusive));
    x.Text(Ram, QStringLiteral("TaxTotalAmount"), QStringLiteral("currencyID"), d.currency, Amount(d.taxTotal));
    if (d.rounding != 0)
        x.Text(Ram, QStringLiteral("RoundingAmount"), Amount(d.rounding));
    x.Text(Ram, QStringLiteral("GrandTotalAmount"), Amount(d.taxInclusive));
    x.Text(Ram, QStringLiteral("DuePayableAmount"), Amount(d.payable));
    x.End();
    if (!d.precedingNumber.isEmpty()) {
        x.Start(Ram, QStringLiteral("InvoiceReferencedDocument"));
        x.Text(Ram, QStringLiteral("IssuerAssignedID"), d.precedingNumber);
        CiiDate(x, QStringLiteral("FormattedIssueDateTime"), d.precedingDate, Qdt);
        x.End();
    }
    x.End();

    x.End();
    x.End();
    x.Finish();
    return out;
}

QByteArray Ubl(const En16931::Invoice& d) {
    const QString root = d.creditNote ? QStringLiteral("CreditNote") : QStringLiteral("Invoice");
    const QString& cur = d.currency;
    QByteArray out;
    Xml x(&out);
    x.Namespace(QStringLiteral("ubl"), UblSchemas + root + QStringLiteral("-2"));
    x.Namespace(Cac, UblSchemas + QStringLiteral("CommonAggregateComponents-2"));
    x.Namespace(Cbc, UblSchemas + QStringLiteral("CommonBasicComponents-2"));
    x.Start(QStringLiteral("ubl"), root);
    x.Text(Cbc, QStringLiteral("CustomizationID"), XRechnungId);
    x.Text(Cbc, QStringLiteral("ProfileID"), PeppolProcess);
    x.Text(Cbc, QStringLiteral("ID"), d.number);
    x.Text(Cbc, QStringLiteral("IssueDate"), Iso(d.issueDate));
    if (!d.creditNote)
        x.Text(Cbc, QStringLiteral("DueDate"), Iso(d.dueDate));
    x.Text(Cbc, d.creditNote ? QStringLiteral("CreditNoteTypeCode") : QStringLiteral("InvoiceTypeCode"),
           d.creditNote ? QStringLiteral("381") : QStringLiteral("380"));
    x.Text(Cbc, QStringLiteral("Note"), d.note);
    x.Text(Cbc, QStringLiteral("DocumentCurrencyCode"), cur);
    x.Text(Cbc, QStringLiteral("BuyerReference"), d.buyerReference);
    if (d.periodStart.isValid()) {
        x.Start(Cac, QStringLiteral("InvoicePeriod"));
        x.Text(Cbc, QStringLiteral("StartDate"), Iso(d.periodStart));
        x.Text(Cbc, QStringLiteral("EndDate"), Iso(d.periodEnd));
        x.End();
    }
    if (!d.orderReference.isEmpty()) {
        x.Start(Cac, QStringLiteral("OrderReference"));
        x.Text(Cbc, QStringLiteral("ID"), d.orderReference);
        x.End();
    }
    if (!d.precedingNumber.isEmpty()) {
        x.Start(Cac, QStringLiteral("BillingReference"));
        x.Start(Cac, QStringLiteral("InvoiceDocumentReference"));
        x.Text(Cbc, QStringLiteral("ID"), d.precedingNumber);
        x.Text(Cbc, QStringLiteral("IssueDate"), Iso(d.precedingDate));
        x.End();
        x.End();
    }
    UblParty(x, QStringLiteral("AccountingSupplierParty"), d.seller, true);
    UblParty(x, QStringLiteral("AccountingCustomerParty"), d.buyer, false);
    if (d.deliveryDate.isValid() || d.deliverToBuyer) {
        x.Start(Cac, QStringLiteral("Delivery"));
        x.Text(Cbc, QStringLiteral("ActualDeliveryDate"), Iso(d.deliveryDate));
        if (d.deliverToBuyer) {
            x.Start(Cac, QStringLiteral("DeliveryLocation"));
            UblAddress(x, QStringLiteral("Address"), d.buyer);
            x.End();
            x.Start(Cac, QStringLiteral("DeliveryParty"));
            x.Start(Cac, QStringLiteral("PartyName"));
            x.Text(Cbc, QStringLiteral("Name"), d.buyer.name);
            x.End();
            x.End();
        }
        x.End();
    }
    x.Start(Cac, QStringLiteral("PaymentMeans"));
    x.Text(Cbc, QStringLiteral("PaymentMeansCode"), d.paymentMeans);
    x.Text(Cbc, QStringLiteral("PaymentID"), d.remittance);
    if (!d.iban.isEmpty()) {
        x.Start(Cac, QStringLiteral("PayeeFinancialAccount"));
        x.Text(Cbc, QStringLiteral("ID"), d.iban);
        x.Text(Cbc, QStringLiteral("Name"), d.accountName);
        if (!d.bic.isEmpty()) {
            x.Start(Cac, QStringLiteral("FinancialInstitutionBranch"));
            x.Text(Cbc, QStringLiteral("ID"), d.bic);
            x.End();
        }
        x.End();
    }
    x.End();
    x.Start(Cac, QStringLiteral("PaymentTerms"));
    x.Text(Cbc, QStringLiteral("Note"), d.paymentTerms);
    x.End();
    x.Start(Cac, QStringLiteral("TaxTotal"));
    UblAmount(x, QStringLiteral("TaxAmount"), cur, d.taxTotal);
    for (const En16931::VatBreakdown& v : d.vat) {
        x.Start(Cac, QStringLiteral("TaxSubtotal"));
        UblAmount(x, QStringLiteral("TaxableAmount"), cur, v.taxable);
        UblAmount(x, QStringLiteral("TaxAmount"), cur, v.tax);
        UblTaxCategory(x, QStringLiteral("TaxCategory"), v.category, v.rate, v.exemptionCode, v.exemptionReason);
        x.End();
    }
    x.End();
    x.Start(Cac, QStringLiteral("LegalMonetaryTotal"));
    UblAmount(x, QStringLiteral("LineExtensionAmount"), cur, d.lineTotal);
    UblAmount(x, QStringLiteral("TaxExclusiveAmount"), cur, d.taxExclusive);
    UblAmount(x, QStringLiteral("TaxInclusiveAmount"), cur, d.taxInclusive);
    if (d.rounding != 0)
        UblAmount(x, QStringLiteral("PayableRoundingAmount"), cur, d.rounding);
    UblAmount(x, QStringLiteral("PayableAmount"), cur, d.payable);
    x.End();
    for (const En16931::Line& line : d.lines) {
        x.Start(Cac, d.creditNote ? QStringLiteral("CreditNoteLine") : QStringLiteral("InvoiceLine"));
        x.Text(Cbc, QStringLiteral("ID"), line.id);
        x.Text(Cbc, d.creditNote ? QStringLiteral("CreditedQuantity") : QStringLiteral("InvoicedQuantity"),
               QStringLiteral("unitCode"), line.unitCode, Quantity(line.quantity));
        UblAmount(x, QStringLiteral("LineExtensionAmount"), cur, line.net);
        x.Start(Cac, QStringLiteral("Item"));
        x.Text(Cbc, QStringLiteral("Description"), line.description);
        x.Text(Cbc, QStringLiteral("Name"), line.name);
        UblTaxCategory(x, QStringLiteral("ClassifiedTaxCategory"), line.category, line.rate, QString(), QString());
        x.End();
        x.Start(Cac, QStringLiteral("Price"));
        x.Text(Cbc, QStringLiteral("PriceAmount"), QStringLiteral("currencyID"), cur, InvoiceFacts::Price(line.price));
        x.End();
        x.End();
    }
    x.End();
    x.Finish();
    return out;
}

QByteArray Document(const InvoiceDocument& document, Syntax syntax, QString* error) {
    En16931::Invoice d;
    if (!En16931::Map(document, true, &d, error))
        return {};
    return syntax == Syntax::Cii ? Cii(d, true) : Ubl(d);
}

QByteArray FacturX(const InvoiceDocument& document, QString* error) {
    En16931::Invoice d;
    if (!En16931::Map(document, false, &d, error))
        return {};
    return Cii(d, false);
}

QByteArray Document(TInvoice& invoice, Syntax syntax, QString* error) {
    En16931::Invoice d;
    if (!En16931::Map(invoice, true, &d, error))
        return {};
    return syntax == Syntax::Cii ? Cii(d, true) : Ubl(d);
}

QByteArray FacturX(TInvoice& invoice, QString* error) {
    En16931::Invoice d;
    if (!En16931::Map(invoice, false, &d, error))
        return {};
    return Cii(d, false);
}

bool Save(TInvoice& invoice, Syntax syntax, const QString& fileName, QString* error) {
    const QByteArray document = Document(invoice, syntax, error);
    if (document.isEmpty())
        return false;
    return InvoiceFacts::WriteDocument(fileName, document, error);
}

QString ProposedFileName(const QString& number, Syntax syntax) {
    return SafeFileName(QStringLiteral("XRechnung_%1_%2.xml")
                            .arg(number, syntax == Syntax::Cii ? QStringLiteral("CII") : QStringLiteral("UBL")),
                        QStringLiteral("XRechnung.xml"));
}

} // namespace XRechnung
