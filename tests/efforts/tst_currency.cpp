/*
 * Pins down the money arithmetic behind efforts, from single operations on Currency up to complete
 * effort lines. Amounts are whole numbers of ten-thousandths, and an operation that cannot deliver
 * one in range gives no value instead of wrapping round. The rounding differs by operation and the
 * rows keep the kinds apart: products go to the nearest step with ties to even, quotients are cut
 * off, and cents round halves away from zero. CalculateAmounts combines these, so a change to one
 * of them shows up in the effort rows as well. The last test checks that the calculator refuses to
 * be entered again while its results are being stored.
 */
#include "core/Currency.h"
#include "data/Field.h"
#include "efforts/EffortAmounts.h"

#include <QTest>

namespace {
// The largest signed 64-bit integer, read as ten-thousandths.
const QString Max = QStringLiteral("922337203685477.5807");
// Lies one step further from zero than Max, so its negation does not fit. The rows with -1 rely on
// this.
const QString Min = QStringLiteral("-922337203685477.5808");
// Stands in the expected column for "no value". It can never equal the text of an amount, so a
// refusal and a result cannot be confused.
const QString Refused = QStringLiteral("refused");

// Only for texts that must be valid: a typing error in a test row ends the program instead of
// passing as a refusal. Texts that may be refused go to FromText directly.
Currency Of(const QString& text) {
    const auto value = Currency::FromText(text);
    if (!value)
        qFatal("not an amount: %s", qPrintable(text));
    return *value;
}

// Turns a result or its absence into one string, so a single text column can expect either.
QString TextOf(const std::optional<Currency>& value) {
    return value ? value->Text() : Refused;
}
} // namespace

// Needs no database and no window. Most tests pair a _data function, which lists named rows, with
// a function that runs once per row.
class TestCurrency : public QObject {
    Q_OBJECT

private slots:
    void arithmetic_data() {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("op"); // "*n" multiplies by a whole number
        QTest::addColumn<QString>("b");
        QTest::addColumn<QString>("expected");

        QTest::newRow("sum exact") << "0.1"
                                   << "+"
                                   << "0.2"
                                   << "0.3000";
        // Stepping back from Max must work, so a sum is judged by its result and not by how near
        // an operand is to the limit.
        QTest::newRow("sum at the top") << Max << "+"
                                        << "-0.0001"
                                        << "922337203685477.5806";
        QTest::newRow("sum beyond the top") << Max << "+"
                                            << "0.0001" << Refused;
        QTest::newRow("difference below the bottom") << Min << "-"
                                                     << "0.0001" << Refused;
        QTest::newRow("difference negative") << "-5"
                                             << "-"
                                             << "5"
                                             << "-10.0000";

        QTest::newRow("product plain") << "0.8333"
                                       << "*"
                                       << "20"
                                       << "16.6660";
        // In ten-thousandths this is 1 × 5000 ÷ 10000 = 0.5, exactly halfway between 0 and 1, and
        // the even neighbour is 0.
        QTest::newRow("product tie down to even") << "0.0001"
                                                  << "*"
                                                  << "0.5"
                                                  << "0.0000";
        // 3 × 5000 ÷ 10000 = 1.5 goes up to 2, the even neighbour. Cutting off would give 0.0001.
        QTest::newRow("product tie up to even") << "0.0003"
                                                << "*"
                                                << "0.5"
                                                << "0.0002";
        // 2.5 goes down to 2; rounding halves up would give 0.0003. Together with the row before,
        // this tells ties to even from the other rules.
        QTest::newRow("product tie to even, 2.5") << "0.0005"
                                                  << "*"
                                                  << "0.5"
                                                  << "0.0002";
        QTest::newRow("product negative tie") << "-0.0003"
                                              << "*"
                                              << "0.5"
                                              << "-0.0002";
        // -0.5001 of a step is past the tie, so it goes to -1 whether or not that is even.
        QTest::newRow("product over half") << "0.0001"
                                           << "*"
                                           << "-0.5001"
                                           << "-0.0001";
        QTest::newRow("product under half") << "0.0001"
                                            << "*"
                                            << "0.4999"
                                            << "0.0000";
        // Both amounts carry the factor 10000, so the raw product is 10000 times too large and
        // needs more than 64 bits before it is scaled back. The result fits and must not be
        // refused for that.
        QTest::newRow("product wide in between") << Max << "*"
                                                 << "1" << Max;
        QTest::newRow("product beyond the top") << Max << "*"
                                                << "1.0001" << Refused;
        // Gives 922337203685477.5808, one step above Max.
        QTest::newRow("product of the bottom negated") << Min << "*"
                                                       << "-1" << Refused;
        QTest::newRow("whole factor") << "0.3333"
                                      << "*n"
                                      << "3"
                                      << "0.9999";
        // Doubling gives 922337203685477.5808, again one step too many, so the whole-number
        // overload has to check its range too.
        QTest::newRow("whole factor beyond the top") << "461168601842738.7904"
                                                     << "*n"
                                                     << "2" << Refused;

        // 0.009999 is 99.99 steps and becomes 99, where a product would have rounded to 100.
        QTest::newRow("quotient truncated") << "0.9999"
                                            << "/"
                                            << "100"
                                            << "0.0099";
        // Cutting off goes toward zero, so the result is -0.0099 and not -0.0100, as rounding down
        // would give.
        QTest::newRow("quotient truncated toward zero") << "-0.9999"
                                                        << "/"
                                                        << "100"
                                                        << "-0.0099";
        QTest::newRow("two thirds not rounded up") << "2"
                                                   << "/"
                                                   << "3"
                                                   << "0.6666";
        QTest::newRow("negative two thirds") << "-2"
                                             << "/"
                                             << "3"
                                             << "-0.6666";
        // Dividing by less than one makes the amount larger, so a quotient can leave the range as
        // well.
        QTest::newRow("quotient beyond the top") << Max << "/"
                                                 << "0.5" << Refused;
        QTest::newRow("bottom over minus one") << Min << "/"
                                               << "-1" << Refused;
        QTest::newRow("division by zero") << "10"
                                          << "/"
                                          << "0" << Refused;
    }
    // "*n" passes b as an integer and so picks the other overload of Times. Any operator not named
    // here is taken as a division.
    void arithmetic() {
        QFETCH(QString, a);
        QFETCH(QString, op);
        QFETCH(QString, b);
        QFETCH(QString, expected);
        std::optional<Currency> result;
        if (op == "+")
            result = Of(a).Plus(Of(b));
        else if (op == "-")
            result = Of(a).Minus(Of(b));
        else if (op == "*")
            result = Of(a).Times(Of(b));
        else if (op == "*n")
            result = Of(a).Times(b.toLongLong());
        else
            result = Of(a).DividedBy(Of(b));
        QCOMPARE(TextOf(result), expected);
    }

    void comparison() {
        QVERIFY(Of("-0.0001") < Currency());
        QVERIFY(Of("1.5") > Of("1.4999"));
        QCOMPARE(Of("2"), *Currency::FromInteger(2));
        QCOMPARE(Currency::Min(), Of(Min));
        // 922337203685478 is only 0.4193 above Max, so whole numbers are checked against the exact
        // limit too.
        QVERIFY(!Currency::FromInteger(922337203685478));
    }

    // Reading is strict and writing always gives four places, which is why "3" comes back as
    // "3.0000". Nothing is repaired: blanks, commas and exponents are refused.
    void text_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");

        QTest::newRow("whole") << "3"
                               << "3.0000";
        QTest::newRow("negative fraction") << "-0.5"
                                           << "-0.5000";
        QTest::newRow("four places") << "12.3456"
                                     << "12.3456";
        QTest::newRow("the top") << Max << Max;
        QTest::newRow("the bottom") << Min << Min;
        QTest::newRow("past the top") << "922337203685477.5808" << Refused;
        // A fifth place is refused here, not rounded. The stored texts in decimalTexts_data are
        // read more leniently.
        QTest::newRow("five places") << "1.23456" << Refused;
        QTest::newRow("decimal comma") << "1,5" << Refused;
        QTest::newRow("no places after the point") << "1." << Refused;
        QTest::newRow("no whole part") << "-.5" << Refused;
        QTest::newRow("exponent") << "1e3" << Refused;
        QTest::newRow("blank") << " 1" << Refused;
        QTest::newRow("empty") << "" << Refused;
    }
    void text() {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(TextOf(Currency::FromText(text)), expected);
    }

    // Row-set fields hand decimals over as ten-thousandths; what a DECIMAL(12,4) column holds
    // comes back unchanged.
    void rowSetDecimals_data() {
        QTest::addColumn<QString>("amount");
        QTest::newRow("smallest step") << "0.0001";
        QTest::newRow("four places") << "-12.3456";
        QTest::newRow("whole") << "120";
        // Twelve digits with four after the point leave eight before it, so this is the largest
        // value such a column takes.
        QTest::newRow("widest column value") << "99999999.9999";
    }
    // Takes the amount along three ways that must agree: as a decimal value, as text in a QVariant
    // and as a plain string. For -12.3456 each gives -123456.
    void rowSetDecimals() {
        QFETCH(QString, amount);
        const Currency value = Of(amount);
        QCOMPARE(Currency::FromTenThousandths(DecimalOf(DecimalValue(value.TenThousandths()))), value);
        QCOMPARE(Currency::FromTenThousandths(DecimalOf(QVariant(amount))), value);
        QCOMPARE(DecimalOfText(amount.toStdString()), value.TenThousandths());
    }

    // Decimal texts as stored: blanks around, a fifth place that rounds, parts that are no number.
    void decimalTexts_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qlonglong>("expected");
        QTest::newRow("blanks") << " 12.5 " << 125000LL;
        // 1.00005 is 10000.5 steps and becomes 10001, away from zero. The next row's 10000.4 drops
        // back to 10000, with its sign kept.
        QTest::newRow("fifth place rounds") << "1.00005" << 10001LL;
        QTest::newRow("fifth place stays") << "-1.00004" << -10000LL;
        QTest::newRow("no whole part") << ".25" << 2500LL;
        QTest::newRow("plus sign") << "+3" << 30000LL;
        // The two sides of the point are read separately: "12a" is no number and counts as 0,
        // while ".5" still gives 5000.
        QTest::newRow("not a number") << "12a.5" << 5000LL;
        QTest::newRow("empty") << "" << 0LL;
    }
    // QVariant and std::string have a conversion each, and both must read a text in the same way.
    void decimalTexts() {
        QFETCH(QString, text);
        QFETCH(qlonglong, expected);
        QCOMPARE(DecimalOf(QVariant(text)), expected);
        QCOMPARE(DecimalOfText(text.toStdString()), expected);
    }

    void roundedToCents_data() {
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("expected");

        // 0.005 is 50 of the 100 steps in a cent, exactly half. It goes away from zero, unlike the
        // ties to even in products.
        QTest::newRow("half up") << "0.005"
                                 << "0.0100";
        QTest::newRow("negative half down") << "-0.005"
                                            << "-0.0100";
        QTest::newRow("under half") << "0.0049"
                                    << "0.0000";
        QTest::newRow("three places") << "16.666"
                                      << "16.6700";
        // The last two digits, 07, are under half a cent, so even the largest amount rounds toward
        // zero and stays in range. The same holds for 08 at the bottom.
        QTest::newRow("the top") << Max << "922337203685477.5800";
        QTest::newRow("the bottom") << Min << "-922337203685477.5800";
    }
    void roundedToCents() {
        QFETCH(QString, amount);
        QFETCH(QString, expected);
        QCOMPARE(Of(amount).RoundedToCents().Text(), expected);
    }

    // An empty expected list means that the calculation must give no result. The agree column says
    // whether tax per unit and tax on the total come to the same amounts once rounded to cents.
    void calculateAmounts_data() {
        QTest::addColumn<bool>("priceIsNet");
        QTest::addColumn<QString>("price");
        QTest::addColumn<QString>("taxRate");
        QTest::addColumn<QString>("quantity");
        // net, gross, tax per unit; total net; tax, gross per unit (AS); tax, gross on the total (PS)
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<bool>("agree");

        QTest::newRow("net 100 at 20 %") << true << "100"
                                         << "20"
                                         << "1" << QStringList{"100", "120", "20", "100", "20", "120", "20", "120"}
                                         << true;
        // The tax is taken out of the price: 100 × 20 ÷ 120 = 16.67 rounded, leaving 83.33 net.
        // Tax on the total is 83.33 ÷ 100 × 20 = 16.666, which is 16.67 in cents too, so the
        // methods agree.
        QTest::newRow("gross 100 at 20 %")
            << false << "100"
            << "20"
            << "1" << QStringList{"83.33", "100", "16.67", "83.33", "16.67", "100", "16.666", "99.996"} << true;
        // The unit tax of 0.008 becomes 0.01, and ten units make 0.10. On the total of 0.40 the
        // tax is 0.08, so here the methods part.
        QTest::newRow("tax per unit rounds up the cent")
            << true << "0.04"
            << "20"
            << "10" << QStringList{"0.04", "0.05", "0.01", "0.4", "0.1", "0.5", "0.08", "0.48"} << false;
        // Tax on the total divides first: 0.9999 ÷ 100 is cut to 0.0099, and times 20 gives 0.198.
        // Multiplying first would keep 0.1999, so the order of the two steps is part of the
        // expected result.
        QTest::newRow("net total with four places")
            << true << "0.3333"
            << "20"
            << "3" << QStringList{"0.3333", "0.4033", "0.07", "0.9999", "0.21", "1.2099", "0.198", "1.1979"} << false;
        QTest::newRow("net 0.07") << true << "0.07"
                                  << "20"
                                  << "1"
                                  << QStringList{"0.07", "0.08", "0.01", "0.07", "0.01", "0.08", "0.014", "0.084"}
                                  << true;
        // The mirror image of the row before: a credit must get the same figures with the sign
        // turned.
        QTest::newRow("net -0.07") << true << "-0.07"
                                   << "20"
                                   << "1" << QStringList{"-0.07", "-0.08", "-0.01",  "-0.07",
                                                         "-0.01", "-0.08", "-0.014", "-0.084"}
                                   << true;
        QTest::newRow("net -10") << true << "-10"
                                 << "20"
                                 << "1" << QStringList{"-10", "-12", "-2", "-10", "-2", "-12", "-2", "-12"} << true;
        QTest::newRow("gross -100") << false << "-100"
                                    << "20"
                                    << "1" << QStringList{"-83.33", "-100", "-16.67",  "-83.33",
                                                          "-16.67", "-100", "-16.666", "-99.996"}
                                    << true;
        // The unit tax is exactly half a cent; both line taxes round it up.
        QTest::newRow("half a cent, net 0.25 at 10 %")
            << true << "0.25"
            << "10"
            << "1" << QStringList{"0.25", "0.28", "0.03", "0.25", "0.03", "0.28", "0.025", "0.275"} << true;
        // The unit tax is 0.715 × 10 ÷ 110 = 0.065 exactly and rounds to 0.07, leaving 0.645 net.
        // Tax on the total is 0.0064 × 10 = 0.064, which is 0.06 in cents, so the methods differ.
        QTest::newRow("half a cent, gross 0.715 at 10 %")
            << false << "0.715"
            << "10"
            << "1" << QStringList{"0.645", "0.715", "0.07", "0.645", "0.07", "0.715", "0.064", "0.709"} << false;
        QTest::newRow("gross without tax")
            << false << "9.99"
            << "0"
            << "2" << QStringList{"9.99", "9.99", "0", "19.98", "0", "19.98", "0", "19.98"} << true;
        // 0.0005 × 0.5 is 2.5 steps and becomes 2 by the tie rule of products. The unit tax of
        // 0.0001 vanishes in the rounding to cents.
        QTest::newRow("line totals tie to even")
            << true << "0.0005"
            << "20"
            << "0.5" << QStringList{"0.0005", "0.0005", "0", "0.0002", "0", "0.0002", "0", "0.0002"} << true;
        QTest::newRow("a new effort: all zero") << true << "0"
                                                << "20"
                                                << "1" << QStringList{"0", "0", "0", "0", "0", "0", "0", "0"} << true;
        // The gross price alone would be 1080000000000000, above Max, and the total is a hundred
        // times larger.
        QTest::newRow("price out of range") << true << "900000000000000"
                                            << "20"
                                            << "100" << QStringList{} << false;
        // Taking tax out of a gross price divides by 100 + rate, which is zero here.
        QTest::newRow("gross at -100 %") << false << "100"
                                         << "-100"
                                         << "1" << QStringList{} << false;
    }
    void calculateAmounts() {
        QFETCH(bool, priceIsNet);
        QFETCH(QString, price);
        QFETCH(QString, taxRate);
        QFETCH(QString, quantity);
        QFETCH(QStringList, expected);
        QFETCH(bool, agree);

        // Only the quantity, the rate and the price on the entered side count as input.
        EffortAmounts input;
        input.quantity = Of(quantity);
        input.taxRate = Of(taxRate);
        // The derived price holds something stale that must not count.
        (priceIsNet ? input.priceNet : input.priceGross) = Of(price);
        (priceIsNet ? input.priceGross : input.priceNet) = Of("777");
        const auto r = CalculateAmounts(input, priceIsNet);
        if (expected.isEmpty()) {
            QVERIFY(!r);
            return;
        }
        QVERIFY(r);
        // The order must match the expected lists, because the loop below compares by position.
        const QList<Currency> got{r->priceNet,   r->priceGross,   r->priceTax,   r->totalNet,
                                  r->totalTaxAs, r->totalGrossAs, r->totalTaxPs, r->totalGrossPs};
        for (qsizetype i = 0; i < expected.size(); ++i)
            QCOMPARE(got[i].Text(), Of(expected[i]).Text());
        QCOMPARE(TaxMethodsAgree(*r), agree);
        // A second run on its own results (as after a change of the calculation type) moves nothing.
        QCOMPARE(CalculateAmounts(*r, priceIsNet), r);
    }

    // The unit tax alone: the exact price × rate ÷ 100 (net) or ÷ (100 + rate) (gross), rounded
    // once to cents, halves away from zero.
    void unitTax_data() {
        QTest::addColumn<bool>("priceIsNet");
        QTest::addColumn<QString>("price");
        QTest::addColumn<QString>("taxRate");
        QTest::addColumn<QString>("tax");
        QTest::addColumn<QString>("otherPrice"); // gross in net mode, net in gross mode

        // 14.525 × 20 ÷ 100 is exactly 2.905, half a cent. Binary floating point cannot hold
        // 2.905, 0.115 or 1.005 exactly, so rounding done there could fall to either side; these
        // rows demand the exact half.
        QTest::newRow("net, 2.905") << true << "14.525"
                                    << "20"
                                    << "2.91"
                                    << "17.435";
        QTest::newRow("net, 0.115") << true << "0.575"
                                    << "20"
                                    << "0.12"
                                    << "0.695";
        QTest::newRow("net, 0.025") << true << "0.125"
                                    << "20"
                                    << "0.03"
                                    << "0.155";
        QTest::newRow("net, 1.005") << true << "5.025"
                                    << "20"
                                    << "1.01"
                                    << "6.035";
        QTest::newRow("net, -2.905") << true << "-14.525"
                                     << "20"
                                     << "-2.91"
                                     << "-17.435";
        // Reaches the same half from the other side: 17.43 × 20 ÷ 120 = 2.905. The tax becomes
        // 2.91 and the net price is what remains, 14.52.
        QTest::newRow("gross, 2.905") << false << "17.43"
                                      << "20"
                                      << "2.91"
                                      << "14.52";
        QTest::newRow("gross, 0.115") << false << "0.69"
                                      << "20"
                                      << "0.12"
                                      << "0.57";
        QTest::newRow("gross, 0.025") << false << "0.15"
                                      << "20"
                                      << "0.03"
                                      << "0.12";
        QTest::newRow("gross, 1.005") << false << "6.03"
                                      << "20"
                                      << "1.01"
                                      << "5.02";
        QTest::newRow("gross, -2.905") << false << "-17.43"
                                       << "20"
                                       << "-2.91"
                                       << "-14.52";
        // 0.0764 × 7 ÷ 107 = 0.0049981...: a quotient rounded to four places first would be 0.0050.
        QTest::newRow("gross, just under half a cent past the fourth place") << false << "0.0764"
                                                                             << "7"
                                                                             << "0"
                                                                             << "0.0764";
        // 0.0765 × 7 ÷ 107 = 0.0050046..., just past the half, so one step more in the price than
        // in the row before turns the tax from 0 into a whole cent.
        QTest::newRow("gross, just over half a cent") << false << "0.0765"
                                                      << "7"
                                                      << "0.01"
                                                      << "0.0665";
    }
    // The quantity is fixed at 1 to keep the totals out of the way. The price on the derived side
    // stays at its default, as it is not an input.
    void unitTax() {
        QFETCH(bool, priceIsNet);
        QFETCH(QString, price);
        QFETCH(QString, taxRate);
        QFETCH(QString, tax);
        QFETCH(QString, otherPrice);
        EffortAmounts input;
        input.quantity = Of("1");
        input.taxRate = Of(taxRate);
        (priceIsNet ? input.priceNet : input.priceGross) = Of(price);
        const auto r = CalculateAmounts(input, priceIsNet);
        QVERIFY(r);
        QCOMPARE(r->priceTax.Text(), Of(tax).Text());
        QCOMPARE((priceIsNet ? r->priceGross : r->priceNet).Text(), Of(otherPrice).Text());
    }

    // The arguments are the input, whether its price is net, whether the record is being edited,
    // and the function that stores the results.
    void calculatorTurnsAwayItsOwnWrites() {
        AmountCalculator calculator;
        EffortAmounts input;
        input.quantity = Of("2");
        input.taxRate = Of("10");
        input.priceNet = Of("5");

        EffortAmounts stored;
        int stores = 0;
        // Storing runs inside the call, with the calculator marked busy until it returns. Writing
        // a field could set off another calculation, and without the mark that one would start
        // again from half-written values.
        auto outcome = calculator.CalculateAmounts(input, true, true, [&](const EffortAmounts& results) {
            ++stores;
            stored = results;
            QVERIFY(calculator.Busy());
            // What a field-change handler would do on each written field.
            QCOMPARE(calculator.CalculateAmounts(results, false, true, {}), AmountCalculator::Outcome::Busy);
        });
        QCOMPARE(outcome, AmountCalculator::Outcome::Calculated);
        QCOMPARE(stores, 1);
        // 5 net at 10 % is 5.50 gross, times 2 is 11.
        QCOMPARE(stored.totalGrossAs.Text(), "11.0000");
        QVERIFY(!calculator.Busy());

        // Passed where the calculation must stop early; calling it at all fails the test.
        const auto fail = [&](const EffortAmounts&) {
            QFAIL("nothing is stored");
        };
        QCOMPARE(calculator.CalculateAmounts(input, true, false, fail), AmountCalculator::Outcome::NotEditing);
        // Tax on top of Max leaves the range. The busy mark must be cleared on this way out as
        // well.
        input.priceNet = Currency::Max();
        QCOMPARE(calculator.CalculateAmounts(input, true, true, fail), AmountCalculator::Outcome::Overflow);
        QVERIFY(!calculator.Busy());

        // The price is valid again, so the call gets as far as storing, where the exception is
        // thrown.
        input.priceNet = Of("1");
        QVERIFY_THROWS_EXCEPTION(int,
                                 calculator.CalculateAmounts(input, true, true, [](const EffortAmounts&) { throw 1; }));
        // An exception from storing has to release the mark too, or each later calculation would
        // be turned away as busy.
        QVERIFY(!calculator.Busy());
    }
};

// Runs without a graphical application, so no display is needed.
QTEST_GUILESS_MAIN(TestCurrency)
#include "tst_currency.moc"
