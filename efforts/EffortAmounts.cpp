#include "efforts/EffortAmounts.h"

#include <cmath>
#include <limits>

// The unit tax is worked out in the x87 extended format, whose roundings decide borderline cents:
// net 0.25 at 10 % has a unit tax of 0.02 there and 0.03 in double precision.
static_assert(std::numeric_limits<long double>::digits >= 64, "the unit tax needs extended precision");

std::optional<Currency> RoundToCents(long double x) {
    long double c = x * 100;
    c += x > 0 ? 0.5L : -0.5L;
    const long double n = std::trunc(c);
    // Whole cents whose count of ten-thousandths fits; false for NaN as well.
    constexpr long double Limit = static_cast<long double>(std::numeric_limits<qint64>::max() / 100);
    if (!(n >= -Limit && n <= Limit))
        return std::nullopt;
    return Currency::FromTenThousandths(static_cast<qint64>(n) * 100);
}

std::optional<EffortAmounts> CalculateAmounts(const EffortAmounts& amounts, bool priceIsNet) {
    EffortAmounts r = amounts;
    const long double taxRate = r.taxRate.ToFloat();
    if (priceIsNet) {
        const auto tax = RoundToCents((r.priceNet.ToFloat() * 0.01L) * taxRate);
        if (!tax)
            return std::nullopt;
        r.priceTax = *tax;
        const auto gross = r.priceNet.Plus(r.priceTax);
        if (!gross)
            return std::nullopt;
        r.priceGross = *gross;
    } else {
        const auto tax = RoundToCents((taxRate * r.priceGross.ToFloat()) / (taxRate + 100));
        if (!tax)
            return std::nullopt;
        r.priceTax = *tax;
        const auto net = r.priceGross.Minus(r.priceTax);
        if (!net)
            return std::nullopt;
        r.priceNet = *net;
    }

    const auto taxAs = r.priceTax.Times(r.quantity);
    const auto grossAs = r.priceGross.Times(r.quantity);
    const auto net = r.priceNet.Times(r.quantity);
    if (!taxAs || !grossAs || !net)
        return std::nullopt;
    r.totalTaxAs = *taxAs;
    r.totalGrossAs = *grossAs;
    r.totalNet = *net;

    // The division truncates at the fourth place, so only the net total's cents count.
    const auto netPercent = r.totalNet.DividedBy(*Currency::FromInteger(100));
    const auto taxPs = netPercent ? netPercent->Times(r.taxRate) : std::nullopt;
    if (!taxPs)
        return std::nullopt;
    r.totalTaxPs = *taxPs;
    const auto grossPs = r.totalNet.Plus(r.totalTaxPs);
    if (!grossPs)
        return std::nullopt;
    r.totalGrossPs = *grossPs;
    return r;
}

bool TaxMethodsAgree(const EffortAmounts& amounts) {
    return amounts.totalTaxAs.RoundedToCents() == amounts.totalTaxPs.RoundedToCents();
}

AmountCalculator::Outcome AmountCalculator::CalculateAmounts(const EffortAmounts& amounts, bool priceIsNet,
                                                             bool editing, const Store& store) {
    if (busy_)
        return Outcome::Busy;
    busy_ = true;
    // Cleared on every way out, a throwing store included.
    struct Clear {
        bool& flag;
        ~Clear() { flag = false; }
    } clear{busy_};
    if (!editing)
        return Outcome::NotEditing;
    const auto results = ::CalculateAmounts(amounts, priceIsNet);
    if (!results)
        return Outcome::Overflow;
    if (store)
        store(*results);
    return Outcome::Calculated;
}
