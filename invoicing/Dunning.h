#pragma once

#include "core/Currency.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <vector>

struct sqlite3;

// The dunning run: for a day, every overdue invoice is proposed for its next reminder level with
// the level's fee and, where chosen, the statutory default interest and flat fee; the chosen
// reminders are recorded per invoice (DATA_REMINDER) with a journal entry. What they charge is owed
// with the invoice but never gets an invoice number.
namespace Dunning {

// The settings of the run (SYSTEM_SETTING), with their defaults.
struct Settings {
    int daysFirst = 14;    // days past the due date before the first reminder
    int daysNext = 14;     // days after a reminder before the next level
    Currency fees[3];      // the fee of each level
    bool interest = false; // charge default interest and the flat fee
};
Settings ReadSettings(sqlite3* db);
bool WriteSettings(sqlite3* db, const Settings& settings, QString* error);

// The setting keys.
inline constexpr char DaysFirstKey[] = "DUNNING_DAYS_FIRST";
inline constexpr char DaysNextKey[] = "DUNNING_DAYS_NEXT";
inline constexpr char FeeKey[] = "DUNNING_FEE_%1"; // 1 to 3
inline constexpr char InterestKey[] = "DUNNING_INTEREST";

// The default interest of a claim: the base-rate points over the rate, or a fixed rate, and the flat
// fee for businesses, by the seller's country and whether the buyer is a consumer (§ 288 Abs. 1, 2,
// 5 BGB; § 456, § 458 UGB; § 1000 ABGB). Unknown for other countries.
struct InterestRule {
    bool known = false;
    bool fixed = false; // a fixed rate, not over the base rate
    double points = 0;  // over the base rate, or the fixed rate
    Currency flatFee;   // once per invoice
    QString law;        // the provision, for the letter
};
InterestRule RuleFor(const QString& sellerCountry, bool consumer);
// The rule of an invoice: its seller's country and its customer.
InterestRule RuleOf(sqlite3* db, const QString& invoiceId);

// The default interest on an open amount from the day after the due date up to and including day,
// day by day with the base rate of each day and the payments on their days; rounded to cents.
Currency InterestUpTo(sqlite3* db, const QString& invoiceId, const QDate& day);

struct Proposal {
    QString invoiceId;
    QString number;
    QString customer;
    int level = 0; // the level proposed, 1 to 3
    QDate dueDate;
    QDate lastReminded; // invalid before the first reminder
    Currency open;      // owed before this reminder: the invoice's rest and the earlier charges
    Currency fee;
    Currency interest; // this reminder's share of the default interest
    Currency flatFee;
    Currency total; // owed with this reminder
};

// Every invoice due for its next reminder on day, by due date.
std::vector<Proposal> Propose(sqlite3* db, const QDate& day);

// Records the reminders of day in one transaction, each with its journal entry; a reminder of that
// level recorded meanwhile (another process, the same run twice) is left out and named in *report.
bool Record(sqlite3* db, const std::vector<Proposal>& proposals, const QDate& day, QStringList* report, QString* error);

// What the recorded reminders of an invoice charged up to a level (all levels for 0).
struct Charges {
    int level = 0; // the highest level recorded
    QDate lastReminded;
    Currency fees, interest, flatFees;
    Currency Sum() const;
};
Charges ChargesOf(sqlite3* db, const QString& invoiceId, int upToLevel = 0);

} // namespace Dunning
