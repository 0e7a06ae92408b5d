#include "customers/Customerbase.h"

#include "data/RowSet.h"
#include "database/Columns.h"

#include <QCoreApplication>

namespace {
// The context of the field titles in the translation.
class Texts {
    Q_DECLARE_TR_FUNCTIONS(Customerbase)
};

const QString LineBreak = QStringLiteral("\r\n");

bool IsNull(const RowRef& row, const char* field) {
    const QVariant value = row.Value(QString::fromLatin1(field));
    return !value.isValid() || value.isNull();
}

QString Text(const RowRef& row, const char* field) {
    return row.AsString(QString::fromLatin1(field));
}
} // namespace

namespace Customerbase {

QString SelectSql(bool single) {
    // Counting per customer in correlated sub-selects reads every effort and invoice once per
    // customer; grouping reads them once.
    // The record reads its one customer by plain equalities, so that the engine counts only that
    // customer's efforts and invoices through their indexes.
    const QString only = single ? QStringLiteral("WHERE CUSTOMER_ID = :CUSTOMER_ID\n") : QString();
    const QString condition =
        single ? QStringLiteral("WHERE DATA_CUSTOMER.CUSTOMER_ID = :CUSTOMER_ID\n")
               : QStringLiteral("WHERE ( :SHOW_CUSTOMER_INACTIVE = 1 AND :SHOW_CUSTOMER_ACTIVE = 1 ) OR\n"
                                "( :SHOW_CUSTOMER_INACTIVE = 1 AND CUSTOMER_ACTIVE = 0 ) OR\n"
                                "( :SHOW_CUSTOMER_ACTIVE = 1 AND CUSTOMER_ACTIVE = 1 )\n");
    return QStringLiteral(
               "SELECT\n"
               "DATA_CUSTOMER.*,\n"
               "SYSTEM_COUNTRYNAME.COUNTRYNAME_ACRONYM,\n"
               "SYSTEM_COUNTRY.COUNTRY_ICON,\n"
               "SYSTEM_COUNTRY.COUNTRY_CODEISO3,\n"
               "IFNULL(EFFORTS.TOTAL, 0) AS \"COUNTER_EFFORT::INT\",\n"
               "IFNULL(INVOICES.TOTAL, 0) AS \"COUNTER_INVOICE::INT\",\n"
               "IFNULL(INVOICES.DRAFTS, 0) AS \"COUNTER_INVOICEDISP::INT\",\n"
               "IFNULL(INVOICES.UNPAID, 0) AS \"COUNTER_INVOICEBILL::INT\"\n"
               "FROM DATA_CUSTOMER\n"
               "LEFT JOIN SYSTEM_COUNTRY ON SYSTEM_COUNTRY.COUNTRY_CODEISO2 = DATA_CUSTOMER.COUNTRY_CODEISO2\n"
               "LEFT JOIN SYSTEM_COUNTRYNAME ON SYSTEM_COUNTRYNAME.COUNTRY_CODEISO2 = "
               "DATA_CUSTOMER.COUNTRY_CODEISO2\n"
               "AND SYSTEM_COUNTRYNAME.LANGUAGE_CODE = :LANGUAGE_CODE\n"
               "LEFT JOIN (SELECT CUSTOMER_ID, COUNT(EFFORT_ID) AS TOTAL FROM DATA_EFFORT\n"
               "%1"
               "GROUP BY CUSTOMER_ID) AS EFFORTS ON EFFORTS.CUSTOMER_ID = DATA_CUSTOMER.CUSTOMER_ID\n"
               "LEFT JOIN (SELECT CUSTOMER_ID, COUNT(INVOICE_ID) AS TOTAL,\n"
               "SUM(INVOICE_NUMBER IS NULL) AS DRAFTS,\n"
               "SUM(INVOICE_NUMBER IS NOT NULL AND INVOICE_DATEPAYMENT IS NULL) AS UNPAID\n"
               "FROM DATA_INVOICE\n"
               "%1"
               "GROUP BY CUSTOMER_ID) AS INVOICES ON INVOICES.CUSTOMER_ID = DATA_CUSTOMER.CUSTOMER_ID\n"
               "%2"
               "ORDER BY CUSTOMER_ACRONYM")
        .arg(only, condition);
}

void DeclareFields(RowSet& rows) {
    const auto text = [&rows](const char* name, int size, const QString& title) {
        rows.AddField(FieldDef::Of(QString::fromLatin1(name), FieldType::String, size).WithLabel(title));
    };
    const auto joined = [&rows](const char* name, FieldType type, int size, const QString& title = {}) {
        rows.AddField(FieldDef::Of(QString::fromLatin1(name), type, size).AsLookup().WithLabel(title));
    };
    rows.AddField(FieldDef::Of(DATA_CUSTOMER::CUSTOMER_ID, FieldType::String, 36).AsKey());
    text("CUSTOMER_ACRONYM", 250, Texts::tr("Bezeichnung"));
    text("CUSTOMER_SALUTATION", 100, Texts::tr("Anrede"));
    text("CUSTOMER_CONTACT", 250, Texts::tr("Kontaktperson"));
    text("CUSTOMER_ADDRESS", 250, Texts::tr("Adresszusatz"));
    text("CUSTOMER_STREET", 250, Texts::tr("Straße"));
    text("CUSTOMER_CITY", 100, Texts::tr("Ort"));
    text("CUSTOMER_ZIPCODE", 10, Texts::tr("PLZ"));
    text("CUSTOMER_UID", 20, Texts::tr("UID"));
    text("CUSTOMER_EMAIL", 250, Texts::tr("E-Mail"));
    text("CUSTOMER_PHONE", 100, Texts::tr("Telefon"));
    rows.AddField(
        FieldDef::Of(DATA_CUSTOMER::CUSTOMER_ACTIVE, FieldType::Integer).AsRequired().WithLabel(Texts::tr("Aktiv")));
    rows.AddField(
        FieldDef::Of(DATA_CUSTOMER::CUSTOMER_DESCRIPTION, FieldType::Memo, 4095).WithLabel(Texts::tr("Beschreibung")));
    rows.AddField(FieldDef::Of(DATA_CUSTOMER::CUSTOMER_DATECREATED, FieldType::DateTime)
                      .WithLabel(Texts::tr("Erstellungsdatum")));
    rows.AddField(
        FieldDef::Of(SYSTEM_COUNTRY::COUNTRY_CODEISO2, FieldType::String, 2).AsRequired().WithLabel(Texts::tr("Land")));
    joined("COUNTRY_CODEISO3", FieldType::String, 3);
    text("COSTCENTER_ID", 36, Texts::tr("Kostenstelle"));
    joined("COUNTRYNAME_ACRONYM", FieldType::String, 100, Texts::tr("Land"));
    joined("COUNTRY_ICON", FieldType::Integer, 0);
    joined("COUNTER_EFFORT", FieldType::Integer, 0, Texts::tr("Leistungen"));
    joined("COUNTER_INVOICE", FieldType::Integer, 0, Texts::tr("Rechnungen"));
    joined("COUNTER_INVOICEDISP", FieldType::Integer, 0);
    joined("COUNTER_INVOICEBILL", FieldType::Integer, 0);
    // Last, so that the columns of an import file made for older versions keep their places.
    text("CUSTOMER_BUYER_REFERENCE", 100, Texts::tr("Leitweg-ID / Referenz"));
    // A consumer is reminded with the consumer's default interest; every other customer is a business.
    rows.AddField(
        FieldDef::Of(DATA_CUSTOMER::CUSTOMER_IS_CONSUMER, FieldType::Integer).WithLabel(Texts::tr("Verbraucher")));
    // The customer's Skonto, taken by its invoices unless they name their own.
    rows.AddField(
        FieldDef::Of(DATA_CUSTOMER::CUSTOMER_DISCOUNT_PERCENT, FieldType::Decimal, 2).WithLabel(Texts::tr("Skonto %")));
    rows.AddField(FieldDef::Of(QStringLiteral("CUSTOMER_DISCOUNT_DAYS"), FieldType::Integer)
                      .WithLabel(Texts::tr("Skontofrist (Tage)")));
    for (const char* name : {"CUSTOMER_ZIPCITY", "CUSTOMER_LONGNAME", "CUSTOMER_OUTLINE"})
        rows.AddField(FieldDef::Of(QString::fromLatin1(name), FieldType::String, 1023).AsCalculated());
    rows.FieldAt(rows.FieldIndex(QStringLiteral("CUSTOMER_OUTLINE"))).displayLabel = Texts::tr("Kunde");
}

QString ZipCity(const RowRef& row) {
    return QStringLiteral("%1 %2").arg(Text(row, "CUSTOMER_ZIPCODE"), Text(row, "CUSTOMER_CITY"));
}

QString LongName(const RowRef& row) {
    QString name;
    for (const char* field : {"CUSTOMER_ACRONYM", "CUSTOMER_ADDRESS", "CUSTOMER_CITY"})
        if (!IsNull(row, field))
            name += Text(row, field) + QStringLiteral(", ");
    if (!IsNull(row, "COUNTRYNAME_ACRONYM"))
        name += Text(row, "COUNTRYNAME_ACRONYM");
    return name;
}

QString Outline(const RowRef& row) {
    return Text(row, "CUSTOMER_ACRONYM") +
           (IsNull(row, "CUSTOMER_CITY") ? QString() : QStringLiteral(", \r\n") + Text(row, "CUSTOMER_CITY"));
}

QString AddressPrintable(const RowRef& row) {
    return AddressPrintable(Text(row, "CUSTOMER_ACRONYM"), Text(row, "CUSTOMER_ADDRESS"), Text(row, "CUSTOMER_STREET"),
                            Text(row, "CUSTOMER_ZIPCODE"), Text(row, "CUSTOMER_CITY"),
                            Text(row, "COUNTRYNAME_ACRONYM"));
}

QString AddressPrintable(const QString& name, const QString& addition, const QString& street, const QString& zip,
                         const QString& city, const QString& countryName) {
    QString address;
    const auto line = [&address](const QString& text) {
        if (!text.isEmpty())
            address += text + LineBreak;
    };
    line(name);
    line(addition);
    line(street);
    line(QStringLiteral("%1 %2").arg(zip, city));
    line(countryName.toUpper());
    return address;
}

} // namespace Customerbase
