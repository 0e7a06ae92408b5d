#include "output/EbInterface.h"

#include "customers/TCustomer.h"
#include "data/RowSet.h"
#include "database/ScriptRunner.h"
#include "database/TDatabase.h"
#include "core/Currency.h"
#include "efforts/TEfforts.h"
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

using InvoiceFacts::Cents;
using InvoiceFacts::DateOf;
using InvoiceFacts::Decimal;
using InvoiceFacts::Price;
using InvoiceFacts::Taxation;
using InvoiceFacts::UnitCode;

struct Address {
    QString name, street, zip, town, countryCode, country, email;
};

struct Line {
    QString description, unit;
    qint64 quantity = 0, unitPrice = 0, net = 0, tax = 0, rate = 0;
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
void WriteTax(Writer& w, Taxation taxation, qint64 rate, qint64 taxable, qint64 tax, const QString& exemption,
              bool summary) {
    if (w.V43()) {
        if (summary)
            w.Text(QStringLiteral("TaxedAmount"), Decimal(taxable, 2));
        if (taxation == Taxation::Rates) {
            const QString code = rate == 200000   ? QStringLiteral("AT022")
                                 : rate == 100000 ? QStringLiteral("AT029")
                                                  : QString();
            w.Text(QStringLiteral("VATRate"), QStringLiteral("TaxCode"), code, Decimal(rate, 2));
        } else {
            w.Text(QStringLiteral("TaxExemption"), QStringLiteral("TaxExemptionCode"),
                   taxation == Taxation::SmallBusiness ? QStringLiteral("S67") : QStringLiteral("IGL"), exemption);
        }
        if (summary)
            w.Text(QStringLiteral("Amount"), Decimal(tax, 2));
        return;
    }
    w.Start(QStringLiteral("TaxItem"));
    w.Text(QStringLiteral("TaxableAmount"), Decimal(taxable, 2));
    QString category = QStringLiteral("S");
    if (taxation == Taxation::SmallBusiness)
        category = QStringLiteral("E");
    else if (taxation == Taxation::TaxfreeDelivery)
        category = QStringLiteral("K");
    else if (rate == 0)
        category = QStringLiteral("Z");
    else if (rate != 200000)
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
    const auto refuse = [error](const QString& text) {
        if (error)
            *error = text;
        return QByteArray();
    };
    const bool v43 = version == Version::V4p3;
    RowSet& rows = invoice.ClientDataSet();
    if (!invoice.IsConcluded())
        return refuse(Texts::tr("Nur abgeschlossene Rechnungen werden als ebInterface exportiert; diese Rechnung hat "
                                "noch keine Rechnungsnummer."));
    const bool creditMemo = invoice.IsAnnulation();
    const QString number = rows.AsString(QStringLiteral("INVOICE_NUMBER"));
    const QDate invoiceDate = DateOf(rows.AsString(QStringLiteral("INVOICE_DATE")));
    if (!invoiceDate.isValid())
        return refuse(Missing(Texts::tr("das Rechnungsdatum"), Texts::tr("in der Rechnung unter „Rechnungsdaten“")));

    QString exemption;
    const Taxation taxation = InvoiceFacts::TaxationOf(invoice, &exemption);

    // The biller: the company of the invoice's cost centre.
    const QString companyPlace = Texts::tr("in den Einstellungen unter „Firmendaten“");
    if (rows.AsString(QStringLiteral("COMPANY_ID")).isEmpty())
        return refuse(Missing(Texts::tr("die Firma der Kostenstelle"), Texts::tr("in den Einstellungen unter "
                                                                                 "„Kostenstellen“")));
    Address biller{rows.AsString(QStringLiteral("COMPANY_ACRONYM")).trimmed(),
                   rows.AsString(QStringLiteral("COMPANY_STREET")).trimmed(),
                   rows.AsString(QStringLiteral("COMPANY_ZIPCODE")).trimmed(),
                   rows.AsString(QStringLiteral("COMPANY_CITY")).trimmed(),
                   rows.AsString(QStringLiteral("COUNTRY_CODEISO2")).trimmed(),
                   rows.AsString(QStringLiteral("COUNTRYNAME_ACRONYM")).trimmed(),
                   rows.AsString(QStringLiteral("COMPANY_EMAIL")).trimmed()};
    if (biller.name.isEmpty())
        return refuse(Missing(Texts::tr("der Name Ihrer Firma"), companyPlace));
    if (biller.street.isEmpty())
        return refuse(Missing(Texts::tr("die Straße Ihrer Firma"), companyPlace));
    if (biller.zip.isEmpty())
        return refuse(Missing(Texts::tr("die Postleitzahl Ihrer Firma"), companyPlace));
    if (biller.town.isEmpty())
        return refuse(Missing(Texts::tr("der Ort Ihrer Firma"), companyPlace));
    // The format's stand-in for "no VAT identification number" serves a small business only.
    const QString noUid = v43 ? QStringLiteral("00000000") : QStringLiteral("ATU00000000");
    QString billerUid = rows.AsString(QStringLiteral("COMPANY_UID")).remove(QLatin1Char(' '));
    if (billerUid.isEmpty()) {
        if (taxation != Taxation::SmallBusiness)
            return refuse(Missing(Texts::tr("die UID-Nummer Ihrer Firma"), companyPlace));
        billerUid = noUid;
    }

    // The recipient: the invoice's customer.
    const QString customerId = rows.AsString(QStringLiteral("CUSTOMER_ID"));
    if (customerId.isEmpty())
        return refuse(
            Missing(Texts::tr("der Kunde der Rechnung"), Texts::tr("in der Rechnung unter „Rechnungsdaten“")));
    TCustomer customer(nullptr, customerId);
    RowSet& c = customer.ClientDataSet();
    if (customer.IsEmpty())
        return refuse(
            Missing(Texts::tr("der Kunde der Rechnung"), Texts::tr("in der Rechnung unter „Rechnungsdaten“")));
    const QString customerPlace = Texts::tr("im Kundenfenster");
    Address recipient{c.AsString(QStringLiteral("CUSTOMER_ACRONYM")).trimmed(),
                      c.AsString(QStringLiteral("CUSTOMER_STREET")).trimmed(),
                      c.AsString(QStringLiteral("CUSTOMER_ZIPCODE")).trimmed(),
                      c.AsString(QStringLiteral("CUSTOMER_CITY")).trimmed(),
                      c.AsString(QStringLiteral("COUNTRY_CODEISO2")).trimmed(),
                      c.AsString(QStringLiteral("COUNTRYNAME_ACRONYM")).trimmed(),
                      c.AsString(QStringLiteral("CUSTOMER_EMAIL")).trimmed()};
    if (recipient.name.isEmpty())
        return refuse(Missing(Texts::tr("der Name des Kunden"), customerPlace));
    if (v43 && recipient.street.isEmpty())
        return refuse(Missing(Texts::tr("die Straße des Kunden"), customerPlace));
    if (recipient.zip.isEmpty())
        return refuse(Missing(Texts::tr("die Postleitzahl des Kunden"), customerPlace));
    if (recipient.town.isEmpty())
        return refuse(Missing(Texts::tr("der Ort des Kunden"), customerPlace));
    QString recipientUid = c.AsString(QStringLiteral("CUSTOMER_UID")).remove(QLatin1Char(' '));
    if (recipientUid.isEmpty()) {
        // A tax-free intra-community delivery rests on the VAT numbers of both sides.
        if (taxation == Taxation::TaxfreeDelivery)
            return refuse(Missing(Texts::tr("die UID-Nummer des Kunden"), customerPlace));
        recipientUid = noUid;
    }

    // A credit memo asks for no payment; an invoice is paid by transfer to the company's account.
    const QString iban = rows.AsString(QStringLiteral("ACCOUNT_IBAN")).remove(QLatin1Char(' ')).toUpper();
    if (!creditMemo && iban.isEmpty())
        return refuse(Missing(Texts::tr("die IBAN eines aktiven Bankkontos Ihrer Firma"),
                              Texts::tr("in den Einstellungen unter „Bankverbindung“")));
    if (iban.size() > 34)
        return refuse(Texts::tr("Die IBAN %1 ist länger als 34 Zeichen; bitte korrigieren Sie sie in den "
                                "Einstellungen unter „Bankverbindung“.")
                          .arg(iban));

    // The lines; the summary per rate adds the rounded line amounts, so the totals are those of the
    // lines, and rounds each rate's tax once, as the printed invoice does.
    std::vector<Line> lines;
    TEfforts& efforts = invoice.Efforts();
    RowSet& e = efforts.ClientDataSet();
    const auto at = [&e](int position, const char* field) {
        return e.ValueAt(position, e.FieldIndex(QString::fromLatin1(field)));
    };
    for (int i = 0; i < e.RecordCount(); ++i) {
        Line line;
        line.description = at(i, "EFFORT_ACRONYM").toString().trimmed();
        if (line.description.isEmpty())
            line.description = QStringLiteral("-");
        line.unit = UnitCode(at(i, "UNIT_ID").toString());
        line.quantity = DecimalOf(at(i, "EFFORT_QUANTITY"));
        line.unitPrice = DecimalOf(at(i, "EFFORT_PRICE_NET"));
        line.net = DecimalOf(at(i, "EFFORT_TOTAL_NET"));
        line.tax = taxation == Taxation::Rates ? DecimalOf(at(i, "EFFORT_TOTAL_TAX")) : 0;
        line.rate = taxation == Taxation::Rates ? DecimalOf(at(i, "TAXRATE_VALUE")) : 0;
        lines.push_back(line);
    }
    if (lines.empty())
        return refuse(Texts::tr("Die Rechnung hat keine Leistungen; ebInterface verlangt mindestens eine Position."));
    struct Group {
        qint64 taxable = 0, tax = 0;
    };
    std::map<qint64, Group> groups;
    for (const Line& line : lines) {
        Group& g = groups[line.rate];
        g.taxable += Cents(line.net);
        g.tax += line.tax;
    }
    qint64 totalNet = 0, totalTax = 0;
    for (auto& [rate, g] : groups) {
        g.tax = Cents(g.tax);
        totalNet += g.taxable;
        totalTax += g.tax;
    }
    const qint64 totalGross = totalNet + totalTax;

    QByteArray out;
    Writer w(&out, version);
    w.Start(QStringLiteral("Invoice"));
    w.Attribute(QStringLiteral("GeneratingSystem"), QStringLiteral("BRIVANO"));
    w.Attribute(QStringLiteral("DocumentType"), creditMemo ? QStringLiteral("CreditMemo") : QStringLiteral("Invoice"));
    w.Attribute(QStringLiteral("InvoiceCurrency"), rows.AsString(QStringLiteral("CURRENCY_ID")));
    w.Attribute(QStringLiteral("Language"), v43 ? QStringLiteral("ger") : QStringLiteral("de"));
    w.Text(QStringLiteral("InvoiceNumber"), number);
    w.Text(QStringLiteral("InvoiceDate"), invoiceDate.toString(Qt::ISODate));
    if (creditMemo) {
        const QString annulledId = rows.AsString(QStringLiteral("ANNULATED_INVOICE_ID"));
        const QDate annulledDate =
            DateOf(QueryValue(TDatabase::GetInstance().Handle(),
                              QStringLiteral("SELECT INVOICE_DATE FROM DATA_INVOICE WHERE INVOICE_ID = :INVOICE_ID"),
                              {{QStringLiteral("INVOICE_ID"), annulledId}})
                       .toString());
        if (annulledDate.isValid() && !rows.AsString(QStringLiteral("ANNULATED_INVOICE_NUMBER")).isEmpty()) {
            w.Start(QStringLiteral("CancelledOriginalDocument"));
            w.Text(QStringLiteral("InvoiceNumber"), rows.AsString(QStringLiteral("ANNULATED_INVOICE_NUMBER")));
            w.Text(QStringLiteral("InvoiceDate"), annulledDate.toString(Qt::ISODate));
            w.Text(QStringLiteral("DocumentType"), QStringLiteral("Invoice"));
            w.End();
        }
    }

    QDate from, to;
    InvoiceFacts::DeliveryDates(rows.AsString(QStringLiteral("INVOICE_EFFORTPERIOD")), invoiceDate, &from, &to);
    w.Start(QStringLiteral("Delivery"));
    if (to.isValid()) {
        w.Start(QStringLiteral("Period"));
        w.Text(QStringLiteral("FromDate"), from.toString(Qt::ISODate));
        w.Text(QStringLiteral("ToDate"), to.toString(Qt::ISODate));
        w.End();
    } else {
        w.Text(QStringLiteral("Date"), from.toString(Qt::ISODate));
    }
    WriteAddress(w, recipient);
    w.End();

    w.Start(QStringLiteral("Biller"));
    w.Text(QStringLiteral("VATIdentificationNumber"), billerUid);
    WriteAddress(w, biller);
    w.End();

    w.Start(QStringLiteral("InvoiceRecipient"));
    w.Text(QStringLiteral("VATIdentificationNumber"), recipientUid);
    const QString orderCode = rows.AsString(QStringLiteral("INVOICE_ORDER_CODE")).trimmed();
    if (!orderCode.isEmpty()) {
        w.Start(QStringLiteral("OrderReference"));
        w.Text(QStringLiteral("OrderID"), orderCode);
        const QString orderText = rows.AsString(QStringLiteral("INVOICE_ORDER_DESCRIPTION")).trimmed();
        if (!orderText.isEmpty())
            w.Text(QStringLiteral("Description"), orderText);
        w.End();
    }
    WriteAddress(w, recipient);
    w.End();

    w.Start(QStringLiteral("Details"));
    w.Start(QStringLiteral("ItemList"));
    for (const Line& line : lines) {
        w.Start(QStringLiteral("ListLineItem"));
        w.Text(QStringLiteral("Description"), line.description);
        w.Text(QStringLiteral("Quantity"), QStringLiteral("Unit"), line.unit, Decimal(line.quantity, 4));
        w.Text(QStringLiteral("UnitPrice"), Price(line.unitPrice));
        WriteTax(w, taxation, line.rate, line.net, line.tax, exemption, false);
        w.Text(QStringLiteral("LineItemAmount"), Decimal(line.net, 2));
        w.End();
    }
    w.End();
    w.End();

    w.Start(QStringLiteral("Tax"));
    if (v43)
        w.Start(QStringLiteral("VAT"));
    for (const auto& [rate, g] : groups) {
        if (v43)
            w.Start(QStringLiteral("VATItem"));
        WriteTax(w, taxation, rate, g.taxable, g.tax, exemption, true);
        if (v43)
            w.End();
    }
    if (v43)
        w.End();
    w.End();

    w.Text(QStringLiteral("TotalGrossAmount"), Decimal(totalGross, 2));
    w.Text(QStringLiteral("PayableAmount"), Decimal(totalGross, 2));

    w.Start(QStringLiteral("PaymentMethod"));
    if (creditMemo) {
        w.Start(QStringLiteral("NoPayment"));
        w.End();
    } else {
        w.Start(QStringLiteral("UniversalBankTransaction"));
        w.Start(QStringLiteral("BeneficiaryAccount"));
        const QString bank = rows.AsString(QStringLiteral("ACCOUNT_BANKNAME")).trimmed();
        if (!bank.isEmpty())
            w.Text(QStringLiteral("BankName"), bank);
        static const QRegularExpression bicForm(QStringLiteral("^[0-9A-Za-z]{8}([0-9A-Za-z]{3})?$"));
        const QString bic = rows.AsString(QStringLiteral("ACCOUNT_BIC")).remove(QLatin1Char(' '));
        if (bicForm.match(bic).hasMatch())
            w.Text(QStringLiteral("BIC"), bic);
        w.Text(QStringLiteral("IBAN"), iban);
        w.Text(QStringLiteral("BankAccountOwner"), biller.name);
        w.End();
        // The reference holds at most 35 characters.
        w.Text(QStringLiteral("PaymentReference"), number.left(35));
        w.End();
    }
    w.End();

    if (!creditMemo) {
        const QDate due = InvoiceFacts::DueDate(invoice, invoiceDate);
        w.Start(QStringLiteral("PaymentConditions"));
        w.Text(QStringLiteral("DueDate"), due.toString(Qt::ISODate));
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
