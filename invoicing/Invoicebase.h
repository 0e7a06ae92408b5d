#pragma once

#include <QString>

class RowSet;

// What the invoice list and the invoice record share: the statement with the derived state, the
// effort totals, the cost centre's company and its bank account, and the fields.
namespace Invoicebase {

// The invoice :INVOICE_ID, or (with :INVOICE_ID null) the invoices the list filter lets through:
// :CUSTOMER_ID (null for all), :INVOICESTATE_VALUE (a bit mask), :INVOICE_DATECREATEDBEGIN and
// :INVOICE_DATECREATEDEND, :SHOW_CUSTOMER_INACTIVE. :TODAY ("yyyy-MM-dd", the program's day) decides
// what is overdue; country names are those of :LANGUAGE_CODE.
QString SelectSql();
// The invoice :INVOICE_ID alone, as SelectSql gives it when no list parameter is bound.
QString SelectOneSql();

// The bank account a document of the company names, joined as ACCOUNT to USER_COMPANY: its default
// one among the active accounts, else the first of them.
QString CompanyAccountJoin();

// An amount expression in whole cents, as an integer count of ten-thousandths, halves away from
// zero: the cent rule of the invoice documents, for the statements that add up lines.
QString CentsSql(const QString& amount);

// The stored columns in the table's order, then the joined and selected ones (read-only).
void DeclareFields(RowSet& rows);

// The derived states by INVOICESTATE_ID.
enum State { WithoutCustomer = 1, New = 2, Concludable = 3, Concluded = 4, Printed = 5, Paid = 6, Overdue = 7 };

} // namespace Invoicebase
