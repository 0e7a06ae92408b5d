/*
 * Builds the SQL text that reads invoices together with their state, sums, payments, company and
 * account, and declares the fields for the rows it yields. One common statement has two gaps, the
 * efforts' filter and the final condition; one function fills them for a filtered list, another
 * for a single invoice, so both give the same columns. Nothing is run here: the caller binds the
 * named values and reads the rows. The statement's column names and the declared field names must
 * be changed together. The finished texts and the field set are kept after first use, the field
 * set until the interface language changes.
 */
#include "invoicing/Invoicebase.h"

#include "data/RowSet.h"
#include "data/TStatelist.h"
#include "database/Columns.h"

#include <QCoreApplication>
#include <QLocale>
#include <QMutex>

namespace {
// The context of the field titles in the translation.
class Texts {
    // A namespace cannot carry tr(), so this class lends it one, with "Invoicebase" as the
    // context. Translations are looked up under that context and the German source text; changing
    // either loses the translation, and the German text is then shown.
    Q_DECLARE_TR_FUNCTIONS(Invoicebase)
};
} // namespace

namespace Invoicebase {

// Gives an SQL expression in ten-thousandths, rounded to whole cents with halves away from zero,
// so its sums are divided by 10000.0 to become amounts. 1.005 becomes 10050, plus 50 is 10100, and
// the integer division and multiplication by 100 leave 10100, which is 1.01; 1.0049 gives 10099
// and so 10000, which is 1.00. A negative amount takes -50 because the division cuts towards zero:
// -1.005 ends at -10100. NULL stays NULL, which SUM skips.
QString CentsSql(const QString& amount) {
    // ROUND comes before CAST because CAST cuts off: a product a hair below 10050 would become
    // 10049 and lose the cent. The amount is put in twice, in parentheses, so a whole CASE
    // expression can be passed.
    return QStringLiteral("( CAST( ROUND( ( %1 ) * 10000 ) AS INTEGER ) + CASE WHEN ( %1 ) < 0 THEN -50 ELSE 50 END ) "
                          "/ 100 * 100")
        .arg(amount);
}

namespace {
// The statement with the efforts' filter and the final condition left as %1 and %2.
QString Statement() {
    // One invoice sums only its own efforts. A paid invoice is never overdue; the account is the company's default one
    // (else its first active one). The totals are those of the invoice's document: the frozen ones of a concluded
    // invoice, and for a draft its lines in whole cents, without tax where the invoice is exempt. The document's text
    // is left out: lists never show it.
    return QStringLiteral(
               "SELECT I.*, SYSTEM_INVOICESTATE.*\n"
               "FROM (\n"
               "SELECT\n"
               "DATA_INVOICE.INVOICE_ID, DATA_INVOICE.INVOICE_ACRONYM, DATA_INVOICE.INVOICE_DATE,\n"
               "DATA_INVOICE.INVOICE_NUMBER, DATA_INVOICE.INVOICE_NUMBER_MANUAL, DATA_INVOICE.INVOICE_EFFORTPERIOD,\n"
               "DATA_INVOICE.INVOICE_DATECREATED, DATA_INVOICE.INVOICE_DATEORDERED, DATA_INVOICE.INVOICE_DATEPRINTED,\n"
               "DATA_INVOICE.INVOICE_DATEPAYMENT, DATA_INVOICE.INVOICE_DATEANNULATION,\n"
               "DATA_INVOICE.INVOICE_DATEDESIREDRESPITE, DATA_INVOICE.INVOICE_DESIREDRESPITE,\n"
               "DATA_INVOICE.INVOICE_EFFORTPERIOD_DIVERGENT, DATA_INVOICE.INVOICE_PRINT_TAXFREE_DELIVERY,\n"
               "DATA_INVOICE.INVOICE_PRINT_SMALL_BUSINESS, DATA_INVOICE.INVOICE_ISSETTLED,\n"
               "DATA_INVOICE.INVOICE_DESCRIPTION, DATA_INVOICE.INVOICE_ORDER_CODE,\n"
               "DATA_INVOICE.INVOICE_ORDER_DESCRIPTION, DATA_INVOICE.INVOICE_TAX_TREATMENT,\n"
               "DATA_INVOICE.INVOICE_BUYER_REFERENCE, DATA_INVOICE.ANNULATION_INVOICE_ID,\n"
               "DATA_INVOICE.INVOICE_DISCOUNT_PERCENT, DATA_INVOICE.INVOICE_DISCOUNT_DAYS,\n"
               "DATA_INVOICE.ANNULATED_INVOICE_ID, DATA_INVOICE.CUSTOMER_ID,\n"
               "INVOICE.INVOICE_NUMBER AS ANNULATED_INVOICE_NUMBER,\n"
               "CASE\n"
               "WHEN DATA_INVOICE.INVOICE_DATEPAYMENT IS NOT NULL THEN 6\n"
               "WHEN DATA_INVOICE.INVOICE_DATEDESIREDRESPITE < :TODAY THEN 7\n"
               "WHEN EXISTS ( SELECT 1 FROM DATA_PAYMENT WHERE DATA_PAYMENT.INVOICE_ID = DATA_INVOICE.INVOICE_ID ) "
               "THEN 8\n"
               "WHEN DATA_INVOICE.INVOICE_DATEPRINTED IS NOT NULL THEN 5\n"
               "WHEN DATA_INVOICE.INVOICE_NUMBER IS NOT NULL THEN 4\n"
               "WHEN EFFORTS.\"EFFORTS_COUNTER::INT\" > 0 THEN 3\n"
               "WHEN DATA_INVOICE.CUSTOMER_ID IS NOT NULL THEN 2\n"
               "ELSE 1 END AS \"INVOICESTATE_ID::INT\",\n"
               "EFFORTS.\"EFFORTS_COUNTER::INT\",\n"
               "( SELECT ROUND( TOTAL( DATA_PAYMENT.PAYMENT_AMOUNT ), 4 ) FROM DATA_PAYMENT\n"
               "WHERE DATA_PAYMENT.INVOICE_ID = DATA_INVOICE.INVOICE_ID ) AS \"INVOICE_PAID_AMOUNT::DECIMAL(12,4)\",\n"
               "CASE WHEN DATA_INVOICE.INVOICE_NUMBER IS NOT NULL THEN ROUND( DOCUMENT.DOCUMENT_PAYABLE + (\n"
               "SELECT TOTAL( REMINDER_FEE + REMINDER_INTEREST + REMINDER_FLATFEE ) FROM DATA_REMINDER\n"
               "WHERE DATA_REMINDER.INVOICE_ID = DATA_INVOICE.INVOICE_ID ) - (\n"
               "SELECT TOTAL( DATA_PAYMENT.PAYMENT_AMOUNT + DATA_PAYMENT.PAYMENT_DISCOUNT ) FROM DATA_PAYMENT\n"
               "WHERE DATA_PAYMENT.INVOICE_ID = DATA_INVOICE.INVOICE_ID ), 4 ) END AS "
               "\"INVOICE_OPEN_AMOUNT::DECIMAL(12,4)\",\n"
               "COALESCE( ( SELECT MAX( DATA_REMINDER.REMINDER_LEVEL ) FROM DATA_REMINDER\n"
               "WHERE DATA_REMINDER.INVOICE_ID = DATA_INVOICE.INVOICE_ID ), 0 ) AS \"INVOICE_REMINDER_LEVEL::INT\",\n"
               "COALESCE( DOCUMENT.DOCUMENT_TOTAL_NET, EFFORTS.NET_CENTS / 10000.0 ) AS "
               "\"EFFORTS_TOTAL_NET::DECIMAL(12,4)\",\n"
               "COALESCE( DOCUMENT.DOCUMENT_PAYABLE, CASE\n"
               "WHEN COALESCE( DATA_INVOICE.INVOICE_TAX_TREATMENT <> 'domestic',\n"
               "DATA_INVOICE.INVOICE_PRINT_SMALL_BUSINESS = 1 OR DATA_INVOICE.INVOICE_PRINT_TAXFREE_DELIVERY = 1\n"
               "OR ( SELECT SETTING_VALUE FROM SYSTEM_SETTING WHERE SETTING_KEY = 'COMPANY_IS_SMALL_BUSINESS' ) = "
               "'TRUE' )\n"
               "THEN EFFORTS.NET_CENTS ELSE EFFORTS.NET_CENTS + EFFORTS.TAX_CENTS END / 10000.0 )\n"
               "AS \"EFFORTS_TOTAL_GROSS::DECIMAL(12,4)\",\n"
               "EFFORTS.\"EFFORTS_TOTAL_GROSS_AS::DECIMAL(12,4)\", EFFORTS.\"EFFORTS_TOTAL_GROSS_PS::DECIMAL(12,4)\",\n"
               "COALESCE( CURRENCYNAME.CURRENCYNAME_ACRONYM, SYSTEM_CURRENCY.CURRENCY_ACRONYM ) AS CURRENCY_ACRONYM,\n"
               "SYSTEM_CURRENCY.CURRENCY_SYMBOL, DATA_INVOICE.CURRENCY_ID,\n"
               "USER_COSTCENTER.COSTCENTER_ACRONYM, USER_COSTCENTER.COSTCENTER_CODE, DATA_INVOICE.COSTCENTER_ID,\n"
               "DATA_CUSTOMER.CUSTOMER_ACRONYM, DATA_CUSTOMER.CUSTOMER_ACTIVE,\n"
               "USER_COMPANY.*,\n"
               "SYSTEM_COUNTRYNAME.COUNTRYNAME_ACRONYM, SYSTEM_COUNTRYNAME.LANGUAGE_CODE,\n"
               "ACCOUNT.ACCOUNT_ID, ACCOUNT.ACCOUNT_BANKNAME, ACCOUNT.ACCOUNT_BIC, ACCOUNT.ACCOUNT_IBAN,\n"
               "ACCOUNT.ACCOUNT_ACTIVE, ACCOUNT.ACCOUNT_ISDEFAULT\n"
               "FROM DATA_INVOICE\n"
               "LEFT JOIN (\n"
               "SELECT DATA_EFFORT.INVOICE_ID,\n"
               "COUNT( DATA_EFFORT.EFFORT_ID ) AS \"EFFORTS_COUNTER::INT\",\n"
               "SUM( {NET} ) AS NET_CENTS,\n"
               "SUM( {TAX} ) AS TAX_CENTS,\n"
               "SUM( DATA_EFFORT.EFFORT_TOTAL_GROSS_AS ) AS \"EFFORTS_TOTAL_GROSS_AS::DECIMAL(12,4)\",\n"
               "SUM( DATA_EFFORT.EFFORT_TOTAL_GROSS_PS ) AS \"EFFORTS_TOTAL_GROSS_PS::DECIMAL(12,4)\"\n"
               "FROM DATA_EFFORT\n"
               "WHERE %1\n"
               "GROUP BY DATA_EFFORT.INVOICE_ID\n"
               ") EFFORTS ON EFFORTS.INVOICE_ID = DATA_INVOICE.INVOICE_ID\n"
               "LEFT JOIN DATA_INVOICEDOCUMENT AS DOCUMENT ON DOCUMENT.INVOICE_ID = DATA_INVOICE.INVOICE_ID\n"
               "LEFT JOIN DATA_INVOICE AS ANNULATION ON ANNULATION.INVOICE_ID = DATA_INVOICE.ANNULATION_INVOICE_ID\n"
               "LEFT JOIN DATA_INVOICE AS INVOICE ON INVOICE.INVOICE_ID = DATA_INVOICE.ANNULATED_INVOICE_ID\n"
               "JOIN SYSTEM_CURRENCY ON SYSTEM_CURRENCY.CURRENCY_ID = DATA_INVOICE.CURRENCY_ID\n"
               "LEFT JOIN SYSTEM_CURRENCYNAME AS CURRENCYNAME ON CURRENCYNAME.CURRENCY_ID = DATA_INVOICE.CURRENCY_ID\n"
               "AND CURRENCYNAME.LANGUAGE_CODE = :LANGUAGE_CODE\n"
               "JOIN USER_COSTCENTER ON USER_COSTCENTER.COSTCENTER_ID = DATA_INVOICE.COSTCENTER_ID\n"
               "LEFT JOIN DATA_CUSTOMER ON DATA_CUSTOMER.CUSTOMER_ID = DATA_INVOICE.CUSTOMER_ID\n"
               "LEFT JOIN USER_COMPANY ON USER_COMPANY.COMPANY_ID = USER_COSTCENTER.COMPANY_ID\n"
               "LEFT JOIN SYSTEM_COUNTRY ON SYSTEM_COUNTRY.COUNTRY_CODEISO2 = USER_COMPANY.COUNTRY_CODEISO2\n"
               "LEFT JOIN SYSTEM_COUNTRYNAME ON SYSTEM_COUNTRYNAME.COUNTRY_CODEISO2 = SYSTEM_COUNTRY.COUNTRY_CODEISO2\n"
               "AND SYSTEM_COUNTRYNAME.LANGUAGE_CODE = :LANGUAGE_CODE\n"
               "{ACCOUNT}"
               ") I\n"
               "JOIN SYSTEM_INVOICESTATE ON SYSTEM_INVOICESTATE.INVOICESTATE_ID = I.\"INVOICESTATE_ID::INT\"\n"
               "WHERE %2")
        .replace(QStringLiteral("{ACCOUNT}"), CompanyAccountJoin())
        .replace(QStringLiteral("{NET}"), CentsSql(QStringLiteral("DATA_EFFORT.EFFORT_TOTAL_NET")))
        .replace(QStringLiteral("{TAX}"),
                 CentsSql(QStringLiteral(
                     "CASE WHEN DATA_EFFORT.EFFORT_TOTAL_CALC_TYPE = 0 THEN DATA_EFFORT.EFFORT_TOTAL_TAX_AS "
                     "ELSE DATA_EFFORT.EFFORT_TOTAL_TAX_PS END")));
}
} // namespace

// Picks a single account per company, so the join cannot multiply the invoice rows. Only active
// accounts compete, a default one first, then the lowest ROWID: with an inactive default and two
// active others, the earlier of those two is taken. Without an active account the subquery is NULL
// and the account columns stay NULL. The fragment names USER_COMPANY, so it must follow that
// table's join in the statement.
QString CompanyAccountJoin() {
    return QStringLiteral(
        "LEFT JOIN USER_ACCOUNT AS ACCOUNT ON ACCOUNT.ACCOUNT_ID = (\n"
        "SELECT ACCOUNT_ID FROM USER_ACCOUNT\n"
        "WHERE USER_ACCOUNT.COMPANY_ID = USER_COMPANY.COMPANY_ID AND USER_ACCOUNT.ACCOUNT_ACTIVE = 1\n"
        "ORDER BY USER_ACCOUNT.ACCOUNT_ISDEFAULT DESC, USER_ACCOUNT.ROWID LIMIT 1 )\n");
}

// For the list. A given :INVOICE_ID lets that invoice through whatever the other filters say; a
// NULL one leaves the choice to customer, state, creation date and customer activity. The state
// filter is a bit mask: 6 admits a state whose value is 2 or 4, but not 1. Both date bounds are
// inclusive, and a NULL mask or bound makes the list branch match nothing. An invoice without a
// customer passes the activity test. The joins to currency, cost centre and state are inner ones,
// so an invoice lacking such a row is not returned.
QString SelectSql() {
    // Both gaps are filled by one arg() call, which does not search the inserted texts for further
    // markers. A percent sign followed by a digit elsewhere in the statement would be taken for a
    // marker.
    static const QString text =
        Statement().arg(QStringLiteral("DATA_EFFORT.INVOICE_ID IS NOT NULL\n"
                                       "AND ( :INVOICE_ID IS NULL OR DATA_EFFORT.INVOICE_ID = :INVOICE_ID )"),
                        QStringLiteral("( :INVOICE_ID IS NOT NULL AND I.INVOICE_ID = :INVOICE_ID )\n"
                                       "OR ( ( :CUSTOMER_ID IS NULL OR I.CUSTOMER_ID = :CUSTOMER_ID )\n"
                                       "AND INVOICESTATE_VALUE & :INVOICESTATE_VALUE <> 0\n"
                                       "AND ( \n"
                                       "INVOICE_DATECREATED >= :INVOICE_DATECREATEDBEGIN \n"
                                       "AND INVOICE_DATECREATED <= :INVOICE_DATECREATEDEND \n"
                                       ") \n"
                                       "AND ( :SHOW_CUSTOMER_INACTIVE = 1 OR CUSTOMER_ACTIVE = 1 OR CUSTOMER_ID IS "
                                       "NULL ) )"));
    return text;
}

// For one invoice, with the same columns as the list, so DeclareFields serves both. It needs
// :INVOICE_ID, :TODAY and :LANGUAGE_CODE only. Unlike in SelectSql, a NULL :INVOICE_ID yields no
// row.
QString SelectOneSql() {
    // Plain equalities, so that the engine reads only this invoice's efforts through their index.
    static const QString text = Statement().arg(QStringLiteral("DATA_EFFORT.INVOICE_ID = :INVOICE_ID"),
                                                QStringLiteral("I.INVOICE_ID = :INVOICE_ID"));
    return text;
}

namespace {
// Declared ahead for DeclareFields. The unnamed namespace further down is the same one as this, so
// the definition there belongs to this declaration.
void Declare(RowSet& rows);
}

void DeclareFields(RowSet& rows) {
    // Every invoice read declares the same fields: they are made once per interface language,
    // since their titles are in it, and copied.
    static QMutex mutex;
    static RowSet* declared = nullptr; // lives until the process ends
    static QString language;
    // Held until after the copy at the end, since a call that finds another language deletes the
    // set that a second thread might still be copying from.
    const QMutexLocker lock(&mutex);
    // The default locale's name stands for the interface language. Installing another translator
    // without changing the default locale would therefore keep the old titles.
    if (!declared || language != QLocale().name()) {
        delete declared;
        declared = new RowSet;
        Declare(*declared);
        language = QLocale().name();
    }
    rows.CopyFieldsFrom(*declared);
}

namespace {
// Declares the key first, then the columns of DATA_INVOICE itself as stored fields, then what the
// statement joins or calculates as joined fields. Where a column's alias carries a type, as in
// "EFFORTS_COUNTER::INT", the field is named by the part before the colons.
void Declare(RowSet& rows) {
    rows.AddField(FieldDef::Of(DATA_INVOICE::INVOICE_ID, FieldType::String, 36).AsKey());
    rows.AddStoredField(DATA_INVOICE::INVOICE_ACRONYM, FieldType::String, 250, Texts::tr("Bezeichnung"));
    rows.AddStoredField(DATA_INVOICE::INVOICE_DATE, FieldType::Date, 0, Texts::tr("Rechnungsdatum"));
    // NULL marks a draft: the statement gives an open amount only to an invoice that has a number.
    rows.AddStoredField(DATA_INVOICE::INVOICE_NUMBER, FieldType::String, 100, Texts::tr("Rechnungsnummer"));
    rows.AddStoredField(DATA_INVOICE::INVOICE_NUMBER_MANUAL, FieldType::Integer, 0);
    rows.AddStoredField(DATA_INVOICE::INVOICE_EFFORTPERIOD, FieldType::String, 250, Texts::tr("Leistungszeitraum"));
    rows.AddStoredField(DATA_INVOICE::INVOICE_DATECREATED, FieldType::DateTime, 0, Texts::tr("Erstellt"));
    rows.AddStoredField("INVOICE_DATEORDERED", FieldType::DateTime, 0);
    rows.AddStoredField(DATA_INVOICE::INVOICE_DATEPRINTED, FieldType::DateTime, 0, Texts::tr("Gedruckt"));
    rows.AddStoredField(DATA_INVOICE::INVOICE_DATEPAYMENT, FieldType::DateTime, 0, Texts::tr("Bezahlt"));
    rows.AddStoredField("INVOICE_DATEANNULATION", FieldType::DateTime, 0);
    // Compared with :TODAY by a strict "less than", so an invoice due exactly at :TODAY is not yet
    // overdue.
    rows.AddStoredField(DATA_INVOICE::INVOICE_DATEDESIREDRESPITE, FieldType::DateTime, 0, Texts::tr("Fällig"));
    rows.AddStoredField(DATA_INVOICE::INVOICE_DESIREDRESPITE, FieldType::Integer, 0, Texts::tr("Zahlungsziel"));
    rows.AddStoredField(DATA_INVOICE::INVOICE_EFFORTPERIOD_DIVERGENT, FieldType::Integer, 0);
    rows.AddStoredField(DATA_INVOICE::INVOICE_PRINT_TAXFREE_DELIVERY, FieldType::Integer, 0);
    rows.AddStoredField(DATA_INVOICE::INVOICE_PRINT_SMALL_BUSINESS, FieldType::Integer, 0);
    rows.AddStoredField(DATA_INVOICE::INVOICE_ISSETTLED, FieldType::Integer, 0);
    rows.AddStoredField(DATA_INVOICE::INVOICE_DESCRIPTION, FieldType::Memo, 1023, Texts::tr("Beschreibung"));
    rows.AddStoredField(DATA_INVOICE::INVOICE_ORDER_CODE, FieldType::String, 100);
    rows.AddStoredField(DATA_INVOICE::INVOICE_ORDER_DESCRIPTION, FieldType::Memo, 1023);
    // When set, this alone decides whether a draft's gross includes tax: "domestic" does, any
    // other value does not. When NULL, the two print flags and the company's small business
    // setting decide.
    rows.AddStoredField(DATA_INVOICE::INVOICE_TAX_TREATMENT, FieldType::String, 20);
    rows.AddStoredField(DATA_INVOICE::INVOICE_BUYER_REFERENCE, FieldType::String, 100,
                        Texts::tr("Leitweg-ID / Referenz"));
    // Skonto; empty: the customer's, else the program's default.
    rows.AddStoredField(DATA_INVOICE::INVOICE_DISCOUNT_PERCENT, FieldType::Decimal, 2, Texts::tr("Skonto %"));
    rows.AddStoredField(DATA_INVOICE::INVOICE_DISCOUNT_DAYS, FieldType::Integer, 0, Texts::tr("Skontofrist (Tage)"));
    rows.AddStoredField(DATA_INVOICE::ANNULATION_INVOICE_ID, FieldType::String, 36);
    rows.AddStoredField(DATA_INVOICE::ANNULATED_INVOICE_ID, FieldType::String, 36);
    // The names come from the tables these keys point to, but the statement reads all three from
    // DATA_INVOICE, so they are stored fields.
    rows.AddStoredField(DATA_CUSTOMER::CUSTOMER_ID, FieldType::String, 36);
    rows.AddStoredField(USER_COSTCENTER::COSTCENTER_ID, FieldType::String, 36);
    rows.AddStoredField(SYSTEM_CURRENCY::CURRENCY_ID, FieldType::String, 3);

    // Found through ANNULATED_INVOICE_ID by a second join of DATA_INVOICE, and NULL when that id
    // is not set.
    rows.AddJoinedField("ANNULATED_INVOICE_NUMBER", FieldType::String, 100, Texts::tr("Storno von"));
    // Calculated by a CASE whose first match wins: paid 6, overdue 7, some payment 8, printed 5,
    // numbered 4, with efforts 3, with a customer 2, else 1. A printed invoice with a part payment
    // is thus 8 until its due date has passed and 7 afterwards; a payment date makes it 6 in
    // either case. Reordering the tests changes the states.
    rows.AddJoinedField("INVOICESTATE_ID", FieldType::Integer, 0);
    rows.AddJoinedField(SYSTEM_INVOICESTATE::INVOICESTATE_VALUE, FieldType::Integer, 0);
    rows.AddJoinedField("INVOICESTATE_ACRONYM", FieldType::String, 250, Texts::tr("Status"));
    // The states the program came with are named in the interface language.
    rows.FieldAt(rows.FieldIndex(QStringLiteral("INVOICESTATE_ACRONYM"))).shownText = &TStatelist::ShownName;
    rows.AddJoinedField(SYSTEM_INVOICESTATE::INVOICESTATE_COLOR, FieldType::Integer, 0);
    rows.AddJoinedField(SYSTEM_INVOICESTATE::INVOICESTATE_ICON, FieldType::Integer, 0);
    rows.AddJoinedField("INVOICESTATE_DESCRIPTION", FieldType::Memo, 4095);
    // NULL, not 0, for an invoice without efforts, since the grouped subquery then has no row to
    // join.
    rows.AddJoinedField("EFFORTS_COUNTER", FieldType::Integer, 0, Texts::tr("Leistungen"));
    // The payments alone, without the Skonto granted on them; 0 when there are none, as TOTAL
    // never gives NULL.
    rows.AddJoinedField("INVOICE_PAID_AMOUNT", FieldType::Decimal, 4, Texts::tr("Eingegangen"));
    // The document's payable amount plus reminder fees, interest and flat fees, less payments and
    // their Skonto. With 119.00 payable, a fee of 5.00 and a payment of 100.00 with 2.00 Skonto,
    // 22.00 stays open. NULL for a draft.
    rows.AddJoinedField("INVOICE_OPEN_AMOUNT", FieldType::Decimal, 4, Texts::tr("Offen"));
    rows.AddJoinedField("INVOICE_REMINDER_LEVEL", FieldType::Integer, 0, Texts::tr("Mahnstufe"));
    // The frozen document's figure where there is one, else the sum of the efforts' cents. That
    // sum is divided by 10000.0 because an integer divisor would drop the cents: 123400 would give
    // 12 instead of 12.34.
    rows.AddJoinedField("EFFORTS_TOTAL_NET", FieldType::Decimal, 4, Texts::tr("Nettosumme"));
    // The frozen payable amount, else the draft's net cents plus tax cents, or net alone when
    // exempt: 100000 and 19000 give 11.90, or 10.00 without tax.
    rows.AddJoinedField("EFFORTS_TOTAL_GROSS", FieldType::Decimal, 4, Texts::tr("Bruttosumme"));
    // This and the next are plain sums of the efforts' stored amounts, neither rounded to cents by
    // line nor taken from the frozen document, so they can differ from the gross total above.
    rows.AddJoinedField("EFFORTS_TOTAL_GROSS_AS", FieldType::Decimal, 4);
    rows.AddJoinedField("EFFORTS_TOTAL_GROSS_PS", FieldType::Decimal, 4);
    rows.AddJoinedField(SYSTEM_CURRENCY::CURRENCY_ACRONYM, FieldType::String, 100);
    rows.AddJoinedField(SYSTEM_CURRENCY::CURRENCY_SYMBOL, FieldType::String, 10);
    rows.AddJoinedField(USER_COSTCENTER::COSTCENTER_ACRONYM, FieldType::String, 250, Texts::tr("Kostenstelle"));
    rows.AddJoinedField(USER_COSTCENTER::COSTCENTER_CODE, FieldType::String, 100);
    rows.AddJoinedField(DATA_CUSTOMER::CUSTOMER_ACRONYM, FieldType::String, 250, Texts::tr("Kunde"));
    rows.AddJoinedField(DATA_CUSTOMER::CUSTOMER_ACTIVE, FieldType::Integer, 0);
    // These come through left joins and can be NULL. A new company column is already selected by
    // USER_COMPANY.* and needs only its name here; an account column must be added to the
    // statement as well.
    for (const char* name : {"COMPANY_ID",
                             "COMPANY_SALUTATION",
                             "COMPANY_ACRONYM",
                             "COMPANY_CONTACT",
                             "COMPANY_ADDRESS",
                             "COMPANY_STREET",
                             "COMPANY_CITY",
                             "COMPANY_ZIPCODE",
                             "COMPANY_UID",
                             "COMPANY_TAXNUMBER",
                             "COMPANY_LEGALFORM",
                             "COMPANY_PRINCIPALOFFICE",
                             "COMPANY_REGISTER_COURT",
                             "COMPANY_REGISTER_NUMBER",
                             "COMPANY_PHONE",
                             "COMPANY_EMAIL",
                             "COMPANY_WEBSITE",
                             "COUNTRY_CODEISO2",
                             "AUTHENTICATION_ID",
                             "COUNTRYNAME_ACRONYM",
                             "LANGUAGE_CODE",
                             "ACCOUNT_ID",
                             "ACCOUNT_BANKNAME",
                             "ACCOUNT_BIC",
                             "ACCOUNT_IBAN"})
        rows.AddJoinedField(name, FieldType::String, 255);
    rows.AddJoinedField(USER_COMPANY::COMPANY_ACTIVE, FieldType::Integer, 0);
    rows.AddJoinedField(USER_COMPANY::COMPANY_ISDEFAULT, FieldType::Integer, 0);
    // The join admits active accounts only, so this is 1, or NULL when no account was found.
    rows.AddJoinedField(USER_ACCOUNT::ACCOUNT_ACTIVE, FieldType::Integer, 0);
    rows.AddJoinedField(USER_ACCOUNT::ACCOUNT_ISDEFAULT, FieldType::Integer, 0);
}
} // namespace

} // namespace Invoicebase
