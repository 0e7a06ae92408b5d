#include "invoicing/TInvoicetax.h"

#include "database/Columns.h"
#include "invoicing/Invoicebase.h"

TInvoicetax::TInvoicetax(QObject* owner, const QString& invoiceId, const QString& customerId)
    : TDataModuleBase(owner, false, USER_TAXRATE::TAXRATE_VALUE)
    , invoiceId_(invoiceId)
    , customerId_(customerId) {
    setObjectName(QStringLiteral("Invoicetax"));
    Provider().SelectSql =
        QStringLiteral("SELECT\n"
                       "MIN( USER_TAXRATE.TAXRATE_VALUE ) AS \"TAXRATE_VALUE::DECIMAL(5,2)\",\n"
                       "SUM( %1 ) / 10000.0 AS \"TAX_VALUE::DECIMAL(11,3)\",\n"
                       "SUM( %2 ) / 10000.0 AS \"TAXED_AMOUNT::DECIMAL(11,3)\",\n"
                       "COUNT( INNER_EFFORT.EFFORT_ID ) AS \"EFFORT_COUNTER::INT\"\n"
                       "FROM (\n"
                       "SELECT \n"
                       "DATA_EFFORT.*,\n"
                       "CASE\n"
                       "WHEN DATA_EFFORT.EFFORT_TOTAL_CALC_TYPE = 0 THEN DATA_EFFORT.EFFORT_TOTAL_TAX_AS\n"
                       "ELSE DATA_EFFORT.EFFORT_TOTAL_TAX_PS\n"
                       "END AS EFFORT_TOTAL_TAX\n"
                       "FROM DATA_EFFORT\n"
                       "WHERE DATA_EFFORT.INVOICE_ID = :INVOICE_ID\n"
                       "AND (:CUSTOMER_ID = '' OR DATA_EFFORT.CUSTOMER_ID = :CUSTOMER_ID)\n"
                       ") INNER_EFFORT\n"
                       "JOIN USER_TAXRATE ON USER_TAXRATE.TAXRATE_VALUE = INNER_EFFORT.TAXRATE_VALUE\n"
                       "GROUP BY USER_TAXRATE.TAXRATE_VALUE")
            .arg(Invoicebase::CentsSql(QStringLiteral("INNER_EFFORT.EFFORT_TOTAL_TAX")),
                 Invoicebase::CentsSql(QStringLiteral("INNER_EFFORT.EFFORT_TOTAL_NET")));
    RowSet& rows = ClientDataSet();
    rows.AddField(FieldDef::Of(USER_TAXRATE::TAXRATE_VALUE, FieldType::Decimal, 2).AsKey().AsLookup());
    rows.AddField(FieldDef::Of(QStringLiteral("TAX_VALUE"), FieldType::Decimal, 4).AsLookup());
    rows.AddField(FieldDef::Of(QStringLiteral("TAXED_AMOUNT"), FieldType::Decimal, 4).AsLookup());
    rows.AddField(FieldDef::Of(QStringLiteral("EFFORT_COUNTER"), FieldType::Integer).AsLookup());
    CompleteConstruction();
}

void TInvoicetax::SetInvoice(const QString& invoiceId, const QString& customerId) {
    invoiceId_ = invoiceId;
    customerId_ = customerId;
    RefreshData(false);
}

void TInvoicetax::BeforeOpen(RowSet&, RowSetProvider& provider) {
    provider.Params.insert(DATA_INVOICE::INVOICE_ID, invoiceId_);
    provider.Params.insert(DATA_CUSTOMER::CUSTOMER_ID, customerId_);
}
