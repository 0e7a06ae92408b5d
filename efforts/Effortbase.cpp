#include "efforts/Effortbase.h"

#include "data/RowSet.h"
#include "data/TStatelist.h"
#include "database/Columns.h"
#include "database/ScriptRunner.h"

#include <QCoreApplication>
#include <QDateTime>

namespace {
// The context of the field titles and messages in the translation.
class Texts {
    Q_DECLARE_TR_FUNCTIONS(Effortbase)
};

const QString InvoiceId = DATA_INVOICE::INVOICE_ID;

// The columns an issued invoice's line keeps.
const QStringList& KeptColumns() {
    static const QStringList columns = {DATA_EFFORT::EFFORT_ACRONYM,      DATA_EFFORT::EFFORT_QUANTITY,
                                        USER_TAXRATE::TAXRATE_VALUE,      DATA_EFFORT::EFFORT_PRICE_NET,
                                        DATA_EFFORT::EFFORT_PRICE_GROSS,  DATA_EFFORT::EFFORT_PRICE_TAX,
                                        DATA_EFFORT::EFFORT_TOTAL_NET,    DATA_EFFORT::EFFORT_TOTAL_GROSS_AS,
                                        DATA_EFFORT::EFFORT_TOTAL_TAX_AS, DATA_EFFORT::EFFORT_TOTAL_GROSS_PS,
                                        DATA_EFFORT::EFFORT_TOTAL_TAX_PS, DATA_EFFORT::EFFORT_TOTAL_CALC_TYPE,
                                        DATA_INVOICE::INVOICE_ID};
    return columns;
}

bool IsNull(const QVariant& value) {
    return !value.isValid() || value.isNull();
}

bool Differs(const FieldDef& field, const QVariant& before, const QVariant& after) {
    if (IsNull(before) || IsNull(after))
        return IsNull(before) != IsNull(after);
    if (field.type == FieldType::Decimal || field.type == FieldType::Integer)
        return DecimalOf(before) != DecimalOf(after);
    return before.toString() != after.toString();
}
} // namespace

namespace Effortbase {

QString SelectSql() {
    // The invoice's stored document is left out: the list never shows it and it is large.
    return QStringLiteral(
        "SELECT I.*, SYSTEM_EFFORTSTATE.*\n"
        "FROM (\n"
        "SELECT\n"
        "DATA_EFFORT.*,\n"
        "CASE WHEN DATA_EFFORT.EFFORT_TOTAL_CALC_TYPE = 0 THEN DATA_EFFORT.EFFORT_TOTAL_GROSS_AS\n"
        "ELSE DATA_EFFORT.EFFORT_TOTAL_GROSS_PS END AS \"EFFORT_TOTAL_GROSS::DECIMAL(12,4)\",\n"
        "CASE WHEN DATA_EFFORT.EFFORT_TOTAL_CALC_TYPE = 0 THEN DATA_EFFORT.EFFORT_TOTAL_TAX_AS\n"
        "ELSE DATA_EFFORT.EFFORT_TOTAL_TAX_PS END AS \"EFFORT_TOTAL_TAX::DECIMAL(12,4)\",\n"
        "CASE\n"
        "WHEN DATA_INVOICE.INVOICE_DATEPAYMENT IS NOT NULL THEN 5\n"
        "WHEN DATA_INVOICE.INVOICE_NUMBER IS NOT NULL THEN 4\n"
        "WHEN DATA_INVOICE.INVOICE_ID IS NOT NULL THEN 3\n"
        "WHEN DATA_EFFORT.CUSTOMER_ID IS NOT NULL THEN 2\n"
        "ELSE 1 END AS \"EFFORTSTATE_ID::INT\",\n"
        "USER_TAXRATE.*,\n"
        "DATA_CUSTOMER.*,\n"
        "DATA_INVOICE.INVOICE_ACRONYM, DATA_INVOICE.INVOICE_DATE, DATA_INVOICE.INVOICE_NUMBER,\n"
        "DATA_INVOICE.INVOICE_DATECREATED, DATA_INVOICE.INVOICE_DATEPRINTED, DATA_INVOICE.INVOICE_DATEPAYMENT,\n"
        "DATA_INVOICE.ANNULATION_INVOICE_ID, DATA_INVOICE.ANNULATED_INVOICE_ID, DATA_INVOICE.COSTCENTER_ID,\n"
        "DATA_ARTICLE.*,\n"
        "SYSTEM_UNITNAME.*\n"
        "FROM DATA_EFFORT\n"
        "LEFT JOIN USER_TAXRATE ON USER_TAXRATE.TAXRATE_VALUE = DATA_EFFORT.TAXRATE_VALUE\n"
        "LEFT JOIN DATA_CUSTOMER ON DATA_CUSTOMER.CUSTOMER_ID = DATA_EFFORT.CUSTOMER_ID\n"
        "LEFT JOIN DATA_INVOICE ON DATA_INVOICE.INVOICE_ID = DATA_EFFORT.INVOICE_ID\n"
        "LEFT JOIN DATA_ARTICLE ON DATA_ARTICLE.ARTICLE_ID = DATA_EFFORT.ARTICLE_ID\n"
        "LEFT JOIN SYSTEM_UNIT ON SYSTEM_UNIT.UNIT_ID = DATA_EFFORT.UNIT_ID\n"
        "LEFT JOIN SYSTEM_UNITNAME ON SYSTEM_UNITNAME.UNIT_ID = DATA_EFFORT.UNIT_ID\n"
        "AND SYSTEM_UNITNAME.LANGUAGE_CODE = :LANGUAGE_CODE\n"
        ") I\n"
        "LEFT JOIN SYSTEM_EFFORTSTATE ON SYSTEM_EFFORTSTATE.EFFORTSTATE_ID = I.\"EFFORTSTATE_ID::INT\"\n"
        "WHERE ( :EFFORT_ID IS NOT NULL AND I.EFFORT_ID = :EFFORT_ID ) OR (\n"
        "EFFORTSTATE_VALUE & :EFFORTSTATE_VALUE <> 0 AND\n"
        "I.EFFORT_DATECREATED >= :EFFORT_DATECREATEDBEGIN AND\n"
        "I.EFFORT_DATECREATED <= :EFFORT_DATECREATEDEND\n"
        "AND ( ( :CUSTOMER_ID IS NULL AND ( :ANY_CUSTOMER = 1 OR I.CUSTOMER_ID IS NULL ) ) OR I.CUSTOMER_ID = "
        ":CUSTOMER_ID )\n"
        "AND ( ( :INVOICE_ID IS NULL AND ( :ANY_INVOICE = 1 OR I.INVOICE_ID IS NULL ) ) OR I.INVOICE_ID = "
        ":INVOICE_ID )\n"
        "AND ( :SHOW_CUSTOMER_INACTIVE = 1 OR I.CUSTOMER_ACTIVE = 1 OR I.CUSTOMER_ID IS NULL ) )");
}

void DeclareFields(RowSet& rows) {
    rows.AddField(FieldDef::Of(DATA_EFFORT::EFFORT_ID, FieldType::String, 36).AsKey());
    rows.AddStoredField(DATA_EFFORT::EFFORT_ACRONYM, FieldType::String, 250, Texts::tr("Bezeichnung"));
    rows.AddStoredField(DATA_EFFORT::EFFORT_PRICE_NET, FieldType::Decimal, 4, Texts::tr("Einzelpreis Netto"));
    rows.AddStoredField(DATA_EFFORT::EFFORT_PRICE_GROSS, FieldType::Decimal, 4, Texts::tr("Einzelpreis Brutto"));
    rows.AddStoredField(DATA_EFFORT::EFFORT_PRICE_TAX, FieldType::Decimal, 4, Texts::tr("Einzelpreis Steuer"));
    rows.AddStoredField(DATA_EFFORT::EFFORT_TOTAL_NET, FieldType::Decimal, 4, Texts::tr("Gesamt Netto"));
    rows.AddStoredField(DATA_EFFORT::EFFORT_TOTAL_GROSS_AS, FieldType::Decimal, 4);
    rows.AddStoredField(DATA_EFFORT::EFFORT_TOTAL_TAX_AS, FieldType::Decimal, 4);
    rows.AddStoredField(DATA_EFFORT::EFFORT_TOTAL_GROSS_PS, FieldType::Decimal, 4);
    rows.AddStoredField(DATA_EFFORT::EFFORT_TOTAL_TAX_PS, FieldType::Decimal, 4);
    rows.AddStoredField(DATA_EFFORT::EFFORT_TOTAL_CALC_TYPE, FieldType::Integer, 0);
    rows.AddStoredField("EFFORT_ORDERPOSITION", FieldType::String, 100);
    rows.AddField(
        FieldDef::Of(DATA_EFFORT::EFFORT_QUANTITY, FieldType::Decimal, 2).AsRequired().WithLabel(Texts::tr("Menge")));
    rows.AddStoredField(DATA_EFFORT::EFFORT_DATECREATED, FieldType::DateTime, 0, Texts::tr("Erstellt"));
    rows.AddStoredField(DATA_EFFORT::EFFORT_DATEBILLED, FieldType::DateTime, 0, Texts::tr("Verrechnet"));
    rows.AddStoredField(DATA_EFFORT::EFFORT_DESCRIPTION, FieldType::Memo, 4095, Texts::tr("Beschreibung"));
    rows.AddField(FieldDef::Of(DATA_EFFORT::EFFORT_DESCRIPTION_VISIBILITY, FieldType::Integer).AsRequired());
    rows.AddField(FieldDef::Of(USER_TAXRATE::TAXRATE_VALUE, FieldType::Decimal, 2)
                      .AsRequired()
                      .WithLabel(Texts::tr("Steuersatz")));
    rows.AddStoredField(DATA_CUSTOMER::CUSTOMER_ID, FieldType::String, 36);
    rows.AddStoredField(DATA_INVOICE::INVOICE_ID, FieldType::String, 36);
    rows.AddStoredField(DATA_ARTICLE::ARTICLE_ID, FieldType::String, 36);
    rows.AddStoredField(SYSTEM_UNIT::UNIT_ID, FieldType::String, 36);

    rows.AddJoinedField("EFFORT_TOTAL_GROSS", FieldType::Decimal, 4, Texts::tr("Gesamt Brutto"));
    rows.AddJoinedField("EFFORT_TOTAL_TAX", FieldType::Decimal, 4, Texts::tr("Gesamt Steuer"));
    rows.AddJoinedField("EFFORTSTATE_ID", FieldType::Integer, 0);
    rows.AddJoinedField(USER_TAXRATE::TAXRATE_ACRONYM, FieldType::String, 250);
    rows.AddJoinedField(USER_TAXRATE::TAXRATE_DESCRIPTION, FieldType::String, 4095);
    rows.AddJoinedField(USER_TAXRATE::TAXRATE_ISDEFAULT, FieldType::Integer, 0);
    rows.AddJoinedField(DATA_CUSTOMER::CUSTOMER_ACRONYM, FieldType::String, 250, Texts::tr("Kunde"));
    rows.AddJoinedField(DATA_CUSTOMER::CUSTOMER_CITY, FieldType::String, 100);
    rows.AddJoinedField(DATA_CUSTOMER::CUSTOMER_UID, FieldType::String, 50, Texts::tr("UID"));
    rows.AddJoinedField(DATA_CUSTOMER::CUSTOMER_ACTIVE, FieldType::Integer, 0);
    rows.AddJoinedField(DATA_INVOICE::INVOICE_ACRONYM, FieldType::String, 250, Texts::tr("Rechnung"));
    rows.AddJoinedField(DATA_INVOICE::INVOICE_DATE, FieldType::Date, 0);
    rows.AddJoinedField(DATA_INVOICE::INVOICE_NUMBER, FieldType::String, 100, Texts::tr("Rechnungsnummer"));
    rows.AddJoinedField(DATA_INVOICE::INVOICE_DATECREATED, FieldType::DateTime, 0);
    rows.AddJoinedField(DATA_INVOICE::INVOICE_DATEPRINTED, FieldType::DateTime, 0);
    rows.AddJoinedField(DATA_INVOICE::INVOICE_DATEPAYMENT, FieldType::DateTime, 0);
    rows.AddJoinedField(DATA_INVOICE::ANNULATION_INVOICE_ID, FieldType::String, 36);
    rows.AddJoinedField(DATA_INVOICE::ANNULATED_INVOICE_ID, FieldType::String, 36);
    rows.AddJoinedField(USER_COSTCENTER::COSTCENTER_ID, FieldType::String, 36);
    rows.AddJoinedField(DATA_ARTICLE::ARTICLE_CODE, FieldType::String, 100);
    rows.AddJoinedField(DATA_ARTICLE::ARTICLE_ACRONYM, FieldType::String, 250);
    rows.AddJoinedField(SYSTEM_UNITNAME::UNITNAME_ACRONYM, FieldType::String, 250, Texts::tr("Einheit"));
    rows.AddJoinedField(SYSTEM_UNITNAME::UNITNAME_ABBREVIATION, FieldType::String, 10);
    rows.AddJoinedField(SYSTEM_EFFORTSTATE::EFFORTSTATE_VALUE, FieldType::Integer, 0);
    rows.AddJoinedField("EFFORTSTATE_ACRONYM", FieldType::String, 250, Texts::tr("Status"));
    // The states the program came with are named in the interface language.
    rows.FieldAt(rows.FieldIndex(QStringLiteral("EFFORTSTATE_ACRONYM"))).shownText = &TStatelist::ShownName;
    rows.AddJoinedField(SYSTEM_EFFORTSTATE::EFFORTSTATE_COLOR, FieldType::Integer, 0);
    rows.AddJoinedField(SYSTEM_EFFORTSTATE::EFFORTSTATE_ICON, FieldType::Integer, 0);
    rows.AddJoinedField("EFFORTSTATE_DESCRIPTION", FieldType::String, 4095);
}

const QStringList& CopiedColumns() {
    static const QStringList columns = {DATA_EFFORT::EFFORT_ACRONYM,
                                        DATA_EFFORT::EFFORT_DESCRIPTION,
                                        DATA_EFFORT::EFFORT_DESCRIPTION_VISIBILITY,
                                        DATA_EFFORT::EFFORT_PRICE_NET,
                                        DATA_EFFORT::EFFORT_PRICE_GROSS,
                                        DATA_EFFORT::EFFORT_PRICE_TAX,
                                        DATA_EFFORT::EFFORT_TOTAL_NET,
                                        DATA_EFFORT::EFFORT_TOTAL_GROSS_AS,
                                        DATA_EFFORT::EFFORT_TOTAL_TAX_AS,
                                        DATA_EFFORT::EFFORT_TOTAL_GROSS_PS,
                                        DATA_EFFORT::EFFORT_TOTAL_TAX_PS,
                                        DATA_EFFORT::EFFORT_TOTAL_CALC_TYPE,
                                        DATA_EFFORT::EFFORT_QUANTITY,
                                        DATA_EFFORT::EFFORT_DATECREATED,
                                        QStringLiteral("EFFORT_ORDERPOSITION"),
                                        DATA_EFFORT::EFFORT_DATEBILLED,
                                        USER_TAXRATE::TAXRATE_VALUE,
                                        DATA_INVOICE::INVOICE_ID,
                                        DATA_CUSTOMER::CUSTOMER_ID,
                                        DATA_ARTICLE::ARTICLE_ID,
                                        SYSTEM_UNIT::UNIT_ID};
    return columns;
}

namespace {
template <typename Source> EffortAmounts Amounts(const Source& row) {
    const auto of = [&row](const char* field) {
        return Currency::FromTenThousandths(row.AsDecimal(QString::fromLatin1(field)));
    };
    EffortAmounts amounts;
    amounts.quantity = of("EFFORT_QUANTITY");
    amounts.taxRate = of("TAXRATE_VALUE");
    amounts.priceNet = of("EFFORT_PRICE_NET");
    amounts.priceGross = of("EFFORT_PRICE_GROSS");
    amounts.priceTax = of("EFFORT_PRICE_TAX");
    amounts.totalNet = of("EFFORT_TOTAL_NET");
    amounts.totalTaxAs = of("EFFORT_TOTAL_TAX_AS");
    amounts.totalGrossAs = of("EFFORT_TOTAL_GROSS_AS");
    amounts.totalTaxPs = of("EFFORT_TOTAL_TAX_PS");
    amounts.totalGrossPs = of("EFFORT_TOTAL_GROSS_PS");
    return amounts;
}
} // namespace

EffortAmounts AmountsOf(const RowRef& row) {
    return Amounts(row);
}

EffortAmounts AmountsOf(const RowSet& rows) {
    return Amounts(rows);
}

QString DateTimeText(const QDateTime& moment) {
    return moment.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QString DayText(const QDate& day) {
    return day.isValid() ? day.toString(Qt::ISODate) : QString();
}

QDate DayOf(const QString& stored) {
    return QDate::fromString(stored.left(10), Qt::ISODate);
}

bool IsConcludedInvoice(sqlite3* db, const QVariant& invoiceId) {
    if (IsNull(invoiceId) || invoiceId.toString().isEmpty())
        return false;
    return QueryValue(db,
                      QStringLiteral("SELECT COUNT(*) FROM DATA_INVOICE WHERE INVOICE_ID = :INVOICE_ID AND "
                                     "INVOICE_NUMBER IS NOT NULL"),
                      {{InvoiceId, invoiceId}})
               .toLongLong() > 0;
}

QString BilledChangeRefusal(sqlite3* db, const RowSet& rows) {
    const int invoice = rows.FieldIndex(InvoiceId);
    const int acronym = rows.FieldIndex(DATA_EFFORT::EFFORT_ACRONYM);
    const std::vector<FieldDef>& fields = rows.Fields();
    for (Row* row : rows.ChangedRows()) {
        const std::vector<QVariant> current = row->values.ToVector();
        // A deleted row that was not edited before keeps its loaded values as its current ones.
        const bool loaded = row->status != Row::Inserted;
        const std::vector<QVariant>& previous = row->original ? *row->original : current;
        const QVariant before = loaded ? previous[invoice] : QVariant();
        const QVariant name = previous[acronym];
        if (loaded && IsConcludedInvoice(db, before)) {
            bool changed = row->status == Row::Deleted;
            for (const QString& column : KeptColumns()) {
                const int field = rows.FieldIndex(column);
                changed = changed || Differs(fields[field], previous[field], current[field]);
            }
            if (changed)
                return Texts::tr("Die Leistung '%1' liegt auf einer abgeschlossenen Rechnung; Bezeichnung, Beträge "
                                 "und Rechnung bleiben unverändert.")
                    .arg(name.toString());
        }
        if (row->status != Row::Deleted && Differs(fields[invoice], before, current[invoice]) &&
            IsConcludedInvoice(db, current[invoice]))
            return Texts::tr("Die Leistung '%1' kann keiner abgeschlossenen Rechnung hinzugefügt werden.")
                .arg(current[acronym].toString());
    }
    return {};
}

} // namespace Effortbase
