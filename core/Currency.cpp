#include "core/Currency.h"

#include <limits>

namespace {
constexpr qint64 Largest = std::numeric_limits<qint64>::max();
constexpr qint64 Smallest = std::numeric_limits<qint64>::min();

bool IsDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

std::optional<Currency> Narrow(__int128 count) {
    if (count > Largest || count < Smallest)
        return std::nullopt;
    return Currency::FromTenThousandths(static_cast<qint64>(count));
}

__int128 Magnitude(__int128 value) {
    return value < 0 ? -value : value;
}

// numerator ÷ denominator as a count of whole cents (in ten-thousandths), halves away from zero:
// the program's one rule for cents. The remainder decides, so no digit past the fourth place is
// lost before it does. The denominator is not zero.
__int128 CentsOf(__int128 numerator, __int128 denominator) {
    constexpr __int128 Cent = Currency::Unit / 100;
    const __int128 divisor = Magnitude(denominator) * Cent;
    __int128 cents = Magnitude(numerator) / divisor;
    if (2 * (Magnitude(numerator) % divisor) >= divisor)
        ++cents;
    return ((numerator < 0) != (denominator < 0) ? -cents : cents) * Cent;
}
} // namespace

std::optional<Currency> Currency::FromInteger(qint64 value) {
    return Narrow(static_cast<__int128>(value) * Unit);
}

std::optional<Currency> Currency::FromText(QStringView text) {
    qsizetype i = 0;
    const bool negative = text.startsWith(u'-');
    if (negative)
        ++i;
    __int128 count = 0;
    qsizetype wholeDigits = 0;
    for (; i < text.size() && IsDigit(text[i]); ++i, ++wholeDigits) {
        count = count * 10 + (text[i].unicode() - u'0');
        if (count > static_cast<__int128>(Largest) + 1)
            return std::nullopt;
    }
    if (wholeDigits == 0)
        return std::nullopt;
    int places = 0;
    if (i < text.size() && text[i] == u'.') {
        for (++i; i < text.size() && IsDigit(text[i]) && places < 4; ++i, ++places)
            count = count * 10 + (text[i].unicode() - u'0');
        if (places == 0)
            return std::nullopt;
    }
    if (i != text.size())
        return std::nullopt;
    for (; places < 4; ++places)
        count *= 10;
    return Narrow(negative ? -count : count);
}

QString Currency::Text() const {
    // The magnitude of the smallest count does not fit a signed count.
    quint64 magnitude = count_ < 0 ? 0 - static_cast<quint64>(count_) : static_cast<quint64>(count_);
    // Written from the back: documents hold thousands of amounts, and this is most of their text.
    char digits[32];
    char* end = digits + sizeof digits;
    char* p = end;
    for (int place = 0; place < 4; ++place, magnitude /= 10)
        *--p = char('0' + magnitude % 10);
    *--p = '.';
    do {
        *--p = char('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (count_ < 0)
        *--p = '-';
    return QString::fromLatin1(p, end - p);
}

std::optional<Currency> Currency::Plus(Currency other) const {
    qint64 sum = 0;
    if (__builtin_add_overflow(count_, other.count_, &sum))
        return std::nullopt;
    return Currency(sum);
}

std::optional<Currency> Currency::Minus(Currency other) const {
    qint64 difference = 0;
    if (__builtin_sub_overflow(count_, other.count_, &difference))
        return std::nullopt;
    return Currency(difference);
}

std::optional<Currency> Currency::Times(Currency other) const {
    // Two 64-bit counts multiply into at most 127 bits.
    const __int128 product = static_cast<__int128>(count_) * other.count_;
    __int128 quotient = product / Unit;
    const __int128 remainder = product % Unit; // carries the sign of the product
    const __int128 twice = remainder < 0 ? -2 * remainder : 2 * remainder;
    if (twice > Unit || (twice == Unit && quotient % 2 != 0))
        quotient += product < 0 ? -1 : 1;
    return Narrow(quotient);
}

std::optional<Currency> Currency::Times(qint64 factor) const {
    qint64 product = 0;
    if (__builtin_mul_overflow(count_, factor, &product))
        return std::nullopt;
    return Currency(product);
}

std::optional<Currency> Currency::DividedBy(Currency other) const {
    if (other.count_ == 0)
        return std::nullopt;
    return Narrow(static_cast<__int128>(count_) * Unit / other.count_);
}

Currency Currency::RoundedToCents() const {
    return Currency(static_cast<qint64>(CentsOf(count_, 1)));
}

std::optional<Currency> Currency::TimesOverToCents(Currency factor, Currency divisor) const {
    if (divisor.count_ == 0)
        return std::nullopt;
    // The counts' units cancel: (a/10⁴ × b/10⁴) ÷ (d/10⁴) is a × b ÷ d ten-thousandths. Two 64-bit
    // counts multiply into at most 127 bits, and the divisor times 100 fits beside them.
    return Narrow(CentsOf(static_cast<__int128>(count_) * factor.count_, divisor.count_));
}
