#include "invoicing/DocumentBuilder.h"

#include "core/BuyerReference.h"
#include "core/Clock.h"
#include "customers/Customerbase.h"
#include "customers/TAccounts.h"
#include "customers/TCompanies.h"
#include "data/RowSet.h"
#include "data/TSettingDB.h"
#include "database/Columns.h"
#include "database/ScriptRunner.h"
#include "database/TDatabase.h"
#include "invoicing/Invoicebase.h"
#include "invoicing/LayoutSettings.h"
#include "invoicing/TInvoice.h"
#include "invoicing/TMaster.h"
#include "invoicing/TPrintout.h"
#include "invoicing/TaxTreatment.h"
#include "settings/TSetting.h"
#include "users/TAuthentication.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QList>
#include <QRegularExpression>
#include <algorithm>
#include <map>

namespace {
class Texts {
    Q_DECLARE_TR_FUNCTIONS(DocumentBuilder)
};

using Doc = InvoiceDocument;

// The labels a printed document uses, kept with the document in the user's wording.
const char* const LabelKeys[] = {"INVOICE_DATE", "EFFORT_PERIOD",    "CUSTOMER_UID",  "ANNULATION_DESCRIPTION",
                                 "HEAD_POS",     "HEAD_DESCRIPTION", "HEAD_QUANTITY", "HEAD_TAX",
                                 "HEAD_PRICE",   "HEAD_TOTAL",       "SUM_NET",       "ROUNDING",
                                 "SUM_GROSS",    "SUM_TOTAL"};

QString Trimmed(const RowSet& rows, const char* field) {
    return rows.AsString(QString::fromLatin1(field)).trimmed();
}

QString WithoutBlanks(QString text) {
    return text.remove(QLatin1Char(' ')).toUpper();
}

QDate DateOf(const QString& text) {
    return QDate::fromString(text.left(10), Qt::ISODate);
}

// The person who issues the document names the seller's contact: the logged-in user, else the
// company's owner.
void PersonOf(const QString& userId, QString* name, QString* email) {
    if (userId.isEmpty())
        return;
    const std::vector<QStringList> rows =
        QueryRows(TDatabase::GetInstance().Handle(),
                  QStringLiteral("SELECT AUTHENTICATION_FIRSTNAME, AUTHENTICATION_LASTNAME, AUTHENTICATION_ACRONYM, "
                                 "AUTHENTICATION_EMAIL FROM USER_AUTHENTICATION WHERE AUTHENTICATION_ID = :ID"),
                  {{QStringLiteral("ID"), userId}});
    if (rows.empty())
        return;
    const QStringList& r = rows.front();
    *name = QStringLiteral("%1 %2").arg(r.value(0).trimmed(), r.value(1).trimmed()).trimmed();
    if (name->isEmpty())
        *name = r.value(2).trimmed();
    *email = r.value(3).trimmed();
}
} // namespace

namespace DocumentBuilder {

QString OwnMaster(TInvoice& invoice) {
    return invoice.IsAnnulation() ? TMaster::Annulation : TMaster::Invoice;
}

void SetKind(Doc* d, const QString& masterId, bool annulation) {
    d->reminderLevel = 0;
    if (masterId == QLatin1String("OFFER")) {
        d->kind = Doc::Kind::Offer;
    } else if (masterId.startsWith(QLatin1String("REMINDER_"))) {
        d->kind = Doc::Kind::Reminder;
        d->reminderLevel = masterId.mid(9).toInt();
        d->reminderDate = Now().date();
    } else {
        d->kind = annulation ? Doc::Kind::CreditNote : Doc::Kind::Invoice;
    }
}

namespace {
// The treatment chosen for a document by name, else what the older flags said, else the one that
// follows from the company and the document's buyer and lines.
Doc::Taxation TaxationFrom(const QString& chosenName, bool smallBusinessFlag, bool taxfreeFlag, const Doc& d) {
    if (const auto chosen = TaxTreatment::FromName(chosenName.trimmed()))
        return *chosen;
    const bool smallBusiness = TSettingDB::IsTrue(TSettingDB::GetInstance().CompanyIsSmallBusiness);
    if (smallBusiness || smallBusinessFlag)
        return Doc::Taxation::SmallBusiness;
    if (taxfreeFlag)
        return Doc::Taxation::TaxfreeDelivery;
    const bool goods = std::any_of(d.lines.begin(), d.lines.end(),
                                   [](const Doc::Line& line) { return TaxTreatment::IsGoodsUnit(line.unitCode); });
    return TaxTreatment::DefaultFor(false, d.seller.country, d.buyer.country, d.buyer.vatId, goods);
}
} // namespace

Doc::Taxation TaxationOf(TInvoice& invoice, const Doc& d) {
    RowSet& rows = invoice.ClientDataSet();
    return TaxationFrom(rows.AsString(DATA_INVOICE::INVOICE_TAX_TREATMENT),
                        rows.AsInteger(DATA_INVOICE::INVOICE_PRINT_SMALL_BUSINESS) == 1,
                        rows.AsInteger(DATA_INVOICE::INVOICE_PRINT_TAXFREE_DELIVERY) == 1, d);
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

// The dates a period text names, in order; false when one of them is no day of the calendar.
static bool DatesIn(const QString& period, QList<QDate>* dates) {
    static const QRegularExpression date(
        QStringLiteral("(\\d{1,2})\\.(\\d{1,2})\\.(\\d{4})|(\\d{4})-(\\d{2})-(\\d{2})"));
    bool valid = true;
    for (auto it = date.globalMatch(period); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QDate d = m.captured(1).isEmpty()
                            ? QDate(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt())
                            : QDate(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
        if (d.isValid())
            *dates << d;
        else
            valid = false;
    }
    return valid;
}

void DeliveryDates(const QString& period, const QDate& invoiceDate, QDate* from, QDate* to) {
    QList<QDate> dates;
    DatesIn(period, &dates);
    *from = dates.isEmpty() ? invoiceDate : dates.first();
    *to = dates.size() >= 2 && dates.last() > *from ? dates.last() : QDate();
}

QString IssueProblem(const Doc& d) {
    // Only what the period states as dates reaches the e-invoice: a text without one would pass
    // for the invoice date unnoticed.
    const QString period = d.servicePeriod.trimmed();
    QList<QDate> dates;
    if (!period.isEmpty() && (!DatesIn(period, &dates) || dates.isEmpty() || dates.size() > 2))
        return Texts::tr("Der Leistungszeitraum „%1“ ist kein gültiges Datum. Bitte geben Sie ihn als TT.MM.JJJJ oder "
                         "als TT.MM.JJJJ - TT.MM.JJJJ an.")
            .arg(period);
    if (dates.size() == 2 && dates.last() < dates.first())
        return Texts::tr("Der Leistungszeitraum „%1“ endet vor seinem Beginn.").arg(period);
    if (const QString problem = BuyerReference::Problem(d.buyerReference); !problem.isEmpty())
        return problem;
    return TaxTreatment::Missing(d);
}

namespace {
// The master as the document's printout of it stands (the invoice's, none for an offer); one not
// made yet has the master's own texts.
bool StoredMaster(const QString& invoiceId, const QString& number, const QString& masterId, Doc::Master* m,
                  QString* error) {
    m->id = masterId;
    const std::vector<QStringList> rows = QueryRows(
        TDatabase::GetInstance().Handle(),
        QStringLiteral("SELECT SYSTEM_MASTER.MASTER_CAPTION, P.PRINTOUT_ID, P.PRINTOUT_HEADER, P.PRINTOUT_FOOTER,\n"
                       "SYSTEM_MASTER.MASTER_HEADER, SYSTEM_MASTER.MASTER_FOOTER, SYSTEM_MASTER.MASTER_PRINT_DATE,\n"
                       "SYSTEM_MASTER.MASTER_PRINT_EFFORTPERIOD, SYSTEM_MASTER.MASTER_PRINT_ANNULATION,\n"
                       "SYSTEM_MASTER.MASTER_PRINT_DESIREDRESPITE, SYSTEM_MASTER.MASTER_PRINT_TAXFREE_DELIVERY\n"
                       "FROM SYSTEM_MASTER\n"
                       "LEFT JOIN DATA_PRINTOUT AS P ON P.MASTER_ID = SYSTEM_MASTER.MASTER_ID AND P.INVOICE_ID = "
                       ":INVOICE_ID\n"
                       "WHERE SYSTEM_MASTER.MASTER_ID = :MASTER_ID"),
        {{DATA_INVOICE::INVOICE_ID, invoiceId}, {SYSTEM_MASTER::MASTER_ID, masterId}});
    if (rows.empty()) {
        if (error)
            *error = Texts::tr("Unbekannte Druckvorlage: %1").arg(masterId);
        return false;
    }
    const QStringList& r = rows.front();
    const bool made = !r.value(1).isEmpty();
    m->caption = TPrintout::Caption(r.value(0), number);
    m->header = made ? r.value(2) : r.value(4);
    m->footer = made ? r.value(3) : r.value(5);
    m->printDate = r.value(6) == QLatin1String("1");
    m->printPeriod = r.value(7) == QLatin1String("1");
    m->printAnnulation = r.value(8) == QLatin1String("1");
    m->printRespite = r.value(9) == QLatin1String("1");
    m->printTaxfree = r.value(10) == QLatin1String("1");
    return true;
}
} // namespace

bool ReadMaster(TInvoice& invoice, const QString& masterId, Doc::Master* m, QString* error, TPrintout* open) {
    m->id = masterId;
    if (open && open->MasterId() == masterId && !open->IsEmpty()) {
        // The texts of the open printout as they stand, saved or not.
        RowSet& rows = open->ClientDataSet();
        const auto flag = [&rows](const char* name) {
            return rows.AsInteger(QString::fromLatin1(name)) == 1;
        };
        m->caption = rows.AsString(QStringLiteral("INVOICE_CAPTION"));
        m->header = rows.AsString(DATA_PRINTOUT::PRINTOUT_HEADER);
        m->footer = rows.AsString(DATA_PRINTOUT::PRINTOUT_FOOTER);
        m->printDate = flag("MASTER_PRINT_DATE");
        m->printPeriod = flag("MASTER_PRINT_EFFORTPERIOD");
        m->printAnnulation = flag("MASTER_PRINT_ANNULATION");
        m->printRespite = flag("MASTER_PRINT_DESIREDRESPITE");
        m->printTaxfree = flag("MASTER_PRINT_TAXFREE_DELIVERY");
        return true;
    }
    return StoredMaster(invoice.InvoiceId(), invoice.Number(), masterId, m, error);
}

namespace {
// A column of the row a document is made from (an invoice's row set, an offer's row as read), as text.
using Column = std::function<QString(const char* name)>;

// The seller (the company of the row's cost centre and the one who issues the document), its bank
// account, the buyer (the customer) and the layout as it stands. The customer's own Skonto terms
// go to *customerDiscount (percent and days as stored). False with a German message when the
// customer is not found.
bool FillParties(sqlite3* db, const Column& column, const QString& customerId, const QString& language, Doc& d,
                 QStringList* customerDiscount, QString* error) {
    const auto trimmed = [&column](const char* name) {
        return column(name).trimmed();
    };
    Doc::Party& s = d.seller;
    s.name = trimmed("COMPANY_ACRONYM");
    s.street = trimmed("COMPANY_STREET");
    s.addition = trimmed("COMPANY_ADDRESS");
    s.zip = trimmed("COMPANY_ZIPCODE");
    s.city = trimmed("COMPANY_CITY");
    s.country = trimmed("COUNTRY_CODEISO2").toUpper();
    s.countryName = trimmed("COUNTRYNAME_ACRONYM");
    s.vatId = WithoutBlanks(column("COMPANY_UID"));
    s.taxNumber = trimmed("COMPANY_TAXNUMBER");
    s.legalForm = trimmed("COMPANY_LEGALFORM");
    s.principalOffice = trimmed("COMPANY_PRINCIPALOFFICE");
    s.registerCourt = trimmed("COMPANY_REGISTER_COURT");
    s.registerNumber = trimmed("COMPANY_REGISTER_NUMBER");
    s.contactName = trimmed("COMPANY_CONTACT");
    s.phone = trimmed("COMPANY_PHONE");
    s.email = trimmed("COMPANY_EMAIL");
    s.website = trimmed("COMPANY_WEBSITE");
    QString userId = TAuthentication::GetInstance().CurrentUserId();
    if (userId.isEmpty())
        userId = column("AUTHENTICATION_ID");
    PersonOf(userId, &d.sellerPersonName, &d.sellerPersonEmail);
    d.account.bankName = trimmed("ACCOUNT_BANKNAME");
    d.account.iban = WithoutBlanks(column("ACCOUNT_IBAN"));
    d.account.bic = WithoutBlanks(column("ACCOUNT_BIC"));
    d.account.owner = s.name;

    const std::vector<QStringList> customers = QueryRows(
        db,
        QStringLiteral("SELECT CUSTOMER_ACRONYM, CUSTOMER_STREET, CUSTOMER_ADDRESS, CUSTOMER_ZIPCODE, CUSTOMER_CITY,\n"
                       "DATA_CUSTOMER.COUNTRY_CODEISO2, SYSTEM_COUNTRYNAME.COUNTRYNAME_ACRONYM, CUSTOMER_UID,\n"
                       "CUSTOMER_EMAIL, CUSTOMER_CONTACT, CUSTOMER_NUMBER, CUSTOMER_BUYER_REFERENCE,\n"
                       "CUSTOMER_DISCOUNT_PERCENT, CUSTOMER_DISCOUNT_DAYS\n"
                       "FROM DATA_CUSTOMER\n"
                       "LEFT JOIN SYSTEM_COUNTRYNAME ON SYSTEM_COUNTRYNAME.COUNTRY_CODEISO2 = "
                       "DATA_CUSTOMER.COUNTRY_CODEISO2\n"
                       "AND SYSTEM_COUNTRYNAME.LANGUAGE_CODE = :LANGUAGE_CODE\n"
                       "WHERE CUSTOMER_ID = :CUSTOMER_ID"),
        {{DATA_CUSTOMER::CUSTOMER_ID, customerId}, {SYSTEM_LANGUAGE::LANGUAGE_CODE, language}});
    if (customers.empty()) {
        if (error)
            *error = Texts::tr("Der Kunde der Rechnung wurde nicht gefunden.");
        return false;
    }
    const QStringList& c = customers.front();
    Doc::Party& b = d.buyer;
    b.name = c.value(0).trimmed();
    b.street = c.value(1).trimmed();
    b.addition = c.value(2).trimmed();
    b.zip = c.value(3).trimmed();
    b.city = c.value(4).trimmed();
    b.country = c.value(5).trimmed().toUpper();
    b.countryName = c.value(6).trimmed();
    b.vatId = WithoutBlanks(c.value(7));
    b.email = c.value(8).trimmed();
    b.contactName = c.value(9).trimmed();
    b.identifier = c.value(10).trimmed();
    // The document's own reference, else the customer's standing one.
    if (d.buyerReference.isEmpty())
        d.buyerReference = c.value(11).trimmed();
    *customerDiscount = QStringList{c.value(12), c.value(13)};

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
    const QString companyId = column("COMPANY_ID");
    // The printed blocks come from the same columns as the seller above, the country named in
    // German as the company list names it.
    TCompanies::Printed blocks;
    if (!companyId.isEmpty()) {
        QString german = column("COUNTRYNAME_ACRONYM");
        if (language.compare(QLatin1String("DE"), Qt::CaseInsensitive) != 0)
            german = QueryValue(db,
                                QStringLiteral("SELECT COUNTRYNAME_ACRONYM FROM SYSTEM_COUNTRYNAME WHERE "
                                               "COUNTRY_CODEISO2 = :COUNTRY AND LANGUAGE_CODE = 'DE'"),
                                {{QStringLiteral("COUNTRY"), column("COUNTRY_CODEISO2")}})
                         .toString();
        blocks = TCompanies::PrintedTexts([&column, &german](const QString& name) {
            return name == SYSTEM_COUNTRYNAME::COUNTRYNAME_ACRONYM ? german : column(name.toLatin1().constData());
        });
    }
    if (on("INVOICE_PRINT_COMPANY_ADDRESS_HEADER_RIGHT"))
        y.companyBlock = blocks.addressWithIds;
    if (on("INVOICE_PRINT_CONTACT_HEADER_RIGHT"))
        y.contactBlock = blocks.contact;
    if (on("INVOICE_PRINT_COMPANY_ADDRESS_ENVELOPE_WINDOW"))
        y.senderLine = blocks.inlineAddress;
    y.customerAddress =
        Customerbase::AddressPrintable(c.value(0), c.value(2), c.value(1), c.value(3), c.value(4), c.value(6));
    // The contact person goes under the name: "z. H. …".
    if (!b.contactName.isEmpty()) {
        const qsizetype afterName = y.customerAddress.indexOf(QStringLiteral("\r\n"));
        if (afterName >= 0)
            y.customerAddress.insert(afterName + 2, QStringLiteral("z. H. %1\r\n").arg(b.contactName));
    }
    if (on("INVOICE_PRINT_COMPANY_ADDRESS_FOOTER"))
        y.footerColumns << blocks.address;
    if (on("INVOICE_PRINT_ACCOUNT_POSITION_FOOTER"))
        y.footerColumns << (column("ACCOUNT_ID").isEmpty() ? QString()
                                                           : TAccounts::PrintedText([&column](const QString& name) {
                                                                 return column(name.toLatin1().constData());
                                                             }));
    if (on("INVOICE_PRINT_CONTACT_FOOTER"))
        y.footerColumns << blocks.contact;
    if (on("INVOICE_PRINT_REGISTER_FOOTER"))
        y.footerColumns << blocks.registerLines;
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
    y.taxfreeText = TaxTreatment::Text(Doc::Taxation::TaxfreeDelivery, s.country);
    y.smallBusinessText = TaxTreatment::Text(Doc::Taxation::SmallBusiness, s.country);
    // The user's wording of the labels in the program's language, as the labels page keeps it.
    std::map<QString, QString> worded;
    for (const QStringList& row :
         QueryRows(db,
                   QStringLiteral("SELECT LABEL_ID, LABELNAME_ACRONYM FROM SYSTEM_LABELNAME WHERE LANGUAGE_CODE = "
                                  ":LANGUAGE_CODE"),
                   {{SYSTEM_LANGUAGE::LANGUAGE_CODE, language}}))
        worded[row.value(0)] = row.value(1);
    for (const char* key : LabelKeys) {
        y.labelKeys << QString::fromLatin1(key);
        y.labelTexts << worded[y.labelKeys.back()];
    }
    return true;
}

// The lines with their stored amounts as the database holds them: the efforts of an invoice
// (table DATA_EFFORT, prefix EFFORT) or the lines of an offer (DATA_LINE, LINE), in the order
// given. AddUp turns them into cents and totals.
void ReadLines(sqlite3* db, const QString& table, const QString& prefix, const QString& where, const QString& order,
               const QMap<QString, QVariant>& parameters, const QString& language, Doc& d) {
    QMap<QString, QVariant> bound = parameters;
    bound.insert(SYSTEM_LANGUAGE::LANGUAGE_CODE, language);
    const std::vector<QStringList> lines = QueryRows(
        db,
        QStringLiteral("SELECT E.P_ACRONYM, E.P_DESCRIPTION, E.P_DESCRIPTION_VISIBILITY, E.P_QUANTITY,\n"
                       "SYSTEM_UNIT.UNIT_CODE, COALESCE( NULLIF( N.UNITNAME_ABBREVIATION, '' ), N.UNITNAME_ACRONYM ),\n"
                       "E.P_PRICE_NET, E.P_PRICE_TAX, E.P_PRICE_GROSS, E.TAXRATE_VALUE, E.P_TOTAL_CALC_TYPE,\n"
                       "E.P_TOTAL_NET,\n"
                       "CASE WHEN E.P_TOTAL_CALC_TYPE = 0 THEN E.P_TOTAL_TAX_AS ELSE E.P_TOTAL_TAX_PS END\n"
                       "FROM TABLE AS E\n"
                       "LEFT JOIN SYSTEM_UNIT ON SYSTEM_UNIT.UNIT_ID = E.UNIT_ID\n"
                       "LEFT JOIN SYSTEM_UNITNAME AS N ON N.UNIT_ID = E.UNIT_ID AND N.LANGUAGE_CODE = :LANGUAGE_CODE\n"
                       "WHERE WHERE\n"
                       "ORDER BY ORDER")
            .replace(QLatin1String("P_"), prefix + QLatin1Char('_'))
            .replace(QLatin1String("TABLE"), table)
            .replace(QLatin1String("WHERE WHERE"), QLatin1String("WHERE ") + where)
            .replace(QLatin1String("BY ORDER"), QLatin1String("BY ") + order),
        bound);
    const auto money = [](const QString& text) {
        return CurrencyOf(text.isEmpty() ? QVariant(0) : QVariant(text));
    };
    for (const QStringList& e : lines) {
        Doc::Line line;
        line.position = int(d.lines.size()) + 1;
        line.name = e.value(0);
        line.description = e.value(1);
        line.descriptionPrinted = e.value(2).toLongLong() != 0;
        line.quantity = money(e.value(3));
        line.unitCode = UnitCodeOf(e.value(4));
        line.unitName = e.value(5);
        line.unitNet = money(e.value(6));
        line.unitTax = money(e.value(7));
        line.unitGross = money(e.value(8));
        line.rate = money(e.value(9));
        line.calculationType = e.value(10).toInt();
        line.net = money(e.value(11));
        line.tax = money(e.value(12));
        d.lines.push_back(line);
    }
}

// The company's side of an offer row (O) joined to its cost centre: company, its country's name
// and its bank account, as the invoice list reads them, and the currency.
QString SellerJoins() {
    return QStringLiteral("JOIN USER_COSTCENTER AS CC ON CC.COSTCENTER_ID = O.COSTCENTER_ID\n"
                          "LEFT JOIN USER_COMPANY ON USER_COMPANY.COMPANY_ID = CC.COMPANY_ID\n"
                          "LEFT JOIN SYSTEM_COUNTRYNAME ON SYSTEM_COUNTRYNAME.COUNTRY_CODEISO2 = "
                          "USER_COMPANY.COUNTRY_CODEISO2 AND SYSTEM_COUNTRYNAME.LANGUAGE_CODE = :LANGUAGE_CODE\n") +
           Invoicebase::CompanyAccountJoin() +
           QStringLiteral("LEFT JOIN SYSTEM_CURRENCY ON SYSTEM_CURRENCY.CURRENCY_ID = O.CURRENCY_ID\n");
}
} // namespace

bool Build(TInvoice& invoice, const QString& requestedMaster, Doc* out, QString* error, TPrintout* printout) {
    const auto refuse = [error](const QString& text) {
        if (error)
            *error = text;
        return false;
    };
    RowSet& inv = invoice.ClientDataSet();
    const QString customerId = inv.AsString(DATA_CUSTOMER::CUSTOMER_ID);
    if (invoice.IsEmpty() || customerId.isEmpty())
        return refuse(Texts::tr("Die Vorschau kann erst angezeigt werden, wenn ein Kunde zugewiesen wurde."));
    sqlite3* db = TDatabase::GetInstance().Handle();
    const QString masterId = requestedMaster.isEmpty() ? OwnMaster(invoice) : requestedMaster;
    Doc d;
    if (!ReadMaster(invoice, masterId, &d.master, error, printout))
        return false;
    SetKind(&d, masterId, invoice.IsAnnulation());

    d.invoiceId = invoice.InvoiceId();
    d.number = Trimmed(inv, "INVOICE_NUMBER");
    d.issueDate = DateOf(inv.AsString(DATA_INVOICE::INVOICE_DATE));
    d.createdDate = DateOf(inv.AsString(DATA_INVOICE::INVOICE_DATECREATED));
    d.servicePeriod = inv.AsString(DATA_INVOICE::INVOICE_EFFORTPERIOD);
    // Unticked, "Leistungsdatum weicht ab" says the service was rendered on the invoice date: a
    // back-dated invoice does not keep the day it was made, which the period was set to then.
    const bool defaultPeriod = d.servicePeriod.trimmed().isEmpty() ||
                               d.servicePeriod.trimmed() == d.createdDate.toString(QStringLiteral("dd.MM.yyyy"));
    if (inv.AsInteger(DATA_INVOICE::INVOICE_EFFORTPERIOD_DIVERGENT) != 1 && defaultPeriod && d.issueDate.isValid())
        d.servicePeriod = d.issueDate.toString(QStringLiteral("dd.MM.yyyy"));
    DeliveryDates(d.servicePeriod, d.issueDate, &d.serviceFrom, &d.serviceTo);
    d.paymentDays = int(inv.AsInteger(DATA_INVOICE::INVOICE_DESIREDRESPITE));
    d.dueDate = DateOf(inv.AsString(DATA_INVOICE::INVOICE_DATEDESIREDRESPITE));
    if (!d.dueDate.isValid() && d.issueDate.isValid())
        d.dueDate = d.issueDate.addDays(d.paymentDays);
    d.settled = inv.AsInteger(DATA_INVOICE::INVOICE_ISSETTLED) == 1;
    d.currency = Trimmed(inv, "CURRENCY_ID");
    if (d.currency.isEmpty())
        d.currency = QStringLiteral("EUR");
    d.currencySymbol = inv.AsString(SYSTEM_CURRENCY::CURRENCY_SYMBOL);
    d.orderReference = Trimmed(inv, "INVOICE_ORDER_CODE");
    d.orderDescription = Trimmed(inv, "INVOICE_ORDER_DESCRIPTION");
    d.buyerReference = Trimmed(inv, "INVOICE_BUYER_REFERENCE");
    if (invoice.IsAnnulation()) {
        d.precedingNumber = Trimmed(inv, "ANNULATED_INVOICE_NUMBER");
        d.precedingDate = DateOf(
            QueryValue(db, QStringLiteral("SELECT INVOICE_DATE FROM DATA_INVOICE WHERE INVOICE_ID = :INVOICE_ID"),
                       {{DATA_INVOICE::INVOICE_ID, inv.AsString(DATA_INVOICE::ANNULATED_INVOICE_ID)}})
                .toString());
    }

    QStringList customerDiscount;
    const Column column = [&inv](const char* name) {
        return inv.AsString(QString::fromLatin1(name));
    };
    const QString language = TSettingSystem::GetInstance().GetLanguageCode();
    if (!FillParties(db, column, customerId, language, d, &customerDiscount, error))
        return false;
    // Skonto: the invoice's own terms, else the customer's, else the program's default.
    {
        QString percent = inv.AsString(DATA_INVOICE::INVOICE_DISCOUNT_PERCENT);
        QString days = inv.AsString(DATA_INVOICE::INVOICE_DISCOUNT_DAYS);
        if (days.isEmpty()) {
            percent = customerDiscount.value(0);
            days = customerDiscount.value(1);
        }
        if (days.isEmpty()) {
            percent = StoredSetting(db, QStringLiteral("DISCOUNT_PERCENT"));
            days = StoredSetting(db, QStringLiteral("DISCOUNT_DAYS"));
        }
        const Currency rate = CurrencyOf(percent).RoundedToCents();
        d.discountDays = rate > Currency() ? std::max(0, days.toInt()) : 0;
        d.discountPercent = d.discountDays > 0 ? rate : Currency();
    }
    ReadLines(db, QStringLiteral("DATA_EFFORT"), QStringLiteral("EFFORT"), QStringLiteral("E.INVOICE_ID = :INVOICE_ID"),
              QStringLiteral("E.ROWID"), {{DATA_INVOICE::INVOICE_ID, invoice.InvoiceId()}}, language, d);
    d.taxation = TaxationOf(invoice, d);
    d.exemptionText = TaxTreatment::Text(d.taxation, d.seller.country);
    if (!d.AddUp(error))
        return false;
    *out = std::move(d);
    return true;
}

bool BuildOffer(const QString& offerId, Doc* out, QString* error) {
    const auto refuse = [error](const QString& text) {
        if (error)
            *error = text;
        return false;
    };
    sqlite3* db = TDatabase::GetInstance().Handle();
    const QString language = TSettingSystem::GetInstance().GetLanguageCode();
    // The offer's row with its seller's columns, by name.
    QMap<QString, QString> row;
    const QString sql = QStringLiteral("SELECT O.*, USER_COMPANY.*, SYSTEM_COUNTRYNAME.COUNTRYNAME_ACRONYM,\n"
                                       "ACCOUNT.ACCOUNT_ID, ACCOUNT.ACCOUNT_BANKNAME, ACCOUNT.ACCOUNT_BIC, "
                                       "ACCOUNT.ACCOUNT_IBAN, SYSTEM_CURRENCY.CURRENCY_SYMBOL\n"
                                       "FROM DATA_OFFER AS O\n") +
                        SellerJoins() + QStringLiteral("WHERE O.OFFER_ID = :OFFER_ID");
    const bool found =
        ForEachRow(db, sql, {{DATA_OFFER::OFFER_ID, offerId}, {SYSTEM_LANGUAGE::LANGUAGE_CODE, language}},
                   [&row](const QueryRow& r) {
                       for (int k = 0; k < r.Count(); ++k)
                           row.insert(r.Name(k), QString::fromUtf8(r.Text(k)));
                   });
    if (!found || row.isEmpty())
        return refuse(Texts::tr("Das Angebot wurde nicht gefunden."));
    const QString customerId = row.value(DATA_CUSTOMER::CUSTOMER_ID);
    if (customerId.isEmpty())
        return refuse(Texts::tr("Das Angebot hat keinen Kunden."));
    Doc d;
    d.kind = Doc::Kind::Offer;
    // The offer master's caption and texts; the offer's own header and footer where it has them.
    d.number = row.value(QStringLiteral("OFFER_NUMBER")).trimmed();
    if (!StoredMaster(QString(), d.number, QStringLiteral("OFFER"), &d.master, nullptr)) {
        d.master = Doc::Master();
        d.master.id = QStringLiteral("OFFER");
        d.master.caption = TPrintout::Caption(Texts::tr("Angebot"), d.number);
    }
    if (const QString header = row.value(QStringLiteral("OFFER_HEADER")); !header.isEmpty())
        d.master.header = header;
    if (const QString footer = row.value(QStringLiteral("OFFER_FOOTER")); !footer.isEmpty())
        d.master.footer = footer;
    d.master.printDate = true;
    d.master.printPeriod = false;
    d.master.printAnnulation = false;
    d.master.printRespite = false;
    d.master.printTaxfree = true;
    d.issueDate = DateOf(row.value(QStringLiteral("OFFER_DATE")));
    d.createdDate = DateOf(row.value(QStringLiteral("OFFER_DATECREATED")));
    if (!d.issueDate.isValid())
        d.issueDate = Now().date();
    d.validUntil = DateOf(row.value(QStringLiteral("OFFER_VALIDUNTIL")));
    d.currency = row.value(SYSTEM_CURRENCY::CURRENCY_ID).trimmed();
    if (d.currency.isEmpty())
        d.currency = QStringLiteral("EUR");
    d.currencySymbol = row.value(SYSTEM_CURRENCY::CURRENCY_SYMBOL);
    QStringList customerDiscount;
    const Column column = [&row](const char* name) {
        return row.value(QString::fromLatin1(name));
    };
    if (!FillParties(db, column, customerId, language, d, &customerDiscount, error))
        return false;
    ReadLines(db, QStringLiteral("DATA_LINE"), QStringLiteral("LINE"), QStringLiteral("E.OFFER_ID = :OFFER_ID"),
              QStringLiteral("E.LINE_POSITION, E.ROWID"), {{DATA_OFFER::OFFER_ID, offerId}}, language, d);
    d.taxation = TaxationFrom(QString(), false, false, d);
    d.exemptionText = TaxTreatment::Text(d.taxation, d.seller.country);
    if (!d.AddUp(error))
        return false;
    *out = std::move(d);
    return true;
}

} // namespace DocumentBuilder
