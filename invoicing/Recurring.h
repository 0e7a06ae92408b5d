#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

// Recurring invoices: a plan made from an invoice (its customer, cost centre, texts and lines)
// makes one invoice per period of its interval, from its start to its end (none: for good). Each
// period's invoice is recorded in DATA_RECURRINGRUN in the same transaction that makes it, so
// running twice, or from two processes at once, never makes two. The invoice carries the service
// period of its interval and is dated on the day it is made (the run's day); the plan leaves it a draft or
// concludes it at once.
namespace Recurring {

enum class Interval { Month, Quarter, HalfYear, Year };

// "month", "quarter", "halfyear", "year", and back.
QString IntervalName(Interval interval);
bool IntervalFromName(const QString& name, Interval* interval);
// "monatlich", "vierteljährlich", "halbjährlich", "jährlich".
QString IntervalCaption(Interval interval);
int MonthsOf(Interval interval);

struct Plan {
    QString id, name, customerId, customerName, sourceInvoiceId;
    Interval interval = Interval::Month;
    QDate start, end; // end invalid: no end
    bool conclude = false, active = true;
    QDate next; // the first period not made yet; invalid when the plan has ended
    int made = 0;
};

// The last day of the plan's period that starts on `from`: the day before the next one starts,
// both counted from the plan's start, so that no day falls between two periods (a monthly plan
// from 31 January: 31.01.–27.02., 28.02.–30.03., 31.03.–29.04.).
QDate PeriodEnd(Interval interval, const QDate& planStart, const QDate& from);

// A plan from the invoice. False with a German message when the invoice has no customer or no
// lines, or the dates are wrong.
bool Create(const QString& invoiceId, Interval interval, const QDate& start, const QDate& end, bool conclude,
            QString* planId, QString* error);
bool SetActive(const QString& planId, bool active, QString* error);
// Deletes the plan; the invoices it made stay.
bool Remove(const QString& planId, QString* error);

Plan Read(const QString& planId);
std::vector<Plan> List();

// What a run made: one invoice of a plan for one period.
struct Made {
    QString planId, planName, invoiceId, number; // number: empty for a draft
    QDate from, to;
    QString problem; // a made invoice that could not be concluded says why
};

// The periods due on the day (whose first day is not after it) that no invoice was made for yet,
// per active plan; nothing is written.
int DueCount(const QDate& day);
// Makes the invoices of every due period, each in its own transaction; `progress` hears of each.
// Refused periods are reported in *errors and do not stop the others.
std::vector<Made> Run(const QDate& day, QStringList* errors,
                      const std::function<void(const Made&)>& progress = nullptr);

// The setting that says what happens at start-up with due plans: "ask" (the default), "run" or "off".
inline constexpr char AtStartSetting[] = "RECURRING_AT_START";

} // namespace Recurring
