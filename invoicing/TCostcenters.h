#pragma once

#include "invoicing/Invoicecounter.h"

#include "data/TDataModuleBase.h"

#include <QDate>
#include <optional>

struct sqlite3;

// The cost centres: each belongs to one of the user's companies and carries the pattern its
// invoice numbers are built from and the interval after which its counter starts again at 1
// (0 never, 1 yearly, 2 monthly, 3 daily). INVOICE_COUNT says how many invoices use a row; a
// cost centre in use cannot be deleted. One row is the default for new customers and invoices.
// One list serves the program; each invoice makes an instance of its own for its number.
class TCostcenters : public TDataModuleBase {
    Q_OBJECT

public:
    explicit TCostcenters(QObject* owner = nullptr, bool doNotOpen = false);
    static TCostcenters& GetInstance();

    // Advances the counter of the current row for the date's period and returns the number its
    // pattern gives with the new reading. Runs in a savepoint, so inside a caller's transaction
    // the advance is undone with it. No number when the row is unsaved, the counter could not
    // be stored or the pattern gives an empty number; the counter then stays as it was.
    std::optional<QString> GetInvoiceNumber(const QDate& date);
    // The number the next GetInvoiceNumber on that date would give; stores nothing. Empty when
    // the counter cannot be read.
    QString PreviewInvoiceNumber(const QDate& date);
    // The stored reading of the current row for the date's period, without counting.
    std::optional<int> CounterReading(const QDate& date);
    // Stores the reading as the current row's counter for the date's period.
    bool SetCounterReading(int reading, const QDate& date);

    // Advice on a pattern, one line per finding (each ending in a line break); true without any.
    // Saving is never refused because of them.
    static bool CheckPatternPlaceholders(const QString& pattern, int resetInterval, QString* message);
    static bool SuggestResetInterval(const QString& pattern, int resetInterval, QString* message);

    // The first row marked as default, empty when none is. Read from the rows on every call, so
    // a new default counts at once.
    QString GetDefaultCostcenterId();
    // When there is no cost centre yet, adds and saves one named "Standard" for the company
    // (the default company when empty). False when one was needed and could not be saved.
    bool AddDefaultCostcenter(const QString& companyId = {});
    // Makes the row with that identifier current.
    bool Locate(const QString& costcenterId);

    // What a cost centre's numbers are made of, as stored.
    struct Numbering {
        QString id;
        int resetInterval = 0;
        QString pattern;
        Invoicecounter::Range range = Invoicecounter::Range::Invoices;
    };
    // The stored numbering of the cost centre the list's Locate would find, of its invoices or of
    // its offers; none without such a row. Reads the one row, not the list.
    static std::optional<Numbering> StoredNumbering(sqlite3* db, const QString& costcenterId,
                                                    Invoicecounter::Range range = Invoicecounter::Range::Invoices);
    // GetInvoiceNumber for a stored numbering, without the list.
    static std::optional<QString> NextInvoiceNumber(sqlite3* db, const Numbering& numbering, const QDate& date);

    // The company marked as default, or else the first of the company list; empty without any.
    static QString DefaultCompanyId();

    static constexpr int MaxPatternLength = 250;
    // The offers' number pattern of a new cost centre, as the schema's default.
    static constexpr char DefaultOfferPattern[] = "AN{year}-{counter.5}";

private:
    void SetDefaults();
    void UpdateActions();
    void Announce();
};
