#pragma once

#include "efforts/EffortAmounts.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

class RowRef;
class RowSet;
struct sqlite3;

// What the effort list and the effort record share: the statement with the derived state, the
// fields, the amounts of a row, and the guard that keeps the lines of issued invoices as they are.
namespace Effortbase {

// The effort :EFFORT_ID, or (with :EFFORT_ID null) the efforts the list filter lets through:
// :CUSTOMER_ID, :ANY_CUSTOMER, :INVOICE_ID, :ANY_INVOICE, :EFFORTSTATE_VALUE (a bit mask),
// :EFFORT_DATECREATEDBEGIN and :EFFORT_DATECREATEDEND (both inclusive), :SHOW_CUSTOMER_INACTIVE.
// The unit names are those of :LANGUAGE_CODE.
QString SelectSql();

// The stored columns in the table's order, then the joined and selected ones (read-only).
void DeclareFields(RowSet& rows);

// The stored columns an effort is written with, in the order a copy takes them.
const QStringList& CopiedColumns();

// The amount columns of a row; null columns count as 0.
EffortAmounts AmountsOf(const RowRef& row);
EffortAmounts AmountsOf(const RowSet& rows);

// The text a moment is stored and compared as ("2026-03-31 23:59:00").
QString DateTimeText(const QDateTime& moment);
// The text a day is stored as ("2026-03-31"; empty for none), and the day of a stored date or moment.
QString DayText(const QDate& day);
QDate DayOf(const QString& stored);

// Checks the change log against the database as it is now: an effort on an invoice with a number
// keeps its amounts, name and invoice and is not deleted, and no effort joins such an invoice.
// Empty when the log may be written, else the reason.
QString BilledChangeRefusal(sqlite3* db, const RowSet& rows);
// Whether the invoice has a number (is concluded).
bool IsConcludedInvoice(sqlite3* db, const QVariant& invoiceId);

} // namespace Effortbase
