#pragma once

#include <QString>

class RowRef;
class RowSet;

// What the customer list and the customer record share: the statement with the joined country
// and the four counters, the fields, and the calculated texts.
namespace Customerbase {

// The counters come from one grouped pass over the efforts and one over the invoices. With
// single = true the statement reads the customer :CUSTOMER_ID (or, without one, the customers of
// :SHOW_CUSTOMER_INACTIVE) and counts only its rows; otherwise it reads the customers that
// :SHOW_CUSTOMER_ACTIVE and :SHOW_CUSTOMER_INACTIVE ask for. Both take :LANGUAGE_CODE.
QString SelectSql(bool single);

// Stored, joined and counted fields in the table's order, then CUSTOMER_ZIPCITY,
// CUSTOMER_LONGNAME and CUSTOMER_OUTLINE.
void DeclareFields(RowSet& rows);

// "zip city" (one blank when both are empty).
QString ZipCity(const RowRef& row);
// Name, address line and city, each followed by ", " when present, then the country name.
QString LongName(const RowRef& row);
// The name, and on a second line the city when there is one.
QString Outline(const RowRef& row);
// The address lines of an envelope or an invoice, each ending with a line break.
QString AddressPrintable(const RowRef& row);
// The same of the address parts.
QString AddressPrintable(const QString& name, const QString& addition, const QString& street, const QString& zip,
                         const QString& city, const QString& countryName);

} // namespace Customerbase
