#pragma once

#include "core/Currency.h"

#include <QString>
#include <functional>
#include <optional>

// The amount columns of one effort. A null column is read as 0.
struct EffortAmounts {
    // Entered.
    Currency quantity;   // EFFORT_QUANTITY
    Currency taxRate;    // TAXRATE_VALUE, percent
    Currency priceNet;   // EFFORT_PRICE_NET: entered in net mode, derived in gross mode
    Currency priceGross; // EFFORT_PRICE_GROSS: entered in gross mode, derived in net mode
    // Derived.
    Currency priceTax;     // EFFORT_PRICE_TAX, whole cents
    Currency totalNet;     // EFFORT_TOTAL_NET
    Currency totalTaxAs;   // EFFORT_TOTAL_TAX_AS: tax per unit, times the quantity
    Currency totalGrossAs; // EFFORT_TOTAL_GROSS_AS
    Currency totalTaxPs;   // EFFORT_TOTAL_TAX_PS: tax on the line's net total, not rounded to cents
    Currency totalGrossPs; // EFFORT_TOTAL_GROSS_PS

    friend bool operator==(const EffortAmounts&, const EffortAmounts&) = default;
};

// Why amounts like these cannot be stored, naming the first field whose column cannot hold its
// value (amounts DECIMAL(12,4), the quantity DECIMAL(10,2), the tax rate DECIMAL(5,2)); empty
// when every one fits. Every path that writes effort amounts asks it.
QString AmountsRefusal(const EffortAmounts& amounts);

// The unit prices and both pairs of line totals, whatever the calculation type selects. In net
// mode (priceIsNet) the net unit price is the given one and the gross price follows; in gross
// mode the other way round. The unit tax is the price times the rate over 100 (net mode) or over
// 100 plus the rate (gross mode), exact and rounded once to cents; everything after it follows in
// Currency arithmetic, step by step on the values found before. Fails when an entered value or a
// result does not fit its column (or the tax rate is -100 in gross mode), with the reason in
// *refusal when asked for.
std::optional<EffortAmounts> CalculateAmounts(const EffortAmounts& amounts, bool priceIsNet,
                                              QString* refusal = nullptr);

// Both line taxes, rounded to cents, agree.
bool TaxMethodsAgree(const EffortAmounts& amounts);

// Runs CalculateAmounts for a record in edit or insert state. Storing the results changes the
// very fields whose changes ask for a calculation; the busy flag turns those requests away
// until the first calculation has finished.
class AmountCalculator {
public:
    enum class Outcome {
        Calculated,
        Busy,       // a calculation was running already: nothing done
        NotEditing, // the record is neither in edit nor in insert state: nothing done
        Overflow,   // an amount does not fit its column: nothing stored
    };
    using Store = std::function<void(const EffortAmounts&)>;

    // `store` receives the results while the busy flag is still set.
    Outcome CalculateAmounts(const EffortAmounts& amounts, bool priceIsNet, bool editing, const Store& store);
    bool Busy() const { return busy_; }

private:
    bool busy_ = false;
};
