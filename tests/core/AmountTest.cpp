/*
 * Pins how amounts held in cents are parsed, printed and divided, and how a currency survives
 * encoding and lookup.
 */
#include "core/values/AmountVO.h"
#include "core/values/Currency.h"
#include "support/ScopedTest.h"

namespace spincup {
namespace {

TEST(AmountTest, ParsesUnitsIntoCents)
{
    // Halves go up, not away from zero: 12.5 cents gives 13, but -12.5 gives -12. 1.005 gives 100
    // because the nearest double lies just below 100.5 cents. Unreadable and infinite texts give
    // 0.
    const std::pair<const char*, double> cases[] = {
        {"12.34", 1234}, {"1,500", 150000}, {"1,000,000", 1e8}, {" 2e1 ", 2000}, {"abc", 0},     {"inf", 0},
        {"", 0},         {"0.125", 13},     {"-0.125", -12},    {"1.005", 100},  {"2.345", 235},
    };
    for (const auto& [text, cents] : cases)
        EXPECT_EQ(AmountVO::parse(text).cents, cents) << text;
}

TEST(AmountTest, CutsDigitsInsteadOfRounding)
{
    EXPECT_EQ(AmountVO(123456).toString(true, true), "1,234.56");
    EXPECT_EQ(AmountVO(-12345678).toString(false, true), "-123,456");
    EXPECT_EQ(AmountVO(199).toString(false), "1");
    EXPECT_EQ(AmountVO(-150).toString(), "-1.50");
    EXPECT_EQ(AmountVO(1234.7).toString(), "12.34");
    // Cutting -0.50 to whole units leaves zero, which must not keep its minus sign.
    EXPECT_EQ(AmountVO(-50).toString(false), "0");
}

TEST(AmountTest, DividesToWholeCentsWithHalvesUp)
{
    // 3.5 gives 4 and -3.5 gives -3. A divisor of zero leaves the amount unchanged.
    EXPECT_EQ(AmountVO(7).divideBy(2).cents, 4);
    EXPECT_EQ(AmountVO(-7).divideBy(2).cents, -3);
    EXPECT_EQ(AmountVO(7).divideBy(0).cents, 7);
}

TEST(CurrencyTest, KeepsACodeThatNoRowHas)
{
    // The code itself must come through the round trip, since there is no row to find it by.
    const auto decoded = amf::fromValue<Currency>(amf::toValue(Currency::fromCode(9)));
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->data(), 9);
    EXPECT_EQ(decoded->label(), "N/A");
    EXPECT_NE(decoded, Currency::GOLD);
    EXPECT_EQ(Currency::getCurrencyFromLabel("CASH"), Currency::CASH);
    EXPECT_FALSE(Currency::getCurrencyFromLabel("cash"));
}

} // namespace
} // namespace spincup
