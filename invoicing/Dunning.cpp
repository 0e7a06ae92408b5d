/*
 * Works out which unpaid invoices are due for a reminder, what each one costs the customer, and
 * stores the reminders sent. Propose only reads: it combines the settings, the open items, the
 * charges already made and the statutory interest into proposals. Record then writes the proposals
 * it is given to DATA_REMINDER, with a journal entry for each. Those rows are the only memory
 * between runs, since ChargesOf derives the level reached and the sums charged from them. Both
 * calls should get the same day, because the interest is computed up to it and the reminder is
 * dated with it.
 */
#include "invoicing/Dunning.h"

#include "core/Clock.h"
#include "core/Keys.h"
#include "data/Field.h"
#include "data/TSettingDB.h"
#include "database/Columns.h"
#include "database/ScriptRunner.h"
#include "efforts/Effortbase.h"
#include "invoicing/Payments.h"
#include "journal/TJournal.h"

#include <QCoreApplication>
#include <QLocale>

#include <cmath>
#include <map>

namespace {
// Gives the free functions below a tr() with the translation context Dunning.
class Texts {
    Q_DECLARE_TR_FUNCTIONS(Dunning)
};

// When the sum has no value, the result stays at a and b is left out.
Currency Plus(Currency a, Currency b) {
    return a.Plus(b).value_or(a);
}

// Takes the first ten characters, so a date followed by a time parses too; other text gives an
// invalid date.
QDate DateOf(const QString& text) {
    return QDate::fromString(text.left(10), QStringLiteral("yyyy-MM-dd"));
}

// The seller's country and whether the buyer is a consumer.
std::pair<QString, bool> Parties(sqlite3* db, const QString& invoiceId) {
    // A missing company or customer still yields a row, with an empty country or "not a consumer".
    // The cost centre is an inner join, so without it there is no row and the same defaults are
    // returned below.
    const std::vector<QStringList> rows = QueryRows(
        db,
        QStringLiteral("SELECT COALESCE(F.COUNTRY_CODEISO2, ''), COALESCE(C.CUSTOMER_IS_CONSUMER, 0) "
                       "FROM DATA_INVOICE AS I JOIN USER_COSTCENTER AS K ON K.COSTCENTER_ID = I.COSTCENTER_ID "
                       "LEFT JOIN USER_COMPANY AS F ON F.COMPANY_ID = K.COMPANY_ID "
                       "LEFT JOIN DATA_CUSTOMER AS C ON C.CUSTOMER_ID = I.CUSTOMER_ID "
                       "WHERE I.INVOICE_ID = :ID"),
        {{QStringLiteral("ID"), invoiceId}});
    if (rows.empty())
        return {QString(), false};
    return {rows.front().value(0), rows.front().value(1).toInt() == 1};
}
} // namespace

namespace Dunning {

Currency Charges::Sum() const {
    return Plus(Plus(fees, interest), flatFees);
}

Settings ReadSettings(sqlite3* db) {
    Settings s;
    bool ok = false;
    // Text that is no number, or one out of range, leaves the default of Settings in place. Zero
    // is valid here and allows the first reminder on the due date itself; the gap between
    // reminders must be at least one day.
    if (const int days = StoredSetting(db, QString::fromLatin1(DaysFirstKey)).toInt(&ok); ok && days >= 0)
        s.daysFirst = days;
    if (const int days = StoredSetting(db, QString::fromLatin1(DaysNextKey)).toInt(&ok); ok && days >= 1)
        s.daysNext = days;
    // FeeKey holds a placeholder for the level; levels 1 to 3 land in fees[0] to fees[2].
    for (int level = 1; level <= 3; ++level)
        s.fees[level - 1] = CurrencyOf(StoredSetting(db, QString::fromLatin1(FeeKey).arg(level)));
    s.interest = StoredSetting(db, QString::fromLatin1(InterestKey)) == QLatin1String("TRUE");
    return s;
}

bool WriteSettings(sqlite3* db, const Settings& s, QString* error) {
    TSavepoint savepoint(db, "dunning_settings");
    // The chain stops at the first setting that fails, and the savepoint is released only when all
    // of them were stored.
    bool ok = StoreSetting(db, QString::fromLatin1(DaysFirstKey), QString::number(s.daysFirst), error) &&
              StoreSetting(db, QString::fromLatin1(DaysNextKey), QString::number(std::max(1, s.daysNext)), error) &&
              StoreSetting(db, QString::fromLatin1(InterestKey),
                           s.interest ? QStringLiteral("TRUE") : QStringLiteral("FALSE"), error);
    for (int level = 1; ok && level <= 3; ++level)
        ok = StoreSetting(db, QString::fromLatin1(FeeKey).arg(level), s.fees[level - 1].Text(), error);
    return ok && savepoint.Release(error);
}

// Any country but DE and AT leaves the rule unknown, and then neither interest nor a flat fee is
// claimed.
InterestRule RuleFor(const QString& sellerCountry, bool consumer) {
    InterestRule rule;
    const Currency forty = Currency::FromTenThousandths(40 * Currency::Unit);
    if (sellerCountry == QLatin1String("DE")) {
        rule.known = true;
        rule.points = consumer ? 5 : 9;
        rule.flatFee = consumer ? Currency() : forty;
        rule.law = consumer ? QStringLiteral("§ 288 Abs. 1 BGB") : QStringLiteral("§ 288 Abs. 2, 5 BGB");
    } else if (sellerCountry == QLatin1String("AT")) {
        rule.known = true;
        // With a fixed rule the points are the whole yearly rate; otherwise they are added to the
        // base rate of the day.
        rule.fixed = consumer;
        rule.points = consumer ? 4 : 9.2;
        rule.flatFee = consumer ? Currency() : forty;
        rule.law = consumer ? QStringLiteral("§ 1000 ABGB") : QStringLiteral("§ 456, § 458 UGB");
    }
    return rule;
}

InterestRule RuleOf(sqlite3* db, const QString& invoiceId) {
    const auto [country, consumer] = Parties(db, invoiceId);
    return RuleFor(country, consumer);
}

// Simple interest from the day after the due date up to and including day, always computed afresh
// for the whole period. Example: 1000.00 open at 11 percent gives about 0.3014 a day in a 365-day
// year, so 30 days come to 9.04.
Currency InterestUpTo(sqlite3* db, const QString& invoiceId, const QDate& day) {
    const QString country = Parties(db, invoiceId).first;
    const InterestRule rule = RuleOf(db, invoiceId);
    const Payments::Balance balance = Payments::BalanceOf(db, invoiceId);
    const std::vector<QStringList> due =
        QueryRows(db, QStringLiteral("SELECT INVOICE_DATEDESIREDRESPITE FROM DATA_INVOICE WHERE INVOICE_ID = :ID"),
                  {{QStringLiteral("ID"), invoiceId}});
    const QDate dueDate = due.empty() ? QDate() : DateOf(due.front().value(0));
    if (!rule.known || !balance.issued || !dueDate.isValid() || day <= dueDate)
        return {};
    // Keyed by the first day each rate applies; the lookup below relies on the map's date order.
    std::map<QDate, double> rates;
    for (const QStringList& row :
         QueryRows(db,
                   QStringLiteral("SELECT BASERATE_FROM, BASERATE_PERCENT FROM SYSTEM_BASERATE WHERE "
                                  "COUNTRY_CODEISO2 = :COUNTRY ORDER BY BASERATE_FROM"),
                   {{QStringLiteral("COUNTRY"), country}}))
        rates[DateOf(row.value(0))] = row.value(1).toDouble();
    std::vector<std::pair<QDate, double>> paid; // day, amount in units
    for (const Payments::Payment& p : Payments::List(db, invoiceId))
        paid.emplace_back(p.date, double(p.amount.TenThousandths()) / Currency::Unit);
    const double payable = double(balance.payable.TenThousandths()) / Currency::Unit;
    double interest = 0;
    for (QDate t = dueDate.addDays(1); t <= day; t = t.addDays(1)) {
        double principal = payable;
        // A payment counts from the day after it was made, so the day of payment still bears
        // interest on the full amount.
        for (const auto& [when, amount] : paid)
            if (when < t)
                principal -= amount;
        if (principal <= 0)
            continue;
        double base = 0;
        if (!rule.fixed) {
            // Finds the first rate that starts after t; the one before it is in force. With rates
            // from 1 January and 1 July, 30 June takes the January rate and 1 July already the new
            // one.
            const auto at = rates.upper_bound(t);
            if (at == rates.begin())
                continue; // no base rate known for the day: nothing is claimed
            base = std::prev(at)->second;
        }
        // A negative base rate reduces the points, for example -0.88 + 9 = 8.12, but the rate does
        // not fall below zero.
        const double rate = std::max(0.0, rule.fixed ? rule.points : base + rule.points);
        // The divisor follows the year of each day, so a period across New Year can use both 365
        // and 366.
        interest += principal * rate / 100.0 / (QDate::isLeapYear(t.year()) ? 366.0 : 365.0);
    }
    // Rounded to whole cents once, at the end, so the daily fractions are not lost: 9.0411 becomes
    // 904 cents, or 90400 ten-thousandths.
    return Currency::FromTenThousandths(qRound64(std::round(interest * 100)) * 100);
}

// Adds up the reminders up to the given level; 0 takes them all.
Charges ChargesOf(sqlite3* db, const QString& invoiceId, int upToLevel) {
    Charges c;
    for (const QStringList& row : QueryRows(
             db,
             QStringLiteral("SELECT REMINDER_LEVEL, REMINDER_DATE, REMINDER_FEE, REMINDER_INTEREST, REMINDER_FLATFEE "
                            "FROM DATA_REMINDER WHERE INVOICE_ID = :ID AND (:LEVEL = 0 OR REMINDER_LEVEL <= :LEVEL) "
                            "ORDER BY REMINDER_LEVEL"),
             {{QStringLiteral("ID"), invoiceId}, {QStringLiteral("LEVEL"), upToLevel}})) {
        // Overwritten by each row; as the rows come in ascending order, the highest level and its
        // date remain.
        c.level = row.value(0).toInt();
        c.lastReminded = DateOf(row.value(1));
        c.fees = Plus(c.fees, CurrencyOf(row.value(2)));
        c.interest = Plus(c.interest, CurrencyOf(row.value(3)));
        c.flatFees = Plus(c.flatFees, CurrencyOf(row.value(4)));
    }
    return c;
}

std::vector<Proposal> Propose(sqlite3* db, const QDate& day) {
    const Settings settings = ReadSettings(db);
    std::vector<Proposal> proposals;
    for (const Payments::OpenItem& item : Payments::OpenItems(db, day, QString(), true)) {
        const Charges charges = ChargesOf(db, item.invoiceId);
        int level = 0;
        // An invoice moves up one level per run at most, however long it is overdue, and after
        // level 3 nothing more is proposed. With 7 and 14 days, an invoice due on 1 March gets
        // level 1 from 8 March and, if reminded that day, level 2 from 22 March.
        if (charges.level == 0 && day >= item.dueDate.addDays(settings.daysFirst))
            level = 1;
        else if (charges.level >= 1 && charges.level < 3 && charges.lastReminded < day &&
                 day >= charges.lastReminded.addDays(settings.daysNext))
            level = charges.level + 1;
        if (level == 0)
            continue;
        Proposal p;
        p.invoiceId = item.invoiceId;
        p.number = item.number;
        p.customer = item.customer;
        p.level = level;
        p.dueDate = item.dueDate;
        p.lastReminded = charges.lastReminded;
        // The open items count the charges already made; this reminder's come on top.
        p.open = item.open;
        p.fee = settings.fees[level - 1];
        if (settings.interest) {
            const InterestRule rule = RuleOf(db, item.invoiceId);
            if (rule.known) {
                const Currency owed = InterestUpTo(db, item.invoiceId, day);
                // InterestUpTo covers the whole time since the due date, so only the part not yet
                // charged is added: 15.00 owed less 9.04 charged leaves 5.96. If less is owed than
                // was charged, the proposal has no interest rather than a negative amount.
                p.interest = owed > charges.interest ? owed.Minus(charges.interest).value_or(Currency()) : Currency();
                // The flat fee is claimed once per invoice, so an earlier reminder that carried it
                // rules it out here.
                if (charges.flatFees == Currency())
                    p.flatFee = rule.flatFee;
            }
        }
        p.total = Plus(Plus(Plus(p.open, p.fee), p.interest), p.flatFee);
        proposals.push_back(p);
    }
    return proposals;
}

// All or nothing: the first failure returns before the release at the end, while a level already
// recorded is merely reported and skipped. The amounts are stored as proposed, not computed again.
// Both report and error may be null.
bool Record(sqlite3* db, const std::vector<Proposal>& proposals, const QDate& day, QStringList* report,
            QString* error) {
    TSavepoint run(db, "dunning_run");
    if (!run.Begun()) {
        if (error)
            *error = run.Error();
        return false;
    }
    const QString when = Effortbase::DateTimeText(day.startOfDay());
    for (const Proposal& p : proposals) {
        // Asked again under the write lock: a level recorded meanwhile is not recorded twice.
        const Charges now = ChargesOf(db, p.invoiceId);
        if (now.level >= p.level) {
            if (report)
                *report << Texts::tr("Rechnung %1: die %2. Mahnstufe ist bereits erfasst.").arg(p.number).arg(p.level);
            continue;
        }
        QString failure;
        // The journal entry is attempted only after the row was inserted, and the failure of
        // either ends the run.
        const bool ok =
            ExecuteBatch(db,
                         QStringLiteral("INSERT INTO DATA_REMINDER (REMINDER_ID, INVOICE_ID, REMINDER_LEVEL, "
                                        "REMINDER_DATE, REMINDER_FEE, REMINDER_INTEREST, REMINDER_FLATFEE, "
                                        "REMINDER_DATECREATED) VALUES (:ID, :INVOICE_ID, :LEVEL, :DATE, :FEE, "
                                        ":INTEREST, :FLATFEE, :CREATED)"),
                         {{QStringLiteral("ID"), NewGuid()},
                          {DATA_INVOICE::INVOICE_ID, p.invoiceId},
                          {QStringLiteral("LEVEL"), p.level},
                          {QStringLiteral("DATE"), when},
                          {QStringLiteral("FEE"), p.fee.Text()},
                          {QStringLiteral("INTEREST"), p.interest.Text()},
                          {QStringLiteral("FLATFEE"), p.flatFee.Text()},
                          {QStringLiteral("CREATED"), Effortbase::DateTimeText(Now())}},
                         &failure) &&
            TJournal::WriteEntry(db, p.invoiceId, QStringLiteral("PRINT_INVOICE"),
                                 QStringLiteral("REMINDER_%1").arg(p.level),
                                 Texts::tr("%1. Mahnstufe vom %2: Mahngebühr %3, Verzugszinsen %4, Pauschale %5; "
                                           "offen %6")
                                     .arg(p.level)
                                     .arg(QLocale(QLocale::German).toString(day, QStringLiteral("dd.MM.yyyy")),
                                          Payments::MoneyText(p.fee), Payments::MoneyText(p.interest),
                                          Payments::MoneyText(p.flatFee), Payments::MoneyText(p.total)));
        if (!ok) {
            // Only the insert is handed failure, so a failed journal entry leaves it empty and
            // gets the general message.
            if (error)
                *error = failure.isEmpty()
                             ? Texts::tr("Die Mahnung zur Rechnung %1 wurde nicht gespeichert.").arg(p.number)
                             : failure;
            return false;
        }
    }
    return run.Release(error);
}

} // namespace Dunning
