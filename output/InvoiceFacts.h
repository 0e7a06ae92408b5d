#pragma once

#include <QDate>
#include <QString>
#include <functional>

class TInvoice;

// What the electronic invoices (ebInterface, XRechnung, ZUGFeRD) read from a concluded invoice in
// the same way: amounts as decimal text, units as UN/ECE Recommendation 20 codes, the delivery
// dates and how the invoice is taxed.
namespace InvoiceFacts {

// How the invoice is taxed: every line at its own rate, or all of them exempt.
enum class Taxation { Rates, SmallBusiness, TaxfreeDelivery };

// The taxation of the invoice with the exemption text the printout shows for it (a fallback when
// the setting is empty); empty for Rates.
Taxation TaxationOf(TInvoice& invoice, QString* exemption);

// Decimal text of ten-thousandths with the given places (2 or 4), halves away from zero.
QString Decimal(qint64 tenThousandths, int places);
// A unit price keeps its four places only where it needs them.
QString Price(qint64 tenThousandths);
// Ten-thousandths rounded to whole cents, halves away from zero.
qint64 Cents(qint64 tenThousandths);

// The UN/ECE Recommendation 20 code of a unit code of SYSTEM_UNIT (HOURS: HUR, PIECES: H87, …);
// a unit without a code of its own, and no unit, count as one (C62).
QString UnitCodeOf(const QString& unitCode);
// The same for a unit's identifier (UNIT_ID), looked up in SYSTEM_UNIT.
QString UnitCode(const QString& unitId);

// The date of a stored date or date-time text.
QDate DateOf(const QString& text);

// The effort period is free text; only a date or two dates ("01.03.2024 - 31.03.2024") can
// become the delivery date or period, else the invoice date stands in. *to stays invalid for a
// single date.
void DeliveryDates(const QString& period, const QDate& invoiceDate, QDate* from, QDate* to);

// The due date: the stored one, else the invoice date plus the payment term.
QDate DueDate(TInvoice& invoice, const QDate& invoiceDate);

// Writes a document whole or not at all; false with the reason when the file cannot be written.
bool WriteDocument(const QString& fileName, const QByteArray& document, QString* error);

// "E-Rechnung exportieren": ready refuses (a draft, a missing field) before the user is asked where
// to; write then writes the file. A refusal or failure is shown. False when no file was written.
bool ExportAsked(const std::function<bool(QString* error)>& ready, const QString& caption, const QString& proposal,
                 const QString& filter, const std::function<bool(const QString& fileName, QString* error)>& write);

} // namespace InvoiceFacts
