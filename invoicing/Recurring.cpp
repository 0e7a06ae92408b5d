#include "invoicing/Recurring.h"

#include "core/Clock.h"
#include "core/Keys.h"
#include "core/NamedValues.h"
#include "database/Columns.h"
#include "database/ScriptRunner.h"
#include "database/TDatabase.h"
#include "efforts/Effortbase.h"
#include "invoicing/Offers.h"
#include "invoicing/TInvoice.h"

#include <QCoreApplication>
#include <sqlite3.h>

namespace {
class Texts {
    Q_DECLARE_TR_FUNCTIONS(Recurring)
};

using Recurring::Interval;

const NamedValue<Interval> IntervalNames[] = {
    {Interval::Month, "month", QT_TRANSLATE_NOOP("Recurring", "monatlich")},
    {Interval::Quarter, "quarter", QT_TRANSLATE_NOOP("Recurring", "vierteljährlich")},
    {Interval::HalfYear, "halfyear", QT_TRANSLATE_NOOP("Recurring", "halbjährlich")},
    {Interval::Year, "year", QT_TRANSLATE_NOOP("Recurring", "jährlich")}};

sqlite3* Db() {
    return TDatabase::GetInstance().Handle();
}

bool Refuse(QString* error, const QString& text) {
    if (error)
        *error = text;
    return false;
}

using Effortbase::DayOf;
using Effortbase::DayText;

QString German(const QDate& day) {
    return day.toString(QStringLiteral("dd.MM.yyyy"));
}

const char* const PlanSql =
    "SELECT R.RECURRING_ID, COALESCE(R.RECURRING_ACRONYM, ''), COALESCE(R.CUSTOMER_ID, ''),\n"
    "COALESCE(C.CUSTOMER_ACRONYM, ''), COALESCE(R.SOURCE_INVOICE_ID, ''), R.RECURRING_INTERVAL, R.RECURRING_START,\n"
    "COALESCE(R.RECURRING_END, ''), R.RECURRING_CONCLUDE, R.RECURRING_ACTIVE,\n"
    "(SELECT COUNT(*) FROM DATA_RECURRINGRUN AS RR WHERE RR.RECURRING_ID = R.RECURRING_ID),\n"
    "COALESCE((SELECT MAX(RR.RUN_PERIOD_START) FROM DATA_RECURRINGRUN AS RR WHERE RR.RECURRING_ID = "
    "R.RECURRING_ID), '')\n"
    "FROM DATA_RECURRING AS R\n"
    "LEFT JOIN DATA_CUSTOMER AS C ON C.CUSTOMER_ID = R.CUSTOMER_ID\n";

// The period starts of the plan from its start on, up to and including the day (and its end).
std::vector<QDate> StartsUpTo(const Recurring::Plan& plan, const QDate& day) {
    std::vector<QDate> starts;
    const int months = Recurring::MonthsOf(plan.interval);
    for (int k = 0;; ++k) {
        const QDate from = plan.start.addMonths(k * months);
        if (!from.isValid() || from > day || (plan.end.isValid() && from > plan.end))
            break;
        starts.push_back(from);
    }
    return starts;
}

Recurring::Plan PlanOf(const QStringList& r) {
    Recurring::Plan p;
    p.id = r.value(0);
    p.name = r.value(1);
    p.customerId = r.value(2);
    p.customerName = r.value(3);
    p.sourceInvoiceId = r.value(4);
    Recurring::IntervalFromName(r.value(5).toLower(), &p.interval);
    p.start = DayOf(r.value(6));
    p.end = DayOf(r.value(7));
    p.conclude = r.value(8).toInt() != 0;
    p.active = r.value(9).toInt() != 0;
    p.made = r.value(10).toInt();
    // The next period after the last one made (periods are made oldest first), counted from the
    // start as the runs count them: a plan starting on the 31st goes on on the 31st after February.
    const QDate last = DayOf(r.value(11));
    const int months = Recurring::MonthsOf(p.interval);
    p.next = p.start;
    for (int k = 1; last.isValid() && p.next.isValid() && p.next <= last; ++k)
        p.next = p.start.addMonths(k * months);
    if (p.end.isValid() && p.next > p.end)
        p.next = QDate();
    return p;
}

bool PeriodMade(sqlite3* db, const QString& planId, const QDate& from) {
    return QueryValue(db,
                      QStringLiteral("SELECT 1 FROM DATA_RECURRINGRUN WHERE RECURRING_ID = :ID AND RUN_PERIOD_START = "
                                     ":FROM"),
                      {{QStringLiteral("ID"), planId}, {QStringLiteral("FROM"), DayText(from)}})
        .isValid();
}

// The periods of the plan up to the day that no invoice was made for yet, oldest first.
std::vector<QDate> OpenPeriods(sqlite3* db, const Recurring::Plan& plan, const QDate& day) {
    std::vector<QDate> open;
    for (const QDate& from : StartsUpTo(plan, day))
        if (!PeriodMade(db, plan.id, from))
            open.push_back(from);
    return open;
}

// Makes the invoice of one period, or nothing when it was made already (by this process or
// another one since the plan was read). False with the reason when it failed; *made stays
// without an invoice when there was nothing to do.
bool MakeOne(const Recurring::Plan& plan, const QDate& from, const QDate& day, Recurring::Made* made, QString* error) {
    sqlite3* db = Db();
    const QDate to = Recurring::PeriodEnd(plan.interval, plan.start, from);
    made->planId = plan.id;
    made->planName = plan.name;
    made->from = from;
    made->to = to;
    TSavepoint savepoint(db, "recurring_period");
    if (!savepoint.Begun())
        return Refuse(error, savepoint.Error());
    // The once-only step: the period's row. Another process that made it first leaves no row to insert.
    if (!ExecuteBatch(db,
                      QStringLiteral("INSERT OR IGNORE INTO DATA_RECURRINGRUN (RECURRING_ID, RUN_PERIOD_START, "
                                     "RUN_PERIOD_END, RUN_DATE) VALUES (:ID, :FROM, :TO, :NOW)"),
                      {{QStringLiteral("ID"), plan.id},
                       {QStringLiteral("FROM"), DayText(from)},
                       {QStringLiteral("TO"), DayText(to)},
                       {QStringLiteral("NOW"), Effortbase::DateTimeText(Now())}},
                      error))
        return false;
    if (ChangedRows(db) != 1)
        return true;
    const std::vector<QStringList> rows = QueryRows(
        db,
        QStringLiteral("SELECT COSTCENTER_ID, CURRENCY_ID, COALESCE(RECURRING_DESCRIPTION, ''), "
                       "COALESCE(RECURRING_ORDER_CODE, ''), COALESCE(RECURRING_ORDER_DESCRIPTION, ''), "
                       "RECURRING_DESIREDRESPITE, COALESCE(RECURRING_TAX_TREATMENT, ''), "
                       "COALESCE(RECURRING_BUYER_REFERENCE, ''), RECURRING_DISCOUNT_PERCENT, RECURRING_DISCOUNT_DAYS "
                       "FROM DATA_RECURRING WHERE RECURRING_ID = :ID"),
        {{QStringLiteral("ID"), plan.id}});
    if (rows.empty())
        return Refuse(error, Texts::tr("Der Plan wurde nicht gefunden."));
    const QStringList& r = rows.front();
    TInvoice invoice(nullptr, plan.customerId, QString());
    RowSet& inv = invoice.ClientDataSet();
    const auto text = [](const QString& value) {
        return value.isEmpty() ? QVariant() : QVariant(value);
    };
    inv.SetValue(USER_COSTCENTER::COSTCENTER_ID, r.value(0));
    inv.SetValue(SYSTEM_CURRENCY::CURRENCY_ID, r.value(1));
    // Dated on the day it is made, never back: invoices concluded one after the other keep their
    // dates in the order of their numbers, also when a run catches up on earlier periods.
    inv.SetValue(DATA_INVOICE::INVOICE_DATE, DayText(day));
    inv.SetValue(DATA_INVOICE::INVOICE_DESCRIPTION, text(r.value(2)));
    inv.SetValue(DATA_INVOICE::INVOICE_ORDER_CODE, text(r.value(3)));
    inv.SetValue(DATA_INVOICE::INVOICE_ORDER_DESCRIPTION, text(r.value(4)));
    inv.SetValue(DATA_INVOICE::INVOICE_DESIREDRESPITE, r.value(5).toInt());
    inv.SetValue(DATA_INVOICE::INVOICE_BUYER_REFERENCE, text(r.value(7)));
    inv.SetValue(DATA_INVOICE::INVOICE_DISCOUNT_PERCENT, text(r.value(8)));
    inv.SetValue(DATA_INVOICE::INVOICE_DISCOUNT_DAYS, text(r.value(9)));
    invoice.SetTaxTreatment(r.value(6));
    // The service period of the interval, set after the date: a changed date would follow it.
    inv.SetValue(DATA_INVOICE::INVOICE_EFFORTPERIOD_DIVERGENT, 1);
    inv.SetValue(DATA_INVOICE::INVOICE_EFFORTPERIOD, QStringLiteral("%1 - %2").arg(German(from), German(to)));
    if (!plan.name.isEmpty())
        inv.SetValue(DATA_INVOICE::INVOICE_ACRONYM,
                     QStringLiteral("%1 %2 - %3").arg(plan.name, German(from), German(to)));
    if (!invoice.ExecuteSave())
        return Refuse(error, Texts::tr("Die Rechnung des Plans „%1“ wurde nicht gespeichert.").arg(plan.name));
    if (!DocumentLines::ToEfforts(db, "RECURRING_ID", plan.id, invoice.InvoiceId(), plan.customerId, error))
        return false;
    // The header and footer of the invoice the plan was made from.
    if (!ExecuteBatch(db,
                      QStringLiteral("INSERT INTO DATA_PRINTOUT (PRINTOUT_ID, PRINTOUT_HEADER, PRINTOUT_FOOTER, "
                                     "INVOICE_ID, MASTER_ID) SELECT :PRINTOUT, RECURRING_HEADER, RECURRING_FOOTER, "
                                     ":INVOICE, 'INVOICE' FROM DATA_RECURRING WHERE RECURRING_ID = :ID AND "
                                     "(RECURRING_HEADER IS NOT NULL OR RECURRING_FOOTER IS NOT NULL)"),
                      {{QStringLiteral("PRINTOUT"), NewGuid()},
                       {QStringLiteral("INVOICE"), invoice.InvoiceId()},
                       {QStringLiteral("ID"), plan.id}},
                      error) ||
        !ExecuteBatch(db,
                      QStringLiteral("UPDATE DATA_RECURRINGRUN SET INVOICE_ID = :INVOICE WHERE RECURRING_ID = :ID AND "
                                     "RUN_PERIOD_START = :FROM"),
                      {{QStringLiteral("INVOICE"), invoice.InvoiceId()},
                       {QStringLiteral("ID"), plan.id},
                       {QStringLiteral("FROM"), DayText(from)}},
                      error) ||
        !savepoint.Release(error))
        return false;
    made->invoiceId = invoice.InvoiceId();
    if (plan.conclude) {
        // Its own step: a draft that cannot be concluded stays, made and recorded, and says why.
        TInvoice made_(nullptr, plan.customerId, invoice.InvoiceId());
        if (made_.Conclude(false))
            made->number = made_.Number();
        else
            made->problem = Texts::tr("Die Rechnung wurde nicht abgeschlossen; sie bleibt ein Entwurf.");
    }
    return true;
}
} // namespace

namespace Recurring {

QString IntervalName(Interval interval) {
    return NameOf(IntervalNames, interval);
}

bool IntervalFromName(const QString& name, Interval* interval) {
    return ValueOf(IntervalNames, name, interval);
}

QString IntervalCaption(Interval interval) {
    return CaptionOf(IntervalNames, interval, "Recurring");
}

int MonthsOf(Interval interval) {
    switch (interval) {
    case Interval::Month:
        return 1;
    case Interval::Quarter:
        return 3;
    case Interval::HalfYear:
        return 6;
    case Interval::Year:
        return 12;
    }
    return 1;
}

QDate PeriodEnd(Interval interval, const QDate& planStart, const QDate& from) {
    const int months = MonthsOf(interval);
    const int index = ((from.year() - planStart.year()) * 12 + from.month() - planStart.month()) / months;
    return planStart.addMonths((index + 1) * months).addDays(-1);
}

bool Create(const QString& invoiceId, Interval interval, const QDate& start, const QDate& end, bool conclude,
            QString* planId, QString* error) {
    sqlite3* db = Db();
    if (!start.isValid())
        return Refuse(error, Texts::tr("Der Plan braucht einen Beginn."));
    if (end.isValid() && end < start)
        return Refuse(error, Texts::tr("Der Plan kann nicht vor seinem Beginn enden."));
    const std::vector<QStringList> invoices = QueryRows(
        db,
        QStringLiteral("SELECT COALESCE(CUSTOMER_ID, ''), (SELECT COUNT(*) FROM DATA_EFFORT AS E WHERE E.INVOICE_ID = "
                       "I.INVOICE_ID), COALESCE(ANNULATED_INVOICE_ID, '') FROM DATA_INVOICE AS I WHERE INVOICE_ID = "
                       ":ID"),
        {{QStringLiteral("ID"), invoiceId}});
    if (invoices.empty())
        return Refuse(error, Texts::tr("Rechnung nicht gefunden: %1").arg(invoiceId));
    if (invoices.front().value(0).isEmpty())
        return Refuse(error, Texts::tr("Die Rechnung hat keinen Kunden."));
    if (invoices.front().value(1).toInt() == 0)
        return Refuse(error, Texts::tr("Die Rechnung hat keine Leistungen, die sich wiederholen könnten."));
    if (!invoices.front().value(2).isEmpty())
        return Refuse(error, Texts::tr("Aus einer Stornorechnung wird kein Plan."));
    const QString id = NewGuid();
    TSavepoint savepoint(db, "recurring_create");
    if (!savepoint.Begun())
        return Refuse(error, savepoint.Error());
    if (!ExecuteBatch(
            db,
            QStringLiteral(
                "INSERT INTO DATA_RECURRING (RECURRING_ID, RECURRING_ACRONYM, RECURRING_INTERVAL, RECURRING_START, "
                "RECURRING_END, RECURRING_CONCLUDE, RECURRING_ACTIVE, RECURRING_DATECREATED, RECURRING_DESCRIPTION, "
                "RECURRING_ORDER_CODE, RECURRING_ORDER_DESCRIPTION, RECURRING_DESIREDRESPITE, "
                "RECURRING_TAX_TREATMENT, RECURRING_BUYER_REFERENCE, RECURRING_DISCOUNT_PERCENT, "
                "RECURRING_DISCOUNT_DAYS, RECURRING_HEADER, RECURRING_FOOTER, SOURCE_INVOICE_ID, CUSTOMER_ID, "
                "COSTCENTER_ID, CURRENCY_ID)\n"
                "SELECT :ID, COALESCE(C.CUSTOMER_ACRONYM, '') || ' (' || :CAPTION || ')', :INTERVAL, :START, :END, "
                ":CONCLUDE, 1, :NOW, I.INVOICE_DESCRIPTION, I.INVOICE_ORDER_CODE, I.INVOICE_ORDER_DESCRIPTION, "
                "I.INVOICE_DESIREDRESPITE, I.INVOICE_TAX_TREATMENT, I.INVOICE_BUYER_REFERENCE, "
                "I.INVOICE_DISCOUNT_PERCENT, I.INVOICE_DISCOUNT_DAYS, P.PRINTOUT_HEADER, P.PRINTOUT_FOOTER, "
                "I.INVOICE_ID, I.CUSTOMER_ID, I.COSTCENTER_ID, I.CURRENCY_ID\n"
                "FROM DATA_INVOICE AS I\n"
                "LEFT JOIN DATA_CUSTOMER AS C ON C.CUSTOMER_ID = I.CUSTOMER_ID\n"
                "LEFT JOIN DATA_PRINTOUT AS P ON P.INVOICE_ID = I.INVOICE_ID AND P.MASTER_ID = 'INVOICE'\n"
                "WHERE I.INVOICE_ID = :INVOICE LIMIT 1"),
            {{QStringLiteral("ID"), id},
             {QStringLiteral("CAPTION"), IntervalCaption(interval)},
             {QStringLiteral("INTERVAL"), IntervalName(interval).toUpper()},
             {QStringLiteral("START"), DayText(start)},
             {QStringLiteral("END"), end.isValid() ? QVariant(DayText(end)) : QVariant()},
             {QStringLiteral("CONCLUDE"), conclude ? 1 : 0},
             {QStringLiteral("NOW"), Effortbase::DateTimeText(Now())},
             {QStringLiteral("INVOICE"), invoiceId}},
            error) ||
        !DocumentLines::FromEfforts(db, invoiceId, "RECURRING_ID", id, error) || !savepoint.Release(error))
        return false;
    if (planId)
        *planId = id;
    return true;
}

bool SetActive(const QString& planId, bool active, QString* error) {
    return ExecuteBatch(Db(),
                        QStringLiteral("UPDATE DATA_RECURRING SET RECURRING_ACTIVE = :ACTIVE WHERE RECURRING_ID = :ID"),
                        {{QStringLiteral("ID"), planId}, {QStringLiteral("ACTIVE"), active ? 1 : 0}}, error);
}

bool Remove(const QString& planId, QString* error) {
    return ExecuteBatch(Db(), QStringLiteral("DELETE FROM DATA_RECURRING WHERE RECURRING_ID = :ID"),
                        {{QStringLiteral("ID"), planId}}, error);
}

Plan Read(const QString& planId) {
    const std::vector<QStringList> rows =
        QueryRows(Db(), QLatin1String(PlanSql) + "WHERE R.RECURRING_ID = :ID", {{QStringLiteral("ID"), planId}});
    return rows.empty() ? Plan() : PlanOf(rows.front());
}

std::vector<Plan> List() {
    std::vector<Plan> plans;
    for (const QStringList& row : QueryRows(Db(), QLatin1String(PlanSql) + "ORDER BY R.RECURRING_ACRONYM, R.ROWID"))
        plans.push_back(PlanOf(row));
    return plans;
}

int DueCount(const QDate& day) {
    sqlite3* db = Db();
    int due = 0;
    for (const Plan& plan : List())
        if (plan.active && !plan.customerId.isEmpty())
            due += int(OpenPeriods(db, plan, day).size());
    return due;
}

std::vector<Made> Run(const QDate& day, QStringList* errors, const std::function<void(const Made&)>& progress) {
    std::vector<Made> made;
    sqlite3* db = Db();
    for (const Plan& plan : List()) {
        if (!plan.active)
            continue;
        const std::vector<QDate> open = OpenPeriods(db, plan, day);
        // A plan whose customer was deleted bills nobody; it says so once and waits.
        if (plan.customerId.isEmpty()) {
            if (errors && !open.empty())
                *errors
                    << Texts::tr("Der Plan „%1“ hat keinen Kunden mehr; er erstellt keine Rechnungen.").arg(plan.name);
            continue;
        }
        for (const QDate& from : open) {
            Recurring::Made one;
            QString error;
            if (!MakeOne(plan, from, day, &one, &error)) {
                if (errors)
                    *errors << Texts::tr("Plan „%1“, Zeitraum ab %2: %3").arg(plan.name, German(from), error);
                continue;
            }
            if (one.invoiceId.isEmpty())
                continue; // another process made it meanwhile
            if (progress)
                progress(one);
            made.push_back(std::move(one));
        }
    }
    return made;
}

} // namespace Recurring
