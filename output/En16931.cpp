#include "output/En16931.h"

#include "customers/TCustomer.h"
#include "data/RowSet.h"
#include "database/ScriptRunner.h"
#include "database/TDatabase.h"
#include "efforts/TEfforts.h"
#include "invoicing/TInvoice.h"
#include "users/TAuthentication.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <map>

namespace {
// The context of the messages in the translation.
class Texts {
    Q_DECLARE_TR_FUNCTIONS(En16931)
};

using InvoiceFacts::Cents;
using InvoiceFacts::Taxation;

QString Missing(const QString& field, const QString& where) {
    return Texts::tr("Für die E-Rechnung fehlt %1; bitte ergänzen Sie die Angabe %2.").arg(field, where);
}

QString Trimmed(RowSet& rows, const char* field) {
    return rows.AsString(QString::fromLatin1(field)).trimmed();
}

QString WithoutBlanks(RowSet& rows, const char* field) {
    return rows.AsString(QString::fromLatin1(field)).remove(QLatin1Char(' ')).toUpper();
}

// The person who exports names the seller's contact: the logged-in user, else the company's owner.
struct Person {
    QString name, email;
};

Person PersonOf(const QString& userId) {
    Person person;
    if (userId.isEmpty())
        return person;
    sqlite3* db = TDatabase::GetInstance().Handle();
    const auto value = [&](const char* column) {
        return QueryValue(db,
                          QStringLiteral("SELECT %1 FROM USER_AUTHENTICATION WHERE AUTHENTICATION_ID = :ID")
                              .arg(QString::fromLatin1(column)),
                          {{QStringLiteral("ID"), userId}})
            .toString()
            .trimmed();
    };
    person.name =
        QStringLiteral("%1 %2").arg(value("AUTHENTICATION_FIRSTNAME"), value("AUTHENTICATION_LASTNAME")).trimmed();
    if (person.name.isEmpty())
        person.name = value("AUTHENTICATION_ACRONYM");
    person.email = value("AUTHENTICATION_EMAIL");
    return person;
}
} // namespace

namespace En16931 {

QString CategoryCode(Category category) {
    switch (category) {
    case Category::Standard:
        return QStringLiteral("S");
    case Category::Zero:
        return QStringLiteral("Z");
    case Category::Exempt:
        return QStringLiteral("E");
    case Category::IntraCommunity:
        return QStringLiteral("K");
    }
    return QStringLiteral("S");
}

Category CategoryOf(Taxation taxation, qint64 rate) {
    if (taxation == Taxation::SmallBusiness)
        return Category::Exempt;
    if (taxation == Taxation::TaxfreeDelivery)
        return Category::IntraCommunity;
    return rate > 0 ? Category::Standard : Category::Zero;
}

bool Map(TInvoice& invoice, bool xrechnung, Invoice* out, QString* error) {
    const auto refuse = [error](const QString& text) {
        if (error)
            *error = text;
        return false;
    };
    *out = Invoice();
    Invoice& d = *out;
    RowSet& rows = invoice.ClientDataSet();
    sqlite3* db = TDatabase::GetInstance().Handle();
    if (!invoice.IsConcluded())
        return refuse(Texts::tr("Nur abgeschlossene Rechnungen werden als E-Rechnung exportiert; diese Rechnung hat "
                                "noch keine Rechnungsnummer."));
    const QString invoicePlace = Texts::tr("in der Rechnung unter „Rechnungsdaten“");
    d.number = Trimmed(rows, "INVOICE_NUMBER");
    d.issueDate = InvoiceFacts::DateOf(rows.AsString(QStringLiteral("INVOICE_DATE")));
    if (!d.issueDate.isValid())
        return refuse(Missing(Texts::tr("das Rechnungsdatum"), invoicePlace));
    d.creditNote = invoice.IsAnnulation();
    // An annulation holds the cancelled efforts negated; a credit note states them as credited.
    const qint64 sign = d.creditNote ? -1 : 1;
    d.currency = Trimmed(rows, "CURRENCY_ID");
    if (d.currency.isEmpty())
        d.currency = QStringLiteral("EUR");
    if (d.creditNote) {
        d.precedingNumber = Trimmed(rows, "ANNULATED_INVOICE_NUMBER");
        d.precedingDate = InvoiceFacts::DateOf(
            QueryValue(db, QStringLiteral("SELECT INVOICE_DATE FROM DATA_INVOICE WHERE INVOICE_ID = :INVOICE_ID"),
                       {{QStringLiteral("INVOICE_ID"), rows.AsString(QStringLiteral("ANNULATED_INVOICE_ID"))}})
                .toString());
    }

    QString exemption;
    const Taxation taxation = InvoiceFacts::TaxationOf(invoice, &exemption);

    // The seller: the company of the invoice's cost centre.
    const QString companyPlace = Texts::tr("in den Einstellungen unter „Firmendaten“");
    if (rows.AsString(QStringLiteral("COMPANY_ID")).isEmpty())
        return refuse(
            Missing(Texts::tr("die Firma der Kostenstelle"), Texts::tr("in den Einstellungen unter „Kostenstellen“")));
    Party& s = d.seller;
    s.name = Trimmed(rows, "COMPANY_ACRONYM");
    s.street = Trimmed(rows, "COMPANY_STREET");
    s.addition = Trimmed(rows, "COMPANY_ADDRESS");
    s.zip = Trimmed(rows, "COMPANY_ZIPCODE");
    s.city = Trimmed(rows, "COMPANY_CITY");
    s.country = Trimmed(rows, "COUNTRY_CODEISO2").toUpper();
    s.vatId = WithoutBlanks(rows, "COMPANY_UID");
    s.taxNumber = Trimmed(rows, "COMPANY_TAXNUMBER");
    s.legalId = Trimmed(rows, "COMPANY_REGISTER_NUMBER");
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
    // A tax-free intra-community delivery rests on the VAT numbers of both sides; otherwise the tax
    // number serves where there is no VAT number, and it identifies the seller where nothing else does.
    if (taxation == Taxation::TaxfreeDelivery && s.vatId.isEmpty())
        return refuse(Missing(Texts::tr("die UID-Nummer Ihrer Firma"), companyPlace));
    if (s.vatId.isEmpty() && s.taxNumber.isEmpty())
        return refuse(Missing(Texts::tr("die UID-Nummer oder die Steuernummer Ihrer Firma"), companyPlace));
    if (s.vatId.isEmpty() && s.legalId.isEmpty())
        s.identifier = s.taxNumber;
    QString userId = TAuthentication::GetInstance().CurrentUserId();
    if (userId.isEmpty())
        userId = rows.AsString(QStringLiteral("AUTHENTICATION_ID"));
    const Person person = PersonOf(userId);
    const QString companyEmail = Trimmed(rows, "COMPANY_EMAIL");
    s.contactName = person.name;
    if (s.contactName.isEmpty())
        s.contactName = Trimmed(rows, "COMPANY_CONTACT");
    if (s.contactName.isEmpty())
        s.contactName = s.name;
    s.contactPhone = Trimmed(rows, "COMPANY_PHONE");
    s.contactEmail = person.email.isEmpty() ? companyEmail : person.email;
    s.endpoint = companyEmail.isEmpty() ? s.contactEmail : companyEmail;
    if (xrechnung) {
        static const QRegularExpression threeDigits(QStringLiteral("\\d.*\\d.*\\d"));
        if (!threeDigits.match(s.contactPhone).hasMatch())
            return refuse(Missing(Texts::tr("die Telefonnummer Ihrer Firma"), companyPlace));
        if (s.contactEmail.count(QLatin1Char('@')) != 1)
            return refuse(Missing(Texts::tr("die E-Mail-Adresse Ihrer Firma"), companyPlace));
    }

    // The buyer: the invoice's customer.
    const QString customerId = rows.AsString(QStringLiteral("CUSTOMER_ID"));
    if (customerId.isEmpty())
        return refuse(Missing(Texts::tr("der Kunde der Rechnung"), invoicePlace));
    TCustomer customer(nullptr, customerId);
    RowSet& c = customer.ClientDataSet();
    if (customer.IsEmpty())
        return refuse(Missing(Texts::tr("der Kunde der Rechnung"), invoicePlace));
    const QString customerPlace = Texts::tr("im Kundenfenster");
    Party& b = d.buyer;
    b.name = Trimmed(c, "CUSTOMER_ACRONYM");
    b.street = Trimmed(c, "CUSTOMER_STREET");
    b.addition = Trimmed(c, "CUSTOMER_ADDRESS");
    b.zip = Trimmed(c, "CUSTOMER_ZIPCODE");
    b.city = Trimmed(c, "CUSTOMER_CITY");
    b.country = Trimmed(c, "COUNTRY_CODEISO2").toUpper();
    b.vatId = WithoutBlanks(c, "CUSTOMER_UID");
    b.endpoint = Trimmed(c, "CUSTOMER_EMAIL");
    b.contactName = Trimmed(c, "CUSTOMER_CONTACT");
    b.identifier = QueryValue(db, QStringLiteral("SELECT CUSTOMER_NUMBER FROM DATA_CUSTOMER WHERE CUSTOMER_ID = :ID"),
                              {{QStringLiteral("ID"), customerId}})
                       .toString()
                       .trimmed();
    if (b.name.isEmpty())
        return refuse(Missing(Texts::tr("der Name des Kunden"), customerPlace));
    if (b.zip.isEmpty())
        return refuse(Missing(Texts::tr("die Postleitzahl des Kunden"), customerPlace));
    if (b.city.isEmpty())
        return refuse(Missing(Texts::tr("der Ort des Kunden"), customerPlace));
    if (b.country.isEmpty())
        return refuse(Missing(Texts::tr("das Land des Kunden"), customerPlace));
    if (taxation == Taxation::TaxfreeDelivery && b.vatId.isEmpty())
        return refuse(Missing(Texts::tr("die UID-Nummer des Kunden"), customerPlace));
    if (xrechnung && b.endpoint.count(QLatin1Char('@')) != 1)
        return refuse(Missing(Texts::tr("die E-Mail-Adresse des Kunden"), customerPlace));

    // The buyer's reference is required: the order code, else the customer number, else the invoice number.
    d.orderReference = Trimmed(rows, "INVOICE_ORDER_CODE");
    d.buyerReference = d.orderReference;
    if (d.buyerReference.isEmpty())
        d.buyerReference = b.identifier;
    if (d.buyerReference.isEmpty())
        d.buyerReference = d.number;

    QDate from, to;
    InvoiceFacts::DeliveryDates(rows.AsString(QStringLiteral("INVOICE_EFFORTPERIOD")), d.issueDate, &from, &to);
    if (to.isValid()) {
        d.periodStart = from;
        d.periodEnd = to;
    } else {
        d.deliveryDate = from;
    }
    if (taxation == Taxation::TaxfreeDelivery)
        d.deliverToBuyer = true;

    // The lines with two-decimal amounts; each category and rate adds the rounded lines and rounds
    // its tax once, as the printed tax lines do.
    RowSet& e = invoice.Efforts().ClientDataSet();
    const auto at = [&e](int position, const char* field) {
        return e.ValueAt(position, e.FieldIndex(QString::fromLatin1(field)));
    };
    struct Sum {
        qint64 taxable = 0, tax = 0;
    };
    std::map<std::pair<int, qint64>, Sum> sums;
    qint64 printedTotal = 0;
    for (int i = 0; i < e.RecordCount(); ++i) {
        Line line;
        line.id = QString::number(i + 1);
        line.name = at(i, "EFFORT_ACRONYM").toString().trimmed();
        if (line.name.isEmpty())
            line.name = QStringLiteral("-");
        line.description = at(i, "EFFORT_DESCRIPTION").toString().trimmed();
        line.unitCode = InvoiceFacts::UnitCode(at(i, "UNIT_ID").toString());
        // Quantity times price makes the line amount; the price is never negative, so a credit
        // shows in the quantity.
        line.quantity = DecimalOf(at(i, "EFFORT_QUANTITY"));
        line.price = sign * DecimalOf(at(i, "EFFORT_PRICE_NET"));
        if (line.price < 0) {
            line.price = -line.price;
            line.quantity = -line.quantity;
        }
        const qint64 net = sign * DecimalOf(at(i, "EFFORT_TOTAL_NET"));
        line.net = Cents(net);
        line.rate = taxation == Taxation::Rates ? DecimalOf(at(i, "TAXRATE_VALUE")) : 0;
        line.category = CategoryOf(taxation, line.rate);
        Sum& sum = sums[{int(line.category), line.rate}];
        sum.taxable += line.net;
        if (taxation == Taxation::Rates) {
            sum.tax += sign * DecimalOf(at(i, "EFFORT_TOTAL_TAX"));
            printedTotal += sign * DecimalOf(at(i, "EFFORT_TOTAL_GROSS"));
        } else {
            printedTotal += net;
        }
        d.lineTotal += line.net;
        d.lines.push_back(line);
    }
    if (d.lines.empty())
        return refuse(
            Texts::tr("Die Rechnung hat keine Leistungen; eine E-Rechnung verlangt mindestens eine Position."));
    for (const auto& [key, sum] : sums) {
        VatBreakdown v;
        v.category = Category(key.first);
        v.rate = key.second;
        v.taxable = sum.taxable;
        v.tax = Cents(sum.tax);
        if (v.category == Category::Exempt || v.category == Category::IntraCommunity)
            v.exemptionReason = exemption;
        if (v.category == Category::IntraCommunity)
            v.exemptionCode = QStringLiteral("VATEX-EU-IC");
        d.taxTotal += v.tax;
        d.vat.push_back(v);
    }
    d.taxExclusive = d.lineTotal;
    d.taxInclusive = d.taxExclusive + d.taxTotal;
    d.payable = Cents(printedTotal);
    d.rounding = d.payable - d.taxInclusive;

    // Payment: an invoice by SEPA transfer to the invoice's account; a credit note asks for none.
    d.remittance = d.number;
    const QString iban = WithoutBlanks(rows, "ACCOUNT_IBAN");
    if (d.creditNote) {
        d.paymentMeans = QStringLiteral("1");
        d.paymentTerms = Texts::tr("Der Betrag wird Ihnen gutgeschrieben.");
    } else {
        const QString accountPlace = Texts::tr("in den Einstellungen unter „Bankverbindung“");
        if (iban.isEmpty())
            return refuse(Missing(Texts::tr("die IBAN eines aktiven Bankkontos Ihrer Firma"), accountPlace));
        if (iban.size() > 34)
            return refuse(Texts::tr("Die IBAN %1 ist länger als 34 Zeichen; bitte korrigieren Sie sie %2.")
                              .arg(iban, accountPlace));
        d.paymentMeans = QStringLiteral("58");
        d.iban = iban;
        d.accountName = s.name;
        static const QRegularExpression bicForm(QStringLiteral("^[0-9A-Z]{8}([0-9A-Z]{3})?$"));
        const QString bic = WithoutBlanks(rows, "ACCOUNT_BIC");
        if (bicForm.match(bic).hasMatch())
            d.bic = bic;
        d.dueDate = InvoiceFacts::DueDate(invoice, d.issueDate);
        if (d.dueDate < d.issueDate)
            d.dueDate = d.issueDate;
        d.paymentTerms =
            d.dueDate > d.issueDate
                ? Texts::tr("Zahlbar bis zum %1 ohne Abzug.").arg(d.dueDate.toString(QStringLiteral("dd.MM.yyyy")))
                : Texts::tr("Zahlbar sofort ohne Abzug.");
    }
    return true;
}

} // namespace En16931
