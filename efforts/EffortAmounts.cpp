#include "efforts/EffortAmounts.h"

#include <QCoreApplication>

namespace {
// The field labels are those of the effort's fields (Effortbase).
class Texts {
    Q_DECLARE_TR_FUNCTIONS(Effortbase)
};

// A column of the effort table: where its value is, its label and the largest magnitude it holds.
struct Column {
    Currency EffortAmounts::*member;
    const char* label;
    qint64 limit; // ten-thousandths
    const char* limitText;
    bool money;
};

// An amount column, DECIMAL(12,4): eight places before the point.
constexpr Column Amount(Currency EffortAmounts::*member, const char* label) {
    return {member, label, 999'999'999'999, "99.999.999,9999", true};
}

const Column Quantity{&EffortAmounts::quantity, QT_TRANSLATE_NOOP("Effortbase", "Menge"), 999'999'999'900,
                      "99.999.999,99", false};
const Column TaxRate{&EffortAmounts::taxRate, QT_TRANSLATE_NOOP("Effortbase", "Steuersatz"), 9'999'900, "999,99",
                     false};
const Column PriceNet = Amount(&EffortAmounts::priceNet, QT_TRANSLATE_NOOP("Effortbase", "Einzelpreis Netto"));
const Column PriceGross = Amount(&EffortAmounts::priceGross, QT_TRANSLATE_NOOP("Effortbase", "Einzelpreis Brutto"));
const Column PriceTax = Amount(&EffortAmounts::priceTax, QT_TRANSLATE_NOOP("Effortbase", "Einzelpreis Steuer"));
const Column TotalNet = Amount(&EffortAmounts::totalNet, QT_TRANSLATE_NOOP("Effortbase", "Gesamt Netto"));
// Both pairs of totals show under one label, as the calculation type selects them.
const Column TotalGrossAs = Amount(&EffortAmounts::totalGrossAs, QT_TRANSLATE_NOOP("Effortbase", "Gesamt Brutto"));
const Column TotalGrossPs = Amount(&EffortAmounts::totalGrossPs, QT_TRANSLATE_NOOP("Effortbase", "Gesamt Brutto"));
const Column TotalTaxAs = Amount(&EffortAmounts::totalTaxAs, QT_TRANSLATE_NOOP("Effortbase", "Gesamt Steuer"));
const Column TotalTaxPs = Amount(&EffortAmounts::totalTaxPs, QT_TRANSLATE_NOOP("Effortbase", "Gesamt Steuer"));
const Column* const Columns[] = {&Quantity, &TaxRate,      &PriceNet,     &PriceGross, &PriceTax,
                                 &TotalNet, &TotalGrossAs, &TotalGrossPs, &TotalTaxAs, &TotalTaxPs};

bool Fits(const Column& column, Currency value) {
    const qint64 count = value.TenThousandths();
    return count <= column.limit && count >= -column.limit;
}

// The message for a value beyond its column; negative says on which side.
QString TooLarge(const Column& column, bool negative) {
    const QString label = Texts::tr(column.label);
    const QString limit = QString::fromLatin1(column.limitText);
    if (column.money)
        return negative ? Texts::tr("Der Betrag im Feld „%1“ ist zu klein: mindestens -%2.").arg(label, limit)
                        : Texts::tr("Der Betrag im Feld „%1“ ist zu groß: höchstens %2.").arg(label, limit);
    return negative ? Texts::tr("Der Wert im Feld „%1“ ist zu klein: mindestens -%2.").arg(label, limit)
                    : Texts::tr("Der Wert im Feld „%1“ ist zu groß: höchstens %2.").arg(label, limit);
}

// Builds the amounts column by column; the first value that does not fit ends the calculation.
class Calculation {
public:
    Calculation(const EffortAmounts& amounts, QString* refusal)
        : r(amounts)
        , refusal_(refusal) {}

    // Whether the value given for the column fits.
    bool Holds(const Column& column) { return Put(column, r.*column.member); }
    // Stores the value when it fits its column. Without one (Currency's range left), the exact
    // value lay beyond the column as well, on the side negative tells.
    bool Put(const Column& column, std::optional<Currency> value, bool negative = false) {
        if (value && Fits(column, *value)) {
            r.*column.member = *value;
            return true;
        }
        return Refuse(value ? TooLarge(column, *value < Currency()) : TooLarge(column, negative));
    }
    bool Refuse(const QString& text) {
        if (refusal_)
            *refusal_ = text;
        return false;
    }

    EffortAmounts r;

private:
    QString* refusal_;
};

// The sign of a product that left Currency's range.
bool OppositeSigns(Currency a, Currency b) {
    return (a < Currency()) != (b < Currency());
}
} // namespace

QString AmountsRefusal(const EffortAmounts& amounts) {
    for (const Column* column : Columns)
        if (!Fits(*column, amounts.*column->member))
            return TooLarge(*column, amounts.*column->member < Currency());
    return {};
}

std::optional<EffortAmounts> CalculateAmounts(const EffortAmounts& amounts, bool priceIsNet, QString* refusal) {
    Calculation c(amounts, refusal);
    EffortAmounts& r = c.r;
    // Nothing is made of an entered value its column cannot hold. Once they fit, the unit tax and
    // prices cannot leave Currency's range; only the products with the quantity can.
    if (!c.Holds(Quantity) || !c.Holds(TaxRate) || !c.Holds(priceIsNet ? PriceNet : PriceGross))
        return std::nullopt;
    const Currency hundred = *Currency::FromInteger(100);
    if (priceIsNet) {
        if (!c.Put(PriceTax, r.priceNet.TimesOverToCents(r.taxRate, hundred)) ||
            !c.Put(PriceGross, r.priceNet.Plus(r.priceTax)))
            return std::nullopt;
    } else {
        const Currency divisor = *hundred.Plus(r.taxRate);
        if (divisor == Currency()) {
            c.Refuse(Texts::tr("Beim Steuersatz -100 % lässt sich aus dem Bruttopreis kein Nettopreis errechnen."));
            return std::nullopt;
        }
        if (!c.Put(PriceTax, r.priceGross.TimesOverToCents(r.taxRate, divisor)) ||
            !c.Put(PriceNet, r.priceGross.Minus(r.priceTax)))
            return std::nullopt;
    }

    if (!c.Put(TotalNet, r.priceNet.Times(r.quantity), OppositeSigns(r.priceNet, r.quantity)) ||
        !c.Put(TotalTaxAs, r.priceTax.Times(r.quantity), OppositeSigns(r.priceTax, r.quantity)) ||
        !c.Put(TotalGrossAs, r.priceGross.Times(r.quantity), OppositeSigns(r.priceGross, r.quantity)))
        return std::nullopt;

    // The division truncates at the fourth place, so only the net total's cents count.
    const auto netPercent = r.totalNet.DividedBy(hundred);
    if (!c.Put(TotalTaxPs, netPercent->Times(r.taxRate)) || !c.Put(TotalGrossPs, r.totalNet.Plus(r.totalTaxPs)))
        return std::nullopt;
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
