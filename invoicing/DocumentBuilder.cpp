#include "invoicing/DocumentBuilder.h"

#include "core/Clock.h"
#include "customers/TAccounts.h"
#include "customers/TCompanies.h"
#include "customers/TCustomer.h"
#include "customers/TLabels.h"
#include "data/Lookup.h"
#include "data/RowSet.h"
#include "data/TSettingDB.h"
#include "database/ScriptRunner.h"
#include "database/TDatabase.h"
#include "efforts/TEfforts.h"
#include "invoicing/LayoutSettings.h"
#include "invoicing/TInvoice.h"
#include "invoicing/TMaster.h"
#include "invoicing/TPrintout.h"
#include "users/TAuthentication.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QList>
#include <QRegularExpression>
#include <map>

namespace {
class Texts {
    Q_DECLARE_TR_FUNCTIONS(DocumentBuilder)
};

using Doc = InvoiceDocument;

// The labels a printed document uses, kept with the document in the user's wording.
const char* const LabelKeys[] = {"INVOICE_DATE", "EFFORT_PERIOD",   "CUSTOMER_UID", "ANNULATION_DESCRIPTION",
                                 "HEAD_POS",     "HEAD_DESCRIPTION", "HEAD_QUANTITY", "HEAD_TAX",
                                 "HEAD_PRICE",   "HEAD_TOTAL",       "SUM_NET",      "ROUNDING",
                                 "SUM_GROSS",    "SUM_TOTAL"};

QString Trimmed(const RowSet& rows, const char* field) {
    return rows.AsString(QString::fromLatin1(field)).trimmed();
}

QString WithoutBlanks(const RowSet& rows, const char* field) {
    return rows.AsString(QString::fromLatin1(field)).remove(QLatin1Char(' ')).toUpper();
}

QDate DateOf(const QString& text) {
    return QDate::fromString(text.left(10), QStringLiteral("yyyy-MM-dd"));
}

Currency MoneyOf(const QVariant& value) {
    return Currency::FromTenThousandths(DecimalOf(value));
}

QString ListText(TDataModuleBase& list, const QString& keyField, const QString& key, const QString& field) {
    return key.isEmpty() ? QString() : LookupValue(list, keyField, key, field).value_or(QVariant()).toString();
}

// The person who issues the document names the seller's contact: the logged-in user, else the
// company's owner.
void PersonOf(const QString& userId, QString* name, QString* email) {
    if (userId.isEmpty())
        return;
    sqlite3* db = TDatabase::GetInstance().Handle();
    const auto value = [&](const char* column) {
        return QueryValue(db,
                          QStringLiteral("SELECT %1 FROM USER_AUTHENTICATION WHERE AUTHENTICATION_ID = :ID")
                              .arg(QString::fromLatin1(column)),
                          {{QStringLiteral("ID"), userId}})
            .toString()
            .trimmed();
    };
    *name = QStringLiteral("%1 %2").arg(value("AUTHENTICATION_FIRSTNAME"), value("AUTHENTICATION_LASTNAME")).trimmed();
    if (name->isEmpty())
        *name = value("AUTHENTICATION_ACRONYM");
    *email = value("AUTHENTICATION_EMAIL");
}

Doc::Kind KindOfMaster(const QString& masterId, bool annulation, int* level) {
    *level = 0;
    if (masterId == QLatin1String("OFFER"))
        return Doc::Kind::Offer;
    if (masterId.startsWith(QLatin1String("REMINDER_"))) {
        *level = masterId.mid(9).toInt();
        return Doc::Kind::Reminder;
    }
    return annulation ? Doc::Kind::CreditNote : Doc::Kind::Invoice;
}
} // namespace

namespace DocumentBuilder {

QString OwnMaster(TInvoice& invoice) {
    return invoice.IsAnnulation() ? TMaster::Annulation : TMaster::Invoice;
}

Doc::Taxation TaxationOf(TInvoice& invoice, QString* exemption) {
    RowSet& rows = invoice.ClientDataSet();
    TSettingDB& settings = TSettingDB::GetInstance();
    Doc::Taxation taxation = Doc::Taxation::Rates;
    QString text;
    if (rows.AsInteger(QStringLiteral("INVOICE_PRINT_SMALL_BUSINESS")) == 1 ||
        TSettingDB::IsTrue(settings.CompanyIsSmallBusiness)) {
        taxation = Doc::Taxation::SmallBusiness;
        text = settings.InvoiceTextSmallBusiness->Value();
    } else if (rows.AsInteger(QStringLiteral("INVOICE_PRINT_TAXFREE_DELIVERY")) == 1) {
        taxation = Doc::Taxation::TaxfreeDelivery;
        text = LayoutSettings::Value(QStringLiteral("INVOICE_TEXT_TAXFREE_DELIVERY"));
    }
    if (taxation != Doc::Taxation::Rates && text.trimmed().isEmpty())
        text = taxation == Doc::Taxation::SmallBusiness ? QStringLiteral("Kleinunternehmer")
                                                        : QStringLiteral("Innergemeinschaftliche Lieferung");
    if (exemption)
        *exemption = text.trimmed();
    return taxation;
}

QString UnitCodeOf(const QString& unitCode) {
    static const std::map<QString, QString> codes = {
        {QStringLiteral("POSITION"), QStringLiteral("C62")}, {QStringLiteral("PIECES"), QStringLiteral("H87")},
        {QStringLiteral("KILOGRAM"), QStringLiteral("KGM")}, {QStringLiteral("LITER"), QStringLiteral("LTR")},
        {QStringLiteral("HOURS"), QStringLiteral("HUR")},    {QStringLiteral("PALETTES"), QStringLiteral("PF")},
        {QStringLiteral("BOXES"), QStringLiteral("BX")},     {QStringLiteral("DAYS"), QStringLiteral("DAY")},
        {QStringLiteral("WEEKS"), QStringLiteral("WEE")},    {QStringLiteral("KILOMETERS"), QStringLiteral("KMT")},
        {QStringLiteral("METERS"), QStringLiteral("MTR")},   {QStringLiteral("TONS"), QStringLiteral("TNE")}};
    const auto found = codes.find(unitCode);
    return found == codes.end() ? QStringLiteral("C62") : found->second;
}

void DeliveryDates(const QString& period, const QDate& invoiceDate, QDate* from, QDate* to) {
    QList<QDate> dates;
    static const QRegularExpression date(
        QStringLiteral("(\\d{1,2})\\.(\\d{1,2})\\.(\\d{4})|(\\d{4})-(\\d{2})-(\\d{2})"));
    for (auto it = date.globalMatch(period); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QDate d = m.captured(1).isEmpty()
                            ? QDate(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt())
                            : QDate(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
        if (d.isValid())
            dates << d;
    }
    *from = dates.isEmpty() ? invoiceDate : dates.first();
    *to = dates.size() >= 2 && dates.last() > *from ? dates.last() : QDate();
}

bool ReadMaster(TInvoice& invoice, const QString& masterId, Doc::Master* m, QString* error, TPrintout* open) {
    std::unique_ptr<TPrintout> own;
    TPrintout* printout = open;
    if (!printout || printout->MasterId() != masterId) {
        own = std::make_unique<TPrintout>(nullptr, masterId, invoice.InvoiceId());
        printout = own.get();
    }
    if (printout->IsEmpty()) {
        if (error)
            *error = Texts::tr("Unbekannte Druckvorlage: %1").arg(masterId);
        return false;
    }
    RowSet& rows = printout->ClientDataSet();
    const auto flag = [&rows](const char* name) {
        return rows.AsInteger(QString::fromLatin1(name)) == 1;
    };
    m->id = masterId;
    m->caption = rows.AsString(QStringLiteral("INVOICE_CAPTION"));
    m->header = rows.AsString(QStringLiteral("PRINTOUT_HEADER"));
    m->footer = rows.AsString(QStringLiteral("PRINTOUT_FOOTER"));
    m->printDate = flag("MASTER_PRINT_DATE");
    m->printPeriod = flag("MASTER_PRINT_EFFORTPERIOD");
    m->printAnnulation = flag("MASTER_PRINT_ANNULATION");
    m->printRespite = flag("MASTER_PRINT_DESIREDRESPITE");
    m->printTaxfree = flag("MASTER_PRINT_TAXFREE_DELIVERY");
    return true;
}

bool Build(TInvoice& invoice, const QString& requestedMaster, Doc* out, QString* error, TPrintout* printout) {
    const auto refuse = [error](const QString& text) {
        if (error)
            *error = text;
        return false;
    };
    RowSet& inv = invoice.ClientDataSet();
    const QString customerId = inv.AsString(QStringLiteral("CUSTOMER_ID"));
    if (invoice.IsEmpty() || customerId.isEmpty())
        return refuse(Texts::tr("Die Vorschau kann erst angezeigt werden, wenn ein Kunde zugewiesen wurde."));
    sqlite3* db = TDatabase::GetInstance().Handle();
    const QString masterId = requestedMaster.isEmpty() ? OwnMaster(invoice) : requestedMaster;
    Doc d;
    if (!ReadMaster(invoice, masterId, &d.master, error, printout))
        return false;
    d.kind = KindOfMaster(masterId, invoice.IsAnnulation(), &d.reminderLevel);
    if (d.kind == Doc::Kind::Reminder)
        d.reminderDate = Now().date();

    d.invoiceId = invoice.InvoiceId();
    d.number = Trimmed(inv, "INVOICE_NUMBER");
    d.issueDate = DateOf(inv.AsString(QStringLiteral("INVOICE_DATE")));
    d.createdDate = DateOf(inv.AsString(QStringLiteral("INVOICE_DATECREATED")));
    d.servicePeriod = inv.AsString(QStringLiteral("INVOICE_EFFORTPERIOD"));
    DeliveryDates(d.servicePeriod, d.issueDate, &d.serviceFrom, &d.serviceTo);
    d.paymentDays = int(inv.AsInteger(QStringLiteral("INVOICE_DESIREDRESPITE")));
    d.dueDate = DateOf(inv.AsString(QStringLiteral("INVOICE_DATEDESIREDRESPITE")));
    if (!d.dueDate.isValid() && d.issueDate.isValid())
        d.dueDate = d.issueDate.addDays(d.paymentDays);
    d.settled = inv.AsInteger(QStringLiteral("INVOICE_ISSETTLED")) == 1;
    d.currency = Trimmed(inv, "CURRENCY_ID");
    if (d.currency.isEmpty())
        d.currency = QStringLiteral("EUR");
    d.currencySymbol = inv.AsString(QStringLiteral("CURRENCY_SYMBOL"));
    d.taxation = TaxationOf(invoice, &d.exemptionText);
    d.orderReference = Trimmed(inv, "INVOICE_ORDER_CODE");
    d.orderDescription = Trimmed(inv, "INVOICE_ORDER_DESCRIPTION");
    if (invoice.IsAnnulation()) {
        d.precedingNumber = Trimmed(inv, "ANNULATED_INVOICE_NUMBER");
        d.precedingDate = DateOf(
            QueryValue(db, QStringLiteral("SELECT INVOICE_DATE FROM DATA_INVOICE WHERE INVOICE_ID = :INVOICE_ID"),
                       {{QStringLiteral("INVOICE_ID"), inv.AsString(QStringLiteral("ANNULATED_INVOICE_ID"))}})
                .toString());
    }

    // The seller: the company of the invoice's cost centre, and the one who issues the document.
    Doc::Party& s = d.seller;
    s.name = Trimmed(inv, "COMPANY_ACRONYM");
    s.street = Trimmed(inv, "COMPANY_STREET");
    s.addition = Trimmed(inv, "COMPANY_ADDRESS");
    s.zip = Trimmed(inv, "COMPANY_ZIPCODE");
    s.city = Trimmed(inv, "COMPANY_CITY");
    s.country = Trimmed(inv, "COUNTRY_CODEISO2").toUpper();
    s.countryName = Trimmed(inv, "COUNTRYNAME_ACRONYM");
    s.vatId = WithoutBlanks(inv, "COMPANY_UID");
    s.taxNumber = Trimmed(inv, "COMPANY_TAXNUMBER");
    s.legalForm = Trimmed(inv, "COMPANY_LEGALFORM");
    s.principalOffice = Trimmed(inv, "COMPANY_PRINCIPALOFFICE");
    s.registerCourt = Trimmed(inv, "COMPANY_REGISTER_COURT");
    s.registerNumber = Trimmed(inv, "COMPANY_REGISTER_NUMBER");
    s.contactName = Trimmed(inv, "COMPANY_CONTACT");
    s.phone = Trimmed(inv, "COMPANY_PHONE");
    s.email = Trimmed(inv, "COMPANY_EMAIL");
    s.website = Trimmed(inv, "COMPANY_WEBSITE");
    QString userId = TAuthentication::GetInstance().CurrentUserId();
    if (userId.isEmpty())
        userId = inv.AsString(QStringLiteral("AUTHENTICATION_ID"));
    PersonOf(userId, &d.sellerPersonName, &d.sellerPersonEmail);
    d.account.bankName = Trimmed(inv, "ACCOUNT_BANKNAME");
    d.account.iban = WithoutBlanks(inv, "ACCOUNT_IBAN");
    d.account.bic = WithoutBlanks(inv, "ACCOUNT_BIC");
    d.account.owner = s.name;

    // The buyer: the invoice's customer.
    TCustomer customer(nullptr, customerId);
    RowSet& c = customer.ClientDataSet();
    if (customer.IsEmpty())
        return refuse(Texts::tr("Der Kunde der Rechnung wurde nicht gefunden."));
    Doc::Party& b = d.buyer;
    b.name = Trimmed(c, "CUSTOMER_ACRONYM");
    b.street = Trimmed(c, "CUSTOMER_STREET");
    b.addition = Trimmed(c, "CUSTOMER_ADDRESS");
    b.zip = Trimmed(c, "CUSTOMER_ZIPCODE");
    b.city = Trimmed(c, "CUSTOMER_CITY");
    b.country = Trimmed(c, "COUNTRY_CODEISO2").toUpper();
    b.countryName = Trimmed(c, "COUNTRYNAME_ACRONYM");
    b.vatId = WithoutBlanks(c, "CUSTOMER_UID");
    b.email = Trimmed(c, "CUSTOMER_EMAIL");
    b.contactName = Trimmed(c, "CUSTOMER_CONTACT");
    b.identifier = QueryValue(db, QStringLiteral("SELECT CUSTOMER_NUMBER FROM DATA_CUSTOMER WHERE CUSTOMER_ID = :ID"),
                              {{QStringLiteral("ID"), customerId}})
                       .toString()
                       .trimmed();

    // The layout as it stands, with the company's and the customer's printed blocks.
    Doc::Layout& y = d.layout;
    const auto on = [](const char* key) {
        return LayoutSettings::IsOn(QString::fromLatin1(key));
    };
    const auto setting = [](const char* key) {
        return LayoutSettings::Value(QString::fromLatin1(key));
    };
    y.linePricesNet = setting("INVOICE_POSITION_TAX_DISPLAY_TYPE") == QLatin1String("NET");
    y.barcode = on("INVOICE_PRINT_INVOICE_NUMBER_BARCODE");
    y.paymentCode = on("INVOICE_PRINT_PAYMENT_QRCODE");
    y.respite = on("INVOICE_PRINT_DESIRED_RESPITE");
    const QString companyId = inv.AsString(QStringLiteral("COMPANY_ID"));
    // The program-wide lists are read again: a document is made of the data as they are now.
    TCompanies& companies = TCompanies::GetInstance();
    companies.RefreshData(false);
    TAccounts::GetInstance().RefreshData(false);
    const QString companyKey = QStringLiteral("COMPANY_ID");
    if (on("INVOICE_PRINT_COMPANY_ADDRESS_HEADER_RIGHT"))
        y.companyBlock = ListText(companies, companyKey, companyId, QStringLiteral("COMPANY_ADDRESSPRINTABLE_UID"));
    if (on("INVOICE_PRINT_CONTACT_HEADER_RIGHT"))
        y.contactBlock = ListText(companies, companyKey, companyId, QStringLiteral("COMPANY_CONTACTPRINTABLE"));
    if (on("INVOICE_PRINT_COMPANY_ADDRESS_ENVELOPE_WINDOW"))
        y.senderLine = ListText(companies, companyKey, companyId, QStringLiteral("COMPANY_ADDRESSINLINE"));
    y.customerAddress = c.AsString(QStringLiteral("CUSTOMER_ADDRESSPRINTABLE"));
    if (on("INVOICE_PRINT_COMPANY_ADDRESS_FOOTER"))
        y.footerColumns << ListText(companies, companyKey, companyId, QStringLiteral("COMPANY_ADDRESSPRINTABLE"));
    if (on("INVOICE_PRINT_ACCOUNT_POSITION_FOOTER"))
        y.footerColumns << ListText(TAccounts::GetInstance(), QStringLiteral("ACCOUNT_ID"),
                                    inv.AsString(QStringLiteral("ACCOUNT_ID")), QStringLiteral("ACCOUNT_PRINTABLE"));
    if (on("INVOICE_PRINT_CONTACT_FOOTER"))
        y.footerColumns << ListText(companies, companyKey, companyId, QStringLiteral("COMPANY_CONTACTPRINTABLE"));
    if (on("INVOICE_PRINT_REGISTER_FOOTER"))
        y.footerColumns << ListText(companies, companyKey, companyId, QStringLiteral("COMPANY_REGISTERPRINTABLE"));
    // A picture whose file is missing is passed over without a word.
    const QString logo = setting("INVOICE_LOGO_PATH");
    if (!logo.isEmpty() && QFileInfo::exists(logo)) {
        y.logoPath = logo;
        y.logoStretch = on("INVOICE_LOGO_STRETCH");
    }
    const QString background = setting("INVOICE_BACKGROUND_PATH");
    if (!background.isEmpty() && QFileInfo::exists(background)) {
        y.backgroundPath = background;
        y.backgroundStretch = on("INVOICE_BACKGROUND_STRETCH");
    }
    y.settledText = setting("INVOICE_TEXT_SETTLED");
    y.taxfreeText = setting("INVOICE_TEXT_TAXFREE_DELIVERY");
    y.smallBusinessText = TSettingDB::GetInstance().InvoiceTextSmallBusiness->Value();
    TLabels& labels = TLabels::GetInstance();
    labels.RefreshData(false);
    for (const char* key : LabelKeys) {
        y.labelKeys << QString::fromLatin1(key);
        y.labelTexts << labels.GetLabelText(QString::fromLatin1(key));
    }

    // The lines with their stored amounts; AddUp turns them into cents and totals.
    RowSet& e = invoice.Efforts().ClientDataSet();
    const auto field = [&e](const char* name) {
        return e.FieldIndex(QString::fromLatin1(name));
    };
    const int name = field("EFFORT_ACRONYM"), description = field("EFFORT_DESCRIPTION"),
              visibility = field("EFFORT_DESCRIPTION_VISIBILITY"), quantity = field("EFFORT_QUANTITY"),
              unit = field("UNIT_ID"), abbreviation = field("UNITNAME_ABBREVIATION"),
              unitName = field("UNITNAME_ACRONYM"), priceNet = field("EFFORT_PRICE_NET"),
              priceTax = field("EFFORT_PRICE_TAX"), priceGross = field("EFFORT_PRICE_GROSS"),
              rate = field("TAXRATE_VALUE"), calcType = field("EFFORT_TOTAL_CALC_TYPE"),
              totalNet = field("EFFORT_TOTAL_NET"), totalTax = field("EFFORT_TOTAL_TAX");
    std::map<QString, QString> unitCodes;
    for (int i = 0; i < e.RecordCount(); ++i) {
        Doc::Line line;
        line.position = i + 1;
        line.name = e.ValueAt(i, name).toString();
        line.description = e.ValueAt(i, description).toString();
        line.descriptionPrinted = e.ValueAt(i, visibility).toLongLong() != 0;
        line.quantity = MoneyOf(e.ValueAt(i, quantity));
        const QString unitId = e.ValueAt(i, unit).toString();
        auto code = unitCodes.find(unitId);
        if (code == unitCodes.end())
            code = unitCodes
                       .emplace(unitId, UnitCodeOf(unitId.isEmpty()
                                                       ? QString()
                                                       : QueryValue(db,
                                                                    QStringLiteral("SELECT UNIT_CODE FROM SYSTEM_UNIT "
                                                                                   "WHERE UNIT_ID = :UNIT_ID"),
                                                                    {{QStringLiteral("UNIT_ID"), unitId}})
                                                             .toString()))
                       .first;
        line.unitCode = code->second;
        line.unitName = e.ValueAt(i, abbreviation).toString();
        if (line.unitName.isEmpty())
            line.unitName = e.ValueAt(i, unitName).toString();
        line.unitNet = MoneyOf(e.ValueAt(i, priceNet));
        line.unitTax = MoneyOf(e.ValueAt(i, priceTax));
        line.unitGross = MoneyOf(e.ValueAt(i, priceGross));
        line.rate = MoneyOf(e.ValueAt(i, rate));
        line.calculationType = int(e.ValueAt(i, calcType).toLongLong());
        line.net = MoneyOf(e.ValueAt(i, totalNet));
        line.tax = MoneyOf(e.ValueAt(i, totalTax));
        d.lines.push_back(line);
    }
    if (!d.AddUp(error))
        return false;
    *out = std::move(d);
    return true;
}

} // namespace DocumentBuilder
