#pragma once

#include <QString>
#include <QStringView>
#include <QtGlobal>
#include <compare>
#include <limits>
#include <optional>

// Money, quantities and tax rates in calculations: a signed 64-bit count of ten-thousandths,
// the same unit in which row-set fields hand out decimals (DecimalOf, DecimalValue).
//
// Every operation that can leave the range or divide by zero is checked and answers nullopt;
// a result never wraps around.
class Currency {
public:
    static constexpr qint64 Unit = 10000; // ten-thousandths in one

    constexpr Currency() = default;
    static constexpr Currency FromTenThousandths(qint64 count) { return Currency(count); }
    constexpr qint64 TenThousandths() const { return count_; }

    static constexpr Currency Max() { return Currency(std::numeric_limits<qint64>::max()); }
    static constexpr Currency Min() { return Currency(std::numeric_limits<qint64>::min()); }

    static std::optional<Currency> FromInteger(qint64 value);
    // A number with a decimal point and up to four places: "12", "-0.5", "120.0000". Anything
    // else (more places, a comma, blanks, an exponent) fails rather than being guessed at.
    static std::optional<Currency> FromText(QStringView text);

    // Always four places and a decimal point: "-12.3400".
    QString Text() const;

    // Exact.
    std::optional<Currency> Plus(Currency other) const;
    std::optional<Currency> Minus(Currency other) const;
    // The exact product of the counts over 10000, rounded to the nearest count, ties to even.
    std::optional<Currency> Times(Currency other) const;
    // Exact.
    std::optional<Currency> Times(qint64 factor) const;
    // (count × 10000) / other's count, truncated toward zero; a zero divisor fails.
    std::optional<Currency> DividedBy(Currency other) const;

    // To whole cents, halves away from zero. Cannot leave the range: the largest counts end in
    // digits below 50.
    Currency RoundedToCents() const;
    // This × factor ÷ divisor, worked out exactly and rounded once to whole cents, halves away
    // from zero (a rate of an amount: net × rate ÷ 100). A zero divisor or a result out of range
    // fails.
    std::optional<Currency> TimesOverToCents(Currency factor, Currency divisor) const;

    friend constexpr auto operator<=>(Currency, Currency) = default;
    friend constexpr bool operator==(Currency, Currency) = default;

private:
    constexpr explicit Currency(qint64 count)
        : count_(count) {}

    qint64 count_ = 0;
};
