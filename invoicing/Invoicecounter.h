#pragma once

#include "data/SQLiteDB.h"

#include <QDate>
#include <QMap>
#include <QString>
#include <QVariant>

// The reading of a cost centre's invoice counter (or its offer counter, a range of its own) for the
// period a date falls into. Short-lived: create one for a single read or store. Its statements run
// on the program's connection, so a caller's open transaction covers them.
class Invoicecounter : public SQLiteDB::Record {
public:
    enum class Range { Invoices, Offers };
    // resetInterval: 0 never, 1 yearly, 2 monthly, 3 daily.
    Invoicecounter(const QString& costcenterId, int resetInterval, const QDate& date, Range range = Range::Invoices);

    // The stored reading of the period (0 without a row), plus one when addOne is set. Raises
    // SQLiteDB::Error when the select fails; its text has been shown to the user already.
    int Read(bool addOne);
    // Writes the reading as the period's row; false when it could not be written or no row changed.
    bool Store(int reading);
    // Stores one more than the current reading (1 without a row), read and stored in one savepoint.
    bool Advance();
    // The reading the last successful Advance stored.
    int Advanced() const { return advanced_; }

    QString SelectSQL() const override;
    QString InsertSQL() const override;
    QString UpdateSQL() const override;

private:
    void AddPeriodParams(SQLiteDB::SLQuery& query) const;
    // The same parameters as values for the connection's kept statements.
    QMap<QString, QVariant> PeriodValues() const;
    bool RunSelect();

    // The counter's table and column names for the range: "INVOICECOUNTER" or "OFFERCOUNTER".
    QString Named(const QString& text) const;

    QString costcenterId_;
    int resetInterval_;
    QString prefix_;
    QDate date_;
    int advanced_ = 0;
};
